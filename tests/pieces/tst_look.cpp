// What a player sees of the pawns: twelve colours that stay apart, and
// letters and symbols that stay legible on every one of them.

#include "TestMain.h"
#include "pieces/Catalogue.h"
#include "util/PictureRank.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

using namespace brixolan;

namespace {

// Applies the sRGB transfer curve, turning a 0–1 channel into linear light. For example, 0.5 gives
// about 0.214, and values up to 0.04045 use the straight segment.
double linear(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }

// Relative luminance, a weighted sum of linear channels. White gives 1 and black gives 0.
double luminance(QRgb c) {
    return 0.2126 * linear(qRed(c) / 255.0) + 0.7152 * linear(qGreen(c) / 255.0) + 0.0722 * linear(qBlue(c) / 255.0);
}

// The contrast ratio gives the same result in either argument order. It runs from 1 for equal
// luminances up to 21 for white against black (1.05 / 0.05).
double contrast(double l1, double l2) { return (std::max(l1, l2) + 0.05) / (std::min(l1, l2) + 0.05); }

struct Lab { double L, a, b; };

// Converts linear RGB to XYZ, dividing X and Z by the D65 white so that white maps to 1, 1, 1. It
// then converts to CIELAB, where f uses a cube root above 216/24389 and a straight line below.
// White gives L = 100 with a and b at 0.
Lab toLab(QRgb c) {
    const double r = linear(qRed(c) / 255.0), g = linear(qGreen(c) / 255.0), b = linear(qBlue(c) / 255.0);
    const double X = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047;
    const double Y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
    const double Z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
    auto f = [](double t) { return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116; };
    return {116 * f(Y) - 16, 500 * (f(X) - f(Y)), 200 * (f(Y) - f(Z))};
}

// The colour difference is the straight-line distance between the two Lab points. The
// three-argument std::hypot needs C++17.
double deltaE76(QRgb p, QRgb q) {
    const Lab a = toLab(p), b = toLab(q);
    return std::hypot(a.L - b.L, a.a - b.a, a.b - b.b);
}

// The opaque colour of a pawn's 1x image at its centre.
QRgb centreOf(const Picture& pawn) {
    // Integer halves pick the centre pixel; a 22 x 22 image samples (11, 11).
    const QImage img = Fncts::GetPctDeSetImg(pawn, 0).convertToFormat(QImage::Format_ARGB32);
    return img.pixel(img.width() / 2, img.height() / 2);
}

} // namespace

// Checks the pawn pictures with perceptual measures. Colours are compared by Lab distance,
// overlays by luminance contrast against the pawn body, and pressed buttons by mean luminance.
class TestLook : public QObject {
    Q_OBJECT
private slots:
    // Compares all 66 pairs of the 12 centre colours. The closest pair must be at least 20 apart,
    // and a failure names that pair by letter, with index 0 as A.
    void pawnColoursStayApart() {
        QList<QRgb> centres;
        for (int c = 0; c < 12; ++c) {
            QVERIFY(!Pictures::PionCoul(c).isNull());
            centres << centreOf(Pictures::PionCoul(c));
            QCOMPARE(qAlpha(centres.last()), 255);
        }
        double closest = 1e9;
        QString pair;
        for (int i = 0; i < 12; ++i)
            for (int j = i + 1; j < 12; ++j) {
                const double d = deltaE76(centres[i], centres[j]);
                if (d < closest) {
                    closest = d;
                    pair = QStringLiteral("%1/%2").arg(QChar(u'A' + i)).arg(QChar(u'A' + j));
                }
            }
        QVERIFY2(closest >= 20, qPrintable(QStringLiteral("closest pair %1: %2").arg(pair).arg(closest)));
    }

    // Cartoon pawns keep the colour of their index.
    void cartoonPawnsKeepTheirColour() {
        for (int c = 0; c < 12; ++c) {
            const QImage toon = Fncts::GetPctDeSetImg(Pictures::PionToons(c), 2).convertToFormat(QImage::Format_ARGB32);
            const QRgb plain = centreOf(Pictures::PionCoul(c));
            // Nearest plain colour to the toon's cheek (left of centre, below the eyes).
            const QRgb cheek = toon.pixel(toon.width() * 5 / 22, toon.height() * 10 / 22);
            int nearest = -1;
            double best = 1e9;
            for (int k = 0; k < 12; ++k) {
                const double d = deltaE76(cheek, centreOf(Pictures::PionCoul(k)));
                // The comma expression updates both the best distance and its index, and only on a
                // strictly smaller distance, so ties keep the lower index.
                if (d < best) best = d, nearest = k;
            }
            QVERIFY2(nearest == c, qPrintable(QStringLiteral("toon %1 looks like %2").arg(c).arg(nearest)));
            Q_UNUSED(plain);
        }
    }

    // The same two rows also feed overlaysDifferFromEachOther, whose data function calls this one.
    void overlaysStayLegible_data() {
        QTest::addColumn<QString>("family");
        QTest::newRow("letters") << "PionLettr_";
        QTest::newRow("symbols") << "PionSymb_";
    }
    // Each overlay, laid on each plain pawn: its glyph or the glyph's outline
    // stands out of the pawn around it by at least 3:1.
    void overlaysStayLegible() {
        QFETCH(QString, family);
        for (int o = 0; o < 12; ++o) {
            const Picture& overlay = Pictures::byName(family + QChar(u'A' + o));
            QVERIFY(!overlay.isNull());
            const QImage ov = Fncts::GetPctDeSetImg(overlay, 2).convertToFormat(QImage::Format_ARGB32);
            QList<double> inkLum;
            for (int y = 0; y < ov.height(); ++y)
                for (int x = 0; x < ov.width(); ++x)
                    if (qAlpha(ov.pixel(x, y)) >= 250) inkLum << luminance(ov.pixel(x, y));
            QVERIFY(inkLum.size() > 50);
            std::sort(inkLum.begin(), inkLum.end());
            // Takes the 10th and 90th percentiles of the ink luminance. With 200 ink pixels these
            // are indexes 20 and 180, standing for the glyph and its outline.
            const double darkInk = inkLum.at(inkLum.size() / 10);
            const double lightInk = inkLum.at(inkLum.size() * 9 / 10);
            for (int bg = 0; bg < 12; ++bg) {
                const QImage pawn = Fncts::GetPctDeSetImg(Pictures::PionCoul(bg), 2).convertToFormat(QImage::Format_ARGB32);
                // The sizes must match because the overlay's alpha is read at the same coordinates
                // to mask the pawn.
                QCOMPARE(pawn.size(), ov.size());
                // The pawn around the glyph: its opaque body where the overlay is clear.
                double sum = 0;
                int n = 0;
                // The disc is centred at (cx, cx) with a radius of 0.36 of the width, so a
                // 66-pixel pawn uses a radius of about 23.8.
                const double cx = pawn.width() / 2.0, r = pawn.width() * 0.36;
                for (int y = 0; y < pawn.height(); ++y)
                    for (int x = 0; x < pawn.width(); ++x)
                        if (std::hypot(x + 0.5 - cx, y + 0.5 - cx) < r && qAlpha(ov.pixel(x, y)) == 0 &&
                            qAlpha(pawn.pixel(x, y)) == 255) {
                            sum += luminance(pawn.pixel(x, y));
                            ++n;
                        }
                QVERIFY(n > 20);
                const double around = sum / n;
                // Only one of the dark or light ink needs to reach 3:1 against the average body
                // luminance.
                const double best = std::max(contrast(darkInk, around), contrast(lightInk, around));
                QVERIFY2(best >= 3.0, qPrintable(QStringLiteral("%1%2 on colour %3: %4:1")
                                                     .arg(family).arg(QChar(u'A' + o)).arg(bg).arg(best)));
            }
        }
    }

    // Under one background colour only the overlay tells colours apart.
    void overlaysDifferFromEachOther_data() { overlaysStayLegible_data(); }
    // Each overlay's smallest image must differ from every earlier one in its family, which makes
    // 66 comparisons over 12 overlays.
    void overlaysDifferFromEachOther() {
        QFETCH(QString, family);
        QList<QImage> seen;
        for (int o = 0; o < 12; ++o) {
            const QImage img = Fncts::GetPctDeSetImg(Pictures::byName(family + QChar(u'A' + o)), 0);
            for (const QImage& other : seen) QVERIFY(img != other);
            seen << img;
        }
    }

    void buttonsShowTheirPress_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("ok") << "BoutonOk";
        QTest::newRow("erase") << "BoutonEff";
    }
    // The pressed look is visibly darker than the normal one.
    void buttonsShowTheirPress() {
        QFETCH(QString, name);
        // Averages the luminance of fully opaque pixels only. std::max(n, 1) gives 0 instead of
        // dividing by zero when no pixel is opaque.
        auto meanLum = [](const Picture& p) {
            const QImage img = Fncts::GetPctDeSetImg(p, 0).convertToFormat(QImage::Format_ARGB32);
            double s = 0;
            int n = 0;
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x)
                    if (qAlpha(img.pixel(x, y)) == 255) s += luminance(img.pixel(x, y)), ++n;
            return s / std::max(n, 1);
        };
        const double up = meanLum(Pictures::byName(name));
        const double down = meanLum(Pictures::byName(name + "On"));
        // The comparison is strict, so a normal look of 0.5 against a pressed look of 0.4 fails,
        // because 0.4 × 1.25 is exactly 0.5.
        QVERIFY2(up > down * 1.25, qPrintable(QStringLiteral("%1 vs %2").arg(up).arg(down)));
    }
};

BRIXOLAN_TEST_MAIN(TestLook)
#include "tst_look.moc"
