// Links on the way to the data folder and the preferences: followed only
// where the running user or root owns them, or their owner also owns what
// they lead to. Root with the HOME of `nobody` (sudo -E) never reads, writes or makes
// anything through nobody's links to root's files; nobody's own links to
// nobody's own dotfiles keep working. On the walk as an ordinary user, on
// start-up's functions, and on the program (the walk as root: tests/core/storage).

#include "AsNobody.h"
#include "FileItems.h"
#include "LinkTree.h"
#include "TestMain.h"
#include "launch/SingleInstance.h"
#include "core/storage/DataFolderNames.h"
#include "core/storage/TrustedLinkWalk.h"
#include "core/storage/WholeFileWriter.h"
#include "documents/DataFolder.h"
#include "mainwindow/WinMain.h"
#include "util/Fncts.h"

#include <QDirIterator>
#include <QFileSystemWatcher>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <cerrno>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace brixolan;
using namespace brixolan::test;

namespace {

constexpr int kWaitMs = 60000;

const QString kDataFolder = QStringLiteral(".local/share/") + DataFolderName();
const QString kPrefs = kDataFolder + QStringLiteral("/Brixolan Prefs.txt");
const QString kOlderPrefs = QStringLiteral(".config/Brixolan/Brixolan Prefs.txt");

// A game in progress, as the start-up bench reads it: a reader that gets it
// answers True. Built into the test (a row run as nobody may not reach the clone).
QByteArray aGame() { return readAll(QStringLiteral(":/fixture/game-in-progress-prefs.txt")); }

const passwd* nobody() { return ::getpwnam("nobody"); }

void giveToNobody(const QString& path) { giveTo(path, "nobody"); }

// A folder of root's that another user may pass (a temporary folder is 0700).
bool passable(const QTemporaryDir& dir) {
    return dir.isValid() && ::chmod(QFile::encodeName(dir.path()).constData(), 0755) == 0;
}

// The program itself, offscreen, with a HOME given; its runtime folder its
// own. XDG_DATA_HOME and XDG_CONFIG_HOME are left unset: ~/.local/share and
// ~/.config are the folders.
class LaunchedProgram {
public:
    QTemporaryDir runtime;
    QProcess process;
    QString home;

    // Named after the data folder it finds in its HOME.
    QString socket() const {
        return SingleInstance::serverPathFor(runtime.path(), home + QStringLiteral("/.local/share/") + DataFolderName());
    }

    // Started and listening: the data folder has been looked for by then.
    // With `handOff`, a later launch is also answered, from the event loop.
    bool start(const QString& homeFolder, bool handOff) {
        home = homeFolder;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home);
        env.remove(QStringLiteral("XDG_DATA_HOME"));
        env.remove(QStringLiteral("XDG_CONFIG_HOME"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        process.setProcessEnvironment(env);
        process.setProcessChannelMode(QProcess::MergedChannels);
        // Its runtime folder changes once the lock in the data folder has
        // been tried (the socket's own lock, then the socket); the socket may
        // go again (a start-up that fails stops listening).
        QFileSystemWatcher watcher({runtime.path()});
        QSignalSpy changed(&watcher, &QFileSystemWatcher::directoryChanged);
        process.start(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("brixolan")), {});
        // A copy that is to be answered has its socket in place at last;
        // others ahead of it (its lock, a name it binds first) change the
        // folder too.
        while (!QFileInfo::exists(socket()) && (handOff || changed.isEmpty()) &&
               process.state() != QProcess::NotRunning)
            if (!changed.wait(kWaitMs)) break;
        if (!QFileInfo::exists(socket()) && changed.isEmpty()) return false;
        if (!handOff) return true;
        SingleInstance launch(socket(), QString());
        return launch.settle({}, kWaitMs) == SingleInstance::Outcome::HandedOff;
    }

    // SIGTERM, and the program's own end.
    bool terminate() {
        process.terminate();
        return process.waitForFinished(kWaitMs);
    }

    ~LaunchedProgram() {
        if (process.state() != QProcess::NotRunning) process.kill();
        process.waitForFinished(kWaitMs);
    }
};

// Nobody's home with one of nobody's links in it, at `linkAt`, to `target`
// outside it: root's own, or nobody's (`targetIsNobodys`), holding what the
// program would find through the link (the rest of `gamePath`: a game in
// progress). Run as nobody, all of it is nobody's.
struct NobodysHome {
    QTemporaryDir place;
    QString home;
    QString target;

    void make(const QString& linkAt, const QString& gamePath, bool targetIsNobodys) {
        QVERIFY(place.isValid());
        home = place.filePath(QStringLiteral("home"));
        target = place.filePath(QStringLiteral("target"));
        QVERIFY(gamePath.startsWith(linkAt));
        const QString inTarget = gamePath.mid(linkAt.size() + 1); // empty: the target is the file
        // Nobody's folders down to the link.
        QStringList folders{home};
        const QStringList names = linkAt.split(QLatin1Char('/'));
        for (qsizetype i = 0; i + 1 < names.size(); ++i) folders << folders.last() + QLatin1Char('/') + names.at(i);
        for (const QString& folder : std::as_const(folders)) QVERIFY(QDir().mkpath(folder));
        // What the link leads to, for its owner only.
        const QString game = inTarget.isEmpty() ? target : target + QLatin1Char('/') + inTarget;
        QVERIFY(QDir().mkpath(QFileInfo(game).path()));
        writeAll(game, aGame());
        QVERIFY(QFile::setPermissions(game, QFile::ReadOwner | QFile::WriteOwner));
        if (!inTarget.isEmpty())
            QVERIFY(QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QVERIFY(QFile::link(target, home + QLatin1Char('/') + linkAt));
        if (!runningAsRoot()) return;
        for (const QString& folder : std::as_const(folders)) giveToNobody(folder);
        giveToNobody(home + QLatin1Char('/') + linkAt);
        if (targetIsNobodys) {
            QDirIterator it(target, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                            QDirIterator::Subdirectories);
            while (it.hasNext()) giveToNobody(it.next());
            giveToNobody(target);
        }
    }
};

} // namespace

class TestLinks : public QObject {
    Q_OBJECT
private slots:
    void cleanupTestCase() { delete WinMain::current(); }
    void init() { FakePlatform::instance().reset(); }

    // The walk as an ordinary user (nobody) over items root made: root's
    // links are followed like the user's own (an administrator's link from
    // /home/alice to another disk); a third user's link only to what that
    // user owns.
    void walkAsAnOrdinaryUser_data() {
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("found");
        QTest::addColumn<int>("error");
        using I = TrustedLinkWalk::Item;
        QTest::newRow("root's link to nobody's folder")
            << QStringList{"dir real @nobody", "file real/f @nobody", "link home -> real"} << "home/f"
            << int(I::Found) << "real/f" << 0;
        QTest::newRow("root's link to nobody's file")
            << QStringList{"file f @nobody", "link l -> f"} << "l" << int(I::Found) << "f" << 0;
        QTest::newRow("another user's link to nobody's file")
            << QStringList{"file f @nobody", "link l -> f @daemon"} << "l" << int(I::Unusable) << ""
            << EACCES;
    }
    void walkAsAnOrdinaryUser() {
        QFETCH(QStringList, items);
        QFETCH(QString, path);
        QFETCH(int, state);
        QFETCH(QString, found);
        QFETCH(int, error);
        if (inChildRow()) {
            checkWalk(qEnvironmentVariable("BRIXOLAN_TEST_BASE"), path, state, found, error);
            return;
        }
        if (!runningAsRoot()) QSKIP("only root can give items to other users; the run as root covers it");
        QTemporaryDir base;
        QVERIFY(passable(base));
        build(base.path(), items);
        ChildSetup asNobody;
        asNobody.asNobody = true;
        asNobody.environment.insert(QStringLiteral("BRIXOLAN_TEST_BASE"), base.path());
        BRIXOLAN_VERIFY_ROW_IN_CHILD(asNobody);
    }

    // An ordinary user whose home is root's link to the user's own folder on
    // another disk: the program starts, and its data folder is made there.
    void programInAHomeThatIsRootsLink() {
        if (inChildRow()) {
            const QString home = qEnvironmentVariable("BRIXOLAN_TEST_HOME");
            LaunchedProgram program;
            QVERIFY(program.runtime.isValid());
            QVERIFY2(program.start(home, true), program.process.readAll().constData());
            QVERIFY(program.terminate());
            QVERIFY(QFileInfo(home + QLatin1Char('/') + kPrefs).isFile());
            return;
        }
        if (!runningAsRoot())
            QSKIP("only root can make a link of root's to a user's home; the run as root covers it");
        QTemporaryDir place;
        QVERIFY(passable(place));
        build(place.path(), {QStringLiteral("dir disk"), QStringLiteral("dir disk/user @nobody"),
                             QStringLiteral("link home -> disk/user")});
        ChildSetup asNobody;
        asNobody.asNobody = true;
        const QString home = place.filePath(QStringLiteral("home"));
        asNobody.environment.insert(QStringLiteral("BRIXOLAN_TEST_HOME"), home);
        BRIXOLAN_VERIFY_ROW_IN_CHILD(asNobody);
        QVERIFY(QFileInfo(place.filePath(QStringLiteral("disk/user/")) + kPrefs).isFile());
    }

    // Start-up finds the data folder and reads the preferences, the quit
    // writes them, with one of nobody's links on the way. As root over
    // nobody's link to root's own things, nothing of root's is read, written
    // or made, and the program's own roads are taken: no data folder, a new
    // game, or preferences that cannot be read. A link whose owner owns what
    // it leads to, and nobody's own links run as nobody, are followed.
    void startAndQuitOverALink_data() {
        QTest::addColumn<QString>("linkAt");
        QTest::addColumn<QString>("gamePath");
        QTest::addColumn<bool>("asNobody");
        QTest::addColumn<bool>("targetIsNobodys");
        QTest::addColumn<bool>("followed");
        QTest::addColumn<bool>("dataFolder"); // one is found or made
        QTest::newRow("root: nobody's ~/.local to root's")
            << ".local" << kPrefs << false << false << false << false;
        QTest::newRow("root: nobody's data folder to root's")
            << kDataFolder << kPrefs << false << false << false << false;
        QTest::newRow("root: nobody's preferences to root's")
            << kPrefs << kPrefs << false << false << false << true;
        QTest::newRow("root: nobody's older folder to root's")
            << ".config/Brixolan" << kOlderPrefs << false << false << false << true;
        QTest::newRow("root: nobody's preferences to nobody's")
            << kPrefs << kPrefs << false << true << true << true;
        QTest::newRow("nobody: own preferences link") << kPrefs << kPrefs << true << true << true << true;
        QTest::newRow("nobody: own data folder link")
            << kDataFolder << kPrefs << true << true << true << true;
        QTest::newRow("nobody: own older folder link")
            << ".config/Brixolan" << kOlderPrefs << true << true << true << true;
    }
    void startAndQuitOverALink() {
        QFETCH(QString, linkAt);
        QFETCH(QString, gamePath);
        QFETCH(bool, asNobody);
        QFETCH(bool, targetIsNobodys);
        QFETCH(bool, followed);
        QFETCH(bool, dataFolder);
        if (asNobody && runningAsRoot()) {
            BRIXOLAN_VERIFY_ROW_AS_NOBODY();
            return;
        }
        if (!asNobody && !runningAsRoot())
            QSKIP("only root can give links to nobody; the run as root covers it");
        WinMain::get(); // reads and writes the game
        NobodysHome fixture;
        fixture.make(linkAt, gamePath, targetIsNobodys);
        const QString link = fixture.home + QLatin1Char('/') + linkAt;
        const QStringList before = snapshot(fixture.target);
        const QByteArray oldHome = qgetenv("HOME");
        qputenv("HOME", fixture.home.toUtf8());
        qunsetenv("XDG_DATA_HOME");
        qunsetenv("XDG_CONFIG_HOME");
        const auto restore = qScopeGuard([&] {
            qputenv("HOME", oldHome);
            isolateUserFolders();
        });

        Fncts::DossierPref.clear();
        QCOMPARE(Fncts::DefDossAppDataPref(), dataFolder);
        if (dataFolder && !followed) {
            // A quit over a link made while the game ran writes nothing
            // through it (and leaves no game in progress to read).
            WholeFile::Write(Fncts::PrefsFilePath(), "an unfinished text",
                             WholeFile::AtALink::WriteItsTarget);
            QCOMPARE(snapshot(fixture.target), before);
        }
        if (dataFolder) {
            // The game in progress is read only through a followed link.
            // Preferences behind a link not followed are no unreadable file:
            // never set aside, they are not written either.
            QCOMPARE(App::get().PrefsLire(Fncts::PrefsFilePath(), true), followed);
            const bool prefsNotFollowed = linkAt == kPrefs && !followed;
            QCOMPARE(App::get().PrefsEcrire(Fncts::PrefsFilePath(), true), !prefsNotFollowed);
            if (prefsNotFollowed) QVERIFY(QFileInfo(link).isSymLink());
        }
        if (!followed) {
            QCOMPARE(snapshot(fixture.target), before);
            return;
        }
        // Written at the link's end, the link kept (an older folder's link
        // now in the data folder's place).
        const QString linkNow =
            gamePath == kOlderPrefs ? fixture.home + QLatin1Char('/') + kDataFolder : link;
        QCOMPARE(QFileInfo(linkNow).symLinkTarget(), fixture.target);
        QVERIFY(readAll(fixture.target + gamePath.mid(linkAt.size())).startsWith("Date Launch :@: "));
    }

    // The program run as root with nobody's HOME: nobody's link to root's
    // own preferences file or to root's own folder. Root's things are as
    // they were once it has quit.
    void programAsRootOverNobodysLink_data() {
        QTest::addColumn<QString>("linkAt");
        QTest::addColumn<bool>("startsUp");
        QTest::newRow("preferences") << kPrefs << true;
        QTest::newRow("data folder") << kDataFolder << false;
    }
    void programAsRootOverNobodysLink() {
        QFETCH(QString, linkAt);
        QFETCH(bool, startsUp);
        if (!runningAsRoot()) QSKIP("only root can give links to nobody; the run as root covers it");
        // This process's own window would run its opening steps while the
        // test waits for the program.
        delete WinMain::current();
        NobodysHome fixture;
        fixture.make(linkAt, kPrefs, false);
        const QStringList before = snapshot(fixture.target);
        LaunchedProgram program;
        QVERIFY(program.runtime.isValid());
        QVERIFY2(program.start(fixture.home, startsUp), program.process.readAll().constData());
        QVERIFY(program.terminate());
        QCOMPARE(snapshot(fixture.target), before);
        // A link the walk does not follow is not unreadable preferences:
        // never set aside, it stays where nobody put it.
        QVERIFY(QFileInfo(fixture.home + QLatin1Char('/') + linkAt).isSymLink());
        QVERIFY(!QFileInfo::exists(fixture.home + QLatin1Char('/') + kDataFolder +
                                   QStringLiteral("/Brixolan Prefs.unreadable.txt")));
    }

    // The program run as root with nobody's HOME (sudo without -H): all it
    // makes in nobody's home (the data folder, its lock, the preferences the
    // quit writes) is nobody's, whose own copy may use it.
    void programAsRootInNobodysHome() {
        if (!runningAsRoot()) QSKIP("only root can run with another user's home; the run as root covers it");
        delete WinMain::current();
        QTemporaryDir place;
        const QString home = place.filePath(QStringLiteral("home"));
        QVERIFY(QDir().mkpath(home));
        giveToNobody(home);
        LaunchedProgram program;
        QVERIFY(program.runtime.isValid());
        QVERIFY2(program.start(home, true), program.process.readAll().constData());
        QVERIFY(program.terminate());
        QVERIFY(QFileInfo::exists(home + QLatin1Char('/') + kPrefs));
        QVERIFY(QFileInfo::exists(home + QLatin1Char('/') + kDataFolder + QStringLiteral("/.running.lock")));
        const passwd* nobody = ::getpwnam("nobody");
        QVERIFY(nobody);
        QStringList notNobodys;
        for (const QString& item : itemsUnder(home)) {
            struct stat st = {};
            if (::lstat(QFile::encodeName(item).constData(), &st) != 0 || st.st_uid != nobody->pw_uid)
                notNobodys << item;
        }
        QCOMPARE(notNobodys, QStringList());
    }
};

BRIXOLAN_TEST_MAIN(TestLinks)
#include "tst_links.moc"
