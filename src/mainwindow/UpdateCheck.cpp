// The update check: the menu command, the request and the reader of its answer.

#include "mainwindow/UpdateCheck.h"

#include "app/App.h"
#include "app/Menubar.h"
#include "files/FnctsFiles.h"
#include "mainwindow/WinMain.h"
#include "util/Fncts.h"
#include "util/Localisation.h"
#include "util/Platform.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#ifndef BRIXOLAN_WEB_HOST
#define BRIXOLAN_WEB_HOST "https://www.example.org"
#endif

namespace brixolan {

namespace {

constexpr char kLineEnd[] = "\n";
constexpr int kRetryMs = 1000;
constexpr int kIdlePeriodMs = 1;

QUrl g_testBase;
int g_testTimeoutMs = 0;

QUrl programUrl() {
    // Always https, whatever scheme the web-host setting was written with.
    const QUrl web(QStringLiteral(BRIXOLAN_WEB_HOST));
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    url.setHost(web.host());
    url.setPort(web.port());
    url.setPath(QLatin1String(UpdateCheck::kVersionTextPath));
    return url;
}

// Whether line 2 is a strict https address on our own host.
QUrl releasePageOf(const QString& line, const QString& host) {
    const QUrl url(line, QUrl::StrictMode);
    if (!url.isValid() || url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0) return {};
    if (url.host().isEmpty() || url.host().compare(host, Qt::CaseInsensitive) != 0) return {};
    return url;
}

} // namespace

// ---- the address ------------------------------------------------------------

namespace UpdateCheck {

QUrl RequestUrl() {
    if (g_testBase.isEmpty()) return programUrl();
    QUrl url = g_testBase;
    url.setPath(QLatin1String(kVersionTextPath));
    return url;
}

int TimeoutMs() {
    return g_testBase.isEmpty() ? kTimeoutMs : g_testTimeoutMs;
}

QString ConfiguredHost() {
    return RequestUrl().host();
}

void SetEndpointForTests(const QUrl& base, int timeoutMs) {
    g_testBase = base;
    g_testTimeoutMs = timeoutMs;
}

// ---- the reader's decision --------------------------------------------------

Reading ReadVersionText(const QString& stored, const QString& shortVersion, const QString& host) {
    Reading reading;
    QString text = stored;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));

    // An error text has no line end: the server could not be asked.
    const qsizetype firstLf = text.indexOf(QLatin1Char('\n'));
    if (firstLf < 0) return reading;

    const QString line0 = text.left(firstLf);
    QString work = text.mid(firstLf + 1);
    const qsizetype older = work.indexOf(QLatin1String("Older versions"), 0, Qt::CaseInsensitive);
    if (older >= 0) work.truncate(older);

    const QStringList lines = work.split(QLatin1Char('\n'));
    const auto line = [&lines](int n) { return n <= lines.size() ? lines.at(n - 1) : QString(); };
    const QString line1 = line(1);
    const QString line2 = line(2);
    qsizetype skipped = 0;
    if (line(3).startsWith(QLatin1String("NextVers:"), Qt::CaseInsensitive)) {
        skipped = line(3).size() + 1 + line(4).size() + 1;
        reading.versionLine = line(5);
    } else {
        reading.versionLine = line(3);
    }

    const qsizetype notesStart =
        line1.size() + 1 + line2.size() + 1 + reading.versionLine.size() + 1 + skipped;
    QString notes = notesStart < work.size() ? work.mid(notesStart) : QString();
    while (notes.endsWith(QLatin1Char('\n')))
        notes.chop(1);
    // "-- a -- b" written on one line shows as one bullet per line.
    notes.replace(QLatin1String(" -- "), QStringLiteral("\n\u2022 "));
    const qsizetype dash = notes.indexOf(QLatin1String("-- "));
    if (dash >= 0) notes.replace(dash, 3, QStringLiteral("\u2022 "));
    reading.notes = notes;

    reading.historyPage =
        QUrl(line0.left(qMax<qsizetype>(0, line0.size() - 6)) + QStringLiteral("_AffV.html"));

    const bool readable = line1.startsWith(QLatin1String("Release Notes"), Qt::CaseInsensitive) &&
                          line2.startsWith(QLatin1String("https://"), Qt::CaseInsensitive) &&
                          reading.versionLine.startsWith(QLatin1String("v."), Qt::CaseInsensitive);
    const QUrl release = readable ? releasePageOf(line2, host) : QUrl();
    if (release.isEmpty()) {
        reading.outcome = Outcome::Unreadable;
        return reading;
    }
    reading.releasePage = release;
    const bool same =
        reading.versionLine.compare(QStringLiteral("v.") + shortVersion, Qt::CaseInsensitive) == 0;
    reading.outcome = same ? Outcome::UpToDate : Outcome::NewerVersion;
    return reading;
}

} // namespace UpdateCheck

// ---- the connection ---------------------------------------------------------

UpdateConnection::UpdateConnection(QObject* parent) : QObject(parent) {}

void UpdateConnection::Send(const QUrl& url, int timeoutMs) {
    // Made at the first request: most runs never ask, and start-up stays light.
    if (!m_manager) {
        m_manager = new QNetworkAccessManager(this);
        // Certificates are verified (Qt's default) and never ignored.
        m_manager->setRedirectPolicy(QNetworkRequest::SameOriginRedirectPolicy);
        connect(m_manager, &QNetworkAccessManager::finished, this, &UpdateConnection::replyFinished);
    }
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    request.setTransferTimeout(timeoutMs);
    m_manager->get(request);
}

void UpdateConnection::replyFinished(QNetworkReply* reply) {
    reply->deleteLater();
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const int error = reply->error();
    // Content and server-side errors (4xx, 5xx) still came with an HTTP
    // reply: content. Network, proxy and protocol failures (a refused
    // redirect, a cut transfer) did not.
    const bool contentError =
        (error >= QNetworkReply::ContentAccessDenied && error <= QNetworkReply::UnknownContentError) ||
        (error >= QNetworkReply::InternalServerError && error <= QNetworkReply::UnknownServerError);
    if (status.isValid() && (error == QNetworkReply::NoError || contentError)) {
        emit ContentReceived(reply->request().url().toString(QUrl::FullyEncoded), status.toInt(),
                             reply->readAll());
    } else {
        emit Error(error, reply->errorString());
    }
}

// ---- the main window's side -------------------------------------------------

void WinMain::SendUpdateRequest() {
    m_urlCnctVerMaJ->Send(UpdateCheck::RequestUrl(), UpdateCheck::TimeoutMs());
}

void WinMain::URLCnctVerMaJ_ContentReceived(const QString& url, int status, const QByteArray& content) {
    Q_UNUSED(status); // a 404 page is read like any other text
    QByteArray bytes = url.toUtf8() + kLineEnd + content;
    if (!Fncts::IsValidInEncoding(bytes, QStringConverter::Utf8))
        bytes = Fncts::NettoiBadEncod(bytes, QStringConverter::Utf8);
    Fncts::TexteVerMaJ = QString::fromUtf8(bytes);
    m_timerVerMaJ->setSingleShot(true);
    m_timerVerMaJ->start();
}

void WinMain::URLCnctVerMaJ_Error(int number, const QString& message) {
    QString text = QString::number(number) + QLatin1Char(' ') + message;
    text.remove(QLatin1Char('\r'));
    text.remove(QLatin1Char('\n'));
    Fncts::TexteVerMaJ = text;
    m_timerVerMaJ->setSingleShot(true);
    m_timerVerMaJ->start();
}

void WinMain::TimerVerMaJ_Action() {
    const bool later = Fncts::VrfVerMaJ(App::ShortVersion(), Localisation::Txt_Ver_a_jour(),
                                        Localisation::Txt_Ver_Nouv(), Localisation::Txt_Ver_MaJ_impo(),
                                        Localisation::Btn_Ok(), Localisation::Btn_Historic(),
                                        Localisation::Btn_SiteWeb(), Localisation::Btn_Fermer());
    if (later) {
        if (m_timerVerMaJ->interval() != kRetryMs) m_timerVerMaJ->setInterval(kRetryMs);
        m_timerVerMaJ->setSingleShot(true);
        m_timerVerMaJ->start();
        return;
    }
    if (m_timerVerMaJ->interval() != kIdlePeriodMs) {
        // Setting the period restarts a running timer: a reply that arrived
        // while the dialog was up is read right after it.
        m_timerVerMaJ->setInterval(kIdlePeriodMs);
        if (Fncts::TexteVerMaJ.isEmpty()) m_timerVerMaJ->stop();
    }
}

// ---- the reader -------------------------------------------------------------

bool Fncts::VrfVerMaJ(const QString& shortVersion, const QString& txtUpToDate, const QString& txtNewVersion,
                      const QString& txtCannotCheck, const QString& btnOk, const QString& btnHistory,
                      const QString& btnWebSite, const QString& btnClose) {
    // A piece carried on the board counts as busy: a dialog now would take
    // its release from the player's hand.
    const App* app = App::current();
    if (!DrapMenu || (app && app->OpEnCours)) return true;
    DrapMenu = false;

    const QString taken = TexteVerMaJ;
    const UpdateCheck::Reading reading =
        UpdateCheck::ReadVersionText(taken, shortVersion, UpdateCheck::ConfiguredHost());
    using UpdateCheck::Outcome;
    IUrlOpener& urls = Platform::urlOpener();

    if (reading.outcome == Outcome::NewerVersion) {
        if (!AlertVerAjour) {
            BeepNbT(1);
            AlertVerAjour = true;
        }
        const int answer =
            MyDialogBox(txtNewVersion, reading.versionLine + QLatin1String(kLineEnd) + reading.notes,
                        btnWebSite, btnClose, btnHistory, DiagNote);
        if (answer == RepAction)
            urls.openUrl(reading.releasePage);
        else if (answer == RepAlternate)
            urls.openUrl(reading.historyPage);
    } else if (!AlertVerAjour) {
        // The quiet check at start-up reports only a newer version.
        AlertVerAjour = true;
    } else if (reading.outcome == Outcome::UpToDate) {
        if (MyDialogBox(txtUpToDate, reading.versionLine, btnOk, btnHistory, QString(), DiagNote) ==
            RepCancel)
            urls.openUrl(reading.historyPage);
    } else if (reading.outcome == Outcome::Unreadable) {
        BeepNbT(1);
        MyDialogBox(txtCannotCheck, QString(), btnOk, QString(), QString(), DiagCaution);
    } else {
        BeepNbT(1);
        MyDialogBox(txtCannotCheck, QStringLiteral("Server Error ") + taken, btnOk, QString(), QString(),
                    DiagCaution);
    }

    // A reply that arrived while the dialog was up waits for its own turn.
    if (TexteVerMaJ == taken) TexteVerMaJ.clear();
    DrapMenu = true;
    return false;
}

// ---- the menu command -------------------------------------------------------

bool App::_AppleVMaJ_Action() {
    if (!MenuItemEnabled(AppleVMaJ())) return true;
    WinMain* wm = WinMain::current();
    if (!wm) return true;
    // A check the player asked for always reports its outcome, also while
    // the quiet check of start-up is still pending.
    Fncts::AlertVerAjour = true;
    wm->SendUpdateRequest();
    return true;
}

} // namespace brixolan
