/*
 * Defers a job until a window's first exposure has been handled. With no native handle, or with a
 * window already exposed, the job is queued for the next loop turn; otherwise WhenExposed, a child
 * of the QWindow, queues run on an exposing Expose event or runs it after 2 s.
 */
#include "util/AfterFirstPaint.h"

#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace brixolan {

namespace {

class WhenExposed final : public QObject {
public:
    WhenExposed(QWindow* window, std::function<void()> job) : QObject(window), m_job(std::move(job)) {
        window->installEventFilter(this);
        QTimer::singleShot(kLongestWaitMs, this, &WhenExposed::run);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Queued: the paint is done while this event is handled, after the filter.
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed())
            QTimer::singleShot(0, this, &WhenExposed::run);
        return false;
    }

private:
    static constexpr int kLongestWaitMs = 2000;
    void run() {
        deleteLater();
        if (!m_job) return;
        // Emptying the job before calling it means the later of the two triggers finds nothing to
        // run.
        const std::function<void()> job = std::exchange(m_job, {});
        job();
    }
    std::function<void()> m_job;
};

} // namespace

void afterFirstPaint(QWidget* window, std::function<void()> job) {
    QWindow* handle = window ? window->windowHandle() : nullptr;
    if (handle && !handle->isExposed())
        new WhenExposed(handle, std::move(job));
    else
        QTimer::singleShot(0, std::move(job));
}

} // namespace brixolan
