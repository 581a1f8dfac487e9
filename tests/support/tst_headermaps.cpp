// The maps at the head of WinMain.h and App.h, which name the files that
// hold each class's methods, against the files that really define them.

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QtTest>

namespace {

const QString kSources = QStringLiteral(BRIXOLAN_SOURCE_DIR "/src");

QString readAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
}

// The files the header's leading comment lists: "//   folder/File.cpp   what".
QStringList listedIn(const QString& header) {
    QStringList files;
    static const QRegularExpression entry(QStringLiteral(R"(^//\s+(\S+\.cpp)\s)"),
                                          QRegularExpression::MultilineOption);
    for (const QRegularExpressionMatch& m : entry.globalMatch(readAll(header))) files << m.captured(1);
    files.sort();
    return files;
}

// The files under src/ that define a method of the class, at the start of a
// line as every definition here stands.
QStringList definingFiles(const QString& className) {
    const QRegularExpression definition(
        QStringLiteral(R"(^(?:[A-Za-z_][\w:<>,*& ]*[ *&])?%1::~?\w+\()").arg(className),
        QRegularExpression::MultilineOption);
    QStringList files;
    QDirIterator it(kSources, {QStringLiteral("*.cpp")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (definition.match(readAll(path)).hasMatch()) files << QDir(kSources).relativeFilePath(path);
    }
    files.sort();
    return files;
}

} // namespace

class TestHeaderMaps : public QObject {
    Q_OBJECT
private slots:
    void mapListsEveryFileOfTheClass_data() {
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("header");
        QTest::newRow("WinMain") << QStringLiteral("WinMain") << QStringLiteral("mainwindow/WinMain.h");
        QTest::newRow("App") << QStringLiteral("App") << QStringLiteral("app/App.h");
    }
    void mapListsEveryFileOfTheClass() {
        QFETCH(QString, className);
        QFETCH(QString, header);
        const QStringList listed = listedIn(kSources + QLatin1Char('/') + header);
        QVERIFY2(!listed.isEmpty(), qPrintable(header + QStringLiteral(" lists no file")));
        const QStringList defining = definingFiles(className);
        QVERIFY2(listed == defining, qPrintable(QStringLiteral("listed: %1\ndefining: %2")
                                                    .arg(listed.join(QLatin1Char(' ')), defining.join(QLatin1Char(' ')))));
    }
};

QTEST_APPLESS_MAIN(TestHeaderMaps)
#include "tst_headermaps.moc"
