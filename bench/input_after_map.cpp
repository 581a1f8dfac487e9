// How long input would wait on the interface thread once the window has
// mapped: the real start-up (App::Run) of a game in progress, in a fresh
// home, with a 1 ms timer on the interface thread from the window's first
// exposure on. A gap between two of its ticks is a time input would have
// waited. One measure per process: run it in a loop.
//
//   export XDG_RUNTIME_DIR=$(mktemp -d) HOME=$(mktemp -d)
//   pulseaudio -D -n --exit-idle-time=-1 --load=module-null-sink --load=module-native-protocol-unix
//   for i in $(seq 9); do xvfb-run -a build-test/bin/input_after_map; done   # sounds on
//   for i in $(seq 9); do xvfb-run -a build-test/bin/input_after_map --sounds-off; done
//   pulseaudio -k
//
// Prints: the longest gap in ms, the ms after the map at which it ended, the
// number of gaps over 4 ms, the CPU ms of the interface thread in that second
// (the timer's own ticks included) and of the whole process (getrusage: the
// sound module's threads included). On a loaded machine the gaps are mostly
// the scheduler's; the interface thread's CPU is steadier.

#include "app/App.h"
#include "GameInProgressHome.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

using namespace brixolan;

namespace {

constexpr int kWatchMs = 1000;

double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

double cpuMs() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
}

class GapWatch final : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!m_started && event->type() == QEvent::Expose && qobject_cast<QWindow*>(watched) &&
            static_cast<QWindow*>(watched)->isExposed())
            start();
        return false;
    }

private:
    void start() {
        m_started = true;
        m_cpu0 = cpuMs();
        m_threadCpu0 = threadCpuMs();
        m_since.start();
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(1);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { tick(); });
        m_timer.start();
    }
    void tick() {
        const double now = double(m_since.nsecsElapsed()) / 1e6;
        const double gap = now - m_last;
        m_last = now;
        if (gap > m_longest) {
            m_longest = gap;
            m_longestAt = now;
        }
        if (gap > 4) ++m_over4;
        if (now < kWatchMs) return;
        std::printf("%.2f %.0f %d %.1f %.1f\n", m_longest, m_longestAt, m_over4, threadCpuMs() - m_threadCpu0,
                    cpuMs() - m_cpu0);
        std::fflush(stdout);
        std::_Exit(0);
    }
    bool m_started = false;
    QElapsedTimer m_since;
    QTimer m_timer;
    double m_last = 0, m_longest = 0, m_longestAt = 0, m_cpu0 = 0, m_threadCpu0 = 0;
    int m_over4 = 0;
};

} // namespace

int main(int argc, char** argv) {
    const bool soundsOn = !(argc > 1 && QByteArray(argv[1]) == "--sounds-off");
    QTemporaryDir home;
    if (!bench::layOutAGameInProgress(home, soundsOn)) return 1;

    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    App app(qtArgc, qtArgv);
    GapWatch watch;
    app.installEventFilter(&watch);
    return app.Run({});
}
