// Preloaded into a process, stands for a file system that refuses every
// lock, as some FUSE and network file systems do.

#include <cerrno>

extern "C" int flock(int, int) {
    errno = ENOLCK;
    return -1;
}
