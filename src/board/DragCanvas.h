#pragma once

// The board: one custom-drawn widget holding an ordered list of picture items
// (pawns, holes, key pegs, cover, drop zone, buttons, marks), drawn in list
// order into an off-screen buffer at screen scale.

#include "util/Picture.h"

#include <QImage>
#include <QList>
#include <QWidget>
#include <memory>

namespace brixolan {

// Kind of a picture item (DragPic::id); 0..11 is a pawn of that colour index.
enum IdImg : qint64 {
    IdFixe = -1,
    IdFiche = -2,
    IdCheckLayer = -8,
    IdDropZone = -9,
    IdBoutonOk = -10,
    IdBoutonEff = -11,
    IdCapot = -12,
    IdTriche = -13,
    IdCombVue = -14,
};

// One picture item of the board: its picture, its CENTRE in canvas points and its kind.
struct DragPic {
    Picture image;
    qint64 x = 0;
    qint64 y = 0;
    qint64 id = 0;
};
using DragPicPtr = std::shared_ptr<DragPic>;

class DragCanvas : public QWidget {
    Q_OBJECT
public:
    explicit DragCanvas(QWidget* parent = nullptr);
    ~DragCanvas() override;

    // ---- properties (names kept from the game's design) ----
    QList<DragPicPtr> mPics;
    DragPicPtr mDragging;
    bool BringToFrontOnClick = false;
    qint16 MaskHitValue = 0;
    bool BtnOkEffOn = false;
    qint16 mDragNo = 0;
    qint16 DerPosEss = 0;

    // The skin's backdrop (none until ChargerSkin has run once).
    Picture Backdrop;

    // ---- items and hit testing ----
    DragPicPtr AddPicture(const Picture& pic, qint64 x, qint64 y, qint64 id);
    qint16 PicHitNo(int x, int y, bool noMask, bool skipCover) const;
    void BringToFront(int n);
    void Reset();
    // Index in mPics of the first item of that kind, -1 when none.
    int FindId(qint64 id) const;

    // ---- off-screen buffer ----
    bool PrepareBuffer();
    void RafraichBuffer(bool reorder);
    const QImage& buffer() const { return mBuffer; }

    // ---- mouse (events of the board) ----
    void Event_MouseUp(int x, int y);
    void Event_MouseDrag(int x, int y);
    bool Event_MouseDown(int x, int y);
    void Event_MouseMove(int x, int y);
    void Event_MouseExit() {}
    void Event_DoublePressed(int x, int y);
    void EvMouseMove(int x, int y);
    void EvMouseUP(int x, int y);
    void SelMouseCurs(int shape);

    // ---- supply, animations, check marks ----
    void PoussePions(qint64 id, qint64 x, qint64 y);
    void DeplacerCapotA(int target, bool a, bool b, bool c);
    void DeplacerCapotB();
    void DeplacerCapotC();
    void DeplacerCapotD();
    void VibrerCapotA(bool init);
    void VibrerCapotB();
    void VibrerCapotC();
    void DeplacerDropZoneA();
    void DeplacerDropZoneB();
    void DeplacerDropZoneC();
    void DessDrZoneCheck(int noCase);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

public:
    // Kept public so the animations, the gestures and tests can reach them.
    QImage mBuffer;
    qint16 mLastX = 0;
    qint16 mLastY = 0;
    qint16 mStartX = 0;
    qint16 mStartY = 0;
    DragPicPtr ThrPi1;
    DragPicPtr ThrPi2;
};

} // namespace brixolan
