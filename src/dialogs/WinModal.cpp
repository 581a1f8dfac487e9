/*
 * Hosts the system colour picker in a small frameless modal window placed over a requested screen
 * rectangle. GetColor sizes and places the window, stores the initial colour and prompt, starts a
 * 10 ms single-shot timer and shows the window modally. The timer's handler runs the picker,
 * stores the answer as colour text or clears it, and closes the window. GetColor then returns that
 * text and schedules the window's deletion. Event_Opening raises the shared Fncts::DrapDiagBox
 * flag, and Event_CancelClosing lowers it once closing goes ahead.
 */
#include "dialogs/WinModal.h"

#include "core/values/ColourText.h"
#include "dialogs/WinPrefs.h"
#include "util/Fncts.h"
#include "util/Platform.h"

#include <QTimer>
#include <algorithm>

namespace brixolan {

namespace {
constexpr int kMinTop = 60;
} // namespace

// Without a parent, the host takes the open preferences window as its parent, if there is one.
WinModal::WinModal(QWidget* parent) : DialogFrame(parent ? parent : static_cast<QWidget*>(WinPrefs::current())) {
    OpenDialog<WinModal>::opened(this);
    // GetColor reads the answer after the window has closed: it releases the host itself.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setWindowTitle(QString());
    // No title bar: a window manager would otherwise frame the tiny window and may move it.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedSize(8, 8);
    createLabBlockUI();
    m_timerCol = new QTimer(this);
    m_timerCol->setObjectName(QStringLiteral("TimerCol"));
    m_timerCol->setInterval(10);
    m_timerCol->setSingleShot(true);
    connect(m_timerCol, &QTimer::timeout, this, &WinModal::TimerCol_Action);
}

WinModal::~WinModal() {
    OpenDialog<WinModal>::gone(this);
}

WinModal* WinModal::current() { return OpenDialog<WinModal>::current(); }

WinModal& WinModal::get() { return OpenDialog<WinModal>::get(); }

void WinModal::Event_Opening() {
    Fncts::DrapDiagBox = true;
    beginModal();
}

bool WinModal::Event_CancelClosing(bool quitting) {
    if (DialogFrame::Event_CancelClosing(quitting)) return true;
    Fncts::DrapDiagBox = false;
    return false;
}

QRect WinModal::hostGeometry(const QRect& requested, const QList<QRect>& screens) {
    const QRect s = screenHolding(requested, screens);
    const int w = std::min(requested.width(), s.width());
    const int h = std::min(requested.height(), s.height());
    const int left = std::min(std::max(s.left(), requested.left()), s.left() + s.width() - w);
    // For example, on a screen (0, 0, 1920, 1080), a 50 by 30 request at (1900, 10) becomes (1870,
    // 60, 50, 30): left is pulled back so the width fits, and top is pushed down to 60.
    const int top = std::min(std::max(s.top() + kMinTop, requested.top()), s.top() + s.height() - h);
    return QRect(left, top, w, h);
}

QString WinModal::GetColor(const QColor& initial, const QString& prompt, bool alpha, qint16 left, qint16 top,
                           qint16 width, qint16 height) {
    // A zero or negative width or height becomes 1.
    const QRect g = hostGeometry(QRect(left, top, std::max<int>(1, width), std::max<int>(1, height)),
                                 Platform::display().screenGeometries());
    // The fixed size is set first, because the 8 by 8 limit from the constructor would otherwise
    // hold the geometry to that size.
    setFixedSize(g.size());
    setGeometry(g);
    TpColG = initial;
    TpTxtPromptG = prompt;
    TpDrapAlphaG = alpha;
    m_timerCol->setSingleShot(true);
    m_timerCol->start();
    ShowModal();
    // The result is copied out before deleteLater, which frees the host only once control is back
    // in the event loop.
    const QString result = TpHexCol;
    OpenDialog<WinModal>::gone(this);
    deleteLater();
    return result;
}

void WinModal::TimerCol_Action() {
    m_timerCol->stop();
    QColor picked = TpColG;
    if (Platform::colorPicker().pickColor(TpColG, TpTxtPromptG, picked)) {
        TpColG = picked;
        TpHexCol = Fncts::ColConvEcrire(TpColG);
    } else {
        TpHexCol.clear();
    }
    FermeFentr();
}

} // namespace brixolan
