#pragma once

// The clock's ticks, 60 a second, read from a millisecond timer.

#include <QtGlobal>

namespace brixolan::Ticks {

// The tick that a timer reading of `ms` falls in.
constexpr qint64 atMs(qint64 ms) {
    return ms * 60 / 1000;
}

// The first whole millisecond that reads `tick`: rounded up, so that a wait
// to it never ends in the tick before.
constexpr qint64 firstMs(qint64 tick) {
    return (tick * 1000 + 59) / 60;
}

} // namespace brixolan::Ticks
