#pragma once

// The saved games a launch is given, looked at before anything is handed
// over or held: each is opened, or named on stderr with the reason. Of
// several, the last that can be opened is (as --help says), and each other
// one is named as not opened.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace brixolan::LaunchDocuments {

// Whether the game opens an item of that name (its bytes) as a saved game.
using SavedGameName = bool (*)(const QByteArray& name);

struct Chosen {
    // The document to open, at most one: its absolute name, its bytes kept
    // as RawPaths does.
    QStringList documents;
    // One could not be opened (none of that name, a folder, an empty name, a
    // relative name in a working folder that has none, a name the game does
    // not open): the launch ends with status 1.
    bool failed = false;
};
// Each name is looked at by its bytes, and made text once, when chosen.
Chosen choose(const QList<QByteArray>& arguments, SavedGameName isSavedGame);

// Each document on stderr, as not opened and why.
void sayNotOpened(const QStringList& documents, const char* why);
// A launch that ends without a game, in one line: its document not opened
// and why, or why alone.
void sayLaunchEnds(const QStringList& documents, const QByteArray& why);
// On stdout: the launch's documents went to the copy already running; on
// stderr, each that the hand-over could not carry. 1 when one was left out.
int sayHandedOver(const QStringList& documents);

} // namespace brixolan::LaunchDocuments
