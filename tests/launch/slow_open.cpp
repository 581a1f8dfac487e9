// Preloaded into the program, makes its start-up slow, as a cold start on a
// slow disk does: the first open of a file whose name holds
// BRIXOLAN_TEST_SLOW_OPEN takes BRIXOLAN_TEST_SLOW_OPEN_MS longer.

#include <atomic>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Only the first matching open in the whole process is slowed: the exchange is tested last, so
// opens of other names never use it up, and of several threads only one sees false. An unset or
// empty BRIXOLAN_TEST_SLOW_OPEN slows nothing, and an unset BRIXOLAN_TEST_SLOW_OPEN_MS waits 0 ms.
void slowDown(const char* path) {
    static std::atomic<bool> done = false;
    const char* part = std::getenv("BRIXOLAN_TEST_SLOW_OPEN");
    if (!path || !part || !*part || !std::strstr(path, part) || done.exchange(true)) return;
    const char* ms = std::getenv("BRIXOLAN_TEST_SLOW_OPEN_MS");
    ::usleep(useconds_t(ms ? std::atoi(ms) : 0) * 1000);
}

// A mode argument is read only with O_CREAT or O_TMPFILE, the two cases where a caller passes one;
// O_TMPFILE holds more than one bit, so all of them must be set. The mode comes as an int, as
// variadic arguments are promoted.
mode_t modeOf(int flags, va_list args) {
    return (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE ? mode_t(va_arg(args, int)) : 0;
}

// RTLD_NEXT finds the next definition after this preloaded one, the function this file stands in
// front of.
template <typename F> F real(const char* name) {
    return reinterpret_cast<F>(::dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" {

int open(const char* path, int flags, ...) {
    va_list args;
    va_start(args, flags);
    const mode_t mode = modeOf(flags, args);
    va_end(args);
    slowDown(path);
    // Looked up once, on the first call; the mode is always handed on, 0 where the caller gave
    // none.
    static const auto call = real<int (*)(const char*, int, ...)>("open");
    return call(path, flags, mode);
}

int open64(const char* path, int flags, ...) {
    va_list args;
    va_start(args, flags);
    const mode_t mode = modeOf(flags, args);
    va_end(args);
    slowDown(path);
    static const auto call = real<int (*)(const char*, int, ...)>("open64");
    return call(path, flags, mode);
}

int openat(int folder, const char* path, int flags, ...) {
    va_list args;
    va_start(args, flags);
    const mode_t mode = modeOf(flags, args);
    va_end(args);
    // The path is matched as given, relative to the folder, not joined to it.
    slowDown(path);
    static const auto call = real<int (*)(int, const char*, int, ...)>("openat");
    return call(folder, path, flags, mode);
}

int openat64(int folder, const char* path, int flags, ...) {
    va_list args;
    va_start(args, flags);
    const mode_t mode = modeOf(flags, args);
    va_end(args);
    slowDown(path);
    static const auto call = real<int (*)(int, const char*, int, ...)>("openat64");
    return call(folder, path, flags, mode);
}
}
