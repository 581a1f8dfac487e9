#pragma once

// A Wayland compositor of the test's own, headless, in a runtime folder of
// its own: Weston (which runs as root), or sway (which refuses root: under
// root, run the row as nobody), with sway's own view of its windows.

#include <QJsonObject>
#include <QLocalSocket>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <functional>

namespace brixolan::test {

class HeadlessCompositor {
public:
    enum Kind { Weston, Sway };
    explicit HeadlessCompositor(Kind kind) : m_kind(kind) {}
    ~HeadlessCompositor();

    // Started and taking clients; false, saying why, where it is not
    // installed or does not start.
    bool start(QString& why);
    // Its socket's whole path, for WAYLAND_DISPLAY.
    QString socket() const { return m_socket; }

    // Ends it at once (SIGKILL), as a crash does.
    void kill();

    // Sway: waits for a window event (its "change" and container) for which
    // `wanted` holds; false when none comes within `ms`. Events are watched
    // from the start on, and each is looked at once.
    bool
    waitForWindowEvent(const std::function<bool(const QString& change, const QJsonObject& container)>& wanted,
                       int ms);

private:
    Kind m_kind;
    QTemporaryDir m_runtime;
    QProcess m_process;
    // sway's window events, over its IPC socket.
    QLocalSocket m_events;
    QByteArray m_input;
    // The next whole message of the IPC socket (its type and JSON), false
    // when none comes by the deadline.
    bool nextMessage(quint32& type, QByteArray& payload, int ms);
    QString m_socket;
};

} // namespace brixolan::test
