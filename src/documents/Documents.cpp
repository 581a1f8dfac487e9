// Documents handed over by the system: the command line, a file dropped on
// the main window, or a later launch passing its file on.

#include "app/App.h"
#include "board/DragCanvas.h"
#include "core/report/Alerts.h"
#include "core/storage/RawPaths.h"
#include "documents/SavedGames.h"
#include "mainwindow/WinMain.h"
#include "util/BoardIdle.h"
#include "util/Fncts.h"
#include "util/Localisation.h"
#include "util/MessageBox.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QScopedValueRollback>
#include <QTimer>
#include <QUrl>

namespace brixolan {

namespace {
// The document held until start-up has finished (the last one handed over).
QString g_memCetElt;
// The box of a refused document is up.
bool g_refusalUp = false;
// The first local file among the dropped items, its name's bytes kept (the
// URL's text would lose those that are not UTF-8).
QString droppedFile(const QMimeData* data) {
    if (!data || !data->hasUrls()) return {};
    for (const QUrl& url : data->urls()) {
        if (!url.isLocalFile() || url.toLocalFile().isEmpty()) continue;
        if (!url.host().isEmpty()) return url.toLocalFile();
        return RawPaths::text(QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()));
    }
    return {};
}
} // namespace

void WinMain::dragEnterEvent(QDragEnterEvent* event) {
    if (!droppedFile(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void WinMain::dropEvent(QDropEvent* event) {
    const QString file = droppedFile(event->mimeData());
    if (file.isEmpty()) return;
    event->acceptProposedAction();
    // Opened once the drop is over: the question or a message box must not
    // hold the file browser's drag.
    QTimer::singleShot(0, this, [file] {
        if (App* app = App::current()) app->Event_DocumentOpened(file);
    });
}

void App::EvOpDoc(const QString& item) {
    if (!item.isEmpty()) g_memCetElt = item;
    if (!Fncts::AinitProg) return;
    if (g_memCetElt.isEmpty()) return;
    // Work on a copy: a document arriving while this one's question or
    // dialog is up replaces the held one, never the one being opened.
    const QString document = g_memCetElt;
    g_memCetElt.clear();
    WinMain* wm = WinMain::current();
    // A gesture under way is busy too: a new board must never be laid out
    // under a carried pawn.
    if (!Fncts::DrapMenu || OpEnCours || !wm) {
        // The box would take the release of a piece carried now: the piece
        // goes back where it was taken first, so the board rests under the box.
        if (wm) wm->CanvPlateau()->CloseGestureAwaitingRelease();
        Fncts::BeepNbT(1);
        // One refusal box at a time: documents handed over by many launches
        // at once would stack a box each, to be closed one by one. While it
        // is up, the beep says it again.
        if (g_refusalUp) return;
        const QScopedValueRollback<bool> up(g_refusalUp, true);
        Fncts::MyDialogBox(Localisation::Txt_OpEnCours(), QString(), Localisation::Btn_Ok(), QString(), QString(),
                           Fncts::DiagNote);
        return;
    }
    // Gone since it was handed over: nothing to open, and the game stays.
    if (!RawPaths::exists(document)) {
        Fncts::BeepNbT(1);
        return;
    }
    if (RawPaths::isFolder(document) || !FileTypes::IsSavedGameName(RawPaths::bytes(document))) {
        Fncts::BeepNbT(1);
        return;
    }
    if (DiagSiPartEnCours(wm->NoCoup != wm->DebCoup)) return;
    wm->OuvrPartieFich(document);
}

bool FileTypes::IsSavedGameName(const QByteArray& name) {
    // The last name's part from its last dot on, where that dot does not
    // begin it (".brixolan" alone is a hidden file's name).
    const QByteArray last = name.mid(name.lastIndexOf('/') + 1);
    const qsizetype dot = last.lastIndexOf('.');
    return dot > 0 && last.mid(dot).compare(kExtension, Qt::CaseInsensitive) == 0;
}

} // namespace brixolan
