#pragma once

// Platform seams: every place where the game touches the desktop (message
// boxes, the beep, the clock, URLs, the colour picker, file dialogs,
// displays, the keyboard state) goes through one of these interfaces; the
// sounds' seam is the audio's own (audio/SoundBackendSeam.h). Each accessor
// returns the Qt implementation (util/QtPlatform.h, one file each) unless
// another was installed; tests install fakes (tests/common) so that no modal
// box or real wait can hang them.

#include <QColor>
#include <QDateTime>
#include <QEventLoop>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <memory>

class QFileDialog;
class QWidget;

namespace brixolan {

// What Fncts::MyDialogBox asks of the platform.
struct DialogBoxRequest {
    QString message;
    QString explanation;
    QString actionCaption;
    QString cancelCaption;    // empty: no cancel button
    QString alternateCaption; // empty: no alternate button
    int icon = 0;             // TypDiag value
    // Return and Escape answer "cancel"; the action takes its button or
    // its access key. Otherwise the action is the default.
    bool cancelByDefault = false;
    bool textSelectable = false; // the text can be selected and copied
};

class IMessageBoxes {
public:
    virtual ~IMessageBoxes() = default;
    // Shows the program's modal message box (request.message is the whole text
    // shown); returns 1 (action), 2 (cancel), 3 (alternate) or 0 (none of them).
    virtual int dialogBox(const DialogBoxRequest& request) = 0;
    // Shows the platform's plain box with one OK button and the whole text.
    virtual void plainMessage(const QString& text) = 0;
};

class IBeeper {
public:
    virtual ~IBeeper() = default;
    virtual void beep() = 0;
};

class IClock {
public:
    virtual ~IClock() = default;
    // Ticks of 1/60 second since an arbitrary origin.
    virtual qint64 ticks() = 0;
    // Blocks the thread, handling no event, until ticks() reaches `tick`.
    virtual void sleepUntil(qint64 tick) = 0;
    // Runs `loop` with `flags` until it quits or ticks() reaches `tick`,
    // whichever comes first; the thread sleeps while no event comes.
    virtual void runUntil(QEventLoop& loop, qint64 tick, QEventLoop::ProcessEventsFlags flags) = 0;
    virtual QDateTime now() = 0;
};

class IUrlOpener {
public:
    virtual ~IUrlOpener() = default;
    // Hands `url` to the desktop's program for it; `notOpened` runs, at once
    // or later from the event loop, when no program could open it.
    virtual void openUrl(const QUrl& url, std::function<void()> notOpened) = 0;
};

class IColorPicker {
public:
    virtual ~IColorPicker() = default;
    // Returns true and sets `chosen` when the user picked a colour.
    virtual bool pickColor(const QColor& initial, const QString& title, QColor& chosen) = 0;
};

class IFileDialogs {
public:
    virtual ~IFileDialogs() = default;
    // Empty string when cancelled.
    virtual QString openFile(const QString& title, const QString& startDir, const QString& filter) = 0;
    // The name as the user chose it, the dialog asking nothing about an
    // existing file: the caller completes a bare name and asks about it.
    virtual QString saveFile(const QString& title, const QString& startPath, const QString& filter) = 0;
    virtual bool revealInFileBrowser(const QString& path) = 0;
};

class IDisplay {
public:
    virtual ~IDisplay() = default;
    // Full geometry of every display, display 0 first (the primary one).
    virtual QList<QRect> screenGeometries() = 0;
    // Available (work-area) geometry of the display that holds `widget`, or the primary one.
    virtual QRect availableGeometryFor(const QWidget* widget) = 0;
    virtual qreal scaleFactorFor(const QWidget* widget) = 0;
    virtual bool darkMode() = 0;
};

class IInputState {
public:
    virtual ~IInputState() = default;
    virtual Qt::KeyboardModifiers modifiers() = 0;
    virtual QPoint mousePosition() = 0;
};

// The installed implementations.
namespace Platform {
IMessageBoxes& messageBoxes();
IBeeper& beeper();
IClock& clock();
IUrlOpener& urlOpener();
IColorPicker& colorPicker();
IFileDialogs& fileDialogs();
IDisplay& display();
IInputState& inputState();

// True on Qt's Wayland plugins, where the compositor places every window
// itself and never says where.
bool onWayland();
// Nothing places a window without a parent on Wayland (the game places its
// boxes itself on X11): there the boxes, the colour picker and the file
// dialogs get the game's main window as their transient parent, and the
// compositor keeps them with it. nullptr elsewhere.
QWidget* transientParent();

// The Qt dialogs that fileDialogs().saveFile and openFile show, set up and
// not shown (util/QtFileDialogs.cpp).
std::unique_ptr<QFileDialog> newSaveDialog(const QString& title, const QString& startPath,
                                           const QString& filter);
std::unique_ptr<QFileDialog> newOpenDialog(const QString& title, const QString& startDir,
                                           const QString& filter);

// Installing nullptr puts the Qt implementation back. The caller keeps ownership.
void install(IMessageBoxes* impl);
void install(IBeeper* impl);
void install(IClock* impl);
void install(IUrlOpener* impl);
void install(IColorPicker* impl);
void install(IFileDialogs* impl);
void install(IDisplay* impl);
void install(IInputState* impl);
} // namespace Platform

} // namespace brixolan
