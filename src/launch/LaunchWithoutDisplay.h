#pragma once

// A launch where no display can be opened (a terminal over ssh, cron, a
// session's environment without DISPLAY or WAYLAND_DISPLAY, a platform named
// wrong): Qt would abort creating its application, or wait for ever. Such a
// launch hands its documents to the copy running for its data folder,
// before any application object exists, or says in one line that it cannot
// start.

#include "launch/LaunchDocuments.h"
#include "launch/SingleInstance.h"

#include <QByteArray>
#include <QList>

#include <optional>

namespace brixolan::LaunchWithoutDisplay {

// Whether no platform Qt would try would start (DisplayProbe): no display
// answers, and none that needs no display (offscreen, minimal) is asked for.
bool noDisplay();
// The launch's end: its status (0 once handed over; 1 when a document could
// not be opened, or when no copy answered, said in one line). The copy is
// the one of `dataFolder` (empty when there is none); one that runs is given
// `waitMs` to answer, as a launch with a display gives it.
int run(const QList<QByteArray>& arguments, const QString& dataFolder,
        LaunchDocuments::SavedGameName isSavedGame, int waitMs = SingleInstance::kLaunchWaitMs);

} // namespace brixolan::LaunchWithoutDisplay
