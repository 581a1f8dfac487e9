// The language the game speaks is the desktop's: the LANGUAGE list in its
// order, else LC_ALL, LC_MESSAGES, LANG; French when that language is French,
// C or POSIX, or when no language asked for has a translation. Qt's own texts
// follow the game's language. Each row runs a launch of its own, as the
// environment is read once per process.

#include "TestMain.h"
#include "util/Localisation.h"

#include <QFile>
#include <QProcess>

using namespace brixolan;

namespace {

constexpr char kChoose[] = "--choose-language";

// A launch: installs the translators from that folder, then says which
// language it chose and Qt's word for "Cancel".
int runChoice(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QString language = Localisation::installTranslators(QString::fromLocal8Bit(argv[2]));
    QTextStream(stdout) << language << '\n'
                        << QCoreApplication::translate("QPlatformTheme", "Cancel") << '\n';
    return 0;
}

} // namespace

class TestLanguageChoice : public QObject {
    Q_OBJECT
    QTemporaryDir folder;

private slots:
    void initTestCase() {
        // Translations of German, English, Brazilian Portuguese and Swedish:
        // the smallest files, a header and no text.
        static const uchar header[16] = {0x3c, 0xb8, 0x64, 0x18, 0xca, 0xef, 0x9c, 0x95,
                                         0xcd, 0x21, 0x1c, 0xbf, 0x60, 0xa1, 0xbd, 0xdd};
        for (const char* language : {"de", "en", "pt_BR", "sv"}) {
            QFile qm(folder.filePath(QStringLiteral("brixolan_%1.qm").arg(QLatin1String(language))));
            QVERIFY(qm.open(QIODevice::WriteOnly));
            qm.write(reinterpret_cast<const char*>(header), sizeof header);
        }
    }

    void languageOfTheDesktop_data() {
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("cancel");
        const QString german = QStringLiteral("Abbrechen"), french = QStringLiteral("Annuler");
        QTest::newRow("LANG German") << QStringList{"LANG=de_DE.UTF-8"} << "de" << german;
        QTest::newRow("LANG C") << QStringList{"LANG=C.UTF-8"} << "fr" << french;
        QTest::newRow("LANG POSIX") << QStringList{"LANG=POSIX"} << "fr" << french;
        QTest::newRow("nothing set") << QStringList{} << "fr" << french;
        QTest::newRow("LANG French") << QStringList{"LANG=fr_FR.UTF-8"} << "fr" << french;
        QTest::newRow("LANGUAGE de:en")
            << QStringList{"LANGUAGE=de:en", "LANG=en_US.UTF-8"} << "de" << german;
        // French has no file, and still comes first.
        QTest::newRow("LANGUAGE fr:de")
            << QStringList{"LANGUAGE=fr:de", "LANG=en_US.UTF-8"} << "fr" << french;
        QTest::newRow("LANGUAGE ja:de, no Japanese")
            << QStringList{"LANGUAGE=ja:de", "LANG=ja_JP.UTF-8"} << "de" << german;
        QTest::newRow("LANGUAGE under LC_ALL=C") << QStringList{"LANGUAGE=de", "LC_ALL=C"} << "de" << german;
        QTest::newRow("LC_ALL before LANG") << QStringList{"LC_ALL=en_GB.UTF-8", "LANG=de_DE.UTF-8"} << "en"
                                            << "Cancel";
        QTest::newRow("LC_MESSAGES before LANG")
            << QStringList{"LC_MESSAGES=de_DE.UTF-8", "LANG=en_US.UTF-8"} << "de" << german;
        QTest::newRow("German of Switzerland") << QStringList{"LANG=de_CH.UTF-8"} << "de" << german;
        QTest::newRow("no translation") << QStringList{"LANG=ja_JP.UTF-8"} << "fr" << french;
        QTest::newRow("Brazilian Portuguese") << QStringList{"LANG=pt_BR.UTF-8"} << "pt_BR"
                                              << "Cancelar";
        // Another Portuguese: no translation of its own.
        QTest::newRow("Portuguese of Portugal") << QStringList{"LANG=pt_PT.UTF-8"} << "fr" << french;
        // Debian 12's Qt has no Swedish standard buttons: they stay English.
        QTest::newRow("Swedish") << QStringList{"LANG=sv_SE.UTF-8"} << "sv"
                                 << "Cancel";
    }

    void languageOfTheDesktop() {
        QFETCH(QStringList, environment);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
            env.remove(QLatin1String(name));
        for (const QString& setting : environment)
            env.insert(setting.section('=', 0, 0), setting.section('=', 1));
        QProcess launch;
        launch.setProcessEnvironment(env);
        launch.start(QCoreApplication::applicationFilePath(), {QLatin1String(kChoose), folder.path()});
        QVERIFY(launch.waitForFinished(60000));
        QCOMPARE(launch.exitCode(), 0);
        const QStringList said = QString::fromUtf8(launch.readAllStandardOutput()).split('\n');
        QCOMPARE(said.size(), 3);
        QTEST(said[0], "language");
        QTEST(said[1], "cancel");
    }
};

#define main runTests
BRIXOLAN_TEST_MAIN(TestLanguageChoice)
#undef main

int main(int argc, char** argv) {
    if (argc > 2 && qstrcmp(argv[1], kChoose) == 0) return runChoice(argc, argv);
    return runTests(argc, argv);
}

#include "tst_choice.moc"
