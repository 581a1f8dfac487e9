#include "launch/WaylandAnswer.h"

#include "launch/PeerWords.h"
#include "launch/TimedSocket.h"
#include "launch/WaylandReply.h"

#include <QDeadlineTimer>
#include <QtGlobal>

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace brixolan::WaylandAnswer {

namespace {

using Is = Answer::Is;

// The look's sync sent, and the compositor's events read until its
// callback's `done`; on a connection that stays the program's, until the
// callback's id is given back too, so that libwayland later reads nothing
// of the look's. Its failure is said after `named`.
Answer roundTrip(int fd, const QByteArray& named, bool handedDown, const QDeadlineTimer& deadline,
                 int withinMs) {
    // Reached: Qt's platform starts on it, and ends (or waits) where it does
    // not answer.
    const auto failed = [&](int error) -> Answer {
        return {Is::Stops, named + TimedSocket::failure(error, withinMs)};
    };
    if (!TimedSocket::sendAll(fd, WaylandReply::syncRequest(), deadline)) return failed(errno);
    bool done = false;
    bool released = false;
    while (!done || (handedDown && !released)) {
        QByteArray message;
        if (!TimedSocket::receive(fd, WaylandReply::kHeaderBytes, message, deadline)) return failed(errno);
        const qsizetype size = WaylandReply::messageBytes(message);
        if (size == 0) return {Is::Stops, named + " answers as no Wayland compositor does"};
        if (!TimedSocket::receive(fd, size - WaylandReply::kHeaderBytes, message, deadline))
            return failed(errno);
        const WaylandReply::Event event = WaylandReply::read(message);
        switch (event.is) {
        case WaylandReply::Event::Is::Done:
            done = true;
            break;
        case WaylandReply::Event::Is::Released:
            released = true;
            break;
        case WaylandReply::Event::Is::Error:
            return {Is::Stops, named + " refuses this program: " + PeerWords::said(event.words)};
        case WaylandReply::Event::Is::Malformed:
            return {Is::Stops, named + " answers as no Wayland compositor does"};
        }
    }
    return {Is::Answering, {}};
}

// The socket handed down: libwayland takes any descriptor that is open, and
// Qt's platform then ends on one that is no connected stream socket of the
// Unix family, or waits for ever on one whose peer stays silent. It is the
// program's connection: the look's round trip on it leaves nothing behind.
Answer handedDown(const char* handed, int withinMs) {
    const QByteArray named =
        "the Wayland socket handed down (WAYLAND_SOCKET=" + PeerWords::said(handed) + ")";
    char* end = nullptr;
    errno = 0;
    const long fd = std::strtol(handed, &end, 10);
    struct stat st = {};
    if (errno != 0 || end == handed || *end != '\0' || fd < 0 || fd > INT_MAX || ::fstat(int(fd), &st) != 0)
        return {Is::NotAnswering, named + " is not open"};
    if (!S_ISSOCK(st.st_mode)) return {Is::Stops, named + " is not a socket"};
    const auto option = [fd](int name) {
        int value = -1;
        socklen_t length = sizeof value;
        return ::getsockopt(int(fd), SOL_SOCKET, name, &value, &length) == 0 ? value : -1;
    };
    if (option(SO_DOMAIN) != AF_UNIX || option(SO_TYPE) != SOCK_STREAM)
        return {Is::Stops, named + " is not a stream socket of the Unix family"};
    if (option(SO_ACCEPTCONN) != 0) return {Is::Stops, named + " is a listening socket"};
    sockaddr_un peer = {};
    socklen_t length = sizeof peer;
    if (::getpeername(int(fd), reinterpret_cast<sockaddr*>(&peer), &length) != 0)
        return {Is::Stops, named + " is not connected"};
    return roundTrip(int(fd), named, true, QDeadlineTimer(withinMs), withinMs);
}

} // namespace

Answer ask(int withinMs) {
    if (const char* handed = std::getenv("WAYLAND_SOCKET")) return handedDown(handed, withinMs);
    const QByteArray name =
        qEnvironmentVariableIsSet("WAYLAND_DISPLAY") ? qgetenv("WAYLAND_DISPLAY") : "wayland-0";
    QByteArray path = name;
    if (!name.startsWith('/')) {
        const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
        if (!runtime.startsWith('/'))
            return {Is::NotAnswering, "the Wayland display \"" + PeerWords::said(name) +
                                          "\" has no runtime folder (XDG_RUNTIME_DIR)"};
        path = runtime + '/' + name;
    }
    const QByteArray named = "the Wayland display \"" + PeerWords::said(path) + '"';
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    if (size_t(path.size()) >= sizeof address.sun_path)
        return {Is::NotAnswering, named + TimedSocket::failure(ENAMETOOLONG, withinMs)};
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    const QDeadlineTimer deadline(withinMs);
    const int fd = TimedSocket::connectTo(AF_UNIX, reinterpret_cast<const sockaddr*>(&address),
                                          sizeof address, deadline);
    // Not reached: libwayland gives up, and Qt goes on; past the deadline
    // it would still wait.
    if (fd < 0) {
        const int error = errno;
        return {error == ETIMEDOUT ? Is::Stops : Is::NotAnswering,
                named + TimedSocket::failure(error, withinMs)};
    }
    const Answer answer = roundTrip(fd, named, false, deadline, withinMs);
    ::close(fd);
    return answer;
}

} // namespace brixolan::WaylandAnswer
