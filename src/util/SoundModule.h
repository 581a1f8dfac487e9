#pragma once

// The sound output's module (modules/sound): Qt Multimedia is loaded with it,
// at the first sound that plays or when the output is opened ahead, and never
// in a run with sound effects off.

#include "util/SoundVoice.h"

#include <QString>
#include <memory>

namespace brixolan {

class ISoundModule {
public:
    virtual ~ISoundModule() = default;
    // Connects to the sound output, for the run.
    virtual void openOutput() = 0;
    // A voice of the WAV file at `wavPath`, `durationMs` long; nullptr when
    // the machine has no audio output.
    virtual std::unique_ptr<ISoundVoice> newVoice(const QString& wavPath, int durationMs) = 0;
};

namespace SoundModule {
inline constexpr char kFileName[] = "brixolan-sound.so";
inline constexpr int kInterface = 1;
// extern "C" ISoundModule* brixolan_sound_module(): one object for the run.
inline constexpr char kFactorySymbol[] = "brixolan_sound_module";
using Factory = ISoundModule* (*)();
} // namespace SoundModule

} // namespace brixolan
