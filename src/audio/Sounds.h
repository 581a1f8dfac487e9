#pragma once

// The catalogue of the program's 19 sounds, each with one accessor named
// exactly like it (Sounds::Aaah_decuC() ... Sounds::Zoum()), and the volume
// they share (App::DefVolSon sets it). The files, "<Name>.wav", lie
// in the program's resource folder (ProgramData::resourceDir()). A sound is
// tried once per run, at its first use, and its file read then only: a
// missing or unplayable one stays a null SoundPtr, which Fncts::PlayT
// accepts and ignores. With sound effects off none is opened and the sound
// server is never reached.

#include "audio/Sound.h"

#include <QString>
#include <QStringList>

class QWidget;

// Catalogue order is also the order in which the volume is applied. X(Name) per entry.
#define BRIXOLAN_SOUND_NAMES(X)                                                                    \
    X(Aaah_decuC) X(Beep3) X(Bravo) X(Buzzer) X(Carillon) X(Diapo) X(Enterprise_3)                 \
    X(Enterprise_4) X(Glass_t) X(Good_Bad) X(He) X(Pong2003) X(Pouet) X(RadioBeep_t) X(Tic)        \
    X(Boiiing) X(Whit) X(WindUp) X(Zoum)

namespace brixolan::Sounds {

#define BRIXOLAN_DECLARE_SOUND(Name) SoundPtr Name();
BRIXOLAN_SOUND_NAMES(BRIXOLAN_DECLARE_SOUND)
#undef BRIXOLAN_DECLARE_SOUND

// Every sound name, in catalogue (volume) order.
QStringList names();
SoundPtr byName(const QString& name);
// Sets the volume of the sounds already open, in catalogue order, and of
// every sound opened from now on.
void applyVolume(int volume);
// Connects to the sound output once the window has shown (its first paint
// done), so that neither the window nor the first sound waits for it. Opens
// no sound; called only while sound effects are on.
void openOutputOnceShown(QWidget* window);
// Empties every slot, the volume's too (tests, through
// Catalogue::clearCachesForTests).
void clearForTests();

} // namespace brixolan::Sounds
