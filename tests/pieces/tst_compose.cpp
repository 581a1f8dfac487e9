// Laying one multi-resolution picture over another, at every scale of the base.

#include "TestMain.h"

#include <QPainter>

using namespace brixolan;

namespace {

// A picture of w x h points with one image per scale, each filled by `paint`
// (given the painter scaled to points).
template <typename Paint>
Picture multi(int w, int h, QList<int> scales, Paint paint) {
    QList<QImage> reps;
    for (int s : scales) {
        QImage img(w * s, h * s, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        QPainter p(&img);
        p.scale(s, s);
        paint(p);
        p.end();
        img.setDevicePixelRatio(s);
        reps << img;
    }
    return Picture(reps);
}

Picture solid(int w, int h, QColor c, QList<int> scales = {1, 2, 3}) {
    return multi(w, h, scales, [&](QPainter& p) { p.fillRect(QRectF(0, 0, w, h), c); });
}

// Left half opaque blue, right half clear.
Picture halfBlue(int w, int h, QList<int> scales = {1, 2, 3}) {
    return multi(w, h, scales, [&](QPainter& p) { p.fillRect(QRectF(0, 0, w / 2.0, h), Qt::blue); });
}

QRgb px(const Picture& p, int rep, int x, int y) {
    return p.representations().at(rep).convertToFormat(QImage::Format_ARGB32).pixel(x, y);
}

} // namespace

class TestCompose : public QObject {
    Q_OBJECT
    App& app = App::get();

private slots:
    // Same image counts: each scale takes the overlay's image of that scale, pixel for pixel.
    void sameScalesLayPixelForPixel() {
        const Picture base = solid(22, 22, Qt::red);
        const Picture over = halfBlue(22, 22);
        const Picture r = app.MyDrawSetPicts(base, over, 0, 0, 22, 22, 0, 0, 22, 22);
        QCOMPARE(r.representationCount(), 3);
        QCOMPARE(r.size(), QSize(22, 22));
        for (int i = 0; i < 3; ++i) {
            const int s = i + 1;
            QCOMPARE(r.representations().at(i).size(), QSize(22 * s, 22 * s));
            QCOMPARE(r.representations().at(i).devicePixelRatio(), qreal(s));
            QCOMPARE(px(r, i, 0, 0), qRgb(0, 0, 255));
            QCOMPARE(px(r, i, 11 * s - 1, 21 * s), qRgb(0, 0, 255));
            QCOMPARE(px(r, i, 11 * s, 0), qRgb(255, 0, 0)); // base shows through the clear half
            QCOMPARE(px(r, i, 22 * s - 1, 22 * s - 1), qRgb(255, 0, 0));
        }
    }

    // An overlay of one image is drawn at every scale from its size in points,
    // and a destination smaller than the source reduces it.
    void singleImageOverlayIsScaledIntoEachImage() {
        const Picture base = solid(30, 12, Qt::white);
        QImage layer(90, 36, QImage::Format_ARGB32_Premultiplied); // 3x of a 30 x 12 area
        layer.fill(Qt::transparent);
        QPainter(&layer).fillRect(QRect(0, 0, 45, 36), Qt::black);
        const Picture r = app.MyDrawSetPicts(base, Picture(layer), 0, 0, 30, 12, 0, 0, 90, 36);
        QCOMPARE(r.representationCount(), 3);
        for (int i = 0; i < 3; ++i) {
            const int s = i + 1;
            QCOMPARE(r.representations().at(i).size(), QSize(30 * s, 12 * s));
            QCOMPARE(px(r, i, 2 * s, 6 * s), qRgb(0, 0, 0));
            QCOMPARE(px(r, i, 14 * s - 1, 6 * s), qRgb(0, 0, 0)); // black up to x 15 points
            QCOMPARE(px(r, i, 16 * s, 6 * s), qRgb(255, 255, 255));
        }
    }

    // The source rectangle picks a part of the overlay; the destination places it.
    void rectanglesCutAndPlace() {
        const Picture base = solid(20, 10, Qt::white, {1, 2});
        const Picture over = multi(10, 10, {1, 2}, [](QPainter& p) {
            p.fillRect(QRectF(0, 0, 5, 10), Qt::red);
            p.fillRect(QRectF(5, 0, 5, 10), Qt::green);
        });
        // The green half (5, 0, 5, 10) into (12, 0, 5, 10) of the base.
        const Picture r = app.MyDrawSetPicts(base, over, 12, 0, 5, 10, 5, 0, 5, 10);
        for (int i = 0; i < 2; ++i) {
            const int s = i + 1;
            QCOMPARE(px(r, i, 11 * s, 5 * s), qRgb(255, 255, 255));
            QCOMPARE(px(r, i, 12 * s, 5 * s), qRgb(0, 255, 0));
            QCOMPARE(px(r, i, 17 * s - 1, 5 * s), qRgb(0, 255, 0));
            QCOMPARE(px(r, i, 17 * s, 5 * s), qRgb(255, 255, 255));
        }
    }

    // Composing onto the previous result keeps earlier marks; inputs stay as they were.
    void chainedMarksAccumulateAndInputsStay() {
        const Picture layer = solid(40, 10, Qt::transparent);
        const Picture mark = solid(4, 4, Qt::darkGreen);
        const QImage layerBefore = layer.representations().at(2).copy();
        const QImage markBefore = mark.representations().at(2).copy();
        Picture r = app.MyDrawSetPicts(layer, mark, 2, 3, 4, 4, 0, 0, 4, 4);
        const Picture first = r;
        const QImage firstBefore = first.representations().at(2).copy();
        r = app.MyDrawSetPicts(r, mark, 30, 3, 4, 4, 0, 0, 4, 4);
        for (int i = 0; i < 3; ++i) {
            const int s = i + 1;
            QCOMPARE(qAlpha(px(r, i, 3 * s, 4 * s)), 255);
            QCOMPARE(qAlpha(px(r, i, 31 * s, 4 * s)), 255);
            QCOMPARE(qAlpha(px(r, i, 20 * s, 4 * s)), 0);
        }
        QCOMPARE(layer.representations().at(2), layerBefore);
        QCOMPARE(mark.representations().at(2), markBefore);
        QCOMPARE(first.representations().at(2), firstBefore);
        // Same inputs twice: equal content, separate pictures.
        const Picture again = app.MyDrawSetPicts(layer, mark, 2, 3, 4, 4, 0, 0, 4, 4);
        QCOMPARE(again.representations(), first.representations());
        QVERIFY(again.representations().at(0).constBits() != first.representations().at(0).constBits());
    }

    // A pixel width that is no whole multiple rounds to the nearest scale; the
    // height follows the same scale.
    void scaleIsTheRoundedWidthRatio() {
        QImage odd(21, 12, QImage::Format_ARGB32_Premultiplied); // 10 points wide: scale 2
        odd.fill(Qt::white);
        QImage one(10, 6, QImage::Format_ARGB32_Premultiplied);
        one.fill(Qt::white);
        const Picture base(QList<QImage>{one, odd});
        const Picture over = solid(10, 6, Qt::black, {1});
        const Picture r = app.MyDrawSetPicts(base, over, 0, 0, 2, 2, 0, 0, 2, 2);
        QCOMPARE(r.representations().at(1).size(), QSize(21, 12));
        QCOMPARE(px(r, 1, 3, 3), qRgb(0, 0, 0));
        QCOMPARE(px(r, 1, 4, 4), qRgb(255, 255, 255)); // 2 points = 4 pixels both ways
    }

    // What falls outside the base is clipped, nothing else changes.
    void destinationOutsideIsClipped() {
        const Picture base = solid(10, 10, Qt::white);
        const Picture r = app.MyDrawSetPicts(base, solid(10, 10, Qt::black), 6, -4, 10, 10, 0, 0, 10, 10);
        QCOMPARE(r.representationCount(), 3);
        for (int i = 0; i < 3; ++i) {
            const int s = i + 1;
            QCOMPARE(r.representations().at(i).size(), QSize(10 * s, 10 * s));
            QCOMPARE(px(r, i, 7 * s, 0), qRgb(0, 0, 0));
            QCOMPARE(px(r, i, 7 * s, 7 * s), qRgb(255, 255, 255));
            QCOMPARE(px(r, i, 5 * s, 0), qRgb(255, 255, 255));
        }
    }

    // A missing overlay leaves a copy of the base; a missing base gives nothing.
    void missingPicturesComposeToSomethingHarmless() {
        const Picture base = solid(8, 8, Qt::red);
        const Picture r = app.MyDrawSetPicts(base, Picture(), 0, 0, 8, 8, 0, 0, 8, 8);
        QCOMPARE(r.representations(), base.representations());
        QVERIFY(app.MyDrawSetPicts(Picture(), base, 0, 0, 8, 8, 0, 0, 8, 8).isNull());
    }
};

BRIXOLAN_TEST_MAIN(TestCompose)
#include "tst_compose.moc"
