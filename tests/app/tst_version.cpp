#include "RealProgram.h"
#include "TestMain.h"

#include "app/CommandLine.h"
#include "core/storage/RawPaths.h"
#include "launch/SingleInstance.h"
#include "util/BuildStamp.h"

#include <QProcess>
#include <QSignalSpy>

using namespace brixolan;
using namespace brixolan::test;

namespace {

// The program's launch, while this process stands for the running copy of
// its data folder and answers it: whatever it hands over is in `received`.
struct LaunchBesideACopy {
    RealProgram program;
    std::unique_ptr<SingleInstance> copy;
    QList<QStringList> received;

    bool run(const QList<QByteArray>& arguments, const QByteArray& platform) {
        if (!program.makeFolders()) return false;
        copy = std::make_unique<SingleInstance>(program.socket(),
                                                program.data() + QStringLiteral("/.running.lock"));
        if (copy->settle({}, 200) != SingleInstance::Outcome::Primary) return false;
        QObject::connect(copy.get(), &SingleInstance::documentsReceived,
                         [this](const QStringList& documents) { received << documents; });
        program.environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QString::fromLatin1(platform));
        program.process.setProcessChannelMode(QProcess::SeparateChannels);
        QEventLoop loop;
        QObject::connect(&program.process, &QProcess::finished, &loop, &QEventLoop::quit);
        QTimer::singleShot(RealProgram::kWaitMs, &loop, &QEventLoop::quit);
        program.start(arguments, QFile::encodeName(program.home.path()));
        loop.exec();
        return program.process.state() == QProcess::NotRunning;
    }
};

} // namespace

class TestVersion : public QObject {
    Q_OBJECT
private slots:
    void versionData() {
        QCOMPARE(&App::get(), App::current());
        QCOMPARE(App::ShortVersion(), QStringLiteral(BRIXOLAN_VERSION));
        QCOMPARE(App::StageCode, 3);
        QCOMPARE(App::PackageInfo(), QStringLiteral("Brixolan"));
    }

    // `brixolan --help` and `--version` on the real program answer without a
    // display: the platform named here does not exist, so a program that
    // went on would end saying it has no display to show the game on (the
    // last rows show it does), and a started game would make its data folder.
    void informationOptions_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("firstLine");
        QString build = QStringLiteral("Built for ") + Fncts::TypeCompilInEnglish() + QStringLiteral(" on ") +
                        Fncts::BuildStamp();
        build.replace(QChar(0x00A0), QLatin1Char(' '));
        QTest::newRow("help") << QStringList{"--help"} << 0 << "Usage: brixolan [SAVED-GAME...]";
        QTest::newRow("version") << QStringList{"--version"} << 0 << "Brixolan " BRIXOLAN_VERSION "\n" + build;
        QTest::newRow("version after a document") << QStringList{"game.brixolan", "--version"} << 0
                                                  << "Brixolan " BRIXOLAN_VERSION "\n" + build;
        QTest::newRow("help wins") << QStringList{"--version", "--help"} << 0 << "Usage: brixolan [SAVED-GAME...]";
        QTest::newRow("-h") << QStringList{"-h"} << 0 << "Usage: brixolan [SAVED-GAME...]";
        QTest::newRow("-h after a document")
            << QStringList{"game.brixolan", "-h"} << 0 << "Usage: brixolan [SAVED-GAME...]";
        QTest::newRow("a document starts the game") << QStringList{"helpful.brixolan"} << -1 << QString();
        QTest::newRow("after --, a document") << QStringList{"--", "--help"} << -1 << QString();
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
            // Without the options the game starts, and needs a platform that starts.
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

    // The command line is the game's: an argument that starts with `-`
    // before `--` and is none of its options is refused on one line of
    // stderr, with status 2, before anything else: with or without a display,
    // no window, nothing handed over to the running copy (Qt would have
    // taken the first three as its own, or aborted without a display).
    void unknownOptionEndsTheLaunch_data() {
        QTest::addColumn<QList<QByteArray>>("arguments");
        QTest::addColumn<QByteArray>("said");
        const QByteArray see = "\"; see brixolan --help\n";
        // clang-format off
        const QList<QByteArray> options{"-style=x.brixolan", "--style=y.brixolan", "-reverse", "-v", "--HELP",
                                        "--version=1", "-", "-h=1"};
        // clang-format on
        for (const QByteArray& option : options)
            QTest::newRow(option.constData())
                << QList<QByteArray>{option} << "brixolan: unknown option \"" + option + see;
        QTest::newRow("after a document")
            << QList<QByteArray>{"a.brixolan", "-reverse"} << "brixolan: unknown option \"-reverse" + see;
        QTest::newRow("before --help")
            << QList<QByteArray>{"-reverse", "--help"} << "brixolan: unknown option \"-reverse" + see;
        QTest::newRow("before --") << QList<QByteArray>{"-x", "--", "-y"}
                                   << "brixolan: unknown option \"-x" + see;
        QTest::newRow("-session without its ID")
            << QList<QByteArray>{"a.brixolan", "-session"}
            << QByteArray("brixolan: option \"-session\" needs an ID; see brixolan --help\n");
    }
    void unknownOptionEndsTheLaunch() {
        QFETCH(QList<QByteArray>, arguments);
        QFETCH(QByteArray, said);
        for (const QByteArray platform : {"offscreen", "no-such-platform"}) {
            LaunchBesideACopy launch;
            QVERIFY(launch.run(arguments, platform));
            QProcess& process = launch.program.process;
            QCOMPARE(process.exitStatus(), QProcess::NormalExit);
            QCOMPARE(process.exitCode(), 2);
            QCOMPARE(process.readAllStandardError(), said);
            QCOMPARE(process.readAllStandardOutput(), QByteArray());
            QVERIFY(launch.received.isEmpty());
        }
    }

    // A saved game whose name starts with `-` is given after `--` or as a
    // path; `-session ID`, with which the session manager restarts the game,
    // is taken and ignored. The rest are saved games: the last reaches the
    // running copy, joined to the working folder.
    void namesThatLookLikeOptions_data() {
        QTest::addColumn<QList<QByteArray>>("arguments");
        QTest::addColumn<QList<QByteArray>>("handedOver");
        QTest::newRow("after --") << QList<QByteArray>{"--", "-x.brixolan", "--help.brixolan", "--.brixolan"}
                                  << QList<QByteArray>{"-x.brixolan", "--help.brixolan", "--.brixolan"};
        QTest::newRow("as a path") << QList<QByteArray>{"./-x.brixolan"}
                                   << QList<QByteArray>{"./-x.brixolan"};
        QTest::newRow("-session ID") << QList<QByteArray>{"-session", "10d3f2_1765_42", "a.brixolan"}
                                     << QList<QByteArray>{"a.brixolan"};
        QTest::newRow("documents on both sides of --")
            << QList<QByteArray>{"a.brixolan", "--", "-session.brixolan"}
            << QList<QByteArray>{"a.brixolan", "-session.brixolan"};
    }
    void namesThatLookLikeOptions() {
        QFETCH(QList<QByteArray>, arguments);
        QFETCH(QList<QByteArray>, handedOver);
        LaunchBesideACopy launch;
        const QByteArray home = QFile::encodeName(launch.program.home.path());
        for (const QByteArray& name : handedOver)
            writeAll(QFile::decodeName(home + '/' + name), "Nb Trous :@: 4\r\n");
        QVERIFY(launch.run(arguments, "offscreen"));
        QProcess& process = launch.program.process;
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QVERIFY2(process.exitCode() == 0, process.readAllStandardError().constData());
        QCOMPARE(process.readAllStandardOutput(),
                 QByteArray("Brixolan is already running for this data folder: handed over to it.\n"));
        QCOMPARE(launch.received.size(), 1);
        QList<QByteArray> got;
        for (const QString& doc : launch.received.first())
            got << RawPaths::bytes(doc);
        QCOMPARE(got, QList<QByteArray>{home + '/' + handedOver.last()});
    }

    // The session manager's restart command, as Qt gives it at the session's
    // end (the program's name, -session and Qt's session ID and key): the
    // game starts as the first copy, and restores itself from its files.
    void sessionManagersRestartCommand() {
        RealProgram program;
        QVERIFY(program.makeFolders());
        program.process.setProcessChannelMode(QProcess::MergedChannels);
        program.start({"-session", "1013a4e5f6000176543210000000123450000_1765615200_123456"});
        QVERIFY2(program.waitUntilAnswering(), program.process.readAll().constData());
        QVERIFY(program.terminate());
        QCOMPARE(program.process.exitCode(), 0);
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
