#include "util/MemoryRelease.h"

#include <QApplication>
#include <QEvent>
#include <QPixmapCache>
#include <QTimer>
#include <QWidget>

#include <dlfcn.h>
#include <malloc.h>

namespace brixolan {

// Qt keeps every font engine it made, used or not, for the whole run while
// they cost less than its cache's floor of 4 MB: a window's fonts, with their
// glyphs and mapped files, outlive the window. Qt gives no public call to
// drop them but its font cache's own (exported, private), looked up at run
// time: a Qt without it loses the release, never the start.
void dropUnusedFontEngines() {
    using Instance = void* (*)();
    using Clear = void (*)(void* cache);
    static const auto instance =
        reinterpret_cast<Instance>(dlsym(RTLD_DEFAULT, "_ZN10QFontCache8instanceEv"));
    static const auto clear = reinterpret_cast<Clear>(dlsym(RTLD_DEFAULT, "_ZN10QFontCache5clearEv"));
    if (!instance || !clear) return;
    if (void* cache = instance()) clear(cache);
}

void keepLargeBlocksOffTheHeap() {
    // Setting either bound stops malloc from moving both for the rest of the
    // run; the top of the heap goes back past the same 128 kB, its default,
    // whatever a block freed before this call raised it to.
    constexpr int kLargeBlock = 128 * 1024;
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
    mallopt(M_TRIM_THRESHOLD, kLargeBlock);
}

void releaseUnusedMemory() {
    dropUnusedFontEngines();
    // The style's drawings of buttons, frames and scroll bars, kept for
    // every size a window had (up to 10 MB): made again when drawn.
    QPixmapCache::clear();
    // free() gives back only the top of the heap; what a gone window freed
    // below blocks still in use stays resident until trimmed.
    malloc_trim(0);
}

namespace {
// Long enough for the closed window's deletion and the repaint it causes
// to have run; short next to the next dialog a player opens.
constexpr int kReleaseDelayMs = 250;
} // namespace

ReleaseAfterDialogs::ReleaseAfterDialogs(QObject* parent) : QObject(parent), m_timer(new QTimer(this)) {
    m_timer->setObjectName(QStringLiteral("TimerRelease"));
    m_timer->setSingleShot(true);
    m_timer->setInterval(kReleaseDelayMs);
    connect(m_timer, &QTimer::timeout, this, &ReleaseAfterDialogs::TimerRelease_Action);
    if (qApp) qApp->installEventFilter(this);
}

ReleaseAfterDialogs::~ReleaseAfterDialogs() {
    if (qApp) qApp->removeEventFilter(this);
}

void ReleaseAfterDialogs::TimerRelease_Action() {
    // Another still up: its own close releases both.
    if (QApplication::activeModalWidget()) return;
    releaseUnusedMemory();
}

bool ReleaseAfterDialogs::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Hide && watched->isWidgetType()) {
        const auto* window = static_cast<QWidget*>(watched);
        if (window->isWindow() && window->isModal()) m_timer->start();
    }
    return false;
}

} // namespace brixolan
