#include "core/storage/RuntimeFolder.h"

#include "core/storage/FileOpen.h"
#include "core/storage/UserFolders.h"

#include <cerrno>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace brixolan::RuntimeFolder {

namespace {

// A folder of this user's that is 0700 already, or one made now (given
// 0700 whatever the umask left). Anything else is left exactly as it is: a
// folder shared on purpose (/tmp, a group's) keeps its mode, and is not used.
bool usable(const QByteArray& folder) {
    if (!folder.startsWith('/')) return false;
    const bool made = ::mkdir(folder.constData(), 0700) == 0;
    if (!made && errno != EEXIST) return false;
    const int fd = FileOpen::retrying(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st = {};
    const bool ours = ::fstat(fd, &st) == 0 && st.st_uid == ::geteuid() &&
                      ((st.st_mode & 07777) == 0700 || (made && ::fchmod(fd, 0700) == 0));
    ::close(fd);
    return ours;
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
