#pragma once

// A window brought forward with what the desktop gave the launch that asked
// for it: an activation token on Wayland, a startup id on X11. Without one,
// a compositor or window manager that prevents focus stealing refuses to
// raise the window (it marks it urgent, or says it is ready).

#include "launch/LaunchToken.h"

class QWidget;

namespace brixolan {

namespace WindowActivation {

// Brings the window forward: on Wayland with the activation token (Qt
// takes it from the environment in activateWindow()), on X11 with the
// startup id's time in a _NET_ACTIVE_WINDOW request and the startup
// notification's end; without a token, as Qt does.
void activate(QWidget* window, const LaunchToken& token);

} // namespace WindowActivation
} // namespace brixolan
