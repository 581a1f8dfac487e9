#include "Pcm.h"

#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace brixolan::sound {

namespace {

struct Format {
    int encoding = 0; // 1 integer PCM, 3 float
    int channels = 0;
    int rate = 0;
    int bits = 0;
};

constexpr quint16 kPcm = 1;
constexpr quint16 kFloat = 3;
constexpr quint16 kExtensible = 0xFFFE;

// One sample of one channel, as a value in -1..1.
double sampleAt(const char* p, const Format& f) {
    switch (f.bits) {
    case 8:
        return (double(quint8(*p)) - 128.0) / 128.0;
    case 16:
        return qFromLittleEndian<qint16>(p) / 32768.0;
    case 24: {
        const qint32 v =
            qint32(quint32(quint8(p[0])) << 8 | quint32(quint8(p[1])) << 16 | quint32(quint8(p[2])) << 24);
        return (v >> 8) / 8388608.0;
    }
    case 32:
        if (f.encoding == kFloat) {
            const quint32 bits = qFromLittleEndian<quint32>(p);
            float v;
            std::memcpy(&v, &bits, sizeof v);
            return std::isfinite(v) ? std::clamp(double(v), -1.0, 1.0) : 0.0;
        }
        return qFromLittleEndian<qint32>(p) / 2147483648.0;
    }
    return 0;
}

bool supported(const Format& f) {
    if (f.channels < 1 || f.channels > 8 || f.rate < 1000 || f.rate > 384000) return false;
    if (f.encoding == kFloat) return f.bits == 32;
    return f.encoding == kPcm && (f.bits == 8 || f.bits == 16 || f.bits == 24 || f.bits == 32);
}

} // namespace

std::shared_ptr<const Samples> decodeWav(const QByteArray& bytes) {
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE") return nullptr;
    Format f;
    bool haveFormat = false;
    const char* data = nullptr;
    qsizetype dataSize = 0;
    for (qsizetype at = 12; at + 8 <= bytes.size();) {
        const char* chunk = bytes.constData() + at;
        const qsizetype size = qFromLittleEndian<quint32>(chunk + 4);
        const qsizetype body = at + 8;
        const qsizetype inFile = std::min(size, bytes.size() - body);
        if (std::memcmp(chunk, "fmt ", 4) == 0 && inFile >= 16) {
            const char* p = chunk + 8;
            quint16 tag = qFromLittleEndian<quint16>(p);
            // The extensible form names its encoding in the first two bytes of its GUID.
            if (tag == kExtensible && inFile >= 26) tag = qFromLittleEndian<quint16>(p + 24);
            f = {tag, qFromLittleEndian<quint16>(p + 2), int(qFromLittleEndian<quint32>(p + 4)),
                 qFromLittleEndian<quint16>(p + 14)};
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            data = chunk + 8;
            dataSize = inFile; // a cut file plays what it holds
            break;
        }
        at = body + size + (size % 2); // chunks are word-aligned
    }
    if (!haveFormat || !data || !supported(f)) return nullptr;

    const int frameBytes = f.channels * f.bits / 8;
    const qsizetype frames = dataSize / frameBytes;
    // The game's own files: taken as they are.
    if (f.encoding == kPcm && f.bits == 16 && f.channels == 1 && f.rate == kRate) {
        auto out = std::make_shared<Samples>(size_t(frames));
        qFromLittleEndian<qint16>(data, frames, out->data());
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
            const double at = double(i) * f.rate / kRate;
            const size_t k = size_t(at);
            const double next = k + 1 < mono.size() ? mono[k + 1] : mono[k];
            v = mono[k] + (next - mono[k]) * (at - double(k));
        }
        (*out)[i] = std::int16_t(std::lround(std::clamp(v * 32768.0, -32768.0, 32767.0)));
    }
    return out;
}

} // namespace brixolan::sound
