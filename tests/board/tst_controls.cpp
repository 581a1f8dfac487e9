// The OK and erase buttons with their pressed look, the cover (its limits,
// Shift, the bounce, the test-mode chord), the two marks and the pointer shape.

#include "BoardFixture.h"
#include "TestMain.h"
#include "util/Localisation.h"

using namespace brixolan;
using namespace brixolan::test;

namespace {
// Runs the pending deferred steps until the gesture closes (at most n steps).
void runSteps(WinMain& wm, int n = 40) {
    // Calls the timer action directly instead of waiting on the timer. It stops when OpEnCours
    // clears or after n steps, so a chain that never ends fails a later check rather than looping.
    for (int i = 0; i < n && App::get().OpEnCours; ++i) wm.TimerDoEv_Action();
}
} // namespace

class TestControls : public QObject {
    Q_OBJECT
private slots:
    void buttonPressedLookFollowsPointer();
    void buttonRelease_data();
    void buttonRelease();
    void coverReleasedOutsideLimits_data();
    void coverReleasedOutsideLimits();
    void coverWithShiftCheatsOnce();
    void coverTestModeChord();
    void coverAfterGameEnds();
    void marksExplainThemselves_data();
    void marksExplainThemselves();
    void pointerShape_data();
    void pointerShape();
    void pointerKeptWhileBusy();
};

// The OK button's pressed state and image follow the pointer while the press lasts. Over the erase
// button they go off and the arrow shows; back over OK they come on again with the pointing hand.
// Releasing elsewhere runs nothing. The image checks run only when the picture is not null.
void TestControls::buttonPressedLookFollowsPointer() {
    Board b;
    b.lay(4);
    b.press({232, 426});
    QVERIFY(b.c->BtnOkEffOn);
    if (!Pictures::BoutonOkOn().isNull()) QCOMPARE(b.ok->image, Pictures::BoutonOkOn());
    b.drag({232, 390}); // onto the erase button: off OK
    QVERIFY(!b.c->BtnOkEffOn);
    QCOMPARE(b.c->cursor().shape(), Qt::ArrowCursor);
    if (!Pictures::BoutonOk().isNull()) QCOMPARE(b.ok->image, Pictures::BoutonOk());
    b.drag({234, 428});
    QVERIFY(b.c->BtnOkEffOn);
    QCOMPARE(b.c->cursor().shape(), Qt::PointingHandCursor);
    // After dragging, the button must still be at its press point.
    QCOMPARE(QPoint(int(b.ok->x), int(b.ok->y)), QPoint(232, 426)); // buttons never move
    b.drag({150, 300});
    b.release({150, 300});
    QVERIFY(!b.c->BtnOkEffOn);
    if (!Pictures::BoutonOk().isNull()) QCOMPARE(b.ok->image, Pictures::BoutonOk());
    QVERIFY(Fncts::DrapMenu); // nothing ran
    QVERIFY(!b.app.OpEnCours);
}

// from is the press point, to the release point, and mods the keyboard modifiers. expect names the
// outcome: "nothing", "validate", "validate-copy", "erase" or "copy".
void TestControls::buttonRelease_data() {
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<int>("mods");
    QTest::addColumn<QString>("expect");
    const QPoint okAt(232, 426), effAt(232, 390);
    QTest::newRow("OK over itself validates") << okAt << okAt + QPoint(3, 2) << 0 << "validate";
    QTest::newRow("OK with Shift validates and keeps the copy flag")
        << okAt << okAt << int(Qt::ShiftModifier) << "validate-copy";
    QTest::newRow("OK released over erase") << okAt << effAt << 0 << "nothing";
    QTest::newRow("erase over itself erases") << effAt << effAt << 0 << "erase";
    QTest::newRow("erase with Control copies") << effAt << effAt << int(Qt::ControlModifier) << "copy";
    QTest::newRow("erase dragged off") << effAt << QPoint(100, 300) << 0 << "nothing";
}

void TestControls::buttonRelease() {
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(int, mods);
    QFETCH(QString, expect);
    Board b;
    b.lay(4, 1);
    // Row 0 of Essai holds colours 1 to 4, and hole 2 of the current row holds 3. Copy must
    // therefore overwrite that 3, and erase must clear it.
    for (int h = 1; h <= 4; ++h) b.wm.Essai[h][0] = qint8(h); // a previous row to copy
    b.putInRow(2, 3);
    const auto m = Qt::KeyboardModifiers(mods);
    // Starts from step 0 so that a validation shows as step 1.
    b.wm.ThrNo = 0;
    b.dragTo(from, to, m);
    QVERIFY(!b.app.OpEnCours);
    QVERIFY(!b.c->BtnOkEffOn);
    // No action: the board stays idle, no step is set, the copy flag stays clear and hole 2 keeps
    // its 3.
    if (expect == "nothing") {
        QVERIFY(Fncts::DrapMenu);
        QCOMPARE(b.wm.ThrNo, qint16(0));
        QVERIFY(!b.wm.DrapCopyCheck);
        QCOMPARE(b.cell(2), qint8(3));
        return;
    }
    // Every action starts a chain of deferred steps: the board is busy.
    QVERIFY(!Fncts::DrapMenu);
    // Validation is checked only by the step it starts and the copy flag. Erase and copy are run
    // to the end of their chain, bounded at 40 steps.
    if (expect.startsWith("validate")) {
        QCOMPARE(b.wm.ThrNo, qint16(1));
        QCOMPARE(b.wm.DrapCopyCheck, expect == "validate-copy");
    } else {
        QVERIFY(!b.wm.DrapCopyCheck);
        for (int i = 0; i < 40 && !Fncts::DrapMenu; ++i) b.wm.TimerDoEv_Action();
        QVERIFY(Fncts::DrapMenu);
        if (expect == "erase") {
            for (int h = 1; h <= 4; ++h) QCOMPARE(b.cell(h), qint8(CaseEmpty));
        } else {
            for (int h = 1; h <= 4; ++h) QCOMPARE(b.cell(h), qint8(h));
        }
    }
}

// to is the release point, and cheated presets JoueurAtriche. message tells whether one beep and
// one box are expected. Without cheating, x 6 to 225 with y up to 141 pass silently, while x 5, x
// 226 and y 142 warn. A player who already cheated is never warned.
void TestControls::coverReleasedOutsideLimits_data() {
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<bool>("cheated");
    QTest::addColumn<bool>("message");
    QTest::newRow("x 5") << QPoint(5, 100) << false << true;
    QTest::newRow("x 6") << QPoint(6, 100) << false << false;
    QTest::newRow("x 225") << QPoint(225, 141) << false << false;
    QTest::newRow("x 226") << QPoint(226, 100) << false << true;
    QTest::newRow("y 141") << QPoint(150, 141) << false << false;
    QTest::newRow("y 142") << QPoint(150, 142) << false << true;
    QTest::newRow("already cheated, x 5") << QPoint(5, 100) << true << false;
}

void TestControls::coverReleasedOutsideLimits() {
    QFETCH(QPoint, to);
    QFETCH(bool, cheated);
    QFETCH(bool, message);
    Board b;
    b.lay(4);
    b.wm.JoueurAtriche = cheated;
    bool openWhileShown = false;
    // The hook records whether the gesture is still open while the box is shown.
    b.fp.boxes.whileShown = [&](const DialogBoxRequest&) -> std::optional<int> {
        openWhileShown = b.app.OpEnCours;
        return std::nullopt;
    };
    b.press({114, 30});
    b.drag({60, 70});
    b.drag(to);
    // Without cheating the cover only jiggles in its small box.
    if (!cheated) QVERIFY(b.cover->x >= 106 && b.cover->x <= 125 && b.cover->y >= 23 && b.cover->y <= 41);
    b.release(to);
    b.fp.boxes.whileShown = nullptr;
    QCOMPARE(b.fp.beeper.count, message ? 1 : 0);
    QCOMPARE(b.fp.boxes.requests.size(), message ? 1 : 0);
    if (message) {
        QVERIFY(openWhileShown); // the gesture stays open while the player reads
        QCOMPARE(b.fp.boxes.requests.first().message, Localisation::Txt_DeplCapot());
        QCOMPARE(b.fp.boxes.requests.first().actionCaption, Localisation::Btn_Ok());
    }
    // Whatever the release point, the cover is back at (114, 30) before the bounce starts.
    QCOMPARE(QPoint(int(b.cover->x), int(b.cover->y)), QPoint(114, 30));
    // The bounce holds the board and the gesture until its last step.
    QVERIFY(!Fncts::DrapMenu);
    QVERIFY(b.app.OpEnCours);
    QCOMPARE(b.wm.ThrNo, qint16(8));
    QCOMPARE(b.wm.TimerDoEv()->interval(), 10);
    // A press during the bounce must not start dragging the item with id 0.
    b.press({231, 40}); // refused while it bounces
    QVERIFY(b.c->mDragging == nullptr || b.c->mDragging->id != 0);
    b.release({231, 40});
    runSteps(b.wm);
    QVERIFY(!b.app.OpEnCours);
    QVERIFY(Fncts::DrapMenu);
    QCOMPARE(QPoint(int(b.cover->x), int(b.cover->y)), QPoint(114, 30));
    // No developer text is shown along the way.
    QVERIFY(b.fp.boxes.plainTexts.isEmpty());
}

// A Shift press marks the game as cheated and adds exactly one cheat mark. It also widens the
// bounds, so dragging to y 460 stops at 456 - 23 = 433. Releasing with Shift shows no box.
void TestControls::coverWithShiftCheatsOnce() {
    Board b;
    b.lay(4);
    b.press({114, 30}, Qt::ShiftModifier);
    QVERIFY(b.wm.JoueurAtriche);
    QCOMPARE(b.countId(IdTriche), 1);
    b.drag({114, 200});
    b.drag({114, 460});
    QCOMPARE(b.cover->y, 456 - 23); // the cheater's wider bounds
    b.release({114, 460}, Qt::ShiftModifier);
    QCOMPARE(b.fp.boxes.requests.size(), 0);
    runSteps(b.wm);
    QVERIFY(Fncts::DrapMenu && !b.app.OpEnCours);

    // Later presses need no Shift, and never mark the game twice.
    b.press({114, 30}, Qt::ShiftModifier);
    b.drag({114, 100});
    // After the first cheat, the cover follows the pointer to y 100 with no box, and the mark
    // count stays at 1.
    QCOMPARE(b.cover->y, 100);
    b.release({114, 100});
    runSteps(b.wm);
    QCOMPARE(b.countId(IdTriche), 1);
}

// The Alt+Control chord turns on test mode and the cheat flag, playing "RadioBeep_t" and not
// "Buzzer". A drag to (400, 500) leaves the cover at (330, 466) with a final "Tic", and the board
// is idle at once with no bounce.
void TestControls::coverTestModeChord() {
    Board b;
    b.lay(4);
    b.press({114, 30}, Qt::AltModifier | Qt::ControlModifier);
    QVERIFY(b.wm.TricheTest);
    QVERIFY(b.wm.JoueurAtriche);
    QVERIFY(b.sounds().contains("RadioBeep_t"));
    QVERIFY(!b.sounds().contains("Buzzer"));
    b.drag({200, 200});
    b.drag({400, 500});
    b.release({400, 500});
    QCOMPARE(QPoint(int(b.cover->x), int(b.cover->y)), QPoint(330, 466));
    QCOMPARE(b.sounds().last(), QString("Tic"));
    QVERIFY(Fncts::DrapMenu); // no bounce: idle at once
    QVERIFY(!b.app.OpEnCours);

    // The same chord switches the test mode off again.
    b.press(QPoint(250, 446), Qt::AltModifier | Qt::ControlModifier);
    QVERIFY(!b.wm.TricheTest);
    b.release(QPoint(250, 446));
    runSteps(b.wm);
    QCOMPARE(QPoint(int(b.cover->x), int(b.cover->y)), QPoint(114, 30));
}

// Once Perdu is set, Shift neither sets the copy flag nor marks a cheat. The cover follows the
// pointer anywhere, then goes to the raised place (114, -10) on release without a box.
void TestControls::coverAfterGameEnds() {
    Board b;
    b.lay(4);
    b.wm.Perdu = true;
    b.press({114, 30}, Qt::ShiftModifier); // no key counts once the game is over
    QVERIFY(!b.wm.DrapCopyCheck);
    QVERIFY(!b.wm.JoueurAtriche);
    b.drag({20, 300});
    QCOMPARE(QPoint(int(b.cover->x), int(b.cover->y)), QPoint(20, 300));
    b.release({20, 300});
    QCOMPARE(QPoint(int(b.cover->x), int(b.cover->y)), QPoint(114, -10));
    QCOMPARE(b.fp.boxes.requests.size(), 0);
    runSteps(b.wm);
    QVERIFY(Fncts::DrapMenu && !b.app.OpEnCours);
}

void TestControls::marksExplainThemselves_data() {
    QTest::addColumn<int>("id");
    QTest::newRow("cheat mark") << int(IdTriche);
    QTest::newRow("secret not drawn by the computer") << int(IdCombVue);
}

// A mark can be dragged, but on release it is put back at (20, 60) before its box shows, with a
// "Pouet". The box's text and button caption depend on which mark it is.
void TestControls::marksExplainThemselves() {
    QFETCH(int, id);
    Board b;
    b.lay(4);
    auto mark = b.c->AddPicture(disc(22, 22), 20, 60, qint16(id));
    b.c->RafraichBuffer(true);
    QPoint whereShown;
    bool openWhileShown = false;
    b.fp.boxes.whileShown = [&](const DialogBoxRequest&) -> std::optional<int> {
        whereShown = QPoint(int(mark->x), int(mark->y));
        openWhileShown = b.app.OpEnCours;
        // A press that reaches the board meanwhile must not close this gesture.
        b.press({231, 40});
        b.release({231, 40});
        return std::nullopt;
    };
    b.press({20, 60});
    b.drag({150, 200});
    QCOMPARE(QPoint(int(mark->x), int(mark->y)), QPoint(150, 200));
    b.release({150, 200});
    b.fp.boxes.whileShown = nullptr;
    QCOMPARE(whereShown, QPoint(20, 60)); // back in place before the message
    QVERIFY(openWhileShown);
    QCOMPARE(b.sounds(), QStringList{"Pouet"});
    QCOMPARE(b.fp.boxes.requests.size(), 1);
    const auto& r = b.fp.boxes.requests.first();
    QCOMPARE(r.message, id == IdTriche ? Localisation::Txt_Triche() : Localisation::Txt_CombVue());
    QCOMPARE(r.actionCaption, id == IdTriche ? Localisation::Btn_JeTriche() : Localisation::Btn_Ok());
    QCOMPARE(QPoint(int(b.supply[0]->x), int(b.supply[0]->y)), QPoint(231, 40));
    QVERIFY(!b.app.OpEnCours);
    QVERIFY(Fncts::DrapMenu);
}

// at is the point hovered, and shape the Qt cursor shape expected there.
void TestControls::pointerShape_data() {
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<int>("shape");
    QTest::newRow("supply pawn") << QPoint(231, 80) << int(Qt::OpenHandCursor);
    QTest::newRow("pawn of the row") << QPoint(holeX(2), rowY(0)) << int(Qt::OpenHandCursor);
    // A point 9 off the pawn's centre, in its transparent corner, must fall through to the arrow.
    QTest::newRow("transparent corner of a pawn") << QPoint(231 - 9, 80 - 9) << int(Qt::ArrowCursor);
    QTest::newRow("empty hole") << QPoint(holeX(3), rowY(0)) << int(Qt::ArrowCursor);
    QTest::newRow("OK button") << QPoint(232, 426) << int(Qt::PointingHandCursor);
    QTest::newRow("erase button") << QPoint(232, 390) << int(Qt::PointingHandCursor);
    QTest::newRow("cover") << QPoint(114, 30) << int(Qt::OpenHandCursor);
    QTest::newRow("cheat mark") << QPoint(20, 100) << int(Qt::OpenHandCursor);
    QTest::newRow("key peg") << QPoint(15, 430) << int(Qt::ArrowCursor);
    QTest::newRow("backdrop") << QPoint(150, 250) << int(Qt::ArrowCursor);
}

void TestControls::pointerShape() {
    QFETCH(QPoint, at);
    QFETCH(int, shape);
    Board b;
    b.lay(4);
    b.putInRow(2, 1);
    b.c->AddPicture(disc(22, 22), 20, 100, IdTriche);
    b.c->AddPicture(disc(8, 8), 15, 430, IdFiche);
    b.c->RafraichBuffer(true);
    // Start from a shape that differs from the one expected.
    b.hover(shape == Qt::PointingHandCursor ? QPoint(231, 40) : QPoint(232, 426));
    b.hover(at);
    QCOMPARE(int(b.c->cursor().shape()), shape);
    // Picking up anything that moves closes the hand.
    if (shape == Qt::OpenHandCursor) {
        b.press(at);
        QCOMPARE(b.c->cursor().shape(), Qt::ClosedHandCursor);
        b.release(at);
        runSteps(b.wm);
        QVERIFY(!b.app.OpEnCours);
    }
}

// While the board is busy (DrapMenu false), hovering does not change the pointer; once it is idle
// again, the shape follows the pointer.
void TestControls::pointerKeptWhileBusy() {
    Board b;
    b.lay(4);
    b.hover({232, 426});
    QCOMPARE(b.c->cursor().shape(), Qt::PointingHandCursor);
    Fncts::DrapMenu = false;
    b.hover({231, 40});
    QCOMPARE(b.c->cursor().shape(), Qt::PointingHandCursor);
    Fncts::DrapMenu = true;
    b.hover({231, 40});
    QCOMPARE(b.c->cursor().shape(), Qt::OpenHandCursor);
}

BRIXOLAN_TEST_MAIN(TestControls)
#include "tst_controls.moc"
