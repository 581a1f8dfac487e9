// The about box: its texts at opening, the link rule (press, release inside
// or outside), cursors, the mail link, the icon and the logo in light and
// dark mode, the commands that open it and its place at the end of a first
// launch. Also the placement of the dialogs from the board.

#include "CommandFixture.h"

#include "Colours.h"
#include "TestMain.h"
#include "dialogs/WinInfos.h"
#include "dialogs/WinNouvPart.h"
#include "pieces/Catalogue.h"
#include "util/ProgramData.h"
#include "util/BuildStamp.h"
#include "util/Localisation.h"

#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QUrlQuery>

using namespace brixolan;
using brixolan::test::FakePlatform;

namespace {
// Renders the widget off screen and converts the result to ARGB32. Pixel comparisons with other
// images converted the same way then compare like with like.
QImage grabbed(QWidget* w) { return w->grab().toImage().convertToFormat(QImage::Format_ARGB32); }

// Sends an enter event at local point (1, 1), with the global points mapped from it. It is
// delivered synchronously, so the widget's cursor can be checked on the very next line.
void enter(QWidget* w) {
    QEnterEvent e(QPointF(1, 1), w->mapToGlobal(QPointF(1, 1)), w->mapToGlobal(QPointF(1, 1)));
    QCoreApplication::sendEvent(w, &e);
}
// Delivers a bare Leave event synchronously, as the widget would get when the pointer moves out.
void leave(QWidget* w) {
    QEvent e(QEvent::Leave);
    QCoreApplication::sendEvent(w, &e);
}
} // namespace

// Each test starts from a fresh main window with an idle game, its board moved to (300, 120).
// FakePlatform stands in for the desktop: it records opened URLs, beeps and message-box requests,
// and it answers those boxes. Cleanup closes any about box or new-game dialog still open, then
// flushes deferred deletes so the next test finds none.
class TestAboutBox : public QObject {
    Q_OBJECT
    FakePlatform& fp = FakePlatform::instance();
    WinMain* wm = nullptr;

    // WinInfos::get() hands back the box, and show() returns at once. Tests can therefore work the
    // box directly, without the modal loop that the commands in the "who opens it" group go
    // through.
    WinInfos& openBox() {
        WinInfos& d = WinInfos::get();
        d.show();
        return d;
    }
    // Delivers pending deferred deletions. A box closed with OK or Return is then gone, and
    // WinInfos::current() reads null.
    void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // Closes the about box once its modal loop runs, noting what it saw then.
    struct Seen {
        bool shown = false;
        bool drapMenuTemp = false;
        bool ainitProg = true;
        bool mainVisible = false;
    };
    // A zero-delay timer fires only once an event loop runs. While a command opens the box
    // modally, that is the box's own loop, so the lambda reads the state with the box up and then
    // closes it with Return. The shared_ptr keeps the record alive after this function returns,
    // for both the lambda and the caller. A five-second fallback clicks OK so that a box which
    // ignored Return cannot block the test.
    std::shared_ptr<Seen> closeBoxWhenShown() {
        auto seen = std::make_shared<Seen>();
        QTimer::singleShot(0, this, [seen] {
            WinInfos* box = WinInfos::current();
            // No box open yet: return without marking it as shown.
            if (!box) return;
            seen->shown = true;
            seen->drapMenuTemp = box->DrapMenuTemp();
            seen->ainitProg = Fncts::AinitProg;
            seen->mainVisible = WinMain::current() && WinMain::current()->isVisible();
            QTest::keyClick(box->TexteInfo(), Qt::Key_Return);
        });
        // Never hang on a box that did not close.
        QTimer::singleShot(5000, this, [] {
            if (WinInfos* box = WinInfos::current()) box->BoutonOk()->click();
        });
        return seen;
    }

    LinkControl* link(WinInfos& d, const QString& name) { return d.findChild<LinkControl*>(name); }

private slots:
    // The platform is reset a second time so that anything recorded while the window was built and
    // the game started does not count toward a test's URLs, beeps or requests.
    void init() {
        fp.reset();
        wm = &test::freshMainWindow();
        test::startIdleGame(*wm);
        wm->MoveContentTo(QPoint(300, 120));
        fp.reset();
    }
    void cleanup() {
        // DrapMovableModal is cleared before close(). In returnClosesEscapeDoesNot a plain close()
        // on the open box is refused.
        for (DialogFrame* d : {static_cast<DialogFrame*>(WinInfos::current()), static_cast<DialogFrame*>(WinNouvPart::current())}) {
            if (!d) continue;
            d->DrapMovableModal = false;
            d->close();
        }
        settle();
    }

    // ---- texts ------------------------------------------------------------

    void textsAtOpening() {
        // The box is opened, checked and closed twice. The second opening must show the same texts
        // and flags, with nothing left over from the first.
        for (int showing = 0; showing < 2; ++showing) {
            WinInfos& d = openBox();
            QCOMPARE(d.windowTitle(), QStringLiteral("À propos de Brixolan"));
            QCOMPARE(d.size(), QSize(430, 480));
            QCOMPARE(d.StaticTextVersion()->text(), QStringLiteral("v." BRIXOLAN_VERSION));
            QCOMPARE(d.StaticTextVersion()->toolTip(), Fncts::TypeCompil() + " - " + Fncts::BuildStamp());
            QVERIFY(d.StaticTextVersion()->toolTip().endsWith(Fncts::BuildStamp()));
            QCOMPARE(d.StTextCopRight()->text(), App::LongVersion() + Localisation::Infos_StTextCopRight());
            QCOMPARE(d.StaticTextNomProg()->text(), QStringLiteral("Brixolan"));
            // The rules, then the content licence once, on a line of its own.
            const QString text = d.TexteInfo()->toPlainText();
            QCOMPARE(text, Localisation::Infos_Texte() + "\n" + Localisation::Infos_LicenceImgSons());
            QCOMPARE(text.count(Localisation::Infos_LicenceImgSons()), 1);
            QVERIFY(Localisation::Infos_LicenceImgSons().contains(QStringLiteral("MIT")));
            QVERIFY(!Localisation::Infos_LicenceImgSons().contains(QStringLiteral("http")));
            QVERIFY(d.TexteInfo()->isReadOnly());
            QCOMPARE(d.TexteInfo()->palette().color(QPalette::Base), QColor(Qt::white));
            QCOMPARE(d.TexteInfo()->palette().color(QPalette::Text), QColor(Qt::black));
            QCOMPARE(d.BoutonOk()->text(), QStringLiteral("Ok"));
            // DrapMenu is off while the box is open and back on once it is closed and deleted.
            QVERIFY(!Fncts::DrapMenu);
            QVERIFY(!d.OnWeb2 && !d.OnEmail2 && !d.OnDevLogo && !d.OnWeb1 && !d.OnEmail1);
            // Exactly two LabBlockUI labels exist, index 0 and index 1, and the second is hidden.
            QVERIFY(d.LabBlockUI(0) && d.LabBlockUI(1) && !d.LabBlockUI(2));
            QVERIFY(!d.LabBlockUI(1)->isVisible());
            d.BoutonOk()->click();
            settle();
            QVERIFY(!WinInfos::current());
            QVERIFY(Fncts::DrapMenu);
        }
    }

    // The rules scroll, so they take the desktop's font at the player's
    // size; the window around them keeps its fixed pixel sizes.
    void rulesFollowTheDesktopsFontSize_data() {
        QTest::addColumn<qreal>("points");
        QTest::newRow("9 pt") << 9.0;
        QTest::newRow("14 pt") << 14.0;
    }
    void rulesFollowTheDesktopsFontSize() {
        QFETCH(qreal, points);
        const QFont before = QApplication::font();
        // The guard restores the application font even when a failing QCOMPARE returns from the
        // test early.
        const auto restore = qScopeGuard([&] { QApplication::setFont(before); });
        QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), int(points)));
        WinInfos& d = openBox();
        const QFontInfo rules(d.TexteInfo()->font());
        QCOMPARE(rules.family(), QStringLiteral("DejaVu Sans"));
        QCOMPARE(d.TexteInfo()->font().pointSizeF(), points);
        QCOMPARE(QFontInfo(d.TexteInfo()->document()->defaultFont()).pixelSize(),
                 QFontInfo(QApplication::font()).pixelSize());
        QCOMPARE(d.StTextCopRight()->font().pixelSize(), 10);
        QCOMPARE(d.BoutonOk()->font().pixelSize(), 12);
        d.BoutonOk()->click();
        settle();
    }

    // Each address appears on two labels. Only the "2" pair is visible. Those two use the Link
    // role and an underline, while the plain labels keep WindowText.
    void addressesAndColours() {
        WinInfos& d = openBox();
        QCOMPARE(d.Web2()->text(), WinInfos::webAddress());
        QVERIFY(d.Web2()->text().startsWith("https://"));
        QCOMPARE(d.Web1()->text(), WinInfos::webAddress());
        QCOMPARE(d.Email2()->text(), WinInfos::mailAddress());
        QCOMPARE(d.Email1()->text(), WinInfos::mailAddress());
        QVERIFY(WinInfos::mailAddress().endsWith("@example.org"));
        QVERIFY(d.Web2()->isVisible() && d.Email2()->isVisible());
        QVERIFY(!d.Web1()->isVisible() && !d.Email1()->isVisible());
        for (QLabel* l : {static_cast<QLabel*>(d.Web2()), static_cast<QLabel*>(d.Email2())}) {
            QCOMPARE(l->foregroundRole(), QPalette::Link);
            QVERIFY(l->font().underline());
        }
        for (QLabel* l : {d.StaticTextVersion(), d.StTextCopRight(), d.StaticTextNomProg()})
            QCOMPARE(l->foregroundRole(), QPalette::WindowText);
    }

    // Blue wherever blue reads on the window; on a dark window, a lighter blue
    // that does, whatever the desktop's own link colour.
    void linksReadOnTheWindow_data() {
        // The two light rows expect pure blue exactly. The dark rows accept any colour that passes
        // the contrast and blue-channel checks.
        QTest::addColumn<QColor>("window");
        QTest::addColumn<QColor>("text");
        QTest::addColumn<QColor>("expected"); // invalid: any colour that reads
        QTest::newRow("light") << QColor(239, 239, 239) << QColor(0, 0, 0) << QColor(0, 0, 255);
        QTest::newRow("white") << QColor(255, 255, 255) << QColor(35, 38, 41) << QColor(0, 0, 255);
        QTest::newRow("dark") << QColor(49, 54, 59) << QColor(252, 252, 252) << QColor();
        QTest::newRow("black") << QColor(0, 0, 0) << QColor(255, 255, 255) << QColor();
    }
    void linksReadOnTheWindow() {
        QFETCH(QColor, window);
        QFETCH(QColor, text);
        QFETCH(QColor, expected);
        // The guard puts back the application palette even when a failing check ends the test
        // early.
        const QPalette saved = QApplication::palette();
        const auto restore = qScopeGuard([&saved] { QApplication::setPalette(saved); });
        QPalette desktop = test::desktopPalette(window, text);
        // A desktop link colour is set on purpose. The light rows then show that the box draws
        // pure blue and does not take this colour.
        desktop.setColor(QPalette::Link, QColor(41, 128, 185)); // a dark scheme's own link colour
        QApplication::setPalette(desktop);
        WinInfos& d = openBox();
        for (QLabel* l : {static_cast<QLabel*>(d.Web2()), static_cast<QLabel*>(d.Email2())}) {
            const QColor ink = l->palette().color(l->foregroundRole());
            // The contrast ratio between ink and window must be at least 4.5.
            QVERIFY2(test::contrast(ink, window) >= 4.5, qPrintable(ink.name()));
            if (expected.isValid()) {
                QCOMPARE(ink, expected);
            } else {
                // Still a blue: its blue channel leads.
                QVERIFY2(ink.blue() > ink.red() && ink.blue() > ink.green(), qPrintable(ink.name()));
            }
            // And that is what is drawn: the underline is solid ink.
            const QImage img = grabbed(l);
            // Only pixels exactly equal to the ink are counted, since the edges of glyphs are
            // blended with the background. Twenty or more shows that the ink colour is really
            // painted.
            int inked = 0;
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x)
                    inked += QColor(img.pixel(x, y)) == ink;
            QVERIFY2(inked >= 20, qPrintable(QString::number(inked)));
        }
    }

    // ---- links --------------------------------------------------------------

    void linkRule_data() {
        // Nine rows for each of the three clickable controls. Release codes: (-2, -2) becomes
        // (width, height), the inclusive far corner; x = -1 lies left of the control; x = -3
        // becomes width + 1, just past the right edge.
        QTest::addColumn<QString>("control");
        QTest::addColumn<Qt::MouseButton>("button"); // of the press and of the release
        QTest::addColumn<bool>("press");
        QTest::addColumn<Qt::MouseButton>("between"); // clicked inside between press and release
        QTest::addColumn<QPoint>("release"); // (-2, -2): the far corner, (w, h)
        QTest::addColumn<bool>("opens");
        const auto left = Qt::LeftButton, right = Qt::RightButton, middle = Qt::MiddleButton, none = Qt::NoButton;
        for (const char* c : {"Web2", "Email2", "CanvDevLogo"}) {
            QTest::addRow("%s, inside", c) << c << left << true << none << QPoint(3, 3) << true;
            QTest::addRow("%s, on the right and bottom edges", c) << c << left << true << none << QPoint(-2, -2) << true;
            QTest::addRow("%s, released left of it", c) << c << left << true << none << QPoint(-1, 3) << false;
            QTest::addRow("%s, released right of it", c) << c << left << true << none << QPoint(-3, 3) << false;
            QTest::addRow("%s, released without a press", c) << c << left << false << none << QPoint(3, 3) << false;
            // Only the primary button follows links.
            QTest::addRow("%s, right click", c) << c << right << true << none << QPoint(3, 3) << false;
            QTest::addRow("%s, middle click", c) << c << middle << true << none << QPoint(3, 3) << false;
            // A right click made during a left press does not rescue a release outside. A middle
            // click made during the press does not spoil a release inside.
            QTest::addRow("%s, right click during a press released outside", c)
                << c << left << true << right << QPoint(-1, 3) << false;
            QTest::addRow("%s, middle click during a press released inside", c)
                << c << left << true << middle << QPoint(3, 3) << true;
        }
    }
    void linkRule() {
        QFETCH(QString, control);
        QFETCH(Qt::MouseButton, button);
        QFETCH(bool, press);
        QFETCH(Qt::MouseButton, between);
        QFETCH(QPoint, release);
        QFETCH(bool, opens);
        WinInfos& d = openBox();
        LinkControl* c = link(d, control);
        QVERIFY(c);
        // For a control 100 pixels wide, (-2, -2) releases at x = 100, still inside, and x = -3
        // releases at x = 101, outside.
        if (release == QPoint(-2, -2)) release = QPoint(c->width(), c->height());
        if (release.x() == -3) release.setX(c->width() + 1);
        enter(c);
        QCOMPARE(c->cursor().shape(), Qt::PointingHandCursor);
        if (press) QTest::mousePress(c, button, {}, QPoint(2, 2));
        if (between != Qt::NoButton) {
            QTest::mouseClick(c, between, {}, QPoint(3, 3));
            // The extra click opens nothing by itself.
            QCOMPARE(fp.urls.opened.size(), 0);
        }
        QTest::mouseRelease(c, button, {}, release);
        QCOMPARE(fp.urls.opened.size(), opens ? 1 : 0);
        // Every hover flag is cleared after the release, whether or not a link opened.
        QVERIFY(!d.OnWeb2 && !d.OnEmail2 && !d.OnDevLogo);
        // After a press and its release the arrow shows, even over the link.
        if (press && button == Qt::LeftButton) QCOMPARE(c->cursor().shape(), Qt::ArrowCursor);
        // The remaining checks only apply to rows whose release opens a link.
        if (!opens) return;
        const QUrl url = fp.urls.opened.first();
        if (control == "Web2") QCOMPARE(url, QUrl(d.Web2()->text()));
        // The logo opens its own fixed address, not the web label's.
        if (control == "CanvDevLogo") QCOMPARE(url, QUrl("https://www.qt.io/"));
        if (control == "Email2") QCOMPARE(url.scheme(), QStringLiteral("mailto"));
        // The box stays open; the next click opens again.
        QVERIFY(WinInfos::current());
        // Entering again brings back the pointing hand. A full click then opens a second URL, so
        // the press-and-release state was reset after the first one.
        enter(c);
        QCOMPARE(c->cursor().shape(), Qt::PointingHandCursor);
        QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(2, 2));
        QCOMPARE(fp.urls.opened.size(), 2);
    }

    // Leaving a link puts the arrow back. A press whose release happens after leaving, 40 pixels
    // down, opens nothing and keeps the arrow.
    void cursorLeavesToArrow() {
        WinInfos& d = openBox();
        enter(d.Email2());
        QCOMPARE(d.Email2()->cursor().shape(), Qt::PointingHandCursor);
        leave(d.Email2());
        QCOMPARE(d.Email2()->cursor().shape(), Qt::ArrowCursor);
        // A press released outside opens nothing and leaves the arrow.
        enter(d.Web2());
        QTest::mousePress(d.Web2(), Qt::LeftButton, {}, QPoint(2, 2));
        leave(d.Web2());
        QTest::mouseRelease(d.Web2(), Qt::LeftButton, {}, QPoint(2, 40));
        QVERIFY(fp.urls.opened.isEmpty());
        QCOMPARE(d.Web2()->cursor().shape(), Qt::ArrowCursor);
    }

    // The mail subject is built from the version, the build type and the build stamp. The stamp
    // holds two no-break spaces, which must arrive as %C2%A0. The at sign of the address must be
    // encoded as %40. Decoding gives back the label's address and the whole subject.
    void mailLink() {
        WinInfos& d = openBox();
        QTest::mouseClick(d.Email2(), Qt::LeftButton, {}, QPoint(2, 2));
        QCOMPARE(fp.urls.opened.size(), 1);
        const QUrl url = fp.urls.opened.first();
        const QString subject = "A propos de Brixolan v." BRIXOLAN_VERSION " " + Fncts::TypeCompil() + " - " + Fncts::BuildStamp();
        QVERIFY(Fncts::BuildStamp().count(QChar(0x00A0)) == 2);
        const QByteArray encoded = url.toEncoded();
        // The whole address goes through the encoder, its at sign included; blanks and no-break spaces escaped.
        QVERIFY2(encoded.startsWith("mailto:" + QUrl::toPercentEncoding(d.Email2()->text()) + "?Subject="),
                 encoded.constData());
        QVERIFY(encoded.contains("%40"));
        QVERIFY(encoded.contains("%C2%A0"));
        QVERIFY(!encoded.contains(' '));
        // What the mail program decodes: the label's address and the whole subject.
        QCOMPARE(url.path(QUrl::FullyDecoded), d.Email2()->text());
        QCOMPARE(QUrlQuery(url).queryItemValue("Subject", QUrl::FullyDecoded), subject);
    }

    // ---- pictures -------------------------------------------------------------

    void logoFollowsDarkModeAtEveryPaint() {
        // Dark mode is switched between two grabs of the same open box. Since the pictures differ,
        // the logo reads the mode each time it paints, not once when the box opens.
        WinInfos& d = openBox();
        fp.display.dark = false;
        const QImage light = grabbed(d.CanvDevLogo());
        fp.display.dark = true;
        const QImage dark = grabbed(d.CanvDevLogo());
        QVERIFY(!Pictures::Zuno_Logo_Lm().isNull() && !Pictures::Zuno_Logo_Dm().isNull());
        QVERIFY(light != dark);
        // Each is the logo's own picture at its own size, from the top-left corner.
        for (const auto& [image, picture] : {std::pair{light, Pictures::Zuno_Logo_Lm()}, std::pair{dark, Pictures::Zuno_Logo_Dm()}}) {
            // The scale-1 picture is sampled at (width/3, height/2). The pixel is compared only
            // when it is fully opaque, because translucent pixels are blended with the window
            // behind them.
            const QImage rep = picture.bestFor(1.0).convertToFormat(QImage::Format_ARGB32);
            const QPoint p(rep.width() / 3, rep.height() / 2);
            if (rep.pixelColor(p).alpha() == 255) QCOMPARE(image.pixelColor(p), rep.pixelColor(p));
        }
        const QImage icon = grabbed(d.CanvIcon());
        const QImage rep = Pictures::IconApp_128().bestFor(1.0).convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(icon.pixelColor(64, 64), rep.pixelColor(64, 64));
        fp.display.dark = false;
    }

    // An empty resource folder and cleared caches mean no picture can load. The box must still
    // paint in both modes. The folder and caches are restored afterwards for later tests.
    void paintsWithoutPictures() {
        QTemporaryDir empty;
        ProgramData::setResourceDirForTests(empty.path());
        Catalogue::clearCachesForTests();
        WinInfos& d = openBox();
        fp.display.dark = true;
        QVERIFY(!grabbed(&d).isNull());
        fp.display.dark = false;
        QVERIFY(!grabbed(&d).isNull());
        ProgramData::setResourceDirForTests(QString());
        Catalogue::clearCachesForTests();
    }

    // Escape in the rules does nothing. A window-system close is refused with exactly one beep.
    // Only Return closes the box, and DrapMenu is then back on.
    void returnClosesEscapeDoesNot() {
        WinInfos& d = openBox();
        QTest::keyClick(d.TexteInfo(), Qt::Key_Escape);
        QVERIFY(WinInfos::current());
        d.close(); // the window system's close: refused
        QVERIFY(WinInfos::current());
        QCOMPARE(fp.beeper.count, 1);
        QTest::keyClick(d.TexteInfo(), Qt::Key_Return);
        settle();
        QVERIFY(!WinInfos::current());
        QVERIFY(Fncts::DrapMenu);
    }

    // ---- who opens it -------------------------------------------------------

    void aboutCommand() {
        // The about command runs the box modally, so it returns only after closeBoxWhenShown has
        // closed it. While the box was up, DrapMenuTemp was set.
        test::openMenuBar();
        const auto seen = closeBoxWhenShown();
        QVERIFY(App::get()._AppleApropos_Action());
        settle();
        QVERIFY(seen->shown);
        QVERIFY(seen->drapMenuTemp);
        QVERIFY(!WinInfos::current());
        QVERIFY(Fncts::DrapMenu);
    }

    void helpReadAbout_data() {
        QTest::addColumn<bool>("keyInBox");
        QTest::newRow("button clicked") << false;
        // Every key first goes out as a shortcut check, which brings the menu
        // items in line with the busy board while the message is up.
        QTest::newRow("key pressed in the message") << true;
    }
    // The help command first shows a message, answered with button 1, and then opens the about
    // box. In the key row, a ShortcutOverride sent to the main window while the message is up must
    // not stop the about box from following. whileShown gives no answer of its own.
    void helpReadAbout() {
        QFETCH(bool, keyInBox);
        test::openMenuBar();
        fp.boxes.answers = {1};
        if (keyInBox) {
            fp.boxes.whileShown = [this](const DialogBoxRequest&) -> std::optional<int> {
                QKeyEvent check(QEvent::ShortcutOverride, Qt::Key_Return, Qt::NoModifier);
                QCoreApplication::sendEvent(wm, &check);
                return std::nullopt;
            };
        }
        const auto seen = closeBoxWhenShown();
        QVERIFY(App::get()._AideAide_Action());
        // Cleared straight after the command, so later message boxes get no shortcut check.
        fp.boxes.whileShown = nullptr;
        settle();
        QCOMPARE(fp.boxes.requests.size(), 1);
        QVERIFY(seen->shown);
        QVERIFY(seen->drapMenuTemp);
        QVERIFY(Fncts::DrapMenu);
    }

    // At the end of a first launch the box comes over the shown main window,
    // and start-up finishes only once it has closed.
    void firstLaunchOrder_data() {
        QTest::addColumn<bool>("completeGameRead");
        QTest::newRow("first launch") << false;
        QTest::newRow("game restored") << true;
    }
    // A first launch (ThrPd1 false) ends with the about box over the main window, which is already
    // visible. AinitProg stays false until the box is closed, and only then is start-up marked
    // finished. With a restored game no box is shown, yet start-up still ends with AinitProg and
    // DrapMenu on.
    void firstLaunchOrder() {
        QFETCH(bool, completeGameRead);
        wm->hide();
        Fncts::AinitProg = false;
        Fncts::DrapMenu = false;
        App::get().AutoCheckUpdt = false;
        wm->ThrPd1 = completeGameRead;
        const auto seen = closeBoxWhenShown();
        wm->FinWMopen();
        settle();
        QCOMPARE(seen->shown, !completeGameRead);
        if (seen->shown) {
            QVERIFY(seen->mainVisible);
            QVERIFY(seen->drapMenuTemp);
            QVERIFY(!seen->ainitProg);
        }
        QVERIFY(Fncts::AinitProg);
        QVERIFY(Fncts::DrapMenu);
        // AinitProg goes back to false so that later tests start from the same state as init
        // leaves it.
        Fncts::AinitProg = false;
    }

    // ---- dialogs placed from the board ----------------------------------------

    void dialogsPlacedFromTheBoard() {
        // At two board positions the new-game dialog must sit 3 pixels right of and 30 pixels
        // below the board's own top-left, not the window frame's. The check on the window top
        // confirms that the menu bar lies between the two.
        QVERIFY(wm->menuBar() && wm->menuBar()->isVisibleTo(wm));
        for (const QPoint& at : {QPoint(300, 120), QPoint(700, 400)}) {
            wm->MoveContentTo(at);
            const QPoint board = wm->ContentPos();
            QCOMPARE(board, at);
            QVERIFY(wm->geometry().top() < board.y()); // the menu bar lies above the board
            WinNouvPart& d = WinNouvPart::get();
            d.show();
            QCOMPARE(d.geometry().topLeft(), QPoint(board.x() + 3, board.y() + 30));
            // Closed with its No button, so the next position opens it fresh.
            d.BoutonNon()->click();
            settle();
        }
    }
};

BRIXOLAN_TEST_MAIN(TestAboutBox)
#include "tst_aboutbox.moc"
