// Writing a preferences file or a saved game in one step, and removing what
// a crash in the middle of such a write left in the data folder.

#include "files/PrefsText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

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

// The replaced file's owner, group and mode, in that order: a change of owner
// can clear the set-ID bits. Only root may give a file away, and a user only
// a group they belong to: the file is then the writer's, which is no error.
bool copyOwnership(int fd, const struct stat& replaced) {
    if (::fchown(fd, replaced.st_uid, replaced.st_gid) != 0) {
        if (errno != EPERM) return false;
        if (::fchown(fd, uid_t(-1), replaced.st_gid) != 0 && errno != EPERM) return false;
    }
    return ::fchmod(fd, replaced.st_mode & 07777) == 0;
}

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
        const QFileInfo link(path);
        const QString linked = link.canonicalFilePath();
        if (link.isSymLink() && link.isFile() && !linked.isEmpty()) path = linked;
    }
    const QByteArray target = QFile::encodeName(path);
    struct stat item = {};
    const bool inTheWay = ::lstat(target.constData(), &item) == 0;
    // Only a regular file is ours to replace, as only one is read (also
    // behind a link).
    struct stat replaced = {};
    const bool replacing = ::stat(target.constData(), &replaced) == 0;
    if (replacing && !S_ISREG(replaced.st_mode)) return WriteResult::NotReplaceable;

    // A new file in the target's folder (not in a link's target's): the rename
    // below then replaces the item itself. While written it is the writer's
    // alone when it replaces a file, whose owner and mode it takes at the end.
    const QString folderPath = QFileInfo(path).absolutePath();
    const QByteArray folder = QFile::encodeName(folderPath);
    const mode_t mode = replacing ? 0600 : 0666;
    // The folder refusing a new file (read-only, immutable) while an item is
    // in the way: the save steps' "cannot replace"; a write error otherwise.
    const WriteResult refused = inTheWay ? WriteResult::NotReplaceable : WriteResult::Failed;

    // Unnamed until whole: a crash during the write leaves nothing behind. It
    // is named through /proc, since linking the descriptor itself needs a
    // privilege; without either, a named file serves.
    QByteArray temp;
    int fd = -1;
    if (::access("/proc/self/fd", X_OK) == 0) {
        fd = openNoEintr(folder.constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, mode);
        if (fd < 0 && errno != EOPNOTSUPP && errno != EISDIR) return refused;
    }
    const bool unnamed = fd >= 0;
    for (int attempt = 0; !unnamed && attempt < 16; ++attempt) {
        temp = QFile::encodeName(QDir(folderPath).filePath(temporaryName()));
        fd = openNoEintr(temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd >= 0) break;
        if (errno != EEXIST) return refused;
    }
    if (fd < 0) return refused;

    // Some file systems report a full disk only when the bytes reach the disk:
    // the sync counts as much as the writes.
    bool written = writeAll(fd, bytes) && (!replacing || copyOwnership(fd, replaced)) && ::fsync(fd) == 0;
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
        const int error = errno;
        ::unlink(temp.constData());
        // An immutable or append-only file.
        return error == EPERM || error == EACCES ? WriteResult::NotReplaceable : WriteResult::Failed;
    }
    syncFolder(folder);
    return WriteResult::Written;
}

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
