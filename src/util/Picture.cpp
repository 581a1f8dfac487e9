#include "util/Picture.h"

#include "util/MemoryRelease.h"

#include <QThreadPool>

#include <mutex>
#include <utility>

namespace brixolan {

namespace {

const QList<QImage>& noImages() {
    static const QList<QImage> none;
    return none;
}

} // namespace

Picture::Picture(QList<QImage> reps) {
    if (reps.isEmpty()) return;
    m_d = std::make_shared<Data>();
    for (const QImage& img : reps) m_d->reps.append({img.size(), img.devicePixelRatio(), {}});
    m_d->images = std::move(reps);
}

Picture Picture::onDemand(QList<Pending> reps) {
    Picture p;
    if (reps.isEmpty()) return p;
    p.m_d = std::make_shared<Data>();
    for (Pending& r : reps) {
        Maker again = r.again ? r.make : Maker();
        p.m_d->reps.append(
            {r.pixels, r.scale, std::move(r.make), r.anyThread, r.keep, std::move(again), r.anyThread});
        p.m_d->images.append(QImage());
    }
    return p;
}

// After a write through representations(), the images are the truth.
void Picture::syncFromImages() const {
    if (!m_d || !m_d->writable) return;
    Data& d = *m_d;
    d.reps.resize(d.images.size());
    for (qsizetype i = 0; i < d.images.size(); ++i)
        d.reps[i] = {d.images.at(i).size(), d.images.at(i).devicePixelRatio(), {}};
}

QImage Picture::run(const Rep& rep) {
    QImage img = rep.make();
    if (img.isNull()) {
        // The pixels could not be made: draw nothing, at the size announced.
        img = QImage(rep.pixels, QImage::Format_ARGB32_Premultiplied);
        if (!img.isNull()) img.fill(Qt::transparent);
    }
    img.setDevicePixelRatio(rep.scale);
    return img;
}

void Picture::make(int i) const {
    Rep& rep = m_d->reps[i];
    if (!rep.make) return;
    m_d->images[i] = run(rep);
    rep.make = {}; // lets go of what the maker held
}

void Picture::makeAll() const {
    if (!m_d) return;
    for (int i = 0; i < m_d->reps.size(); ++i) make(i);
}

void Picture::detach() {
    if (m_d && m_d.use_count() > 1) m_d = std::make_shared<Data>(*m_d);
}

const QList<QImage>& Picture::representations() const {
    if (!m_d) return noImages();
    makeAll();
    return m_d->images;
}

QList<QImage>& Picture::representations() {
    if (!m_d) m_d = std::make_shared<Data>();
    makeAll();
    detach();
    m_d->writable = true;
    return m_d->images;
}

int Picture::representationCount() const {
    if (!m_d) return 0;
    return int(m_d->writable ? m_d->images.size() : m_d->reps.size());
}

void Picture::addRepresentation(const QImage& img) {
    if (!m_d) m_d = std::make_shared<Data>();
    syncFromImages();
    detach();
    m_d->writable = false;
    m_d->reps.append({img.size(), img.devicePixelRatio(), {}});
    m_d->images.append(img);
}

QSize Picture::representationPixels(int i) const {
    syncFromImages();
    if (i < 0 || i >= representationCount()) return {};
    return m_d->reps.at(i).pixels;
}

qreal Picture::representationScale(int i) const {
    syncFromImages();
    if (i < 0 || i >= representationCount()) return 1;
    return m_d->reps.at(i).scale;
}

bool Picture::isMade(int i) const {
    if (i < 0 || i >= representationCount()) return false;
    return m_d->writable || !m_d->reps.at(i).make;
}

QImage Picture::representation(int i) const {
    syncFromImages();
    if (i < 0 || i >= representationCount()) return {};
    if (const Rep& rep = m_d->reps.at(i); rep.make && !rep.keep) return run(rep);
    make(i);
    return m_d->images.at(i);
}

void Picture::prefetch(int i) const {
    syncFromImages();
    if (i < 0 || i >= representationCount()) return;
    Rep& rep = m_d->reps[i];
    if (!rep.make || !rep.anyThread) return;
    // Whoever comes first runs the maker, the worker or the first use; the
    // other waits for its result.
    struct Ahead {
        std::once_flag once;
        Maker make;
        QImage result;
        Maker again; // a rep not kept: its maker, for the asks after the first
    };
    auto ahead = std::make_shared<Ahead>();
    if (!rep.keep) ahead->again = rep.make;
    ahead->make = std::move(rep.make);
    // The scale is set here, on the image no one else holds yet: set later
    // on a shared image it would copy all its pixels.
    auto run = [ahead, scale = rep.scale] {
        std::call_once(ahead->once, [&ahead, scale] {
            ahead->result = ahead->make();
            ahead->result.setDevicePixelRatio(scale);
            ahead->make = {};
        });
    };
    rep.make = [ahead, run] {
        run();
        if (!ahead->again) return ahead->result;
        // Handed over once, then let go: a later ask makes it again.
        QImage first = std::exchange(ahead->result, QImage());
        return first.isNull() ? ahead->again() : first;
    };
    rep.anyThread = false; // already under way
    // A pool thread keeps the fonts it drew in for as long as it lives,
    // which a steady flow of tasks makes the whole session.
    workers().start([run] {
        run();
        dropUnusedFontEngines();
    });
}

QThreadPool& Picture::workers() {
    struct Workers final : QThreadPool {
        Workers() { setMaxThreadCount(2); }
    };
    static Workers pool;
    return pool;
}

int Picture::width() const {
    if (isNull()) return 0;
    return qRound(representationPixels(0).width() / representationScale(0));
}

int Picture::height() const {
    if (isNull()) return 0;
    return qRound(representationPixels(0).height() / representationScale(0));
}

int Picture::bestIndexFor(qreal scale) const {
    const int n = representationCount();
    int best = -1;
    for (int i = 0; i < n; ++i) {
        if (representationScale(i) + 1e-6 >= scale &&
            (best < 0 || representationPixels(i).width() < representationPixels(best).width()))
            best = i;
    }
    if (best < 0) {
        for (int i = 0; i < n; ++i)
            if (best < 0 || representationPixels(i).width() > representationPixels(best).width()) best = i;
    }
    return best;
}

QImage Picture::bestFor(qreal scale) const { return representation(bestIndexFor(scale)); }

void Picture::letGo() const {
    if (!m_d || m_d->writable) return;
    for (qsizetype i = 0; i < m_d->reps.size(); ++i) {
        Rep& rep = m_d->reps[i];
        if (!rep.again || rep.make) continue; // cannot be made again, or not made
        m_d->images[i] = QImage();
        rep.make = rep.again;
        rep.anyThread = rep.againAnyThread;
    }
}

bool Picture::operator==(const Picture& o) const {
    if (m_d == o.m_d) return true;
    return representations() == o.representations();
}

} // namespace brixolan
