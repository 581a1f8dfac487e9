#pragma once

// Two items' places swapped over and over (renameat2 with RENAME_EXCHANGE),
// in a thread of its own, from construction until stop() or destruction:
// a name walked to now reaches the other item a moment later.

#include <QFile>
#include <QString>

#include <atomic>
#include <thread>

#include <fcntl.h>
#include <stdio.h>

namespace brixolan::test {

class PlaceSwapper {
public:
    PlaceSwapper(const QString& a, const QString& b)
        : m_thread([this, a = QFile::encodeName(a), b = QFile::encodeName(b)] {
              while (!m_stop)
                  if (::renameat2(AT_FDCWD, a.constData(), AT_FDCWD, b.constData(), RENAME_EXCHANGE) == 0)
                      ++m_swaps;
          }) {}
    ~PlaceSwapper() { stop(); }
    PlaceSwapper(const PlaceSwapper&) = delete;
    PlaceSwapper& operator=(const PlaceSwapper&) = delete;

    // Stops the swaps, the last one over; returns how many were made.
    int stop() {
        if (!m_stop.exchange(true)) m_thread.join();
        return m_swaps;
    }

private:
    std::atomic<bool> m_stop = false;
    std::atomic<int> m_swaps = 0;
    std::thread m_thread; // last: started once the flags are made
};

} // namespace brixolan::test
