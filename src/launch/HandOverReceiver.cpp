#include "launch/HandOverReceiver.h"

#include "launch/ConnectionListener.h"
#include "launch/HandOverMessage.h"
#include "launch/LocalConnection.h"

#include "core/storage/FileOpen.h"
#include "core/storage/RawPaths.h"

#include <QPointer>
#include <QTimer>

#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace brixolan {

namespace {

constexpr int kServerReadMs = 2000;
// Connections held at once (a launch's lasts milliseconds; a client that
// holds more gets nothing more).
constexpr int kMaxConnections = 32;
// Descriptors the opening of a document takes beside the document's own
// (the walk holds a folder and the item it looks at).
constexpr int kSpareForReading = 3;

// Each document held open, with descriptors to spare for its opening, while
// the answer is sent: out of them, the copy could not read the documents,
// and the launch, left unanswered, tries again or says so. Whatever else the
// opening meets (a file it may not read) is the opening's to report.
class DocumentsHeld {
public:
    explicit DocumentsHeld(const QStringList& documents) {
        for (const QString& doc : documents) {
            const int fd = FileOpen::retrying(RawPaths::bytes(doc).constData(),
                                              O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
            if (fd < 0) {
                if (errno == EMFILE || errno == ENFILE) return;
                continue; // nothing to read: the opening says so
            }
            m_held.push_back(fd);
            for (int i = 0; i < kSpareForReading; ++i) {
                const int spare = ::open("/", O_PATH | O_CLOEXEC);
                if (spare < 0) return;
                m_held.push_back(spare);
            }
        }
        m_all = true;
    }
    ~DocumentsHeld() {
        for (int fd : m_held)
            ::close(fd);
    }
    DocumentsHeld(const DocumentsHeld&) = delete;
    DocumentsHeld& operator=(const DocumentsHeld&) = delete;
    bool all() const { return m_all; }

private:
    std::vector<int> m_held;
    bool m_all = false;
};

// Whether the launch still waits for its answer. It may have given up (its
// wait is over) and closed its end, which shows only once the close is
// read: the socket itself says so without reading.
bool launchStillWaits(const LocalConnection& connection) {
    const int fd = connection.descriptor();
    if (fd < 0) return false;
    char byte = 0;
    // 0: closed. A byte: more than one message, which no launch sends.
    return ::recv(fd, &byte, 1, MSG_PEEK | MSG_DONTWAIT) < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
}

} // namespace

HandOverReceiver::HandOverReceiver(int listeningFd, QObject* parent)
    : QObject(parent), m_listener(new ConnectionListener(listeningFd, kMaxConnections, this)) {
    connect(m_listener, &ConnectionListener::connectionTaken, this, &HandOverReceiver::take);
}

bool HandOverReceiver::isListening() const {
    return m_listener->isListening();
}

void HandOverReceiver::close() {
    m_listener->close();
    for (LocalConnection* connection : m_listener->findChildren<LocalConnection*>(Qt::FindDirectChildrenOnly))
        connection->close();
}

void HandOverReceiver::take(LocalConnection* connection) {
    connect(connection, &LocalConnection::closed, connection, &QObject::deleteLater);
    // A client that never finishes its message is dropped.
    QTimer::singleShot(kServerReadMs, connection, [connection] { connection->close(); });
    auto buffer = std::make_shared<QByteArray>();
    const auto read = [this, connection, buffer](const QByteArray& bytes) {
        *buffer += bytes;
        if (buffer->size() > HandOverMessage::kMaxBytes) {
            connection->close();
            return;
        }
        QStringList documents;
        LaunchToken token;
        if (!HandOverMessage::parse(*buffer, documents, token)) return;
        disconnect(connection, &LocalConnection::received, this, nullptr);
        // From here the connection is its answer's alone.
        connection->setParent(this);
        // Answered and opened in one call from the event loop: a quit
        // taken before it, or a launch that has given up meanwhile,
        // leaves the message unanswered and changes nothing; once
        // answered the documents are this copy's. The launch has its
        // answer before anything opens; an answer the launch cannot
        // take leaves the documents to its next try.
        const QPointer<LocalConnection> answering(connection);
        QTimer::singleShot(0, this, [this, answering, documents, token] {
            if (!answering) return;
            bool answered = false;
            if (isListening() && launchStillWaits(*answering)) {
                const DocumentsHeld held(documents);
                answered = held.all() && answering->sendAtOnce(HandOverMessage::kAck);
            }
            answering->close();
            if (answered) emit documentsReceived(documents, token);
        });
    };
    connect(connection, &LocalConnection::received, this, read);
}

} // namespace brixolan
