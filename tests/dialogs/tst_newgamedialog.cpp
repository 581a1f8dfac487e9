// The new-game dialog and the modal frame every dialog shares: opening from
// the settings, the two buttons, Return and Escape, the refused closes, the
// board flag restored on every path, and the placement under the main window.

#include "DialogFailsafe.h"
#include "FakePlatform.h"
#include "TestMain.h"
#include "app/App.h"
#include "dialogs/WinNouvPart.h"
#include "mainwindow/WinMain.h"
#include "util/BoardIdle.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

using namespace brixolan;
using brixolan::test::FakePlatform;

using brixolan::test::dialogFailsafe;

// Tests the new-game dialog and the modal frame shared by the dialogs, by driving WinNouvPart
// through its buttons, keys, close calls and ShowModal and reading back the main window's
// settings, App's answer flag, the board flag Fncts::DrapMenu and the fake platform's beep and box
// counters. init resets the fake platform and puts the settings back to 4 holes, 6 colours, level
// 0 and not easy before each test, and cleanup closes any dialog left open and runs the pending
// deletions. Placement is checked twice: as a pure function of the main window, dialog and screen
// rectangles, and on a dialog that is really shown.
class TestNewGameDialog : public QObject {
    Q_OBJECT
    FakePlatform& fp = FakePlatform::instance();
    // The main window shared by all tests; the dialog reads its settings from it and writes them
    // back, and is placed under it.
    WinMain* wm = nullptr;

    // A dialog opened the way ShowModal opens it, without its modal loop.
    WinNouvPart& openDialog() {
        WinNouvPart& d = WinNouvPart::get();
        d.show();
        return d;
    }
    // Runs the pending deleteLater deletions, so a closed dialog is really destroyed and a
    // QPointer to it becomes null.
    void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

private slots:
    void initTestCase() {
        // Reuses a main window that already exists, so there is only ever one whose settings the
        // dialog uses.
        wm = WinMain::current() ? WinMain::current() : new WinMain();
        // Its content starts at 100,80, which the placement tests rely on and put back after
        // moving it.
        wm->MoveContentTo(QPoint(100, 80));
    }
    void init() {
        fp.reset();
        Fncts::DrapMenu = true;
        // These defaults select the first row of each of the three popups, as in the "4 holes, 6,
        // beginner" row.
        wm->NbTrous = 4;
        wm->NbCouleurs = 6;
        wm->NoNiveau = 0;
        wm->ModeFacile = false;
    }
    void cleanup() {
        if (WinNouvPart* d = WinNouvPart::current()) {
            // Clearing the flag lets this close through; while it is set, closes that do not come
            // from a button are refused, as otherClosesRefused shows.
            d->DrapMovableModal = false;
            d->close();
        }
        settle();
    }

    // Reopened before the closed dialog is deleted: a new dialog, never the
    // one about to go away under the new modal loop.
    void reopenedBeforeDeletionIsANewDialog() {
        WinNouvPart& first = openDialog();
        QPointer<WinNouvPart> old(&first);
        // Annuler ends the dialog: current() is null at once, but the object lives on until the
        // deferred deletion runs.
        QTest::mouseClick(first.BoutonNon(), Qt::LeftButton);
        QVERIFY(old);
        QVERIFY(!WinNouvPart::current());
        WinNouvPart& second = openDialog();
        // get() must build a fresh dialog rather than hand back the one waiting to be deleted.
        QVERIFY(&second != old.data());
        settle();
        QVERIFY(!old);
        QCOMPARE(WinNouvPart::current(), &second);
        QVERIFY(second.isVisible());
    }

    void opensOnCurrentSettings_data() {
        QTest::addColumn<int>("trous");
        QTest::addColumn<int>("couleurs");
        QTest::addColumn<int>("niveau");
        QTest::addColumn<bool>("facile");
        // Each popup maps a value to a row: holes 4→0, 6→1; colours 6→0, 10→2, 12→3; level 0, 1, 2
        // → rows 0, 1, 2. A value with no row, such as 5 holes, 7 or 3 colours or level 9, shows
        // -1.
        QTest::addColumn<QString>("rows"); // selected rows of the three popups, -1 none
        // One beep for each setting that has no row: one for 7 colours, three when all three are
        // out of range.
        QTest::addColumn<int>("beeps");
        QTest::newRow("6 holes, 10, expert, easy") << 6 << 10 << 2 << true << "1 2 2" << 0;
        QTest::newRow("4 holes, 6, beginner") << 4 << 6 << 0 << false << "0 0 0" << 0;
        QTest::newRow("7 colours") << 4 << 7 << 1 << false << "0 -1 1" << 1;
        QTest::newRow("everything out of range") << 5 << 3 << 9 << false << "-1 -1 -1" << 3;
    }
    void opensOnCurrentSettings() {
        QFETCH(int, trous);
        QFETCH(int, couleurs);
        QFETCH(int, niveau);
        QFETCH(bool, facile);
        QFETCH(QString, rows);
        QFETCH(int, beeps);
        wm->NbTrous = qint16(trous);
        wm->NbCouleurs = qint16(couleurs);
        wm->NoNiveau = qint16(niveau);
        wm->ModeFacile = facile;

        WinNouvPart& d = openDialog();
        QCOMPARE(QStringLiteral("%1 %2 %3")
                     .arg(d.PopupTypPlateau()->currentIndex())
                     .arg(d.PopupNbCouleurs()->currentIndex())
                     .arg(d.PopupNiveau()->currentIndex()),
                 rows);
        QCOMPARE(d.ChBoxFacile()->isChecked(), facile);
        QCOMPARE(fp.beeper.count, beeps);
        QCOMPARE(d.windowTitle(), QStringLiteral("Nouvelle partie"));
        // Fixed size 260×188, which the placement rows also use.
        QCOMPARE(d.size(), QSize(260, 188));
    }

    void confirmWritesTheChosenSettings() {
        WinNouvPart& d = openDialog();
        d.PopupTypPlateau()->setCurrentIndex(1);
        d.PopupNbCouleurs()->setCurrentIndex(2);
        d.PopupNiveau()->setCurrentIndex(1);
        d.ChBoxFacile()->setChecked(true);
        // Opening the dialog clears the board flag; a confirmed close restores it.
        QVERIFY(!Fncts::DrapMenu);
        QTest::mouseClick(d.BoutonOui(), Qt::LeftButton);
        settle();
        QVERIFY(!WinNouvPart::current());
        // Row 1 of the board popup gives 6 holes and row 2 of the colours popup gives 10.
        QCOMPARE(wm->NbTrous, qint16(6));
        QCOMPARE(wm->NbCouleurs, qint16(10));
        QCOMPARE(wm->NoNiveau, qint16(1));
        QVERIFY(wm->ModeFacile);
        QVERIFY(App::get().ReponseAlerte);
        QVERIFY(Fncts::DrapMenu);
        QCOMPARE(fp.beeper.count, 0);
    }

    // A setting with no row keeps its value; the others are written.
    void confirmWithoutRowKeepsThatSetting() {
        wm->NbCouleurs = 7;
        WinNouvPart& d = openDialog();
        d.PopupNiveau()->setCurrentIndex(2);
        d.BoutonOui()->click();
        // The unmatched 7 colours beeps once when the dialog opens and once more when Nouvelle
        // partie is pressed, yet it is still kept.
        QCOMPARE(fp.beeper.count, 2); // at opening, then at the press
        QCOMPARE(wm->NbCouleurs, qint16(7));
        QCOMPARE(wm->NoNiveau, qint16(2));
        QCOMPARE(wm->NbTrous, qint16(4));
        QVERIFY(App::get().ReponseAlerte);
    }

    // Return always presses "Nouvelle partie", Escape always "Annuler",
    // whichever control has focus.
    void keys_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<bool>("answer");
        QTest::newRow("Return on Annuler") << int(Qt::Key_Return) << "BoutonNon" << true;
        QTest::newRow("Enter on the level popup") << int(Qt::Key_Enter) << "PopupNiveau" << true;
        QTest::newRow("Return on the check box") << int(Qt::Key_Return) << "ChBoxFacile" << true;
        QTest::newRow("Escape on Nouvelle partie") << int(Qt::Key_Escape) << "BoutonOui" << false;
        QTest::newRow("Escape on the board popup") << int(Qt::Key_Escape) << "PopupTypPlateau" << false;
    }
    void keys() {
        QFETCH(int, key);
        QFETCH(QString, focus);
        QFETCH(bool, answer);
        // Starts from the opposite answer, so the comparison shows that the key really wrote it.
        App::get().ReponseAlerte = !answer;
        WinNouvPart& d = openDialog();
        d.PopupNbCouleurs()->setCurrentIndex(3);
        QWidget* target = d.findChild<QWidget*>(focus);
        QVERIFY(target);
        target->setFocus();
        QTest::keyClick(target, Qt::Key(key));
        settle();
        QVERIFY(!WinNouvPart::current());
        QCOMPARE(App::get().ReponseAlerte, answer);
        // Row 3 of the colours popup is 12, written only when the dialog is confirmed; a cancel
        // leaves the default 6.
        QCOMPARE(wm->NbCouleurs, qint16(answer ? 12 : 6));
        QVERIFY(Fncts::DrapMenu);
        QCOMPARE(fp.beeper.count, 0);
    }

    // Every close that does not come from a button is refused with one beep.
    void otherClosesRefused_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("close box / window system") << "close";
        QTest::newRow("reject()") << "reject";
        QTest::newRow("accept()") << "accept";
        QTest::newRow("done()") << "done";
        QTest::newRow("quitting") << "quit";
    }
    void otherClosesRefused() {
        QFETCH(QString, how);
        WinNouvPart& d = openDialog();
        if (how == "close") d.close();
        else if (how == "reject") d.reject();
        else if (how == "accept") d.accept();
        else if (how == "done") d.done(QDialog::Accepted);
        else {
            // Even with the main window quitting, the close is refused.
            wm->m_quitting = true;
            d.close();
            wm->m_quitting = false;
        }
        settle();
        // Still the same open dialog, still modal, board flag still cleared, after one beep.
        QCOMPARE(WinNouvPart::current(), &d);
        QVERIFY(d.isVisible());
        QVERIFY(d.DrapMovableModal);
        QVERIFY(!Fncts::DrapMenu);
        QCOMPARE(fp.beeper.count, 1);
    }

    // The flag comes back as it was before the dialog, on every path.
    void boardFlagRestored_data() {
        QTest::addColumn<bool>("before");
        QTest::addColumn<bool>("confirm");
        QTest::newRow("idle, confirmed") << true << true;
        QTest::newRow("idle, cancelled") << true << false;
        QTest::newRow("busy, confirmed") << false << true;
        QTest::newRow("busy, cancelled") << false << false;
    }
    void boardFlagRestored() {
        QFETCH(bool, before);
        QFETCH(bool, confirm);
        Fncts::DrapMenu = before;
        WinNouvPart& d = openDialog();
        QVERIFY(!Fncts::DrapMenu);
        // The dialog keeps the flag's earlier value to put it back when it ends.
        QCOMPARE(d.DrapMenuTemp(), before);
        d.close(); // refused: the flag stays cleared
        QVERIFY(!Fncts::DrapMenu);
        (confirm ? d.BoutonOui() : d.BoutonNon())->click();
        QCOMPARE(Fncts::DrapMenu, before);
    }

    // The opening runs when the dialog is shown, never when it is only built.
    void builtButNeverShownLeavesFlag() {
        // Only building the dialog leaves the board flag and current() alone; the opening work
        // happens when it is shown.
        auto* d = new WinNouvPart();
        QVERIFY(!d->DrapMovableModal);
        QVERIFY(Fncts::DrapMenu);
        delete d;
        QVERIFY(Fncts::DrapMenu);
        QVERIFY(!WinNouvPart::current());
    }

    void showModalReturnsAfterTheButton() {
        // Queued before the modal loop starts, so it fires inside that loop; Return on Annuler
        // still confirms, which is why ReponseAlerte ends up true.
        QTimer::singleShot(0, this, [] {
            if (WinNouvPart* d = WinNouvPart::current()) QTest::keyClick(d->BoutonNon(), Qt::Key_Return);
        });
        // Ends the loop if the dialog never answers, so the test fails instead of hanging.
        const auto failsafe = dialogFailsafe(); // never hang if the dialog did not answer
        WinNouvPart::get().ShowModal();
        settle();
        QVERIFY(!WinNouvPart::current());
        QVERIFY(App::get().ReponseAlerte);
        QVERIFY(Fncts::DrapMenu);
    }

    void hiddenLabelsSetUp() {
        WinNouvPart& d = openDialog();
        QLabel* l0 = d.LabBlockUI(0);
        QLabel* l1 = d.LabBlockUI(1);
        QVERIFY(l0 && l1);
        // Exactly two such labels; index 2 gives null.
        QVERIFY(!d.LabBlockUI(2));
        QCOMPARE(l1->objectName(), QStringLiteral("LabBlockUI1"));
        for (QLabel* l : {l0, l1}) {
            QVERIFY(!l->isVisible());
            QCOMPARE(l->geometry(), QRect(0, 0, 16, 16));
            QCOMPARE(l->text(), QStringLiteral(" "));
        }
        QVERIFY(fp.boxes.plainTexts.isEmpty());
    }

    // ---- placement -------------------------------------------------------

    void placement_data() {
        QTest::addColumn<QRect>("mainWindow");
        QTest::addColumn<QSize>("dialog");
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QPoint>("expected");
        const QRect hd(0, 0, 1920, 1080);
        // x = 100 + (266 − 260) / 2 = 103; y = 80 + 30 = 110.
        QTest::newRow("centred, 30 below") << QRect(100, 80, 266, 456) << QSize(260, 188) << hd << QPoint(103, 110);
        // x = 100 + (266 − 393) / 2 = 36.5, and the half is dropped to give 36.
        QTest::newRow("half point dropped") << QRect(100, 80, 266, 456) << QSize(393, 277) << hd << QPoint(36, 110);
        // 50 − 63.5 lies left of the screen, so x is clamped to 0.
        QTest::newRow("left edge") << QRect(50, 80, 266, 456) << QSize(393, 277) << hd << QPoint(0, 110);
        // 1803 would pass the right edge, so x is clamped to 1920 − 260 = 1660.
        QTest::newRow("right edge") << QRect(1800, 80, 266, 456) << QSize(260, 188) << hd << QPoint(1660, 110);
        // The dialog is wider than the screen: the right clamp, 300 − 393 = −93, wins over the
        // left clamp of 0.
        QTest::newRow("narrow screen") << QRect(0, 80, 266, 456) << QSize(393, 277) << QRect(0, 0, 300, 1080)
                                       << QPoint(-93, 110);
        QTest::newRow("second screen, right") << QRect(2500, 80, 266, 456) << QSize(260, 188)
                                              << QRect(1920, 0, 1280, 1024) << QPoint(2503, 110);
        // 3103 is clamped to this screen's right edge, 1920 + 1280 − 260 = 2940.
        QTest::newRow("second screen, past its right edge")
            << QRect(3100, 80, 266, 456) << QSize(260, 188) << QRect(1920, 0, 1280, 1024) << QPoint(2940, 110);
        // 1000 + 30 = 1030 passes 1080 − 188 = 892, so y is clamped to 892.
        QTest::newRow("top clamped to the bottom") << QRect(100, 1000, 266, 456) << QSize(260, 188) << hd
                                                   << QPoint(103, 892);
        // −200 + 30 = −170 is clamped to the top, 0.
        QTest::newRow("top clamped to the top") << QRect(100, -200, 266, 456) << QSize(260, 188) << hd
                                                << QPoint(103, 0);
    }
    void placement() {
        QFETCH(QRect, mainWindow);
        QFETCH(QSize, dialog);
        QFETCH(QRect, screen);
        QFETCH(QPoint, expected);
        QCOMPARE(DialogFrame::placementUnder(mainWindow, dialog, screen), expected);
    }

    // The dialog opens on the screen that holds the main window.
    void opensOnTheMainWindowsScreen() {
        fp.display.screens = {QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 1024)};
        // With the main window here, the same numbers as the row "second screen, past its right
        // edge" give 2940,110.
        wm->MoveContentTo(QPoint(3100, 80));
        WinNouvPart& d = openDialog();
        QCOMPARE(d.geometry(), QRect(2940, 110, 260, 188));
        // Puts the main window back where initTestCase placed it, for the tests that follow.
        wm->MoveContentTo(QPoint(100, 80));
    }
};

BRIXOLAN_TEST_MAIN(TestNewGameDialog)
#include "tst_newgamedialog.moc"
