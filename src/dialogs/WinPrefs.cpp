/*
 * Builds the preferences dialog and moves settings between it and App. CreateControls places every
 * widget at fixed pixel positions, Event_Opening fills them from App at each opening, and
 * PushButtOk_Pressed writes them back, redrawing the main or control window only where a changed
 * colour shows. The control window's colour is edited in the working copy TpCoulFondFctrl, which
 * is painted by a Swatch laid over the colour button and set by the picker, Alt+click or the
 * context menu.
 */
#include "dialogs/WinPrefs.h"

#include "app/App.h"
#include "core/report/Alerts.h"
#include "core/values/ColourText.h"
#include "dialogs/SegmentedButton.h"
#include "dialogs/WinModal.h"
#include "board/GameSupport.h"
#include "mainwindow/WinControle.h"
#include "mainwindow/WinMain.h"
#include "pieces/Catalogue.h"
#include "audio/Sounds.h"
#include "util/Localisation.h"
#include "util/Platform.h"

#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <algorithm>
#include <cmath>

namespace brixolan {

namespace {
// Each segmented control gets 13 segments. Event_Opening replaces the pictures of indices 0 to 11
// with pawn colours, so index 12, kOwnColourSegment, keeps the multicolour picture and is the
// highest index OK accepts.
constexpr int kSegments = 13;
constexpr int kOwnColourSegment = 12;

QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text, const QRect& geometry,
                  Qt::Alignment alignment) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setAlignment(alignment | Qt::AlignVCenter);
    label->setWordWrap(false);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    return label;
}

SegmentedButton* makeSegments(QWidget* parent, const QString& name, const QRect& geometry) {
    auto* seg = new SegmentedButton(parent);
    seg->setObjectName(name);
    seg->setGeometry(geometry);
    for (int i = 0; i < kSegments; ++i) seg->addSegment(Pictures::MultiCoul());
    return seg;
}

// The swatch of the chosen colour, laid over the colour button: it lets the
// clicks through to the button below.
class Swatch : public QWidget {
public:
    explicit Swatch(WinPrefs* window) : QWidget(window), m_window(window) {
        setFocusPolicy(Qt::NoFocus);
        // Clicks pass through to the colour button underneath, and with no system background only
        // what CanvSelColFdFctrl_Paint draws appears.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter g(this);
        m_window->CanvSelColFdFctrl_Paint(g);
    }

private:
    WinPrefs* m_window;
};

// Narrows to a signed 16-bit value and widens back, so out-of-range values wrap: 300 stays 300,
// while 40000 becomes -25536.
int sixteenBits(int value) { return qint16(value); }
} // namespace

WinPrefs::WinPrefs(QWidget* parent) : DialogFrame(parent) {
    // Registered with OpenDialog before the frame and controls are built; the destructor removes
    // it again.
    OpenDialog<WinPrefs>::opened(this);
    Layout();
    CreateControls();
}

WinPrefs::~WinPrefs() {
    OpenDialog<WinPrefs>::gone(this);
}

WinPrefs* WinPrefs::current() { return OpenDialog<WinPrefs>::current(); }

WinPrefs& WinPrefs::get() { return OpenDialog<WinPrefs>::get(); }

void WinPrefs::Layout() { setFrame(Localisation::WinPref_Title(), kWidth, kHeight); }

void WinPrefs::CreateControls() {
    m_pushButtOk = new QPushButton(Localisation::Btn_Ok(), this);
    m_pushButtOk->setObjectName(QStringLiteral("PushButtOk"));
    m_pushButtOk->setGeometry(304, 237, 69, 20);
    connect(m_pushButtOk, &QPushButton::clicked, this, &WinPrefs::PushButtOk_Pressed);

    m_pushButtAnnuler = new QPushButton(Localisation::Btn_Annuler(), this);
    m_pushButtAnnuler->setObjectName(QStringLiteral("PushButtAnnuler"));
    m_pushButtAnnuler->setGeometry(192, 237, 100, 20);
    connect(m_pushButtAnnuler, &QPushButton::clicked, this, &WinPrefs::PushButtAnnuler_Pressed);

    m_checkBoxAutoUpdt = new QCheckBox(Localisation::Pref_ChBoxAutoUpdt(), this);
    m_checkBoxAutoUpdt->setObjectName(QStringLiteral("CheckBoxAutoUpdt"));
    m_checkBoxAutoUpdt->setGeometry(20, 160, 320, 20);
    // Unchecked and the volume of 80 below are only starting values: Event_Opening sets both from
    // App before the dialog is used.
    m_checkBoxAutoUpdt->setChecked(false);

    m_sliderVol = new QSlider(Qt::Horizontal, this);
    m_sliderVol->setObjectName(QStringLiteral("SliderVol"));
    m_sliderVol->setGeometry(267, 192, 106, 23);
    m_sliderVol->setRange(0, 100);
    m_sliderVol->setValue(80);
    m_sliderVol->setSingleStep(1);
    m_sliderVol->setPageStep(20);
    m_sliderVol->setTickPosition(QSlider::NoTicks);
    m_sliderVol->setTracking(true);
    // Set by hand because the valueChanged connection below is made after setValue(80), so the
    // slot does not run for that value.
    m_sliderVol->setToolTip(QStringLiteral("80"));
    connect(m_sliderVol, &QSlider::valueChanged, this, &WinPrefs::SliderVol_ValueChanged);

    createLabBlockUI();

    m_staticTextVol = makeLabel(this, QStringLiteral("StaticTextVol"), Localisation::StText_VolSfx(),
                                QRect(127, 192, 130, 20), Qt::AlignRight);
    m_segButtLettr = makeSegments(this, QStringLiteral("SegButtLettr"), QRect(20, 42, 320, 24));
    m_labCoulLettr = makeLabel(this, QStringLiteral("LabCoulLettr"), Localisation::StText_CoulLettr(),
                               QRect(20, 20, 320, 20), Qt::AlignLeft);
    m_segButtSymb = makeSegments(this, QStringLiteral("SegButtSymb"), QRect(20, 96, 320, 24));
    m_labCoulLettr1 = makeLabel(this, QStringLiteral("LabCoulLettr1"), Localisation::StText_CoulSymb(),
                                QRect(20, 74, 320, 20), Qt::AlignLeft);

    m_pushButtSelColFdFctrl = new QPushButton(QString(), this);
    m_pushButtSelColFdFctrl->setObjectName(QStringLiteral("PushButtSelColFdFctrl"));
    m_pushButtSelColFdFctrl->setGeometry(337, 132, 36, 20);
    m_pushButtSelColFdFctrl->setToolTip(Localisation::PushButtSelColFdFctrl_HT());
    connect(m_pushButtSelColFdFctrl, &QPushButton::clicked, this, &WinPrefs::PushButtSelColFdFctrl_Pressed);
    // Alt+click restores the default colour where the window manager leaves
    // Alt+click to the program; the context menu does it everywhere. The
    // swatch over the button lets the mouse through, its right click included.
    m_pushButtSelColFdFctrl->setContextMenuPolicy(Qt::CustomContextMenu);
    // The request gives a point in the button's coordinates; it is mapped to the screen because
    // the menu pops up at a global position.
    connect(m_pushButtSelColFdFctrl, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        PushButtSelColFdFctrl_ContextMenu(m_pushButtSelColFdFctrl->mapToGlobal(at));
    });

    m_labColFdFctrl = makeLabel(this, QStringLiteral("LabColFdFctrl"), Localisation::StTexteColFdFctrl(),
                                QRect(20, 132, 313, 20), Qt::AlignRight);

    // Created after the button, so as a sibling it is stacked above it. This geometry is
    // provisional: Event_Opening recomputes it from the button's.
    m_canvSelColFdFctrl = new Swatch(this);
    m_canvSelColFdFctrl->setObjectName(QStringLiteral("CanvSelColFdFctrl"));
    m_canvSelColFdFctrl->setGeometry(339, 159, 34, 17);

    setTabOrder(m_pushButtOk, m_pushButtAnnuler);
    setTabOrder(m_pushButtAnnuler, m_checkBoxAutoUpdt);
    setTabOrder(m_checkBoxAutoUpdt, m_sliderVol);
    setTabOrder(m_sliderVol, m_pushButtSelColFdFctrl);
}

QPushButton* WinPrefs::defaultButton() const { return m_pushButtOk; }
QPushButton* WinPrefs::cancelButton() const { return m_pushButtAnnuler; }

// Layout and modal setup come first, then App's values fill the controls, so each opening starts
// from what App holds.
void WinPrefs::Event_Opening() {
    adjustControls();
    m_canvSelColFdFctrl->setToolTip(Localisation::PushButtSelColFdFctrl_HT());
    placeUnderMainWindow();
    beginModal();

    App& app = App::get();
    m_checkBoxAutoUpdt->setChecked(app.AutoCheckUpdt);
    m_sliderVol->setValue(app.DefVolSon(-1, false));

    // Indices 0 to 11 get their pawn pictures shrunk to 16/22 of their size; index 12 keeps its
    // multicolour picture.
    for (SegmentedButton* seg : {m_segButtLettr, m_segButtSymb})
        for (int i = 0; i < kOwnColourSegment; ++i) seg->setIcon(i, EchellePict(Pictures::PionCoul(i)));
    m_segButtLettr->setSelectedIndex(app.CoulLettr);
    m_segButtSymb->setSelectedIndex(app.CoulSymb);

    const QRect b = m_pushButtSelColFdFctrl->geometry();
    // The swatch is inset 4 points left and top, 4 right and 2 bottom. The button at 337,132 sized
    // 36 by 20 gives a swatch at 341,136 sized 28 by 14.
    m_canvSelColFdFctrl->setGeometry(b.left() + 4, b.top() + 4, b.width() - 8, b.height() - 6);
    // The working copy restarts from the stored colour, discarding a pick left from a cancelled
    // opening.
    TpCoulFondFctrl = app.CoulFondFctrl;
    m_canvSelColFdFctrl->update();
}

void WinPrefs::SliderVol_ValueChanged() { m_sliderVol->setToolTip(QString::number(m_sliderVol->value())); }

// The update check and the volume are always written. Each colour index is written only when it
// lies in 0 to 12 and differs, so a selectedIndex of -1 leaves App unchanged.
void WinPrefs::PushButtOk_Pressed() {
    App& app = App::get();
    WinMain* wm = WinMain::current();
    app.AutoCheckUpdt = m_checkBoxAutoUpdt->isChecked();
    app.DefVolSon(qint16(m_sliderVol->value()), true);

    bool redraw = false;
    const int lettr = m_segButtLettr->selectedIndex();
    if (lettr >= 0 && lettr <= kOwnColourSegment && lettr != app.CoulLettr) {
        app.CoulLettr = qint8(lettr);
        // The main window is redrawn only when the changed colour belongs to the pawn type in use:
        // NoTypPawn 1 for the letter colour, 2 for the symbol colour.
        if (wm && wm->NoTypPawn == 1) redraw = true;
    }
    const int symb = m_segButtSymb->selectedIndex();
    if (symb >= 0 && symb <= kOwnColourSegment && symb != app.CoulSymb) {
        app.CoulSymb = qint8(symb);
        if (wm && wm->NoTypPawn == 2) redraw = true;
    }
    if (redraw && wm) {
        GameSupport::sfx(Sounds::Zoum);
        wm->Initialisation(false, TireRedessin);
    }

    // Every bit counts, alpha included (QColor's == would also compare the colour spec).
    if (TpCoulFondFctrl.rgba() != app.CoulFondFctrl.rgba()) {
        app.CoulFondFctrl = TpCoulFondFctrl;
        // With the control window open and a main window present, the control window's Window
        // palette role takes the new colour and AffichageReponsA runs. Its second argument is true
        // only while the game is neither won nor lost.
        if (app.WinCtrlOpen && wm) {
            if (WinControle* w = WinControle::current()) {
                QPalette pal = w->palette();
                pal.setColor(QPalette::Window, app.CoulFondFctrl);
                w->setPalette(pal);
            }
            wm->AffichageReponsA(false, !(wm->Gagne || wm->Perdu), false);
        }
    }

    DrapMovableModal = false;
    Close();
}

void WinPrefs::PushButtAnnuler_Pressed() {
    DrapMovableModal = false;
    Close();
}

void WinPrefs::CoulFondFctrlParDefaut() {
    // Changes only the working copy and the swatch; App gets the colour only on OK.
    TpCoulFondFctrl = QColor(204, 204, 204);
    m_canvSelColFdFctrl->update();
}

void WinPrefs::PushButtSelColFdFctrl_ContextMenu(const QPoint& globalPos) {
    // Built once on first use and reused after that; as a child of the dialog, it is deleted with
    // it.
    if (!m_menuSelColFdFctrl) {
        m_menuSelColFdFctrl = new QMenu(this);
        m_menuSelColFdFctrl->setObjectName(QStringLiteral("MenuSelColFdFctrl"));
        m_menuSelColFdFctrl->addAction(Localisation::Menu_PrefCoulDefaut(), this,
                                       &WinPrefs::CoulFondFctrlParDefaut);
    }
    m_menuSelColFdFctrl->popup(globalPos);
}

void WinPrefs::PushButtSelColFdFctrl_Pressed() {
    if (Platform::inputState().modifiers().testFlag(Qt::AltModifier)) {
        CoulFondFctrlParDefaut();
        return;
    }
    const QRect b = m_pushButtSelColFdFctrl->geometry();
    const QPoint at = geometry().topLeft(); // the content area's place on the screen
    // The picker is given the swatch's screen rectangle: the dialog's top-left plus the button's
    // offset, with the swatch's insets, each value narrowed to 16 bits.
    const QString text = WinModal::get().GetColor(
        TpCoulFondFctrl, Localisation::Txt_SelectCoul(), false, sixteenBits(at.x() + b.left() + 4),
        sixteenBits(at.y() + b.top() + 4), sixteenBits(b.width() - 8), sixteenBits(b.height() - 6));
    if (text.isEmpty()) return;
    QColor picked = TpCoulFondFctrl;
    // Parsed into a copy, so text that cannot be read leaves TpCoulFondFctrl untouched.
    if (!Fncts::ColConvLire(picked, text)) return;
    TpCoulFondFctrl = picked;
    // When FileAlpha gives a nonzero value, a message is shown and the alpha is set to 255 before
    // the swatch repaints.
    if (Fncts::FileAlpha(TpCoulFondFctrl) != 0) {
        Fncts::ShowPlainMessage(QStringLiteral("Error ! Please contact the authors, PushButtSelColFdFctrl\n"
                                               "Can't select a color with transparency."));
        TpCoulFondFctrl.setAlpha(255);
    }
    m_canvSelColFdFctrl->update();
}

void WinPrefs::CanvSelColFdFctrl_Paint(QPainter& g) {
    const QRect r(0, 0, m_canvSelColFdFctrl->width(), m_canvSelColFdFctrl->height());
    // The light grey frame one point wide, then the colour inside it. Filled,
    // not stroked: a pen's outline lands unevenly at 2x and 3x.
    g.fillRect(r, QColor(224, 224, 224));
    g.fillRect(r.adjusted(1, 1, -1, -1), TpCoulFondFctrl);
}

Picture WinPrefs::EchellePict(const Picture& picture) {
    Picture result;
    for (const QImage& rep : picture.representations()) {
        if (rep.isNull()) continue;
        // Each side is truncated to 16/22 of its size and kept at least 1: 22 gives 16, 44 gives
        // 32, and 1 gives 0, raised to 1.
        const int w = std::max(1, int(std::trunc(rep.width() * 16.0 / 22.0)));
        const int h = std::max(1, int(std::trunc(rep.height() * 16.0 / 22.0)));
        QImage bitmap(w, h, QImage::Format_ARGB32_Premultiplied);
        bitmap.fill(Qt::transparent);
        bitmap.setDotsPerMeterX(rep.dotsPerMeterX());
        bitmap.setDotsPerMeterY(rep.dotsPerMeterY());
        {
            QPainter p(&bitmap);
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.setRenderHint(QPainter::Antialiasing);
            QImage source = rep;
            // A pixel ratio of 1 makes drawImage map the source's pixels straight onto the w by h
            // rectangle. The result takes the original ratio back below, so its logical size also
            // shrinks by 16/22.
            source.setDevicePixelRatio(1.0);
            p.drawImage(QRect(0, 0, w, h), source, source.rect());
        }
        bitmap.setDevicePixelRatio(rep.devicePixelRatio());
        result.addRepresentation(bitmap);
    }
    return result;
}

} // namespace brixolan
