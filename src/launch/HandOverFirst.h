#pragma once

// A launch's first step, before it touches a display, an X authority file
// or a Qt platform plugin: a later launch needs none of them. Where a copy
// of this user's runs for the data folder, the launch's documents (and the
// token its desktop gave it) go to that copy, or, with none, the copy is
// asked to come forward, and the launch ends. Only a launch that finds no
// copy, or one that does not answer, goes on to look for a display.

#include "launch/LaunchDocuments.h"
#include "launch/SingleInstance.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace brixolan::HandOverFirst {

struct Settled {
    // Set once the launch has ended here, handed over: its status (0; 1
    // when a document could not be opened or carried).
    std::optional<int> status;
    // The launch's documents, each looked at (and a refused one named) once.
    LaunchDocuments::Chosen chosen;
    // Otherwise how the copy was found: NoCopy, or one that holds the data
    // folder and did not answer (Failed) or cannot be reached (Unreachable).
    SingleInstance::Outcome copy = SingleInstance::Outcome::NoCopy;
};

// `dataFolder`: the one a running copy holds, empty when there is none yet
// (no copy can run for it then, and nothing is made).
Settled settle(const QList<QByteArray>& arguments, const QString& dataFolder,
               LaunchDocuments::SavedGameName isSavedGame, int waitMs = SingleInstance::kLaunchWaitMs);

} // namespace brixolan::HandOverFirst
