// The sound module: the game's sounds played by the sound server, which
// mixes those that overlap. On PulseAudio they play from the server's own
// sample cache: each sound is uploaded once, at its first play, and played
// by name at its voice's volume. PipeWire's PulseAudio service plays a
// cached sound at full level whatever the volume asked, and stops answering
// once the volume of that sound's stream is set: there each sound plays on
// a stream of the game's own, made at its start and corked until its volume
// is set, and ended once drained. Either way the game holds no stream open
// while it is quiet: a quiet game costs the server what any idle client
// costs, and lets its device sleep. A server that went away is connected
// again at the next sound. This file is the module's entry: its voices and
// its one output (PulseOutput.h) for the run.

#include "Pcm.h"
#include "PulseOutput.h"
#include "audio/SoundModule.h"

#include <QObject>

#include <functional>
#include <memory>
#include <utility>

using namespace brixolan;
using namespace brixolan::sound;

namespace {

class PulseVoice final : public ISoundVoice {
public:
    PulseVoice(PulseOutput& output, std::shared_ptr<const Samples> samples, int durationMs)
        : m_output(output), m_voice(std::make_shared<VoiceState>(std::move(samples))),
          m_durationMs(durationMs) {}
    ~PulseVoice() override { m_output.stop(m_voice); }
    bool play() override { return m_output.start(m_voice); }
    void stop() override { m_output.stop(m_voice); }
    bool isPlaying() const override { return m_voice->playing; }
    void onPlayingChanged(std::function<void()> handler) override { m_voice->onChanged = std::move(handler); }
    void setVolume(int volume0to100) override { m_output.setVolume(m_voice, volume0to100); }
    int durationMs() const override { return m_durationMs; }
    std::unique_ptr<ISoundVoice> copy() const override {
        return std::make_unique<PulseVoice>(m_output, m_voice->samples, m_durationMs);
    }

private:
    PulseOutput& m_output;
    const Voice m_voice;
    const int m_durationMs;
};

class PulseSoundModule final : public ISoundModule {
public:
    void openOutput() override { m_output.open(); }

    std::unique_ptr<ISoundVoice> newVoice(const QByteArray& wav, int durationMs) override {
        if (!m_notifier) {
            m_notifier = std::make_unique<QObject>(); // lives in the interface thread
            m_output.setNotifier(m_notifier.get());
        }
        std::shared_ptr<const Samples> samples = decodeWav(wav);
        if (!samples) return nullptr;
        return std::make_unique<PulseVoice>(m_output, std::move(samples), durationMs);
    }

private:
    // Declared first, gone last: the client's thread stops before the
    // notifier it posts to is deleted.
    std::unique_ptr<QObject> m_notifier;
    PulseOutput m_output;
};

} // namespace

extern "C" Q_DECL_EXPORT int brixolan_module_interface() {
    return SoundModule::kInterface;
}

extern "C" Q_DECL_EXPORT ISoundModule* brixolan_sound_module() {
    static PulseSoundModule module;
    return &module;
}
