#include "audio/WavHeader.h"

#include <QtEndian>

#include <algorithm>
#include <climits>

namespace brixolan::wav {

namespace {

constexpr int kExtensible = 0xFFFE;

int le16(const char* p) { return qFromLittleEndian<quint16>(p); }
quint32 le32(const char* p) { return qFromLittleEndian<quint32>(p); }

bool supported(int encoding, int channels, quint32 rate, int bits) {
    // The rate's bounds keep every division by it, and the resampling's
    // factor, sane: a rate of 0 would divide by zero.
    if (channels < 1 || channels > 8 || rate < 1000 || rate > 384000) return false;
    if (encoding == kFloat) return bits == 32;
    return encoding == kPcm && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
}

} // namespace

int Header::durationMs() const {
    return int(std::min<qint64>(qint64(frames) * 1000 / rate, INT_MAX));
}

std::optional<Header> readHeader(QByteArrayView file) {
    if (file.size() < 12 || file.first(4) != "RIFF" || file.sliced(8, 4) != "WAVE") return std::nullopt;
    std::optional<Header> format;
    for (qsizetype at = 12; file.size() - at >= 8;) {
        const char* chunk = file.data() + at;
        const QByteArrayView id(chunk, 4);
        const qsizetype size = le32(chunk + 4);
        const qsizetype body = at + 8;
        const qsizetype inFile = std::min(size, file.size() - body); // a cut file holds less
        if (id == "fmt ") {
            // Its sixteen bytes end with the bits per sample: a shorter
            // chunk is no format, and is never read past.
            if (inFile < 16) return std::nullopt;
            const char* p = chunk + 8;
            int encoding = le16(p);
            // The extensible form names its encoding in the first two bytes
            // of its GUID, ten bytes on.
            if (encoding == kExtensible) {
                if (inFile < 26) return std::nullopt;
                encoding = le16(p + 24);
            }
            const int channels = le16(p + 2);
            const quint32 rate = le32(p + 4);
            const int bits = le16(p + 14);
            // The byte rate and the block's size (p + 8, p + 12) only repeat
            // these: nothing divides by them.
            if (!supported(encoding, channels, rate, bits)) return std::nullopt;
            format = Header{encoding, channels, int(rate), bits};
        } else if (id == "data") {
            if (!format) return std::nullopt;
            format->dataAt = body;
            format->frames = inFile / format->frameBytes();
            if (format->frames > qsizetype(kLongestSeconds) * format->rate) return std::nullopt;
            return format;
        }
        at = body + size + (size % 2); // an odd-sized chunk is followed by a pad byte
    }
    return std::nullopt;
}

} // namespace brixolan::wav
