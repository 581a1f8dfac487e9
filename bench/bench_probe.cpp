/*
 * Times redraws of the board buffer for a full board: first with every item, then with the
 * backdrop alone, then with each kind of item (picked by id) on its own. It prints each average in
 * microseconds, then the pixel formats that two pictures pick at scale 2.
 */
#include "TestMain.h"
#include "game/GameTestSupport.h"
#include <QElapsedTimer>
using namespace brixolan; using namespace brixolan::test;
class P : public QObject { Q_OBJECT
private slots: void run() {
    GameBoard g(7, 2.0, false);
    WinMain& wm = *g.wm; wm.NbCouleurs = 12; wm.Initialisation(true, 0);
    for (int r = 0; r < 16; ++r) for (int h = 0; h < 6; ++h) { wm.Essai[h][r] = (r+h)%12; wm.EssaiReponse[h][r] = h%2; }
    wm.NoCoup = 15; wm.Initialisation(false, 0);
    g.canvas->Backdrop = Pictures::FondGris();
    // A copy of the full item list, from which each subset is rebuilt after the list is cleared.
    auto all = g.canvas->mPics;
    // Average of 200 redraws, truncated by integer division: 3,000,000 ns in all gives 15 us.
    auto time = [&](const char* what) { QElapsedTimer t; t.start(); for (int i=0;i<200;++i) g.canvas->RafraichBuffer(false); qInfo() << what << t.nsecsElapsed()/200/1000 << "us"; };
    time("full");
    g.canvas->mPics.clear(); time("backdrop only");
    for (auto& p : all) if (p->id == -1) g.canvas->mPics.append(p); time("holes");
    g.canvas->mPics.clear(); for (auto& p : all) if (p->id >= 0) g.canvas->mPics.append(p); time("pawns");
    g.canvas->mPics.clear(); for (auto& p : all) if (p->id == -2) g.canvas->mPics.append(p); time("pegs");
    qInfo() << "formats" << Pictures::TrouPion().bestFor(2).format() << Pictures::FondGris().bestFor(2).format();
} };
BRIXOLAN_TEST_MAIN(P)
#include "bench_probe.moc"
