// The data folder held open for the run, as the start's walk found it.

#include "core/storage/DataFolderHandle.h"

#include "core/storage/FileOpen.h"
#include "core/storage/RawPaths.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace brixolan::DataFolderHandle {

namespace {

Folder g_held;
QString g_asked;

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

} // namespace

bool Folder::replacedByAnotherFolder() const {
    struct stat now = {};
    return isOpen() && ::fstatat(parent.get(), name.constData(), &now, AT_SYMLINK_NOFOLLOW) == 0 &&
           S_ISDIR(now.st_mode) && (now.st_dev != info.st_dev || now.st_ino != info.st_ino);
}

bool hold(const TrustedLinkWalk::Item& found, const QString& asked) {
    g_held = openFound(found);
    g_asked = g_held.isOpen() ? asked : QString();
    return g_held.isOpen();
}

void release() {
    g_held = Folder();
    g_asked.clear();
}

QString heldFor(const QString& asked) {
    struct stat now = {};
    if (!g_held.isOpen() || asked != g_asked || ::fstat(g_held.fd.get(), &now) != 0 || now.st_nlink == 0 ||
        g_held.replacedByAnotherFolder())
        return {};
    return g_held.path;
}

Folder open(const QString& path) {
    if (g_held.isOpen() && !path.isEmpty() && RawPaths::bytes(path) == RawPaths::bytes(g_held.path)) {
        Folder folder;
        // Opened afresh from the held one: a lock taken on it goes with its
        // own descriptor, not with the held one.
        folder.fd = openItself(g_held.fd.get());
        folder.parent = copyOf(g_held.parent);
        folder.name = g_held.name;
        folder.path = g_held.path;
        folder.info = g_held.info;
        if (folder.fd.get() >= 0 && folder.parent.get() >= 0) return folder;
        // Never the path walked again instead: it may lead to another folder.
        folder.error = errno;
        folder.fd = TrustedLinkWalk::Descriptor();
        return folder;
    }
    if (path.isEmpty()) return {};
    return openFound(TrustedLinkWalk::find(path));
}

Folder reopen(const QString& path) {
    if (path.isEmpty()) return {};
    const TrustedLinkWalk::Item found = TrustedLinkWalk::find(path);
    if (g_held.isOpen() && RawPaths::bytes(path) == RawPaths::bytes(g_held.path) && found.isFolder() &&
        found.path == g_held.path)
        hold(found, g_asked);
    return open(path);
}

} // namespace brixolan::DataFolderHandle
