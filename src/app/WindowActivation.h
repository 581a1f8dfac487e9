#pragma once

// A window brought forward with what the desktop gave the launch that asked
// for it: an activation token on Wayland, a startup id on X11. Without one,
// a compositor or window manager that prevents focus stealing refuses to
// raise the window (it marks it urgent, or says it is ready).

#include <QByteArray>

class QWidget;

namespace brixolan {

// What a launch got from the desktop, as bytes. A later launch hands it to
// the running copy with its documents.
struct LaunchToken {
    QByteArray activation; // XDG_ACTIVATION_TOKEN, Wayland's xdg-activation
    QByteArray startupId;  // DESKTOP_STARTUP_ID, X11's startup notification
    // Longer ones are not tokens a desktop hands out, and are dropped.
    static constexpr qsizetype kMaxBytes = 1024;
    bool isEmpty() const { return activation.isEmpty() && startupId.isEmpty(); }
};

namespace WindowActivation {

// Reads this launch's token from the environment. Before the application
// object exists: Qt's X11 plugin takes the startup id away as it starts.
// The environment stays as it is: a first launch's own window is activated
// with it by Qt, as it is shown.
void takeLaunchToken();
const LaunchToken& launchToken();

// Brings the window forward: on Wayland with the activation token (Qt
// takes it from the environment in activateWindow()), on X11 with the
// startup id's time in a _NET_ACTIVE_WINDOW request and the startup
// notification's end; without a token, as Qt does.
void activate(QWidget* window, const LaunchToken& token);

} // namespace WindowActivation
} // namespace brixolan
