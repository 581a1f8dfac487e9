#pragma once

// Whether the display Qt's platform would open answers, found before Qt is
// asked for it: Qt aborts when none of the platforms it tries connects (a
// terminal left from an old session, sudo without the X cookie, an ssh
// forwarding that is gone). The platforms are taken in Qt's own order, and
// each display is looked for where its client library looks: what matters
// is what the platform would connect to, not which variables are set.

#include <QByteArray>

namespace brixolan::DisplayProbe {

struct Finding {
    // One of the platforms would start: its display answers, or it needs
    // none (offscreen, vnc...).
    bool answers = false;
    // Otherwise what did not answer, for a line of the launch:
    // `the X display ":9" does not answer`.
    QByteArray unanswered;
};

// Looked at now, from the environment: at most one connection per display
// tried, each closed at once.
Finding look();

// The launch's own look, taken once. An X connection that answered stays
// open until letGo(): an X server with no other client resets (or ends) as
// the last one leaves, under the connection Qt makes next.
const Finding& atLaunch();
// Once Qt's platform has its own connection.
void letGo();

} // namespace brixolan::DisplayProbe
