// The delivered files (sizes, alpha, WAV format) and the catalogue that loads
// them: caching, retrying missing pictures, sounds tried once, the volume.

#include "TestMain.h"
#include "pieces/Catalogue.h"
#include "util/ProgramData.h"
#include "audio/Sounds.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

using namespace brixolan;
using brixolan::test::FakePlatform;

namespace {

// Chooses which alpha check pictureFiles runs. AnyAlpha skips the check. Opaque samples a grid of
// pixels. ClearCorners looks only at the four corner pixels. FullyClear looks at every pixel.
enum Alpha { AnyAlpha, Opaque, ClearCorners, FullyClear };

struct Expect {
    // A width of 0 makes pictureFiles skip the size comparison; h is only compared when w is
    // non-zero.
    int w = 0, h = 0; // 0: free size
    Alpha alpha = AnyAlpha;
};

// The tests run in order, so the first match wins. "DropZoneCheck" is tested before the broader
// "DropZone" prefix, so it gets FullyClear rather than ClearCorners. A name that matches nothing
// gets a free size and AnyAlpha.
Expect expectationFor(const QString& name) {
    if (name.startsWith("PionCoul_") || name.startsWith("PionToons_") || name == "TrouPion")
        return {22, 22, ClearCorners};
    if (name.startsWith("PionLettr_") || name.startsWith("PionSymb_")) return {22, 22, ClearCorners};
    if (name.startsWith("Fond")) return {266, 456, Opaque};
    if (name.startsWith("Capot")) return {165, 60, ClearCorners};
    if (name == "IconApp_128") return {128, 128, ClearCorners};
    if (name.startsWith("Zuno_Logo_")) return {148, 22, AnyAlpha};
    if (name == "DropZoneCheck") return {0, 0, FullyClear};
    if (name.startsWith("Bouton") || name.startsWith("Fiche") || name.startsWith("Img") || name == "CheckMark" ||
        name == "TrouFiche" || name == "MultiCoul" || name.startsWith("DropZone"))
        return {0, 0, ClearCorners};
    return {};
}

// Converting to ARGB32 lets qAlpha read straight, unpremultiplied alpha. A file that cannot be
// read gives a null image, which the callers check.
QImage readPng(const QString& path) {
    QImage img(path, "PNG");
    return img.convertToFormat(QImage::Format_ARGB32);
}

// Holds the result of parseWav. ok is set only once a 16-bit data chunk has been read after a fmt
// chunk.
struct Wav {
    bool ok = false;
    int format = 0, channels = 0, rate = 0, bits = 0;
    QList<qint16> samples; // first channel
};

// Walks the RIFF chunks in order. It keeps the fields of the fmt chunk and then the first-channel
// samples of a later data chunk. Chunks with any other id are skipped.
Wav parseWav(const QByteArray& d) {
    Wav w;
    // Anything without "RIFF" at the start and "WAVE" at offset 8 comes back with ok false.
    if (d.size() < 12 || !d.startsWith("RIFF") || d.mid(8, 4) != "WAVE") return w;
    qsizetype pos = 12;
    bool haveFmt = false;
    while (pos + 8 <= d.size()) {
        const QByteArray id = d.mid(pos, 4);
        const quint32 len = qFromLittleEndian<quint32>(d.constData() + pos + 4);
        const char* body = d.constData() + pos + 8;
        // A chunk whose declared length runs past the end stops the walk. Whatever was parsed
        // before it is kept, including ok.
        if (pos + 8 + qsizetype(len) > d.size()) return w;
        if (id == "fmt " && len >= 16) {
            w.format = qFromLittleEndian<quint16>(body);
            w.channels = qFromLittleEndian<quint16>(body + 2);
            w.rate = int(qFromLittleEndian<quint32>(body + 4));
            w.bits = qFromLittleEndian<quint16>(body + 14);
            haveFmt = true;
        } else if (id == "data" && haveFmt && w.bits == 16 && w.channels > 0) {
            // The stride is one whole frame. For 16-bit stereo, i advances 4 bytes and reads only
            // the left sample. A trailing partial frame is dropped.
            for (quint32 i = 0; i + 2u * quint32(w.channels) <= len; i += 2u * quint32(w.channels))
                w.samples.append(qFromLittleEndian<qint16>(body + i));
            w.ok = true;
        }
        // RIFF chunks are padded to an even length. A 17-byte chunk moves pos on by 8 + 17 + 1 =
        // 26.
        pos += 8 + len + (len & 1);
    }
    return w;
}

// Copies the 1x, @2x and @3x files of one stem and stops at the first failure. QFile::copy does
// not overwrite, so a file already present at the destination makes this fail.
bool copyPictureFiles(const QString& from, const QString& to, const QString& stem) {
    for (const QString& suffix : {QString(".png"), QString("@2x.png"), QString("@3x.png")})
        if (!QFile::copy(QDir(from).filePath(stem + suffix), QDir(to).filePath(stem + suffix))) return false;
    return true;
}

} // namespace

// The test slots run in declaration order, and the volume set by App is not reset by init. This
// makes volumeIsZeroUntilFirstApplied depend on running before defVolSon.
class TestCatalogue : public QObject {
    Q_OBJECT
    const QString m_dir = QCoreApplication::applicationDirPath() + "/resources";

private slots:
    // Runs before each slot. It clears the fake platform's recorded voices and missing sounds,
    // drops any resource-folder override, and empties the picture and sound caches, so each test
    // loads from scratch.
    void init() {
        FakePlatform::instance().reset();
        ProgramData::setResourceDirForTests({});
        Catalogue::clearCachesForTests();
    }

    // First: nothing has set a volume yet in this run.
    void volumeIsZeroUntilFirstApplied() {
        // A false second argument only reads the volume. The 55 passed here is ignored and still
        // reads 0.
        QCOMPARE(App::get().DefVolSon(-1, false), qint16(0));
        QCOMPARE(App::get().DefVolSon(55, false), qint16(0));
    }

    void resourceFolderIsBesideTheExecutable() {
        QCOMPARE(ProgramData::resourceDir(), QCoreApplication::applicationDirPath() + "/resources");
        // These counts tie to volumeSkipsMissingSounds: 19 sounds less the 2 marked missing gives
        // its 17 voices.
        QCOMPARE(Pictures::names().size(), 78);
        QCOMPARE(Sounds::names().size(), 19);
    }

    void pictureFiles_data() {
        QTest::addColumn<QString>("name");
        for (const QString& n : Pictures::names()) QTest::newRow(qPrintable(n)) << n;
    }
    // Runs once per catalogue name. It checks that each scale is exactly k times the 1x size, so a
    // 266 x 456 backdrop needs 532 x 912 and 798 x 1368 files. It then checks the expected size
    // and alpha pattern.
    void pictureFiles() {
        QFETCH(QString, name);
        const QImage one = readPng(QDir(m_dir).filePath(name + ".png"));
        QVERIFY2(!one.isNull(), "1x file missing");
        for (int k : {2, 3}) {
            const QImage img = readPng(QDir(m_dir).filePath(name + QString("@%1x.png").arg(k)));
            QVERIFY(!img.isNull());
            QCOMPARE(img.size(), one.size() * k);
        }
        const Expect e = expectationFor(name);
        if (e.w) QCOMPARE(one.size(), QSize(e.w, e.h));
        // w and h are the last pixel indices, not sizes, so the corners and loop bounds below stay
        // inside the image.
        const int w = one.width() - 1, h = one.height() - 1;
        switch (e.alpha) {
        case Opaque:
            // Opaque samples every 7th pixel in each direction, not every pixel, and always
            // includes row and column 0.
            for (int y = 0; y <= h; y += 7)
                for (int x = 0; x <= w; x += 7) QCOMPARE(qAlpha(one.pixel(x, y)), 255);
            break;
        case ClearCorners:
            for (QPoint p : {QPoint(0, 0), QPoint(w, 0), QPoint(0, h), QPoint(w, h)}) QCOMPARE(qAlpha(one.pixel(p)), 0);
            break;
        case FullyClear:
            for (int y = 0; y <= h; ++y)
                for (int x = 0; x <= w; ++x) QCOMPARE(qAlpha(one.pixel(x, y)), 0);
            break;
        case AnyAlpha: break;
        }
    }

    // Sizes the board's geometry fixes beyond the catalogue's own.
    void boardGeometryFits() {
        for (const char* n : {"FicheN", "FicheB", "TrouFiche"}) {
            const Picture& p = Pictures::byName(n);
            QVERIFY2(p.width() <= 10 && p.height() <= 10, n); // slots are 10 points apart
        }
        // A check mark laid at (24 + 22 h, 22) of the layer, the layer centred on
        // (115, row y), sits centred on hole h at x 22 h + 60.
        const Picture& layer = Pictures::DropZoneCheck();
        const Picture& mark = Pictures::CheckMark();
        for (int hole = 0; hole < 6; ++hole) {
            // The equality holds for every hole only if the layer's half width exceeds the mark's
            // half width by 79 points. Then 115 + 24 − 79 = 60, so hole 0 is centred at 60 and
            // hole 5 at 170.
            const double markCentreX = 115 - layer.width() / 2 + 24 + 22 * hole + mark.width() / 2.0;
            QCOMPARE(markCentreX, 22.0 * hole + 60);
        }
        // Holds only if the layer's half height exceeds the mark's half height by 22. The mark
        // then lands centred on row y 435.
        QCOMPARE(435 - layer.height() / 2 + 22 + mark.height() / 2.0, 435.0);
        // Buttons centred at (232, 426) and (232, 390): inside the board, apart.
        for (const char* n : {"BoutonOk", "BoutonOkOn", "BoutonEff", "BoutonEffOn"})
            QVERIFY2(232 + Pictures::byName(n).width() / 2 <= 266, n);
        // The bottom edge of the erase button must stay above the top edge of the OK button, so
        // the two never overlap.
        QVERIFY(390 + Pictures::BoutonEff().height() / 2 < 426 - Pictures::BoutonOk().height() / 2);
        QCOMPARE(Pictures::BoutonOkOn().size(), Pictures::BoutonOk().size());
        QCOMPARE(Pictures::BoutonEffOn().size(), Pictures::BoutonEff().size());
        // The cheat mark at (20, 30) stays left of the closed cover (left edge 31.5).
        QVERIFY(20 + Pictures::ImgTriche().width() / 2.0 <= 31.5);
    }

    void soundFiles_data() {
        QTest::addColumn<QString>("name");
        for (const QString& n : Sounds::names()) QTest::newRow(qPrintable(n)) << n;
    }
    // Each delivered sound must be 16-bit PCM, mono or stereo, at 22050 Hz or more. It must last
    // between 0.02 and 2 seconds, start and end near zero, and peak loud enough without reaching
    // full scale.
    void soundFiles() {
        QFETCH(QString, name);
        QFile f(QDir(m_dir).filePath(name + ".wav"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const Wav w = parseWav(f.readAll());
        QVERIFY(w.ok);
        QCOMPARE(w.format, 1); // PCM
        QCOMPARE(w.bits, 16);
        QVERIFY(w.channels == 1 || w.channels == 2);
        QVERIFY(w.rate >= 22050);
        // samples holds one value per frame, so this is the duration. For example, 4410 frames at
        // 22050 Hz is 0.2 s.
        const double seconds = double(w.samples.size()) / w.rate;
        QVERIFY2(seconds > 0.02 && seconds <= 2.0, qPrintable(QString::number(seconds)));
        // Starts and ends at rest: no click.
        QVERIFY(qAbs(w.samples.first()) < 100);
        QVERIFY(qAbs(w.samples.last()) < 100);
        int peak = 0;
        // The cast to int comes before qAbs, so a sample of −32768 counts as 32768 rather than
        // overflowing qint16.
        for (qint16 s : w.samples) peak = qMax(peak, qAbs(int(s)));
        QVERIFY(peak > 3000 && peak < 32767); // audible, never clipped
    }

    // Asking twice must return the same cached object. A numbered accessor must share pixels with
    // the named one: index 4 gives the same bits as PionLettr_E.
    void pictureIsLoadedOnceAndShared() {
        const Picture& a = Pictures::FondGris();
        QCOMPARE(a.representationCount(), 3);
        QCOMPARE(a.size(), QSize(266, 456));
        for (int i = 0; i < 3; ++i) QCOMPARE(a.representations().at(i).devicePixelRatio(), qreal(i + 1));
        const Picture& b = Pictures::FondGris();
        QCOMPARE(&a, &b);
        QCOMPARE(a.representations().at(0).constBits(), b.representations().at(0).constBits());
        QCOMPARE(Pictures::PionLettr(4).representations().at(0).constBits(),
                 Pictures::PionLettr_E().representations().at(0).constBits());
    }

    // A missing picture is empty and tried again; once loaded, files may go.
    void missingPictureIsRetriedThenKept() {
        // The temporary folder is empty and is deleted when the test ends. Pointing the resource
        // folder at it makes every picture missing.
        QTemporaryDir tmp;
        ProgramData::setResourceDirForTests(tmp.path());
        QVERIFY(Pictures::CheckMark().isNull());
        QCOMPARE(Pictures::CheckMark().size(), QSize(0, 0));
        // Only part of the set: still nothing.
        QVERIFY(QFile::copy(QDir(m_dir).filePath("CheckMark.png"), tmp.filePath("CheckMark.png")));
        QVERIFY(Pictures::CheckMark().isNull());
        // This removal is needed because copyPictureFiles would fail on the CheckMark.png already
        // there.
        QVERIFY(QFile::remove(tmp.filePath("CheckMark.png")));
        QVERIFY(copyPictureFiles(m_dir, tmp.path(), "CheckMark"));
        const Picture& loaded = Pictures::CheckMark();
        QCOMPARE(loaded.representationCount(), 3);
        const uchar* bits = loaded.representations().at(0).constBits();
        // Deleting every file after the load must not matter. The next ask returns the cached
        // pixels at the same address, without reading the disk.
        for (const QString& f : QDir(tmp.path()).entryList(QDir::Files)) QFile::remove(tmp.filePath(f));
        QCOMPARE(Pictures::CheckMark().representations().at(0).constBits(), bits);
    }

    // A missing file is part of the rule, not a fault: nothing is written
    // while the picture is missing, at its headers or at its pixels.
    void missingPictureIsQuiet() {
        QTemporaryDir tmp;
        ProgramData::setResourceDirForTests(tmp.path());
        // The variable is static because the handler must be a captureless lambda to convert to
        // QtMessageHandler, so it cannot capture a local.
        static QStringList messages;
        messages.clear();
        // Results are gathered into bools and checked only after the previous handler is restored.
        // A failing QVERIFY returns at once, so checking earlier would leave this handler
        // installed.
        const QtMessageHandler previous = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext&, const QString& text) { messages.append(text); });
        // Asking twice covers both the first miss and the retry of a missing picture.
        const bool missing = Pictures::CheckMark().isNull() && Pictures::CheckMark().isNull();
        const bool putBack = copyPictureFiles(m_dir, tmp.path(), "CheckMark");
        const Picture& loaded = Pictures::CheckMark();
        // The pixels of a file that went after its header was read.
        const bool gone = QFile::remove(tmp.filePath("CheckMark@3x.png"));
        const QImage rep = loaded.representation(2);
        qInstallMessageHandler(previous);
        QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
        QVERIFY(missing && putBack && gone);
        QCOMPARE(loaded.representationCount(), 3);
        QCOMPARE(rep.size(), loaded.size() * 3);
        QVERIFY(!loaded.representation(0).isNull());
    }

    // "PionLettr_A" reads its own three files and no other.
    void fileNamesMatchLetterForLetter() {
        QTemporaryDir tmp;
        ProgramData::setResourceDirForTests(tmp.path());
        QVERIFY(copyPictureFiles(m_dir, tmp.path(), "PionLettr_A"));
        // With the 3x file renamed to lower case, the set is incomplete and the picture is null.
        // Renaming it back and asking again loads it, because a missing picture is retried.
        QVERIFY(QFile::rename(tmp.filePath("PionLettr_A@3x.png"), tmp.filePath("pionlettr_a@3x.png")));
        QVERIFY(Pictures::PionLettr_A().isNull());
        QVERIFY(QFile::rename(tmp.filePath("pionlettr_a@3x.png"), tmp.filePath("PionLettr_A@3x.png")));
        QVERIFY(!Pictures::PionLettr_A().isNull());
        // Only A's files exist in the folder, so B finds nothing.
        QVERIFY(Pictures::PionLettr_B().isNull());
    }

    // The reader guesses no other name: "CheckMark.png.png" is not "CheckMark.png".
    void noOtherFileStandsIn() {
        QTemporaryDir tmp;
        ProgramData::setResourceDirForTests(tmp.path());
        for (const QString& suffix : {QString(".png"), QString("@2x.png"), QString("@3x.png")})
            QVERIFY(QFile::copy(QDir(m_dir).filePath("CheckMark" + suffix),
                                tmp.filePath("CheckMark" + suffix + ".png")));
        QVERIFY(Pictures::CheckMark().isNull());
        // Nor when a file goes between the reading of its size and of its pixels.
        QVERIFY(copyPictureFiles(m_dir, tmp.path(), "CheckMark"));
        const Picture& loaded = Pictures::CheckMark();
        QCOMPARE(loaded.representationCount(), 3);
        // Loading read only the headers, so the 2x pixels are still unmade when the file is
        // removed on the next line.
        QVERIFY(!loaded.isMade(1));
        QVERIFY(QFile::remove(tmp.filePath("CheckMark@2x.png")));
        const QImage rep = loaded.representation(1);
        // The doubled-name file has the same size as the real 2x file, so only the all-transparent
        // pixels below show that it was not read.
        QCOMPARE(rep.size(), readPng(tmp.filePath("CheckMark@2x.png.png")).size());
        for (int y = 0; y < rep.height(); ++y)
            for (int x = 0; x < rep.width(); ++x)
                if (rep.pixelColor(x, y).alpha() != 0) QFAIL("the 2x pixels came from another file");
    }

    // A 1x file that is no picture makes the picture missing; a 2x file is
    // not opened before it is drawn, and then draws transparent.
    void unreadablePictureIsEmpty() {
        QTemporaryDir tmp;
        ProgramData::setResourceDirForTests(tmp.path());
        QVERIFY(copyPictureFiles(m_dir, tmp.path(), "BoutonOk"));
        QVERIFY(copyPictureFiles(m_dir, tmp.path(), "BoutonEff"));
        // Writes text over BoutonOk's 1x file and BoutonEff's 2x file. The first makes OK missing;
        // the second is only found when that scale is drawn.
        for (const char* junk : {"BoutonOk.png", "BoutonEff@2x.png"}) {
            QFile file(tmp.filePath(junk));
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write("not a png");
        }
        QVERIFY(Pictures::BoutonOk().isNull());
        const Picture& eff = Pictures::BoutonEff();
        QVERIFY(!eff.isNull());
        // BoutonEff's 1x image is still read from its own sound file and is opaque at (22, 15).
        QCOMPARE(qAlpha(eff.representation(0).pixel(22, 15)), 255);
        const QImage two = eff.representation(1);
        QCOMPARE(two.size(), eff.size() * 2);
        QCOMPARE(qAlpha(two.pixel(two.width() / 2, two.height() / 2)), 0);
        QVERIFY(Pictures::byName("NoSuchPicture").isNull());
        // Only indexes 0 to 11 name a colour, so 12 and −1 give a null picture.
        QVERIFY(Pictures::PionCoul(12).isNull());
        QVERIFY(Pictures::PionCoul(-1).isNull());
    }

    void soundsLoadOnceByTheirOwnFileName() {
        auto& fp = FakePlatform::instance();
        const SoundPtr a = Sounds::Pong2003();
        QVERIFY(a);
        QCOMPARE(Sounds::Pong2003(), a);
        QCOMPARE(a->path(), QDir(m_dir).filePath("Pong2003.wav"));
        // Two calls open one voice, because the second returns the cached sound.
        QCOMPARE(fp.sounds.voices.size(), 1);
        for (const char* n : {"RadioBeep_t", "Good_Bad", "Boiiing"})
            QCOMPARE(QFileInfo(Sounds::byName(n)->path()).fileName(), QString(n) + ".wav");
    }

    // A sound missing at its first use stays silent for the run.
    void missingSoundIsTriedOnce() {
        QTemporaryDir tmp;
        ProgramData::setResourceDirForTests(tmp.path());
        // The temporary folder holds no sounds, so Tic's first use finds nothing.
        QVERIFY(!Sounds::Tic());
        QVERIFY(QFile::copy(QDir(m_dir).filePath("Tic.wav"), tmp.filePath("Tic.wav")));
        // Unlike a picture, a sound missing at its first use is not tried again, even once its
        // file appears.
        QVERIFY(!Sounds::Tic());
        QVERIFY(Sounds::Zoum() == nullptr); // absent here too
    }

    // Values from 0 to 100 are kept as given. Each row outside that range, above or below, expects
    // 80.
    void defVolSon_data() {
        QTest::addColumn<int>("given");
        QTest::addColumn<int>("kept");
        QTest::newRow("silent") << 0 << 0;
        QTest::newRow("full") << 100 << 100;
        QTest::newRow("mid") << 55 << 55;
        QTest::newRow("above") << 101 << 80;
        QTest::newRow("minus one") << -1 << 80;
        QTest::newRow("lowest") << -32768 << 80;
    }
    void defVolSon() {
        QFETCH(int, given);
        QFETCH(int, kept);
        auto& fp = FakePlatform::instance();
        App& app = App::get();
        // A true second argument applies the value, and the call returns the volume now in effect.
        QCOMPARE(app.DefVolSon(qint16(given), true), qint16(kept));
        QCOMPARE(app.DefVolSon(-1, false), qint16(kept));
        QCOMPARE(app.DefVolSon(33, false), qint16(kept)); // reading changes nothing
        // Applying opens nothing; each sound opens at its first use, at that volume.
        QCOMPARE(fp.sounds.voices.size(), 0);
        for (const QString& name : Sounds::names())
            Sounds::byName(name);
        QStringList opened;
        for (auto* v : fp.sounds.voices)
            opened << QFileInfo(v->path()).completeBaseName();
        // The opened list must equal the names list in order, so each sound opens exactly once, in
        // catalogue order.
        QCOMPARE(opened, Sounds::names());
        for (auto* v : fp.sounds.voices)
            QCOMPARE(v->volume(), kept);
    }

    // The volume still reaches every sound that loaded.
    void volumeSkipsMissingSounds() {
        auto& fp = FakePlatform::instance();
        // The fake platform reports these two sounds as missing, so only the other 19 − 2 = 17
        // open.
        fp.sounds.missing = QStringList{"Aaah_decuC", "Tic"};
        QCOMPARE(App::get().DefVolSon(42, true), qint16(42));
        for (const QString& name : Sounds::names())
            Sounds::byName(name);
        QVERIFY(!Sounds::Tic());
        QVERIFY(!Sounds::Aaah_decuC());
        QCOMPARE(fp.sounds.voices.size(), 17);
        for (auto* v : fp.sounds.voices)
            QCOMPARE(v->volume(), 42);
        // Zoum loads here because the resource folder is the real one. In missingSoundIsTriedOnce
        // it pointed at an empty folder.
        QCOMPARE(Sounds::Zoum()->volume(), 42);
    }
};

BRIXOLAN_TEST_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
