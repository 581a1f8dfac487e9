#pragma once

// Whether an X display answers, asked as libxcb asks it (the name parsed by
// libxcb itself, the socket it would connect to, the cookie it would send)
// but within a time limit, and without a word on stderr: libxcb waits for
// ever for a server that takes the connection and never answers, and writes
// a refusing server's reason out itself.

#include <QByteArray>

namespace brixolan::XDisplayAnswer {

struct Answer {
    enum class Is {
        Answering,    // the server took this program and has the screen asked for
        NotAnswering, // libxcb would fail at once: Qt goes on to its next platform
        Stops,        // libxcb would wait for ever, or minutes: Qt goes no further
    };
    Is is = Is::NotAnswering;
    // When answering: the connection, set up (the caller closes it).
    int fd = -1;
    // Otherwise what, for the launch's line: `the X display ":9" does not answer`.
    QByteArray why;
};

// `display` as DISPLAY holds it (not empty).
Answer ask(const QByteArray& display, int withinMs);

} // namespace brixolan::XDisplayAnswer
