#pragma once

// The box of a launch that cannot reach the running copy: one at a time per
// data folder, whatever the number of launches (a kernel lock on a file
// beside the launch lock, held while the box is up), and closed by itself
// once the copy answers after all (it was stopped, or busy: the documents
// are handed over), once that copy has ended (the launch goes on as one that
// finds no copy), or once the launch is asked to end (TERM, INT, HUP).

#include <QStringList>

#include <functional>

namespace brixolan {

class SingleInstance;

namespace LaunchFailureBox {

enum class Outcome {
    HandedOff, // the copy answered while the box was up: the documents are its
    CopyEnded, // the copy awaited ended while the box was up
    Closed,    // the player closed the box, or the launch was asked to end
    AnotherUp, // another launch's box is up: none shown
};

// The name of the lock file beside the launch lock.
inline constexpr char kLockFileName[] = ".failure-box.lock";

// Shows the box of a launch that settled as failed, trying again meanwhile.
// `showBox` puts it up, modal, and returns once it is closed, by the player
// or from here.
Outcome show(const SingleInstance& instance, const QStringList& documents,
             const std::function<void()>& showBox);

} // namespace LaunchFailureBox
} // namespace brixolan
