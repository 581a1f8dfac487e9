#pragma once

// Takes the connections of a listening local socket as they come, and keeps
// listening whatever a connection meets. Qt's QLocalServer closes itself and
// removes its socket's name on any failed accept: one client holding enough
// connections to run the process out of descriptors would deafen the copy
// for good. Here a connection that cannot be given a descriptor is accepted
// through a spare one and dropped at once, and at most a bounded number of
// connections are held at a time.

#include <QObject>

class QSocketNotifier;

namespace brixolan {

class LocalConnection;

class ConnectionListener : public QObject {
    Q_OBJECT
public:
    // Takes `listeningFd` (listening, non-blocking) and closes it in the end.
    ConnectionListener(int listeningFd, int maxHeld, QObject* parent = nullptr);
    ~ConnectionListener() override;

    // No more connections are taken; those waiting are refused.
    void close();
    bool isListening() const { return m_fd >= 0; }
    int held() const { return m_held; }

signals:
    // A connection, a child of this listener until someone takes it; it
    // counts as held until it is destroyed.
    void connectionTaken(brixolan::LocalConnection* connection);

private:
    void acceptWaiting();
    bool dropOne();
    void pause();

    int m_fd = -1;
    int m_spare = -1;
    int m_maxHeld = 0;
    int m_held = 0;
    QSocketNotifier* m_notifier = nullptr;
};

} // namespace brixolan
