/*
 * Starts one of four Wayland compositors headless, with XDG_RUNTIME_DIR pointed at a private
 * temporary folder, and waits until its display socket shows up there. For sway it also waits for
 * the IPC socket and opens a lasting connection (m_events) subscribed to window events. Bytes read
 * from that connection but not yet used are kept in m_input, so events that arrive after start are
 * kept until waitForWindowEvent reads them. tree asks over a separate short connection. start must
 * succeed before socket(), waitForWindowEvent or tree give anything useful.
 */
#include "HeadlessCompositor.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QStandardPaths>

#include <csignal>
#include <cstring>

namespace brixolan::test {

namespace {
// Bounds each single wait: the socket's appearance, connecting, writing, a reply, and the
// process's end.
constexpr int kStartMs = 30000;
// sway's IPC: a subscription, and the type of a window event.
constexpr quint32 kSubscribe = 2;
constexpr quint32 kGetTree = 4;
constexpr quint32 kWindowEvent = 0x80000003;

// The first entry of the folder matching `pattern` that is a socket, once
// one is there.
QString waitForSocket(const QString& folder, const QString& pattern, const QProcess& owner) {
    // The watcher and spy are made before the first listing, and the folder is listed again after
    // each wait, so a socket made in between is still seen.
    QFileSystemWatcher watcher({folder});
    QSignalSpy changed(&watcher, &QFileSystemWatcher::directoryChanged);
    const QDeadlineTimer deadline(kStartMs);
    for (;;) {
        // With the "wayland-*" pattern, a ".lock" file named after the socket would also match;
        // such entries are passed over.
        for (const QFileInfo& entry : QDir(folder).entryInfoList({pattern}, QDir::System)) {
            if (!entry.fileName().endsWith(QLatin1String(".lock"))) return entry.filePath();
        }
        // An empty result means the process ended first or 30 s passed, and start treats it as
        // failure.
        if (owner.state() == QProcess::NotRunning || deadline.hasExpired()) return {};
        // The wait ends on any change or on the deadline; either way the folder is listed again.
        changed.wait(int(deadline.remainingTime()));
    }
}

// The next whole message of sway's IPC `socket` (its type and JSON), read on
// from `input`; false when none comes within `ms`.
bool readMessage(QLocalSocket& socket, QByteArray& input, quint32& type, QByteArray& payload, int ms) {
    // `ms` is the budget for the whole message, however many reads it takes.
    const QDeadlineTimer deadline(ms);
    // "i3-ipc", the payload's length, the type, the payload.
    constexpr qsizetype kHeader = 14;
    for (;;) {
        if (input.size() >= kHeader) {
            quint32 header[2];
            // memcpy from offset 6 avoids an unaligned read; header[0] is the payload length and
            // header[1] the type, both in host byte order.
            std::memcpy(header, input.constData() + 6, sizeof header);
            // Example: a 20-byte payload needs 34 bytes buffered; with only 20 so far, the loop
            // reads on.
            if (input.size() >= kHeader + qsizetype(header[0])) {
                type = header[1];
                payload = input.mid(kHeader, header[0]);
                // Only this message is removed, so a second message that came in the same read
                // stays in `input` for the next call.
                input.remove(0, kHeader + header[0]);
                return true;
            }
        }
        // Checked only after the buffer is tried, so a message already buffered is returned even
        // past the deadline or after a disconnect.
        if (deadline.hasExpired() || socket.state() != QLocalSocket::ConnectedState) return false;
        // At least 1 ms, since the deadline may run out between the check and this call.
        socket.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime())));
        input += socket.readAll();
    }
}
} // namespace

// The event socket is aborted, dropping it at once without waiting for pending data, before the
// compositor is killed.
HeadlessCompositor::~HeadlessCompositor() {
    m_events.abort();
    kill();
}

bool HeadlessCompositor::start(QString& why) {
    // Indexed by m_kind, so this order must match the Kind enum.
    const char* const names[] = {"weston", "sway", "mutter", "kwin_wayland"};
    const QString name = QLatin1String(names[m_kind]);
    QString program = QStandardPaths::findExecutable(name);
    if (program.isEmpty()) {
        why = name + QStringLiteral(" is not installed (scripts/setup.sh --with-tests installs it)");
        return false;
    }
    // The runtime folder is made owner-only before it is handed over as XDG_RUNTIME_DIR.
    if (!m_runtime.isValid() ||
        !QFile::setPermissions(m_runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)) {
        why = QStringLiteral("no runtime folder for ") + name;
        return false;
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
    // Without these, the compositor sees no display of the session the tests run in.
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.remove(QStringLiteral("DISPLAY"));
    QStringList arguments;
    QString pattern;
    if (m_kind == Weston) {
        arguments = {QStringLiteral("--backend=headless-backend.so"),
                     QStringLiteral("--socket=brixolan-test"), QStringLiteral("--no-config")};
        pattern = QStringLiteral("brixolan-test");
    } else if (m_kind == Mutter) {
        // mutter asserts that it has a session bus.
        arguments = {QStringLiteral("--"),           program,
                     QStringLiteral("--headless"),   QStringLiteral("--wayland"),
                     QStringLiteral("--no-x11"),     QStringLiteral("--virtual-monitor"),
                     QStringLiteral("1024x768"),     QStringLiteral("--wayland-display"),
                     QStringLiteral("brixolan-test")};
        // mutter's own path is already in `arguments` after "--"; from here on, the program run is
        // dbus-run-session.
        program = QStandardPaths::findExecutable(QStringLiteral("dbus-run-session"));
        if (program.isEmpty()) {
            why = QStringLiteral(
                "dbus-run-session is not installed (scripts/setup.sh --with-tests installs it)");
            return false;
        }
        env.insert(QStringLiteral("HOME"), m_runtime.path());
        pattern = QStringLiteral("brixolan-test");
    } else if (m_kind == KWin) {
        // Debian gives the program a file capability (CAP_SYS_RESOURCE)
        // that a container's bounding set may lack, and then its exec fails:
        // a copy has none. Its name must end as the program's, or its own
        // Qt platform plugin refuses to load.
        const QString copy = m_runtime.filePath(name);
        if (!QFile::copy(program, copy) || !QFile::setPermissions(copy, QFile::ReadOwner | QFile::ExeOwner)) {
            why = QStringLiteral("cannot copy kwin_wayland");
            return false;
        }
        program = copy;
        arguments = {QStringLiteral("--virtual"), QStringLiteral("--socket"), QStringLiteral("brixolan-test"),
                     QStringLiteral("--no-lockscreen")};
        env.insert(QStringLiteral("HOME"), m_runtime.path());
        // The test's own Qt platform choice is not passed on to kwin.
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        pattern = QStringLiteral("brixolan-test");
    } else {
        // A window that asks with a valid token is given the focus (the
        // default marks it urgent only).
        const QString config = m_runtime.filePath(QStringLiteral("config"));
        QFile file(config);
        if (!file.open(QIODevice::WriteOnly) || file.write("focus_on_window_activation focus\n") < 0) {
            why = QStringLiteral("cannot write sway's configuration");
            return false;
        }
        file.close();
        arguments = {QStringLiteral("-c"), config};
        // Headless outputs, no input devices, and the pixman software renderer.
        env.insert(QStringLiteral("WLR_BACKENDS"), QStringLiteral("headless"));
        env.insert(QStringLiteral("WLR_LIBINPUT_NO_DEVICES"), QStringLiteral("1"));
        env.insert(QStringLiteral("WLR_RENDERER"), QStringLiteral("pixman"));
        // sway names its socket itself, so any "wayland-" name is accepted.
        pattern = QStringLiteral("wayland-*");
    }
    m_process.setProcessEnvironment(env);
    // Merged, so the failure text below has stderr as well as stdout.
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    m_process.start(program, arguments);
    m_socket = waitForSocket(m_runtime.path(), pattern, m_process);
    if (m_socket.isEmpty()) {
        why = name + QStringLiteral(" did not start: ") +
              QString::fromLocal8Bit(m_process.readAll().right(2000));
        return false;
    }
    if (m_kind != Sway) return true;
    const QString ipc = waitForSocket(m_runtime.path(), QStringLiteral("sway-ipc.*.sock"), m_process);
    // Kept even when empty; tree connects to it.
    m_ipc = ipc;
    if (ipc.isEmpty()) {
        why = QStringLiteral("sway has no IPC socket");
        return false;
    }
    // Subscribed to window events once sway has said so. Its socket's name
    // may be there a moment before it listens: tried again until then, each
    // time it says something.
    const QDeadlineTimer listening(kStartMs);
    for (;;) {
        m_events.connectToServer(ipc);
        // Leaves on success, on the deadline or when sway has ended; a failed connection shows up
        // in the second waitForConnected below.
        if (m_events.waitForConnected(kStartMs) || listening.hasExpired() ||
            m_process.state() == QProcess::NotRunning)
            break;
        m_process.waitForReadyRead(100);
    }
    // Magic, payload length (10) and type 2 are put in front; the payload is appended at the
    // write.
    const QByteArray subscribe = "[\"window\"]";
    QByteArray message = QByteArrayLiteral("i3-ipc");
    const quint32 header[2] = {quint32(subscribe.size()), kSubscribe};
    message.append(reinterpret_cast<const char*>(header), sizeof header);
    quint32 type = 0;
    QByteArray reply;
    const bool sent = m_events.waitForConnected(kStartMs) && m_events.write(message + subscribe) > 0 &&
                      m_events.waitForBytesWritten(kStartMs);
    // sway answers a subscription with the same type and a JSON object whose success is true; the
    // reply is checked only for the text "true".
    if (!sent || !nextMessage(type, reply, kStartMs) || type != kSubscribe || !reply.contains("true")) {
        why = QStringLiteral("sway's window events cannot be watched: ") + m_events.errorString();
        return false;
    }
    return true;
}

// m_input is shared by every call, so what a read takes in beyond one message is returned by the
// next call.
bool HeadlessCompositor::nextMessage(quint32& type, QByteArray& payload, int ms) {
    return readMessage(m_events, m_input, type, payload, ms);
}

bool HeadlessCompositor::waitForWindowEvent(
    const std::function<bool(const QString& change, const QJsonObject& container)>& wanted, int ms) {
    const QDeadlineTimer deadline(ms);
    quint32 type = 0;
    QByteArray payload;
    // The remaining time is clamped to 0, so after the deadline the messages already buffered are
    // still looked at before it gives up.
    while (nextMessage(type, payload, int(qMax<qint64>(0, deadline.remainingTime())))) {
        // Other messages are read and dropped.
        if (type != kWindowEvent) continue;
        // A payload that is not JSON gives an empty object, so `wanted` sees an empty change and
        // container.
        const QJsonObject event = QJsonDocument::fromJson(payload).object();
        if (wanted(event.value(QLatin1String("change")).toString(),
                   event.value(QLatin1String("container")).toObject()))
            return true;
    }
    return false;
}

QJsonObject HeadlessCompositor::tree(QString& why) {
    // A connection of its own, so the reply is not mixed into the event stream on m_events.
    QLocalSocket ipc;
    ipc.connectToServer(m_ipc);
    QByteArray message = QByteArrayLiteral("i3-ipc");
    // A request with no payload: length 0.
    const quint32 header[2] = {0, kGetTree};
    message.append(reinterpret_cast<const char*>(header), sizeof header);
    if (!ipc.waitForConnected(kStartMs) || ipc.write(message) < 0 || !ipc.waitForBytesWritten(kStartMs)) {
        why = QStringLiteral("sway's tree cannot be asked: ") + ipc.errorString();
        return {};
    }
    QByteArray input, payload;
    quint32 type = 0;
    // The reply is read into a local buffer, which is dropped afterwards.
    if (!readMessage(ipc, input, type, payload, kStartMs) || type != kGetTree) {
        why = QStringLiteral("sway's tree did not come");
        return {};
    }
    return QJsonDocument::fromJson(payload).object();
}

void HeadlessCompositor::kill() {
    // A second call, or the destructor after kill, does nothing.
    if (m_process.state() == QProcess::NotRunning) return;
    if (m_kind == Mutter) {
        // dbus-run-session's children: the bus and mutter.
        const qint64 session = m_process.processId();
        // /proc lists the main thread's child ids, separated by spaces.
        QFile children(QStringLiteral("/proc/%1/task/%1/children").arg(session));
        if (children.open(QIODevice::ReadOnly)) {
            for (const QByteArray& pid : children.readAll().trimmed().split(' ')) {
                QFile name(QStringLiteral("/proc/%1/comm").arg(QString::fromLatin1(pid)));
                // Only children whose comm is "mutter" are killed, not the session bus.
                if (name.open(QIODevice::ReadOnly) && name.readAll().trimmed() == "mutter")
                    ::kill(pid_t(pid.toLongLong()), SIGKILL);
            }
        }
        // It ends once its command has ended, and ends the bus.
        if (m_process.waitForFinished(kStartMs)) return;
    }
    // For the other kinds, or when dbus-run-session did not end within 30 s.
    m_process.kill();
    m_process.waitForFinished(kStartMs);
}

} // namespace brixolan::test
