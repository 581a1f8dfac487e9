/*
 * Runs the control window as a single instance tied to the main window. get() creates it on
 * demand, and its opening work runs once: either on its first show, or, when the main window is
 * not yet visible and the platform does not tell window places, before that window shows, with its
 * own show queued after the main window's Show event. The game draws into BufferWCtrl, which the
 * canvas scales onto itself at each paint. Closing goes through Event_CancelClosing. RePosFenetr
 * keeps the window beside the main window, clamped to the first display, and stores its offsets in
 * the program-wide Offsets, which the player's moves update.
 */
#include "mainwindow/WinControle.h"

#include "app/App.h"
#include "app/Menubar.h"
#include "core/report/Alerts.h"
#include "mainwindow/WinMain.h"
#include "mainwindow/WindowPlacement.h"
#include "util/BoardIdle.h"
#include "util/Fncts.h"
#include "util/Localisation.h"
#include "util/Platform.h"
#include "util/WindowHelpers.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QPainter>
#include <QTimer>
#include <algorithm>

namespace brixolan {

namespace {
// The one open control window; set by the constructor, cleared by the destructor only if it still
// points at that window.
WinControle* g_winControle = nullptr;

// The canvas of the window: one copy of BufferWCtrl per paint.
class ControlCanvas : public QWidget {
public:
    explicit ControlCanvas(WinControle* window) : QWidget(window), m_window(window) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const QImage& buffer = m_window->BufferWCtrl;
        // Until Event_Opening has allocated the buffer, nothing is painted.
        if (buffer.isNull()) return;
        // The buffer has s pixels per canvas unit, and drawing it into the widget's logical
        // rectangle scales it back: at scale 2, 424x44 pixels cover the 212x22 canvas.
        p.drawImage(QRectF(0, 0, width(), height()), buffer, QRectF(0, 0, buffer.width(), buffer.height()));
    }

private:
    WinControle* m_window;
};

// EcrFdpi clamped to 1 or 2, and 1 when no App exists; the buffer's size and resolution follow it.
qint8 screenScale() {
    const App* app = App::current();
    const int s = app ? app->EcrFdpi : 1;
    return qint8(std::clamp(s, 1, 2));
}
} // namespace

WinControle::WinControle(QWidget* parent) : QWidget(parent) {
    g_winControle = this;
    // An accepted close deletes the window, and the destructor clears g_winControle, so the next
    // get() builds a new one.
    setAttribute(Qt::WA_DeleteOnClose);
    Layout();
    CreateControls();
}

WinControle::~WinControle() {
    delete m_labBlockUI;
    if (g_winControle == this) g_winControle = nullptr;
}

WinControle* WinControle::current() { return g_winControle; }

WinControle& WinControle::get() {
    if (!g_winControle) {
        // A tool window of the main window stays above it without a task-bar entry.
        WinMain* wm = WinMain::current();
        auto* window = new WinControle(wm);
        // A Wayland compositor learns that a window is another's child only
        // when the child's surface is made after the parent's: before the
        // main window shows, the control window opens unseen, and shows
        // after it.
        if (wm && !wm->isVisible() && !PlatformTellsWindowPlace())
            window->openBeforeTheMainWindow(*wm);
        else
            window->show();
    }
    return *g_winControle;
}

WinControle::Offsets& WinControle::offsets() {
    // One set of offsets for every control window the program makes, all zero until a placement
    // remembers them.
    static Offsets o;
    return o;
}

void WinControle::Layout() {
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(Localisation::Titre_WinControle());
    setFixedSize(kWidth, kHeight);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(214, 214, 214));
    setPalette(pal);
}

void WinControle::CreateControls() {
    m_canvas = new ControlCanvas(this);
    m_canvas->setObjectName(QStringLiteral("CanvControle"));
    // The canvas sits 26 pixels down the 212-wide window, 212 by 22.
    m_canvas->setGeometry(0, 26, 212, 22);
    m_labBlockUI = new brixolan::LabBlockUI(this);
}

void WinControle::LabBlockUI_Opening(QLabel*) { m_labBlockUI->opening(); }

void WinControle::openOnce() {
    // showEvent calls this on every show and openBeforeTheMainWindow before any show; m_opened
    // keeps Event_Opening to one run.
    if (m_opened) return;
    m_opened = true;
    LabBlockUI_Opening(LabBlockUI(0));
    Event_Opening();
}

void WinControle::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    openOnce();
}

void WinControle::openBeforeTheMainWindow(WinMain& wm) {
    openOnce();
    // eventFilter waits for the main window's Show event and then removes itself.
    wm.installEventFilter(this);
}

bool WinControle::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show && watched == WinMain::current()) {
        watched->removeEventFilter(this);
        // Once the main window's show has made its surface.
        QMetaObject::invokeMethod(
            this,
            [this] {
                // Not shown if the control window was closed meanwhile, which clears WinCtrlOpen.
                if (App* app = App::current(); app && app->WinCtrlOpen) show();
            },
            Qt::QueuedConnection);
    }
    return QWidget::eventFilter(watched, event);
}

void WinControle::Event_Opening() {
    // The default place beside the main window, with its offsets remembered.
    RePosFenetr(false, true);

    const App* app = App::current();
    const QColor background = app ? app->CoulFondFctrl : QColor(204, 204, 204);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, background);
    setPalette(pal);

    const qint8 s = screenScale();
    // At scale 2 the 212x22 canvas gets a 424x44 buffer; the dots per metre below give 72 dots per
    // inch times the scale, here 144.
    BufferWCtrl = QImage(m_canvas->width() * s, m_canvas->height() * s, QImage::Format_ARGB32_Premultiplied);
    const int dotsPerMeter = qRound(72.0 * s / 0.0254);
    BufferWCtrl.setDotsPerMeterX(dotsPerMeter);
    BufferWCtrl.setDotsPerMeterY(dotsPerMeter);
    BufferWCtrl.setDevicePixelRatio(s);
    BufferWCtrl.fill(background);

    // The menu item's tick follows the open window; the accepted close unticks it.
    if (QAction* item = OptionsControle()) item->setChecked(true);

    if (WinMain* wm = WinMain::current()) {
        wm->AffichageReponsA(false, !(wm->Gagne || wm->Perdu), false);
        wm->JoueurTriche(false);
    }
}

void WinControle::RefreshCanvas() {
    if (m_canvas) m_canvas->update();
}

bool WinControle::Event_CancelClosing(bool quitting) {
    App* app = App::current();
    // During a quit, true until DrapOkQuit is set, re-arming the main window's single-shot quit
    // timer each time; otherwise true, with a beep, while DrapMenu is false.
    if (quitting) {
        if (app && !app->DrapOkQuit) {
            // Stay open until the main window has saved the preferences with
            // this window still recorded as open; its quit timer asks again.
            if (WinMain* wm = WinMain::current(); wm && wm->TimerQuit()) {
                wm->TimerQuit()->setSingleShot(true);
                wm->TimerQuit()->start();
            }
            return true;
        }
    } else if (!Fncts::DrapMenu) {
        Fncts::BeepNbT(1);
        return true;
    }
    // A quit reaches here only after the preferences were written, so the saved value still
    // records the window as open; a player's close clears it before any save.
    if (app) app->WinCtrlOpen = false;
    if (QAction* item = OptionsControle()) item->setChecked(false);
    Fncts::WAcrashWinClose(this);
    return false;
}

void WinControle::closeEvent(QCloseEvent* event) {
    const WinMain* wm = WinMain::current();
    // Without a main window a close counts as the player's.
    const bool quitting = wm && wm->m_quitting;
    if (Event_CancelClosing(quitting))
        event->ignore();
    else
        event->accept();
}

void WinControle::Event_Moved() {
    // No move counts before the program's initialisation ends.
    if (!Fncts::AinitProg) return;
    // Alt held puts the window back at its default place; otherwise its new place, clamped,
    // becomes the remembered offset.
    RePosFenetr(false, Platform::inputState().modifiers().testFlag(Qt::AltModifier));
}

void WinControle::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    // Moves before the opening placed the window, and our own placements, are not the player's.
    if (!m_opened || geometry().topLeft() == m_placedAt) return;
    Event_Moved();
}

void WinControle::Event_Activated() { Fncts::CmLabBlockUI(2, this, nullptr, nullptr); }

void WinControle::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Only becoming active calls Event_Activated, not losing activation.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) Event_Activated();
}

void WinControle::RePosFenetr(bool follow, bool defaultPlace) {
    const WinMain* wm = WinMain::current();
    if (!wm) return;
    // The main window's place is its board's, below the menu bar.
    const QRect m(wm->ContentPos(), QSize(WinMain::kContentWidth, WinMain::kContentHeight));
    const QList<QRect> screens = Platform::display().screenGeometries();
    // With no screen reported, the bounds are taken as 1920 by 1080 at the origin.
    const QRect d = screens.isEmpty() ? QRect(0, 0, 1920, 1080) : screens.first();
    const QRect self = geometry();
    const int w = kWidth;
    const int h = kHeight;
    Offsets& o = offsets();

    int x = 0;
    int y = 0;
    bool remember = false;
    bool move = false;
    if (follow) {
        x = m.left() + o.DecalageL;
        y = m.top() + o.DecalageT;
        // A window right of (below) the remembered centre keeps its distance
        // to the main window's right (bottom) edge when that one changes size.
        if (self.left() > m.left() + o.MemWMw / 2.0) x += m.width() - o.MemWMw;
        if (self.top() > m.top() + o.MemWMh / 2.0) y += m.height() - o.MemWMh;
        move = true;
    } else if (defaultPlace) {
        // 20 pixels right of the board, or 20 left of it when the window would come within 20 of
        // the display's right edge; 60 below the board's top.
        x = m.left() + m.width() + 20;
        if (d.left() + d.width() < x + w + 20) x = m.left() - w - 20;
        y = m.top() + 60;
        remember = true;
        move = true;
    } else {
        // Neither following nor default: the window keeps the player's place and only the offsets
        // are recorded, unless a clamp below moves it.
        x = self.left();
        y = self.top();
        remember = true;
    }
    // Narrowed to 16 bits, the width of the Offsets fields.
    x = qint16(x);
    y = qint16(y);

    // Only the first display counts.
    if (x < d.left()) {
        x = d.left();
        remember = move = true;
    } else if (d.left() + d.width() < x + w) {
        x = d.left() + d.width() - w;
        remember = move = true;
    }
    // A top within 20 of the display's top is set 60 below it, not 20.
    if (y < d.top() + 20) {
        y = d.top() + 60;
        remember = move = true;
    } else if (d.top() + d.height() < y + h) {
        y = d.top() + d.height() - h;
        remember = move = true;
    }

    if (remember) {
        // Taken from the final, clamped place, so a later follow starts from where the window
        // really is.
        o.DecalageL = qint16(x - m.left());
        o.DecalageT = qint16(y - m.top());
        o.MemWMw = qint16(m.width());
        o.MemWMh = qint16(m.height());
    }
    if (move) {
        // Set before setGeometry so the move event it raises matches m_placedAt and is not taken
        // for the player's move.
        m_placedAt = QPoint(x, y);
        setGeometry(x, y, w, h);
    }
}

} // namespace brixolan
