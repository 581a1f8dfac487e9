#pragma once

// The preferences text format: 26 keyed lines ("key :@: value") then 16 row
// lines, shared by the preferences file and saved games. The writer and the
// reader here work on plain values, without windows; App::PrefsEcrire and
// App::PrefsLire wrap them with the application object and the main window
// (documents/PrefsAppValues.h carries the values between the two).

#include "core/game/GameState.h"

#include <QByteArray>
#include <QColor>
#include <QDateTime>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>
#include <array>

namespace brixolan {

// The application values the format carries.
struct PrefsAppValues {
    QDateTime DateDuJour;
    QDateTime DateDerLaunch;
    bool AutoCheckUpdt = false;
    bool WinCtrlOpen = false;
    QColor CoulFondFctrl = QColor(204, 204, 204);
    QString FichPartie; // empty: none
    qint8 CoulLettr = 0;
    qint8 CoulSymb = 1;
    bool Sfx = true;
};

namespace Prefs {

inline constexpr char kSeparator[] = " :@: ";
inline constexpr char kFixedStamp[] = "2000-10-05 12:28:40";
inline constexpr char kDefaultLaunchStamp[] = "2002-11-09 18:08:50";
inline constexpr char kStampFormat[] = "yyyy-MM-dd HH:mm:ss";
inline constexpr int kKeyedLines = 26;
inline constexpr int kTotalLines = 42;

// What the writer needs beyond the game and the application values.
struct WriteInput {
    PrefsAppValues app;
    qint16 volume = 80;
    QRect frame;          // main window: left, top, width, height
    QStringList supply;   // supply positions, "id,x,y" each
};

// The whole file: 42 lines, each ended by CR LF, UTF-8 without a byte-order
// mark; the saved game's name alone may hold bytes that are not UTF-8, its
// own, kept as they are (RawPaths).
QByteArray BuildText(const WriteInput& in, const GameState& game);

// Result of reading the keyed and row lines.
struct ReadOutcome {
    bool complete = false;      // the file held a complete game
    qint16 savedVolume = 80;    // applied by the caller when full
    qint16 savedLeft = -1;      // applied by the caller when full
    qint16 savedTop = -1;
    QString colourText;         // applied with ApplyColourText when full
};

// Splits file bytes into lines: skips a byte-order mark, accepts CR LF, LF
// or CR line ends, and cleans a line that is not valid UTF-8, except the
// saved game's, whose name keeps its bytes (RawPaths::text).
QStringList SplitLines(const QByteArray& bytes);

// Whether one of the lines is one of the format's keyed lines, a key the
// reader knows: a file without any is no preferences file at all (random
// bytes, another program's file), where one with some lines missing is a
// file to complete.
bool HoldsAKnownLine(const QStringList& lines);

// Applies the lines to the values: defaults when full, the game reset, the
// keyed lines, the colour list check, the code, the flags and the rows.
// fileMissing: the file did not exist (the colour list is then reset).
// The settings are stored as read, but the cells are judged on the board
// they give once repaired: a game that board cannot show is not complete.
// When the result is not complete the supply positions are left empty.
ReadOutcome ApplyLines(const QStringList& lines, bool full, bool fileMissing,
                       PrefsAppValues& app, GameState& game);

// The reader's colour step: a valid colour text replaces the colour; a
// transparent colour is reported and made opaque.
void ApplyColourText(QColor& colour, const QString& text);

// The leading decimal number of a value: 0 when it has none or when it lies
// outside the signed 32-bit range; digits after a dot are dropped.
qint32 NumberOf(const QString& value);
bool BooleanOf(const QString& value);

// Whole-file input.
struct ReadFileResult {
    bool ok = false;   // opened and read without error, not over the size limit
    QByteArray bytes;  // what was read (possibly part of the file after an error)
    int error = 0;     // why it could not be (an errno value, FileOpen::kNotRegularFile)
};
ReadFileResult ReadWhole(const QString& file);

} // namespace Prefs

} // namespace brixolan
