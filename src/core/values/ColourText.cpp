/*
 * Converts colours to and from the preferences file's "&cRRGGBBAA" text, whose alpha pair is
 * stored inverted (255 minus Qt's alpha). ColConvEcrire writes each channel through ColConvDecHex;
 * ColConvLire checks all eight digits before reading each pair with ColConvHexDec.
 */
#include "core/values/ColourText.h"

namespace brixolan::Fncts {

namespace {
const QString kHexDigits = QStringLiteral("0123456789ABCDEF");

// Upper-casing lets "a" to "f" match as well; any other character gives -1.
int hexValue(QChar c) { return kHexDigits.indexOf(c.toUpper()); }
} // namespace

int FileAlpha(const QColor& colour) { return 255 - colour.alpha(); }

QColor ColourFromFileChannels(int red, int green, int blue, int fileAlpha) {
    return QColor(red, green, blue, 255 - fileAlpha);
}

QString ColConvDecHex(qint64 value) {
    if (value < 0 || value > 255) return QStringLiteral("--");
    // Example: 200 gives "C8", since 200 / 16 = 12 and 200 % 16 = 8.
    return QString(kHexDigits.at(int(value / 16))) + kHexDigits.at(int(value % 16));
}

qint16 ColConvHexDec(const QString& text) {
    QString t = text;
    if (t.isEmpty()) t = QStringLiteral("00");
    else if (t.size() == 1) t.prepend(QLatin1Char('0'));
    // Only the last two characters count; a single digit is read with a leading zero, so "F" gives
    // 15.
    const int high = hexValue(t.at(t.size() - 2));
    if (high < 0) return -1;
    const int low = hexValue(t.at(t.size() - 1));
    if (low < 0) return -1;
    return qint16(high * 16 + low);
}

QString ColConvEcrire(const QColor& colour) {
    return QStringLiteral("&c") + ColConvDecHex(colour.red()) + ColConvDecHex(colour.green()) +
           ColConvDecHex(colour.blue()) + ColConvDecHex(FileAlpha(colour));
}

bool ColConvLire(QColor& colour, const QString& text) {
    // Every digit is validated first, so a failure leaves the colour untouched.
    if (text.size() != 10 || !text.startsWith(QStringLiteral("&c"), Qt::CaseInsensitive)) return false;
    for (int i = 2; i < 10; ++i)
        if (hexValue(text.at(i)) < 0) return false;
    colour = ColourFromFileChannels(ColConvHexDec(text.mid(2, 2)), ColConvHexDec(text.mid(4, 2)),
                                    ColConvHexDec(text.mid(6, 2)), ColConvHexDec(text.mid(8, 2)));
    return true;
}
} // namespace brixolan::Fncts
