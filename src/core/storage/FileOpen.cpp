// Opening a file by name the careful way: again after a signal, and, for a
// file the program keeps its own, a regular file only, never through a link
// at its name and never waiting on a FIFO; and a folder's entries synced.

#include "core/storage/FileOpen.h"

#include "core/storage/RawPaths.h"

#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace brixolan::FileOpen {

int retrying(const char* path, int flags, mode_t mode) {
    return retryingAt(AT_FDCWD, path, flags, mode);
}

int retryingAt(int folder, const char* name, int flags, mode_t mode) {
    int fd;
    do fd = ::openat(folder, name, flags, mode);
    while (fd < 0 && errno == EINTR);
    return fd;
}

QByteArray descriptorPath(int fd) { return "/proc/self/fd/" + QByteArray::number(fd); }

int regular(const QByteArray& path, int flags, mode_t mode, struct stat* info) {
    const int fd = retrying(path.constData(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, mode);
    if (fd < 0) return -1;
    struct stat item = {};
    const bool known = ::fstat(fd, &item) == 0;
    if (!known || !S_ISREG(item.st_mode)) {
        const int error = known ? kNotRegularFile : errno;
        ::close(fd);
        errno = error;
        return -1;
    }
    if (info) *info = item;
    return fd;
}

QByteArray errorText(int error) {
    if (error == kNotRegularFile) return QByteArrayLiteral("Not a regular file");
    return QByteArray(std::strerror(error));
}

void syncFolderAt(int folder) {
    const int fd = retryingAt(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

QByteArray temporaryName() {
    return ".Brixolan-" + QByteArray::number(QRandomGenerator::global()->generate(), 16).rightJustified(8, '0') +
           ".tmp";
}

void removeTemporariesAt(int folder, bool onlyMine) {
    static const QRegularExpression temporary(QStringLiteral("^\\.Brixolan-[0-9a-f]{8}\\.tmp$"));
    for (const QByteArray& name : RawPaths::namesIn(folder)) {
        struct stat item = {};
        if (temporary.match(QString::fromLatin1(name)).hasMatch() &&
            ::fstatat(folder, name.constData(), &item, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(item.st_mode) &&
            (!onlyMine || item.st_uid == ::geteuid()))
            ::unlinkat(folder, name.constData(), 0);
    }
}

bool writeWhole(int fd, const QByteArray& bytes, bool fromTheStart) {
    qint64 done = 0;
    while (done < bytes.size()) {
        const char* at = bytes.constData() + done;
        const size_t left = size_t(bytes.size() - done);
        const ssize_t n = fromTheStart ? ::pwrite(fd, at, left, off_t(done)) : ::write(fd, at, left);
        if (n < 0 && errno == EINTR) continue;
        if (n == 0) errno = ENOSPC;
        if (n <= 0) return false;
        done += n;
    }
    return true;
}

void giveToFoldersOwner(int fd, int folder) {
    struct stat where = {};
    if (::geteuid() != 0 || folder < 0 || ::fstat(folder, &where) != 0 || where.st_uid == 0) return;
    ::fchown(fd, where.st_uid, where.st_gid);
}

} // namespace brixolan::FileOpen
