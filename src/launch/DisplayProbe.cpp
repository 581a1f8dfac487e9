#include "launch/DisplayProbe.h"

#include "launch/PlatformPlugins.h"
#include "launch/WaylandAnswer.h"
#include "launch/XDisplayAnswer.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <unistd.h>

namespace brixolan::DisplayProbe {

namespace {

// The platforms Qt 6.4 tries, in its order: QT_QPA_PLATFORM's list (when it
// is not empty) as Qt splits it, each entry's name before its arguments,
// empty ones skipped, names lowered (Qt reads the bytes as Latin-1); else
// Wayland first where a compositor is announced, then X (the default
// platform of Debian's Qt).
QStringList platforms() {
    const QByteArray asked = qgetenv("QT_QPA_PLATFORM");
    if (asked.isEmpty()) {
        QStringList order;
        if (qEnvironmentVariableIsSet("WAYLAND_DISPLAY") || qgetenv("XDG_SESSION_TYPE") == "wayland")
            order << QStringLiteral("wayland");
        order << QStringLiteral("xcb");
        return order;
    }
    QStringList names;
    for (const QString& entry : QString::fromLatin1(asked).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QStringList parts = entry.split(QLatin1Char(':'), Qt::SkipEmptyParts);
        if (!parts.isEmpty()) names << parts.first().toLower();
    }
    return names;
}

// The X connection that answered the launch, kept until Qt has its own.
int g_held = -1;

// What one platform's start comes to.
enum class Start {
    Starts,
    Fails, // Qt goes on to the next
    Stops, // Qt goes no further: it ends, hangs, or is not one to try
};
struct Tried {
    Start start;
    QByteArray why;
};

// The X server as libxcb finds it from DISPLAY.
Tried x(bool hold, int& connection, int withinMs) {
    const bool waylandNamed = qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
    if (!qEnvironmentVariableIsSet("DISPLAY"))
        return {Start::Fails,
                waylandNamed ? "DISPLAY is not set" : "neither DISPLAY nor WAYLAND_DISPLAY is set"};
    const QByteArray display = qgetenv("DISPLAY");
    if (display.isEmpty())
        return {Start::Fails,
                waylandNamed ? "DISPLAY is empty" : "DISPLAY is empty, and WAYLAND_DISPLAY is not set"};
    using Is = XDisplayAnswer::Answer::Is;
    const XDisplayAnswer::Answer answer = XDisplayAnswer::ask(display, withinMs);
    if (answer.is == Is::Answering) {
        if (hold)
            connection = answer.fd;
        else
            ::close(answer.fd);
        return {Start::Starts, {}};
    }
    return {answer.is == Is::Stops ? Start::Stops : Start::Fails, answer.why};
}

Tried wayland(int withinMs) {
    using Is = WaylandAnswer::Answer::Is;
    const WaylandAnswer::Answer answer = WaylandAnswer::ask(withinMs);
    const Start start = answer.is == Is::Answering ? Start::Starts
                        : answer.is == Is::Stops   ? Start::Stops
                                                   : Start::Fails;
    return {start, answer.why};
}

// One platform by its name: its plugin found and loaded where Qt would,
// and its display's answer.
Tried tryPlatform(const QString& name, const QStringList& folders, bool hold, int& connection, int withinMs) {
    const QByteArray quoted = '"' + name.toLatin1() + '"';
    const bool isX = name == QLatin1String("xcb");
    const bool isWayland = name.startsWith(QLatin1String("wayland"));
    // Offscreen shows nothing either, but draws each window whole: it is
    // the platform of the game's own checks and captures. Minimal starts with
    // a screen too small for the game, and no box on it can be seen.
    const bool needsNone = name == QLatin1String("offscreen");
    const QString plugin = PlatformPlugins::find(name, folders);
    if (plugin.isEmpty()) return {Start::Fails, "no Qt platform plugin " + quoted + " is installed"};
    if (name == QLatin1String("minimal"))
        return {Start::Stops, "the Qt platform " + quoted + " shows the game on no screen"};
    if (!isX && !isWayland && !needsNone)
        return {Start::Stops, "the Qt platform " + quoted + " is not one Brixolan runs on"};
    const Tried display = isX         ? x(hold, connection, withinMs)
                          : isWayland ? wayland(withinMs)
                                      : Tried{Start::Starts, {}};
    if (display.start != Start::Starts) return display;
    const QString notLoaded = PlatformPlugins::load(plugin);
    if (notLoaded.isEmpty()) return display;
    if (connection >= 0) ::close(connection);
    connection = -1;
    return {Start::Fails,
            "the Qt platform plugin " + quoted + " cannot be loaded: " + notLoaded.toLocal8Bit()};
}

// Whether this process can open a descriptor at all: without one, nothing
// could be looked for, and a display would be said not to answer.
std::optional<QByteArray> outOfDescriptors() {
    const int fd = ::open("/", O_PATH | O_CLOEXEC);
    if (fd >= 0) {
        ::close(fd);
        return std::nullopt;
    }
    if (errno != EMFILE && errno != ENFILE) return std::nullopt;
    return QByteArray("no display could be tried: ") + std::strerror(errno);
}

// The platforms in Qt's order until one would start, or Qt would go no further.
Finding probe(bool hold, int withinMs) {
    if (const std::optional<QByteArray> none = outOfDescriptors()) return {false, *none};
    const QStringList folders = PlatformPlugins::folders();
    QList<QByteArray> unanswered;
    for (const QString& name : platforms()) {
        int connection = -1;
        const Tried tried = tryPlatform(name, folders, hold, connection, withinMs);
        if (tried.start == Start::Starts) {
            if (hold) g_held = connection;
            return {true, {}};
        }
        if (!unanswered.contains(tried.why)) unanswered << tried.why;
        if (tried.start == Start::Stops) break;
    }
    if (unanswered.isEmpty()) return {false, "QT_QPA_PLATFORM names no platform"};
    return {false, unanswered.join("; ")};
}

} // namespace

Finding look(int withinMs) {
    return probe(false, withinMs);
}

const Finding& atLaunch() {
    static const Finding finding = probe(true, kAnswerMs);
    return finding;
}

void letGo() {
    if (g_held >= 0) ::close(g_held);
    g_held = -1;
}

} // namespace brixolan::DisplayProbe
