// The main window: its controls, the opening and its error roads, the
// closing rules and both roads to quitting, the keyboard and the menu
// shortcuts while the board is busy.

#include "CommandFixture.h"
#include "Colours.h"
#include "TestMain.h"
#include "app/Menubar.h"
#include "board/DragCanvas.h"
#include "core/storage/DataFolderNames.h"
#include "dialogs/WinInfos.h"
#include "mainwindow/WinControle.h"
#include "mainwindow/WinMain.h"
#include "pieces/Catalogue.h"
#include "util/BoardIdle.h"
#include "util/Fncts.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>

using namespace brixolan;
using brixolan::test::FakePlatform;
using brixolan::test::contrast;
using brixolan::test::desktopPalette;

namespace {

// A clock that reports each sleep, so a test can look at the window while
// the program pauses.
class WatchingClock final : public IClock {
public:
    // Forwards every call to the inner clock, which must outlive this one.
    explicit WatchingClock(IClock& inner) : m_inner(inner) {}
    std::function<void()> onSleep;
    qint64 ticks() override { return m_inner.ticks(); }
    void sleepUntil(qint64 tick) override {
        // Runs before the inner sleep, so the test sees the window as it stands during the pause.
        // Without onSleep the call is only forwarded.
        if (onSleep) onSleep();
        m_inner.sleepUntil(tick);
    }
    // Waiting in an event loop is not reported. Only sleepUntil counts as a pause.
    void runUntil(QEventLoop& loop, qint64 tick, QEventLoop::ProcessEventsFlags flags) override {
        m_inner.runUntil(loop, tick, flags);
    }
    QDateTime now() override { return m_inner.now(); }

private:
    IClock& m_inner;
};

class PaintCounter : public QObject {
public:
    int paints = 0;
    // Counts the paint events of the watched object. Returning false lets each paint go ahead.
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++paints;
        return false;
    }
};

// The preferences file inside DossierPref, which the opening sets.
QString prefsPath() { return QDir(Fncts::DossierPref).filePath(QLatin1String(kPrefsFileName)); }

} // namespace

class TestWinMain : public QObject {
    Q_OBJECT
    QTemporaryDir home;
    FakePlatform& fp = FakePlatform::instance();

    // XDG_DATA_HOME points here, so each test's data folder lies inside the temporary directory.
    QString dataHome() const { return home.filePath("share"); }

    // Closes the about box that the end of a first launch shows, once its
    // modal loop runs; answers whether one was shown.
    std::shared_ptr<bool> closeAboutBoxWhenShown() {
        // Shared because the timer's lambda outlives the call. It stays false if no about box is
        // up when the timer fires.
        auto shown = std::make_shared<bool>(false);
        // A zero-delay timer fires inside the about box's modal loop. Clicking Ok ends that loop.
        QTimer::singleShot(0, this, [shown] {
            if (WinInfos* box = WinInfos::current()) {
                *shown = true;
                box->BoutonOk()->click();
            }
        });
        return shown;
    }

    // A window through the real opening and its end (step 15), as at a
    // launch that read a complete game.
    WinMain& openWindow() { return test::openWindowAsRelaunch(); }

private slots:
    void initTestCase() {
        QVERIFY(home.isValid());
        qputenv("XDG_DATA_HOME", dataHome().toUtf8());
        qputenv("XDG_CONFIG_HOME", home.filePath("config").toUtf8());
        // The real menu handlers. shortcutsFollowIdleFlag replaces one of them and installs the
        // real ones again.
        App::get()._ApplicationAddMenuHandlers();
    }

    void init() {
        test::resetForNewLaunch();
        // errorRoads points XDG_DATA_HOME under a plain file, so each test sets it back here and
        // starts from an empty data folder.
        qputenv("XDG_DATA_HOME", dataHome().toUtf8());
        QDir(dataHome()).removeRecursively();
        QDir().mkpath(dataHome());
    }

    void cleanupTestCase() { delete WinMain::current(); }

    // ---- construction ---------------------------------------------------

    void controlsWhenBuilt() {
        auto* win = new WinMain();
        // Building the window does not show it.
        QVERIFY(!win->isVisible());
        QCOMPARE(&WinMain::get(), win);
        QCOMPARE(win->windowTitle(), QStringLiteral("Brixolan"));
        QVERIFY(!(win->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(win->windowFlags() & Qt::WindowMinimizeButtonHint);

        DragCanvas* canvas = win->CanvPlateau();
        QCOMPARE(win->centralWidget(), canvas);
        // The board canvas is 266 x 456. Clicks are tested against a mask value of 128, and the
        // canvas never takes keyboard focus.
        QCOMPARE(canvas->size(), QSize(266, 456));
        QVERIFY(canvas->BringToFrontOnClick);
        QCOMPARE(canvas->MaskHitValue, qint16(128));
        QCOMPARE(canvas->focusPolicy(), Qt::NoFocus);
        // Fixed size: the board plus the menu bar above it.
        QCOMPARE(win->minimumSize(), win->maximumSize());
        QCOMPARE(canvas->pos(), QPoint(0, win->menuWidget()->height()));
        QCOMPARE(win->size(), QSize(266, canvas->y() + 456));

        // The update, quit and step timers are single shots with periods of 1, 10 and 1 ms.
        QTimer* timers[] = {win->TimerVerMaJ(), win->TimerQuit(), win->TimerDoEv()};
        const int periods[] = {1, 10, 1};
        for (int i = 0; i < 3; ++i) {
            QVERIFY(timers[i]->isSingleShot());
            QVERIFY(!timers[i]->isActive());
            QCOMPARE(timers[i]->interval(), periods[i]);
        }
        // Exactly two block labels exist: index 2 gives null.
        QVERIFY(win->LabBlockUI(0) && win->LabBlockUI(1));
        QVERIFY(win->LabBlockUI(0)->isHidden() && win->LabBlockUI(1)->isHidden());
        QVERIFY(!win->LabBlockUI(2));
        QVERIFY(win->LabelDebug()->isHidden());
        QVERIFY(fp.boxes.plainTexts.isEmpty());
    }

    void screenScale_data() {
        QTest::addColumn<qreal>("factor");
        QTest::addColumn<int>("scale");
        // EcrFdpi is 1 for factors below 1.5 and 2 from 1.5 up, with 3.0 capped at 2. The canvas
        // buffer is the board size times that scale.
        QTest::newRow("0.5") << 0.5 << 1;
        QTest::newRow("1.0") << 1.0 << 1;
        QTest::newRow("1.25") << 1.25 << 1;
        QTest::newRow("1.5") << 1.5 << 2;
        QTest::newRow("2.0") << 2.0 << 2;
        QTest::newRow("3.0") << 3.0 << 2;
    }
    void screenScale() {
        QFETCH(qreal, factor);
        fp.display.scale = factor;
        auto* win = new WinMain();
        QTEST(int(App::get().EcrFdpi), "scale");
        QCOMPARE(win->CanvPlateau()->buffer().size(), QSize(266, 456) * App::get().EcrFdpi);
    }

    void contentPositionIgnoresMenuBar() {
        auto* win = new WinMain();
        // The position round-trips unchanged, whatever the height of the menu bar.
        win->MoveContentTo(QPoint(300, 200));
        QCOMPARE(win->ContentPos(), QPoint(300, 200));
    }

    // The menu bar follows the desktop's palette, light or dark, also when
    // the palette changes while the window is open.
    void menuBarReadable_data() {
        QTest::addColumn<QColor>("window");
        QTest::addColumn<QColor>("text");
        QTest::newRow("light") << QColor(239, 240, 241) << QColor(35, 38, 39);
        QTest::newRow("dark") << QColor(49, 54, 59) << QColor(252, 252, 252);
    }
    void menuBarReadable() {
        QFETCH(QColor, window);
        QFETCH(QColor, text);
        WinMain& win = openWindow();
        const QPalette saved = QApplication::palette();
        // The palette is restored even when a check returns early.
        const auto restore = qScopeGuard([&] {
            QApplication::setPalette(saved);
            QCoreApplication::processEvents();
        });
        QApplication::setPalette(desktopPalette(window, text));
        // The change reaches the widgets as posted events.
        QCoreApplication::processEvents();
        QMenuBar* bar = win.menuBar();
        QCOMPARE(bar, App::get().Menubar1());
        const QImage shot = bar->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shot.size(), bar->size());
        // Four menu titles.
        QCOMPARE(bar->actions().size(), 4);
        for (QAction* title : bar->actions()) {
            // The style's bottom line runs under the titles: not text.
            const QRect area = bar->actionGeometry(title) & QRect(0, 0, shot.width(), shot.height() - 1);
            QVERIFY(!area.isEmpty());
            QHash<QRgb, int> counts;
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x) ++counts[shot.pixel(x, y)];
            // The background is the most frequent colour in the title's area. Starting from key 0,
            // whose count is 0, any counted colour can take its place.
            QRgb background = 0;
            for (auto it = counts.cbegin(); it != counts.cend(); ++it)
                if (it.value() > counts.value(background)) background = it.key();
            // A colour's contrast with itself is 1, the lowest possible. At least one colour in
            // the area must reach 4.5 against the background.
            double best = 1;
            for (auto it = counts.cbegin(); it != counts.cend(); ++it)
                best = std::max(best, contrast(QColor(it.key()), QColor(background)));
            QVERIFY2(best >= 4.5, qPrintable(QStringLiteral("\"%1\" on %2: contrast %3")
                                                 .arg(title->text(), QColor(background).name())
                                                 .arg(best)));
        }
    }

    // ---- opening ----------------------------------------------------------

    void firstLaunchOpensHiddenThenShows() {
        const QDateTime before = fp.clock.now();
        // get() runs the opening. The window stays hidden and the board busy until step 15.
        WinMain& win = WinMain::get();
        QVERIFY(!win.isVisible());
        QVERIFY(!Fncts::DrapMenu);
        QVERIFY(!Fncts::AinitProg);
        // The data folder is created under the data home.
        QCOMPARE(Fncts::DossierPref, QDir(dataHome()).filePath(DataFolderName()));
        QVERIFY(App::get().DateDuJour >= before && App::get().DateDuJour <= fp.clock.now());
        // A new game under the default settings, marks in line with it.
        QCOMPARE(win.NbTrous, qint16(4));
        QCOMPARE(win.NoCoup, qint16(0));
        QVERIFY(win.CanvPlateau()->FindId(IdBoutonOk) >= 0);
        QVERIFY(OptionsPlateau(0)->isChecked() && !OptionsPlateau(1)->isChecked());
        // Step 15, 50 ms later, knowing no complete game was read.
        QCOMPARE(win.ThrNo, qint16(15));
        QCOMPARE(win.ThrPd1, false);
        QVERIFY(win.TimerDoEv()->isActive());
        QCOMPARE(win.TimerDoEv()->interval(), 50);

        const auto aboutBoxShown = closeAboutBoxWhenShown();
        // Runs step 15. No complete game was read, so the about box appears, and once it closes
        // the window shows and the board becomes idle.
        win.TimerDoEv_Action();
        QVERIFY(*aboutBoxShown);
        QVERIFY(win.isVisible());
        QVERIFY(Fncts::DrapMenu);
        QVERIFY(Fncts::AinitProg);
        QVERIFY(!win.TimerDoEv()->isActive());
        // The step timer is left stopped with a period of 10 ms.
        QCOMPARE(win.TimerDoEv()->interval(), 10);
        QVERIFY(Fncts::AlertVerAjour); // no check due: a later menu check reports everything
    }

    // What closing saved, the next opening restores before it sets the marks.
    void closingSavesAndOpeningRestores() {
        WinMain* win = &openWindow();
        App::get().Sfx = false;
        App::get().WinCtrlOpen = true;
        win->NoSkin = 3;
        const auto secret = win->Combinaison;
        // The refused close still writes the preferences.
        QVERIFY(!win->close()); // refused: saved, quitting through the timer
        QVERIFY(QFile::exists(prefsPath()));
        delete win;

        // The next launch.
        App::get().DrapOkQuit = false;
        Fncts::resetModuleState();
        App::get().Event_Opening();
        // The saved value, false, must win over this true.
        App::get().Sfx = true;
        win = &WinMain::get();
        QCOMPARE(win->ThrPd1, true); // a complete game was read: no about box
        QCOMPARE(win->Combinaison, secret);
        QCOMPARE(win->DebCoup, qint16(0));
        QCOMPARE(App::get().Sfx, false);
        QVERIFY(!OptionsSfx()->isChecked());
        QVERIFY(OptionsSkin(3)->isChecked() && !OptionsSkin(0)->isChecked());
        // The control window open at the last quit opens again, before the main window shows.
        QVERIFY(WinControle::current() && WinControle::current()->isVisible());
        QVERIFY(!win->isVisible());
        delete WinControle::current();
    }

    void errorRoads_data() {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<bool>("noDataFolder");
        QTest::addColumn<QString>("message");
        const QString small = "Error ! Please contact the authors.\n \nThe screen size is too small.";
        // The smallest screen accepted is 326 x 516: one pixel less in either direction takes the
        // error road.
        QTest::newRow("325 x 516") << QRect(0, 0, 325, 516) << false << small;
        QTest::newRow("326 x 515") << QRect(0, 0, 326, 515) << false << small;
        QTest::newRow("326 x 516") << QRect(0, 0, 326, 516) << false << QString();
        QTest::newRow("no data folder")
            << QRect(0, 0, 1920, 1080) << true
            << "Error ! Please contact the authors.\n \nImpossible to create the Preferences folder.";
    }
    void errorRoads() {
        QFETCH(QRect, screen);
        QFETCH(bool, noDataFolder);
        QFETCH(QString, message);
        fp.display.screens = {screen};
        if (noDataFolder) {
            // The data location lies under a plain file: no folder can be made there.
            QFile blocker(home.filePath("blocker"));
            // Opening the file for writing creates it. The file stays after the QFile is
            // destroyed, so no folder can be made beneath it.
            QVERIFY(blocker.open(QIODevice::WriteOnly));
            qputenv("XDG_DATA_HOME", home.filePath("blocker/share").toUtf8());
        }
        WinMain& win = WinMain::get();
        if (message.isEmpty()) {
            QVERIFY(fp.boxes.requests.isEmpty());
            QCOMPARE(win.ThrNo, qint16(15));
            return;
        }
        QCOMPARE(fp.boxes.requests.size(), 1);
        const DialogBoxRequest& box = fp.boxes.requests.first();
        QCOMPARE(box.message, message);
        QCOMPARE(box.actionCaption, QStringLiteral("Quitter"));
        QVERIFY(box.cancelCaption.isEmpty() && box.alternateCaption.isEmpty());
        // Icon 3 with only the Quitter button.
        QCOMPARE(box.icon, 3);
        QVERIFY(fp.beeper.count >= 1);
        // The opening stopped before reaching step 15.
        QVERIFY(win.ThrNo != 15);
        // The window closed itself: nothing read or saved, quitting under way.
        QVERIFY(Fncts::DossierPref.isEmpty());
        QVERIFY(App::get().DrapOkQuit);
        QVERIFY(win.TimerQuit()->isActive());
        QVERIFY(!QFile::exists(QDir(dataHome()).filePath(DataFolderName() + "/" + kPrefsFileName)));
        // The quit timer's action hides the window.
        win.TimerQuit_Action();
        QVERIFY(!win.isVisible());
    }

    void updateCheckDue_data() {
        QTest::addColumn<bool>("autoCheck");
        QTest::addColumn<QDateTime>("last");
        QTest::addColumn<QDateTime>("today");
        QTest::addColumn<bool>("due");
        const QDateTime today(QDate(2026, 3, 10), QTime(0, 30), Qt::UTC);
        // today is 00:30 UTC. Twenty minutes earlier is the same date, so no check is due.
        QTest::newRow("same day") << true << today.addSecs(-1200) << today << false;
        // Only an hour earlier but on the previous date, and a check is due: the rule follows the
        // calendar date, not 24 hours.
        QTest::newRow("next day, under an hour") << true << today.addSecs(-3600) << today << true;
        QTest::newRow("a week later") << true << today.addDays(-7) << today << true;
        // With automatic checks off nothing is ever due.
        QTest::newRow("check off") << false << today.addDays(-7) << today << false;
    }
    void updateCheckDue() {
        QFETCH(bool, autoCheck);
        QFETCH(QDateTime, last);
        QFETCH(QDateTime, today);
        auto* win = new WinMain();
        App& app = App::get();
        app.AutoCheckUpdt = autoCheck;
        app.DateDerLaunch = last;
        app.DateDuJour = today;
        QTEST(win->UpdateCheckDue(), "due");
    }

    // ---- closing ----------------------------------------------------------

    void closingTable_data() {
        QTest::addColumn<bool>("okQuit");
        QTest::addColumn<bool>("quitting");
        QTest::addColumn<bool>("idle");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<bool>("quitTimer");
        QTest::addColumn<int>("beeps");
        QTest::addColumn<bool>("devMessage");
        QTest::addColumn<bool>("saved");
        // When quitting is allowed, closing goes ahead. If the application is not quitting, the
        // developer message is shown as well.
        QTest::newRow("allowed, quitting") << true << true << false << false << false << 0 << false << false;
        QTest::newRow("allowed, not quitting") << true << false << false << false << false << 0 << true << false;
        // A quit request on a window that does not allow quitting is refused and starts the quit
        // timer, with nothing saved.
        QTest::newRow("quit request") << false << true << true << true << true << 0 << false << false;
        // The close box on a busy board is refused with one beep.
        QTest::newRow("close box while busy") << false << false << false << true << false << 1 << false << false;
        // The close box on an idle board is refused, saves the preferences, allows quitting,
        // clears both flags and starts the quit timer.
        QTest::newRow("close box when idle") << false << false << true << true << true << 0 << false << true;
    }
    void closingTable() {
        QFETCH(bool, okQuit);
        QFETCH(bool, quitting);
        QFETCH(bool, idle);
        WinMain& win = openWindow();
        // Removes any preferences file from an earlier test and clears the recorded beeps and
        // boxes, so only this call's effects are counted.
        QFile::remove(prefsPath());
        fp.reset();
        App::get().DrapOkQuit = okQuit;
        Fncts::DrapMenu = idle;

        QTEST(win.Event_CancelClosing(quitting), "refused");
        QTEST(win.TimerQuit()->isActive(), "quitTimer");
        QTEST(fp.beeper.count, "beeps");
        QTEST(fp.boxes.plainTexts.contains(
                  "Error ! Please contact the authors.\nThe application should be quitting!"),
              "devMessage");
        QTEST(QFile::exists(prefsPath()), "saved");
        QFETCH(bool, saved);
        if (saved) {
            QVERIFY(App::get().DrapOkQuit);
            QVERIFY(!Fncts::AinitProg);
            QVERIFY(!Fncts::DrapMenu);
        }
    }

    void quitByCloseBox() {
        WinMain& win = openWindow();
        // Refused, but the preferences are saved. The window stays until the quit timer runs.
        QVERIFY(!win.close());
        QVERIFY(win.isVisible());
        QVERIFY(QFile::exists(prefsPath()));
        win.TimerQuit_Action();
        QVERIFY(!win.isVisible());
    }

    // The quit item is refused first, then takes the close-box road: the
    // game is saved exactly as when the window is closed.
    void quitByMenuItem() {
        WinMain& win = openWindow();
        win.FichierQuitter()->trigger();
        QVERIFY(win.isVisible());
        QVERIFY(!QFile::exists(prefsPath()));
        QVERIFY(win.TimerQuit()->isActive());
        win.TimerQuit_Action(); // closes the window: saves and allows quitting
        QVERIFY(QFile::exists(prefsPath()));
        QVERIFY(win.isVisible());
        win.TimerQuit_Action(); // quits
        QVERIFY(!win.isVisible());
        // After quitting, the quitting flag is cleared again.
        QVERIFY(!win.m_quitting);
    }

    void closeRefusedWhileBoardBusy() {
        WinMain& win = openWindow();
        // Return starts a step, so the board is busy when the close comes.
        QTest::keyClick(&win, Qt::Key_Return); // the key pegs start showing
        QVERIFY(!Fncts::DrapMenu);
        QVERIFY(!win.close());
        // One beep, nothing saved and no quit timer.
        QCOMPARE(fp.beeper.count, 1);
        QVERIFY(!QFile::exists(prefsPath()));
        QVERIFY(!win.TimerQuit()->isActive());
    }

    // ---- keyboard ---------------------------------------------------------

    void keys_data() {
        QTest::addColumn<bool>("started");
        QTest::addColumn<bool>("idle");
        QTest::addColumn<bool>("gesture");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("mods");
        QTest::addColumn<bool>("copyFlag");
        QTest::addColumn<int>("beeps");
        QTest::addColumn<int>("step"); // step scheduled, 0 = none
        QTest::addColumn<bool>("copyFlagAfter");
        const int none = Qt::NoModifier;
        // Rows: keys do nothing before start-up or on a busy board. During a gesture a key only
        // beeps. Letters and Escape do nothing. Return and Enter schedule step 1, and with Shift
        // or Alt they also set the copy flag, while plain Return clears it. Backspace and Delete
        // schedule step 11, or step 13 when the copy flag is set, which then stays set.
        QTest::newRow("before start-up") << false << true << false << int(Qt::Key_Return) << none << false << 0 << 0 << false;
        QTest::newRow("board busy") << true << false << false << int(Qt::Key_Return) << none << false << 0 << 0 << false;
        QTest::newRow("gesture, letter") << true << true << true << int(Qt::Key_A) << none << false << 1 << 0 << false;
        QTest::newRow("gesture, return") << true << true << true << int(Qt::Key_Return) << none << false << 1 << 0 << false;
        QTest::newRow("letter") << true << true << false << int(Qt::Key_A) << none << false << 0 << 0 << false;
        QTest::newRow("escape") << true << true << false << int(Qt::Key_Escape) << none << false << 0 << 0 << false;
        QTest::newRow("return") << true << true << false << int(Qt::Key_Return) << none << true << 0 << 1 << false;
        QTest::newRow("enter") << true << true << false << int(Qt::Key_Enter) << none << false << 0 << 1 << false;
        QTest::newRow("shift return") << true << true << false << int(Qt::Key_Return) << int(Qt::ShiftModifier) << false << 0 << 1 << true;
        QTest::newRow("alt enter") << true << true << false << int(Qt::Key_Enter) << int(Qt::AltModifier) << false << 0 << 1 << true;
        QTest::newRow("backspace") << true << true << false << int(Qt::Key_Backspace) << none << false << 0 << 11 << false;
        QTest::newRow("delete") << true << true << false << int(Qt::Key_Delete) << none << false << 0 << 11 << false;
        QTest::newRow("delete, copy flag") << true << true << false << int(Qt::Key_Delete) << none << true << 0 << 13 << true;
    }
    void keys() {
        QFETCH(bool, started);
        QFETCH(bool, idle);
        QFETCH(bool, gesture);
        QFETCH(int, key);
        QFETCH(int, mods);
        QFETCH(bool, copyFlag);
        WinMain& win = openWindow();
        Fncts::AinitProg = started;
        Fncts::DrapMenu = idle;
        App::get().OpEnCours = gesture;
        win.DrapCopyCheck = copyFlag;
        // Starting from 0, any step seen afterwards was scheduled by the key.
        win.ThrNo = 0;
        // The platform reports the same modifiers as the key event.
        fp.input.mods = Qt::KeyboardModifiers(mods);

        QTest::keyClick(&win, Qt::Key(key), Qt::KeyboardModifiers(mods));

        QTEST(fp.beeper.count, "beeps");
        QTEST(int(win.ThrNo), "step");
        QFETCH(int, step);
        // The step timer runs only when a step was scheduled, and a scheduled step marks the board
        // busy.
        QCOMPARE(win.TimerDoEv()->isActive(), step != 0);
        if (step != 0) QVERIFY(!Fncts::DrapMenu);
        QTEST(win.DrapCopyCheck, "copyFlagAfter");
        QVERIFY(fp.boxes.plainTexts.isEmpty());
    }

    // The pressed button is on screen during the blocking pause, and the
    // normal one is back once the command runs.
    void pressedButtonShownDuringPause() {
        WinMain& win = openWindow();
        // Waiting until the window is exposed lets paint events reach the canvas.
        QVERIFY(QTest::qWaitForWindowExposed(&win));
        DragCanvas* canvas = win.CanvPlateau();
        DragPicPtr button = canvas->mPics.at(canvas->FindId(IdBoutonOk));
        // The two pictures must differ, or the picture check proves nothing.
        QVERIFY(!Pictures::BoutonOkOn().isNull() && !(Pictures::BoutonOkOn() == Pictures::BoutonOk()));
        PaintCounter counter;
        canvas->installEventFilter(&counter);
        WatchingClock clock(fp.clock);
        struct Seen {
            int sleeps = 0;
            bool pressedFlag = false;
            bool pressedPicture = false;
            int paintsBefore = 0;
        } seen;
        clock.onSleep = [&] {
            // Records the state at the first pause only.
            if (seen.sleeps++ == 0) {
                seen.pressedFlag = canvas->BtnOkEffOn;
                seen.pressedPicture = button->image == Pictures::BoutonOkOn();
                seen.paintsBefore = counter.paints;
            }
        };
        // The watching clock is in place only for the key press.
        Platform::install(&clock);
        const qint64 start = fp.clock.ticks();
        QTest::keyClick(&win, Qt::Key_Return);
        Platform::install(&fp.clock);

        QVERIFY(seen.sleeps > 0);
        // The pause lasted at least 10 ticks.
        QVERIFY(fp.clock.ticks() - start >= 10);
        QVERIFY(seen.pressedFlag);
        QVERIFY(seen.pressedPicture);
        // The pressed picture was painted before the pause began.
        QVERIFY(seen.paintsBefore > 0);
        QVERIFY(!canvas->BtnOkEffOn);
        QVERIFY(button->image == Pictures::BoutonOk());
        QCOMPARE(win.ThrNo, qint16(1));
    }

    void missingButtonValidatesNothing() {
        WinMain& win = openWindow();
        DragCanvas* canvas = win.CanvPlateau();
        // Takes the OK button off the canvas.
        canvas->mPics.removeIf([](const DragPicPtr& p) { return p->id == IdBoutonOk; });
        fp.input.mods = Qt::ShiftModifier;
        win.ThrNo = 0;
        QTest::keyClick(&win, Qt::Key_Return, Qt::ShiftModifier);
        // Shift+Return then shows only the developer message: the copy flag is not set, no step is
        // scheduled and the board stays idle.
        QCOMPARE(fp.boxes.plainTexts,
                 QStringList{"Error ! Please contact the authors.\nKeyDown, ImgDrag = Nil !"});
        QVERIFY(!win.DrapCopyCheck);
        QCOMPARE(win.ThrNo, qint16(0));
        QVERIFY(Fncts::DrapMenu);
    }

    // ---- menu shortcuts ----------------------------------------------------

    // Before a shortcut reaches its handler the items follow the board's
    // flag, both ways, whatever the last opened menu left behind.
    void shortcutsFollowIdleFlag() {
        WinMain& win = openWindow();
        // The window must be active for the shortcut to reach it.
        win.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&win));
        int calls = 0;
        // Counts calls in place of the real handler.
        App::get().AddMenuHandler("OptionsVoirComb", [&](qint64) {
            ++calls;
            return true;
        });

        Fncts::DrapMenu = false; // an animation runs; the menu was last opened while idle
        OptionsVoirComb()->setEnabled(true);
        // On a busy board the item is disabled before dispatch, so the handler is not called.
        QTest::keyClick(&win, Qt::Key_U, Qt::ControlModifier);
        QCOMPARE(calls, 0);
        QVERIFY(!OptionsVoirComb()->isEnabled());

        Fncts::DrapMenu = true; // idle again; the menu was last opened while busy
        // On an idle board the item is enabled again before dispatch, and the handler runs once.
        QTest::keyClick(&win, Qt::Key_U, Qt::ControlModifier);
        QCOMPARE(calls, 1);
        // Puts the real handlers back.
        App::get()._ApplicationAddMenuHandlers();
    }
};

BRIXOLAN_TEST_MAIN(TestWinMain)
#include "tst_winmain.moc"
