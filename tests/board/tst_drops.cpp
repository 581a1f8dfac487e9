// Pawns under the mouse: drops into the current row, swaps, replacements,
// taking a pawn off the row, putting it down in the supply, sending it back,
// the double-click shortcuts, check marks and a gesture left open.

#include "BoardFixture.h"
#include "TestMain.h"

using namespace brixolan;
using namespace brixolan::test;

class TestDrops : public QObject {
    Q_OBJECT
private slots:
    void dropIntoEmptyHole();
    void swapWithinRow();
    void swapWithoutPartnerStillWritesTheCell();
    void replaceFromSupply();
    void dragOffTheRow();
    void putDownInSupplySpreadsOthers();
    void supplyThresholds_data();
    void supplyThresholds();
    void refusedPressCarriesNothing();
    void dragStopsAtTheEdgeAndFollowsBack();
    void doubleClickFills_data();
    void doubleClickFills();
    void doubleClickRemovesRowPawn();
    void doubleClickOnceGameIsOverDoesNothing();
    void checkMarkWithModifier_data();
    void checkMarkWithModifier();
    void staleGestureClosedAtNextPress_data();
    void staleGestureClosedAtNextPress();
};

void TestDrops::dropIntoEmptyHole() {
    Board b;
    b.lay(4);
    auto carried = b.supply[2]; // at (231, 120)
    // Caught 2 points off its centre: it lands shifted by the same offset, then snaps.
    b.dragTo({233, 122}, {106, 437});
    QCOMPARE(b.cell(2), qint8(2));
    QCOMPARE(b.c->DerPosEss, qint16(2));
    QCOMPARE(QPoint(int(carried->x), int(carried->y)), QPoint(holeX(2), rowY(0)));
    QCOMPARE(b.pawnsAt(231, 120).size(), 1); // a fresh pawn where it was taken
    QVERIFY(b.pawnsAt(231, 120).first() != carried);
    QCOMPARE(b.sounds(), QStringList{"Pong2003"});
    QVERIFY(!b.app.OpEnCours);
    QVERIFY(!b.wm.DrapCopyCheck);
}

void TestDrops::swapWithinRow() {
    Board b;
    b.lay(4);
    auto p1 = b.putInRow(1, 3);
    auto p3 = b.putInRow(3, 4);
    b.dragTo({holeX(1), rowY(0)}, {holeX(3) + 3, rowY(0) - 2});
    QCOMPARE(b.cell(1), qint8(4));
    QCOMPARE(b.cell(3), qint8(3));
    QCOMPARE(QPoint(int(p1->x), int(p1->y)), QPoint(holeX(3), rowY(0)));
    QCOMPARE(QPoint(int(p3->x), int(p3->y)), QPoint(holeX(1), rowY(0)));
    QCOMPARE(b.c->DerPosEss, qint16(3));
    QCOMPARE(b.sounds(), QStringList{"Pong2003"});
    QCOMPARE(b.countId(3), 2); // no fresh pawn for a pawn of the row: supply + row
}

void TestDrops::swapWithoutPartnerStillWritesTheCell() {
    Board b;
    b.lay(4);
    auto p1 = b.putInRow(1, 3);
    b.wm.Essai[3][0] = 4; // a cell whose pawn is not on the board
    b.dragTo({holeX(1), rowY(0)}, {holeX(3), rowY(0)});
    // The board shows colour 3 in hole 3, so the cell must hold it.
    QCOMPARE(b.cell(3), qint8(3));
    QCOMPARE(b.cell(1), qint8(CaseEmpty));
    QCOMPARE(b.c->DerPosEss, qint16(3));
    QCOMPARE(QPoint(int(p1->x), int(p1->y)), QPoint(holeX(3), rowY(0)));
    // The holes' own pictures stay where they are.
    for (int h = 1; h <= 4; ++h) {
        int holesHere = 0;
        for (const auto& p : b.c->mPics) holesHere += p->id == IdFixe && p->x == holeX(h) && p->y == rowY(0);
        QCOMPARE(holesHere, 1);
    }
}

void TestDrops::replaceFromSupply() {
    Board b;
    b.lay(4);
    auto old = b.putInRow(2, 5);
    auto carried = b.supply[0];
    b.dragTo({231, 40}, {holeX(2), rowY(0)});
    QCOMPARE(b.cell(2), qint8(0));
    QVERIFY(!b.c->mPics.contains(old)); // the displaced pawn leaves the board
    QCOMPARE(b.countId(5), 1);
    QVERIFY(b.c->mPics.contains(carried));
    QCOMPARE(b.pawnsAt(holeX(2), rowY(0)), QList<DragPicPtr>{carried});
    QCOMPARE(b.pawnsAt(231, 40).size(), 1);
    QCOMPARE(b.sounds(), QStringList{"He"});
    QCOMPARE(b.c->DerPosEss, qint16(2));
    QVERIFY(b.fp.boxes.plainTexts.isEmpty());
    // The cover and the check-mark layer are still on the board.
    QCOMPARE(b.countId(IdCapot), 1);
    QCOMPARE(b.countId(IdCheckLayer), 1);
}

void TestDrops::dragOffTheRow() {
    Board b;
    b.lay(4, 3);
    auto p = b.putInRow(3, 1);
    const int before = int(b.c->mPics.size());
    b.dragTo({holeX(3), rowY(3)}, {150, 250});
    QVERIFY(!b.c->mPics.contains(p));
    QCOMPARE(int(b.c->mPics.size()), before - 1);
    QCOMPARE(b.cell(3), qint8(CaseEmpty));
    QCOMPARE(b.sounds(), QStringList{"Whit"});
    QCOMPARE(b.countId(IdCapot), 1);
    QCOMPARE(b.countId(IdCheckLayer), 1);
}

void TestDrops::putDownInSupplySpreadsOthers() {
    Board b;
    b.lay(4);
    auto carried = b.supply[0];
    b.dragTo({231, 40}, {231, 75}); // 5 points above colour 1
    QCOMPARE(QPoint(int(carried->x), int(carried->y)), QPoint(231, 75));
    QCOMPARE(b.sounds(), QStringList{"Tic"});
    QCOMPARE(b.countId(0), 1); // no fresh pawn for a move inside the supply
    for (const auto& p : b.c->mPics) {
        if (p->id < 0) continue;
        QVERIFY(p->x >= 207 && p->x <= 255 && p->y >= 11 && p->y <= 348);
        for (const auto& q : b.c->mPics)
            if (q != p && q->id >= 0) {
                const qint64 dx = p->x - q->x, dy = p->y - q->y;
                QVERIFY2(dx * dx + dy * dy >= 400, qPrintable(QString("%1 and %2").arg(p->id).arg(q->id)));
            }
    }
    QVERIFY(b.supply[1]->y > 80); // pushed away, downward
    // The board shows it: the pawn's colour at its new place, not at its old one.
    const int s = b.c->bufferScale();
    const QColor pawnColour(40, 90, 200);
    QCOMPARE(b.c->buffer().pixelColor(231 * s, 75 * s), pawnColour);
    QVERIFY(b.c->buffer().pixelColor(231 * s, 40 * s) != pawnColour);
}

void TestDrops::supplyThresholds_data() {
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QPoint>("rests");
    QTest::addColumn<QString>("sound");
    // The carried pawn starts at (231, 240); the others keep 40 points from the places used.
    QTest::newRow("x 197 stays, moved into the area") << QPoint(197, 260) << QPoint(207, 260) << "Tic";
    QTest::newRow("x 196 goes back") << QPoint(196, 260) << QPoint(231, 240) << "Pouet";
    QTest::newRow("y 358 stays, moved into the area") << QPoint(240, 358) << QPoint(240, 348) << "Tic";
    QTest::newRow("y 359 goes back") << QPoint(240, 359) << QPoint(231, 240) << "Pouet";
    QTest::newRow("over the board goes back") << QPoint(120, 200) << QPoint(231, 240) << "Pouet";
}

void TestDrops::supplyThresholds() {
    QFETCH(QPoint, to);
    QFETCH(QPoint, rests);
    QFETCH(QString, sound);
    Board b;
    b.lay(4);
    auto carried = b.supply[5];
    b.dragTo({231, 240}, to);
    QCOMPARE(QPoint(int(carried->x), int(carried->y)), rests);
    QCOMPARE(b.sounds(), QStringList{sound});
    QCOMPARE(b.countId(5), 1);
}

void TestDrops::refusedPressCarriesNothing() {
    Board b;
    b.lay(4);
    // A press on an empty hole (a fixed picture) is refused; its moves and
    // release, which Qt still delivers, must carry nothing.
    b.press({holeX(2), rowY(0)});
    QVERIFY(!b.app.OpEnCours);
    b.drag({231, 45});
    b.release({231, 45});
    QCOMPARE(b.supply[0]->y, 40);
    QVERIFY(b.sounds().isEmpty());
    // A press while the board is busy changes nothing either.
    Fncts::DrapMenu = false;
    b.dragTo({231, 40}, {holeX(2), rowY(0)});
    QCOMPARE(b.cell(2), qint8(CaseEmpty));
    QVERIFY(!b.app.OpEnCours);
}

void TestDrops::dragStopsAtTheEdgeAndFollowsBack() {
    Board b;
    b.lay(4);
    auto carried = b.supply[0]; // (231, 40)
    b.press({231, 40});
    b.drag({-50, 500});
    QCOMPARE(QPoint(int(carried->x), int(carried->y)), QPoint(10, 456 - 10));
    b.drag({-60, 520}); // further out: it stays at the bounds
    QCOMPARE(QPoint(int(carried->x), int(carried->y)), QPoint(10, 446));
    b.drag({-50, 510}); // turning back: it follows at once
    QCOMPARE(QPoint(int(carried->x), int(carried->y)), QPoint(20, 436));
    b.release({-50, 510});
    QCOMPARE(QPoint(int(carried->x), int(carried->y)), QPoint(231, 40));
    QCOMPARE(b.sounds(), QStringList{"Pouet"});
}

void TestDrops::doubleClickFills_data() {
    QTest::addColumn<int>("holes");
    QTest::addColumn<QList<int>>("taken");
    QTest::addColumn<int>("derPos");
    QTest::addColumn<int>("target");
    QTest::addColumn<QString>("sound");
    QTest::newRow("4 holes, 1 and 3 taken") << 4 << QList<int>{1, 3} << 4 << 2 << "Pong2003";
    QTest::newRow("4 holes full, cycle restarts at 1") << 4 << QList<int>{1, 2, 3, 4} << 4 << 1 << "He";
    QTest::newRow("4 holes full, after 2") << 4 << QList<int>{1, 2, 3, 4} << 2 << 3 << "He";
    QTest::newRow("6 holes, hole 0 first empty") << 6 << QList<int>{2, 4} << 1 << 0 << "Pong2003";
    QTest::newRow("6 holes full, after 5") << 6 << QList<int>{0, 1, 2, 3, 4, 5} << 5 << 0 << "He";
    QTest::newRow("6 holes, only 5 empty") << 6 << QList<int>{0, 1, 2, 3, 4} << 0 << 5 << "Pong2003";
}

void TestDrops::doubleClickFills() {
    QFETCH(int, holes);
    QFETCH(QList<int>, taken);
    QFETCH(int, derPos);
    QFETCH(int, target);
    QFETCH(QString, sound);
    Board b;
    b.lay(holes, 2);
    for (int h : taken) b.putInRow(h, 5);
    b.c->DerPosEss = qint16(derPos);
    auto carried = b.supply[2];
    b.doubleClick({231, 120});
    QCOMPARE(b.cell(target), qint8(2));
    QCOMPARE(b.c->DerPosEss, qint16(target));
    QCOMPARE(QPoint(int(carried->x), int(carried->y)), QPoint(holeX(target), rowY(2)));
    QCOMPARE(b.pawnsAt(231, 120).size(), 1);
    QCOMPARE(b.pawnsAt(holeX(target), rowY(2)).size(), 1);
    // The first click puts the pawn down where it was (Tic), the second sends it.
    QCOMPARE(b.sounds(), (QStringList{"Tic", sound}));
    QVERIFY(!b.app.OpEnCours);
    QCOMPARE(b.countId(IdCheckLayer), 1);
}

void TestDrops::doubleClickRemovesRowPawn() {
    Board b;
    b.lay(6, 1);
    auto p = b.putInRow(4, 3);
    b.doubleClick({holeX(4) + 1, rowY(1)});
    QVERIFY(!b.c->mPics.contains(p));
    QCOMPARE(b.cell(4), qint8(CaseEmpty));
    QCOMPARE(b.sounds(), (QStringList{"Pong2003", "Whit"}));
    QVERIFY(!b.app.OpEnCours);
    // Only that pawn left: the layer and cover stay.
    QCOMPARE(b.countId(IdCheckLayer), 1);
    QCOMPARE(b.countId(IdCapot), 1);
    QCOMPARE(b.countId(3), 1);
}

void TestDrops::doubleClickOnceGameIsOverDoesNothing() {
    Board b;
    b.lay(4, 5);
    auto p = b.putInRow(2, 3);
    b.wm.Gagne = true; // no current row any more
    b.doubleClick({holeX(2), rowY(5)});
    QVERIFY(b.c->mPics.contains(p));
    QCOMPARE(QPoint(int(p->x), int(p->y)), QPoint(holeX(2), rowY(5)));
    QCOMPARE(b.cell(2), qint8(3));
    QCOMPARE(b.sounds(), (QStringList{"Pouet", "Pouet"}));
    QVERIFY(!b.app.OpEnCours);
}

void TestDrops::checkMarkWithModifier_data() {
    QTest::addColumn<int>("mods");
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("releaseHole");
    QTest::addColumn<bool>("toggled");
    QTest::newRow("shift, same hole") << int(Qt::ShiftModifier) << int(Qt::LeftButton) << 3 << true;
    QTest::newRow("control, same hole") << int(Qt::ControlModifier) << int(Qt::LeftButton) << 3 << true;
    QTest::newRow("secondary button") << int(Qt::NoModifier) << int(Qt::RightButton) << 3 << true;
    QTest::newRow("released on the next hole") << int(Qt::ShiftModifier) << int(Qt::LeftButton) << 4 << false;
    QTest::newRow("released off the row") << int(Qt::ShiftModifier) << int(Qt::LeftButton) << -1 << false;
}

void TestDrops::checkMarkWithModifier() {
    QFETCH(int, mods);
    QFETCH(int, button);
    QFETCH(int, releaseHole);
    QFETCH(bool, toggled);
    Board b;
    b.lay(4);
    auto p = b.putInRow(3, 1);
    const auto m = Qt::KeyboardModifiers(mods);
    const auto btn = Qt::MouseButton(button);
    b.press({holeX(3) + 4, rowY(0) + 3}, m, btn);
    QVERIFY(b.wm.DrapCopyCheck);
    QCOMPARE(b.cell(3), qint8(1)); // the pawn is not picked
    const QPoint to = releaseHole < 0 ? QPoint(holeX(3), rowY(0) - 30) : QPoint(holeX(releaseHole), rowY(0));
    b.release(to, m, btn);
    std::array<bool, kHoles> expected{};
    expected[3] = toggled;
    QCOMPARE(b.wm.CasesChecked, expected);
    QCOMPARE(b.sounds(), toggled ? QStringList{"Tic"} : QStringList{});
    QCOMPARE(QPoint(int(p->x), int(p->y)), QPoint(holeX(3), rowY(0)));
    QVERIFY(!b.wm.DrapCopyCheck);
    QVERIFY(!b.app.OpEnCours);
    QVERIFY(b.fp.boxes.plainTexts.isEmpty());
}

void TestDrops::staleGestureClosedAtNextPress_data() {
    QTest::addColumn<QString>("what");
    QTest::newRow("pawn of the row") << "row";
    QTest::newRow("supply pawn") << "supply";
    QTest::newRow("OK button") << "ok";
    QTest::newRow("item gone with a new board") << "gone";
}

void TestDrops::staleGestureClosedAtNextPress() {
    QFETCH(QString, what);
    Board b;
    b.lay(4);
    auto rowPawn = b.putInRow(2, 4);
    QPoint from = what == "row" || what == "gone" ? QPoint(holeX(2), rowY(0))
                  : what == "supply"               ? QPoint(231, 200)
                                                   : QPoint(232, 426);
    b.press(from);
    QVERIFY(b.app.OpEnCours);
    b.drag(from + QPoint(-30, -40));
    // The release comes while the board is busy: the rules ignore it.
    Fncts::DrapMenu = false;
    b.release(from + QPoint(-30, -40));
    Fncts::DrapMenu = true;
    QVERIFY(b.app.OpEnCours);
    if (what == "gone") {
        b.c->Reset();
        b.c->AddPicture(Board::pawn(), 231, 40, 0);
    }

    // The next press closes it first, then is handled as usual.
    b.press({231, 40});
    QVERIFY(b.app.OpEnCours);
    QCOMPARE(b.c->mDragging->id, qint64(0));
    if (what == "row") {
        QCOMPARE(QPoint(int(rowPawn->x), int(rowPawn->y)), QPoint(holeX(2), rowY(0)));
        QCOMPARE(b.cell(2), qint8(4));
    } else if (what == "supply") {
        QCOMPARE(QPoint(int(b.supply[4]->x), int(b.supply[4]->y)), QPoint(231, 200));
    } else if (what == "ok") {
        QVERIFY(!b.c->BtnOkEffOn);
        if (!Pictures::BoutonOk().isNull()) QCOMPARE(b.ok->image, Pictures::BoutonOk());
    }
    b.release({231, 40});
    QVERIFY(!b.app.OpEnCours);
}

BRIXOLAN_TEST_MAIN(TestDrops)
#include "tst_drops.moc"
