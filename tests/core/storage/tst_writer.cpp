// Writes cut short by a crash, a full disk or a failed sync: the old file
// stays with nothing beside it, on either road of the writer (an unnamed new
// file, or a named one where unnamed files are refused).

#include "CoreTestMain.h"
#include "FileItems.h"
#include "FileSizeLimit.h"
#include "InPlaceWrite.h"
#include "NobodysItems.h"
#include "PlaceSwapper.h"
#include "SmallDisk.h"
#include "StderrCapture.h"
#include "WriteFaults.h"
#include "core/storage/DataFolderHandle.h"
#include "core/storage/FileOpen.h"
#include "core/storage/QuitRoom.h"
#include "core/storage/TrustedLinkWalk.h"
#include "core/storage/WholeFileWriter.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/xattr.h>
#include <vector>

using namespace brixolan;
using namespace brixolan::test;

namespace {

// Set in the child that dies in its write: the folder it writes in.
constexpr char kDieInTheWrite[] = "BRIXOLAN_TEST_DIE_IN_THE_WRITE";
constexpr int kWaitMs = 60000;
// Writes while a folder on the way is swapped with a link: those that get
// past the walk meet the swap at every step many times over. At most a few
// seconds on a busy machine.
constexpr int kSwappedWritesDone = 50;
constexpr int kSwappedWritesAtMost = 2000;

} // namespace

class TestWriter : public QObject {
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
                          preferencesBehindALink ? WholeFile::AtALink::WriteItsTarget
                                                 : WholeFile::AtALink::ReplaceIt);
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
        // Its own temporary folders too: it dies before it can remove them.
        env.insert(QStringLiteral("TMPDIR"), dir.path());
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        // No application object here to name this binary: the kernel does.
        child.start(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath(),
                    {QStringLiteral("deathInTheWriteLeavesOnlyTheOldFile:") +
                     QString::fromUtf8(QTest::currentDataTag())});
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

    // Root with another user's HOME: that user swaps the data folder with a
    // link of theirs to a folder of root's, over and over, while root saves.
    // Each save lands in the folder its walk found, or fails: root's folder
    // keeps its file, gains no temporary and nothing of nobody's.
    void folderSwappedWithALinkDuringTheWrite_data() {
        QTest::addColumn<bool>("preferences");
        QTest::newRow("preferences") << true;
        QTest::newRow("saved game") << false;
    }
    void folderSwappedWithALinkDuringTheWrite() {
        QFETCH(bool, preferences);
        if (!runningAsRoot())
            QSKIP("needs a folder of root's and a link of nobody's to it: the run as root covers it");
        const passwd* user = nobody();
        QVERIFY(user);
        QTemporaryDir home;
        QTemporaryDir rootsOwn;
        const QString name = QLatin1String(kPrefsFileName);
        writeAll(QDir(rootsOwn.path()).filePath(name), "root's own");
        QCOMPARE(::chmod(QFile::encodeName(rootsOwn.path()).constData(), 0700), 0);
        const QString data = QDir(home.path()).filePath(QStringLiteral("Brixolan"));
        const QString swap = QDir(home.path()).filePath(QStringLiteral("swap"));
        QVERIFY(QDir().mkpath(data));
        writeAll(QDir(data).filePath(name), "nobody's game");
        QVERIFY(QFile::link(rootsOwn.path(), swap));
        for (const QString& item : {home.path(), data, QDir(data).filePath(name), swap})
            giveToNobody(item);
        const QStringList rootsBefore = snapshot(rootsOwn.path());

        test::PlaceSwapper swapper(data, swap);
        int written = 0;
        int rounds = 0;
        for (; rounds < kSwappedWritesAtMost && written < kSwappedWritesDone; ++rounds)
            if (WholeFile::Write(QDir(data).filePath(name), aGame(),
                                 preferences
                                     ? WholeFile::AtALink::WriteItsTarget
                                     : WholeFile::AtALink::ReplaceIt) == WholeFile::WriteResult::Written)
                ++written;
        const int swaps = swapper.stop();
        qInfo("%d of %d writes done, %d swaps", written, rounds, swaps);
        QVERIFY(swaps > rounds);
        QVERIFY(written > 0);

        QCOMPARE(snapshot(rootsOwn.path()), rootsBefore);
        // Nobody's folder, wherever the last swap left it, holds its game.
        const QString nobodysFolder = QFileInfo(data).isSymLink() ? swap : data;
        QCOMPARE(entriesOf(nobodysFolder), QStringList{name});
        QCOMPARE(readAll(QDir(nobodysFolder).filePath(name)), aGame());
    }

    // A saved game that root writes into another user's folder is that
    // user's, as the preferences and the lock are: a new one, and one in
    // place of that user's link to a file of root's, which is replaced
    // itself and lends nothing. Root's file stays as it was.
    void rootsSavedGameInAnotherUsersFolderIsTheirs_data() {
        QTest::addColumn<bool>("overALink");
        QTest::newRow("a new saved game") << false;
        QTest::newRow("over nobody's link to root's file") << true;
    }
    void rootsSavedGameInAnotherUsersFolderIsTheirs() {
        QFETCH(bool, overALink);
        if (!runningAsRoot()) QSKIP("only root writes in another user's folder; the run as root covers it");
        const passwd* user = nobody();
        QVERIFY(user);
        QTemporaryDir dir;
        const QString folder = QDir(dir.path()).filePath(QStringLiteral("nobody's"));
        const QString game = QDir(folder).filePath(QStringLiteral("game.brixolan"));
        const QString rootsFile = QDir(dir.path()).filePath(QStringLiteral("root's game"));
        QVERIFY(QDir().mkpath(folder));
        writeAll(rootsFile, "root's own");
        QVERIFY(QFile::setPermissions(rootsFile, QFile::ReadOwner | QFile::WriteOwner));
        if (overALink) {
            QVERIFY(QFile::link(rootsFile, game));
            giveToNobody(game);
        }
        giveToNobody(folder);
        const QStringList rootsBefore = snapshot(rootsFile);
        const mode_t mask = ::umask(022);
        const auto maskBack = qScopeGuard([mask] { ::umask(mask); });
        int error = -1;
        QCOMPARE(int(WholeFile::Write(game, aGame(), WholeFile::AtALink::ReplaceIt, &error)),
                 int(WholeFile::WriteResult::Written));
        QCOMPARE(error, 0);
        struct stat saved = {};
        QCOMPARE(::lstat(QFile::encodeName(game).constData(), &saved), 0);
        QVERIFY(S_ISREG(saved.st_mode));
        QCOMPARE(saved.st_uid, user->pw_uid);
        QCOMPARE(saved.st_gid, user->pw_gid);
        QCOMPARE(QString::number(saved.st_mode & 07777, 8), QStringLiteral("644"));
        QCOMPARE(readAll(game), aGame());
        QCOMPARE(snapshot(rootsFile), rootsBefore);
        QCOMPARE(entriesOf(folder), QStringList{QStringLiteral("game.brixolan")});
    }

    // A data folder on a full disk: no room for the new file's bytes, or no
    // inode left for it. The preferences are written over in place, through
    // their journal; a saved game, never written in place, fails and keeps
    // the old one. Nothing is left beside them.
    void fullDisk_data() {
        QTest::addColumn<bool>("preferences");
        QTest::addColumn<bool>("noInode"); // else no room for the bytes
        QTest::newRow("preferences, no room for the bytes") << true << false;
        QTest::newRow("preferences, no inode left") << true << true;
        QTest::newRow("saved game, no room for the bytes") << false << false;
    }
    void fullDisk() {
        QFETCH(bool, preferences);
        QFETCH(bool, noInode);
        if (!runningAsRoot()) QSKIP("mounting a small file system needs root; the run as root covers it");
        QTemporaryDir dir;
        const QString data = QDir(dir.path()).filePath(QStringLiteral("data"));
        QVERIFY(QDir().mkpath(data));
        const SmallDisk disk(data, noInode ? "size=1m,nr_inodes=8" : "size=64k");
        if (!disk.mounted()) QSKIP(qPrintable(disk.why()));
        Environment env;
        env.set("XDG_STATE_HOME", QFile::encodeName(QDir(dir.path()).filePath(QStringLiteral("state"))));
        const QString file = QDir(data).filePath(QLatin1String(kPrefsFileName));
        const QByteArray old(aGame().size(), 'o');
        writeAll(file, old);
        // Full: not one more inode, or not one more byte.
        if (noInode)
            for (int n = 0; QFile(QDir(data).filePath(QStringLiteral("filler-%1").arg(n))).open(QIODevice::WriteOnly);
                 ++n) {
            }
        else
            QVERIFY(fillUp(QDir(data).filePath(QStringLiteral("filler"))));
        const QStringList entries = entriesOf(data);
        struct stat before = {};
        QCOMPARE(::stat(QFile::encodeName(file).constData(), &before), 0);

        int error = -1;
        const WholeFile::WriteResult result = WholeFile::Write(
            file, aGame(), preferences ? WholeFile::AtALink::WriteItsTarget : WholeFile::AtALink::ReplaceIt,
            &error);
        QCOMPARE(int(result),
                 int(preferences ? WholeFile::WriteResult::Written : WholeFile::WriteResult::Failed));
        QCOMPARE(error, preferences ? 0 : ENOSPC);
        QCOMPARE(readAll(file), preferences ? aGame() : old);
        struct stat after = {};
        QCOMPARE(::stat(QFile::encodeName(file).constData(), &after), 0);
        QCOMPARE(after.st_ino, before.st_ino);
        QCOMPARE(entriesOf(data), entries);
        QCOMPARE(entriesOf(journalsIn(QDir(dir.path()).filePath(QStringLiteral("state")))), QStringList());
    }

    // The room the start kept for the quit (QuitRoom::keepForTheQuit) on a disk of its
    // own (a small tmpfs) that fills up: during the game, the quit writes the
    // whole new game into it, a new file or, where the data folder takes no
    // new file, the old one in place through the journal the room holds,
    // grown into the room kept beside it; a first game too. Full already at
    // the start, no room can be kept, which is said once, and the folders
    // made for a journal's room are gone again; the quit then keeps the old
    // game, and makes nothing.
    void roomKeptForTheQuit_data() {
        QTest::addColumn<bool>("fullAtTheStart");
        QTest::addColumn<QByteArray>("old"); // null: no preferences yet
        QTest::addColumn<bool>("refusing");  // the data folder takes no new file
        QTest::addColumn<QByteArray>("game"); // the new one
        const QByteArray old("the old game");
        QTest::newRow("filled during the game") << false << old << false << aGame();
        QTest::newRow("filled during the game, a first game") << false << QByteArray() << false << aGame();
        QTest::newRow("filled during the game, written in place") << false << old << true << aGame();
        // Past the old file's one block.
        QTest::newRow("filled during the game, written in place, grown")
            << false << old << true << QByteArray(3 * 4096 + 100, 'g');
        QTest::newRow("full at the start") << true << old << false << aGame();
        // Said once a run: the row before said it.
        QTest::newRow("full at the start, written in place") << true << old << true << aGame();
    }
    void roomKeptForTheQuit() {
        QFETCH(bool, fullAtTheStart);
        QFETCH(QByteArray, old);
        QFETCH(bool, refusing);
        QFETCH(QByteArray, game);
        if (!runningAsRoot()) QSKIP("mounting a small file system needs root; the run as root covers it");
        QTemporaryDir dir;
        const QString disk = QDir(dir.path()).filePath(QStringLiteral("disk"));
        QVERIFY(QDir().mkpath(disk));
        SmallDisk small(disk, "size=1m");
        if (!small.mounted()) QSKIP(qPrintable(small.why()));
        const auto released = qScopeGuard([] { QuitRoom::release(); });
        const QString data = QDir(disk).filePath(QStringLiteral("data"));
        const QString state = QDir(disk).filePath(QStringLiteral("state"));
        QVERIFY(QDir().mkpath(data));
        Environment env;
        env.set("XDG_STATE_HOME", QFile::encodeName(state));
        const QString prefs = QDir(data).filePath(QLatin1String(kPrefsFileName));
        if (!old.isNull()) writeAll(prefs, old);
        const auto fill = [&] { QVERIFY(fillUp(QDir(disk).filePath(QStringLiteral("filler")))); };
        std::optional<test::FolderTakingNoNewFile> refused;
        if (refusing) {
            refused.emplace(data);
            QVERIFY(refused->active());
        }
        if (fullAtTheStart) fill();
        StderrCapture stderrOf;
        QuitRoom::keepForTheQuit(data);
        if (fullAtTheStart) QVERIFY(!QFileInfo::exists(state));
        const bool saysNoRoom = fullAtTheStart && QByteArray(QTest::currentDataTag()) == "full at the start";
        QCOMPARE(stderrOf.end(), saysNoRoom
                                     ? "brixolan: no room could be kept in \"" + QFile::encodeName(data) +
                                           "\" for the game's write at the quit (" + std::strerror(ENOSPC) +
                                           "): a disk that fills up meanwhile will keep the game "
                                           "from being written\n"
                                     : QByteArray());
        if (!fullAtTheStart) fill();
        struct stat before = {};
        ::stat(QFile::encodeName(prefs).constData(), &before);
        const QStringList stateBefore = entriesOf(disk);

        // What the journal's room frees once the journal is cut to its size,
        // another program takes before the file is written over.
        if (refusing)
            g_atTheWriteInPlace = [&](int) { fillUp(QDir(disk).filePath(QStringLiteral("filler 2"))); };
        int error = -1;
        QString noJournalIn;
        const WholeFile::WriteResult result =
            WholeFile::Write(prefs, game, WholeFile::AtALink::WriteItsTarget, &error, &noJournalIn);
        g_atTheWriteInPlace = {};
        if (fullAtTheStart) {
            QCOMPARE(int(result), int(WholeFile::WriteResult::Failed));
            QCOMPARE(error, ENOSPC);
            QCOMPARE(noJournalIn, journalsIn(state));
            QCOMPARE(readAll(prefs), old);
            // Nothing made on the way to a journal that could not be kept.
            QCOMPARE(entriesOf(disk), stateBefore);
            return;
        }
        QCOMPARE(int(result), int(WholeFile::WriteResult::Written));
        QCOMPARE(error, 0);
        QCOMPARE(readAll(prefs), game);
        struct stat after = {};
        QCOMPARE(::stat(QFile::encodeName(prefs).constData(), &after), 0);
        QCOMPARE(after.st_ino == before.st_ino, refusing);
        if (old.isNull()) QCOMPARE(QString::number(after.st_mode & 07777, 8), QStringLiteral("644"));
        QCOMPARE(entriesOf(data), QStringList{QLatin1String(kPrefsFileName)});
        QCOMPARE(entriesOf(journalsIn(state)), QStringList());
        QVERIFY(!QuitRoom::kept());
    }

    // The room of the quit kept in the data folder, on the road of a system
    // without unnamed files (a named room) and the other: let go unspent, it
    // leaves nothing; swept by another copy's start, or replaced at its name
    // by another copy's room (a folder of dotfiles two data folders share),
    // it is no room any more, and the quit writes a new file of its own; kept
    // for a file that is gone by the quit, it does not lend that file's
    // private mode to the first game.
    void theQuitsRoom_data() {
        QTest::addColumn<QString>("meanwhile");
        QTest::addColumn<bool>("named");
        QTest::newRow("let go unspent, named") << "let go" << true;
        QTest::newRow("swept, named") << "swept" << true;
        QTest::newRow("replaced by another copy's, named") << "replaced" << true;
        QTest::newRow("the file gone, a first game") << "file gone" << false;
        QTest::newRow("the file gone, a first game, named") << "file gone" << true;
    }
    void theQuitsRoom() {
        QFETCH(QString, meanwhile);
        QFETCH(bool, named);
        FileOpen::SetNamedTemporariesForTests(named);
        const auto unnamedAgain = qScopeGuard([] {
            FileOpen::SetNamedTemporariesForTests(false);
            QuitRoom::release();
        });
        QTemporaryDir dir;
        const QString prefs = QDir(dir.path()).filePath(QLatin1String(kPrefsFileName));
        writeAll(prefs, "the old game");
        QuitRoom::keepForTheQuit(dir.path());
        QVERIFY(QuitRoom::kept());
        const QStringList room = entriesOf(dir.path()).filter(QStringLiteral(".Brixolan-"));
        QCOMPARE(room.size(), named ? 1 : 0);
        if (meanwhile == QLatin1String("let go")) {
            QuitRoom::release();
            QCOMPARE(entriesOf(dir.path()), QStringList{QLatin1String(kPrefsFileName)});
            return;
        }
        if (meanwhile == QLatin1String("swept"))
            QVERIFY(QFile::remove(QDir(dir.path()).filePath(room.first())));
        if (meanwhile == QLatin1String("replaced")) {
            const QString other = QDir(dir.path()).filePath(QStringLiteral("another copy's room"));
            writeAll(other, "another copy's room");
            QVERIFY(::rename(QFile::encodeName(other).constData(),
                             QFile::encodeName(QDir(dir.path()).filePath(room.first())).constData()) == 0);
        }
        if (meanwhile == QLatin1String("file gone")) QVERIFY(QFile::remove(prefs));
        int error = -1;
        QCOMPARE(int(WholeFile::Write(prefs, aGame(), WholeFile::AtALink::WriteItsTarget, &error)),
                 int(WholeFile::WriteResult::Written));
        QCOMPARE(error, 0);
        QCOMPARE(readAll(prefs), aGame());
        if (meanwhile == QLatin1String("replaced"))
            QCOMPARE(readAll(QDir(dir.path()).filePath(room.first())), QByteArray("another copy's room"));
        if (meanwhile != QLatin1String("file gone")) return;
        const mode_t mask = ::umask(0);
        ::umask(mask);
        struct stat made = {};
        QCOMPARE(::stat(QFile::encodeName(prefs).constData(), &made), 0);
        QCOMPARE(QString::number(made.st_mode & 07777, 8), QString::number(0666 & ~mask, 8));
    }

    // The preferences go into the data folder the start holds, wherever it
    // has gone since (renamed, or its parent moved away), never into a
    // folder made at its path meanwhile, which another copy may hold, nor
    // into one a walk finds when the held folder cannot be opened again.
    // Where the held folder was removed (rm -rf, a move onto another file
    // system), they go to its path, made anew as the start makes it, unless
    // another copy holds the folder there. One line says where they went.
    void preferencesGoToTheHeldDataFolder_data() {
        QTest::addColumn<QString>("change");
        QTest::newRow("the data folder renamed") << "renamed";
        QTest::newRow("its parent moved and made again") << "parent moved";
        QTest::newRow("the data folder removed") << "removed";
        QTest::newRow("its parent removed too") << "parent removed";
        // Root with another user's HOME: what it makes there is that user's.
        QTest::newRow("its parent removed too, in another user's folder") << "nobody's";
        QTest::newRow("removed, another copy holds its path") << "another copy";
        QTest::newRow("renamed, the held folder not opened again") << "not reopened";
    }
    void preferencesGoToTheHeldDataFolder() {
        QFETCH(QString, change);
        const bool nobodys = change == QLatin1String("nobody's");
        if (nobodys && !runningAsRoot())
            QSKIP("making folders in another user's needs root; the run as root covers it");
        QTemporaryDir dir;
        const QDir base(dir.path());
        const QString share = base.filePath(QStringLiteral("share"));
        const QString data = base.filePath(QStringLiteral("share/data"));
        QVERIFY(QDir().mkpath(data));
        if (nobodys) giveToNobody(dir.path());
        const QString prefs = QDir(data).filePath(QLatin1String(kPrefsFileName));
        writeAll(prefs, "the old game");
        QVERIFY(DataFolderHandle::hold(TrustedLinkWalk::find(data), data));
        const auto released = qScopeGuard([] { DataFolderHandle::release(); });
        struct stat held = {};
        QCOMPARE(::stat(QFile::encodeName(data).constData(), &held), 0);
        QString moved; // where the held folder went
        if (change == QLatin1String("parent moved")) {
            moved = base.filePath(QStringLiteral("share.moved/data"));
            QVERIFY(QDir().rename(share, base.filePath(QStringLiteral("share.moved"))));
        } else if (change == QLatin1String("renamed") || change == QLatin1String("not reopened")) {
            moved = data + QStringLiteral(".moved");
            QVERIFY(QDir().rename(data, moved));
        } else {
            QVERIFY(QDir(change == QLatin1String("parent removed") || nobodys ? share : data)
                        .removeRecursively());
        }
        // Another copy's, at the path.
        if (!moved.isEmpty() || change == QLatin1String("another copy")) QVERIFY(QDir().mkpath(data));
        const TrustedLinkWalk::Descriptor anotherCopy(
            ::open(QFile::encodeName(data).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (change == QLatin1String("another copy"))
            QCOMPARE(::flock(anotherCopy.get(), LOCK_EX | LOCK_NB), 0);
        // No descriptor left for the held folder's own copies.
        const bool notReopened = change == QLatin1String("not reopened");
        if (notReopened) {
            g_failingCopy = {held.st_ino, -1, EMFILE};
            g_atEveryOpen = [](const char* name, int flags) {
                return QByteArray(name) == "." && (flags & O_TMPFILE) != O_TMPFILE ? EMFILE : 0;
            };
        }
        int error = -1;
        StderrCapture stderrOf;
        const WholeFile::WriteResult result =
            WholeFile::Write(prefs, aGame(), WholeFile::AtALink::WriteItsTarget, &error);
        const QByteArray said = stderrOf.end();
        g_failingCopy = {};
        g_atEveryOpen = {};
        if (notReopened || change == QLatin1String("another copy")) {
            QCOMPARE(int(result), int(WholeFile::WriteResult::Failed));
            QCOMPARE(error, notReopened ? EMFILE : ENOENT);
            QCOMPARE(entriesOf(data), QStringList());
            QCOMPARE(said, QByteArray());
            return;
        }
        QCOMPARE(int(result), int(WholeFile::WriteResult::Written));
        QCOMPARE(error, 0);
        const QString written = QDir(moved.isEmpty() ? data : moved).filePath(QLatin1String(kPrefsFileName));
        QCOMPARE(readAll(written), aGame());
        if (!moved.isEmpty()) QCOMPARE(entriesOf(data), QStringList());
        if (nobodys) QCOMPARE(notNobodys(share), QStringList());
        QCOMPARE(said, "brixolan: the data folder \"" + QFile::encodeName(data) + "\" was " +
                           (moved.isEmpty() ? "removed" : "moved") +
                           " during the game: the game is written to \"" + QFile::encodeName(written) +
                           "\"\n");
    }

    // At the descriptor limit, the quit's write takes the descriptors kept in
    // reserve: refilled after a save, whatever the rest of the program takes
    // meanwhile; and enough for the road in place, through the journal.
    void reserveServesTheQuitAtTheDescriptorLimit_data() {
        QTest::addColumn<bool>("inPlace");
        QTest::newRow("a save, then the quit") << false;
        QTest::newRow("the quit in place, through its journal") << true;
    }
    void reserveServesTheQuitAtTheDescriptorLimit() {
        QFETCH(bool, inPlace);
        InPlace at("the old game");
        QVERIFY(at.makeJournals());
        const QString saved = QDir(at.dir.path()).filePath(QStringLiteral("game.brixolan"));
        std::optional<test::FolderTakingNoNewFile> refusing;
        if (inPlace) refusing.emplace(at.data);
        FileOpen::keepReserve();
        // Each descriptor left taken, as the rest of the program would: the
        // limit then bounds the reserve alone.
        const auto takeEveryDescriptor = [](std::vector<int>& taken) {
            for (int fd; (fd = ::fcntl(STDIN_FILENO, F_DUPFD_CLOEXEC, 0)) >= 0;) taken.push_back(fd);
        };
        rlimit before = {};
        QCOMPARE(::getrlimit(RLIMIT_NOFILE, &before), 0);
        std::vector<int> taken;
        const int lowestFree = ::fcntl(STDIN_FILENO, F_DUPFD_CLOEXEC, 0);
        ::close(lowestFree);
        const rlimit limit = {rlim_t(lowestFree) + 64, before.rlim_max};
        QCOMPARE(::setrlimit(RLIMIT_NOFILE, &limit), 0);
        takeEveryDescriptor(taken);
        WholeFile::WriteResult first = WholeFile::WriteResult::Written, quit;
        int error = 0;
        if (!inPlace) {
            first = WholeFile::Write(saved, "a saved game", WholeFile::AtALink::ReplaceIt, &error);
            takeEveryDescriptor(taken);
        }
        if (first == WholeFile::WriteResult::Written)
            quit = WholeFile::Write(at.prefs, aGame(), WholeFile::AtALink::WriteItsTarget, &error);
        for (const int fd : taken) ::close(fd);
        QCOMPARE(::setrlimit(RLIMIT_NOFILE, &before), 0);
        QVERIFY2(first == WholeFile::WriteResult::Written, std::strerror(error));
        QVERIFY2(quit == WholeFile::WriteResult::Written, std::strerror(error));
        QCOMPARE(readAll(at.prefs), aGame());
        if (!inPlace) QCOMPARE(readAll(saved), QByteArray("a saved game"));
    }

    // Where the file system has no unnamed files (vfat's EOPNOTSUPP, older
    // kernels' EISDIR), a named new file serves; any other error of the
    // unnamed file's is the write's own, and no named file is tried.
    void namedRoadOnlyWhereUnnamedFilesAreRefused_data() {
        QTest::addColumn<int>("error");
        QTest::addColumn<bool>("written");
        QTest::newRow("no unnamed files (vfat)") << int(EOPNOTSUPP) << true;
        QTest::newRow("no unnamed files (older kernels)") << int(EISDIR) << true;
        QTest::newRow("a full disk") << int(ENOSPC) << false;
    }
    void namedRoadOnlyWhereUnnamedFilesAreRefused() {
        QFETCH(int, error);
        QFETCH(bool, written);
        QTemporaryDir dir;
        const QString file = QDir(dir.path()).filePath(QStringLiteral("game.brixolan"));
        writeAll(file, "the old game");
        g_atEveryOpen = [error](const char*, int flags) { return (flags & O_TMPFILE) == O_TMPFILE ? error : 0; };
        int said = -1;
        const WholeFile::WriteResult result = WholeFile::Write(file, aGame(), WholeFile::AtALink::ReplaceIt, &said);
        g_atEveryOpen = {};
        QCOMPARE(int(result), int(written ? WholeFile::WriteResult::Written : WholeFile::WriteResult::Failed));
        QCOMPARE(said, written ? 0 : error);
        QCOMPARE(readAll(file), written ? aGame() : QByteArray("the old game"));
        QCOMPARE(entriesOf(dir.path()), QStringList{QStringLiteral("game.brixolan")});
    }

    // The file a save replaces is read through the descriptor its look-up
    // found: another swapped in at the name before it is opened for reading
    // lends the new file nothing (its extended attributes here, or its ACL).
    void aFileSwappedInAfterTheLookUpLendsNothing() {
        QTemporaryDir dir;
        const QString file = QDir(dir.path()).filePath(QStringLiteral("game.brixolan"));
        const QByteArray tag = "user.brixolan-test";
        const auto tagged = [&](const QByteArray& value) {
            return ::setxattr(QFile::encodeName(file).constData(), tag.constData(), value.constData(),
                              size_t(value.size()), 0) == 0;
        };
        writeAll(file, "the old game");
        if (!tagged("the old game's"))
            QSKIP(qPrintable(QStringLiteral("this file system keeps no extended attribute: ") +
                             std::strerror(errno)));
        bool swapped = false;
        g_atEveryOpen = [&](const char* name, int flags) {
            if (swapped || (flags & O_PATH) || (flags & O_ACCMODE) != O_RDONLY || !(flags & O_NONBLOCK) ||
                QByteArray(name) != "game.brixolan")
                return 0;
            swapped = QFile::rename(file, file + QStringLiteral(".moved"));
            writeAll(file, "swapped in");
            tagged("swapped in");
            return 0;
        };
        const WholeFile::WriteResult result = WholeFile::Write(file, aGame(), WholeFile::AtALink::ReplaceIt);
        g_atEveryOpen = {};
        QVERIFY(swapped);
        QCOMPARE(int(result), int(WholeFile::WriteResult::Written));
        QCOMPARE(readAll(file), aGame());
        char value[64] = {};
        const ssize_t n = ::getxattr(QFile::encodeName(file).constData(), tag.constData(), value, sizeof value);
        QVERIFY2(n < 0 || QByteArray(value, int(n)) != "swapped in", value);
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
        FileOpen::SetNamedTemporariesForTests(true);
        const auto unnamedAgain = qScopeGuard([] { FileOpen::SetNamedTemporariesForTests(false); });
        catchFileSizeLimitSignal(); // as the program's start-up does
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
        QCOMPARE(int(result),
                 int(fullDisk ? WholeFile::WriteResult::Failed : WholeFile::WriteResult::Written));
        QCOMPARE(said, fullDisk ? EFBIG : 0);
        QCOMPARE(readAll(file), fullDisk ? QByteArray("the old game") : aGame());
        QCOMPARE(entriesOf(dir.path()), QStringList{QStringLiteral("game.brixolan")});
    }

    // The file and then its folder are synced. The file's own sync failing is
    // a write error, and the old file stays; the folder's, once the file is
    // whole under its name, is not, and is said in one line.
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
        StderrCapture stderrOf;
        const WholeFile::WriteResult result =
            WholeFile::Write(file, aGame(), WholeFile::AtALink::ReplaceIt, &said);
        const QByteArray line = stderrOf.end();
        g_failingSync = FailingSync::None;
        QCOMPARE(line, fileSync ? QByteArray()
                                : "brixolan: the folder \"" + QFile::encodeName(dir.path()) +
                                      "\" could not be synced (" + std::strerror(EIO) + "): \"" +
                                      QFile::encodeName(file) + "\" is written, but may not outlast a power cut\n");
        QCOMPARE(g_failedSyncs, 1);
        QCOMPARE(said, fileSync ? EIO : 0);
        QCOMPARE(int(result),
                 int(fileSync ? WholeFile::WriteResult::Failed : WholeFile::WriteResult::Written));
        QCOMPARE(readAll(file), fileSync ? QByteArray("the old game") : aGame());
        QCOMPARE(entriesOf(dir.path()), QStringList{QStringLiteral("game.brixolan")});
    }
};

BRIXOLAN_CORE_TEST_MAIN(TestWriter)
#include "tst_writer.moc"
