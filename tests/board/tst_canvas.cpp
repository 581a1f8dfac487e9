// The board canvas: its item list, the hit test through masks, the redraw of
// the off-screen buffer at scale 1 and 2, and the pointer shape.

#include "TestMain.h"
#include "board/DragCanvas.h"

#include <QPainter>

using namespace brixolan;

namespace {

const QColor kRed(200, 0, 0);
const QColor kBlue(0, 0, 200);
const QColor kBack(10, 20, 30);

// A plain opaque picture of w x h points with 1x and 2x representations.
Picture solid(int w, int h, QColor c) {
    QList<QImage> reps;
    for (int s = 1; s <= 2; ++s) {
        QImage img(w * s, h * s, QImage::Format_ARGB32);
        img.fill(c);
        img.setDevicePixelRatio(s);
        reps.append(img);
    }
    return Picture(reps);
}

// 21 x 21 points, opaque but for three pixels of the 1x image: alpha 127 at
// (13, 10), alpha 126 at (14, 10) and a transparent corner around (5, 5).
Picture masked() {
    QImage one(21, 21, QImage::Format_ARGB32);
    one.fill(kRed);
    one.setPixel(13, 10, qRgba(200, 0, 0, 127));
    one.setPixel(14, 10, qRgba(200, 0, 0, 126));
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 7; ++x)
            one.setPixel(x, y, qRgba(0, 0, 0, 0));
    QImage two = one.scaled(42, 42);
    two.setDevicePixelRatio(2);
    return Picture(QList<QImage>{two, one}); // order of representations must not matter
}

QList<qint64> ids(const DragCanvas& c) {
    QList<qint64> out;
    for (const DragPicPtr& p : c.mPics)
        out.append(p->id);
    return out;
}

QColor pixelAt(const QImage& img, int x, int y) {
    return QColor::fromRgba(img.pixel(x, y));
}

} // namespace

class TestCanvas : public QObject {
    Q_OBJECT
private slots:
    void init();
    void itemList();
    void hitTest_data();
    void hitTest();
    void redrawRaisesLayerThenCover_data();
    void redrawRaisesLayerThenCover();
    void bufferPixels_data();
    void bufferPixels();
    void fixedPartFollowsChanges();
    void paintShowsBuffer();
    void pointerShape_data();
    void pointerShape();
    void pointerShapeRemembered();
};

void TestCanvas::init() {
    test::FakePlatform::instance().reset();
    App::get().EcrFdpi = 1;
}

void TestCanvas::itemList() {
    DragCanvas c;
    QCOMPARE(c.PicIDNo(IdCapot), qint16(-1));
    QCOMPARE(c.PicHitNo(10, 10, false, false), qint16(-1));
    const Picture pic = solid(10, 10, kRed);
    const DragPicPtr first = c.AddPicture(pic, 30, -10, IdCapot);
    QCOMPARE(first->x, qint64(30));
    QCOMPARE(first->y, qint64(-10));
    QCOMPARE(first->id, qint64(IdCapot));
    c.AddPicture(pic, 50, 50, 3);
    const DragPicPtr second = c.AddPicture(pic, 70, 70, IdCapot);
    c.AddPicture(pic, 90, 90, 4);
    // The topmost of two items of a kind.
    QCOMPARE(c.PicIDNo(IdCapot), qint16(2));
    c.mDragging = second;
    c.mDragNo = 2;
    c.BringToFront(0);
    QCOMPARE(ids(c), (QList<qint64>{3, IdCapot, 4, IdCapot}));
    QCOMPARE(c.mPics.last(), first);
    QCOMPARE(c.mDragNo, qint16(2)); // the index is left to the caller
    c.BringToFront(3);
    QCOMPARE(c.mPics.last(), first);
    // An index outside the list is refused, not followed.
    c.BringToFront(9);
    QCOMPARE(test::FakePlatform::instance().boxes.plainTexts.size(), 1);
    QCOMPARE(c.mPics.size(), 4);
    c.Reset();
    QVERIFY(c.mPics.isEmpty());
    QVERIFY(!c.mDragging);
    QCOMPARE(c.mDragNo, qint16(-1));
}

void TestCanvas::hitTest_data() {
    QTest::addColumn<int>("dx");
    QTest::addColumn<int>("dy");
    QTest::addColumn<qint64>("topId");
    QTest::addColumn<bool>("noMask");
    QTest::addColumn<bool>("skipCover");
    QTest::addColumn<int>("expected"); // index in the list, -1 none
    // List: 0 a hole (box only), 1 the masked pawn, 2 the top item of kind topId.
    QTest::newRow("centre: pawn over hole") << 0 << 0 << qint64(IdDropZone) << false << false << 1;
    QTest::newRow("mask grey 128 hits") << 3 << 0 << qint64(IdDropZone) << false << false << 1;
    QTest::newRow("mask grey 129 misses, hole below") << 4 << 0 << qint64(IdDropZone) << false << false << 0;
    QTest::newRow("transparent corner: hole below") << -7 << -7 << qint64(IdDropZone) << false << false << 0;
    QTest::newRow("noMask takes the box") << -7 << -7 << qint64(IdDropZone) << true << false << 1;
    QTest::newRow("box edge is outside") << 10 << 0 << qint64(IdDropZone) << false << false << -1;
    QTest::newRow("box 9 from centre is inside") << 9 << 0 << qint64(IdDropZone) << false << false << 1;
    QTest::newRow("check layer never hit") << 0 << 0 << qint64(IdCheckLayer) << false << false << 1;
    QTest::newRow("cover on top") << 0 << 0 << qint64(IdCapot) << false << false << 2;
    QTest::newRow("cover skipped") << 0 << 0 << qint64(IdCapot) << false << true << 1;
    QTest::newRow("mark on top") << 0 << 0 << qint64(IdTriche) << false << true << 2;
}

void TestCanvas::hitTest() {
    QFETCH(int, dx);
    QFETCH(int, dy);
    QFETCH(qint64, topId);
    QFETCH(bool, noMask);
    QFETCH(bool, skipCover);
    DragCanvas c;
    c.MaskHitValue = 128;
    c.AddPicture(masked(), 100, 100, IdFixe);
    c.AddPicture(masked(), 100, 100, 5);
    c.AddPicture(solid(40, 40, kBlue), 100, 100, qint16(topId));
    c.AddPicture(Picture(), 100, 100, 7); // a missing picture is never hit
    QTEST(int(c.PicHitNo(qint16(100 + dx), qint16(100 + dy), noMask, skipCover)), "expected");
}

void TestCanvas::redrawRaisesLayerThenCover_data() {
    QTest::addColumn<QList<qint64>>("before");
    QTest::addColumn<bool>("reorder");
    QTest::addColumn<QList<qint64>>("after");
    const qint64 L = IdCheckLayer, C = IdCapot;
    QTest::newRow("cover under raised pawns")
        << QList<qint64>{IdDropZone, L, C, 1, 2} << true << QList<qint64>{IdDropZone, 1, 2, L, C};
    QTest::newRow("already on top") << QList<qint64>{1, 2, L, C} << true << QList<qint64>{1, 2, L, C};
    QTest::newRow("layer just under the top, cover lower")
        << QList<qint64>{C, 1, L, 2} << true << QList<qint64>{1, L, 2, C};
    QTest::newRow("no layer") << QList<qint64>{C, 1, 2} << true << QList<qint64>{1, 2, C};
    QTest::newRow("no cover") << QList<qint64>{L, 1, 2} << true << QList<qint64>{1, 2, L};
    QTest::newRow("without reorder") << QList<qint64>{C, 1, L, 2} << false << QList<qint64>{C, 1, L, 2};
}

void TestCanvas::redrawRaisesLayerThenCover() {
    QFETCH(QList<qint64>, before);
    QFETCH(bool, reorder);
    DragCanvas c;
    c.PrepareBuffer();
    for (qint64 id : before)
        c.AddPicture(solid(10, 10, kRed), 20, 20, qint16(id));
    c.RafraichBuffer(reorder);
    QTEST(ids(c), "after");
}

void TestCanvas::bufferPixels_data() {
    QTest::addColumn<int>("scale");
    QTest::newRow("scale 1") << 1;
    QTest::newRow("scale 2") << 2;
}

void TestCanvas::bufferPixels() {
    QFETCH(int, scale);
    App::get().EcrFdpi = qint8(scale);
    DragCanvas c;
    QVERIFY(c.PrepareBuffer());
    QCOMPARE(c.buffer().size(), QSize(266 * scale, 456 * scale));
    QCOMPARE(c.buffer().devicePixelRatio(), qreal(scale));
    QCOMPARE(c.buffer().dotsPerMeterX(), qRound(72.0 * scale / 0.0254));
    QVERIFY(c.PrepareBuffer()); // a second call changes nothing and says nothing
    QVERIFY(test::FakePlatform::instance().boxes.plainTexts.isEmpty());

    // No backdrop yet: the buffer is cleared.
    c.AddPicture(solid(21, 41, kRed), 60, -10, 1);
    c.RafraichBuffer(true);
    QCOMPARE(qAlpha(c.buffer().pixel(200 * scale, 200 * scale)), 0);

    c.Backdrop = solid(266, 456, kBack);
    c.AddPicture(solid(21, 41, kRed), 60, 100, 2);
    c.AddPicture(solid(10, 10, kBlue), 60, 100, IdCapot);
    c.AddPicture(solid(30, 30, kRed), 60, 100, 3); // lies above the cover in the list
    c.RafraichBuffer(true);
    const QImage& b = c.buffer();
    const int s = scale;
    QCOMPARE(pixelAt(b, 200 * s, 200 * s), kBack);
    // 21 points wide at x 60: left edge 49 (truncated toward zero), right edge 69.
    QCOMPARE(pixelAt(b, 49 * s, 80 * s), kRed);
    QCOMPARE(pixelAt(b, 48 * s + s - 1, 80 * s), kBack);
    QCOMPARE(pixelAt(b, 69 * s + s - 1, 80 * s), kRed);
    QCOMPARE(pixelAt(b, 70 * s, 80 * s), kBack);
    // 41 points high at y -10: top edge -30, so the last row drawn is 10.
    QCOMPARE(pixelAt(b, 60 * s, 10 * s + s - 1), kRed);
    QCOMPARE(pixelAt(b, 60 * s, 11 * s), kBack);
    // The cover is drawn over the pawn raised above it.
    QCOMPARE(pixelAt(b, 60 * s, 100 * s), kBlue);
    QCOMPARE(pixelAt(b, 72 * s, 100 * s), kRed);
}

void TestCanvas::fixedPartFollowsChanges() {
    App::get().EcrFdpi = 2;
    DragCanvas c;
    c.PrepareBuffer();
    c.Backdrop = solid(266, 456, kBack);
    const DragPicPtr frame = c.AddPicture(solid(20, 20, kBlue), 100, 100, IdDropZone);
    const DragPicPtr hole = c.AddPicture(solid(10, 10, kRed), 150, 150, IdFixe);
    const DragPicPtr button = c.AddPicture(solid(10, 10, kRed), 200, 200, IdBoutonOk);
    c.AddPicture(solid(4, 4, kBlue), 150, 150, 3); // a pawn on the hole
    c.RafraichBuffer(true);
    auto at = [&](int x, int y) { return pixelAt(c.buffer(), 2 * x, 2 * y); };
    QCOMPARE(at(100, 100), kBlue);
    QCOMPARE(at(147, 150), kRed);
    QCOMPARE(at(150, 150), kBlue);
    // Every change of the board's fixed items shows at the next redraw.
    hole->x = 170;
    c.RafraichBuffer(true);
    QCOMPARE(at(147, 150), kBack);
    QCOMPARE(at(173, 150), kRed);
    frame->y = 60;
    c.RafraichBuffer(true);
    QCOMPARE(at(100, 100), kBack);
    QCOMPARE(at(100, 60), kBlue);
    button->image = solid(10, 10, kBlue);
    c.RafraichBuffer(true);
    QCOMPARE(at(200, 200), kBlue);
    c.mPics.removeOne(hole);
    c.Backdrop = solid(266, 456, Qt::white);
    c.RafraichBuffer(false);
    QCOMPARE(at(173, 150), QColor(Qt::white));
    QCOMPARE(at(150, 150), kBlue);
}

void TestCanvas::paintShowsBuffer() {
    App::get().EcrFdpi = 1;
    DragCanvas c;
    c.resize(266, 456);
    c.PrepareBuffer();
    c.Backdrop = solid(266, 456, kBack);
    c.AddPicture(solid(20, 20, kRed), 100, 100, 1);
    c.RafraichBuffer(true);
    const QImage shot = c.grab().toImage();
    QCOMPARE(pixelAt(shot, 100, 100), kRed);
    QCOMPARE(pixelAt(shot, 150, 150), kBack);
}

void TestCanvas::pointerShape_data() {
    QTest::addColumn<qint64>("id");
    QTest::addColumn<int>("shape");
    QTest::addColumn<int>("cursor");
    QTest::newRow("pawn") << qint64(4) << 2 << int(Qt::OpenHandCursor);
    QTest::newRow("cover") << qint64(IdCapot) << 2 << int(Qt::OpenHandCursor);
    QTest::newRow("cheat mark") << qint64(IdTriche) << 2 << int(Qt::OpenHandCursor);
    QTest::newRow("secret mark") << qint64(IdCombVue) << 2 << int(Qt::OpenHandCursor);
    QTest::newRow("OK button") << qint64(IdBoutonOk) << 1 << int(Qt::PointingHandCursor);
    QTest::newRow("erase button") << qint64(IdBoutonEff) << 1 << int(Qt::PointingHandCursor);
    QTest::newRow("key peg") << qint64(IdFiche) << 0 << int(Qt::ArrowCursor);
    QTest::newRow("hole") << qint64(IdFixe) << 0 << int(Qt::ArrowCursor);
}

void TestCanvas::pointerShape() {
    QFETCH(qint64, id);
    DragCanvas c;
    DragCanvas::NoMouseCurs = 9; // whatever was asked last, not this
    c.AddPicture(solid(20, 20, kRed), 50, 50, qint16(id));
    // The drop zone on top is looked through.
    c.AddPicture(solid(60, 60, kBlue), 50, 50, IdDropZone);
    c.EvMouseMove(50, 50);
    QTEST(int(DragCanvas::NoMouseCurs), "shape");
    QTEST(int(c.cursor().shape()), "cursor");
}

void TestCanvas::pointerShapeRemembered() {
    DragCanvas c;
    DragCanvas::NoMouseCurs = 0;
    c.EvMouseMove(5, 5); // nothing there: the arrow, already the last shape asked
    QVERIFY(!c.testAttribute(Qt::WA_SetCursor));
    c.SelMouseCurs(3);
    QCOMPARE(c.cursor().shape(), Qt::ClosedHandCursor);
    c.setCursor(Qt::IBeamCursor);
    c.SelMouseCurs(3); // the same shape again sets nothing
    QCOMPARE(c.cursor().shape(), Qt::IBeamCursor);
    c.SelMouseCurs(7);
    QCOMPARE(c.cursor().shape(), Qt::DragCopyCursor);
}

BRIXOLAN_TEST_MAIN(TestCanvas)
#include "tst_canvas.moc"
