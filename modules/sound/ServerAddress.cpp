#include "ServerAddress.h"

#include <QFile>

#include <climits>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace brixolan::sound {

namespace {

constexpr char kSystemSocket[] = "/var/run/pulse/native";

bool hasBlank(const QByteArray& s) {
    return s.contains(' ') || s.contains('\t') || s.contains('\n') || s.contains('\r');
}

QByteArray home() {
    if (const QByteArray h = qgetenv("HOME"); !h.isEmpty()) return h;
    const passwd* user = ::getpwuid(::getuid());
    return user && user->pw_dir ? QByteArray(user->pw_dir) : QByteArray();
}

// The first line of the first file that has one, as libpulse reads the
// machine's identity; else the host's name.
QByteArray machineId() {
    for (const char* path : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
        QFile file(QString::fromLatin1(path));
        if (file.open(QIODevice::ReadOnly))
            if (const QByteArray id = file.readLine().trimmed(); !id.isEmpty()) return id;
    }
    char host[HOST_NAME_MAX + 1] = {};
    return ::gethostname(host, sizeof host - 1) == 0 ? QByteArray(host) : QByteArray();
}

// The user's server's socket, or empty where libpulse would look for none.
QByteArray userSocket() {
    if (qEnvironmentVariableIsSet("PULSE_RUNTIME_PATH")) {
        const QByteArray path = qgetenv("PULSE_RUNTIME_PATH");
        return path.isEmpty() ? QByteArray() : path + "/native";
    }
    // An empty one names no folder.
    if (QByteArray folder = qgetenv("XDG_RUNTIME_DIR"); !folder.isEmpty()) {
        struct stat st = {};
        if (::stat(folder.constData(), &st) == 0 && st.st_uid != ::getuid()) return {};
        if (!folder.startsWith('/')) {
            char cwd[PATH_MAX];
            if (::getcwd(cwd, sizeof cwd)) folder = QByteArray(cwd) + '/' + folder;
        }
        return folder + "/pulse/native";
    }
    const QByteArray h = home();
    if (h.isEmpty()) return {};
    QByteArray pulseHome = h + "/.pulse";
    if (::access(pulseHome.constData(), F_OK) != 0) {
        const QByteArray config = qgetenv("XDG_CONFIG_HOME");
        pulseHome = (config.isEmpty() ? h + "/.config" : config) + "/pulse";
    }
    const QByteArray id = machineId();
    return id.isEmpty() ? QByteArray() : pulseHome + '/' + id + "-runtime/native";
}

} // namespace

ServerAddress serverAddress() {
    if (const QByteArray named = qgetenv("PULSE_SERVER"); !named.isEmpty()) return {named, {}};
    const QByteArray user = userSocket();
    // The list's separator is a blank, and a name cannot escape one.
    if (hasBlank(user)) return {{}, "a blank in the runtime folder's name"};
    return {(user.isEmpty() ? QByteArray() : "unix:" + user + ' ') + "unix:" + kSystemSocket, {}};
}

} // namespace brixolan::sound
