// Pictures are decoded and composed one representation at a time, the first
// time it is drawn or asked for, and copies share what was made.

#include "TestMain.h"
#include "pieces/Catalogue.h"
#include "util/ProgramData.h"
#include "util/PictureRank.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <QThreadPool>

#include <atomic>
#include <memory>

using namespace brixolan;

namespace {

QList<bool> madeOf(const Picture& p) {
    QList<bool> made;
    for (int i = 0; i < p.representationCount(); ++i) made << p.isMade(i);
    return made;
}

} // namespace

class TestOnDemand : public QObject {
    Q_OBJECT
    const QString m_dir = QCoreApplication::applicationDirPath() + "/resources";

private slots:
    void init() {
        ProgramData::setResourceDirForTests({});
        Catalogue::clearCachesForTests();
    }

    // Loading reads the headers: sizes and scales are known, nothing decoded.
    // Each way of asking makes only the representation it returns.
    void catalogueDecodesOnlyWhatIsAsked_data() {
        QTest::addColumn<QString>("ask");
        QTest::addColumn<QList<bool>>("made");
        QTest::newRow("nothing") << "" << QList<bool>{false, false, false};
        QTest::newRow("draw at 1x") << "best1" << QList<bool>{true, false, false};
        QTest::newRow("draw at 2x") << "best2" << QList<bool>{false, true, false};
        QTest::newRow("draw at 1.5x") << "best1.5" << QList<bool>{false, true, false};
        QTest::newRow("the largest") << "largest" << QList<bool>{false, false, true};
        QTest::newRow("smallest by size") << "pct0" << QList<bool>{true, false, false};
        QTest::newRow("all") << "all" << QList<bool>{true, true, true};
    }
    void catalogueDecodesOnlyWhatIsAsked() {
        QFETCH(QString, ask);
        QFETCH(QList<bool>, made);
        const Picture& fond = Pictures::FondBleu();
        QCOMPARE(fond.representationCount(), 3);
        QCOMPARE(fond.size(), QSize(266, 456));
        QCOMPARE(fond.representationPixels(2), QSize(798, 1368));
        QCOMPARE(fond.representationScale(1), qreal(2));
        QImage got;
        if (ask == "best1") got = fond.bestFor(1);
        if (ask == "best2") got = fond.bestFor(2);
        if (ask == "best1.5") got = fond.bestFor(1.5);
        if (ask == "largest") got = Fncts::GetPctDeSetImg(fond, 7);
        if (ask == "pct0") got = Fncts::GetPctDeSetImg(fond, 0);
        if (ask == "all") got = fond.representations().at(2);
        QCOMPARE(madeOf(fond), made);
        if (!ask.isEmpty()) {
            QVERIFY(!got.isNull());
            QCOMPARE(got.format(), QImage::Format_ARGB32_Premultiplied);
            QCOMPARE(got.size() / got.devicePixelRatio(), QSizeF(266, 456));
        }
    }

    // Made ahead on a worker thread: the same pixels, counted as made once
    // asked for; composed pictures are never made off the main thread.
    void prefetchGivesTheSamePixels() {
        const Picture& fond = Pictures::FondJaune();
        fond.prefetch(1);
        QCOMPARE(madeOf(fond), (QList<bool>{false, false, false}));
        QImageReader reader(QDir(m_dir).filePath("FondJaune@2x.png"), "png");
        const QImage direct = reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const QImage ahead = fond.bestFor(2);
        QCOMPARE(madeOf(fond), (QList<bool>{false, true, false}));
        QCOMPARE(ahead.devicePixelRatio(), qreal(2));
        QCOMPARE(ahead, direct);
        fond.prefetch(1); // made already: nothing to do
        QCOMPARE(fond.representation(1).constBits(), ahead.constBits());

        const Picture made = App::get().MyDrawSetPicts(Pictures::PionCoul_A(), Pictures::PionLettr_A(), 0, 0, 22,
                                                       22, 0, 0, 22, 22);
        made.prefetch(0);
        QCOMPARE(madeOf(Pictures::PionCoul_A()), (QList<bool>{false, false, false}));
    }

    // What the worker made is handed over as it is: a 2x backdrop is never
    // copied once more on its way to the screen.
    void prefetchHandsOverWithoutCopy_data() {
        QTest::addColumn<bool>("ahead");
        QTest::newRow("made when asked") << false;
        QTest::newRow("made ahead") << true;
    }
    void prefetchHandsOverWithoutCopy() {
        QFETCH(bool, ahead);
        auto bits = std::make_shared<const uchar*>(nullptr);
        const Picture p = Picture::onDemand({{QSize(8, 6), 2,
                                              [bits] {
                                                  QImage img(8, 6, QImage::Format_ARGB32_Premultiplied);
                                                  img.fill(Qt::red);
                                                  *bits = img.constBits();
                                                  return img;
                                              },
                                              true}});
        if (ahead) p.prefetch(0);
        const QImage got = p.representation(0);
        QCOMPARE(got.devicePixelRatio(), qreal(2));
        QCOMPARE(got.pixelColor(3, 3), QColor(Qt::red));
        QCOMPARE(got.constBits(), *bits);
    }

    // A representation not kept (the cover's captions, composed once) is
    // handed to its ask and let go: the next ask makes it again, and what
    // a worker made ahead is handed over once.
    void aRepresentationNotKeptIsMadeAtEachAsk_data() {
        QTest::addColumn<bool>("ahead");
        QTest::newRow("made when asked") << false;
        QTest::newRow("made ahead") << true;
    }
    void aRepresentationNotKeptIsMadeAtEachAsk() {
        QFETCH(bool, ahead);
        auto made = std::make_shared<std::atomic<int>>(0);
        const Picture p = Picture::onDemand({{QSize(8, 6), 3,
                                              [made] {
                                                  QImage img(8, 6, QImage::Format_ARGB32_Premultiplied);
                                                  img.fill(QColor(0, 0, 255 - 40 * made->fetch_add(1)));
                                                  return img;
                                              },
                                              true, false}});
        if (ahead) {
            p.prefetch(0);
            Picture::workers().waitForDone();
            QCOMPARE(made->load(), 1);
        }
        const QImage first = p.representation(0);
        QCOMPARE(first.pixelColor(1, 1), QColor(0, 0, 255));
        QCOMPARE(first.devicePixelRatio(), qreal(3));
        QCOMPARE(made->load(), 1);
        QCOMPARE(madeOf(p), QList<bool>{false});
        const QImage second = p.bestFor(3);
        QCOMPARE(made->load(), 2);
        QCOMPARE(second.pixelColor(1, 1), QColor(0, 0, 215));
        QCOMPARE(second.devicePixelRatio(), qreal(3));
    }

    // A picture read from files lets go of its pixels, in every copy, and
    // decodes them again, the same, at the next use; a composition, which
    // cannot be made again, keeps them.
    void letGoDecodesAgainAtTheNextUse() {
        const Picture& fond = Pictures::FondVert();
        const Picture copy = fond;
        const QImage first = fond.bestFor(1);
        const qint64 firstKey = first.cacheKey();
        fond.letGo();
        QCOMPARE(madeOf(copy), (QList<bool>{false, false, false}));
        const QImage again = copy.bestFor(1);
        QVERIFY(again.cacheKey() != firstKey);
        QCOMPARE(again, first);
        QCOMPARE(madeOf(fond), (QList<bool>{true, false, false}));

        const Picture made = App::get().MyDrawSetPicts(Pictures::PionCoul_B(), Pictures::PionLettr_B(), 0, 0,
                                                       22, 22, 0, 0, 22, 22);
        const QImage composed = made.bestFor(1);
        made.letGo();
        QCOMPARE(made.representation(0).cacheKey(), composed.cacheKey());
    }

    // A copy (as every board item holds) shares the decoded pixels both ways.
    void copiesShareWhatIsMade() {
        const Picture& pawn = Pictures::PionCoul_E();
        Picture copy = pawn;
        const QImage one = copy.bestFor(1);
        QCOMPARE(madeOf(pawn), (QList<bool>{true, false, false}));
        QCOMPARE(pawn.representation(0).constBits(), one.constBits());
        QCOMPARE(copy, pawn);
        // Writing into a copy's images leaves the catalogue's picture alone.
        copy.representations()[0] = QImage(5, 4, QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(copy.size(), QSize(5, 4));
        QCOMPARE(pawn.size(), QSize(22, 22));
        QCOMPARE(pawn.representation(0).constBits(), one.constBits());
    }

    // Composition makes one scale at a time, from that scale of its inputs.
    void compositionIsMadeOnDemand() {
        const Picture& base = Pictures::PionCoul_C();
        const Picture& over = Pictures::PionLettr_C();
        const Picture made = App::get().MyDrawSetPicts(base, over, 0, 0, 22, 22, 0, 0, 22, 22);
        QCOMPARE(made.size(), QSize(22, 22));
        QCOMPARE(made.representationCount(), 3);
        QCOMPARE(madeOf(made), (QList<bool>{false, false, false}));
        QCOMPARE(madeOf(base), (QList<bool>{false, false, false}));
        const QImage two = made.bestFor(2);
        QCOMPARE(two.size(), QSize(44, 44));
        QCOMPARE(two.devicePixelRatio(), qreal(2));
        QCOMPARE(madeOf(made), (QList<bool>{false, true, false}));
        QCOMPARE(madeOf(base), (QList<bool>{false, true, false}));
        QCOMPARE(madeOf(over), (QList<bool>{false, true, false}));
        // Chained compositions stay pending down the chain.
        const Picture twice = App::get().MyDrawSetPicts(made, Pictures::CheckMark(), 5, 5, 12, 12, 0, 0, 12, 12);
        QCOMPARE(madeOf(twice), (QList<bool>{false, false, false}));
        QCOMPARE(Fncts::GetPctDeSetImg(twice, 0).size(), QSize(22, 22));
        QCOMPARE(madeOf(made), (QList<bool>{true, true, false}));
    }

    // Pixels that cannot be decoded behind a readable header draw nothing, at
    // the size the header announced.
    void undecodablePixelsAreTransparent() {
        QTemporaryDir tmp;
        for (const char* suffix : {"", "@2x", "@3x"})
            QVERIFY(QFile::copy(QDir(m_dir).filePath(QStringLiteral("BoutonOk%1.png").arg(suffix)),
                                tmp.filePath(QStringLiteral("BoutonOk%1.png").arg(suffix))));
        QFile cut(tmp.filePath("BoutonOk@2x.png"));
        QVERIFY(cut.open(QIODevice::ReadOnly));
        const qsizetype pixels = cut.readAll().indexOf("IDAT");
        cut.close();
        QVERIFY(pixels > 0);
        QVERIFY(cut.resize(pixels + 12)); // the headers, and the pixels cut short
        ProgramData::setResourceDirForTests(tmp.path());
        const Picture& ok = Pictures::BoutonOk();
        QVERIFY(!ok.isNull());
        const QImage two = ok.representation(1);
        QCOMPARE(two.size(), ok.representationPixels(1));
        QCOMPARE(two.devicePixelRatio(), qreal(2));
        QCOMPARE(qAlpha(two.pixel(two.width() / 2, two.height() / 2)), 0);
        QVERIFY(ok.isMade(1));
        QCOMPARE(qAlpha(ok.representation(0).pixel(22, 15)), 255);
    }
};

BRIXOLAN_TEST_MAIN(TestOnDemand)
#include "tst_ondemand.moc"
