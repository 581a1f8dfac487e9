#include "util/Platform.h"

#include "core/storage/RawPaths.h"
#include "core/values/TextParts.h"
#include "util/Localisation.h"
#include "audio/SoundBackend.h"
#include "util/Ticks.h"

#include <QApplication>
#include <QColorDialog>
#include <QCursor>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QListView>
#include <QMainWindow>
#include <QMessageBox>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QTreeView>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <thread>

namespace brixolan {

namespace {

// Nothing places a window without a parent on Wayland (the game places its
// boxes itself on X11): there the boxes, the colour picker and the file
// dialogs get the game's main window as their transient parent, and the
// compositor keeps them with it.
QWidget* transientParent() {
    if (!Platform::onWayland()) return nullptr;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (qobject_cast<QMainWindow*>(window) && window->isVisible()) return window;
    }
    return nullptr;
}

// ---- message boxes ----------------------------------------------------------

// Qt's box answers its close control with the escape button; ours answers
// with none of its buttons (0), like a box closed because the program quits.
class AnswerBox final : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void closeEvent(QCloseEvent* event) override { QDialog::closeEvent(event); }

    // Qt sizes a message box to its whole text, however tall: on a small
    // screen its buttons would lie out of reach. It keeps as much of its
    // text as leaves it within the screen's work area.
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event); // sizes the box to its text
        const QScreen* where = screen();
        if (!where) return;
        // The frame may not be known before the window is mapped: leave
        // at least a title bar's height for it.
        const int frame = qMax(frameGeometry().height() - geometry().height(),
                               style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this));
        const int room = where->availableGeometry().height() - frame;
        if (height() <= room) return;
        const QString whole = text();
        // The longest start of the text that fits (its first `fits`
        // characters, cut back to a line end), found by halving.
        qsizetype fits = 0, tooMany = whole.size();
        while (tooMany - fits > 1) {
            const qsizetype mid = (fits + tooMany) / 2;
            setText(cutAt(whole, mid)); // resizes the box
            if (height() <= room)
                fits = mid;
            else
                tooMany = mid;
        }
        setText(cutAt(whole, fits));
        adjustPosition(parentWidget()); // placed while it was taller
    }

private:
    static QString cutAt(const QString& text, qsizetype end) {
        const qsizetype lineEnd = end > 0 ? text.lastIndexOf(QLatin1Char('\n'), end - 1) : -1;
        return Fncts::CutWithEllipsis(text, lineEnd > 0 ? lineEnd : end);
    }
};

class QtMessageBoxes final : public IMessageBoxes {
public:
    int dialogBox(const DialogBoxRequest& request) override {
        AnswerBox box(transientParent());
        box.setWindowModality(Qt::ApplicationModal);
        box.setWindowTitle(QString());
        switch (request.icon) {
        case 0:
            box.setIcon(QMessageBox::Information);
            break;
        case 1:
            box.setIcon(QMessageBox::Warning);
            break;
        case 2:
            box.setIcon(QMessageBox::Question);
            break;
        case 3:
            box.setIcon(QMessageBox::Critical);
            break;
        default:
            box.setIcon(QMessageBox::NoIcon);
            break;
        }
        box.setText(request.message);
        box.setTextFormat(Qt::PlainText);

        QAbstractButton* action = request.actionCaption.isEmpty()
                                      ? box.addButton(QMessageBox::Ok)
                                      : box.addButton(request.actionCaption, QMessageBox::AcceptRole);
        QAbstractButton* cancel = nullptr;
        QAbstractButton* alternate = nullptr;
        if (!request.cancelCaption.isEmpty())
            cancel = box.addButton(request.cancelCaption, QMessageBox::RejectRole);
        if (!request.alternateCaption.isEmpty())
            alternate = box.addButton(request.alternateCaption, QMessageBox::DestructiveRole);
        box.setDefaultButton(qobject_cast<QPushButton*>(action));
        // Escape answers "cancel" when there is one; otherwise Qt's choice.
        if (cancel) box.setEscapeButton(cancel);

        box.exec();
        QAbstractButton* pressed = box.clickedButton();
        if (pressed && pressed == action) return 1;
        if (pressed && pressed == cancel) return 2;
        if (pressed && pressed == alternate) return 3;
        return 0;
    }

    void plainMessage(const QString& text) override {
        QMessageBox box(transientParent());
        box.setWindowModality(Qt::ApplicationModal);
        box.setTextFormat(Qt::PlainText);
        box.setText(text);
        box.addButton(QMessageBox::Ok);
        box.exec();
    }
};

// ---- beep and clock ---------------------------------------------------------

class QtBeeper final : public IBeeper {
public:
    // Silent where the desktop has no bell (Wayland, offscreen).
    void beep() override { QApplication::beep(); }
};

class QtClock final : public IClock {
public:
    QtClock() { m_timer.start(); }
    qint64 ticks() override { return Ticks::atMs(m_timer.elapsed()); }
    void sleepUntil(qint64 tick) override {
        // In slices of at most one tick, the time left read again after each.
        constexpr qint64 oneTickNs = 1'000'000'000 / 60;
        for (qint64 left = nsUntil(tick); left > 0; left = nsUntil(tick))
            std::this_thread::sleep_for(std::chrono::nanoseconds(qMin(left, oneTickNs)));
    }
    void runUntil(QEventLoop& loop, qint64 tick, QEventLoop::ProcessEventsFlags flags) override {
        const qint64 left = nsUntil(tick);
        if (left <= 0) return;
        QTimer bound;
        bound.setSingleShot(true);
        bound.setTimerType(Qt::PreciseTimer);
        QObject::connect(&bound, &QTimer::timeout, &loop, &QEventLoop::quit);
        bound.start(int((left + 999'999) / 1'000'000));
        loop.exec(flags);
    }
    QDateTime now() override { return QDateTime::currentDateTime(); }

private:
    // Time left until ticks() reads `tick`: that tick's first whole ms.
    qint64 nsUntil(qint64 tick) const { return Ticks::firstMs(tick) * 1'000'000 - m_timer.nsecsElapsed(); }

    QElapsedTimer m_timer;
};

// ---- URLs, colours, files ---------------------------------------------------

class QtUrlOpener final : public IUrlOpener {
public:
    bool openUrl(const QUrl& url) override { return QDesktopServices::openUrl(url); }
};

class QtColorPicker final : public IColorPicker {
public:
    bool pickColor(const QColor& initial, const QString& title, QColor& chosen) override {
        const QColor c = QColorDialog::getColor(initial, transientParent(), title);
        if (!c.isValid()) return false;
        chosen = c;
        return true;
    }
};

// Qt's own file dialog sizes its detail view's columns for English samples
// ("128.88 GB"): a longer header (Spanish "Última modificación", Italian
// "Dimensione") is cut. When it shows, each column takes at least its
// header's width and the dialog widens until every column is in view; on a
// screen too narrow for that, the names' column gives up what it can spare.
class HeadersShownWhole final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) fit(static_cast<QFileDialog*>(watched));
        return false;
    }

private:
    static void fit(QFileDialog* dialog) {
        auto* tree = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
        if (!tree) return; // a native dialog
        QHeaderView* header = tree->header();
        int needed = tree->verticalScrollBar()->sizeHint().width();
        for (int i = 0; i < header->count(); ++i) {
            if (header->isSectionHidden(i)) continue;
            header->resizeSection(i, std::max(header->sectionSize(i), header->sectionSizeHint(i)));
            needed += header->sectionSize(i);
        }
        // The view shown now (detail or list) has the room the columns get.
        QAbstractScrollArea* shown = tree;
        if (auto* list = dialog->findChild<QListView*>(QStringLiteral("listView"));
            list && !tree->isVisible())
            shown = list;
        int missing = needed - shown->maximumViewportSize().width();
        if (missing <= 0) return;
        int wider = missing;
        if (const QScreen* where = dialog->screen())
            wider = std::clamp(where->availableGeometry().width() - dialog->width(), 0, missing);
        dialog->resize(dialog->width() + wider, dialog->height());
        missing -= wider;
        if (missing > 0 && !header->isSectionHidden(0))
            header->resizeSection(0, std::max(header->sectionSizeHint(0), header->sectionSize(0) - missing));
    }
};

class QtFileDialogs final : public IFileDialogs {
public:
    QString openFile(const QString& title, const QString& startDir, const QString& filter) override {
        const std::unique_ptr<QFileDialog> dialog = Platform::newOpenDialog(title, startDir, filter);
        if (dialog->exec() != QDialog::Accepted) return {};
        return dialog->selectedFiles().value(0);
    }
    QString saveFile(const QString& title, const QString& startPath, const QString& filter) override {
        const std::unique_ptr<QFileDialog> dialog = Platform::newSaveDialog(title, startPath, filter);
        if (dialog->exec() != QDialog::Accepted) return {};
        return dialog->selectedFiles().value(0);
    }
    bool revealInFileBrowser(const QString& path) override {
        // Linux file browsers have no common "select this item" call: open its folder.
        // Its name's bytes, as the system has them: a folder named in Latin-1
        // is still found, and reaches the browser as its own bytes.
        const QString folder = RawPaths::isFolder(path) ? path : QFileInfo(path).absolutePath();
        return QDesktopServices::openUrl(
            QUrl::fromEncoded("file://" + RawPaths::bytes(folder).toPercentEncoding("/")));
    }
};

// ---- display and input ------------------------------------------------------

class QtDisplay final : public IDisplay {
public:
    QList<QRect> screenGeometries() override {
        QList<QRect> out;
        if (QScreen* primary = QGuiApplication::primaryScreen()) out.append(primary->geometry());
        for (QScreen* s : QGuiApplication::screens())
            if (s != QGuiApplication::primaryScreen()) out.append(s->geometry());
        return out;
    }
    QRect availableGeometryFor(const QWidget* widget) override {
        QScreen* s = widget ? widget->screen() : nullptr;
        if (!s) s = QGuiApplication::primaryScreen();
        return s ? s->availableGeometry() : QRect();
    }
    qreal scaleFactorFor(const QWidget* widget) override {
        if (widget) return widget->devicePixelRatioF();
        QScreen* s = QGuiApplication::primaryScreen();
        return s ? s->devicePixelRatio() : 1.0;
    }
    bool darkMode() override {
        // Qt 6.4 has no colour-scheme query: judge the window background.
        return QGuiApplication::palette().color(QPalette::Window).lightness() < 128;
    }
};

class QtInputState final : public IInputState {
public:
    Qt::KeyboardModifiers modifiers() override { return QGuiApplication::queryKeyboardModifiers(); }
    QPoint mousePosition() override { return QCursor::pos(); }
};

// ---- the installed set ------------------------------------------------------

template <typename Interface, typename QtImpl> struct Seam {
    Interface* installed = nullptr;
    Interface& get() {
        if (installed) return *installed;
        static QtImpl qtImpl;
        return qtImpl;
    }
};

Seam<IMessageBoxes, QtMessageBoxes> g_messageBoxes;
Seam<IBeeper, QtBeeper> g_beeper;
Seam<IClock, QtClock> g_clock;
Seam<ISoundBackend, ModuleSoundBackend> g_soundBackend;
Seam<IUrlOpener, QtUrlOpener> g_urlOpener;
Seam<IColorPicker, QtColorPicker> g_colorPicker;
Seam<IFileDialogs, QtFileDialogs> g_fileDialogs;
Seam<IDisplay, QtDisplay> g_display;
Seam<IInputState, QtInputState> g_inputState;

} // namespace

namespace Platform {

bool onWayland() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

std::unique_ptr<QFileDialog> newSaveDialog(const QString& title, const QString& startPath, const QString& filter) {
    // QFileDialog::getSaveFileName's steps, but for the question about an
    // existing file: the caller completes the name and asks its own, in the
    // game's words, about the completed one, whatever the dialog (Qt's
    // asked only about a name typed with the extension, and in Qt's words;
    // GTK's chooser asks nothing either with this option). No default
    // suffix: Qt would add it after a native dialog has closed.
    const QFileInfo start(startPath);
    auto dialog = std::make_unique<QFileDialog>(transientParent(), title,
                                                start.isDir() ? start.absoluteFilePath() : start.absolutePath(), filter);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setOption(QFileDialog::DontConfirmOverwrite);
    if (!start.isDir()) dialog->selectFile(start.fileName());
    // The game's own word, which Qt's and GTK's dialogs take in place of
    // theirs (Qt's Polish differs from the game's). No access key: GTK would
    // show the "&".
    dialog->setLabelText(QFileDialog::Accept, Localisation::Btn_Enreg());
    dialog->installEventFilter(new HeadersShownWhole(dialog.get()));
    return dialog;
}

std::unique_ptr<QFileDialog> newOpenDialog(const QString& title, const QString& startDir,
                                           const QString& filter) {
    // QFileDialog::getOpenFileName's steps. The game has no word of its own
    // for opening: the dialog keeps the desktop's.
    auto dialog = std::make_unique<QFileDialog>(transientParent(), title, startDir, filter);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->installEventFilter(new HeadersShownWhole(dialog.get()));
    return dialog;
}

IMessageBoxes& messageBoxes() {
    return g_messageBoxes.get();
}
IBeeper& beeper() {
    return g_beeper.get();
}
IClock& clock() {
    return g_clock.get();
}
ISoundBackend& soundBackend() {
    return g_soundBackend.get();
}
IUrlOpener& urlOpener() {
    return g_urlOpener.get();
}
IColorPicker& colorPicker() {
    return g_colorPicker.get();
}
IFileDialogs& fileDialogs() {
    return g_fileDialogs.get();
}
IDisplay& display() {
    return g_display.get();
}
IInputState& inputState() {
    return g_inputState.get();
}

void install(IMessageBoxes* impl) {
    g_messageBoxes.installed = impl;
}
void install(IBeeper* impl) {
    g_beeper.installed = impl;
}
void install(IClock* impl) {
    g_clock.installed = impl;
}
void install(ISoundBackend* impl) {
    g_soundBackend.installed = impl;
}
void install(IUrlOpener* impl) {
    g_urlOpener.installed = impl;
}
void install(IColorPicker* impl) {
    g_colorPicker.installed = impl;
}
void install(IFileDialogs* impl) {
    g_fileDialogs.installed = impl;
}
void install(IDisplay* impl) {
    g_display.installed = impl;
}
void install(IInputState* impl) {
    g_inputState.installed = impl;
}

} // namespace Platform

} // namespace brixolan
