#pragma once

// Colour text "&cRRGGBBAA" (alpha 0 = opaque), as the preferences file
// keeps a colour.

#include <QColor>
#include <QString>

namespace brixolan::Fncts {

QString ColConvEcrire(const QColor& colour);
// True and the colour replaced when the text is a colour text; otherwise
// False and the colour untouched.
bool ColConvLire(QColor& colour, const QString& text);
QString ColConvDecHex(qint64 value);
qint16 ColConvHexDec(const QString& text);
// The colour's alpha in the file's sense: 0 opaque, 255 fully transparent.
int FileAlpha(const QColor& colour);
QColor ColourFromFileChannels(int red, int green, int blue, int fileAlpha);

} // namespace brixolan::Fncts
