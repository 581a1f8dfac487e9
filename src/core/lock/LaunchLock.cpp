// The launch's lock on the data folder and its lock file.

#include "core/lock/LaunchLock.h"

#include "core/storage/FileOpen.h"
#include "core/storage/RawPaths.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace brixolan {

namespace {

bool sameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// The lock file in the open folder, made if needed, for reading and
// writing, else for reading only. Never through a link (a game run as root
// with this user's HOME would make or open whatever it points at), never
// waiting (a FIFO without a writer), and only a regular file: anything else
// is a file this user cannot use. Never inherited by a program that this one
// starts. Made by root in another user's data folder, it is that user's,
// whose next copy writes its record there: given from the same descriptor.
int openLockFile(int folder, const QByteArray& name) {
    int fd = FileOpen::regularAt(folder, name.constData(), O_RDWR | O_CREAT | O_EXCL, 0600);
    if (fd >= 0) {
        if (FileOpen::giveToFoldersOwner(fd, folder) != 0) {
            // Root's file would keep the folder's owner from recording a copy.
            ::unlinkat(folder, name.constData(), 0);
            ::close(fd);
            return -1;
        }
        return fd;
    }
    if (errno != EEXIST) return FileOpen::regularAt(folder, name.constData(), O_RDONLY);
    fd = FileOpen::regularAt(folder, name.constData(), O_RDWR | O_CREAT, 0600);
    return fd >= 0 ? fd : FileOpen::regularAt(folder, name.constData(), O_RDONLY);
}

LaunchLock::Result lockAlone(int fd) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return LaunchLock::Result::Taken;
    return errno == EWOULDBLOCK || errno == EINTR ? LaunchLock::Result::Held : LaunchLock::Result::Unavailable;
}

} // namespace

LaunchLock::LaunchLock(QString lockPath) : m_lockPath(std::move(lockPath)) {
    if (m_lockPath.isEmpty()) return;
    const QByteArray bytes = RawPaths::bytes(m_lockPath);
    const qsizetype slash = bytes.lastIndexOf('/');
    m_lockName = bytes.mid(slash + 1);
    m_folderPath = RawPaths::text(slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : bytes.left(slash));
    m_folder = DataFolderHandle::open(m_folderPath);
}

LaunchLock::~LaunchLock() {
    // The file stays: a launch may have it open already, and would lock a
    // file that no longer has a name. The folder's descriptor goes with its
    // lock.
    if (m_lockFd >= 0) ::close(m_lockFd);
}

LaunchLock::Result LaunchLock::tryTake() {
    if (m_held) return Result::Taken;
    if (m_lockPath.isEmpty() || m_lockName.isEmpty() || !m_folder.isOpen()) return Result::Unavailable;
    // A flock, not a classic fcntl lock, which any close() of that file in
    // the process would drop. The folder decides on this machine: another
    // user's file, a link or a FIFO in it changes nothing, and no lock list
    // has to be trusted. Where another folder took its name while this
    // launch waited, that one is found and locked instead: the old one is
    // what no later launch finds.
    Result folderLock = Result::Held;
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (!m_folder.isOpen()) return Result::Unavailable;
        folderLock = m_folderLocked ? Result::Taken : lockAlone(m_folder.fd.get());
        if (folderLock == Result::Held) return Result::Held;
        m_folderLocked = folderLock == Result::Taken;
        if (!m_folder.replacedByAnotherFolder()) break;
        if (m_folderLocked) ::flock(m_folder.fd.get(), LOCK_UN);
        m_folderLocked = false;
        if (m_lockFd >= 0) ::close(m_lockFd);
        m_lockFd = -1;
        m_folder = DataFolderHandle::reopen(m_folderPath);
        folderLock = Result::Held;
    }
    if (folderLock == Result::Held) return Result::Held;
    const int folder = m_folder.fd.get();
    // The file too: copies of earlier versions lock it alone, and on NFS a
    // lock on a folder stays on its machine, while Linux emulates a flock on
    // a file open for writing with a lock on the server that reaches other
    // machines too (unless the mount uses nolock or local_lock). A file this
    // user cannot open leaves the folder's lock alone. Taken only if its name
    // still leads to the locked file, else the new one is locked instead.
    Result file = Result::Held;
    for (int attempt = 0; attempt < 2 && file == Result::Held; ++attempt) {
        if (m_lockFd < 0) m_lockFd = openLockFile(folder, m_lockName);
        if (m_lockFd < 0) {
            file = Result::Unavailable;
            break;
        }
        file = lockAlone(m_lockFd);
        if (file != Result::Taken) break;
        struct stat locked = {};
        struct stat named = {};
        if (::fstat(m_lockFd, &locked) == 0 &&
            ::fstatat(folder, m_lockName.constData(), &named, AT_SYMLINK_NOFOLLOW) == 0 && sameFile(locked, named))
            break;
        ::close(m_lockFd);
        m_lockFd = -1;
        file = Result::Held;
    }
    if (file == Result::Held) {
        // Its copy runs: the other launches may take their turns meanwhile.
        if (m_folderLocked) ::flock(folder, LOCK_UN);
        m_folderLocked = false;
        return Result::Held;
    }
    // A file system that refuses every lock.
    if (folderLock == Result::Unavailable && file == Result::Unavailable) return Result::Unavailable;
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
    if (m_lockName.isEmpty() || !m_folder.isOpen()) return {};
    const int fd = FileOpen::regularAt(m_folder.fd.get(), m_lockName.constData(), O_RDONLY);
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
