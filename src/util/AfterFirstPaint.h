#pragma once

// Work the window's first paint does not need, done from the event loop once
// that paint is over: the window maps and draws without waiting for it.

#include <functional>

class QWidget;

namespace brixolan {

// Runs `job` once, from the event loop, after the first exposure of
// `window` was handled (its first paint is done while that event is). A
// window already exposed, or without a native window yet, runs it at the
// loop's next turn; one never exposed (minimised at once) after 2 s.
void afterFirstPaint(QWidget* window, std::function<void()> job);

} // namespace brixolan
