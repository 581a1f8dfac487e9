#pragma once

// The game's command line, read before the application object exists: Qt is
// given the program's name only, so a saved game's name is never taken for
// one of its options (its settings come from its environment variables).
// `--help` (or `-h`) and `--version` are answered on stdout with no display,
// no window and no data folder; `--` ends the options; `-session ID`, with
// which the session manager restarts the game, is taken and ignored (the
// game restores itself from its preferences). Any other argument that
// starts with `-` before `--` is an unknown option. The rest are saved games.
// A later launch is settled here, before a display is looked at
// (HandOverFirst), and so is a launch without a display (LaunchWithoutDisplay).

#include "launch/LaunchDocuments.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

namespace brixolan::CommandLine {

QString helpText();
QString versionText();

struct Request {
    // Set when the program ends at once: 0 once the help or the version was
    // printed, 1 when it could not be, 2 for an unknown option (said on
    // stderr); without a display, the launch's status.
    std::optional<int> exitStatus;
    // The saved games to open, as their bytes.
    QList<QByteArray> documents;
    // The one to open, as the launch's first step chose it, and how long the
    // start gives a copy that holds the data folder to answer.
    LaunchDocuments::Chosen chosen;
    int launchWaitMs = 0;
};
Request read(int argc, const char* const* argv);

} // namespace brixolan::CommandLine
