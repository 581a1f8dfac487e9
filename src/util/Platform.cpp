/*
 * Sends each platform accessor either to the implementation a test installed or to the Qt one from
 * QtPlatform. Each interface has one file-scope Seam that holds a raw pointer it does not own.
 * install() writes that pointer, and the accessor reads it on every call, so a change takes effect
 * at the next call, and installing nullptr falls back to Qt. The Wayland helpers find the main
 * window that boxes and dialogs are parented to.
 */
#include "util/Platform.h"

#include "util/QtPlatform.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMainWindow>
#include <QWidget>

namespace brixolan {

namespace {

// What a test installed, else nothing: the Qt implementation then.
template <typename Interface> struct Seam {
    Interface* installed = nullptr;
    // The Qt function is called only when nothing is installed, so while a fake is in place the Qt
    // implementation is never reached.
    Interface& get(Interface& (*qt)()) { return installed ? *installed : qt(); }
};

Seam<IMessageBoxes> g_messageBoxes;
Seam<IBeeper> g_beeper;
Seam<IClock> g_clock;
Seam<IUrlOpener> g_urlOpener;
Seam<IColorPicker> g_colorPicker;
Seam<IFileDialogs> g_fileDialogs;
Seam<IDisplay> g_display;
Seam<IInputState> g_inputState;

} // namespace

namespace Platform {

bool onWayland() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

QWidget* transientParent() {
    if (!onWayland()) return nullptr;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        // The first visible QMainWindow among Qt's top-level widgets wins; with none visible the
        // result is nullptr, as it is off Wayland.
        if (qobject_cast<QMainWindow*>(window) && window->isVisible()) return window;
    }
    return nullptr;
}

IMessageBoxes& messageBoxes() {
    return g_messageBoxes.get(QtPlatform::messageBoxes);
}
IBeeper& beeper() {
    return g_beeper.get(QtPlatform::beeper);
}
IClock& clock() {
    return g_clock.get(QtPlatform::clock);
}
IUrlOpener& urlOpener() {
    return g_urlOpener.get(QtPlatform::urlOpener);
}
IColorPicker& colorPicker() {
    return g_colorPicker.get(QtPlatform::colorPicker);
}
IFileDialogs& fileDialogs() {
    return g_fileDialogs.get(QtPlatform::fileDialogs);
}
IDisplay& display() {
    return g_display.get(QtPlatform::display);
}
IInputState& inputState() {
    return g_inputState.get(QtPlatform::inputState);
}

void install(IMessageBoxes* impl) {
    g_messageBoxes.installed = impl;
}
void install(IBeeper* impl) {
    g_beeper.installed = impl;
}
void install(IClock* impl) {
    g_clock.installed = impl;
}
void install(IUrlOpener* impl) {
    g_urlOpener.installed = impl;
}
void install(IColorPicker* impl) {
    g_colorPicker.installed = impl;
}
void install(IFileDialogs* impl) {
    g_fileDialogs.installed = impl;
}
void install(IDisplay* impl) {
    g_display.installed = impl;
}
void install(IInputState* impl) {
    g_inputState.installed = impl;
}

} // namespace Platform

} // namespace brixolan
