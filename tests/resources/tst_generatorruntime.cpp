// The picture generator keeps no runtime files. Run as in a package build,
// without a session's runtime folder, it says nothing about one and leaves
// no folder behind: neither Qt's fallback runtime-<user> in the temporary
// folder nor anything else.

#include "TestMain.h"

#include <QProcess>
#include <QTemporaryDir>

class TestGeneratorRuntime : public QObject {
    Q_OBJECT
private slots:
    void noRuntimeFolder_data() {
        QTest::addColumn<bool>("setEmpty");
        QTest::newRow("XDG_RUNTIME_DIR unset") << false;
        QTest::newRow("XDG_RUNTIME_DIR empty") << true;
    }
    void noRuntimeFolder() {
        QFETCH(bool, setEmpty);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString tmp = dir.filePath(QStringLiteral("tmp"));
        const QString home = dir.filePath(QStringLiteral("home"));
        QVERIFY(QDir().mkpath(tmp) && QDir().mkpath(home));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        if (setEmpty) env.insert(QStringLiteral("XDG_RUNTIME_DIR"), QString());
        env.insert(QStringLiteral("TMPDIR"), tmp);
        env.insert(QStringLiteral("HOME"), home);
        const QString out = dir.filePath(QStringLiteral("out"));
        QProcess generator;
        generator.setProcessEnvironment(env);
        generator.start(QStringLiteral(BRIXOLAN_ASSETGEN), {QStringLiteral("--icons"), out});
        QVERIFY(generator.waitForFinished(120000));
        const QString said = QString::fromUtf8(generator.readAllStandardError());
        QCOMPARE(generator.exitStatus(), QProcess::NormalExit);
        QVERIFY2(generator.exitCode() == 0, qPrintable(said));
        QVERIFY(!QDir(out).entryList({QStringLiteral("*.png")}, QDir::Files).isEmpty());
        QVERIFY2(!said.contains(QLatin1String("XDG_RUNTIME_DIR")) && !said.contains(QLatin1String("runtime")),
                 qPrintable(said));
        const QStringList left = QDir(tmp).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char(' '))));
    }
};

BRIXOLAN_TEST_MAIN(TestGeneratorRuntime)
#include "tst_generatorruntime.moc"
