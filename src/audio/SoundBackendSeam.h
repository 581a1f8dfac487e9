#pragma once

// The sounds' platform seam, beside the others (util/Platform.h): the
// program's backend loads the sound module (audio/SoundBackend.h); tests
// install one that records what played, and at what volume.

#include "audio/SoundVoice.h"

#include <QString>

#include <memory>

namespace brixolan {

class ISoundBackend {
public:
    virtual ~ISoundBackend() = default;
    // Connects to the sound output ahead of the first sound, which would
    // otherwise wait for it; opens no sound.
    virtual void openOutput() {}
    // nullptr when the file is missing or unreadable.
    virtual std::unique_ptr<ISoundVoice> open(const QString& wavPath) = 0;
};

namespace Platform {
// The installed backend: the module's (ModuleSoundBackend) unless another
// was installed.
ISoundBackend& soundBackend();
// Installing nullptr puts the module's back. The caller keeps ownership.
void install(ISoundBackend* impl);
} // namespace Platform

} // namespace brixolan
