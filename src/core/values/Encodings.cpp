#include "core/values/Encodings.h"

#include "core/report/Alerts.h"

#include <QStringDecoder>

namespace brixolan::Fncts {

namespace {

// Length of the valid UTF-8 sequence that starts at `pos`, 0 when the byte
// there starts none (stray continuation, overlong form, surrogate, beyond
// U+10FFFF, or cut short).
qsizetype validUtf8At(const QByteArray& b, qsizetype pos) {
    const auto at = [&](qsizetype i) { return quint8(b.at(i)); };
    const quint8 c = at(pos);
    if (c < 0x80) return 1;
    qsizetype len = 0;
    quint8 lo = 0x80, hi = 0xBF; // allowed range of the second byte
    if (c >= 0xC2 && c <= 0xDF) len = 2;
    else if (c == 0xE0) { len = 3; lo = 0xA0; }
    else if (c >= 0xE1 && c <= 0xEC) len = 3;
    else if (c == 0xED) { len = 3; hi = 0x9F; }
    else if (c >= 0xEE && c <= 0xEF) len = 3;
    else if (c == 0xF0) { len = 4; lo = 0x90; }
    else if (c >= 0xF1 && c <= 0xF3) len = 4;
    else if (c == 0xF4) { len = 4; hi = 0x8F; }
    else return 0;
    if (pos + len > b.size()) return 0;
    if (at(pos + 1) < lo || at(pos + 1) > hi) return 0;
    for (qsizetype k = 2; k < len; ++k)
        if (at(pos + k) < 0x80 || at(pos + k) > 0xBF) return 0;
    return len;
}

bool validUtf8(const QByteArray& b) {
    for (qsizetype pos = 0; pos < b.size();) {
        const qsizetype len = validUtf8At(b, pos);
        if (len == 0) return false;
        pos += len;
    }
    return true;
}

} // namespace

bool IsValidInEncoding(const QByteArray& bytes, QStringConverter::Encoding encoding) {
    if (encoding == QStringConverter::Utf8) return validUtf8(bytes);
    QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless);
    const QString ignored = decoder.decode(bytes);
    Q_UNUSED(ignored);
    return !decoder.hasError();
}

QByteArray NettoiBadEncod(const QByteArray& bytes, QStringConverter::Encoding encoding) {
    if (bytes.isEmpty()) return {};
    QByteArray out;
    if (encoding == QStringConverter::Utf8) {
        // Keep every valid sequence, drop each invalid byte: a bad byte never
        // takes a valid accented character next to it along.
        out.reserve(bytes.size());
        for (qsizetype pos = 0; pos < bytes.size();) {
            const qsizetype len = validUtf8At(bytes, pos);
            if (len == 0) { ++pos; continue; }
            out.append(bytes.constData() + pos, len);
            pos += len;
        }
    } else {
        // Other encodings: grow a window while it stays valid, drop the byte
        // that makes it invalid.
        qsizetype c = 0, i = 1;
        while (c + i < bytes.size()) {
            if (IsValidInEncoding(bytes.mid(c, i), encoding)) {
                ++i;
            } else {
                if (i > 1) out.append(bytes.mid(c, i - 1));
                c += i;
                i = 1;
            }
        }
        if (c < bytes.size()) {
            const QByteArray last = bytes.mid(c, i);
            if (IsValidInEncoding(last, encoding)) out.append(last);
            else if (i > 1) out.append(bytes.mid(c, i - 1));
        }
    }
    if (!IsValidInEncoding(out, encoding)) {
        BeepNbT(3);
        return {};
    }
    return out;
}
} // namespace brixolan::Fncts
