// The cover's lift and close, its shake and bounce, and the drop zone's
// climb and removal, run step by step through the step timer's action.

#include "GameTestSupport.h"
#include "TestMain.h"

using namespace brixolan;
using namespace brixolan::test;

namespace {

// Adds up the waiting time of a chain of steps: the first period the timer was armed with, plus
// each period a step returned. Negative periods are clamped to zero, so the value a step returns
// when it disarms the timer adds nothing. For example, total(10, {20, 20, -1}) gives 50.
int total(int first, const QList<int>& periods) {
    int t = first;
    for (int p : periods)
        t += qMax(0, p);
    return t;
}

} // namespace

class TestAnimations : public QObject {
    Q_OBJECT
private slots:
    void coverLift_data();
    void coverLift();
    void coverInTestModeIsPutBack();
    void shake();
    void bounce();
    void refusedStarts_data();
    void refusedStarts();
    void dropZoneRemoval();
};

// Each row sets the cover's startY, the step timer's period before the call, and the two flags
// passed to DeplacerCapotA. It then expects the summed idle time, the cover's final y and the
// sounds played. The cover lifts towards -10, or closes to 30 when refermer is set; a raised cover
// with nothing to close ends raised and silent.
void TestAnimations::coverLift_data() {
    QTest::addColumn<int>("startY");
    QTest::addColumn<int>("period");
    QTest::addColumn<bool>("trembler");
    QTest::addColumn<bool>("refermer");
    QTest::addColumn<int>("idleAt");
    QTest::addColumn<int>("endY");
    QTest::addColumn<QStringList>("sounds");
    QTest::newRow("won") << 30 << 300 << false << false << 1110 << -10 << QStringList{"WindUp"};
    QTest::newRow("lost") << 30 << 300 << true << false << 1770 << -10 << QStringList{"Good_Bad", "WindUp"};
    QTest::newRow("new game from the attempt")
        << 30 << 10 << false << true << 1620 << 30 << QStringList{"WindUp", "WindUp"};
    QTest::newRow("same secret again, cover raised")
        << -10 << 10 << false << true << 230 << 30 << QStringList{"WindUp"};
    QTest::newRow("raised, nothing to close") << -10 << 10 << false << false << 30 << -10 << QStringList{};
}

void TestAnimations::coverLift() {
    QFETCH(int, startY);
    QFETCH(int, period);
    QFETCH(bool, trembler);
    QFETCH(bool, refermer);
    GameBoard g;
    g.wm->Initialisation(true, TireNouvelle);
    const DragPicPtr cover = g.items(IdCapot).first();
    cover->y = startY;
    // Clears the sounds and messages recorded during set-up, so that played() and messages() hold
    // only what the animation produced.
    g.fakes().reset();
    Fncts::DrapMenu = false;
    g.wm->SetTimerDoEvPeriod(period);
    g.canvas->DeplacerCapotA(trembler, refermer);
    // The timer's first arming must use the period set just before the call.
    QCOMPARE(g.armed(), period);
    QList<qint64> ys;
    QList<int> periods;
    // armed() turns negative once the chain has disarmed the timer. Each step's returned period
    // and the cover's y are recorded until then, and the board must stay busy (DrapMenu false) at
    // every step.
    while (g.armed() >= 0) {
        QVERIFY(!Fncts::DrapMenu);
        periods.append(g.step());
        ys.append(cover->y);
    }
    QVERIFY(Fncts::DrapMenu);
    // idleAt includes the initial period, not just the periods the steps returned.
    QTEST(total(period, periods), "idleAt");
    QTEST(int(cover->y), "endY");
    // The lift moves only y, so x stays at the closed place.
    QCOMPARE(cover->x, qint64(114));
    QTEST(g.played(), "sounds");
    // Moves of 2 points, never beyond the raised and closed places.
    for (int i = 1; i < ys.size(); ++i)
        QVERIFY(qAbs(ys[i] - ys[i - 1]) <= 2);
    for (qint64 y : ys)
        QVERIFY(y >= -10 && y <= 30);
    QVERIFY(g.messages().isEmpty());
}

// With TricheTest on, a cover lying away from its place (40, 200) is put back at once at (114, 30)
// with the "Zoum" sound. The test mode is switched off, and the timer is armed with 500 rather
// than the 300 set before. Running the chain then raises the cover to -10.
void TestAnimations::coverInTestModeIsPutBack() {
    GameBoard g;
    g.wm->Initialisation(true, TireNouvelle);
    const DragPicPtr cover = g.items(IdCapot).first();
    cover->x = 40;
    cover->y = 200;
    g.wm->TricheTest = true;
    g.fakes().reset();
    Fncts::DrapMenu = false;
    g.wm->SetTimerDoEvPeriod(300);
    g.canvas->DeplacerCapotA(false, false);
    QCOMPARE(g.played(), QStringList{"Zoum"});
    QCOMPARE(cover->x, qint64(114));
    QCOMPARE(cover->y, qint64(30));
    QVERIFY(!g.wm->TricheTest);
    QCOMPARE(g.armed(), 500);
    g.runChain();
    QCOMPARE(cover->y, qint64(-10));
}

void TestAnimations::shake() {
    GameBoard g;
    g.wm->Initialisation(true, TireNouvelle);
    const DragPicPtr cover = g.items(IdCapot).first();
    g.fakes().reset();
    // Places the fake pointer over the cover, so the pointer shape is worked out again when the
    // shake ends.
    g.fakes().input.mouse = g.canvas->mapToGlobal(QPoint(114, 30));
    // Starting from shape 0 shows that the final value 2 was set by the shake's end.
    DragCanvas::NoMouseCurs = 0;
    Fncts::DrapMenu = false;
    g.canvas->VibrerCapotA(true);
    QCOMPARE(g.armed(), 10); // the period the set-up left
    QList<qint64> dx;
    QList<int> periods;
    while (g.armed() >= 0) {
        periods.append(g.step());
        dx.append(cover->x - 114);
        QCOMPARE(cover->y, qint64(30));
    }
    QCOMPARE(dx.size(), 20);
    // The horizontal shake goes -2, 0, 2, 0 around x 114, and y never moves.
    QCOMPARE(dx.mid(0, 4), (QList<qint64>{-2, 0, 2, 0}));
    QCOMPARE(dx.last(), qint64(0));
    QCOMPARE(periods.first(), 20);
    // 390 includes the 10 the timer was first armed with.
    QCOMPARE(total(10, periods), 390);
    QCOMPARE(g.played(), QStringList{"Beep3"});
    QVERIFY(Fncts::DrapMenu);
    QCOMPARE(DragCanvas::NoMouseCurs, qint8(2)); // the cursor follows: open hand over the cover
}

void TestAnimations::bounce() {
    GameBoard g;
    g.wm->Initialisation(true, TireNouvelle);
    // Sound effects are off, so the bounce must play nothing.
    App::get().Sfx = false;
    const qint16 n = g.canvas->PicIDNo(IdCapot);
    const DragPicPtr cover = g.canvas->mPics.at(n);
    // Sets up a drag of the cover with an operation open, as when a drag ends. The bounce must
    // drop the drag at once but keep OpEnCours true until its last step.
    g.canvas->mDragging = cover;
    g.canvas->mDragNo = n;
    App::get().OpEnCours = true;
    Fncts::DrapMenu = false;
    g.canvas->VibrerCapotA(false);
    QVERIFY(!g.canvas->mDragging);
    QCOMPARE(g.canvas->mDragNo, qint16(-1));
    QList<qint64> dy;
    while (g.armed() >= 0) {
        QVERIFY(App::get().OpEnCours);
        g.step();
        dy.append(cover->y - 30);
    }
    QCOMPARE(dy.mid(0, 4), (QList<qint64>{-2, 0, 2, 0}));
    QCOMPARE(dy.size(), 20);
    QCOMPARE(cover->y, qint64(30));
    QVERIFY(!App::get().OpEnCours);
    QVERIFY(Fncts::DrapMenu);
    QVERIFY(g.played().isEmpty());
}

// which selects the failing case. Rows 0 and 1 remove the cover before a lift or shake. Row 2
// bounces while the OK button is the dragged item. Row 3 removes the check layer before a drop
// zone climb. Row 4 climbs with NoCoup at 15. message is the single developer text expected.
void TestAnimations::refusedStarts_data() {
    QTest::addColumn<int>("which");
    QTest::addColumn<QString>("message");
    QTest::newRow("lift without a cover") << 0 << devText("DeplacerCapot, ImgDragNo = -1 !");
    QTest::newRow("shake without a cover") << 1 << devText("VibrerCapot, ImgDrag = Nil !");
    QTest::newRow("bounce of the OK button") << 2 << devText("VibrerCapot, ImgDrag = Nil !");
    QTest::newRow("climb without the layer")
        << 3 << devText("DeplacerDropZone, ImgDragNoA or ImgDragNoB = -1 !");
    QTest::newRow("climb from the last row") << 4 << devText("DeplacerDropZone, NoCoup = 15 !");
}

void TestAnimations::refusedStarts() {
    QFETCH(int, which);
    GameBoard g;
    g.wm->Initialisation(true, TireNouvelle);
    // which <= 1 covers both cover rows.
    if (which <= 1) g.canvas->mPics.removeAt(g.canvas->PicIDNo(IdCapot));
    if (which == 3) g.canvas->mPics.removeAt(g.canvas->PicIDNo(IdCheckLayer));
    if (which == 4) g.wm->NoCoup = 15;
    // Found by hit test after any removal, so the index matches the current list.
    const DragPicPtr okButton = g.canvas->mPics.at(g.canvas->PicHitNo(232, 426, false, false));
    if (which == 2) {
        g.canvas->mDragging = okButton;
        g.canvas->mDragNo = 3;
    }
    // NoCoup is taken before the call, so the check below shows a refused climb leaves it
    // unchanged.
    const qint16 noCoup = g.wm->NoCoup;
    g.fakes().reset();
    Fncts::DrapMenu = false;
    switch (which) {
    case 0:
        g.canvas->DeplacerCapotA(true, false);
        break;
    case 1:
        g.canvas->VibrerCapotA(true);
        break;
    case 2:
        g.canvas->VibrerCapotA(false);
        break;
    default:
        g.canvas->DeplacerDropZoneA();
        break;
    }
    QFETCH(QString, message);
    // Each refusal reports exactly one message, does not beep, leaves the board idle and never
    // starts the timer.
    QCOMPARE(g.messages(), QStringList{message});
    QCOMPARE(g.beeps(), 0);
    QVERIFY(Fncts::DrapMenu);
    QVERIFY(!g.timer()->isActive());
    QCOMPARE(g.wm->NoCoup, noCoup);
    if (which == 2) QCOMPARE(g.canvas->mDragging, okButton); // the drag is left as it was
}

// EffacerDropZone removes the drop zone and its check layer even when they are out of order,
// reporting the order. A second call finds neither, reports that instead and removes nothing.
void TestAnimations::dropZoneRemoval() {
    GameBoard g;
    g.wm->Initialisation(true, TireNouvelle);
    const qsizetype n = g.canvas->mPics.size();
    // The frame lying above its layer: both still go, and nothing else.
    g.canvas->mPics.move(0, int(n) - 1);
    // The item now first must still be first after removal, so no other item is taken or moved.
    const DragPicPtr other = g.canvas->mPics.first();
    g.fakes().reset();
    g.canvas->EffacerDropZone();
    QCOMPARE(g.canvas->mPics.size(), n - 2);
    QVERIFY(g.items(IdDropZone).isEmpty() && g.items(IdCheckLayer).isEmpty());
    QCOMPARE(g.canvas->mPics.first(), other);
    QCOMPARE(g.messages(), QStringList{devText("EffacerDropZone, DropZone should be drawn first !")});
    g.canvas->EffacerDropZone();
    QCOMPARE(g.canvas->mPics.size(), n - 2);
    QCOMPARE(g.messages().last(), devText("EffacerDropZone, ImgDragNoA ou ImgDragNoB = -1 !"));
    QCOMPARE(g.beeps(), 0);
}

BRIXOLAN_TEST_MAIN(TestAnimations)
#include "tst_animations.moc"
