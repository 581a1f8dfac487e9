#pragma once

// The running copy's side of the hand-over: it takes later launches'
// connections, reads each one's message within a bound, and answers it
// from the event loop, once it holds each document open; the documents are
// then its own.

#include "launch/LaunchToken.h"

#include <QObject>
#include <QStringList>

namespace brixolan {

class ConnectionListener;
class LocalConnection;

class HandOverReceiver : public QObject {
    Q_OBJECT
public:
    // Takes `listeningFd` (listening, non-blocking) and closes it in the end.
    explicit HandOverReceiver(int listeningFd, QObject* parent = nullptr);

    bool isListening() const;
    // No more connections are taken, those waiting are refused, and a
    // launch still sending its message is cut off (it goes back to waiting
    // for the lock). One whose message was read is left to its answer,
    // which finds this copy no longer listening.
    void close();

signals:
    void documentsReceived(const QStringList& documents, const brixolan::LaunchToken& token);

private:
    void take(LocalConnection* connection);

    ConnectionListener* m_listener = nullptr;
};

} // namespace brixolan
