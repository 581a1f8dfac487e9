// The launch's lock on the data folder and its lock file.

#include "core/lock/LaunchLock.h"

#include "core/storage/FileOpen.h"
#include "core/storage/RawPaths.h"

#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace brixolan {

namespace {

bool sameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// The data folder itself: nothing to make, to own, to follow or to fill, and
// it can be locked where no file can be made (a read-only folder).
int openFolder(const QByteArray& path) {
    return ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

// The lock file, made if needed, for reading and writing, else for reading
// only. Never through a link (a game run as root with this user's HOME would
// make or open whatever it points at), never waiting (a FIFO without a
// writer), and only a regular file: anything else is a file this user
// cannot use. Never inherited by a program that this one starts. Made by
// root in another user's data folder (open on `folder`), it is that user's,
// whose next copy writes its record there.
int openLockFile(const QByteArray& path, int folder) {
    int fd = FileOpen::regular(path, O_RDWR | O_CREAT | O_EXCL, 0600);
    if (fd >= 0) {
        FileOpen::giveToFoldersOwner(fd, folder);
        return fd;
    }
    if (errno != EEXIST) return FileOpen::regular(path, O_RDONLY);
    fd = FileOpen::regular(path, O_RDWR | O_CREAT, 0600);
    return fd >= 0 ? fd : FileOpen::regular(path, O_RDONLY);
}

} // namespace

LaunchLock::LaunchLock(QString lockPath) : m_lockPath(std::move(lockPath)) {}

LaunchLock::~LaunchLock() {
    // The file stays: a launch may have it open already, and would lock a
    // file that no longer has a name.
    if (m_lockFd >= 0) ::close(m_lockFd);
    if (m_folderFd >= 0) ::close(m_folderFd);
}

LaunchLock::Result LaunchLock::tryTake() {
    if (m_held) return Result::Taken;
    if (m_lockPath.isEmpty()) return Result::Unavailable;
    // A flock, not a classic fcntl lock, which any close() of that file in
    // the process would drop. Locks what the name leads to, through fd
    // (opened now if it is not yet); taken only if the name still leads to
    // the locked item: one replaced while this launch waited would leave it
    // locking what no later launch opens, so the new one is locked instead.
    const auto lockByName = [](int& fd, const QByteArray& path, const auto& open) {
        for (int attempt = 0; attempt < 2; ++attempt) {
            if (fd < 0) fd = open(path);
            if (fd < 0) return Result::Unavailable;
            if (::flock(fd, LOCK_EX | LOCK_NB) != 0)
                return errno == EWOULDBLOCK || errno == EINTR ? Result::Held : Result::Unavailable;
            struct stat locked = {};
            struct stat named = {};
            if (::fstat(fd, &locked) == 0 && ::stat(path.constData(), &named) == 0 && sameFile(locked, named))
                return Result::Taken;
            ::close(fd);
            fd = -1;
        }
        return Result::Held;
    };
    // The folder decides on this machine: another user's file, a link or a
    // FIFO in it changes nothing, and no lock list has to be trusted.
    const Result folder =
        lockByName(m_folderFd, RawPaths::bytes(QFileInfo(m_lockPath).absolutePath()), openFolder);
    if (folder == Result::Held) return Result::Held;
    // The file too: copies of earlier versions lock it alone, and on NFS a
    // lock on a folder stays on its machine, while Linux emulates a flock on
    // a file open for writing with a lock on the server that reaches other
    // machines too (unless the mount uses nolock or local_lock). A file this
    // user cannot open leaves the folder's lock alone.
    const Result file = lockByName(m_lockFd, RawPaths::bytes(m_lockPath),
                                   [this](const QByteArray& path) { return openLockFile(path, m_folderFd); });
    if (file == Result::Held) {
        // Its copy runs: the other launches may take their turns meanwhile.
        if (folder == Result::Taken) ::flock(m_folderFd, LOCK_UN);
        return Result::Held;
    }
    // A file system that refuses every lock.
    if (folder == Result::Unavailable && file == Result::Unavailable) return Result::Unavailable;
    m_held = true;
    return Result::Taken;
}

bool LaunchLock::write(const QByteArray& content) {
    if (!m_held || m_lockFd < 0 || (::fcntl(m_lockFd, F_GETFL) & O_ACCMODE) != O_RDWR) return false;
    // Another user's file (root's copy with this user's HOME) is left as it is.
    struct stat st = {};
    if (::fstat(m_lockFd, &st) != 0 || st.st_uid != ::geteuid()) return false;
    // A reader that meets it half written finds no whole record, and reads
    // again on its next turn.
    return ::pwrite(m_lockFd, content.constData(), size_t(content.size()), 0) == content.size() &&
           ::ftruncate(m_lockFd, content.size()) == 0;
}

QByteArray LaunchLock::read(qsizetype maxBytes) const {
    if (m_lockPath.isEmpty()) return {};
    const int fd = FileOpen::regular(RawPaths::bytes(m_lockPath), O_RDONLY);
    if (fd < 0) return {};
    QByteArray content(maxBytes + 1, Qt::Uninitialized);
    qsizetype got = 0;
    while (got < content.size()) {
        const ssize_t n = ::pread(fd, content.data() + got, size_t(content.size() - got), got);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += n;
    }
    ::close(fd);
    content.truncate(got);
    return content;
}

} // namespace brixolan
