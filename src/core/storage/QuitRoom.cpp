// The room the quit's write will need, allocated at the start.

#include "core/storage/QuitRoom.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace brixolan::QuitRoom {

namespace {

struct Room {
    FileOpen::NewFile file;
    // On the named road, its folder: its name goes with it.
    int folder = -1;
    dev_t folderDevice = 0;
    ino_t folderInode = 0;
    mode_t mode = 0;
};
Room g_room;

bool sameItem(const struct stat& a, dev_t device, ino_t inode) { return a.st_dev == device && a.st_ino == inode; }

// The room's file, closed, and its name gone where it has one.
void drop(Room& room) {
    const int folder = room.folder;
    if (room.file.fd >= 0 && !room.file.temporary.isEmpty() && folder >= 0) {
        struct stat there = {}, itself = {};
        // Only while the name is still the room's own file.
        if (::fstatat(folder, room.file.temporary.constData(), &there, AT_SYMLINK_NOFOLLOW) == 0 &&
            ::fstat(room.file.fd, &itself) == 0 && sameItem(there, itself.st_dev, itself.st_ino))
            ::unlinkat(folder, room.file.temporary.constData(), 0);
    }
    if (room.file.fd >= 0) ::close(room.file.fd);
    if (folder >= 0) ::close(folder);
    room = Room();
}

} // namespace

int take(int folder, qint64 size, mode_t mode) {
    release();
    struct stat where = {};
    if (::fstat(folder, &where) != 0) return errno;
    Room room;
    room.file = FileOpen::makeNewFile(folder, mode);
    if (room.file.fd < 0) return room.file.error;
    room.folderDevice = where.st_dev;
    room.folderInode = where.st_ino;
    room.mode = mode;
    if (!room.file.temporary.isEmpty()) room.folder = ::fcntl(folder, F_DUPFD_CLOEXEC, 0);
    // The blocks themselves, not a size alone: where the file system cannot
    // allocate (ext2, vfat), the C library writes them.
    int error;
    do
        error = ::posix_fallocate(room.file.fd, 0, off_t(size));
    while (error == EINTR);
    if (error != 0) {
        drop(room);
        return error;
    }
    g_room = room;
    return 0;
}

bool kept() { return g_room.file.fd >= 0; }

FileOpen::NewFile spend(int folder, mode_t mode) {
    FileOpen::NewFile none;
    none.error = ENOENT;
    struct stat where = {}, itself = {}, there = {};
    if (!kept() || mode != g_room.mode || ::fstat(folder, &where) != 0 ||
        !sameItem(where, g_room.folderDevice, g_room.folderInode))
        return none;
    Room room = g_room;
    g_room = Room();
    if (room.folder >= 0) ::close(room.folder);
    room.folder = -1;
    // Swept or replaced by another copy of the program since (a folder of
    // dotfiles that two data folders share): no room any more.
    if (!room.file.temporary.isEmpty() &&
        (::fstat(room.file.fd, &itself) != 0 ||
         ::fstatat(folder, room.file.temporary.constData(), &there, AT_SYMLINK_NOFOLLOW) != 0 ||
         !sameItem(there, itself.st_dev, itself.st_ino))) {
        ::close(room.file.fd);
        return none;
    }
    // Written from its start (an allocation moves no offset).
    ::lseek(room.file.fd, 0, SEEK_SET);
    return room.file;
}

void release() { drop(g_room); }

} // namespace brixolan::QuitRoom
