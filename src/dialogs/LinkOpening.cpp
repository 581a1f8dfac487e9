#include "dialogs/LinkOpening.h"

#include "app/App.h"
#include "util/BoardIdle.h"
#include "util/Localisation.h"
#include "util/MessageBox.h"
#include "util/Platform.h"

#include <QApplication>
#include <QTimer>

namespace brixolan::LinkOpening {

namespace {

constexpr int kRetryMs = 250;

QList<QUrl> g_waiting; // failures not said yet, oldest first

// The address as the player would type it: an e-mail address alone, a web
// address decoded.
QString shown(const QUrl& url) {
    if (url.scheme() == QLatin1String("mailto")) return url.path();
    return url.toDisplayString();
}

// A failure told later (the desktop's opener ended) waits for a carried
// piece to be released, and for a chain that runs with no window up: a box
// now would take the release from the player's hand. Over a dialog (the
// about box) it comes at once.
bool boardTakesABox() {
    const App* app = App::current();
    return !(app && app->OpEnCours) && (Fncts::DrapMenu || QApplication::activeModalWidget());
}

void sayNotOpened(const QUrl& url) {
    Fncts::BeepNbT(1);
    Fncts::MyDialogBox(Localisation::Txt_LienNonOuvert(), shown(url), Localisation::Btn_Ok(), QString(),
                       QString(), Fncts::DiagCaution, Fncts::BoxTextSelectable);
}

void notOpened(const QUrl& url) {
    g_waiting.append(url);
    RetryTimer_Action();
}

} // namespace

void open(const QUrl& url) {
    Platform::urlOpener().openUrl(url, [url] { notOpened(url); });
}

QTimer* RetryTimer() {
    static QTimer* const timer = [] {
        auto* t = new QTimer(QCoreApplication::instance());
        t->setSingleShot(true);
        t->setInterval(kRetryMs);
        QObject::connect(t, &QTimer::timeout, &RetryTimer_Action);
        return t;
    }();
    return timer;
}

void RetryTimer_Action() {
    if (!boardTakesABox()) {
        RetryTimer()->start();
        return;
    }
    while (!g_waiting.isEmpty())
        sayNotOpened(g_waiting.takeFirst());
}

} // namespace brixolan::LinkOpening
