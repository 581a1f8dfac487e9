#pragma once

// Where the program's own data lie: the pictures and sounds the build
// generates, and the translations. Found from the executable's folder,
// never from the working directory.

#include <QString>

namespace brixolan::ProgramData {

// The executable's folder when "resources" lies beside it (the build tree),
// else "../share/brixolan" from there once installed.
QString dataDir();
// The folder the pictures and sounds are read from: "resources" in dataDir().
QString resourceDir();
// Tests point the pictures and sounds at a folder of their own ("" restores
// the default).
void setResourceDirForTests(const QString& dir);

} // namespace brixolan::ProgramData
