/*
 * Turns WAV bytes into mono 16-bit samples at kRate. A file already in that format is copied
 * straight from little-endian. Any other is read frame by frame into doubles in -1..1 with its
 * channels averaged, then linearly resampled when its rate differs and scaled back to 16 bits.
 */
#include "Pcm.h"

#include "audio/WavHeader.h"

#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace brixolan::sound {

namespace {

// One sample of one channel, as a value in -1..1.
double sampleAt(const char* p, const wav::Header& f) {
    // Bit depths other than these read as silence.
    switch (f.bits) {
    case 8:
        return (double(quint8(*p)) - 128.0) / 128.0;
    case 16:
        return qFromLittleEndian<qint16>(p) / 32768.0;
    case 24: {
        const qint32 v =
            qint32(quint32(quint8(p[0])) << 8 | quint32(quint8(p[1])) << 16 | quint32(quint8(p[2])) << 24);
        // The three bytes fill the top of a 32-bit value, and the signed shift brings them down
        // with their sign: bytes 00 00 80 give -8388608, so -1.0.
        return (v >> 8) / 8388608.0;
    }
    case 32:
        if (f.encoding == wav::kFloat) {
            const quint32 bits = qFromLittleEndian<quint32>(p);
            float v;
            std::memcpy(&v, &bits, sizeof v);
            // A NaN or infinite float reads as 0.
            return std::isfinite(v) ? std::clamp(double(v), -1.0, 1.0) : 0.0;
        }
        return qFromLittleEndian<qint32>(p) / 2147483648.0;
    }
    return 0;
}

} // namespace

std::shared_ptr<const Samples> decodeWav(const QByteArray& bytes) {
    const std::optional<wav::Header> header = wav::readHeader(bytes);
    if (!header) return nullptr;
    const wav::Header& f = *header;
    const char* data = bytes.constData() + f.dataAt;
    const int frameBytes = f.frameBytes();
    const qsizetype frames = f.frames;
    // The game's own files: taken as they are.
    if (f.encoding == wav::kPcm && f.bits == 16 && f.channels == 1 && f.rate == kRate) {
        auto out = std::make_shared<Samples>(size_t(frames));
        // An empty vector's data() may be null, which no copy may be given.
        if (frames > 0) qFromLittleEndian<qint16>(data, frames, out->data());
        return out;
    }
    std::vector<double> mono(size_t(frames), 0.0);
    for (qsizetype i = 0; i < frames; ++i) {
        double sum = 0;
        for (int c = 0; c < f.channels; ++c)
            sum += sampleAt(data + i * frameBytes + c * f.bits / 8, f);
        mono[size_t(i)] = sum / f.channels;
    }
    // Linear resampling: the game's own files are at kRate already.
    const size_t outFrames = f.rate == kRate ? mono.size() : size_t(double(frames) * kRate / f.rate);
    auto out = std::make_shared<Samples>(outFrames);
    for (size_t i = 0; i < outFrames; ++i) {
        double v;
        if (f.rate == kRate) {
            v = mono[i];
        } else {
            // From 22050 Hz, output frame 3 sits at input frame 1.5, halfway between mono[1] and
            // mono[2]; 1000 input frames give 2000.
            const double at = double(i) * f.rate / kRate;
            const size_t k = size_t(at);
            // The last input frame has no successor, so it is held.
            const double next = k + 1 < mono.size() ? mono[k + 1] : mono[k];
            // Then scaled by 32768 and clamped, so 1.0 gives 32767.
            v = mono[k] + (next - mono[k]) * (at - double(k));
        }
        (*out)[i] = std::int16_t(std::lround(std::clamp(v * 32768.0, -32768.0, 32767.0)));
    }
    return out;
}

} // namespace brixolan::sound
