#pragma once

// Qt's start looks into the session's runtime folder (XDG_RUNTIME_DIR), for
// a sandbox's marker, whatever the platform plugin. Where the variable is
// unset, as in a package build, Qt warns and makes runtime-<user> in the
// temporary folder, which outlives the generator. The generator keeps no
// runtime files: for its run it lends Qt an empty private folder (0700, as
// Qt wants it), and removes it at the end.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <optional>

namespace gen {

class LentRuntimeFolder {
public:
    // Before the application object, which asks for the folder.
    LentRuntimeFolder() {
        if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) return;
        folder_.emplace(QDir::tempPath() + QStringLiteral("/brixolan-assetgen-XXXXXX"));
        // Where none can be made, Qt's own fallback says what went wrong.
        if (folder_->isValid()) qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder_->path()));
    }
    ~LentRuntimeFolder() {
        if (folder_ && folder_->isValid()) qunsetenv("XDG_RUNTIME_DIR");
    }
    LentRuntimeFolder(const LentRuntimeFolder&) = delete;
    LentRuntimeFolder& operator=(const LentRuntimeFolder&) = delete;

private:
    std::optional<QTemporaryDir> folder_;
};

} // namespace gen
