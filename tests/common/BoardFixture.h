#pragma once

// A small board for the mouse tests: the real canvas of the main window with
// the items a gesture meets (holes of the current row, row pawns, supply
// pawns, buttons, cover, drop zone and its check-mark layer), laid out by
// hand so that each test sees exactly what it sets up. Pictures are drawn
// here: opaque discs with transparent corners, so masks matter as in play.

#include "FakePlatform.h"
#include "app/App.h"
#include "board/DragCanvas.h"
#include "mainwindow/WinMain.h"
#include "pieces/Catalogue.h"
#include "util/BoardIdle.h"

#include <QPainter>
#include <QtTest>

namespace brixolan::test {

inline Picture disc(int w, int h) {
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 90, 200));
    p.drawEllipse(QRectF(0, 0, w, h));
    return Picture(img);
}

inline Picture opaqueBox(int w, int h) {
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(QColor(90, 90, 90));
    return Picture(img);
}

// The catalogue picture when its files were built, else a stand-in box.
inline Picture orBox(const Picture& pic, int w, int h) { return pic.isNull() ? opaqueBox(w, h) : pic; }

inline int holeX(int hole) { return 22 * hole + 60; }
inline int rowY(int row) { return 435 - 24 * row; }

class Board {
public:
    WinMain& wm = WinMain::get();
    App& app = App::get();
    DragCanvas* c = nullptr;
    FakePlatform& fp = FakePlatform::instance();

    Board() {
        c = wm.CanvPlateau();
        if (!c) {
            static DragCanvas own;
            c = &own;
        }
        c->resize(266, 456);
    }

    // A running game at row `row` of a board of `holes` holes, with the
    // current row's holes, one supply pawn per colour 0..5 (colour i at
    // (231, 40 + 40 i)), the buttons, the closed cover and the drop zone.
    void lay(int holes = 4, int row = 0) {
        fp.reset();
        app.EcrFdpi = 1;
        app.Sfx = true;
        app.OpEnCours = false;
        Fncts::DrapMenu = true;
        wm.NbTrous = qint16(holes);
        wm.NbCouleurs = 6;
        wm.NoCoup = qint16(row);
        wm.Gagne = wm.Perdu = false;
        wm.JoueurAtriche = wm.TricheTest = wm.DrapCopyCheck = false;
        wm.CasesChecked.fill(false);
        for (int h = 0; h < kHoles; ++h)
            for (int r = 0; r < kRows; ++r)
                wm.Essai[h][r] = qint8(holes == 4 && (h == 0 || h == 5) ? CaseUnused : CaseEmpty);
        if (c->mBuffer.isNull()) c->PrepareBuffer();
        c->BringToFrontOnClick = true;
        c->MaskHitValue = 128;
        c->BtnOkEffOn = false;
        c->mGestureButton = Qt::NoButton;
        c->mPressLive = false;
        c->Reset();
        c->DerPosEss = qint16(holes == 4 ? 4 : 5);
        for (int h = (holes == 4 ? 1 : 0); h <= (holes == 4 ? 4 : 5); ++h)
            c->AddPicture(orBox(Pictures::TrouPion(), 22, 22), qint16(holeX(h)), qint16(rowY(row)), IdFixe);
        for (int i = 0; i < 6; ++i) supply[i] = c->AddPicture(pawn(), 231, qint16(40 + 40 * i), qint16(i));
        ok = c->AddPicture(orBox(Pictures::BoutonOk(), 44, 30), 232, 426, IdBoutonOk);
        eff = c->AddPicture(orBox(Pictures::BoutonEff(), 44, 30), 232, 390, IdBoutonEff);
        c->AddPicture(orBox(holes == 4 ? Pictures::DropZone4() : Pictures::DropZone6(), 100, 24), 115,
                      qint16(rowY(row)), IdDropZone);
        c->DessDrZoneCheck(-10);
        cover = c->AddPicture(opaqueBox(165, 60), 114, 30, IdCapot);
        c->RafraichBuffer(true);
    }

    static Picture pawn() { return disc(22, 22); }

    // A pawn of `colour` in hole `hole` of the current row, with its cell.
    DragPicPtr putInRow(int hole, int colour) {
        wm.Essai[hole][wm.NoCoup] = qint8(colour);
        auto p = c->AddPicture(pawn(), qint16(holeX(hole)), qint16(rowY(wm.NoCoup)), qint16(colour));
        c->RafraichBuffer(true);
        return p;
    }

    QList<DragPicPtr> pawnsAt(int x, int y) const {
        QList<DragPicPtr> out;
        for (const auto& p : c->mPics)
            if (p->id >= 0 && p->x == x && p->y == y) out.append(p);
        return out;
    }
    int countId(qint64 id) const {
        int n = 0;
        for (const auto& p : c->mPics) n += p->id == id;
        return n;
    }
    qint8 cell(int hole) const { return wm.Essai[hole][wm.NoCoup]; }
    QStringList sounds() const { return fp.sounds.playedNames(); }

    // Gestures through Qt's events on the real widget.
    void press(QPoint p, Qt::KeyboardModifiers m = {}, Qt::MouseButton b = Qt::LeftButton) {
        QTest::mousePress(c, b, m, p);
    }
    void drag(QPoint p) { QTest::mouseMove(c, p); }
    void release(QPoint p, Qt::KeyboardModifiers m = {}, Qt::MouseButton b = Qt::LeftButton) {
        QTest::mouseRelease(c, b, m, p);
    }
    void dragTo(QPoint from, QPoint to, Qt::KeyboardModifiers m = {}) {
        press(from, m);
        drag((from + to) / 2);
        drag(to);
        release(to, m);
    }
    void doubleClick(QPoint p, Qt::KeyboardModifiers m = {}) {
        QTest::mouseClick(c, Qt::LeftButton, m, p);
        QTest::mouseDClick(c, Qt::LeftButton, m, p);
        QTest::mouseRelease(c, Qt::LeftButton, m, p);
    }
    // A pointer move with no button held (QTest would move the real cursor).
    void hover(QPoint p) {
        QMouseEvent e(QEvent::MouseMove, QPointF(p), c->mapToGlobal(QPointF(p)), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
        QApplication::sendEvent(c, &e);
    }

    std::array<DragPicPtr, 6> supply;
    DragPicPtr ok, eff, cover;
};

} // namespace brixolan::test
