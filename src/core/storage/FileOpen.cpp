// Opening a file by name the careful way: again after a signal, and, for a
// file the program keeps its own, a regular file only, never through a link
// at its name and never waiting on a FIFO; and a folder's entries synced.

#include "core/storage/FileOpen.h"

#include "core/storage/RawPaths.h"

#include <QList>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace brixolan::FileOpen {

// One write call, so the line reaches stderr whole; its result is ignored, and a short or failed
// write is not tried again.
void say(const QByteArray& line) {
    [[maybe_unused]] const ssize_t n = ::write(STDERR_FILENO, line.constData(), size_t(line.size()));
}

int retrying(const char* path, int flags, mode_t mode) {
    return retryingAt(AT_FDCWD, path, flags, mode);
}

// Only EINTR starts the open again; any other failure returns -1 with openat's errno left for the
// caller.
int retryingAt(int folder, const char* name, int flags, mode_t mode) {
    int fd;
    do fd = ::openat(folder, name, flags, mode);
    while (fd < 0 && errno == EINTR);
    return fd;
}

QByteArray descriptorPath(int fd) { return "/proc/self/fd/" + QByteArray::number(fd); }

int regular(const QByteArray& path, int flags, mode_t mode, struct stat* info) {
    return regularAt(AT_FDCWD, path.constData(), flags, mode, info);
}

// The flags are always added to the caller's, and the type is checked on the open descriptor with
// fstat, so what is checked is exactly what was opened, not a name looked up twice.
int regularAt(int folder, const char* name, int flags, mode_t mode, struct stat* info) {
    const int fd = retryingAt(folder, name, flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, mode);
    if (fd < 0) return -1;
    struct stat item = {};
    const bool known = ::fstat(fd, &item) == 0;
    if (!known || !S_ISREG(item.st_mode)) {
        // The error is taken before close, which may change errno; an fstat failure keeps its own
        // errno rather than kNotRegularFile.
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

// A descriptor of its own is opened from "." because fsync fails on an O_PATH descriptor.
int syncFolderAt(int folder) {
    const int fd = retryingAt(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return errno;
    const int error = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    return error;
}

// generate() gives 32 bits; rightJustified pads the hex to 8 digits (0xabc becomes "00000abc"), so
// every name matches the pattern removeTemporariesAt looks for.
QByteArray temporaryName() {
    return ".Brixolan-" + QByteArray::number(QRandomGenerator::global()->generate(), 16).rightJustified(8, '0') +
           ".tmp";
}

namespace {
bool g_namedTemporaries = false;
}

void SetNamedTemporariesForTests(bool on) { g_namedTemporaries = on; }

NewFile makeNewFile(int folder, mode_t mode) {
    NewFile made;
    // The unnamed road needs /proc/self/fd, since nameNewFile links the file through it.
    const bool unnamedRoad = !g_namedTemporaries && ::access("/proc/self/fd", X_OK) == 0;
    if (unnamedRoad) {
        made.fd = retryingAt(folder, ".", O_TMPFILE | O_RDWR | O_CLOEXEC, mode);
        if (made.fd >= 0) return made;
        made.error = errno;
        // Only a file system without unnamed files takes the named road.
        if (made.error != EOPNOTSUPP && made.error != EISDIR) return made;
    }
    // O_EXCL fails with EEXIST on a name already there, the only error that tries a fresh name;
    // after 16 collisions `error` is EEXIST.
    for (int attempt = 0; attempt < 16; ++attempt) {
        const QByteArray name = temporaryName();
        made.fd = retryingAt(folder, name.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (made.fd >= 0) {
            made.temporary = name;
            made.error = 0;
            return made;
        }
        made.error = errno;
        if (made.error != EEXIST) break;
    }
    return made;
}

// An unnamed file is linked into the folder through its /proc name with AT_SYMLINK_FOLLOW, which
// links the file the descriptor holds rather than the /proc entry; 16 tries against EEXIST, and
// EEXIST is returned when all collide.
int nameNewFile(NewFile& file, int folder) {
    if (!file.temporary.isEmpty()) return 0;
    const QByteArray self = descriptorPath(file.fd);
    int error = EEXIST;
    for (int attempt = 0; attempt < 16 && error == EEXIST; ++attempt) {
        const QByteArray name = temporaryName();
        error = ::linkat(AT_FDCWD, self.constData(), folder, name.constData(), AT_SYMLINK_FOLLOW) == 0 ? 0 : errno;
        if (error == 0) file.temporary = name;
    }
    return error;
}

void removeTemporariesAt(int folder, bool onlyMine) {
    static const QRegularExpression temporary(QStringLiteral("^\\.Brixolan-[0-9a-f]{8}\\.tmp$"));
    for (const QByteArray& name : RawPaths::namesIn(folder)) {
        struct stat item = {};
        // fromLatin1 maps any byte to a character, so names that are not UTF-8 are still compared;
        // the item is examined without following a link, and a failed unlink is ignored.
        if (temporary.match(QString::fromLatin1(name)).hasMatch() &&
            ::fstatat(folder, name.constData(), &item, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(item.st_mode) &&
            (!onlyMine || item.st_uid == ::geteuid()))
            ::unlinkat(folder, name.constData(), 0);
    }
}

// With fromTheStart, pwrite writes at offset `done` from 0 and leaves the descriptor's offset
// alone; a write of 0 bytes ends the loop as ENOSPC.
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

// The size comes from fstat once: an empty file gives an empty array, and a file grown since is
// read only up to that size.
std::optional<QByteArray> readWhole(int fd, qint64 limit) {
    struct stat item = {};
    if (::fstat(fd, &item) != 0) return std::nullopt;
    if (!S_ISREG(item.st_mode) || item.st_size > limit) {
        errno = S_ISREG(item.st_mode) ? EFBIG : kNotRegularFile;
        return std::nullopt;
    }
    QByteArray bytes(qsizetype(item.st_size), Qt::Uninitialized);
    qint64 done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::pread(fd, bytes.data() + done, size_t(bytes.size() - done), off_t(done));
        if (n < 0 && errno == EINTR) continue;
        if (n == 0) errno = EIO; // shorter than its size said: cut while read
        if (n <= 0) return std::nullopt;
        done += n;
    }
    return bytes;
}

bool isPassing(int error) {
    switch (error) {
    case EMFILE:
    case ENFILE:
    case ENOMEM:
    case ENOBUFS:
    case EINTR:
    case EAGAIN:
    case ETIMEDOUT:
        return true;
    default:
        return false;
    }
}

bool refuses(int error) {
    return error == EACCES || error == EPERM || error == EROFS;
}

// Only a root process gives anything away, and nothing to a folder that root owns itself.
int giveToFoldersOwner(int fd, int folder) {
    if (::geteuid() != 0 || folder < 0) return 0;
    struct stat where = {};
    if (::fstat(folder, &where) != 0) return errno;
    if (where.st_uid == 0) return 0;
    return ::fchown(fd, where.st_uid, where.st_gid) == 0 ? 0 : errno;
}

namespace {
// The reserve: copies of one descriptor of "/", each a slot for a write.
QList<int> g_reserve;
bool g_reserveWanted = false;
int g_reserveSpent = 0;

// The first slot opens "/", each further one copies it, until kReservedDescriptors or the limit
// stops it.
void fillReserve() {
    while (g_reserve.size() < kReservedDescriptors) {
        const int fd = g_reserve.isEmpty() ? retrying("/", O_PATH | O_DIRECTORY | O_CLOEXEC)
                                           : ::fcntl(g_reserve.first(), F_DUPFD_CLOEXEC, 0);
        if (fd < 0) break;
        g_reserve << fd;
    }
    // Never the last ones: the display's toolkit needs a few for a moment (a
    // window's shared memory, a font's file), and at the X display waits
    // forever where it finds none. As many slots go as are missing.
    QList<int> free;
    // These trial copies show how many descriptors are still free. With 3 obtainable, 5 are
    // missing, 5 reserve slots close, and once the trial copies close 8 are free.
    while (!g_reserve.isEmpty() && free.size() < kLeftFree) {
        const int fd = ::fcntl(g_reserve.first(), F_DUPFD_CLOEXEC, 0);
        if (fd < 0) break;
        free << fd;
    }
    for (qsizetype missing = kLeftFree - free.size(); missing > 0 && !g_reserve.isEmpty(); --missing)
        ::close(g_reserve.takeLast());
    for (const int fd : std::as_const(free)) ::close(fd);
}
} // namespace

// While a ReserveSpent lives the reserve is not taken now; the last one's destructor takes it.
void keepReserve() {
    g_reserveWanted = true;
    if (g_reserveSpent == 0) fillReserve();
}

// ReserveSpent objects may nest: only the first one closes the reserve.
ReserveSpent::ReserveSpent() {
    if (g_reserveSpent++ > 0) return;
    for (const int fd : std::as_const(g_reserve)) ::close(fd);
    g_reserve.clear();
}

// Only the last one refills, and only after keepReserve asked for it; errno is kept so the spent
// write's error still reaches its caller.
ReserveSpent::~ReserveSpent() {
    if (--g_reserveSpent == 0 && g_reserveWanted) {
        const int error = errno;
        fillReserve();
        errno = error;
    }
}

} // namespace brixolan::FileOpen
