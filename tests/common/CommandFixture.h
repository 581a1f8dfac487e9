#pragma once

// A real main window with its board, its menu bar and a fresh game, the
// board idle and every menu item enabled, as the menu commands find them.

#include "FakePlatform.h"
#include "app/App.h"
#include "app/Menubar.h"
#include "board/DragCanvas.h"
#include "mainwindow/WinControle.h"
#include "mainwindow/WinMain.h"
#include "util/BoardIdle.h"
#include "util/Fncts.h"

#include <QAction>
#include <QTimer>
#include <QtTest>

namespace brixolan::test {

inline WinMain& freshMainWindow() {
    WinMain* wm = WinMain::current();
    if (!wm) wm = new WinMain();
    App& app = App::get();
    if (!app.HasMenuHandler(QStringLiteral("OptionsControle"))) app._ApplicationAddMenuHandlers();
    return *wm;
}

// A launch from scratch: no main window, the fakes and module state reset,
// the application's opening run again and its run-time flags cleared.
inline void resetForNewLaunch() {
    delete WinMain::current();
    FakePlatform::instance().reset();
    Fncts::resetModuleState();
    App& app = App::get();
    app.Event_Opening();
    app.DrapOkQuit = false;
    app.OpEnCours = false;
    app.WinCtrlOpen = false;
    app.AutoCheckUpdt = false;
}

// The main window through its real opening and the end of it, as a launch
// that read a complete game: no modal about box in the way (once a test has
// quit the application, Qt ends every later modal loop at once).
inline WinMain& openWindowAsRelaunch() {
    WinMain& wm = WinMain::get();
    if (wm.ThrNo == 15) {
        wm.ThrPd1 = true;
        wm.TimerDoEv_Action();
    }
    return wm;
}

// Enables the menu items the way opening the menu bar does, from DrapMenu.
inline void openMenuBar() { App::get().Event_MenuBarSelected(); }

// Runs the pending chain of deferred steps to its end, one step per call of
// the timer's action, as the timer would. Returns the number of steps run.
inline int runChain(WinMain& wm, int maxSteps = 2000) {
    int steps = 0;
    QTimer* t = wm.TimerDoEv();
    while (t && t->isActive() && steps < maxSteps) {
        t->stop();
        wm.TimerDoEv_Action();
        ++steps;
    }
    return steps;
}

// Runs the event loop until the program has quit (the main window closed
// with quitting allowed); false when it did not within the failsafe. Once
// the application has quit, a QEventLoop returns at once: events are
// processed by hand. Every later loop returns at once too until the
// application's own loop has run again, which it does before this returns.
inline bool runUntilQuit(WinMain& wm) {
    QTimer failsafe;
    failsafe.setSingleShot(true);
    failsafe.start(10000);
    const auto quit = [&] { return App::get().DrapOkQuit && !wm.isVisible(); };
    while (!quit() && failsafe.isActive()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
    return quit();
}

// A new game of 4 holes, 6 colours, beginner, not easy, with the board idle.
inline void startIdleGame(WinMain& wm) {
    if (WinControle* w = WinControle::current()) {
        Fncts::DrapMenu = true;
        w->close();
        delete w;
    }
    App::get().WinCtrlOpen = false;
    wm.NbTrous = 4;
    wm.NbCouleurs = 6;
    wm.NoNiveau = 0;
    wm.ModeFacile = false;
    wm.NoTypPawn = 0;
    wm.NoSkin = 0;
    wm.TricheTest = false;
    wm.Initialisation(true, TireNouvelle);
    wm.DebCoup = wm.NoCoup;
    if (wm.TimerDoEv()) wm.TimerDoEv()->stop();
    App::get().MajMenuOptions();
    Fncts::DrapMenu = true;
    openMenuBar();
}

inline QAction* item(const char* name, qint64 index = -1) {
    return FindMenuItem(Menubar1(), QString::fromLatin1(name), index);
}

} // namespace brixolan::test
