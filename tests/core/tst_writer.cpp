// Writes cut short by a crash, a full disk or a failed sync: the old file
// stays with nothing beside it, on either road of the writer (an unnamed new
// file, or a named one where unnamed files are refused).

#include "CoreTestMain.h"
#include "FileItems.h"
#include "FileSizeLimit.h"
#include "InPlaceWrite.h"
#include "NobodysItems.h"
#include "PlaceSwapper.h"
#include "StderrCapture.h"
#include "WriteFaults.h"
#include "core/storage/FileOpen.h"
#include "core/storage/WholeFileWriter.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <sys/mount.h>
#include <sys/resource.h>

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
        const QByteArray where = QFile::encodeName(data);
        const QByteArray options = noInode ? "size=1m,nr_inodes=8" : "size=64k";
        if (::mount("tmpfs", where.constData(), "tmpfs", MS_NOSUID | MS_NODEV | MS_NOEXEC,
                    options.constData()) != 0)
            QSKIP(qPrintable(QStringLiteral("no tmpfs can be mounted here: ") + std::strerror(errno)));
        const auto unmount = qScopeGuard([&] { ::umount2(where.constData(), MNT_DETACH); });
        Environment env;
        env.set("XDG_STATE_HOME", QFile::encodeName(QDir(dir.path()).filePath(QStringLiteral("state"))));
        const QString file = QDir(data).filePath(QLatin1String(kPrefsFileName));
        const QByteArray old(aGame().size(), 'o');
        writeAll(file, old);
        // Full: not one more inode, or not one more byte.
        for (int n = 0;; ++n) {
            QFile filler(QDir(data).filePath(QStringLiteral("filler-%1").arg(n)));
            if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) break;
            if (noInode) continue;
            while (filler.write(QByteArray(512, 'f')) > 0) {
            }
            break;
        }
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
