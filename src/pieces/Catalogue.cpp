#include "pieces/Catalogue.h"

#include "audio/Sounds.h"
#include "util/ProgramData.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <map>
#include <utility>

namespace brixolan {

namespace {

// One slot per picture; a slot is filled once and never emptied (except by tests).
struct PictureSlot {
    Picture picture;
    bool loaded = false;
};

// A node-based map: the references handed out stay valid as slots are added.
std::map<QString, PictureSlot>& pictureSlots() {
    static std::map<QString, PictureSlot> table;
    return table;
}

const Picture& emptyPicture() {
    static const Picture empty;
    return empty;
}

const Picture& pictureFor(const QString& name) {
    PictureSlot& slot = pictureSlots()[name];
    if (!slot.loaded) {
        Picture loaded = Catalogue::loadPictureFiles(ProgramData::resourceDir(), name);
        if (!loaded.isNull()) {
            slot.picture = std::move(loaded);
            slot.loaded = true;
        }
    }
    return slot.loaded ? slot.picture : emptyPicture();
}

const QStringList& pictureNameList() {
#define BRIXOLAN_NAME_STRING(Name) QStringLiteral(#Name),
    static const QStringList list{BRIXOLAN_PICTURE_NAMES(BRIXOLAN_NAME_STRING)};
#undef BRIXOLAN_NAME_STRING
    return list;
}

const Picture& familyMember(const char* stem, int colour) {
    if (colour < 0 || colour > 11) return emptyPicture();
    return pictureFor(QString::fromLatin1(stem) + QLatin1Char('_') + QChar(u'A' + colour));
}

// Reads one PNG file through `use`; an empty result when the file cannot be
// opened. The file is opened first: a reader left to open a missing file
// itself writes its failure to standard error, and a missing picture is quiet.
template <typename Use>
auto readPng(const QString& path, Use use) -> decltype(use(std::declval<QImageReader&>())) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QImageReader reader(&file, "png");
    reader.setDecideFormatFromContent(false);
    // Else a missing "<Name>.png" is looked for as "<Name>.png.png" and the like.
    reader.setAutoDetectImageFormat(false);
    return use(reader);
}

} // namespace

namespace Catalogue {

void clearCachesForTests() {
    // Slots are reset, not erased, so references already handed out stay valid.
    for (auto& [name, slot] : pictureSlots()) slot = PictureSlot{};
    Sounds::clearForTests();
}

Picture loadPictureFiles(const QString& dir, const QString& stem) {
    const QDir folder(dir);
    const QString files[3] = {stem + QStringLiteral(".png"), stem + QStringLiteral("@2x.png"),
                              stem + QStringLiteral("@3x.png")};
    // Only the 1x file's header now, and that the 2x and 3x files are there:
    // they are twice and three times its size. The pixels are decoded when a
    // representation is first drawn or asked for, so a 1x screen never opens
    // the 2x and 3x files; one that cannot be decoded then draws transparent.
    const QSize base = readPng(folder.filePath(files[0]), [](QImageReader& reader) { return reader.size(); });
    if (!base.isValid() || base.isEmpty()) return {};
    for (int i = 1; i < 3; ++i)
        if (!QFileInfo(folder.filePath(files[i])).isFile()) return {};
    QList<Picture::Pending> reps;
    for (int i = 0; i < 3; ++i) {
        const QString path = folder.filePath(files[i]);
        reps.append({base * (i + 1), qreal(i + 1),
                     [path] {
                         QImage img = readPng(path, [](QImageReader& reader) { return reader.read(); });
                         if (!img.isNull() && img.format() != QImage::Format_ARGB32_Premultiplied)
                             img = img.convertToFormat(QImage::Format_ARGB32_Premultiplied);
                         return img;
                     },
                     true, true, true});
    }
    return Picture::onDemand(reps);
}

} // namespace Catalogue

namespace Pictures {

#define BRIXOLAN_DEFINE_PICTURE(Name)                                                              \
    const Picture& Name() { return pictureFor(QStringLiteral(#Name)); }
BRIXOLAN_PICTURE_NAMES(BRIXOLAN_DEFINE_PICTURE)
#undef BRIXOLAN_DEFINE_PICTURE

QStringList names() { return pictureNameList(); }

const Picture& byName(const QString& name) {
    if (!pictureNameList().contains(name)) return emptyPicture();
    return pictureFor(name);
}

const Picture& PionCoul(int colour) { return familyMember("PionCoul", colour); }
const Picture& PionLettr(int colour) { return familyMember("PionLettr", colour); }
const Picture& PionSymb(int colour) { return familyMember("PionSymb", colour); }
const Picture& PionToons(int colour) { return familyMember("PionToons", colour); }

} // namespace Pictures

} // namespace brixolan
