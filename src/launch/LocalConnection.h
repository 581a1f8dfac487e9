#pragma once

// One accepted connection of a local socket, on its raw descriptor: what
// the running copy needs to read a later launch's message and answer it,
// without Qt Network (whose libraries every start would load for it).

#include <QByteArray>
#include <QObject>

class QSocketNotifier;

namespace brixolan {

class LocalConnection : public QObject {
    Q_OBJECT
public:
    // Takes `fd` (connected, non-blocking, closed on exec) and closes it in
    // the end.
    explicit LocalConnection(int fd, QObject* parent = nullptr);
    ~LocalConnection() override;

    bool isOpen() const { return m_fd >= 0; }
    // -1 once closed.
    int descriptor() const { return m_fd; }
    // Sends `bytes` now, never waiting: false when the kernel does not take
    // them all at once (the peer is gone, or reads nothing). Meant for a
    // short answer on a connection that has sent nothing yet.
    bool sendAtOnce(const QByteArray& bytes);
    // Closes the connection now; what the peer has not read yet of what was
    // sent still reaches it.
    void close();

signals:
    // Bytes read, in order, as they come: a message may come in any number
    // of pieces.
    void received(const QByteArray& bytes);
    // The connection ended, on either side (the peer closed or failed, or
    // close() was called): emitted once, after every byte read.
    void closed();

private:
    void readSome();

    int m_fd = -1;
    QSocketNotifier* m_notifier = nullptr;
};

} // namespace brixolan
