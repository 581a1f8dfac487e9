// Window-wide helpers: the hidden LabBlockUI pair, the control touch-up, the
// open-window check, and the pick of one resolution of a picture.

#include "TestMain.h"
#include "util/LabBlockUI.h"
#include "util/PictureRank.h"
#include "util/WindowHelpers.h"

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>

using namespace brixolan;
using brixolan::test::FakePlatform;

namespace {

// Each picture is 22 points square at a device pixel ratio of `scale`, so its width in pixels is
// 22 × scale; scale 3 gives a 66 × 66 image, which is how the chosen representation is told apart
// later.
QImage rep(int scale) {
    QImage img(22 * scale, 22 * scale, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    img.setDevicePixelRatio(scale);
    return img;
}

// The head of every error box in these tests; each expected text adds the case after it.
const QString kLabError = QStringLiteral("Error !\nPlease contact the authors.\n");

} // namespace

class TestWindows : public QObject {
    Q_OBJECT
private slots:
    // Clears the fake platform's boxes before each test, so each comparison of `plainTexts` sees
    // only the boxes that test's own calls made.
    void init() { FakePlatform::instance().reset(); }

    void labBlockUiPairAfterOpening();
    void labBlockUiOnAContainerIsReported();
    void labBlockUiThirdMemberIsReported();
    void cmLabBlockUiModes_data();
    void cmLabBlockUiModes();

    void decPosCtrlMovesSlidersAndProgressBars();

    void ctrlFenetrOuvNamesOtherOpenWindows();

    void getPctDeSetImg_data();
    void getPctDeSetImg();
};

// Opening twice still leaves exactly two labels, both children of the window, both 16 × 16 at the
// origin, blank and hidden.
void TestWindows::labBlockUiPairAfterOpening() {
    QWidget window;
    LabBlockUI set(&window);
    QCOMPARE(set.member(0)->text(), QStringLiteral("UI"));
    window.show();
    set.opening();
    set.opening(); // the opening of member 1 itself: nothing more

    QCOMPARE(set.count(), 2);
    for (int i = 0; i < 2; ++i) {
        QLabel* l = set.member(i);
        QCOMPARE(l->parentWidget(), &window);
        QCOMPARE(l->geometry(), QRect(0, 0, 16, 16));
        QCOMPARE(l->text(), QStringLiteral(" "));
        QVERIFY(!l->isVisible());
    }
    QCOMPARE(set.member(0)->objectName(), QStringLiteral("LabBlockUI"));
    QCOMPARE(set.member(1)->objectName(), QStringLiteral("LabBlockUI1"));
    QCOMPARE(window.findChildren<QLabel*>().size(), 2);
    // Activation changes nothing.
    QVERIFY(Fncts::CmLabBlockUI(2, &window, nullptr, nullptr));
    // Member 1's text stays a single space and no box is shown.
    QCOMPARE(set.member(1)->text(), QStringLiteral(" "));
    QVERIFY(FakePlatform::instance().boxes.plainTexts.isEmpty());
}

// The two labels are children of a container, not of the window: one box is reported, and member 1
// still takes its name and member 0's geometry.
void TestWindows::labBlockUiOnAContainerIsReported() {
    QWidget window;
    QWidget container(&window);
    auto* label0 = new QLabel(QStringLiteral("UI"), &container);
    label0->setObjectName(QStringLiteral("LabBlockUI"));
    label0->setGeometry(3, 4, 16, 16);
    auto* label1 = new QLabel(&container);
    QVERIFY(Fncts::CmLabBlockUI(0, &window, label0, label1));
    QCOMPARE(FakePlatform::instance().boxes.plainTexts,
             QStringList{kLabError + QStringLiteral("LabBlockUI, LabBlockUI(0).Parent is not Nil")});
    // The set-up goes on regardless.
    QCOMPARE(label1->objectName(), QStringLiteral("LabBlockUI1"));
    // Member 0's geometry (3, 4, 16, 16) is copied to member 1.
    QCOMPARE(label1->geometry(), QRect(3, 4, 16, 16));
}

// A member added after the first opening makes the second opening report index 2 as not Nil, in a
// single box.
void TestWindows::labBlockUiThirdMemberIsReported() {
    QWidget window;
    LabBlockUI set(&window);
    set.opening();
    set.addMember();
    set.opening();
    QCOMPARE(FakePlatform::instance().boxes.plainTexts,
             QStringList{kLabError + QStringLiteral("LabBlockUI, LabBlockUI(2) is not Nil")});
}

// Modes 1 and 2 pass silently; any other value, negative ones included, names itself after
// "TampNbre =" in one box.
void TestWindows::cmLabBlockUiModes_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("error");
    QTest::newRow("1: nothing") << 1 << QString();
    QTest::newRow("2: nothing") << 2 << QString();
    QTest::newRow("3") << 3 << kLabError + QStringLiteral("CmLabBlockUI, Which case ? TampNbre = 3");
    QTest::newRow("7") << 7 << kLabError + QStringLiteral("CmLabBlockUI, Which case ? TampNbre = 7");
    QTest::newRow("-1") << -1 << kLabError + QStringLiteral("CmLabBlockUI, Which case ? TampNbre = -1");
}

// In every mode the call returns true and neither label's text or geometry changes, reported or
// not.
void TestWindows::cmLabBlockUiModes() {
    QFETCH(int, mode);
    QFETCH(QString, error);
    QWidget window;
    auto* label0 = new QLabel(QStringLiteral("UI"), &window);
    auto* label1 = new QLabel(QStringLiteral("x"), &window);
    label1->setGeometry(5, 5, 5, 5);
    QVERIFY(Fncts::CmLabBlockUI(mode, &window, label0, label1));
    QCOMPARE(FakePlatform::instance().boxes.plainTexts, error.isEmpty() ? QStringList() : QStringList{error});
    QCOMPARE(label0->text(), QStringLiteral("UI"));
    QCOMPARE(label1->text(), QStringLiteral("x"));
    QCOMPARE(label1->geometry(), QRect(5, 5, 5, 5));
}

// Only sliders and progress bars move down, by 2 and 3 pixels, and a slider inside a child widget
// moves too; labels, fields, buttons and the container stay put.
void TestWindows::decPosCtrlMovesSlidersAndProgressBars() {
    QWidget window;
    auto* slider = new QSlider(Qt::Horizontal, &window);
    slider->move(20, 100);
    auto* progress = new QProgressBar(&window);
    progress->move(20, 50);
    auto* label = new QLabel(QStringLiteral("Effets sonores :"), &window);
    label->move(20, 80);
    auto* field = new QLineEdit(&window);
    field->move(20, 10);
    auto* button = new QPushButton(QStringLiteral("Ok"), &window);
    button->move(200, 300);
    QWidget box(&window);
    box.move(0, 150);
    auto* nestedSlider = new QSlider(Qt::Vertical, &box);
    nestedSlider->move(1, 1);

    Fncts::DecPosCtrl(&window);
    QCOMPARE(slider->pos(), QPoint(20, 102));
    QCOMPARE(progress->pos(), QPoint(20, 53));
    QCOMPARE(label->pos(), QPoint(20, 80));
    QCOMPARE(field->pos(), QPoint(20, 10));
    QCOMPARE(button->pos(), QPoint(200, 300));
    QCOMPARE(box.pos(), QPoint(0, 150));
    QCOMPARE(nestedSlider->pos(), QPoint(1, 3));

    // Nothing records the earlier shift: slider 102 goes to 104, progress bar 53 to 56.
    Fncts::DecPosCtrl(&window); // offsets add up on every call
    QCOMPARE(progress->pos(), QPoint(20, 56));
    QCOMPARE(slider->pos(), QPoint(20, 104));
    QVERIFY(FakePlatform::instance().boxes.plainTexts.isEmpty());
}

// Lists each shown top-level window that is not in the given list; a tool window counts, a hidden
// one does not.
void TestWindows::ctrlFenetrOuvNamesOtherOpenWindows() {
    auto& boxes = FakePlatform::instance().boxes;
    const QString head = QStringLiteral(
        "Error ! Please contact the authors, PrefsCharger, Windows launched before read AffHelpTag !");
    QWidget main;
    main.setWindowTitle(QStringLiteral("Brixolan"));
    main.show();
    Fncts::CtrlFenetrOuv({&main});
    QVERIFY(boxes.plainTexts.isEmpty());

    QWidget control(nullptr, Qt::Tool);
    control.setWindowTitle(QStringLiteral("Contr\u00F4le"));
    control.show();
    QWidget hidden;
    hidden.setWindowTitle(QStringLiteral("Hidden"));
    Fncts::CtrlFenetrOuv({&main});
    // Each window gets its own line, " • " and its title in quotes.
    QCOMPARE(boxes.plainTexts, QStringList{head + QStringLiteral("\n \u2022 'Contr\u00F4le'")});

    // The control window is still open, so it is listed again next to the preferences window.
    boxes.clear();
    QWidget prefs;
    prefs.setWindowTitle(QStringLiteral("Pr\u00E9f\u00E9rences"));
    prefs.show();
    Fncts::CtrlFenetrOuv({&main});
    QCOMPARE(
        boxes.plainTexts,
        QStringList{head + QStringLiteral("\n \u2022 'Contr\u00F4le'\n \u2022 'Pr\u00E9f\u00E9rences'")});
}

// The three scales are stored in three orders, so the pick is by scale rank, not by insertion
// order; n below 0 gives the smallest, n past the end the largest.
void TestWindows::getPctDeSetImg_data() {
    QTest::addColumn<QList<int>>("storedScales");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("expectedScale");
    const QList<int> orders[] = {{1, 2, 3}, {3, 1, 2}, {2, 3, 1}};
    for (const QList<int>& order : orders) {
        // The tag spells the order's digits, for example "312".
        const QByteArray tag =
            QByteArray::number(order[0]) + QByteArray::number(order[1]) + QByteArray::number(order[2]);
        QTest::newRow(tag + ", n=0") << order << 0 << 1;
        QTest::newRow(tag + ", n=-5") << order << -5 << 1;
        QTest::newRow(tag + ", n=1") << order << 1 << 2;
        QTest::newRow(tag + ", n=2") << order << 2 << 3;
        QTest::newRow(tag + ", n=9") << order << 9 << 3;
    }
    // With a single scale-2 representation, n = 1 is already past the end and picks it; an empty
    // picture yields an image 0 pixels wide.
    QTest::newRow("single") << QList<int>{2} << 1 << 2;
    QTest::newRow("empty picture") << QList<int>{} << 0 << 0;
}

void TestWindows::getPctDeSetImg() {
    QFETCH(QList<int>, storedScales);
    QFETCH(int, n);
    QFETCH(int, expectedScale);
    Picture picture;
    for (int s : storedScales)
        picture.addRepresentation(rep(s));
    const QImage chosen = Fncts::GetPctDeSetImg(picture, n);
    QCOMPARE(chosen.width(), 22 * expectedScale);
    // A zero expected scale stands for the empty picture, whose result has no ratio worth
    // checking.
    if (expectedScale) QCOMPARE(chosen.devicePixelRatio(), qreal(expectedScale));
}

BRIXOLAN_TEST_MAIN(TestWindows)
#include "tst_windows.moc"
