// The preferences file through the application and the main window: writing
// and reading whole files, their failures, the window placement and volume,
// and a restart that finds the same game with the supply pawns where they were.

#include "AsNobody.h"
#include "FileItems.h"
#include "StderrCapture.h"
#include "TestMain.h"
#include "WriteFaults.h"
#include "board/DragCanvas.h"
#include "core/storage/DataFolderNames.h"
#include "core/storage/PathText.h"
#include "core/storage/PrefsText.h"
#include "core/storage/RawPaths.h"
#include "core/report/Alerts.h"
#include "core/values/TextParts.h"
#include "documents/DataFolder.h"
#include "documents/SavedGames.h"
#include "mainwindow/WinMain.h"
#include "util/BoardIdle.h"
#include "util/Fncts.h"
#include "util/Localisation.h"

#include <QRandomGenerator>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>

using namespace brixolan;
using brixolan::test::FakePlatform;

namespace {

// Supply pawns on the board, "id,x,y" in list order.
QStringList supplyOnBoard() {
    QStringList out;
    for (const DragPicPtr& p : WinMain::get().CanvPlateau()->mPics)
        if (p->id >= 0 && p->x >= 207) out << QStringLiteral("%1,%2,%3").arg(p->id).arg(p->x).arg(p->y);
    return out;
}

} // namespace

class TestPrefsFile : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init() {
        FakePlatform::instance().reset();
        Fncts::DrapMenu = true;
    }
    void cleanupTestCase();

    void openingFindsDataFolderUnderTemporaryHome();
    void writeThenReadFull();
    void restartFindsTheSameGame();
    void savedGameLeavesPreferences();
    void savedGameNotUtf8ThroughARestart();
    void nilFile();
    void writeFailure_data();
    void writeFailure();
    void unreadableFile_data();
    void unreadableFile();
    void noLineOfTheFormat_data();
    void noLineOfTheFormat();
    void positionRejectedIsCentred_data();
    void positionRejectedIsCentred();
    void minimisedWindowRestoredBeforeWriting();
    void benchGameIsAGameInProgress();
    void linkedPreferencesStayLinked_data();
    void linkedPreferencesStayLinked();
    void preferencesOfAnotherOwner_data();
    void preferencesOfAnotherOwner();

private:
    QTemporaryDir m_home;
    QString m_file;
};

void TestPrefsFile::initTestCase() {
    QVERIFY(m_home.isValid());
    // Never the player's own folders.
    qputenv("XDG_DATA_HOME", m_home.filePath(QStringLiteral("share")).toUtf8());
    qputenv("XDG_CONFIG_HOME", m_home.filePath(QStringLiteral("config")).toUtf8());
    WinMain::get();
    m_file = m_home.filePath(QStringLiteral("test.txt"));
}

void TestPrefsFile::cleanupTestCase() { delete WinMain::current(); }

// The start-up bench measures a launch with a game in progress from this file:
// it must stay a complete game, or the bench silently measures a first launch.
void TestPrefsFile::benchGameIsAGameInProgress() {
    const QString fixture = QStringLiteral(BRIXOLAN_BENCH_DIR "/game-in-progress-prefs.txt");
    QVERIFY(QFileInfo::exists(fixture));
    QVERIFY(App::get().PrefsLire(fixture, true));
    WinMain& w = WinMain::get();
    QCOMPARE(w.NbTrous, qint16(4));
    QCOMPARE(w.NoCoup, qint16(2));
    w.CoordPionsPioch.clear();
}

void TestPrefsFile::openingFindsDataFolderUnderTemporaryHome() {
    QCOMPARE(Fncts::DossierPref, m_home.filePath(QStringLiteral("share/org.brixolan.Brixolan Datas")));
    QVERIFY(QFileInfo(Fncts::DossierPref).isDir());
}

void TestPrefsFile::writeThenReadFull() {
    App& app = App::get();
    WinMain& w = WinMain::get();
    app.AutoCheckUpdt = true;
    app.CoulLettr = 7;
    app.CoulFondFctrl = QColor(10, 20, 30);
    app.DefVolSon(35, true);
    w.MoveContentTo(QPoint(300, 200));
    const std::array<qint8, 12> colours = w.CoulPions;
    const Row6 secret = w.Combinaison;
    QVERIFY(app.PrefsEcrire(m_file, true));
    QVERIFY(w.CoordPionsPioch.isEmpty());
    QFile f(m_file);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray text = f.readAll();
    QCOMPARE(text.count("\r\n"), 42);
    QCOMPARE(text.count('\n'), 42);

    app.AutoCheckUpdt = false;
    app.CoulLettr = 0;
    app.CoulFondFctrl = Qt::red;
    app.DefVolSon(90, true);
    w.MoveContentTo(QPoint(10, 30));
    w.CoulPions.fill(0);
    QVERIFY(app.PrefsLire(m_file, true));
    QCOMPARE(app.AutoCheckUpdt, true);
    QCOMPARE(app.CoulLettr, qint8(7));
    QCOMPARE(app.CoulFondFctrl, QColor(10, 20, 30));
    QCOMPARE(app.DefVolSon(-1, false), qint16(35));
    QCOMPARE(w.ContentPos(), QPoint(300, 200));
    QCOMPARE(w.CoulPions, colours);
    QCOMPARE(w.Combinaison, secret);
    QCOMPARE(w.CoordPionsPioch.size(), int(w.NbCouleurs));
    w.CoordPionsPioch.clear();
    QVERIFY(FakePlatform::instance().boxes.plainTexts.isEmpty());
}

void TestPrefsFile::restartFindsTheSameGame() {
    App& app = App::get();
    WinMain* w = &WinMain::get();
    // Two rows played by hand, and a supply pawn moved.
    w->NoCoup = 2;
    for (int r = 0; r < 2; ++r)
        for (int h = 0; h < kHoles; ++h)
            if (w->Essai[h][r] != CaseUnused) w->Essai[h][r] = w->CoulPions[(h + r) % w->NbCouleurs];
    DragCanvas* canvas = w->CanvPlateau();
    for (const DragPicPtr& p : canvas->mPics)
        if (p->id >= 0 && p->x >= 207) {
            p->x = 230;
            p->y = 40;
            break;
        }
    const QStringList supply = supplyOnBoard();
    QVERIFY(!supply.isEmpty());
    const Grid6x16 rows = w->Essai;
    const Row6 secret = w->Combinaison;
    QVERIFY(app.PrefsEcrire(Fncts::PrefsFilePath(), true));

    delete w;
    w = &WinMain::get(); // opens again, reading the preferences file
    QCOMPARE(w->NoCoup, qint16(2));
    QCOMPARE(w->Essai, rows);
    QCOMPARE(w->Combinaison, secret);
    QCOMPARE(supplyOnBoard(), supply);
    QVERIFY(w->CoordPionsPioch.isEmpty());
}

void TestPrefsFile::savedGameLeavesPreferences() {
    App& app = App::get();
    WinMain& w = WinMain::get();
    w.NoSkin = 3;
    app.Sfx = false;
    QVERIFY(app.PrefsEcrire(m_file, false));
    w.NoSkin = 1;
    app.Sfx = true;
    app.DefVolSon(20, true);
    w.MoveContentTo(QPoint(50, 60));
    QVERIFY(app.PrefsLire(m_file, false));
    QCOMPARE(w.NoSkin, qint8(1));
    QCOMPARE(app.Sfx, true);
    QCOMPARE(app.DefVolSon(-1, false), qint16(20));
    QCOMPARE(w.ContentPos(), QPoint(50, 60));
    w.CoordPionsPioch.clear();
}

// A game saved under a name that is not UTF-8 (Latin-1 "café") is, after a
// restart, the current saved game by that very name: it exists, and the open
// dialog starts beside it.
void TestPrefsFile::savedGameNotUtf8ThroughARestart() {
    const QByteArray name = QFile::encodeName(m_home.path()) + "/caf\xe9.brixolan";
    // QTemporaryDir cannot remove a name that is not UTF-8.
    const auto removed = qScopeGuard([&name] { ::unlink(name.constData()); });
    FakePlatform& platform = FakePlatform::instance();
    platform.files.saveAnswers << RawPaths::text(name);
    QVERIFY(SavedGames::SaveSteps());
    QVERIFY(RawPaths::exists(RawPaths::text(name)));
    QVERIFY(App::get().PrefsEcrire(Fncts::PrefsFilePath(), true));
    QVERIFY(test::readAll(Fncts::PrefsFilePath()).contains(name.mid(1).replace('/', '\\') + "\r\n"));

    App::get().FichPartie.clear();
    delete WinMain::current();
    WinMain::get(); // opens again, reading the preferences file
    QCOMPARE(RawPaths::bytes(App::get().FichPartie), name);
    QVERIFY(Fncts::PasNil_Existe_Alias(App::get().FichPartie, true));
    platform.files.requests.clear();
    QCOMPARE(Fncts::MyDialogLoad(App::get().FichPartie, QStringLiteral("open"), FileTypes::Name()), QString());
    QCOMPARE(platform.files.requests.size(), 1);
    QCOMPARE(platform.files.requests.first().start, m_home.path());
    QCOMPARE(platform.beeper.count, 0);
}

void TestPrefsFile::nilFile() {
    QCOMPARE(App::get().PrefsEcrire(QString(), true), true);
    QCOMPARE(App::get().PrefsEcrire(QString(), false), false);
    QCOMPARE(FakePlatform::instance().beeper.count, 0);
    QVERIFY(FakePlatform::instance().boxes.requests.isEmpty());
    QVERIFY(WinMain::get().CoordPionsPioch.isEmpty());
}

// A write that fails: the player's quit keeps the game open, and its box
// gives the reason in the player's words where it is a common one (a folder
// gone, no right, a read-only or full disk, a quota, too many open files, a
// disk error), else as the system words it; a saved game gets the save
// steps' own message.
void TestPrefsFile::writeFailure_data() {
    QTest::addColumn<bool>("full");
    QTest::addColumn<int>("error"); // made to fail the new file; 0: its folder is missing
    QTest::addColumn<QString>("reason");
    QTest::newRow("preferences, the folder gone") << true << 0 << Localisation::Txt_DossierDisparu();
    QTest::newRow("saved game") << false << 0 << QString();
    QTest::newRow("no right (EACCES)") << true << int(EACCES) << Localisation::Txt_AccesRefuse();
    QTest::newRow("no right (EPERM)") << true << int(EPERM) << Localisation::Txt_AccesRefuse();
    QTest::newRow("read-only disk") << true << int(EROFS) << Localisation::Txt_LectureSeule();
    QTest::newRow("full disk") << true << int(ENOSPC) << Localisation::Txt_DisquePlein();
    QTest::newRow("quota") << true << int(EDQUOT) << Localisation::Txt_QuotaAtteint();
    QTest::newRow("too many open files (EMFILE)")
        << true << int(EMFILE) << Localisation::Txt_TropDeFichiers();
    QTest::newRow("too many open files (ENFILE)")
        << true << int(ENFILE) << Localisation::Txt_TropDeFichiers();
    QTest::newRow("disk error") << true << int(EIO) << Localisation::Txt_ErreurDisque();
    QTest::newRow("another reason") << true << int(ENAMETOOLONG)
                                    << QString::fromLocal8Bit(std::strerror(ENAMETOOLONG));
}

void TestPrefsFile::writeFailure() {
    QFETCH(bool, full);
    QFETCH(int, error);
    QFETCH(QString, reason);
    auto& fp = FakePlatform::instance();
    const QString folder =
        m_home.filePath(error ? QStringLiteral("failing") : QStringLiteral("no such folder"));
    if (error) QVERIFY(QDir().mkpath(folder));
    test::g_atEveryOpen = [error](const char*, int flags) {
        return (flags & O_TMPFILE) == O_TMPFILE ? error : 0;
    };
    const auto noMoreFaults = qScopeGuard([] { test::g_atEveryOpen = {}; });
    QCOMPARE(App::get().PrefsEcrire(QDir(folder).filePath(QStringLiteral("x.txt")), full), false);
    QVERIFY(WinMain::get().CoordPionsPioch.isEmpty());
    QCOMPARE(fp.beeper.count, 1);
    QCOMPARE(fp.boxes.requests.size(), 1);
    QCOMPARE(fp.boxes.requests.first().icon, 1);
    // The game's own write says why, in the player's words: the player may
    // mend it and quit again.
    const QString unwritten = Localisation::Txt_PartieNonEcrite();
    QCOMPARE(fp.boxes.requests.first().message,
             full ? Fncts::FracTexte(unwritten, 1) + reason + Fncts::FracTexte(unwritten, 2)
                  : Localisation::Txt_ErreurEcritFich());
    QVERIFY(fp.boxes.plainTexts.isEmpty());
}

void TestPrefsFile::unreadableFile_data() {
    QTest::addColumn<bool>("full");
    QTest::newRow("preferences") << true;
    QTest::newRow("saved game") << false;
}

// Unreadable preferences (grown past 64 KiB) are set aside, so that the
// closing cannot wipe the game a passing fault hid: at each start that meets
// them, under a name of their own, never over one set aside before, each
// said in its line. A saved game that cannot be read stays where it is.
void TestPrefsFile::unreadableFile() {
    QFETCH(bool, full);
    auto& fp = FakePlatform::instance();
    const QString dir = m_home.filePath(QStringLiteral("big"));
    QVERIFY(QDir().mkpath(dir));
    const QString file = dir + QStringLiteral("/Brixolan Prefs.txt");
    const QStringList asides{dir + QStringLiteral("/Brixolan Prefs.unreadable.txt"),
                             dir + QStringLiteral("/Brixolan Prefs.unreadable 2.txt")};
    for (int start = 0; start < (full ? 2 : 1); ++start) {
        fp.reset();
        // A game whose file grew past 64 KiB.
        test::writeAll(file, QByteArray("Nb Trous :@: 6\r\n").repeated(5000 + start));
        test::StderrCapture stderrOf;
        QCOMPARE(App::get().PrefsLire(file, full), false);
        const QByteArray said = stderrOf.end();
        QVERIFY(WinMain::get().CoordPionsPioch.isEmpty());
        if (!full) {
            QCOMPARE(fp.beeper.count, 1);
            QCOMPARE(fp.boxes.requests.size(), 1);
            QCOMPARE(fp.boxes.requests.first().message, Localisation::Txt_ErreurLectFich());
            QVERIFY(QFileInfo::exists(file));
            QCOMPARE(said, QByteArray());
            break;
        }
        QCOMPARE(fp.beeper.count, 3);
        QCOMPARE(fp.boxes.plainTexts,
                 QStringList{Fncts::DevErrorText(QStringLiteral("PrefsCharger, problem while reading file!"))});
        QCOMPARE(WinMain::get().NbTrous, qint16(4)); // defaults, nothing read
        QVERIFY(!QFileInfo::exists(file));
        QCOMPARE(said, "brixolan: the game in \"" + QFile::encodeName(file) + "\" could not be read (" +
                           std::strerror(EFBIG) + "): set aside as \"" + QFile::encodeName(asides[start]) +
                           "\"\n");
    }
    if (full)
        for (int start = 0; start < 2; ++start) QCOMPARE(QFileInfo(asides[start]).size(), qint64(16 * (5000 + start)));
    QVERIFY(QDir(dir).removeRecursively());
}

// Preferences that hold not one line of the format (random bytes) are set
// aside as unreadable, said in a line, before the quit writes a new game
// over them; preferences with some lines known and some missing are a file
// to complete, read and kept where they are, as is an empty file. None of
// them is a read error.
void TestPrefsFile::noLineOfTheFormat_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("setAside");
    QTest::addColumn<qint16>("holes"); // as read
    QByteArray random(4096, '\0');
    QRandomGenerator seeded(78);
    for (char& c : random)
        c = char(seeded.bounded(256));
    QTest::newRow("4,096 random bytes") << random << true << qint16(4);
    QTest::newRow("some lines known, some missing")
        << QByteArray("Nb Trous :@: 6\r\n").append(random.left(64)).append("\r\n") << false << qint16(6);
    QTest::newRow("empty") << QByteArray() << false << qint16(4);
}

void TestPrefsFile::noLineOfTheFormat() {
    QFETCH(QByteArray, content);
    QFETCH(bool, setAside);
    QFETCH(qint16, holes);
    auto& fp = FakePlatform::instance();
    QTemporaryDir dir(m_home.filePath(QStringLiteral("format.XXXXXX")));
    const QString file = QDir(dir.path()).filePath(QStringLiteral("Brixolan Prefs.txt"));
    const QString aside = QDir(dir.path()).filePath(QStringLiteral("Brixolan Prefs.unreadable.txt"));
    test::writeAll(file, content);
    test::StderrCapture stderrOf;
    QCOMPARE(App::get().PrefsLire(file, true), false);
    const QByteArray said = stderrOf.end();
    QCOMPARE(WinMain::get().NbTrous, holes);
    QCOMPARE(fp.beeper.count, 0);
    QVERIFY(fp.boxes.plainTexts.isEmpty());
    QCOMPARE(said, setAside
                       ? "brixolan: the game in \"" + QFile::encodeName(file) +
                             "\" could not be read (no line of the game's format in it): set aside as \"" +
                             QFile::encodeName(aside) + "\"\n"
                       : QByteArray());
    QVERIFY(App::get().PrefsEcrire(file, true));
    QCOMPARE(test::readAll(aside), setAside ? content : QByteArray());
    QCOMPARE(test::entriesOf(dir.path()).size(), setAside ? 2 : 1);
}

// The saved position on the primary display, wherever that display stands
// (here, at x 1920 with a second one on its left), else centred on it.
void TestPrefsFile::positionRejectedIsCentred_data() {
    QTest::addColumn<QList<QRect>>("screens");
    QTest::addColumn<QByteArray>("saved");
    QTest::addColumn<QPoint>("placed");
    const QList<QRect> one{QRect(0, 0, 1000, 800)};
    const QList<QRect> twoPrimaryRight{QRect(1920, 0, 1920, 1080), QRect(0, 0, 1920, 1080)};
    QTest::newRow("top 19") << one << QByteArray("100,19,266,456")
                            << QPoint((1000 - 266) / 2, (800 - 456) / 2);
    QTest::newRow("on a primary at x 1920")
        << twoPrimaryRight << QByteArray("2000,100,266,456") << QPoint(2000, 100);
    QTest::newRow("on the other display")
        << twoPrimaryRight << QByteArray("100,100,266,456") << QPoint(2747, 312);
}

void TestPrefsFile::positionRejectedIsCentred() {
    QFETCH(QList<QRect>, screens);
    QFETCH(QByteArray, saved);
    QFETCH(QPoint, placed);
    auto& fp = FakePlatform::instance();
    fp.display.screens = screens;
    QFile f(m_file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("Fenetre WinMain :@: " + saved + "\r\nVol Son :@: 101\r\n");
    f.close();
    QCOMPARE(App::get().PrefsLire(m_file, true), false);
    QCOMPARE(WinMain::get().ContentPos(), placed);
    QCOMPARE(App::get().DefVolSon(-1, false), qint16(80));
}

void TestPrefsFile::minimisedWindowRestoredBeforeWriting() {
    WinMain& w = WinMain::get();
    w.show();
    w.showMinimized();
    QVERIFY(w.isMinimized());
    QVERIFY(App::get().PrefsEcrire(m_file, true));
    QVERIFY(!w.isMinimized());
    w.hide();
}

// Preferences kept elsewhere (a folder of dotfiles) behind a link, or a chain
// of links: the links stay, and the file at their end gets the game, also
// where its folder takes no new file (a managed folder of dotfiles).
void TestPrefsFile::linkedPreferencesStayLinked_data() {
    QTest::addColumn<int>("links");
    QTest::addColumn<bool>("readOnlyFolder");
    QTest::newRow("a link") << 1 << false;
    QTest::newRow("a link to a link") << 2 << false;
    QTest::newRow("a link into a read-only folder") << 1 << true;
}

void TestPrefsFile::linkedPreferencesStayLinked() {
    QFETCH(int, links);
    QFETCH(bool, readOnlyFolder);
    // Root writes in a read-only folder: the row is nobody's then.
    if (readOnlyFolder && test::runningAsRoot()) {
        BRIXOLAN_VERIFY_ROW_AS_NOBODY();
        return;
    }
    QTemporaryDir place;
    QDir where(place.path());
    QVERIFY(where.mkpath(QStringLiteral("dotfiles")) && where.mkpath(QStringLiteral("data")));
    const QString kept = where.filePath(QStringLiteral("dotfiles/brixolan.txt"));
    test::writeAll(kept, "an older game");
    QString linkTo = kept;
    if (links == 2) {
        linkTo = where.filePath(QStringLiteral("dotfiles/current.txt"));
        QVERIFY(QFile::link(kept, linkTo));
    }
    const QString prefs = where.filePath(QStringLiteral("data/Brixolan Prefs.txt"));
    QVERIFY(QFile::link(linkTo, prefs));
    const QString dotfiles = where.filePath(QStringLiteral("dotfiles"));
    const QFileDevice::Permissions all = QFile::permissions(dotfiles);
    if (readOnlyFolder) QVERIFY(QFile::setPermissions(dotfiles, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    const auto writableAgain = qScopeGuard([&] { QFile::setPermissions(dotfiles, all); });
    QVERIFY(App::get().PrefsEcrire(prefs, true));
    QCOMPARE(FakePlatform::instance().beeper.count, 0);
    QCOMPARE(QFileInfo(prefs).symLinkTarget(), linkTo);
    QCOMPARE(QFileInfo(linkTo).isSymLink(), links == 2);
    QVERIFY(QFileInfo(kept).isFile());
    QVERIFY(test::readAll(kept).startsWith("Date Launch :@: "));
    // Nothing left beside either end.
    QCOMPARE(test::entriesOf(where.filePath(QStringLiteral("data"))), QStringList{QStringLiteral("Brixolan Prefs.txt")});
    QCOMPARE(test::entriesOf(where.filePath(QStringLiteral("dotfiles"))).size(), links);
}

// Preferences of another owner in the player's own data folder (root's, left
// by a run as root): a file the player may write is written in place and
// stays root's, with its mode; one the player may not write is replaced by the
// player's own, for the data folder is the player's and the game must be
// saved, and its group, not the player's, gets nothing.
void TestPrefsFile::preferencesOfAnotherOwner_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("inPlace");
    QTest::newRow("root's, others may write") << 0666 << true;
    QTest::newRow("root's, others may read") << 0644 << false;
}

void TestPrefsFile::preferencesOfAnotherOwner() {
    QFETCH(int, mode);
    QFETCH(bool, inPlace);
    const QString file = qEnvironmentVariable("BRIXOLAN_TEST_PREFS");
    if (test::inChildRow()) {
        QVERIFY(App::get().PrefsEcrire(file, true));
        QCOMPARE(FakePlatform::instance().beeper.count, 0);
        return;
    }
    if (!test::runningAsRoot()) QSKIP("only root leaves a file of root's in a player's folder");
    const passwd* nobody = ::getpwnam("nobody");
    if (!nobody) QSKIP("no user nobody here");
    QTemporaryDir place;
    const QString data = place.filePath(QStringLiteral("data"));
    QVERIFY(QDir().mkpath(data));
    QCOMPARE(::chmod(QFile::encodeName(place.path()).constData(), 0755), 0);
    QCOMPARE(::chown(QFile::encodeName(data).constData(), nobody->pw_uid, nobody->pw_gid), 0);
    const QString prefs = QDir(data).filePath(QLatin1String(kPrefsFileName));
    test::writeAll(prefs, "root's older game");
    const QByteArray name = QFile::encodeName(prefs);
    QCOMPARE(::chmod(name.constData(), mode_t(mode)), 0);
    struct stat before = {};
    QCOMPARE(::stat(name.constData(), &before), 0);

    test::ChildSetup asNobody;
    asNobody.asNobody = true;
    asNobody.environment.insert(QStringLiteral("BRIXOLAN_TEST_PREFS"), prefs);
    BRIXOLAN_VERIFY_ROW_IN_CHILD(asNobody);
    QVERIFY(test::readAll(prefs).startsWith("Date Launch :@: "));
    struct stat after = {};
    QCOMPARE(::stat(name.constData(), &after), 0);
    QCOMPARE(after.st_ino == before.st_ino, inPlace);
    QCOMPARE(after.st_uid, inPlace ? before.st_uid : nobody->pw_uid);
    QCOMPARE(QString::number(after.st_mode & 07777, 8), QString::number(inPlace ? mode : mode & ~070, 8));
    QCOMPARE(test::entriesOf(data), QStringList{QLatin1String(kPrefsFileName)});
}

BRIXOLAN_TEST_MAIN(TestPrefsFile)
#include "tst_prefsfile.moc"
