#pragma once

// A Wayland compositor of the test's own, headless, in a runtime folder of
// its own: Weston (which runs as root), sway (which refuses root: under
// root, run the row as nobody), with sway's own view of its windows, GNOME's
// mutter (on a session bus of its own) or KDE's kwin_wayland.

#include <QJsonObject>
#include <QLocalSocket>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <functional>

namespace brixolan::test {

class HeadlessCompositor {
public:
    enum Kind { Weston, Sway, Mutter, KWin };
    explicit HeadlessCompositor(Kind kind) : m_kind(kind) {}
    ~HeadlessCompositor();

    // Started and taking clients; false, saying why, where it is not
    // installed or does not start.
    bool start(QString& why);
    // Its socket's whole path, for WAYLAND_DISPLAY.
    QString socket() const { return m_socket; }

    // Ends it at once (SIGKILL), as a crash does: the compositor itself, not
    // the session bus it runs under.
    void kill();

    // Sway: waits for a window event (its "change" and container) for which
    // `wanted` holds; false when none comes within `ms`. Events are watched
    // from the start on, and each is looked at once.
    bool
    waitForWindowEvent(const std::function<bool(const QString& change, const QJsonObject& container)>& wanted,
                       int ms);

    // Sway: its tree of outputs, workspaces and windows now (swaymsg -t
    // get_tree), with each window's place; empty, saying why, on failure.
    QJsonObject tree(QString& why);

private:
    Kind m_kind;
    QString m_ipc;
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
