#pragma once

// Fakes of the platform seams: scripted message-box answers with recorded
// texts, counted beeps, a clock that only moves when told (or when a wait
// sleeps or runs its event loop), recorded sound plays and volumes, and
// scripted URL opener, colour picker, file dialogs, displays and keyboard
// state.
//
// Every test executable gets one FakePlatform, installed by
// BRIXOLAN_TEST_MAIN; reach it with FakePlatform::instance():
//
//   auto& fp = brixolan::test::FakePlatform::instance();
//   fp.boxes.answers = {3};                 // next MyDialogBox answers "alternate"
//   ... run the code ...
//   QCOMPARE(fp.boxes.requests.last().message, expectedText);
//   QCOMPARE(fp.beeper.count, 1);
//   fp.reset();                             // between tests (init())

#include "audio/SoundBackendSeam.h"
#include "util/Platform.h"

#include <QColor>
#include <QDateTime>
#include <QList>
#include <QStringList>
#include <functional>
#include <optional>

namespace brixolan::test {

class FakeMessageBoxes final : public IMessageBoxes {
public:
    // Answers of the next MyDialogBox calls, first first; 1 once it is empty.
    QList<int> answers;
    // Every box asked for, in order (the text as shown: explanation folded in).
    QList<DialogBoxRequest> requests;
    // Every plain (developer) message, whole.
    QStringList plainTexts;
    // Runs while the box is "up", before it answers (read flags, open a
    // nested box...). Its result, when set, replaces the scripted answer.
    std::function<std::optional<int>(const DialogBoxRequest&)> whileShown;
    // Runs while a plain message is "up".
    std::function<void(const QString&)> whilePlainShown;

    int dialogBox(const DialogBoxRequest& request) override;
    void plainMessage(const QString& text) override;

    // Text of the last box, empty when none was shown.
    QString lastText() const { return requests.isEmpty() ? QString() : requests.last().message; }
    void clear();
};

class FakeBeeper final : public IBeeper {
public:
    int count = 0;
    QList<qint64> ticksOfBeeps; // fake clock reading at each beep
    void beep() override;
    void clear() {
        count = 0;
        ticksOfBeeps.clear();
    }
};

class FakeClock final : public IClock {
public:
    qint64 currentTicks = 1000;
    // How far the clock moves at each step of a wait: a sleep moves it step
    // by step to its end, an event loop one step per pass.
    qint64 ticksPerStep = 1;
    // The tick each sleep was asked to end at, in order.
    QList<qint64> sleeps;
    // Runs at every step of a wait, after the clock moved (watch what a wait
    // leaves on screen, change the state mid-wait...).
    std::function<void()> onStep;
    // What now() answers; moves only when a test sets it (not with the ticks).
    QDateTime dateTime = QDateTime(QDate(2026, 1, 15), QTime(12, 0), Qt::UTC);

    // A wait that spins on this clock would never end: after a million
    // readings in a row with the clock standing still, the test stops.
    qint64 ticks() override;
    void sleepUntil(qint64 tick) override;
    // One step per pass of the loop; the sounds report their end as the
    // clock passes it, as the sound library does from the event loop.
    void runUntil(QEventLoop& loop, qint64 tick, QEventLoop::ProcessEventsFlags flags) override;
    QDateTime now() override { return dateTime; }
    void advance(qint64 ticks) {
        currentTicks += ticks;
        m_readsStill = 0;
    }
    void clear();

private:
    void step();
    qint64 m_readsStill = 0; // readings since the clock last moved
};

class FakeSoundBackend;

class FakeSoundVoice final : public ISoundVoice {
public:
    FakeSoundVoice(FakeSoundBackend* backend, QString path, int id);
    ~FakeSoundVoice() override;
    bool play() override;
    void stop() override;
    bool isPlaying() const override;
    void onPlayingChanged(std::function<void()> handler) override { m_onPlayingChanged = std::move(handler); }
    void setVolume(int volume0to100) override { m_volume = volume0to100; }
    int durationMs() const override { return m_durationMs; }
    // A voice of its own on the same path; none while failOpen is set.
    std::unique_ptr<ISoundVoice> copy() const override;

    const QString& path() const { return m_path; }
    int id() const { return m_id; }
    int volume() const { return m_volume; }
    // Force the playing state (e.g. a sound that never reports its end).
    void setPlaying(bool playing) { m_playing = playing; }
    // The backend is going away (sounds cached in statics outlive the fakes).
    void detach() { m_backend = nullptr; }
    // Calls the handler when the playing state differs from the one last reported.
    void reportChange();

private:
    FakeSoundBackend* m_backend;
    QString m_path;
    int m_id;
    int m_volume = 100;
    int m_durationMs;
    bool m_playing = false;
    bool m_reportedPlaying = false;
    qint64 m_startTicks = 0;
    std::function<void()> m_onPlayingChanged;
};

class FakeSoundBackend final : public ISoundBackend {
public:
    struct Play {
        QString path;
        QString name; // file name without folder and ".wav"
        int volume;
        int voiceId; // which voice: a copy has its own id
        qint64 tick;
    };
    QList<Play> plays;
    // Every voice opened, by id (1, 2, ...); owned by its Sound.
    QList<FakeSoundVoice*> voices;
    // Paths (or bare names) that fail to open: missing or unreadable files.
    QStringList missing;
    // When set, open() fails for every path, and no copy can be made.
    bool failOpen = false;
    // When set, every play() is refused (a device error).
    bool refusePlay = false;
    // Length given to every new voice.
    int durationMs = 500;
    // When true, a voice stops by itself once the fake clock passes its length;
    // when false it plays until stopped.
    bool finishByClock = true;
    // How many times the sound output was opened ahead.
    int outputOpens = 0;

    ~FakeSoundBackend() override;
    void openOutput() override { ++outputOpens; }
    std::unique_ptr<ISoundVoice> open(const QString& wavPath) override;
    QStringList playedNames() const;
    void forget(FakeSoundVoice* voice) { voices.removeOne(voice); }
    // Every voice whose playing state changed reports it.
    void reportChanges();
    void clear();
};

class FakeUrlOpener final : public IUrlOpener {
public:
    QList<QUrl> opened;
    bool result = true; // false: no program could open it, said at once
    void openUrl(const QUrl& url, std::function<void()> notOpened) override {
        opened.append(url);
        if (!result && notOpened) notOpened();
    }
};

class FakeColorPicker final : public IColorPicker {
public:
    struct Request {
        QColor initial;
        QString title;
    };
    QList<Request> requests;
    // The colour the user picks; invalid = the user cancels.
    QColor answer;
    bool pickColor(const QColor& initial, const QString& title, QColor& chosen) override;
};

class FakeFileDialogs final : public IFileDialogs {
public:
    struct Request {
        bool save;
        QString title;
        QString start;
        QString filter;
    };
    QList<Request> requests;
    // Answers of the next dialogs, first first; "" (cancel) once empty. Given
    // back as they are, as by a dialog that adds no suffix of its own.
    QStringList openAnswers;
    QStringList saveAnswers;
    QStringList revealed;
    // Runs while a dialog is "up", before it answers.
    std::function<void()> whileShown;
    QString openFile(const QString& title, const QString& startDir, const QString& filter) override;
    QString saveFile(const QString& title, const QString& startPath, const QString& filter) override;
    bool revealInFileBrowser(const QString& path) override {
        revealed.append(path);
        return true;
    }
};

class FakeDisplay final : public IDisplay {
public:
    QList<QRect> screens{QRect(0, 0, 1920, 1080)};
    // Work area of display 0; empty = its whole geometry.
    QRect available;
    qreal scale = 1.0;
    bool dark = false;
    QList<QRect> screenGeometries() override { return screens; }
    QRect availableGeometryFor(const QWidget*) override;
    qreal scaleFactorFor(const QWidget*) override { return scale; }
    bool darkMode() override { return dark; }
};

class FakeInputState final : public IInputState {
public:
    Qt::KeyboardModifiers mods = Qt::NoModifier;
    QPoint mouse;
    Qt::KeyboardModifiers modifiers() override { return mods; }
    QPoint mousePosition() override { return mouse; }
};

class FakePlatform {
public:
    FakePlatform();
    ~FakePlatform();
    FakePlatform(const FakePlatform&) = delete;
    FakePlatform& operator=(const FakePlatform&) = delete;

    // Installs every fake in place of the Qt implementations.
    void install();
    // Puts every fake back to its start state (scripts, records, clock,
    // display) and clears the sound player's burst state.
    void reset();

    // The fakes of the running test executable.
    static FakePlatform& instance();

    FakeMessageBoxes boxes;
    FakeBeeper beeper;
    FakeClock clock;
    FakeSoundBackend sounds;
    FakeUrlOpener urls;
    FakeColorPicker colors;
    FakeFileDialogs files;
    FakeDisplay display;
    FakeInputState input;
};

} // namespace brixolan::test
