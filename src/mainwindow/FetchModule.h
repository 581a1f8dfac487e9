#pragma once

// The update check's network module (modules/network): Qt Network and its
// TLS, proxy and Kerberos libraries are loaded with it, at the first check.
// It fetches one https address with the check's rules: certificates
// verified, redirects kept to the same origin, one deadline from sending to
// the last byte, and a cap on the bytes taken.

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <functional>

class QObject;

namespace brixolan {

struct FetchAnswer {
    // True when an HTTP reply came (a 404 page included): `status` and
    // `body` hold it. Else the request failed: `error` (Qt's network error
    // number) and `message` say why.
    bool replied = false;
    int status = 0;
    QByteArray body;
    int error = 0;
    QString message;
};

class IFetcher {
public:
    virtual ~IFetcher() = default;
    // Starts a GET of `url`; `done` is called once, from the event loop,
    // unless the request is dropped first. A reply past `maxBytes` and the
    // deadline `timeoutMs` are failures. Returns the request's number.
    virtual int get(const QUrl& url, int timeoutMs, int maxBytes,
                    std::function<void(const FetchAnswer&)> done) = 0;
    // Ends the request, if still under way; its `done` is not called.
    virtual void drop(int request) = 0;
};

namespace FetchModule {
inline constexpr char kFileName[] = "brixolan-network.so";
inline constexpr int kInterface = 1;
// extern "C" IFetcher* brixolan_fetcher(QObject* owner): a fetcher that
// `owner` deletes, its requests and replies under it.
inline constexpr char kFactorySymbol[] = "brixolan_fetcher";
using Factory = IFetcher* (*)(QObject* owner);
} // namespace FetchModule

} // namespace brixolan
