// The network module: the update check's GET on Qt Network.

#include "mainwindow/FetchModule.h"

#include <QCoreApplication>
#include <QHash>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QObject>
#include <QTimer>

using namespace brixolan;

namespace {

class Fetcher final : public QObject, public IFetcher {
public:
    explicit Fetcher(QObject* owner) : QObject(owner), m_manager(new QNetworkAccessManager(this)) {
        // Certificates are verified (Qt's default) and never ignored.
        m_manager->setRedirectPolicy(QNetworkRequest::SameOriginRedirectPolicy);
    }

    int get(const QUrl& url, int timeoutMs, int maxBytes,
            std::function<void(const FetchAnswer&)> done) override {
        QNetworkRequest request(url);
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                             QNetworkRequest::SameOriginRedirectPolicy);
        // Left alone, Qt asks for compressed text and inflates it unseen: a few
        // KB on the wire can become megabytes in memory.
        request.setRawHeader("Accept-Encoding", "identity");
        QNetworkReply* reply = m_manager->get(request);
        Pending pending;
        pending.number = ++m_lastNumber;
        pending.maxBytes = maxBytes;
        pending.done = std::move(done);
        m_pending.insert(reply, pending);
        // Qt buffers no more than we may take.
        reply->setReadBufferSize(maxBytes + 1);
        // Qt's transfer time-out only counts silence: a server dripping a byte
        // now and then would hold the request open for ever. This one runs from
        // sending to the last byte.
        auto* deadline = new QTimer(reply);
        deadline->setSingleShot(true);
        connect(deadline, &QTimer::timeout, reply, [this, reply] {
            auto it = m_pending.find(reply);
            if (it == m_pending.end()) return;
            // Qt reports an abort as a cancel: remember it was the time limit.
            it->timedOut = true;
            reply->abort();
        });
        deadline->start(timeoutMs);
        connect(reply, &QIODevice::readyRead, this, [this, reply] {
            auto it = m_pending.find(reply);
            if (it == m_pending.end() || it->tooLarge) return;
            // Aborting finishes the reply at once, and forgets `it`.
            if (!take(reply, *it)) reply->abort();
        });
        connect(reply, &QNetworkReply::finished, this, [this, reply] { finished(reply); });
        return pending.number;
    }

    void drop(int request) override {
        for (auto it = m_pending.begin(); it != m_pending.end(); ++it) {
            if (it->number != request) continue;
            it->dropped = true;
            it.key()->abort();
            return;
        }
    }

private:
    struct Pending {
        int number = 0;
        int maxBytes = 0;
        std::function<void(const FetchAnswer&)> done;
        QByteArray body;
        bool dropped = false;
        bool tooLarge = false;
        bool timedOut = false; // ended by the time limit
    };

    // Reads what has arrived, as it arrives: the size is what we get, however
    // the server frames it or whatever length it announces. False once the
    // reply is past the limit.
    static bool take(QNetworkReply* reply, Pending& pending) {
        // One byte past the limit is enough to know.
        pending.body += reply->read(pending.maxBytes + 1 - pending.body.size());
        if (pending.body.size() <= pending.maxBytes) return true;
        pending.tooLarge = true;
        pending.body.clear();
        return false;
    }

    void finished(QNetworkReply* reply) {
        reply->deleteLater();
        Pending pending = m_pending.take(reply);
        // Nobody waits for a dropped request, and its "Operation canceled"
        // must not be shown.
        if (pending.dropped || !pending.done) return;
        FetchAnswer answer;
        // An aborted reply (time limit) is closed and has nothing more to give.
        if (!pending.tooLarge && reply->isOpen()) take(reply, pending);
        if (pending.tooLarge) {
            answer.error = QNetworkReply::OperationCanceledError;
            answer.message = QStringLiteral("Reply over %1 bytes").arg(pending.maxBytes);
        } else if (pending.timedOut) {
            // Qt has no text of its own for a reply it was told to end; its
            // socket's, in the language of Qt's translation, says what happened.
            answer.error = QNetworkReply::TimeoutError;
            answer.message = QCoreApplication::translate("QAbstractSocket", "Socket operation timed out");
        } else {
            const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
            const int error = reply->error();
            // Content and server-side errors (4xx, 5xx) still came with an HTTP
            // reply: content. Network, proxy and protocol failures (a refused
            // redirect, a cut transfer) did not.
            const bool contentError =
                (error >= QNetworkReply::ContentAccessDenied &&
                 error <= QNetworkReply::UnknownContentError) ||
                (error >= QNetworkReply::InternalServerError && error <= QNetworkReply::UnknownServerError);
            if (status.isValid() && (error == QNetworkReply::NoError || contentError)) {
                answer.replied = true;
                answer.status = status.toInt();
                answer.body = pending.body;
            } else {
                answer.error = error;
                answer.message = reply->errorString();
            }
        }
        pending.done(answer);
    }

    QNetworkAccessManager* m_manager;
    QHash<QNetworkReply*, Pending> m_pending;
    int m_lastNumber = 0;
};

} // namespace

extern "C" Q_DECL_EXPORT int brixolan_module_interface() {
    return FetchModule::kInterface;
}

extern "C" Q_DECL_EXPORT IFetcher* brixolan_fetcher(QObject* owner) {
    return new Fetcher(owner);
}
