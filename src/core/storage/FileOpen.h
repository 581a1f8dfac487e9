#pragma once

// Opening a file by name the careful way: again after a signal, and, for a
// file the program keeps its own, a regular file only, never through a link
// at its name and never waiting on a FIFO; and a folder's entries synced.

#include <QByteArray>

#include <optional>
#include <sys/stat.h>
#include <sys/types.h>

namespace brixolan::FileOpen {

// The error of an item that is there but is no regular file (a folder, a
// pipe, a device): beyond every errno value, so that it has a text of its own.
inline constexpr int kNotRegularFile = 0x10000;
// The system's text of an errno value, or the text of kNotRegularFile.
QByteArray errorText(int error);

// One line on stderr, in one write: the session's journal keeps it, and the
// program may end the next moment.
void say(const QByteArray& line);

// open(2), tried again when a signal interrupts it; openat(2) the same.
int retrying(const char* path, int flags, mode_t mode = 0);
int retryingAt(int folder, const char* name, int flags, mode_t mode = 0);

// The name under which the kernel shows an open descriptor of this process
// (/proc/self/fd/N): what it is open on, whatever its own name is now.
QByteArray descriptorPath(int fd);

// A regular file opened with `flags` (O_RDONLY, O_WRONLY or O_RDWR, with
// O_CREAT and the like) and always O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC:
// never through a link at its name, never waiting on a FIFO without a
// writer, never inherited by a program this one starts. -1 with errno set
// when it cannot be opened, kNotRegularFile when it is not a regular file. `info`,
// when given, receives its fstat.
int regular(const QByteArray& path, int flags, mode_t mode = 0, struct stat* info = nullptr);
// The same for the item `name` in the open folder `folder`.
int regularAt(int folder, const char* name, int flags, mode_t mode = 0, struct stat* info = nullptr);

// Puts an open folder's entries on disk (a rename or a removal in it lasts
// through a power cut only then); an O_PATH descriptor will do. 0, or the
// errno of the open or the sync that failed.
int syncFolderAt(int folder);

// The name of a temporary file on the named road, as every version of the
// program names them: ".Brixolan-" and 8 hexadecimal digits, ".tmp".
QByteArray temporaryName();
// Removes from the open folder (an O_PATH descriptor will do) the
// temporaries that a write cut short by a crash left there: regular files
// only, never what a link points to; only the running user's when
// `onlyMine` (a folder not the program's alone).
void removeTemporariesAt(int folder, bool onlyMine);

// A new file in the open folder `folder`, for a write that names it only
// once it is whole: unnamed (O_TMPFILE) where the system has unnamed files
// and /proc to name them through, else under a temporary name (a fresh one
// tried up to 16 times). `fd` is -1 with `error` set when none can be made.
struct NewFile {
    int fd = -1;
    QByteArray temporary; // its name in the folder, once it has one
    int error = 0;
};
NewFile makeNewFile(int folder, mode_t mode);
// Gives the new file, whole, its temporary name (linked through /proc, since
// linking the descriptor itself needs a privilege); a named one has it
// already. 0, or the errno of the link that failed.
int nameNewFile(NewFile& file, int folder);
// Tests: the road of a file system without unnamed files (vfat, exFAT, some
// NFS), a named temporary file from the start.
void SetNamedTemporariesForTests(bool on);

// All of `bytes`, again after a signal: on from the file's offset, or from
// its start with pwrite (over a file in place). False with errno set (ENOSPC
// for a write that takes nothing).
bool writeWhole(int fd, const QByteArray& bytes, bool fromTheStart = false);

// The whole content of the regular file open on `fd`, read from its start,
// again after a signal: nothing (errno set) when a read fails, or when it is
// no regular file (kNotRegularFile) or longer than `limit` (EFBIG).
std::optional<QByteArray> readWhole(int fd, qint64 limit);

// Errors that say nothing of the file itself, only of this moment (no
// descriptor or memory left, a signal, a busy resource): the same read may
// well succeed later.
bool isPassing(int error);
// Errors of a folder, or an item, that refuses the change asked (no right,
// a read-only file system, an immutable item): not a fault of the moment.
bool refuses(int error);

// A file that root has just made in another user's folder (a HOME under
// sudo) is given to that user, as the folders made there are: root's file
// would lock the user out of it. 0 (also where there is nothing to give),
// or the errno of the fstat or fchown that failed.
int giveToFoldersOwner(int fd, int folder);

// Descriptors kept in reserve for the writes that must not fail for want of
// one (the quit's): `keepReserve` takes them (again, as far as the limit
// lets it, leaving kLeftFree free for the rest of the program); a
// ReserveSpent frees them for its lifetime, then takes them back.
inline constexpr int kReservedDescriptors = 16;
inline constexpr int kLeftFree = 8;
void keepReserve();
class ReserveSpent {
public:
    ReserveSpent();
    ~ReserveSpent();
    ReserveSpent(const ReserveSpent&) = delete;
    ReserveSpent& operator=(const ReserveSpent&) = delete;
};

} // namespace brixolan::FileOpen
