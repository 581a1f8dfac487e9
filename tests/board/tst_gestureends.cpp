// What may happen while a piece is carried on the board, and how a gesture
// ends when its release never comes: no menu command inside a gesture, a
// stale gesture closed without putting anything back where it no longer
// fits, a board laid anew ending the gesture, and a closing that puts the
// carried piece back before the game is written; a document handed over
// while a piece is carried or a chain runs.

#include "CommandFixture.h"
#include "BoardFixture.h"
#include "TestMain.h"
#include "app/Startup.h"
#include "core/storage/DataFolderNames.h"
#include "documents/DataFolder.h"
#include "board/GameSupport.h"
#include "util/Fncts.h"
#include "util/Localisation.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>

using namespace brixolan;
using namespace brixolan::test;

namespace {
QPoint at(int x, int y) { return QPoint(x, y); }
QPoint hole(int h, int row = 0) { return QPoint(holeX(h), rowY(row)); }
} // namespace

class TestGestureEnds : public QObject {
    Q_OBJECT
    FakePlatform& fp = FakePlatform::instance();

    WinMain& window() {
        WinMain& wm = freshMainWindow();
        wm.show();
        wm.activateWindow();
        return wm;
    }

private slots:
    void init() {
        fp.reset();
        Fncts::AinitProg = true;
        App::get().OpEnCours = false;
        App::get().DrapOkQuit = false;
    }

    // ---- no command inside a gesture ----------------------------------------

    void shortcutsRefusedWhileCarrying_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("mods");
        QTest::addColumn<QString>("item");
        QTest::newRow("copy the previous attempt") << int(Qt::Key_C) << int(Qt::ControlModifier) << "EditCopiEss";
        QTest::newRow("erase the row") << int(Qt::Key_Backspace) << int(Qt::ControlModifier) << "EditEffEss";
        QTest::newRow("control window") << int(Qt::Key_J) << int(Qt::ControlModifier) << "OptionsControle";
        QTest::newRow("show the secret") << int(Qt::Key_U) << int(Qt::ControlModifier) << "OptionsVoirComb";
        QTest::newRow("new game") << int(Qt::Key_N) << int(Qt::ControlModifier) << "FichierNouvellePartie";
    }
    void shortcutsRefusedWhileCarrying() {
        QFETCH(int, key);
        QFETCH(int, mods);
        QFETCH(QString, item);
        WinMain& wm = window();
        QVERIFY(QTest::qWaitForWindowActive(&wm));
        Board b;
        b.lay(4, 1);
        // The previous row holds colour 1 everywhere; hole 2 of this row colour 5.
        for (int h = 1; h <= 4; ++h) wm.Essai[h][0] = 1;
        DragPicPtr pawn = b.putInRow(2, 5);
        QAction* action = test::item(item.toLatin1().constData());
        QVERIFY(action);
        QSignalSpy fired(action, &QAction::triggered);

        b.press(hole(2, 1));
        QVERIFY(App::get().OpEnCours);
        QTest::keyClick(&wm, Qt::Key(key), Qt::KeyboardModifiers(mods));
        QCOMPARE(fired.count(), 0);
        QVERIFY(!action->isEnabled());
        // The key reached the main window, which beeps for each key during a
        // gesture: the Control key, then the letter.
        QCOMPARE(fp.beeper.count, 2);
        QVERIFY(fp.boxes.requests.isEmpty());
        // The handler's own guard refuses too, even with the item left enabled.
        action->setEnabled(true);
        QVERIFY(!MenuItemEnabled(action));

        // Put back where it was: one pawn, the row untouched by any command.
        b.drag(hole(2, 1) + QPoint(3, 0));
        b.release(hole(2, 1) + QPoint(3, 0));
        QVERIFY(!App::get().OpEnCours);
        QCOMPARE(b.pawnsAt(holeX(2), rowY(1)).size(), 1);
        for (int h = 1; h <= 4; ++h) QCOMPARE(b.cell(h), qint8(h == 2 ? 5 : CaseEmpty));
        QCOMPARE(wm.Perdu, false);

        // Idle again: the shortcut works.
        App::get().Event_MenuBarSelected();
        QVERIFY(action->isEnabled());
        QVERIFY(MenuItemEnabled(action));
    }

    // ---- stale gesture ------------------------------------------------------

    void staleGestureClosedOnlyWhereItFits_data() {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("backInHole");
        QTest::newRow("nothing changed") << "none" << true;
        QTest::newRow("cell filled meanwhile") << "filled" << false;
        QTest::newRow("row advanced") << "advanced" << false;
        QTest::newRow("game over") << "over" << false;
    }
    void staleGestureClosedOnlyWhereItFits() {
        QFETCH(QString, change);
        QFETCH(bool, backInHole);
        window();
        Board b;
        b.lay(4, 1);
        b.putInRow(2, 5);
        b.press(hole(2, 1));
        b.drag(at(150, 250));
        // The release is lost (it went to another window).
        b.c->mGestureButton = Qt::NoButton;
        b.c->mPressLive = false;
        if (change == "filled") b.putInRow(2, 3);
        if (change == "advanced") b.wm.NoCoup = 2;
        if (change == "over") b.wm.Perdu = true;
        fp.reset();

        QVERIFY(b.c->CloseStaleGesture());
        QVERIFY(!b.app.OpEnCours);
        QVERIFY(!b.c->mDragging);
        QVERIFY(fp.sounds.plays.isEmpty());
        QVERIFY(fp.boxes.requests.isEmpty() && fp.boxes.plainTexts.isEmpty());
        // The supply pawn of colour 5, and the carried one only when put back.
        QCOMPARE(b.countId(5), backInHole ? 2 : 1);
        const QList<DragPicPtr> inHole = b.pawnsAt(holeX(2), rowY(1));
        if (backInHole) {
            QCOMPARE(b.wm.Essai[2][1], qint8(5));
            QCOMPARE(inHole.size(), 1);
        } else {
            QVERIFY(b.pawnsAt(150, 250).isEmpty());
            QCOMPARE(inHole.size(), change == "filled" ? 1 : 0);
            QCOMPARE(b.wm.Essai[2][1], qint8(change == "filled" ? 3 : CaseEmpty));
        }
    }

    void staleCoverGoesWhereTheGameWantsIt_data() {
        QTest::addColumn<bool>("over");
        QTest::addColumn<int>("y");
        QTest::newRow("game runs: closed") << false << 30;
        QTest::newRow("game over: raised") << true << -10;
    }
    void staleCoverGoesWhereTheGameWantsIt() {
        QFETCH(bool, over);
        QFETCH(int, y);
        window();
        Board b;
        b.lay(4, 0);
        b.wm.JoueurAtriche = true; // the cover moves freely
        b.press(at(114, 30));
        b.drag(at(150, 200));
        QCOMPARE(b.cover->y, 200);
        b.c->mGestureButton = Qt::NoButton;
        b.c->mPressLive = false;
        b.wm.Perdu = over;
        QVERIFY(b.c->CloseStaleGesture());
        QCOMPARE(b.cover->x, 114);
        QCOMPARE(b.cover->y, y);
    }

    // ---- a board laid anew during a gesture --------------------------------

    void newBoardEndsTheGesture() {
        WinMain& wm = window();
        startIdleGame(wm);
        DragCanvas* c = wm.CanvPlateau();
        int supply = -1;
        for (int i = 0; i < c->mPics.size() && supply < 0; ++i)
            if (c->mPics.at(i)->id >= 0 && c->mPics.at(i)->x >= 207) supply = i;
        QVERIFY(supply >= 0);
        const QPoint from(int(c->mPics.at(supply)->x), int(c->mPics.at(supply)->y));
        QTest::mousePress(c, Qt::LeftButton, {}, from);
        QTest::mouseMove(c, from + QPoint(-40, 10));
        QVERIFY(App::get().OpEnCours);
        // A road that does not pass the menu items (a document handed over).
        GameSupport::startNewGameWithShake(wm);
        QVERIFY(!App::get().OpEnCours);
        runChain(wm);
        QVERIFY(Fncts::DrapMenu);
        fp.reset();
        QTest::mouseRelease(c, Qt::LeftButton, {}, from + QPoint(-40, 10));
        QVERIFY(fp.boxes.plainTexts.isEmpty());
        QVERIFY(!App::get().OpEnCours);
        QVERIFY(!wm.DrapCopyCheck);
    }

    // ---- a document handed over while the board is busy ----------------------

    // The refusal box would take the release of the carried pawn: the pawn
    // goes back to the supply before the box, and the release that comes
    // later finds no gesture.
    void documentDuringAGestureLeavesNoPawnStuck() {
        window();
        Board b;
        b.lay(4, 0);
        const QPoint supply5(231, 240);
        const QPoint over2 = hole(2);
        b.press(supply5);
        b.drag(over2);
        QVERIFY(App::get().OpEnCours);
        bool restingUnderBox = false;
        fp.boxes.whileShown = [&](const DialogBoxRequest&) -> std::optional<int> {
            restingUnderBox = !App::get().OpEnCours && !b.c->mDragging;
            return std::nullopt;
        };
        ShowAndOpenHandedDocuments({QStringLiteral("/nowhere/some.brixolan")});
        QCOMPARE(fp.boxes.requests.size(), 1);
        QCOMPARE(fp.boxes.lastText(), Localisation::Txt_OpEnCours());
        QCOMPARE(fp.beeper.count, 1);
        QVERIFY(restingUnderBox);
        b.release(over2); // the box had it; a mouse still held ends here
        QVERIFY(!App::get().OpEnCours);
        QCOMPARE(b.cell(2), qint8(CaseEmpty));
        QVERIFY(b.pawnsAt(holeX(2), rowY(0)).isEmpty());
        QCOMPARE(b.countId(5), 1);
        QCOMPARE(QPoint(int(b.supply[5]->x), int(b.supply[5]->y)), QPoint(231, 240));
        QVERIFY(Fncts::DrapMenu);
    }

    // A chain that ends while the refusal box is up leaves the board idle:
    // the box must not put back the busy flag it found.
    void documentDuringAChainLeavesTheBoardUsable_data() {
        QTest::addColumn<QString>("busy");
        QTest::newRow("cover bouncing back") << "bounce";
        QTest::newRow("a second hand-over just after an open") << "two documents";
    }
    void documentDuringAChainLeavesTheBoardUsable() {
        QFETCH(QString, busy);
        WinMain& wm = window();
        startIdleGame(wm);
        Fncts::DefDossAppDataPref();
        const QString saved = QDir(Fncts::DossierPref).filePath(QStringLiteral("handed.brixolan"));
        QVERIFY(App::get().PrefsEcrire(saved, false));
        fp.reset();
        Board b;
        if (busy == "bounce") b.lay(4, 0);
        int chainStepsUnderBox = 0;
        fp.boxes.whileShown = [&](const DialogBoxRequest&) -> std::optional<int> {
            chainStepsUnderBox += runChain(wm);
            return std::nullopt;
        };
        if (busy == "bounce") {
            b.wm.JoueurAtriche = true; // no box of its own: the cover just bounces back
            b.dragTo(at(114, 30), at(150, 300));
            QVERIFY(!Fncts::DrapMenu);
            QVERIFY(wm.TimerDoEv()->isActive());
            ShowAndOpenHandedDocuments({saved});
        } else {
            ShowAndOpenHandedDocuments({saved});
            ShowAndOpenHandedDocuments({saved});
        }
        QCOMPARE(fp.boxes.requests.size(), 1);
        QCOMPARE(fp.boxes.lastText(), Localisation::Txt_OpEnCours());
        QVERIFY(chainStepsUnderBox > 0);
        QVERIFY(Fncts::DrapMenu);
        QVERIFY(!App::get().OpEnCours);
        openMenuBar();
        QVERIFY(item("FichierNouvellePartie")->isEnabled());
        QVERIFY(!wm.ClosingRefused());
        QFile::remove(saved);
    }

    // ---- closing during a gesture ------------------------------------------

    void closingPutsTheCarriedPawnBackFirst() {
        WinMain* wm = &window();
        startIdleGame(*wm);
        Fncts::DefDossAppDataPref();
        const QString prefs = QDir(Fncts::DossierPref).filePath(QLatin1String(kPrefsFileName));
        QFile::remove(prefs);
        Board b;
        b.lay(4, 0);
        // A colour in play, so that the game written reads back complete.
        const qint8 colour = wm->CoulPions[0];
        b.putInRow(2, colour);
        b.press(hole(2));
        b.drag(at(230, 300)); // over the supply
        QVERIFY(App::get().OpEnCours);
        QVERIFY(!wm->close()); // written, quitting through the timer
        QVERIFY(QFile::exists(prefs));
        QVERIFY(!App::get().OpEnCours);
        QCOMPARE(wm->Essai[2][0], colour);

        // The next launch finds the same row and a sound supply.
        delete wm;
        fp.reset();
        App::get().DrapOkQuit = false;
        Fncts::AinitProg = false;
        App::get().Event_Opening();
        wm = &WinMain::get();
        QCOMPARE(wm->ThrPd1, true);
        QCOMPARE(wm->Essai[2][0], colour);
        QCOMPARE(fp.beeper.count, 0);
        QVERIFY(fp.boxes.plainTexts.isEmpty());
        QVERIFY(fp.boxes.requests.isEmpty());
        if (wm->ThrNo == 15) wm->TimerDoEv_Action();
    }
};

BRIXOLAN_TEST_MAIN(TestGestureEnds)
#include "tst_gestureends.moc"
