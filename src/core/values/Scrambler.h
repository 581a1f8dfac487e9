#pragma once

// The keyed scrambler of the preferences file, saved games and the
// clipboard block.

#include <QByteArray>
#include <QString>

namespace brixolan {

// Keys of the scrambler. This is obfuscation, not protection: anyone can
// unscramble these values. The keys must never change, because every
// preferences file, saved game and clipboard block ever written depends on them.
namespace ScramblerKeys {
inline constexpr char PartieGagnee[] = "LastorneBuvid";
inline constexpr char PartiePerdue[] = "BuvidLastorne";
inline constexpr char JoueurATriche[] = "PatRubelNorQWD";
inline constexpr char CombinaisonVue[] = "RubelPatNorQWD";
inline constexpr char Combinaison[] = "GWTamDorelKip";
inline constexpr char PressePapiers[] = "QurLatHopZenWiX";
} // namespace ScramblerKeys

namespace Fncts {

// Scrambles (encode true) or unscrambles a text under a key, byte by byte
// over its UTF-8 form. typeCrypt picks the alphabet (1 everywhere). An empty
// key or text comes back unchanged. Unscrambling a text of odd length, or
// one holding a pair that gives no byte 0..255, gives the empty text.
QString CoDec(const QString& text, const QString& key, bool encode, qint16 typeCrypt);
// Same, on raw bytes (the decoder's result need not be valid UTF-8).
QByteArray CoDecBytes(const QByteArray& text, const QByteArray& key, bool encode, qint16 typeCrypt);

} // namespace Fncts

} // namespace brixolan
