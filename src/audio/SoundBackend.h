#pragma once

#include "audio/SoundBackendSeam.h"

#include <atomic>
#include <thread>

namespace brixolan {

class ISoundModule;

// The program's sound output: reads each file once, and its length, and loads the
// sound module (audio/SoundModule.h) in a thread of its own, which also has
// the module start its connection to the sound server. The interface thread
// never waits for the server, and waits for the module's load only when a
// sound is asked for before it is in. Without the module, or without an
// audio output, every voice keeps its length and refuses to start: the game
// goes on in silence.
class ModuleSoundBackend final : public ISoundBackend {
public:
    ModuleSoundBackend() = default;
    ModuleSoundBackend(const ModuleSoundBackend&) = delete;
    ModuleSoundBackend& operator=(const ModuleSoundBackend&) = delete;
    ~ModuleSoundBackend() override;
    // Starts the load; returns at once.
    void openOutput() override;
    std::unique_ptr<ISoundVoice> open(const QString& wavPath) override;
    // True once the module is loaded and its output is being made.
    bool moduleLoaded() const { return m_module.load() != nullptr; }
    // The module, once the load (started here when it was not) is over;
    // nullptr when there is none.
    ISoundModule* module();

private:
    void startLoading();
    std::thread m_loader;
    std::atomic<ISoundModule*> m_module{nullptr};
    bool m_started = false;
};

} // namespace brixolan
