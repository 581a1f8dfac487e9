#pragma once

// The writer's calls to the C library, made to fail or watched on demand:
// a sync is where some file systems (NFS, delayed allocation on a full disk)
// first say that the bytes cannot be kept. The calls are defined here, in
// front of the C library's, so include this header in one source file of a
// test binary only.

#include <QtGlobal>

#include <cerrno>
#include <cstdarg>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>
#include <utility>

namespace brixolan::test {

enum class FailingSync { None, File, Folder };
inline FailingSync g_failingSync = FailingSync::None;
inline int g_failedSyncs = 0;

// One file's own calls made to fail, found by its inode: the next `left`
// calls (-1: all of them) with `error`.
struct FailingCalls {
    ino_t inode = 0;
    int left = 0;
    int error = 0;
    bool failsNow(int fd) {
        struct stat item = {};
        if (left == 0 || ::fstat(fd, &item) != 0 || item.st_ino != inode) return false;
        if (left > 0) --left;
        errno = error;
        return true;
    }
};
inline FailingCalls g_failingFileSync;
inline FailingCalls g_failingWrite;
// A copy of a descriptor (F_DUPFD_CLOEXEC) of that file made to fail, as
// where no descriptor is left.
inline FailingCalls g_failingCopy;
// Looks, at the first write at an offset (the write in place), at what is on
// disk before the file is touched.
inline std::function<void(int fd)> g_atTheWriteInPlace;
// Sees every sync, before it is made.
inline std::function<void(int fd)> g_atEverySync;
// Every sync done at once (a test that replays thousands of journals).
inline bool g_syncsSkipped = false;
// Runs once, just before the next rename: `to` is its new name.
inline std::function<void(const char* to)> g_atTheRename;
// Sees every openat before it is made, with the name and flags asked (not
// those its own calls make): a non-zero return fails it with that errno, as
// a file system would (EOPNOTSUPP for O_TMPFILE on vfat).
inline std::function<int(const char* name, int flags)> g_atEveryOpen;

// The copy of an access ACL made to fail: reading it through a descriptor,
// by name, or writing it.
struct AclFaults {
    bool readByDescriptor = false;
    bool readByName = false;
    bool write = false;
};
inline AclFaults g_aclFaults;
inline bool isAccessAcl(const char* name) {
    return name && std::strcmp(name, "system.posix_acl_access") == 0;
}

} // namespace brixolan::test

extern "C" int fsync(int fd) {
    using namespace brixolan::test;
    static const auto real = reinterpret_cast<int (*)(int)>(::dlsym(RTLD_NEXT, "fsync"));
    struct stat item = {};
    if (g_atEverySync) g_atEverySync(fd);
    if (g_syncsSkipped) return 0;
    if (g_failingSync != FailingSync::None && ::fstat(fd, &item) == 0 &&
        S_ISDIR(item.st_mode) == (g_failingSync == FailingSync::Folder)) {
        ++g_failedSyncs;
        errno = EIO;
        return -1;
    }
    if (g_failingFileSync.failsNow(fd)) return -1;
    return real(fd);
}

extern "C" int openat(int folder, const char* name, int flags, ...) {
    using namespace brixolan::test;
    static const auto real = reinterpret_cast<int (*)(int, const char*, int, ...)>(::dlsym(RTLD_NEXT, "openat"));
    mode_t mode = 0;
    if ((flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE) {
        va_list more;
        va_start(more, flags);
        mode = mode_t(va_arg(more, int));
        va_end(more);
    }
    static thread_local bool inTheHook = false;
    if (g_atEveryOpen && !inTheHook) {
        inTheHook = true;
        const int error = g_atEveryOpen(name, flags);
        inTheHook = false;
        if (error != 0) {
            errno = error;
            return -1;
        }
    }
    return real(folder, name, flags, mode);
}

extern "C" int fcntl(int fd, int command, ...) {
    using namespace brixolan::test;
    static const auto real = reinterpret_cast<int (*)(int, int, ...)>(::dlsym(RTLD_NEXT, "fcntl"));
    // Every command's argument fits in a pointer, as the C library reads it.
    va_list more;
    va_start(more, command);
    void* argument = va_arg(more, void*);
    va_end(more);
    if (command == F_DUPFD_CLOEXEC && g_failingCopy.failsNow(fd)) return -1;
    return real(fd, command, argument);
}

extern "C" ssize_t pwrite(int fd, const void* bytes, size_t size, off_t offset) {
    using namespace brixolan::test;
    static const auto real =
        reinterpret_cast<ssize_t (*)(int, const void*, size_t, off_t)>(::dlsym(RTLD_NEXT, "pwrite"));
    if (g_atTheWriteInPlace) std::exchange(g_atTheWriteInPlace, {})(fd);
    if (g_failingWrite.failsNow(fd)) return -1;
    return real(fd, bytes, size, offset);
}

extern "C" int rename(const char* from, const char* to) noexcept {
    using namespace brixolan::test;
    static const auto real =
        reinterpret_cast<int (*)(const char*, const char*)>(::dlsym(RTLD_NEXT, "rename"));
    if (g_atTheRename) std::exchange(g_atTheRename, {})(to);
    return real(from, to);
}

// The writer renames in the folder it found: the same look before it.
extern "C" int renameat(int fromFolder, const char* from, int toFolder, const char* to) noexcept {
    using namespace brixolan::test;
    static const auto real =
        reinterpret_cast<int (*)(int, const char*, int, const char*)>(::dlsym(RTLD_NEXT, "renameat"));
    if (g_atTheRename) std::exchange(g_atTheRename, {})(to);
    return real(fromFolder, from, toFolder, to);
}

extern "C" ssize_t fgetxattr(int fd, const char* name, void* value, size_t size) noexcept {
    using namespace brixolan::test;
    static const auto real =
        reinterpret_cast<ssize_t (*)(int, const char*, void*, size_t)>(::dlsym(RTLD_NEXT, "fgetxattr"));
    if (g_aclFaults.readByDescriptor && isAccessAcl(name)) {
        errno = EIO;
        return -1;
    }
    return real(fd, name, value, size);
}

extern "C" ssize_t getxattr(const char* path, const char* name, void* value, size_t size) noexcept {
    using namespace brixolan::test;
    static const auto real = reinterpret_cast<ssize_t (*)(const char*, const char*, void*, size_t)>(
        ::dlsym(RTLD_NEXT, "getxattr"));
    if (g_aclFaults.readByName && isAccessAcl(name)) {
        errno = EIO;
        return -1;
    }
    return real(path, name, value, size);
}

extern "C" int fsetxattr(int fd, const char* name, const void* value, size_t size, int flags) noexcept {
    using namespace brixolan::test;
    static const auto real = reinterpret_cast<int (*)(int, const char*, const void*, size_t, int)>(
        ::dlsym(RTLD_NEXT, "fsetxattr"));
    if (g_aclFaults.write && isAccessAcl(name)) {
        errno = EIO;
        return -1;
    }
    return real(fd, name, value, size, flags);
}
