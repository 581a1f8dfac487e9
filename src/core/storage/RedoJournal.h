#pragma once

// Writing a file over in place without ever leaving it cut: the new bytes go
// first, whole, to a journal of ours (by the road of a new file, in the
// user's state folder), then over the file, and the journal goes once the
// file is synced. A start replays a journal left by a crash onto the same
// file, under the lock, before the preferences are read.

#include "core/storage/DataFolderNames.h"
#include "core/storage/TrustedLinkWalk.h"
#include "core/storage/WholeFileWriter.h"

#include <QByteArray>
#include <QString>

#include <sys/stat.h>

namespace brixolan::WholeFile {

// Writes `bytes` over the regular file open for writing on `fd` (at
// `target`): the journal, then the write, the truncate and the sync. `oldSource`,
// when not -1, is the same file open for reading: its bytes are written back
// when the write fails. Where no journal can be kept (no state folder of
// this user's, no room there) the file is not touched, nothing is left made
// on the way, *error says why and *noJournalIn (when given) names the
// journal's folder, or where it was looked for. A file-size limit that would
// cut the new or the old bytes refuses the write before the file is touched
// (EFBIG). The journal goes into the room the start kept for it, where it
// kept one in the journal's folder. Does not close `fd`.
WriteResult WriteInPlace(int fd, const QByteArray& target, int oldSource, const QByteArray& bytes, int* error,
                         QString* noJournalIn = nullptr);

// The largest journal: its header, its file's path and the new bytes, which
// are never more than the reader takes.
inline constexpr qint64 kMaxJournalBytes = 2 * kMaxPrefsFileBytes;

// Drops the journal of the file `target` describes: any save of it makes the
// journal out of date.
void DropJournalOf(const struct stat& target);

// Writes again what a write in place cut short by a crash was writing into
// the preferences of the data folder `folder` (its journal), found through
// the links the user may trust only. Drops, saying why on stderr, a journal
// that is no whole journal, whose file is a newer one, or whose file's own
// disk shows its name gone or holding another item; keeps (and says) one
// whose disk is not mounted; says what it removes or moves aside at a
// journal's name. Under the lock, before the preferences are read. `prefs`
// is the preferences' file as the start's walk found it.
void ReplayInPlaceJournal(const TrustedLinkWalk::Item& prefs);
// The same for the preferences of the data folder `folder`.
void ReplayInPlaceJournal(const QString& folder);

} // namespace brixolan::WholeFile
