// A sound module built for another interface: the program must not call it.

#include <cstdlib>

extern "C" __attribute__((visibility("default"))) int brixolan_module_interface() {
    return 0;
}

extern "C" __attribute__((visibility("default"))) void* brixolan_sound_module() {
    std::abort();
}
