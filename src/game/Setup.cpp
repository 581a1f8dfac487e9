// Setting up a game and laying it out on the board; the secret; the cheat
// mark; the record of where the supply pawns lie.

#include "app/App.h"
#include "board/DragCanvas.h"
#include "core/game/Rules.h"
#include "core/report/Alerts.h"
#include "board/GameSupport.h"
#include "mainwindow/WinMain.h"
#include "pieces/Catalogue.h"
#include "audio/Sounds.h"

#include <cmath>
#include <limits>

namespace brixolan {

using GameSupport::devError;
using GameSupport::sfx;

namespace {

// Reads the number at the start of a field the way the stored text has always
// been read: leading blanks, a sign, digits and a decimal part; anything
// else, or nothing, reads as 0.
double leadingNumber(const QString& field) {
    const QString t = field.trimmed();
    int i = 0;
    if (i < t.size() && (t[i] == u'-' || t[i] == u'+')) ++i;
    while (i < t.size() && t[i].isDigit())
        ++i;
    if (i < t.size() && t[i] == u'.') {
        ++i;
        while (i < t.size() && t[i].isDigit())
            ++i;
    }
    bool ok = false;
    const double v = t.left(i).toDouble(&ok);
    // A conversion that fails or gives a non-finite value reads as 0 as well.
    return ok && std::isfinite(v) ? v : 0.0;
}

// Truncates toward zero and clamps to plus or minus 1e9, so -3.7 gives -3 and 5e12 gives
// 1000000000.
qint64 truncated(double v) {
    v = std::trunc(v);
    if (v > 1e9) return qint64(1e9);
    if (v < -1e9) return qint64(-1e9);
    return qint64(v);
}

} // namespace

// Levels from NivDebutant to NivExpert draw the secret through Rules::drawSecret. Any other level
// only shuffles the colours, marks holes 0 and 5 unused in a four-hole game, and reports each
// remaining hole.
void WinMain::TirageCombinaison() {
    QRandomGenerator& rng = Rules::random();
    if (NoNiveau >= NivDebutant && NoNiveau <= NivExpert) {
        Combinaison = Rules::drawSecret(NbTrous, NbCouleurs, NoNiveau, CoulPions, rng);
        return;
    }
    Rules::shuffleColours(CoulPions, rng);
    for (int j = 0; j < kHoles; ++j) {
        if (NbTrous == 4 && (j == 0 || j == 5)) {
            Combinaison[j] = CaseUnused;
            continue;
        }
        devError(QStringLiteral("TirageCombinaison, Which Level ? %1").arg(NoNiveau), true);
    }
}

// Checks the settings, resets the canvas and, for a new game, takes the secret from the source
// TireComb names and empties every row. It then lays out all pictures in drawing order, places the
// supply pawns, adds the cover and marks, redraws once and scores the current row without sound.
void WinMain::Initialisation(bool NouvPartie, qint16 TireComb) {
    // 1. Settings out of range take their largest value.
    if (NbTrous != 4 && NbTrous != 6) {
        Fncts::BeepNbT(1);
        NbTrous = 6;
    }
    if (NbCouleurs != 6 && NbCouleurs != 8 && NbCouleurs != 10 && NbCouleurs != 12) {
        Fncts::BeepNbT(1);
        NbCouleurs = 12;
    }
    if (NoNiveau < 0 || NoNiveau > 2) {
        Fncts::BeepNbT(1);
        NoNiveau = 2;
    }
    App& app = App::get();
    DragCanvas* canvas = CanvPlateau();

    // 2. A redraw of the same game keeps the supply pawns where they are.
    if (!NouvPartie && TireComb == TireRedessin) app.CreerCoordPionsPioch();

    // 3. Test mode off; the period of the next step armed without one.
    if (TricheTest) {
        // Leaving test mode plays a sound and arms a 500 ms period; otherwise the period is 10 ms.
        sfx(Sounds::Zoum);
        TricheTest = false;
        SetTimerDoEvPeriod(500);
    } else {
        SetTimerDoEvPeriod(10);
    }

    // 4.
    if (canvas) canvas->Reset();

    // 5. New game.
    if (NouvPartie) {
        // A new game forgets any earlier cheating and clears CasesChecked.
        JoueurAtriche = false;
        CasesChecked = {};
        switch (TireComb) {
        case TireNouvelle:
            TirageCombinaison();
            CombVue = false;
            break;
        // The current row's attempt becomes the new secret. CombVue set to true makes step 9 add
        // the ImgCombV picture.
        case TireDeEssai:
            if (NoCoup >= 0 && NoCoup < kRows) {
                for (int h = 0; h < kHoles; ++h)
                    Combinaison[h] = Essai[h][NoCoup];
            } else {
                devError(QStringLiteral("Initialisation, NoCoup = %1 !").arg(NoCoup));
            }
            CombVue = true;
            break;
        case TireRejouer:
        case TireParAppelant:
            CombVue = true;
            break;
        // TireRedessin belongs to a redraw without a new game, the only case in which step 2
        // records the supply positions.
        case TireRedessin:
            devError(
                QStringLiteral("Initialisation, There shouldn't be NouvPartie is True and TireComb = 4 !"));
            CombVue = false;
            break;
        default:
            devError(QStringLiteral("Initialisation, Which TireComb ???\nTireComb = %1").arg(TireComb));
            break;
        }
        Gagne = false;
        Perdu = false;
        // In a four-hole game, holes 0 and 5 of every row and their peg slots become CaseUnused;
        // every other cell becomes CaseEmpty.
        NoCoup = 0;
        for (int r = 0; r < kRows; ++r) {
            for (int h = 0; h < kHoles; ++h) {
                const qint8 v = (NbTrous == 4 && (h == 0 || h == 5)) ? qint8(CaseUnused) : qint8(CaseEmpty);
                Essai[h][r] = v;
                EssaiReponse[h][r] = v;
            }
        }
    }

    // 6. Double-click memory: the last used hole.
    if (canvas) canvas->DerPosEss = NbTrous == 4 ? 4 : 5;

    // The cover, laid in step 9, first: its captions are drawn on another
    // core meanwhile.
    const Picture cover = CreerCapot();

    // 7. Layout, in drawing order.
    const bool over = Gagne || Perdu;
    // b is 1 in a four-hole game, so pawn holes run from b to 5 - b and peg slots from 2 * b to 5;
    // for example, holes 1 to 4 and slots 2 to 5.
    const int b = NbTrous == 4 ? 1 : 0;
    auto add = [&](const Picture& pic, int x, int y, int id) {
        if (canvas) canvas->AddPicture(pic, qint16(x), qint16(y), qint16(id));
    };
    if (canvas) {
        if (!over) {
            // The drop zone is laid only while the game runs, and it must be the first picture in
            // the canvas list; the check after it reports otherwise.
            add(NbTrous == 4 ? Pictures::DropZone4() : Pictures::DropZone6(), Rules::kDropZoneX, Rules::rowY(NoCoup),
                IdDropZone);
            if (canvas->mPics.isEmpty() || canvas->mPics.first()->id != IdDropZone)
                devError(QStringLiteral("Initialisation, DropZone should be drawn first !"));
            canvas->DessDrZoneCheck(-10);
        }
        // The buttons are placed from the bottom of the content, at 66 and 30 points above
        // kContentHeight.
        add(Pictures::BoutonEff(), 232, kContentHeight - 66, IdBoutonEff);
        add(Pictures::BoutonOk(), 232, kContentHeight - 30, IdBoutonOk);
        for (int h = b; h <= 5 - b; ++h)
            add(Pictures::TrouPion(), Rules::holeX(h), 30, IdFixe);
        // Rows are laid from the last to the first, peg holes before pawn holes. The holes at y 30
        // are the secret's row, where the secret's pawns also go.
        for (int r = kRows - 1; r >= 0; --r) {
            for (int s = 2 * b; s < kHoles; ++s)
                add(Pictures::TrouFiche(), Rules::pegX(s, ModeFacile), Rules::pegY(s, r), IdFixe);
            for (int h = b; h <= 5 - b; ++h)
                add(Pictures::TrouPion(), Rules::holeX(h), Rules::rowY(r), IdFixe);
        }
        // On a redraw every stored pawn comes back with its colour as its id. Pegs return only for
        // rows already played, or for every row once the game is over.
        if (!NouvPartie) {
            for (int r = 0; r < kRows; ++r) {
                for (int h = 0; h < kHoles; ++h) {
                    const qint8 e = Essai[h][r];
                    if (e >= 0) add(RetPion(NoTypPawn, e), Rules::holeX(h), Rules::rowY(r), e);
                }
                if (r < NoCoup || over) {
                    // A 4-hole row has peg slots 2 to 5 only.
                    for (int s = 2 * b; s < kHoles; ++s) {
                        const qint8 p = EssaiReponse[s][r];
                        if (p >= 0) add(RetFiche(p), Rules::pegX(s, ModeFacile), Rules::pegY(s, r), IdFiche);
                    }
                }
            }
        }
        // The secret's pawns lie under the cover as fixed pictures.
        for (int h = 0; h < kHoles; ++h) {
            const qint8 k = Combinaison[h];
            if (k >= 0) add(RetPion(NoTypPawn, k), Rules::holeX(h), 30, IdFixe);
        }
    }

    // 8. Supply pawns.
    const int n = NbCouleurs;
    // Saved "id,x,y" entries are reused only when there is one per colour and this is not a new
    // game. A full list on a new game, or a list of the wrong size, is reported and discarded.
    const int last = int(CoordPionsPioch.size()) - 1;
    bool useSaved = false;
    QList<qint16> savedIds;
    if (last + 1 == n && !NouvPartie) {
        useSaved = true;
        for (const QString& entry : std::as_const(CoordPionsPioch)) {
            // The id is clamped to the qint16 range so that a bad field cannot wrap into another
            // colour.
            const double id = leadingNumber(entry.section(u',', 0, 0));
            savedIds.append(qint16(qBound(qint64(std::numeric_limits<qint16>::min()), truncated(id),
                                          qint64(std::numeric_limits<qint16>::max()))));
        }
    } else if (last + 1 == n) {
        Fncts::BeepNbT(1);
        Fncts::ShowDevError(
            QStringLiteral("Initialisaton, Problem, Fin_jNbre should be -1 !\nFin_jNbre = %1").arg(last));
        CoordPionsPioch.clear();
    } else if (last != -1) {
        Fncts::BeepNbT(1);
        Fncts::ShowDevError(
            QStringLiteral("Initialisaton, Problem with Pawn coord and nb color\n%1 \u2260 %2")
                .arg(last + 1)
                .arg(n));
        CoordPionsPioch.clear();
    }
    QRandomGenerator& rng = Rules::random();
    // Supply pawns come in n / 2 lines of two, with colour index m - 1 + (v - 1) * n / 2; for n =
    // 12 and m = 1 that gives CoulPions[0] and CoulPions[6]. The random fallback for m = 1, v = 2
    // lands at x 241 to 250 and y 327 to 336.
    for (int m = 1; m <= n / 2; ++m) {
        for (int v = 1; v <= 2; ++v) {
            const qint8 colour = CoulPions[m - 1 + (v - 1) * n / 2];
            qint64 x = -1;
            qint64 y = -1;
            if (useSaved) {
                for (int i = 0; i < savedIds.size(); ++i) {
                    // The first saved entry with the pawn's colour gives its place. A colour with
                    // no entry, or with a place outside the supply area, takes a random place
                    // instead.
                    if (savedIds.at(i) != colour) continue;
                    const QString& entry = CoordPionsPioch.at(i);
                    x = truncated(leadingNumber(entry.section(u',', 1, 1)));
                    y = truncated(leadingNumber(entry.section(u',', 2, 2)));
                    break;
                }
            }
            if (!(x >= Rules::kSupplyLeft && x <= Rules::kSupplyRight && y >= Rules::kSupplyTop &&
                  y <= Rules::kSupplyBottom)) {
                x = 31 * v + 179 + Rules::drawInclusive(rng, 0, 9);
                y = 360 - 33 * m + Rules::drawInclusive(rng, 0, 9);
            }
            add(RetPion(NoTypPawn, colour), int(x), int(y), colour);
        }
    }
    // The list is emptied after use, so the next CreerCoordPionsPioch finds it empty as it
    // requires.
    CoordPionsPioch.clear();

    // 9. Cover, marks, one redraw, and the current row scored silently.
    add(cover, Rules::kCoverX,
        (over || TireComb == TireRejouer) ? Rules::kCoverRaisedY : Rules::kCoverClosedY, IdCapot);
    // The cheat mark is added after the cover, so it comes later in drawing order.
    JoueurTriche(true);
    if (CombVue) add(Pictures::ImgCombV(), 16, 16, IdCombVue);
    if (canvas) canvas->RafraichBuffer(true);
    // With Valider false everything is drawn at once and without sounds; the control window shows
    // the row only while the game runs.
    AffichageReponsA(false, !over, false);
}

// With init, the mark is laid again if the player has cheated or the control window is open during
// a running game. Without init, only the first cheat in a running game lays it, redraws and
// buzzes, unless test mode is on. JoueurAtriche then stays true.
void WinMain::JoueurTriche(bool init) {
    const bool running = !Gagne && !Perdu;
    App& app = App::get();
    const bool mark = init ? (JoueurAtriche || (app.WinCtrlOpen && running)) : (running && !JoueurAtriche);
    if (!mark) return;
    DragCanvas* canvas = CanvPlateau();
    if (canvas) {
        canvas->AddPicture(Pictures::ImgTriche(), 20, 30, IdTriche);
        // The next redraw puts the cover back on top, one place higher.
        if (canvas->mDragging && canvas->mDragging->id == IdCapot) ++canvas->mDragNo;
        if (!init) {
            canvas->RafraichBuffer(true);
            if (!TricheTest) sfx(Sounds::Buzzer);
        }
    }
    JoueurAtriche = true;
}

// Records "id,x,y" for each canvas item with an id of at least 0 and an x at or right of
// kSupplyLeft. A list that is not empty beforehand is reported and cleared first.
void App::CreerCoordPionsPioch() {
    WinMain* wm = WinMain::current();
    if (!wm) return;
    if (!wm->CoordPionsPioch.isEmpty()) {
        Fncts::BeepNbT(1);
        Fncts::ShowPlainMessage(QStringLiteral("Error ! Please contact the authors, CreerCoordPionsPioch\n"
                                               "CoordPionsPioch.LastRowIndex should be -1 and not %1")
                                    .arg(wm->CoordPionsPioch.size() - 1));
        wm->CoordPionsPioch.clear();
    }
    const DragCanvas* canvas = wm->CanvPlateau();
    if (!canvas) return;
    for (const DragPicPtr& item : canvas->mPics) {
        if (item->id < 0 || item->x < Rules::kSupplyLeft) continue;
        wm->CoordPionsPioch.append(QStringLiteral("%1,%2,%3").arg(item->id).arg(item->x).arg(item->y));
    }
}

} // namespace brixolan
