// Writing a preferences file or a saved game in one step, and removing what
// a crash in the middle of such a write left in the data folder.

#include "core/files/WholeFileWriter.h"

#include "core/files/DataFolderNames.h"
#include "core/files/FileOpen.h"
#include "core/files/RawPaths.h"
#include "core/files/RedoJournal.h"
#include "core/files/TrustedLinkWalk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScopeGuard>

#include <acl/libacl.h>
#include <sys/acl.h>
#include <attr/libattr.h>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace brixolan {

namespace WholeFile {

namespace {

// The name a new file takes just before it replaces the target. The start-up
// sweep recognises it by this pattern.
QString temporaryName() {
    return QStringLiteral(".Brixolan-%1.tmp").arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
}

bool writeAll(int fd, const QByteArray& bytes) {
    const char* at = bytes.constData();
    qint64 left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, at, size_t(left));
        if (n < 0 && errno == EINTR) continue;
        if (n == 0) errno = ENOSPC;
        if (n <= 0) return false;
        at += n;
        left -= n;
    }
    return true;
}

// What of the replaced file's access a new file took.
struct Carried {
    bool owner = true;
    bool group = true;
    bool mode = true;
    bool accessList = true;
    bool attributes = true;
    bool all() const { return owner && group && mode && accessList && attributes; }
};

// The permission bits that give nobody more than the replaced file gave.
// With an access ACL the group bits of st_mode are its mask, the most that
// any named user or group gets: the owning group's own rights are the
// ACL's group entry, within that mask (chmod g-w narrows the mask alone).
// An ACL that cannot be read at all leaves the group nothing. `extended`
// tells whether there is more to copy than the mode.
mode_t narrowedMode(const struct stat& replaced, int source, const char* path, bool* extended) {
    mode_t mode = replaced.st_mode & 07777;
    *extended = false;
    acl_t acl = source >= 0 ? ::acl_get_fd(source) : nullptr;
    // The same list by name, should the descriptor's read fail.
    if (!acl && (source < 0 || (errno != ENOTSUP && errno != ENOSYS))) acl = ::acl_get_file(path, ACL_TYPE_ACCESS);
    if (!acl) {
        if (errno == ENOTSUP || errno == ENOSYS) return mode;
        *extended = true;
        return mode & ~mode_t(070);
    }
    const auto freeAcl = qScopeGuard([acl] { ::acl_free(acl); });
    if (::acl_equiv_mode(acl, nullptr) == 0) return mode;
    *extended = true;
    mode_t group = 0;
    mode_t mask = 070; // no mask entry: the group entry alone counts
    acl_entry_t entry;
    for (int which = ACL_FIRST_ENTRY; ::acl_get_entry(acl, which, &entry) == 1; which = ACL_NEXT_ENTRY) {
        acl_tag_t tag;
        acl_permset_t perms;
        if (::acl_get_tag_type(entry, &tag) != 0 || (tag != ACL_GROUP_OBJ && tag != ACL_MASK) ||
            ::acl_get_permset(entry, &perms) != 0)
            continue;
        mode_t bits = 0;
        if (::acl_get_perm(perms, ACL_READ) == 1) bits |= S_IRGRP;
        if (::acl_get_perm(perms, ACL_WRITE) == 1) bits |= S_IWGRP;
        if (::acl_get_perm(perms, ACL_EXECUTE) == 1) bits |= S_IXGRP;
        (tag == ACL_MASK ? mask : group) = bits;
    }
    return (mode & ~mode_t(070)) | (group & mask);
}

// The replaced file's access rights, each as far as the system allows, and
// never more than it gave: an owner or group it cannot give (another user's
// file, an identity a sandbox does not map) leaves the writer's, and then
// the group gets nothing; an ACL that cannot be copied leaves its group
// entry's rights, not its mask's. The owner and group come first, since a
// change of owner can clear the set-ID bits that the mode then sets; the
// ACL rewrites the permission bits (a mode alone where the file system has
// no ACLs); the other extended attributes (a file manager's tags) follow.
// Tells what could not be given; no such failure fails the save.
Carried copyAccess(int fd, const struct stat& replaced, int source, const char* path) {
    Carried carried;
    if (::fchown(fd, replaced.st_uid, replaced.st_gid) != 0) ::fchown(fd, uid_t(-1), replaced.st_gid);
    struct stat now = {};
    if (::fstat(fd, &now) != 0) now.st_uid = uid_t(-1), now.st_gid = gid_t(-1);
    carried.owner = now.st_uid == replaced.st_uid;
    carried.group = now.st_gid == replaced.st_gid;
    bool extended = false;
    mode_t mode = narrowedMode(replaced, source, path, &extended);
    if (!carried.group) mode &= ~mode_t(070);
    carried.mode = ::fchmod(fd, mode) == 0;
    // Another group's entry must not pass to the writer's group.
    if (!carried.group || source < 0) {
        carried.accessList = !extended;
    } else if (::perm_copy_fd(path, source, path, fd, nullptr) != 0) {
        // Its own fallback gives the group the mask: the narrowed mode again.
        carried.accessList = !extended;
        carried.mode = ::fchmod(fd, mode) == 0 && carried.mode;
    }
    carried.attributes = source >= 0 && ::attr_copy_fd(path, source, path, fd, nullptr, nullptr) == 0;
    return carried;
}

bool refuses(int error) { return error == EACCES || error == EPERM || error == EROFS; }

// The preferences' own file, open for a write in place; -1 when it cannot be
// written.
int openToWriteInPlace(const QByteArray& target) { return FileOpen::regular(target, O_WRONLY); }

WriteResult writeInPlaceAndClose(int fd, const QByteArray& target, int source, const QByteArray& bytes,
                                 int* error, QString* failedFile) {
    WriteResult result = WriteInPlace(fd, target, source, bytes, error, failedFile);
    if (::close(fd) != 0 && result == WriteResult::Written) {
        *error = errno;
        result = WriteResult::Failed;
    }
    return result;
}

bool g_namedTemporaries = false;

} // namespace

WriteResult Write(const QString& file, const QByteArray& bytes, AtALink atALink, int* error,
                  QString* failedFile) {
    int ignored = 0;
    if (!error) error = &ignored;
    *error = 0;
    QString path = QFileInfo(file).absoluteFilePath();
    if (atALink == AtALink::WriteItsTarget) {
        // Through the links the user may trust only (TrustedLinkWalk): another
        // user's link to what that user does not own is a file that cannot
        // be written. A link that leads nowhere is replaced itself.
        const TrustedLinkWalk::Item item = TrustedLinkWalk::find(path);
        if (item.state == TrustedLinkWalk::Item::Unusable) {
            *error = item.error;
            return WriteResult::Failed;
        }
        path = item.path;
    }
    const QByteArray target = RawPaths::bytes(path);
    struct stat item = {};
    const bool inTheWay = ::lstat(target.constData(), &item) == 0;
    // Only a regular file is ours to replace, as only one is read (also
    // behind a link).
    struct stat replaced = {};
    const bool replacing = ::stat(target.constData(), &replaced) == 0;
    if (replacing && !S_ISREG(replaced.st_mode)) {
        *error = FileOpen::kNotRegularFile;
        return WriteResult::NotReplaceable;
    }
    // A journal of a write in place cut short, whose replay failed, would
    // otherwise be replayed later over this newer file, should a new file
    // take its inode number.
    if (inTheWay) DropJournalOf(item);
    // Read only, for its ACL and attributes: a file the writer may replace
    // but not read keeps its owner and mode alone. Through a link on
    // purpose: a saved game that replaces a link takes the rights of the
    // file it led to. Non-blocking, should a pipe have taken its place since.
    const int source =
        replacing ? FileOpen::retrying(target.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC) : -1;
    const auto closeSource = qScopeGuard([source] {
        if (source >= 0) ::close(source);
    });
    if (source >= 0 && (::fstat(source, &replaced) != 0 || !S_ISREG(replaced.st_mode))) {
        *error = FileOpen::kNotRegularFile;
        return WriteResult::NotReplaceable;
    }

    // A new file in the target's folder (not in a link's target's): the rename
    // below then replaces the item itself. While written it is the writer's
    // alone when it replaces a file, whose access rights it takes at the end.
    const QString folderPath = QFileInfo(path).absolutePath();
    const QByteArray folder = RawPaths::bytes(folderPath);
    const mode_t mode = replacing ? 0600 : 0666;

    // Unnamed until whole: a crash during the write leaves nothing behind. It
    // is named through /proc, since linking the descriptor itself needs a
    // privilege; without either, a named file serves.
    QByteArray temp;
    int fd = -1;
    int openError = 0;
    const bool unnamedRoad = !g_namedTemporaries && ::access("/proc/self/fd", X_OK) == 0;
    if (unnamedRoad) {
        fd = FileOpen::retrying(folder.constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, mode);
        if (fd < 0) openError = errno;
    }
    const bool unnamed = fd >= 0;
    if (!unnamed && (!unnamedRoad || openError == EOPNOTSUPP || openError == EISDIR)) {
        for (int attempt = 0; attempt < 16; ++attempt) {
            temp = RawPaths::bytes(QDir(folderPath).filePath(temporaryName()));
            fd = FileOpen::retrying(temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
            if (fd >= 0) break;
            openError = errno;
            temp.clear();
            if (openError != EEXIST) break;
        }
    }
    if (fd < 0) {
        // The preferences where their folder takes no new file.
        if (atALink == AtALink::WriteItsTarget && replacing && refuses(openError)) {
            const int inPlace = openToWriteInPlace(target);
            if (inPlace < 0) {
                *error = errno;
                return WriteResult::Failed;
            }
            return writeInPlaceAndClose(inPlace, target, source, bytes, error, failedFile);
        }
        *error = openError;
        // "Cannot replace" is for an item kept by a folder that refuses; any
        // other error (full disk, no inode, I/O, no descriptor) is a write error.
        return inTheWay && refuses(openError) ? WriteResult::NotReplaceable : WriteResult::Failed;
    }

    bool written = writeAll(fd, bytes);
    int writeError = written ? 0 : errno;
    if (written && replacing) {
        const Carried carried = copyAccess(fd, replaced, source, target.constData());
        // The preferences keep their inode, and all it carries, where a new
        // file cannot carry it all and the old one may be written. Otherwise
        // the new file replaces it: the data folder is the user's, and the
        // game must be saved.
        if (atALink == AtALink::WriteItsTarget && !carried.all()) {
            const int inPlace = openToWriteInPlace(target);
            if (inPlace >= 0) {
                ::close(fd);
                if (!temp.isEmpty()) ::unlink(temp.constData());
                return writeInPlaceAndClose(inPlace, target, source, bytes, error, failedFile);
            }
        }
    }
    // Some file systems report a full disk only when the bytes reach the disk:
    // the sync counts as much as the writes.
    if (written && ::fsync(fd) != 0) {
        written = false;
        writeError = errno;
    }
    if (written && unnamed) {
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
        bool linked = false;
        for (int attempt = 0; attempt < 16 && !linked; ++attempt) {
            temp = RawPaths::bytes(QDir(folderPath).filePath(temporaryName()));
            linked = ::linkat(AT_FDCWD, self.constData(), AT_FDCWD, temp.constData(), AT_SYMLINK_FOLLOW) == 0;
            if (!linked) writeError = errno;
            if (!linked && errno != EEXIST) break;
        }
        if (!linked) temp.clear();
        written = linked;
    }
    if (::close(fd) != 0 && written) {
        written = false;
        writeError = errno;
    }
    if (!written) {
        *error = writeError ? writeError : EIO;
        if (!temp.isEmpty()) ::unlink(temp.constData());
        return WriteResult::Failed;
    }
    if (::rename(temp.constData(), target.constData()) != 0) {
        const int renameError = errno;
        *error = renameError;
        ::unlink(temp.constData());
        // An immutable or append-only file.
        return refuses(renameError) ? WriteResult::NotReplaceable : WriteResult::Failed;
    }
    FileOpen::syncFolder(folder);
    return WriteResult::Written;
}

void SetNamedTemporariesForTests(bool on) { g_namedTemporaries = on; }

namespace {

// `onlyMine`: a folder not ours alone, where only this user's files are.
void removeLeftoversIn(const QString& folder, bool onlyMine) {
    static const QRegularExpression leftover(QStringLiteral("^\\.Brixolan-[0-9a-f]{8}\\.tmp$"));
    // By the folder's bytes, which need not be UTF-8.
    const QByteArray where = RawPaths::bytes(folder);
    for (const QByteArray& name : RawPaths::namesIn(where)) {
        if (!leftover.match(QString::fromLatin1(name)).hasMatch()) continue;
        const QByteArray path = where + '/' + name;
        struct stat item = {};
        // Regular files only: never what a link points to.
        if (::lstat(path.constData(), &item) == 0 && S_ISREG(item.st_mode) && (!onlyMine || item.st_uid == ::geteuid()))
            ::unlink(path.constData());
    }
}

} // namespace

void RemoveLeftoverTemporaries(const QString& folder) {
    if (folder.isEmpty()) return;
    removeLeftoversIn(folder, false);
    // The preferences kept elsewhere behind a link (a folder of dotfiles): a
    // write there is cut short there.
    // Found through the links the user may trust only, as the writer finds it.
    const TrustedLinkWalk::Item prefs =
        TrustedLinkWalk::find(QDir(folder).filePath(QLatin1String(kPrefsFileName)));
    if (prefs.state != TrustedLinkWalk::Item::Found) return;
    const QString there = QFileInfo(prefs.path).absolutePath();
    if (there != QFileInfo(folder).canonicalFilePath()) removeLeftoversIn(there, true);
}

} // namespace WholeFile

} // namespace brixolan
