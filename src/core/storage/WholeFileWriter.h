#pragma once

// Writing a whole file in one step (the preferences and saved games), and
// what a start does about a write that a crash cut short.

#include <QByteArray>
#include <QString>

namespace brixolan::WholeFile {

// Writes the whole file in one step: a new file beside it, renamed over it
// once complete, so that a failed write or a crash keeps the old file byte
// for byte. The new file has no name until it is whole: only a crash just
// before the rename (or on a system without unnamed files, during the write)
// leaves a temporary file. A replaced file keeps its owner, group, mode, ACL
// and extended attributes, as far as the system lets the writer give them.
enum class WriteResult {
    Written,
    // Something stays in the way: a folder, a pipe or a device (also behind
    // a link), or an existing item the folder or the item itself keeps from
    // being replaced (read-only folder, immutable file).
    NotReplaceable,
    Failed, // any other write error (full disk, missing folder...)
};
// What a link at the file's place gets: a saved game replaces the link
// itself, the preferences go to the regular file it points to. Where that
// file's folder takes no new file, or a new file there cannot carry the old
// one's owner, group, ACL or attributes, the preferences are written over in
// place, through a redo journal: a failure or a crash at any instant leaves
// the old preferences or, once the next start has replayed the journal, the
// whole new ones. A saved game is never written over in place: what a new
// file cannot carry is dropped, and nobody gains a right.
enum class AtALink { ReplaceIt, WriteItsTarget };
// On a failure *error (when given) is the errno of the call that failed
// (ENOSPC, EFBIG, EACCES, EIO...), for a message that names the reason; 0 on
// success. *noJournalIn (when given) is then, where the write in place
// could keep no journal, the journal's folder (or where it was looked for),
// else left alone. A folder whose sync fails once the file is whole under
// its name is said on stderr; the file is written. Any save of a file first
// drops its journal, out of date from then on. For WriteItsTarget, the
// folder of `file` is the data folder the start holds when it is that one
// (DataFolderHandle), wherever it has gone since (where it was removed, the
// folder at its path, made anew), which one line on stderr then names; and
// the new file is the room the start kept for the quit's write
// (QuitRoom::keepForTheQuit), where it kept one in that file's folder.
WriteResult Write(const QString& file, const QByteArray& bytes, AtALink atALink, int* error = nullptr,
                  QString* noJournalIn = nullptr);
// The same in the open folder `folder` (an O_PATH descriptor will do), for
// the item `name` there, which `target` names in a journal and in messages:
// every step (the new file, its link and rename, the write in place) is
// taken in that folder, never by a path again. For WriteItsTarget, `name` is
// what a careful walk found: a link there is replaced itself. `folder` is
// not closed.
WriteResult WriteIn(int folder, const QByteArray& name, const QByteArray& target, const QByteArray& bytes,
                    AtALink atALink, int* error = nullptr, QString* noJournalIn = nullptr);
// Removes the temporary files that a write cut short by a crash left in
// `folder` (the data folder only: never a user's folder), and this user's
// own ones beside the file that preferences kept there as a link point to.
void RemoveLeftoverTemporaries(const QString& folder);
// What the start does, under the lock, in the data folder `folder` (the one
// it holds), before the preferences are read: the leftovers removed, the
// journal replayed; the preferences looked up once for both.
void SettleAtStart(const QString& folder);

} // namespace brixolan::WholeFile
