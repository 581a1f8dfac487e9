#pragma once

// Quiet platform seams for the fuzz targets: no box, no beep, ever.

#include "util/Platform.h"

namespace brixolan::fuzz {

class SilentBoxes : public IMessageBoxes {
public:
    int dialogBox(const DialogBoxRequest&) override { return 1; }
    void plainMessage(const QString&) override {}
};

class SilentBeeper : public IBeeper {
public:
    void beep() override {}
};

inline void installSilentPlatform() {
    static SilentBoxes boxes;
    static SilentBeeper beeper;
    Platform::install(&boxes);
    Platform::install(&beeper);
}

} // namespace brixolan::fuzz
