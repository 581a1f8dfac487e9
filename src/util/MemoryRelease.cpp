#include "util/MemoryRelease.h"

#include <dlfcn.h>
#include <malloc.h>

namespace brixolan {

namespace {

// Qt keeps every font engine it made, used or not, for the whole run while
// they cost less than its cache's floor of 4 MB: a window's fonts, with their
// glyphs and mapped files, outlive the window. Qt gives no public call to
// drop them but its font cache's own (exported, private), looked up at run
// time: a Qt without it loses the release, never the start.
void dropUnusedFontEngines() {
    using Instance = void* (*)();
    using Clear = void (*)(void* cache);
    static const auto instance =
        reinterpret_cast<Instance>(dlsym(RTLD_DEFAULT, "_ZN10QFontCache8instanceEv"));
    static const auto clear = reinterpret_cast<Clear>(dlsym(RTLD_DEFAULT, "_ZN10QFontCache5clearEv"));
    if (!instance || !clear) return;
    if (void* cache = instance()) clear(cache);
}

} // namespace

void releaseUnusedMemory() {
    dropUnusedFontEngines();
    // free() gives back only the top of the heap; what a gone window freed
    // below blocks still in use stays resident until trimmed.
    malloc_trim(0);
}

} // namespace brixolan
