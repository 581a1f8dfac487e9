/*
 * Cuts localised texts into the parts between "¿%" placeholders, or shortens them with an
 * ellipsis.
 */
#include "core/values/TextParts.h"

#include "core/report/Alerts.h"

namespace brixolan::Fncts {

QString CutWithEllipsis(const QString& text, qsizetype end) {
    end = qBound(qsizetype(0), end, text.size());
    // Stepping back before a high surrogate keeps a surrogate pair whole, so the result stays
    // valid UTF-16.
    if (end > 0 && text.at(end - 1).isHighSurrogate()) --end;
    return text.left(end) + QChar(0x2026);
}

QString FracTexte(const QString& text, int part) {
    static const QString placeholder = QStringLiteral("\u00BF%");
    if (part >= 1 && part <= text.count(placeholder) + 1) {
        qsizetype from = 0;
        for (int i = 1; i < part; ++i)
            from = text.indexOf(placeholder, from) + placeholder.size();
        const qsizetype to = text.indexOf(placeholder, from);
        return to < 0 ? text.mid(from) : text.mid(from, to - from);
    }
    ShowDevError(QStringLiteral("FracTexte. Partie = ") + QString::number(part) + QStringLiteral("\n \n") +
                 text);
    return {};
}

QString Naff(const QString& text, bool, bool) {
    return text;
}

QString NrmStgEnc(const QString& text, quint32) {
    return text;
}

} // namespace brixolan::Fncts
