#include "core/files/RuntimeFolder.h"

#include "core/files/UserFolders.h"

#include <cerrno>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace brixolan::RuntimeFolder {

namespace {

// Made when missing (its parent is not), and taken only when it is a folder
// of this user's; its mode is put right.
bool usable(const QByteArray& folder) {
    if (!folder.startsWith('/')) return false;
    if (::mkdir(folder.constData(), 0700) != 0 && errno != EEXIST) return false;
    struct stat st = {};
    if (::stat(folder.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid())
        return false;
    return (st.st_mode & 07777) == 0700 || ::chmod(folder.constData(), 0700) == 0;
}

QByteArray fallback() {
    QByteArray temp = qgetenv("TMPDIR");
    if (!temp.startsWith('/')) temp = "/tmp";
    while (temp.size() > 1 && temp.endsWith('/'))
        temp.chop(1);
    const passwd* user = ::getpwuid(::geteuid());
    const QByteArray name =
        user && user->pw_name ? QByteArray(user->pw_name) : QByteArray::number(::geteuid());
    return temp + (temp == "/" ? "" : "/") + "runtime-" + name;
}

} // namespace

QByteArray path() {
    const QByteArray fromEnvironment = UserFolders::runtimeFolder();
    if (usable(fromEnvironment)) return fromEnvironment;
    const QByteArray folder = fallback();
    return usable(folder) ? folder : QByteArray();
}

} // namespace brixolan::RuntimeFolder
