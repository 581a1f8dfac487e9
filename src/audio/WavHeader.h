#pragma once

// The one walk of a WAV file's header, compiled into the game (whether a
// file is a sound at all, and its length) and into the sound module (where
// its samples lie, and how to read them): both take and refuse the same
// files and agree on their length, which is what the file holds, whatever
// its header claims. Qt Core only, as the module is.

#include <QByteArrayView>

#include <optional>

namespace brixolan::wav {

inline constexpr int kPcm = 1;   // integer samples
inline constexpr int kFloat = 3; // 32-bit float samples
// The longest sound taken: a game's sounds last a few seconds, and a
// replaced file of hours at a low rate would be decoded into gigabytes.
inline constexpr int kLongestSeconds = 60;

struct Header {
    int encoding = 0; // kPcm or kFloat; the extensible form's named one
    int channels = 0; // 1 to 8, interleaved
    int rate = 0;     // frames per second, 1000 to 384000
    int bits = 0;     // per sample: 8 (unsigned), 16, 24 or 32; kFloat: 32
    qsizetype dataAt = 0; // the first sample's offset in the file
    qsizetype frames = 0; // whole frames the file holds, at most kLongestSeconds' worth
    int frameBytes() const { return channels * bits / 8; }
    // The length the samples play for, in milliseconds (rounded down).
    int durationMs() const;
};

// The header of a WAV file's bytes; nothing when they hold no sound of the
// kinds above, or one longer than kLongestSeconds. A file cut short keeps
// the frames it holds.
std::optional<Header> readHeader(QByteArrayView file);

} // namespace brixolan::wav
