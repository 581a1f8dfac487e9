// The control window: its place beside the main window, following it, the
// player's moves, the picture it shows, the cheating mark of its opening and
// its closing rules.

#include "CommandFixture.h"

#include "TestMain.h"
#include "util/Localisation.h"

#include <QLabel>
#include <QMenuBar>

using namespace brixolan;
using brixolan::test::FakePlatform;

class TestControlWindow : public QObject {
    Q_OBJECT
    FakePlatform& fp = FakePlatform::instance();
    WinMain* wm = nullptr;

    WinControle& open() {
        App::get().WinCtrlOpen = true;
        return WinControle::get();
    }
    void closeIfOpen() {
        if (WinControle* w = WinControle::current()) {
            // Idle and past the save, as in the closing rows that let the window go, so this close
            // is not refused; DrapOkQuit is cleared again at once so it cannot leak into the next
            // test.
            Fncts::DrapMenu = true;
            App::get().DrapOkQuit = true;
            w->close();
            App::get().DrapOkQuit = false;
        }
        // Runs the deferred deletions so that current() is null before the next test opens a
        // window.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Delivers the move events of windows that were just placed.
    void settle() { QCoreApplication::processEvents(); }
    QPoint at(const WinControle& w) const { return w.geometry().topLeft(); }

private slots:
    void init() {
        // The first reset clears the fake platform before the main window is built; the second
        // drops the sounds and boxes that building and starting the game produced, so counts such
        // as one Buzzer see only the test's own.
        fp.reset();
        App::get().Sfx = true;
        App::get().EcrFdpi = 1;
        App::get().CoulFondFctrl = QColor(204, 204, 204);
        wm = &test::freshMainWindow();
        test::startIdleGame(*wm);
        wm->MoveContentTo(QPoint(100, 100));
        // Cleared so every test starts from the default place rather than from an offset recorded
        // by an earlier test.
        WinControle::offsets() = {};
        // Marks start-up as over; player moves are recorded only after that, as
        // movesBeforeStartUpEndsAreNotRecorded shows.
        Fncts::AinitProg = true;
        fp.reset();
    }
    void cleanup() {
        closeIfOpen();
        Fncts::AinitProg = false;
    }

    // ---- default place ---------------------------------------------------

    void defaultPlace_data() {
        QTest::addColumn<QRect>("mainWindow");
        QTest::addColumn<QRect>("display");
        QTest::addColumn<QPoint>("expected");
        const QRect hd(0, 0, 1920, 1080);
        // 20 right of the board's 266 width and 60 down: 100+266+20 = 386, 100+60 = 160.
        QTest::newRow("20 right, 60 down") << QRect(100, 100, 266, 456) << hd << QPoint(386, 160);
        // 1600+266+20+212 passes 1920, so the window goes 20 left of the board: 1600-20-212 =
        // 1368.
        QTest::newRow("no room right: 20 left") << QRect(1600, 100, 266, 456) << hd << QPoint(1368, 160);
        // Right would end at 436+212 = 648, past 500; left would start at 150-20-212 = -82, so the
        // left edge is 0.
        QTest::newRow("no room either side: left 0") << QRect(150, 100, 266, 456) << QRect(0, 0, 500, 800)
                                                     << QPoint(0, 160);
        // -50+60 = 10 is raised to 60.
        QTest::newRow("top near the display's top") << QRect(100, -50, 266, 456) << hd << QPoint(386, 60);
        // 1030+60 would pass the bottom, so the window's 78 height sets it at 1080-78 = 1002.
        QTest::newRow("bottom edge") << QRect(100, 1030, 266, 456) << hd << QPoint(386, 1002);
        // The board lies on the second display; the window's right edge is held at the first
        // display's 1920, giving 1920-212 = 1708.
        QTest::newRow("main window on a second display: pulled onto the first")
            << QRect(2200, 100, 266, 456) << hd << QPoint(1708, 160);
    }
    void defaultPlace() {
        QFETCH(QRect, mainWindow);
        QFETCH(QRect, display);
        QFETCH(QPoint, expected);
        // The second display lies at x 1920, to the right of whichever first display the row
        // gives.
        fp.display.screens = {display, QRect(1920, 0, 1920, 1080)};
        wm->MoveContentTo(mainWindow.topLeft());
        WinControle& w = open();
        QCOMPARE(at(w), expected);
        QCOMPARE(w.size(), QSize(212, 78));
        QCOMPARE(w.windowTitle(), Localisation::Titre_WinControle());
        const WinControle::Offsets o = WinControle::offsets();
        // Offsets are kept relative to the board's corner, so the last row records 1708-2200 =
        // -492.
        QCOMPARE(QPoint(o.DecalageL, o.DecalageT), expected - mainWindow.topLeft());
    }

    // Placed from the board, below the menu bar, not from the window's frame;
    // also after the main window has moved.
    void placedFromTheBoardBelowTheMenuBar() {
        QVERIFY(wm->menuBar() && wm->menuBar()->isVisibleTo(wm));
        // The menu bar's height is the gap between the board's top and the frame's top.
        const int menuBar = wm->ContentPos().y() - wm->geometry().top();
        QVERIFY(menuBar > 0);
        WinControle& w = open();
        QCOMPARE(at(w), QPoint(386, 160));
        settle();
        wm->setGeometry(QRect(QPoint(500, 300), wm->size()));
        QCOMPARE(wm->ContentPos(), QPoint(500, 300 + menuBar));
        w.RePosFenetr(true, false);
        // The same offset (286, 60) applied to the moved board: 500+286 = 786, 300+menuBar+60.
        QCOMPARE(at(w), QPoint(786, 360 + menuBar));
        w.RePosFenetr(false, true);
        QCOMPARE(at(w), QPoint(786, 360 + menuBar));
    }

    // ---- following the main window and the player's moves ------------------

    void followsTheMainWindow() {
        WinControle& w = open();
        settle();
        QCOMPARE(at(w), QPoint(386, 160));
        wm->MoveContentTo(QPoint(300, 250));
        w.RePosFenetr(true, false);
        QCOMPARE(at(w), QPoint(586, 310));
        settle();
        // Following against the display's edge pulls it back and records the new offset.
        wm->MoveContentTo(QPoint(1700, 250));
        w.RePosFenetr(true, false);
        // 1700+286 = 1986 passes 1708, the rightmost place for a 212-wide window, so it is pulled
        // back and the offset becomes 1708-1700 = 8.
        QCOMPARE(at(w), QPoint(1708, 310));
        QCOMPARE(WinControle::offsets().DecalageL, qint16(8));
        settle();
        wm->MoveContentTo(QPoint(1000, 250));
        w.RePosFenetr(true, false);
        // The new offset of 8 is kept even once room returns: 1000+8 = 1008.
        QCOMPARE(at(w), QPoint(1008, 310));
    }

    void playerMoves_data() {
        QTest::addColumn<QPoint>("movedTo");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QPoint>("placed");
        QTest::newRow("kept, offset recorded") << QPoint(500, 400) << 0 << QPoint(500, 400);
        QTest::newRow("too near the top: 60") << QPoint(500, 10) << 0 << QPoint(500, 60);
        QTest::newRow("past the right edge") << QPoint(1800, 400) << 0 << QPoint(1708, 400);
        QTest::newRow("past the bottom edge") << QPoint(500, 1050) << 0 << QPoint(500, 1002);
        QTest::newRow("with Alt: back to the default place") << QPoint(500, 400) << int(Qt::AltModifier)
                                                            << QPoint(386, 160);
    }
    void playerMoves() {
        QFETCH(QPoint, movedTo);
        QFETCH(int, modifiers);
        QFETCH(QPoint, placed);
        WinControle& w = open();
        settle();
        fp.input.mods = Qt::KeyboardModifiers(modifiers);
        // Moved as the player would move it; the fake modifiers are in force while settle()
        // delivers the move event.
        w.setGeometry(QRect(movedTo, w.size()));
        settle();
        QCOMPARE(at(w), placed);
        fp.input.mods = Qt::NoModifier;
        // The main window's next move keeps the place just recorded.
        settle();
        wm->MoveContentTo(QPoint(100, 80));
        w.RePosFenetr(true, false);
        // The board moves up 20, from (100,100) to (100,80), and the recorded offset carries the
        // window up the same 20.
        QCOMPARE(at(w), placed - QPoint(0, 20));
    }

    void movesBeforeStartUpEndsAreNotRecorded() {
        Fncts::AinitProg = false;
        WinControle& w = open();
        settle();
        w.setGeometry(QRect(QPoint(700, 500), w.size()));
        settle();
        const WinControle::Offsets o = WinControle::offsets();
        // The default offset is left unchanged: 386-100 = 286, 160-100 = 60.
        QCOMPARE(QPoint(o.DecalageL, o.DecalageT), QPoint(286, 60));
    }

    // ---- the picture ------------------------------------------------------

    void pictureAtScreenScale_data() {
        QTest::addColumn<int>("scale");
        QTest::newRow("1x") << 1;
        QTest::newRow("2x") << 2;
    }
    void pictureAtScreenScale() {
        QFETCH(int, scale);
        App::get().EcrFdpi = qint8(scale);
        App::get().CoulFondFctrl = QColor(10, 120, 200);
        WinControle& w = open();
        // The buffer is sized in device pixels, so at 2x it is 424 by 44 while the canvas stays
        // 212 by 22.
        QCOMPARE(w.BufferWCtrl.size(), QSize(212 * scale, 22 * scale));
        QCOMPARE(w.BufferWCtrl.devicePixelRatio(), qreal(scale));
        QCOMPARE(w.palette().color(QPalette::Window), QColor(10, 120, 200));
        // The canvas sits 26 down inside the 78-high window.
        QCOMPARE(w.CanvControle()->geometry(), QRect(0, 26, 212, 22));
        // The canvas shows the picture as the game draws it.
        w.BufferWCtrl.fill(QColor(250, 20, 30));
        const QImage shown = w.CanvControle()->grab().toImage();
        // Filled only after opening, yet the grabbed canvas shows the new colour, so what is shown
        // follows the buffer's current content.
        QCOMPARE(shown.pixelColor(shown.width() / 2, shown.height() / 2), QColor(250, 20, 30));
    }

    // ---- cheating ---------------------------------------------------------

    void openingMarksARunningGameOnce() {
        open();
        // Opening during a running game sets the player's cheating flag and puts an IdTriche
        // picture on the board.
        QVERIFY(wm->JoueurAtriche);
        QVERIFY(wm->CanvPlateau()->PicIDNo(IdTriche) >= 0);
        QCOMPARE(fp.sounds.playedNames().count("Buzzer"), 1);
        QVERIFY(test::item("OptionsControle")->isChecked());
        closeIfOpen();
        // A second opening after a close plays no second Buzzer, and the loop below counts
        // IdTriche pictures to prove no second mark was added.
        open();
        QCOMPARE(fp.sounds.playedNames().count("Buzzer"), 1);
        int marks = 0;
        for (const DragPicPtr& p : wm->CanvPlateau()->mPics) marks += p->id == IdTriche;
        QCOMPARE(marks, 1);
    }

    void openingAfterTheEndMarksNothing() {
        // With Gagne set, opening sets no flag, places no mark and plays no Buzzer.
        wm->Gagne = true;
        open();
        QVERIFY(!wm->JoueurAtriche);
        QCOMPARE(wm->CanvPlateau()->PicIDNo(IdTriche), -1);
        QVERIFY(!fp.sounds.playedNames().contains("Buzzer"));
    }

    // ---- closing ----------------------------------------------------------

    void closing_data() {
        QTest::addColumn<bool>("quitting");
        QTest::addColumn<bool>("drapOkQuit");
        QTest::addColumn<bool>("idle");
        QTest::addColumn<bool>("staysOpen");
        QTest::addColumn<int>("beeps");
        QTest::addColumn<bool>("quitTimerArmed");
        // Idle close box: closes silently. Busy close box: refused with one beep. Quitting before
        // the save: kept, with the quit timer armed as a single shot. Quitting after the save:
        // closes.
        QTest::newRow("close box, idle") << false << false << true << false << 0 << false;
        QTest::newRow("close box, busy") << false << false << false << true << 1 << false;
        QTest::newRow("quitting before the save") << true << false << false << true << 0 << true;
        QTest::newRow("quitting after the save") << true << true << false << false << 0 << false;
    }
    void closing() {
        QFETCH(bool, quitting);
        QFETCH(bool, drapOkQuit);
        QFETCH(bool, idle);
        QFETCH(bool, staysOpen);
        QFETCH(int, beeps);
        QFETCH(bool, quitTimerArmed);
        WinControle& w = open();
        // The timer exists once the window is open; stopping it first means an active timer
        // afterwards can only have been armed by the close.
        QVERIFY(wm->TimerQuit());
        wm->TimerQuit()->stop();
        Fncts::DrapMenu = idle;
        App::get().DrapOkQuit = drapOkQuit;
        wm->m_quitting = quitting;
        w.close();
        // Flags are restored at once so that the checks below and cleanup() see the normal state.
        wm->m_quitting = false;
        App::get().DrapOkQuit = false;
        // A closed window is deleted later; running those deletions lets current() report it gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        QCOMPARE(WinControle::current() != nullptr, staysOpen);
        QCOMPARE(App::get().WinCtrlOpen, staysOpen);
        QCOMPARE(test::item("OptionsControle")->isChecked(), staysOpen);
        QCOMPARE(fp.beeper.count, beeps);
        QCOMPARE(wm->TimerQuit()->isActive(), quitTimerArmed);
        if (quitTimerArmed) QVERIFY(wm->TimerQuit()->isSingleShot());
        wm->TimerQuit()->stop();
    }

    void hiddenLabelsSetUp() {
        WinControle& w = open();
        // Labels exist at indices 0 and 1, index 2 yields null, and the second label starts
        // hidden.
        QVERIFY(w.LabBlockUI(0) && w.LabBlockUI(1));
        QVERIFY(!w.LabBlockUI(2));
        QVERIFY(!w.LabBlockUI(1)->isVisible());
    }
};

BRIXOLAN_TEST_MAIN(TestControlWindow)
#include "tst_controlwindow.moc"
