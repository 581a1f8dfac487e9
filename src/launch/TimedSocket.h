#pragma once

// A stream socket connected, written and read within a deadline: a display
// that takes the connection and never answers (a listener put at a dead
// session's display), or a host that drops it, costs the launch that long
// at most, where the display's own client library would wait for ever.
// Each call that fails sets errno: ETIMEDOUT once the deadline has passed,
// ECONNRESET where the peer closed before the bytes asked for came.

#include <QByteArray>
#include <QDeadlineTimer>

#include <sys/socket.h>

namespace brixolan::TimedSocket {

// A socket of `family`, non-blocking and closed on exec, connected to the
// address; -1 when it cannot be.
int connectTo(int family, const sockaddr* address, socklen_t size, const QDeadlineTimer& deadline);
bool sendAll(int fd, const QByteArray& bytes, const QDeadlineTimer& deadline);
// Exactly `size` bytes, appended to `into`. Safe on a blocking socket too
// (one handed down).
bool receive(int fd, qsizetype size, QByteArray& into, const QDeadlineTimer& deadline);

// A call's failure said for the launch's line, after the display's name:
// "does not answer within 5 s" for the deadline alone; a lack of
// descriptors as such; any other with its own reason.
QByteArray failure(int error, int withinMs);

} // namespace brixolan::TimedSocket
