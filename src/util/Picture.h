#pragma once

#include <QImage>
#include <QList>
#include <QSize>

namespace brixolan {

// A picture that holds one drawing at several resolutions (1x, 2x, 3x...).
// Qt has no image type that exposes its representations, so this is ours.
// Each representation is a QImage whose devicePixelRatio is its scale.
// An empty Picture (no representation) stands for a missing picture: its size
// is 0 x 0, it draws nothing and is never hit.
class Picture {
public:
    Picture() = default;
    explicit Picture(const QImage& single) { addRepresentation(single); }
    explicit Picture(QList<QImage> reps) : m_reps(std::move(reps)) {}

    bool isNull() const { return m_reps.isEmpty(); }
    explicit operator bool() const { return !isNull(); }

    // Representations in the order they were added (not sorted).
    const QList<QImage>& representations() const { return m_reps; }
    QList<QImage>& representations() { return m_reps; }
    int representationCount() const { return int(m_reps.size()); }
    void addRepresentation(const QImage& img) { m_reps.append(img); }

    // Size in points, taken from the first representation.
    int width() const { return isNull() ? 0 : qRound(m_reps.first().width() / m_reps.first().devicePixelRatio()); }
    int height() const { return isNull() ? 0 : qRound(m_reps.first().height() / m_reps.first().devicePixelRatio()); }
    QSize size() const { return {width(), height()}; }

    // The representation best suited to draw at the given scale: the smallest
    // whose scale is at least `scale`, else the largest. Null image if empty.
    QImage bestFor(qreal scale) const {
        QImage best;
        for (const QImage& r : m_reps) {
            if (r.devicePixelRatio() + 1e-6 >= scale && (best.isNull() || r.width() < best.width()))
                best = r;
        }
        if (best.isNull()) {
            for (const QImage& r : m_reps)
                if (best.isNull() || r.width() > best.width()) best = r;
        }
        return best;
    }

    bool operator==(const Picture& o) const { return m_reps == o.m_reps; }

private:
    QList<QImage> m_reps;
};

} // namespace brixolan
