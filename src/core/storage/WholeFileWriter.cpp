// Writing a preferences file or a saved game in one step, and removing what
// a crash in the middle of such a write left in the data folder.

#include "core/storage/WholeFileWriter.h"

#include "core/storage/DataFolderNames.h"
#include "core/storage/FileOpen.h"
#include "core/storage/RawPaths.h"
#include "core/storage/RedoJournal.h"
#include "core/storage/TrustedLinkWalk.h"

#include <QDir>
#include <QFile>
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
    // The same list by `path` (the item's descriptor in /proc, never its name
    // again), should the descriptor's read fail or the file not be readable.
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
bool noRoom(int error) { return error == ENOSPC || error == EDQUOT; }

// The preferences' own file in `folder`, open for a write in place; -1 when
// it cannot be written.
int openToWriteInPlace(int folder, const QByteArray& name) {
    const int fd =
        FileOpen::retryingAt(folder, name.constData(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    struct stat item = {};
    if (fd < 0 || (::fstat(fd, &item) == 0 && S_ISREG(item.st_mode))) return fd;
    ::close(fd);
    errno = FileOpen::kNotRegularFile;
    return -1;
}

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

// The folder that holds `file` and its last name, for a file replaced itself
// (a link at its place too): the folder found through the links the user may
// trust only.
TrustedLinkWalk::Item folderOf(const QString& file) {
    const QByteArray bytes = RawPaths::bytes(file);
    const qsizetype slash = bytes.lastIndexOf('/');
    const QByteArray name = bytes.mid(slash + 1);
    if (name.isEmpty() || name == "." || name == "..") {
        TrustedLinkWalk::Item none;
        none.error = FileOpen::kNotRegularFile;
        return none;
    }
    TrustedLinkWalk::Item folder = TrustedLinkWalk::find(RawPaths::text(slash < 0    ? QByteArray(".")
                                                                        : slash == 0 ? QByteArray("/")
                                                                                     : bytes.left(slash)));
    TrustedLinkWalk::Item place;
    if (!folder.isFolder()) {
        place.error = folder.state == TrustedLinkWalk::Item::Unusable ? folder.error
                      : folder.state == TrustedLinkWalk::Item::Found  ? ENOTDIR
                                                                      : ENOENT;
        return place;
    }
    place.state = TrustedLinkWalk::Item::Missing; // whatever is there, it is replaced
    place.folder = std::move(folder.itself);
    place.name = name;
    const QByteArray where = RawPaths::bytes(folder.path);
    place.path = RawPaths::text(where.endsWith('/') ? where + name : where + '/' + name);
    return place;
}

} // namespace

WriteResult Write(const QString& file, const QByteArray& bytes, AtALink atALink, int* error,
                  QString* failedFile) {
    int ignored = 0;
    if (!error) error = &ignored;
    *error = 0;
    // The path is walked once, here; every later step is taken in the folder
    // the walk found, by the name it found, whatever the path leads to since
    // (a link swapped in for a folder on the way). Through the links the user
    // may trust only (TrustedLinkWalk): another user's link to what that user
    // does not own is a file that cannot be written. For the preferences, a
    // link that leads nowhere is replaced itself.
    const TrustedLinkWalk::Item place =
        atALink == AtALink::WriteItsTarget ? TrustedLinkWalk::find(file) : folderOf(file);
    if (place.state == TrustedLinkWalk::Item::Unusable) {
        *error = place.error;
        return place.error == FileOpen::kNotRegularFile ? WriteResult::NotReplaceable : WriteResult::Failed;
    }
    return WriteIn(place.folder.get(), place.name, RawPaths::bytes(place.path), bytes, atALink, error,
                   failedFile);
}

WriteResult WriteIn(int folder, const QByteArray& name, const QByteArray& target, const QByteArray& bytes,
                    AtALink atALink, int* error, QString* failedFile) {
    int ignored = 0;
    if (!error) error = &ignored;
    *error = 0;
    const bool preferences = atALink == AtALink::WriteItsTarget;
    struct stat item = {};
    const bool inTheWay = ::fstatat(folder, name.constData(), &item, AT_SYMLINK_NOFOLLOW) == 0;
    // A saved game that replaces a link takes the rights of the file it led
    // to, where the link is the user's or root's. The preferences' walk has
    // followed the links already: one at the name now leads nowhere, and is
    // replaced itself.
    const bool throughALink =
        inTheWay && S_ISLNK(item.st_mode) && !preferences && (item.st_uid == ::geteuid() || item.st_uid == 0);
    // The item (O_PATH), for its ACL should its descriptor's read fail.
    const int nofollow = throughALink ? 0 : O_NOFOLLOW;
    const int itself =
        inTheWay ? FileOpen::retryingAt(folder, name.constData(), O_PATH | O_CLOEXEC | nofollow) : -1;
    const auto closeItself = qScopeGuard([itself] {
        if (itself >= 0) ::close(itself);
    });
    struct stat replaced = {};
    const bool replacing = itself >= 0 && ::fstat(itself, &replaced) == 0 && !S_ISLNK(replaced.st_mode);
    // Only a regular file is ours to replace, as only one is read (also
    // behind a link).
    if (replacing && !S_ISREG(replaced.st_mode)) {
        *error = FileOpen::kNotRegularFile;
        return WriteResult::NotReplaceable;
    }
    // A journal of a write in place cut short, whose replay failed, would
    // otherwise be replayed later over this newer file, should a new file
    // take its inode number.
    if (inTheWay) DropJournalOf(item);
    // Read only, for its ACL and attributes: a file the writer may replace
    // but not read keeps its owner and mode alone. Non-blocking, should a
    // pipe have taken its place since.
    const int source = replacing ? FileOpen::retryingAt(folder, name.constData(),
                                                        O_RDONLY | O_NONBLOCK | O_CLOEXEC | nofollow)
                                 : -1;
    const auto closeSource = qScopeGuard([source] {
        if (source >= 0) ::close(source);
    });
    if (source >= 0 && (::fstat(source, &replaced) != 0 || !S_ISREG(replaced.st_mode))) {
        *error = FileOpen::kNotRegularFile;
        return WriteResult::NotReplaceable;
    }
    const QByteArray rightsPath = FileOpen::descriptorPath(source >= 0 ? source : itself);

    // A new file in the target's folder (not in a link's target's): the rename
    // below then replaces the item itself. While written it is the writer's
    // alone when it replaces a file, whose access rights it takes at the end.
    const mode_t mode = replacing ? 0600 : 0666;

    // Unnamed until whole: a crash during the write leaves nothing behind. It
    // is named through /proc, since linking the descriptor itself needs a
    // privilege; without either, a named file serves.
    QByteArray temp;
    int fd = -1;
    int openError = 0;
    const bool unnamedRoad = !g_namedTemporaries && ::access("/proc/self/fd", X_OK) == 0;
    if (unnamedRoad) {
        fd = FileOpen::retryingAt(folder, ".", O_TMPFILE | O_RDWR | O_CLOEXEC, mode);
        if (fd < 0) openError = errno;
    }
    const bool unnamed = fd >= 0;
    if (!unnamed && (!unnamedRoad || openError == EOPNOTSUPP || openError == EISDIR)) {
        for (int attempt = 0; attempt < 16; ++attempt) {
            temp = FileOpen::temporaryName();
            fd = FileOpen::retryingAt(folder, temp.constData(),
                                      O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
            if (fd >= 0) break;
            openError = errno;
            temp.clear();
            if (openError != EEXIST) break;
        }
    }
    // The preferences where their folder takes no new file, or their disk
    // has no room for one: written over in place, through the journal.
    const auto inPlaceInstead = [&]() {
        if (fd >= 0) ::close(fd);
        if (!temp.isEmpty()) ::unlinkat(folder, temp.constData(), 0);
        const int inPlace = openToWriteInPlace(folder, name);
        if (inPlace < 0) {
            *error = errno;
            return WriteResult::Failed;
        }
        return writeInPlaceAndClose(inPlace, target, source, bytes, error, failedFile);
    };
    if (fd < 0) {
        if (preferences && replacing && (refuses(openError) || noRoom(openError))) return inPlaceInstead();
        *error = openError;
        // "Cannot replace" is for an item kept by a folder that refuses; any
        // other error (full disk, no inode, I/O, no descriptor) is a write error.
        return inTheWay && refuses(openError) ? WriteResult::NotReplaceable : WriteResult::Failed;
    }
    // New preferences that root makes in another user's data folder are that
    // user's, whose next copy writes them.
    if (preferences && !replacing) FileOpen::giveToFoldersOwner(fd, folder);

    bool written = FileOpen::writeWhole(fd, bytes);
    int writeError = written ? 0 : errno;
    if (written && replacing) {
        const Carried carried = copyAccess(fd, replaced, source, rightsPath.constData());
        // The preferences keep their inode, and all it carries, where a new
        // file cannot carry it all and the old one may be written. Otherwise
        // the new file replaces it: the data folder is the user's, and the
        // game must be saved.
        if (preferences && !carried.all()) {
            const int inPlace = openToWriteInPlace(folder, name);
            if (inPlace >= 0) {
                ::close(fd);
                if (!temp.isEmpty()) ::unlinkat(folder, temp.constData(), 0);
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
        const QByteArray self = FileOpen::descriptorPath(fd);
        bool linked = false;
        for (int attempt = 0; attempt < 16 && !linked; ++attempt) {
            temp = FileOpen::temporaryName();
            linked = ::linkat(AT_FDCWD, self.constData(), folder, temp.constData(), AT_SYMLINK_FOLLOW) == 0;
            if (!linked) writeError = errno;
            if (!linked && errno != EEXIST) break;
        }
        if (!linked) temp.clear();
        written = linked;
    }
    if (!written && preferences && replacing && noRoom(writeError)) return inPlaceInstead();
    if (::close(fd) != 0 && written) {
        written = false;
        writeError = errno;
    }
    fd = -1;
    if (!written) {
        *error = writeError ? writeError : EIO;
        if (!temp.isEmpty()) ::unlinkat(folder, temp.constData(), 0);
        return WriteResult::Failed;
    }
    if (::renameat(folder, temp.constData(), folder, name.constData()) != 0) {
        const int renameError = errno;
        *error = renameError;
        ::unlinkat(folder, temp.constData(), 0);
        // An immutable or append-only file.
        return refuses(renameError) ? WriteResult::NotReplaceable : WriteResult::Failed;
    }
    FileOpen::syncFolderAt(folder);
    return WriteResult::Written;
}

void SetNamedTemporariesForTests(bool on) { g_namedTemporaries = on; }

void RemoveLeftoverTemporaries(const QString& folder) {
    if (folder.isEmpty()) return;
    // By the folder's bytes, which need not be UTF-8; opened once, then told
    // apart from the other folder by what was opened, not by its name.
    const TrustedLinkWalk::Descriptor data(
        FileOpen::retrying(RawPaths::bytes(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (data.get() >= 0) FileOpen::removeTemporariesAt(data.get(), false);
    // The preferences kept elsewhere behind a link (a folder of dotfiles): a
    // write there is cut short there; only this user's files go there.
    // Found through the links the user may trust only, as the writer finds it.
    const TrustedLinkWalk::Item prefs =
        TrustedLinkWalk::find(QDir(folder).filePath(QLatin1String(kPrefsFileName)));
    if (prefs.state != TrustedLinkWalk::Item::Found) return;
    struct stat there = {};
    struct stat here = {};
    if (::fstat(prefs.folder.get(), &there) != 0 ||
        (data.get() >= 0 && ::fstat(data.get(), &here) == 0 && here.st_dev == there.st_dev &&
         here.st_ino == there.st_ino))
        return;
    FileOpen::removeTemporariesAt(prefs.folder.get(), true);
}

} // namespace WholeFile

} // namespace brixolan
