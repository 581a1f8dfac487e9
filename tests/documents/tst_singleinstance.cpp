// One running program per user: a later launch hands its documents to the
// running one; the running one holds a kernel lock for its whole run, so
// that whatever a crash left in the lock file, launches at the same moment
// end with one running program that gets every document; a launch that
// cannot reach the lock holder gives up and says so.

#include "../commands/CommandFixture.h"
#include "TestMain.h"
#include "app/SingleInstance.h"
#include "files/FnctsFiles.h"
#include "util/Localisation.h"

#include <QDir>
#include <QLocalSocket>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTextStream>

#include <csignal>
#include <fcntl.h>
#include <memory>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace brixolan;
using namespace brixolan::test;

namespace {

// The test executable re-run as one launch: "--launch server lock waitMs
// document expected" settles with that document and prints its outcome; the
// running program also prints each document it receives, and ends once it
// has received `expected` of them (never, with -1, until it is killed).
const char* const kLaunch = "--launch";

const char* outcomeName(SingleInstance::Outcome outcome) {
    switch (outcome) {
    case SingleInstance::Outcome::Primary: return "Primary";
    case SingleInstance::Outcome::HandedOff: return "HandedOff";
    case SingleInstance::Outcome::Failed: return "Failed";
    }
    return "?";
}

int runLaunch(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 7) return 2;
    const int waitMs = args[4].toInt();
    const QString document = args[5];
    const int expected = args[6].toInt();
    QTextStream out(stdout);
    SingleInstance launch(args[2], args[3]);
    int received = 0;
    QObject::connect(&launch, &SingleInstance::documentsReceived, [&](const QStringList& documents) {
        for (const QString& doc : documents) out << "received " << doc << Qt::endl;
        received += int(documents.size());
        if (received >= expected && expected >= 0) app.quit();
    });
    const SingleInstance::Outcome outcome = launch.settle({document}, waitMs);
    out << outcomeName(outcome) << Qt::endl;
    if (outcome != SingleInstance::Outcome::Primary || expected == 0) return 0;
    // Never left behind for long if the test is gone.
    QTimer::singleShot(expected < 0 ? 60000 : waitMs + 10000, &app, &QCoreApplication::quit);
    return app.exec();
}

std::unique_ptr<QProcess> startLaunch(const QString& server, const QString& lock, int waitMs, const QString& document,
                                      int expected) {
    auto p = std::make_unique<QProcess>();
    p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p->start(QCoreApplication::applicationFilePath(),
             {QLatin1String(kLaunch), server, lock, QString::number(waitMs), document, QString::number(expected)});
    return p;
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

// The effective user switched to another one until the end of the scope.
struct EffectiveUser {
    explicit EffectiveUser(const passwd& user) {
        ok = ::setegid(user.pw_gid) == 0 && ::seteuid(user.pw_uid) == 0;
    }
    ~EffectiveUser() {
        [[maybe_unused]] const int u = ::seteuid(0);
        [[maybe_unused]] const int g = ::setegid(0);
    }
    bool ok = false;
};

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
        const QStringList documents{QStringLiteral("/home/me/My Game.brixolan"), QStringLiteral("/tmp/été.brixolan")};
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
        // over (the last ones, as only the last is kept during start-up)
        // instead of waiting for an answer that never comes.
        SingleInstance first(server(), lock());
        QCOMPARE(first.settle({}), SingleInstance::Outcome::Primary);
        QSignalSpy received(&first, &SingleInstance::documentsReceived);
        QStringList documents;
        for (int i = 0; i < 100; ++i) documents << QStringLiteral("/games/%1.brixolan").arg(i);
        documents << QStringLiteral("/") + QString(70000, QLatin1Char('x')) + QStringLiteral(".brixolan");
        documents << QStringLiteral("/games/last.brixolan");
        QCOMPARE(settleMeanwhile(server(), documents, 5000), SingleInstance::Outcome::HandedOff);
        QCOMPARE(received.size(), 1);
        const QStringList got = received.first().first().toStringList();
        QCOMPARE(got.size(), 64);
        QCOMPARE(got.last(), QStringLiteral("/games/last.brixolan"));
        QCOMPARE(got.first(), QStringLiteral("/games/37.brixolan"));
    }

    void garbageIsNotADocument() {
        SingleInstance first(server(), lock());
        QCOMPARE(first.settle({}), SingleInstance::Outcome::Primary);
        QSignalSpy received(&first, &SingleInstance::documentsReceived);
        QLocalSocket socket;
        socket.connectToServer(server());
        QVERIFY(socket.waitForConnected(2000));
        socket.write("brixolan-documents-1\nrelative/path.brixolan\n\n");
        socket.flush();
        QSignalSpy gone(&socket, &QLocalSocket::disconnected);
        QVERIFY(gone.wait(5000)); // dropped unanswered after its time
        QVERIFY(received.isEmpty());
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
    // what a crash may leave in the lock file. Every round ends with one
    // running program that received every other launch's document.
    void launchesAtTheSameMoment_data() {
        QTest::addColumn<bool>("killed");
        QTest::addColumn<std::optional<QByteArray>>("content");
        QTest::newRow("no lock") << false << std::optional<QByteArray>();
        QTest::newRow("empty lock") << false << std::optional<QByteArray>(QByteArray());
        QTest::newRow("garbled lock") << false << std::optional<QByteArray>("\x7f" "brixolan\n\n-3\nnot a host\n");
        QTest::newRow("holder killed") << true << std::optional<QByteArray>();
    }
    void launchesAtTheSameMoment() {
        QFETCH(bool, killed);
        QFETCH(std::optional<QByteArray>, content);
        constexpr int kLaunches = 5;
        constexpr int kWaitMs = 3000;
        for (int round = 0; round < 10; ++round) {
            QTemporaryDir here;
            const QString srv = here.filePath(QStringLiteral("s.socket"));
            const QString lck = here.filePath(QStringLiteral(".running.lock"));
            if (killed) {
                auto holder = startLaunch(srv, lck, kWaitMs, QStringLiteral("/games/held.brixolan"), -1);
                QVERIFY(holder->waitForReadyRead(10000));
                QCOMPARE(holder->readLine().trimmed(), QByteArray("Primary"));
                holder->kill(); // SIGKILL: the lock file and the socket stay
                QVERIFY(holder->waitForFinished(10000));
                QVERIFY(QFileInfo::exists(srv));
            }
            if (content) writeFile(lck, *content);
            std::vector<std::unique_ptr<QProcess>> launches;
            for (int i = 0; i < kLaunches; ++i)
                launches.push_back(
                    startLaunch(srv, lck, kWaitMs, QStringLiteral("/games/%1.brixolan").arg(i), kLaunches - 1));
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

    // A lock file that another user's copy (root with this HOME) left in the
    // data folder, which this user may write. CI runs as root: the case
    // runs as `nobody`, in a folder `nobody` owns.
    void lockFileOfAnotherUser_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("held");
        QTest::newRow("0600, left by a crash") << 0600 << false;
        QTest::newRow("0644, left by a crash") << 0644 << false;
        QTest::newRow("0600, its copy running") << 0600 << true;
    }
    void lockFileOfAnotherUser() {
        QFETCH(int, mode);
        QFETCH(bool, held);
        if (::geteuid() != 0) QSKIP("only root can make a file that another user owns");
        const passwd* nobody = ::getpwnam("nobody");
        QVERIFY(nobody);
        const passwd other = *nobody;
        QByteArray folder = QFile::encodeName(QDir::tempPath()) + "/brixolan-other-XXXXXX";
        QVERIFY(::mkdtemp(folder.data()));
        const QString data = QFile::decodeName(folder);
        const auto removeFolder = qScopeGuard([&] { QDir(data).removeRecursively(); });
        QCOMPARE(::chown(folder.constData(), other.pw_uid, other.pw_gid), 0);
        const QString lockPath = data + QStringLiteral("/.running.lock");
        const QByteArray lockName = QFile::encodeName(lockPath);
        const int rootFd = ::open(lockName.constData(), O_RDWR | O_CREAT | O_CLOEXEC, mode);
        QVERIFY(rootFd >= 0);
        const auto closeRootFd = qScopeGuard([&] { ::close(rootFd); });
        QCOMPARE(::fchmod(rootFd, mode), 0);
        if (held) QCOMPARE(::flock(rootFd, LOCK_EX | LOCK_NB), 0);
        struct stat before = {};
        QCOMPARE(::stat(lockName.constData(), &before), 0);

        SingleInstance::Outcome first = SingleInstance::Outcome::Failed;
        SingleInstance::Outcome second = SingleInstance::Outcome::Failed;
        bool firstHolds = false;
        {
            EffectiveUser asOther(other);
            QVERIFY(asOther.ok);
            SingleInstance launch(data + QStringLiteral("/s.socket"), lockPath);
            first = launch.settle({}, 200);
            firstHolds = launch.holdsLock();
            // A second launch meanwhile is not answered (this thread runs no
            // event loop) and does not start either.
            second = SingleInstance(data + QStringLiteral("/s.socket"), lockPath).settle({}, 200);
        }
        QCOMPARE(::geteuid(), uid_t(0));
        struct stat after = {};
        QCOMPARE(::stat(lockName.constData(), &after), 0);
        if (held) {
            // Its copy runs: the file is neither taken nor replaced.
            QCOMPARE(first, SingleInstance::Outcome::Failed);
            QCOMPARE(after.st_ino, before.st_ino);
        } else {
            QCOMPARE(first, SingleInstance::Outcome::Primary);
            QVERIFY(firstHolds);
        }
        QCOMPARE(second, SingleInstance::Outcome::Failed);
    }

    // Once the running program's quit can no longer be cancelled, it stops
    // listening before it writes the preferences: a launch then, or one
    // whose message is not answered yet, gets no answer, and starts once
    // that program is gone.
    void launchDuringTheQuit() {
        resetForNewLaunch();
        auto first = std::make_unique<SingleInstance>(server(), lock());
        QCOMPARE(SettleLaunch(*first, {}, 200), std::nullopt);
        QSignalSpy received(first.get(), &SingleInstance::documentsReceived);
        WinMain& wm = openWindowAsRelaunch();
        const QString prefs = QDir(Fncts::DossierPref).filePath(QLatin1String(kPrefsFileName));
        QFile::remove(prefs);
        // A launch whose connection is not taken yet.
        QLocalSocket pending;
        pending.connectToServer(server());
        QVERIFY(pending.waitForConnected(2000));
        pending.write("brixolan-documents-1\n/games/pending.brixolan\n\n");
        QVERIFY(pending.waitForBytesWritten(2000));

        wm.close(); // the quit: refused for now, after the preferences are written
        wm.TimerQuit()->stop();
        QVERIFY(App::get().DrapOkQuit);
        QVERIFY(QFile::exists(prefs));
        QVERIFY(!first->listening());
        QTRY_COMPARE(pending.state(), QLocalSocket::UnconnectedState);
        QVERIFY(pending.readAll().isEmpty());

        // The program still runs its event loop: it would answer.
        const QStringList document{QStringLiteral("/games/during-quit.brixolan")};
        QCOMPARE(settleMeanwhile(server(), document, 300), SingleInstance::Outcome::Failed);
        QVERIFY(received.isEmpty());
        first.reset(); // the program is gone
        SingleInstance later(server(), lock());
        QCOMPARE(later.settle(document, 300), SingleInstance::Outcome::Primary);
        resetForNewLaunch();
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

    // A launch that cannot start says so before it ends, in French (the
    // translator is not installed yet), in the form of the other start-up
    // failures: whether the running copy is hung (here it never runs its
    // event loop) or cannot be reached (no runtime folder).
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
                 QStringLiteral("Brixolan ne peut pas démarrer : une autre copie de Brixolan est déjà ouverte ou en "
                                "cours de lancement, et elle ne répond pas à ce lancement.\nUtilisez cette copie, ou "
                                "quittez-la puis relancez Brixolan."));
        QCOMPARE(boxes.first().actionCaption, Localisation::Btn_Quit());
        QVERIFY(boxes.first().cancelCaption.isEmpty());
        QVERIFY(boxes.first().alternateCaption.isEmpty());
        QCOMPARE(boxes.first().icon, 3);
    }
};

// The test executable doubles as the launches of launchesAtTheSameMoment.
#define main runTests
BRIXOLAN_TEST_MAIN(TestSingleInstance)
#undef main

int main(int argc, char** argv) {
    if (argc > 1 && qstrcmp(argv[1], kLaunch) == 0) return runLaunch(argc, argv);
    return runTests(argc, argv);
}

#include "tst_singleinstance.moc"
