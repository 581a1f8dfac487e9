// Spreading the supply pawns around a pawn put down in the supply.

#include "BoardFixture.h"
#include "TestMain.h"

#include <QRandomGenerator>

using namespace brixolan;
using namespace brixolan::test;

namespace {

// Fixture for one drop: lay(4) sets up a running game, then Reset runs before the test adds pawns;
// crowdedSupplyEnds checks every picture in mPics against the area, so it counts on none of lay's
// items (the buttons sit at y 390 and 426) being left.
struct Supply {
    Board b;
    Supply() {
        b.lay(4);
        b.c->Reset();
    }
    // The id is the pawn's colour; ids above 0 are what spread() counts, so colour 0 stays free
    // for the drop.
    DragPicPtr add(int x, int y, int id) { return b.c->AddPicture(Board::pawn(), qint16(x), qint16(y), qint16(id)); }
    // Every pair of pawns (the dropped one at its drop point included) at 20 points or more.
    bool spread(QPoint drop, QString* why) const {
        // The drop point takes part as a pawn, so nothing may stay within 20 of where the pawn was
        // put down.
        QList<QPoint> at{drop};
        for (const auto& p : b.c->mPics)
            if (p->id > 0) at.append(QPoint(int(p->x), int(p->y)));
        // Each point is checked against the area, then against every later point, so each pair is
        // tested once; the first fault is written to *why, which must not be null.
        for (int i = 0; i < at.size(); ++i) {
            const QPoint& p = at.at(i);
            // The bounds are inclusive and match the ranges drawn in neverLeavesOverlapsInTheArea.
            if (p.x() < 207 || p.x() > 255 || p.y() < 11 || p.y() > 348) {
                *why = QString("outside at %1,%2").arg(p.x()).arg(p.y());
                return false;
            }
            for (int j = i + 1; j < at.size(); ++j) {
                const QPoint d = p - at.at(j);
                // Squared distances avoid a square root: dx 12, dy 16 gives 144 + 256 = 400, which
                // is allowed.
                if (d.x() * d.x() + d.y() * d.y() < 400) {
                    *why = QString("%1,%2 and %3,%4").arg(p.x()).arg(p.y()).arg(at.at(j).x()).arg(at.at(j).y());
                    return false;
                }
            }
        }
        return true;
    }
};

} // namespace

class TestSpreading : public QObject {
    Q_OBJECT
private slots:
    void onePawn_data();
    void onePawn();
    void chainAwayFromTheDrop();
    void leavesRowPawnsAndOtherItemsAlone();
    void neverLeavesOverlapsInTheArea();
    void crowdedSupplyEnds();
};

// Each row gives the drop point, the start of one colour-3 pawn and where it must end. For
// example, dx 3, dy 15 ends at 227,119, which is dx 7, dy 19 from the drop: 49 + 361 = 410, at
// least 400. At an edge, the pawn slides along it instead.
void TestSpreading::onePawn_data() {
    QTest::addColumn<QPoint>("drop");
    QTest::addColumn<QPoint>("pawn");
    QTest::addColumn<QPoint>("after");
    QTest::newRow("far enough, untouched") << QPoint(220, 100) << QPoint(240, 100) << QPoint(240, 100);
    QTest::newRow("dx 12 dy 16 is exactly 20") << QPoint(220, 100) << QPoint(232, 116) << QPoint(232, 116);
    QTest::newRow("19 to the right, pushed by one") << QPoint(220, 100) << QPoint(239, 100) << QPoint(240, 100);
    QTest::newRow("dx 3 dy 16 goes straight down") << QPoint(220, 100) << QPoint(223, 116) << QPoint(223, 120);
    QTest::newRow("dx 3 dy 15 goes down-right") << QPoint(220, 100) << QPoint(223, 115) << QPoint(227, 119);
    QTest::newRow("on the drop point goes up") << QPoint(230, 100) << QPoint(230, 100) << QPoint(230, 80);
    QTest::newRow("right edge, upper half slides down") << QPoint(240, 100) << QPoint(255, 100) << QPoint(255, 114);
    QTest::newRow("right edge, lower half slides up") << QPoint(240, 300) << QPoint(255, 300) << QPoint(255, 286);
    QTest::newRow("left edge, upper half slides down") << QPoint(222, 100) << QPoint(207, 100) << QPoint(207, 114);
    QTest::newRow("bottom edge, right half slides left") << QPoint(240, 335) << QPoint(240, 348) << QPoint(224, 348);
    QTest::newRow("top edge, left half slides right") << QPoint(215, 25) << QPoint(215, 11) << QPoint(230, 11);
}

void TestSpreading::onePawn() {
    QFETCH(QPoint, drop);
    QFETCH(QPoint, pawn);
    QFETCH(QPoint, after);
    Supply s;
    auto p = s.add(pawn.x(), pawn.y(), 3);
    s.b.c->PoussePions(0, drop.x(), drop.y());
    QCOMPARE(QPoint(int(p->x), int(p->y)), after);
}

// Drop at y 90: a, 15 below, goes to 110; c is then 15 below a and goes to 130, so each push can
// start another.
void TestSpreading::chainAwayFromTheDrop() {
    Supply s;
    auto a = s.add(231, 105, 1);
    auto c = s.add(231, 125, 2); // 20 below a: fine until a moves
    s.b.c->PoussePions(0, 231, 90);
    QCOMPARE(QPoint(int(a->x), int(a->y)), QPoint(231, 110));
    QCOMPARE(QPoint(int(c->x), int(c->y)), QPoint(231, 130));
    QString why;
    QVERIFY2(s.spread({231, 90}, &why), qPrintable(why));
}

// Each item here stays put for its own reason: x 170 is left of the area, id 0 is the dropped
// colour, y 360 is below the area, and IdFixe is not a pawn.
void TestSpreading::leavesRowPawnsAndOtherItemsAlone() {
    Supply s;
    auto row = s.add(170, 100, 1);           // a pawn of a row
    auto same = s.add(231, 100, 0);          // the dropped colour itself
    auto below = s.add(231, 110, 2);         // y beyond the area
    below->y = 360;
    auto fixed = s.b.c->AddPicture(disc(22, 22), 231, 100, IdFixe);
    s.b.c->PoussePions(0, 231, 100);
    QCOMPARE(QPoint(int(row->x), int(row->y)), QPoint(170, 100));
    QCOMPARE(QPoint(int(same->x), int(same->y)), QPoint(231, 100));
    QCOMPARE(QPoint(int(below->x), int(below->y)), QPoint(231, 360));
    QCOMPARE(QPoint(int(fixed->x), int(fixed->y)), QPoint(231, 100));
}

void TestSpreading::neverLeavesOverlapsInTheArea() {
    // A fixed seed makes a failing trial repeatable, and its number is in the message.
    QRandomGenerator rng(20261212);
    for (int trial = 0; trial < 300; ++trial) {
        Supply s;
        QList<QPoint> placed;
        // bounded(7) gives 0 to 6.
        const int want = 5 + int(rng.bounded(7)); // 5 to 11 other pawns
        // Points closer than 20 to one already placed are drawn again; the try cap ends a crowded
        // draw with fewer pawns.
        for (int tries = 0; placed.size() < want && tries < 1000; ++tries) {
            const QPoint p(207 + int(rng.bounded(49)), 11 + int(rng.bounded(338)));
            bool clear = true;
            for (const QPoint& q : placed) {
                const QPoint d = p - q;
                clear = clear && d.x() * d.x() + d.y() * d.y() >= 400;
            }
            if (clear) placed.append(p);
        }
        // Ids run from 1 to at most 11, never the dropped colour 0.
        for (int i = 0; i < placed.size(); ++i) s.add(placed[i].x(), placed[i].y(), i + 1);
        const QPoint drop(207 + int(rng.bounded(49)), 11 + int(rng.bounded(338)));
        s.b.c->PoussePions(0, drop.x(), drop.y());
        QString why;
        QVERIFY2(s.spread(drop, &why), qPrintable(QString("trial %1: %2").arg(trial).arg(why)));
    }
}

void TestSpreading::crowdedSupplyEnds() {
    // Far more pawns than the area can hold, all on one spot: the call must
    // end, with every pawn still inside the area.
    Supply s;
    // Ids cycle through 1 to 11; only the end of the call and the bounds are checked, not the
    // spacing.
    for (int i = 0; i < 90; ++i) s.add(231, 179, 1 + i % 11);
    s.b.c->PoussePions(0, 231, 179);
    for (const auto& p : s.b.c->mPics) {
        QVERIFY(p->x >= 207 && p->x <= 255);
        QVERIFY(p->y >= 11 && p->y <= 348);
    }
}

BRIXOLAN_TEST_MAIN(TestSpreading)
#include "tst_spreading.moc"
