// Writing a preferences file or a saved game in one step, and removing what
// a crash in the middle of such a write left in the data folder.

#include "core/storage/WholeFileWriter.h"

#include "core/storage/DataFolderHandle.h"
#include "core/storage/DataFolderNames.h"
#include "core/storage/FileOpen.h"
#include "core/storage/QuitRoom.h"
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
    // Where the owner cannot be given, the group alone may be. A file the
    // system already gives them to (the writer's own) carries them too.
    const bool ownerGiven = ::fchown(fd, replaced.st_uid, replaced.st_gid) == 0;
    const bool groupGiven = ownerGiven || ::fchown(fd, uid_t(-1), replaced.st_gid) == 0;
    struct stat now = {};
    if (::fstat(fd, &now) != 0) now.st_uid = uid_t(-1), now.st_gid = gid_t(-1);
    carried.owner = ownerGiven || now.st_uid == replaced.st_uid;
    carried.group = groupGiven || now.st_gid == replaced.st_gid;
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

using FileOpen::refuses;
bool noRoom(int error) { return error == ENOSPC || error == EDQUOT; }

bool sameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// What a save finds at its file's name, looked up once: every later look at
// the replaced file (its owner, mode, ACL, attributes, its old bytes) reads
// this one descriptor, never the name again.
struct AtTheName {
    bool inTheWay = false;   // something is at the name
    struct stat item = {};   // that item itself (a link not followed)
    // The regular file replaced (a link's target for a saved game that takes
    // its rights), read-only where it can be read, else O_PATH.
    TrustedLinkWalk::Descriptor replaced;
    struct stat info = {};
    bool readable = false;
    int error = 0; // kNotRegularFile: there is something no save replaces
    bool replacing() const { return replaced.get() >= 0; }
};

// The regular file `found` (an O_PATH descriptor of it), opened for reading
// where it can be read and where it still is the item found.
void takeReplaced(AtTheName& at, TrustedLinkWalk::Descriptor found, int folder, const QByteArray& name,
                  int nofollow) {
    if (::fstat(found.get(), &at.info) != 0 || !S_ISREG(at.info.st_mode)) {
        at.error = FileOpen::kNotRegularFile;
        return;
    }
    // Non-blocking, should a pipe have taken its place since.
    TrustedLinkWalk::Descriptor readable(
        FileOpen::retryingAt(folder, name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | nofollow));
    struct stat now = {};
    if (readable.get() >= 0 && ::fstat(readable.get(), &now) == 0 && sameFile(now, at.info)) {
        at.replaced = std::move(readable);
        at.readable = true;
    } else {
        at.replaced = std::move(found);
    }
}

AtTheName lookUp(int folder, const QByteArray& name, AtALink atALink) {
    AtTheName at;
    TrustedLinkWalk::Descriptor here(
        FileOpen::retryingAt(folder, name.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
    if (here.get() < 0 || ::fstat(here.get(), &at.item) != 0) return at;
    at.inTheWay = true;
    if (!S_ISLNK(at.item.st_mode)) {
        takeReplaced(at, std::move(here), folder, name, O_NOFOLLOW);
        return at;
    }
    // A saved game that replaces a link takes the rights of the file it led
    // to, where the link is the user's or root's. The preferences' walk has
    // followed the links already: one at the name now leads nowhere, and is
    // replaced itself, as is another user's link.
    if (atALink == AtALink::WriteItsTarget || (at.item.st_uid != ::geteuid() && at.item.st_uid != 0)) return at;
    TrustedLinkWalk::Descriptor target(FileOpen::retryingAt(folder, name.constData(), O_PATH | O_CLOEXEC));
    struct stat stillThere = {};
    // The link found is still the one at the name, once followed.
    if (target.get() < 0 || ::fstatat(folder, name.constData(), &stillThere, AT_SYMLINK_NOFOLLOW) != 0 ||
        !sameFile(stillThere, at.item))
        return at;
    takeReplaced(at, std::move(target), folder, name, 0);
    return at;
}

// Whether the preferences are written over in place, through their journal,
// rather than replaced by a new file: where the file is there and its folder
// takes no new file (`newFileError`), its disk has no room for one, or a new
// one cannot carry all the old one carries. Never a saved game.
bool takesInPlaceRoad(AtALink atALink, const AtTheName& at, int newFileError, bool carriedAll) {
    if (atALink != AtALink::WriteItsTarget || !at.replacing()) return false;
    return !carriedAll || refuses(newFileError) || noRoom(newFileError);
}

// The preferences' own file at the name, still the one looked up, open for
// a write in place; -1 with errno set when it cannot be.
int openInPlace(int folder, const QByteArray& name, const AtTheName& at) {
    struct stat now = {};
    const int fd = FileOpen::regularAt(folder, name.constData(), O_WRONLY, 0, &now);
    if (fd < 0 || sameFile(now, at.info)) return fd;
    ::close(fd);
    errno = ESTALE;
    return -1;
}

// The preferences written over in place on `fd`, which is closed: a failure
// leaves them as they were.
WriteResult writeInPlace(int fd, const QByteArray& target, const AtTheName& at, const QByteArray& bytes,
                         int* error, QString* noJournalIn) {
    WriteResult result =
        WriteInPlace(fd, target, at.readable ? at.replaced.get() : -1, bytes, error, noJournalIn);
    if (::close(fd) != 0 && result == WriteResult::Written) {
        *error = errno;
        result = WriteResult::Failed;
    }
    return result;
}

// The folder that holds `file` and its last name, for a file replaced itself
// (a link at its place too): the folder found through the links the user may
// trust only.
TrustedLinkWalk::Item placeOf(const QString& file) {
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

// The preferences' file `file`, found from the folder that holds it (`data`):
// the data folder the start holds when it is that one (DataFolderHandle),
// else the folder a careful walk finds.
TrustedLinkWalk::Item prefsAt(const QString& file, DataFolderHandle::Folder& data) {
    const QByteArray bytes = RawPaths::bytes(file);
    const qsizetype slash = bytes.lastIndexOf('/');
    const QByteArray name = bytes.mid(slash + 1);
    TrustedLinkWalk::Item none;
    if (name.isEmpty() || name == "." || name == "..") {
        none.error = FileOpen::kNotRegularFile;
        return none;
    }
    data = DataFolderHandle::open(RawPaths::text(slash < 0    ? QByteArray(".")
                                                 : slash == 0 ? QByteArray("/")
                                                              : bytes.left(slash)));
    if (!data.isOpen()) {
        none.error = data.error ? data.error : ENOENT;
        return none;
    }
    TrustedLinkWalk::Item found = TrustedLinkWalk::findIn(data.fd.get(), data.path, name);
    // What is said after the write takes the folder's names alone: its
    // descriptors go back now, for a quit that is short of them.
    data.fd = TrustedLinkWalk::Descriptor();
    data.parent = TrustedLinkWalk::Descriptor();
    return found;
}

// Removes the named temporaries a crash left: in the data folder, and this
// user's own ones beside the preferences kept elsewhere behind a link (a
// folder of dotfiles), where a write of them is cut short; only this user's
// files go there.
void removeLeftovers(const DataFolderHandle::Folder& data, const TrustedLinkWalk::Item& prefs) {
    if (data.isOpen()) FileOpen::removeTemporariesAt(data.fd.get(), false);
    if (prefs.state != TrustedLinkWalk::Item::Found) return;
    struct stat there = {};
    if (::fstat(prefs.folder.get(), &there) != 0 || (data.isOpen() && sameFile(data.info, there))) return;
    FileOpen::removeTemporariesAt(prefs.folder.get(), true);
}

// The preferences of the data folder, walked once from its descriptor.
TrustedLinkWalk::Item prefsIn(const DataFolderHandle::Folder& data) {
    if (!data.isOpen()) return {};
    return TrustedLinkWalk::findIn(data.fd.get(), data.path, kPrefsFileName);
}

} // namespace

WriteResult Write(const QString& file, const QByteArray& bytes, AtALink atALink, int* error,
                  QString* noJournalIn) {
    // The descriptors kept for this write, free while it runs.
    const FileOpen::ReserveSpent reserve;
    int ignored = 0;
    if (!error) error = &ignored;
    *error = 0;
    // The path is walked once, here; every later step is taken in the folder
    // the walk found, by the name it found, whatever the path leads to since
    // (a link swapped in for a folder on the way). Through the links the user
    // may trust only (TrustedLinkWalk): another user's link to what that user
    // does not own is a file that cannot be written. For the preferences, a
    // link that leads nowhere is replaced itself, and their folder is the
    // data folder the start holds, wherever it has gone since.
    DataFolderHandle::Folder data;
    const TrustedLinkWalk::Item place =
        atALink == AtALink::WriteItsTarget ? prefsAt(file, data) : placeOf(file);
    if (place.state == TrustedLinkWalk::Item::Unusable) {
        *error = place.error;
        return place.error == FileOpen::kNotRegularFile ? WriteResult::NotReplaceable : WriteResult::Failed;
    }
    const WriteResult result = WriteIn(place.folder.get(), place.name, RawPaths::bytes(place.path), bytes,
                                       atALink, error, noJournalIn);
    // The next start looks at the folder's path: the player learns where the
    // game went.
    if (result == WriteResult::Written && !data.foundAt.isEmpty()) {
        const QByteArray name = RawPaths::bytes(file).mid(RawPaths::bytes(file).lastIndexOf('/') + 1);
        FileOpen::say("brixolan: the data folder \"" + RawPaths::bytes(data.foundAt) + "\" was " +
                      (data.remade ? "removed" : "moved") + " during the game: the game is written to \"" +
                      RawPaths::bytes(data.path) + '/' + name + "\"\n");
    }
    return result;
}

WriteResult WriteIn(int folder, const QByteArray& name, const QByteArray& target, const QByteArray& bytes,
                    AtALink atALink, int* error, QString* noJournalIn) {
    const FileOpen::ReserveSpent reserve;
    int ignored = 0;
    if (!error) error = &ignored;
    *error = 0;
    const AtTheName at = lookUp(folder, name, atALink);
    // Only a regular file is ours to replace, as only one is read (also
    // behind a link).
    if (at.error != 0) {
        *error = at.error;
        return WriteResult::NotReplaceable;
    }
    // A journal of a write in place cut short, whose replay failed, would
    // otherwise be replayed later over this newer file, should a new file
    // take its inode number.
    if (at.inTheWay) DropJournalOf(at.item);

    // A new file in the target's folder (not in a link's target's): the
    // rename below then replaces the item itself. While written it is the
    // writer's alone when it replaces a file, whose access rights it takes at
    // the end. Unnamed until whole: a crash during the write leaves nothing.
    // The preferences take the room the start kept for them, where it kept
    // one in this folder: a disk that filled since still takes them.
    const mode_t mode = at.replacing() ? 0600 : 0666;
    FileOpen::NewFile made =
        atALink == AtALink::WriteItsTarget ? QuitRoom::spend(folder, mode) : FileOpen::NewFile();
    const bool fromRoom = made.fd >= 0;
    if (!fromRoom) made = FileOpen::makeNewFile(folder, mode);
    if (made.fd < 0) {
        if (takesInPlaceRoad(atALink, at, made.error, true)) {
            const int fd = openInPlace(folder, name, at);
            if (fd >= 0) return writeInPlace(fd, target, at, bytes, error, noJournalIn);
            *error = errno;
            return WriteResult::Failed;
        }
        *error = made.error;
        // "Cannot replace" is for an item kept by a folder that refuses; any
        // other error (full disk, no inode, I/O, no descriptor) is a write error.
        return at.inTheWay && refuses(made.error) ? WriteResult::NotReplaceable : WriteResult::Failed;
    }
    const auto dropNewFile = [&] {
        if (made.fd >= 0) ::close(made.fd);
        made.fd = -1;
        if (!made.temporary.isEmpty()) ::unlinkat(folder, made.temporary.constData(), 0);
        made.temporary.clear();
    };
    // A file that root makes in another user's folder is that user's, whose
    // next copy writes it and who must be able to remove it.
    int writeError = at.replacing() ? 0 : FileOpen::giveToFoldersOwner(made.fd, folder);
    if (writeError == 0 && !FileOpen::writeWhole(made.fd, bytes)) writeError = errno;
    // The room is longer than the file.
    if (writeError == 0 && fromRoom && ::ftruncate(made.fd, off_t(bytes.size())) != 0) writeError = errno;
    if (writeError == 0 && at.replacing()) {
        const QByteArray rightsPath = FileOpen::descriptorPath(at.replaced.get());
        const Carried carried =
            copyAccess(made.fd, at.info, at.readable ? at.replaced.get() : -1, rightsPath.constData());
        // The preferences keep their inode, and all it carries, where a new
        // file cannot carry it all and the old one may be written. Otherwise
        // the new file replaces it: the data folder is the user's, and the
        // game must be saved.
        if (takesInPlaceRoad(atALink, at, 0, carried.all())) {
            if (const int fd = openInPlace(folder, name, at); fd >= 0) {
                dropNewFile();
                return writeInPlace(fd, target, at, bytes, error, noJournalIn);
            }
        }
    }
    // Some file systems report a full disk only when the bytes reach the disk:
    // the sync counts as much as the writes.
    if (writeError == 0 && ::fsync(made.fd) != 0) writeError = errno;
    if (writeError == 0) writeError = FileOpen::nameNewFile(made, folder);
    if (noRoom(writeError) && takesInPlaceRoad(atALink, at, writeError, true)) {
        dropNewFile();
        const int fd = openInPlace(folder, name, at);
        if (fd >= 0) return writeInPlace(fd, target, at, bytes, error, noJournalIn);
        *error = errno;
        return WriteResult::Failed;
    }
    if (::close(made.fd) != 0 && writeError == 0) writeError = errno;
    made.fd = -1;
    if (writeError != 0) {
        *error = writeError;
        dropNewFile();
        return WriteResult::Failed;
    }
    if (::renameat(folder, made.temporary.constData(), folder, name.constData()) != 0) {
        *error = errno;
        dropNewFile();
        // An immutable or append-only file.
        return refuses(*error) ? WriteResult::NotReplaceable : WriteResult::Failed;
    }
    // Named, and lasting through a power cut once the folder is synced. The
    // file is whole under its name already: a failure here is said, and is
    // no write error.
    if (const int syncError = FileOpen::syncFolderAt(folder); syncError != 0)
        FileOpen::say("brixolan: the folder \"" + RawPaths::folderOf(target) + "\" could not be synced (" +
                      FileOpen::errorText(syncError) + "): \"" + target +
                      "\" is written, but may not outlast a power cut\n");
    return WriteResult::Written;
}

void RemoveLeftoverTemporaries(const QString& folder) {
    const DataFolderHandle::Folder data = DataFolderHandle::open(folder);
    removeLeftovers(data, prefsIn(data));
}

void SettleAtStart(const QString& folder) {
    const DataFolderHandle::Folder data = DataFolderHandle::open(folder);
    const TrustedLinkWalk::Item prefs = prefsIn(data);
    removeLeftovers(data, prefs);
    ReplayInPlaceJournal(prefs);
}

} // namespace WholeFile

} // namespace brixolan
