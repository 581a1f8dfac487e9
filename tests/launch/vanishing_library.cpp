// The library the broken platform plugin needs, out of its loader's reach.

extern "C" __attribute__((visibility("default"))) int brixolan_vanishing_library_value() {
    return 7;
}
