#pragma once

// The Qt implementations of the platform seams (util/Platform.h), one file
// each: what Platform's accessors return while nothing else is installed.

#include "util/Platform.h"

namespace brixolan::QtPlatform {

IMessageBoxes& messageBoxes(); // util/QtMessageBoxes.cpp
IBeeper& beeper();             // util/QtBeeper.cpp
IClock& clock();               // util/QtClock.cpp
IUrlOpener& urlOpener();       // util/QtUrlOpener.cpp
IColorPicker& colorPicker();   // util/QtColorPicker.cpp
IFileDialogs& fileDialogs();   // util/QtFileDialogs.cpp
IDisplay& display();           // util/QtDisplay.cpp
IInputState& inputState();     // util/QtInputState.cpp

} // namespace brixolan::QtPlatform
