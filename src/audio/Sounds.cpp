#include "audio/Sounds.h"

#include "audio/SoundBackendSeam.h"
#include "util/AfterFirstPaint.h"
#include "util/ProgramData.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <map>
#include <optional>

namespace brixolan {

namespace {

// The volume every sound gets when it opens, once one was applied.
std::optional<int> g_volume;

struct SoundSlot {
    SoundPtr sound;
    bool tried = false;
};

// A node-based map: the references handed out stay valid as slots are added.
std::map<QString, SoundSlot>& soundSlots() {
    static std::map<QString, SoundSlot> table;
    // A sound's voice refers to the sound module's output, a static of the
    // module that goes at exit too: the sounds go first, when the
    // application is destroyed.
    static const bool releaseRegistered = [] {
        qAddPostRoutine([] {
            for (auto& entry : table) entry.second.sound.reset();
        });
        return true;
    }();
    Q_UNUSED(releaseRegistered);
    return table;
}

SoundPtr soundFor(const QString& name) {
    SoundSlot& slot = soundSlots()[name];
    if (!slot.tried) {
        slot.tried = true; // set first: a sound is tried once per run, whatever comes of it
        const QString path = QDir(ProgramData::resourceDir()).filePath(name + QStringLiteral(".wav"));
        if (QFileInfo::exists(path)) slot.sound = Sound::load(name, path);
        if (slot.sound && g_volume) slot.sound->setVolume(*g_volume);
    }
    return slot.sound;
}

const QStringList& soundNameList() {
#define BRIXOLAN_NAME_STRING(Name) QStringLiteral(#Name),
    static const QStringList list{BRIXOLAN_SOUND_NAMES(BRIXOLAN_NAME_STRING)};
#undef BRIXOLAN_NAME_STRING
    return list;
}

} // namespace

namespace Sounds {

#define BRIXOLAN_DEFINE_SOUND(Name)                                                                \
    SoundPtr Name() { return soundFor(QStringLiteral(#Name)); }
BRIXOLAN_SOUND_NAMES(BRIXOLAN_DEFINE_SOUND)
#undef BRIXOLAN_DEFINE_SOUND

QStringList names() { return soundNameList(); }

SoundPtr byName(const QString& name) {
    if (!soundNameList().contains(name)) return nullptr;
    return soundFor(name);
}

void applyVolume(int volume) {
    g_volume = volume;
    // Catalogue order; the sounds not opened yet get it at their first use.
    for (const QString& name : soundNameList()) {
        const SoundSlot& slot = soundSlots()[name];
        if (slot.sound) slot.sound->setVolume(volume);
    }
}

void openOutputOnceShown(QWidget* window) {
    afterFirstPaint(window, [] { Platform::soundBackend().openOutput(); });
}

void clearForTests() {
    // Slots are reset, not erased, so references already handed out stay valid.
    for (auto& [name, slot] : soundSlots()) slot = SoundSlot{};
    g_volume.reset();
}

} // namespace Sounds

} // namespace brixolan
