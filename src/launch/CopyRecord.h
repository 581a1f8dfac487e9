#pragma once

// What the running copy says of itself in its data folder's lock file, under
// the lock: whether its start-up is still going on, and where it listens.
// It decides nothing about who runs (the kernel's lock does); it tells a
// later launch how long to wait and where to connect, whatever that
// launch's own runtime folder is. A launch reads it as any bad input:
// bounded, and strictly parsed.

#include <QByteArray>

#include <optional>

namespace brixolan {

struct CopyRecord {
    // The longest record ever written: a path and some words.
    static constexpr qsizetype kMaxBytes = 16 * 1024;

    enum class State { Starting, Up };
    State state = State::Starting;
    // The first of the names it may listen under (empty when it does not
    // listen), and which of them it listens under.
    QByteArray firstName;
    int nameIndex = 0;

    QByteArray encode() const;
    // No value for anything that is not a whole record.
    static std::optional<CopyRecord> parse(const QByteArray& bytes);
};

} // namespace brixolan
