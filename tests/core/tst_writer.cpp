// Writes cut short by a crash, a full disk or a failed sync: the old file
// stays with nothing beside it, on either road of the writer (an unnamed new
// file, or a named one where unnamed files are refused).

#include "CoreTestMain.h"
#include "FileItems.h"
#include "FileSizeLimit.h"
#include "InPlaceWrite.h"
#include "WriteFaults.h"
#include "core/files/WholeFileWriter.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <cerrno>
#include <csignal>
#include <sys/resource.h>

using namespace brixolan;
using namespace brixolan::test;

namespace {

// Set in the child that dies in its write: the folder it writes in.
constexpr char kDieInTheWrite[] = "BRIXOLAN_TEST_DIE_IN_THE_WRITE";
constexpr int kWaitMs = 60000;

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
        const WholeFile::WriteResult result =
            WholeFile::Write(file, aGame(), WholeFile::AtALink::ReplaceIt, &said);
        g_failingSync = FailingSync::None;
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
