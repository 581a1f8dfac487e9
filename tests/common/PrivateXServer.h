#pragma once

// An X server of the test's own (Xvfb), that the test ends to take the
// display away from whoever uses it, and a connection of the test's own to
// it, through Xlib.

#include <QList>
#include <QProcess>
#include <QString>

#include <functional>

union _XEvent; // Xlib's XEvent

struct _XDisplay;

namespace brixolan::test {

// A client message sent to the root window: a request to the window
// manager, or a piece of a startup notification.
struct RootMessage {
    QByteArray type;      // its atom's name
    unsigned long window; // the window it is about
    int format;           // 8 or 32
    QByteArray data;      // its 20 bytes
    quint32 value(int i) const; // the i-th 32-bit value
};

class PrivateXServer {
public:
    ~PrivateXServer();

    // Started, with a connection of ours that sees every window mapped; false,
    // saying why, where Xvfb is not installed or does not start. Its one
    // screen is `screen` ("1280x1024" unless said).
    bool start(QString& why, const QString& screen = QStringLiteral("1280x1024"));
    QString display() const { return m_display; }

    // Waits for a top-level window to be mapped (a program's window shown);
    // false when none is within `ms`.
    bool waitForAWindowShown(int ms);
    // The last window seen shown.
    unsigned long shownWindow() const { return m_shown; }
    // Waits for whichever comes first: a top-level window mapped (a box), or
    // `window` unmapped (its program ended, or hid it); Nothing when neither
    // within `ms`.
    enum class Change { Nothing, Shown, Gone };
    Change waitForAWindowShownOrGone(unsigned long window, int ms);
    // Gives `window` the keyboard's focus, then sends it a press and a
    // release of the key `keysym` (Xlib's name: "q"), with Control held
    // when `control` is; false when the key is not on the keyboard.
    bool pressKey(unsigned long window, const char* keysym, bool control);

    // Waits until `done` holds for the client messages sent to the root
    // window so far, each kept as it comes; false when not within `ms`.
    bool waitForRootMessages(const std::function<bool(const QList<RootMessage>&)>& done, int ms);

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
    // Reads the connection's events until `stopAt` takes one, or `done` says
    // so once they are read, or `ms` is over.
    bool readEvents(const std::function<bool(const union _XEvent&)>& stopAt, const std::function<bool()>& done,
                    int ms);
    QProcess m_server;
    QString m_display;
    _XDisplay* m_connection = nullptr;
    unsigned long m_shown = 0;
    QList<RootMessage> m_rootMessages;
};

} // namespace brixolan::test
