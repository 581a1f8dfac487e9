#pragma once

#include "util/Platform.h"

namespace brixolan {

class ISoundModule;

// The program's sound output: reads each file's length itself, and loads the
// sound module (util/SoundModule.h) at the first voice or at the output
// opened ahead. Without the module, or without an audio output, every voice
// keeps its length and refuses to start: the game goes on in silence.
class ModuleSoundBackend final : public ISoundBackend {
public:
    void openOutput() override;
    std::unique_ptr<ISoundVoice> open(const QString& wavPath) override;
    // True once the module is loaded.
    bool moduleLoaded() const { return m_module != nullptr; }

private:
    ISoundModule* module();
    ISoundModule* m_module = nullptr;
    bool m_tried = false;
};

// Length of a PCM WAV file in ms from its header; -1 when it is no WAV file.
int wavDurationMs(const QString& path);

} // namespace brixolan
