// Writes on the program itself and in a sandbox: start-up removes what an
// older version of a crash left in the data folder, and only there; a quit
// under a file-size limit, or one cut short at each step of its write in
// place, leaves the old game or the whole new one; trouble around the
// journal is swept or said. A sandbox that maps only some owners still
// saves, no save gives anyone a right the old file did not give, and a full
// journal folder blocks no save, for the player or an ordinary user. The
// writer's and the journal's own cases run on the core alone (tests/core/storage).

#include "AsNobody.h"
#include "FileItems.h"
#include "InPlaceWrite.h"
#include "NobodysItems.h"
#include "PlaceSwapper.h"
#include "PrivateXServer.h"
#include "RealProgram.h"
#include "RunTool.h"
#include "ScopedEnvironment.h"
#include "SmallDisk.h"
#include "StderrCapture.h"
#include "TestMain.h"
#include "UnsavedLine.h"
#include "WriteFaults.h"
#include "core/lock/LaunchLock.h"
#include "core/session/DescriptorLimit.h"
#include "core/storage/DataFolderNames.h"
#include "core/storage/WholeFileWriter.h"
#include "launch/SingleInstance.h"

#include <QEventLoop>
#include <QFileSystemWatcher>
#include <QSet>
#include <QSignalSpy>
#include <QMap>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <grp.h>
#include <memory>
#include <optional>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/select.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace brixolan;
using namespace brixolan::test;

namespace {

// Set in the sandboxed child: the file it replaces.
constexpr char kSandboxedFile[] = "BRIXOLAN_TEST_SANDBOXED_FILE";
constexpr int kWaitMs = 60000;
// Set in the child that saves with no room for the journal: its folder.
constexpr char kNoRoomFolder[] = "BRIXOLAN_TEST_NO_ROOM_FOLDER";
// Runs of the program while its data folder is swapped with a link: before
// the start walked once, about two in five changed root's folder.
constexpr int kSwappedRuns = 6;
// Set in nobody's copy after root's: nobody's data folder.
constexpr char kUsersDataFolder[] = "BRIXOLAN_TEST_USERS_DATA_FOLDER";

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

// The fixture's game in progress, laid out as the program's preferences:
// the game the rows expect back. Empty where it cannot be laid out.
QByteArray gameInProgressIn(const RealProgram& program) {
    const QByteArray game = readAll(QStringLiteral(BRIXOLAN_BENCH_DIR "/game-in-progress-prefs.txt"));
    QFile prefs(program.prefs());
    return prefs.open(QIODevice::WriteOnly) && prefs.write(game) == game.size() ? game : QByteArray();
}

} // namespace

class TestInterruptedWrites : public QObject {
    Q_OBJECT

private slots:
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
        const auto [set, said] = runTool(QStringLiteral("setfacl"), {QStringLiteral("-m"), acl, file});
        if (!set) QSKIP(qPrintable(QStringLiteral("this file system keeps no ACL (setfacl: %1)").arg(said)));
        if (groupWriteOff) QVERIFY(runTool(QStringLiteral("chmod"), {QStringLiteral("g-w"), file}).first);
        const QStringList getfacl{QStringLiteral("-c"), QStringLiteral("-E"), QStringLiteral("-p"), file};
        const auto [read, before] = runTool(QStringLiteral("getfacl"), getfacl);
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
        const auto [readAfter, after] = runTool(QStringLiteral("getfacl"), getfacl);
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

    // Root run with another user's HOME makes the lock file and the first
    // preferences in that user's data folder: both are the user's, as the
    // folders root makes there are. The user's next copy takes the lock,
    // writes its record into it, and saves without a change of mode.
    void rootsFilesInAUsersDataFolderAreTheUsers() {
        const auto lockIn = [](const QString& data) {
            return QDir(data).filePath(QStringLiteral(".running.lock"));
        };
        const auto prefsIn = [](const QString& data) {
            return QDir(data).filePath(QLatin1String(kPrefsFileName));
        };
        if (test::inChildRow()) {
            const QString data = qEnvironmentVariable(kUsersDataFolder);
            LaunchLock lock(lockIn(data));
            QCOMPARE(int(lock.tryTake()), int(LaunchLock::Result::Taken));
            QVERIFY(lock.write("nobody's record"));
            QCOMPARE(int(WholeFile::Write(prefsIn(data), aGame(), WholeFile::AtALink::WriteItsTarget)),
                     int(WholeFile::WriteResult::Written));
            return;
        }
        if (!test::runningAsRoot())
            QSKIP("root's files in another user's folder need root: the run as root covers it");
        const passwd* user = test::nobody();
        QVERIFY(user);
        QTemporaryDir home;
        const QString data = QDir(home.path()).filePath(QStringLiteral("data"));
        QVERIFY(QDir().mkpath(data));
        test::giveToNobody(home.path());
        test::giveToNobody(data);
        {
            LaunchLock lock(lockIn(data));
            QCOMPARE(int(lock.tryTake()), int(LaunchLock::Result::Taken));
            QCOMPARE(int(WholeFile::Write(prefsIn(data), "root's game", WholeFile::AtALink::WriteItsTarget)),
                     int(WholeFile::WriteResult::Written));
        }
        QCOMPARE(test::notNobodys(home.path()), QStringList());
        struct stat before = {};
        QCOMPARE(::stat(QFile::encodeName(prefsIn(data)).constData(), &before), 0);
        QCOMPARE(before.st_gid, user->pw_gid);

        test::ChildSetup setup;
        setup.asNobody = true;
        setup.environment.insert(QLatin1String(kUsersDataFolder), data);
        BRIXOLAN_VERIFY_ROW_IN_CHILD(setup);
        QCOMPARE(readAll(lockIn(data)), QByteArray("nobody's record"));
        QCOMPARE(readAll(prefsIn(data)), aGame());
        struct stat after = {};
        QCOMPARE(::stat(QFile::encodeName(prefsIn(data)).constData(), &after), 0);
        QCOMPARE(QString::number(after.st_mode & 07777, 8), QString::number(before.st_mode & 07777, 8));
        QCOMPARE(test::notNobodys(home.path()), QStringList());
    }

    // The program run as root with nobody's HOME while nobody exchanges the
    // data folder with a link of theirs to a folder of root's (renameat2
    // RENAME_EXCHANGE), over and over, from before the start until after the
    // quit, run after run. The start walks to the data folder once and works
    // on what it found (the lock, the sweep, the read, the set-aside, the
    // replay), and the quit's write walks once too: root's folder keeps all
    // it had, not even a name made and removed there, and nobody's folders
    // hold nothing of root's.
    void swapRaceFromTheStartToTheQuit() {
        if (!test::runningAsRoot())
            QSKIP("only root can give links to nobody; the run as root covers it");
        RealProgram program;
        QVERIFY(program.makeFolders());
        const QString data = program.data();
        const QString swap = program.path(QStringLiteral("data/swap"));
        const QString rootsOwn = program.path(QStringLiteral("root's own"));
        QVERIFY(QDir().mkpath(rootsOwn));
        writeAll(program.prefs(), aGame());
        // What the start would lock, sweep, read, set aside or replay there.
        writeAll(QDir(rootsOwn).filePath(QLatin1String(kPrefsFileName)), "root's own");
        writeAll(QDir(rootsOwn).filePath(QStringLiteral(".Brixolan-0123abcd.tmp")), "root's own");
        QCOMPARE(::chmod(QFile::encodeName(rootsOwn).constData(), 0700), 0);
        QVERIFY(QFile::link(rootsOwn, swap));
        // Nobody's home, but for root's own folders in it (the runtime
        // folder, which must be root's, and the folder the link leads to).
        const QStringList roots{program.runtime(), rootsOwn};
        const auto nobodysItems = [&] {
            QStringList items;
            for (const QString& item : itemsUnder(program.home.path()))
                if (std::none_of(roots.cbegin(), roots.cend(),
                                 [&](const QString& r) { return item == r || item.startsWith(r + '/'); }))
                    items << item;
            return items;
        };
        for (const QString& item : nobodysItems()) test::giveToNobody(item);
        test::dateFoldersLongAgo(rootsOwn);
        const QStringList rootsBefore = snapshot(rootsOwn, FolderDates::Compared);

        test::PlaceSwapper swapper(data, swap);
        int answered = 0;
        for (int run = 0; run < kSwappedRuns; ++run) {
            // Started once it answers a later launch at whatever socket it
            // listens on (its reading and its replay are over by then), or
            // once it ends or gives its start up.
            QFileSystemWatcher watcher({program.runtime()});
            QSignalSpy changed(&watcher, &QFileSystemWatcher::directoryChanged);
            program.process.setProcessChannelMode(QProcess::MergedChannels);
            program.start();
            const auto sockets = [&] {
                return QDir(program.runtime()).entryList({QStringLiteral("*.socket")}, QDir::System);
            };
            while (sockets().isEmpty() && program.process.state() != QProcess::NotRunning)
                if (!changed.wait(kWaitMs)) break;
            if (!sockets().isEmpty()) {
                SingleInstance launch(QDir(program.runtime()).filePath(sockets().first()), QString());
                answered += launch.settle({}, kWaitMs) == SingleInstance::Outcome::HandedOff ? 1 : 0;
            }
            if (program.process.state() != QProcess::NotRunning) QVERIFY(program.terminate());
            program.process.readAll();
        }
        const int swaps = swapper.stop();
        qInfo("%d of %d runs answered, %d swaps", answered, kSwappedRuns, swaps);
        QVERIFY(swaps > kSwappedRuns);

        QCOMPARE(snapshot(rootsOwn, FolderDates::Compared), rootsBefore);
        QStringList rootsInNobodys;
        for (const QString& item : nobodysItems()) {
            struct stat st = {};
            if (::lstat(QFile::encodeName(item).constData(), &st) != 0 || st.st_uid != test::nobody()->pw_uid)
                rootsInNobodys << item;
        }
        QCOMPARE(rootsInNobodys, QStringList());
    }

    // The program at its descriptor limit (no descriptor left to open, or
    // one): its quit still writes the game,
    // from the descriptors it keeps in reserve, and ends with status 0.
    void quitAtTheDescriptorLimit_data() {
        QTest::addColumn<int>("spare");
        QTest::newRow("no spare descriptor") << 0;
        QTest::newRow("one spare descriptor") << 1;
    }
    void quitAtTheDescriptorLimit() {
        QFETCH(int, spare);
        RealProgram program;
        QVERIFY(program.makeFolders());
        // A game in progress to replace: the write needs more descriptors
        // than the quit frees by closing its listener.
        const QByteArray old = gameInProgressIn(program);
        QVERIFY(!gameOf(old).isEmpty());
        const bool started = program.startAndWait();
        QVERIFY2(started, program.process.readAll().constData());
        const pid_t pid = program.programPid();
        // The limit bounds a new descriptor's number: set at the lowest one
        // free, no descriptor is left to open (or one).
        QSet<int> open;
        for (const QString& fd : entriesOf(QStringLiteral("/proc/%1/fd").arg(pid))) open.insert(fd.toInt());
        QVERIFY(!open.isEmpty());
        int lowestFree = 0;
        while (open.contains(lowestFree)) ++lowestFree;
        const rlimit limit = {rlim_t(lowestFree + spare), rlim_t(lowestFree + spare)};
        QCOMPARE(::prlimit(pid, RLIMIT_NOFILE, &limit, nullptr), 0);
        QVERIFY(program.terminate());
        const QByteArray said = program.process.readAll();
        QVERIFY2(program.process.exitStatus() == QProcess::NormalExit && program.process.exitCode() == 0,
                 said.constData());
        QVERIFY2(!said.contains("could not be written"), said.constData());
        QVERIFY(readAll(program.prefs()) != old);
        QCOMPARE(gameOf(readAll(program.prefs())), gameOf(old));
    }

    // The program itself, its data folder on a full disk (a small tmpfs,
    // filled): its quit writes the game over in place, through the journal,
    // and ends with status 0.
    void fullDiskOnTheRealProgram() {
        if (!test::runningAsRoot())
            QSKIP("mounting a small file system needs root; the run as root covers it");
        RealProgram program;
        QVERIFY(program.makeFolders());
        const test::SmallDisk disk(program.data(), "size=64k");
        if (!disk.mounted()) QSKIP(qPrintable(disk.why()));
        const QString prefs = program.prefs();
        const QByteArray old = gameInProgressIn(program);
        QVERIFY(!gameOf(old).isEmpty());
        writeAll(QDir(program.data()).filePath(QStringLiteral(".running.lock")), "");
        QVERIFY(test::fillUp(QDir(program.data()).filePath(QStringLiteral("filler"))));
        const QStringList dataBefore = entriesOf(program.data());
        struct stat before = {};
        QCOMPARE(::stat(QFile::encodeName(prefs).constData(), &before), 0);

        QVERIFY2(program.startAndWait(), program.process.readAll().constData());
        QVERIFY(program.terminate());
        const QByteArray said = program.process.readAll();
        QVERIFY2(program.process.exitStatus() == QProcess::NormalExit && program.process.exitCode() == 0,
                 said.constData());
        QVERIFY2(!said.contains("could not be written"), said.constData());
        struct stat after = {};
        QCOMPARE(::stat(QFile::encodeName(prefs).constData(), &after), 0);
        QCOMPARE(after.st_ino, before.st_ino);
        QCOMPARE(gameOf(readAll(prefs)), gameOf(old));
        QCOMPARE(entriesOf(program.data()), dataBefore);
        QCOMPARE(entriesOf(journalsIn(program.path(QStringLiteral(".local/state")))), QStringList());
    }

    // The program itself, its home on a disk of its own (a small tmpfs) that
    // fills up during the game: the quit, by TERM or by the quit key, writes
    // the whole new game into the room its start kept, with status 0. Full
    // already at the start, no room can be kept, which the start says once:
    // TERM keeps the old game and one line names the game's file and why
    // (status 1); the quit key keeps the game open and its box says why, and
    // once room is made the next quit writes the game. A quit that writes
    // nothing makes nothing (no state folder).
    void fullDiskDuringAGame_data() {
        QTest::addColumn<bool>("fullAtTheStart");
        QTest::addColumn<bool>("byKeys");
        QTest::newRow("filled during the game, TERM") << false << false;
        QTest::newRow("filled during the game, quit key") << false << true;
        QTest::newRow("full at the start, TERM") << true << false;
        QTest::newRow("full at the start, quit key") << true << true;
    }
    void fullDiskDuringAGame() {
        QFETCH(bool, fullAtTheStart);
        QFETCH(bool, byKeys);
        if (!test::runningAsRoot())
            QSKIP("mounting a small file system needs root; the run as root covers it");
        QString why;
        test::PrivateXServer x;
        if (byKeys && !x.start(why)) QSKIP(qPrintable(why));
        RealProgram program;
        const test::SmallDisk disk(program.home.path(), "size=1m,mode=0700");
        if (!disk.mounted()) QSKIP(qPrintable(disk.why()));
        QVERIFY(program.makeFolders());
        const QByteArray old = gameInProgressIn(program);
        QVERIFY(!gameOf(old).isEmpty());
        const QString filler = program.path(QStringLiteral("filler"));
        const auto fill = [&] { QVERIFY(test::fillUp(filler)); };
        if (byKeys) {
            program.environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
            program.environment.insert(QStringLiteral("DISPLAY"), x.display());
        }
        if (fullAtTheStart) fill();
        QVERIFY2(program.startAndWait(), program.process.readAll().constData());
        unsigned long window = 0;
        if (byKeys) {
            QVERIFY(x.waitForAWindowShown(RealProgram::kWaitMs));
            window = x.shownWindow();
        }
        if (!fullAtTheStart) fill();
        const QString state = program.path(QStringLiteral(".local/state"));
        const QByteArray noRoomLine = "brixolan: no room could be kept in \"" + QFile::encodeName(program.data()) +
                                      "\" for the game's write at the quit (" + std::strerror(ENOSPC) + ')';
        if (byKeys) {
            QVERIFY(x.pressKey(window, "q", true));
            if (fullAtTheStart) {
                // Its box, which the player closes; the game stays open, and
                // still answers a launch.
                QVERIFY(x.waitForAWindowShown(RealProgram::kWaitMs));
                const unsigned long box = x.shownWindow();
                QVERIFY(box != window);
                QVERIFY(x.pressKey(box, "Return", false));
                QVERIFY2(program.waitUntilAnswering(), program.process.readAll().constData());
                QCOMPARE(readAll(program.prefs()), old);
                QVERIFY(!QFileInfo::exists(state));
                QVERIFY(QFile::remove(filler)); // the player makes room
                QVERIFY(x.pressKey(window, "q", true));
            }
            QVERIFY(program.process.waitForFinished(RealProgram::kWaitMs));
        } else {
            QVERIFY(program.terminate());
        }
        const QByteArray said = program.process.readAll();
        QCOMPARE(said.count(noRoomLine), fullAtTheStart ? 1 : 0);
        const bool kept = fullAtTheStart && !byKeys;
        QVERIFY2(program.process.exitStatus() == QProcess::NormalExit && program.process.exitCode() == (kept ? 1 : 0),
                 said.constData());
        QCOMPARE(said.count("brixolan: the game could not be written to \"" + QFile::encodeName(program.prefs()) +
                            "\": no journal could be kept in \"" + QFile::encodeName(journalsIn(state)) +
                            "\": " + std::strerror(ENOSPC) + '\n'),
                 kept ? 1 : 0);
        QCOMPARE(said.count("could not be written"), kept ? 1 : 0);
        if (kept)
            QCOMPARE(readAll(program.prefs()), old);
        else
            QVERIFY(readAll(program.prefs()) != old);
        QCOMPARE(gameOf(readAll(program.prefs())), gameOf(old));
        QCOMPARE(entriesOf(program.data()), (QStringList{QStringLiteral(".running.lock"), QLatin1String(kPrefsFileName)}));
        QVERIFY(!QFileInfo::exists(state));
    }

    // The data folder moved during a game (renamed, or its parent moved away
    // and made again, or renamed while a copy is started for its name): the
    // quit writes into the folder its start holds and has locked, wherever
    // it has gone, never into a folder made at its path since. Removed
    // during a game (rm -rf, or moved onto another file system, which copies
    // it and removes it), the quit writes the game at its path, made anew;
    // the quit key does too, with no box. Either way one line says where the
    // game went, and the program ends with status 0.
    void dataFolderMovedDuringAGame_data() {
        QTest::addColumn<QString>("move");
        QTest::addColumn<bool>("byKeys");
        QTest::newRow("renamed") << "renamed" << false;
        QTest::newRow("renamed, and a copy started at its name") << "another copy" << false;
        QTest::newRow("its parent moved and made again") << "parent" << false;
        QTest::newRow("removed") << "removed" << false;
        QTest::newRow("removed, quit key") << "removed" << true;
    }
    void dataFolderMovedDuringAGame() {
        QFETCH(QString, move);
        QFETCH(bool, byKeys);
        QString why;
        test::PrivateXServer x;
        if (byKeys && !x.start(why)) QSKIP(qPrintable(why));
        RealProgram program;
        QVERIFY(program.makeFolders());
        if (byKeys) {
            program.environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
            program.environment.insert(QStringLiteral("DISPLAY"), x.display());
        }
        const QByteArray old = gameInProgressIn(program);
        QVERIFY(!gameOf(old).isEmpty());
        QVERIFY2(program.startAndWait(), program.process.readAll().constData());
        unsigned long window = 0;
        if (byKeys) {
            QVERIFY(x.waitForAWindowShown(RealProgram::kWaitMs));
            window = x.shownWindow();
        }
        const bool parent = move == QLatin1String("parent");
        const bool removed = move == QLatin1String("removed");
        const QString moved = removed  ? program.data()
                              : parent ? program.path(QStringLiteral("data.moved/")) + DataFolderName()
                                       : program.data() + QStringLiteral(".moved");
        if (removed)
            QVERIFY(QDir(program.data()).removeRecursively());
        else
            QVERIFY(parent ? QDir().rename(program.path(QStringLiteral("data")),
                                           program.path(QStringLiteral("data.moved")))
                           : QDir().rename(program.data(), moved));
        if (parent) QVERIFY(QDir().mkpath(program.data()));
        // Another copy, its own runtime folder: it finds no copy, and makes
        // and holds a data folder at the path.
        std::optional<RealProgram> another;
        if (move == QLatin1String("another copy")) {
            another.emplace();
            QVERIFY(another->makeFolders());
            another->environment.insert(QStringLiteral("HOME"), program.home.path());
            another->environment.insert(QStringLiteral("XDG_DATA_HOME"), program.path(QStringLiteral("data")));
            another->environment.insert(QStringLiteral("XDG_CONFIG_HOME"), program.path(QStringLiteral("config")));
            another->process.setProcessChannelMode(QProcess::MergedChannels);
            another->start();
            QVERIFY2(another->waitUntilAnswering(SingleInstance::serverPathFor(another->runtime(), program.data())),
                     another->process.readAll().constData());
        }
        if (byKeys) {
            QVERIFY(x.pressKey(window, "q", true));
            QVERIFY(program.process.waitForFinished(RealProgram::kWaitMs));
        } else {
            QVERIFY(program.terminate());
        }
        const QByteArray said = program.process.readAll();
        QVERIFY2(program.process.exitStatus() == QProcess::NormalExit && program.process.exitCode() == 0,
                 said.constData());
        QVERIFY2(!said.contains("could not be written"), said.constData());
        const QString written = QDir(moved).filePath(QLatin1String(kPrefsFileName));
        QCOMPARE(said.count("brixolan: the data folder \"" + QFile::encodeName(program.data()) + "\" was " +
                            (removed ? "removed" : "moved") + " during the game: the game is written to \"" +
                            QFile::encodeName(written) + "\"\n"),
                 1);
        QVERIFY(readAll(written) != old);
        QCOMPARE(gameOf(readAll(written)), gameOf(old));
        if (!removed) QVERIFY(!QFileInfo::exists(program.prefs()));
        if (another) {
            QVERIFY(another->terminate());
            QCOMPARE(another->process.exitCode(), 0);
            QCOMPARE(gameOf(readAll(written)), gameOf(old));
        }
    }

    // The program started under each descriptor limit from 8 to a few above
    // what a whole run needs, the hard limit with the soft one or above it:
    // below, one line names the limit and what the game needs, status 1,
    // before any window (a display is there to be opened) and before the
    // data folder is touched, the game byte for byte as it was; at or above,
    // the game starts whole, and its quit key (on X) and TERM each write it,
    // status 0. A soft limit under a higher hard one is raised first.
    void lowDescriptorLimitAtTheStart_data() {
        QTest::addColumn<bool>("onX");
        QTest::addColumn<int>("soft");
        QTest::addColumn<int>("hard");
        const int needed = int(DescriptorLimit::kNeeded);
        for (int limit = 8; limit < needed; ++limit)
            QTest::addRow("refused at %d", limit) << true << limit << limit;
        QTest::addRow("refused at 8 under %d", needed - 1) << true << 8 << needed - 1;
        for (const bool onX : {false, true}) {
            const char* where = onX ? "on X" : "offscreen";
            for (const int limit : {needed, needed + 1, needed + 8})
                QTest::addRow("%s at %d", where, limit) << onX << limit << limit;
            QTest::addRow("%s at 16 under %d", where, needed) << onX << 16 << needed;
            QTest::addRow("%s at 16 under 4096", where) << onX << 16 << 4096;
        }
    }
    void lowDescriptorLimitAtTheStart() {
        QFETCH(bool, onX);
        QFETCH(int, soft);
        QFETCH(int, hard);
        const bool refused = rlim_t(hard) < DescriptorLimit::kNeeded;
        RealProgram program;
        test::PrivateXServer* x = nullptr;
        if (onX) {
            // A refusal needs no display: one is given where there is one.
            QString why;
            x = xServer(why);
            if (!x && !refused) QSKIP(qPrintable(why));
            if (x) {
                program.environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
                program.environment.insert(QStringLiteral("DISPLAY"), x->display());
            }
        }
        QVERIFY(program.makeFolders());
        const QByteArray old = gameInProgressIn(program);
        QVERIFY(!gameOf(old).isEmpty());
        const auto limited = [soft, hard] {
            const rlimit low = {rlim_t(soft), rlim_t(hard)};
            ::setrlimit(RLIMIT_NOFILE, &low);
        };
        if (refused) {
            program.process.setProcessChannelMode(QProcess::MergedChannels);
            program.start({}, {}, limited);
            QVERIFY(program.process.waitForFinished(RealProgram::kWaitMs));
            QCOMPARE(program.process.readAll(), "brixolan: the limit of open files (RLIMIT_NOFILE) is " +
                                                    QByteArray::number(hard) + ", and Brixolan needs " +
                                                    QByteArray::number(qulonglong(DescriptorLimit::kNeeded)) +
                                                    ": it does not start\n");
            QCOMPARE(program.process.exitStatus(), QProcess::NormalExit);
            QCOMPARE(program.process.exitCode(), 1);
            QVERIFY(!x || !x->waitForAWindowShown(0));
            QCOMPARE(readAll(program.prefs()), old);
            QCOMPARE(entriesOf(program.data()), QStringList{QLatin1String(kPrefsFileName)});
            return;
        }
        for (const bool byKey : {false, true}) {
            if (byKey && !x) break;
            writeAll(program.prefs(), old);
            // The run before's windows gone, only this one's are waited for.
            while (x && x->waitForAWindowShown(0)) {
            }
            QVERIFY2(program.startAndWait(limited), program.process.readAll().constData());
            // Raised to the hard limit, but never past FD_SETSIZE, where
            // select() fails.
            const QByteArrayList limits =
                readAll(QStringLiteral("/proc/%1/limits").arg(program.programPid())).split('\n');
            const auto openFiles = std::find_if(limits.cbegin(), limits.cend(), [](const QByteArray& line) {
                return line.startsWith("Max open files");
            });
            QVERIFY(openFiles != limits.cend());
            QCOMPARE(openFiles->simplified().split(' ').mid(3, 2),
                     (QByteArrayList{QByteArray::number(std::max(soft, std::min(hard, FD_SETSIZE))),
                                     QByteArray::number(hard)}));
            if (x) QVERIFY(x->waitForAWindowShown(RealProgram::kWaitMs));
            QByteArray said;
            quitWritesTheGame(program, x, byKey, old, said);
            if (QTest::currentTestFailed()) return;
            QVERIFY2(!said.contains(std::strerror(EMFILE)), said.constData());
        }
    }

    // A game whose descriptor limit is lowered from outside (prlimit), down
    // to where the libraries' own descriptors are all above it: the quit's
    // write has descriptors of its own, kept at the lowest numbers since the
    // start, so the quit key (on X) and TERM each write the game and end the
    // program, status 0.
    void descriptorLimitLoweredDuringAGame_data() {
        QTest::addColumn<bool>("onX");
        QTest::addColumn<bool>("byKey");
        QTest::addColumn<int>("limit");
        for (const int limit : {8, 12, 16, 20}) {
            QTest::addRow("offscreen, TERM at %d", limit) << false << false << limit;
            QTest::addRow("on X, TERM at %d", limit) << true << false << limit;
            QTest::addRow("on X, quit key at %d", limit) << true << true << limit;
        }
    }
    void descriptorLimitLoweredDuringAGame() {
        QFETCH(bool, onX);
        QFETCH(bool, byKey);
        QFETCH(int, limit);
        RealProgram program;
        test::PrivateXServer* x = nullptr;
        if (onX) {
            QString why;
            x = xServer(why);
            if (!x) QSKIP(qPrintable(why));
            program.environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
            program.environment.insert(QStringLiteral("DISPLAY"), x->display());
        }
        QVERIFY(program.makeFolders());
        const QByteArray old = gameInProgressIn(program);
        QVERIFY(!gameOf(old).isEmpty());
        QVERIFY2(program.startAndWait(), program.process.readAll().constData());
        if (x) QVERIFY(x->waitForAWindowShown(RealProgram::kWaitMs));
        const rlimit low = {rlim_t(limit), rlim_t(limit)};
        QCOMPARE(::prlimit(program.programPid(), RLIMIT_NOFILE, &low, nullptr), 0);
        QByteArray said;
        quitWritesTheGame(program, x, byKey, old, said);
    }

    // The program itself under a file-size limit: its quit's write fails and
    // is reported, on stderr too, where the session's journal keeps it (the
    // quit closes the box at once); the program ends by itself, with status
    // 1, and the preferences of the last launch stay byte for byte.
    void fileSizeLimitEndsNoProgram() {
        RealProgram program;
        QVERIFY(program.makeFolders());
        const QString prefs = program.prefs();
        const QByteArray old = gameInProgressIn(program);
        QVERIFY(old.size() > 100);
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

    // The program itself, its preferences in a data folder that takes no new
    // file: its quit's write in place is killed just before each of its
    // steps, or meets a full disk or a file-size limit. The next start finds
    // the old game or the new one, never a first launch's defaults, and
    // leaves no journal behind.
    void writeInPlaceOnTheRealProgram_data() {
        QTest::addColumn<QString>("inject");   // strace's, on the calls at `on`
        QTest::addColumn<QString>("on");       // "prefs", "journal" or "journals" (its folder)
        QTest::addColumn<int>("sizeLimit");    // 0: none
        QTest::addColumn<bool>("journalLeft"); // after the cut-short quit
        QTest::newRow("killed as the journal is named")
            << "linkat:signal=KILL:when=1" << "journals" << 0 << false;
        QTest::newRow("killed before the write") << "pwrite64:signal=KILL" << "prefs" << 0 << true;
        QTest::newRow("killed before the truncate") << "ftruncate:signal=KILL" << "prefs" << 0 << true;
        QTest::newRow("killed before the sync") << "fsync:signal=KILL" << "prefs" << 0 << true;
        QTest::newRow("killed before the journal goes") << "unlink,unlinkat:signal=KILL" << "journals" << 0 << true;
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
        const QByteArray old = gameInProgressIn(program);
        QVERIFY(old.size() > 1000);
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
        // The journal is named by a link made in its folder's descriptor.
        if (!on.isEmpty())
            program.launcher << QStringLiteral("-P")
                             << (on == QLatin1String("prefs")      ? prefs
                                 : on == QLatin1String("journals") ? journals
                                                                   : journal);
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
        // Killed before the journal has a name: nothing of it is left.
        if (inject.startsWith(QLatin1String("linkat"))) QCOMPARE(entriesOf(journals), QStringList());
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

    // A full file system under the journal's folder only (a few KiB of
    // tmpfs): no journal, so no write in place either, where it would fit:
    // the old game stays byte for byte, and the failure names the journal's
    // folder and the full disk. For root and for an ordinary user.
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
        const test::SmallDisk disk(at.journals(), "size=4k,mode=0700,uid=" + QByteArray::number(uid) +
                                                      ",gid=" + QByteArray::number(gid));
        if (!disk.mounted()) QSKIP(qPrintable(disk.why()));
        // Full: not one more byte fits.
        const QString filler = QDir(at.journals()).filePath(QStringLiteral("filler"));
        QVERIFY(test::fillUp(filler));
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
        QCOMPARE(readAll(at.prefs), old);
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
        int error = -1;
        QString failed;
        const WholeFile::WriteResult result =
            WholeFile::Write(prefs, aGame(), WholeFile::AtALink::WriteItsTarget, &error, &failed);
        QCOMPARE(int(result), int(WholeFile::WriteResult::Failed));
        QCOMPARE(error, ENOSPC);
        const QString journals = journalsIn(where.filePath(QStringLiteral("state")));
        QCOMPARE(failed, journals);
        QCOMPARE(readAll(prefs), old);
        QCOMPARE(entriesOf(journals), QStringList{QStringLiteral("filler")});
    }

    // The program itself, its preferences in a data folder that takes no new
    // file, meets trouble around its journal: a FIFO at the journal's name
    // (swept at the start, and said), a full file system under the journal's
    // folder (the quit keeps the old game, and says why in one line), a
    // journal left by a crash that its start cannot write (said on stderr).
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
        const QByteArray old = gameInProgressIn(program);
        QVERIFY(!gameOf(old).isEmpty());
        writeAll(QDir(program.data()).filePath(QStringLiteral(".running.lock")), "");
        const QString state = program.path(QStringLiteral(".local/state"));
        const QString journals = journalsIn(state);
        QVERIFY(QDir().mkpath(journals));
        QCOMPARE(::chmod(QFile::encodeName(journals).constData(), 0700), 0);
        const QString journal = QDir(journals).filePath(journalNameOf(prefs));
        std::optional<test::SmallDisk> disk;
        std::optional<test::FolderTakingNoNewFile> refusing;
        if (trouble == QLatin1String("FIFO")) {
            QCOMPARE(::mkfifo(QFile::encodeName(journal).constData(), 0600), 0);
        } else if (trouble == QLatin1String("full")) {
            disk.emplace(journals, "size=4k,mode=0700");
            if (!disk->mounted()) QSKIP(qPrintable(disk->why()));
            QVERIFY(test::fillUp(QDir(journals).filePath(QStringLiteral("filler"))));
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
        const bool full = trouble == QLatin1String("full");
        QVERIFY2(program.process.exitStatus() == QProcess::NormalExit && program.process.exitCode() == (full ? 1 : 0),
                 said.constData());
        // Said once: the quit's one write, naming the game's file, that no
        // journal could be kept, where and why.
        QCOMPARE(said.count("brixolan: the game could not be written to \"" + QFile::encodeName(prefs) +
                            "\": no journal could be kept in \"" + QFile::encodeName(journals) + "\": " +
                            std::strerror(ENOSPC) + '\n'),
                 full ? 1 : 0);
        QVERIFY2(!said.contains(".redo\": "), said.constData());
        QCOMPARE(said.count("could not be written"), full ? 1 : 0);
        QCOMPARE(said.count("brixolan: at the journal's name \"" + QFile::encodeName(journal) +
                            "\", a FIFO was removed\n"),
                 trouble == QLatin1String("FIFO") ? 1 : 0);
        if (full) QCOMPARE(readAll(prefs), old);
        QCOMPARE(gameOf(readAll(prefs)), gameOf(old));
        QCOMPARE(entriesOf(journals),
                 trouble == QLatin1String("full") ? QStringList{QStringLiteral("filler")} : QStringList());
    }

private:
    // Quits the program with the quit key (on X) or TERM: it ends with
    // status 0, the game in progress written anew. `said` is what it said.
    static void quitWritesTheGame(RealProgram& program, test::PrivateXServer* x, bool byKey, const QByteArray& old,
                                  QByteArray& said) {
        if (byKey) {
            QVERIFY(x->pressKey(x->shownWindow(), "q", true));
            QVERIFY(program.process.waitForFinished(RealProgram::kWaitMs));
        } else {
            QVERIFY(program.terminate());
        }
        said = program.process.readAll();
        QVERIFY2(program.process.exitStatus() == QProcess::NormalExit && program.process.exitCode() == 0,
                 said.constData());
        QVERIFY(readAll(program.prefs()) != old);
        QCOMPARE(gameOf(readAll(program.prefs())), gameOf(old));
    }

    // One X server for the rows that want one, started at the first, the
    // windows of the rows before it gone; null, saying why, where it cannot.
    test::PrivateXServer* xServer(QString& why) {
        if (!m_x) {
            auto x = std::make_unique<test::PrivateXServer>();
            if (!x->start(why)) return nullptr;
            m_x = std::move(x);
        }
        while (m_x->waitForAWindowShown(0)) {
        }
        return m_x.get();
    }
    std::unique_ptr<test::PrivateXServer> m_x;
};

BRIXOLAN_TEST_MAIN(TestInterruptedWrites)
#include "tst_interruptedwrites.moc"
