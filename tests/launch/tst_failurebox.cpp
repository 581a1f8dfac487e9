// A launch that cannot reach the running copy shows one box per data folder,
// whatever the number of launches: a later launch beeps and ends, naming its
// document on stderr. Once the copy answers, the box closes by itself and
// its launch's document is the copy's.

#include "FakePlatform.h"
#include "RealProgram.h"
#include "TestMain.h"

#include "app/Startup.h"
#include "launch/CopyRecord.h"
#include "launch/LaunchFailureBox.h"
#include "launch/SingleInstance.h"

#include <QEventLoop>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTimer>

#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

using namespace brixolan;
using namespace brixolan::test;

namespace {

// Whether a process holds the lock on the file.
bool lockedElsewhere(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool locked = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return locked;
}

// The environment RealProgram gives the program, for launches of its data folder.
QProcessEnvironment environmentOf(const RealProgram& program) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), program.home.path());
    env.insert(QStringLiteral("XDG_DATA_HOME"), program.path(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), program.path(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), program.runtime());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.remove(QStringLiteral("XDG_STATE_HOME"));
    return env;
}

// The game's own lines among what a launch said (Qt's offscreen platform
// adds its own as a box shows), whatever their case.
QByteArray gamesLines(const QByteArray& said) {
    QByteArray lines;
    for (const QByteArray& line : said.split('\n'))
        if (line.toLower().startsWith("brixolan")) lines += line + '\n';
    return lines;
}

QString boxLockOf(const RealProgram& program) {
    return program.data() + QLatin1Char('/') + QLatin1String(LaunchFailureBox::kLockFileName);
}

// Until the launch's box is up: it holds the box's lock.
void waitForTheBox(RealProgram& program) {
    const auto ended = [&] { return program.process.state() == QProcess::NotRunning; };
    QTRY_VERIFY_WITH_TIMEOUT(lockedElsewhere(boxLockOf(program)) || ended(), 30000);
    QVERIFY2(!ended(), program.process.readAllStandardError().constData());
}

bool copyIsUp(const QString& lock) {
    QFile file(lock);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const std::optional<CopyRecord> record = CopyRecord::parse(file.read(CopyRecord::kMaxBytes));
    return record && record->state == CopyRecord::State::Up;
}

// The copy of the program's data folder (settle_launch), stopped once it
// says it is up: a copy that says it is starting is waited for far longer
// than a hung one. Let go on and ended with the object.
struct StoppedCopy {
    QProcess process;
    pid_t pid = 0;
    QString lock;
    ~StoppedCopy() {
        if (pid > 0) ::kill(pid, SIGCONT);
        process.kill();
        process.waitForFinished();
    }
};

void startStopped(StoppedCopy& copy, const RealProgram& program) {
    copy.lock = program.data() + QStringLiteral("/.running.lock");
    copy.process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    copy.process.start(QStringLiteral(BRIXOLAN_SETTLE_LAUNCH),
                       {program.socket(), copy.lock, QStringLiteral("120000"), QString(), QStringLiteral("1")});
    QVERIFY(copy.process.waitForReadyRead(30000));
    QCOMPARE(copy.process.readLine().trimmed(), QByteArray("Primary"));
    copy.pid = pid_t(copy.process.processId());
    QTRY_VERIFY_WITH_TIMEOUT(copyIsUp(copy.lock), 30000);
    QCOMPARE(::kill(copy.pid, SIGSTOP), 0);
}

} // namespace

class TestLaunchFailureBox : public QObject {
    Q_OBJECT
private slots:
    void init() { FakePlatform::instance().reset(); }

    // Launches at a stopped copy: one keeps its box up, the others end with
    // status 1, each naming its document. Once the copy runs again, the box
    // closes by itself, its launch ends as handed over, and the copy gets
    // that launch's document alone (the others' closed connections change
    // nothing).
    void oneBoxAcrossLaunches() {
        RealProgram program;
        QVERIFY(program.makeFolders());
        StoppedCopy copy;
        startStopped(copy, program);
        if (QTest::currentTestFailed()) return;

        constexpr int kLaunches = 8;
        const auto game = [&](int i) {
            return QFile::encodeName(program.path(QStringLiteral("Documents/%1.brixolan").arg(i)));
        };
        for (int i = 0; i < kLaunches; ++i)
            writeAll(QFile::decodeName(game(i)), "Nb Trous :@: 4\r\n");
        std::vector<std::unique_ptr<QProcess>> launches;
        QEventLoop loop;
        int ended = 0;
        for (int i = 0; i < kLaunches; ++i) {
            auto launch = std::make_unique<QProcess>();
            launch->setProcessEnvironment(environmentOf(program));
            QObject::connect(launch.get(), &QProcess::finished, &loop, [&] {
                if (++ended >= kLaunches - 1) loop.quit();
            });
            launch->start(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("brixolan")),
                          {QFile::decodeName(game(i))});
            launches.push_back(std::move(launch));
        }
        const auto endLaunches = qScopeGuard([&] {
            for (auto& launch : launches) {
                launch->kill();
                launch->waitForFinished();
            }
        });
        QTimer::singleShot(60000, &loop, &QEventLoop::quit);
        loop.exec();
        QCOMPARE(ended, kLaunches - 1);
        int boxUp = -1;
        for (int i = 0; i < kLaunches; ++i) {
            QProcess& launch = *launches[i];
            if (launch.state() != QProcess::NotRunning) {
                boxUp = i;
                continue;
            }
            QCOMPARE(launch.exitCode(), 1);
            QVERIFY(launch.readAllStandardOutput().isEmpty());
            // One line, in the launch's one voice.
            QCOMPARE(
                gamesLines(launch.readAllStandardError()),
                "brixolan: \"" + game(i) +
                    "\" not opened: another copy of Brixolan holds this data folder and does not answer\n");
        }
        QVERIFY(boxUp >= 0);
        QVERIFY(lockedElsewhere(program.data() + QLatin1Char('/') +
                                QLatin1String(LaunchFailureBox::kLockFileName)));

        QCOMPARE(::kill(copy.pid, SIGCONT), 0);
        QProcess& boxed = *launches[boxUp];
        QVERIFY(boxed.waitForFinished(30000));
        QCOMPARE(boxed.exitStatus(), QProcess::NormalExit);
        QCOMPARE(boxed.exitCode(), 0);
        QCOMPARE(boxed.readAllStandardOutput(),
                 QByteArray("Brixolan is already running for this data folder: handed over to it.\n"));
        QVERIFY(copy.process.waitForFinished(30000));
        QCOMPARE(copy.process.readAll(), "received " + game(boxUp) + '\n');
    }

    // A launch's box up for a stopped copy: once that copy ends, the box
    // closes and the launch goes on as one that finds no copy (it runs, and
    // answers later launches); asked to end meanwhile (TERM), it names the
    // document it did not open and ends with status 1.
    void boxOfACopyThatEnds_data() {
        QTest::addColumn<bool>("copyEnds"); // else: TERM to the launch
        QTest::newRow("the copy ends") << true;
        QTest::newRow("TERM to the launch") << false;
    }
    void boxOfACopyThatEnds() {
        QFETCH(bool, copyEnds);
        RealProgram program;
        QVERIFY(program.makeFolders());
        StoppedCopy copy;
        startStopped(copy, program);
        if (QTest::currentTestFailed()) return;
        const QString& lock = copy.lock;

        const QByteArray game = QFile::encodeName(program.path(QStringLiteral("Documents/g.brixolan")));
        writeAll(QFile::decodeName(game), "Nb Trous :@: 4\r\n");
        program.process.setProcessChannelMode(QProcess::SeparateChannels);
        program.start({game});
        const QString boxLock = boxLockOf(program);
        const auto ended = [&] { return program.process.state() == QProcess::NotRunning; };
        waitForTheBox(program);
        if (QTest::currentTestFailed()) return;
        if (copyEnds) {
            copy.process.kill();
            QVERIFY(copy.process.waitForFinished(30000));
            // Its box closed, it takes the lock and runs.
            QTRY_VERIFY_WITH_TIMEOUT(!lockedElsewhere(boxLock) || ended(), 30000);
            QTRY_VERIFY_WITH_TIMEOUT(lockedElsewhere(lock) || ended(), 30000);
            QVERIFY2(!ended(), program.process.readAllStandardError().constData());
            QProcess later;
            later.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            later.start(QStringLiteral(BRIXOLAN_SETTLE_LAUNCH),
                        {program.socket(), lock, QStringLiteral("30000"), QString(), QStringLiteral("0")});
            QVERIFY(later.waitForFinished(60000));
            QCOMPARE(later.readAllStandardOutput(), QByteArray("HandedOff\n"));
            QVERIFY(program.terminate());
            QCOMPARE(program.process.exitCode(), 0);
            QVERIFY(!program.process.readAllStandardError().contains("not opened"));
        } else {
            QCOMPARE(::kill(pid_t(program.process.processId()), SIGTERM), 0);
            QVERIFY(program.process.waitForFinished(30000));
            QCOMPARE(program.process.exitStatus(), QProcess::NormalExit);
            QCOMPARE(program.process.exitCode(), 1);
            QCOMPARE(
                gamesLines(program.process.readAllStandardError()),
                "brixolan: \"" + game +
                    "\" not opened: another copy of Brixolan holds this data folder and does not answer\n");
        }
    }

    // Beside a copy whose record says it listens nowhere (no runtime folder
    // to put its socket in), a launch says so at once, not after its wait
    // as for a copy that does not answer: with a display, its box comes up
    // and, the launch asked to end (TERM), it names its document and why;
    // without one, it names them and ends.
    void launchBesideACopyWithoutASocket_data() {
        QTest::addColumn<bool>("display");
        QTest::newRow("with a display") << true;
        QTest::newRow("without one") << false;
    }
    void launchBesideACopyWithoutASocket() {
        QFETCH(bool, display);
        RealProgram program;
        QVERIFY(program.makeFolders());
        QProcess copy;
        copy.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        const QString lock = program.data() + QStringLiteral("/.running.lock");
        copy.start(QStringLiteral(BRIXOLAN_SETTLE_LAUNCH),
                   {QString(), lock, QStringLiteral("1000"), QString(), QStringLiteral("-1")});
        const auto endCopy = qScopeGuard([&copy] {
            copy.kill();
            copy.waitForFinished();
        });
        QTRY_VERIFY_WITH_TIMEOUT(copyIsUp(lock), 30000);

        const QByteArray game = QFile::encodeName(program.path(QStringLiteral("Documents/g.brixolan")));
        writeAll(QFile::decodeName(game), "Nb Trous :@: 4\r\n");
        if (!display)
            for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE"})
                program.rawEnvironment.insert(name, {});
        program.process.setProcessChannelMode(QProcess::SeparateChannels);
        program.start({game});
        if (display) {
            waitForTheBox(program);
            if (QTest::currentTestFailed()) return;
            QCOMPARE(::kill(pid_t(program.process.processId()), SIGTERM), 0);
        }
        QVERIFY(program.process.waitForFinished(30000));
        QCOMPARE(program.process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.process.exitCode(), 1);
        QCOMPARE(gamesLines(program.process.readAllStandardError()),
                 "brixolan: \"" + game + "\" not opened: " +
                     (display
                          ? QByteArray("another copy of Brixolan holds this data folder, and later launches "
                                       "cannot reach it\n")
                          : QByteArray("no display to show the game on (neither DISPLAY nor WAYLAND_DISPLAY "
                                       "is set), and the copy running for this data folder cannot be reached "
                                       "by later launches\n")));
    }

    // Under another launch's box (here this process holds its lock), a launch
    // that cannot start shows none: it beeps once.
    void laterLaunchBeepsUnderTheBox() {
        QTemporaryDir dir;
        const QString server = dir.filePath(QStringLiteral("s.socket"));
        const QString lock = dir.filePath(QStringLiteral(".running.lock"));
        SingleInstance held(server, lock);
        QCOMPARE(held.settle({}), SingleInstance::Outcome::Primary);
        const int box =
            ::open(QFile::encodeName(dir.filePath(QLatin1String(LaunchFailureBox::kLockFileName))),
                   O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        QVERIFY(box >= 0);
        const auto closeBox = qScopeGuard([box] { ::close(box); });
        QCOMPARE(::flock(box, LOCK_EX | LOCK_NB), 0);
        SingleInstance later(server, lock);
        QCOMPARE(SettleLaunch(later, {QStringLiteral("/games/a.brixolan")}, 200), std::optional<int>(1));
        auto& fp = FakePlatform::instance();
        QVERIFY(fp.boxes.requests.isEmpty());
        QCOMPARE(fp.beeper.count, 1);
        // The box gone, the next launch shows its own.
        ::flock(box, LOCK_UN);
        SingleInstance next(server, lock);
        QCOMPARE(SettleLaunch(next, {QStringLiteral("/games/b.brixolan")}, 200), std::optional<int>(1));
        QCOMPARE(fp.boxes.requests.size(), 1);
        QCOMPARE(fp.beeper.count, 1);
    }
};

BRIXOLAN_TEST_MAIN(TestLaunchFailureBox)
#include "tst_failurebox.moc"
