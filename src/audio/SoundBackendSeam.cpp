/*
 * Hands out the installed backend, else a function-local ModuleSoundBackend made at first use;
 * install only swaps the pointer.
 */
#include "audio/SoundBackendSeam.h"

#include "audio/SoundBackend.h"

namespace brixolan::Platform {

namespace {
ISoundBackend* g_installed = nullptr;
} // namespace

ISoundBackend& soundBackend() {
    if (g_installed) return *g_installed;
    static ModuleSoundBackend modules;
    return modules;
}

void install(ISoundBackend* impl) {
    g_installed = impl;
}

} // namespace brixolan::Platform
