#include "util/QtPlatform.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

#include <unistd.h>

namespace brixolan {

namespace {

// Inside a Flatpak or Snap sandbox Qt hands every address to the desktop
// portal, which says itself when nothing opens it.
bool sandboxed() {
    return QFileInfo::exists(QStringLiteral("/.flatpak-info")) || qEnvironmentVariableIsSet("SNAP");
}

// The messages of this thread (Qt's "Unable to detect a web browser") are
// dropped while Qt looks for an opener: the player reads the game's box.
QtMessageHandler g_next = nullptr;
void dropTheInterfacesMessages(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (QThread::currentThread() == QCoreApplication::instance()->thread()) return;
    g_next(type, context, text);
}

bool openedByQt(const QUrl& url) {
    g_next = qInstallMessageHandler(dropTheInterfacesMessages);
    const bool opened = QDesktopServices::openUrl(url);
    qInstallMessageHandler(g_next);
    return opened;
}

// Outside a sandbox Qt runs xdg-open where there is one, started on its own
// and left to itself: its status unread, its output on the game's stderr
// (with no browser, a line for every browser it tried). The game runs it as
// Qt would, its output kept off the game's, and reads its status.
class QtUrlOpener final : public IUrlOpener {
public:
    void openUrl(const QUrl& url, std::function<void()> notOpened) override {
        const QString xdgOpen = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
        if (xdgOpen.isEmpty() || sandboxed()) {
            if (!openedByQt(url) && notOpened) notOpened();
            return;
        }
        // Of no parent: a game that quits meanwhile leaves it running, as Qt
        // does, where a parent would kill it and say so on stderr.
        auto* opener = new QProcess;
        opener->setProgram(xdgOpen);
        opener->setArguments({QString::fromLatin1(url.toEncoded())});
        opener->setStandardInputFile(QProcess::nullDevice());
        opener->setStandardOutputFile(QProcess::nullDevice());
        opener->setStandardErrorFile(QProcess::nullDevice());
        // A session of its own, as Qt starts it: a browser it starts outlives
        // the game and its terminal's Ctrl+C.
        opener->setChildProcessModifier([] { ::setsid(); });
        QObject::connect(opener, &QProcess::finished, opener,
                         [opener, notOpened](int status, QProcess::ExitStatus how) {
                             opener->deleteLater();
                             if ((how != QProcess::NormalExit || status != 0) && notOpened) notOpened();
                         });
        QObject::connect(opener, &QProcess::errorOccurred, opener,
                         [opener, notOpened](QProcess::ProcessError error) {
                             if (error != QProcess::FailedToStart) return;
                             opener->deleteLater();
                             if (notOpened) notOpened();
                         });
        opener->start();
    }
};

} // namespace

IUrlOpener& QtPlatform::urlOpener() {
    static QtUrlOpener qt;
    return qt;
}

} // namespace brixolan
