#pragma once

// Whether the platform Qt would make starts, found before Qt is asked for
// it: Qt aborts when none of the platforms it tries starts (a terminal left
// from an old session, sudo without the X cookie, an ssh forwarding that is
// gone, a platform named wrong), and waits for ever on a display that takes
// the connection and never answers. The platforms are taken as Qt takes
// them, in its order; each plugin is looked for where Qt looks, and each
// display where its client library looks: what matters is what Qt would
// start on, not which variables are set. Only the platforms whose start can
// be told count: xcb and wayland by their display's answer (what their
// client libraries and Qt then refuse is refused here first), and offscreen,
// which needs none; any other (minimal, which shows nothing) is taken as no
// display. A later launch never gets here: its copy has its documents first.

#include <QByteArray>

namespace brixolan::DisplayProbe {

// How long a display is given to answer.
inline constexpr int kAnswerMs = 5000;

struct Finding {
    // One of the platforms would start.
    bool answers = false;
    // Otherwise what did not, for a line of the launch:
    // `the X display ":9" does not answer`.
    QByteArray unanswered;
};

// Looked at now, from the environment: at most one connection per display
// tried, each closed at once, each display given `withinMs` to answer.
Finding look(int withinMs = kAnswerMs);

// The launch's own look, taken once. An X connection that answered stays
// open until letGo(): an X server with no other client resets (or ends) as
// the last one leaves, under the connection Qt makes next.
const Finding& atLaunch();
// Once Qt's platform has its own connection.
void letGo();

} // namespace brixolan::DisplayProbe
