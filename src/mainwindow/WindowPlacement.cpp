// Where the main window goes on the screen: its saved place, or the middle
// of the primary display when it would not fit there. Where the platform
// cannot tell a window's place (a Wayland compositor places windows itself
// and never says where), the place the preferences held is kept as it was.

#include "mainwindow/WindowPlacement.h"

#include "app/App.h"
#include "mainwindow/WinMain.h"
#include "util/Platform.h"

namespace brixolan {

namespace {
// The place the preferences held, where the platform cannot tell one: the
// reader's default until they are read.
QPoint g_heldPlace(-1, -1);
} // namespace

bool PlatformTellsWindowPlace() {
    return !Platform::onWayland();
}

QPoint WindowPlaceToWrite(const QPoint& current) {
    return PlatformTellsWindowPlace() ? current : g_heldPlace;
}

QPoint PlaceWindow(qint16 left, qint16 top, const QSize& window, const QRect& display) {
    // Measured from the display's own corner: a primary display need not
    // stand at the origin (a second monitor on its left).
    const int x = left - display.x();
    const int y = top - display.y();
    const bool rejected =
        x < 0 || y < 20 || window.width() + x > display.width() || window.height() + y > display.height();
    if (!rejected) return QPoint(left, top);
    return display.topLeft() +
           QPoint((display.width() - window.width()) / 2, (display.height() - window.height()) / 2);
}

void App::ReplaceWM(qint16 left, qint16 top) {
    // A compositor would ignore the place asked for.
    if (!PlatformTellsWindowPlace()) {
        g_heldPlace = QPoint(left, top);
        return;
    }
    WinMain& w = WinMain::get();
    const QList<QRect> screens = Platform::display().screenGeometries();
    const QRect display = screens.isEmpty() ? QRect() : screens.first();
    const QPoint at = PlaceWindow(left, top, QSize(WinMain::kContentWidth, WinMain::kContentHeight), display);
    w.MoveContentTo(at);
}

} // namespace brixolan
