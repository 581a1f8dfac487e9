#pragma once

// The saved-game document type, the program's two file dialogs and the save
// steps shared by the save command and the unsaved-game question.

#include <QString>

namespace brixolan {

namespace FileTypes {
// The document type's name and its extension (with the dot); the MIME type
// application/x-brixolan is declared by the installed desktop data (data/).
inline constexpr char kName[] = "Doc Brixolan";
inline constexpr char kExtension[] = ".brixolan";
QString Name();
QString Extension();
// "Doc Brixolan (*.brixolan)": the file dialogs' filter for a type name.
QString DialogFilter(const QString& typeName);
// "Brixolan Gm.brixolan"
QString DefaultDocumentName();
// Whether an item's name, as its bytes, ends in the type's extension: the
// only documents the game opens.
bool IsSavedGameName(const QByteArray& name);
} // namespace FileTypes

namespace Fncts {
// The open and save dialogs: start in the folder of `initial` (or `initial`
// itself when it is a folder), else in the user's Documents folder (the
// home folder where there is none), else beside the program; hold the board busy while they are up. Empty when
// cancelled. The save dialog adds the type's extension to a name typed
// without it, and asks before a file of the completed name is replaced.
QString MyDialogLoad(const QString& initial, const QString& title, const QString& filter);
QString MyDialogSave(const QString& initial, const QString& title, const QString& filter, const QString& name);
// The folder a dialog starts in for `initial`.
QString DialogStartFolder(const QString& initial);
// Replaces the clipboard's content with the text.
void PressPapTxt(const QString& text);
} // namespace Fncts

namespace SavedGames {
// The save dialog, then the game written to the chosen file, which becomes
// the current saved game. True when the game was saved.
bool SaveSteps();
} // namespace SavedGames

} // namespace brixolan
