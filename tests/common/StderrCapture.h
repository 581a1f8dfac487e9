/*
 * Points this process's stderr descriptor at a temporary file from construction until end() or
 * destruction, and hands back what the file holds. The constructor flushes stdio and keeps a copy
 * of descriptor 2. end() flushes again, restores that copy and closes it, so a second end() only
 * rereads the file.
 */
#pragma once

#include <QFile>
#include <QTemporaryFile>

#include <cstdio>
#include <unistd.h>

namespace brixolan::test {

// What this process writes on stderr while it lives (or until end()).
class StderrCapture {
public:
    StderrCapture() {
        // If the temporary file cannot be opened, stderr stays as it was and nothing is captured.
        if (!m_file.open()) return;
        std::fflush(stderr);
        m_saved = ::dup(STDERR_FILENO);
        ::dup2(m_file.handle(), STDERR_FILENO);
    }
    QByteArray end() {
        if (m_saved >= 0) {
            std::fflush(stderr);
            ::dup2(m_saved, STDERR_FILENO);
            ::close(m_saved);
            m_saved = -1;
        }
        QFile f(m_file.fileName());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    ~StderrCapture() { end(); }
    StderrCapture(const StderrCapture&) = delete;
    StderrCapture& operator=(const StderrCapture&) = delete;

private:
    QTemporaryFile m_file;
    int m_saved = -1;
};

} // namespace brixolan::test
