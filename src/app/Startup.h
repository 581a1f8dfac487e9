#pragma once

// What start-up does with the launch's outcome on screen: the box of a
// launch that cannot start, and the running program's window brought
// forward with the documents a later launch handed over.

#include "launch/LaunchToken.h"
#include "launch/SingleInstance.h"

#include <QStringList>
#include <optional>

namespace brixolan {

// The data folder whose copy a launch looks for, made now if needed (its own
// rules apply: an older folder is taken over as at the window's opening), so
// that a first launch is locked too; empty when there is none.
QString LaunchDataFolder();
// The same when it is there already, found as a launch's first step that may
// make nothing; empty when it is not (no copy can run for it then).
QString RunningCopysDataFolder();

// Start-up's settling: no value when this launch goes on as the running
// program (a quit taken from then on stops its listening); otherwise its
// exit code, 0 once its documents went to the running program (a line on
// the standard output says so), 1 when it cannot start, after saying so in a
// message box (or with a beep under another launch's box). A document it
// gives up is named on stderr, with why, and makes the code 1. Where the
// copy awaited under the box ends, the launch settles again, as one that
// finds no copy.
std::optional<int> SettleLaunch(SingleInstance& instance, const QStringList& documents,
                                int waitMs = SingleInstance::kLaunchWaitMs);

// Start-up's use of it: the running program's window comes forward, with the
// later launch's token, and each document goes to App::Event_DocumentOpened.
void ShowAndOpenHandedDocuments(const QStringList& documents, const LaunchToken& token = {});

} // namespace brixolan
