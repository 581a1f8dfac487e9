#include "mainwindow/WinControle.h"

#include <QPainter>

namespace brixolan {

namespace {
WinControle* g_winControle = nullptr;
}

WinControle::WinControle(QWidget* parent) : QWidget(parent) { g_winControle = this; }

WinControle::~WinControle() {
    if (g_winControle == this) g_winControle = nullptr;
}

WinControle* WinControle::current() { return g_winControle; }

void WinControle::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(rect(), BufferWCtrl);
}

} // namespace brixolan
