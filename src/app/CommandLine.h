#pragma once

// The two informational options, `--help` and `--version`, answered on
// stdout before the application object exists: no display, no window, no
// data folder. Every other argument is a saved game to open.

#include <QString>
#include <optional>

namespace brixolan::CommandLine {

QString helpText();
QString versionText();

// The exit status when the arguments ask for help or for the version (the
// answer printed), nothing when the game is to start.
std::optional<int> answerInformationRequest(int argc, const char* const* argv);

} // namespace brixolan::CommandLine
