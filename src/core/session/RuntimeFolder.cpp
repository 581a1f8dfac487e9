#include "core/session/RuntimeFolder.h"

#include "core/storage/FileOpen.h"
#include "core/storage/RawPaths.h"
#include "core/storage/UserFolders.h"

#include <QMutex>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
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

// An own folder's name before its random part: `runtime-<user>.`.
QByteArray ownFolderPrefix() {
    const passwd* user = ::getpwuid(::geteuid());
    return "runtime-" +
           (user && user->pw_name ? QByteArray(user->pw_name) : QByteArray::number(::geteuid())) + '.';
}

// Whether the name leads to the folder open on `fd`, itself.
bool stillLeadsTo(int at, const QByteArray& name, int fd) {
    struct stat named = {}, held = {};
    return ::fstatat(at, name.constData(), &named, AT_SYMLINK_NOFOLLOW) == 0 && ::fstat(fd, &held) == 0 &&
           named.st_dev == held.st_dev && named.st_ino == held.st_ino;
}

QMutex g_ownMutex;
QByteArray g_own;
// The own folder, open and held while this process uses it.
int g_ownFd = -1;

void letOwnGo() {
    if (g_ownFd >= 0) ::close(g_ownFd);
    g_ownFd = -1;
    g_own.clear();
}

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
    letOwnGo();
    // A later copy's sweep may remove a folder made here before it is held:
    // one is then made anew.
    for (int made = 0; made < 3; ++made) {
        // mkdtemp makes the folder 0700 under a random name, and never takes
        // one that is there already.
        QByteArray folder = temp + (temp == "/" ? "" : "/") + ownFolderPrefix() + "XXXXXX";
        if (!::mkdtemp(folder.data())) return {};
        // 0700 whatever the umask left, through the folder itself.
        const int fd =
            FileOpen::retrying(folder.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) continue;
        if (::fchmod(fd, 0700) != 0) {
            ::close(fd);
            return {};
        }
        // Held for the sweep of later copies; a file system without flock
        // holds nothing, and such a sweep removes nothing.
        ::flock(fd, LOCK_SH);
        if (stillOurs(folder) && stillLeadsTo(AT_FDCWD, folder, fd)) {
            g_own = folder;
            g_ownFd = fd;
            return g_own;
        }
        ::close(fd);
    }
    return {};
}

void removeOwn() {
    const QMutexLocker lock(&g_ownMutex);
    if (g_own.isEmpty()) return;
    ::rmdir(g_own.constData());
    letOwnGo();
}

void removeLeftBehind(const std::function<bool(const QByteArray& item)>& leftBehind) {
    const QByteArray temp = temporaryFolder();
    const int tempFd = FileOpen::retrying(temp.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (tempFd < 0) return;
    const QByteArray prefix = ownFolderPrefix();
    // mkdtemp's six characters.
    constexpr qsizetype kRandomPart = 6;
    for (const QByteArray& name : RawPaths::namesIn(tempFd)) {
        if (!name.startsWith(prefix) || name.size() != prefix.size() + kRandomPart) continue;
        const int fd = ::openat(tempFd, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat st = {};
        // Held by a living process (this one's own included), or not such a folder: left.
        const bool ours = ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() &&
                          (st.st_mode & 07777) == 0700 && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
                          stillLeadsTo(tempFd, name, fd);
        const QByteArray folder = temp + (temp == "/" ? "" : "/") + name;
        const QList<QByteArray> items = ours ? RawPaths::namesIn(fd) : QList<QByteArray>();
        bool gone = ours;
        for (const QByteArray& item : items) {
            struct stat is = {};
            gone = gone && ::fstatat(fd, item.constData(), &is, AT_SYMLINK_NOFOLLOW) == 0 &&
                   (S_ISSOCK(is.st_mode) || S_ISREG(is.st_mode)) && leftBehind(folder + '/' + item);
        }
        if (gone) {
            for (const QByteArray& item : items)
                ::unlinkat(fd, item.constData(), 0);
            ::unlinkat(tempFd, name.constData(), AT_REMOVEDIR);
        }
        ::close(fd);
    }
    ::close(tempFd);
}

} // namespace brixolan::RuntimeFolder
