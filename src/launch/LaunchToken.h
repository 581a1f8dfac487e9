#pragma once

// What the desktop gave the launch so that the window it asked for may come
// forward: an activation token on Wayland, a startup id on X11. A later
// launch hands its own to the running copy with its documents; without one,
// a compositor or window manager that prevents focus stealing refuses to
// raise the copy's window.

#include <QByteArray>

namespace brixolan {

// As bytes, as the environment holds them.
struct LaunchToken {
    QByteArray activation; // XDG_ACTIVATION_TOKEN, Wayland's xdg-activation
    QByteArray startupId;  // DESKTOP_STARTUP_ID, X11's startup notification
    // Longer ones are not tokens a desktop hands out, and are dropped.
    static constexpr qsizetype kMaxBytes = 1024;
    bool isEmpty() const { return activation.isEmpty() && startupId.isEmpty(); }

    // This launch's, read from the environment. Before the application
    // object exists: Qt's X11 plugin takes the startup id away as it starts.
    // The environment stays as it is: a first launch's own window is
    // activated with it by Qt, as it is shown.
    static void take();
    static const LaunchToken& ofThisLaunch();
};

} // namespace brixolan
