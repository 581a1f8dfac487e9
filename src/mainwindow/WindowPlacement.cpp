// Where the main window goes on the screen: its saved place, or the middle
// of the primary display when it would not fit there.

#include "mainwindow/WindowPlacement.h"

#include "app/App.h"
#include "mainwindow/WinMain.h"
#include "util/Platform.h"

namespace brixolan {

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
    WinMain& w = WinMain::get();
    const QList<QRect> screens = Platform::display().screenGeometries();
    const QRect display = screens.isEmpty() ? QRect() : screens.first();
    const QPoint at = PlaceWindow(left, top, QSize(WinMain::kContentWidth, WinMain::kContentHeight), display);
    w.MoveContentTo(at);
}

} // namespace brixolan
