// Pawn and key-peg pictures, the skin's backdrop and menu marks, the cover
// with its captions and the colour of those captions.

#include "TestMain.h"
#include "app/Menubar.h"
#include "board/DragCanvas.h"
#include "mainwindow/WinMain.h"
#include "pieces/Catalogue.h"
#include "util/ProgramData.h"
#include "util/PictureRank.h"

#include <QAction>
#include <QPainter>

using namespace brixolan;
using brixolan::test::FakePlatform;

namespace {

// Prefix of every error box the code shows; each expected message below is built as kError plus
// the specific text, so changing this prefix breaks every message comparison.
const QString kError = QStringLiteral("Error ! Please contact the authors.\n");

// Compares pictures by identity, not content: it takes the address of the first representation's
// pixel data. A picture handed out from the catalogue shares that data, while a freshly composed
// picture has its own storage. Any null picture yields nullptr, so two null pictures count as the
// same.
const uchar* bitsOf(const Picture& p) { return p.isNull() ? nullptr : p.representations().at(0).constBits(); }

// The overlay laid over the background pawn, composed here independently.
QList<QImage> laidOver(const Picture& under, const Picture& over) {
    // Walks the background's representations and takes the overlay's representation at the same
    // index, so the overlay must have at least as many representations as the background. Both
    // images get a ratio of 1, so drawImage at (0,0) places the overlay pixel for pixel instead of
    // scaling it to logical size.
    QList<QImage> out;
    for (int i = 0; i < under.representationCount(); ++i) {
        QImage img = under.representations().at(i).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        img.setDevicePixelRatio(1);
        QImage top = over.representations().at(i);
        top.setDevicePixelRatio(1);
        // The temporary QPainter ends painting at the end of this statement, so img is finished
        // before it is appended.
        QPainter(&img).drawImage(0, 0, top);
        out << img;
    }
    return out;
}

// Gives each representation a ratio of 1 and one common format, so images built in different ways
// can be compared list against list with QCOMPARE.
QList<QImage> pixelsOf(const Picture& p) {
    QList<QImage> out;
    for (QImage img : p.representations()) {
        img.setDevicePixelRatio(1);
        out << img.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    return out;
}

// Builds a single-colour image. GetCouleur then reads the same colour at every sample point, which
// makes its mean predictable.
QImage uniform(int w, int h, QColor c) {
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(c);
    return img;
}

} // namespace

// All tests share one WinMain, created in initTestCase. init() resets the state each test may
// change, so no test depends on the order in which they run.
class TestPictures : public QObject {
    Q_OBJECT
    App& app = App::get();
    FakePlatform& fp = FakePlatform::instance();
    WinMain* wm = nullptr;

private slots:
    // Later tests index OptionsSkin(0..5) and OptionsNiveau(0..2), so the last skin and level
    // items are checked for existence here.
    void initTestCase() {
        wm = new WinMain();
        QVERIFY(wm->CanvPlateau());
        QVERIFY(OptionsSkin(5));
        QVERIFY(wm->OptionsNiveau(2));
    }
    void cleanupTestCase() { delete wm; }
    void init() {
        // Clears the fake platform's beep count and message boxes, so the counts each test checks
        // come only from that test's own calls.
        fp.reset();
        app.EcrFdpi = 1;
        app.CoulLettr = 0;
        app.CoulSymb = 1;
        wm->NoSkin = 0;
        wm->NoNiveau = 1;
        wm->ModeFacile = false;
    }

    // Styles 0 and 3 give one catalogue picture. Style 1 lays PionLettr over a PionCoul background
    // chosen by CoulLettr, and style 2 does the same with PionSymb chosen by CoulSymb. A
    // background index n from 0 to 11 picks the nth PionCoul, and 12 means the pawn's own colour.
    // Example: style 1, colour 4, CoulLettr 12 gives PionCoul_E under PionLettr_E. With CoulSymb 5
    // the background is PionCoul_F.
    void retPion_data() {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("colour");
        QTest::addColumn<int>("coulLettr");
        QTest::addColumn<int>("coulSymb");
        QTest::addColumn<QString>("under"); // background pawn, or the single picture
        QTest::addColumn<QString>("over");  // overlay; empty for a single picture
        QTest::addColumn<QString>("message");
        QTest::newRow("colour 0") << 0 << 0 << 0 << 1 << "PionCoul_A" << "" << "";
        QTest::newRow("colour 11") << 0 << 11 << 0 << 1 << "PionCoul_L" << "" << "";
        QTest::newRow("cartoon 7") << 3 << 7 << 0 << 1 << "PionToons_H" << "" << "";
        QTest::newRow("letter own colour") << 1 << 4 << 12 << 1 << "PionCoul_E" << "PionLettr_E" << "";
        QTest::newRow("letter on colour 0") << 1 << 4 << 0 << 1 << "PionCoul_A" << "PionLettr_E" << "";
        QTest::newRow("symbol on colour 1") << 2 << 11 << 0 << 1 << "PionCoul_B" << "PionSymb_L" << "";
        QTest::newRow("symbol own colour") << 2 << 3 << 0 << 12 << "PionCoul_D" << "PionSymb_D" << "";
        // CoulLettr 13 is out of range but raises no message, because a symbol pawn reads only
        // CoulSymb.
        QTest::newRow("symbols ignore letters") << 2 << 0 << 13 << 5 << "PionCoul_F" << "PionSymb_A" << "";
        // A pawn colour outside 0..11 yields ImgTriche plus a message naming the bad number. A bad
        // background index (13, -3) still draws the overlay, but over ImgTriche, and the message
        // names the background index.
        const QString pawn = QStringLiteral("RetPion, Which Pawn ?\ncNbre = ");
        QTest::newRow("colour -1") << 0 << -1 << 0 << 1 << "ImgTriche" << "" << pawn + "-1";
        QTest::newRow("colour 12") << 3 << 12 << 0 << 1 << "ImgTriche" << "" << pawn + "12";
        QTest::newRow("letter colour 12") << 1 << 12 << 12 << 1 << "ImgTriche" << "" << pawn + "12";
        QTest::newRow("symbol colour -1") << 2 << -1 << 0 << 1 << "ImgTriche" << "" << pawn + "-1";
        QTest::newRow("background 13") << 1 << 0 << 13 << 1 << "ImgTriche" << "PionLettr_A" << pawn + "13";
        QTest::newRow("background -3") << 2 << 5 << 0 << -3 << "ImgTriche" << "PionSymb_F" << pawn + "-3";
        const QString type = QStringLiteral("RetPion, Which Pawn Type ?\nNoTypPawn = ");
        QTest::newRow("style 4") << 4 << 0 << 0 << 1 << "ImgTriche" << "" << type + "4";
        // The colour 99 would also be out of range, yet the message names only the style. The
        // style is therefore rejected before the colour is looked at.
        QTest::newRow("style -1, colour not examined") << -1 << 99 << 0 << 1 << "ImgTriche" << "" << type + "-1";
    }
    // Each row calls RetPion twice. This shows that single pictures are shared with the catalogue
    // on every call, while composed pawns are built fresh each time with the same pixels.
    void retPion() {
        QFETCH(int, style);
        QFETCH(int, colour);
        QFETCH(int, coulLettr);
        QFETCH(int, coulSymb);
        QFETCH(QString, under);
        QFETCH(QString, over);
        QFETCH(QString, message);
        app.CoulLettr = qint8(coulLettr);
        app.CoulSymb = qint8(coulSymb);
        const Picture got = wm->RetPion(qint8(style), qint8(colour));
        const Picture& base = Pictures::byName(under);
        QVERIFY(!base.isNull());
        if (over.isEmpty()) {
            QCOMPARE(bitsOf(got), bitsOf(base)); // the catalogue's own picture
            QCOMPARE(bitsOf(wm->RetPion(qint8(style), qint8(colour))), bitsOf(got));
        } else {
            QCOMPARE(pixelsOf(got), laidOver(base, Pictures::byName(over)));
            const Picture again = wm->RetPion(qint8(style), qint8(colour));
            QVERIFY(bitsOf(again) != bitsOf(got)); // composed anew each time
            QCOMPARE(pixelsOf(again), pixelsOf(got));
        }
        if (message.isEmpty()) {
            QCOMPARE(fp.beeper.count, 0);
            QCOMPARE(fp.boxes.plainTexts.size(), 0);
        } else {
            // One beep and one message per call (the test calls twice).
            QCOMPARE(fp.beeper.count, 2);
            QCOMPARE(fp.boxes.plainTexts, QStringList({kError + message, kError + message}));
        }
    }

    // Only 0 and 1 map to a peg picture. The other values, including -1 and -2, are all rejected
    // the same way.
    void retFiche_data() {
        QTest::addColumn<int>("peg");
        QTest::addColumn<QString>("picture");
        QTest::newRow("white") << 0 << "FicheB";
        QTest::newRow("black") << 1 << "FicheN";
        QTest::newRow("no peg") << -1 << "ImgTriche";
        QTest::newRow("no slot") << -2 << "ImgTriche";
        QTest::newRow("two") << 2 << "ImgTriche";
    }
    void retFiche() {
        QFETCH(int, peg);
        QFETCH(QString, picture);
        // One call per row, so a bad value shows exactly one beep and one box, whose text carries
        // the number.
        QCOMPARE(bitsOf(wm->RetFiche(qint8(peg))), bitsOf(Pictures::byName(picture)));
        const bool bad = picture == "ImgTriche";
        QCOMPARE(fp.beeper.count, bad ? 1 : 0);
        QCOMPARE(fp.boxes.plainTexts.size(), bad ? 1 : 0);
        if (bad) QCOMPARE(fp.boxes.plainTexts.first(), kError + QStringLiteral("RetFiche, Which Fiche ?\ncNbre = %1").arg(peg));
    }

    // Skins 0 to 5 map to their backdrops. An empty backdrop column marks skins 7 and -1 as
    // invalid.
    void chargerSkin_data() {
        QTest::addColumn<int>("skin");
        QTest::addColumn<QString>("backdrop");
        const char* names[6] = {"FondGris", "FondBleu", "FondJaune", "FondVert", "FondRouge", "FondViolet"};
        for (int s = 0; s < 6; ++s) QTest::newRow(names[s]) << s << names[s];
        QTest::newRow("skin 7") << 7 << "";
        QTest::newRow("skin -1") << -1 << "";
    }
    void chargerSkin() {
        QFETCH(int, skin);
        QFETCH(QString, backdrop);
        DragCanvas* canvas = wm->CanvPlateau();
        // A known previous backdrop, with only item 4 checked, lets the test tell a replaced
        // backdrop from one left alone.
        canvas->Backdrop = Pictures::FondRouge(); // what the board showed before
        for (int i = 0; i < 6; ++i) OptionsSkin(i)->setChecked(i == 4);
        wm->NoSkin = qint8(skin);
        app.ChargerSkin();
        const bool valid = !backdrop.isEmpty();
        QCOMPARE(bitsOf(canvas->Backdrop), bitsOf(valid ? Pictures::byName(backdrop) : Pictures::FondRouge()));
        // For 7 or -1 no index matches, so this also requires item 4's check to be cleared even
        // though loading failed.
        for (int i = 0; i < 6; ++i) QCOMPARE(OptionsSkin(i)->isChecked(), i == skin);
        QCOMPARE(wm->NoSkin, qint8(skin));
        // On failure, NoSkin keeps the bad value, one beep sounds, and the message gives DerFonds
        // = 5, the last valid skin index.
        QCOMPARE(fp.beeper.count, valid ? 0 : 1);
        if (!valid)
            QCOMPARE(fp.boxes.plainTexts, QStringList{kError + QStringLiteral("ChargerSkin, Which Skin ?\nNoSkin = %1\nDerFonds = 5").arg(skin)});
    }

    // Without the picture files the board has no backdrop, and nothing crashes.
    void missingPicturesLeaveNothing() {
        ProgramData::setResourceDirForTests(QStringLiteral("/nonexistent"));
        Catalogue::clearCachesForTests();
        wm->CanvPlateau()->Backdrop = Picture();
        // Skin 2 is valid, so its menu item is still checked although the backdrop is null.
        wm->NoSkin = 2;
        app.ChargerSkin();
        QVERIFY(wm->CanvPlateau()->Backdrop.isNull());
        QVERIFY(OptionsSkin(2)->isChecked());
        // Nothing else breaks either: empty pictures come back, silently.
        QVERIFY(wm->CreerCapot().isNull());
        QVERIFY(wm->RetPion(1, 3).isNull());
        QVERIFY(wm->RetFiche(0).isNull());
        // A missing file is not treated as an error: no beep, even for the composed letter pawn
        // built from null pictures.
        QCOMPARE(fp.beeper.count, 0);
        ProgramData::setResourceDirForTests({});
        Catalogue::clearCachesForTests();
    }

    void getCouleur_data() {
        QTest::addColumn<QImage>("image");
        QTest::addColumn<int>("delta");
        QTest::addColumn<QColor>("expected");
        // Each channel of the mean is shifted by delta and clamped to 0..255. Example:
        // (120,200,40) with -30 gives (90,170,10); 20 and 25 clamp to 0; 250+30 clamps to 255.
        QTest::newRow("green cover") << uniform(165, 60, QColor(120, 200, 40)) << -30 << QColor(90, 170, 10);
        QTest::newRow("blue cover") << uniform(165, 60, QColor(20, 25, 255)) << -30 << QColor(0, 0, 225);
        QTest::newRow("black cover") << uniform(330, 120, Qt::black) << -30 << QColor(0, 0, 0);
        QTest::newRow("lighter") << uniform(165, 60, QColor(250, 10, 128)) << 30 << QColor(255, 40, 158);
        // Mean 100.5 darkened to 70.5 is cut to 70.
        QImage half = uniform(165, 60, QColor(100, 100, 100));
        // Odd (i+j) marks 32 of the 64 grid points at 101. The mean is then 100.5, and the
        // expected 70 shows the fraction is dropped rather than rounded.
        for (int i = 0; i < 8; ++i)
            for (int j = 0; j < 8; ++j)
                if ((i + j) % 2) half.setPixelColor(54 + 8 * i, 2 + 8 * j, QColor(101, 101, 101));
        QTest::newRow("mean 100.5") << half << -30 << QColor(70, 70, 70);
        // Pictures smaller than the grid are read inside their bounds.
        QTest::newRow("tiny") << uniform(20, 10, QColor(10, 20, 30)) << 0 << QColor(10, 20, 30);
        // An empty image reads as black rather than failing.
        QTest::newRow("no picture") << QImage() << -30 << QColor(0, 0, 0);
    }
    void getCouleur() {
        QFETCH(QImage, image);
        QFETCH(int, delta);
        QFETCH(QColor, expected);
        // The width and height are passed separately from the image, as qint16.
        QCOMPARE(wm->GetCouleur(image, qint16(image.width()), qint16(image.height()), qint16(delta)), expected);
    }

    // The samples are exactly the 8 x 8 grid around the centre: white only
    // there on a black picture reads as white.
    void getCouleurSamplesTheCentreGrid_data() {
        // Grid origins per size. At 165x60 the x samples run 54..110 (midpoint 82 ≈ 165/2) and the
        // y samples 2..58. At 330x120 they run 137..193 and 32..88. The spacing stays 8 pixels at
        // both scales.
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::addColumn<int>("x0");
        QTest::addColumn<int>("y0");
        QTest::newRow("1x cover") << 165 << 60 << 54 << 2;
        QTest::newRow("2x cover") << 330 << 120 << 137 << 32;
    }
    void getCouleurSamplesTheCentreGrid() {
        QFETCH(int, w);
        QFETCH(int, h);
        QFETCH(int, x0);
        QFETCH(int, y0);
        QImage img = uniform(w, h, Qt::black);
        for (int i = 0; i < 8; ++i)
            for (int j = 0; j < 8; ++j) img.setPixelColor(x0 + 8 * i, y0 + 8 * j, Qt::white);
        // Every sample is white, so the mean is 255, which -30 makes 225. Any sample landing on
        // black would lower it.
        QCOMPARE(wm->GetCouleur(img, qint16(w), qint16(h), -30), QColor(225, 225, 225));
    }

    // An invalid skin falls back to the grey cover and beeps once.
    void creerCapot_data() {
        QTest::addColumn<int>("skin");
        QTest::addColumn<QString>("cover");
        QTest::addColumn<int>("beeps");
        const char* names[6] = {"CapotGris", "CapotBleu", "CapotJaune", "CapotVert", "CapotRouge", "CapotViolet"};
        for (int s = 0; s < 6; ++s) QTest::newRow(names[s]) << s << names[s] << 0;
        QTest::newRow("skin -1") << -1 << "CapotGris" << 1;
        QTest::newRow("skin 6") << 6 << "CapotGris" << 1;
    }
    // A new cover over the skin's, as many images, same sizes, the captions in
    // the cover's own colour darkened by 30; the catalogue's cover is untouched.
    void creerCapot() {
        QFETCH(int, skin);
        QFETCH(QString, cover);
        QFETCH(int, beeps);
        wm->NoSkin = qint8(skin);
        const Picture& base = Pictures::byName(cover);
        const QList<QImage> before = pixelsOf(base);
        const Picture made = wm->CreerCapot();
        QCOMPARE(made.representationCount(), base.representationCount());
        for (int i = 0; i < base.representationCount(); ++i)
            QCOMPARE(made.representations().at(i).size(), base.representations().at(i).size());
        QCOMPARE(pixelsOf(base), before);
        QCOMPARE(fp.beeper.count, beeps);
        if (beeps) QCOMPARE(fp.boxes.plainTexts, QStringList{kError + QStringLiteral("CreerCapot, Which Skin ?\nNoSkin = %1").arg(skin)});
        else QVERIFY(fp.boxes.plainTexts.isEmpty());

        // Recomputes the caption colour the same way at 1x, the scale init() sets. Representation
        // 2 is 495x180, three times 165x60.
        const QColor ink = wm->GetCouleur(Fncts::GetPctDeSetImg(base, 0), 165, 60, -30);
        const QImage three = pixelsOf(made).at(2);
        int inked = 0, changedOutside = 0;
        for (int y = 0; y < 180; ++y)
            for (int x = 0; x < 495; ++x) {
                // Captions must lie in rows 40 to 140. At least 500 pixels between rows 41 and 134
                // must carry exactly the ink, and rows outside that band must match the bare
                // cover.
                if (three.pixelColor(x, y) == ink && y > 40 && y < 135) ++inked;
                if ((y < 40 || y > 140) && three.pixel(x, y) != before.at(2).pixel(x, y)) ++changedOutside;
            }
        QVERIFY2(inked > 500, qPrintable(QString::number(inked)));
        QCOMPARE(changedOutside, 0);
    }

    // The caption on the 2x screen takes its colour from the 2x image.
    void creerCapotSamplesAtScreenScale() {
        // At scale 2 the ink comes from representation 1 read at 330x120. Pixels on layer 2 must
        // match that colour, not the 1x one.
        app.EcrFdpi = 2;
        wm->NoSkin = 5;
        const Picture& base = Pictures::CapotViolet();
        const QColor ink = wm->GetCouleur(Fncts::GetPctDeSetImg(base, 1), 330, 120, -30);
        const QImage three = pixelsOf(wm->CreerCapot()).at(2);
        int inked = 0;
        for (int y = 40; y < 135; ++y)
            for (int x = 0; x < 495; ++x) inked += three.pixelColor(x, y) == ink;
        QVERIFY(inked > 500);
    }

    // Line 2 is the level item's caption, centred on the 495-pixel layer;
    // easy mode adds " - Mode facile".
    void levelCaptionIsCentred_data() {
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("easy");
        QTest::newRow("beginner") << 0 << false;
        QTest::newRow("normal, easy") << 1 << true;
        QTest::newRow("expert") << 2 << false;
    }
    // Takes the horizontal extent of rows 105 to 135 that differ from the bare cover. Its midpoint
    // must lie within 4 pixels of 247.5, the middle of 495.
    void levelCaptionIsCentred() {
        QFETCH(int, level);
        QFETCH(bool, easy);
        wm->NoSkin = 3;
        wm->NoNiveau = qint16(level);
        wm->ModeFacile = easy;
        // Plain white covers the ink against nothing: read the text layer back.
        const QImage bare = pixelsOf(Pictures::CapotVert()).at(2);
        const QImage three = pixelsOf(wm->CreerCapot()).at(2);
        int minX = 495, maxX = -1;
        for (int y = 105; y < 136; ++y)
            for (int x = 0; x < 495; ++x)
                if (three.pixel(x, y) != bare.pixel(x, y)) minX = qMin(minX, x), maxX = qMax(maxX, x);
        QVERIFY(maxX > minX);
        QVERIFY2(qAbs((minX + maxX) / 2.0 - 247.5) <= 4, qPrintable(QStringLiteral("%1..%2").arg(minX).arg(maxX)));
        // Easy mode makes the caption wider than the level alone.
        const int width = maxX - minX;
        // Draws again with easy mode flipped. Whichever drawing has easy mode must be more than 60
        // pixels wider, proving the suffix is added.
        wm->ModeFacile = !easy;
        const QImage other = pixelsOf(wm->CreerCapot()).at(2);
        int oMin = 495, oMax = -1;
        for (int y = 105; y < 136; ++y)
            for (int x = 0; x < 495; ++x)
                if (other.pixel(x, y) != bare.pixel(x, y)) oMin = qMin(oMin, x), oMax = qMax(oMax, x);
        QVERIFY(easy ? width > oMax - oMin + 60 : oMax - oMin > width + 60);
        QVERIFY(fp.boxes.plainTexts.isEmpty());
    }

    // A caption wider than 420 pixels is reported (once the layer is drawn),
    // shortened, and kept on the layer.
    void tooLongCaptionIsReportedAndKeptOnTheLayer() {
        QAction* item = wm->OptionsNiveau(1);
        const QString saved = item->text();
        const QString longText = QStringLiteral("Normal et encore bien plus long que la plaque du capot");
        // The item's text is restored straight after CreerCapot, so the caption must be read
        // during that call.
        item->setText(longText);
        wm->NoSkin = 1;
        wm->NoNiveau = 1;
        wm->ModeFacile = true;
        const QImage bare = pixelsOf(Pictures::CapotBleu()).at(2);
        const QImage three = pixelsOf(wm->CreerCapot()).at(2);
        item->setText(saved);
        // Said from the event loop, once the captions are drawn.
        QVERIFY(fp.boxes.plainTexts.isEmpty());
        QCoreApplication::sendPostedEvents();
        QCOMPARE(fp.boxes.plainTexts,
                 QStringList{kError + QStringLiteral("CreerCapot, The text '") + longText + " - Mode facile" +
                             QStringLiteral("' is too long !")});
        QCOMPARE(fp.beeper.count, 0);
        int minX = 495, maxX = -1;
        for (int y = 105; y < 136; ++y)
            for (int x = 0; x < 495; ++x)
                if (three.pixel(x, y) != bare.pixel(x, y)) minX = qMin(minX, x), maxX = qMax(maxX, x);
        // The shortened caption starts within 12 pixels of the left edge and ends by 424.
        QVERIFY2(minX >= 0 && minX < 12, qPrintable(QString::number(minX)));
        QVERIFY2(maxX <= 424, qPrintable(QString::number(maxX))); // elided within 420 pixels
    }

    // The caption is the menu's text, without its keyboard mnemonic.
    void captionComesFromTheMenuItem() {
        // Easy mode is off from init(), so the quoted text ends right after the menu text. The '&'
        // must be gone for the match to hold.
        QAction* item = wm->OptionsNiveau(0);
        const QString saved = item->text();
        item->setText(QStringLiteral("&Débutant avec un texte beaucoup trop long pour tenir"));
        wm->NoNiveau = 0;
        pixelsOf(wm->CreerCapot());
        item->setText(saved);
        QCoreApplication::sendPostedEvents();
        // Exactly one box after delivery: the over-long caption is reported once.
        QCOMPARE(fp.boxes.plainTexts.size(), 1);
        QVERIFY(fp.boxes.plainTexts.first().contains("'Débutant avec un texte beaucoup trop long pour tenir'"));
    }
};

BRIXOLAN_TEST_MAIN(TestPictures)
#include "tst_pictures.moc"
