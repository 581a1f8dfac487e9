// The picture generator draws its letters in DejaVu Sans. Where fontconfig
// has no such font, it stops with a message naming the font and the Debian
// package, and draws nothing, rather than drawing other pictures.

#include "TestMain.h"

#include <QDirIterator>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// A fontconfig configuration of the test's own: one folder of fonts, holding
// one face that is not DejaVu when the machine has one.
QString configWithoutDejaVu(const QTemporaryDir& dir) {
    // The fonts folder sits inside the test's temporary folder, so the configuration below sees
    // only what this loop copies into it.
    const QString fonts = dir.filePath(QStringLiteral("fonts"));
    QDir().mkpath(fonts);
    // Copies the first TrueType or OpenType file found whose path does not mention DejaVu, then
    // stops; if every face is DejaVu, the folder stays empty and fontconfig still finds no DejaVu.
    for (QDirIterator it(QStringLiteral("/usr/share/fonts"),
                         {QStringLiteral("*.ttf"), QStringLiteral("*.otf")}, QDir::Files,
                         QDirIterator::Subdirectories);
         it.hasNext();) {
        const QString face = it.next();
        // The match is on the whole path and ignores case, so a face inside any dejavu folder is
        // skipped too.
        if (face.contains(QLatin1String("dejavu"), Qt::CaseInsensitive)) continue;
        QFile::copy(face, QDir(fonts).filePath(it.fileName()));
        break;
    }
    const QString config = dir.filePath(QStringLiteral("fonts.conf"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly)) return {};
    // The cachedir points into the temporary folder, so fontconfig builds its cache there rather
    // than in the user's cache.
    file.write(QStringLiteral("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n"
                              "<fontconfig>\n  <dir>%1</dir>\n  <cachedir>%2</cachedir>\n</fontconfig>\n")
                   .arg(fonts, dir.filePath(QStringLiteral("cache")))
                   .toUtf8());
    return config;
}

} // namespace

class TestGeneratorFont : public QObject {
    Q_OBJECT
private slots:
    void drawsOnlyWithItsFont_data() {
        QTest::addColumn<bool>("ownConfig");
        QTest::addColumn<QStringList>("mode");
        QTest::addColumn<int>("status");
        // With the test's own configuration, both modes must fail with exit code 1; only the
        // machine's own fonts must succeed with exit code 0.
        QTest::newRow("no DejaVu, the pictures") << true << QStringList{} << 1;
        QTest::newRow("no DejaVu, the icons") << true << QStringList{QStringLiteral("--icons")} << 1;
        QTest::newRow("the machine's fonts, the icons")
            << false << QStringList{QStringLiteral("--icons")} << 0;
    }
    void drawsOnlyWithItsFont() {
        QFETCH(bool, ownConfig);
        QFETCH(QStringList, mode);
        QFETCH(int, status);
        QTemporaryDir dir;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        if (ownConfig) {
            const QString config = configWithoutDejaVu(dir);
            QVERIFY(!config.isEmpty());
            // FONTCONFIG_FILE makes the generator's fontconfig read this file in place of the
            // system configuration.
            env.insert(QStringLiteral("FONTCONFIG_FILE"), config);
        }
        const QString out = dir.filePath(QStringLiteral("out"));
        QProcess generator;
        generator.setProcessEnvironment(env);
        generator.start(QStringLiteral(BRIXOLAN_ASSETGEN), mode + QStringList{out});
        QVERIFY(generator.waitForFinished(120000));
        // Standard error is read before the checks so that every failure message below can show
        // what the generator said.
        const QString said = QString::fromUtf8(generator.readAllStandardError());
        QCOMPARE(generator.exitStatus(), QProcess::NormalExit);
        QVERIFY2(generator.exitCode() == status, qPrintable(said));
        // If the generator never made the out folder, the list is simply empty.
        const QStringList drawn = QDir(out).entryList({QStringLiteral("*.png")}, QDir::Files);
        if (status == 0) {
            QVERIFY(!drawn.isEmpty());
            return;
        }
        // A refusal must leave no PNG at all, not just some of them.
        QVERIFY2(drawn.isEmpty(), qPrintable(drawn.join(QLatin1Char(' '))));
        QVERIFY2(said.contains(QLatin1String("\"DejaVu Sans\"")) &&
                     said.contains(QLatin1String("fonts-dejavu-core")),
                 qPrintable(said));
    }
};

BRIXOLAN_TEST_MAIN(TestGeneratorFont)
#include "tst_generatorfont.moc"
