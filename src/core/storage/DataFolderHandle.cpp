// The data folder held open for the run, as the start's walk found it.

#include "core/storage/DataFolderHandle.h"

#include "core/storage/FileOpen.h"
#include "core/storage/RawPaths.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace brixolan::DataFolderHandle {

namespace {

Folder g_held;
QString g_asked;
// The path callers name the held folder by: where the start found it.
QString g_path;

TrustedLinkWalk::Descriptor copyOf(const TrustedLinkWalk::Descriptor& fd) {
    return TrustedLinkWalk::Descriptor(fd.get() < 0 ? -1 : ::fcntl(fd.get(), F_DUPFD_CLOEXEC, 0));
}

// A descriptor of its own on the folder `fd` holds, opened from it: "."
// names no path, only the folder itself. O_PATH where it cannot be read.
TrustedLinkWalk::Descriptor openItself(int fd) {
    int opened = FileOpen::retryingAt(fd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (opened < 0) opened = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    return TrustedLinkWalk::Descriptor(opened);
}

// The walk's folder, opened from its own O_PATH descriptor.
Folder openFound(const TrustedLinkWalk::Item& found) {
    Folder folder;
    if (!found.isFolder()) {
        folder.error = found.state == TrustedLinkWalk::Item::Unusable ? found.error
                       : found.state == TrustedLinkWalk::Item::Found  ? ENOTDIR
                                                                       : ENOENT;
        return folder;
    }
    folder.fd = openItself(found.itself.get());
    if (!folder.isOpen()) folder.error = errno;
    folder.parent = copyOf(found.folder);
    folder.name = found.name;
    folder.path = found.path;
    folder.info = found.info;
    return folder;
}

// Looking "." up in a folder takes the right to enter it.
bool canEnter(const TrustedLinkWalk::Item& folder) {
    const TrustedLinkWalk::Descriptor entered(
        FileOpen::retryingAt(folder.itself.get(), ".", O_PATH | O_DIRECTORY | O_CLOEXEC));
    return entered.get() >= 0;
}

// No name leads to the folder any more: removed, or moved onto another file
// system (a copy made there, the folder itself removed).
bool removed(const Folder& folder) {
    struct stat now = {};
    return ::fstat(folder.fd.get(), &now) == 0 && now.st_nlink == 0;
}

// Where the held folder is now, when the path it was found at leads to it no
// more (renamed, or a folder on its path moved); empty otherwise, or where
// the system cannot name it.
QString movedTo(const Folder& held) {
    const TrustedLinkWalk::Item there = TrustedLinkWalk::find(held.path);
    if (there.isFolder() && there.info.st_dev == held.info.st_dev && there.info.st_ino == held.info.st_ino)
        return {};
    const QByteArray now = RawPaths::linkTarget(FileOpen::descriptorPath(held.fd.get()));
    return now.startsWith('/') && now != RawPaths::bytes(held.path) ? RawPaths::text(now) : QString();
}

// The held folder was removed: the folder at the path the start asked for,
// walked as the start walks it, locked as a launch locks it, held in its
// place. 0, or why there is none: never another copy's, started at the path
// since, whose game is not this one's to replace (ENOENT, as for a folder
// gone).
int holdTheFolderAtItsPath() {
    TrustedLinkWalk::MadeFolders made;
    Folder folder = openFound(walk(g_asked, &made));
    int error = folder.isOpen() ? 0 : (folder.error ? folder.error : ENOENT);
    if (error == 0 && ::flock(folder.fd.get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        error = ENOENT;
    if (error != 0) {
        made.removeAll();
        return error;
    }
    folder.foundAt = g_held.foundAt.isEmpty() ? g_path : g_held.foundAt;
    folder.remade = true;
    g_held = std::move(folder);
    return 0;
}

} // namespace

TrustedLinkWalk::Item walk(const QString& asked, TrustedLinkWalk::MadeFolders* made) {
    TrustedLinkWalk::Item found = TrustedLinkWalk::makeFolders(asked, 0777, made);
    if (found.state == TrustedLinkWalk::Item::Found && (!found.isFolder() || !canEnter(found))) {
        found.error = found.isFolder() ? EACCES : ENOTDIR;
        found.state = TrustedLinkWalk::Item::Unusable;
    }
    return found;
}

bool Folder::replacedByAnotherFolder() const {
    struct stat now = {};
    return isOpen() && ::fstatat(parent.get(), name.constData(), &now, AT_SYMLINK_NOFOLLOW) == 0 &&
           S_ISDIR(now.st_mode) && (now.st_dev != info.st_dev || now.st_ino != info.st_ino);
}

bool hold(const TrustedLinkWalk::Item& found, const QString& asked) {
    g_held = openFound(found);
    g_asked = g_held.isOpen() ? asked : QString();
    g_path = g_held.isOpen() ? g_held.path : QString();
    return g_held.isOpen();
}

void release() {
    g_held = Folder();
    g_asked.clear();
    g_path.clear();
}

QString heldFor(const QString& asked) {
    struct stat now = {};
    if (!g_held.isOpen() || asked != g_asked || ::fstat(g_held.fd.get(), &now) != 0 || now.st_nlink == 0 ||
        g_held.replacedByAnotherFolder())
        return {};
    return g_path;
}

Folder open(const QString& path) {
    if (g_held.isOpen() && !path.isEmpty() && RawPaths::bytes(path) == RawPaths::bytes(g_path)) {
        Folder folder;
        if (removed(g_held)) {
            folder.error = holdTheFolderAtItsPath();
            if (folder.error != 0) return folder;
        }
        // Opened afresh from the held one: a lock taken on it goes with its
        // own descriptor, not with the held one.
        folder.fd = openItself(g_held.fd.get());
        folder.parent = copyOf(g_held.parent);
        folder.name = g_held.name;
        folder.path = g_held.path;
        folder.info = g_held.info;
        folder.foundAt = g_held.foundAt;
        folder.remade = g_held.remade;
        if (folder.fd.get() < 0 || folder.parent.get() < 0) {
            // Never the path walked again instead: it may lead to another folder.
            folder.error = errno;
            folder.fd = TrustedLinkWalk::Descriptor();
            return folder;
        }
        if (const QString now = movedTo(g_held); !now.isEmpty()) {
            folder.path = now;
            if (folder.foundAt.isEmpty()) folder.foundAt = g_path;
        }
        return folder;
    }
    if (path.isEmpty()) return {};
    return openFound(TrustedLinkWalk::find(path));
}

Folder reopen(const QString& path) {
    if (path.isEmpty()) return {};
    const TrustedLinkWalk::Item found = TrustedLinkWalk::find(path);
    if (g_held.isOpen() && RawPaths::bytes(path) == RawPaths::bytes(g_path) && found.isFolder() &&
        found.path == g_path)
        hold(found, g_asked);
    return open(path);
}

} // namespace brixolan::DataFolderHandle
