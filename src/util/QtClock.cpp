#include "util/QtPlatform.h"

#include "util/Ticks.h"

#include <QElapsedTimer>
#include <QTimer>

#include <chrono>
#include <thread>

namespace brixolan {

namespace {

class QtClock final : public IClock {
public:
    QtClock() { m_timer.start(); }
    qint64 ticks() override { return Ticks::atMs(m_timer.elapsed()); }
    void sleepUntil(qint64 tick) override {
        // In slices of at most one tick, the time left read again after each.
        constexpr qint64 oneTickNs = 1'000'000'000 / 60;
        for (qint64 left = nsUntil(tick); left > 0; left = nsUntil(tick))
            std::this_thread::sleep_for(std::chrono::nanoseconds(qMin(left, oneTickNs)));
    }
    void runUntil(QEventLoop& loop, qint64 tick, QEventLoop::ProcessEventsFlags flags) override {
        const qint64 left = nsUntil(tick);
        if (left <= 0) return;
        QTimer bound;
        bound.setSingleShot(true);
        bound.setTimerType(Qt::PreciseTimer);
        QObject::connect(&bound, &QTimer::timeout, &loop, &QEventLoop::quit);
        bound.start(int((left + 999'999) / 1'000'000));
        loop.exec(flags);
    }
    QDateTime now() override { return QDateTime::currentDateTime(); }

private:
    // Time left until ticks() reads `tick`: that tick's first whole ms.
    qint64 nsUntil(qint64 tick) const { return Ticks::firstMs(tick) * 1'000'000 - m_timer.nsecsElapsed(); }

    QElapsedTimer m_timer;
};

} // namespace

IClock& QtPlatform::clock() {
    static QtClock qt;
    return qt;
}

} // namespace brixolan
