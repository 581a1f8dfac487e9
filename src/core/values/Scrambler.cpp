#include "core/values/Scrambler.h"

#include "core/report/Alerts.h"

namespace brixolan::Fncts {

namespace {

QByteArray alphabetOf(qint16 typeCrypt) {
    switch (typeCrypt) {
    case 0: {
        QByteArray all(256, '\0');
        for (int i = 0; i < 256; ++i) all[i] = char(i);
        return all;
    }
    case 1:
        return QByteArrayLiteral("@#&(){}[]-_$*%=+/\\|;.,!?<>1234567890abcdefghijklmnopqrstuvwxyz");
    case 2:
        return QByteArrayLiteral("abcdefghijklmnopqrstuvwxyz");
    case 3:
        return QByteArrayLiteral("ABCDEFGHJKLMNPQRSTUVWXYZ23456789");
    default:
        return {};
    }
}

// Position of a character in the alphabet, ignoring the case of letters; -1 when absent.
int positionIn(const QByteArray& alphabet, char c) {
    int pos = alphabet.indexOf(c);
    if (pos >= 0) return pos;
    if (c >= 'A' && c <= 'Z') return alphabet.indexOf(char(c - 'A' + 'a'));
    if (c >= 'a' && c <= 'z') return alphabet.indexOf(char(c - 'a' + 'A'));
    return -1;
}

} // namespace

QByteArray CoDecBytes(const QByteArray& text, const QByteArray& key, bool encode, qint16 typeCrypt) {
    if (key.isEmpty() || text.isEmpty()) return text;
    if (typeCrypt == 0) ShowDevError(QStringLiteral("CoDec. TypeCrypt = 0 shouldn't be used !"));
    const QByteArray alphabet = alphabetOf(typeCrypt);
    const qsizetype n = alphabet.size();
    if (n == 0) return {};
    const qsizetype u = key.size();
    // Text byte i, counted from 1, uses key byte i mod u: the first byte uses
    // the key's second byte. Every stored value depends on this offset.
    auto keyByte = [&](qsizetype i) { return int(quint8(key.at(i % u))); };

    QByteArray out;
    if (encode) {
        out.reserve(text.size() * 2);
        for (qsizetype i = 1; i <= text.size(); ++i) {
            int v = int(quint8(text.at(i - 1))) + keyByte(i);
            if (v > 255) v -= 256;
            out.append(alphabet.at(v / n));
            out.append(alphabet.at(v % n));
        }
        return out;
    }
    if (text.size() % 2 != 0) return {};
    out.reserve(text.size() / 2);
    for (qsizetype p = 1; p <= text.size() / 2; ++p) {
        const int h = positionIn(alphabet, text.at(2 * p - 2));
        const int l = positionIn(alphabet, text.at(2 * p - 1));
        int v = h * int(n) + l - keyByte(p);
        if (v < 0) v += 256;
        if (v < 0 || v > 255) return {}; // no byte: the whole text is unreadable
        out.append(char(v));
    }
    return out;
}

QString CoDec(const QString& text, const QString& key, bool encode, qint16 typeCrypt) {
    if (key.isEmpty() || text.isEmpty()) return text;
    // The 256-value alphabet of kind 0 is carried as Latin-1 characters.
    const bool bytewise = typeCrypt == 0;
    const QByteArray input = (bytewise && !encode) ? text.toLatin1() : text.toUtf8();
    const QByteArray result = CoDecBytes(input, key.toUtf8(), encode, typeCrypt);
    if (bytewise && encode) return QString::fromLatin1(result);
    return QString::fromUtf8(result);
}
} // namespace brixolan::Fncts
