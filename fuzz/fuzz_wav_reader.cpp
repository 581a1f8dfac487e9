// Feeds arbitrary bytes to the WAV header's walk, as the game reads a sound
// file, and to the sound module's decoder, and checks that they agree: a
// file taken by one is taken by the other, and decodes into as many samples
// as its frames make at the output's rate.

#include "Pcm.h"
#include "audio/WavHeader.h"

#include <cstddef>
#include <cstdint>

using namespace brixolan;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray file = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::optional<wav::Header> header = wav::readHeader(file);
    const std::shared_ptr<const sound::Samples> samples = sound::decodeWav(file);
    if (bool(header) != bool(samples)) __builtin_trap();
    if (!header) return 0;
    (void)header->durationMs();
    const size_t expected = header->rate == sound::kRate
                                ? size_t(header->frames)
                                : size_t(double(header->frames) * sound::kRate / header->rate);
    if (samples->size() != expected) __builtin_trap();
    return 0;
}
