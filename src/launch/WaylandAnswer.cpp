#include "launch/WaylandAnswer.h"

#include "launch/TimedSocket.h"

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

// The socket handed down: libwayland takes any descriptor that is open, and
// Qt's platform then ends on one that is not a socket. It is this program's
// connection: nothing is said on it here.
Answer handedDown(const char* handed) {
    const QByteArray named = "the Wayland socket handed down (WAYLAND_SOCKET=" + QByteArray(handed) + ")";
    char* end = nullptr;
    errno = 0;
    const long fd = std::strtol(handed, &end, 10);
    struct stat st = {};
    if (errno != 0 || end == handed || *end != '\0' || fd < 0 || fd > INT_MAX || ::fstat(int(fd), &st) != 0)
        return {Is::NotAnswering, named + " is not open"};
    if (!S_ISSOCK(st.st_mode)) return {Is::Stops, named + " is not a socket"};
    return {Is::Answering, {}};
}

// One wl_display.sync (object 1, request 0, the callback's new id 2), in
// this machine's byte order: any event back is the compositor's answer.
QByteArray syncRequest() {
    const uint32_t words[] = {1, (12u << 16) | 0u, 2};
    return QByteArray(reinterpret_cast<const char*>(words), sizeof words);
}

} // namespace

Answer ask(int withinMs) {
    if (const char* handed = std::getenv("WAYLAND_SOCKET")) return handedDown(handed);
    const QByteArray name =
        qEnvironmentVariableIsSet("WAYLAND_DISPLAY") ? qgetenv("WAYLAND_DISPLAY") : "wayland-0";
    QByteArray path = name;
    if (!name.startsWith('/')) {
        const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
        if (!runtime.startsWith('/'))
            return {Is::NotAnswering,
                    "the Wayland display \"" + name + "\" has no runtime folder (XDG_RUNTIME_DIR)"};
        path = runtime + '/' + name;
    }
    const QByteArray named = "the Wayland display \"" + path + '"';
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    if (size_t(path.size()) >= sizeof address.sun_path) return {Is::NotAnswering, named + " does not answer"};
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    const QDeadlineTimer deadline(withinMs);
    const auto failed = [&](Is is, int error) -> Answer {
        if (error == ETIMEDOUT)
            return {Is::Stops,
                    named + " does not answer within " + QByteArray::number(withinMs / 1000) + " s"};
        if (error == EMFILE || error == ENFILE)
            return {is, named + " could not be tried: " + std::strerror(error)};
        return {is, named + " does not answer"};
    };
    const int fd = TimedSocket::connectTo(AF_UNIX, reinterpret_cast<const sockaddr*>(&address),
                                          sizeof address, deadline);
    // Not reached: libwayland gives up, and Qt goes on.
    if (fd < 0) return failed(Is::NotAnswering, errno);
    // Reached: Qt's platform starts on it, and ends where it does not answer.
    QByteArray event;
    const bool answered =
        TimedSocket::sendAll(fd, syncRequest(), deadline) && TimedSocket::receive(fd, 8, event, deadline);
    const int error = errno;
    ::close(fd);
    return answered ? Answer{Is::Answering, {}} : failed(Is::Stops, error);
}

} // namespace brixolan::WaylandAnswer
