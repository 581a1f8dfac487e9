#pragma once

// A compositor's answer to the look's one request, wl_display.sync with
// the new callback's id 2, read as libwayland-client reads events: each
// message's header (the object, the size and the opcode), whole messages
// only. The look goes on until the callback's `done` (and, on a connection
// that is the program's own, the id's release), or the display's `error`.
// The bytes come from whoever listens at a display's name: nothing in them
// is trusted.

#include <QByteArray>

namespace brixolan::WaylandReply {

// A message's header, and the most libwayland takes in one.
inline constexpr qsizetype kHeaderBytes = 8;
inline constexpr qsizetype kMaxMessageBytes = 4096;
// The size the header gives the whole message: 0 for one libwayland refuses.
qsizetype messageBytes(const QByteArray& header);

struct Event {
    enum class Is {
        Done,      // wl_callback.done of the look's callback
        Released,  // wl_display.delete_id of the callback's id
        Error,     // wl_display.error: `words` hold its message
        Malformed, // anything else: no compositor's answer
    };
    Is is = Is::Malformed;
    QByteArray words;
};
// One whole message, its header included, as messageBytes() sized it.
Event read(const QByteArray& message);

// The request: wl_display.sync, in this machine's byte order.
QByteArray syncRequest();

} // namespace brixolan::WaylandReply
