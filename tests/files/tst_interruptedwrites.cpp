// Writes cut short by a crash, a full disk or a failed sync: the old file
// stays with nothing beside it, on either road of the writer (an unnamed new
// file, or a named one where unnamed files are refused), and start-up removes
// what an older version of a crash left in the data folder, and only there.
// A sandbox that maps only some owners still saves.

#include "AsNobody.h"
#include "FileItems.h"
#include "FileSizeLimit.h"
#include "TestMain.h"
#include "app/SessionEnd.h"
#include "app/SingleInstance.h"
#include "files/FnctsFiles.h"
#include "files/PrefsText.h"
#include "util/Fncts.h"

#include <QFileSystemWatcher>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <cerrno>
#include <csignal>
#include <dlfcn.h>
#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace brixolan;
using namespace brixolan::test;

namespace {

// Set in the child that dies in its write: the folder it writes in.
constexpr char kDieInTheWrite[] = "BRIXOLAN_TEST_DIE_IN_THE_WRITE";
// Set in the sandboxed child: the file it replaces.
constexpr char kSandboxedFile[] = "BRIXOLAN_TEST_SANDBOXED_FILE";
constexpr int kWaitMs = 60000;

enum class FailingSync { None, File, Folder };
FailingSync g_failingSync = FailingSync::None;
int g_failedSyncs = 0;

QByteArray aGame() { return QByteArray(4096, 'x'); }

// The program itself, offscreen, in a home of its own; `beforeExec` runs in
// its process before the exec.
class RealProgram {
public:
    QTemporaryDir home;
    QProcess process;

    QString path(const QString& name) const { return QDir(home.path()).filePath(name); }
    QString data() const { return path(QStringLiteral("data/") + DataFolderName()); }

    bool makeFolders() {
        const QString runtime = path(QStringLiteral("runtime"));
        return QDir().mkpath(data()) && QDir().mkpath(path(QStringLiteral("Documents"))) &&
               QDir().mkpath(runtime) &&
               QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // Started and answering a later launch: its start-up is over, as that
    // launch is answered from the event loop only.
    bool startAndWait(const std::function<void()>& beforeExec = {}) {
        const QString runtime = path(QStringLiteral("runtime"));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("XDG_DATA_HOME"), path(QStringLiteral("data")));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), path(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        process.setProcessEnvironment(env);
        process.setProcessChannelMode(QProcess::MergedChannels);
        if (beforeExec) process.setChildProcessModifier(beforeExec);
        const QString socket = SingleInstance::serverPathFor(runtime, data());
        QFileSystemWatcher watcher({runtime});
        QSignalSpy changed(&watcher, &QFileSystemWatcher::directoryChanged);
        process.start(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("brixolan")), {});
        while (!QFileInfo::exists(socket) && process.state() != QProcess::NotRunning && changed.wait(kWaitMs)) {
        }
        if (!QFileInfo::exists(socket)) return false;
        SingleInstance launch(socket, QString());
        return launch.settle({}, kWaitMs) == SingleInstance::Outcome::HandedOff;
    }

    // SIGTERM, and the program's own end.
    bool terminate() {
        process.terminate();
        return process.waitForFinished(kWaitMs);
    }

    ~RealProgram() {
        if (process.state() != QProcess::NotRunning) process.kill();
        process.waitForFinished(kWaitMs);
    }
};

} // namespace

// The writer's syncs, made to fail on demand: a sync is where some file
// systems (NFS, delayed allocation on a full disk) first say that the bytes
// cannot be kept.
extern "C" int fsync(int fd) {
    static const auto real = reinterpret_cast<int (*)(int)>(::dlsym(RTLD_NEXT, "fsync"));
    struct stat item = {};
    if (g_failingSync != FailingSync::None && ::fstat(fd, &item) == 0 &&
        S_ISDIR(item.st_mode) == (g_failingSync == FailingSync::Folder)) {
        ++g_failedSyncs;
        errno = EIO;
        return -1;
    }
    return real(fd);
}

class TestInterruptedWrites : public QObject {
    Q_OBJECT

    // The child: the file-size limit's signal with its default action, which
    // ends the process in the middle of the write. No core file.
    static void dieInTheWrite(const QString& file, Prefs::AtALink atALink) {
        std::signal(SIGXFSZ, SIG_DFL);
        rlimit limit = {};
        QCOMPARE(::getrlimit(RLIMIT_CORE, &limit), 0);
        limit.rlim_cur = 0;
        QCOMPARE(::setrlimit(RLIMIT_CORE, &limit), 0);
        QCOMPARE(::getrlimit(RLIMIT_FSIZE, &limit), 0);
        limit.rlim_cur = 100;
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &limit), 0);
        Prefs::WriteWhole(file, aGame(), atALink);
        QFAIL("the write went on past the file-size limit");
    }

private slots:
    // A process that dies during a save leaves the old file whole and nothing
    // beside it, at either end of a link.
    void deathInTheWriteLeavesOnlyTheOldFile_data() {
        QTest::addColumn<bool>("preferencesBehindALink");
        QTest::newRow("saved game") << false;
        QTest::newRow("preferences behind a link") << true;
    }
    void deathInTheWriteLeavesOnlyTheOldFile() {
        QFETCH(bool, preferencesBehindALink);
        const QString childFolder = qEnvironmentVariable(kDieInTheWrite);
        if (!childFolder.isEmpty()) {
            dieInTheWrite(QDir(childFolder).filePath(QStringLiteral("data/game.txt")),
                          preferencesBehindALink ? Prefs::AtALink::WriteItsTarget : Prefs::AtALink::ReplaceIt);
            return;
        }
        QTemporaryDir dir;
        QDir where(dir.path());
        QVERIFY(where.mkpath(QStringLiteral("data")) && where.mkpath(QStringLiteral("dotfiles")));
        const QString file = where.filePath(QStringLiteral("data/game.txt"));
        const QString kept = where.filePath(QStringLiteral("dotfiles/game.txt"));
        writeAll(preferencesBehindALink ? kept : file, "the old game");
        if (preferencesBehindALink) QVERIFY(QFile::link(kept, file));
        const QString fileBefore = describe(file);

        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QLatin1String(kDieInTheWrite), dir.path());
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("deathInTheWriteLeavesOnlyTheOldFile:") + QString::fromUtf8(QTest::currentDataTag())});
        QVERIFY(child.waitForFinished(kWaitMs));
        const QByteArray said = child.readAll();
        QVERIFY2(child.exitStatus() == QProcess::CrashExit, said.constData());
        QCOMPARE(child.exitCode(), int(SIGXFSZ));

        QCOMPARE(describe(file), fileBefore);
        QCOMPARE(readAll(preferencesBehindALink ? kept : file), QByteArray("the old game"));
        QCOMPARE(entriesOf(where.filePath(QStringLiteral("data"))), QStringList{QStringLiteral("game.txt")});
        QCOMPARE(entriesOf(where.filePath(QStringLiteral("dotfiles"))),
                 preferencesBehindALink ? QStringList{QStringLiteral("game.txt")} : QStringList());
    }

    // Where unnamed files are refused (vfat and exFAT sticks, some NFS), a
    // named new file serves: it replaces the old file once whole, and a write
    // cut short by a full disk leaves nothing beside the old file.
    void namedTemporaryFile_data() {
        QTest::addColumn<bool>("fullDisk");
        QTest::newRow("whole write") << false;
        QTest::newRow("full disk") << true;
    }
    void namedTemporaryFile() {
        QFETCH(bool, fullDisk);
        Prefs::SetNamedTemporariesForTests(true);
        const auto unnamedAgain = qScopeGuard([] { Prefs::SetNamedTemporariesForTests(false); });
        SessionEnd::catchFileSizeLimit(); // as the program's start-up does
        QTemporaryDir dir;
        const QString file = QDir(dir.path()).filePath(QStringLiteral("game.brixolan"));
        writeAll(file, "the old game");
        Prefs::WriteResult result;
        {
            FileSizeLimit full(fullDisk ? 100 : RLIM_INFINITY);
            QVERIFY(full.active());
            result = Prefs::WriteWhole(file, aGame(), Prefs::AtALink::ReplaceIt);
        }
        QCOMPARE(int(result), int(fullDisk ? Prefs::WriteResult::Failed : Prefs::WriteResult::Written));
        QCOMPARE(readAll(file), fullDisk ? QByteArray("the old game") : aGame());
        QCOMPARE(entriesOf(dir.path()), QStringList{QStringLiteral("game.brixolan")});
    }

    // The file and then its folder are synced. The file's own sync failing is
    // a write error, and the old file stays; the folder's, once the file is
    // whole under its name, is not.
    void failedSync_data() {
        QTest::addColumn<int>("failing");
        QTest::newRow("the file's sync") << int(FailingSync::File);
        QTest::newRow("the folder's sync") << int(FailingSync::Folder);
    }
    void failedSync() {
        QFETCH(int, failing);
        const bool fileSync = FailingSync(failing) == FailingSync::File;
        QTemporaryDir dir;
        const QString file = QDir(dir.path()).filePath(QStringLiteral("game.brixolan"));
        writeAll(file, "the old game");
        g_failingSync = FailingSync(failing);
        g_failedSyncs = 0;
        const Prefs::WriteResult result = Prefs::WriteWhole(file, aGame(), Prefs::AtALink::ReplaceIt);
        g_failingSync = FailingSync::None;
        QCOMPARE(g_failedSyncs, 1);
        QCOMPARE(int(result), int(fileSync ? Prefs::WriteResult::Failed : Prefs::WriteResult::Written));
        QCOMPARE(readAll(file), fileSync ? QByteArray("the old game") : aGame());
        QCOMPARE(entriesOf(dir.path()), QStringList{QStringLiteral("game.brixolan")});
    }

    // Inside a user namespace (Flatpak, bwrap, unshare -r) only some owners
    // and groups are mapped: giving the new file a group the sandbox does not
    // know fails, and the preferences are written all the same, with the old
    // file's mode.
    void ownerNotMappedInASandbox() {
        if (test::inChildRow()) {
            const QString file = qEnvironmentVariable(kSandboxedFile);
            QCOMPARE(int(Prefs::WriteWhole(file, aGame(), Prefs::AtALink::WriteItsTarget)),
                     int(Prefs::WriteResult::Written));
            return;
        }
        QProcess probe;
        probe.setProcessChannelMode(QProcess::MergedChannels);
        probe.start(QStringLiteral("unshare"), {QStringLiteral("-r"), QStringLiteral("true")});
        if (!probe.waitForFinished(kWaitMs) || probe.exitStatus() != QProcess::NormalExit || probe.exitCode() != 0)
            QSKIP(qPrintable(QStringLiteral("the kernel refuses a user namespace here: ") +
                             QString::fromLocal8Bit(probe.readAll()) + probe.errorString()));
        // A group other than the user's own, which the sandbox leaves unmapped.
        gid_t group = 0;
        if (test::runningAsRoot()) {
            const struct group* games = ::getgrnam("games");
            if (games) group = games->gr_gid;
        } else {
            gid_t groups[64];
            const int n = ::getgroups(64, groups);
            for (int i = 0; i < n && !group; ++i)
                if (groups[i] != ::getgid()) group = groups[i];
        }
        if (!group) QSKIP("no second group to give the file here");
        QTemporaryDir dir;
        const QString file = QDir(dir.path()).filePath(QLatin1String(kPrefsFileName));
        writeAll(file, "the old game");
        const QByteArray name = QFile::encodeName(file);
        QCOMPARE(::chown(name.constData(), uid_t(-1), group), 0);
        QCOMPARE(::chmod(name.constData(), 0640), 0);
        test::ChildSetup sandbox;
        sandbox.launcher = QStringList{QStringLiteral("unshare"), QStringLiteral("-r")};
        sandbox.environment.insert(QLatin1String(kSandboxedFile), file);
        BRIXOLAN_VERIFY_ROW_IN_CHILD(sandbox);
        QCOMPARE(readAll(file), aGame());
        struct stat after = {};
        QCOMPARE(::stat(name.constData(), &after), 0);
        QCOMPARE(QString::number(after.st_mode & 07777, 8), QStringLiteral("640"));
        QCOMPARE(entriesOf(dir.path()), QStringList{QLatin1String(kPrefsFileName)});
    }

    // The program itself, started with a data folder that holds what older
    // crashes left: once it answers a later launch, its start-up is over. The
    // leftovers there are gone; any other item, and a leftover in a user's
    // folder, stays.
    void startUpRemovesLeftoversFromTheDataFolderOnly() {
        RealProgram program;
        QVERIFY(program.makeFolders());
        const QDir d(program.data());
        writeAll(d.filePath(QStringLiteral(".Brixolan-0123abcd.tmp")), "cut short");
        writeAll(d.filePath(QStringLiteral(".Brixolan-89abcdef.tmp")), "");
        // Not ours to remove: other names, a folder, a link and what it points to.
        writeAll(d.filePath(QStringLiteral(".Brixolan-notmine.tmp")), "kept");
        writeAll(d.filePath(QStringLiteral("Brixolan-01234567.tmp")), "kept");
        QVERIFY(d.mkpath(QStringLiteral(".Brixolan-fedcba98.tmp")));
        const QString notes = program.path(QStringLiteral("Documents/notes.txt"));
        writeAll(notes, "kept");
        QVERIFY(QFile::link(notes, d.filePath(QStringLiteral(".Brixolan-76543210.tmp"))));
        // A save in a user's folder cut short: never swept.
        const QString userLeftover = program.path(QStringLiteral("Documents/.Brixolan-456789ab.tmp"));
        writeAll(userLeftover, "kept");

        QVERIFY2(program.startAndWait(), program.process.readAll().constData());
        QVERIFY(program.terminate());
        QVERIFY2(program.process.exitStatus() == QProcess::NormalExit && program.process.exitCode() == 0,
                 program.process.readAll().constData());

        QStringList left = entriesOf(program.data());
        left.removeAll(QStringLiteral(".running.lock"));
        left.removeAll(QLatin1String(kPrefsFileName)); // written at the quit
        QCOMPARE(left, (QStringList{QStringLiteral(".Brixolan-76543210.tmp"), QStringLiteral(".Brixolan-fedcba98.tmp"),
                                    QStringLiteral(".Brixolan-notmine.tmp"), QStringLiteral("Brixolan-01234567.tmp")}));
        QVERIFY(QFileInfo(d.filePath(QStringLiteral(".Brixolan-76543210.tmp"))).isSymLink());
        QCOMPARE(readAll(notes), QByteArray("kept"));
        QCOMPARE(readAll(userLeftover), QByteArray("kept"));
    }

    // The program itself under a file-size limit: its quit's write fails and
    // is reported, the program ends by itself, and the preferences of the
    // last launch stay byte for byte.
    void fileSizeLimitEndsNoProgram() {
        RealProgram program;
        QVERIFY(program.makeFolders());
        const QString prefs = QDir(program.data()).filePath(QLatin1String(kPrefsFileName));
        const QByteArray old = readAll(QStringLiteral(BRIXOLAN_TEST_DATA_DIR "/../../../bench/game-in-progress-prefs.txt"));
        QVERIFY(old.size() > 100);
        writeAll(prefs, old);
        QVERIFY2(program.startAndWait([] {
                     rlimit limit = {};
                     ::getrlimit(RLIMIT_FSIZE, &limit);
                     limit.rlim_cur = 100;
                     ::setrlimit(RLIMIT_FSIZE, &limit);
                 }),
                 program.process.readAll().constData());
        QVERIFY(program.terminate());
        QVERIFY2(program.process.exitStatus() == QProcess::NormalExit && program.process.exitCode() == 0,
                 program.process.readAll().constData());
        QCOMPARE(readAll(prefs), old);
        QCOMPARE(entriesOf(program.data()), (QStringList{QStringLiteral(".running.lock"), QLatin1String(kPrefsFileName)}));
    }
};

BRIXOLAN_TEST_MAIN(TestInterruptedWrites)
#include "tst_interruptedwrites.moc"
