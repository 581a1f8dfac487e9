// A sound module that tells which thread loaded it: its constructor runs in
// the thread that opens it. It makes no output: the program stays silent.

#include "audio/SoundModule.h"

#include <unistd.h>

namespace {
pid_t g_loadedBy = 0;
__attribute__((constructor)) void loaded() {
    g_loadedBy = ::gettid();
}
} // namespace

extern "C" __attribute__((visibility("default"))) int brixolan_module_interface() {
    return brixolan::SoundModule::kInterface;
}

extern "C" __attribute__((visibility("default"))) brixolan::ISoundModule* brixolan_sound_module() {
    return nullptr;
}

extern "C" __attribute__((visibility("default"))) pid_t brixolan_loaded_by() {
    return g_loadedBy;
}
