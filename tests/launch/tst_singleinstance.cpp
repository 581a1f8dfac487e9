// One running program per user: a later launch hands its documents to the
// running one; the running one holds a kernel lock for its whole run, so
// that whatever a crash left in the lock file, launches at the same moment
// end with one running program that gets every document; a launch that
// cannot reach the lock holder gives up and says so. A copy that quits or
// cannot start answers no launch, and a launch that gave up changes nothing.

#include "CommandFixture.h"
#include "AsNobody.h"
#include "CopyMark.h"
#include "DialogFailsafe.h"
#include "FileSizeLimit.h"
#include "RealProgram.h"
#include "TestMain.h"
#include "app/QuitRoad.h"
#include "app/QuitSignals.h"
#include "app/Startup.h"
#include "core/storage/DataFolderNames.h"
#include "core/storage/RawPaths.h"
#include "dialogs/DialogFrame.h"
#include "dialogs/WinInfos.h"
#include "launch/ConnectionListener.h"
#include "launch/CopyRecord.h"
#include "launch/HandOverClient.h"
#include "launch/LocalConnection.h"
#include "launch/SingleInstance.h"
#include "launch/SocketAddress.h"
#include "util/Fncts.h"
#include "util/Localisation.h"

#include <QDir>
#include <QDirIterator>
#include <QLocalSocket>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QSet>
#include <QSignalSpy>
#include <QSpontaneKeyEvent>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <poll.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace brixolan;
using namespace brixolan::test;

namespace {

// Each launch is the settle_launch helper (documents/settle_launch.cpp): it
// prints its outcome and, running, each document it receives. This names
// its barrier.
const char* const kBarrier = "BRIXOLAN_TEST_LAUNCH_BARRIER";

QStringList launchArguments(const QString& server, const QString& lock, int waitMs, const QString& document,
                            int expected) {
    return {server, lock, QString::number(waitMs), document, QString::number(expected)};
}

// locksRefused: on a file system that refuses every lock. barrier: a FIFO
// the launch says "ready" before it opens, and settles once it is opened:
// launches held at one run their settling at the same moment. extra: put
// over its environment (LD_PRELOAD there is added to the lock's).
std::unique_ptr<QProcess> startLaunch(const QString& server, const QString& lock, int waitMs, const QString& document,
                                      int expected, bool locksRefused = false, const QString& barrier = {},
                                      const QProcessEnvironment& extra = {}) {
    auto p = std::make_unique<QProcess>();
    p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(extra);
    if (locksRefused) {
        const QString preload = extra.value(QStringLiteral("LD_PRELOAD"));
        env.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(BRIXOLAN_FLOCK_REFUSED) +
                                                     (preload.isEmpty() ? QString() : QLatin1Char(':') + preload));
    }
    if (!barrier.isEmpty()) env.insert(QLatin1String(kBarrier), barrier);
    p->setProcessEnvironment(env);
    p->start(QStringLiteral(BRIXOLAN_SETTLE_LAUNCH), launchArguments(server, lock, waitMs, document, expected));
    return p;
}

// Runs this process's event loop, the running copy's, until the launch has
// ended; false when it still runs after 30 s (it is then killed).
bool runUntilEnded(QProcess& launch) {
    QTimer failsafe;
    failsafe.setSingleShot(true);
    failsafe.start(30000);
    while (launch.state() != QProcess::NotRunning && failsafe.isActive())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    if (launch.state() == QProcess::NotRunning) return true;
    launch.kill();
    launch.waitForFinished();
    return false;
}

// The launch's outcome, or what went wrong.
QByteArray outcomeOf(QProcess& launch) {
    if (!runUntilEnded(launch)) return "still running after 30 s";
    const QByteArray said = launch.readAllStandardOutput();
    for (const QByteArray& line : said.split('\n'))
        if (line == "Primary" || line == "HandedOff" || line == "Failed") return line;
    return "exit " + QByteArray::number(launch.exitCode()) + ", said: " + said;
}

// A real launch with its document, while this process runs as the copy.
QByteArray launchMeanwhile(const QString& server, const QString& lock, const QString& document,
                           int waitMs = 300) {
    return outcomeOf(*startLaunch(server, lock, waitMs, document, 0));
}

// A socket listening at the path (of any length), for another program's.
int listeningAt(const QString& path, int backlog) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const SocketAddress address(QFile::encodeName(path));
    if (fd < 0 || !address.valid() || ::bind(fd, address.address(), address.size()) != 0 ||
        ::listen(fd, backlog) != 0) {
        if (fd >= 0) ::close(fd);
        return -1;
    }
    return fd;
}

// A connection to the path without waiting; -1 when it is refused or the
// queue is full.
int connectionTo(const QString& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    const SocketAddress address(QFile::encodeName(path));
    if (fd >= 0 && address.valid() && ::connect(fd, address.address(), address.size()) == 0) return fd;
    if (fd >= 0) ::close(fd);
    return -1;
}

// Accepts each connection made to a listening socket and closes it at
// once, in a thread of its own, until destroyed; `closes` false: never
// accepts any.
class ConnectionCloser {
public:
    ConnectionCloser(int fd, bool closes)
        : m_closing(closes), m_thread([this, fd] {
              while (m_closing) {
                  pollfd p = {fd, POLLIN, 0};
                  if (::poll(&p, 1, 20) > 0) {
                      ::close(::accept4(fd, nullptr, nullptr, SOCK_CLOEXEC));
                      ++m_accepted;
                  }
              }
          }) {}
    ~ConnectionCloser() {
        m_closing = false;
        m_thread.join();
    }
    ConnectionCloser(const ConnectionCloser&) = delete;
    ConnectionCloser& operator=(const ConnectionCloser&) = delete;
    int accepted() const { return m_accepted; }

private:
    std::atomic<bool> m_closing;
    std::atomic<int> m_accepted = 0;
    std::thread m_thread; // last: started once the flags are made
};

// The descriptors a process has open.
QSet<int> descriptorsOf(pid_t pid) {
    QSet<int> numbers;
    const QStringList names =
        QDir(QStringLiteral("/proc/%1/fd").arg(pid))
            .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& name : names) numbers.insert(name.toInt());
    return numbers;
}

// The session manager's last word after a logout, as the platform delivers it.
void endTheSession() {
    QEvent quit(QEvent::Quit);
    QSpontaneKeyEvent::setSpontaneous(&quit);
    App::get().notify(&App::get(), &quit);
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

// The lines QLockFile writes for this very process: its number and
// executable's name, this host, machine and boot.
QByteArray lockLinesOfThisProcess() {
    return QByteArray::number(QCoreApplication::applicationPid()) + '\n' +
           QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUtf8() + '\n' +
           QSysInfo::machineHostName().toUtf8() + '\n' + QSysInfo::machineUniqueId() + '\n' +
           QSysInfo::bootUniqueId() + '\n';
}

// Whether one of this process's descriptors leads to the item (what its
// name leads to, links followed).
bool heldOpen(const QString& item) {
    struct stat target = {};
    if (::stat(QFile::encodeName(item).constData(), &target) != 0) return false;
    for (const QFileInfo& fd : QDir(QStringLiteral("/proc/self/fd")).entryInfoList(QDir::System | QDir::Files)) {
        struct stat st = {};
        if (::stat(QFile::encodeName(fd.filePath()).constData(), &st) == 0 && st.st_dev == target.st_dev &&
            st.st_ino == target.st_ino)
            return true;
    }
    return false;
}

ino_t inodeOf(const QString& item) {
    struct stat st = {};
    return ::lstat(QFile::encodeName(item).constData(), &st) == 0 ? st.st_ino : 0;
}

} // namespace

class TestSingleInstance : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    QString server() const { return dir.filePath(QStringLiteral("s.socket")); }
    QString lock() const { return dir.filePath(QStringLiteral(".running.lock")); }

    // Settles in a thread that stands for a later launch (a flock excludes a
    // second open in the same process too), while this thread runs the
    // running program's event loop.
    SingleInstance::Outcome settleMeanwhile(const QString& serverPath, const QStringList& documents, int waitMs) {
        QEventLoop loop;
        SingleInstance::Outcome outcome = SingleInstance::Outcome::Failed;
        std::thread later([&] {
            outcome = SingleInstance(serverPath, lock()).settle(documents, waitMs);
            QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
        });
        loop.exec();
        later.join();
        return outcome;
    }

private slots:
    void init() { FakePlatform::instance().reset(); }
    void cleanup() {
        QFile::remove(lock());
        QFile::remove(server());
    }

    void laterLaunchHandsItsDocumentOver() {
        SingleInstance first(server(), lock());
        QCOMPARE(first.settle({}), SingleInstance::Outcome::Primary);
        QVERIFY(first.listening());
        // Only this user may connect.
        QCOMPARE(QFileInfo(server()).permissions() & (QFile::ReadOther | QFile::WriteOther), QFile::Permissions());

        QSignalSpy received(&first, &SingleInstance::documentsReceived);
        const QStringList documents{QStringLiteral("/tmp/été.brixolan")};
        QCOMPARE(settleMeanwhile(server(), documents, 5000), SingleInstance::Outcome::HandedOff);
        QCOMPARE(received.size(), 1);
        QCOMPARE(received.first().first().toStringList(), documents);

        // A launch without a document only brings the program forward.
        received.clear();
        QCOMPARE(settleMeanwhile(server(), {}, 5000), SingleInstance::Outcome::HandedOff);
        QCOMPARE(received.size(), 1);
        QVERIFY(received.first().first().toStringList().isEmpty());
    }

    void manyDocumentsStillHandedOver() {
        // More documents than one message carries: the launch still hands
        // over (the last, the one opened) instead of waiting for an answer
        // that never comes.
        SingleInstance first(server(), lock());
        QCOMPARE(first.settle({}), SingleInstance::Outcome::Primary);
        QSignalSpy received(&first, &SingleInstance::documentsReceived);
        QStringList documents;
        for (int i = 0; i < 100; ++i) documents << QStringLiteral("/games/%1.brixolan").arg(i);
        documents << QStringLiteral("/") + QString(70000, QLatin1Char('x')) + QStringLiteral(".brixolan");
        documents << QStringLiteral("/games/last.brixolan");
        QCOMPARE(settleMeanwhile(server(), documents, 5000), SingleInstance::Outcome::HandedOff);
        QCOMPARE(received.size(), 1);
        QCOMPARE(received.first().first().toStringList(),
                 QStringList{QStringLiteral("/games/last.brixolan")});
    }

    void garbageIsNotADocument() {
        SingleInstance first(server(), lock());
        QCOMPARE(first.settle({}), SingleInstance::Outcome::Primary);
        QSignalSpy received(&first, &SingleInstance::documentsReceived);
        QLocalSocket socket;
        socket.connectToServer(server());
        QVERIFY(socket.waitForConnected(2000));
        socket.write(QByteArray("brixolan-documents-2\nrelative/path.brixolan\0\0", 45));
        socket.flush();
        QSignalSpy gone(&socket, &QLocalSocket::disconnected);
        QVERIFY(gone.wait(5000)); // dropped unanswered after its time
        QVERIFY(received.isEmpty());
    }

    // A launch's message read in as many pieces as it has bytes: its
    // documents are taken once it is whole, and the answer reaches it.
    void messageInPieces() {
        SingleInstance first(server(), lock());
        QCOMPARE(first.settle({}), SingleInstance::Outcome::Primary);
        QSignalSpy received(&first, &SingleInstance::documentsReceived);
        const int fd = connectionTo(server());
        QVERIFY(fd >= 0);
        const auto closeIt = qScopeGuard([fd] { ::close(fd); });
        QTRY_VERIFY(!first.findChildren<LocalConnection*>().isEmpty());
        QSignalSpy read(first.findChildren<LocalConnection*>().first(), &LocalConnection::received);
        const QByteArray message =
            QByteArray("brixolan-documents-2\n/games/in pieces.brixolan") + QByteArray(2, '\0');
        for (const char byte : message) {
            QCOMPARE(::send(fd, &byte, 1, MSG_NOSIGNAL), ssize_t(1));
            QVERIFY(read.wait(2000));
        }
        QTRY_COMPARE(received.size(), 1);
        QCOMPARE(received.first().first().toStringList(),
                 QStringList{QStringLiteral("/games/in pieces.brixolan")});
        char answer[8];
        QCOMPARE(::recv(fd, answer, sizeof answer, MSG_DONTWAIT), ssize_t(3));
        QCOMPARE(QByteArray(answer, 3), QByteArray("ok\n"));
    }

    void socketLeftByACrashIsReplaced() {
        QFile stale(server());
        QVERIFY(stale.open(QIODevice::WriteOnly));
        stale.close();
        SingleInstance first(server(), lock());
        QCOMPARE(first.settle({}), SingleInstance::Outcome::Primary);
        QVERIFY(first.listening());
    }

    // Real launches, five at the same moment, each with its document, over
    // what a crash may leave in the lock file, or on a file system that
    // refuses every lock, where the socket alone decides. Every round ends
    // with one running program that received every other launch's document.
    void launchesAtTheSameMoment_data() {
        QTest::addColumn<bool>("killed");
        QTest::addColumn<std::optional<QByteArray>>("content");
        QTest::addColumn<bool>("locksRefused");
        QTest::addColumn<bool>("slowClaims"); // each name given 200 ms after its socket listens
        const std::optional<QByteArray> none;
        QTest::newRow("no lock") << false << none << false << false;
        QTest::newRow("empty lock") << false << std::optional<QByteArray>(QByteArray()) << false << false;
        QTest::newRow("garbled lock") << false
                                      << std::optional<QByteArray>("\x7f" "brixolan\n\n-3\nnot a host\n") << false
                                      << false;
        QTest::newRow("holder killed") << true << none << false << false;
        QTest::newRow("every lock refused") << false << none << true << false;
        QTest::newRow("every lock refused, holder killed") << true << none << true << false;
        // The socket alone decides, and its claims one at a time: a launch
        // that met another's socket before it was marked would take it for a
        // stranger's and listen under the next name.
        QTest::newRow("every lock refused, slow claims") << false << none << true << true;
        QTest::newRow("every lock refused, holder killed, slow claims") << true << none << true << true;
    }
    void launchesAtTheSameMoment() {
        QFETCH(bool, killed);
        QFETCH(std::optional<QByteArray>, content);
        QFETCH(bool, locksRefused);
        QFETCH(bool, slowClaims);
        QProcessEnvironment slow;
        if (slowClaims) slow.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(BRIXOLAN_SLOW_LINK));
        constexpr int kLaunches = 5;
        constexpr int kWaitMs = 3000;
        for (int round = 0; round < 10; ++round) {
            QTemporaryDir here;
            const QString srv = here.filePath(QStringLiteral("s.socket"));
            const QString lck = here.filePath(QStringLiteral(".running.lock"));
            if (killed) {
                auto holder = startLaunch(srv, lck, kWaitMs, QStringLiteral("/games/held.brixolan"), -1, locksRefused);
                QVERIFY(holder->waitForReadyRead(10000));
                QCOMPARE(holder->readLine().trimmed(), QByteArray("Primary"));
                holder->kill(); // SIGKILL: the lock file and the socket stay
                QVERIFY(holder->waitForFinished(10000));
                QVERIFY(QFileInfo::exists(srv));
            }
            if (content) writeFile(lck, *content);
            const QString barrier = here.filePath(QStringLiteral("barrier"));
            QCOMPARE(::mkfifo(QFile::encodeName(barrier).constData(), 0600), 0);
            std::vector<std::unique_ptr<QProcess>> launches;
            for (int i = 0; i < kLaunches; ++i)
                launches.push_back(startLaunch(srv, lck, kWaitMs, QStringLiteral("/games/%1.brixolan").arg(i),
                                               kLaunches - 1, locksRefused, barrier, slow));
            for (auto& launch : launches) {
                QVERIFY(launch->waitForReadyRead(30000));
                QCOMPARE(launch->readLine(), QByteArray("ready\n"));
            }
            // All let go at once; kept open until they have passed.
            const int go = ::open(QFile::encodeName(barrier).constData(), O_WRONLY | O_CLOEXEC);
            QVERIFY(go >= 0);
            const auto closeGo = qScopeGuard([go] { ::close(go); });
            QStringList primaries, handedOff, failed, received;
            for (int i = 0; i < kLaunches; ++i) {
                QVERIFY(launches[i]->waitForFinished(30000));
                QCOMPARE(launches[i]->exitCode(), 0);
                for (const QByteArray& line : launches[i]->readAllStandardOutput().split('\n')) {
                    const QString doc = QStringLiteral("/games/%1.brixolan").arg(i);
                    if (line == "Primary") primaries << doc;
                    if (line == "HandedOff") handedOff << doc;
                    if (line == "Failed") failed << doc;
                    if (line.startsWith("received ")) received << QString::fromUtf8(line.mid(9));
                }
            }
            const QString where = QStringLiteral("round %1").arg(round);
            QVERIFY2(failed.isEmpty(), qPrintable(where + QStringLiteral(": failed ") + failed.join(u' ')));
            QVERIFY2(primaries.size() == 1, qPrintable(where + QStringLiteral(": running ") + primaries.join(u' ')));
            QCOMPARE(handedOff.size(), kLaunches - 1);
            received.sort();
            handedOff.sort();
            QCOMPARE(received, handedOff);
        }
    }

    // Whatever the file says, here the very lines QLockFile writes for a
    // process of this host that runs: nobody holds the kernel's lock, so it
    // is taken at once.
    void lockNamingALiveProcessIsTaken() {
        writeFile(lock(), lockLinesOfThisProcess());
        SingleInstance launch(server(), lock());
        QCOMPARE(launch.settle({}, 200), SingleInstance::Outcome::Primary);
        QVERIFY(launch.listening());
        QVERIFY(QFileInfo::exists(lock())); // never removed
    }

    // Without a runtime folder the running program cannot be reached, but
    // its lock still keeps every other launch from starting.
    void noRuntimeFolderStillLocks() {
        auto first = std::make_unique<SingleInstance>(QString(), lock());
        QCOMPARE(first->settle({}), SingleInstance::Outcome::Primary);
        QVERIFY(!first->listening());
        QVERIFY(first->holdsLock());
        QCOMPARE(SingleInstance(QString(), lock()).settle({}, 200), SingleInstance::Outcome::Failed);
        QCOMPARE(SingleInstance(server(), lock()).settle({}, 200), SingleInstance::Outcome::Failed);
        first.reset();
        SingleInstance next(QString(), lock());
        QCOMPARE(next.settle({}, 200), SingleInstance::Outcome::Primary);
        QVERIFY(next.holdsLock());
    }

    // What another user's copy (root with this user's HOME) left in the data
    // folder, which this user owns: the launch runs as `nobody` in a child,
    // the copy is this process, run by root. Its copy unreachable (another
    // runtime folder), a launch waits and gives up; inside a pid namespace
    // of its own as well, where the kernel's lists show no lock of the copy.
    void lockFileOfAnotherUser_data() {
        QTest::addColumn<QString>("left");
        QTest::addColumn<bool>("ownPidNamespace");
        QTest::addColumn<QByteArray>("outcome");
        QTest::newRow("0600, left by a crash") << "0600" << false << QByteArray("Primary");
        QTest::newRow("0644, left by a crash") << "0644" << false << QByteArray("Primary");
        QTest::newRow("FIFO it may only read") << "fifo" << false << QByteArray("Primary");
        QTest::newRow("its copy running") << "copy" << false << QByteArray("Failed");
        QTest::newRow("its copy running, launch in its own pid namespace")
            << "copy" << true << QByteArray("Failed");
    }
    void lockFileOfAnotherUser() {
        QFETCH(QString, left);
        QFETCH(bool, ownPidNamespace);
        QFETCH(QByteArray, outcome);
        if (!runningAsRoot()) QSKIP("only root can leave a file that another user owns");
        const passwd* nobody = ::getpwnam("nobody");
        if (!nobody) QSKIP("there is no user nobody here");
        const passwd other = *nobody;
        QByteArray folder = QFile::encodeName(QDir::tempPath()) + "/brixolan-other-XXXXXX";
        QVERIFY(::mkdtemp(folder.data()));
        const QString data = QFile::decodeName(folder);
        const auto removeFolder = qScopeGuard([&] { QDir(data).removeRecursively(); });
        QCOMPARE(::chown(folder.constData(), other.pw_uid, other.pw_gid), 0);
        const QString lockPath = data + QStringLiteral("/.running.lock");
        const QByteArray lockName = QFile::encodeName(lockPath);
        std::unique_ptr<SingleInstance> copy;
        if (left == QLatin1String("copy")) {
            copy = std::make_unique<SingleInstance>(QString(), lockPath);
            QCOMPARE(copy->settle({}), SingleInstance::Outcome::Primary);
        } else if (left == QLatin1String("fifo")) {
            QCOMPARE(::mkfifo(lockName.constData(), 0644), 0);
        } else {
            const int mode = left.toInt(nullptr, 8);
            const int fd = ::open(lockName.constData(), O_RDWR | O_CREAT | O_CLOEXEC, mode);
            QVERIFY(fd >= 0);
            QCOMPARE(::fchmod(fd, mode), 0);
            ::close(fd);
        }
        struct stat before = {};
        QCOMPARE(::lstat(lockName.constData(), &before), 0);

        QProcess launch;
        launch.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QString why;
        // Nobody's own copy: the build may be out of nobody's reach.
        const QString settle = nobodysCopy(QStringLiteral(BRIXOLAN_SETTLE_LAUNCH), why);
        if (settle.isEmpty() || !startAsNobody(launch, settle, why)) QSKIP(qPrintable(why));
        const QStringList arguments = launchArguments(data + QStringLiteral("/s.socket"), lockPath, 300,
                                                      QStringLiteral("/games/g.brixolan"), 0);
        if (ownPidNamespace) {
            // What sandboxes do: a user and pid namespace, its own /proc.
            QProcess probe;
            QVERIFY(startAsNobody(probe, settle, why));
            probe.start(QStringLiteral("unshare"),
                        {QStringLiteral("-Urpf"), QStringLiteral("--mount-proc"), QStringLiteral("true")});
            if (!probe.waitForFinished(30000) || probe.exitStatus() != QProcess::NormalExit ||
                probe.exitCode() != 0)
                QSKIP("the kernel refuses nobody a user namespace here");
            launch.start(QStringLiteral("unshare"),
                         QStringList{QStringLiteral("-Urpf"), QStringLiteral("--mount-proc"), settle} +
                             arguments);
        } else {
            launch.start(settle, arguments);
        }
        QCOMPARE(outcomeOf(launch), outcome);
        // The other user's item is never replaced.
        struct stat after = {};
        QCOMPARE(::lstat(lockName.constData(), &after), 0);
        QCOMPARE(after.st_ino, before.st_ino);
    }

    // Something other than a file at the lock's name: nothing is made or
    // held open there, nor where a link points (a game run as root with this
    // user's HOME), and the folder's lock still keeps a second copy out.
    void lockFileThatIsNotAFile_data() {
        QTest::addColumn<QString>("what");
        QTest::newRow("link to a missing file") << "link to missing";
        QTest::newRow("link to a file") << "link";
        QTest::newRow("folder") << "folder";
        QTest::newRow("FIFO") << "fifo";
    }
    void lockFileThatIsNotAFile() {
        QFETCH(QString, what);
        QTemporaryDir elsewhere;
        const QString target = elsewhere.filePath(QStringLiteral("passwd"));
        if (what == QLatin1String("link")) writeFile(target, "root:x:0:0::/root:/bin/sh\n");
        if (what.startsWith(QLatin1String("link"))) QVERIFY(QFile::link(target, lock()));
        if (what == QLatin1String("folder")) QVERIFY(QDir().mkdir(lock()));
        if (what == QLatin1String("fifo")) QCOMPARE(::mkfifo(QFile::encodeName(lock()).constData(), 0600), 0);
        const auto removeFolder = qScopeGuard([&] { QDir().rmdir(lock()); });
        const ino_t before = inodeOf(lock());
        SingleInstance launch(server(), lock());
        QCOMPARE(launch.settle({}, 200), SingleInstance::Outcome::Primary);
        QVERIFY(launch.holdsLock());
        QCOMPARE(QFileInfo::exists(target), what == QLatin1String("link"));
        QVERIFY2(!heldOpen(lock()), "what the lock's name leads to is held open");
        QCOMPARE(inodeOf(lock()), before);
        QCOMPARE(SingleInstance(QString(), lock()).settle({}, 200), SingleInstance::Outcome::Failed);
    }

    // A data folder this user may not write (its preferences a link to a
    // writable file) is locked all the same: no second copy, whatever its
    // runtime folder. Root writes anywhere: there the row runs as nobody.
    void readOnlyDataFolderStillLocks() {
        if (runningAsRoot()) {
            BRIXOLAN_VERIFY_ROW_AS_NOBODY();
            return;
        }
        QTemporaryDir here;
        const QString data = here.filePath(QStringLiteral("data"));
        QVERIFY(QDir().mkpath(data));
        QVERIFY(QFile::setPermissions(data, QFile::ReadOwner | QFile::ExeOwner));
        const auto writable = qScopeGuard(
            [&] { QFile::setPermissions(data, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner); });
        const QString lockPath = data + QStringLiteral("/.running.lock");
        SingleInstance first(QString(), lockPath);
        QCOMPARE(first.settle({}, 200), SingleInstance::Outcome::Primary);
        QVERIFY(first.holdsLock());
        QCOMPARE(SingleInstance(QString(), lockPath).settle({}, 200), SingleInstance::Outcome::Failed);
        QCOMPARE(SingleInstance(here.filePath(QStringLiteral("s.socket")), lockPath).settle({}, 200),
                 SingleInstance::Outcome::Failed);
    }

    // The data folder replaced while a launch waits (restored from a backup):
    // the launch ends up locking the folder and file that now bear the
    // names, so the next launch finds them locked. The copy it waited for
    // is one of an earlier version, which locks the file alone.
    void dataFolderReplacedWhileALaunchWaits() {
        const QString data = dir.filePath(QStringLiteral("data"));
        QVERIFY(QDir().mkpath(data));
        const auto removeFolders = qScopeGuard([&] {
            QDir(data).removeRecursively();
            QDir(data + QStringLiteral(".old")).removeRecursively();
        });
        const QString lockPath = data + QStringLiteral("/.running.lock");
        const int earlier =
            ::open(QFile::encodeName(lockPath).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        QVERIFY(earlier >= 0);
        QCOMPARE(::flock(earlier, LOCK_EX | LOCK_NB), 0);
        SingleInstance waiting(QString(), lockPath);
        QCOMPARE(waiting.settle({}, 0), SingleInstance::Outcome::Failed); // its first turn
        QVERIFY(QDir().rename(data, data + QStringLiteral(".old")));
        QVERIFY(QDir().mkpath(data));
        ::close(earlier); // that copy quits
        QCOMPARE(waiting.settle({}, 200), SingleInstance::Outcome::Primary);
        QCOMPARE(SingleInstance(QString(), lockPath).settle({}, 200), SingleInstance::Outcome::Failed);
    }

    // Once the running program's quit can no longer be cancelled, it stops
    // listening before it writes the preferences. A launch that reaches it
    // then, at any point of its message, and before that program ends, gets
    // no answer (and is told so at once), changes nothing, and starts once
    // that program is gone.
    void launchDuringTheQuit_data() {
        QTest::addColumn<QString>("reached");
        QTest::newRow("connection not taken yet") << "pending";
        QTest::newRow("message half sent") << "half";
        QTest::newRow("message read, not answered yet") << "read";
    }
    void launchDuringTheQuit() {
        QFETCH(QString, reached);
        resetForNewLaunch();
        auto first = std::make_unique<SingleInstance>(server(), lock());
        QCOMPARE(SettleLaunch(*first, {}, 200), std::nullopt);
        QSignalSpy received(first.get(), &SingleInstance::documentsReceived);
        WinMain& wm = openWindowAsRelaunch();
        const QString prefs = QDir(Fncts::DossierPref).filePath(QLatin1String(kPrefsFileName));
        QFile::remove(prefs);
        const QByteArray message("brixolan-documents-2\n/games/during-quit.brixolan\0\0", 50);
        const auto quit = [&] {
            wm.close(); // the quit: refused for now, after the preferences are written
            wm.TimerQuit()->stop();
        };
        QLocalSocket launch;
        launch.connectToServer(server());
        QVERIFY(launch.waitForConnected(2000));
        if (reached == QLatin1String("pending")) {
            launch.write(message);
            QVERIFY(launch.waitForBytesWritten(2000));
            quit();
        } else {
            // The copy takes the connection.
            QTRY_VERIFY(!first->findChildren<LocalConnection*>().isEmpty());
            LocalConnection* taken = first->findChildren<LocalConnection*>().first();
            if (reached == QLatin1String("half")) {
                launch.write(message.left(30));
                QVERIFY(launch.waitForBytesWritten(2000));
                QSignalSpy read(taken, &LocalConnection::received);
                QVERIFY(read.wait(2000));
                quit();
                // Cut off at once: this thread runs no event loop meanwhile.
                QVERIFY(launch.waitForDisconnected(1000));
                launch.write(message.mid(30));
            } else {
                // The quit comes right after the copy has read the message.
                QObject::connect(taken, &LocalConnection::received, &wm, [&] {
                    if (!App::get().DrapOkQuit) quit();
                });
                launch.write(message);
                QVERIFY(launch.waitForBytesWritten(2000));
                QTRY_VERIFY(App::get().DrapOkQuit);
            }
        }
        QVERIFY(QFile::exists(prefs));
        QVERIFY(!first->listening());
        // The program still runs its event loop: nothing answered, nothing opened.
        QTRY_COMPARE(launch.state(), QLocalSocket::UnconnectedState);
        QVERIFY(launch.readAll().isEmpty());
        QCOMPARE(launchMeanwhile(server(), lock(), QStringLiteral("/games/later.brixolan")),
                 QByteArray("Failed"));
        QVERIFY(received.isEmpty());
        first.reset(); // the program is gone
        QCOMPARE(launchMeanwhile(server(), lock(), QStringLiteral("/games/later.brixolan")),
                 QByteArray("Primary"));
        resetForNewLaunch();
    }

    // A quitting signal, or the session's end, is a quit taken at once, even
    // while the board is busy opening a game just handed over: a launch then
    // is not answered, and starts with its document once the copy is gone.
    void quitTakenWhileTheBoardIsBusy_data() {
        QTest::addColumn<QString>("road");
        QTest::newRow("SIGTERM") << "SIGTERM";
        QTest::newRow("session's end") << "session";
    }
    void quitTakenWhileTheBoardIsBusy() {
        QFETCH(QString, road);
        BRIXOLAN_RUN_ROW_IN_A_CHILD(); // the quit deadline ends the process
        resetForNewLaunch();
        QuitSignals::catchQuitRequests(App::get());
        auto copy = std::make_unique<SingleInstance>(server(), lock());
        QCOMPARE(SettleLaunch(*copy, {}, 200), std::nullopt);
        WinMain& wm = openWindowAsRelaunch();
        QSignalSpy received(copy.get(), &SingleInstance::documentsReceived);
        connect(copy.get(), &SingleInstance::documentsReceived, this, [&](const QStringList& documents) {
            ShowAndOpenHandedDocuments(documents);
            wm.TimerDoEv()->stop(); // the open's busy second waits for the test
        });
        const QString game = dir.filePath(QStringLiteral("handed.brixolan"));
        QVERIFY(App::get().PrefsEcrire(game, false));
        QCOMPARE(launchMeanwhile(server(), lock(), game), QByteArray("HandedOff"));
        QCOMPARE(App::get().FichPartie, game);
        QVERIFY(!Fncts::DrapMenu);

        if (road == QLatin1String("SIGTERM"))
            ::raise(SIGTERM);
        else
            endTheSession();
        QTRY_VERIFY(!copy->listening());
        const QString next = dir.filePath(QStringLiteral("next.brixolan"));
        QCOMPARE(launchMeanwhile(server(), lock(), next), QByteArray("Failed"));
        QCOMPARE(received.size(), 1);
        wm.TimerDoEv()->start();
        runChain(wm); // the open's busy second ends
        QVERIFY(runUntilQuit(wm));
        copy.reset();
        QCOMPARE(launchMeanwhile(server(), lock(), next), QByteArray("Primary"));
        resetForNewLaunch();
    }

    // The quit's write fails (a file-size limit stands for a full disk). The
    // quit the player asked for is not taken: while its message is up, and
    // after it, the copy still answers a launch. A quitting signal's or the
    // session's end's is taken: no box, and a launch then is not answered.
    void launchWhileTheQuitsWriteFails_data() {
        QTest::addColumn<QString>("road");
        QTest::newRow("close box") << "close";
        QTest::newRow("quit command") << "command";
        QTest::newRow("SIGTERM") << "SIGTERM";
        QTest::newRow("session's end") << "session";
    }
    void launchWhileTheQuitsWriteFails() {
        QFETCH(QString, road);
        BRIXOLAN_RUN_ROW_IN_A_CHILD(); // the quit deadline ends the process
        resetForNewLaunch();
        QuitSignals::catchFileSizeLimit(); // as the program's start-up does
        QuitSignals::catchQuitRequests(App::get());
        SingleInstance copy(server(), lock());
        QCOMPARE(SettleLaunch(copy, {}, 200), std::nullopt);
        WinMain& wm = openWindowAsRelaunch();
        const bool playersQuit = road == QLatin1String("close") || road == QLatin1String("command");
        QByteArray meanwhile;
        FakePlatform::instance().boxes.whileShown = [&](const DialogBoxRequest&) -> std::optional<int> {
            if (meanwhile.isEmpty())
                meanwhile = launchMeanwhile(server(), lock(), QStringLiteral("/games/meanwhile.brixolan"));
            return std::nullopt;
        };
        {
            FileSizeLimit full(10);
            QVERIFY(full.active());
            if (road == QLatin1String("close")) {
                wm.close();
            } else if (road == QLatin1String("command")) {
                App::get().RequestQuit(); // refused for now: the quit timer closes the window
                wm.TimerQuit()->stop();
                wm.TimerQuit_Action();
            } else {
                if (road == QLatin1String("SIGTERM"))
                    ::raise(SIGTERM);
                else
                    endTheSession();
                QTRY_VERIFY(QuitRoad::quitWritten());
                meanwhile = launchMeanwhile(server(), lock(), QStringLiteral("/games/meanwhile.brixolan"));
            }
        }
        QCOMPARE(meanwhile, QByteArray(playersQuit ? "HandedOff" : "Failed"));
        QCOMPARE(copy.listening(), playersQuit);
        if (playersQuit) {
            QVERIFY(!App::get().DrapOkQuit);
            QCOMPARE(launchMeanwhile(server(), lock(), QStringLiteral("/games/after.brixolan")),
                     QByteArray("HandedOff"));
            wm.close(); // room made: this quit writes
        }
        QVERIFY(runUntilQuit(wm));
        resetForNewLaunch();
    }

    // A copy that cannot start (its screen too small, no data folder) takes
    // no document while its box says so.
    void copyThatCannotStartTakesNoDocument_data() {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<bool>("noDataFolder");
        QTest::newRow("screen too small") << QRect(0, 0, 325, 516) << false;
        QTest::newRow("no data folder") << QRect(0, 0, 1920, 1080) << true;
    }
    void copyThatCannotStartTakesNoDocument() {
        QFETCH(QRect, screen);
        QFETCH(bool, noDataFolder);
        resetForNewLaunch();
        SingleInstance copy(server(), lock());
        QCOMPARE(SettleLaunch(copy, {}, 200), std::nullopt);
        QSignalSpy received(&copy, &SingleInstance::documentsReceived);
        auto& fp = FakePlatform::instance();
        fp.display.screens = {screen};
        const auto restoreFolders = qScopeGuard([] { isolateUserFolders(); });
        if (noDataFolder) {
            writeFile(dir.filePath(QStringLiteral("blocker")), "");
            qputenv("XDG_DATA_HOME", dir.filePath(QStringLiteral("blocker/share")).toUtf8());
        }
        QByteArray meanwhile;
        fp.boxes.whileShown = [&](const DialogBoxRequest&) -> std::optional<int> {
            meanwhile = launchMeanwhile(server(), lock(), QStringLiteral("/games/meanwhile.brixolan"));
            return std::nullopt;
        };
        WinMain& wm = WinMain::get();
        QCOMPARE(fp.boxes.requests.size(), 1);
        QCOMPARE(fp.boxes.requests.first().actionCaption, Localisation::Btn_Quit());
        wm.TimerQuit()->stop();
        QCOMPARE(meanwhile, QByteArray("Failed"));
        QVERIFY(received.isEmpty());
        QFile::remove(dir.filePath(QStringLiteral("blocker")));
        resetForNewLaunch();
    }

    // Launches that gave up on a hung copy (here: this process runs no event
    // loop while they wait) have closed their connections: once the copy
    // runs again, their messages change nothing. A launch that still waits,
    // behind them in the queue, is answered.
    void launchThatGaveUpChangesNothing() {
        SingleInstance copy(server(), lock());
        QCOMPARE(copy.settle({}), SingleInstance::Outcome::Primary);
        QSignalSpy received(&copy, &SingleInstance::documentsReceived);
        std::vector<std::unique_ptr<QProcess>> gaveUp;
        for (int i = 0; i < 3; ++i)
            gaveUp.push_back(
                startLaunch(server(), lock(), 200, QStringLiteral("/games/%1.brixolan").arg(i), 0));
        for (auto& launch : gaveUp) {
            QVERIFY(launch->waitForFinished(30000));
            QCOMPARE(launch->readAllStandardOutput().trimmed(), QByteArray("Failed"));
        }
        auto waits = startLaunch(server(), lock(), 20000, QStringLiteral("/games/waits.brixolan"), 0);
        QVERIFY(waits->waitForStarted(30000));
        QCOMPARE(outcomeOf(*waits), QByteArray("HandedOff"));
        QCOMPARE(received.size(), 1);
        QCOMPARE(received.first().first().toStringList(),
                 QStringList{QStringLiteral("/games/waits.brixolan")});
    }

    // A document handed over while a modal is up brings that modal forward,
    // not the main window, which would hide it where the window manager does
    // not keep modals on top.
    void handedDocumentBringsTheModalForward() {
        resetForNewLaunch();
        WinMain& wm = openWindowAsRelaunch();
        wm.show();
        bool modalUp = false, mainOnTop = false, modalActive = false;
        QTimer::singleShot(0, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            modalUp = modal;
            wm.activateWindow(); // the window manager put the main window on top
            QCoreApplication::processEvents();
            mainOnTop = QApplication::activeWindow() == &wm;
            ShowAndOpenHandedDocuments({});
            QCoreApplication::processEvents();
            modalActive = modal && QApplication::activeWindow() == modal;
            if (auto* about = qobject_cast<DialogFrame*>(modal)) about->defaultButton()->click();
        });
        const auto failsafe = dialogFailsafe();
        WinInfos::get().ShowModal();
        QVERIFY(modalUp);
        QVERIFY(mainOnTop);
        QVERIFY(modalActive);
        resetForNewLaunch();
    }

    // Every name the system can give reaches the running copy as the same
    // bytes: line ends, bytes that are not UTF-8, the old message's framing.
    void anyFileNameHandedOverWhole_data() {
        QTest::addColumn<QByteArray>("name");
        QTest::newRow("line end") << QByteArray("/games/two\nlines.brixolan");
        QTest::newRow("Latin-1") << QByteArray("/jeux/caf\xe9 d'\xe9t\xe9.brixolan");
        QTest::newRow("a lone byte, CR and tab") << QByteArray("/g/\x80\r\t.brixolan");
        QTest::newRow("empty lines") << QByteArray("/g/a\n\n/b.brixolan");
        QTest::newRow("spaces at both ends") << QByteArray("/g/ a.brixolan ");
    }
    void anyFileNameHandedOverWhole() {
        QFETCH(QByteArray, name);
        SingleInstance first(server(), lock());
        QCOMPARE(first.settle({}), SingleInstance::Outcome::Primary);
        QSignalSpy received(&first, &SingleInstance::documentsReceived);
        const QStringList documents{RawPaths::text(name)};
        QCOMPARE(settleMeanwhile(server(), documents, 5000), SingleInstance::Outcome::HandedOff);
        QCOMPARE(received.size(), 1);
        const QStringList got = received.first().first().toStringList();
        QCOMPARE(got, documents);
        QCOMPARE(RawPaths::bytes(got.first()), name);
    }

    // The program itself, as a later launch: its command line's bytes, a
    // name relative to a working folder that is not UTF-8 either, reach the
    // running copy (this process, listening where the program looks for its
    // data folder's copy) whole, and it says on its output that it handed
    // over.
    void programHandsItsCommandLineOver_data() {
        QTest::addColumn<QByteArray>("argument");
        QTest::addColumn<QByteArray>("workingFolder"); // in the home
        QTest::newRow("absolute") << QByteArray("@/caf\xe9\nd'\xe9t\xe9.brixolan") << QByteArray();
        QTest::newRow("relative") << QByteArray("caf\xe9.brixolan") << QByteArray("dossier \xe9t\xe9");
    }
    void programHandsItsCommandLineOver() {
        QFETCH(QByteArray, argument);
        QFETCH(QByteArray, workingFolder);
        RealProgram program;
        QVERIFY(program.makeFolders());
        SingleInstance copy(program.socket(), program.data() + QStringLiteral("/.running.lock"));
        QCOMPARE(copy.settle({}), SingleInstance::Outcome::Primary);
        QSignalSpy received(&copy, &SingleInstance::documentsReceived);
        if (argument.startsWith('@')) argument = QFile::encodeName(program.home.path()) + argument.mid(1);
        QByteArray expected = argument;
        if (!workingFolder.isEmpty()) {
            workingFolder = QFile::encodeName(program.home.path()) + '/' + workingFolder;
            QCOMPARE(::mkdir(workingFolder.constData(), 0700), 0);
        }
        // Qt could not name it to remove it.
        const auto removeFolder = qScopeGuard([&] {
            ::unlink(expected.constData());
            if (!workingFolder.isEmpty()) ::rmdir(workingFolder.constData());
        });
        if (!workingFolder.isEmpty()) {
            expected = workingFolder + '/' + argument;
        }
        // There: a launch hands over only a saved game it finds.
        ::close(::open(expected.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600));
        program.process.setProcessChannelMode(QProcess::SeparateChannels);
        program.start({argument}, workingFolder);
        QVERIFY(runUntilEnded(program.process));
        QCOMPARE(program.process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.process.exitCode(), 0);
        QCOMPARE(program.process.readAllStandardOutput(),
                 QByteArray("Brixolan is already running for this data folder: handed over to it.\n"));
        QCOMPARE(received.size(), 1);
        const QStringList got = received.first().first().toStringList();
        QCOMPARE(got.size(), 1);
        QCOMPARE(RawPaths::bytes(got.first()), expected);
    }

    // The socket follows the data folder: two data folders never meet on
    // one runtime folder; the folder reached through a link, or put in place
    // of another, has its name.
    void socketFollowsTheDataFolder() {
        const QString runtime = dir.filePath(QStringLiteral("runtime"));
        const QString a = dir.filePath(QStringLiteral("a"));
        const QString b = dir.filePath(QStringLiteral("b"));
        QVERIFY(QDir().mkpath(a) && QDir().mkpath(b));
        const auto removeFolders = qScopeGuard([&] {
            QFile::remove(dir.filePath(QStringLiteral("link")));
            for (const QString& f : {a, b, a + QStringLiteral(".old")}) QDir(f).removeRecursively();
        });
        const QString socketOfA = SingleInstance::serverPathFor(runtime, a);
        QVERIFY(socketOfA.startsWith(runtime + QLatin1Char('/')));
        QVERIFY(socketOfA != SingleInstance::serverPathFor(runtime, b));
        QVERIFY(QFile::link(a, dir.filePath(QStringLiteral("link"))));
        QCOMPARE(SingleInstance::serverPathFor(runtime, dir.filePath(QStringLiteral("link"))), socketOfA);
        QVERIFY(QDir().rename(a, a + QStringLiteral(".old")));
        QVERIFY(QDir().mkpath(a));
        QCOMPARE(SingleInstance::serverPathFor(runtime, a), socketOfA);
        QVERIFY(SingleInstance::serverPathFor(QString(), a).isEmpty());
    }

    // The program itself, launched with a data folder of its own while a
    // copy of another data folder runs with the same runtime folder (another
    // HOME, root's shared fallback folder): it starts as its own copy, and
    // the other copy gets nothing.
    void launchOfAnotherDataFolderStartsItsOwnCopy() {
        RealProgram program;
        QVERIFY(program.makeFolders());
        const QString otherData = dir.filePath(QStringLiteral("other data"));
        QVERIFY(QDir().mkpath(otherData));
        const auto removeOther = qScopeGuard([&] { QDir(otherData).removeRecursively(); });
        SingleInstance other(SingleInstance::serverPathFor(program.runtime(), otherData),
                             otherData + QStringLiteral("/.running.lock"));
        QCOMPARE(other.settle({}), SingleInstance::Outcome::Primary);
        QSignalSpy received(&other, &SingleInstance::documentsReceived);
        program.start({"/games/mine.brixolan"});
        QVERIFY(program.waitUntilAnswering());
        QVERIFY(received.isEmpty());
        QVERIFY(program.terminate());
        QVERIFY(received.isEmpty());
    }

    // The start-up sweep of a crash's temporary files runs only under the
    // lock: where every lock is refused another copy may be writing them.
    void sweepOnlyUnderTheLock_data() {
        QTest::addColumn<bool>("locksRefused");
        QTest::newRow("locks taken") << false;
        QTest::newRow("every lock refused") << true;
    }
    void sweepOnlyUnderTheLock() {
        QFETCH(bool, locksRefused);
        RealProgram program;
        QVERIFY(program.makeFolders());
        const QString leftover = program.data() + QStringLiteral("/.Brixolan-0123abcd.tmp");
        writeFile(leftover, "half a game");
        if (locksRefused) program.environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(BRIXOLAN_FLOCK_REFUSED));
        program.start();
        QVERIFY(program.waitUntilAnswering());
        QCOMPARE(QFileInfo::exists(leftover), locksRefused);
        QVERIFY(program.terminate());
    }

    // A copy that took the launch's message and neither answers nor closes
    // (stopped here) is alive, whatever the lock says: its data folder was
    // replaced meanwhile (a backup restored), and the new one is not locked.
    // The launch gives up and leaves the copy's socket; so it does when that
    // copy's queue is full, or when it listens under its second name and
    // the first is free again. A killed copy's socket refuses: the launch
    // starts.
    void heardButSilentCopyIsAlive_data() {
        QTest::addColumn<QString>("copy");
        QTest::addColumn<QByteArray>("outcome");
        QTest::newRow("stopped") << "stopped" << QByteArray("Failed");
        QTest::newRow("stopped, its queue full") << "full" << QByteArray("Failed");
        QTest::newRow("stopped, under its second name") << "second" << QByteArray("Failed");
        QTest::newRow("killed") << "killed" << QByteArray("Primary");
    }
    void heardButSilentCopyIsAlive() {
        QFETCH(QString, copy);
        QFETCH(QByteArray, outcome);
        QTemporaryDir here;
        const QString srv = here.filePath(QStringLiteral("s.socket"));
        const QString data = here.filePath(QStringLiteral("data"));
        const QString lck = data + QStringLiteral("/.running.lock");
        QVERIFY(QDir().mkpath(data));
        // A folder holding a file is in the way of the first name until the copy listens.
        if (copy == QLatin1String("second")) {
            QVERIFY(QDir().mkpath(srv));
            writeFile(srv + QStringLiteral("/x"), "");
        }
        auto holder = startLaunch(srv, lck, 3000, QStringLiteral("/games/held.brixolan"), -1);
        QVERIFY(holder->waitForReadyRead(10000));
        QCOMPARE(holder->readLine().trimmed(), QByteArray("Primary"));
        QString socket = srv;
        if (copy == QLatin1String("second")) {
            QVERIFY(QDir(srv).removeRecursively());
            socket = SingleInstance::serverNames(srv).at(1);
            QVERIFY(QFileInfo::exists(socket));
        }
        const pid_t pid = pid_t(holder->processId());
        const auto endHolder = qScopeGuard([&] {
            ::kill(pid, SIGCONT);
            holder->kill();
            holder->waitForFinished();
        });
        if (copy == QLatin1String("killed")) {
            holder->kill();
            QVERIFY(holder->waitForFinished(10000));
        } else {
            QCOMPARE(::kill(pid, SIGSTOP), 0);
        }
        std::vector<int> queued;
        const auto closeQueued = qScopeGuard([&] {
            for (int fd : queued) ::close(fd);
        });
        if (copy == QLatin1String("full")) {
            sockaddr_un address = {};
            address.sun_family = AF_UNIX;
            const QByteArray path = QFile::encodeName(srv);
            std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
            for (int i = 0; i < 1000; ++i) {
                const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
                QVERIFY(fd >= 0);
                queued.push_back(fd);
                if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
                    QCOMPARE(errno, EAGAIN);
                    break;
                }
            }
            QVERIFY(queued.size() < 1000);
        }
        QVERIFY(QDir().rename(data, data + QStringLiteral(".old")));
        QVERIFY(QDir().mkpath(data));
        const ino_t socketBefore = inodeOf(socket);
        QCOMPARE(launchMeanwhile(srv, lck, QStringLiteral("/games/later.brixolan")), outcome);
        if (outcome == "Failed") QCOMPARE(inodeOf(socket), socketBefore);
    }

    // What is in the way at the socket's name: a file, a FIFO, a link or an
    // empty folder of this user goes; anything else makes the copy listen
    // under the next name, where later launches find it.
    void whatIsInTheSocketsWay_data() {
        QTest::addColumn<QStringList>("inTheWay"); // at the first names, in order
        QTest::addColumn<int>("listensUnder");
        QTest::newRow("file") << QStringList{"file"} << 0;
        QTest::newRow("FIFO") << QStringList{"fifo"} << 0;
        QTest::newRow("link") << QStringList{"link"} << 0;
        QTest::newRow("empty folder") << QStringList{"folder"} << 0;
        QTest::newRow("folder holding a file") << QStringList{"full folder"} << 1;
        QTest::newRow("another user's empty folder") << QStringList{"other's folder"} << 1;
        QTest::newRow("two folders holding files") << QStringList{"full folder", "full folder"} << 2;
    }
    void whatIsInTheSocketsWay() {
        QFETCH(QStringList, inTheWay);
        QFETCH(int, listensUnder);
        const QStringList names = SingleInstance::serverNames(server());
        QCOMPARE(names.size(), 4);
        QCOMPARE(names.first(), server());
        QTemporaryDir elsewhere;
        const auto removeFolders = qScopeGuard([&] {
            for (const QString& name : names) QDir(name).removeRecursively();
        });
        for (int i = 0; i < inTheWay.size(); ++i) {
            const QString& what = inTheWay[i];
            const QString at = names[i];
            const QByteArray atBytes = QFile::encodeName(at);
            if (what == QLatin1String("file")) writeFile(at, "");
            if (what == QLatin1String("fifo")) QCOMPARE(::mkfifo(atBytes.constData(), 0600), 0);
            if (what == QLatin1String("link")) {
                writeFile(elsewhere.filePath(QStringLiteral("target")), "kept");
                QVERIFY(QFile::link(elsewhere.filePath(QStringLiteral("target")), at));
            }
            if (what.contains(QLatin1String("folder"))) QVERIFY(QDir().mkdir(at));
            if (what == QLatin1String("full folder")) writeFile(at + QStringLiteral("/x"), "");
            if (what == QLatin1String("other's folder")) {
                if (!runningAsRoot()) QSKIP("only root can give a folder to another user");
                const passwd* nobody = ::getpwnam("nobody");
                if (!nobody) QSKIP("there is no user nobody here");
                QCOMPARE(::chown(atBytes.constData(), nobody->pw_uid, nobody->pw_gid), 0);
            }
        }
        SingleInstance first(server(), lock());
        QCOMPARE(first.settle({}, 200), SingleInstance::Outcome::Primary);
        QCOMPARE(first.listeningName(), names[listensUnder]);
        QVERIFY(QFileInfo(names[listensUnder]).exists());
        if (inTheWay.first() == QLatin1String("link"))
            QCOMPARE(QFile(elsewhere.filePath(QStringLiteral("target"))).size(), 4);
        QSignalSpy received(&first, &SingleInstance::documentsReceived);
        QCOMPARE(settleMeanwhile(server(), {QStringLiteral("/games/g.brixolan")}, 5000),
                 SingleInstance::Outcome::HandedOff);
        QCOMPARE(received.size(), 1);
        first.stopListening();
        QVERIFY(!QFileInfo::exists(names[listensUnder]));
    }

    // A program that the running one starts does not inherit its lock.
    void childKeepsNoLock() {
        auto first = std::make_unique<SingleInstance>(server(), lock());
        QCOMPARE(first->settle({}), SingleInstance::Outcome::Primary);
        qint64 pid = 0;
        QVERIFY(QProcess::startDetached(QStringLiteral("sleep"), {QStringLiteral("30")}, QString(), &pid));
        const auto endSleep = qScopeGuard([pid] { ::kill(pid_t(pid), SIGKILL); });
        first.reset();
        SingleInstance next(server(), lock());
        QCOMPARE(next.settle({}, 200), SingleInstance::Outcome::Primary);
    }

    // A client of this user's holds connections until the copy, the program
    // itself, runs out of descriptors: the connection that finds none is
    // dropped, the copy listens on, and a later launch still hands over.
    void floodOfConnectionsLeavesTheCopyListening() {
        RealProgram program;
        QVERIFY(program.makeFolders());
        QVERIFY(program.startAndWait());
        const pid_t pid = program.programPid();
        // Room for sixteen more descriptors, whatever it holds now: the
        // threads its start-up still starts (on a loaded machine, after
        // this) take some, and the flood takes the rest.
        const QSet<int> open = descriptorsOf(pid);
        QVERIFY(!open.isEmpty());
        int limit = 0;
        for (int free = 0; free < 16; ++limit)
            if (!open.contains(limit)) ++free;
        rlimit before = {};
        const rlimit lowered = {rlim_t(limit), RLIM_INFINITY};
        QCOMPARE(::prlimit(pid, RLIMIT_NOFILE, nullptr, &before), 0);
        rlimit wanted = lowered;
        wanted.rlim_max = before.rlim_max;
        QCOMPARE(::prlimit(pid, RLIMIT_NOFILE, &wanted, nullptr), 0);
        std::vector<int> flood;
        const auto closeFlood = qScopeGuard([&] {
            for (int fd : flood) ::close(fd);
        });
        for (int i = 0; i < 40; ++i)
            if (const int fd = connectionTo(program.socket()); fd >= 0) flood.push_back(fd);
        QVERIFY(flood.size() > 8);
        // The copy has run out once it closes one of them, or all of them.
        std::vector<pollfd> watched;
        for (int fd : flood) watched.push_back({fd, POLLIN, 0});
        QVERIFY(::poll(watched.data(), watched.size(), 20000) > 0);
        for (int fd : flood) ::close(fd);
        flood.clear();
        const QString lockPath = program.data() + QStringLiteral("/.running.lock");
        const QByteArray outcome = outcomeOf(*startLaunch(
            program.socket(), lockPath, 5000, QStringLiteral("/games/after the flood.brixolan"), 0));
        QVERIFY2(outcome == "HandedOff", outcome + " " + program.process.readAll());
        QCOMPARE(::prlimit(pid, RLIMIT_NOFILE, &before, nullptr), 0);
        QVERIFY(program.terminate());
    }

    // A copy with no descriptor to spare (its limit lowered to the lowest
    // free number), one alone, which a connection takes, or one beside the
    // connection's, too few to read the document: a launch is told "ok"
    // only once the copy holds the document open with what its opening
    // takes, and SIGTERM still ends it.
    void copyWithNoDescriptorToSpare_data() {
        QTest::addColumn<int>("spare");
        QTest::newRow("none") << 0;
        QTest::newRow("one, for the connection") << 1;
        QTest::newRow("one beside the connection's") << 2;
    }
    void copyWithNoDescriptorToSpare() {
        QFETCH(int, spare);
        RealProgram program;
        QVERIFY(program.makeFolders());
        const QString game = program.path(QStringLiteral("Documents/g.brixolan"));
        writeFile(game, "Nb Trous :@: 4\r\n");
        // Silent: a sound's first play starts threads, which GLib aborts on
        // when it cannot make their wake-up pipes.
        QVERIFY(program.startAndWait() && program.terminate());
        QByteArray prefs = readAll(program.prefs());
        QVERIFY(prefs.contains("Option Sons :@: True"));
        writeFile(program.prefs(), prefs.replace("Option Sons :@: True", "Option Sons :@: False"));
        QVERIFY(program.startAndWait());
        const pid_t pid = program.programPid();
        const QSet<int> open = descriptorsOf(pid);
        // Room for `spare` more descriptors, whatever numbers it holds now.
        int limit = 0;
        while (open.contains(limit))
            ++limit;
        for (int free = 0; free < spare; ++limit)
            if (!open.contains(limit)) ++free;
        rlimit before = {};
        QCOMPARE(::prlimit(pid, RLIMIT_NOFILE, nullptr, &before), 0);
        rlimit lowered = before;
        lowered.rlim_cur = rlim_t(limit);
        QCOMPARE(::prlimit(pid, RLIMIT_NOFILE, &lowered, nullptr), 0);
        const QString lockPath = program.data() + QStringLiteral("/.running.lock");
        const QByteArray outcome = outcomeOf(*startLaunch(program.socket(), lockPath, 1000, game, 0));
        QVERIFY2(outcome == "Failed", outcome + " " + program.process.readAll() + " " +
                                          QByteArray::number(program.process.exitCode()));
        QVERIFY(program.terminate());
        QCOMPARE(program.process.exitStatus(), QProcess::NormalExit);
    }

    // A copy whose start-up is slow (its event loop not running yet) says
    // so in its lock file: a launch waits for it, however short its own
    // wait, and its document goes to that copy. One still in its start-up
    // past the bound (twelve times the launch's wait) is hung: the launch
    // gives up.
    void slowStartIsWaitedFor_data() {
        QTest::addColumn<int>("startMs");
        QTest::addColumn<QByteArray>("outcome");
        QTest::newRow("slower than the wait") << 1500 << QByteArray("HandedOff");
        QTest::newRow("hung in its start-up") << 60000 << QByteArray("Failed");
    }
    void slowStartIsWaitedFor() {
        QFETCH(int, startMs);
        QFETCH(QByteArray, outcome);
        QTemporaryDir here;
        const QString srv = here.filePath(QStringLiteral("s.socket"));
        const QString lck = here.filePath(QStringLiteral(".running.lock"));
        QProcessEnvironment slow;
        slow.insert(QStringLiteral("BRIXOLAN_TEST_START_MS"), QString::number(startMs));
        auto copy = startLaunch(srv, lck, 300, QStringLiteral("/games/first.brixolan"), 1, false, {}, slow);
        QVERIFY(copy->waitForReadyRead(10000));
        QCOMPARE(copy->readLine().trimmed(), QByteArray("Primary"));
        QCOMPARE(launchMeanwhile(srv, lck, QStringLiteral("/games/later.brixolan"), 200), outcome);
        if (outcome == "HandedOff") {
            QVERIFY(runUntilEnded(*copy));
            QCOMPARE(copy->readAllStandardOutput(), QByteArray("received /games/later.brixolan\n"));
        } else {
            copy->kill();
            copy->waitForFinished();
        }
    }

    // A copy still starting (its record says so) for longer than a launch's
    // wait is waited for alike on both roads: a launch with a display and
    // one without hand their document over once it is up, status 0.
    void startingCopyIsWaitedForOnBothRoads_data() {
        QTest::addColumn<bool>("display");
        QTest::newRow("with a display") << true;
        QTest::newRow("without a display") << false;
    }
    void startingCopyIsWaitedForOnBothRoads() {
        QFETCH(bool, display);
        RealProgram program;
        QVERIFY(program.makeFolders());
        const QString game = program.path(QStringLiteral("Documents/g.brixolan"));
        writeFile(game, "Nb Trous :@: 4\r\n");
        const QString lockPath = program.data() + QStringLiteral("/.running.lock");
        QProcessEnvironment slow;
        slow.insert(QStringLiteral("BRIXOLAN_TEST_START_MS"),
                    QString::number(SingleInstance::kLaunchWaitMs + 2000));
        auto copy = startLaunch(program.socket(), lockPath, 300, QString(), 1, false, {}, slow);
        QVERIFY(copy->waitForReadyRead(10000));
        QCOMPARE(copy->readLine().trimmed(), QByteArray("Primary"));
        if (!display)
            for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
                program.rawEnvironment.insert(name, QByteArray());
        program.process.setProcessChannelMode(QProcess::SeparateChannels);
        program.start({QFile::encodeName(game)});
        QVERIFY(runUntilEnded(program.process));
        QVERIFY2(program.process.exitCode() == 0, program.process.readAllStandardError().constData());
        QCOMPARE(program.process.readAllStandardOutput(),
                 QByteArray("Brixolan is already running for this data folder: handed over to it.\n"));
        QVERIFY(runUntilEnded(*copy));
        QCOMPARE(copy->readAllStandardOutput(), "received " + QFile::encodeName(game) + '\n');
    }

    // A copy whose socket cannot be marked as ours (a folder holding a file
    // at the mark's name, or a mark whose lock is refused once the socket
    // has the name) listens under the next name, where a later launch
    // reaches it; one whose every name is so says once that later launches
    // cannot reach it, and leaves no socket at any of them.
    void unmarkableNameTakesTheNext_data() {
        QTest::addColumn<int>("unmarkable"); // names, from the first
        QTest::addColumn<bool>("lockRefused"); // else: a folder at the mark's name
        QTest::newRow("the first name") << 1 << false;
        QTest::newRow("every name") << 4 << false;
        QTest::newRow("every name, the mark's lock refused") << 4 << true;
    }
    void unmarkableNameTakesTheNext() {
        QFETCH(int, unmarkable);
        QFETCH(bool, lockRefused);
        RealProgram program;
        QVERIFY(program.makeFolders());
        const QStringList names = SingleInstance::serverNames(program.socket());
        if (lockRefused) {
            program.environment.insert(QStringLiteral("LD_PRELOAD"),
                                       QStringLiteral(BRIXOLAN_OFD_LOCK_REFUSED));
        } else {
            for (int i = 0; i < unmarkable; ++i) {
                QVERIFY(QDir().mkpath(names[i] + QStringLiteral(".lock")));
                writeFile(names[i] + QStringLiteral(".lock/x"), "");
            }
        }
        const QString lockPath = program.data() + QStringLiteral("/.running.lock");
        program.process.setProcessChannelMode(QProcess::MergedChannels);
        program.start();
        const auto ended = [&] { return program.process.state() == QProcess::NotRunning; };
        QTRY_VERIFY_WITH_TIMEOUT(readAll(lockPath).contains("\nup\n") || ended(), RealProgram::kWaitMs);
        QVERIFY(readAll(lockPath).contains("\nup\n"));
        if (unmarkable < names.size()) {
            QCOMPARE(outcomeOf(*startLaunch(program.socket(), lockPath, 3000,
                                            QStringLiteral("/games/g.brixolan"), 0)),
                     QByteArray("HandedOff"));
            QVERIFY(QFileInfo::exists(names[unmarkable]));
        } else {
            for (const QString& name : names)
                QVERIFY2(!QFileInfo::exists(name) && !QFileInfo(name).isSymLink(), qPrintable(name));
        }
        QVERIFY(program.terminate());
        const QByteArray said = program.process.readAll();
        const QByteArray unreachable = "brixolan: later launches cannot reach this copy: ";
        QVERIFY2(said.count(unreachable) == (unmarkable < names.size() ? 0 : 1), said.constData());
    }

    // The environment's runtime folder refused (a 1777 one), and the name Qt
    // would use in the temporary folder held first (another user's private
    // folder, a link to a private folder of the user's): the copy listens in
    // a folder of its own that a later launch finds through its record, and
    // the document is handed over; the copy removes that folder as it ends,
    // and leaves the other as it was. Where no folder can be made at all,
    // the copy says in one line that later launches cannot reach it.
    void ownRuntimeFolderWhereTheEnvironmentsIsRefused_data() {
        QTest::addColumn<QString>("planted");
        QTest::newRow("another user's folder made first") << "nobody's";
        QTest::newRow("a link made first") << "link";
        QTest::newRow("no temporary folder") << "none";
    }
    void ownRuntimeFolderWhereTheEnvironmentsIsRefused() {
        QFETCH(QString, planted);
        if (planted == QLatin1String("nobody's") && !runningAsRoot())
            QSKIP("another user's folder can be made by root only");
        RealProgram program;
        QVERIFY(program.makeFolders());
        const QString shared = program.path(QStringLiteral("shared"));
        const QString temp = program.path(QStringLiteral("tmp"));
        QVERIFY(QDir().mkpath(shared) && QDir().mkpath(temp) &&
                QDir().mkpath(program.path(QStringLiteral("mine"))));
        QCOMPARE(::chmod(QFile::encodeName(shared).constData(), 01777), 0);
        const passwd* user = ::getpwuid(::geteuid());
        QVERIFY(user);
        const QString known = temp + QStringLiteral("/runtime-") + QString::fromLocal8Bit(user->pw_name);
        if (planted == QLatin1String("nobody's")) {
            QVERIFY(QDir().mkdir(known));
            const passwd* nobody = ::getpwnam("nobody");
            if (!nobody) QSKIP("there is no user nobody here");
            QCOMPARE(::chown(QFile::encodeName(known).constData(), nobody->pw_uid, nobody->pw_gid), 0);
        } else if (planted == QLatin1String("link")) {
            QVERIFY(QFile::link(program.path(QStringLiteral("mine")), known));
        }
        program.environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), shared);
        program.environment.insert(QStringLiteral("TMPDIR"), planted == QLatin1String("none")
                                                                 ? program.path(QStringLiteral("gone"))
                                                                 : temp);
        program.process.setProcessChannelMode(QProcess::MergedChannels);
        program.start();
        const QString lockPath = program.data() + QStringLiteral("/.running.lock");
        const auto ended = [&] { return program.process.state() == QProcess::NotRunning; };
        QTRY_VERIFY_WITH_TIMEOUT(readAll(lockPath).contains("\nup\n") || ended(), RealProgram::kWaitMs);
        QVERIFY(readAll(lockPath).contains("\nup\n"));
        const std::optional<CopyRecord> record = CopyRecord::parse(readAll(lockPath));
        QVERIFY(record);
        if (planted == QLatin1String("none")) {
            QVERIFY(record->firstName.isEmpty());
        } else {
            const QString game = program.path(QStringLiteral("Documents/g.brixolan"));
            writeFile(game, "Nb Trous :@: 4\r\n");
            QVERIFY2(record->firstName.startsWith(QFile::encodeName(known) + '.'),
                     record->firstName.constData());
            // A later launch in the same environment.
            RealProgram later;
            for (const char* name : {"XDG_RUNTIME_DIR", "TMPDIR"})
                later.environment.insert(QLatin1String(name), program.environment.value(QLatin1String(name)));
            later.environment.insert(QStringLiteral("HOME"), program.home.path());
            later.environment.insert(QStringLiteral("XDG_DATA_HOME"), program.path(QStringLiteral("data")));
            later.environment.insert(QStringLiteral("XDG_CONFIG_HOME"),
                                     program.path(QStringLiteral("config")));
            later.process.setProcessChannelMode(QProcess::SeparateChannels);
            later.start({QFile::encodeName(game)});
            QVERIFY(runUntilEnded(later.process));
            QVERIFY2(later.process.exitCode() == 0, later.process.readAllStandardError().constData());
            QCOMPARE(later.process.readAllStandardOutput(),
                     QByteArray("Brixolan is already running for this data folder: handed over to it.\n"));
        }
        QVERIFY(program.terminate());
        const QByteArray said = program.process.readAll();
        QVERIFY2(said.count("brixolan: later launches cannot reach this copy: ") ==
                     (planted == QLatin1String("none") ? 1 : 0),
                 said.constData());
        // Only what was planted is left in the temporary folder.
        const QStringList left =
            QDir(temp).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        QCOMPARE(left,
                 planted == QLatin1String("none") ? QStringList() : QStringList{QFileInfo(known).fileName()});
    }

    // Copies killed outright leave their own runtime folders (a dead socket
    // and its mark in each): the next copy that makes its own removes them,
    // and only them. A living copy's folder is left, whoever starts beside
    // it, and so is another user's, and one of the user's whose copy still
    // holds its name's mark (a copy of an earlier version, which holds no
    // lock on its folder).
    void killedCopiesFoldersAreRemoved() {
        QTemporaryDir base;
        const QString shared = base.filePath(QStringLiteral("shared"));
        const QString temp = base.filePath(QStringLiteral("tmp"));
        QVERIFY(QDir().mkpath(shared) && QDir().mkpath(temp));
        QCOMPARE(::chmod(QFile::encodeName(shared).constData(), 01777), 0);
        const passwd* user = ::getpwuid(::geteuid());
        QVERIFY(user);
        const QString prefix =
            QStringLiteral("runtime-") + QString::fromLocal8Bit(user->pw_name) + QLatin1Char('.');
        const auto ownFolders = [&] {
            QStringList own = QDir(temp).entryList({prefix + QStringLiteral("??????")},
                                                   QDir::AllEntries | QDir::Hidden | QDir::System);
            return QSet<QString>(own.cbegin(), own.cend());
        };
        // Copies of data folders of their own (a home each), in one
        // temporary folder: each listens in a folder it makes there.
        std::vector<std::unique_ptr<RealProgram>> copies;
        const auto startCopy = [&] {
            auto program = std::make_unique<RealProgram>();
            QVERIFY(program->makeFolders());
            program->environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), shared);
            program->environment.insert(QStringLiteral("TMPDIR"), temp);
            program->process.setProcessChannelMode(QProcess::MergedChannels);
            program->start();
            const QString lockPath = program->data() + QStringLiteral("/.running.lock");
            const auto ended = [&] { return program->process.state() == QProcess::NotRunning; };
            QTRY_VERIFY_WITH_TIMEOUT(readAll(lockPath).contains("\nup\n") || ended(), RealProgram::kWaitMs);
            QVERIFY2(!ended(), program->process.readAll().constData());
            copies.push_back(std::move(program));
        };
        startCopy();
        if (QTest::currentTestFailed()) return;
        const QSet<QString> first = ownFolders();
        QCOMPARE(first.size(), 1);
        startCopy();
        if (QTest::currentTestFailed()) return;
        const QSet<QString> killed = ownFolders();
        QCOMPARE(killed.size(), 2);
        for (const auto& copy : copies) {
            QCOMPARE(::kill(copy->programPid(), SIGKILL), 0);
            QVERIFY(copy->process.waitForFinished(RealProgram::kWaitMs));
        }
        QCOMPARE(ownFolders(), killed);

        // A folder of the user's where a copy listens and holds its mark.
        const QString listened = temp + QLatin1Char('/') + prefix + QStringLiteral("listen");
        QVERIFY(QDir().mkdir(listened));
        QCOMPARE(::chmod(QFile::encodeName(listened).constData(), 0700), 0);
        const QString socket = listened + QStringLiteral("/org.brixolan.Brixolan-0123456789abcdef.socket");
        const int fd = listeningAt(socket, 1);
        QVERIFY(fd >= 0);
        const int mark = holdCopysMark(socket);
        QVERIFY(mark >= 0);
        const auto closeThem = qScopeGuard([fd, mark] {
            ::close(fd);
            ::close(mark);
        });
        QSet<QString> planted{QFileInfo(listened).fileName()};
        // Another user's, a dead socket of the game's in it.
        if (runningAsRoot()) {
            const QString nobodys = temp + QLatin1Char('/') + prefix + QStringLiteral("nobody");
            QVERIFY(QDir().mkdir(nobodys));
            QCOMPARE(::chmod(QFile::encodeName(nobodys).constData(), 0700), 0);
            ::close(
                listeningAt(nobodys + QStringLiteral("/org.brixolan.Brixolan-0123456789abcdef.socket"), 1));
            const passwd* nobody = ::getpwnam("nobody");
            QVERIFY(nobody);
            QCOMPARE(::chown(QFile::encodeName(nobodys).constData(), nobody->pw_uid, nobody->pw_gid), 0);
            planted << QFileInfo(nobodys).fileName();
        }

        copies.clear();
        startCopy();
        if (QTest::currentTestFailed()) return;
        const QSet<QString> now = ownFolders();
        QVERIFY2(!now.intersects(killed), qPrintable(QStringList(now.cbegin(), now.cend()).join(' ')));
        QCOMPARE(now & planted, planted);
        QCOMPARE((now - planted).size(), 1);
        QVERIFY(copies.back()->terminate());
        QCOMPARE(ownFolders(), planted);
    }

    // A listener of this user's put at the copy's name while the copy runs
    // (the copy's mark stays) closes every connection unanswered: a launch
    // sends it its message a bounded number of times, then gives up.
    void nameThatNeverAnswersIsTriedBoundedly() {
        SingleInstance copy(server(), lock());
        QCOMPARE(copy.settle({}), SingleInstance::Outcome::Primary);
        QVERIFY(QFile::remove(server()));
        const int fd = listeningAt(server(), 50);
        QVERIFY(fd >= 0);
        const auto closeIt = qScopeGuard([fd] { ::close(fd); });
        const ConnectionCloser closer(fd, true);
        QCOMPARE(launchMeanwhile(server(), lock(), QStringLiteral("/games/g.brixolan"), 2000),
                 QByteArray("Failed"));
        QVERIFY(closer.accepted() > 0);
        QVERIFY2(closer.accepted() <= HandOverClient::NameTries::kPerName,
                 QByteArray::number(closer.accepted()).constData());
    }

    // The program itself, its start-up slowed by a slow disk (its
    // preferences take 7 s to open), and launched again with a document at
    // once: no box, the document handed over and opened once the copy is up.
    void slowStartOfTheProgram() {
        RealProgram program;
        QVERIFY(program.makeFolders());
        const QString game = program.path(QStringLiteral("Documents/handed.brixolan"));
        resetForNewLaunch();
        openWindowAsRelaunch();
        QVERIFY(App::get().PrefsEcrire(game, false));
        const auto reset = qScopeGuard([] { resetForNewLaunch(); });
        program.environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(BRIXOLAN_SLOW_OPEN));
        program.environment.insert(QStringLiteral("BRIXOLAN_TEST_SLOW_OPEN"), QLatin1String(kPrefsFileName));
        program.environment.insert(QStringLiteral("BRIXOLAN_TEST_SLOW_OPEN_MS"), QStringLiteral("7000"));
        program.start();
        // Listening: its start-up has taken the lock and goes on.
        const auto ended = [&] { return program.process.state() == QProcess::NotRunning; };
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(program.socket()) || ended(), RealProgram::kWaitMs);
        QVERIFY2(QFileInfo::exists(program.socket()), program.process.readAll().constData());
        RealProgram later; // in the same home
        later.environment.insert(QStringLiteral("HOME"), program.home.path());
        later.environment.insert(QStringLiteral("XDG_DATA_HOME"), program.path(QStringLiteral("data")));
        later.environment.insert(QStringLiteral("XDG_CONFIG_HOME"), program.path(QStringLiteral("config")));
        later.environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), program.runtime());
        later.process.setProcessChannelMode(QProcess::SeparateChannels);
        later.start({QFile::encodeName(game)});
        QVERIFY(runUntilEnded(later.process));
        QCOMPARE(later.process.exitCode(), 0);
        QCOMPARE(later.process.readAllStandardOutput(),
                 QByteArray("Brixolan is already running for this data folder: handed over to it.\n"));
        QVERIFY(program.waitUntilAnswering());
        QVERIFY(program.terminate());
        // The game it plays, in the preferences' own form of a path.
        const QByteArray inPrefs = "Fichier Partie :@: /" + QFile::encodeName(game).replace('/', '\\');
        QVERIFY(readAll(program.prefs()).contains(inPrefs));
    }

    // Another program's live socket at the socket's first name, while no
    // copy holds the data folder's lock: it never answers, closes at once,
    // has its queue full, or is reached through a link at the name. The
    // launch takes the next name (a link is replaced, never followed), the
    // other program's socket is left as it is and never connected to (no
    // copy of ours claims it), and a later launch hands over to the new copy.
    void foreignSocketAtTheName_data() {
        QTest::addColumn<QString>("foreign");
        QTest::addColumn<int>("listensUnder");
        QTest::newRow("never answers") << "silent" << 1;
        QTest::newRow("closes at once") << "closes" << 1;
        QTest::newRow("its queue full") << "full" << 1;
        QTest::newRow("a link at the name to it") << "link" << 0;
    }
    void foreignSocketAtTheName() {
        QFETCH(QString, foreign);
        QFETCH(int, listensUnder);
        QTemporaryDir here;
        const QString srv = here.filePath(QStringLiteral("s.socket"));
        const QString lck = here.filePath(QStringLiteral(".running.lock"));
        const bool link = foreign == QLatin1String("link");
        const QString other = link ? here.filePath(QStringLiteral("other.socket")) : srv;
        const int fd = listeningAt(other, foreign == QLatin1String("full") ? 0 : 50);
        QVERIFY(fd >= 0);
        const auto closeIt = qScopeGuard([fd] { ::close(fd); });
        if (link) QVERIFY(QFile::link(other, srv));
        std::vector<int> queued;
        const auto closeQueued = qScopeGuard([&] {
            for (int q : queued) ::close(q);
        });
        if (foreign == QLatin1String("full")) {
            for (int q = connectionTo(srv); q >= 0 && queued.size() < 100; q = connectionTo(srv))
                queued.push_back(q);
            QVERIFY(queued.size() < 100);
        }
        const ConnectionCloser closer(fd, foreign == QLatin1String("closes"));
        const ino_t before = inodeOf(other);
        auto copy = startLaunch(srv, lck, 3000, QStringLiteral("/games/first.brixolan"), 1);
        QVERIFY(copy->waitForReadyRead(30000));
        QCOMPARE(copy->readLine().trimmed(), QByteArray("Primary"));
        const QString name = SingleInstance::serverNames(srv).at(listensUnder);
        QVERIFY(QFileInfo(name).exists() && !QFileInfo(name).isSymLink());
        QCOMPARE(inodeOf(other), before);
        if (foreign != QLatin1String("full")) {
            pollfd waiting = {fd, POLLIN, 0};
            QCOMPARE(::poll(&waiting, 1, 0), 0);
            QCOMPARE(closer.accepted(), 0);
        }
        QCOMPARE(launchMeanwhile(srv, lck, QStringLiteral("/games/later.brixolan"), 3000),
                 QByteArray("HandedOff"));
        QVERIFY(runUntilEnded(*copy));
        QCOMPARE(copy->readAllStandardOutput(), QByteArray("received /games/later.brixolan\n"));
    }

    // The program says in its lock file where it listens, and a launch that
    // finds the lock held connects there, whatever its own runtime folder:
    // the copy's XDG_RUNTIME_DIR has no parent (made later, as a sound client
    // does), or is relative (ignored: nothing in the working folder), or is
    // too deep for a socket's address (it listens there all the same), or
    // the launch comes from a terminal without the session's runtime folder.
    void launchFindsWhereTheCopyListens_data() {
        QTest::addColumn<QString>("copyRuntime"); // in the home, but the relative one
        QTest::addColumn<QString>("launchRuntime");
        QTest::newRow("parent missing") << "gone/run" << "gone/run";
        QTest::newRow("relative") << "relative" << "runtime";
        QTest::newRow("too deep") << QStringLiteral("deep/") + QString(100, QLatin1Char('d'))
                                  << QStringLiteral("deep/") + QString(100, QLatin1Char('d'));
        QTest::newRow("another runtime folder") << "runtime" << "elsewhere";
    }
    void launchFindsWhereTheCopyListens() {
        QFETCH(QString, copyRuntime);
        QFETCH(QString, launchRuntime);
        RealProgram program;
        QVERIFY(program.makeFolders());
        QVERIFY(QDir().mkpath(program.path(QStringLiteral("tmp"))));
        program.environment.insert(QStringLiteral("TMPDIR"), program.path(QStringLiteral("tmp")));
        QByteArray working;
        if (copyRuntime == QLatin1String("relative")) {
            working = QFile::encodeName(program.path(QStringLiteral("working")));
            QVERIFY(QDir().mkpath(QFile::decodeName(working)));
            program.environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), copyRuntime);
        } else {
            if (copyRuntime.startsWith(QLatin1String("deep"))) {
                QVERIFY(QDir().mkpath(program.path(copyRuntime)));
                QVERIFY(QFile::setPermissions(program.path(copyRuntime),
                                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
            }
            program.environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), program.path(copyRuntime));
        }
        program.process.setProcessChannelMode(QProcess::MergedChannels);
        program.start({}, working);
        const QString lockPath = program.data() + QStringLiteral("/.running.lock");
        // Up: its event loop runs.
        const auto ended = [&] { return program.process.state() == QProcess::NotRunning; };
        QTRY_VERIFY_WITH_TIMEOUT(readAll(lockPath).contains("\nup\n") || ended(), RealProgram::kWaitMs);
        QVERIFY2(readAll(lockPath).contains("\nup\n"), program.process.readAll().constData());
        QVERIFY(QDir().mkpath(program.path(launchRuntime)));
        const QString socket = SingleInstance::serverPathFor(program.path(launchRuntime), program.data());
        QCOMPARE(outcomeOf(*startLaunch(socket, lockPath, 3000, QStringLiteral("/games/g.brixolan"), 0)),
                 QByteArray("HandedOff"));
        // Nothing of it in the working folder (the sound client may put its own there).
        if (!working.isEmpty()) {
            QDirIterator items(QFile::decodeName(working), QDir::AllEntries | QDir::Hidden | QDir::System,
                               QDirIterator::Subdirectories);
            while (items.hasNext()) {
                items.next();
                QVERIFY2(!items.fileName().contains(QLatin1String("brixolan"), Qt::CaseInsensitive),
                         qPrintable(items.filePath()));
            }
        }
        QVERIFY(program.terminate());
    }

    // A record edited to lead elsewhere (a file that is no socket, another
    // user's socket, a socket no copy of ours claims) is no word: the launch
    // tries the copy's own names and hands over, and never connects where
    // the record leads.
    void recordEditedToLeadElsewhere_data() {
        QTest::addColumn<QString>("what");
        QTest::newRow("/etc/passwd") << "passwd";
        QTest::newRow("another user's socket") << "other's";
        QTest::newRow("a socket without a claim") << "unclaimed";
    }
    void recordEditedToLeadElsewhere() {
        QFETCH(QString, what);
        SingleInstance copy(server(), lock());
        QCOMPARE(copy.settle({}), SingleInstance::Outcome::Primary);
        QSignalSpy received(&copy, &SingleInstance::documentsReceived);
        QTemporaryDir here;
        QByteArray firstName = "/etc/passwd";
        int fd = -1;
        const auto closeIt = qScopeGuard([&fd] {
            if (fd >= 0) ::close(fd);
        });
        if (what != QLatin1String("passwd")) {
            const QString target = here.filePath(QStringLiteral("target.socket"));
            fd = listeningAt(target, 50);
            QVERIFY(fd >= 0);
            firstName = QFile::encodeName(target);
            if (what == QLatin1String("other's")) {
                if (!runningAsRoot()) QSKIP("only root can give a socket to another user");
                const passwd* nobody = ::getpwnam("nobody");
                QVERIFY(nobody);
                QCOMPARE(::chown(firstName.constData(), nobody->pw_uid, nobody->pw_gid), 0);
            }
        }
        CopyRecord record;
        record.state = CopyRecord::State::Up;
        record.firstName = firstName;
        writeFile(lock(), record.encode());
        QCOMPARE(launchMeanwhile(server(), lock(), QStringLiteral("/games/g.brixolan"), 3000),
                 QByteArray("HandedOff"));
        QCOMPARE(received.size(), 1);
        if (fd >= 0) {
            pollfd waiting = {fd, POLLIN, 0};
            QCOMPARE(::poll(&waiting, 1, 0), 0);
        }
    }

    // What the lock file says is bad input: a launch never connects where a
    // record leads to another user's socket or through a link, and a record
    // it cannot read whole is no record. Here this process holds the data
    // folder's lock with that record, and the socket bears our mark.
    void recordLeadsNowhereElse_data() {
        QTest::addColumn<QString>("what");
        QTest::newRow("another user's socket") << "other's";
        QTest::newRow("a link to a socket") << "link";
        QTest::newRow("a record too long") << "long";
    }
    void recordLeadsNowhereElse() {
        QFETCH(QString, what);
        QTemporaryDir here;
        const QString data = here.filePath(QStringLiteral("data"));
        QVERIFY(QDir().mkpath(data));
        const QString lockPath = data + QStringLiteral("/.running.lock");
        const int held = ::open(QFile::encodeName(lockPath).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        QVERIFY(held >= 0);
        const auto closeHeld = qScopeGuard([held] { ::close(held); });
        QCOMPARE(::flock(held, LOCK_EX | LOCK_NB), 0);
        const QString target = here.filePath(QStringLiteral("target.socket"));
        const int fd = listeningAt(target, 50);
        QVERIFY(fd >= 0);
        const auto closeIt = qScopeGuard([fd] { ::close(fd); });
        const bool link = what == QLatin1String("link");
        const QString named = link ? here.filePath(QStringLiteral("l.socket")) : target;
        if (link) QVERIFY(QFile::link(target, named));
        if (what == QLatin1String("other's")) {
            if (!runningAsRoot()) QSKIP("only root can give a socket to another user");
            const passwd* nobody = ::getpwnam("nobody");
            if (!nobody) QSKIP("there is no user nobody here");
            QCOMPARE(::chown(QFile::encodeName(target).constData(), nobody->pw_uid, nobody->pw_gid), 0);
        }
        // Marked as a copy of ours listening under the first name.
        const int mark = holdCopysMark(named);
        QVERIFY(mark >= 0);
        const auto closeMark = qScopeGuard([mark] { ::close(mark); });
        CopyRecord record;
        record.state = CopyRecord::State::Up;
        record.firstName = QFile::encodeName(named);
        QByteArray content = record.encode();
        if (what == QLatin1String("long")) content += QByteArray(CopyRecord::kMaxBytes, '\n');
        QCOMPARE(::write(held, content.constData(), size_t(content.size())), content.size());
        QCOMPARE(launchMeanwhile(here.filePath(QStringLiteral("s.socket")), lockPath,
                                 QStringLiteral("/games/g.brixolan"), 300),
                 QByteArray("Failed"));
        // Nothing came.
        pollfd waiting = {fd, POLLIN, 0};
        QCOMPARE(::poll(&waiting, 1, 0), 0);
    }

    // A launch that cannot start says so before it ends, in the form of the
    // other start-up failures: whether the running copy is hung (here it
    // never runs its event loop) or cannot be reached (no runtime folder).
    // The text is French here, as this process installs no translation; the
    // program's start-up installs the desktop's language before it settles
    // (translations_choice checks the box in it).
    void launchThatCannotStartSaysSo_data() {
        QTest::addColumn<bool>("reachable");
        QTest::newRow("hung") << true;
        QTest::newRow("no runtime folder") << false;
    }
    void launchThatCannotStartSaysSo() {
        QFETCH(bool, reachable);
        SingleInstance held(reachable ? server() : QString(), lock());
        QCOMPARE(held.settle({}), SingleInstance::Outcome::Primary);
        SingleInstance later(reachable ? server() : QString(), lock());
        QCOMPARE(SettleLaunch(later, {QStringLiteral("/games/a.brixolan")}, 200), std::optional<int>(1));
        QVERIFY(!later.listening());
        const auto& boxes = FakePlatform::instance().boxes.requests;
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.first().message,
                 QStringLiteral(
                     "Brixolan ne peut pas démarrer : une autre instance de Brixolan est déjà ouverte ou "
                     "en cours de démarrage, mais elle ne répond pas.\nUtilisez-la, ou quittez-la puis "
                     "relancez Brixolan."));
        QCOMPARE(boxes.first().actionCaption, Localisation::Btn_Quit());
        QVERIFY(boxes.first().cancelCaption.isEmpty());
        QVERIFY(boxes.first().alternateCaption.isEmpty());
        QCOMPARE(boxes.first().icon, 3);
    }
};

BRIXOLAN_TEST_MAIN(TestSingleInstance)

#include "tst_singleinstance.moc"
