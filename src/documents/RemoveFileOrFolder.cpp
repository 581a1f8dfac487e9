/*
 * Removes a file, a link or a folder with all it holds, depth first: a folder's files and links go
 * first, then each subfolder by recursion, then the emptied folder itself. After each removal
 * PasNil_Existe_Alias checks whether the item is still there. Any leftover makes the result true
 * and, in stop mode, sets ArretUrg, which makes every later stop-mode call return true at once.
 */
#include "documents/RemoveFileOrFolder.h"

#include "core/storage/PathText.h"
#include "util/Fncts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace brixolan::Fncts {

bool RemoveFileOrFolder(const QString& item, bool stopMode) {
    // Once a stop is set, nothing is touched and the call reports failure.
    if (stopMode && ArretUrg) return true;
    bool failed = false;
    const QFileInfo info(item);
    // A symbolic link is removed itself, never followed.
    if (info.isDir() && !info.isSymLink()) {
        const QFileInfoList children =
            QDir(item).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
        QFileInfoList folders;
        for (const QFileInfo& child : children) {
            if (child.isDir() && !child.isSymLink()) {
                folders.append(child);
                continue;
            }
            QFile::remove(child.absoluteFilePath());
            if (PasNil_Existe_Alias(child.absoluteFilePath(), false)) {
                failed = true;
                if (stopMode) ArretUrg = true;
            }
        }
        for (const QFileInfo& folder : folders)
            if (RemoveFileOrFolder(folder.absoluteFilePath(), stopMode)) failed = true;
        // rmdir removes only an empty folder, so any child left behind keeps it, and the check
        // below reports the failure.
        QDir().rmdir(item);
    } else {
        QFile::remove(item);
    }
    if (PasNil_Existe_Alias(item, false)) {
        failed = true;
        if (stopMode) ArretUrg = true;
    }
    return failed;
}
} // namespace brixolan::Fncts
