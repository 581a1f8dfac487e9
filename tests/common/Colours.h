#pragma once

// Colour helpers of the tests that check what a player can read.

#include <QColor>
#include <QPalette>

#include <algorithm>
#include <cmath>

namespace brixolan::test {

// WCAG contrast ratio of two colours, 1 to 21.
inline double contrast(const QColor& a, const QColor& b) {
    const auto luminance = [](const QColor& c) {
        const auto lin = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * lin(c.redF()) + 0.7152 * lin(c.greenF()) + 0.0722 * lin(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A desktop palette from its window and text colours; Qt derives the shades.
inline QPalette desktopPalette(const QColor& window, const QColor& text) {
    QPalette pal(window, window); // button and window
    pal.setColor(QPalette::WindowText, text);
    pal.setColor(QPalette::ButtonText, text);
    pal.setColor(QPalette::Text, text);
    pal.setColor(QPalette::Base, window);
    return pal;
}

} // namespace brixolan::test
