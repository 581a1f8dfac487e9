#pragma once

// Whether the Wayland compositor libwayland-client would connect to
// answers: the socket handed down in WAYLAND_SOCKET, else WAYLAND_DISPLAY
// (an absolute path, or a name in XDG_RUNTIME_DIR, which must be absolute),
// else wayland-0 there. A compositor reached by its name is asked for one
// round trip, within a time limit: Qt's Wayland platform waits for ever for
// one that takes the connection and never answers.

#include <QByteArray>

namespace brixolan::WaylandAnswer {

struct Answer {
    enum class Is {
        Answering,
        NotAnswering, // libwayland finds nothing: Qt goes on to its next platform
        Stops,        // Qt's Wayland platform would start on it and end, or wait for ever
    };
    Is is = Is::NotAnswering;
    // When not answering: what, for the launch's line.
    QByteArray why;
};

Answer ask(int withinMs);

} // namespace brixolan::WaylandAnswer
