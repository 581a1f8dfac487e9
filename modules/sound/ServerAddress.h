#pragma once

// Where the sound server is looked for: where libpulse itself would look
// when no server is named, without making anything. libpulse makes the
// folder it looks in (its runtime folder, a link to one in /tmp), so the
// client is handed the sockets outright:
// - PULSE_SERVER, when set and not empty: the user's own choice, as it is;
// - else the user's server: in PULSE_RUNTIME_PATH; else in
//   XDG_RUNTIME_DIR/pulse, unless that folder is another user's (a relative
//   name from the working folder, as libpulse takes it); without
//   XDG_RUNTIME_DIR, in libpulse's own link, <home>/.pulse or
//   <config>/pulse, "<machine id>-runtime";
// - then the system's, /var/run/pulse/native.

#include <QByteArray>

namespace brixolan::sound {

struct ServerAddress {
    // pa_context_connect's list of servers, blank-separated; empty when
    // none can be named, and then `why`.
    QByteArray servers;
    QByteArray why;
};

ServerAddress serverAddress();

} // namespace brixolan::sound
