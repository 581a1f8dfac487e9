// Writing a preferences file or a saved game in one step, and removing what
// a crash in the middle of such a write left in the data folder.

#include "files/PrefsText.h"
#include "files/OwnedPath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScopeGuard>

#include <acl/libacl.h>
#include <attr/libattr.h>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace brixolan {

namespace Prefs {

namespace {

// The name a new file takes just before it replaces the target. The start-up
// sweep recognises it by this pattern.
QString temporaryName() {
    return QStringLiteral(".Brixolan-%1.tmp").arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
}

int openNoEintr(const char* path, int flags, mode_t mode) {
    int fd;
    do fd = ::open(path, flags, mode);
    while (fd < 0 && errno == EINTR);
    return fd;
}

bool writeAll(int fd, const QByteArray& bytes) {
    const char* at = bytes.constData();
    qint64 left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, at, size_t(left));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        at += n;
        left -= n;
    }
    return true;
}

// The replaced file's access rights, each as far as the system allows: an
// owner or group it cannot give (another user's file, an identity a sandbox
// does not map) leaves the writer's, and no such failure fails the save. The
// owner and group come first, since a change of owner can clear the set-ID
// bits that the mode then sets; the ACL rewrites the permission bits (a mode
// alone where the file system has no ACLs); the other extended attributes
// (a file manager's tags) follow.
void copyAccess(int fd, const struct stat& replaced, int source, const char* path) {
    if (::fchown(fd, replaced.st_uid, replaced.st_gid) != 0) ::fchown(fd, uid_t(-1), replaced.st_gid);
    ::fchmod(fd, replaced.st_mode & 07777);
    if (source < 0) return;
    ::perm_copy_fd(path, source, path, fd, nullptr);
    ::attr_copy_fd(path, source, path, fd, nullptr, nullptr);
}

bool refuses(int error) { return error == EACCES || error == EPERM || error == EROFS; }

// Where the folder takes no new file but the file itself may be written (a
// managed folder of dotfiles): written over in place, as QSaveFile's direct
// write does. A crash then can cut it, but the game is saved.
WriteResult writeInPlace(const QByteArray& target, const QByteArray& bytes) {
    const int fd = openNoEintr(target.constData(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0);
    if (fd < 0) return WriteResult::Failed;
    struct stat item = {};
    bool written = ::fstat(fd, &item) == 0 && S_ISREG(item.st_mode) && ::ftruncate(fd, 0) == 0 &&
                   writeAll(fd, bytes) && ::fsync(fd) == 0;
    written = ::close(fd) == 0 && written;
    return written ? WriteResult::Written : WriteResult::Failed;
}

bool g_namedTemporaries = false;

// A completed rename lasts through a power cut only once the folder is on
// disk. The file is whole under its name already: a failure here is no write
// error.
void syncFolder(const QByteArray& folder) {
    const int fd = openNoEintr(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

WriteResult WriteWhole(const QString& file, const QByteArray& bytes, AtALink atALink) {
    QString path = QFileInfo(file).absoluteFilePath();
    if (atALink == AtALink::WriteItsTarget) {
        // Through the links the user may trust only (OwnedPath): another
        // user's link to what that user does not own is a file that cannot
        // be written. A link that leads nowhere is replaced itself.
        const OwnedPath::Item item = OwnedPath::find(path);
        if (item.state == OwnedPath::Item::Unusable) {
            errno = item.error;
            return WriteResult::Failed;
        }
        path = item.path;
    }
    const QByteArray target = QFile::encodeName(path);
    struct stat item = {};
    const bool inTheWay = ::lstat(target.constData(), &item) == 0;
    // Only a regular file is ours to replace, as only one is read (also
    // behind a link).
    struct stat replaced = {};
    const bool replacing = ::stat(target.constData(), &replaced) == 0;
    if (replacing && !S_ISREG(replaced.st_mode)) return WriteResult::NotReplaceable;
    // Read only, for its ACL and attributes: a file the writer may replace
    // but not read keeps its owner and mode alone. Non-blocking, should a
    // pipe have taken its place since.
    const int source = replacing ? openNoEintr(target.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC, 0) : -1;
    const auto closeSource = qScopeGuard([source] {
        if (source >= 0) ::close(source);
    });
    if (source >= 0 && (::fstat(source, &replaced) != 0 || !S_ISREG(replaced.st_mode)))
        return WriteResult::NotReplaceable;

    // A new file in the target's folder (not in a link's target's): the rename
    // below then replaces the item itself. While written it is the writer's
    // alone when it replaces a file, whose access rights it takes at the end.
    const QString folderPath = QFileInfo(path).absolutePath();
    const QByteArray folder = QFile::encodeName(folderPath);
    const mode_t mode = replacing ? 0600 : 0666;

    // Unnamed until whole: a crash during the write leaves nothing behind. It
    // is named through /proc, since linking the descriptor itself needs a
    // privilege; without either, a named file serves.
    QByteArray temp;
    int fd = -1;
    int error = 0;
    const bool unnamedRoad = !g_namedTemporaries && ::access("/proc/self/fd", X_OK) == 0;
    if (unnamedRoad) {
        fd = openNoEintr(folder.constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, mode);
        if (fd < 0) error = errno;
    }
    const bool unnamed = fd >= 0;
    if (!unnamed && (!unnamedRoad || error == EOPNOTSUPP || error == EISDIR)) {
        for (int attempt = 0; attempt < 16; ++attempt) {
            temp = QFile::encodeName(QDir(folderPath).filePath(temporaryName()));
            fd = openNoEintr(temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
            if (fd >= 0) break;
            error = errno;
            temp.clear();
            if (error != EEXIST) break;
        }
    }
    if (fd < 0) {
        // The preferences where their folder takes no new file.
        if (atALink == AtALink::WriteItsTarget && replacing && refuses(error)) return writeInPlace(target, bytes);
        // "Cannot replace" is for an item kept by a folder that refuses; any
        // other error (full disk, no inode, I/O, no descriptor) is a write error.
        return inTheWay && refuses(error) ? WriteResult::NotReplaceable : WriteResult::Failed;
    }

    bool written = writeAll(fd, bytes);
    if (written && replacing) copyAccess(fd, replaced, source, target.constData());
    // Some file systems report a full disk only when the bytes reach the disk:
    // the sync counts as much as the writes.
    written = written && ::fsync(fd) == 0;
    if (written && unnamed) {
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
        bool linked = false;
        for (int attempt = 0; attempt < 16 && !linked; ++attempt) {
            temp = QFile::encodeName(QDir(folderPath).filePath(temporaryName()));
            linked = ::linkat(AT_FDCWD, self.constData(), AT_FDCWD, temp.constData(), AT_SYMLINK_FOLLOW) == 0;
            if (!linked && errno != EEXIST) break;
        }
        if (!linked) temp.clear();
        written = linked;
    }
    written = ::close(fd) == 0 && written;
    if (!written) {
        if (!temp.isEmpty()) ::unlink(temp.constData());
        return WriteResult::Failed;
    }
    if (::rename(temp.constData(), target.constData()) != 0) {
        const int renameError = errno;
        ::unlink(temp.constData());
        // An immutable or append-only file.
        return refuses(renameError) ? WriteResult::NotReplaceable : WriteResult::Failed;
    }
    syncFolder(folder);
    return WriteResult::Written;
}

void SetNamedTemporariesForTests(bool on) { g_namedTemporaries = on; }

void RemoveLeftoverTemporaries(const QString& folder) {
    if (folder.isEmpty()) return;
    static const QRegularExpression leftover(QStringLiteral("^\\.Brixolan-[0-9a-f]{8}\\.tmp$"));
    const QDir dir(folder);
    for (const QString& name : dir.entryList({QStringLiteral(".Brixolan-*.tmp")}, QDir::Files | QDir::Hidden)) {
        if (!leftover.match(name).hasMatch()) continue;
        const QByteArray path = QFile::encodeName(dir.filePath(name));
        struct stat item = {};
        // Regular files only: never what a link points to.
        if (::lstat(path.constData(), &item) == 0 && S_ISREG(item.st_mode)) ::unlink(path.constData());
    }
}

} // namespace Prefs

} // namespace brixolan
