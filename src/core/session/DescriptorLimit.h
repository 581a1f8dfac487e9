#pragma once

// The descriptors a run may hold at once (RLIMIT_NOFILE), taken at the
// start, before any library opens one or starts a thread: the soft limit
// raised toward the hard one, and a start that could run short refused
// before it shows anything or touches the game.

#include <sys/resource.h>

namespace brixolan::DescriptorLimit {

// The most descriptors a whole run was measured to hold at once (on X, on
// Wayland and offscreen: a file dialog, the preferences, the sounds, the
// update check, a document handed over, each quit and its write; the most
// on X with a session bus, the accessibility bus and the GTK theme),
// counted as the highest descriptor number plus one. And as much again,
// rounded up, for what no measured run has: an input method's connection,
// a portal, other fonts and themes, descriptors a launcher passes on, a
// newer library's needs. docs/DEVELOPMENT.md, "Descriptors", says how to
// measure again.
inline constexpr rlim_t kMeasuredPeak = 60;
inline constexpr rlim_t kMargin = 68;
inline constexpr rlim_t kNeeded = kMeasuredPeak + kMargin;

// The soft limit raised toward the hard one, up to FD_SETSIZE, never
// lowered: the soft limit in force afterwards, 0 when it cannot be read.
rlim_t raise();

// First thing of the program: the limit raised, then checked. Below
// kNeeded, one line on stderr names the limit and what the game needs, and
// the answer is false: the program ends with status 1, before any window,
// any thread or any file of the game.
bool takeAtTheStart();

} // namespace brixolan::DescriptorLimit
