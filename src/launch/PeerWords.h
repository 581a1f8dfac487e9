#pragma once

// What a display or a compositor sends, said on a terminal: printable ASCII
// only, on one line, at most kMaxChars of it (an authenticate reply may
// carry 256 KiB). Whatever listens at a display's name chooses these bytes.

#include <QByteArray>

namespace brixolan::PeerWords {

inline constexpr qsizetype kMaxChars = 200;

QByteArray said(const QByteArray& words);

} // namespace brixolan::PeerWords
