// Where the main window goes on the screen: the saved place when the window
// fits on the primary display there, else the middle of that display, which
// need not stand at the origin.

#include "TestMain.h"
#include "mainwindow/WindowPlacement.h"

using namespace brixolan;

class TestWindowPlacement : public QObject {
    Q_OBJECT
private slots:
    void windowPlacement_data();
    void windowPlacement();
};

void TestWindowPlacement::windowPlacement_data() {
    QTest::addColumn<QRect>("display");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    QTest::addColumn<QPoint>("placed");
    const QRect display(0, 0, 366, 476); // 100 + width, 20 + height
    QTest::newRow("fits exactly") << display << 100 << 20 << QPoint(100, 20);
    QTest::newRow("top 19 centred") << display << 100 << 19 << QPoint(50, 10);
    QTest::newRow("left -1 centred") << display << -1 << -1 << QPoint(50, 10);
    QTest::newRow("one point too far right") << display << 101 << 20 << QPoint(50, 10);
    QTest::newRow("one point too low") << display << 100 << 21 << QPoint(50, 10);
    // A primary display right of a second one.
    const QRect right(1920, 0, 1920, 1080);
    QTest::newRow("on a primary at x 1920") << right << 2000 << 100 << QPoint(2000, 100);
    QTest::newRow("at its left edge") << right << 1920 << 20 << QPoint(1920, 20);
    QTest::newRow("on the other display, centred") << right << 100 << 100 << QPoint(1920 + 827, 312);
    QTest::newRow("across both, centred") << right << 1919 << 100 << QPoint(1920 + 827, 312);
    QTest::newRow("one point too far right of it")
        << right << 1920 + 1920 - 265 << 100 << QPoint(1920 + 827, 312);
    // A primary display below a second one.
    const QRect below(0, 1080, 1920, 1080);
    QTest::newRow("on a primary at y 1080") << below << 10 << 1100 << QPoint(10, 1100);
    QTest::newRow("top 19 below its edge, centred") << below << 10 << 1099 << QPoint(827, 1080 + 312);
}

void TestWindowPlacement::windowPlacement() {
    QFETCH(QRect, display);
    QFETCH(int, left);
    QFETCH(int, top);
    QFETCH(QPoint, placed);
    QCOMPARE(PlaceWindow(qint16(left), qint16(top), QSize(266, 456), display), placed);
}

BRIXOLAN_TEST_MAIN(TestWindowPlacement)
#include "tst_windowplacement.moc"
