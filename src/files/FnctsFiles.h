#pragma once

// Value conversions and file-system helpers of the preferences file and of
// saved games: the keyed scrambler, colour text, Boolean lists, date copy,
// encoding clean-up, folder items with their path text, and the data folder.
//
// A "folder item" is an absolute local path; the empty string stands for none.

#include <QByteArray>
#include <QColor>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringConverter>

namespace brixolan {

// "<Fncts::AppIdentifier> Datas", the data folder inside the generic data location.
QString DataFolderName();
// The older folder, named after the product, in the generic config location.
inline constexpr char kOlderDataFolderName[] = "Brixolan";
// The preferences file inside the data folder, and the name it is set aside
// under when it exists but cannot be read.
inline constexpr char kPrefsFileName[] = "Brixolan Prefs.txt";
inline constexpr char kPrefsUnreadableName[] = "Brixolan Prefs.unreadable.txt";
// Files read as preferences or saved games are never larger than this.
inline constexpr qint64 kMaxPrefsFileBytes = 64 * 1024;

// Keys of the scrambler. This is obfuscation, not protection: anyone can
// unscramble these values. The keys must never change, because every
// preferences file, saved game and clipboard block ever written depends on them.
namespace ScramblerKeys {
inline constexpr char PartieGagnee[] = "LastorneBuvid";
inline constexpr char PartiePerdue[] = "BuvidLastorne";
inline constexpr char JoueurATriche[] = "PatRubelNorQWD";
inline constexpr char CombinaisonVue[] = "RubelPatNorQWD";
inline constexpr char Combinaison[] = "GWTamDorelKip";
inline constexpr char PressePapiers[] = "QurLatHopZenWiX";
} // namespace ScramblerKeys

namespace Fncts {

// ---- scrambler ---------------------------------------------------------
// Scrambles (encode true) or unscrambles a text under a key, byte by byte
// over its UTF-8 form. typeCrypt picks the alphabet (1 everywhere). An empty
// key or text comes back unchanged. Unscrambling a text of odd length, or
// one holding a pair that gives no byte 0..255, gives the empty text.
QString CoDec(const QString& text, const QString& key, bool encode, qint16 typeCrypt);
// Same, on raw bytes (the decoder's result need not be valid UTF-8).
QByteArray CoDecBytes(const QByteArray& text, const QByteArray& key, bool encode, qint16 typeCrypt);

// ---- colour text "&cRRGGBBAA" (alpha 0 = opaque) -------------------------
QString ColConvEcrire(const QColor& colour);
// True and the colour replaced when the text is a colour text; otherwise
// False and the colour untouched.
bool ColConvLire(QColor& colour, const QString& text);
QString ColConvDecHex(qint64 value);
qint16 ColConvHexDec(const QString& text);
// The colour's alpha in the file's sense: 0 opaque, 255 fully transparent.
int FileAlpha(const QColor& colour);
QColor ColourFromFileChannels(int red, int green, int blue, int fileAlpha);

// ---- Boolean lists, dates, encodings -------------------------------------
QString TransfTabDrapTxt(qint16 ub, const QString& sep, const QList<bool>& flags);
QList<bool> TransfTxtTabDrap(qint16 count, const QString& sep, const QString& text);
// An independent copy; a null date-time stays null.
QDateTime MemeDate(const QDateTime& d);
// True when the bytes are valid data in the encoding.
bool IsValidInEncoding(const QByteArray& bytes, QStringConverter::Encoding encoding);
// Drops every invalid byte sequence and keeps the rest. Three beeps and an
// empty result when the result is still invalid.
QByteArray NettoiBadEncod(const QByteArray& bytes, QStringConverter::Encoding encoding);

// ---- folder items and path text -------------------------------------------
// Name of the one drive of this system (the file system's root).
inline constexpr char kRootDriveName[] = "/";
// Names from the drive down, each followed by a backslash, then the item's
// name (plus a backslash for a folder when folderSlash). Empty when a name
// holds a backslash, CR or LF: such a text could not be read back.
QString AbsPath_f(const QString& item, bool folderSlash);
// The item of a path text, or none (empty). A missing file whose folders
// exist gives that missing file's path.
QString GetFitemAbsPath(const QString& text, bool followAliasLast);
bool PasNil_Existe_Alias(const QString& item, bool aliasMustResolve);
QString GetItemMoT_f(const QString& item, bool followAliases);
bool IsPackage_f(const QString& item);
bool DossPasPack_f(const QString& item);
QString Extension_f(const QString& item, bool folderHasNone);
// True when the removal failed; False when the item and all it held are gone.
bool RemoveFileOrFolder(const QString& item, bool stopMode);

// ---- data folder ---------------------------------------------------------
// Finds or creates the data folder into Fncts::DossierPref; True when usable.
bool DefDossAppDataPref();
// Folder of the program's executable.
QString RetDossCetApp();
// The preferences file of the data folder (empty when there is no data folder).
QString PrefsFilePath();

} // namespace Fncts

} // namespace brixolan
