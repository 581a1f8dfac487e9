#include "core/storage/RuntimeFolder.h"

#include "core/storage/FileOpen.h"
#include "core/storage/UserFolders.h"

#include <QMutex>

#include <cerrno>
#include <cstdlib>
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

QByteArray temporaryFolder() {
    QByteArray temp = qgetenv("TMPDIR");
    if (!temp.startsWith('/')) temp = "/tmp";
    while (temp.size() > 1 && temp.endsWith('/'))
        temp.chop(1);
    return temp;
}

// Whether the name itself (never what a link there leads to) is a folder
// of this user's, 0700.
bool stillOurs(const QByteArray& folder) {
    struct stat st = {};
    return ::lstat(folder.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() &&
           (st.st_mode & 07777) == 0700;
}

QMutex g_ownMutex;
QByteArray g_own;

} // namespace

QByteArray fromEnvironment() {
    const QByteArray folder = UserFolders::runtimeFolder();
    return usable(folder) ? folder : QByteArray();
}

QByteArray path() {
    if (QByteArray folder = fromEnvironment(); !folder.isEmpty()) return folder;
    const QMutexLocker lock(&g_ownMutex);
    const QByteArray temp = temporaryFolder();
    if (!g_own.isEmpty() && g_own.startsWith(temp + '/') && stillOurs(g_own)) return g_own;
    // mkdtemp makes the folder 0700 under a random name, and never takes one
    // that is there already.
    const passwd* user = ::getpwuid(::geteuid());
    const QByteArray name =
        user && user->pw_name ? QByteArray(user->pw_name) : QByteArray::number(::geteuid());
    QByteArray folder = temp + (temp == "/" ? "" : "/") + "runtime-" + name + ".XXXXXX";
    if (!::mkdtemp(folder.data())) return {};
    // 0700 whatever the umask left, through the folder itself.
    const int fd = FileOpen::retrying(folder.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    const bool private_ = fd >= 0 && ::fchmod(fd, 0700) == 0;
    if (fd >= 0) ::close(fd);
    if (!private_ || !stillOurs(folder)) return {};
    g_own = folder;
    return g_own;
}

void removeOwn() {
    const QMutexLocker lock(&g_ownMutex);
    if (g_own.isEmpty()) return;
    ::rmdir(g_own.constData());
    g_own.clear();
}

} // namespace brixolan::RuntimeFolder
