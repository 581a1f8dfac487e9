/*
 * Runs a private Xvfb and holds an Xlib connection that watches the root window for windows shown,
 * unmapped and destroyed, property changes and client messages. readEvents is the loop that every
 * wait shares: it drains the queue, asks a callback about each event, and polls the socket until a
 * deadline. Waits record the last window shown in m_shown and gather client messages in
 * m_rootMessages across calls. end closes the connection before killing the server.
 * endUnderOurConnection kills the server while still connected, leaving the end to Xlib's I/O
 * error handler, whose exit status endOnIOErrorWith sets.
 */
#include "PrivateXServer.h"

#include <QDeadlineTimer>
#include <QStandardPaths>

#include <cstdlib>
#include <poll.h>
#include <unistd.h>

// Last: Xlib's macros (None, Bool, Status...) would clash with Qt's names.
#include <X11/Xlib.h>

namespace brixolan::test {

namespace {
constexpr int kStartMs = 30000;
// 1 until endOnIOErrorWith sets another; _exit skips destructors and atexit handlers.
int g_ioErrorStatus = 1;
int endAtOnce(Display*) { ::_exit(g_ioErrorStatus); }
} // namespace

void PrivateXServer::endOnIOErrorWith(int status) {
    g_ioErrorStatus = status;
    ::XSetIOErrorHandler(endAtOnce);
}

PrivateXServer::~PrivateXServer() { end(); }

bool PrivateXServer::start(QString& why, const QString& screen) {
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (xvfb.isEmpty()) {
        why = QStringLiteral("Xvfb is not installed (scripts/setup.sh --with-tests installs it)");
        return false;
    }
    // The server says its display number on stdout once it takes connections.
    m_server.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                          QStringLiteral("0"), screen + QStringLiteral("x24"), QStringLiteral("-nolisten"),
                          QStringLiteral("tcp")});
    // Until a whole line is there, or a wait fails because Xvfb ended or 30 s passed.
    while (!m_server.canReadLine() && m_server.waitForReadyRead(kStartMs)) {
    }
    // Empty when Xvfb printed nothing; stdout carries only the number, so the reason is taken from
    // stderr.
    const QByteArray number = m_server.readLine().trimmed();
    if (number.isEmpty()) {
        why = QStringLiteral("Xvfb did not start: ") + QString::fromLocal8Bit(m_server.readAllStandardError());
        return false;
    }
    // Example: "5" gives ":5".
    m_display = QStringLiteral(":") + QString::fromLatin1(number);
    m_connection = ::XOpenDisplay(m_display.toLatin1().constData());
    if (!m_connection) {
        why = QStringLiteral("cannot connect to Xvfb at ") + m_display;
        return false;
    }
    // Windows shown, and the messages sent to the window manager (with the
    // substructure masks) and to startup notification's listeners (with
    // the property-change mask).
    const long mask = SubstructureNotifyMask | PropertyChangeMask;
    ::XSelectInput(m_connection, DefaultRootWindow(m_connection), mask);
    ::XSync(m_connection, 0);
    return true;
}

bool PrivateXServer::readEvents(const std::function<bool(const XEvent&)>& stopAt,
                                const std::function<bool()>& done, int ms) {
    // Before start or after end.
    if (!m_connection) return false;
    const QDeadlineTimer deadline(ms);
    while (true) {
        // The queued events are all handed on before `done` is asked or the socket is polled.
        while (::XPending(m_connection) > 0) {
            XEvent event;
            ::XNextEvent(m_connection, &event);
            // Events before the stopping one are used up and not seen again.
            if (stopAt(event)) return true;
        }
        if (done()) return true;
        if (deadline.hasExpired()) return false;
        // Wakes when the server sends something or the deadline comes, then drains the queue
        // again.
        pollfd input = {ConnectionNumber(m_connection), POLLIN, 0};
        ::poll(&input, 1, int(deadline.remainingTime()));
    }
}

bool PrivateXServer::waitForAWindowShown(int ms) {
    return readEvents(
        [this](const XEvent& event) {
            // Any window's MapNotify counts, not one in particular.
            if (event.type != MapNotify) return false;
            m_shown = event.xmap.window;
            return true;
        },
        [] { return false; }, ms);
}

PrivateXServer::Change PrivateXServer::waitForAWindowShownOrGone(unsigned long window, int ms) {
    Change change = Change::Nothing;
    readEvents(
        [&](const XEvent& event) {
            // Shown is set for any window; Gone only for `window`. The first such event in the
            // queue decides.
            if (event.type == MapNotify) {
                m_shown = event.xmap.window;
                change = Change::Shown;
            } else if ((event.type == UnmapNotify && event.xunmap.window == window) ||
                       (event.type == DestroyNotify && event.xdestroywindow.window == window)) {
                change = Change::Gone;
            }
            return change != Change::Nothing;
        },
        [] { return false; }, ms);
    return change;
}

bool PrivateXServer::pressKey(unsigned long window, const char* keysym, bool control) {
    // 0 when no key maps to the keysym name.
    const KeyCode code = ::XKeysymToKeycode(m_connection, ::XStringToKeysym(keysym));
    if (!m_connection || code == 0) return false;
    ::XSetInputFocus(m_connection, window, RevertToParent, CurrentTime);
    ::XSync(m_connection, 0);
    XEvent event{};
    event.xkey.display = m_connection;
    event.xkey.window = window;
    event.xkey.root = DefaultRootWindow(m_connection);
    event.xkey.time = CurrentTime;
    event.xkey.x = event.xkey.y = 1;
    event.xkey.same_screen = 1;
    event.xkey.keycode = code;
    event.xkey.state = control ? ControlMask : 0;
    // A press, then a release, each sent to `window` with its event mask.
    for (const int type : {KeyPress, KeyRelease}) {
        event.type = type;
        ::XSendEvent(m_connection, window, 1, type == KeyPress ? KeyPressMask : KeyReleaseMask, &event);
    }
    ::XSync(m_connection, 0);
    return true;
}

quint32 RootMessage::value(int i) const {
    quint32 v = 0;
    // 32-bit data is stored as five longs; any other format or index gives 0. Example: value(2)
    // reads the third long and keeps its low 32 bits.
    if (format == 32 && i >= 0 && i < 5) {
        const long l = reinterpret_cast<const long*>(data.constData())[i];
        v = quint32(l);
    }
    return v;
}

bool PrivateXServer::waitForRootMessages(const std::function<bool(const QList<RootMessage>&)>& done, int ms) {
    const auto take = [this](const XEvent& event) {
        // Always false, so every client message is kept, and the wait ends only when `done` holds
        // over all messages gathered so far, earlier calls included, or at the deadline.
        if (event.type != ClientMessage) return false;
        const XClientMessageEvent& c = event.xclient;
        RootMessage m;
        char* name = ::XGetAtomName(m_connection, c.message_type);
        // The atom name is copied into m.type before Xlib's copy is freed.
        m.type = name;
        ::XFree(name);
        m.window = c.window;
        m.format = c.format;
        if (c.format == 32)
            m.data = QByteArray(reinterpret_cast<const char*>(c.data.l), sizeof c.data.l);
        else
            m.data = QByteArray(c.data.b, sizeof c.data.b);
        m_rootMessages << m;
        return false;
    };
    return readEvents(take, [&] { return done(m_rootMessages); }, ms);
}

void PrivateXServer::end() {
    // Closed before the kill, so the lost server is never seen as a broken connection; a second
    // call finds nothing left to do.
    if (m_connection) ::XCloseDisplay(m_connection);
    m_connection = nullptr;
    if (m_server.state() == QProcess::NotRunning) return;
    m_server.kill();
    m_server.waitForFinished(kStartMs);
}

void PrivateXServer::endUnderOurConnection() {
    m_server.kill();
    m_server.waitForFinished(kStartMs);
    ::XSync(m_connection, 0);
    std::abort(); // Xlib ends the process on a broken connection
}

} // namespace brixolan::test
