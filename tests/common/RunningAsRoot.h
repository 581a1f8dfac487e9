#pragma once

// Whether the tests run as root: rows that need another user's items run
// there, and the run as an ordinary user says why it skips them.

#include <unistd.h>

namespace brixolan::test {

inline bool runningAsRoot() { return ::geteuid() == 0; }

} // namespace brixolan::test
