#pragma once

// Boolean lists as text ("True" and "False" between separators), and the
// copy of a date.

#include <QDateTime>
#include <QList>
#include <QString>

namespace brixolan::Fncts {

QString TransfTabDrapTxt(qint16 ub, const QString& sep, const QList<bool>& flags);
QList<bool> TransfTxtTabDrap(qint16 count, const QString& sep, const QString& text);
// An independent copy; a null date-time stays null. QDateTime is a value
// type: a copy never changes with the original.
inline QDateTime MemeDate(const QDateTime& d) { return d; }

} // namespace brixolan::Fncts
