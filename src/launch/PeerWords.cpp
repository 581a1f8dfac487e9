/*
 * Makes a peer's bytes into one short line of printable ASCII.
 */
#include "launch/PeerWords.h"

namespace brixolan::PeerWords {

QByteArray said(const QByteArray& words) {
    QByteArray line = words;
    while (line.endsWith('\n') || line.endsWith('\0') || line.endsWith(' '))
        line.chop(1);
    for (char& c : line)
        if (c < 0x20 || c > 0x7e) c = '?';
    // A 250-byte line becomes 197 bytes plus "...", 200 in all.
    if (line.size() > kMaxChars) line = line.left(kMaxChars - 3) + "...";
    return line;
}

} // namespace brixolan::PeerWords
