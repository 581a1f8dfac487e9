#pragma once

// The sound output's module (modules/sound): the sound server's client is
// loaded with it, off the interface thread, when the output is opened ahead
// or at the first sound, and never in a run with sound effects off.

#include "audio/SoundVoice.h"

#include <QByteArray>
#include <memory>

namespace brixolan {

class ISoundModule {
public:
    virtual ~ISoundModule() = default;
    // Connects to the sound server, for the run, in the client's own thread:
    // returns at once. The client looks for the server where PULSE_SERVER
    // says, else where libpulse itself would, and makes nothing anywhere. A
    // voice started before the server answers plays once it has, or ends
    // when the server is given up. A missing server is said once; a server
    // that went away is connected again at the next sound. Closing the
    // output at exit says nothing.
    virtual void openOutput() = 0;
    // A voice of a WAV file's bytes, which the game read and found
    // `durationMs` long (audio/WavHeader.h); nullptr when they hold no sound
    // the output can play. Its copies share its samples. Interface thread only.
    virtual std::unique_ptr<ISoundVoice> newVoice(const QByteArray& wav, int durationMs) = 0;
};

namespace SoundModule {
inline constexpr char kFileName[] = "brixolan-sound.so";
inline constexpr int kInterface = 4;
// extern "C" ISoundModule* brixolan_sound_module(): one object for the run.
inline constexpr char kFactorySymbol[] = "brixolan_sound_module";
using Factory = ISoundModule* (*)();
} // namespace SoundModule

} // namespace brixolan
