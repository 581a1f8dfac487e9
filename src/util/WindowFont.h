#pragma once

// The font of what is fixed in pixels: the dialogs and the main window's
// menu bar take the desktop's family at a size in pixels of their own. The
// desktop's size is in points and grows with the screen's dots per inch and
// the player's choice (DejaVu Sans 11 is 15 pixels at 96 dpi), while these
// windows cannot grow. Menus, message boxes and tooltips size themselves and
// keep the desktop's font.

#include <QApplication>
#include <QFont>

namespace brixolan {

// 9 points at 96 dpi, Qt's own default size. Every text fits at it, in every
// language, in DejaVu Sans, Noto Sans and Cantarell; at 13 pixels the
// 266-pixel menu bar no longer holds the Czech and Russian menus in DejaVu
// Sans, and a popup's 16-pixel field cuts Cantarell's cedilla on a screen at
// scale 2.
inline constexpr int kWindowFontPixels = 12;

inline QFont windowFont() {
    QFont font = QApplication::font();
    font.setPixelSize(kWindowFontPixels);
    return font;
}

} // namespace brixolan
