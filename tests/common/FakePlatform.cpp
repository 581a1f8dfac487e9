/*
 * Fakes of the platform seams that record what the code under test asks for and answer from
 * scripts set by the test. One FakePlatform is reached through a single global pointer, which the
 * constructor and install() set. The beeper, voices and clock runner read the fake clock through
 * that pointer, so each beep and play is stamped with the current tick. Sounds end only as the
 * clock moves: a voice counts as playing until the clock passes its length, and reportChanges()
 * turns that into a call to its handler.
 */
#include "FakePlatform.h"

#include "audio/SoundPlay.h"

#include <QFileInfo>

namespace brixolan::test {

namespace {
// Cleared only by the destructor of the FakePlatform it points to; instance() asserts that it is
// set.
FakePlatform* g_instance = nullptr;
}

// ---- message boxes ----

int FakeMessageBoxes::dialogBox(const DialogBoxRequest& request) {
    requests.append(request);
    // The scripted answer is taken before whileShown runs, so a nested box opened from whileShown
    // takes the next one: with answers {3, 2}, the outer box gets 3 and the nested box gets 2. An
    // empty list answers 1.
    const int scripted = answers.isEmpty() ? 1 : answers.takeFirst();
    if (whileShown) {
        // A whileShown that returns nullopt keeps the scripted answer.
        if (std::optional<int> answer = whileShown(request)) return *answer;
    }
    return scripted;
}

void FakeMessageBoxes::plainMessage(const QString& text) {
    plainTexts.append(text);
    if (whilePlainShown) whilePlainShown(text);
}

void FakeMessageBoxes::clear() {
    answers.clear();
    requests.clear();
    plainTexts.clear();
    whileShown = nullptr;
    whilePlainShown = nullptr;
}

// ---- beep and clock ----

void FakeBeeper::beep() {
    ++count;
    ticksOfBeeps.append(FakePlatform::instance().clock.currentTicks);
}

qint64 FakeClock::ticks() {
    // step() and advance() reset this count, so only readings with the clock standing still add
    // up.
    if (++m_readsStill > 1'000'000) qFatal("FakeClock: a wait spins on the clock instead of asking it to sleep");
    return currentTicks;
}

void FakeClock::step() {
    currentTicks += ticksPerStep;
    m_readsStill = 0;
    if (onStep) onStep();
}

void FakeClock::sleepUntil(qint64 tick) {
    sleeps.append(tick);
    // The clock moves by whole steps, so it can pass the tick: from 1000 with ticksPerStep 3,
    // sleepUntil(1005) ends at 1006.
    while (currentTicks < tick)
        step();
}

void FakeClock::runUntil(QEventLoop& loop, qint64 tick, QEventLoop::ProcessEventsFlags flags) {
    // Each pass is a posted call, not a timer: the storm holds back every
    // timer but its own.
    QObject stepper;
    // The lambda reposts itself through its own reference, one step per pass of the loop, and
    // quits the loop once the tick is reached. After each step the sounds report, so a voice whose
    // length has passed calls its handler from inside the loop.
    std::function<void()> pass = [&] {
        if (currentTicks >= tick) return loop.quit();
        step();
        FakePlatform::instance().sounds.reportChanges();
        QMetaObject::invokeMethod(&stepper, pass, Qt::QueuedConnection);
    };
    QMetaObject::invokeMethod(&stepper, pass, Qt::QueuedConnection);
    loop.exec(flags);
}

void FakeClock::clear() {
    currentTicks = 1000;
    ticksPerStep = 1;
    sleeps.clear();
    onStep = nullptr;
    m_readsStill = 0;
    // Same start state as the member initialisers.
    dateTime = QDateTime(QDate(2026, 1, 15), QTime(12, 0), Qt::UTC);
}

// ---- sounds ----

FakeSoundVoice::FakeSoundVoice(FakeSoundBackend* backend, QString path, int id)
    : m_backend(backend), m_path(std::move(path)), m_id(id), m_durationMs(backend->durationMs) {}

FakeSoundVoice::~FakeSoundVoice() {
    if (m_backend) m_backend->forget(this);
}

bool FakeSoundVoice::play() {
    // A refused play leaves the voice stopped and records no play.
    if (!m_backend || m_backend->refusePlay) return false;
    m_playing = true;
    m_startTicks = FakePlatform::instance().clock.currentTicks;
    m_backend->plays.append({m_path, QFileInfo(m_path).completeBaseName(), m_volume, m_id, m_startTicks});
    reportChange();
    return true;
}

void FakeSoundVoice::stop() {
    m_playing = false;
    reportChange();
}

void FakeSoundVoice::reportChange() {
    const bool playing = isPlaying();
    // The handler fires once per change, although isPlaying() turns false silently as the clock
    // passes the voice's length.
    if (playing == m_reportedPlaying) return;
    m_reportedPlaying = playing;
    if (m_onPlayingChanged) m_onPlayingChanged();
}

bool FakeSoundVoice::isPlaying() const {
    if (!m_playing || !m_backend) return false;
    if (!m_backend->finishByClock) return true;
    // The length in ticks at 60 per second, rounded up: 500 ms gives (30000 + 999) / 1000 = 30
    // ticks, and 10 ms gives 1.
    const qint64 lengthTicks = (qint64(m_durationMs) * 60 + 999) / 1000;
    return FakePlatform::instance().clock.currentTicks < m_startTicks + lengthTicks;
}

std::unique_ptr<ISoundVoice> FakeSoundVoice::copy() const {
    if (!m_backend || m_backend->failOpen) return nullptr;
    // Going through open() means a missing path also fails here, and the copy gets a fresh id.
    return m_backend->open(m_path);
}

FakeSoundBackend::~FakeSoundBackend() {
    // Voices can outlive the backend, so each one is detached and will not call forget() on it
    // later.
    for (FakeSoundVoice* v : voices)
        v->detach();
}

std::unique_ptr<ISoundVoice> FakeSoundBackend::open(const QString& wavPath) {
    if (failOpen || missing.contains(wavPath) || missing.contains(QFileInfo(wavPath).completeBaseName()))
        return nullptr;
    // The counter is shared by every backend and is never reset by clear(), so ids keep rising
    // across the tests of one executable.
    static int nextId = 0;
    auto voice = std::make_unique<FakeSoundVoice>(this, wavPath, ++nextId);
    voices.append(voice.get());
    return voice;
}

void FakeSoundBackend::reportChanges() {
    // The loop walks a copy because a handler may destroy a voice, whose destructor removes it
    // from voices.
    for (FakeSoundVoice* v : QList<FakeSoundVoice*>(voices))
        v->reportChange();
}

QStringList FakeSoundBackend::playedNames() const {
    QStringList names;
    for (const Play& p : plays)
        names.append(p.name);
    return names;
}

void FakeSoundBackend::clear() {
    plays.clear();
    missing.clear();
    failOpen = false;
    refusePlay = false;
    durationMs = 500;
    finishByClock = true;
    outputOpens = 0;
    // Voices stay in the list because their Sounds own them; stopping them reports the change to
    // any voice that was playing.
    for (FakeSoundVoice* v : voices)
        v->stop();
}

// ---- colours, files, display ----

bool FakeColorPicker::pickColor(const QColor& initial, const QString& title, QColor& chosen) {
    requests.append({initial, title});
    // An invalid answer stands for a cancel and leaves chosen as it was.
    if (!answer.isValid()) return false;
    chosen = answer;
    return true;
}

QString FakeFileDialogs::openFile(const QString& title, const QString& startDir, const QString& filter) {
    requests.append({false, title, startDir, filter});
    if (whileShown) whileShown();
    return openAnswers.isEmpty() ? QString() : openAnswers.takeFirst();
}

QString FakeFileDialogs::saveFile(const QString& title, const QString& startPath, const QString& filter) {
    requests.append({true, title, startPath, filter});
    if (whileShown) whileShown();
    return saveAnswers.isEmpty() ? QString() : saveAnswers.takeFirst();
}

QRect FakeDisplay::availableGeometryFor(const QWidget*) {
    if (!available.isEmpty()) return available;
    // With no screens at all, the result is an empty rectangle.
    return screens.isEmpty() ? QRect() : screens.first();
}

// ---- the set ----

FakePlatform::FakePlatform() {
    g_instance = this;
}

FakePlatform::~FakePlatform() {
    // A FakePlatform that has since taken over keeps its fakes installed.
    if (g_instance != this) return;
    // Each cast picks the install overload of one seam.
    Platform::install(static_cast<IMessageBoxes*>(nullptr));
    Platform::install(static_cast<IBeeper*>(nullptr));
    Platform::install(static_cast<IClock*>(nullptr));
    Platform::install(static_cast<ISoundBackend*>(nullptr));
    Platform::install(static_cast<IUrlOpener*>(nullptr));
    Platform::install(static_cast<IColorPicker*>(nullptr));
    Platform::install(static_cast<IFileDialogs*>(nullptr));
    Platform::install(static_cast<IDisplay*>(nullptr));
    Platform::install(static_cast<IInputState*>(nullptr));
    g_instance = nullptr;
}

void FakePlatform::install() {
    g_instance = this;
    Platform::install(&boxes);
    Platform::install(&beeper);
    Platform::install(&clock);
    Platform::install(&sounds);
    Platform::install(&urls);
    Platform::install(&colors);
    Platform::install(&files);
    Platform::install(&display);
    Platform::install(&input);
}

void FakePlatform::reset() {
    boxes.clear();
    beeper.clear();
    clock.clear();
    sounds.clear();
    urls.opened.clear();
    urls.result = true;
    colors.requests.clear();
    colors.answer = QColor();
    files.requests.clear();
    files.openAnswers.clear();
    files.saveAnswers.clear();
    files.revealed.clear();
    files.whileShown = nullptr;
    display = FakeDisplay();
    input = FakeInputState();
    Fncts::resetPlayTState();
}

FakePlatform& FakePlatform::instance() {
    Q_ASSERT_X(g_instance, "FakePlatform::instance", "no FakePlatform: use BRIXOLAN_TEST_MAIN");
    return *g_instance;
}

} // namespace brixolan::test
