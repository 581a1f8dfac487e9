#include "app/App.h"

#include "app/Menubar.h"
#include "audio/Sounds.h"
#include "core/values/TextParts.h"
#include "mainwindow/WinMain.h"
#include "util/Fncts.h"
#include "util/Localisation.h"
#include "util/MemoryRelease.h"
#include "util/ScreenAlerts.h"

#include <QEvent>
#include <QMenuBar>
#include <QMetaMethod>
#include <QPointer>
#include <QScopedValueRollback>

namespace brixolan {

namespace {
App* g_app = nullptr;
// Volume of every sound, 0 until the first call that applies one.
qint16 g_volSon = 0;
} // namespace

// Kept light: every test executable builds one. Start-up proper runs from
// main() (app/Startup.cpp).
App::App(int& argc, char** argv) : QApplication(argc, argv) {
    g_app = this;
    keepLargeBlocksOffTheHeap();
    // The rules' and the files' messages and beeps now have a screen.
    routeAlertsToScreen();
    setApplicationName(PackageInfo());
    setApplicationVersion(ShortVersion());
}

App::~App() {
    delete m_menubar.data();
    if (g_app == this) g_app = nullptr;
}

App& App::get() {
    Q_ASSERT(g_app);
    return *g_app;
}

App* App::current() {
    return g_app;
}

QString App::LongVersion() {
    const QString notice = Localisation::Infos_DroitsAuteur();
    return PackageInfo() + QLatin1Char(' ') + ShortVersion() + QLatin1Char(' ') +
           Fncts::FracTexte(notice, 1) + ReleaseDate().left(4) + Fncts::FracTexte(notice, 2);
}

void App::Event_Opening() {
    Fncts::DefAppEncod = QStringConverter::Utf8;
    Fncts::AlocaleProg.reset();
}

void App::Event_DocumentOpened(const QString& item) {
    EvOpDoc(item);
}

void App::RequestQuit() {
    // What QCoreApplication::quit() does, also outside a running event loop.
    const QScopedValueRollback<bool> asked(m_quitRequested, true);
    QEvent quit(QEvent::Quit);
    QCoreApplication::sendEvent(this, &quit);
}

bool App::event(QEvent* event) {
    if (event->type() != QEvent::Quit) return QApplication::event(event);
    // Not asked by the program: the session ends. It takes the road of a
    // quitting signal (wherever that is connected), which never gives up.
    if (!m_quitRequested && !DrapOkQuit && WinMain::current() &&
        isSignalConnected(QMetaMethod::fromSignal(&App::sessionEnding))) {
        emit sessionEnding();
        event->ignore(); // not yet: the program quits once the game is written
        return true;
    }
    // Qt closes every window on a quit request but gives their close events
    // no "quitting" argument: the main window reads it from its own flag.
    QPointer<WinMain> window = WinMain::current();
    const bool before = window ? window->m_quitting : false;
    if (window) window->m_quitting = true;
    const bool result = QApplication::event(event);
    if (window) window->m_quitting = before;
    return result;
}

bool App::eventFilter(QObject* watched, QEvent* event) {
    // Before a key can match a menu shortcut, put the items' enabled state
    // in line with the board: a disabled item's shortcut does not fire, and
    // one disabled during the last animation comes back.
    if (event->type() == QEvent::ShortcutOverride && m_menubar) Event_MenuBarSelected();
    return QApplication::eventFilter(watched, event);
}

qint16 App::DefVolSon(qint16 volume, bool apply) {
    if (!apply) return g_volSon;
    g_volSon = (volume < 0 || volume > 100) ? qint16(80) : volume;
    // The sounds already open get it now, in catalogue order; the others
    // at their first use.
    Sounds::applyVolume(g_volSon);
    return g_volSon;
}

} // namespace brixolan
