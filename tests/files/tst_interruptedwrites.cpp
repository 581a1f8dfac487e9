// Writes cut short by a crash, a full disk or a failed sync: the old file
// stays with nothing beside it, on either road of the writer (an unnamed new
// file, or a named one where unnamed files are refused), and start-up removes
// what an older version of a crash left in the data folder, and only there.
// The preferences written in place (their folder takes no new file) keep the
// old bytes or, through the journal the next start replays, the whole new
// ones. A sandbox that maps only some owners still saves, and no save gives
// anyone a right the old file did not give.

#include "AsNobody.h"
#include "FileItems.h"
#include "FileSizeLimit.h"
#include "RealProgram.h"
#include "ScopedEnvironment.h"
#include "TestMain.h"
#include "UnsavedLine.h"
#include "app/QuitSignals.h"
#include "app/SingleInstance.h"
#include "core/files/DataFolderNames.h"
#include "core/files/RedoJournal.h"
#include "core/files/WholeFileWriter.h"

#include <QFileSystemWatcher>
#include <QMap>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <dlfcn.h>
#include <grp.h>
#include <optional>
#include <pwd.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/xattr.h>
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

// One file's own calls made to fail, found by its inode: the next `left`
// calls (-1: all of them) with `error`.
struct FailingCalls {
    ino_t inode = 0;
    int left = 0;
    int error = 0;
    bool failsNow(int fd) {
        struct stat item = {};
        if (left == 0 || ::fstat(fd, &item) != 0 || item.st_ino != inode) return false;
        if (left > 0) --left;
        errno = error;
        return true;
    }
};
FailingCalls g_failingFileSync;
FailingCalls g_failingWrite;
// Looks, at the first write at an offset (the write in place), at what is on
// disk before the file is touched.
std::function<void(int fd)> g_atTheWriteInPlace;
// Sees every sync, before it is made.
std::function<void(int fd)> g_atEverySync;
// Every sync done at once (a test that replays thousands of journals).
bool g_syncsSkipped = false;
// Runs once, just before the next rename: `to` is its new name.
std::function<void(const char* to)> g_atTheRename;

// The copy of an access ACL made to fail: reading it through a descriptor,
// by name, or writing it.
struct AclFaults {
    bool readByDescriptor = false;
    bool readByName = false;
    bool write = false;
};
AclFaults g_aclFaults;
bool isAccessAcl(const char* name) { return name && std::strcmp(name, "system.posix_acl_access") == 0; }

QByteArray aGame() { return QByteArray(4096, 'x'); }

// The journal folder of a state folder.
QString journalsIn(const QString& stateHome) { return QDir(stateHome).filePath(QLatin1String(Fncts::AppIdentifier)); }

// The name of the journal of the file at `path`.
QString journalNameOf(const QString& path) {
    struct stat item = {};
    if (::stat(QFile::encodeName(path).constData(), &item) != 0) return QString();
    return QStringLiteral("%1-%2.redo").arg(quint64(item.st_dev)).arg(quint64(item.st_ino));
}

// What this process writes on stderr while it lives (or until end()).
class StderrCapture {
public:
    StderrCapture() {
        if (!m_file.open()) return;
        std::fflush(stderr);
        m_saved = ::dup(STDERR_FILENO);
        ::dup2(m_file.handle(), STDERR_FILENO);
    }
    QByteArray end() {
        if (m_saved >= 0) {
            std::fflush(stderr);
            ::dup2(m_saved, STDERR_FILENO);
            ::close(m_saved);
            m_saved = -1;
        }
        return readAll(m_file.fileName());
    }
    ~StderrCapture() { end(); }
    StderrCapture(const StderrCapture&) = delete;
    StderrCapture& operator=(const StderrCapture&) = delete;

private:
    QTemporaryFile m_file;
    int m_saved = -1;
};

// XDG_STATE_HOME and HOME as a test wants them, put back afterwards.
using Environment = test::ScopedEnvironment;

// A data folder with its preferences, and a state folder for the journals
// ($XDG_STATE_HOME, not made yet), in a temporary folder of the test's.
struct InPlace {
    QTemporaryDir dir;
    Environment env;
    QString data, prefs, state;
    explicit InPlace(const QByteArray& old) {
        const QDir where(dir.path());
        where.mkpath(QStringLiteral("data"));
        data = where.filePath(QStringLiteral("data"));
        prefs = QDir(data).filePath(QLatin1String(kPrefsFileName));
        state = where.filePath(QStringLiteral("state"));
        writeAll(prefs, old);
        env.set("XDG_STATE_HOME", QFile::encodeName(state));
    }
    QString journals() const { return journalsIn(state); }
    QString journal() const { return QDir(journals()).filePath(journalNameOf(prefs)); }
    // The journal folder made, for the player alone.
    bool makeJournals() const {
        return QDir().mkpath(journals()) && ::chmod(QFile::encodeName(state).constData(), 0700) == 0 &&
               ::chmod(QFile::encodeName(journals()).constData(), 0700) == 0;
    }
    // A write in place whose every write fails: its journal stays, the
    // file untouched.
    bool leaveAJournal() const {
        test::FolderTakingNoNewFile refusing(data);
        struct stat item = {};
        if (!refusing.active() || ::stat(QFile::encodeName(prefs).constData(), &item) != 0) return false;
        g_failingWrite = {item.st_ino, -1, EIO};
        const WholeFile::WriteResult result =
            WholeFile::Write(prefs, aGame(), WholeFile::AtALink::WriteItsTarget);
        g_failingWrite = {};
        return result == WholeFile::WriteResult::Failed && QFileInfo::exists(journal());
    }
};

// Set in the child that saves with no room for the journal: its folder.
constexpr char kNoRoomFolder[] = "BRIXOLAN_TEST_NO_ROOM_FOLDER";

// The game of a preferences file: its board, its row and the pawns of every
// row, never the stamps, the window's place or the pegs the open row would get.
QByteArrayList gameOf(const QByteArray& prefs) {
    QByteArrayList game;
    for (const QByteArray& line : prefs.split('\n')) {
        if (line.startsWith("Nb Trous") || line.startsWith("Nb Couleurs") || line.startsWith("No Coup"))
            game << line.trimmed();
        else if (line.contains('\t') && !line.contains(" :@: "))
            game << line.split('\t').mid(0, 6).join('\t');
    }
    return game;
}

} // namespace

// The writer's syncs, made to fail on demand: a sync is where some file
// systems (NFS, delayed allocation on a full disk) first say that the bytes
// cannot be kept.
extern "C" int fsync(int fd) {
    static const auto real = reinterpret_cast<int (*)(int)>(::dlsym(RTLD_NEXT, "fsync"));
    struct stat item = {};
    if (g_atEverySync) g_atEverySync(fd);
    if (g_syncsSkipped) return 0;
    if (g_failingSync != FailingSync::None && ::fstat(fd, &item) == 0 &&
        S_ISDIR(item.st_mode) == (g_failingSync == FailingSync::Folder)) {
        ++g_failedSyncs;
        errno = EIO;
        return -1;
    }
    if (g_failingFileSync.failsNow(fd)) return -1;
    return real(fd);
}

extern "C" ssize_t pwrite(int fd, const void* bytes, size_t size, off_t offset) {
    static const auto real =
        reinterpret_cast<ssize_t (*)(int, const void*, size_t, off_t)>(::dlsym(RTLD_NEXT, "pwrite"));
    if (g_atTheWriteInPlace) std::exchange(g_atTheWriteInPlace, {})(fd);
    if (g_failingWrite.failsNow(fd)) return -1;
    return real(fd, bytes, size, offset);
}

extern "C" int rename(const char* from, const char* to) noexcept {
    static const auto real =
        reinterpret_cast<int (*)(const char*, const char*)>(::dlsym(RTLD_NEXT, "rename"));
    if (g_atTheRename) std::exchange(g_atTheRename, {})(to);
    return real(from, to);
}

extern "C" ssize_t fgetxattr(int fd, const char* name, void* value, size_t size) noexcept {
    static const auto real =
        reinterpret_cast<ssize_t (*)(int, const char*, void*, size_t)>(::dlsym(RTLD_NEXT, "fgetxattr"));
    if (g_aclFaults.readByDescriptor && isAccessAcl(name)) {
        errno = EIO;
        return -1;
    }
    return real(fd, name, value, size);
}

extern "C" ssize_t getxattr(const char* path, const char* name, void* value, size_t size) noexcept {
    static const auto real =
        reinterpret_cast<ssize_t (*)(const char*, const char*, void*, size_t)>(::dlsym(RTLD_NEXT, "getxattr"));
    if (g_aclFaults.readByName && isAccessAcl(name)) {
        errno = EIO;
        return -1;
    }
    return real(path, name, value, size);
}

extern "C" int fsetxattr(int fd, const char* name, const void* value, size_t size, int flags) noexcept {
    static const auto real =
        reinterpret_cast<int (*)(int, const char*, const void*, size_t, int)>(::dlsym(RTLD_NEXT, "fsetxattr"));
    if (g_aclFaults.write && isAccessAcl(name)) {
        errno = EIO;
        return -1;
    }
    return real(fd, name, value, size, flags);
}

class TestInterruptedWrites : public QObject {
    Q_OBJECT

    // The child: the file-size limit's signal with its default action, which
    // ends the process in the middle of the write. No core file.
    static void dieInTheWrite(const QString& file, WholeFile::AtALink atALink) {
        std::signal(SIGXFSZ, SIG_DFL);
        rlimit limit = {};
        QCOMPARE(::getrlimit(RLIMIT_CORE, &limit), 0);
        limit.rlim_cur = 0;
        QCOMPARE(::setrlimit(RLIMIT_CORE, &limit), 0);
        QCOMPARE(::getrlimit(RLIMIT_FSIZE, &limit), 0);
        limit.rlim_cur = 100;
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &limit), 0);
        WholeFile::Write(file, aGame(), atALink);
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
                          preferencesBehindALink ? WholeFile::AtALink::WriteItsTarget : WholeFile::AtALink::ReplaceIt);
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
        WholeFile::SetNamedTemporariesForTests(true);
        const auto unnamedAgain = qScopeGuard([] { WholeFile::SetNamedTemporariesForTests(false); });
        QuitSignals::catchFileSizeLimit(); // as the program's start-up does
        QTemporaryDir dir;
        const QString file = QDir(dir.path()).filePath(QStringLiteral("game.brixolan"));
        writeAll(file, "the old game");
        WholeFile::WriteResult result;
        int said = -1;
        {
            FileSizeLimit full(fullDisk ? 100 : RLIM_INFINITY);
            QVERIFY(full.active());
            result = WholeFile::Write(file, aGame(), WholeFile::AtALink::ReplaceIt, &said);
        }
        QCOMPARE(int(result), int(fullDisk ? WholeFile::WriteResult::Failed : WholeFile::WriteResult::Written));
        QCOMPARE(said, fullDisk ? EFBIG : 0);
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
        int said = -1;
        const WholeFile::WriteResult result = WholeFile::Write(file, aGame(), WholeFile::AtALink::ReplaceIt, &said);
        g_failingSync = FailingSync::None;
        QCOMPARE(g_failedSyncs, 1);
        QCOMPARE(said, fileSync ? EIO : 0);
        QCOMPARE(int(result), int(fileSync ? WholeFile::WriteResult::Failed : WholeFile::WriteResult::Written));
        QCOMPARE(readAll(file), fileSync ? QByteArray("the old game") : aGame());
        QCOMPARE(entriesOf(dir.path()), QStringList{QStringLiteral("game.brixolan")});
    }

    // Inside a user namespace (Flatpak, bwrap, unshare -r) only some owners
    // and groups are mapped: giving the new file a group the sandbox does not
    // know fails. The preferences are then written in place and keep their
    // group; a saved game is replaced all the same, its group's rights not
    // passed to the writer's group.
    void ownerNotMappedInASandbox_data() {
        QTest::addColumn<bool>("preferences");
        QTest::newRow("preferences") << true;
        QTest::newRow("saved game") << false;
    }
    void ownerNotMappedInASandbox() {
        QFETCH(bool, preferences);
        if (test::inChildRow()) {
            const QString file = qEnvironmentVariable(kSandboxedFile);
            QCOMPARE(int(WholeFile::Write(file, aGame(),
                                           preferences ? WholeFile::AtALink::WriteItsTarget : WholeFile::AtALink::ReplaceIt)),
                     int(WholeFile::WriteResult::Written));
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
        struct stat before = {};
        QCOMPARE(::stat(name.constData(), &before), 0);
        test::ChildSetup sandbox;
        sandbox.launcher = QStringList{QStringLiteral("unshare"), QStringLiteral("-r")};
        sandbox.environment.insert(QLatin1String(kSandboxedFile), file);
        sandbox.environment.insert(QStringLiteral("XDG_STATE_HOME"),
                                   QDir(dir.path()).filePath(QStringLiteral("state")));
        BRIXOLAN_VERIFY_ROW_IN_CHILD(sandbox);
        QCOMPARE(readAll(file), aGame());
        struct stat after = {};
        QCOMPARE(::stat(name.constData(), &after), 0);
        QCOMPARE(after.st_gid == group, preferences);
        QCOMPARE(after.st_ino == before.st_ino, preferences);
        QCOMPARE(QString::number(after.st_mode & 07777, 8),
                 preferences ? QStringLiteral("640") : QStringLiteral("600"));
        QStringList left = entriesOf(dir.path());
        left.removeAll(QStringLiteral("state"));
        QCOMPARE(left, QStringList{QLatin1String(kPrefsFileName)});
    }

    // A replaced file whose access ACL cannot be copied (a fault in reading
    // or writing it, a file system that refuses it) gives its group the
    // ACL's group entry, never the mask that named users and groups share:
    // a saved game then loses its named entries, and nobody gains a right.
    // The preferences are written in place instead, and keep it all.
    void rightsNeverWidened_data() {
        QTest::addColumn<bool>("preferences");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("acl");        // setfacl -m's, on a file of mode 0640
        QTest::addColumn<bool>("groupWriteOff"); // then chmod g-w: the mask alone narrows
        QTest::addColumn<int>("mode");           // of the saved game
        QTest::addColumn<bool>("asNobody");
        const QString readingGroup = QStringLiteral("u:daemon:rw-,g::r--");
        for (const bool preferences : {false, true}) {
            const char* road = preferences ? "preferences, " : "saved game, ";
            QTest::addRow("%sthe ACL cannot be written", road)
                << preferences << "write" << readingGroup << false << 0640 << false;
            QTest::addRow("%sits descriptor cannot be read", road)
                << preferences << "descriptor" << readingGroup << false << 0640 << false;
            QTest::addRow("%sthe ACL cannot be read", road)
                << preferences << "read" << readingGroup << false << 0600 << false;
        }
        // The group's own entry may write, the mask not: the group may not.
        for (const bool asNobody : {false, true}) {
            const char* who = asNobody ? ", as nobody" : "";
            QTest::addRow("saved game, group rw under mask r--%s", who)
                << false << "write" << QStringLiteral("u:daemon:rw-,g::rw-") << true << 0640 << asNobody;
            QTest::addRow("saved game, group rw under mask ---%s", who)
                << false << "write" << QStringLiteral("u:daemon:rw-,g::rw-,m::---") << false << 0600
                << asNobody;
        }
    }
    void rightsNeverWidened() {
        QFETCH(bool, preferences);
        QFETCH(QString, fault);
        QFETCH(QString, acl);
        QFETCH(bool, groupWriteOff);
        QFETCH(int, mode);
        QFETCH(bool, asNobody);
        if (asNobody && test::runningAsRoot()) {
            BRIXOLAN_VERIFY_ROW_AS_NOBODY();
            return;
        }
        const auto tool = [](const QString& program, const QStringList& arguments) {
            QProcess p;
            p.setProcessChannelMode(QProcess::MergedChannels);
            p.start(program, arguments);
            const bool ok = p.waitForFinished(kWaitMs) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
            return std::make_pair(ok, QString::fromLocal8Bit(p.readAll()) + p.errorString());
        };
        if (QStandardPaths::findExecutable(QStringLiteral("setfacl")).isEmpty())
            QSKIP("setfacl is not installed (scripts/setup.sh --with-tests installs it)");
        QTemporaryDir dir;
        const QString state = QDir(dir.path()).filePath(QStringLiteral("state"));
        Environment env;
        env.set("XDG_STATE_HOME", QFile::encodeName(state));
        const QString file = QDir(dir.path()).filePath(QLatin1String(kPrefsFileName));
        const QByteArray name = QFile::encodeName(file);
        writeAll(file, "the old game");
        QCOMPARE(::chmod(name.constData(), 0640), 0);
        // The user named in the list may write, whatever the group may: the
        // mask (the group bits of the mode) is rw unless set otherwise.
        const auto [set, said] = tool(QStringLiteral("setfacl"), {QStringLiteral("-m"), acl, file});
        if (!set) QSKIP(qPrintable(QStringLiteral("this file system keeps no ACL (setfacl: %1)").arg(said)));
        if (groupWriteOff) QVERIFY(tool(QStringLiteral("chmod"), {QStringLiteral("g-w"), file}).first);
        const QStringList getfacl{QStringLiteral("-c"), QStringLiteral("-E"), QStringLiteral("-p"), file};
        const auto [read, before] = tool(QStringLiteral("getfacl"), getfacl);
        QVERIFY2(read && before.contains(QStringLiteral("daemon:rw-")), qPrintable(before));
        struct stat old = {};
        QCOMPARE(::stat(name.constData(), &old), 0);

        const bool writing = fault == QLatin1String("write");
        g_aclFaults = {!writing, fault == QLatin1String("read"), writing};
        const WholeFile::WriteResult result =
            WholeFile::Write(file, aGame(), preferences ? WholeFile::AtALink::WriteItsTarget : WholeFile::AtALink::ReplaceIt);
        g_aclFaults = {};
        QCOMPARE(int(result), int(WholeFile::WriteResult::Written));
        QCOMPARE(readAll(file), aGame());
        struct stat now = {};
        QCOMPARE(::stat(name.constData(), &now), 0);
        QCOMPARE(now.st_uid, old.st_uid);
        QCOMPARE(now.st_gid, old.st_gid);
        const auto [readAfter, after] = tool(QStringLiteral("getfacl"), getfacl);
        QVERIFY2(readAfter, qPrintable(after));
        if (preferences) {
            QCOMPARE(now.st_ino, old.st_ino);
            QCOMPARE(after, before);
        } else {
            QCOMPARE(QString::number(now.st_mode & 07777, 8), QString::number(mode, 8));
            QVERIFY2(!after.contains(QStringLiteral("daemon")), qPrintable(after));
        }
        QStringList left = entriesOf(dir.path());
        left.removeAll(QStringLiteral("state"));
        QCOMPARE(left, QStringList{QLatin1String(kPrefsFileName)});
    }

    // The program itself, started with a data folder that holds what older
    // crashes left: once it answers a later launch, its start-up is over. The
    // leftovers there are gone, and this user's own beside the preferences
    // that a link keeps in a folder of dotfiles; any other item, and a
    // leftover in a user's other folders, stays.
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
        // The preferences behind a link, and what a write there cut short left.
        const QDir dotfiles(program.path(QStringLiteral("dotfiles")));
        QVERIFY(dotfiles.mkpath(QStringLiteral(".")));
        writeAll(dotfiles.filePath(QStringLiteral("brixolan.txt")), "");
        QVERIFY(QFile::link(dotfiles.filePath(QStringLiteral("brixolan.txt")),
                            d.filePath(QLatin1String(kPrefsFileName))));
        writeAll(dotfiles.filePath(QStringLiteral(".Brixolan-0a1b2c3d.tmp")), "cut short");
        writeAll(dotfiles.filePath(QStringLiteral(".Brixolan-notmine.tmp")), "kept");
        QStringList keptThere{QStringLiteral(".Brixolan-notmine.tmp"), QStringLiteral("brixolan.txt")};
        if (test::runningAsRoot()) {
            // Another user's: never ours to remove.
            const QString theirs = dotfiles.filePath(QStringLiteral(".Brixolan-4d5e6f70.tmp"));
            writeAll(theirs, "kept");
            const passwd* nobody = ::getpwnam("nobody");
            QVERIFY(nobody);
            QCOMPARE(::chown(QFile::encodeName(theirs).constData(), nobody->pw_uid, gid_t(-1)), 0);
            keptThere.prepend(QStringLiteral(".Brixolan-4d5e6f70.tmp"));
        }

        QVERIFY2(program.startAndWait(), program.process.readAll().constData());
        QVERIFY(program.terminate());
        QVERIFY2(program.process.exitStatus() == QProcess::NormalExit && program.process.exitCode() == 0,
                 program.process.readAll().constData());

        QStringList left = entriesOf(program.data());
        left.removeAll(QStringLiteral(".running.lock"));
        QCOMPARE(left, (QStringList{QStringLiteral(".Brixolan-76543210.tmp"), QStringLiteral(".Brixolan-fedcba98.tmp"),
                                    QStringLiteral(".Brixolan-notmine.tmp"), QLatin1String(kPrefsFileName),
                                    QStringLiteral("Brixolan-01234567.tmp")}));
        QVERIFY(QFileInfo(d.filePath(QLatin1String(kPrefsFileName))).isSymLink());
        QCOMPARE(entriesOf(dotfiles.path()), keptThere);
        QVERIFY(QFileInfo(d.filePath(QStringLiteral(".Brixolan-76543210.tmp"))).isSymLink());
        QCOMPARE(readAll(notes), QByteArray("kept"));
        QCOMPARE(readAll(userLeftover), QByteArray("kept"));
    }

    // The program itself under a file-size limit: its quit's write fails and
    // is reported, on stderr too, where the session's journal keeps it (the
    // quit closes the box at once); the program ends by itself, with status
    // 1, and the preferences of the last launch stay byte for byte.
    void fileSizeLimitEndsNoProgram() {
        RealProgram program;
        QVERIFY(program.makeFolders());
        const QString prefs = program.prefs();
        const QByteArray old = readAll(QStringLiteral(BRIXOLAN_BENCH_DIR "/game-in-progress-prefs.txt"));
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
        const QString said = QString::fromLocal8Bit(program.process.readAll());
        QVERIFY2(program.process.exitStatus() == QProcess::NormalExit && program.process.exitCode() == 1,
                 qPrintable(said));
        QVERIFY2(said.count(unsavedLine(prefs, EFBIG)) == 1, qPrintable(said));
        QCOMPARE(readAll(prefs), old);
        QCOMPARE(entriesOf(program.data()), (QStringList{QStringLiteral(".running.lock"), QLatin1String(kPrefsFileName)}));
    }

    // The preferences where their folder takes no new file: written over in
    // place, the journal whole before the file is touched. A failure in the
    // write, the sync or under a file-size limit leaves the old bytes, and
    // no journal, where the state folder can be had and where it cannot
    // (the old bytes then come back from memory). An old file longer than
    // the new one ends where the new one does.
    void writeInPlace_data() {
        QTest::addColumn<int>("oldSize");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("sizeLimit"); // 0: none
        QTest::addColumn<bool>("stateFolder");
        QTest::addColumn<int>("error"); // 0: written
        QTest::newRow("old file longer than the new") << 9000 << "" << 0 << true << 0;
        QTest::newRow("old file shorter than the new") << 100 << "" << 0 << true << 0;
        QTest::newRow("no state folder") << 9000 << "" << 0 << false << 0;
        QTest::newRow("full disk in the write") << 9000 << "write" << 0 << true << ENOSPC;
        QTest::newRow("the sync fails") << 9000 << "sync" << 0 << true << EIO;
        QTest::newRow("file-size limit cuts the journal") << 100 << "" << 4150 << true << EFBIG;
        QTest::newRow("no state folder, full disk in the write") << 9000 << "write" << 0 << false << ENOSPC;
        QTest::newRow("no state folder, the sync fails") << 100 << "sync" << 0 << false << EIO;
        QTest::newRow("no state folder, file-size limit") << 9000 << "" << 5000 << false << EFBIG;
    }
    void writeInPlace() {
        QFETCH(int, oldSize);
        QFETCH(QString, fault);
        QFETCH(int, sizeLimit);
        QFETCH(bool, stateFolder);
        QFETCH(int, error);
        QuitSignals::catchFileSizeLimit(); // as the program's start-up does
        QTemporaryDir dir;
        const QDir where(dir.path());
        QVERIFY(where.mkpath(QStringLiteral("data")));
        const QString data = where.filePath(QStringLiteral("data"));
        const QString prefs = QDir(data).filePath(QLatin1String(kPrefsFileName));
        const QByteArray old(oldSize, 'o');
        writeAll(prefs, old);
        // A state folder to be made, or none to be had (a file is in its way).
        writeAll(where.filePath(QStringLiteral("a file")), "");
        const QString state = where.filePath(stateFolder ? QStringLiteral("state") : QStringLiteral("a file/state"));
        Environment env;
        env.set("XDG_STATE_HOME", QFile::encodeName(state));
        struct stat before = {};
        QCOMPARE(::stat(QFile::encodeName(prefs).constData(), &before), 0);
        test::FolderTakingNoNewFile refusing(data);
        QVERIFY(refusing.active());

        // Looked at as the file is first written: the journal is whole then.
        QStringList journalsAtTheWrite{QStringLiteral("not looked at")};
        QByteArray journalAtTheWrite;
        g_atTheWriteInPlace = [&](int) {
            journalsAtTheWrite = entriesOf(journalsIn(state));
            if (journalsAtTheWrite.size() == 1)
                journalAtTheWrite = readAll(QDir(journalsIn(state)).filePath(journalsAtTheWrite.first()));
        };
        FailingCalls& failing = fault == QLatin1String("write") ? g_failingWrite : g_failingFileSync;
        if (!fault.isEmpty()) failing = {before.st_ino, 1, error};
        int said = -1;
        WholeFile::WriteResult result;
        {
            std::optional<test::FileSizeLimit> limit;
            if (sizeLimit) limit.emplace(rlim_t(sizeLimit));
            result = WholeFile::Write(prefs, aGame(), WholeFile::AtALink::WriteItsTarget, &said);
        }
        g_atTheWriteInPlace = {};
        g_failingWrite = g_failingFileSync = {};

        QCOMPARE(int(result), int(error ? WholeFile::WriteResult::Failed : WholeFile::WriteResult::Written));
        QCOMPARE(said, error);
        QCOMPARE(readAll(prefs), error ? old : aGame());
        struct stat after = {};
        QCOMPARE(::stat(QFile::encodeName(prefs).constData(), &after), 0);
        QCOMPARE(after.st_ino, before.st_ino);
        QCOMPARE(entriesOf(data), QStringList{QLatin1String(kPrefsFileName)});
        if (sizeLimit && stateFolder) return; // the file was never written
        if (!stateFolder) {
            QVERIFY(!QFileInfo::exists(state));
            return;
        }
        QCOMPARE(journalsAtTheWrite.size(), 1);
        QVERIFY(journalAtTheWrite.endsWith(aGame()));
        QCOMPARE(entriesOf(journalsIn(state)), QStringList());
        // Made for the player alone.
        QCOMPARE(QFileInfo(state).permissions() & 0x0777, QFileDevice::Permissions(0x0700));
        QCOMPARE(QFileInfo(journalsIn(state)).permissions() & 0x0777, QFileDevice::Permissions(0x0700));
    }

    // Where the journals go: $XDG_STATE_HOME when it is absolute, else
    // ~/.local/state, made (mode 0700) when missing.
    void journalFolder_data() {
        QTest::addColumn<QByteArray>("stateHome"); // null: unset
        QTest::addColumn<QString>("expected");     // below the test's folder
        QTest::newRow("absolute") << QByteArray("@/state") << QStringLiteral("state");
        QTest::newRow("relative, ignored") << QByteArray("state") << QStringLiteral("home/.local/state");
        QTest::newRow("unset") << QByteArray() << QStringLiteral("home/.local/state");
    }
    void journalFolder() {
        QFETCH(QByteArray, stateHome);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        const QDir where(dir.path());
        QVERIFY(where.mkpath(QStringLiteral("data")) && where.mkpath(QStringLiteral("home")));
        const QString data = where.filePath(QStringLiteral("data"));
        const QString prefs = QDir(data).filePath(QLatin1String(kPrefsFileName));
        writeAll(prefs, "the old game");
        Environment env;
        env.set("HOME", QFile::encodeName(where.filePath(QStringLiteral("home"))));
        env.set("XDG_STATE_HOME", stateHome.replace('@', QFile::encodeName(dir.path())));
        const QString state = where.filePath(expected);
        QStringList journals;
        g_atTheWriteInPlace = [&](int) { journals = entriesOf(journalsIn(state)); };
        {
            test::FolderTakingNoNewFile refusing(data);
            QVERIFY(refusing.active());
            QCOMPARE(int(WholeFile::Write(prefs, aGame(), WholeFile::AtALink::WriteItsTarget)),
                     int(WholeFile::WriteResult::Written));
        }
        g_atTheWriteInPlace = {};
        QCOMPARE(journals.size(), 1);
        QCOMPARE(QFileInfo(journalsIn(state)).permissions() & 0x0777, QFileDevice::Permissions(0x0700));
    }

    // A write in place whose old bytes cannot be put back either keeps its
    // journal: a start writes the new bytes again, onto that same file only.
    // A journal whose file was replaced since is dropped, and so is one whose
    // file was saved since, or whose inode number a newer file took (ext4
    // gives a freed one out again at once); one for another data folder's
    // preferences waits for that folder's start. A replay that fails says so
    // on stderr and keeps the journal for the next start.
    void journalReplayedOntoItsOwnFileOnly_data() {
        QTest::addColumn<QString>("since");
        QTest::newRow("nothing") << "";
        QTest::newRow("the file replaced") << "replaced";
        QTest::newRow("another data folder starts") << "another folder";
        QTest::newRow("saved since by a new file") << "saved";
        QTest::newRow("its inode number taken by a newer file") << "inode taken";
        QTest::newRow("a start meets a full disk") << "full disk";
    }
    void journalReplayedOntoItsOwnFileOnly() {
        QFETCH(QString, since);
        QTemporaryDir dir;
        const QDir where(dir.path());
        QVERIFY(where.mkpath(QStringLiteral("data")) && where.mkpath(QStringLiteral("other data")));
        const QString data = where.filePath(QStringLiteral("data"));
        const QString prefs = QDir(data).filePath(QLatin1String(kPrefsFileName));
        const QString otherPrefs = where.filePath(QStringLiteral("other data/") + QLatin1String(kPrefsFileName));
        writeAll(prefs, "the old game, longer than the new one......" + QByteArray(5000, 'o'));
        writeAll(otherPrefs, "another player's game");
        const QString state = where.filePath(QStringLiteral("state"));
        Environment env;
        env.set("XDG_STATE_HOME", QFile::encodeName(state));
        struct stat before = {};
        QCOMPARE(::stat(QFile::encodeName(prefs).constData(), &before), 0);
        {
            test::FolderTakingNoNewFile refusing(data);
            QVERIFY(refusing.active());
            g_failingWrite = {before.st_ino, -1, EIO};
            int said = 0;
            QCOMPARE(int(WholeFile::Write(prefs, aGame(), WholeFile::AtALink::WriteItsTarget, &said)),
                     int(WholeFile::WriteResult::Failed));
            g_failingWrite = {};
            QCOMPARE(said, EIO);
        }
        QCOMPARE(entriesOf(journalsIn(state)).size(), 1);
        const QString journal = QDir(journalsIn(state)).filePath(journalNameOf(prefs));
        QVERIFY(QFileInfo::exists(journal));

        QByteArray expected = aGame();
        if (since == QLatin1String("saved")) {
            QCOMPARE(int(WholeFile::Write(prefs, "a game written since", WholeFile::AtALink::WriteItsTarget)),
                     int(WholeFile::WriteResult::Written));
            QCOMPARE(entriesOf(journalsIn(state)), QStringList());
            expected = "a game written since";
        } else if (since == QLatin1String("inode taken")) {
            // As if the newer file had the old one's inode number: its journal
            // names the newer file's device and inode.
            writeAll(data + QStringLiteral("/new"), "a game written since");
            QVERIFY(QFile::remove(prefs) && QFile::rename(data + QStringLiteral("/new"), prefs));
            struct stat newer = {};
            QCOMPARE(::stat(QFile::encodeName(prefs).constData(), &newer), 0);
            QByteArray record = readAll(journal);
            const QByteArray was = '\n' + QByteArray::number(quint64(before.st_dev)) + ' ' +
                                   QByteArray::number(quint64(before.st_ino)) + ' ';
            QVERIFY(record.contains(was));
            record.replace(was, '\n' + QByteArray::number(quint64(newer.st_dev)) + ' ' +
                                    QByteArray::number(quint64(newer.st_ino)) + ' ');
            QVERIFY(QFile::remove(journal));
            const QString taken = QDir(journalsIn(state)).filePath(journalNameOf(prefs));
            writeAll(taken, record);
            QVERIFY(QFile::setPermissions(taken, QFile::ReadOwner | QFile::WriteOwner));
            expected = "a game written since";
        } else if (since == QLatin1String("full disk")) {
            const QByteArray untouched = readAll(prefs);
            g_failingWrite = {before.st_ino, -1, ENOSPC};
            StderrCapture stderrOf;
            WholeFile::ReplayInPlaceJournal(data);
            const QByteArray said = stderrOf.end();
            g_failingWrite = {};
            QCOMPARE(readAll(prefs), untouched);
            QVERIFY(QFileInfo::exists(journal));
            QVERIFY2(said.startsWith("brixolan: the journal \"" + QFile::encodeName(journal) + '"') &&
                         said.endsWith(QByteArray(": ") + std::strerror(ENOSPC) + '\n') &&
                         said.count('\n') == 1,
                     said.constData());
        } else if (since == QLatin1String("replaced")) {
            writeAll(data + QStringLiteral("/new"), "a game written since");
            QVERIFY(QFile::remove(prefs) && QFile::rename(data + QStringLiteral("/new"), prefs));
            expected = "a game written since";
        } else if (since == QLatin1String("another folder")) {
            const QByteArray untouched = readAll(prefs);
            WholeFile::ReplayInPlaceJournal(where.filePath(QStringLiteral("other data")));
            QCOMPARE(entriesOf(journalsIn(state)).size(), 1);
            QCOMPARE(readAll(prefs), untouched);
            QCOMPARE(readAll(otherPrefs), QByteArray("another player's game"));
        }
        WholeFile::ReplayInPlaceJournal(data);
        QCOMPARE(readAll(prefs), expected);
        QCOMPARE(entriesOf(journalsIn(state)), QStringList());
        QCOMPARE(readAll(otherPrefs), QByteArray("another player's game"));
    }

    // The program itself, its preferences in a data folder that takes no new
    // file: its quit's write in place is killed just before each of its
    // steps, or meets a full disk or a file-size limit. The next start finds
    // the old game or the new one, never a first launch's defaults, and
    // leaves no journal behind.
    void writeInPlaceOnTheRealProgram_data() {
        QTest::addColumn<QString>("inject");   // strace's, on the calls at `on`
        QTest::addColumn<QString>("on");       // "prefs" or "journal"
        QTest::addColumn<int>("sizeLimit");    // 0: none
        QTest::addColumn<bool>("journalLeft"); // after the cut-short quit
        QTest::newRow("killed as the journal is named")
            << "rename:signal=KILL:when=1" << "" << 0 << false;
        QTest::newRow("killed before the write") << "pwrite64:signal=KILL" << "prefs" << 0 << true;
        QTest::newRow("killed before the truncate") << "ftruncate:signal=KILL" << "prefs" << 0 << true;
        QTest::newRow("killed before the sync") << "fsync:signal=KILL" << "prefs" << 0 << true;
        QTest::newRow("killed before the journal goes") << "unlink,unlinkat:signal=KILL" << "journal" << 0 << true;
        QTest::newRow("full disk in the write") << "pwrite64:error=ENOSPC:when=1" << "prefs" << 0 << false;
        QTest::newRow("file-size limit") << "" << "" << 1000 << false;
    }
    void writeInPlaceOnTheRealProgram() {
        QFETCH(QString, inject);
        QFETCH(QString, on);
        QFETCH(int, sizeLimit);
        QFETCH(bool, journalLeft);
        if (!inject.isEmpty() && QStandardPaths::findExecutable(QStringLiteral("strace")).isEmpty())
            QSKIP("no strace here to cut the write short (scripts/setup.sh --with-tests installs it)");
        RealProgram program;
        QVERIFY(program.makeFolders());
        const QString prefs = QDir(program.data()).filePath(QLatin1String(kPrefsFileName));
        const QByteArray old =
            readAll(QStringLiteral(BRIXOLAN_BENCH_DIR "/game-in-progress-prefs.txt"));
        QVERIFY(old.size() > 1000);
        writeAll(prefs, old);
        writeAll(QDir(program.data()).filePath(QStringLiteral(".running.lock")), "");
        const QStringList dataBefore = entriesOf(program.data());
        struct stat item = {};
        QCOMPARE(::stat(QFile::encodeName(prefs).constData(), &item), 0);
        const QString journals = program.path(QStringLiteral(".local/state/") + QLatin1String(Fncts::AppIdentifier));
        const QString journal = QDir(journals).filePath(QStringLiteral("%1-%2.redo").arg(item.st_dev).arg(item.st_ino));
        test::FolderTakingNoNewFile refusing(program.data());
        QVERIFY(refusing.active());

        if (!inject.isEmpty())
            program.launcher = QStringList{QStringLiteral("strace"), QStringLiteral("-f"), QStringLiteral("-qq"),
                                           QStringLiteral("-o"), QStringLiteral("/dev/null"), QStringLiteral("-e"),
                                           QStringLiteral("inject=") + inject};
        // strace 6.1 matches a rename by its first name only, a temporary's
        // here: the journal's is the program's first rename (its socket is
        // put in place by a link).
        if (!on.isEmpty()) program.launcher << QStringLiteral("-P") << (on == QLatin1String("prefs") ? prefs : journal);
        QVERIFY2(program.startAndWait([sizeLimit] {
                     if (!sizeLimit) return;
                     rlimit limit = {};
                     ::getrlimit(RLIMIT_FSIZE, &limit);
                     limit.rlim_cur = rlim_t(sizeLimit);
                     ::setrlimit(RLIMIT_FSIZE, &limit);
                 }),
                 program.process.readAll().constData());
        QVERIFY(program.terminate());
        const QByteArray firstSaid = program.process.readAll();
        if (inject.contains(QLatin1String("KILL"))) QCOMPARE(program.process.exitStatus(), QProcess::CrashExit);
        // Killed between the journal's temporary and its name: the temporary
        // is there until the next start.
        if (inject.startsWith(QLatin1String("rename"))) {
            const QStringList left = entriesOf(journals);
            QCOMPARE(left.size(), 1);
            QVERIFY(left.first().startsWith(QLatin1String(".Brixolan-")));
        }
        QCOMPARE(QFileInfo::exists(journal), journalLeft);
        if (!journalLeft) QCOMPARE(readAll(prefs), old);
        // The journal holds the whole new preferences: the same game.
        const QByteArray written = readAll(journal).mid(readAll(journal).indexOf("Date Launch :@: "));
        if (journalLeft) QCOMPARE(gameOf(written), gameOf(old));
        QVERIFY2(!gameOf(old).isEmpty(), firstSaid.constData());

        // The next start, as the player's.
        program.launcher.clear();
        program.process.setChildProcessModifier({});
        QVERIFY2(program.startAndWait(), program.process.readAll().constData());
        // What its start-up read: the old bytes, or the new ones whole.
        QCOMPARE(readAll(prefs), journalLeft ? written : old);
        QCOMPARE(entriesOf(journals), QStringList());
        QVERIFY(program.terminate());
        QVERIFY2(program.process.exitStatus() == QProcess::NormalExit && program.process.exitCode() == 0,
                 program.process.readAll().constData());
        QCOMPARE(gameOf(readAll(prefs)), gameOf(old));
        QCOMPARE(entriesOf(program.data()), dataBefore);
        QCOMPARE(entriesOf(journals), QStringList());
    }

    // The order of a write in place's syncs: a folder made on the way to
    // the journals lasts once its parent is synced; the journal (the file,
    // then its name) lasts before the file is touched; the journal's removal
    // is synced last, or after a power cut it could come back and be
    // replayed over a newer file.
    void syncsOfAWriteInPlace_data() {
        QTest::addColumn<bool>("journalFolderThere");
        QTest::addColumn<QStringList>("syncs"); // folders below the test's own folder
        const QString journals = QStringLiteral("state/") + QLatin1String(Fncts::AppIdentifier);
        QTest::newRow("its folders to be made")
            << false << QStringList{".", "state", "the journal", journals, "the file", journals};
        QTest::newRow("its folder there")
            << true << QStringList{"the journal", journals, "the file", journals};
    }
    void syncsOfAWriteInPlace() {
        QFETCH(bool, journalFolderThere);
        QFETCH(QStringList, syncs);
        InPlace at("the old game");
        if (journalFolderThere) QVERIFY(at.makeJournals());
        struct stat file = {};
        QCOMPARE(::stat(QFile::encodeName(at.prefs).constData(), &file), 0);
        const QDir base(QFileInfo(at.dir.path()).canonicalFilePath());
        QStringList seen;
        g_atEverySync = [&](int fd) {
            struct stat item = {};
            if (::fstat(fd, &item) != 0) return;
            if (S_ISDIR(item.st_mode))
                seen << base.relativeFilePath(
                    QFile::symLinkTarget(QStringLiteral("/proc/self/fd/%1").arg(fd)));
            else
                seen << (item.st_ino == file.st_ino ? QStringLiteral("the file")
                                                    : QStringLiteral("the journal"));
        };
        WholeFile::WriteResult result;
        {
            test::FolderTakingNoNewFile refusing(at.data);
            QVERIFY(refusing.active());
            result = WholeFile::Write(at.prefs, aGame(), WholeFile::AtALink::WriteItsTarget);
        }
        g_atEverySync = {};
        QCOMPARE(int(result), int(WholeFile::WriteResult::Written));
        QCOMPARE(seen, syncs);
    }

    // A journal is replayed whole or not at all: cut at any length, it is
    // dropped and the file stays as it is.
    void aJournalCutShortIsNeverReplayed() {
        const QByteArray old = "the old game";
        InPlace at(old);
        QVERIFY(at.leaveAJournal());
        const QString journal = at.journal();
        const QByteArray whole = readAll(journal);
        QVERIFY(whole.endsWith(aGame()));
        g_syncsSkipped = true;
        const auto syncAgain = qScopeGuard([] { g_syncsSkipped = false; });
        for (qsizetype length = 0; length < whole.size(); ++length) {
            writeAll(journal, whole.left(length));
            WholeFile::ReplayInPlaceJournal(at.data);
            if (readAll(at.prefs) != old || QFileInfo::exists(journal))
                QFAIL(qPrintable(QStringLiteral("a journal cut to %1 of its %2 bytes was replayed or kept")
                                     .arg(length)
                                     .arg(whole.size())));
        }
        writeAll(journal, whole);
        WholeFile::ReplayInPlaceJournal(at.data);
        QCOMPARE(readAll(at.prefs), aGame());
        QCOMPARE(entriesOf(at.journals()), QStringList());
    }

    // Whatever stands at a journal's name and is no journal of the player's
    // (a folder, a FIFO, a socket, a link, another user's file) blocks no
    // save: a write in place takes it out of the way, and so does a start.
    // A folder with something in it is moved aside, its content kept.
    void inTheWayAtTheJournalsName_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("atStart"); // else at a save
        for (const char* kind : {"folder", "folder with a file", "FIFO", "socket", "link to a file",
                                 "link to nothing", "another user's file"})
            for (const bool atStart : {false, true})
                QTest::addRow("%s, %s", kind, atStart ? "a start" : "a save")
                    << QString::fromLatin1(kind) << atStart;
    }
    void inTheWayAtTheJournalsName() {
        QFETCH(QString, kind);
        QFETCH(bool, atStart);
        if (kind == QLatin1String("another user's file") && !test::runningAsRoot())
            QSKIP("only root can give a file to another user; the run as root covers it");
        const QByteArray old = "the old game";
        InPlace at(old);
        QVERIFY(at.makeJournals());
        const QString name = journalNameOf(at.prefs);
        const QString journal = at.journal();
        const QByteArray path = QFile::encodeName(journal);
        const QString elsewhere = QDir(at.dir.path()).filePath(QStringLiteral("elsewhere"));
        writeAll(elsewhere, "kept");
        if (kind.startsWith(QLatin1String("folder"))) {
            QVERIFY(QDir().mkdir(journal));
            if (kind.endsWith(QLatin1String("file")))
                writeAll(QDir(journal).filePath(QStringLiteral("f")), "kept");
        } else if (kind == QLatin1String("FIFO")) {
            QCOMPARE(::mkfifo(path.constData(), 0600), 0);
        } else if (kind == QLatin1String("socket")) {
            const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
            sockaddr_un address = {};
            address.sun_family = AF_UNIX;
            QVERIFY(size_t(path.size()) < sizeof address.sun_path);
            std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
            QCOMPARE(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
            ::close(fd);
        } else if (kind == QLatin1String("link to a file")) {
            QVERIFY(QFile::link(elsewhere, journal));
        } else if (kind == QLatin1String("link to nothing")) {
            QVERIFY(QFile::link(elsewhere + QStringLiteral("-gone"), journal));
        } else {
            writeAll(journal, "theirs");
            const passwd* nobody = ::getpwnam("nobody");
            QVERIFY(nobody);
            QCOMPARE(::chown(path.constData(), nobody->pw_uid, nobody->pw_gid), 0);
        }

        if (atStart) {
            WholeFile::ReplayInPlaceJournal(at.data);
            QCOMPARE(readAll(at.prefs), old);
        } else {
            test::FolderTakingNoNewFile refusing(at.data);
            QVERIFY(refusing.active());
            int said = -1;
            QCOMPARE(int(WholeFile::Write(at.prefs, aGame(), WholeFile::AtALink::WriteItsTarget, &said)),
                     int(WholeFile::WriteResult::Written));
            QCOMPARE(said, 0);
            QCOMPARE(readAll(at.prefs), aGame());
        }
        const QStringList left = entriesOf(at.journals());
        if (kind == QLatin1String("folder with a file")) {
            QCOMPARE(left.size(), 1);
            QVERIFY2(left.first().startsWith(name + QStringLiteral(".in-the-way-")),
                     qPrintable(left.first()));
            QCOMPARE(readAll(QDir(at.journals()).filePath(left.first() + QStringLiteral("/f"))),
                     QByteArray("kept"));
        } else {
            QCOMPARE(left, QStringList());
        }
        QCOMPARE(readAll(elsewhere), QByteArray("kept"));
    }

    // A journal that cannot be written (its folder refuses a new file) fails
    // the save before the file is touched, and the failure names the journal.
    void aJournalThatCannotBeWrittenIsNamed() {
        const QByteArray old = "the old game";
        InPlace at(old);
        QVERIFY(at.makeJournals());
        test::FolderTakingNoNewFile refusingData(at.data), refusingJournals(at.journals());
        QVERIFY(refusingData.active() && refusingJournals.active());
        int said = 0;
        QString failed;
        QCOMPARE(int(WholeFile::Write(at.prefs, aGame(), WholeFile::AtALink::WriteItsTarget, &said, &failed)),
                 int(WholeFile::WriteResult::Failed));
        QVERIFY2(said == EPERM || said == EACCES, std::strerror(said));
        QCOMPARE(failed, at.journal());
        QCOMPARE(readAll(at.prefs), old);
    }

    // A full file system under the journal's folder only (a few KiB of
    // tmpfs): the write in place, which fits, goes on with the old bytes in
    // memory, and says so on stderr. For root and for an ordinary user.
    void noRoomForTheJournal_data() {
        QTest::addColumn<bool>("asNobody");
        QTest::newRow("the player") << false;
        QTest::newRow("nobody") << true;
    }
    void noRoomForTheJournal() {
        QFETCH(bool, asNobody);
        const QByteArray old(aGame().size(), 'o');
        if (test::inChildRow()) {
            saveWithNoRoomForTheJournal(qEnvironmentVariable(kNoRoomFolder), old);
            return;
        }
        if (!test::runningAsRoot())
            QSKIP("mounting a small file system needs root; the run as root covers it");
        InPlace at(old);
        QVERIFY(at.makeJournals());
        const passwd* nobody = ::getpwnam("nobody");
        QVERIFY(nobody);
        const uid_t uid = asNobody ? nobody->pw_uid : ::geteuid();
        const gid_t gid = asNobody ? nobody->pw_gid : ::getegid();
        const QByteArray journals = QFile::encodeName(at.journals());
        const QByteArray options =
            "size=4k,mode=0700,uid=" + QByteArray::number(uid) + ",gid=" + QByteArray::number(gid);
        if (::mount("tmpfs", journals.constData(), "tmpfs", MS_NOSUID | MS_NODEV | MS_NOEXEC,
                    options.constData()) != 0)
            QSKIP(qPrintable(QStringLiteral("no tmpfs can be mounted here: ") +
                             QString::fromLocal8Bit(std::strerror(errno))));
        const auto unmount = qScopeGuard([&] { ::umount2(journals.constData(), MNT_DETACH); });
        // Full: not one more byte fits.
        const QString filler = QDir(at.journals()).filePath(QStringLiteral("filler"));
        {
            QFile f(filler);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
            while (f.write(QByteArray(512, 'f')) > 0) {
            }
        }
        QCOMPARE(::chown(QFile::encodeName(filler).constData(), uid, gid), 0);
        for (const QString& item : {at.dir.path(), at.data, at.prefs, at.state})
            QCOMPARE(::chown(QFile::encodeName(item).constData(), uid, gid), 0);
        if (!asNobody) {
            saveWithNoRoomForTheJournal(at.dir.path(), old);
            return;
        }
        test::ChildSetup setup;
        setup.asNobody = true;
        setup.environment.insert(QLatin1String(kNoRoomFolder), at.dir.path());
        BRIXOLAN_VERIFY_ROW_IN_CHILD(setup);
        QCOMPARE(readAll(at.prefs), aGame());
    }
    static void saveWithNoRoomForTheJournal(const QString& folder, const QByteArray& old) {
        const QDir where(folder);
        const QString data = where.filePath(QStringLiteral("data"));
        const QString prefs = QDir(data).filePath(QLatin1String(kPrefsFileName));
        Environment env;
        env.set("XDG_STATE_HOME", QFile::encodeName(where.filePath(QStringLiteral("state"))));
        QCOMPARE(readAll(prefs), old);
        test::FolderTakingNoNewFile refusing(data);
        QVERIFY(refusing.active());
        StderrCapture stderrOf;
        int error = -1;
        const WholeFile::WriteResult result =
            WholeFile::Write(prefs, aGame(), WholeFile::AtALink::WriteItsTarget, &error);
        const QByteArray said = stderrOf.end();
        QVERIFY2(result == WholeFile::WriteResult::Written, std::strerror(error));
        QCOMPARE(readAll(prefs), aGame());
        QVERIFY2(said.startsWith("brixolan: no room for the journal") &&
                     said.contains(std::strerror(ENOSPC)) && said.count('\n') == 1,
                 said.constData());
        QCOMPARE(entriesOf(journalsIn(where.filePath(QStringLiteral("state")))),
                 QStringList{QStringLiteral("filler")});
    }

    // Two copies of the program (two data folders) keep their journals in
    // one folder: the start of one never sweeps away the other's journal
    // while it is a named temporary, between its link and its rename. A
    // leftover is swept by a start that meets no write.
    void twoDataFoldersShareTheJournalFolder() {
        InPlace at("the old game");
        QVERIFY(at.makeJournals());
        const QString leftover = QDir(at.journals()).filePath(QStringLiteral(".Brixolan-0123abcd.tmp"));
        writeAll(leftover, "cut short");
        const QString otherData = QDir(at.dir.path()).filePath(QStringLiteral("other data"));
        QVERIFY(QDir().mkpath(otherData));
        writeAll(QDir(otherData).filePath(QLatin1String(kPrefsFileName)), "another player's game");
        QStringList atTheRename;
        g_atTheRename = [&](const char*) {
            atTheRename = entriesOf(at.journals());
            WholeFile::ReplayInPlaceJournal(otherData);
        };
        WholeFile::WriteResult result;
        {
            test::FolderTakingNoNewFile refusing(at.data);
            QVERIFY(refusing.active());
            result = WholeFile::Write(at.prefs, aGame(), WholeFile::AtALink::WriteItsTarget);
        }
        g_atTheRename = {};
        // The other copy's start ran while the journal was a named temporary.
        QCOMPARE(atTheRename.size(), 2);
        QCOMPARE(int(result), int(WholeFile::WriteResult::Written));
        QCOMPARE(readAll(at.prefs), aGame());
        QCOMPARE(entriesOf(at.journals()), QStringList{QStringLiteral(".Brixolan-0123abcd.tmp")});
        WholeFile::ReplayInPlaceJournal(otherData);
        QCOMPARE(entriesOf(at.journals()), QStringList());
    }

    // The program itself, its preferences in a data folder that takes no new
    // file, meets trouble around its journal: a FIFO at the journal's name
    // (swept at the start), a full file system under the journal's folder
    // (the quit saves without the journal, and says so), a journal left by
    // a crash that its start cannot write (said on stderr).
    void journalTroubleOnTheRealProgram_data() {
        QTest::addColumn<QString>("trouble");
        QTest::newRow("a FIFO at the journal's name") << "FIFO";
        QTest::newRow("no room for the journal") << "full";
        QTest::newRow("a replay that fails") << "replay fails";
    }
    void journalTroubleOnTheRealProgram() {
        QFETCH(QString, trouble);
        if (trouble == QLatin1String("full") && !test::runningAsRoot())
            QSKIP("mounting a small file system needs root; the run as root covers it");
        RealProgram program;
        QVERIFY(program.makeFolders());
        const QString prefs = QDir(program.data()).filePath(QLatin1String(kPrefsFileName));
        const QByteArray old =
            readAll(QStringLiteral(BRIXOLAN_BENCH_DIR "/game-in-progress-prefs.txt"));
        QVERIFY(!gameOf(old).isEmpty());
        writeAll(prefs, old);
        writeAll(QDir(program.data()).filePath(QStringLiteral(".running.lock")), "");
        const QString state = program.path(QStringLiteral(".local/state"));
        const QString journals = journalsIn(state);
        QVERIFY(QDir().mkpath(journals));
        QCOMPARE(::chmod(QFile::encodeName(journals).constData(), 0700), 0);
        const QString journal = QDir(journals).filePath(journalNameOf(prefs));
        const QByteArray journalsName = QFile::encodeName(journals);
        bool mounted = false;
        const auto unmount = qScopeGuard([&] {
            if (mounted) ::umount2(journalsName.constData(), MNT_DETACH);
        });
        std::optional<test::FolderTakingNoNewFile> refusing;
        if (trouble == QLatin1String("FIFO")) {
            QCOMPARE(::mkfifo(QFile::encodeName(journal).constData(), 0600), 0);
        } else if (trouble == QLatin1String("full")) {
            mounted = ::mount("tmpfs", journalsName.constData(), "tmpfs", MS_NOSUID | MS_NODEV | MS_NOEXEC,
                              "size=4k,mode=0700") == 0;
            if (!mounted)
                QSKIP(qPrintable(QStringLiteral("no tmpfs can be mounted here: ") + std::strerror(errno)));
            QFile filler(QDir(journals).filePath(QStringLiteral("filler")));
            QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
            while (filler.write(QByteArray(512, 'f')) > 0) {
            }
        } else {
            Environment env;
            env.set("XDG_STATE_HOME", QFile::encodeName(state));
            struct stat item = {};
            QCOMPARE(::stat(QFile::encodeName(prefs).constData(), &item), 0);
            {
                test::FolderTakingNoNewFile refusingNow(program.data());
                QVERIFY(refusingNow.active());
                g_failingWrite = {item.st_ino, -1, EIO};
                WholeFile::Write(prefs, aGame(), WholeFile::AtALink::WriteItsTarget);
                g_failingWrite = {};
            }
            QVERIFY(QFileInfo::exists(journal));
            QCOMPARE(readAll(prefs), old);
        }
        // The start cannot write the preferences: their folder is immutable
        // for root, and so are they where the journal must fail.
        const bool replayFails = trouble == QLatin1String("replay fails");
        if (replayFails)
            QVERIFY(test::runningAsRoot() ? test::setImmutable(prefs, true)
                                          : ::chmod(QFile::encodeName(prefs).constData(), 0444) == 0);
        const auto writable = qScopeGuard([&] {
            if (replayFails)
                test::runningAsRoot() ? void(test::setImmutable(prefs, false))
                                      : void(::chmod(QFile::encodeName(prefs).constData(), 0644));
        });
        refusing.emplace(program.data());
        QVERIFY(refusing->active());

        // All it says from its start on (QVERIFY2 reads its message at once).
        const bool started = program.startAndWait();
        QByteArray said = program.process.readAll();
        QVERIFY2(started, said.constData());
        QVERIFY(program.terminate());
        said += program.process.readAll();
        if (replayFails) {
            QVERIFY2(said.contains("brixolan: the journal \"" + QFile::encodeName(journal) +
                                   "\" could not be written"),
                     said.constData());
            return;
        }
        QVERIFY2(program.process.exitStatus() == QProcess::NormalExit && program.process.exitCode() == 0,
                 said.constData());
        QVERIFY2(!said.contains("could not be written"), said.constData());
        QCOMPARE(said.contains("brixolan: no room for the journal"), trouble == QLatin1String("full"));
        QCOMPARE(gameOf(readAll(prefs)), gameOf(old));
        QCOMPARE(entriesOf(journals),
                 trouble == QLatin1String("full") ? QStringList{QStringLiteral("filler")} : QStringList());
    }
};

BRIXOLAN_TEST_MAIN(TestInterruptedWrites)
#include "tst_interruptedwrites.moc"
