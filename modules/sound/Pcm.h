#pragma once

// A sound file decoded once into the one format the output plays: mono
// signed 16-bit samples at kRate. Every voice and every copy of a sound
// shares the samples of its file.

#include <QByteArray>

#include <cstdint>
#include <memory>
#include <vector>

namespace brixolan::sound {

inline constexpr int kRate = 44100;

using Samples = std::vector<std::int16_t>;

// The samples of a PCM WAV file's bytes (8, 16, 24 or 32 bits, or 32-bit
// float; any number of channels, mixed down; any rate, resampled to kRate);
// nullptr when the bytes hold no such sound.
std::shared_ptr<const Samples> decodeWav(const QByteArray& bytes);

} // namespace brixolan::sound
