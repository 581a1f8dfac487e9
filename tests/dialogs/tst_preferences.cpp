// The preferences window: opening from the settings, the slider's tooltip,
// OK's decisions, Cancel, the pawn icons, the colour button with its host
// window (Alt reset, its context menu, cancel, pick, transparency) and the
// preferences command.

#include "CommandFixture.h"

#include "TestMain.h"
#include "core/values/ColourText.h"
#include "dialogs/SegmentedButton.h"
#include "dialogs/WinModal.h"
#include "dialogs/WinPrefs.h"
#include "pieces/Catalogue.h"
#include "util/ProgramData.h"
#include "audio/Sounds.h"
#include "util/Fncts.h"
#include "util/Localisation.h"
#include "audio/SoundPlay.h"

#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>

using namespace brixolan;
using brixolan::test::FakePlatform;

namespace {

// Pointers of the board's items: a redraw lays out new ones.
QList<const DragPic*> boardItems(WinMain& wm) {
    QList<const DragPic*> out;
    for (const DragPicPtr& p : wm.CanvPlateau()->mPics) out.append(p.get());
    return out;
}

QImage grabbed(QWidget* w) { return w->grab().toImage().convertToFormat(QImage::Format_ARGB32); }

} // namespace

class TestPreferences : public QObject {
    Q_OBJECT
    FakePlatform& fp = FakePlatform::instance();
    WinMain* wm = nullptr;

    // The window opened the way ShowModal opens it, without its modal loop.
    WinPrefs& openPrefs() {
        WinPrefs& d = WinPrefs::get();
        d.show();
        return d;
    }
    // Delivers only the pending DeferredDelete events, so windows closed during a test are
    // destroyed before later checks ask current() whether they are still there.
    void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // While the colour host runs its modal loop: note what it shows, then run
    // its timer's action at once (the picker is the fake).
    struct HostSeen {
        // Each field is set by the single-shot action while the host is up; shown stays false if
        // no host was current when the timer fired.
        bool shown = false;
        QRect geometry;
        bool diagBox = false;
        // Starts true so that a host that never showed cannot pass the checks that expect the menu
        // flag to be off.
        bool drapMenu = true;
        bool frameless = false;
        // True when the host has a label at index 1 and none at index 2.
        bool labels = false;
    };
    std::shared_ptr<HostSeen> answerHostWhenShown() {
        // Shared so the timer lambda can fill it after this function has returned, and the test
        // can read it once the click has come back.
        auto seen = std::make_shared<HostSeen>();
        // A zero-delay timer fires once an event loop runs, which here is the host's modal loop
        // started by the click, so WinModal::current() is the host.
        QTimer::singleShot(0, this, [seen] {
            WinModal* host = WinModal::current();
            if (!host) return;
            seen->shown = true;
            seen->geometry = host->geometry();
            seen->diagBox = Fncts::DrapDiagBox;
            seen->drapMenu = Fncts::DrapMenu;
            seen->frameless = host->windowFlags().testFlag(Qt::FramelessWindowHint);
            seen->labels = host->LabBlockUI(1) && !host->LabBlockUI(2);
            // The timer is stopped before its action is called by hand, so the action runs once
            // and not again on a later tick.
            host->TimerCol()->stop();
            host->TimerCol_Action();
        });
        // Never hang on a host that did not answer.
        QTimer::singleShot(5000, this, [] {
            if (WinModal* host = WinModal::current()) {
                // Cleared before close, in the same way cleanup does for the preferences window.
                host->DrapMovableModal = false;
                host->close();
            }
        });
        return seen;
    }

private slots:
    // Fixes the stored preferences every test starts from: letters 0, symbols 1, volume 80,
    // auto-update off, grey 204 background. Later tests compare against these values. The second
    // reset drops sounds, boxes and beeps recorded while the game was being set up.
    void init() {
        fp.reset();
        App& app = App::get();
        app.Sfx = true;
        app.EcrFdpi = 1;
        app.AutoCheckUpdt = false;
        app.CoulLettr = 0;
        app.CoulSymb = 1;
        app.CoulFondFctrl = QColor(204, 204, 204);
        app.DefVolSon(80, true);
        wm = &test::freshMainWindow();
        test::startIdleGame(*wm);
        // A fixed board position, which opensFromTheSettings uses to place the window.
        wm->MoveContentTo(QPoint(400, 100));
        fp.reset();
    }
    void cleanup() {
        // Leftover windows are closed so the next test's get() and current() start from none.
        if (WinPrefs* d = WinPrefs::current()) {
            d->DrapMovableModal = false;
            d->close();
        }
        if (WinControle* w = WinControle::current()) {
            // The menu flag is set back to true before the control window is closed.
            Fncts::DrapMenu = true;
            w->close();
        }
        // The flag is cleared so the next test does not expect a control window to be open.
        App::get().WinCtrlOpen = false;
        settle();
    }

    // ---- opening ---------------------------------------------------------

    void opensFromTheSettings() {
        App& app = App::get();
        // Every value differs from init's, so each control can be seen to have read its setting
        // and not a default.
        app.AutoCheckUpdt = true;
        app.DefVolSon(35, true);
        app.CoulLettr = 5;
        app.CoulSymb = 12;
        app.CoulFondFctrl = QColor(10, 20, 30);
        WinPrefs& d = openPrefs();

        QCOMPARE(d.windowTitle(), QStringLiteral("Préférences"));
        QCOMPARE(d.size(), QSize(393, 277));
        QVERIFY(d.CheckBoxAutoUpdt()->isChecked());
        QCOMPARE(d.SliderVol()->value(), 35);
        QCOMPARE(d.SliderVol()->toolTip(), QStringLiteral("35"));
        QCOMPARE(d.SegButtLettr()->selectedIndex(), 5);
        QCOMPARE(d.SegButtSymb()->selectedIndex(), 12);
        QCOMPARE(d.TpCoulFondFctrl, QColor(10, 20, 30));
        // Opening clears the global menu flag. DrapMenuTemp reports true here, and OK and Cancel
        // both leave DrapMenu true again.
        QVERIFY(!Fncts::DrapMenu);
        QVERIFY(d.DrapMenuTemp());
        // Labels 0 and 1 exist and label 2 does not; label 1 starts hidden.
        QVERIFY(d.LabBlockUI(0) && d.LabBlockUI(1) && !d.LabBlockUI(2));
        QVERIFY(!d.LabBlockUI(1)->isVisible());

        // The slider 2 points down, the swatch laid inside the colour button.
        QCOMPARE(d.SliderVol()->geometry(), QRect(267, 194, 106, 23));
        QCOMPARE(d.CanvSelColFdFctrl()->geometry(), QRect(341, 136, 28, 14));
        QCOMPARE(d.CanvSelColFdFctrl()->toolTip(), Localisation::PushButtSelColFdFctrl_HT());
        QCOMPARE(d.PushButtSelColFdFctrl()->toolTip(),
                 QStringLiteral("⌥ clic sur le bouton pour réinitialiser la couleur par défaut"));
        QCOMPARE(d.PushButtOk()->geometry(), QRect(304, 237, 69, 20));

        // Twelve pawn icons shrunk to 16 points at every resolution; the last segment keeps its picture.
        for (SegmentedButton* seg : {d.SegButtLettr(), d.SegButtSymb()}) {
            QCOMPARE(seg->segmentCount(), 13);
            for (int i = 0; i < 12; ++i) {
                QCOMPARE(seg->icon(i).size(), QSize(16, 16));
                QCOMPARE(seg->icon(i).representationCount(), Pictures::PionCoul(i).representationCount());
            }
            QVERIFY(seg->icon(12) == Pictures::MultiCoul());
            // NoFocus keeps both segmented buttons out of the Tab chain that tabOrder checks.
            QCOMPARE(seg->focusPolicy(), Qt::NoFocus);
        }

        // 30 points below the board's top (the menu bar above it does not count), centred on it.
        const QPoint board = wm->ContentPos();
        QVERIFY(board.y() > wm->geometry().top());
        // The x offset is (266 − 393) / 2 = −63.5, and trunc rounds it toward zero. For a board at
        // x = 400 the window would sit at 336.5, giving 336.
        QCOMPARE(d.geometry().topLeft(), QPoint(int(std::trunc(board.x() + (266 - 393) / 2.0)), board.y() + 30));
    }

    void labelsFollowThePalette() {
        WinPrefs& d = openPrefs();
        // Using the WindowText role makes the labels take their text colour from the palette.
        for (QLabel* l : {d.LabCoulLettr(), d.LabCoulLettr1(), d.LabColFdFctrl(), d.StaticTextVol()})
            QCOMPARE(l->foregroundRole(), QPalette::WindowText);
        QCOMPARE(d.StaticTextVol()->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
        QCOMPARE(d.LabColFdFctrl()->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    }

    void sliderTooltipFollowsTheValueOnly() {
        WinPrefs& d = openPrefs();
        // Sounds are cleared so that any play caused by moving the slider would show up below.
        fp.sounds.plays.clear();
        d.SliderVol()->setValue(0);
        QCOMPARE(d.SliderVol()->toolTip(), QStringLiteral("0"));
        d.SliderVol()->setFocus();
        // With values 0 → 1 → 21, Right steps by 1 and PageUp by 20, and the tooltip follows each
        // value.
        QTest::keyClick(d.SliderVol(), Qt::Key_Right);
        QCOMPARE(d.SliderVol()->value(), 1);
        QCOMPARE(d.SliderVol()->toolTip(), QStringLiteral("1"));
        QTest::keyClick(d.SliderVol(), Qt::Key_PageUp);
        QCOMPARE(d.SliderVol()->toolTip(), QStringLiteral("21"));
        // Nothing leaves the window while it is open.
        QCOMPARE(App::get().DefVolSon(-1, false), qint16(80));
        QVERIFY(fp.sounds.plays.isEmpty());
    }

    // ---- OK and Cancel ---------------------------------------------------

    void okDecisions_data() {
        // style is the board's pawn style; redraw and zoum are the expected outcomes once OK is
        // pressed.
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("lettr");
        QTest::addColumn<int>("symb");
        QTest::addColumn<bool>("sfx");
        QTest::addColumn<bool>("redraw");
        QTest::addColumn<bool>("zoum");
        // Stored: letters 0, symbols 1.
        QTest::newRow("nothing changed") << 1 << 0 << 1 << true << false << false;
        // Per the rows, style 1 shows letters and style 2 symbols. The board is redrawn only when
        // the changed setting is the one on show, so styles 0 and 3 never redraw. "Zoum" plays
        // only on a redraw with sound effects on.
        QTest::newRow("letters, shown") << 1 << 3 << 1 << true << true << true;
        QTest::newRow("letters, own colour") << 1 << 12 << 1 << true << true << true;
        QTest::newRow("letters, sounds off") << 1 << 3 << 1 << false << true << false;
        QTest::newRow("letters, colour pawns shown") << 0 << 3 << 1 << true << false << false;
        QTest::newRow("letters, symbols shown") << 2 << 3 << 1 << true << false << false;
        QTest::newRow("symbols, cartoons shown") << 3 << 0 << 7 << true << false << false;
        QTest::newRow("symbols, shown") << 2 << 0 << 7 << true << true << true;
        // Both settings change while symbols are shown: the pointer check still sees one changed
        // layout, and zoum expects exactly one "Zoum".
        QTest::newRow("both, symbols shown: one redraw") << 2 << 4 << 7 << true << true << true;
    }
    void okDecisions() {
        QFETCH(int, style);
        QFETCH(int, lettr);
        QFETCH(int, symb);
        QFETCH(bool, sfx);
        QFETCH(bool, redraw);
        QFETCH(bool, zoum);
        App& app = App::get();
        app.Sfx = sfx;
        wm->NoTypPawn = qint8(style);
        // Redraws the board in the row's style before the window opens, so itemsBefore holds
        // pointers for that style.
        wm->Initialisation(false, TireRedessin);
        WinPrefs& d = openPrefs();
        d.SegButtLettr()->setSelectedIndex(lettr);
        d.SegButtSymb()->setSelectedIndex(symb);
        // Volume and auto-update change in every row, so their storing is checked whether or not a
        // redraw happens.
        d.SliderVol()->setValue(42);
        d.CheckBoxAutoUpdt()->setChecked(true);
        const auto itemsBefore = boardItems(*wm);
        // Kept so the test can check that a redraw reuses the secret and does not draw a new one.
        const auto secret = wm->Combinaison;
        Fncts::PlayT(Sounds::Tic(), false); // one sound open already, the others not yet
        fp.sounds.plays.clear();

        QTest::mouseClick(d.PushButtOk(), Qt::LeftButton);
        settle();

        QVERIFY(!WinPrefs::current());
        QVERIFY(Fncts::DrapMenu);
        QVERIFY(app.AutoCheckUpdt);
        QCOMPARE(app.CoulLettr, qint8(lettr));
        QCOMPARE(app.CoulSymb, qint8(symb));
        // The volume is stored and applied to every sound, changed or not.
        QCOMPARE(app.DefVolSon(-1, false), qint16(42));
        // Non-empty because the Tic play above opened a voice; each voice must now be at 42.
        QVERIFY(!fp.sounds.voices.isEmpty());
        for (const test::FakeSoundVoice* v : fp.sounds.voices) QCOMPARE(v->volume(), 42);
        QCOMPARE(fp.sounds.playedNames().count("Zoum"), zoum ? 1 : 0);
        // Sounds were cleared before OK, so the first play is "Zoum", which must already use the
        // new volume.
        if (zoum) QCOMPARE(fp.sounds.plays.first().volume, 42);
        QCOMPARE(boardItems(*wm) != itemsBefore, redraw);
        QCOMPARE(wm->Combinaison, secret);
        // A sound opened afterwards takes the volume in force too.
        Fncts::PlayT(Sounds::Bravo(), false);
        QCOMPARE(fp.sounds.plays.last().volume, 42);
    }

    void controlWindowColour_data() {
        QTest::addColumn<bool>("windowOpen");
        QTest::addColumn<QColor>("picked");
        QTest::addColumn<bool>("gameOver");
        QTest::addColumn<bool>("recoloured");
        // recoloured is true when the picked rgba value differs from the stored 204 grey. An
        // alpha-only change counts, because rgba() includes alpha. A closed window is never
        // created.
        QTest::newRow("open, new colour") << true << QColor(20, 120, 40) << false << true;
        QTest::newRow("open, new colour, game won") << true << QColor(20, 120, 40) << true << true;
        QTest::newRow("open, same colour") << true << QColor(204, 204, 204) << false << false;
        QTest::newRow("open, only the alpha differs") << true << QColor(204, 204, 204, 128) << false << true;
        QTest::newRow("closed, new colour") << false << QColor(20, 120, 40) << false << false;
    }
    void controlWindowColour() {
        QFETCH(bool, windowOpen);
        QFETCH(QColor, picked);
        QFETCH(bool, gameOver);
        QFETCH(bool, recoloured);
        App& app = App::get();
        wm->Gagne = gameOver;
        if (windowOpen) {
            app.WinCtrlOpen = true;
            // get() creates the control window, so current() finds it below.
            WinControle::get();
        }
        WinPrefs& d = openPrefs();
        d.TpCoulFondFctrl = picked;
        // A marker in the control window's picture shows whether it was drawn again.
        if (WinControle* w = WinControle::current()) w->BufferWCtrl.fill(Qt::red);
        d.PushButtOk()->click();
        // Compared as rgba so a change in alpha alone is caught as well.
        QCOMPARE(app.CoulFondFctrl.rgba(), picked.rgba());
        if (!windowOpen) {
            QVERIFY(!WinControle::current());
            return;
        }
        WinControle* w = WinControle::current();
        QVERIFY(w);
        if (recoloured) QCOMPARE(w->palette().color(QPalette::Window).rgba(), picked.rgba());
        const QColor corner = w->BufferWCtrl.pixelColor(1, 1);
        QCOMPARE(corner != QColor(Qt::red), recoloured);
        // The buffer corner is compared exactly only for an opaque pick; a translucent one is only
        // checked to no longer be the red marker.
        if (recoloured && picked.alpha() == 255) QCOMPARE(corner, picked);
    }

    void cancelChangesNothing() {
        App& app = App::get();
        wm->NoTypPawn = 1;
        wm->Initialisation(false, TireRedessin);
        WinPrefs& d = openPrefs();
        // Every control and the temporary colour are moved away from the stored values, so a leak
        // on Cancel would show up in one of the checks.
        d.SegButtLettr()->setSelectedIndex(6);
        d.SegButtSymb()->setSelectedIndex(6);
        d.SliderVol()->setValue(3);
        d.CheckBoxAutoUpdt()->setChecked(true);
        d.TpCoulFondFctrl = QColor(1, 2, 3);
        const auto itemsBefore = boardItems(*wm);
        fp.sounds.plays.clear();
        // Escape closes the window without storing anything, as the checks against init's values
        // show.
        QTest::keyClick(d.SliderVol(), Qt::Key_Escape);
        settle();
        QVERIFY(!WinPrefs::current());
        QVERIFY(Fncts::DrapMenu);
        QCOMPARE(app.CoulLettr, qint8(0));
        QCOMPARE(app.CoulSymb, qint8(1));
        QCOMPARE(app.DefVolSon(-1, false), qint16(80));
        QVERIFY(!app.AutoCheckUpdt);
        QCOMPARE(app.CoulFondFctrl, QColor(204, 204, 204));
        // The same pointers mean the board was not laid out again.
        QVERIFY(boardItems(*wm) == itemsBefore);
        QVERIFY(fp.sounds.plays.isEmpty());
        // The next opening shows the stored values again.
        WinPrefs& again = openPrefs();
        QCOMPARE(again.SliderVol()->value(), 80);
        QCOMPARE(again.SegButtLettr()->selectedIndex(), 0);
    }

    void returnPressesOk() {
        WinPrefs& d = openPrefs();
        d.SliderVol()->setValue(55);
        d.CheckBoxAutoUpdt()->setFocus();
        // Return on the focused check box closes the window as OK does, and the volume 55 is
        // stored.
        QTest::keyClick(d.CheckBoxAutoUpdt(), Qt::Key_Return);
        settle();
        QVERIFY(!WinPrefs::current());
        QCOMPARE(App::get().DefVolSon(-1, false), qint16(55));
    }

    // Tab goes through OK, Cancel, the check box, the slider and the colour button only.
    void tabOrder() {
        WinPrefs& d = openPrefs();
        // The window is made active so that focusWidget() reports its focus and Tab moves it.
        QApplication::setActiveWindow(&d);
        d.PushButtOk()->setFocus();
        QStringList seen;
        // Six presses start and end on OK, proving the chain of five widgets wraps around.
        for (int i = 0; i < 6; ++i) {
            QWidget* f = QApplication::focusWidget();
            QVERIFY(f);
            seen << f->objectName();
            QTest::keyClick(f, Qt::Key_Tab);
        }
        QCOMPARE(seen, (QStringList{"PushButtOk", "PushButtAnnuler", "CheckBoxAutoUpdt", "SliderVol",
                                    "PushButtSelColFdFctrl", "PushButtOk"}));
    }

    void segmentsSelectByClick() {
        WinPrefs& d = openPrefs();
        SegmentedButton* seg = d.SegButtSymb();
        // Clicks land at segment centres from segmentRect, so the checks do not depend on segment
        // widths.
        QTest::mouseClick(seg, Qt::LeftButton, {}, seg->segmentRect(12).center());
        QCOMPARE(seg->selectedIndex(), 12);
        QTest::mouseClick(seg, Qt::LeftButton, {}, seg->segmentRect(0).center());
        QCOMPARE(seg->selectedIndex(), 0);
        // The last segment reaches the widget's final pixel column.
        QCOMPARE(seg->segmentRect(12).right(), seg->width() - 1);
    }

    // ---- shrinking the pawn pictures ---------------------------------------

    void echellePict_data() {
        QTest::addColumn<QList<int>>("sides"); // square representations, scale 1, 2, 3...
        QTest::addColumn<QList<int>>("expected");
        QTest::addColumn<QSize>("points");
        // Each representation is scaled to 16 points times its scale: 22 → 16, 44 → 32, 66 → 48.
        // points is the size of the whole picture in points.
        QTest::newRow("22, 44, 66") << QList<int>{22, 44, 66} << QList<int>{16, 32, 48} << QSize(16, 16);
        // Sides that do not divide evenly still land on 16 and 32, at scales 1 and 2.
        QTest::newRow("45 and 23 pixels") << QList<int>{23, 45} << QList<int>{16, 32} << QSize(16, 16);
        // A 1-pixel image stays 1 pixel instead of shrinking to nothing.
        QTest::newRow("one pixel never vanishes") << QList<int>{1} << QList<int>{1} << QSize(1, 1);
        QTest::newRow("missing picture") << QList<int>{} << QList<int>{} << QSize(0, 0);
    }
    void echellePict() {
        QFETCH(QList<int>, sides);
        QFETCH(QList<int>, expected);
        QFETCH(QSize, points);
        Picture source;
        for (int i = 0; i < sides.size(); ++i) {
            QImage img(sides[i], sides[i], QImage::Format_ARGB32_Premultiplied);
            img.fill(QColor(200, 30, 30));
            // Each representation gets its own ratio and dots-per-metre, so the checks can tell
            // that the order and the metadata were both kept.
            img.setDevicePixelRatio(i + 1);
            img.setDotsPerMeterX(2835 * (i + 1));
            source.addRepresentation(img);
        }
        const Picture before = source;
        const Picture shrunk = WinPrefs::EchellePict(source);
        // EchellePict returns a new picture and leaves its argument as it was.
        QVERIFY(source == before);
        QCOMPARE(shrunk.representationCount(), expected.size());
        for (int i = 0; i < expected.size(); ++i) {
            const QImage& r = shrunk.representations().at(i);
            QCOMPARE(r.size(), QSize(expected[i], expected[i]));
            QCOMPARE(r.devicePixelRatio(), qreal(i + 1));
            QCOMPARE(r.dotsPerMeterX(), 2835 * (i + 1));
            // The centre pixel is checked because scaling may blend edge pixels, while a uniform
            // fill must keep its colour in the middle.
            QCOMPARE(r.pixelColor(r.width() / 2, r.height() / 2), QColor(200, 30, 30));
        }
        QCOMPARE(shrunk.size(), points);
    }

    // Missing pictures: the window still opens and paints.
    void opensWithoutPictures() {
        QTemporaryDir empty;
        // An empty temporary folder serves as the resource folder, and the caches are cleared so
        // pictures are looked up again and not found.
        ProgramData::setResourceDirForTests(empty.path());
        Catalogue::clearCachesForTests();
        WinPrefs& d = openPrefs();
        QVERIFY(d.SegButtLettr()->icon(0).isNull());
        QVERIFY(!grabbed(&d).isNull());
        // The resource folder and caches are restored so later tests load the real pictures.
        ProgramData::setResourceDirForTests(QString());
        Catalogue::clearCachesForTests();
    }

    // ---- the colour button and its host --------------------------------

    // Alt+click restores the default colour; so does the context menu of the
    // button, and of the swatch over it, for window managers that take
    // Alt+click for themselves: its one item does what Alt+click does.
    void defaultColourRestored_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("Alt+click") << "alt";
        QTest::newRow("context menu of the button") << "button";
        QTest::newRow("context menu of the swatch") << "swatch";
    }

    void defaultColourRestored() {
        QFETCH(QString, how);
        App::get().CoulFondFctrl = QColor(10, 20, 30);
        WinPrefs& d = openPrefs();
        if (how == QLatin1String("alt")) {
            // The fake platform's modifier state is set along with the event's modifier, and put
            // back to none right after the click.
            fp.input.mods = Qt::AltModifier;
            QTest::mouseClick(d.PushButtSelColFdFctrl(), Qt::LeftButton, Qt::AltModifier,
                              d.PushButtSelColFdFctrl()->rect().center());
            fp.input.mods = Qt::NoModifier;
        } else {
            QWidget* target = how == QLatin1String("swatch")
                                  ? d.CanvSelColFdFctrl()
                                  : static_cast<QWidget*>(d.PushButtSelColFdFctrl());
            // The right click as the window system hands it over.
            QTest::mouseClick(d.windowHandle(), Qt::RightButton, Qt::NoModifier,
                              target->mapTo(&d, target->rect().center()));
            QMenu* menu = d.MenuSelColFdFctrl();
            QVERIFY(menu);
            QVERIFY(menu->isVisible());
            QCOMPARE(menu->actions().size(), 1);
            QAction* reset = menu->actions().first();
            QCOMPARE(reset->text(), QStringLiteral("R\u00E9initialiser la couleur par d\u00E9faut"));
            QCOMPARE(d.TpCoulFondFctrl, QColor(10, 20, 30)); // nothing until the item is chosen
            // The menu is clicked at the item's own geometry; choosing it must also close the
            // menu.
            QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(reset).center());
            QVERIFY(!menu->isVisible());
        }
        // No colour host was opened and no picker was asked.
        QVERIFY(!WinModal::current());
        QVERIFY(fp.colors.requests.isEmpty());
        // The temporary colour returns to the 204 grey with file alpha 0. The stored setting keeps
        // (10, 20, 30) until OK.
        QCOMPARE(d.TpCoulFondFctrl, QColor(204, 204, 204));
        QCOMPARE(Fncts::FileAlpha(d.TpCoulFondFctrl), 0);
        QCOMPARE(App::get().CoulFondFctrl, QColor(10, 20, 30));
        const QImage swatch = grabbed(d.CanvSelColFdFctrl());
        // The swatch centre shows that the swatch was repainted in the restored grey.
        QCOMPARE(swatch.pixelColor(swatch.width() / 2, swatch.height() / 2), QColor(204, 204, 204));
    }

    void pickerCancelled() {
        App::get().CoulFondFctrl = QColor(10, 20, 30);
        WinPrefs& d = openPrefs();
        // An invalid colour as the fake picker's answer means the pick was cancelled.
        fp.colors.answer = QColor();
        const auto seen = answerHostWhenShown();
        d.PushButtSelColFdFctrl()->click();
        settle();
        QVERIFY(seen->shown);
        QCOMPARE(fp.colors.requests.size(), 1);
        // The picker starts from the colour in force and carries the localised title.
        QCOMPARE(fp.colors.requests.first().initial, QColor(10, 20, 30));
        QCOMPARE(fp.colors.requests.first().title, QStringLiteral("Sélectionner une couleur"));
        QCOMPARE(d.TpCoulFondFctrl, QColor(10, 20, 30));
        QVERIFY(!WinModal::current());
        // The host gave back what it found: the preferences window is still open.
        QVERIFY(!Fncts::DrapMenu);
        QVERIFY(!Fncts::DrapDiagBox);
    }

    void opaquePickOverTheSwatch() {
        WinPrefs& d = openPrefs();
        fp.colors.answer = QColor(30, 60, 90);
        const auto seen = answerHostWhenShown();
        QTest::mouseClick(d.PushButtSelColFdFctrl(), Qt::LeftButton);
        settle();
        QVERIFY(seen->shown);
        // These flags were read while the host was showing. Then the host was frameless with one
        // label, the dialog-box flag was set and the menu flag was off.
        QVERIFY(seen->frameless);
        QVERIFY(seen->labels);
        QVERIFY(seen->diagBox);
        QVERIFY(!seen->drapMenu);
        // The host lies exactly over the swatch.
        QCOMPARE(seen->geometry, QRect(d.CanvSelColFdFctrl()->mapToGlobal(QPoint(0, 0)), QSize(28, 14)));
        QCOMPARE(d.TpCoulFondFctrl, QColor(30, 60, 90));
        // An opaque pick shows no message box; the transparent case below does.
        QVERIFY(fp.boxes.plainTexts.isEmpty());
        QVERIFY(!Fncts::DrapDiagBox);
        QVERIFY(!Fncts::DrapMenu);
        // Picking only changes the window's temporary colour; OK is what stores it.
        QCOMPARE(App::get().CoulFondFctrl, QColor(204, 204, 204)); // until OK
        d.PushButtOk()->click();
        QCOMPARE(App::get().CoulFondFctrl, QColor(30, 60, 90));
        QVERIFY(Fncts::DrapMenu);
    }

    void transparentPickIsMadeOpaque() {
        WinPrefs& d = openPrefs();
        // The picked colour carries alpha 127, which this code treats as transparency.
        fp.colors.answer = QColor(30, 60, 90, 127); // file alpha 128
        answerHostWhenShown();
        d.PushButtSelColFdFctrl()->click();
        settle();
        QCOMPARE(fp.boxes.plainTexts,
                 QStringList{"Error ! Please contact the authors, PushButtSelColFdFctrl\n"
                             "Can't select a color with transparency."});
        // The message is shown without a beep.
        QCOMPARE(fp.beeper.count, 0);
        // Comparing against the opaque QColor shows that the colour is kept and only its alpha is
        // dropped.
        QCOMPARE(d.TpCoulFondFctrl.rgba(), QColor(30, 60, 90).rgba());
    }

    // An even one-point ring at every screen scale, the colour inside it.
    void swatchFramedInLightGrey_data() {
        QTest::addColumn<int>("scale");
        // One row each for screen scales 1, 2 and 3.
        for (int n : {1, 2, 3}) QTest::addRow("%dx", n) << n;
    }
    void swatchFramedInLightGrey() {
        QFETCH(int, scale);
        const QColor fill(0, 0, 128), frame(224, 224, 224);
        App::get().CoulFondFctrl = fill;
        WinPrefs& d = openPrefs();
        QWidget* swatch = d.CanvSelColFdFctrl();
        // Painted as a screen of that scale paints it.
        QImage s(swatch->size() * scale, QImage::Format_ARGB32);
        s.setDevicePixelRatio(scale);
        s.fill(Qt::transparent);
        swatch->render(&s);
        const int w = s.width(), h = s.height();
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // Distance in device pixels to the nearest edge. At scale 2 the two outer rows and
                // columns on every side are frame; everything inside is fill.
                const int fromEdge = std::min({x, y, w - 1 - x, h - 1 - y});
                const QColor expected = fromEdge < scale ? frame : fill;
                if (s.pixelColor(x, y) != expected)
                    QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) of %3 x %4 is %5, not %6")
                                         .arg(x).arg(y).arg(w).arg(h)
                                         .arg(s.pixelColor(x, y).name(), expected.name())));
            }
        // The swatch lets the clicks reach the button below.
        QVERIFY(swatch->testAttribute(Qt::WA_TransparentForMouseEvents));
    }

    void hostPlacement_data() {
        QTest::addColumn<QRect>("requested");
        QTest::addColumn<QRect>("expected");
        // Screen one covers 0–1920 × 0–1080, and screen two starts at x 1920, y 200.
        const QList<QRect> screens{QRect(0, 0, 1920, 1080), QRect(1920, 200, 1280, 1024)};
        QTest::newRow("as asked") << QRect(341, 236, 28, 14) << QRect(341, 236, 28, 14);
        // The top is kept at least 60 below the screen's top.
        QTest::newRow("top below 60") << QRect(341, 30, 28, 14) << QRect(341, 60, 28, 14);
        QTest::newRow("left below 0") << QRect(-10, 300, 28, 14) << QRect(0, 300, 28, 14);
        // The right edge is clamped: 1900 + 28 passes 1920, so x = 1920 − 28 = 1892.
        QTest::newRow("past the right edge") << QRect(1900, 300, 28, 14) << QRect(1892, 300, 28, 14);
        // The bottom edge is clamped: 1075 + 14 passes 1080, so y = 1080 − 14 = 1066.
        QTest::newRow("past the bottom edge") << QRect(300, 1075, 28, 14) << QRect(300, 1066, 28, 14);
        // A rect wider than the screen takes the screen's width and its left edge.
        QTest::newRow("wider than the display") << QRect(300, 300, 3000, 14) << QRect(0, 300, 1920, 14);
        QTest::newRow("second screen: stays over the swatch") << QRect(2500, 400, 28, 14) << QRect(2500, 400, 28, 14);
        // On the second screen the limit is 60 below that screen's own top: 200 + 60 = 260.
        QTest::newRow("second screen: 60 from its own top") << QRect(2500, 230, 28, 14) << QRect(2500, 260, 28, 14);
    }
    void hostPlacement() {
        QFETCH(QRect, requested);
        QFETCH(QRect, expected);
        const QList<QRect> screens{QRect(0, 0, 1920, 1080), QRect(1920, 200, 1280, 1024)};
        // hostGeometry is called directly with the screen list, so placement is tested without
        // showing a host.
        QCOMPARE(WinModal::hostGeometry(requested, screens), expected);
    }

    // ---- the preferences command -----------------------------------------

    void command_data() {
        QTest::addColumn<int>("mods");
        QTest::addColumn<bool>("folderExists");
        QTest::addColumn<bool>("window");
        QTest::addColumn<bool>("revealed");
        QTest::addColumn<int>("beeps");
        // Only Shift and Alt pressed together turn the command into revealing the data folder. If
        // the folder is missing, the command beeps once and reveals nothing.
        QTest::newRow("no key") << 0 << true << true << false << 0;
        QTest::newRow("Shift alone") << int(Qt::ShiftModifier) << true << true << false << 0;
        QTest::newRow("Alt alone") << int(Qt::AltModifier) << true << true << false << 0;
        QTest::newRow("Shift+Alt: the data folder") << int(Qt::ShiftModifier | Qt::AltModifier) << true << false
                                                     << true << 0;
        QTest::newRow("Shift+Alt, no data folder") << int(Qt::ShiftModifier | Qt::AltModifier) << false << false
                                                    << false << 1;
    }
    void command() {
        QFETCH(int, mods);
        QFETCH(bool, folderExists);
        QFETCH(bool, window);
        QFETCH(bool, revealed);
        QFETCH(int, beeps);
        QTemporaryDir data;
        // filePath("gone") names a path inside the temporary folder that is never created.
        Fncts::DossierPref = folderExists ? data.path() : data.filePath("gone");
        fp.input.mods = Qt::KeyboardModifiers(mods);
        auto opened = std::make_shared<bool>(false);
        // Runs once the window's modal loop is up: it records that the window opened and closes it
        // with Cancel, so the command can return.
        QTimer::singleShot(0, this, [opened] {
            if (WinPrefs* d = WinPrefs::current()) {
                *opened = true;
                d->PushButtAnnuler()->click();
            }
        });
        test::openMenuBar();
        QVERIFY(App::get()._ApplePrefs_Action());
        settle();
        // Modifiers are put back before the checks, so a failed check does not leave Shift+Alt set
        // for later tests.
        fp.input.mods = Qt::NoModifier;
        QCOMPARE(*opened, window);
        QCOMPARE(fp.files.revealed, revealed ? QStringList{data.path()} : QStringList{});
        QCOMPARE(fp.beeper.count, beeps);
        // Each path leaves the menu flag on, whether the window opened or not.
        QVERIFY(Fncts::DrapMenu);
        // Cleared so later tests do not see this test's folder.
        Fncts::DossierPref.clear();
    }

    void commandRefusedWhileBusy() {
        // With the menu flag off, the command returns true but opens no window.
        Fncts::DrapMenu = false;
        test::openMenuBar();
        QVERIFY(App::get()._ApplePrefs_Action());
        QVERIFY(!WinPrefs::current());
        Fncts::DrapMenu = true;
    }
};

BRIXOLAN_TEST_MAIN(TestPreferences)
#include "tst_preferences.moc"
