// Writes cut short by a crash: the old file stays with nothing beside it,
// and start-up removes what an older version of a crash left in the data
// folder, and only there.

#include "FileItems.h"
#include "TestMain.h"
#include "app/SingleInstance.h"
#include "files/FnctsFiles.h"
#include "files/PrefsText.h"
#include "util/Fncts.h"

#include <QFileSystemWatcher>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

using namespace brixolan;
using namespace brixolan::test;

namespace {

// Set in the child that dies in its write: the folder it writes in.
constexpr char kDieInTheWrite[] = "BRIXOLAN_TEST_DIE_IN_THE_WRITE";
constexpr int kWaitMs = 60000;

} // namespace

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
        Prefs::WriteWhole(file, QByteArray(4096, 'x'), atALink);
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

    // The program itself, started with a data folder that holds what older
    // crashes left: once it answers a later launch, its start-up is over. The
    // leftovers there are gone; any other item, and a leftover in a user's
    // folder, stays.
    void startUpRemovesLeftoversFromTheDataFolderOnly() {
        const QString program = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("brixolan"));
        QVERIFY2(QFileInfo(program).isExecutable(), qPrintable(program));
        QTemporaryDir home;
        QDir h(home.path());
        const QString data = h.filePath(QStringLiteral("data/") + DataFolderName());
        const QString runtime = h.filePath(QStringLiteral("runtime"));
        QVERIFY(h.mkpath(data) && h.mkpath(QStringLiteral("Documents")) && h.mkpath(runtime));
        QVERIFY(QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        const QDir d(data);
        writeAll(d.filePath(QStringLiteral(".Brixolan-0123abcd.tmp")), "cut short");
        writeAll(d.filePath(QStringLiteral(".Brixolan-89abcdef.tmp")), "");
        // Not ours to remove: other names, a folder, a link and what it points to.
        writeAll(d.filePath(QStringLiteral(".Brixolan-notmine.tmp")), "kept");
        writeAll(d.filePath(QStringLiteral("Brixolan-01234567.tmp")), "kept");
        QVERIFY(d.mkpath(QStringLiteral(".Brixolan-fedcba98.tmp")));
        writeAll(h.filePath(QStringLiteral("Documents/notes.txt")), "kept");
        QVERIFY(QFile::link(h.filePath(QStringLiteral("Documents/notes.txt")),
                            d.filePath(QStringLiteral(".Brixolan-76543210.tmp"))));
        // A save in a user's folder cut short: never swept.
        writeAll(h.filePath(QStringLiteral("Documents/.Brixolan-456789ab.tmp")), "kept");

        QProcess first;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("XDG_DATA_HOME"), h.filePath(QStringLiteral("data")));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), h.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        first.setProcessEnvironment(env);
        first.setProcessChannelMode(QProcess::MergedChannels);
        const QString socket = QDir(runtime).filePath(QLatin1String(Fncts::AppIdentifier) + QStringLiteral(".socket"));
        QFileSystemWatcher watcher({runtime});
        QSignalSpy changed(&watcher, &QFileSystemWatcher::directoryChanged);
        first.start(program, {});
        const auto stop = qScopeGuard([&first] {
            if (first.state() != QProcess::NotRunning) first.kill();
            first.waitForFinished(kWaitMs);
        });
        while (!QFileInfo::exists(socket) && first.state() != QProcess::NotRunning && changed.wait(kWaitMs)) {
        }
        QVERIFY2(QFileInfo::exists(socket), first.readAll().constData());
        // Answered from the event loop only, which the sweep comes before.
        QVERIFY(SingleInstance::handOff(socket, {}, kWaitMs));
        first.terminate();
        QVERIFY(first.waitForFinished(kWaitMs));
        QVERIFY2(first.exitStatus() == QProcess::NormalExit && first.exitCode() == 0, first.readAll().constData());

        QStringList left = entriesOf(data);
        left.removeAll(QStringLiteral(".running.lock"));
        left.removeAll(QLatin1String(kPrefsFileName)); // written at the quit
        QCOMPARE(left, (QStringList{QStringLiteral(".Brixolan-76543210.tmp"), QStringLiteral(".Brixolan-fedcba98.tmp"),
                                    QStringLiteral(".Brixolan-notmine.tmp"), QStringLiteral("Brixolan-01234567.tmp")}));
        QVERIFY(QFileInfo(d.filePath(QStringLiteral(".Brixolan-76543210.tmp"))).isSymLink());
        QCOMPARE(readAll(h.filePath(QStringLiteral("Documents/notes.txt"))), QByteArray("kept"));
        QCOMPARE(readAll(h.filePath(QStringLiteral("Documents/.Brixolan-456789ab.tmp"))), QByteArray("kept"));
    }
};

BRIXOLAN_TEST_MAIN(TestInterruptedWrites)
#include "tst_interruptedwrites.moc"
