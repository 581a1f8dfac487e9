#include "core/values/FlagLists.h"

#include <QStringList>

namespace brixolan::Fncts {

QString TransfTabDrapTxt(qint16 ub, const QString& sep, const QList<bool>& flags) {
    if (ub < 0) return {};
    if (flags.size() < qsizetype(ub) + 1) return {}; // outside the contract: nothing to write
    QString out;
    for (qsizetype i = 0; i <= ub; ++i) {
        if (i > 0) out += sep;
        out += flags.at(i) ? QStringLiteral("True") : QStringLiteral("False");
    }
    return out;
}

QList<bool> TransfTxtTabDrap(qint16 count, const QString& sep, const QString& text) {
    QList<bool> out;
    if (count <= 0) return out;
    // With an empty separator the whole text is one field.
    const QStringList fields = sep.isEmpty() ? QStringList{text} : text.split(sep);
    for (qsizetype i = 0; i < count; ++i)
        out.append(i < fields.size() &&
                   fields.at(i).compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0);
    return out;
}
} // namespace brixolan::Fncts
