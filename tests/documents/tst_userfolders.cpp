// The user's folders: found from the environment's bytes (a HOME that is not
// UTF-8 is still HOME), reached through the links the user may trust only,
// and never made by root, in another user's HOME, as folders that user
// could not use. The journal's folder of a write in place is the running
// user's own or none; a data folder that cannot be entered stops the start.

#include "AsNobody.h"
#include "FileItems.h"
#include "NobodysItems.h"
#include "RealProgram.h"
#include "ScopedEnvironment.h"
#include "TestMain.h"
#include "app/App.h"
#include "launch/SingleInstance.h"
#include "core/storage/DataFolderNames.h"
#include "core/storage/RawPaths.h"
#include "core/storage/RedoJournal.h"
#include "core/storage/UserFolders.h"
#include "core/storage/WholeFileWriter.h"
#include "documents/DataFolder.h"
#include "mainwindow/WinMain.h"
#include "util/Fncts.h"

#include <QDirIterator>
#include <QMap>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <cerrno>
#include <dlfcn.h>
#include <fcntl.h>
#include <optional>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace brixolan;
using namespace brixolan::test;

namespace {

const QString kJournals = QStringLiteral(".local/state/") + QLatin1String(Fncts::AppIdentifier);
const QByteArray kLatin1Home = "caf\xe9";
// What Qt's text of that name gives back as bytes: a sibling of HOME.
const QByteArray kReplacedHome = "caf\xef\xbf\xbd";

// A game in progress, as the start-up bench reads it.
QByteArray aGame() {
    return readAll(QStringLiteral(":/fixture/game-in-progress-prefs.txt"));
}

// New preferences, for a write that needs no real game.
QByteArray newBytes() { return QByteArray(4096, 'x'); }

// The write in place of this inode fails, the old bytes' too: its journal stays.
ino_t g_failingInode = 0;

using Environment = test::ScopedEnvironment;

bool isFolder(const QByteArray& path) {
    struct stat st = {};
    return ::lstat(path.constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

void writeBytes(const QByteArray& path, const QByteArray& bytes) {
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    QVERIFY(fd >= 0);
    QCOMPARE(::write(fd, bytes.constData(), size_t(bytes.size())), ssize_t(bytes.size()));
    ::close(fd);
}

QByteArray readBytes(const QByteArray& path) {
    QFile file;
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) return {};
    return file.readAll();
}

void makePath(const QByteArray& path) {
    for (qsizetype slash = path.indexOf('/', 1);; slash = path.indexOf('/', slash + 1)) {
        const QByteArray part = slash < 0 ? path : path.left(slash);
        QVERIFY(::mkdir(part.constData(), 0700) == 0 || errno == EEXIST);
        if (slash < 0) break;
    }
}

} // namespace

extern "C" ssize_t pwrite(int fd, const void* bytes, size_t size, off_t offset) {
    static const auto real =
        reinterpret_cast<ssize_t (*)(int, const void*, size_t, off_t)>(::dlsym(RTLD_NEXT, "pwrite"));
    struct stat item = {};
    if (g_failingInode != 0 && ::fstat(fd, &item) == 0 && item.st_ino == g_failingInode) {
        errno = EIO;
        return -1;
    }
    return real(fd, bytes, size, offset);
}

class TestUserFolders : public QObject {
    Q_OBJECT
private slots:
    void init() { FakePlatform::instance().reset(); }
    void cleanupTestCase() { delete WinMain::current(); }

    // The user's own link at the journal folder (to the user's own folder) is
    // followed: a write in place whose file cannot be written keeps its
    // journal there, and a start writes it again.
    void ownLinkAtTheJournalFolder_data() {
        QTest::addColumn<bool>("asNobody");
        QTest::newRow("as the running user") << false;
        QTest::newRow("as nobody") << true;
    }
    void ownLinkAtTheJournalFolder() {
        QFETCH(bool, asNobody);
        if (asNobody && runningAsRoot()) {
            BRIXOLAN_VERIFY_ROW_AS_NOBODY();
            return;
        }
        QTemporaryDir place;
        build(place.path(), {"dir data", "dir dotfiles", "dir dotfiles/journals", "dir state",
                             "link state/org.brixolan.Brixolan -> @/dotfiles/journals"});
        const QString prefs = place.filePath(QStringLiteral("data/") + QLatin1String(kPrefsFileName));
        writeAll(prefs, "the old game");
        Environment env;
        env.set("XDG_STATE_HOME", QFile::encodeName(place.filePath(QStringLiteral("state"))));
        struct stat file = {};
        QCOMPARE(::stat(QFile::encodeName(prefs).constData(), &file), 0);
        {
            FolderTakingNoNewFile refusing(place.filePath(QStringLiteral("data")));
            QVERIFY(refusing.active());
            g_failingInode = file.st_ino;
            const WholeFile::WriteResult result =
                WholeFile::Write(prefs, newBytes(), WholeFile::AtALink::WriteItsTarget);
            g_failingInode = 0;
            QCOMPARE(int(result), int(WholeFile::WriteResult::Failed));
        }
        QCOMPARE(entriesOf(place.filePath(QStringLiteral("dotfiles/journals"))).size(), 1);
        WholeFile::ReplayInPlaceJournal(place.filePath(QStringLiteral("data")));
        QCOMPARE(readAll(prefs), newBytes());
        QCOMPARE(entriesOf(place.filePath(QStringLiteral("dotfiles/journals"))), QStringList());
        QVERIFY(QFileInfo(place.filePath(QStringLiteral("state/org.brixolan.Brixolan"))).isSymLink());
    }

    // Root with nobody's HOME finds or makes its data folder there: what it
    // makes is nobody's, who can use it later.
    void dataFolderMadeInNobodysHome_data() {
        QTest::addColumn<QStringList>("items");
        QTest::newRow("no ~/.local") << QStringList{};
        QTest::newRow("no ~/.local/share") << QStringList{"dir home/.local @nobody"};
        QTest::newRow("no data folder")
            << QStringList{"dir home/.local @nobody", "dir home/.local/share @nobody"};
    }
    void dataFolderMadeInNobodysHome() {
        QFETCH(QStringList, items);
        if (!runningAsRoot()) QSKIP("only root can give folders to nobody; the run as root covers it");
        QTemporaryDir place;
        build(place.path(), QStringList{"dir home @nobody"} + items);
        Environment env;
        env.home(QFile::encodeName(place.filePath(QStringLiteral("home"))));
        Fncts::DossierPref.clear();
        QVERIFY(Fncts::DefDossAppDataPref());
        QCOMPARE(Fncts::DossierPref, place.filePath(QStringLiteral("home/.local/share/")) + DataFolderName());
        QCOMPARE(notNobodys(place.filePath(QStringLiteral("home"))), QStringList());
    }

    // A data folder the user cannot enter (or the user's own link to one)
    // takes the stop box of a folder that cannot be made, at the opening,
    // before anything is read or shown.
    void dataFolderThatCannotBeEntered_data() {
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QString>("locked"); // made 0600: read, never entered
        const QString data = QStringLiteral("share/") + DataFolderName();
        QTest::newRow("own link to a folder it cannot enter")
            << QStringList{"dir share", "dir locked", "link " + data + " -> @/locked"} << "locked";
        QTest::newRow("a data folder it cannot enter") << QStringList{"dir share", "dir " + data} << data;
        QTest::newRow("own link to a folder it can enter")
            << QStringList{"dir share", "dir open", "link " + data + " -> @/open"} << "";
    }
    void dataFolderThatCannotBeEntered() {
        QFETCH(QStringList, items);
        QFETCH(QString, locked);
        if (runningAsRoot()) {
            BRIXOLAN_VERIFY_ROW_AS_NOBODY();
            return;
        }
        QTemporaryDir place;
        build(place.path(), items);
        const bool usable = locked.isEmpty();
        if (!usable)
            QVERIFY(QFile::setPermissions(place.filePath(locked), QFile::ReadOwner | QFile::WriteOwner));
        Environment env;
        env.set("XDG_DATA_HOME", QFile::encodeName(place.filePath(QStringLiteral("share"))));
        Fncts::DossierPref.clear();
        QCOMPARE(Fncts::DefDossAppDataPref(), usable);
        if (usable) return;
        FakePlatform& fp = FakePlatform::instance();
        fp.display.screens = {QRect(0, 0, 1920, 1080)};
        delete WinMain::current();
        // The stop box decides the quit: the next row opens afresh.
        const auto notQuitting = qScopeGuard([] { App::get().DrapOkQuit = false; });
        WinMain& win = WinMain::get();
        QCOMPARE(fp.boxes.requests.size(), 1);
        QCOMPARE(fp.boxes.requests.first().message,
                 QStringLiteral("Error ! Please contact the authors.\n \nImpossible to create the "
                                "Preferences folder."));
        QCOMPARE(fp.boxes.requests.first().icon, 3);
        QVERIFY(Fncts::DossierPref.isEmpty());
        QVERIFY(win.ThrNo != 15);
        delete WinMain::current();
    }

    // A HOME whose name is not UTF-8: the data folder, the older folder it
    // takes over and the journal's folder are in it, by its bytes, and
    // nothing is made beside it.
    void homeNotUtf8_data() {
        QTest::addColumn<QString>("folder");
        QTest::newRow("data folder") << "data";
        QTest::newRow("older folder taken over") << "older";
        QTest::newRow("journal folder") << "state";
    }
    void homeNotUtf8() {
        QFETCH(QString, folder);
        QTemporaryDir place;
        const QByteArray base = QFile::encodeName(place.path());
        const QByteArray home = base + '/' + kLatin1Home;
        QCOMPARE(::mkdir(home.constData(), 0700), 0);
        const auto removeHome = qScopeGuard([&home] { removeTreeByBytes(home); });
        Environment env;
        env.home(home);
        const QByteArray data = home + "/.local/share/" + DataFolderName().toUtf8();
        if (folder == QLatin1String("state")) {
            QCOMPARE(UserFolders::journalFolder(true).path, home + "/.local/state/" + Fncts::AppIdentifier);
            QVERIFY(isFolder(home + "/.local/state/" + Fncts::AppIdentifier));
        } else {
            if (folder == QLatin1String("older")) {
                makePath(home + "/.config/" + kOlderDataFolderName);
                writeBytes(home + "/.config/" + kOlderDataFolderName + '/' + kPrefsFileName, aGame());
            } else {
                makePath(data);
                writeBytes(data + '/' + kPrefsFileName, aGame());
            }
            WinMain::get();
            Fncts::DossierPref.clear();
            QVERIFY(Fncts::DefDossAppDataPref());
            QCOMPARE(RawPaths::bytes(Fncts::DossierPref), data);
            // The game in progress is read from there, and written there.
            QVERIFY(App::get().PrefsLire(Fncts::PrefsFilePath(), true));
            QVERIFY(App::get().PrefsEcrire(Fncts::PrefsFilePath(), true));
            QVERIFY(readBytes(data + '/' + kPrefsFileName).startsWith("Date Launch :@: "));
            // Its opening would run while a later test waits for the program.
            delete WinMain::current();
        }
        QVERIFY(!isFolder(base + '/' + kReplacedHome));
    }

    // The program itself with that HOME: it reads and writes the player's
    // preferences there and makes nothing beside it.
    void homeNotUtf8OnTheProgram() {
        delete WinMain::current();
        RealProgram program;
        QVERIFY(program.home.isValid() && program.makeFolders());
        const QByteArray base = QFile::encodeName(program.home.path());
        const QByteArray home = base + '/' + kLatin1Home;
        const QByteArray data = home + "/.local/share/" + DataFolderName().toUtf8();
        makePath(data);
        const auto removeHome = qScopeGuard([&home] { removeTreeByBytes(home); });
        writeBytes(data + '/' + kPrefsFileName, aGame());
        program.rawEnvironment = {{"HOME", home}, {"XDG_DATA_HOME", {}}, {"XDG_CONFIG_HOME", {}}};
        program.process.setProcessChannelMode(QProcess::MergedChannels);
        program.start();
        // Its socket is named after the data folder it found.
        const QString socket = SingleInstance::serverPathFor(program.runtime(), RawPaths::text(data));
        QFileSystemWatcher watcher({program.runtime()});
        QSignalSpy changed(&watcher, &QFileSystemWatcher::directoryChanged);
        while (!QFileInfo::exists(socket) && program.process.state() != QProcess::NotRunning &&
               changed.wait(RealProgram::kWaitMs)) {
        }
        SingleInstance launch(socket, QString());
        QVERIFY2(launch.settle({}, RealProgram::kWaitMs) == SingleInstance::Outcome::HandedOff,
                 program.process.readAll().constData());
        QVERIFY(program.terminate());
        const QByteArray written = readBytes(data + '/' + kPrefsFileName);
        QVERIFY(written.startsWith("Date Launch :@: "));
        QVERIFY(written != aGame());
        QVERIFY(!isFolder(base + '/' + kReplacedHome));
    }
};

BRIXOLAN_TEST_MAIN(TestUserFolders)
#include "tst_userfolders.moc"
