#pragma once

#include <QImage>
#include <QList>
#include <QSize>

#include <functional>
#include <memory>

class QThreadPool;

namespace brixolan {

// A picture that holds one drawing at several resolutions (1x, 2x, 3x...).
// Qt has no image type that exposes its representations, so this is ours.
// Each representation is a QImage whose devicePixelRatio is its scale.
// An empty Picture (no representation) stands for a missing picture: its size
// is 0 x 0, it draws nothing and is never hit.
//
// A representation may be pending: known by its pixel size and scale, its
// pixels made (decoded from a file, composed) the first time it is drawn or
// asked for. Copies of a picture share the representations, pending and made,
// so a picture laid on the board many times is decoded once. A screen at 1x
// never pays for the 2x and 3x pixels.
class Picture {
public:
    // Makes the pixels of one pending representation.
    using Maker = std::function<QImage()>;
    struct Pending {
        QSize pixels; // size in pixels of the image the maker returns
        qreal scale = 1;
        Maker make;
        bool anyThread = false; // the maker may run on a worker thread
        // False: the pixels are handed to whoever asks and not kept, the
        // maker runs again at the next ask (a layer only composed once).
        bool keep = true;
        // True: the maker can run again (a file read from the disk), so
        // letGo() may return the representation to pending.
        bool again = false;
    };

    Picture() = default;
    explicit Picture(const QImage& single) { addRepresentation(single); }
    explicit Picture(QList<QImage> reps);
    // Representations made on demand. A maker that fails leaves its
    // representation transparent, at its size.
    static Picture onDemand(QList<Pending> reps);

    bool isNull() const { return representationCount() == 0; }
    explicit operator bool() const { return !isNull(); }

    // Representations in the order they were added (not sorted). Makes every
    // pending one: prefer representation() or bestFor() to get a single one.
    const QList<QImage>& representations() const;
    QList<QImage>& representations();
    int representationCount() const;
    void addRepresentation(const QImage& img);

    // Size in points, taken from the first representation.
    int width() const;
    int height() const;
    QSize size() const { return {width(), height()}; }

    // What is known of representation i without making it.
    QSize representationPixels(int i) const;
    qreal representationScale(int i) const;
    bool isMade(int i) const;
    // Representation i, made if still pending; null image outside the range.
    // A representation not kept is made for each ask and never counts as made.
    QImage representation(int i) const;
    // Starts making representation i on a worker thread when its maker allows
    // it, so that it is ready (or nearly) when first asked for. It still
    // counts as made only once asked for.
    void prefetch(int i) const;
    // The threads that make pictures ahead: two, the backdrop and the cover's
    // captions being made beside each other while the board is laid out.
    // Each thread a pool keeps costs its stack and its own heap: the
    // application's pool grew to a thread per core under a quick player.
    static QThreadPool& workers();

    // The representation best suited to draw at the given scale: the smallest
    // whose scale is at least `scale`, else the largest. Null image if empty.
    // Only that one is made.
    QImage bestFor(qreal scale) const;
    int bestIndexFor(qreal scale) const;

    // Representations whose maker can run again, made, go back to pending:
    // their pixels are let go (in every copy) and made again at the next use.
    void letGo() const;
    // A copy of the same picture: the pixels made are shared.
    bool sharesPixelsWith(const Picture& o) const { return m_d && m_d == o.m_d; }

    // Same pixels in every representation (a picture equals its copies at once).
    bool operator==(const Picture& o) const;

private:
    struct Rep {
        QSize pixels;
        qreal scale = 1;
        Maker make; // empty once made (a rep not kept keeps it)
        bool anyThread = false;
        bool keep = true;
        Maker again{}; // kept when the maker can run again (letGo)
        bool againAnyThread = false;
    };
    struct Data {
        QList<Rep> reps;
        QList<QImage> images; // one per representation, null while pending
        // Set once the representations were handed out for writing: the
        // images then hold the truth, and sizes and scales are read from them.
        bool writable = false;
    };

    void detach();
    void makeAll() const;
    void make(int i) const;
    static QImage run(const Rep& rep);
    void syncFromImages() const;

    std::shared_ptr<Data> m_d;
};

} // namespace brixolan
