/*
 * Each call loops on non-blocking system calls and polls between them, bounded by the caller's
 * QDeadlineTimer, so one timer can bound a whole exchange of connect, send and receive. A failed
 * call leaves its errno, which failure() turns into the launch's words.
 */
#include "launch/TimedSocket.h"

#include <cerrno>
#include <cstring>
#include <poll.h>
#include <unistd.h>

namespace brixolan::TimedSocket {

namespace {

// A full queue of a local listener: its connect says EAGAIN and is tried
// again this often, as it has nothing to wait on.
constexpr int kQueueFullRetryMs = 10;

// Until the descriptor is ready for `events`: false once the deadline has
// passed (errno ETIMEDOUT).
bool waitFor(int fd, short events, const QDeadlineTimer& deadline) {
    for (;;) {
        const qint64 left = deadline.remainingTime();
        if (left == 0) {
            errno = ETIMEDOUT;
            return false;
        }
        pollfd p = {fd, events, 0};
        // Each poll waits at most a second, then the remaining time is read again; an interrupted
        // poll loops, and any other poll error returns with its errno.
        const int n = ::poll(&p, 1, int(qMin<qint64>(left, 1000)));
        if (n > 0) return true;
        if (n < 0 && errno != EINTR) return false;
    }
}

} // namespace

int connectTo(int family, const sockaddr* address, socklen_t size, const QDeadlineTimer& deadline) {
    const int fd = ::socket(family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    for (;;) {
        if (::connect(fd, address, size) == 0) return fd;
        if (errno == EAGAIN) {
            // The listener's queue is full: tried again until the deadline.
            if (deadline.remainingTime() == 0) {
                errno = ETIMEDOUT;
                break;
            }
            ::usleep(kQueueFullRetryMs * 1000);
            continue;
        }
        // EINPROGRESS or EINTR means the connect goes on; it is waited for, and any other errno
        // ends with -1.
        if (errno != EINPROGRESS && errno != EINTR) break;
        // Under way: its outcome once the socket can be written.
        int error = 0;
        socklen_t length = sizeof error;
        if (!waitFor(fd, POLLOUT, deadline)) break;
        // Once writable, SO_ERROR holds the connect's own result, zero on success.
        if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) != 0) break;
        if (error == 0) return fd;
        errno = error;
        break;
    }
    // The error is kept across close(), which may set errno itself.
    const int error = errno;
    ::close(fd);
    errno = error;
    return -1;
}

bool sendAll(int fd, const QByteArray& bytes, const QDeadlineTimer& deadline) {
    for (qsizetype sent = 0; sent < bytes.size();) {
        // MSG_NOSIGNAL turns a closed peer into EPIPE instead of SIGPIPE, and MSG_DONTWAIT keeps a
        // blocking socket from blocking here.
        const ssize_t n =
            ::send(fd, bytes.constData() + sent, size_t(bytes.size() - sent), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n > 0) {
            sent += n;
        } else if (n < 0 && (errno == EAGAIN || errno == EINTR)) {
            if (!waitFor(fd, POLLOUT, deadline)) return false;
        } else {
            return false;
        }
    }
    return true;
}

bool receive(int fd, qsizetype size, QByteArray& into, const QDeadlineTimer& deadline) {
    // The array grows first and is cut back on failure, so it keeps only bytes that came: 8 asked
    // on a 4-byte array resizes to 12.
    const qsizetype end = into.size() + size;
    into.resize(end);
    for (qsizetype at = end - size; at < end;) {
        const ssize_t n = ::recv(fd, into.data() + at, size_t(end - at), MSG_DONTWAIT);
        if (n > 0) {
            at += n;
            continue;
        }
        // A zero read is the peer's end of stream, reported as ECONNRESET.
        if (n == 0) errno = ECONNRESET;
        if (n == 0 || (errno != EAGAIN && errno != EINTR) || !waitFor(fd, POLLIN, deadline)) {
            into.resize(at);
            return false;
        }
    }
    return true;
}

QByteArray failure(int error, int withinMs) {
    switch (error) {
    case ETIMEDOUT:
        // Whole seconds: 5000 ms reads "5 s", 1500 ms "1 s".
        return " does not answer within " + QByteArray::number(withinMs / 1000) + " s";
    case EMFILE:
    case ENFILE:
        return QByteArray(" could not be tried: ") + std::strerror(error);
    case ECONNRESET:
    case EPIPE:
        return " closed the connection before it answered";
    default:
        return QByteArray(" cannot be reached: ") + std::strerror(error);
    }
}

} // namespace brixolan::TimedSocket
