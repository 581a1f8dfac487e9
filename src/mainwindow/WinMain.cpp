#include "mainwindow/WinMain.h"

#include "board/DragCanvas.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>

namespace brixolan {

namespace {
WinMain* g_winMain = nullptr;
}

WinMain::WinMain(QWidget* parent) : QMainWindow(parent) { g_winMain = this; }

WinMain::~WinMain() {
    if (g_winMain == this) g_winMain = nullptr;
}

WinMain& WinMain::get() {
    if (!g_winMain) new WinMain();
    return *g_winMain;
}

WinMain* WinMain::current() { return g_winMain; }

void WinMain::closeEvent(QCloseEvent* event) { QMainWindow::closeEvent(event); }
void WinMain::keyPressEvent(QKeyEvent* event) { QMainWindow::keyPressEvent(event); }
void WinMain::moveEvent(QMoveEvent* event) { QMainWindow::moveEvent(event); }
void WinMain::resizeEvent(QResizeEvent* event) { QMainWindow::resizeEvent(event); }
void WinMain::changeEvent(QEvent* event) { QMainWindow::changeEvent(event); }

} // namespace brixolan
