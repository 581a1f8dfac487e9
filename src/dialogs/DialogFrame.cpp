/*
 * Base of the modal dialogs. It parents each dialog to the main window, places it under the board,
 * sends Return and Escape to the dialog's named buttons, and routes every way of closing through
 * one close decision. showEvent runs the opening once. While beginModal's DrapMovableModal flag
 * stands, every close is refused with a beep; only FermeFentr, which clears the flag first, ends
 * the dialog. An accepted close releases the board hold and sets m_closeAccepted, after which
 * closeEvent and done pass straight to QDialog.
 */
#include "dialogs/DialogFrame.h"

#include "core/report/Alerts.h"
#include "mainwindow/WinMain.h"
#include "util/Platform.h"
#include "util/WindowFont.h"
#include "util/WindowHelpers.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <algorithm>
#include <cmath>

namespace brixolan {

DialogFrame::DialogFrame(QWidget* parent) : QDialog(parent ? parent : WinMain::current()) {
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(true);
    // Every control takes it; the about box sizes some of its own.
    setFont(windowFont());
}

DialogFrame::~DialogFrame() = default;

void DialogFrame::setFrame(const QString& title, int width, int height) {
    setWindowTitle(title);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(width, height);
}

void DialogFrame::ShowModal() { exec(); }

void DialogFrame::Close() { close(); }

void DialogFrame::FermeFentr() {
    DrapMovableModal = false;
    Close();
}

void DialogFrame::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The guard keeps the set-up to the first show; a second show would install every event filter
    // again.
    if (m_opened) return;
    m_opened = true;
    // Return and Escape go to the buttons the dialog names, whichever control has focus.
    const auto widgets = findChildren<QWidget*>();
    for (QWidget* w : widgets) {
        // With autoDefault off, a focused button cannot take Return for itself, so only the button
        // named by defaultButton answers it.
        if (auto* button = qobject_cast<QPushButton*>(w)) button->setAutoDefault(false);
        w->installEventFilter(this);
    }
    if (QPushButton* button = defaultButton()) button->setDefault(true);
    LabBlockUI_Opening(LabBlockUI(0));
    Event_Opening();
}

void DialogFrame::adjustControls() { Fncts::DecPosCtrl(this); }

QRect DialogFrame::mainWindowBoard() {
    const WinMain* wm = WinMain::current();
    if (!wm) return {};
    return QRect(wm->ContentPos(), QSize(WinMain::kContentWidth, WinMain::kContentHeight));
}

QRect DialogFrame::screenHolding(const QRect& r, const QList<QRect>& screens) {
    if (screens.isEmpty()) return QRect(0, 0, 1920, 1080);
    const QPoint centre = r.center();
    for (const QRect& s : screens)
        if (s.contains(centre)) return s;
    // Partly off every screen: the screen it overlaps most.
    QRect best = screens.first();
    qint64 bestArea = 0;
    for (const QRect& s : screens) {
        const QRect i = s.intersected(r);
        // Overlap is measured as an area in 64 bits; a rectangle that meets no screen keeps the
        // first one.
        const qint64 area = i.isEmpty() ? 0 : qint64(i.width()) * i.height();
        if (area > bestArea) {
            bestArea = area;
            best = s;
        }
    }
    return best;
}

QRect DialogFrame::mainWindowScreen() {
    const QList<QRect> screens = Platform::display().screenGeometries();
    const QRect board = mainWindowBoard();
    // With no main window the board is null, and the first screen is used directly.
    if (board.isNull() && !screens.isEmpty()) return screens.first();
    return screenHolding(board, screens);
}

QPoint DialogFrame::placementUnder(const QRect& m, const QSize& dialog, const QRect& screen) {
    // Example: a board at left 100 and 800 wide, with a 400-wide dialog, gives x = 300. The clamps
    // then keep the dialog on screen; the right-hand clamp wins when the dialog is wider than the
    // screen.
    double x = m.left() + (m.width() - dialog.width()) / 2.0;
    x = std::max<double>(screen.left(), x);
    x = std::min<double>(x, screen.left() + screen.width() - dialog.width());
    int top = m.top() + 30;
    top = std::max(screen.top(), top);
    top = std::min(top, screen.top() + screen.height() - dialog.height());
    return {int(std::trunc(x)), top};
}

void DialogFrame::placeUnderMainWindow() {
    // From the board, below the menu bar: the main window's frame starts one menu-bar height higher.
    const QRect board = mainWindowBoard();
    if (board.isNull()) return;
    const QPoint p = placementUnder(board, size(), mainWindowScreen());
    setGeometry(QRect(p, size()));
}

void DialogFrame::beginModal() {
    DrapMovableModal = true;
    // The hold taken here is released only when Event_CancelClosing accepts, so the board stays
    // held for as long as the dialog is open.
    m_boardHold.emplace();
}

bool DialogFrame::Event_CancelClosing(bool /*quitting*/) {
    // FermeFentr clears this flag before closing, so only the dialog's own buttons get past this
    // refusal.
    if (DrapMovableModal) {
        Fncts::BeepNbT(1);
        return true;
    }
    m_boardHold.reset();
    Fncts::WAcrashWinClose(this);
    return false;
}

void DialogFrame::Event_Activated() { Fncts::CmLabBlockUI(2, this, nullptr, nullptr); }

void DialogFrame::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    // Only gaining activation calls Event_Activated; losing it does nothing.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) Event_Activated();
}

void DialogFrame::closeEvent(QCloseEvent* event) {
    // Once the decision has accepted, later close events from the same close skip it.
    if (m_closeAccepted) { // the close decision already accepted
        QDialog::closeEvent(event);
        return;
    }
    const WinMain* wm = WinMain::current();
    if (Event_CancelClosing(wm && wm->m_quitting)) {
        event->ignore();
        return;
    }
    m_closeAccepted = true;
    QDialog::closeEvent(event); // ends the modal loop through done()
}

void DialogFrame::done(int result) {
    if (m_closeAccepted) {
        QDialog::done(result);
        return;
    }
    // reject(), accept() and done() end a QDialog without a close event:
    // send them through the close decision like any other close.
    close();
}

bool DialogFrame::handleKey(QKeyEvent* key) {
    // Any modifier other than Shift or keypad leaves the key to the focused control, so
    // combinations such as Ctrl+Return are not taken.
    if (key->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier)) return false;
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (QPushButton* button = defaultButton(); button && button->isVisible() && button->isEnabled())
            button->click();
        // The key is consumed even when the button is missing, hidden or disabled, so Return never
        // reaches the focused control.
        return true;
    case Qt::Key_Escape:
        if (QPushButton* button = cancelButton(); button && button->isVisible() && button->isEnabled())
            button->click();
        return true;
    default:
        return false;
    }
}

bool DialogFrame::eventFilter(QObject* watched, QEvent* event) {
    // An open popup (a combo box's list) keeps its own Return and Escape.
    if (event->type() == QEvent::KeyPress && !QApplication::activePopupWidget()) {
        // The filter sits on every child present at the first show, so handleKey sees the key
        // whichever of them has focus.
        if (handleKey(static_cast<QKeyEvent*>(event))) return true;
    }
    return QDialog::eventFilter(watched, event);
}

void DialogFrame::keyPressEvent(QKeyEvent* event) {
    // Handles key presses that reach the dialog itself, where no child's filter sees them.
    if (handleKey(event)) return;
    QDialog::keyPressEvent(event);
}

} // namespace brixolan
