#pragma once

// What a window gone leaves held, handed back before the program grows
// again (the first launch's about box, before the sound module loads).

namespace brixolan {

// Drops the font engines no live text uses (their glyphs, and the font files
// they map) and hands the heap freed since back to the system. Fonts still
// in use are made again at their next drawing, the same. Interface thread
// only: the font engines are the calling thread's.
void releaseUnusedMemory();

} // namespace brixolan
