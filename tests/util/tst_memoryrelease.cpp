// What a window gone leaves held is handed back: the font engines only it
// used, with the font files they map, and the heap it freed. Read from the
// process's own mappings.

#include "TestMain.h"
#include "util/MemoryRelease.h"
#include "util/Picture.h"

#include <QDialog>
#include <QFile>
#include <QFontDatabase>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QSemaphore>
#include <QSet>
#include <QThreadPool>
#include <QTimer>

#include <cstdlib>
#include <cstring>
#include <vector>

using namespace brixolan;

namespace {

// The font files the process maps now.
QSet<QString> mappedFontFiles() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    QSet<QString> files;
    if (!maps.open(QIODevice::ReadOnly)) return files;
    const QList<QByteArray> lines = maps.readAll().split('\n');
    for (const QByteArray& line : lines) {
        const int slash = line.indexOf('/');
        if (slash < 0) continue;
        const QString path = QString::fromLocal8Bit(line.mid(slash));
        for (const char* suffix : {".ttf", ".otf", ".ttc", ".otc", ".pfb"})
            if (path.endsWith(QLatin1String(suffix), Qt::CaseInsensitive)) files.insert(path);
    }
    return files;
}

// Draws a few letters in `family` as a window would, the font and the
// painter gone after.
void drawIn(const QString& family) {
    QImage image(80, 40, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    QFont font(family);
    font.setPixelSize(23);
    painter.setFont(font);
    painter.drawText(4, 30, QStringLiteral("Brixolan"));
}

// The first family whose drawing maps a font file nothing mapped before,
// and the files it added; no family where none does.
struct NewlyMapped {
    QString family;
    QSet<QString> files;
};
NewlyMapped familyMappingNewFiles() {
    const QStringList families = QFontDatabase::families();
    for (const QString& family : families) {
        const QSet<QString> before = mappedFontFiles();
        drawIn(family);
        const QSet<QString> added = mappedFontFiles() - before;
        if (!added.isEmpty()) return {family, added};
    }
    return {};
}

// The process's anonymous memory resident now, in kB (exact: the page
// tables' count, not the kernel's running estimate of VmRSS).
long anonymousKb() {
    QFile rollup(QStringLiteral("/proc/self/smaps_rollup"));
    if (!rollup.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : rollup.readAll().split('\n'))
        if (line.startsWith("Anonymous:")) return line.mid(10).trimmed().split(' ').first().toLong();
    return -1;
}

// Keeps the compiler from dropping a block's allocation, filling and free.
void escape(void* block) {
    asm volatile("" : : "g"(block) : "memory");
}

} // namespace

class TestMemoryRelease : public QObject {
    Q_OBJECT
private slots:
    void fontsNoLongerDrawnAreUnmapped();
    void freedHeapGoesBackToTheSystem();
    void aClosedDialogsFontsGoOnceNoModalIsUp();
    void theStylesDrawingsGo();
    void aLargeBlockFreedGoesBackAtOnce();
    void aPoolThreadsFontsGoOnceItHasDrawn();
};

void TestMemoryRelease::fontsNoLongerDrawnAreUnmapped() {
    // A family whose file nothing has mapped yet: the first that maps one.
    const QSet<QString> added = familyMappingNewFiles().files;
    if (added.isEmpty())
        QSKIP("no installed font maps a file of its own (none, or every one mapped already)");
    // Nothing draws in it any more, and Qt keeps it: what the release is for.
    QVERIFY2(mappedFontFiles().contains(added), "Qt no longer keeps a font nobody draws in");

    releaseUnusedMemory();

    const QSet<QString> left = mappedFontFiles() & added;
    QVERIFY2(left.isEmpty(), qPrintable(QStringList(left.values()).join(QLatin1String(", "))));
}

void TestMemoryRelease::freedHeapGoesBackToTheSystem() {
    // 16 MB in blocks under malloc's mmap threshold, all freed but the last,
    // which holds the top of the heap: free() hands none of them back.
    constexpr int kBlocks = 8192;
    constexpr size_t kBlockSize = 2048;
    std::vector<char*> blocks;
    blocks.reserve(kBlocks);
    const long start = anonymousKb();
    for (int i = 0; i < kBlocks; ++i) {
        auto* block = static_cast<char*>(std::malloc(kBlockSize));
        QVERIFY(block);
        std::memset(block, i & 0xff, kBlockSize);
        blocks.push_back(block);
    }
    const long filled = anonymousKb();
    QVERIFY2(filled - start >= 12 * 1024,
             qPrintable(QStringLiteral("%1 kB -> %2 kB").arg(start).arg(filled)));
    for (int i = 0; i + 1 < kBlocks; ++i)
        std::free(blocks[i]);
    const long freed = anonymousKb();

    releaseUnusedMemory();
    const long released = anonymousKb();
    std::free(blocks.back());

    QVERIFY2(
        freed - released >= 12 * 1024,
        qPrintable(
            QStringLiteral("resident after free %1 kB, after the release %2 kB").arg(freed).arg(released)));
}

// A session's dialogs, boxes and file dialogs each leave their fonts held
// once closed: they go once the last modal window is gone, not while one
// is still up.
void TestMemoryRelease::aClosedDialogsFontsGoOnceNoModalIsUp() {
    ReleaseAfterDialogs release(this);
    QMessageBox under; // a box still up under the dialog
    under.setWindowModality(Qt::ApplicationModal);
    under.show();
    QSet<QString> added;
    auto* dialog = new QDialog;
    dialog->setModal(true);
    auto* label = new QLabel(QStringLiteral("Brixolan"), dialog);
    const QStringList families = QFontDatabase::families();
    for (const QString& family : families) {
        const QSet<QString> before = mappedFontFiles();
        QFont font(family);
        font.setPixelSize(23);
        label->setFont(font);
        label->adjustSize();
        dialog->grab(); // drawn as on the screen
        added = mappedFontFiles() - before;
        if (!added.isEmpty()) break;
    }
    if (added.isEmpty())
        QSKIP("no installed font maps a file of its own (none, or every one mapped already)");
    dialog->show();
    QVERIFY(!release.TimerRelease()->isActive());
    dialog->close();
    delete dialog;
    QVERIFY2(release.TimerRelease()->isActive(), "a modal dialog closed, and no release waits");
    release.TimerRelease()->stop();
    release.TimerRelease_Action();
    QVERIFY2(mappedFontFiles().contains(added), "released while a box is still up");

    under.close();
    QVERIFY2(release.TimerRelease()->isActive(), "the last modal closed, and no release waits");
    release.TimerRelease()->stop();
    release.TimerRelease_Action();
    const QSet<QString> left = mappedFontFiles() & added;
    QVERIFY2(left.isEmpty(), qPrintable(QStringList(left.values()).join(QLatin1String(", "))));
}

// What the style drew for each size of a closed window (Qt's pixmap cache,
// up to 10 MB) goes too: a long session grew with it.
void TestMemoryRelease::theStylesDrawingsGo() {
    QPixmap drawing(64, 64);
    drawing.fill(Qt::red);
    QVERIFY(QPixmapCache::insert(QStringLiteral("a button, 64 x 64"), drawing));
    drawing = QPixmap();
    QPixmap found;
    QVERIFY(QPixmapCache::find(QStringLiteral("a button, 64 x 64"), &found));
    found = QPixmap();

    releaseUnusedMemory();

    QVERIFY2(!QPixmapCache::find(QStringLiteral("a button, 64 x 64"), &found), "the style's drawing is kept");
}

// A window's backing store or a picture's pixels, freed, leave nothing
// resident, even after a larger block was freed before them: malloc's
// default would then have taken them from the heap and kept their pages.
void TestMemoryRelease::aLargeBlockFreedGoesBackAtOnce() {
    constexpr size_t kLarger = 8 << 20;
    constexpr size_t kBlock = 1 << 20;
    auto* larger = static_cast<char*>(std::malloc(kLarger));
    QVERIFY(larger);
    std::memset(larger, 1, kLarger);
    escape(larger);
    std::free(larger);

    auto* block = static_cast<char*>(std::malloc(kBlock));
    QVERIFY(block);
    std::memset(block, 2, kBlock);
    escape(block);
    const long filled = anonymousKb();
    std::free(block);
    const long freed = anonymousKb();

    QVERIFY2(filled - freed >= long(kBlock / 1024) - 64,
             qPrintable(QStringLiteral("resident with the block %1 kB, once freed %2 kB").arg(filled).arg(freed)));
}

// A picture drawn ahead on a pool thread (the cover's captions) leaves that
// thread no fonts: with tasks coming often the pool's threads live on, and
// each kept a set of them.
void TestMemoryRelease::aPoolThreadsFontsGoOnceItHasDrawn() {
    // A family whose file nothing maps, and that this thread lets go of.
    const auto [family, added] = familyMappingNewFiles();
    if (family.isEmpty())
        QSKIP("no installed font maps a file of its own (none, or every one mapped already)");
    dropUnusedFontEngines();
    QVERIFY2((mappedFontFiles() & added).isEmpty(), "this thread keeps a font nobody draws in");

    // One thread, so that the look runs on it after the drawing's task, the
    // thread still up (the pool's wait for its tasks would end it).
    QThreadPool* pool = &Picture::workers();
    const int threads = pool->maxThreadCount();
    pool->setMaxThreadCount(1);
    auto mappedWhileDrawing = std::make_shared<bool>(false);
    const Picture ahead = Picture::onDemand({{QSize(80, 40), 1,
                                             [family, added, mappedWhileDrawing] {
                                                 drawIn(family);
                                                 *mappedWhileDrawing = mappedFontFiles().contains(added);
                                                 return QImage();
                                             },
                                             true, true}});
    ahead.prefetch(0);
    QSet<QString> left;
    QSemaphore looked;
    pool->start([&] {
        left = mappedFontFiles() & added;
        looked.release();
    });
    looked.acquire();
    pool->setMaxThreadCount(threads);

    QVERIFY2(*mappedWhileDrawing, "the worker drew without mapping the font");
    QVERIFY2(left.isEmpty(), qPrintable(QStringList(left.values()).join(QLatin1String(", "))));
}

BRIXOLAN_TEST_MAIN(TestMemoryRelease)
#include "tst_memoryrelease.moc"
