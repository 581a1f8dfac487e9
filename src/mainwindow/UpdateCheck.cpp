// The update check: the menu command, the request and the reader of its answer.

#include "mainwindow/UpdateCheck.h"

#include "app/App.h"
#include "dialogs/LinkOpening.h"
#include "app/Menubar.h"
#include "util/WebSite.h"
#include "core/report/Alerts.h"
#include "core/values/Encodings.h"
#include "core/values/TextParts.h"
#include "mainwindow/FetchModule.h"
#include "mainwindow/WinMain.h"
#include "util/BoardIdle.h"
#include "util/Fncts.h"
#include "util/Localisation.h"
#include "util/MessageBox.h"
#include "util/ModuleLoader.h"

#include <QTimer>

#include <memory>
#include <utility>

namespace brixolan {

namespace {

constexpr char kLineEnd[] = "\n";
constexpr int kRetryMs = 1000;
constexpr int kIdlePeriodMs = 1;

QUrl g_testBase;
int g_testTimeoutMs = 0;

// Line 2 may only send the player to the site we asked: https, on the host
// and port of line 0 (443 when none is written), and no user name before the
// host, which could pass for another site ("https://bank.example@our.host/").
QUrl releasePageOf(const QString& line, const QUrl& own) {
    const QUrl url(line, QUrl::StrictMode);
    if (!url.isValid() || url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0) return {};
    if (url.host().isEmpty() || url.host().compare(own.host(), Qt::CaseInsensitive) != 0) return {};
    if (url.port(443) != own.port(443)) return {};
    if (!url.userInfo().isEmpty() || url.authority().contains(QLatin1Char('@'))) return {};
    return url;
}

// What the box shows of a text: at most `maxLines` lines and `maxChars`
// characters; "…" marks a cut.
QString cutForTheBox(const QString& text, int maxLines, int maxChars) {
    qsizetype end = text.size();
    qsizetype lineEnd = -1;
    for (int n = 0; n < maxLines; ++n) {
        lineEnd = text.indexOf(QLatin1Char('\n'), lineEnd + 1);
        if (lineEnd < 0) break;
    }
    if (lineEnd >= 0) end = lineEnd;
    end = qMin<qsizetype>(end, maxChars);
    return end == text.size() ? text : Fncts::CutWithEllipsis(text, end);
}

} // namespace

// ---- the address ------------------------------------------------------------

namespace UpdateCheck {

QUrl RequestUrl() {
    if (g_testBase.isEmpty()) return WebSite::Page(QLatin1String(kVersionTextPath));
    QUrl url = g_testBase;
    url.setPath(QLatin1String(kVersionTextPath));
    return url;
}

int TimeoutMs() {
    return g_testBase.isEmpty() ? kTimeoutMs : g_testTimeoutMs;
}

void SetEndpointForTests(const QUrl& base, int timeoutMs) {
    g_testBase = base;
    g_testTimeoutMs = timeoutMs;
}

// ---- the reader's decision --------------------------------------------------

Reading ReadVersionText(const QString& stored, const QString& shortVersion) {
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
    const bool nextVers = line(3).startsWith(QLatin1String("NextVers:"), Qt::CaseInsensitive);
    if (nextVers) skipped = line(3).size() + 1 + line(4).size() + 1;
    const QString versionLine = nextVers ? line(5) : line(3);
    reading.versionLine = cutForTheBox(versionLine, 1, UpdateCheck::kMaxVersionChars);

    const qsizetype notesStart = line1.size() + 1 + line2.size() + 1 + versionLine.size() + 1 + skipped;
    QString notes = notesStart < work.size() ? work.mid(notesStart) : QString();
    while (notes.endsWith(QLatin1Char('\n')))
        notes.chop(1);
    // "-- a -- b" written on one line shows as one bullet per line.
    notes.replace(QLatin1String(" -- "), QStringLiteral("\n\u2022 "));
    const qsizetype dash = notes.indexOf(QLatin1String("-- "));
    if (dash >= 0) notes.replace(dash, 3, QStringLiteral("\u2022 "));
    reading.notes = cutForTheBox(notes, UpdateCheck::kMaxNoteLines, UpdateCheck::kMaxNoteChars);

    reading.historyPage =
        QUrl(line0.left(qMax<qsizetype>(0, line0.size() - 6)) + QStringLiteral("_AffV.html"));

    const bool readable = line1.startsWith(QLatin1String("Release Notes"), Qt::CaseInsensitive) &&
                          line2.startsWith(QLatin1String("https://"), Qt::CaseInsensitive) &&
                          versionLine.startsWith(QLatin1String("v."), Qt::CaseInsensitive);
    const QUrl release = readable ? releasePageOf(line2, QUrl(line0)) : QUrl();
    if (release.isEmpty()) {
        reading.outcome = Outcome::Unreadable;
        return reading;
    }
    reading.releasePage = release;
    const bool same =
        versionLine.compare(QStringLiteral("v.") + shortVersion, Qt::CaseInsensitive) == 0;
    reading.outcome = same ? Outcome::UpToDate : Outcome::NewerVersion;
    return reading;
}

} // namespace UpdateCheck

// ---- the connection ---------------------------------------------------------

UpdateConnection::UpdateConnection(QObject* parent) : QObject(parent) {}

void UpdateConnection::Send(const QUrl& url, int timeoutMs, bool quiet) {
    // Loaded at the first request: most runs never ask, and start-up stays light.
    if (!m_fetcher) {
        QString error;
        const auto make = reinterpret_cast<FetchModule::Factory>(
            ModuleLoader::factory(QLatin1String(FetchModule::kFileName), FetchModule::kInterface,
                                  FetchModule::kFactorySymbol, &error));
        if (make) m_fetcher = make(this);
        if (!m_fetcher) {
            // Said from the event loop, as a network error is.
            QTimer::singleShot(0, this, [this, quiet, error, drops = m_quietDrops] {
                if (!quiet || drops == m_quietDrops) emit Error(kNoModuleError, error);
            });
            return;
        }
    }
    const QString requested = url.toString(QUrl::FullyEncoded);
    auto number = std::make_shared<int>(0);
    *number = m_fetcher->get(url, timeoutMs, UpdateCheck::kMaxReplyBytes,
                             [this, requested, number](const FetchAnswer& answer) {
                                 m_quiet.remove(*number);
                                 if (answer.replied)
                                     emit ContentReceived(requested, answer.status, answer.body);
                                 else
                                     emit Error(answer.error, answer.message);
                             });
    if (quiet) m_quiet.insert(*number);
}

void UpdateConnection::DropQuiet() {
    ++m_quietDrops;
    const QSet<int> quiet = std::exchange(m_quiet, {});
    for (const int number : quiet)
        m_fetcher->drop(number);
}

// ---- the main window's side -------------------------------------------------

void WinMain::SendUpdateRequest() {
    // Sent while only a newer version is reported: start-up's quiet check.
    m_urlCnctVerMaJ->Send(UpdateCheck::RequestUrl(), UpdateCheck::TimeoutMs(), !Fncts::AlertVerAjour);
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
    const ModalHoldsBoard hold;

    const QString taken = TexteVerMaJ;
    const UpdateCheck::Reading reading = UpdateCheck::ReadVersionText(taken, shortVersion);
    using UpdateCheck::Outcome;

    if (reading.outcome == Outcome::NewerVersion) {
        if (!AlertVerAjour) {
            BeepNbT(1);
            AlertVerAjour = true;
        }
        const int answer =
            MyDialogBox(txtNewVersion, reading.versionLine + QLatin1String(kLineEnd) + reading.notes,
                        btnWebSite, btnClose, btnHistory, DiagNote);
        if (answer == RepAction)
            LinkOpening::open(reading.releasePage);
        else if (answer == RepAlternate)
            LinkOpening::open(reading.historyPage);
    } else if (!AlertVerAjour) {
        // The quiet check at start-up reports only a newer version.
        AlertVerAjour = true;
    } else if (reading.outcome == Outcome::UpToDate) {
        if (MyDialogBox(txtUpToDate, reading.versionLine, btnOk, btnHistory, QString(), DiagNote) ==
            RepCancel)
            LinkOpening::open(reading.historyPage);
    } else if (reading.outcome == Outcome::Unreadable) {
        BeepNbT(1);
        MyDialogBox(txtCannotCheck, QString(), btnOk, QString(), QString(), DiagCaution);
    } else {
        BeepNbT(1);
        MyDialogBox(txtCannotCheck, Localisation::Txt_ErreurServeur() + taken, btnOk, QString(), QString(),
                    DiagCaution);
    }

    // A reply that arrived while the dialog was up waits for its own turn.
    if (TexteVerMaJ == taken) TexteVerMaJ.clear();
    return false;
}

// ---- the menu command -------------------------------------------------------

bool App::_AppleVMaJ_Action() {
    if (!MenuItemEnabled(AppleVMaJ())) return true;
    WinMain* wm = WinMain::current();
    if (!wm) return true;
    // A check the player asked for reports its outcome, whatever it is. One
    // flag says so for every text read, so the quiet check of start-up, if
    // still pending, would speak up too: drop it, and its text if it came
    // but was not read yet. An earlier menu check is never dropped.
    if (!Fncts::AlertVerAjour) {
        Fncts::TexteVerMaJ.clear();
        wm->TimerVerMaJ()->stop();
        wm->TimerVerMaJ()->setInterval(kIdlePeriodMs);
        wm->URLCnctVerMaJ()->DropQuiet();
        Fncts::AlertVerAjour = true;
    }
    wm->SendUpdateRequest();
    return true;
}

} // namespace brixolan
