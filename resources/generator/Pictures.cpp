// Every picture of the catalogue, drawn in points with QPainter (so each
// scale is drawn natively) over an optional per-pixel material texture.

#include "Draw.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QRadialGradient>
#include <QConicalGradient>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <thread>

namespace gen {

// ---- noise -----------------------------------------------------------------

static double smooth(double t) { return t * t * (3 - 2 * t); }

double valueNoise(double x, double y, uint32_t seed) {
    const double fx = std::floor(x), fy = std::floor(y);
    const int ix = int(fx), iy = int(fy);
    const double tx = smooth(x - fx), ty = smooth(y - fy);
    const double a = rnd(ix, iy, seed), b = rnd(ix + 1, iy, seed);
    const double c = rnd(ix, iy + 1, seed), d = rnd(ix + 1, iy + 1, seed);
    return (a + (b - a) * tx) * (1 - ty) + (c + (d - c) * tx) * ty;
}

// Each octave multiplies the frequency by 2.03, halves the amplitude and moves the seed on by 101.
// Dividing by the amplitudes' sum keeps the result in [0, 1); three octaves divide by 0.875.
// octaves must be at least one, since with none the result is 0 / 0.
double fbm(double x, double y, uint32_t seed, int octaves) {
    double sum = 0, amp = 0.5, norm = 0;
    for (int o = 0; o < octaves; ++o) {
        sum += amp * valueNoise(x, y, seed + uint32_t(o) * 101u);
        norm += amp;
        x *= 2.03;
        y *= 2.03;
        amp *= 0.5;
    }
    return sum / norm;
}

// Blends every channel, alpha included; t is clamped, so an overshooting weight gives the end
// colour.
QColor mix(const QColor& a, const QColor& b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                            float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t),
                            float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

// Rounds and clamps 0..1 channels to opaque 0..255, so overshoot saturates: 1.02 gives 260, kept
// at 255.
static QRgb rgbOf(double r, double g, double b) {
    auto c = [](double v) { return std::clamp(int(std::lround(v * 255)), 0, 255); };
    return qRgb(c(r), c(g), c(b));
}

static QRgb shade(const QColor& base, double k) {
    return rgbOf(base.redF() * k, base.greenF() * k, base.blueF() * k);
}

// lighter moves all channels, alpha too, a fraction t toward opaque white; darker multiplies the
// colour channels by k and keeps alpha.
static QColor lighter(const QColor& c, double t) { return mix(c, Qt::white, t); }
static QColor darker(const QColor& c, double k) {
    return QColor::fromRgbF(float(c.redF() * k), float(c.greenF() * k), float(c.blueF() * k), c.alphaF());
}

// ---- the twelve pawn colours -------------------------------------------------

// Chosen apart in lightness as well as hue, so that they stay distinct for
// colour-blind players; letters and symbols tell them apart in any case.
static const std::array<QColor, 12> kPawn = {
    QColor(0xD6, 0x28, 0x28), // A red
    QColor(0x1E, 0x56, 0xC8), // B blue
    QColor(0x2A, 0x9D, 0x3A), // C green
    QColor(0xF5, 0xD0, 0x23), // D yellow
    QColor(0xF0, 0x7C, 0x1A), // E orange
    QColor(0x7A, 0x3D, 0xB0), // F purple
    QColor(0x3C, 0xC8, 0xE8), // G sky
    QColor(0xEE, 0x6A, 0xAE), // H pink
    QColor(0x8A, 0x55, 0x30), // I brown
    QColor(0xF2, 0xF2, 0xEE), // J white
    QColor(0x2A, 0x2A, 0x2E), // K black
    QColor(0x8F, 0x96, 0x9C), // L grey
};

// sRGB relative luminance: the channels are linearised, then weighted 0.2126, 0.7152 and 0.0722.
// Black K gives about 0.023 and grey L about 0.30, while blue B and purple F, near 0.11, also fall
// under cartoonPawn's dark threshold of 0.12.
static double luminance(const QColor& c) {
    auto lin = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * lin(c.redF()) + 0.7152 * lin(c.greenF()) + 0.0722 * lin(c.blueF());
}

// ---- pieces ------------------------------------------------------------------

static void softShadow(QPainter& p, QPointF c, double r, int alpha) {
    // Full alpha at the centre, half of it at 0.75 of the radius, none at the rim; callers move
    // the centre down and right so the shadow falls that way.
    QRadialGradient g(c, r);
    g.setColorAt(0.0, QColor(0, 0, 0, alpha));
    g.setColorAt(0.75, QColor(0, 0, 0, alpha / 2));
    g.setColorAt(1.0, QColor(0, 0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(c, r, r);
}

// Layers are painted in order, each over the last: the shadow, the body lit from a focal point up
// and left with a dark rim 7% of r wide, the specular highlight, then the bounce light.
static void glossyBall(QPainter& p, QPointF c, double r, const QColor& col) {
    softShadow(p, c + QPointF(r * 0.10, r * 0.22), r * 1.12, 80);
    QRadialGradient body(c + QPointF(-r * 0.25, -r * 0.32), r * 1.45, c + QPointF(-r * 0.35, -r * 0.45));
    body.setColorAt(0.0, lighter(col, 0.45));
    body.setColorAt(0.33, col);
    body.setColorAt(0.80, darker(col, 0.72));
    body.setColorAt(1.0, darker(col, 0.50));
    p.setBrush(body);
    p.setPen(QPen(darker(col, 0.45), r * 0.07));
    p.drawEllipse(c, r, r);
    // Specular highlight, up and left.
    p.save();
    // Local frame: moved up and left, turned -28 degrees, then squashed to 62% height after the
    // brush is set, so circle and gradient become one tilted ellipse; restore drops the frame.
    p.translate(c + QPointF(-r * 0.30, -r * 0.44));
    p.rotate(-28);
    QRadialGradient hl(QPointF(0, 0), r * 0.42);
    hl.setColorAt(0.0, QColor(255, 255, 255, 225));
    hl.setColorAt(0.55, QColor(255, 255, 255, 120));
    hl.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(hl);
    p.scale(1.0, 0.62);
    p.drawEllipse(QPointF(0, 0), r * 0.42, r * 0.42);
    p.restore();
    // Light bounced back from the board, low on the right.
    QRadialGradient rim(c + QPointF(r * 0.35, r * 0.55), r * 0.45);
    // The gradient's 0.45 r radius is smaller than the 0.95 r disc it fills; beyond it the pad
    // spread repeats the transparent last stop, so only the lower right brightens.
    rim.setColorAt(0.0, QColor(255, 255, 255, 50));
    rim.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setBrush(rim);
    p.drawEllipse(c, r * 0.95, r * 0.95);
}

// The shadow, radius 10.64 centred at 11.95, 13.09, reaches 22.59 and 23.73, so the 22-point
// picture clips its right and lower fringe.
static void pawn(QPainter& p, const QColor& col) { glossyBall(p, QPointF(11, 11), 9.5, col); }

// Dark glyph with a light halo: legible on every pawn colour.
static void haloGlyph(QPainter& p, const QPainterPath& glyph, double halo = 2.4) {
    // The stroke straddles the outline, so the white reaches halo / 2 outside it with rounded
    // corners. United with the glyph it also fills the inside, and the dark glyph painted after
    // covers all but that rim.
    QPainterPathStroker st;
    st.setWidth(halo);
    st.setJoinStyle(Qt::RoundJoin);
    st.setCapStyle(Qt::RoundCap);
    const QPainterPath outline = st.createStroke(glyph).united(glyph);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255));
    p.drawPath(outline);
    p.setBrush(QColor(0x14, 0x14, 0x18));
    p.drawPath(glyph);
}

// index 0..11 gives the letters A..L. The path is made on its baseline at the origin, then moved
// so its ink box, not the font's line box, is centred on 11, 11.
static void letterOverlay(QPainter& p, int index) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    f.setPixelSize(14);
    QPainterPath path;
    path.addText(0, 0, f, QString(QChar(u'A' + index)));
    const QRectF b = path.boundingRect();
    path.translate(11 - b.center().x(), 11 - b.center().y());
    haloGlyph(p, path);
}

// Vertex i sits at startDeg + 360 i / n degrees. With y pointing down, -90 points up, so a
// triangle gets its apex on top and a square stands on a corner.
static QPainterPath regularPolygon(QPointF c, double r, int n, double startDeg) {
    QPainterPath path;
    for (int i = 0; i < n; ++i) {
        const double a = (startDeg + 360.0 * i / n) * M_PI / 180.0;
        const QPointF pt(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
        if (i == 0) path.moveTo(pt); else path.lineTo(pt);
    }
    path.closeSubpath();
    return path;
}

// Index 0..10 picks a shape around 11, 11 in the pawn's frame; 11 and any other value give the
// ring.
static QPainterPath symbolPath(int index) {
    const QPointF c(11, 11);
    QPainterPath path;
    switch (index) {
    case 0: path.addEllipse(c, 5.2, 5.2); break;                              // disc
    case 1: path.addRect(QRectF(6.2, 6.2, 9.6, 9.6)); break;                   // square
    case 2: path = regularPolygon(c + QPointF(0, 1.0), 6.6, 3, -90); break;    // triangle
    case 3: path = regularPolygon(c, 6.6, 4, -90); break;                      // diamond
    case 4: {                                                                  // star
        // Ten vertices 36 degrees apart alternate between radii 6.9 and 2.9, starting from the
        // top: a five-pointed star, set 0.6 points low.
        for (int i = 0; i < 10; ++i) {
            const double r = (i % 2) ? 2.9 : 6.9;
            const double a = (-90 + 36.0 * i) * M_PI / 180.0;
            const QPointF pt(c.x() + r * std::cos(a), c.y() + 0.6 + r * std::sin(a));
            if (i == 0) path.moveTo(pt); else path.lineTo(pt);
        }
        path.closeSubpath();
        break;
    }
    case 5: {                                                                  // heart
        // Two mirrored halves of two cubics each, from the tip at 11, 16.8 to the notch at 11, 7.6
        // and back; the x values pair about 11, as 4.0 with 18.0.
        path.moveTo(11, 16.8);
        path.cubicTo(4.0, 12.0, 4.6, 5.2, 8.3, 5.4);
        path.cubicTo(9.8, 5.5, 10.7, 6.6, 11, 7.6);
        path.cubicTo(11.3, 6.6, 12.2, 5.5, 13.7, 5.4);
        path.cubicTo(17.4, 5.2, 18.0, 12.0, 11, 16.8);
        path.closeSubpath();
        break;
    }
    case 6: {                                                                  // plus
        // Bars centred on 11 (9.3 + 1.7 and 5 + 6), united into one outline: in a single path, the
        // default odd-even fill would leave their crossing empty.
        QPainterPath v; v.addRect(QRectF(9.3, 5.0, 3.4, 12.0));
        QPainterPath h; h.addRect(QRectF(5.0, 9.3, 12.0, 3.4));
        path = v.united(h);
        break;
    }
    case 7: {                                                                  // saltire
        // One 3.4 by 13.2 bar about the origin is moved to 11, 11 and turned 45 degrees each way;
        // the union of the two is the X.
        QPainterPath bar;
        bar.addRect(QRectF(-1.7, -6.6, 3.4, 13.2));
        QTransform t1; t1.translate(11, 11); t1.rotate(45);
        QTransform t2; t2.translate(11, 11); t2.rotate(-45);
        path = t1.map(bar).united(t2.map(bar));
        break;
    }
    case 8: {                                                                  // crescent
        // A radius-6 disc minus a radius-5 disc up and to its right leaves a crescent opening that
        // way.
        QPainterPath full; full.addEllipse(QPointF(10.2, 11), 6.0, 6.0);
        QPainterPath bite; bite.addEllipse(QPointF(13.0, 9.6), 5.0, 5.0);
        path = full.subtracted(bite);
        break;
    }
    case 9: path = regularPolygon(c, 6.2, 6, 0); break;                        // hexagon
    case 10: {                                                                 // lightning bolt
        // One six-vertex outline from the tip at 12.8, 4.2 to the tip at 9.0, 17.8; the horizontal
        // steps at y 12 and 9.6 make the zigzag.
        path.moveTo(12.8, 4.2);
        path.lineTo(6.6, 12.0);
        path.lineTo(10.6, 12.0);
        path.lineTo(9.0, 17.8);
        path.lineTo(15.4, 9.6);
        path.lineTo(11.4, 9.6);
        path.closeSubpath();
        break;
    }
    default: {                                                                 // ring
        QPainterPath outer; outer.addEllipse(c, 6.0, 6.0);
        QPainterPath inner; inner.addEllipse(c, 3.2, 3.2);
        path = outer.subtracted(inner);
        break;
    }
    }
    return path;
}

// index must be 0..11. The body is filled darker, then, clipped to itself, overpainted in the base
// colour 1.3 left and 1.5 up, which leaves a hard-edged dark crescent low and right. The outline
// comes last, over the clip's edge.
static void cartoonPawn(QPainter& p, int index) {
    const QColor col = kPawn[size_t(index)];
    const QPointF c(11, 11);
    const double r = 9.3;
    softShadow(p, c + QPointF(0.6, 1.4), 10.3, 70);
    QPainterPath body; body.addEllipse(c, r, r);
    // Cel shading: a darker crescent low on the right, a flat highlight up left.
    p.setPen(Qt::NoPen);
    p.setBrush(darker(col, 0.74));
    p.drawPath(body);
    p.save();
    p.setClipPath(body);
    p.setBrush(col);
    p.drawEllipse(c + QPointF(-1.3, -1.5), r, r);
    p.setBrush(QColor(255, 255, 255, 150));
    p.drawEllipse(QPointF(6.6, 5.6), 2.4, 1.5);
    p.restore();
    // Dark pawns get light ink for the closed eye and the stroked mouths, and no cheeks.
    const bool dark = luminance(col) < 0.12;
    const QColor ink = dark ? QColor(0xEE, 0xEE, 0xEE) : QColor(0x1A, 0x1A, 0x1E);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x1A, 0x1A, 0x1E), 1.0));
    p.drawPath(body);

    // Eyes.
    const int mood = index % 4;
    auto eye = [&](double x, bool closed) {
        if (closed) {
            p.setPen(QPen(ink, 0.9, Qt::SolidLine, Qt::RoundCap));
            p.setBrush(Qt::NoBrush);
            QPainterPath arc;
            arc.moveTo(x - 1.5, 9.2);
            arc.quadTo(x, 7.8, x + 1.5, 9.2);
            p.drawPath(arc);
            return;
        }
        p.setPen(QPen(QColor(0x1A, 0x1A, 0x1E), 0.55));
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(x, 8.9), 1.75, 2.2);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x10, 0x10, 0x14));
        p.drawEllipse(QPointF(x + 0.35, 9.4), 0.95, 1.15);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(x + 0.05, 8.9), 0.32, 0.32);
    };
    eye(8.2, false);
    eye(13.8, mood == 2);

    // Mouth.
    p.setPen(QPen(ink, 0.95, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath mouth;
    // Mood 0 strokes a smile; 1 closes the curve with a straight top and fills it dark red; 2
    // strokes a lopsided curve; 3 fills a small oval.
    switch (mood) {
    case 0: mouth.moveTo(7.6, 13.2); mouth.quadTo(11, 16.4, 14.4, 13.2); p.drawPath(mouth); break;
    case 1:
        mouth.moveTo(7.8, 13.0);
        mouth.quadTo(11, 17.6, 14.2, 13.0);
        mouth.closeSubpath();
        p.setBrush(QColor(0x5A, 0x10, 0x18));
        p.setPen(QPen(QColor(0x1A, 0x1A, 0x1E), 0.7));
        p.drawPath(mouth);
        break;
    case 2: mouth.moveTo(8.4, 13.6); mouth.quadTo(11.5, 15.8, 14.2, 13.0); p.drawPath(mouth); break;
    default:
        p.setBrush(QColor(0x5A, 0x10, 0x18));
        p.setPen(QPen(QColor(0x1A, 0x1A, 0x1E), 0.7));
        p.drawEllipse(QPointF(11, 14.4), 1.5, 1.7);
        break;
    }
    // Cheeks.
    if (mood != 3 && !dark && index != 7 && index != 0) {
        // Cheeks are skipped for mood 3, for dark pawns and for pawns A and H (indices 0 and 7);
        // each cheek is a pink oval at alpha 80.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 90, 110, 80));
        p.drawEllipse(QPointF(5.6, 12.4), 1.4, 0.9);
        p.drawEllipse(QPointF(16.4, 12.4), 1.4, 0.9);
    }
}

// Radius 3.4 at 4, 4; the two colours differ only in gradient stops, rim pen and catchlight alpha
// (150 or 230). The shadow reaches 8.2 and 8.5, past the 8-point edge.
static void keyPeg(QPainter& p, bool black) {
    const QPointF c(4, 4);
    const double r = 3.4;
    softShadow(p, c + QPointF(0.3, 0.6), 3.9, 90);
    QRadialGradient g(c + QPointF(-1.0, -1.2), r * 1.5);
    if (black) {
        g.setColorAt(0, QColor(0x80, 0x80, 0x86));
        g.setColorAt(0.45, QColor(0x22, 0x22, 0x26));
        g.setColorAt(1, QColor(0x05, 0x05, 0x06));
        p.setPen(QPen(QColor(0, 0, 0), 0.35));
    } else {
        g.setColorAt(0, QColor(0xFF, 0xFF, 0xFF));
        g.setColorAt(0.55, QColor(0xEE, 0xEE, 0xEA));
        g.setColorAt(1, QColor(0xB0, 0xB0, 0xAC));
        p.setPen(QPen(QColor(0x50, 0x50, 0x50), 0.45));
    }
    p.setBrush(g);
    p.drawEllipse(c, r, r);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, black ? 150 : 230));
    p.drawEllipse(QPointF(2.9, 2.7), 1.0, 0.7);
}

static void hole(QPainter& p, QPointF c, double r) {
    // A recess: darker up and left (in the shade of its rim), lit low and right.
    QRadialGradient g(c + QPointF(r * 0.25, r * 0.3), r * 1.25);
    // The gradient is centred a quarter of r down and right and runs from alpha 70 there to 175 at
    // the far upper-left edge, so the recess is lightest low and right.
    g.setColorAt(0.0, QColor(0, 0, 0, 70));
    g.setColorAt(0.7, QColor(0, 0, 0, 120));
    g.setColorAt(1.0, QColor(0, 0, 0, 175));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(c, r, r);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 85), r * 0.12));
    // Angles are in sixteenths of a degree, counter-clockwise from three o'clock. Start -20 with
    // span -140 sweeps clockwise along the bottom for the lit lower lip; the arc from 20 through
    // 200 shades the top.
    p.drawArc(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), -20 * 16, -140 * 16);
    p.setPen(QPen(QColor(0, 0, 0, 90), r * 0.10));
    p.drawArc(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 20 * 16, 180 * 16);
}

// The face is 42 by 27.5 from y 0.5. Pressed, it drops 1 point, loses its cast shadow, and its
// gradient is reversed and darkened. Raised, its shadow 1.6 below ends at 29.6, inside the
// 30-point picture.
static void button(QPainter& p, bool ok, bool pressed) {
    const QColor top = ok ? QColor(0x6A, 0xD8, 0x74) : QColor(0xF4, 0x7A, 0x6C);
    const QColor bottom = ok ? QColor(0x1E, 0x8C, 0x30) : QColor(0xB8, 0x22, 0x1C);
    const QColor edge = ok ? QColor(0x0E, 0x55, 0x1A) : QColor(0x6A, 0x0E, 0x0A);
    const double dy = pressed ? 1.0 : 0.0;
    const QRectF face(1.0, 0.5 + dy, 42.0, 27.5);
    if (!pressed) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 70));
        p.drawRoundedRect(face.translated(0, 1.6), 7, 7);
    }
    QLinearGradient g(face.topLeft(), face.bottomLeft());
    if (pressed) {
        g.setColorAt(0, darker(bottom, 0.85));
        g.setColorAt(1, darker(top, 0.80));
    } else {
        g.setColorAt(0, top);
        g.setColorAt(1, bottom);
    }
    p.setBrush(g);
    p.setPen(QPen(edge, 1.0));
    p.drawRoundedRect(face, 7, 7);
    // Bevel: light rim on the top when raised, a shade inside when pressed.
    p.setBrush(Qt::NoBrush);
    if (pressed) {
        p.setPen(QPen(QColor(0, 0, 0, 80), 1.4));
        p.drawRoundedRect(face.adjusted(1.2, 1.2, -1.2, -1.2), 6, 6);
    } else {
        QLinearGradient rim(face.topLeft(), face.bottomLeft());
        rim.setColorAt(0, QColor(255, 255, 255, 170));
        rim.setColorAt(0.5, QColor(255, 255, 255, 0));
        p.setPen(QPen(QBrush(rim), 1.1));
        p.drawRoundedRect(face.adjusted(1.1, 1.1, -1.1, -1.1), 6, 6);
    }
    // Label.
    const QPointF mid = face.center();
    // OK is centred by its ink box. The erase label is a tag pointing left, tip at mid - 11 and
    // end at mid + 10, with a crossed pair of bars subtracted so the face shows through.
    QPainterPath label;
    if (ok) {
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setBold(true);
        f.setPixelSize(13);
        label.addText(0, 0, f, QStringLiteral("OK"));
        const QRectF b = label.boundingRect();
        label.translate(mid.x() - b.center().x(), mid.y() - b.center().y());
    } else {
        // The erase key: a tag pointing left with a cross in it.
        label.moveTo(mid + QPointF(-11, 0));
        label.lineTo(mid + QPointF(-5, -6.5));
        label.lineTo(mid + QPointF(10, -6.5));
        label.lineTo(mid + QPointF(10, 6.5));
        label.lineTo(mid + QPointF(-5, 6.5));
        label.closeSubpath();
        QPainterPath cross;
        QPainterPath bar; bar.addRect(QRectF(-0.9, -4.2, 1.8, 8.4));
        QTransform t1; t1.translate(mid.x() + 2.2, mid.y()); t1.rotate(45);
        QTransform t2; t2.translate(mid.x() + 2.2, mid.y()); t2.rotate(-45);
        cross = t1.map(bar).united(t2.map(bar));
        label = label.subtracted(cross);
    }
    // The label is filled twice: first a translucent black copy 0.8 lower, then the label itself,
    // off-white when pressed.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, pressed ? 60 : 90));
    p.drawPath(label.translated(0, 0.8));
    p.setBrush(pressed ? QColor(235, 235, 235) : QColor(255, 255, 255));
    p.drawPath(label);
}

// ---- materials -------------------------------------------------------------------

// Skin materials, as textures in points. `lift` lightens (covers stand out).
static QRgb material(int skin, double x, double y, double lift, uint32_t seed) {
    // skin 0..5 picks a material and any other value the marble; each case sets r, g, b in 0..1
    // from noise at the point. The return moves each channel toward 1 by the fraction lift; a
    // negative lift, like the yellow cover's -0.14, darkens instead, clamped at 0.
    double r = 0, g = 0, b = 0;
    switch (skin) {
    case 0: { // brushed steel
        // The noise is 73 times finer across rows (1.1 per point) than along them (0.015), giving
        // horizontal brushing. With grain in third-point cells and a 0.05 fade over the board's
        // 456 points, v spans about 0.43 to 0.72.
        const double streak = fbm(x * 0.015, y * 1.1, seed, 4);
        const double grain = rnd(int(std::floor(x * 3)), int(std::floor(y * 3)), seed + 7);
        const double v = 0.60 + 0.10 * (streak - 0.5) * 2 + 0.035 * (grain - 0.5) - 0.05 * (y / 456.0);
        r = v * 0.98; g = v; b = v * 1.04;
        break;
    }
    case 1: { // denim twill
        // The twill's sine repeats every 2π / 2.6, about 2.4 points along a row. The weights 0.35,
        // 0.55 and 0.10 sum to one over inputs in 0..1, so t stays in range.
        const double ridge = 0.5 + 0.5 * std::sin((x + y * 0.55) * 2.6);
        const double mottle = fbm(x * 0.03, y * 0.03, seed, 4);
        const double thread = rnd(int(std::floor(x * 2)), int(std::floor(y * 4)), seed + 3);
        const QColor c = mix(QColor(0x1F, 0x3E, 0x72), QColor(0x3E, 0x6A, 0xA8),
                             0.35 * ridge + 0.55 * mottle + 0.10 * thread);
        r = c.redF(); g = c.greenF(); b = c.blueF();
        break;
    }
    case 2: { // light maple
        // warp shifts the rings by up to 18 points so that they wander. Cubing rings keeps it low
        // except near the sine's peaks, so the darker tan shows only in narrow bands; the blend
        // weight stays under 0.9.
        const double warp = fbm(x * 0.012, y * 0.004, seed, 3) * 18;
        const double rings = 0.5 + 0.5 * std::sin((x + warp) * 0.75 + fbm(x * 0.05, y * 0.01, seed + 5, 3) * 4);
        const double fibre = fbm(x * 0.6, y * 0.02, seed + 9, 2);
        const QColor c = mix(QColor(0xE2, 0xBC, 0x6E), QColor(0xC2, 0x8E, 0x3E),
                             0.55 * std::pow(rings, 3) + 0.35 * fibre);
        r = c.redF(); g = c.greenF(); b = c.blueF();
        break;
    }
    case 3: { // baize
        // Only brightness varies: k, from about 0.87 to 1.07, scales one fixed green.
        const double mottle = fbm(x * 0.05, y * 0.05, seed, 4);
        const double fuzz = rnd(int(std::floor(x * 3)), int(std::floor(y * 3)), seed + 11);
        const double k = 0.90 + 0.14 * mottle + 0.06 * (fuzz - 0.5);
        r = 0x26 / 255.0 * k; g = 0x7A / 255.0 * k; b = 0x44 / 255.0 * k;
        break;
    }
    case 4: { // red leather
        const double pebble = fbm(x * 0.55, y * 0.55, seed, 3);
        // Within 0.025 of where a coarse fbm crosses 0.5, k is scaled from 0.82 on the line back
        // up to 1 at the band's edge, drawing thin dark creases.
        const double crease = std::abs(fbm(x * 0.06, y * 0.06, seed + 13, 3) - 0.5);
        double k = 0.80 + 0.35 * pebble;
        if (crease < 0.025) k *= 0.82 + 0.18 * (crease / 0.025);
        r = 0x9A / 255.0 * k; g = 0x22 / 255.0 * k; b = 0x26 / 255.0 * k;
        break;
    }
    default: { // violet marble
        const double turb = fbm(x * 0.012, y * 0.012, seed, 5);
        // 1 - |sin| to the fifth power is near 1 only where the turbulent sine nears zero, so the
        // veins are thin; they move the base up to 45% of the way toward pale lilac.
        const double v = std::abs(std::sin(x * 0.02 + y * 0.012 + turb * 5.0));
        const double vein = std::pow(1.0 - v, 5);
        const double cloud = fbm(x * 0.025, y * 0.025, seed + 17, 4);
        const QColor base = mix(QColor(0x58, 0x3A, 0x7E), QColor(0x8A, 0x6A, 0xAE), cloud);
        const QColor c = mix(base, QColor(0xB8, 0xA2, 0xD2), vein * 0.45);
        r = c.redF(); g = c.greenF(); b = c.blueF();
        break;
    }
    }
    return rgbOf(r + (1 - r) * lift, g + (1 - g) * lift, b + (1 - b) * lift);
}

// A sunken panel: a translucent black fill, a dark outline with its top-left edge half a point in,
// and a light outline with its bottom-right edge half a point out.
static void engravedRect(QPainter& p, const QRectF& rc, double radius, int fill) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, fill));
    p.drawRoundedRect(rc, radius, radius);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0, 0, 0, 95), 1.0));
    p.drawRoundedRect(rc.adjusted(0.5, 0.5, 0, 0), radius, radius);
    p.setPen(QPen(QColor(255, 255, 255, 70), 1.0));
    p.drawRoundedRect(rc.adjusted(0, 0, 0.5, 0.5), radius, radius);
}

static void boardLayout(QPainter& p) {
    // Vignette.
    QRadialGradient v(QPointF(133, 228), 300);
    // The vignette is clear out to 165 points, 55% of its 300-point radius, then darkens toward
    // alpha 70; the corners, 264 points from the centre, reach about 51.
    v.setColorAt(0.55, QColor(0, 0, 0, 0));
    v.setColorAt(1.0, QColor(0, 0, 0, 70));
    p.setPen(Qt::NoPen);
    p.setBrush(v);
    p.drawRect(QRectF(0, 0, 266, 456));
    // The well of the secret row, under the cover.
    engravedRect(p, QRectF(40, 15, 150, 30), 10, 45);
    // The attempt rows and their key-peg column.
    engravedRect(p, QRectF(4, 64, 188, 388), 9, 22);
    engravedRect(p, QRectF(7, 67, 36, 382), 6, 20);
    // Fifteen grooves 24 points apart, from y 423 (row 0) up to y 87 (row 14), each a dark line
    // with a light one 0.8 below it.
    for (int r = 0; r < 15; ++r) {
        const double y = 435 - 24 * r - 12;
        p.setPen(QPen(QColor(0, 0, 0, 28), 0.8));
        p.drawLine(QPointF(46, y), QPointF(188, y));
        p.setPen(QPen(QColor(255, 255, 255, 22), 0.8));
        p.drawLine(QPointF(46, y + 0.8), QPointF(188, y + 0.8));
    }
    // The supply tray and the buttons' plinth.
    engravedRect(p, QRectF(197, 3, 66, 360), 11, 38);
    engravedRect(p, QRectF(205, 371, 54, 74), 9, 26);
}

// Corners outside the cover's rounded plate are transparent (the hit test reads them).
static QPainterPath coverShape() {
    QPainterPath path;
    path.addRoundedRect(QRectF(0, 0, 165, 60), 6.5, 6.5);
    return path;
}

static void coverPlate(QPainter& p) {
    // Rounded corners: transparent, so the pointer passes there.
    QPainterPath outside;
    // A rectangle one point larger than the picture, minus the plate, covers just the corners,
    // which Clear mode sets transparent over the texture. Source-over is restored before the
    // bevel, which would otherwise erase too.
    outside.addRect(QRectF(-1, -1, 167, 62));
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawPath(outside.subtracted(coverShape()));
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    const QRectF plate(0.5, 0.5, 164, 59);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 120), 1.4));
    p.drawRoundedRect(plate.adjusted(0.6, 0.6, -1.0, -1.0), 5, 5);
    p.setPen(QPen(QColor(0, 0, 0, 120), 1.2));
    p.drawRoundedRect(plate.adjusted(1.2, 1.2, -0.2, -0.2), 5, 5);
    p.setPen(QPen(QColor(0, 0, 0, 150), 1.0));
    p.drawRoundedRect(plate, 6, 6);
    // Two screw heads at the ends.
    for (double x : {8.0, 157.0}) {
        // The screws sit 8 points from each end at mid height 30; each head is lit from up and
        // left, and a short diagonal stroke is the slot.
        QRadialGradient s(QPointF(x - 0.6, 29.4), 3.4);
        s.setColorAt(0, QColor(255, 255, 255, 160));
        s.setColorAt(1, QColor(0, 0, 0, 110));
        p.setPen(QPen(QColor(0, 0, 0, 120), 0.5));
        p.setBrush(s);
        p.drawEllipse(QPointF(x, 30), 2.6, 2.6);
        p.setPen(QPen(QColor(0, 0, 0, 140), 0.6));
        p.drawLine(QPointF(x - 1.6, 31.2), QPointF(x + 1.6, 28.8));
    }
}

// ---- badges, icon, logos ---------------------------------------------------------

static void badge(QPainter& p, QPointF c, double r, const QColor& col) {
    // The 1.3-point rim on a disc of radius r - 0.6 reaches out to r + 0.05; the shadow is 1.3
    // larger and sits lower.
    softShadow(p, c + QPointF(0.3, 0.8), r + 1.3, 90);
    QRadialGradient g(c + QPointF(-r * 0.3, -r * 0.4), r * 1.5);
    g.setColorAt(0, lighter(col, 0.35));
    g.setColorAt(1, darker(col, 0.75));
    p.setBrush(g);
    p.setPen(QPen(Qt::white, 1.3));
    p.drawEllipse(c, r - 0.6, r - 0.6);
}

static void cheatMark(QPainter& p) {
    badge(p, QPointF(11, 11), 10, QColor(0xD8, 0x30, 0x20));
    // A peeking eye.
    QPainterPath eye;
    // Two quadratics between 4.2 and 17.8 on y = 11, with controls 7 points above and below, make
    // a lens-shaped eye; the iris has radius 2.7.
    eye.moveTo(4.2, 11);
    eye.quadTo(11, 4.0, 17.8, 11);
    eye.quadTo(11, 18.0, 4.2, 11);
    eye.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(eye);
    p.setBrush(QColor(0x18, 0x18, 0x1C));
    p.drawEllipse(QPointF(11, 11), 2.7, 2.7);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(10.1, 10.1), 0.8, 0.8);
}

static void codeSeenMark(QPainter& p) {
    badge(p, QPointF(12, 12), 11, QColor(0x1E, 0x6C, 0xC8));
    // A pencil: the code was written by a hand, not drawn by the computer.
    p.save();
    // The pencil is drawn along the x axis, then moved to the centre and turned -45 degrees, which
    // puts the tip at -9 down and to the left. The body runs to 3.5, the pink end to 5.9, and the
    // dark point sits at -8.3.
    p.translate(12, 12);
    p.rotate(-45);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF, 0xD0, 0x4A));
    p.drawRect(QRectF(-5.5, -2.0, 9.0, 4.0));
    p.setBrush(QColor(0xF2, 0x8A, 0x9A));
    p.drawRect(QRectF(3.5, -2.0, 2.4, 4.0));
    QPainterPath tip;
    tip.moveTo(-5.5, -2.0);
    tip.lineTo(-9.0, 0);
    tip.lineTo(-5.5, 2.0);
    tip.closeSubpath();
    p.setBrush(QColor(0xF3, 0xDE, 0xB8));
    p.drawPath(tip);
    p.setBrush(QColor(0x22, 0x22, 0x22));
    p.drawEllipse(QPointF(-8.3, 0), 0.8, 0.8);
    p.restore();
}

// `small`: the 32-pixel icon, where the cover's text and the key pegs would
// be a few grey pixels; it keeps the cover and bigger pawns.
static void appIcon(QPainter& p, bool small = false) {
    // Laid out on 128 points: a 112-point board with 22-point corners, the cover across its top,
    // and pawns and pegs below.
    softShadow(p, QPointF(64, 68), 66, 70);
    const QRectF board(8, 8, 112, 112);
    QLinearGradient g(board.topLeft(), board.bottomRight());
    g.setColorAt(0, QColor(0x3A, 0x4C, 0x70));
    g.setColorAt(1, QColor(0x1C, 0x26, 0x3C));
    p.setBrush(g);
    p.setPen(QPen(QColor(0x10, 0x16, 0x24), 1.5));
    p.drawRoundedRect(board, 22, 22);
    // The cover, half raised.
    QLinearGradient cg(QPointF(0, 18), QPointF(0, 46));
    cg.setColorAt(0, QColor(0xD8, 0xDC, 0xE2));
    cg.setColorAt(1, QColor(0x90, 0x98, 0xA4));
    p.setBrush(cg);
    p.setPen(QPen(QColor(0x40, 0x48, 0x58), 1.2));
    p.drawRoundedRect(QRectF(20, 18, 88, 28), 6, 6);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    f.setPixelSize(20);
    p.setFont(f);
    p.setPen(QColor(0x50, 0x58, 0x68));
    const int colours[4] = {0, 3, 2, 1};
    // The small variant skips the cover's text and the pegs. Its balls have radius 11, not 9.5,
    // and sit 23.3 apart from x 29 to 98.9 at y 84.
    if (small) {
        for (int i = 0; i < 4; ++i) glossyBall(p, QPointF(29 + 23.3 * i, 84), 11, kPawn[size_t(colours[i])]);
        return;
    }
    p.drawText(QRectF(20, 18, 88, 28), Qt::AlignCenter, QStringLiteral("? ? ? ?"));
    // A row of pawns and its key pegs.
    for (int i = 0; i < 4; ++i) glossyBall(p, QPointF(30 + 22.5 * i, 76), 9.5, kPawn[size_t(colours[i])]);
    // Each peg keeps its 8-point drawing: moved to the spot, scaled by 1.25, then shifted by -4,
    // -4 so its centre lands at 36 + 12 i, 98. The first two pegs are black.
    for (int i = 0; i < 4; ++i) {
        p.save();
        p.translate(36 + 12 * i, 98);
        p.scale(1.25, 1.25);
        p.translate(-4, -4);
        keyPeg(p, i < 2);
        p.restore();
    }
}

// The bold run starts where the prefix ends, measured in the same font, so the two runs join
// without a gap; 15.5 is the baseline.
static void wordmark(QPainter& p, const QColor& ink) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(12);
    QFont fb = f;
    fb.setBold(true);
    p.setPen(ink);
    p.setFont(f);
    const QString pre = QStringLiteral("made with ");
    p.drawText(QPointF(3, 15.5), pre);
    const double w = QFontMetricsF(f).horizontalAdvance(pre);
    p.setFont(fb);
    p.drawText(QPointF(3 + w, 15.5), QStringLiteral("Qt 6"));
}

static void multiColour(QPainter& p) {
    const QPointF c(8, 8);
    softShadow(p, c + QPointF(0.3, 0.7), 7.8, 80);
    QConicalGradient g(c, 90);
    // The hues of the pawns around the wheel: red, orange, yellow, green, sky, blue, purple, pink.
    const int wheel[8] = {0, 4, 3, 2, 6, 1, 5, 7};
    // Nine stops for eight hues: the ninth, at 1.0, repeats the first (i % 8) so the sweep closes
    // on red, and angle 90 puts red at the top.
    for (int i = 0; i <= 8; ++i) g.setColorAt(i / 8.0, kPawn[size_t(wheel[i % 8])]);
    p.setBrush(g);
    p.setPen(QPen(QColor(0x30, 0x30, 0x30), 0.5));
    p.drawEllipse(c, 7.0, 7.0);
    QRadialGradient hl(QPointF(6, 5), 3.5);
    hl.setColorAt(0, QColor(255, 255, 255, 210));
    hl.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(hl);
    p.drawEllipse(QPointF(6, 5), 3.5, 2.5);
}

// ---- the catalogue ---------------------------------------------------------------

QImage renderAppIcon(int px) {
    QImage img(px, px, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    // Drawn at its own size, never scaled down from a bigger bitmap.
    p.scale(px / 128.0, px / 128.0);
    // Below 48 pixels the simplified drawing is used: 32 scales the layout by 0.25, while 48 and
    // up keep full detail at px / 128.
    appIcon(p, px < 48);
    p.end();
    return img;
}

std::vector<PictureSpec> allPictures() {
    // Four sets of twelve pawns, A..L by index, then pegs, holes, six textured boards and covers,
    // and the interface pieces. The lambdas capture the loop index by value, as they run after the
    // loop has ended.
    std::vector<PictureSpec> out;
    const QString letters = QStringLiteral("ABCDEFGHIJKL");
    for (int i = 0; i < 12; ++i)
        out.push_back({QStringLiteral("PionCoul_") + letters[i], 22, 22,
                       [i](QPainter& p, int) { pawn(p, kPawn[size_t(i)]); }, {}});
    for (int i = 0; i < 12; ++i)
        out.push_back({QStringLiteral("PionLettr_") + letters[i], 22, 22,
                       [i](QPainter& p, int) { letterOverlay(p, i); }, {}});
    for (int i = 0; i < 12; ++i)
        out.push_back({QStringLiteral("PionSymb_") + letters[i], 22, 22,
                       [i](QPainter& p, int) { haloGlyph(p, symbolPath(i)); }, {}});
    for (int i = 0; i < 12; ++i)
        out.push_back({QStringLiteral("PionToons_") + letters[i], 22, 22,
                       [i](QPainter& p, int) { cartoonPawn(p, i); }, {}});
    out.push_back({QStringLiteral("FicheN"), 8, 8, [](QPainter& p, int) { keyPeg(p, true); }, {}});
    out.push_back({QStringLiteral("FicheB"), 8, 8, [](QPainter& p, int) { keyPeg(p, false); }, {}});
    out.push_back({QStringLiteral("TrouPion"), 22, 22, [](QPainter& p, int) { hole(p, QPointF(11, 11), 8.0); }, {}});
    out.push_back({QStringLiteral("TrouFiche"), 8, 8, [](QPainter& p, int) { hole(p, QPointF(4, 4), 2.6); }, {}});

    const QString skins[6] = {QStringLiteral("Gris"), QStringLiteral("Bleu"), QStringLiteral("Jaune"),
                              QStringLiteral("Vert"), QStringLiteral("Rouge"), QStringLiteral("Violet")};
    // Boards are seeded 1000 + skin and covers 2000 + skin, so a skin's board and cover sample
    // different noise.
    for (int s = 0; s < 6; ++s)
        out.push_back({QStringLiteral("Fond") + skins[s], 266, 456, [](QPainter& p, int) { boardLayout(p); },
                       [s](double x, double y) { return material(s, x, y, 0.0, 1000u + uint32_t(s)); }});
    for (int s = 0; s < 6; ++s)
        out.push_back({QStringLiteral("Capot") + skins[s], 165, 60, [](QPainter& p, int) { coverPlate(p); },
                       [s](double x, double y) {
                           // Mid-tones: the caption is the plate's colour made 30 darker,
                           // which reads best on a plate neither pale nor dark.
                           static const double lift[6] = {0.08, 0.16, -0.14, 0.16, 0.20, 0.12};
                           // A calmer surface than the board's (averaged over a small
                           // patch) so the grain does not cross the letters.
                           int r = 0, g = 0, b = 0;
                           // Six samples 1.3 points apart on a 3 by 2 grid, averaged by integer
                           // division. Scaling by 0.8 makes the features 1.25 times larger than
                           // the board's, and the offset reads elsewhere in the noise.
                           for (double dx : {0.0, 1.3, 2.6})
                               for (double dy : {0.0, 1.3}) {
                                   const QRgb c = material(s, x * 0.8 + 17 + dx, y * 0.8 + 211 + dy, lift[s],
                                                           2000u + uint32_t(s));
                                   r += qRed(c), g += qGreen(c), b += qBlue(c);
                               }
                           return qRgb(r / 6, g / 6, b / 6);
                       }});

    auto dropZone = [](double w) {
        return [w](QPainter& p, int) {
            const QRectF rc(1, 1, w - 2, 22);
            QLinearGradient g(rc.topLeft(), rc.bottomLeft());
            g.setColorAt(0, QColor(255, 250, 220, 95));
            g.setColorAt(1, QColor(255, 250, 220, 45));
            p.setBrush(g);
            p.setPen(QPen(QColor(255, 236, 160, 235), 1.4));
            p.drawRoundedRect(rc, 11, 11);
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(QColor(120, 90, 0, 120), 0.6));
            p.drawRoundedRect(rc.adjusted(-0.6, -0.6, 0.6, 0.6), 11.6, 11.6);
        };
    };
    out.push_back({QStringLiteral("DropZone4"), 100, 24, dropZone(100), {}});
    out.push_back({QStringLiteral("DropZone6"), 144, 24, dropZone(144), {}});
    // The draw is empty, so this is a fully transparent 170 by 56 picture.
    out.push_back({QStringLiteral("DropZoneCheck"), 170, 56, [](QPainter&, int) {}, {}});
    out.push_back({QStringLiteral("CheckMark"), 12, 12, [](QPainter& p, int) {
                       // The tick is stroked twice, 3.8 wide in near-white and then 2.0 wide in
                       // green, leaving 0.9 points of white on each side.
                       QPainterPath tick;
                       tick.moveTo(2.3, 6.4);
                       tick.lineTo(5.0, 9.3);
                       tick.lineTo(9.9, 2.8);
                       p.setBrush(Qt::NoBrush);
                       p.setPen(QPen(QColor(255, 255, 255, 245), 3.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
                       p.drawPath(tick);
                       p.setPen(QPen(QColor(0x0A, 0x5C, 0x22), 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
                       p.drawPath(tick);
                   }, {}});
    out.push_back({QStringLiteral("BoutonOk"), 44, 30, [](QPainter& p, int) { button(p, true, false); }, {}});
    out.push_back({QStringLiteral("BoutonOkOn"), 44, 30, [](QPainter& p, int) { button(p, true, true); }, {}});
    out.push_back({QStringLiteral("BoutonEff"), 44, 30, [](QPainter& p, int) { button(p, false, false); }, {}});
    out.push_back({QStringLiteral("BoutonEffOn"), 44, 30, [](QPainter& p, int) { button(p, false, true); }, {}});
    out.push_back({QStringLiteral("ImgTriche"), 22, 22, [](QPainter& p, int) { cheatMark(p); }, {}});
    out.push_back({QStringLiteral("ImgCombV"), 24, 24, [](QPainter& p, int) { codeSeenMark(p); }, {}});
    // 256 and 384 pixels at scales 2 and 3, always in full detail, since only renderAppIcon passes
    // `small`.
    out.push_back({QStringLiteral("IconApp_128"), 128, 128, [](QPainter& p, int) { appIcon(p); }, {}});
    out.push_back({QStringLiteral("Zuno_Logo_Lm"), 148, 22,
                   [](QPainter& p, int) { wordmark(p, QColor(0x2A, 0x2A, 0x30)); }, {}});
    out.push_back({QStringLiteral("Zuno_Logo_Dm"), 148, 22,
                   [](QPainter& p, int) { wordmark(p, QColor(0xEC, 0xEC, 0xF0)); }, {}});
    out.push_back({QStringLiteral("MultiCoul"), 16, 16, [](QPainter& p, int) { multiColour(p); }, {}});
    return out;
}

namespace {
// Atomic, so a write and reads from different threads do not race.
std::atomic<unsigned> g_threadsPerPicture{1};
} // namespace

// Zero becomes one, so the calling thread always fills a share of the rows itself.
void setThreadsPerPicture(unsigned threads) { g_threadsPerPicture = std::max(threads, 1u); }

QImage render(const PictureSpec& spec, int scale) {
    // Pixels are points times scale: a 22-point pawn at scale 3 is 66 pixels square. The texture
    // is filled first, then draw paints over it in points through the scaled painter.
    QImage img(spec.width * scale, spec.height * scale, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    if (spec.texture) {
        // Supersampled at 1x so that fine grain does not alias. The texture is
        // a pure function of the position: rows are filled in parallel.
        const int ss = scale == 1 ? 2 : 1;
        auto fillRows = [&](int from, int step) {
            // Worker `from` fills rows from, from + step, and so on: with 4 workers, worker 1
            // takes rows 1, 5 and 9, so no row has two writers.
            for (int py = from; py < img.height(); py += step) {
                auto* line = reinterpret_cast<QRgb*>(img.scanLine(py));
                for (int px = 0; px < img.width(); ++px) {
                    int r = 0, g = 0, b = 0, a = 0;
                    for (int sy = 0; sy < ss; ++sy)
                        for (int sx = 0; sx < ss; ++sx) {
                            const QRgb c = spec.texture((px + (sx + 0.5) / ss) / scale, (py + (sy + 0.5) / ss) / scale);
                            // Each sample is premultiplied by its alpha, as the image is; the
                            // textures in allPictures are opaque, and for them this changes
                            // nothing.
                            const int ca = qAlpha(c);
                            r += qRed(c) * ca / 255; g += qGreen(c) * ca / 255; b += qBlue(c) * ca / 255; a += ca;
                        }
                    const int n = ss * ss;
                    // The average truncates: red samples of 200, 210, 190 and 201 give 801 / 4 =
                    // 200.
                    line[px] = qRgba(r / n, g / n, b / n, a / n);
                }
            }
        };
        img.scanLine(0); // detach once, before the threads write
        const int workers = int(g_threadsPerPicture.load());
        std::vector<std::thread> threads;
        // The helper threads start first, the calling thread fills share 0, and all are joined
        // before the painter opens the image.
        for (int t = 1; t < workers; ++t) threads.emplace_back(fillRows, t, workers);
        fillRows(0, workers);
        for (std::thread& t : threads) t.join();
    }
    QPainter p(&img);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    p.scale(scale, scale);
    spec.draw(p, scale);
    p.end();
    // 72 dpi times the scale, in dots per metre: about 2835, 5669 and 8504 at scales 1, 2 and 3.
    const int dpm = int(std::lround(72.0 * scale / 0.0254));
    img.setDotsPerMeterX(dpm);
    img.setDotsPerMeterY(dpm);
    return img;
}

} // namespace gen
