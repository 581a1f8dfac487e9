// Mouse gestures on the board: press, drag, release, double-click, and the
// spreading of supply pawns after a drop in the supply.
//
// A gesture runs from an accepted press (App.OpEnCours True) to its release.
// Qt differs from the event model the rules were written for, and the
// adapters below make up for it:
//  - Qt delivers moves and the release of a press the rules refused: only the
//    button of an accepted press carries drag steps and reaches the release.
//  - Qt sends a double-click in place of the second press: the adapter runs
//    the press rules first, then the double-click rules.
//  - Modifier keys are read from the event (QTest and Wayland cannot be
//    queried for the live keyboard state).

#include "board/DragCanvas.h"

#include "app/App.h"
#include "core/game/Rules.h"
#include "core/report/Alerts.h"
#include "board/GameSupport.h"
#include "mainwindow/WinMain.h"
#include "pieces/Catalogue.h"
#include "audio/Sounds.h"
#include "util/BoardIdle.h"
#include "util/Localisation.h"
#include "util/MessageBox.h"
#include "util/Platform.h"

#include <QMouseEvent>
#include <QTimer>
#include <QtMath>
#include <cstdlib>

namespace brixolan {

namespace {

using Rules::kSupplyBottom;
using Rules::kSupplyLeft;
using Rules::kSupplyRight;
using Rules::kSupplyTop;
// The middle lines of the supply area.
constexpr int kSupMidX = 231;
constexpr int kSupMidY = 179;

// Steps one pushed pawn may take before it is left where it is: far more than
// any real push needs (the area is 49 x 338 points), few enough to keep a
// crowded supply from hanging the window.
constexpr int kMaxPushSteps = 4000;

bool gameOver(const WinMain& wm) { return wm.Gagne || wm.Perdu; }

// The look of the OK or erase button, pressed or not.
const Picture& buttonPicture(qint64 id, bool pressed) {
    if (id == IdBoutonOk) return pressed ? Pictures::BoutonOkOn() : Pictures::BoutonOk();
    return pressed ? Pictures::BoutonEffOn() : Pictures::BoutonEff();
}

// The holes of the current row, where presses, double-clicks and releases find a hole.
struct RowBand {
    int k, left, right, top, bottom;

    explicit RowBand(const WinMain& wm) {
        k = wm.NbTrous == 4 ? 1 : 0;
        left = 49 + 22 * k;
        right = 22 * wm.NbTrous + left - 1;
        top = 424 - 24 * wm.NoCoup;
        // A finished game has no current row.
        bottom = gameOver(wm) ? top - 1 : top + 21;
    }
    bool contains(int x, int y) const { return left < x && x < right && top < y && y < bottom; }
    int hole(int x) const { return (x - left) / 22 + k; }
};

// The event's position in whole canvas points.
QPoint pointOf(const QMouseEvent* event) {
    return QPoint(qFloor(event->position().x()), qFloor(event->position().y()));
}

} // namespace

// ---------------------------------------------------------------------------
// Qt adapters
// ---------------------------------------------------------------------------

void DragCanvas::mousePressEvent(QMouseEvent* event) {
    const QPoint p = pointOf(event);
    // Another button already held: a second button never starts or ends anything.
    if ((event->buttons() & ~event->button()) != Qt::NoButton) return;
    mGestureButton = Qt::NoButton;
    mPressLive = true;
    CloseStaleGesture();
    const bool accepted = Event_MouseDown(p.x(), p.y(), event->modifiers(), event->button() == Qt::RightButton);
    if (accepted) mGestureButton = event->button();
}

void DragCanvas::mouseDoubleClickEvent(QMouseEvent* event) {
    // Qt sends this in place of the second press; when a platform also sent
    // that press, it has been handled already.
    if (!mPressLive) mousePressEvent(event);
    if (mGestureButton == Qt::NoButton || event->button() != mGestureButton) return;
    const QPoint p = pointOf(event);
    Event_DoublePressed(p.x(), p.y());
}

void DragCanvas::mouseMoveEvent(QMouseEvent* event) {
    const QPoint p = pointOf(event);
    if (mGestureButton != Qt::NoButton && (event->buttons() & mGestureButton))
        Event_MouseDrag(p.x(), p.y());
    else
        Event_MouseMove(p.x(), p.y());
}

void DragCanvas::mouseReleaseEvent(QMouseEvent* event) {
    if (event->buttons() == Qt::NoButton) mPressLive = false;
    if (mGestureButton == Qt::NoButton || event->button() != mGestureButton) return;
    mGestureButton = Qt::NoButton;
    const QPoint p = pointOf(event);
    Event_MouseUp(p.x(), p.y());
}

void DragCanvas::leaveEvent(QEvent* event) {
    Event_MouseExit();
    QWidget::leaveEvent(event);
}

void DragCanvas::Event_MouseUp(int x, int y) { EvMouseUP(qint16(x), qint16(y)); }

void DragCanvas::Event_MouseMove(int x, int y) {
    if (Fncts::DrapMenu) EvMouseMove(qint16(x), qint16(y));
}

// ---------------------------------------------------------------------------
// A gesture whose release never closed it
// ---------------------------------------------------------------------------

bool DragCanvas::CloseStaleGesture() {
    App& app = App::get();
    // Only on an idle board, never inside the gesture's own release (its
    // message boxes keep it open on purpose); the cover's bounce keeps the
    // board busy, so it is left alone too.
    if (!app.OpEnCours || !Fncts::DrapMenu || mInRelease) return false;
    CloseGestureUnderWay();
    return true;
}

void DragCanvas::CloseGestureAwaitingRelease() {
    if (mGestureButton != Qt::NoButton && !mInRelease) CloseGestureUnderWay();
}

void DragCanvas::CloseGestureUnderWay() {
    App& app = App::get();
    if (!app.OpEnCours || mInRelease) return;
    WinMain& wm = WinMain::get();
    const bool running = !gameOver(wm);
    bool rescore = false;
    DragPicPtr item = mDragging;
    // The board may have changed since the press (a key, a document, a new
    // game): put back only what still fits; a carried item that no longer
    // exists (a new board) is simply forgotten.
    if (item && mPics.contains(item)) {
        if (item->id == IdBoutonOk || item->id == IdBoutonEff) {
            item->image = buttonPicture(item->id, false);
        } else if (item->id == IdCapot) {
            // A finished game always shows its secret.
            item->x = running ? mStartX : Rules::kCoverX;
            item->y = running ? mStartY : Rules::kCoverRaisedY;
        } else if (item->id >= 0 && mPressHole >= 0) {
            const bool cellValid = mPressHole < kHoles && mPressRow >= 0 && mPressRow < kRows;
            if (running && cellValid && mPressRow == wm.NoCoup && wm.Essai[mPressHole][mPressRow] == CaseEmpty) {
                item->x = mStartX;
                item->y = mStartY;
                wm.Essai[mPressHole][mPressRow] = qint8(item->id);
            } else {
                mPics.removeOne(item);
                rescore = true;
            }
        } else {
            item->x = mStartX;
            item->y = mStartY;
        }
    }
    BtnOkEffOn = false;
    mDragging.reset();
    mDragNo = -1;
    mPressHole = -1;
    mPressRow = -1;
    mGestureButton = Qt::NoButton;
    wm.DrapCopyCheck = false;
    app.OpEnCours = false;
    if (rescore) wm.AffichageReponsA(false, true, false);
    RafraichBuffer(true);
}

// ---------------------------------------------------------------------------
// Press and drag
// ---------------------------------------------------------------------------

bool DragCanvas::Event_MouseDown(int x, int y) {
    return Event_MouseDown(x, y, Platform::inputState().modifiers(), false);
}

bool DragCanvas::Event_MouseDown(int x, int y, Qt::KeyboardModifiers mods, bool secondary) {
    App& app = App::get();
    if (!(Fncts::DrapMenu && !app.OpEnCours)) return app.OpEnCours;
    WinMain& wm = WinMain::get();
    const qint16 px = qint16(x);
    const qint16 py = qint16(y);
    app.OpEnCours = true;
    const RowBand band(wm);

    const bool running = !gameOver(wm);
    const bool shift = mods.testFlag(Qt::ShiftModifier);
    const bool alt = mods.testFlag(Qt::AltModifier);
    const bool control = mods.testFlag(Qt::ControlModifier);
    wm.DrapCopyCheck = running && (shift || alt || control || secondary);
    const bool testChord = running && alt && (control || secondary);
    const bool cheatKey = running && shift;
    mPressHole = -1;
    mPressRow = -1;

    // With a modifier held, a press in the current row only marks a hole.
    if (wm.DrapCopyCheck && band.contains(px, py)) {
        mStartX = qint16(Rules::holeX(band.hole(px)));
        mStartY = qint16(Rules::rowY(wm.NoCoup));
        mDragging.reset();
        return true;
    }

    mDragNo = PicHitNo(px, py, false, false);
    mDragging = mDragNo >= 0 && mDragNo < mPics.size() ? mPics.at(mDragNo) : DragPicPtr();
    if (!mDragging) {
        wm.DrapCopyCheck = false;
        app.OpEnCours = false;
        return false;
    }
    mLastX = px;
    mLastY = py;
    const qint64 id = mDragging->id;
    if (id == IdBoutonOk || id == IdBoutonEff) {
        BtnOkEffOn = true;
        mDragging->image = buttonPicture(id, true);
        RafraichBuffer(true);
    } else if (id == IdCapot) {
        SelMouseCurs(3);
        mStartX = qint16(mDragging->x);
        mStartY = qint16(mDragging->y);
        if (testChord || cheatKey || wm.JoueurAtriche) {
            if (testChord) {
                wm.TricheTest = !wm.TricheTest;
                GameSupport::sfx(Sounds::RadioBeep_t);
            }
            wm.JoueurTriche(false);
        }
        if (BringToFrontOnClick) RafraichBuffer(true);
    } else if (id == IdTriche || id == IdCombVue) {
        SelMouseCurs(3);
        if (BringToFrontOnClick) BringToFront(mDragNo);
        mStartX = qint16(mDragging->x);
        mStartY = qint16(mDragging->y);
    } else if (id >= 0) {
        SelMouseCurs(3);
        if (BringToFrontOnClick) BringToFront(mDragNo);
        mStartX = qint16(mDragging->x);
        mStartY = qint16(mDragging->y);
        if (band.contains(mStartX, mStartY)) {
            mPressHole = qint16(band.hole(mStartX));
            mPressRow = wm.NoCoup;
            wm.Essai[mPressHole][mPressRow] = CaseEmpty;
        }
    } else {
        // A hole, a secret pawn or a key peg cannot be carried.
        wm.DrapCopyCheck = false;
        app.OpEnCours = false;
    }
    return app.OpEnCours;
}

void DragCanvas::Event_MouseDrag(int x, int y) {
    App& app = App::get();
    if (!Fncts::DrapMenu || !app.OpEnCours || !mDragging) return;
    WinMain& wm = WinMain::get();
    const qint16 px = qint16(x);
    const qint16 py = qint16(y);
    const qint64 id = mDragging->id;

    if (id == IdBoutonOk || id == IdBoutonEff) {
        const qint16 n = PicHitNo(px, py, false, true);
        const bool inside = n >= 0 && n < mPics.size() && mPics.at(n)->id == id;
        if (inside && !BtnOkEffOn) {
            SelMouseCurs(1);
            BtnOkEffOn = true;
            mDragging->image = buttonPicture(id, true);
            RafraichBuffer(false);
        } else if (!inside && BtnOkEffOn) {
            SelMouseCurs(0);
            BtnOkEffOn = false;
            mDragging->image = buttonPicture(id, false);
            RafraichBuffer(false);
        }
        return;
    }

    if (px == mLastX && py == mLastY) return;
    int loX, hiX, loY, hiY;
    const int w = width();
    const int h = height();
    if (id >= 0) {
        loX = 10; hiX = w - 10; loY = 10; hiY = h - 10;
    } else if (id == IdTriche || id == IdCombVue) {
        loX = 15; hiX = w - 15; loY = 15; hiY = h - 15;
    } else if (id == IdCapot) {
        if (wm.TricheTest || gameOver(wm)) {
            loX = -64; hiX = w + 64; loY = -10; hiY = h + 10;
        } else if (wm.JoueurAtriche) {
            loX = 75; hiX = w - 75; loY = 23; hiY = h - 23;
        } else {
            loX = 106; hiX = 125; loY = 23; hiY = 41;
        }
    } else {
        return;
    }

    const qint16 ix = qint16(mDragging->x);
    const qint16 iy = qint16(mDragging->y);
    // The lower bound is tested first. At a bound the reference is renewed
    // from the item's previous place, so that it follows the pointer again
    // as soon as the pointer turns back.
    auto step = [](qint16 item, qint16 pointer, qint16& last, int lo, int hi) {
        const qint16 cand = qint16(item + pointer - last);
        qint16 bound;
        if (cand < lo) bound = qint16(lo);
        else if (cand > hi) bound = qint16(hi);
        else {
            last = pointer;
            return cand;
        }
        last = qint16(item + pointer - bound);
        return bound;
    };
    const qint16 nx = step(ix, px, mLastX, loX, hiX);
    const qint16 ny = step(iy, py, mLastY, loY, hiY);
    mDragging->x = nx;
    mDragging->y = ny;
    RafraichBuffer(false);
}

// ---------------------------------------------------------------------------
// Double-click
// ---------------------------------------------------------------------------

void DragCanvas::Event_DoublePressed(int, int y) {
    if (!Fncts::DrapMenu) return;
    WinMain& wm = WinMain::get();
    App& app = App::get();
    // The pawn the press picked, found by identity: the press raised it to the
    // top, so mDragNo no longer points at it.
    if (!mDragging || mDragging->id < 0 || mDragNo < 0) return;
    const int idx = int(mPics.indexOf(mDragging));
    if (idx < 0) return;
    if (!(mStartX - 2 < mDragging->x && mDragging->x < mStartX + 2)) return;
    if (!(mStartY - 2 < mDragging->y && mDragging->y < mStartY + 2)) return;
    if (BringToFrontOnClick) BringToFront(idx);

    const RowBand band(wm);
    if (mStartX >= kSupplyLeft) {
        int target = -1;
        const int first = wm.NbTrous == 4 ? 1 : 0;
        const int last = wm.NbTrous == 4 ? 4 : 5;
        for (int h = first; h <= last && target < 0; ++h)
            if (wm.Essai[h][wm.NoCoup] == CaseEmpty) target = h;
        if (target < 0) target = wm.NbTrous == 4 ? (DerPosEss % 4) + 1 : (DerPosEss + 1) % 6;
        DerPosEss = qint16(target);
        app.OpEnCours = true;
        EvMouseUP(qint16(Rules::holeX(target)), qint16(Rules::rowY(wm.NoCoup)));
    } else if (band.contains(mStartX, mStartY)) {
        wm.Essai[band.hole(mStartX)][wm.NoCoup] = CaseEmpty;
        app.OpEnCours = true;
        EvMouseUP(217, qint16(y));
    }
}

// ---------------------------------------------------------------------------
// Release
// ---------------------------------------------------------------------------

void DragCanvas::endGesture(int x, int y) {
    mDragging.reset();
    mDragNo = -1;
    App::get().OpEnCours = false;
    EvMouseMove(x, y);
}

void DragCanvas::EvMouseUP(int xIn, int yIn) {
    if (!Fncts::DrapMenu) return;
    App& app = App::get();
    WinMain& wm = WinMain::get();
    const qint16 x = qint16(xIn);
    const qint16 y = qint16(yIn);
    if (!app.OpEnCours) {
        wm.DrapCopyCheck = false;
        EvMouseMove(x, y);
        return;
    }
    struct Guard {
        bool& flag;
        explicit Guard(bool& f) : flag(f) { flag = true; }
        ~Guard() { flag = false; }
    } guard(mInRelease);

    const RowBand band(wm);
    const qint16 row = wm.NoCoup;

    // Check-mark gesture: no item carried.
    if (!mDragging) {
        if (!wm.DrapCopyCheck)
            Fncts::ShowDevError(QStringLiteral("DragCanvas MouseUp, mDragging = Nil and DrapCopyCheck is False !"));
        if (band.contains(x, y)) {
            const int hole = band.hole(x);
            if (Rules::holeX(hole) == mStartX && Rules::rowY(row) == mStartY) {
                GameSupport::sfx(Sounds::Tic);
                DessDrZoneCheck(qint16(hole));
                RafraichBuffer(true);
            }
        }
        wm.DrapCopyCheck = false;
        app.OpEnCours = false;
        mPressHole = -1;
        EvMouseMove(x, y);
        return;
    }

    DragPicPtr item = mDragging;
    const qint64 id = item->id;
    qint16 newX = qint16(item->x + x - mLastX);
    qint16 newY = qint16(item->y + y - mLastY);

    // Ends the gesture of an item that comes to rest at (newX, newY).
    auto comeToRest = [&] {
        item->x = newX;
        item->y = newY;
        RafraichBuffer(true);
        mLastX = x;
        mLastY = y;
    };

    if (id == IdBoutonOk || id == IdBoutonEff) {
        item->image = buttonPicture(id, false);
        RafraichBuffer(true);
        BtnOkEffOn = false;
        const qint16 n = PicHitNo(x, y, false, true);
        const bool action = n >= 0 && n < mPics.size() && mPics.at(n)->id == id;
        if (id == IdBoutonOk) {
            if (action) {
                wm.BtnValider();
            } else {
                wm.DrapCopyCheck = false;
                EvMouseMove(x, y);
            }
        } else {
            if (action) {
                if (wm.DrapCopyCheck) {
                    Fncts::DrapMenu = false;
                    wm.CopieEssai(false);
                } else {
                    wm.BtnEffacer();
                }
            } else {
                EvMouseMove(x, y);
            }
            wm.DrapCopyCheck = false;
        }
        endGesture(x, y);
        return;
    }

    if (id == IdCapot) {
        const bool testMode = wm.TricheTest;
        if (gameOver(wm)) {
            newX = Rules::kCoverX;
            newY = Rules::kCoverRaisedY;
        } else if (testMode) {
            newX = qint16(qBound(-64, int(newX), width() + 64));
            newY = qint16(qBound(-10, int(newY), height() + 10));
        } else {
            if (!wm.JoueurAtriche && (x < 6 || x > 225 || y > 141)) {
                Fncts::BeepNbT(1);
                Fncts::MyDialogBox(Localisation::Txt_DeplCapot(), QString(), Localisation::Btn_Ok(), QString(),
                                   QString(), Fncts::DiagNote);
            }
            newX = Rules::kCoverX;
            newY = Rules::kCoverClosedY;
        }
        wm.DrapCopyCheck = false;
        comeToRest();
        if (testMode) {
            GameSupport::sfx(Sounds::Tic);
            mDragging.reset();
            mDragNo = -1;
            app.OpEnCours = false;
        } else {
            // The bounce closes the gesture at its last step.
            Fncts::DrapMenu = false;
            if (QTimer* t = wm.TimerDoEv()) t->setInterval(10);
            VibrerCapotA(false);
        }
        EvMouseMove(x, y);
        return;
    }

    if (id == IdTriche || id == IdCombVue) {
        newX = mStartX;
        newY = mStartY;
        wm.DrapCopyCheck = false;
        comeToRest();
        GameSupport::sfx(Sounds::Pouet);
        if (id == IdTriche)
            Fncts::MyDialogBox(Localisation::Txt_Triche(), QString(), Localisation::Btn_JeTriche(), QString(),
                               QString(), Fncts::DiagNote);
        else
            Fncts::MyDialogBox(Localisation::Txt_CombVue(), QString(), Localisation::Btn_Ok(), QString(), QString(),
                               Fncts::DiagNote);
        endGesture(x, y);
        return;
    }

    if (id < 0) {
        // Nothing else is ever carried; end the gesture harmlessly.
        wm.DrapCopyCheck = false;
        endGesture(x, y);
        return;
    }

    // A pawn.
    const bool onRow = band.contains(newX, newY);
    const bool fromRow = band.contains(mStartX, mStartY);
    bool rowChanged = false;
    if (onRow) {
        const int hole = band.hole(newX);
        newX = qint16(Rules::holeX(hole));
        newY = qint16(Rules::rowY(row));
        if (wm.Essai[hole][row] == CaseEmpty) {
            DerPosEss = qint16(hole);
            wm.Essai[hole][row] = qint8(id);
            if (!fromRow) AddPicture(item->image, mStartX, mStartY, qint16(id));
            GameSupport::sfx(Sounds::Pong2003);
        } else if (fromRow) {
            GameSupport::sfx(Sounds::Pong2003);
            // The partner is the pawn in the target hole; the hole's own
            // picture lies at the same centre and must never be moved.
            DragPicPtr partner;
            for (qsizetype i = mPics.size() - 1; i >= 0 && !partner; --i) {
                const DragPicPtr& p = mPics.at(i);
                if (p != item && p->id >= 0 && p->x == newX && p->y == newY) partner = p;
            }
            if (partner) {
                partner->x = mStartX;
                partner->y = mStartY;
                const int startHole = band.hole(mStartX);
                DerPosEss = qint16(startHole);
                wm.Essai[startHole][row] = qint8(partner->id);
            }
            // Without a partner the carried pawn still lands here, so its cell must say so.
            DerPosEss = qint16(hole);
            wm.Essai[hole][row] = qint8(id);
        } else {
            mPics.removeOne(item);
            const qint16 n = PicHitNo(newX, newY, false, true);
            if (n >= 0 && n < mPics.size() && mPics.at(n)->id >= 0) {
                mPics.removeAt(n);
            } else if (n >= 0 && n < mPics.size()) {
                Fncts::ShowDevError(QStringLiteral("DragCanvas MouseUp, mPics(ImgDragNo).id = %1\nnewX/newY = %2/%3")
                                        .arg(mPics.at(n)->id)
                                        .arg(newX)
                                        .arg(newY));
            } else {
                Fncts::ShowDevError(QStringLiteral("DragCanvas MouseUp, ImgDragNo = %1\nnewX/newY = %2/%3")
                                        .arg(n)
                                        .arg(newX)
                                        .arg(newY));
            }
            GameSupport::sfx(Sounds::He);
            mPics.append(item);
            DerPosEss = qint16(hole);
            wm.Essai[hole][row] = qint8(id);
            AddPicture(item->image, mStartX, mStartY, qint16(id));
        }
        rowChanged = true;
    } else if (fromRow) {
        GameSupport::sfx(Sounds::Whit);
        newX = mStartX;
        newY = mStartY;
        mPics.removeOne(item);
        rowChanged = true;
    } else if (mStartX < kSupplyLeft || newX < 197 || newY > 358) {
        GameSupport::sfx(Sounds::Pouet);
        newX = mStartX;
        newY = mStartY;
    } else {
        newX = qint16(qBound(kSupplyLeft, int(newX), kSupplyRight));
        newY = qint16(qBound(kSupplyTop, int(newY), kSupplyBottom));
        GameSupport::sfx(Sounds::Tic);
        PoussePions(id, newX, newY);
    }
    wm.DrapCopyCheck = false;
    comeToRest();
    if (rowChanged) wm.AffichageReponsA(false, true, false);
    mPressHole = -1;
    app.OpEnCours = false;
    EvMouseMove(x, y);
}

// ---------------------------------------------------------------------------
// Supply spreading
// ---------------------------------------------------------------------------

void DragCanvas::PoussePions(qint64 id, qint64 dropX, qint64 dropY) {
    struct Entry {
        DragPicPtr item;
        int x, y;
    };
    QList<Entry> queue;
    queue.append({DragPicPtr(), int(qint16(dropX)), int(qint16(dropY))});
    QList<qint64> dist(1, 0);
    for (const DragPicPtr& p : std::as_const(mPics)) {
        if (p->id < 0 || p->id == id || p->x < kSupplyLeft || p->y > kSupplyBottom) continue;
        const Entry e{p, int(qint16(p->x)), int(qint16(p->y))};
        const qint64 dx = e.x - queue.first().x;
        const qint64 dy = e.y - queue.first().y;
        const qint64 d = dx * dx + dy * dy;
        qsizetype at = 1;
        while (at < queue.size() && dist.at(at) <= d) ++at;
        queue.insert(at, e);
        dist.insert(at, d);
    }

    const int total = int(queue.size()) - 1;
    int n = total;
    int l = 1;
    while (l <= n) {
        Entry& e = queue[l];
        const int x0 = e.x;
        const int y0 = e.y;
        int x = x0, y = y0;
        int dir = -1;
        int turn = 0;
        bool moved = false;
        int steps = 0;
        auto doTurn = [&] {
            dir = (dir + 8 + turn) % 8;
            x = x0;
            y = y0;
        };
        for (;;) {
            // Edges: slide along them, or turn by 45 degrees and start again.
            if (x > kSupplyRight) {
                if (dir == 1) { if (!turn) turn = -1; if (y < kSupplyTop) doTurn(); else x = kSupplyRight; }
                else if (dir == 2) { if (!turn) turn = y0 > kSupMidY ? -1 : 1; doTurn(); }
                else if (dir == 3) { if (!turn) turn = 1; if (y > kSupplyBottom) doTurn(); else x = kSupplyRight; }
                else x = kSupplyRight;
            } else if (x < kSupplyLeft) {
                if (dir == 5) { if (!turn) turn = -1; if (y > kSupplyBottom) doTurn(); else x = kSupplyLeft; }
                else if (dir == 6) { if (!turn) turn = y0 > kSupMidY ? 1 : -1; doTurn(); }
                else if (dir == 7) { if (!turn) turn = 1; if (y < kSupplyTop) doTurn(); else x = kSupplyLeft; }
                else x = kSupplyLeft;
            } else if (y > kSupplyBottom) {
                if (dir == 3) { if (!turn) turn = -1; y = kSupplyBottom; }
                else if (dir == 4) { if (!turn) turn = x0 > kSupMidX ? 1 : -1; doTurn(); }
                else if (dir == 5) { if (!turn) turn = 1; y = kSupplyBottom; }
                else y = kSupplyBottom;
            } else if (y < kSupplyTop) {
                if (dir == 7) { if (!turn) turn = -1; y = kSupplyTop; }
                else if (dir == 0) { if (!turn) turn = x0 > kSupMidX ? -1 : 1; doTurn(); }
                else if (dir == 1) { if (!turn) turn = 1; y = kSupplyTop; }
                else y = kSupplyTop;
            }

            const Entry* fixed = nullptr;
            for (int i = 0; i < l && !fixed; ++i) {
                const int dx = x - queue.at(i).x;
                const int dy = y - queue.at(i).y;
                if (dx * dx + dy * dy < 400) fixed = &queue.at(i);
            }
            if (!fixed) break;
            moved = true;
            if (dir < 0) {
                int dx = x - fixed->x;
                int dy = y - fixed->y;
                if (5 * std::abs(dx) < std::abs(dy)) dx = 0;
                else if (5 * std::abs(dy) < std::abs(dx)) dy = 0;
                if (dx < 0) dir = dy < 0 ? 7 : (dy == 0 ? 6 : 5);
                else if (dx == 0) dir = dy > 0 ? 4 : 0;
                else dir = dy < 0 ? 1 : (dy == 0 ? 2 : 3);
            }
            static constexpr int kStepX[8] = {0, 1, 1, 1, 0, -1, -1, -1};
            static constexpr int kStepY[8] = {-1, -1, 0, 1, 1, 1, 0, -1};
            x += kStepX[dir];
            y += kStepY[dir];
            if (++steps >= kMaxPushSteps) {
                // No way out: leave the pawn where it got to, inside the area.
                x = qBound(kSupplyLeft, x, kSupplyRight);
                y = qBound(kSupplyTop, y, kSupplyBottom);
                break;
            }
        }

        if (moved) {
            e.x = x;
            e.y = y;
            e.item->x = x;
            e.item->y = y;
            ++l;
            n = total;
        } else if (l < n) {
            queue.append(queue.takeAt(l));
            --n;
        } else {
            ++l;
        }
    }
}

} // namespace brixolan
