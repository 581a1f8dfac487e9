#pragma once

// The update check: the address of the version text, the connection that
// fetches it, and the reader that decides what the answer means.
//
// The connection's two events only store text (Fncts::TexteVerMaJ) and arm
// WinMain::TimerVerMaJ; the timer hands the text to Fncts::VrfVerMaJ once the
// board is idle, so no dialog is ever shown from inside a network event.

#include <QByteArray>
#include <QObject>
#include <QSet>
#include <QString>
#include <QUrl>

namespace brixolan {

namespace UpdateCheck {

// Path of the version text on the maker's web host.
inline constexpr char kVersionTextPath[] = "/Zuno/NtVers/Brixolan_V.txt";
// From sending to the last byte, whatever the server does.
inline constexpr int kTimeoutMs = 10000;
// A version text is a few hundred bytes; anything past this is not one.
inline constexpr int kMaxReplyBytes = 64 * 1024;
// What the box shows of the notes and of the version line: the box grows
// with its text.
inline constexpr int kMaxNoteLines = 20;
inline constexpr int kMaxNoteChars = 1500;
inline constexpr int kMaxVersionChars = 100;

// The version text's path on the maker's web site, or on the address a test
// set.
QUrl RequestUrl();
// The time limit of the request, in ms.
int TimeoutMs();
// Tests only: fetch the version text below `base` (any scheme, e.g. a local
// server) with this time limit. An empty base puts the program's own back.
void SetEndpointForTests(const QUrl& base, int timeoutMs);

enum class Outcome { ServerError, Unreadable, UpToDate, NewerVersion };

struct Reading {
    Outcome outcome = Outcome::ServerError;
    // As the box shows it: cut after kMaxVersionChars (the outcome is decided
    // on the whole line).
    QString versionLine;
    // The release notes, reformatted for the dialog (one bullet per line).
    QString notes;
    // The "Site Web" page: line 2, set only when the text is readable.
    QUrl releasePage;
    // The version history page, derived from line 0 (the requested address).
    QUrl historyPage;
};

// Decides what a stored text means. `stored` is line 0 (the address that was
// requested), a line end, then the server's text; or an error text without
// any line end. The release page must lie on the origin of line 0.
Reading ReadVersionText(const QString& stored, const QString& shortVersion);

} // namespace UpdateCheck

// The URL connection of the update check. Every GET goes through the network
// module (FetchModule.h), loaded at the first request, with certificates
// verified and redirects kept to the same origin. A reply that carries an
// HTTP status (404 included) is content; anything else (no connection, TLS,
// time limit, refused redirect, a reply past kMaxReplyBytes, no network
// module) is an error.
class IFetcher;

class UpdateConnection : public QObject {
    Q_OBJECT
public:
    // The error number of a check without its network module: Qt's
    // "unknown network error".
    static constexpr int kNoModuleError = 99;

    explicit UpdateConnection(QObject* parent = nullptr);
    // Returns at once; one of the two signals follows, unless the request is
    // quiet and dropped first.
    void Send(const QUrl& url, int timeoutMs, bool quiet);
    // Aborts the quiet requests still under way; they signal nothing.
    void DropQuiet();

signals:
    // `url` is the address that was requested, whatever a redirect reported.
    void ContentReceived(const QString& url, int status, const QByteArray& content);
    void Error(int number, const QString& message);

private:
    // Owned by this object, as a child.
    IFetcher* m_fetcher = nullptr;
    QSet<int> m_quiet;
    // Counts DropQuiet's calls: a failure said later is dropped with them.
    int m_quietDrops = 0;
};

namespace Fncts {
// Reads the stored update text and shows its outcome. True when the board is
// busy and it must be called again later; False once the text was handled.
bool VrfVerMaJ(const QString& shortVersion, const QString& txtUpToDate, const QString& txtNewVersion,
               const QString& txtCannotCheck, const QString& btnOk, const QString& btnHistory,
               const QString& btnWebSite, const QString& btnClose);
} // namespace Fncts

} // namespace brixolan
