#pragma once

// An X server of the test's own (Xvfb), that the test ends to take the
// display away from whoever uses it, and a connection of the test's own to
// it, through Xlib.

#include <QProcess>
#include <QString>

struct _XDisplay;

namespace brixolan::test {

class PrivateXServer {
public:
    ~PrivateXServer();

    // Started, with a connection of ours that sees every window mapped; false,
    // saying why, where Xvfb is not installed or does not start.
    bool start(QString& why);
    QString display() const { return m_display; }

    // Waits for a top-level window to be mapped (a program's window shown);
    // false when none is within `ms`.
    bool waitForAWindowShown(int ms);

    // Ends the server at once (SIGKILL), as a crash does; our connection is
    // closed first, so that this process goes on.
    void end();

    // Sets this process's Xlib I/O error handler to one that ends it with
    // `status` at once, as GTK's does (with 1).
    static void endOnIOErrorWith(int status);

    // Ends the server under our connection and makes a request on it: Xlib
    // then calls this process's I/O error handler, which never returns.
    [[noreturn]] void endUnderOurConnection();

private:
    QProcess m_server;
    QString m_display;
    _XDisplay* m_connection = nullptr;
};

} // namespace brixolan::test
