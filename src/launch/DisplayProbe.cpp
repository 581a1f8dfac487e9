#include "launch/DisplayProbe.h"

#include <QList>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace brixolan::DisplayProbe {

namespace {

// The platforms Qt 6.4 tries, in its order: QT_QPA_PLATFORM's list as it
// stands; else Wayland first where a compositor is announced, then X (the
// default platform of Debian's Qt).
QList<QByteArray> platforms() {
    const QByteArray asked = qgetenv("QT_QPA_PLATFORM");
    if (!asked.isEmpty()) return asked.split(';');
    QList<QByteArray> order;
    if (qEnvironmentVariableIsSet("WAYLAND_DISPLAY") || qgetenv("XDG_SESSION_TYPE") == "wayland")
        order << "wayland";
    order << "xcb";
    return order;
}

// The X connection that answered the launch, kept until Qt has its own: an
// X server that has no other client resets (or ends, with -terminate) as
// its last one leaves, and Qt's connection would meet it so.
xcb_connection_t* g_held = nullptr;

// The X server as Xlib finds it from DISPLAY: the connection made (the
// server reached and its cookie taken) and the screen asked for there.
Finding x(bool hold) {
    const QByteArray display = qgetenv("DISPLAY");
    if (display.isEmpty())
        return {false, qEnvironmentVariableIsSet("WAYLAND_DISPLAY") ? "DISPLAY is not set"
                                                                   : "neither DISPLAY nor WAYLAND_DISPLAY is set"};
    int screen = 0;
    xcb_connection_t* connection = xcb_connect(display.constData(), &screen);
    const bool answers = !xcb_connection_has_error(connection) && screen >= 0 &&
                         screen < xcb_setup_roots_length(xcb_get_setup(connection));
    if (answers && hold) g_held = connection;
    else xcb_disconnect(connection);
    return {answers, "the X display \"" + display + "\" does not answer"};
}

// The socket libwayland-client connects to: one handed down in
// WAYLAND_SOCKET, else WAYLAND_DISPLAY (an absolute path, or a name in
// XDG_RUNTIME_DIR, which must be absolute), else wayland-0 there.
Finding wayland() {
    if (const char* handed = std::getenv("WAYLAND_SOCKET")) {
        char* end = nullptr;
        errno = 0;
        const long fd = std::strtol(handed, &end, 10);
        const bool open = errno == 0 && end != handed && *end == '\0' && fd >= 0 && fd <= INT_MAX &&
                          (::fcntl(int(fd), F_GETFD) != -1 || errno != EBADF);
        return {open, "the Wayland socket handed down (WAYLAND_SOCKET=" + QByteArray(handed) + ") is not open"};
    }
    const QByteArray name = qEnvironmentVariableIsSet("WAYLAND_DISPLAY") ? qgetenv("WAYLAND_DISPLAY") : "wayland-0";
    QByteArray path = name;
    if (!name.startsWith('/')) {
        const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
        if (!runtime.startsWith('/'))
            return {false, "the Wayland display \"" + name + "\" has no runtime folder (XDG_RUNTIME_DIR)"};
        path = runtime + '/' + name;
    }
    const Finding no{false, "the Wayland display \"" + path + "\" does not answer"};
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    if (size_t(path.size()) >= sizeof address.sun_path) return no;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return no;
    int connected;
    do {
        connected = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    } while (connected != 0 && errno == EINTR);
    ::close(fd);
    return connected == 0 ? Finding{true, {}} : no;
}

// The platforms in Qt's order until one would start.
Finding probe(bool hold) {
    QList<QByteArray> unanswered;
    for (const QByteArray& entry : platforms()) {
        // A platform's arguments follow its name: "xcb:...".
        const QByteArray name = entry.split(':').first().trimmed().toLower();
        // Qt finds no plugin of no name, and goes on.
        if (name.isEmpty()) continue;
        const bool isX = name == "xcb";
        const bool isWayland = name.startsWith("wayland");
        if (!isX && !isWayland) return {true, {}};
        const Finding found = isX ? x(hold) : wayland();
        if (found.answers) return {true, {}};
        if (!unanswered.contains(found.unanswered)) unanswered << found.unanswered;
    }
    if (unanswered.isEmpty()) return {false, "QT_QPA_PLATFORM names no platform"};
    return {false, unanswered.join("; ")};
}

} // namespace

Finding look() { return probe(false); }

const Finding& atLaunch() {
    static const Finding finding = probe(true);
    return finding;
}

void letGo() {
    if (g_held) xcb_disconnect(g_held);
    g_held = nullptr;
}

} // namespace brixolan::DisplayProbe
