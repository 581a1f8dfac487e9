// Preloaded into the program, refuses every open file description lock
// (fcntl's F_OFD_SETLK), as a file system without them does: the mark of
// each of a copy's names is then made, and cannot be held.

#include <cerrno>
#include <cstdarg>
#include <dlfcn.h>
#include <fcntl.h>

namespace {

using Fcntl = int (*)(int, int, ...);

int refused(const char* name, int fd, int command, void* argument) {
    if (command == F_OFD_SETLK) {
        errno = ENOLCK;
        return -1;
    }
    const Fcntl real = reinterpret_cast<Fcntl>(::dlsym(RTLD_NEXT, name));
    return real(fd, command, argument);
}

} // namespace

// The argument is an int or a pointer, each passed the same way; taken as
// a pointer, and handed on as it came.
#define REFUSING_OFD_LOCKS(name)                                                                             \
    extern "C" int name(int fd, int command, ...) {                                                          \
        va_list arguments;                                                                                   \
        va_start(arguments, command);                                                                        \
        void* argument = va_arg(arguments, void*);                                                           \
        va_end(arguments);                                                                                   \
        return refused(#name, fd, command, argument);                                                        \
    }

REFUSING_OFD_LOCKS(fcntl)
REFUSING_OFD_LOCKS(fcntl64)
