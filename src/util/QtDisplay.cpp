/*
 * Answers display questions from Qt's screens and palette. Without a widget or its screen it falls
 * back to the primary screen, and with no screen at all to an empty rect or a scale of 1.0.
 */
#include "util/QtPlatform.h"

#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <QWidget>

namespace brixolan {

namespace {

class QtDisplay final : public IDisplay {
public:
    QList<QRect> screenGeometries() override {
        QList<QRect> out;
        // The primary screen is added first and then skipped in the loop, so it appears once, at
        // index 0, wherever it sits in screens().
        if (QScreen* primary = QGuiApplication::primaryScreen()) out.append(primary->geometry());
        for (QScreen* s : QGuiApplication::screens())
            if (s != QGuiApplication::primaryScreen()) out.append(s->geometry());
        return out;
    }
    QRect availableGeometryFor(const QWidget* widget) override {
        QScreen* s = widget ? widget->screen() : nullptr;
        if (!s) s = QGuiApplication::primaryScreen();
        return s ? s->availableGeometry() : QRect();
    }
    qreal scaleFactorFor(const QWidget* widget) override {
        if (widget) return widget->devicePixelRatioF();
        QScreen* s = QGuiApplication::primaryScreen();
        return s ? s->devicePixelRatio() : 1.0;
    }
    bool darkMode() override {
        // Qt 6.4 has no colour-scheme query: judge the window background.
        return QGuiApplication::palette().color(QPalette::Window).lightness() < 128;
    }
};

} // namespace

IDisplay& QtPlatform::display() {
    static QtDisplay qt;
    return qt;
}

} // namespace brixolan
