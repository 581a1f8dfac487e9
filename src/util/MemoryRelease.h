#pragma once

// What a window gone leaves held, handed back before the program grows
// again (the first launch's about box, before the sound module loads), and
// after every dialog, box and file dialog of a session.

#include <QObject>

class QTimer;

namespace brixolan {

// Drops the font engines no live text uses (their glyphs, and the font files
// they map) and the style's cached drawings (Qt's pixmap cache), and hands
// the heap freed since back to the system. Fonts still
// in use are made again at their next drawing, the same. Interface thread
// only: the font engines are the calling thread's.
void releaseUnusedMemory();

// Drops the font engines no live text of the calling thread uses, with the
// font files they map. Each thread keeps its own for as long as it runs: a
// pool's worker that has drawn text calls it once done, or every thread of
// the pool would keep a set.
void dropUnusedFontEngines();

// From the start of the run: every block of 128 kB or more (a window's
// backing store, a picture's pixels, a dialog's drawings) is a mapping of its
// own, handed back whole when freed. malloc's default raises that bound to
// the largest block freed so far (up to 32 MB), after which such blocks come
// from the heap, where one small block still in use after them keeps every
// freed page below it resident: a long session's heap grew by the windows it
// had shown.
void keepLargeBlocksOffTheHeap();

// Watches the application's windows: once a modal one (a dialog of the
// game's, a message box, a file dialog, the colour picker) has closed and no
// other is up, releaseUnusedMemory() runs from the event loop, after the
// window's deletion. Without it a session keeps every closed dialog's fonts
// and the heap it freed, and grows with each. Installed on the application
// for the program's life by its parent.
class ReleaseAfterDialogs final : public QObject {
public:
    explicit ReleaseAfterDialogs(QObject* parent);
    ~ReleaseAfterDialogs() override;

    // The release waiting to run (tests step it through its action).
    QTimer* TimerRelease() const { return m_timer; }
    void TimerRelease_Action();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTimer* m_timer;
};

} // namespace brixolan
