#pragma once

// Small services shared by the game operations and the board animations.

#include "audio/Sound.h"

#include <QString>

namespace brixolan {

class DragCanvas;
class WinMain;

namespace GameSupport {

// Plays a sound when sound effects are on (never waiting). It takes the
// sound's accessor, not the sound: with sound effects off nothing is opened.
void sfx(SoundPtr (*accessor)());
// Developer message "Error ! Please contact the authors." + line end + detail,
// after one beep when `beep` is True.
void devError(const QString& detail, bool beep = false);
// Sets the pointer shape for what lies under the pointer now.
void refreshCursor(DragCanvas* canvas);
// A new game under the settings now held, with no unsaved progress, then the
// cover shake, whose last step sets the board idle again.
void startNewGameWithShake(WinMain& wm);

} // namespace GameSupport

} // namespace brixolan
