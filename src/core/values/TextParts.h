#pragma once

// Parts of a localised text: cut at a placeholder, or cut short.

#include <QString>

namespace brixolan::Fncts {

// Part number `part` (from 1) of a localised text cut at the placeholder "¿%".
// A part number out of range shows a developer error and gives "".
QString FracTexte(const QString& text, int part);
// The first `end` characters of `text` (one fewer where that would split a
// character in two) followed by "…", which marks the cut.
QString CutWithEllipsis(const QString& text, qsizetype end);
// Both return their text unchanged; the other arguments have no effect.
QString Naff(const QString& text, bool flag1 = true, bool flag2 = true);
QString NrmStgEnc(const QString& text, quint32 form = 0);

} // namespace brixolan::Fncts
