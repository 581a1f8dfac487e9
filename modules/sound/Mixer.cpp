/*
 * Holds the playing voices in one list under one mutex, so starts and stops from the interface
 * thread and mixing in the output's thread never see it half changed. mix sums every voice into a
 * 32-bit buffer, clamps to 16 bits, and returns the voices that ended; those leave the list in the
 * same pass.
 */
#include "Mixer.h"

#include <algorithm>

namespace brixolan::sound {

void Mixer::start(const Voice& voice) {
    const std::lock_guard hold(m_lock);
    voice->position = 0;
    voice->playing = true;
    // A voice already in the list is only rewound, so it is never mixed twice.
    if (std::find(m_playing.begin(), m_playing.end(), voice) == m_playing.end()) m_playing.push_back(voice);
}

bool Mixer::stop(const Voice& voice) {
    const std::lock_guard hold(m_lock);
    const auto it = std::find(m_playing.begin(), m_playing.end(), voice);
    if (it == m_playing.end()) return false;
    m_playing.erase(it);
    voice->playing = false;
    return true;
}

std::vector<Voice> Mixer::stopAll() {
    const std::lock_guard hold(m_lock);
    std::vector<Voice> all;
    all.swap(m_playing);
    for (const Voice& v : all)
        v->playing = false;
    return all;
}

bool Mixer::idle() const {
    const std::lock_guard hold(m_lock);
    return m_playing.empty();
}

std::vector<Voice> Mixer::mix(std::int16_t* out, std::size_t frames) {
    std::vector<Voice> ended;
    const std::lock_guard hold(m_lock);
    if (m_playing.empty()) {
        std::fill(out, out + frames, std::int16_t(0));
        return ended;
    }
    m_sum.assign(frames, 0);
    for (const Voice& v : m_playing) {
        const Samples& s = *v->samples;
        const std::int32_t volume = std::clamp(v->volume.load(), 0, 100);
        const std::size_t from = std::min(v->position, s.size());
        // Past its last sample a voice adds nothing but still advances: with 1000 samples,
        // position 900 and 256 frames, it adds into m_sum[0..99] and leaves position at 1156.
        const std::size_t to = std::min(v->position + frames, s.size());
        for (std::size_t i = from; i < to; ++i)
            m_sum[i - v->position] += s[i] * volume / 100;
        v->position += frames;
    }
    for (std::size_t i = 0; i < frames; ++i)
        out[i] = std::int16_t(std::clamp(m_sum[i], -32768, 32767));
    // One pass, in order: the voices kept and the voices ended keep theirs.
    std::erase_if(m_playing, [&](const Voice& v) {
        // With 1000 samples and a tail of 512, the voice ends once position reaches 1512.
        if (v->position < v->samples->size() + m_tail) return false;
        v->playing = false;
        ended.push_back(v);
        return true;
    });
    return ended;
}

} // namespace brixolan::sound
