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
    // Appends an item on top of every other; no redraw.
    DragPicPtr AddPicture(const Picture& pic, qint16 x, qint16 y, qint16 id);
    // Index of the topmost item under the point, -1 when none.
    qint16 PicHitNo(qint16 x, qint16 y, bool noMask, bool skipCover) const;
    // Index of the topmost item of that kind, -1 when none.
    qint16 PicIDNo(qint16 id) const;
    int FindId(qint64 id) const { return PicIDNo(qint16(id)); }
    // Moves item n to the top of the list and redraws (n must be valid).
    void BringToFront(int n);
    void Reset();

    // ---- off-screen buffer ----
    bool PrepareBuffer();
    // Redraws the whole board into the buffer; with reorder True the
    // check-mark layer and then the cover are put back on top first.
    void RafraichBuffer(bool reorder);
    const QImage& buffer() const { return mBuffer; }
    // Buffer scale (App.EcrFdpi at the time the buffer was made, 1 or 2).
    int bufferScale() const;

    // ---- mouse (events of the board) ----
    void Event_MouseUp(int x, int y);
    void Event_MouseDrag(int x, int y);
    bool Event_MouseDown(int x, int y);
    void Event_MouseMove(int x, int y);
    void Event_MouseExit() {}
    void Event_DoublePressed(int x, int y);
    // Pointer shape from the item under a point (board points).
    void EvMouseMove(qint16 x, qint16 y);
    void EvMouseUP(int x, int y);
    // 0 arrow, 1 pointing finger, 2 open hand, 3 closed hand, other: copy.
    void SelMouseCurs(qint8 shape);
    // Last shape asked of SelMouseCurs, for the whole program.
    static inline qint8 NoMouseCurs = 0;

    // ---- supply, animations, check marks ----
    void PoussePions(qint64 id, qint64 x, qint64 y);
    // Cover lift (and optional close), steps 4 to 6.
    void DeplacerCapotA(bool Trembler, bool Refermer);
    void DeplacerCapotB();
    void DeplacerCapotC();
    void DeplacerCapotD();
    // Cover shake (sideways True, step 7) or bounce of the released cover (step 8).
    void VibrerCapotA(bool sideways);
    void VibrerCapotB();
    void VibrerCapotC();
    // Drop zone up one row, steps 9 and 10; removal at the end of a game.
    void DeplacerDropZoneA();
    void DeplacerDropZoneB();
    void DeplacerDropZoneC();
    void EffacerDropZone();
    // -10 creates the check-mark layer; 0..5 toggles that hole's mark.
    void DessDrZoneCheck(qint16 NoCase);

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

    // ---- mouse gestures (board/DragCanvasMouse.cpp) ----
    // The press with the modifier keys and the secondary-button test of its
    // event; Event_MouseDown(x, y) reads the keyboard through the input seam.
    bool Event_MouseDown(int x, int y, Qt::KeyboardModifiers mods, bool secondary);
    // Closes a gesture whose release never came (App.OpEnCours left True while
    // no button is held): the carried item goes back where it was taken.
    // Called by the press adapter on an idle board; True when it closed one.
    bool CloseStaleGesture();
    // Ends the gesture under way without a release, silently: a pawn goes back
    // to its hole only while its row is still the current one and its cell
    // still empty (otherwise it leaves the board and the row is rescored), the
    // cover back to its place (raised once the game is over). The closing of
    // the window runs it before the game is written. Not while a release runs.
    void CloseGestureUnderWay();
    // Before a modal box that does not belong to the gesture: a press still
    // waiting for its release is closed as above, since the box would take
    // that release. A release under way, or a chain it started, is left alone.
    void CloseGestureAwaitingRelease();
    // Cell of Essai that the press emptied (a pawn taken from the current row), -1 none.
    qint16 mPressHole = -1;
    qint16 mPressRow = -1;
    // Button of the accepted press whose drag steps and release reach the rules.
    Qt::MouseButton mGestureButton = Qt::NoButton;
    // A press was seen and its button not released yet.
    bool mPressLive = false;
    // EvMouseUP is running (its message boxes keep the gesture open).
    bool mInRelease = false;
    // Ends the gesture: nothing carried, the board free for the next press,
    // the pointer shape refreshed for (x, y).
    void endGesture(int x, int y);

private:
    // The fixed part under the pieces (backdrop, drop-zone frame, buttons,
    // holes, the secret's pawns) is kept drawn between redraws while none of
    // it changes, so that a full redraw stays cheap.
    struct BaseKey {
        const DragPic* item;
        qint64 x, y, image;
        bool operator==(const BaseKey&) const = default;
    };
    void paintBoard(const QList<const DragPic*>& order);
    QImage mBase;
    QList<BaseKey> mBaseKeys;
    qint64 mBaseBackdrop = -1;
};

} // namespace brixolan
