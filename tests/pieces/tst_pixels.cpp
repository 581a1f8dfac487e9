// The pixels a player sees, pinned: the board of a game in progress, the cover
// with its captions and a letter pawn, at 1x and 2x, drawn from the program's
// own pictures. The checksums were taken before pictures were decoded and
// composed on demand; any change of what is drawn shows here.

#include "TestMain.h"
#include "util/ProgramData.h"
#include "GameTestSupport.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QFontInfo>

using namespace brixolan;
using namespace brixolan::test;

namespace {

// MD5 of the visible pixels, premultiplied ARGB, row by row (no padding).
QByteArray checksum(const QImage& image) {
    const QImage img = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QCryptographicHash hash(QCryptographicHash::Md5);
    hash.addData(QByteArray::number(img.width()) + 'x' + QByteArray::number(img.height()));
    for (int y = 0; y < img.height(); ++y)
        hash.addData(QByteArrayView(reinterpret_cast<const char*>(img.constScanLine(y)), img.width() * 4));
    return hash.result().toHex();
}

// A 4-hole expert game with letter pawns on the green skin: three rows played,
// two pawns on the current row, the cover closed.
void layOutGame(GameBoard& g) {
    WinMain& wm = *g.wm;
    App::get().CoulLettr = 12;
    wm.NbTrous = 4;
    wm.NbCouleurs = 8;
    wm.NoNiveau = NivExpert;
    wm.NoTypPawn = PawnLettres;
    wm.NoSkin = SkinVert;
    wm.Combinaison = {-2, 3, 7, 1, 0, -2};
    for (int r = 0; r < kRows; ++r)
        for (int h = 0; h < kHoles; ++h) {
            const bool hole = h >= 1 && h <= 4;
            wm.Essai[h][r] = qint8(!hole ? -2 : r < 3 ? (r * 3 + h) % 8 : (r == 3 && h <= 2) ? h + 4 : -1);
            // A 4-hole row's pegs stand in slots 2 to 5, its no-slot entries first.
            wm.EssaiReponse[h][r] = qint8(h < 2 ? -2 : r < 3 ? h % 3 - 1 : -1);
        }
    wm.NoCoup = 3;
    App::get().ChargerSkin();
    wm.Initialisation(false, TireNouvelle);
    g.canvas->RafraichBuffer(true);
}

} // namespace

class TestPixels : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QVERIFY2(QFileInfo::exists(ProgramData::resourceDir() + QStringLiteral("/FondVert@2x.png")),
                 "the program's pictures are built with the tests");
        // The cover's captions are drawn in the desktop's family: the
        // checksums were taken in DejaVu Sans, whatever font the machine
        // gives sans-serif.
        QApplication::setFont(QFont(QStringLiteral("DejaVu Sans")));
        QCOMPARE(QFontInfo(QApplication::font()).family(), QStringLiteral("DejaVu Sans"));
    }

    void samePixels_data() {
        QTest::addColumn<QString>("what");
        QTest::addColumn<int>("scale");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("board 1x") << "board" << 1 << QByteArray("156d11587be3d973e1b32e0810897366");
        QTest::newRow("board 2x") << "board" << 2 << QByteArray("37844f22ad022841b08b34dbef1e56f2");
        QTest::newRow("cover 1x") << "cover" << 1 << QByteArray("f740c1c1ddf6231a8d937032801eebf7");
        QTest::newRow("cover 2x") << "cover" << 2 << QByteArray("7ab68a4dc3bac23b027c6dd8b6e8c70c");
        QTest::newRow("letter pawn 1x") << "letter" << 1 << QByteArray("3bc65ac6a059b10846d920751b1b7fa3");
        QTest::newRow("letter pawn 2x") << "letter" << 2 << QByteArray("e36c30fe063e48829e9d6d184cf7d49c");
    }
    void samePixels() {
        QFETCH(QString, what);
        QFETCH(int, scale);
        QFETCH(QByteArray, expected);
        Catalogue::clearCachesForTests();
        GameBoard g(3, scale, false);
        QCOMPARE(App::get().EcrFdpi, qint8(scale));
        layOutGame(g);
        QImage image;
        if (what == QLatin1String("board")) {
            image = g.canvas->buffer();
            QCOMPARE(image.size(), QSize(266, 456) * scale);
        } else if (what == QLatin1String("cover")) {
            image = g.wm->CreerCapot().bestFor(scale);
            QCOMPARE(image.size(), QSize(165, 60) * scale);
        } else {
            image = g.wm->RetPion(PawnLettres, 5).bestFor(scale);
            QCOMPARE(image.size(), QSize(22, 22) * scale);
        }
        QCOMPARE(image.devicePixelRatio(), qreal(scale));
        QCOMPARE(checksum(image), expected);
    }

    // Laying out and drawing the board makes the screen's scale of each
    // picture and no other, the catalogue's pictures included.
    void boardMakesOnlyTheScreensScale_data() {
        QTest::addColumn<int>("scale");
        QTest::newRow("1x") << 1;
        QTest::newRow("2x") << 2;
    }
    void boardMakesOnlyTheScreensScale() {
        QFETCH(int, scale);
        Catalogue::clearCachesForTests();
        GameBoard g(3, scale, false);
        layOutGame(g);
        QList<Picture> seen{g.canvas->Backdrop};
        for (const DragPicPtr& item : g.canvas->mPics) seen << item->image;
        for (const QString& name : Pictures::names()) seen << Pictures::byName(name);
        int madeAtScale = 0;
        for (const Picture& p : seen) {
            for (int i = 0; i < p.representationCount(); ++i) {
                if (p.representationScale(i) != scale) QVERIFY2(!p.isMade(i), qPrintable(QString::number(i)));
                else if (p.isMade(i)) ++madeAtScale;
            }
        }
        QVERIFY(madeAtScale > 20);
    }
};

BRIXOLAN_TEST_MAIN(TestPixels)
#include "tst_pixels.moc"
