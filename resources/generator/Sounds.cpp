// The 19 sound effects, synthesised as 16-bit mono PCM at 44.1 kHz. Every
// sound has a smooth attack and release so that it starts and ends without
// a click.

#include "Draw.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cmath>
#include <functional>

namespace gen {

namespace {

// Synthesises a fixed list of short sound effects into buffers of double samples and writes each
// one as a WAV file into a given directory. Each recipe in writeSounds mixes calls to addTone,
// addBell and addNoiseSweep, which grow the buffer as needed and add their voice into it from a
// start time, all shaped by env. writeSounds then scales each buffer to its own peak with
// normalise and hands it to writeWav, stopping at the first failed write. The only shared state is
// the constant sample rate used by every stage.
constexpr int kRate = 44100;
constexpr double kTau = 2 * M_PI;

using Samples = std::vector<double>;

// Linear congruential generator whose next() maps the top 24 bits of the state to [-1, 1): a value
// of 0 gives -1, 0xFFFFFF gives just under 1, so a given seed always yields the same noise.
struct Rng {
    uint32_t s;
    double next() {
        s = s * 1664525u + 1013904223u;
        return ((s >> 8) & 0xFFFFFF) / double(0x1000000) * 2 - 1;
    }
};

// Attack/decay envelope: raised-cosine attack, exponential decay, cosine release.
double env(double t, double len, double attack, double decay, double release) {
    // Outside [0, len) the envelope is zero, so a voice contributes nothing past its own length.
    if (t < 0 || t >= len) return 0;
    double a = t < attack ? 0.5 - 0.5 * std::cos(M_PI * t / attack) : 1.0;
    // Decay is counted from the end of the attack; with decay 0.2 the level at attack+0.2 s is
    // e^-1, about 0.37, while decay 0 means a flat sustain.
    double d = decay > 0 ? std::exp(-(t - std::min(t, attack)) / decay) : 1.0;
    // Release falls from 1 to 0 over the last release seconds, reaching 0 exactly at t = len.
    double r = t > len - release ? 0.5 + 0.5 * std::cos(M_PI * (t - (len - release)) / release) : 1.0;
    return a * d * r;
}

// A tone whose frequency follows f(t), with harmonics weights and an envelope.
void addTone(Samples& out, double start, double len, const std::function<double(double)>& freq,
             const std::vector<double>& harmonics, double gain, double attack, double decay, double release) {
    // Start and length are truncated to sample counts, e.g. 0.34 s becomes 14994 samples.
    const size_t first = size_t(start * kRate);
    const size_t n = size_t(len * kRate);
    // New samples are zeroed and existing ones kept, so overlapping voices sum rather than
    // overwrite.
    if (out.size() < first + n) out.resize(first + n, 0.0);
    double phase = 0;
    for (size_t i = 0; i < n; ++i) {
        const double t = double(i) / kRate;
        // Phase is accumulated step by step instead of computed as f·t so that a time-varying
        // frequency glides without jumps; harmonic h uses (h+1) times this one phase.
        phase += kTau * freq(t) / kRate;
        double v = 0;
        for (size_t h = 0; h < harmonics.size(); ++h) v += harmonics[h] * std::sin(phase * double(h + 1));
        out[first + i] += gain * v * env(t, len, attack, decay, release);
    }
}

// Inharmonic partials (bells, glass).
void addBell(Samples& out, double start, double f0, double len, double gain, const std::vector<double>& ratios,
             double decay) {
    const size_t first = size_t(start * kRate);
    const size_t n = size_t(len * kRate);
    if (out.size() < first + n) out.resize(first + n, 0.0);
    for (size_t k = 0; k < ratios.size(); ++k) {
        const double f = f0 * ratios[k];
        // Higher partials die faster: the third partial (k = 2) gets decay / 2.2.
        const double dk = decay / (1.0 + 0.6 * double(k));
        for (size_t i = 0; i < n; ++i) {
            const double t = double(i) / kRate;
            // Partial k is weighted gain/(k+1), with a fixed 4 ms attack and 30 ms release; the
            // frequency is constant, so the phase is taken directly from t.
            out[first + i] += gain / double(k + 1) * std::sin(kTau * f * t) * env(t, len, 0.004, dk, 0.03);
        }
    }
}

// Band-limited noise swept between two centre frequencies (a simple two-pole resonator).
void addNoiseSweep(Samples& out, double start, double len, double f0, double f1, double q, double gain,
                   double attack, double release, uint32_t seed) {
    const size_t first = size_t(start * kRate);
    const size_t n = size_t(len * kRate);
    if (out.size() < first + n) out.resize(first + n, 0.0);
    Rng rng{seed};
    double y1 = 0, y2 = 0;
    for (size_t i = 0; i < n; ++i) {
        const double t = double(i) / kRate;
        // Exponential sweep: halfway through, f is the geometric mean, e.g. 1200 to 5000 Hz passes
        // about 2449 Hz at len/2.
        const double f = f0 * std::pow(f1 / f0, t / len);
        // Pole radius comes from a bandwidth of f/q, so a larger q gives a narrower, more tonal
        // band.
        const double r = std::exp(-M_PI * f / (q * kRate));
        const double a1 = 2 * r * std::cos(kTau * f / kRate);
        const double a2 = -r * r;
        // The (1 - r) factor scales the noise input down as the pole radius nears 1.
        const double y = (1 - r) * rng.next() + a1 * y1 + a2 * y2;
        y2 = y1;
        y1 = y;
        // Decay is passed as 0, so noise voices keep full level between attack and release.
        out[first + i] += gain * y * env(t, len, attack, 0, release);
    }
}

// Scales the buffer so its largest absolute sample equals peak; an all-zero or empty buffer is
// left unscaled.
void normalise(Samples& s, double peak) {
    double m = 0;
    for (double v : s) m = std::max(m, std::abs(v));
    if (m > 0)
        for (double& v : s) v *= peak / m;
    // Fade the very ends to zero whatever the synthesis left there.
    const size_t fade = std::min<size_t>(s.size() / 2, 220);
    // The fade covers min(half the length, 220 samples, about 5 ms); at i = 0 the factor is 0, so
    // the first and last samples become exactly zero, and an empty buffer skips the loop.
    for (size_t i = 0; i < fade; ++i) {
        const double k = 0.5 - 0.5 * std::cos(M_PI * double(i) / double(fade));
        s[i] *= k;
        s[s.size() - 1 - i] *= k;
    }
}

// Builds a 44-byte canonical WAV header followed by the samples, all little-endian, in memory
// before opening the file.
bool writeWav(const QString& path, const Samples& s) {
    QByteArray data;
    data.reserve(int(44 + s.size() * 2));
    auto u32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) data.append(char((v >> (8 * i)) & 0xFF)); };
    auto u16 = [&](uint16_t v) { data.append(char(v & 0xFF)); data.append(char(v >> 8)); };
    // Data size is two bytes per sample; the RIFF chunk size adds the 36 header bytes that follow
    // it.
    const uint32_t bytes = uint32_t(s.size() * 2);
    data.append("RIFF");
    u32(36 + bytes);
    data.append("WAVE");
    data.append("fmt ");
    u32(16);
    u16(1);          // PCM
    u16(1);          // mono
    u32(kRate);
    u32(kRate * 2);  // byte rate
    u16(2);          // block align
    u16(16);         // bits
    data.append("data");
    u32(bytes);
    // Samples are clamped to [-1, 1] and scaled by 32767, so -1 maps to -32767; the
    // int16-to-uint16 cast keeps the two's-complement bits for u16.
    for (double v : s) u16(uint16_t(int16_t(std::lround(std::clamp(v, -1.0, 1.0) * 32767))));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    // Succeeds only if every byte was written.
    return f.write(data) == data.size();
}

// Equal-temperament pitch relative to 440 Hz: note(12) = 880, note(-12) = 220, note(3) ≈ 523.3.
double note(double semitonesFromA4) { return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0); }

// Wraps a constant as the frequency function addTone expects.
auto fixed(double f) { return [f](double) { return f; }; }

} // namespace

bool writeSounds(const QString& dir) {
    // Each entry pairs an output name (without extension) with its recipe and the peak passed to
    // normalise.
    struct Def { const char* name; std::function<Samples()> make; double peak; };
    const std::vector<Def> defs = {
        {"Aaah_decuC", [] { // a sad falling "wah wah wah waaah"
             Samples s;
             const double notes[4] = {-2, -3, -4, -5};
             for (int i = 0; i < 4; ++i) {
                 const double len = i < 3 ? 0.32 : 0.95;
                 // Subtracting 12 drops each note an octave, e.g. -14 gives about 196 Hz.
                 const double f = note(notes[i] - 12);
                 addTone(s, 0.34 * i, len, [f, i](double t) {
                     // Adds 5.5 Hz vibrato of ±1.2%, and on the long last note the pitch also sags
                     // by a factor of 0.94 per second.
                     return f * (1 + 0.012 * std::sin(kTau * 5.5 * t)) * (i == 3 ? std::pow(0.94, t) : 1.0);
                 }, {1.0, 0.6, 0.45, 0.25, 0.15, 0.08}, 0.35, 0.03, 0, 0.12);
             }
             return s;
         }, 0.7},
        {"Beep3", [] { // three short beeps
             Samples s;
             for (int i = 0; i < 3; ++i) addTone(s, 0.11 * i, 0.075, fixed(1046.5), {1.0, 0.15}, 0.5, 0.006, 0, 0.02);
             return s;
         }, 0.55},
        {"Bravo", [] { // a bright rising fanfare
             Samples s;
             const double notes[5] = {3, 7, 10, 15, 15};
             const double starts[5] = {0, 0.12, 0.24, 0.36, 0.36};
             // Four notes are played; the fourth lasts 0.9 s with a slower 0.5 s decay, and the
             // bell below starts with it at 0.36 s.
             for (int i = 0; i < 4; ++i)
                 addTone(s, starts[i], i == 3 ? 0.9 : 0.22, fixed(note(notes[i])), {1.0, 0.5, 0.3, 0.15}, 0.3, 0.01,
                         i == 3 ? 0.5 : 0.2, 0.08);
             addBell(s, 0.36, note(27), 0.9, 0.18, {1.0, 2.76, 5.4}, 0.35);
             return s;
         }, 0.7},
        {"Buzzer", [] { // a low, slightly rough buzz
             Samples s;
             // Only odd harmonics, giving a square-like tone.
             addTone(s, 0, 0.42, fixed(110), {1.0, 0.0, 0.33, 0.0, 0.2, 0.0, 0.14}, 0.3, 0.015, 0, 0.06);
             // 116.5 Hz against 110 Hz beats about 6.5 times a second, which gives the roughness.
             addTone(s, 0, 0.42, fixed(116.5), {1.0, 0.0, 0.33, 0.0, 0.2}, 0.25, 0.015, 0, 0.06);
             return s;
         }, 0.6},
        {"Carillon", [] { // three chime strokes
             Samples s;
             const double notes[3] = {7, 3, -2};
             // Strokes 0.22 s apart, each an octave above note(notes[i]).
             for (int i = 0; i < 3; ++i) addBell(s, 0.22 * i, note(notes[i] + 12), 0.9, 0.3, {1.0, 2.0, 2.76, 4.07}, 0.4);
             return s;
         }, 0.6},
        {"Diapo", [] { // a slide whistle going up
             Samples s;
             // Rises from 500 to 1200 Hz (a factor of 2.4) over 0.28 s.
             addTone(s, 0, 0.28, [](double t) { return 500 * std::pow(2.4, t / 0.28); }, {1.0, 0.08}, 0.5, 0.02, 0, 0.06);
             return s;
         }, 0.5},
        {"Enterprise_3", [] { // white peg: a light high blip
             Samples s;
             // Starts 8% sharp and settles to 1318.5 Hz within a few tens of milliseconds.
             addTone(s, 0, 0.16, [](double t) { return 1318.5 * (1 + 0.08 * std::exp(-t * 40)); }, {1.0, 0.2}, 0.5,
                     0.004, 0.06, 0.04);
             return s;
         }, 0.5},
        {"Enterprise_4", [] { // black peg: a fuller, lower blip
             Samples s;
             addTone(s, 0, 0.18, [](double t) { return 659.3 * (1 + 0.08 * std::exp(-t * 40)); }, {1.0, 0.5, 0.25}, 0.5,
                     0.004, 0.07, 0.04);
             return s;
         }, 0.55},
        {"Glass_t", [] { // a glass tapped
             Samples s;
             addBell(s, 0, 2093, 0.45, 0.4, {1.0, 1.51, 2.23, 3.1}, 0.12);
             return s;
         }, 0.5},
        {"Good_Bad", [] { // "uh-oh"
             Samples s;
             addTone(s, 0, 0.18, fixed(note(3)), {1.0, 0.4, 0.2}, 0.4, 0.015, 0, 0.05);
             // The second note falls 4% per second from note(-2).
             addTone(s, 0.22, 0.32, [](double t) { return note(-2) * (1 - 0.04 * t); }, {1.0, 0.4, 0.2}, 0.4, 0.015, 0.4, 0.08);
             return s;
         }, 0.6},
        {"He", [] { // a short plucked knock, bending up
             Samples s;
             // Bends linearly from 392 Hz up to 588 Hz over the 0.14 s.
             addTone(s, 0, 0.14, [](double t) { return 392 * (1 + 0.5 * t / 0.14); }, {1.0, 0.6, 0.3, 0.1}, 0.45, 0.005,
                     0.05, 0.04);
             return s;
         }, 0.55},
        {"Pong2003", [] { // a round "pong"
             Samples s;
             addTone(s, 0, 0.12, [](double t) { return 523.3 * (1 + 0.15 * std::exp(-t * 60)); }, {1.0, 0.0, 0.2}, 0.5,
                     0.004, 0.05, 0.035);
             return s;
         }, 0.5},
        {"Pouet", [] { // a little horn honk, two notes down
             Samples s;
             addTone(s, 0, 0.12, fixed(349.2), {1.0, 0.8, 0.6, 0.4, 0.3, 0.2}, 0.3, 0.01, 0, 0.03);
             addTone(s, 0.13, 0.18, fixed(261.6), {1.0, 0.8, 0.6, 0.4, 0.3, 0.2}, 0.3, 0.01, 0, 0.06);
             return s;
         }, 0.5},
        {"RadioBeep_t", [] { // a two-tone radio beep
             Samples s;
             addTone(s, 0, 0.07, fixed(1500), {1.0}, 0.45, 0.005, 0, 0.015);
             addTone(s, 0.09, 0.07, fixed(1000), {1.0}, 0.45, 0.005, 0, 0.015);
             return s;
         }, 0.45},
        {"Tic", [] { // a soft wooden tick
             Samples s;
             addTone(s, 0, 0.05, fixed(1900), {1.0, 0.3}, 0.5, 0.002, 0.012, 0.02);
             // Equal start and end frequencies give a fixed 2500 Hz noise band; seed 7 keeps it
             // reproducible.
             addNoiseSweep(s, 0, 0.03, 2500, 2500, 4, 0.4, 0.002, 0.02, 7);
             return s;
         }, 0.45},
        {"Boiiing", [] { // a spring
             Samples s;
             addTone(s, 0, 0.7, [](double t) { return 180 * (1 + 0.35 * std::sin(kTau * 14 * t) * std::exp(-t * 3)) * (1 + 0.6 * std::exp(-t * 8)); },
                     {1.0, 0.3, 0.1}, 0.45, 0.005, 0.3, 0.1);
             return s;
         }, 0.6},
        {"Whit", [] { // a quick airy swish
             Samples s;
             addNoiseSweep(s, 0, 0.16, 1200, 5000, 6, 1.0, 0.02, 0.07, 11);
             return s;
         }, 0.45},
        {"WindUp", [] { // winding up: a rising tone with a ratchet flutter
             Samples s;
             addTone(s, 0, 0.42, [](double t) { return 220 * std::pow(3.0, t / 0.42); }, {1.0, 0.35, 0.15}, 0.4, 0.02, 0, 0.08);
             // Amplitude flutter at 28 Hz swings the level between 0.5 and 1.0.
             for (size_t i = 0; i < s.size(); ++i) s[i] *= 0.75 + 0.25 * std::sin(kTau * 28 * double(i) / kRate);
             return s;
         }, 0.5},
        {"Zoum", [] { // a whoosh going down
             Samples s;
             addNoiseSweep(s, 0, 0.32, 3500, 500, 5, 1.0, 0.04, 0.12, 23);
             // Falls from 900 Hz to 315 Hz (a factor of 0.35), under the noise sweep.
             addTone(s, 0, 0.32, [](double t) { return 900 * std::pow(0.35, t / 0.32); }, {1.0}, 0.12, 0.04, 0, 0.12);
             return s;
         }, 0.5},
    };
    const QDir out(dir);
    // Files are written in list order; on a failure the earlier files stay on disk and the rest
    // are not written.
    for (const Def& d : defs) {
        Samples s = d.make();
        normalise(s, d.peak);
        if (!writeWav(out.filePath(QString::fromLatin1(d.name) + QStringLiteral(".wav")), s)) return false;
    }
    return true;
}

} // namespace gen
