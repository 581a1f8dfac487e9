// Saving and opening games: the save steps and their failures, the
// unsaved-game question, the open command, documents handed over at and
// after start-up (command line, drop), and the key pegs a 4-hole row lays out.

#include "CommandFixture.h"
#include "AsNobody.h"
#include "FileItems.h"
#include "FileSizeLimit.h"
#include "GameLanguage.h"
#include "RunTool.h"
#include "TestMain.h"
#include "app/QuitSignals.h"
#include "core/storage/PrefsText.h"
#include "core/storage/RawPaths.h"
#include "core/values/TextParts.h"
#include "documents/SavedGames.h"
#include "util/Fncts.h"
#include "util/Localisation.h"
#include "util/MessageBox.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <grp.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

using namespace brixolan;
using brixolan::test::FakePlatform;
using brixolan::test::describe;
using brixolan::test::entriesOf;
using brixolan::test::readAll;
using brixolan::test::writeAll;
using brixolan::test::setImmutable;

namespace {

int pegsOnBoard(const WinMain& wm) {
    int n = 0;
    for (const DragPicPtr& p : wm.CanvPlateau()->mPics) n += p->id == IdFiche;
    return n;
}

mode_t modeOf(const QString& path) {
    struct stat st = {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : mode_t(-1);
}

// Looks, from the signal that a write past the file-size limit raises, at the
// mode of the file open in `folder` that the write goes to.
namespace WhileWritten {
const char* folder = nullptr;
// The old game, open for its rights meanwhile, is not the new one.
ino_t oldGame = 0;
volatile sig_atomic_t mode = -1;
void look(int) {
    const size_t folderLength = std::strlen(folder);
    for (int fd = 3; fd < 1024; ++fd) {
        char link[32] = "/proc/self/fd/";
        char digits[8];
        int n = 0;
        for (int v = fd; v > 0; v /= 10) digits[n++] = char('0' + v % 10);
        size_t at = std::strlen(link);
        while (n > 0) link[at++] = digits[--n];
        link[at] = '\0';
        char target[4096];
        const ssize_t length = ::readlink(link, target, sizeof target);
        struct stat st = {};
        if (length > ssize_t(folderLength) && std::memcmp(target, folder, folderLength) == 0 &&
            target[folderLength] == '/' && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
            st.st_ino != oldGame)
            mode = sig_atomic_t(st.st_mode & 07777);
    }
}
} // namespace WhileWritten

bool idleAfterOpenPending(WinMain& wm) { return wm.ThrNo == 13 && wm.TimerDoEv()->isActive(); }
bool shakePending(WinMain& wm) { return wm.ThrNo == 7 && wm.TimerDoEv()->isActive(); }

// True once the dialog shows the folder it opened in, as a player sees it.
bool folderShown(const QFileDialog& dialog) {
    const auto* model = dialog.findChild<QFileSystemModel*>();
    if (!model) return true;
    const QModelIndex folder = model->index(dialog.directory().absolutePath());
    return model->rowCount(folder) > 0 && !model->canFetchMore(folder);
}

// Answers the real dialogs of one save as a user would: in each of Qt's
// save dialogs, in turn, types a name (none: keeps the name the dialog
// offers) and presses its Save button, or cancels the dialog once the names
// run out; answers each box that asks whether to replace a file, in turn.
// Records the name each dialog offered, and each box as "qt" or "ours"
// followed by the name it asks about (the longest of `names` that its text
// holds); our box's whole text as well.
class SaveDialogUser : public QObject {
public:
    QStringList typed;
    QStringList names;
    QList<bool> replies; // true: replace
    QStringList offered;
    QStringList asked;
    QStringList ourTexts;
    QStringList unexpected;

    void start() { QTimer::singleShot(0, this, &SaveDialogUser::look); }

private:
    QList<QPointer<QWidget>> m_handled;
    int m_looks = 0;

    QString nameIn(const QString& text) const {
        QString best;
        for (const QString& n : names)
            if (text.contains(n) && n.size() > best.size()) best = n;
        return best;
    }

    void look() {
        // Scheduled first: the answers below run the next dialogs' loops.
        QTimer::singleShot(5, this, &SaveDialogUser::look);
        QWidget* w = QApplication::activeModalWidget();
        if (!w) return;
        if (++m_looks > 2000) { // a dialog nobody answers: the test fails, it does not hang
            if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
            return;
        }
        if (m_handled.contains(w)) return;
        // As a user would, once the dialog shows the folder: an existing
        // file at the name offered is selected in the view then, and the
        // name field takes its name again.
        if (auto* dialog = qobject_cast<QFileDialog*>(w); dialog && !folderShown(*dialog)) return;
        m_handled.append(w);
        if (auto* dialog = qobject_cast<QFileDialog*>(w)) {
            auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            auto* buttons = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
            if (!edit || !buttons || !buttons->button(QDialogButtonBox::Save)) {
                unexpected << QStringLiteral("file dialog without its name field");
                dialog->reject();
                return;
            }
            offered << edit->text();
            if (typed.isEmpty()) {
                dialog->reject();
                return;
            }
            if (const QString name = typed.takeFirst(); !name.isEmpty()) {
                // Typed in the field with the focus: the view lets go of a
                // file it had selected.
                QApplication::setActiveWindow(dialog);
                edit->setFocus();
                edit->selectAll();
                QTest::keyClicks(edit, name);
            }
            QTest::mouseClick(buttons->button(QDialogButtonBox::Save), Qt::LeftButton);
        } else if (auto* box = qobject_cast<QMessageBox*>(w)) {
            const bool ours = box->text().startsWith(Fncts::FracTexte(Localisation::Txt_FichExiste(), 1));
            asked << (ours ? QStringLiteral("ours ") : QStringLiteral("qt ")) + nameIn(box->text());
            const bool replace = !replies.isEmpty() && replies.takeFirst();
            QAbstractButton* button = nullptr;
            if (ours) {
                ourTexts << box->text();
                const QString caption = replace ? Localisation::Btn_Remplacer() : Localisation::Btn_Annuler();
                for (QAbstractButton* b : box->buttons())
                    if (QString(b->text()).remove(QLatin1Char('&')) == caption) button = b;
            } else {
                button = box->button(replace ? QMessageBox::Yes : QMessageBox::No);
            }
            if (button)
                QTest::mouseClick(button, Qt::LeftButton);
            else
                box->reject();
        } else {
            unexpected << QString::fromLatin1(w->metaObject()->className());
            w->close();
        }
    }
};

// A player at the keyboard: one key in each modal window, in turn, to the
// widget with the focus (the save dialog once it shows its folder, a box at
// once). Records each window ("dialog", or a box's text); a window that
// comes when the keys have run out is cancelled.
class KeyboardUser : public QObject {
public:
    QList<QKeyCombination> keys;
    QStringList seen;

    void start() { QTimer::singleShot(0, this, &KeyboardUser::look); }

private:
    QList<QPointer<QWidget>> m_handled;
    int m_looks = 0;

    void look() {
        QTimer::singleShot(5, this, &KeyboardUser::look);
        QWidget* w = QApplication::activeModalWidget();
        if (!w) return;
        auto* dialog = qobject_cast<QDialog*>(w);
        if (++m_looks > 2000) { // a window the key did not close: the test fails, it does not hang
            if (dialog) dialog->reject();
            return;
        }
        if (m_handled.contains(w)) return;
        auto* files = qobject_cast<QFileDialog*>(w);
        if (files && !folderShown(*files)) return;
        m_handled.append(w);
        auto* box = qobject_cast<QMessageBox*>(w);
        seen << (files ? QStringLiteral("dialog")
                 : box ? box->text()
                       : QString::fromLatin1(w->metaObject()->className()));
        if (keys.isEmpty()) {
            if (dialog) dialog->reject();
            return;
        }
        const QKeyCombination key = keys.takeFirst();
        QApplication::setActiveWindow(w);
        QWidget* to = w->focusWidget() ? w->focusWidget() : w;
        if (key.key() > 0xff) // a letter of another script, which QTest does not spell
            QTest::sendKeyEvent(QTest::Click, to, key.key(), QString(QChar(key.key())).toLower(),
                                key.keyboardModifiers());
        else
            QTest::keyClick(to, key.key(), key.keyboardModifiers());
    }
};

// Qt's save dialog on its native road (GTK, the desktop portal): the desktop's
// dialog gives back the name typed in it, each time it is shown in turn, and
// Qt adds the dialog's default suffix, if it has one, after it has closed.
// Cancelled once the names run out.
class NativeRoadDialogs final : public IFileDialogs {
public:
    QStringList typed;
    QStringList offered;
    QString openFile(const QString&, const QString&, const QString&) override { return {}; }
    QString saveFile(const QString& title, const QString& startPath, const QString& filter) override {
        offered << QFileInfo(startPath).fileName();
        if (typed.isEmpty()) return {};
        const std::unique_ptr<QFileDialog> dialog = Platform::newSaveDialog(title, startPath, filter);
        if (const QString name = typed.takeFirst(); !name.isEmpty()) dialog->selectFile(name);
        return dialog->selectedFiles().value(0);
    }
    bool revealInFileBrowser(const QString&) override { return false; }
};
} // namespace

class TestSavedGames : public QObject {
    Q_OBJECT
    FakePlatform& fp = FakePlatform::instance();
    WinMain* wm = nullptr;
    std::unique_ptr<QTemporaryDir> dir;
    QTemporaryDir home;

    QString path(const QString& name) const { return dir->filePath(name); }

    // A 4-hole game at its third row, two rows scored, one pawn on the current
    // row. Cells name the colours in play by their place in the colour list.
    void playTwoRows() {
        auto in = [this](Row6 places) {
            for (qint8& v : places)
                if (v >= 0) v = wm->CoulPions[v];
            return places;
        };
        wm->NoCoup = 2;
        wm->DebCoup = 0;
        wm->Combinaison = in({-2, 1, 2, 3, 4, -2});
        const Row6 r0 = in({-2, 1, 2, 0, 5, -2}), p0{-2, -2, 1, 1, -1, -1};
        const Row6 r1 = in({-2, 1, 3, 2, 4, -2}), p1{-2, -2, 1, 1, 0, 0};
        for (int h = 0; h < kHoles; ++h) {
            wm->Essai[h][0] = r0[h];
            wm->EssaiReponse[h][0] = p0[h];
            wm->Essai[h][1] = r1[h];
            wm->EssaiReponse[h][1] = p1[h];
        }
        wm->Essai[2][2] = wm->CoulPions[4];
    }

    // Saves the game through the save command to `file`. Where an item is
    // there already, the game asks first, as for every name (answered
    // "Remplacer"); the question and its beep are taken out of what the
    // test reads after, which is the save's own.
    void saveTo(const QString& file) {
        const QFileInfo there(file);
        const bool asks = (there.exists() || there.isSymLink()) && !there.isDir();
        fp.files.saveAnswers = {file};
        if (asks) fp.boxes.answers.prepend(Fncts::RepAction);
        QVERIFY(App::get()._FichierEnregistrerPartie_Action());
        if (!asks) return;
        QVERIFY(!fp.boxes.requests.isEmpty());
        QCOMPARE(fp.boxes.requests.first().actionCaption, Localisation::Btn_Remplacer());
        fp.boxes.requests.removeFirst();
        --fp.beeper.count;
    }

private slots:
    // The dialogs start from a home of the test's own, which has a Documents
    // folder, as a desktop user's has.
    void initTestCase() {
        QVERIFY(home.isValid());
        qputenv("HOME", home.path().toUtf8());
        QVERIFY(QDir(home.path()).mkpath(QStringLiteral("Documents")));
    }

    void startFolder_data() {
        QTest::addColumn<QString>("initial"); // relative to the home
        QTest::addColumn<bool>("withDocuments");
        QTest::addColumn<QString>("start");
        QTest::newRow("no item: Documents") << "" << true << "Documents";
        QTest::newRow("no item, no Documents folder: the home") << "" << false << "";
        QTest::newRow("a folder: itself") << "games" << true << "games";
        QTest::newRow("a file: its folder") << "games/a.brixolan" << true << "games";
    }
    void startFolder() {
        QFETCH(QString, initial);
        QFETCH(bool, withDocuments);
        QFETCH(QString, start);
        QDir h(home.path());
        QVERIFY(h.mkpath(QStringLiteral("games")));
        if (!withDocuments) QVERIFY(h.rmdir(QStringLiteral("Documents")));
        const QString item = initial.isEmpty() ? QString() : h.filePath(initial);
        const QString started = Fncts::DialogStartFolder(item);
        QVERIFY(h.mkpath(QStringLiteral("Documents")));
        QCOMPARE(QDir(started).canonicalPath(), QDir(h.filePath(start)).canonicalPath());
    }

    void init() {
        fp.reset();
        dir = std::make_unique<QTemporaryDir>();
        App::get().Sfx = true;
        App::get().FichPartie.clear();
        App::get().OpEnCours = false;
        App::get().DateDuJour = QDateTime(QDate(2026, 12, 12), QTime(20, 0));
        wm = &test::freshMainWindow();
        test::startIdleGame(*wm);
        Fncts::AinitProg = true;
        App::get().EvOpDoc(QString()); // nothing held from an earlier test
        fp.reset();
    }

    // ---- saving -------------------------------------------------------------

    void saveWritesTheGameAndRecordsIt() {
        playTwoRows();
        const QString file = path("old game.brixolan");
        writeAll(file, "not a game at all");
        saveTo(file);

        QCOMPARE(fp.files.requests.size(), 1);
        const auto req = fp.files.requests.first();
        QVERIFY(req.save);
        QCOMPARE(req.title, Localisation::Txt_SelectDossSauv());
        QCOMPARE(req.filter, QStringLiteral("Doc Brixolan (*.brixolan)"));
        // No saved game yet: the Documents folder and the suggested name.
        QCOMPARE(req.start, QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                                .filePath(QStringLiteral("Brixolan Gm.brixolan")));
        QVERIFY(fp.boxes.requests.isEmpty()); // no question, no message
        QCOMPARE(App::get().FichPartie, file);
        QCOMPARE(wm->DebCoup, wm->NoCoup);
        QVERIFY(Fncts::DrapMenu);
        QVERIFY(!Fncts::DrapDiagBox);
        // The old content is replaced whole by a complete game.
        const QByteArray text = readAll(file);
        QVERIFY(text.startsWith("Date Launch :@: "));
        QCOMPARE(text.count("\r\n"), 42);

        // The next dialog starts in the saved game's folder.
        fp.files.openAnswers = {};
        App::get()._FichierOuvrirPartie_Action();
        QCOMPARE(fp.files.requests.last().start, dir->path());
    }

    void saveAddsTheExtension() {
        saveTo(path("typed name"));
        QCOMPARE(App::get().FichPartie, path("typed name.brixolan"));
        QVERIFY(QFileInfo::exists(path("typed name.brixolan")));
        QVERIFY(!QFileInfo::exists(path("typed name")));
    }

    // A native dialog gives back the name as typed: when the completed name
    // exists, the program asks; "Annuler", or the box closed, is a cancelled
    // dialog, also for the unsaved-game question.
    void completedNameAsksFirst_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("throughQuestion");
        QTest::addColumn<bool>("replaced");
        QTest::newRow("Remplacer") << int(Fncts::RepAction) << false << true;
        QTest::newRow("Annuler") << int(Fncts::RepCancel) << false << false;
        QTest::newRow("box closed") << int(Fncts::RepNone) << false << false;
        QTest::newRow("Annuler, from the unsaved-game question") << int(Fncts::RepCancel) << true << false;
    }
    void completedNameAsksFirst() {
        QFETCH(int, answer);
        QFETCH(bool, throughQuestion);
        QFETCH(bool, replaced);
        const QString file = path("my.game.brixolan");
        writeAll(file, "the old game");
        playTwoRows();
        fp.files.saveAnswers = {path("my.game")};
        if (throughQuestion) {
            fp.boxes.answers = {Fncts::RepAction, answer}; // "Enregistrer", then ours
            QCOMPARE(App::get().DiagSiPartEnCours(true), !replaced);
        } else {
            fp.boxes.answers = {answer};
            QVERIFY(App::get()._FichierEnregistrerPartie_Action());
        }
        QCOMPARE(fp.boxes.requests.size(), throughQuestion ? 2 : 1);
        const DialogBoxRequest asked = fp.boxes.requests.last();
        QCOMPARE(asked.message, QStringLiteral("Le fichier \u201Cmy.game.brixolan\u201D existe d\u00E9j\u00E0. "
                                               "Voulez-vous le remplacer ?"));
        QCOMPARE(asked.actionCaption, Localisation::Btn_Remplacer());
        QCOMPARE(asked.cancelCaption, Localisation::Btn_Annuler());
        QVERIFY(asked.alternateCaption.isEmpty());
        QCOMPARE(asked.icon, int(Fncts::DiagCaution));
        QCOMPARE(fp.beeper.count, throughQuestion ? 2 : 1);
        QCOMPARE(readAll(file).startsWith("Date Launch :@: "), replaced);
        QCOMPARE(App::get().FichPartie, replaced ? file : QString());
        QCOMPARE(wm->DebCoup, replaced ? wm->NoCoup : qint16(0));
        QVERIFY(!QFileInfo::exists(path("my.game")));
        QVERIFY(Fncts::DrapMenu);
    }

    // Qt's dialog, its own widgets or a native one, asks no question of its
    // own: the program completes a bare or dotted name and asks about the
    // completed one, the default name included, in the game's words and
    // language; a file kept is another name to choose, in the dialog again
    // at that name. Qt's question in Qt's words (French "Voulez-vous
    // l'écraser ?", Spanish "¿Desea reemplazarlo?") never comes.
    void completedNameWithQtsDialog_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("native");
        QTest::addColumn<QStringList>("existing");
        QTest::addColumn<QStringList>("typed"); // in each dialog; none: the name offered
        QTest::addColumn<QList<bool>>("replies");
        QTest::addColumn<QStringList>("asked");
        QTest::addColumn<QString>("saved"); // empty: nothing saved
        QTest::addColumn<QStringList>("offered");
        const QString gm = QStringLiteral("Brixolan Gm.brixolan");
        QTest::newRow("default name, we ask, replace")
            << "fr" << false << QStringList{gm} << QStringList{""} << QList<bool>{true}
            << QStringList{"ours " + gm} << gm << QStringList{gm};
        QTest::newRow("default name, we ask, keep, the dialog again")
            << "fr" << false << QStringList{gm} << QStringList{""} << QList<bool>{false}
            << QStringList{"ours " + gm} << "" << QStringList{gm, gm};
        QTest::newRow("default name, Spanish, keep, then another name")
            << "es" << false << QStringList{gm} << QStringList{"", "other"} << QList<bool>{false}
            << QStringList{"ours " + gm} << "other.brixolan" << QStringList{gm, gm};
        QTest::newRow("default name, Brazilian, replace")
            << "pt_BR" << false << QStringList{gm} << QStringList{""} << QList<bool>{true}
            << QStringList{"ours " + gm} << gm << QStringList{gm};
        QTest::newRow("default name, native dialog, we ask")
            << "fr" << true << QStringList{gm} << QStringList{""} << QList<bool>{true}
            << QStringList{"ours " + gm} << gm << QStringList{gm};
        QTest::newRow("bare name, we ask")
            << "fr" << false << QStringList{"game1.brixolan"} << QStringList{"game1"} << QList<bool>{true}
            << QStringList{"ours game1.brixolan"} << "game1.brixolan" << QStringList{gm};
        QTest::newRow("bare name, native dialog, keep, the dialog again at that name")
            << "fr" << true << QStringList{"game1.brixolan"} << QStringList{"game1"} << QList<bool>{false}
            << QStringList{"ours game1.brixolan"} << "" << QStringList{gm, "game1.brixolan"};
        QTest::newRow("dotted name, we ask, replace")
            << "fr" << false << QStringList{"my.game.brixolan"} << QStringList{"my.game"} << QList<bool>{true}
            << QStringList{"ours my.game.brixolan"} << "my.game.brixolan" << QStringList{gm};
        QTest::newRow("dotted name, we ask, keep")
            << "fr" << false << QStringList{"my.game.brixolan"} << QStringList{"my.game"} << QList<bool>{false}
            << QStringList{"ours my.game.brixolan"} << "" << QStringList{gm, "my.game.brixolan"};
        QTest::newRow("both names exist, the completed one asked about")
            << "fr" << false << QStringList{"my.game", "my.game.brixolan"} << QStringList{"my.game"}
            << QList<bool>{true} << QStringList{"ours my.game.brixolan"} << "my.game.brixolan" << QStringList{gm};
    }
    void completedNameWithQtsDialog() {
        QFETCH(QString, language);
        QFETCH(bool, native);
        QFETCH(QStringList, existing);
        QFETCH(QStringList, typed);
        QFETCH(QList<bool>, replies);
        QFETCH(QStringList, asked);
        QFETCH(QString, saved);
        QFETCH(QStringList, offered);
        QCOMPARE(test::speak(language), language);
        const auto french = qScopeGuard([] { test::speak(QStringLiteral("fr")); });
        for (const QString& name : existing) writeAll(path(name), "old");
        App::get().FichPartie = path("before.brixolan"); // the dialog opens in the test's folder
        playTwoRows();
        NativeRoadDialogs nativeRoad;
        nativeRoad.typed = typed;
        Platform::install(native ? static_cast<IFileDialogs*>(&nativeRoad) : nullptr);
        Platform::install(static_cast<IMessageBoxes*>(nullptr));
        const auto fakesBack = qScopeGuard([this] {
            Platform::install(&fp.files);
            Platform::install(&fp.boxes);
        });
        SaveDialogUser user;
        user.typed = typed;
        user.names = existing;
        user.replies = replies;
        user.start();
        QVERIFY(App::get()._FichierEnregistrerPartie_Action());
        QVERIFY2(user.unexpected.isEmpty(), qPrintable(user.unexpected.join(", ")));
        QCOMPARE(user.asked.join(QStringLiteral(" | ")), asked.join(QStringLiteral(" | ")));
        QCOMPARE(native ? nativeRoad.offered : user.offered, offered);
        // The game's question, in the language's words, about the file's name.
        const QString question = Localisation::Txt_FichExiste();
        for (const QString& text : user.ourTexts)
            QCOMPARE(text, Fncts::FracTexte(question, 1) + asked.first().mid(5) + Fncts::FracTexte(question, 2));
        for (const QString& name : existing)
            QCOMPARE(readAll(path(name)).startsWith("Date Launch :@: "), name == saved);
        if (!saved.isEmpty()) QVERIFY(readAll(path(saved)).startsWith("Date Launch :@: "));
        QCOMPARE(App::get().FichPartie, saved.isEmpty() ? path("before.brixolan") : path(saved));
        QCOMPARE(wm->DebCoup, saved.isEmpty() ? qint16(0) : wm->NoCoup);
        QCOMPARE(QDir(dir->path()).entryList(QDir::Files | QDir::Hidden).size(),
                 existing.size() + (saved.isEmpty() || existing.contains(saved) ? 0 : 1));
    }

    // The question about a saved game of the same name answers Return and
    // Escape with "cancel", as Qt's own question did: Ctrl+S, Return,
    // Return keeps the game there, and the dialog comes again at that name;
    // replacing it takes the button's access key, its first letter, with or
    // without Alt. In the game's words, whatever the language.
    void keyboardKeepsTheSavedGame_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QKeySequence>("answer"); // in the question
        QTest::addColumn<bool>("replaced");
        const QKeySequence ret(Qt::Key_Return);
        QTest::newRow("French, Return") << "fr" << ret << false;
        QTest::newRow("German, Return") << "de" << ret << false;
        QTest::newRow("Polish, Return") << "pl" << ret << false;
        QTest::newRow("Russian, Return") << "ru" << ret << false;
        QTest::newRow("French, the access key") << "fr" << QKeySequence(Qt::Key_R) << true;
        QTest::newRow("German, Alt and the access key") << "de" << QKeySequence(Qt::ALT | Qt::Key_E) << true;
        QTest::newRow("Russian, the access key") << "ru" << QKeySequence(QStringLiteral("З")) << true;
    }
    void keyboardKeepsTheSavedGame() {
        QFETCH(QString, language);
        QFETCH(QKeySequence, answer);
        QFETCH(bool, replaced);
        QCOMPARE(test::speak(language), language);
        const auto french = qScopeGuard([] { test::speak(QStringLiteral("fr")); });
        const QString gm = path(FileTypes::DefaultDocumentName());
        writeAll(gm, "old");
        App::get().FichPartie = path("before.brixolan"); // the dialog opens in the test's folder
        playTwoRows();
        Platform::install(static_cast<IFileDialogs*>(nullptr));
        Platform::install(static_cast<IMessageBoxes*>(nullptr));
        const auto fakesBack = qScopeGuard([this] {
            Platform::install(&fp.files);
            Platform::install(&fp.boxes);
        });
        wm->show();
        wm->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(wm));
        KeyboardUser player;
        // Return in the dialog, the answer in the question; Escape in the
        // dialog that comes again.
        player.keys = {QKeyCombination(Qt::Key_Return), answer[0], QKeyCombination(Qt::Key_Escape)};
        player.start();
        QTest::keyClick(wm, Qt::Key_S, Qt::ControlModifier);
        const QString question = Localisation::Txt_FichExiste();
        const QString asked =
            Fncts::FracTexte(question, 1) + FileTypes::DefaultDocumentName() + Fncts::FracTexte(question, 2);
        QCOMPARE(player.seen,
                 replaced ? (QStringList{"dialog", asked}) : (QStringList{"dialog", asked, "dialog"}));
        QCOMPARE(readAll(gm).startsWith("Date Launch :@: "), replaced);
        QCOMPARE(App::get().FichPartie, replaced ? gm : path("before.brixolan"));
    }

    // A full disk: the write stops short (EFBIG past the limit, as ENOSPC
    // would); or no new file can be made (no descriptor left, as with no
    // inode or an I/O error). That is the write error, not "Remplacement
    // impossible !", and the old game stays byte for byte, with nothing
    // beside it.
    void failedSaveKeepsTheOldGame_data() {
        QTest::addColumn<bool>("noDescriptor");
        QTest::newRow("full disk") << false;
        QTest::newRow("no descriptor left") << true;
    }
    void failedSaveKeepsTheOldGame() {
        QFETCH(bool, noDescriptor);
        QuitSignals::catchFileSizeLimit(); // as the program's start-up does
        const QString file = path("old.brixolan");
        writeAll(file, "the old game");
        App::get().FichPartie = path("before.brixolan");
        playTwoRows();
        if (noDescriptor) {
            // The lowest free descriptor becomes the limit: every open fails
            // with EMFILE.
            rlimit limit = {};
            QCOMPARE(::getrlimit(RLIMIT_NOFILE, &limit), 0);
            const rlimit before = limit;
            const int free = ::dup(0);
            QVERIFY(free >= 0);
            ::close(free);
            limit.rlim_cur = rlim_t(free);
            QCOMPARE(::setrlimit(RLIMIT_NOFILE, &limit), 0);
            saveTo(file);
            QCOMPARE(::setrlimit(RLIMIT_NOFILE, &before), 0);
        } else {
            test::FileSizeLimit full(100);
            QVERIFY(full.active());
            saveTo(file);
        }
        QCOMPARE(readAll(file), QByteArray("the old game"));
        QCOMPARE(QDir(dir->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("old.brixolan")});
        QCOMPARE(fp.beeper.count, 1);
        QCOMPARE(fp.boxes.lastText(), Localisation::Txt_ErreurEcritFich());
        QCOMPARE(App::get().FichPartie, path("before.brixolan"));
        QCOMPARE(wm->DebCoup, qint16(0));
    }

    void folderIsNeverReplaced() {
        const QString folder = path("games.brixolan");
        QVERIFY(QDir().mkpath(folder + "/inside"));
        writeAll(folder + "/inside/keep.txt", "keep");
        playTwoRows();
        saveTo(folder);
        QCOMPARE(fp.beeper.count, 1);
        QCOMPARE(fp.boxes.lastText(), Localisation::Txt_Rempl_Imposs());
        QCOMPARE(fp.boxes.requests.last().icon, int(Fncts::DiagCaution));
        QCOMPARE(readAll(folder + "/inside/keep.txt"), QByteArray("keep"));
        QVERIFY(App::get().FichPartie.isEmpty());
        QCOMPARE(wm->DebCoup, qint16(0));
    }

    // Where the file cannot be replaced nothing is written, nothing is left
    // beside it, and the item stays as it was: "Remplacement impossible !"
    // when an item stays in the way, the write error when there was none.
    // A pipe or a folder, also behind a link, is never replaced.
    void replacementImpossible_data() {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("message");
        const QString impossible = Localisation::Txt_Rempl_Imposs();
        QTest::newRow("read-only folder, a game there") << "read-only folder" << impossible;
        QTest::newRow("read-only folder, no game") << "read-only empty folder" << Localisation::Txt_ErreurEcritFich();
        QTest::newRow("immutable game") << "immutable" << impossible;
        QTest::newRow("pipe") << "pipe" << impossible;
        QTest::newRow("link to a pipe") << "link to a pipe" << impossible;
        QTest::newRow("link to a folder") << "link to a folder" << impossible;
    }
    void replacementImpossible() {
        QFETCH(QString, setup);
        QFETCH(QString, message);
        const QString file = path("game.brixolan");
        std::function<void()> undo = [] {};
        if (setup.startsWith(QLatin1String("read-only"))) {
            // Root writes in a read-only folder: the row is nobody's then.
            if (test::runningAsRoot()) {
                BRIXOLAN_VERIFY_ROW_AS_NOBODY();
                return;
            }
            if (setup == QLatin1String("read-only folder")) writeAll(file, "the old game");
            const QFileDevice::Permissions all = QFile::permissions(dir->path());
            QVERIFY(QFile::setPermissions(dir->path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
            undo = [this, all] { QFile::setPermissions(dir->path(), all); };
        } else if (setup == QLatin1String("immutable")) {
            writeAll(file, "the old game");
            if (!setImmutable(file, true)) QSKIP("no immutable files here (root and a file system that has them)");
            undo = [file] { setImmutable(file, false); };
        } else if (setup == QLatin1String("pipe")) {
            QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0644), 0);
        } else if (setup == QLatin1String("link to a pipe")) {
            QCOMPARE(::mkfifo(QFile::encodeName(path("pipe")).constData(), 0644), 0);
            QVERIFY(QFile::link(path("pipe"), file));
        } else {
            QVERIFY(QDir().mkpath(path("folder")));
            QVERIFY(QFile::link(path("folder"), file));
        }
        const auto undoAtEnd = qScopeGuard([&undo] { undo(); });
        const QString itemBefore = describe(file);
        const QStringList before = entriesOf(dir->path());
        App::get().FichPartie = path("before.brixolan");
        playTwoRows();
        saveTo(file);
        QCOMPARE(fp.beeper.count, 1);
        QCOMPARE(fp.boxes.requests.size(), 1);
        QCOMPARE(fp.boxes.lastText(), message);
        QCOMPARE(fp.boxes.requests.last().icon, int(Fncts::DiagCaution));
        QCOMPARE(describe(file), itemBefore);
        QCOMPARE(entriesOf(dir->path()), before);
        QCOMPARE(App::get().FichPartie, path("before.brixolan"));
        QCOMPARE(wm->DebCoup, qint16(0));
    }

    // A read-only game in a writable folder is replaced (and stays read-only);
    // a link is replaced itself, never followed, so its target is untouched.
    void replacedWhereTheFolderAllows_data() {
        QTest::addColumn<QString>("setup");
        QTest::newRow("read-only game") << "read-only";
        QTest::newRow("link to a game") << "link";
        QTest::newRow("link to nothing") << "dangling link";
    }
    void replacedWhereTheFolderAllows() {
        QFETCH(QString, setup);
        const QString file = path("game.brixolan");
        const QString target = path("elsewhere.brixolan");
        if (setup == QLatin1String("read-only")) {
            writeAll(file, "the old game");
            QVERIFY(QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
        } else {
            if (setup == QLatin1String("link")) writeAll(target, "the old game");
            QVERIFY(QFile::link(target, file));
        }
        const mode_t mode = modeOf(file);
        const QStringList before = entriesOf(dir->path());
        playTwoRows();
        saveTo(file);
        QCOMPARE(fp.beeper.count, 0);
        QVERIFY(fp.boxes.requests.isEmpty());
        QVERIFY(!QFileInfo(file).isSymLink());
        QVERIFY(readAll(file).startsWith("Date Launch :@: "));
        QCOMPARE(entriesOf(dir->path()), before);
        QCOMPARE(App::get().FichPartie, file);
        QCOMPARE(wm->DebCoup, wm->NoCoup);
        if (setup == QLatin1String("link")) QCOMPARE(readAll(target), QByteArray("the old game"));
        if (setup == QLatin1String("dangling link")) QVERIFY(!QFileInfo::exists(target));
        if (setup != QLatin1String("read-only")) return;
        QCOMPARE(modeOf(file), mode);
        // Root replaces a read-only file anyway: the row again as a user.
        if (test::runningAsRoot()) BRIXOLAN_VERIFY_ROW_AS_NOBODY();
    }

    // A replaced game keeps its owner, group and mode, set-ID bits included,
    // also when root replaces another user's game. Giving a file away takes
    // root.
    void replacedGameKeepsItsOwnerAndMode_data() {
        QTest::addColumn<QString>("owner"); // empty: the one who saves
        QTest::addColumn<QString>("group");
        QTest::addColumn<int>("mode");
        QTest::newRow("shared with a group") << "nobody" << "games" << 0664;
        QTest::newRow("another user's private game") << "nobody" << "nogroup" << 0600;
        QTest::newRow("read-only") << "" << "" << 0444;
        QTest::newRow("set-ID bits, cleared by a change of owner") << "nobody" << "games" << 06755;
    }
    void replacedGameKeepsItsOwnerAndMode() {
        QFETCH(QString, owner);
        QFETCH(QString, group);
        QFETCH(int, mode);
        if (!owner.isEmpty() && !test::runningAsRoot()) QSKIP("only root gives a file to another user");
        const QString file = path("game.brixolan");
        writeAll(file, "the old game");
        const QByteArray name = QFile::encodeName(file);
        if (!owner.isEmpty()) {
            const passwd* user = ::getpwnam(owner.toUtf8().constData());
            const struct group* team = ::getgrnam(group.toUtf8().constData());
            if (!user || !team) QSKIP("no such user or group here");
            QCOMPARE(::chown(name.constData(), user->pw_uid, team->gr_gid), 0);
        }
        QCOMPARE(::chmod(name.constData(), mode_t(mode)), 0);
        struct stat before = {};
        QCOMPARE(::stat(name.constData(), &before), 0);
        playTwoRows();
        saveTo(file);
        QVERIFY(fp.boxes.requests.isEmpty());
        QVERIFY(readAll(file).startsWith("Date Launch :@: "));
        QCOMPARE(entriesOf(dir->path()), QStringList{QStringLiteral("game.brixolan")});
        struct stat after = {};
        QCOMPARE(::stat(name.constData(), &after), 0);
        QCOMPARE(after.st_uid, before.st_uid);
        QCOMPARE(after.st_gid, before.st_gid);
        QCOMPARE(QString::number(after.st_mode & 07777, 8), QString::number(mode, 8));
    }

    // A replaced game keeps its access ACL (a user named in it may still
    // write it, and the group gains nothing from the ACL's mask) and its
    // other extended attributes (a file manager's tags). A new game takes
    // the folder's default ACL.
    void accessListAndAttributesKept_data() {
        QTest::addColumn<bool>("replacing");
        QTest::newRow("a game replaced") << true;
        QTest::newRow("a new game") << false;
    }
    void accessListAndAttributesKept() {
        QFETCH(bool, replacing);
        const QString file = path("game.brixolan");
        const QByteArray name = QFile::encodeName(file);
        if (QStandardPaths::findExecutable(QStringLiteral("setfacl")).isEmpty())
            QSKIP("setfacl is not installed (scripts/setup.sh --with-tests installs it)");
        const QString aclOfNobody = QStringLiteral("u:nobody:rw-");
        if (replacing) {
            writeAll(file, "the old game");
            if (test::runningAsRoot()) {
                const struct group* games = ::getgrnam("games");
                if (games) QCOMPARE(::chown(name.constData(), uid_t(-1), games->gr_gid), 0);
            }
            QCOMPARE(::chmod(name.constData(), 0640), 0);
            const auto [set, said] = test::runTool(QStringLiteral("setfacl"), {QStringLiteral("-m"), aclOfNobody, file});
            if (!set) QSKIP(qPrintable(QStringLiteral("this file system keeps no ACL (setfacl: %1)").arg(said)));
            const QByteArray tags("game,saved");
            if (::setxattr(name.constData(), "user.xdg.tags", tags.constData(), size_t(tags.size()), 0) != 0)
                QSKIP(qPrintable(QStringLiteral("no extended attributes here: ") + QString::fromLocal8Bit(strerror(errno))));
        } else {
            const auto [set, said] =
                test::runTool(QStringLiteral("setfacl"), {QStringLiteral("-d"), QStringLiteral("-m"), aclOfNobody, dir->path()});
            if (!set) QSKIP(qPrintable(QStringLiteral("this file system keeps no ACL (setfacl: %1)").arg(said)));
        }
        const QStringList getfacl{QStringLiteral("-c"), QStringLiteral("-E"), QStringLiteral("-p"), file};
        const auto [read, before] = replacing ? test::runTool(QStringLiteral("getfacl"), getfacl) : std::make_pair(true, QString());
        QVERIFY2(read, qPrintable(before));
        playTwoRows();
        saveTo(file);
        QVERIFY(fp.boxes.requests.isEmpty());
        QVERIFY(readAll(file).startsWith("Date Launch :@: "));
        const auto [readAfter, after] = test::runTool(QStringLiteral("getfacl"), getfacl);
        QVERIFY2(readAfter, qPrintable(after));
        QVERIFY2(after.contains(QStringLiteral("user:nobody:rw-")), qPrintable(after));
        if (!replacing) return;
        QCOMPARE(after, before);
        char tags[64] = {};
        QCOMPARE(::getxattr(name.constData(), "user.xdg.tags", tags, sizeof tags - 1), ssize_t(10));
        QCOMPARE(QByteArray(tags), QByteArray("game,saved"));
    }

    // While written, the new game is readable by nobody else: it is looked
    // at the moment its write passes the file-size limit.
    void newGameIsTheWritersAloneWhileWritten() {
        const QString file = path("game.brixolan");
        writeAll(file, "the old game");
        QCOMPARE(::chmod(QFile::encodeName(file).constData(), 0644), 0);
        const QByteArray folder = QFile::encodeName(QDir(dir->path()).canonicalPath());
        WhileWritten::folder = folder.constData();
        struct stat oldGame = {};
        QCOMPARE(::stat(QFile::encodeName(file).constData(), &oldGame), 0);
        WhileWritten::oldGame = oldGame.st_ino;
        WhileWritten::mode = -1;
        struct sigaction look = {}, old = {};
        look.sa_handler = WhileWritten::look;
        sigemptyset(&look.sa_mask);
        QCOMPARE(::sigaction(SIGXFSZ, &look, &old), 0);
        rlimit limit = {};
        QCOMPARE(::getrlimit(RLIMIT_FSIZE, &limit), 0);
        const rlimit unlimited = limit;
        const auto putBack = qScopeGuard([&] {
            ::setrlimit(RLIMIT_FSIZE, &unlimited);
            ::sigaction(SIGXFSZ, &old, nullptr);
        });
        limit.rlim_cur = 100;
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &limit), 0);
        playTwoRows();
        saveTo(file);
        ::setrlimit(RLIMIT_FSIZE, &unlimited);
        QCOMPARE(fp.boxes.lastText(), Localisation::Txt_ErreurEcritFich());
        QCOMPARE(QString::number(WhileWritten::mode, 8), QStringLiteral("600"));
        QCOMPARE(readAll(file), QByteArray("the old game"));
    }

    // ---- the unsaved-game question -------------------------------------------

    void question_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("dialogChoosesFile");
        QTest::addColumn<bool>("abandon");
        QTest::addColumn<bool>("saved");
        QTest::newRow("Enregistrer, saved") << 1 << true << false << true;
        QTest::newRow("Enregistrer, dialog cancelled") << 1 << false << true << false;
        QTest::newRow("Annuler") << 2 << true << true << false;
        QTest::newRow("Ne pas enregistrer") << 3 << true << false << false;
    }
    void question() {
        QFETCH(int, answer);
        QFETCH(bool, dialogChoosesFile);
        QFETCH(bool, abandon);
        QFETCH(bool, saved);
        playTwoRows();
        fp.boxes.answers = {answer};
        if (dialogChoosesFile) fp.files.saveAnswers = {path("q.brixolan")};
        QCOMPARE(App::get().DiagSiPartEnCours(true), abandon);
        QCOMPARE(fp.boxes.requests.first().message, Localisation::Txt_EnrPartieEnCours());
        QCOMPARE(fp.boxes.requests.first().alternateCaption, Localisation::Btn_NePasEnreg());
        QCOMPARE(QFileInfo::exists(path("q.brixolan")), saved);
        QCOMPARE(wm->DebCoup == wm->NoCoup, saved);
        // Nothing pending: no box, no beep, go on.
        fp.reset();
        QVERIFY(!App::get().DiagSiPartEnCours(false));
        QVERIFY(fp.boxes.requests.isEmpty());
        QCOMPARE(fp.beeper.count, 0);
    }

    void openAbandonedWhenTheSaveIsCancelled() {
        playTwoRows();
        fp.boxes.answers = {1}; // Enregistrer, then the save dialog is cancelled
        App::get()._FichierOuvrirPartie_Action();
        QCOMPARE(fp.files.requests.size(), 1);
        QVERIFY(fp.files.requests.first().save); // no open dialog came
        QCOMPARE(wm->NoCoup, qint16(2));
    }

    // ---- opening --------------------------------------------------------------

    void openCompleteGame() {
        playTwoRows();
        wm->ModeFacile = true;
        const QString file = path("round trip.brixolan");
        saveTo(file);
        const GameState saved = *wm;
        test::startIdleGame(*wm); // another game, other settings
        wm->NbCouleurs = 8;
        App::get().FichPartie.clear();
        fp.reset();

        fp.files.openAnswers = {file};
        QVERIFY(App::get()._FichierOuvrirPartie_Action());
        QCOMPARE(fp.files.requests.first().title, Localisation::Txt_SelectFichier());
        QVERIFY(!fp.files.requests.first().save);
        QCOMPARE(wm->NoCoup, saved.NoCoup);
        QCOMPARE(wm->Combinaison, saved.Combinaison);
        QCOMPARE(wm->Essai, saved.Essai);
        for (int r = 0; r < saved.NoCoup; ++r) // the current row is scored again on layout
            for (int s = 0; s < kHoles; ++s) QCOMPARE(wm->EssaiReponse[s][r], saved.EssaiReponse[s][r]);
        QCOMPARE(wm->NbCouleurs, saved.NbCouleurs);
        QVERIFY(test::item("OptionsFacile")->isChecked());
        QCOMPARE(App::get().FichPartie, file);
        QCOMPARE(wm->DebCoup, wm->NoCoup);
        QCOMPARE(pegsOnBoard(*wm), 4 + 2); // row 0: two pegs; row 1: four
        // The chime, then the board stays busy for a second.
        QCOMPARE(fp.sounds.playedNames(), QStringList{QStringLiteral("Carillon")});
        QVERIFY(!Fncts::DrapMenu);
        QVERIFY(idleAfterOpenPending(*wm));
        QCOMPARE(wm->TimerDoEv()->interval(), 1000);
        test::runChain(*wm);
        QVERIFY(Fncts::DrapMenu);
    }

    void openSomethingElse_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("incomplete game (cut after its settings)") << QByteArray("Nb Trous :@: 6\r\nNb Couleurs :@: 10\r\n");
        QTest::newRow("not a game") << QByteArray("Dear friend,\nhere is my shopping list.\n");
        QTest::newRow("empty file") << QByteArray();
    }
    void openSomethingElse() {
        QFETCH(QByteArray, content);
        const QString file = path("other.brixolan");
        writeAll(file, content);
        App::get().FichPartie = path("previous.brixolan");
        wm->Essai[1][0] = 3;
        fp.files.openAnswers = {file};
        App::get()._FichierOuvrirPartie_Action();
        // A new game under the settings now in force, counted as saved; the cover shakes.
        QCOMPARE(int(wm->Essai[1][0]), int(CaseEmpty));
        QCOMPARE(wm->NoCoup, qint16(0));
        QCOMPARE(wm->DebCoup, qint16(0));
        QCOMPARE(App::get().FichPartie, path("previous.brixolan"));
        QVERIFY(!Fncts::DrapMenu);
        QVERIFY(shakePending(*wm));
        test::runChain(*wm);
        QVERIFY(Fncts::DrapMenu);
    }

    // A stored 4-hole row whose pegs stand in slots 0 and 1 (as older
    // versions could leave it) shows only what slots 2 to 5 hold.
    void fourHoleRowShowsPegSlotsTwoToFive() {
        playTwoRows();
        for (int s = 0; s < kHoles; ++s) wm->EssaiReponse[s][0] = FicheBlack;
        wm->Initialisation(false, TireNouvelle);
        QCOMPARE(pegsOnBoard(*wm), 4 + 4);
    }

    // ---- documents handed over ---------------------------------------------------

    void documentHeldUntilStartUpEnds() {
        saveTo(path("first.brixolan"));
        playTwoRows();
        saveTo(path("second.brixolan"));
        test::startIdleGame(*wm);
        fp.reset();
        Fncts::AinitProg = false;
        App::get().Event_DocumentOpened(path("first.brixolan"));
        App::get().Event_DocumentOpened(path("second.brixolan"));
        QCOMPARE(wm->NoCoup, qint16(0)); // nothing opened yet
        Fncts::AinitProg = true;
        App::get().EvOpDoc(QString()); // the end of opening
        QCOMPARE(wm->NoCoup, qint16(2)); // the last one handed over
        QCOMPARE(App::get().FichPartie, path("second.brixolan"));
        test::runChain(*wm);
        // Held no more.
        test::startIdleGame(*wm);
        App::get().EvOpDoc(QString());
        QCOMPARE(wm->NoCoup, qint16(0));
    }

    void documentAfterStartUpAsksFirst() {
        playTwoRows();
        saveTo(path("mine.brixolan"));
        wm->Essai[3][2] = 1;
        wm->NoCoup = 3; // progress since
        fp.reset();
        fp.boxes.answers = {2}; // Annuler
        App::get().Event_DocumentOpened(path("mine.brixolan"));
        QCOMPARE(fp.boxes.lastText(), Localisation::Txt_EnrPartieEnCours());
        QCOMPARE(wm->NoCoup, qint16(3));
        fp.boxes.answers = {3}; // Ne pas enregistrer
        App::get().Event_DocumentOpened(path("mine.brixolan"));
        QCOMPARE(wm->NoCoup, qint16(2));
    }

    void documentRefused_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("busy");
        QTest::addColumn<bool>("message");
        QTest::newRow("board busy") << "g.brixolan" << "board" << true;
        QTest::newRow("gesture under way") << "g.brixolan" << "gesture" << true;
        QTest::newRow("folder") << "folder.brixolan" << "" << false;
        QTest::newRow("folder named in Latin-1") << RawPaths::text("dossier\xe9.brixolan") << "" << false;
        QTest::newRow("other extension") << "g.txt" << "" << false;
        QTest::newRow("only an extension") << ".brixolan" << "" << false;
    }
    void documentRefused() {
        QFETCH(QString, name);
        QFETCH(QString, busy);
        QFETCH(bool, message);
        playTwoRows();
        saveTo(path("g.brixolan"));
        QFile::copy(path("g.brixolan"), path("g.txt"));
        QFile::copy(path("g.brixolan"), path(".brixolan"));
        QDir().mkpath(path("folder.brixolan"));
        // By its bytes: Qt could not name a folder whose name is not UTF-8.
        const QByteArray latinFolder = RawPaths::bytes(path(RawPaths::text("dossier\xe9.brixolan")));
        QCOMPARE(::mkdir(latinFolder.constData(), 0700), 0);
        const auto removeLatinFolder = qScopeGuard([&] { ::rmdir(latinFolder.constData()); });
        test::startIdleGame(*wm);
        const auto secret = wm->Combinaison;
        fp.reset();
        if (busy == "board") Fncts::DrapMenu = false;
        if (busy == "gesture") App::get().OpEnCours = true;
        App::get().Event_DocumentOpened(path(name));
        QCOMPARE(fp.beeper.count, 1);
        QCOMPARE(fp.boxes.requests.size(), message ? 1 : 0);
        if (message) QCOMPARE(fp.boxes.lastText(), Localisation::Txt_OpEnCours());
        QCOMPARE(wm->NoCoup, qint16(0));
        // The game stays: the same secret, no new game's shake.
        QCOMPARE(wm->Combinaison, secret);
        QVERIFY(!shakePending(*wm));
        // Dropped, not opened once the board is idle again.
        Fncts::DrapMenu = true;
        App::get().OpEnCours = false;
        App::get().EvOpDoc(QString());
        QCOMPARE(wm->NoCoup, qint16(0));
    }

    void extensionInCapitals() {
        playTwoRows();
        saveTo(path("LOUD.BRIXOLAN"));
        test::startIdleGame(*wm);
        App::get().Event_DocumentOpened(path("LOUD.BRIXOLAN"));
        QCOMPARE(wm->NoCoup, qint16(2));
    }

    // A document arriving while the question of an earlier one is up is
    // refused, and the earlier one still opens with its own file.
    void documentDuringAnOpen() {
        playTwoRows();
        saveTo(path("a.brixolan"));
        wm->NoCoup = 3;
        fp.reset();
        fp.boxes.whileShown = [this](const DialogBoxRequest& r) -> std::optional<int> {
            if (r.message == Localisation::Txt_EnrPartieEnCours())
                App::get().Event_DocumentOpened(path("b.brixolan"));
            return 3;
        };
        App::get().Event_DocumentOpened(path("a.brixolan"));
        QCOMPARE(fp.boxes.requests.size(), 2);
        QCOMPARE(fp.boxes.requests.at(1).message, Localisation::Txt_OpEnCours());
        QCOMPARE(App::get().FichPartie, path("a.brixolan"));
        QCOMPARE(wm->NoCoup, qint16(2));
    }

    // A game opened (its busy second), a second document refused, and under
    // that box the open's last step makes the board idle: a third document
    // is refused too, by a beep alone (one refusal box at a time), and the
    // board is idle once the box has closed. A later refusal has its box.
    void chainEndingUnderARefusal() {
        playTwoRows();
        saveTo(path("first.brixolan"));
        saveTo(path("third.brixolan"));
        test::startIdleGame(*wm);
        fp.reset();
        App::get().Event_DocumentOpened(path("first.brixolan"));
        QVERIFY(!Fncts::DrapMenu);
        bool idleUnderTheBox = true;
        int stepsUnderTheBox = 0;
        fp.boxes.whileShown = [&](const DialogBoxRequest&) -> std::optional<int> {
            if (fp.boxes.requests.size() == 1) {
                stepsUnderTheBox = test::runChain(*wm);
                idleUnderTheBox = Fncts::DrapMenu;
                App::get().Event_DocumentOpened(path("third.brixolan"));
            }
            return std::nullopt;
        };
        App::get().Event_DocumentOpened(path("second.brixolan"));
        QVERIFY(stepsUnderTheBox > 0);
        QCOMPARE(idleUnderTheBox, false);
        QCOMPARE(fp.boxes.requests.size(), 1);
        QCOMPARE(fp.boxes.requests.at(0).message, Localisation::Txt_OpEnCours());
        QCOMPARE(fp.beeper.count, 2);
        QCOMPARE(App::get().FichPartie, path("first.brixolan"));
        QVERIFY(Fncts::DrapMenu);
        Fncts::DrapMenu = false;
        App::get().Event_DocumentOpened(path("third.brixolan"));
        QCOMPARE(fp.boxes.requests.size(), 2);
        QCOMPARE(fp.boxes.requests.at(1).message, Localisation::Txt_OpEnCours());
        QCOMPARE(fp.beeper.count, 3);
    }

    // ---- names as bytes ------------------------------------------------------------

    // A file name is bytes, which need not be UTF-8; its text keeps them all.
    void nameBytesComeBackWhole_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("utf8");
        QTest::newRow("ASCII") << QByteArray("/games/a b.brixolan") << true;
        QTest::newRow("UTF-8 of two, three and four bytes")
            << QByteArray("/\xc3\xa9\xe2\x82\xac\xf0\x9f\x8e\xb2") << true;
        QTest::newRow("Latin-1") << QByteArray("/caf\xe9 d'\xe9t\xe9") << false;
        QTest::newRow("overlong slash") << QByteArray("/\xc0\xaf") << false;
        QTest::newRow("encoded surrogate") << QByteArray("/\xed\xa0\x80\xed\xb2\x80") << false;
        QTest::newRow("past U+10FFFF") << QByteArray("/\xf4\x90\x80\x80") << false;
        QTest::newRow("cut sequence, then text") << QByteArray("/\xe2\x82x") << false;
        QTest::newRow("lone continuation bytes") << QByteArray("/\x80\xbf\xff\xfe") << false;
        QTest::newRow("line ends and a tab") << QByteArray("/two\nlines\r\t.brixolan") << true;
    }
    void nameBytesComeBackWhole() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, utf8);
        const QString text = RawPaths::text(bytes);
        QCOMPARE(RawPaths::bytes(text), bytes);
        if (utf8) QCOMPARE(text, QString::fromUtf8(bytes));
        else QVERIFY(text != QString::fromUtf8(bytes));
    }

    // A document named by bytes that are not UTF-8 (an old archive's Latin-1
    // name), or holding a line end, opens, for root and for an ordinary user
    // alike; one that leads to no game file says it cannot be read, never a
    // new game without a word.
    void documentNamedByItsBytes_data() {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QString>("what");
        QTest::addColumn<bool>("ordinaryUser"); // root reads every file
        const QByteArray latin1 = "caf\xe9 d'\xe9t\xe9.brixolan";
        QTest::newRow("Latin-1") << latin1 << "game" << false;
        QTest::newRow("Latin-1, an ordinary user") << latin1 << "game" << true;
        QTest::newRow("line end") << QByteArray("two\nlines.brixolan") << "game" << false;
        QTest::newRow("a lone byte and a line end") << QByteArray("\x80\n.brixolan") << "game" << false;
        QTest::newRow("a lone byte and a line end, an ordinary user")
            << QByteArray("\x80\n.brixolan") << "game" << true;
        QTest::newRow("Latin-1, unreadable") << QByteArray("cach\xe9.brixolan") << "unreadable" << true;
    }
    void documentNamedByItsBytes() {
        QFETCH(QByteArray, name);
        QFETCH(QString, what);
        QFETCH(bool, ordinaryUser);
        if (ordinaryUser && test::runningAsRoot()) {
            BRIXOLAN_VERIFY_ROW_AS_NOBODY();
            return;
        }
        const bool game = what == QLatin1String("game");
        playTwoRows();
        saveTo(path("plain.brixolan"));
        const QByteArray raw = QFile::encodeName(dir->path()) + '/' + name;
        // Qt could not name it to remove it.
        const auto removeRaw = qScopeGuard([&] { ::unlink(raw.constData()); });
        QCOMPARE(::rename(QFile::encodeName(path("plain.brixolan")).constData(), raw.constData()), 0);
        if (what == QLatin1String("unreadable")) QCOMPARE(::chmod(raw.constData(), 0), 0);
        test::startIdleGame(*wm);
        fp.reset();
        App::get().Event_DocumentOpened(RawPaths::text(raw));
        if (game) {
            QVERIFY(fp.boxes.requests.isEmpty());
            QCOMPARE(wm->NoCoup, qint16(2));
            QCOMPARE(RawPaths::bytes(App::get().FichPartie), raw);
        } else {
            QCOMPARE(fp.beeper.count, 1);
            QCOMPARE(fp.boxes.requests.size(), 1);
            QCOMPARE(fp.boxes.lastText(), Localisation::Txt_ErreurLectFich());
            QCOMPARE(wm->NoCoup, qint16(0));
            QVERIFY(shakePending(*wm));
        }
    }

    // A saved game opened where no descriptor is left (the limit at the
    // lowest number free, as a limit lowered during the game or a leak
    // leaves it): the box says so, never that the file cannot be read, and
    // the game in progress goes on, no new game drawn. Once descriptors are
    // back, the same file opens.
    void savedGameOpenedWithNoDescriptorLeft() {
        playTwoRows();
        const QString saved = path(QStringLiteral("saved.brixolan"));
        saveTo(saved);
        test::startIdleGame(*wm);
        const auto combination = wm->Combinaison;
        fp.reset();
        {
            struct rlimit before = {};
            QCOMPARE(::getrlimit(RLIMIT_NOFILE, &before), 0);
            const int lowestFree = ::dup(0);
            QVERIFY(lowestFree >= 0);
            ::close(lowestFree);
            const struct rlimit none = {rlim_t(lowestFree), before.rlim_max};
            const auto restore = qScopeGuard([&before] { ::setrlimit(RLIMIT_NOFILE, &before); });
            QCOMPARE(::setrlimit(RLIMIT_NOFILE, &none), 0);
            App::get().Event_DocumentOpened(saved);
        }
        QCOMPARE(fp.beeper.count, 1);
        QCOMPARE(fp.boxes.requests.size(), 1);
        QCOMPARE(fp.boxes.lastText(), Localisation::Txt_FichNonOuvert());
        QCOMPARE(wm->NoCoup, qint16(0));
        QVERIFY(wm->Combinaison == combination);
        QVERIFY(!shakePending(*wm));
        App::get().Event_DocumentOpened(saved);
        QCOMPARE(fp.boxes.requests.size(), 1);
        QCOMPARE(wm->NoCoup, qint16(2));
    }

    // Its name's bytes kept, UTF-8 or not.
    void droppedFileIsHandedOver_data() {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<bool>("ordinaryUser");
        QTest::newRow("UTF-8") << QByteArray("d\xc3\xa9pos\xc3\xa9 %20.brixolan") << false;
        QTest::newRow("Latin-1") << QByteArray("d\xe9pos\xe9.brixolan") << false;
        QTest::newRow("Latin-1, an ordinary user") << QByteArray("d\xe9pos\xe9.brixolan") << true;
    }
    void droppedFileIsHandedOver() {
        QFETCH(QByteArray, name);
        QFETCH(bool, ordinaryUser);
        if (ordinaryUser && test::runningAsRoot()) {
            BRIXOLAN_VERIFY_ROW_AS_NOBODY();
            return;
        }
        playTwoRows();
        saveTo(path("dropped.brixolan"));
        const QByteArray raw = QFile::encodeName(dir->path()) + '/' + name;
        const auto removeRaw = qScopeGuard([&] { ::unlink(raw.constData()); });
        QCOMPARE(::rename(QFile::encodeName(path("dropped.brixolan")).constData(), raw.constData()), 0);
        test::startIdleGame(*wm);
        wm->show();
        QMimeData data;
        data.setUrls({QUrl::fromEncoded("file://" + raw.toPercentEncoding("/"))});
        QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(wm, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(wm, &drop);
        QVERIFY(drop.isAccepted());
        QCoreApplication::processEvents(); // the hand-over runs once the drop is over
        QCOMPARE(wm->NoCoup, qint16(2));
        QCOMPARE(RawPaths::bytes(App::get().FichPartie), raw);
        wm->hide();
    }

    void cleanup() {
        Fncts::DrapMenu = true;
        App::get().OpEnCours = false;
        if (wm && wm->TimerDoEv()) wm->TimerDoEv()->stop();
    }
};

BRIXOLAN_TEST_MAIN(TestSavedGames)
#include "tst_savedgames.moc"
