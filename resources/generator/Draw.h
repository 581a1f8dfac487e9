#pragma once

// Shared helpers of the asset generator: one drawing function per picture,
// called once per scale so that every scale is drawn natively.

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace gen {

// Draws one picture in points; the painter is already scaled by `scale`.
using DrawFn = std::function<void(QPainter& p, int scale)>;
// Per-pixel texture: given the pixel centre in points, the colour.
using TextureFn = std::function<QRgb(double x, double y)>;

struct PictureSpec {
    QString name;
    int width = 0;  // points
    int height = 0;
    DrawFn draw;
    TextureFn texture; // optional: filled under `draw`
};

std::vector<PictureSpec> allPictures();

// The application icon drawn at px x px pixels (the desktop's small sizes).
QImage renderAppIcon(int px);

// Renders a picture at one scale (1, 2 or 3).
QImage render(const PictureSpec& spec, int scale);
// Threads that fill one textured picture, the calling one included (1 at first).
void setThreadsPerPicture(unsigned threads);

// Writes every sound as "<Name>.wav" into dir; returns false on a write error.
bool writeSounds(const QString& dir);

// ---- deterministic noise ----
inline uint32_t hash3(int32_t x, int32_t y, uint32_t seed) {
    uint32_t h = seed * 0x9E3779B1u ^ uint32_t(x) * 0x85EBCA77u ^ uint32_t(y) * 0xC2B2AE3Du;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return h;
}
inline double rnd(int x, int y, uint32_t seed) { return (hash3(x, y, seed) & 0xFFFFFF) / double(0x1000000); }
double valueNoise(double x, double y, uint32_t seed);
double fbm(double x, double y, uint32_t seed, int octaves);

QColor mix(const QColor& a, const QColor& b, double t);

} // namespace gen
