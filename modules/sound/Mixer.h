#pragma once

// The game's own mixer: every sound that plays is added into the one output
// stream, so a sound costs a few additions per sample in the output's thread
// and nothing in the interface thread.

#include "Pcm.h"

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace brixolan::sound {

// One voice, shared by the interface thread (which starts it and reads
// whether it plays) and the output's thread (which mixes it).
struct VoiceState {
    explicit VoiceState(std::shared_ptr<const Samples> s) : samples(std::move(s)) {}
    const std::shared_ptr<const Samples> samples;
    std::atomic<int> volume{100}; // 0..100, linear
    std::atomic<bool> playing{false};
    std::size_t position = 0;        // the mixer's, under its lock
    std::function<void()> onChanged; // the interface thread's own
};

using Voice = std::shared_ptr<VoiceState>;

class Mixer {
public:
    // A voice plays on for `tailFrames` of silence after its last sample,
    // the output's buffer: it ends when its last sample is heard.
    explicit Mixer(std::size_t tailFrames) : m_tail(tailFrames) {}

    // Starts the voice from its first sample (again, when it already plays).
    void start(const Voice& voice);
    // Takes the voice out; true when it was playing.
    bool stop(const Voice& voice);
    // Takes every voice out and returns them.
    std::vector<Voice> stopAll();
    bool idle() const;
    // Writes the next `frames` samples of the mix into `out` (silence when
    // nothing plays) and returns the voices that ended in them.
    std::vector<Voice> mix(std::int16_t* out, std::size_t frames);

private:
    mutable std::mutex m_lock;
    std::vector<Voice> m_playing;
    std::vector<std::int32_t> m_sum;
    const std::size_t m_tail;
};

} // namespace brixolan::sound
