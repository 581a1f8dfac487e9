#include "TestMain.h"

#include "app/CommandLine.h"
#include "util/Fncts.h"

#include <QProcess>

using namespace brixolan;

class TestVersion : public QObject {
    Q_OBJECT
private slots:
    void versionData() {
        QCOMPARE(&App::get(), App::current());
        QCOMPARE(App::ShortVersion(), QStringLiteral("1.6.9"));
        QCOMPARE(App::StageCode, 3);
        QCOMPARE(App::PackageInfo(), QStringLiteral("Brixolan"));
    }

    // `brixolan --help` and `--version` on the real program answer without a
    // display: the platform named here does not exist, so a program that
    // went on to build its application object would abort (the last row shows
    // it does), and a started game would make its data folder.
    void informationOptions_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("firstLine");
        QString build = QStringLiteral("Built for ") + Fncts::TypeCompil() + QStringLiteral(" on ") +
                        Fncts::BuildStamp();
        build.replace(QChar(0x00A0), QLatin1Char(' '));
        QTest::newRow("help") << QStringList{"--help"} << 0 << "Usage: brixolan [SAVED-GAME...]";
        QTest::newRow("version") << QStringList{"--version"} << 0 << "Brixolan 1.6.9\n" + build;
        QTest::newRow("version after a document") << QStringList{"game.brixolan", "--version"} << 0
                                                  << "Brixolan 1.6.9\n" + build;
        QTest::newRow("help wins") << QStringList{"--version", "--help"} << 0 << "Usage: brixolan [SAVED-GAME...]";
        QTest::newRow("a document starts the game") << QStringList{"--helpful.brixolan"} << -1 << QString();
    }
    void informationOptions() {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, firstLine);
        QTemporaryDir home;
        QVERIFY(home.isValid());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(QLatin1String(name));
        env.insert("QT_QPA_PLATFORM", "no-such-platform");
        env.insert("XDG_DATA_HOME", home.filePath("data"));
        env.insert("XDG_RUNTIME_DIR", home.path());
        QProcess program;
        program.setProcessEnvironment(env);
        program.setWorkingDirectory(home.path());
        program.start(QDir(QCoreApplication::applicationDirPath()).filePath("brixolan"), arguments);
        QVERIFY(program.waitForFinished(30000));
        const QString out = QString::fromUtf8(program.readAllStandardOutput());
        const QString err = QString::fromUtf8(program.readAllStandardError());
        if (status < 0) {
            // Without the options the game starts, and needs its display.
            QVERIFY2(program.exitStatus() != QProcess::NormalExit || program.exitCode() != 0, qPrintable(err));
            QVERIFY2(err.contains("no-such-platform"), qPrintable(err));
            return;
        }
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), status);
        QVERIFY2(out.startsWith(firstLine + '\n'), qPrintable(out));
        QVERIFY2(out.endsWith('\n'), qPrintable(out));
        QVERIFY2(err.isEmpty(), qPrintable(err));
        QVERIFY2(!QFileInfo::exists(home.filePath("data")), "the game started");
    }

    // An answer that cannot be written is a failure, as for any tool.
    void unwritableOutputFails() {
        QProcess program;
        program.setStandardOutputFile(QStringLiteral("/dev/full"));
        program.start(QDir(QCoreApplication::applicationDirPath()).filePath("brixolan"), {"--help"});
        QVERIFY(program.waitForFinished(30000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 1);
    }
};

BRIXOLAN_TEST_MAIN(TestVersion)
#include "tst_version.moc"
