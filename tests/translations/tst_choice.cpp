// The language the game speaks is the desktop's: the LANGUAGE list in its
// order, else LC_ALL, LC_MESSAGES, LANG; French when that language is French,
// C or POSIX, or when no language asked for has a translation. Qt's own texts
// follow the game's language. Each row runs a launch of its own (the
// language_launch helper), as the environment is read once per process:
// first the choice alone, over files made for the test, then the program's
// whole start-up with the translations of this build, up to its window and
// menu bar.

#include "TestMain.h"
#include "Translations.h"
#include "util/Localisation.h"

#include <QFile>
#include <QProcess>
#include <QTranslator>
#include <csignal>

using namespace brixolan;

namespace {

constexpr char kChoose[] = "--choose-language";
constexpr char kProgram[] = "--program";
constexpr char kStay[] = "--stay";

QProcessEnvironment environmentWith(const QStringList& settings) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        env.remove(QLatin1String(name));
    for (const QString& setting : settings)
        env.insert(setting.section('=', 0, 0), setting.section('=', 1));
    return env;
}

// Runs the launch helper with these settings of the environment.
QStringList launch(const QStringList& arguments, const QStringList& environment) {
    QProcess p;
    p.setProcessEnvironment(environmentWith(environment));
    p.start(QStringLiteral(BRIXOLAN_LANGUAGE_LAUNCH), arguments);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return {QStringLiteral("the launch failed: ") + QString::fromUtf8(p.readAllStandardError())};
    return QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'));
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
        // The game's Swedish for Qt's texts that Qt's files lack, as built.
        QVERIFY(QFile::copy(QDir(QCoreApplication::applicationDirPath())
                                .filePath(QStringLiteral("translations/qtbase_extra_sv.qm")),
                            folder.filePath(QStringLiteral("qtbase_extra_sv.qm"))));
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
        // Portuguese has only Brazil's translation: every Portuguese takes it,
        // where the user lists it.
        const QString portuguese = QStringLiteral("Cancelar");
        QTest::newRow("Portuguese of Portugal") << QStringList{"LANG=pt_PT.UTF-8"} << "pt_BR" << portuguese;
        QTest::newRow("Portuguese alone") << QStringList{"LANG=pt.UTF-8"} << "pt_BR" << portuguese;
        QTest::newRow("LANGUAGE pt") << QStringList{"LANGUAGE=pt", "LANG=en_US.UTF-8"} << "pt_BR"
                                     << portuguese;
        QTest::newRow("LANGUAGE pt_PT:pt")
            << QStringList{"LANGUAGE=pt_PT:pt", "LANG=en_US.UTF-8"} << "pt_BR" << portuguese;
        QTest::newRow("LANGUAGE pt_PT:fr")
            << QStringList{"LANGUAGE=pt_PT:fr", "LANG=en_US.UTF-8"} << "pt_BR" << portuguese;
        QTest::newRow("LANGUAGE fr:pt_PT")
            << QStringList{"LANGUAGE=fr:pt_PT", "LANG=en_US.UTF-8"} << "fr" << french;
        QTest::newRow("LANGUAGE ja:pt_PT:de")
            << QStringList{"LANGUAGE=ja:pt_PT:de", "LANG=ja_JP.UTF-8"} << "pt_BR" << portuguese;
        // Debian 12's Qt has no Swedish standard buttons: the game's own file gives them.
        QTest::newRow("Swedish") << QStringList{"LANG=sv_SE.UTF-8"} << "sv"
                                 << "Avbryt";
    }

    void languageOfTheDesktop() {
        QFETCH(QStringList, environment);
        const QStringList said = launch({QLatin1String(kChoose), folder.path()}, environment);
        QCOMPARE(said.size(), 3);
        QTEST(said[0], "language");
        QTEST(said[1], "cancel");
    }

    void programSpeaksTheDesktopsLanguage_data() {
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QString>("language");
        QTest::newRow("LANG German") << QStringList{"LANG=de_DE.UTF-8"} << "de";
        QTest::newRow("LANG C") << QStringList{"LANG=C.UTF-8"} << "fr";
        QTest::newRow("LANGUAGE de:en") << QStringList{"LANGUAGE=de:en", "LANG=en_US.UTF-8"} << "de";
        QTest::newRow("LANGUAGE fr:de") << QStringList{"LANGUAGE=fr:de", "LANG=en_US.UTF-8"} << "fr";
        QTest::newRow("LANG English") << QStringList{"LANG=en_US.UTF-8"} << "en";
        QTest::newRow("LANGUAGE fr:en") << QStringList{"LANGUAGE=fr:en", "LANG=en_US.UTF-8"} << "fr";
        QTest::newRow("LANG Portuguese of Portugal") << QStringList{"LANG=pt_PT.UTF-8"} << "pt_BR";
        QTest::newRow("LANGUAGE fr:pt_PT") << QStringList{"LANGUAGE=fr:pt_PT", "LANG=pt_PT.UTF-8"} << "fr";
    }

    void programSpeaksTheDesktopsLanguage() {
        QFETCH(QStringList, environment);
        QFETCH(QString, language);
        QTranslator translation;
        if (language != QLatin1String("fr") && !translation.load(test::compiledFile(language)))
            QSKIP(qPrintable(QStringLiteral("this build has no translation into \"%1\" to start in: "
                                            "translations/brixolan_%1.ts is not listed yet")
                                 .arg(language)));
        QStringList expected;
        for (const char* key : {"Menu_Fichier", "Menu_Edit", "Menu_Options", "Menu_Aide"}) {
            const QString translated =
                translation.translate("Localisation", (QByteArray("Localisation.") + key).constData());
            expected << (translated.isEmpty() ? Localisation::frenchDefault(QLatin1String(key)) : translated);
        }
        QTemporaryDir runtime;
        QVERIFY(
            QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        const QStringList said =
            launch({QLatin1String(kProgram)}, environment + QStringList{"XDG_RUNTIME_DIR=" + runtime.path()});
        QCOMPARE(said.first(), expected.join(QLatin1Char('|')));
    }

    // The box of a launch that cannot start, the only text shown before the
    // launch settles, is in the desktop's language too. The copy in the way
    // is a real one, stopped: it holds the lock and never answers.
    void launchThatCannotStartSpeaksTheDesktopsLanguage() {
        QTranslator english;
        QVERIFY(english.load(test::compiledFile(QStringLiteral("en"))));
        QTemporaryDir home;
        const QDir h(home.path());
        QVERIFY(h.mkpath(QStringLiteral("runtime")));
        QVERIFY(QFile::setPermissions(h.filePath(QStringLiteral("runtime")),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        const QStringList environment{"LANG=en_US.UTF-8", "HOME=" + home.path(),
                                      "XDG_DATA_HOME=" + h.filePath(QStringLiteral("data")),
                                      "XDG_CONFIG_HOME=" + h.filePath(QStringLiteral("config")),
                                      "XDG_RUNTIME_DIR=" + h.filePath(QStringLiteral("runtime"))};
        QProcess running;
        running.setProcessEnvironment(environmentWith(environment));
        running.start(QStringLiteral(BRIXOLAN_LANGUAGE_LAUNCH), {QLatin1String(kProgram), QLatin1String(kStay)});
        const auto end = qScopeGuard([&running] {
            running.kill();
            running.waitForFinished(60000);
        });
        QVERIFY(running.waitForReadyRead(60000));
        QVERIFY(::kill(pid_t(running.processId()), SIGSTOP) == 0);

        const QStringList said = launch({QLatin1String(kProgram)}, environment);
        QCOMPARE(said.join(QLatin1Char('\n')),
                 QStringLiteral("box|") + english.translate("Localisation", "Localisation.Txt_LancementImposs") +
                     QLatin1Char('\n'));
    }
};

BRIXOLAN_TEST_MAIN(TestLanguageChoice)

#include "tst_choice.moc"
