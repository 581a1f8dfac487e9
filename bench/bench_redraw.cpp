// Full redraw of the board buffer at scale 2 with a full board: what every
// mouse move of a drag and every animation step costs.
//
//   build-*/bin/bench_redraw            (the program's own pictures when built,
//                                        else small test pictures)

#include "TestMain.h"
#include "util/ProgramData.h"
#include "GameTestSupport.h"

#include <QFileInfo>

using namespace brixolan;
using namespace brixolan::test;

class BenchRedraw : public QObject {
    Q_OBJECT
private slots:
    void fullBoardScale2();
};

void BenchRedraw::fullBoardScale2() {
    const bool own = QFileInfo::exists(ProgramData::resourceDir() + QStringLiteral("/PionCoul_A@2x.png"));
    GameBoard g(7, 2.0, !own);
    QCOMPARE(App::get().EcrFdpi, qint8(2));
    WinMain& wm = *g.wm;
    wm.NbCouleurs = 12;
    wm.NoNiveau = NivExpert;
    wm.Initialisation(true, TireNouvelle);
    // Fifteen rows played and a full current row, each with six pegs.
    for (int r = 0; r < kRows; ++r)
        for (int h = 0; h < kHoles; ++h) {
            wm.Essai[h][r] = qint8((r + h) % 12);
            wm.EssaiReponse[h][r] = qint8(h % 2);
        }
    wm.NoCoup = 15;
    wm.Initialisation(false, TireNouvelle);
    g.canvas->Backdrop = Pictures::FondGris();
    QVERIFY(g.canvas->mPics.size() > 400);
    QCOMPARE(g.canvas->buffer().width(), 532);
    qInfo() << (own ? "program pictures," : "test pictures,") << g.canvas->mPics.size() << "items";
    g.canvas->RafraichBuffer(true);
    QBENCHMARK {
        g.canvas->RafraichBuffer(true);
    }
}

BRIXOLAN_TEST_MAIN(BenchRedraw)
#include "bench_redraw.moc"
