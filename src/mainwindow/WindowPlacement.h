#pragma once

// Where the main window goes on the screen: its saved place, or the middle
// of the primary display when it would not fit there.

#include <QPoint>
#include <QRect>
#include <QSize>

namespace brixolan {

// Where the window goes: the saved position when the window fits on the
// primary display there, else centred on it. The display's whole geometry,
// its corner as well as its size.
QPoint PlaceWindow(qint16 left, qint16 top, const QSize& window, const QRect& display);

// False where the platform cannot tell a window's place nor set it (Wayland).
bool PlatformTellsWindowPlace();

// The place the preferences get for the window now at `current`: that one,
// or where the platform cannot tell it, the place they held when read.
QPoint WindowPlaceToWrite(const QPoint& current);

} // namespace brixolan
