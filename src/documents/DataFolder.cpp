#include "documents/DataFolder.h"

#include "core/storage/DataFolderHandle.h"
#include "core/storage/DataFolderNames.h"
#include "core/storage/PathText.h"
#include "core/storage/RawPaths.h"
#include "core/storage/TrustedLinkWalk.h"
#include "core/storage/UserFolders.h"
#include "util/Fncts.h"

#include <QCoreApplication>

#include <cstdio>

namespace brixolan::Fncts {

namespace {

// An older folder named after the product is taken over, with its
// preferences and game, only when it really is ours. The item of that name
// moves, a link staying a link; across file systems it stays, and a new
// folder is made.
void takeOverOlderFolder(const TrustedLinkWalk::Item& data) {
    const TrustedLinkWalk::Item config = TrustedLinkWalk::find(RawPaths::text(UserFolders::configHome()));
    if (!config.isFolder()) return;
    const TrustedLinkWalk::Item older =
        TrustedLinkWalk::find(ChildPath(config.path, QLatin1String(kOlderDataFolderName)));
    if (!older.isFolder() ||
        TrustedLinkWalk::find(ChildPath(older.path, QLatin1String(kPrefsFileName))).state !=
            TrustedLinkWalk::Item::Found)
        return;
    ::renameat(config.itself.get(), kOlderDataFolderName, data.folder.get(), data.name.constData());
}

} // namespace

bool DefDossAppDataPref() {
    // Each name on the way is looked at without following a link the user
    // cannot trust (another user's, to what that user does not own): such a
    // link is a folder that cannot be used.
    // A fresh account may not have its data folder yet.
    // From the environment's bytes: a HOME that is not UTF-8 is still HOME.
    const QString asked = ChildPath(RawPaths::text(UserFolders::dataHome()), DataFolderName());
    // Found once for the run: the launch's lock and the window's opening ask
    // for the same folder, which the start then works on alone.
    if (!DossierPref.isEmpty() && DataFolderHandle::heldFor(asked) == DossierPref) return true;
    DataFolderHandle::release();
    const TrustedLinkWalk::Item appData =
        TrustedLinkWalk::makeFolders(RawPaths::text(UserFolders::dataHome()));
    DossierPref.clear();
    if (!appData.isFolder()) return false;
    const TrustedLinkWalk::Item there = TrustedLinkWalk::find(ChildPath(appData.path, DataFolderName()));
    if (there.state == TrustedLinkWalk::Item::Missing) takeOverOlderFolder(there);
    // Made where still missing. An item of that name that is not a folder (a
    // link to one passes), or a folder the user cannot enter, would fail at
    // every quit: refuse it now. A link's target is the data folder.
    const TrustedLinkWalk::Item data = DataFolderHandle::walk(asked);
    if (data.isFolder() && DataFolderHandle::hold(data, asked)) DossierPref = data.path;
    return !DossierPref.isEmpty();
}

QString RetDossCetApp() { return QCoreApplication::applicationDirPath(); }

QString PrefsFilePath() {
    if (DossierPref.isEmpty()) return {};
    return ChildPath(DossierPref, QLatin1String(kPrefsFileName));
}
} // namespace brixolan::Fncts
