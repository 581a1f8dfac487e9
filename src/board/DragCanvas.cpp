/*
 * Keeps the board's pictures as an ordered list of items, the last one drawn on top, and draws
 * them into an off-screen image sized to the screen's density, which paintEvent then shows.
 * PrepareBuffer must make that image first; until it exists, a refresh only asks for a repaint.
 * Items of the base kinds at the head of the drawing order are painted once, with the backdrop,
 * onto a cached layer that is copied in. Only the items after them are drawn on every refresh. Hit
 * testing walks the same list from the top, and the pointer's shape follows the item under it.
 */
#include "board/DragCanvas.h"

#include "app/App.h"
#include "core/report/Alerts.h"
#include "mainwindow/WinMain.h"
#include "util/BoardIdle.h"
#include "util/PictureRank.h"

#include <QHash>
#include <QPainter>
#include <cstring>

namespace brixolan {

namespace {

constexpr int kBoardW = WinMain::kContentWidth;
constexpr int kBoardH = WinMain::kContentHeight;

// Pictures drawn on every redraw are kept in the painter's fast format, so a
// full redraw does not convert the same file image again and again.
const QImage& drawable(const QImage& rep) {
    // The cache is keyed by the image's cacheKey. Once it holds more than 1024 entries it is
    // emptied whole rather than trimmed.
    static QHash<qint64, QImage> cache;
    // Images already in a painter-native format are returned as they are and never cached.
    if (rep.format() == QImage::Format_ARGB32_Premultiplied || rep.format() == QImage::Format_RGB32)
        return rep;
    auto it = cache.constFind(rep.cacheKey());
    if (it != cache.constEnd()) return *it;
    if (cache.size() > 1024) cache.clear();
    QImage conv = rep.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // The converted copy keeps the density, so it draws at the same point size as the original.
    conv.setDevicePixelRatio(rep.devicePixelRatio());
    return *cache.insert(rep.cacheKey(), conv);
}

void drawItem(QPainter& p, const DragPic& item, qreal scale) {
    if (item.image.isNull()) return;
    const qint16 w = qint16(item.image.width());
    const qint16 h = qint16(item.image.height());
    // Left and top are truncated toward zero, as the board has always placed them.
    const qint16 left = qint16(double(item.x) - double(w) / 2.0);
    const qint16 top = qint16(double(item.y) - double(h) / 2.0);
    // bestFor picks the representation for the buffer's density. A null result draws nothing.
    const QImage rep = item.image.bestFor(scale);
    if (rep.isNull()) return;
    p.drawImage(QPointF(left, top), drawable(rep));
}

} // namespace

DragCanvas::DragCanvas(QWidget* parent) : QWidget(parent) {
    // The widget is marked opaque because paintEvent fills its whole area itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
    setContextMenuPolicy(Qt::PreventContextMenu);
}

DragCanvas::~DragCanvas() = default;

// ---- items and hit testing ------------------------------------------------

DragPicPtr DragCanvas::AddPicture(const Picture& pic, qint16 x, qint16 y, qint16 id) {
    auto item = std::make_shared<DragPic>();
    item->image = pic;
    item->x = x;
    item->y = y;
    item->id = id;
    // Appended last, the new item is drawn on top of all others until the list is reordered.
    mPics.append(item);
    return item;
}

qint16 DragCanvas::PicHitNo(qint16 x, qint16 y, bool noMask, bool skipCover) const {
    // The walk goes from the top of the drawing order down, so the first item hit is the visible
    // one.
    for (qint64 n = mPics.size() - 1; n >= 0; --n) {
        const DragPic& item = *mPics.at(n);
        if (item.id == IdDropZone || item.id == IdCheckLayer) continue;
        if (skipCover && item.id == IdCapot) continue;
        if (item.image.isNull()) continue; // a missing picture is never hit
        const qint16 halfW = qint16(item.image.width() / 2);
        const qint16 halfH = qint16(item.image.height() / 2);
        // The box test is strict. An item 20 points wide at x = 50 is hit for x from 41 to 59.
        if (!(qAbs(qint64(x) - item.x) < halfW && qAbs(qint64(y) - item.y) < halfH)) continue;
        // Fixed items, and every item when noMask is set, are hit on the box alone.
        if (item.id == IdFixe || noMask) return qint16(n);
        // The smallest representation, the 1x image.
        const QImage rep = Fncts::GetPctDeSetImg(item.image, 0);
        if (rep.isNull()) continue;
        // col and row are the point's offset from the item's top-left corner. For an item at x =
        // 50, 20 wide, a point at x = 45 gives col = 5.
        const qint16 col = qint16(qint16(x + halfW) - item.x);
        const qint16 row = qint16(qint16(y + halfH) - item.y);
        // Map points onto the pixels of that representation (1 to 1 for a 1x image).
        const int px = int(qint64(col) * rep.width() / qMax(1, item.image.width()));
        const int py = int(qint64(row) * rep.height() / qMax(1, item.image.height()));
        if (!rep.valid(px, py)) continue;
        // Mask grey level: 0 fully opaque, 255 fully transparent.
        const int grey = 255 - qAlpha(rep.pixel(px, py));
        // A pixel counts as a hit when its alpha is at least 255 - MaskHitValue.
        if (grey <= MaskHitValue) return qint16(n);
    }
    return -1;
}

// This returns the topmost item with that id, or -1 when there is none.
qint16 DragCanvas::PicIDNo(qint16 id) const {
    for (qint64 n = mPics.size() - 1; n >= 0; --n)
        if (mPics.at(n)->id == id) return qint16(n);
    return -1;
}

void DragCanvas::BringToFront(int n) {
    if (n < 0 || n >= mPics.size()) {
        Fncts::ShowDevError(QStringLiteral("BringToFront, n = %1 !").arg(n));
        return;
    }
    // Moving the item to the end of the list draws it on top. The redraw keeps the list's order.
    DragPicPtr item = mPics.takeAt(n);
    mPics.append(item);
    RafraichBuffer(false);
}

void DragCanvas::Reset() {
    mDragging.reset();
    mDragNo = -1;
    mPics.clear();
    // A board laid anew ends any gesture under way: its late release finds
    // no gesture and only clears the copy flag.
    mPressHole = -1;
    mPressRow = -1;
    mGestureButton = Qt::NoButton;
    BtnOkEffOn = false;
    if (App* app = App::current()) app->OpEnCours = false;
    if (WinMain* wm = WinMain::current()) wm->DrapCopyCheck = false;
}

// ---- off-screen buffer ----------------------------------------------------

int DragCanvas::bufferScale() const {
    return mBuffer.isNull() ? 1 : qMax(1, qRound(mBuffer.devicePixelRatio()));
}

bool DragCanvas::PrepareBuffer() {
    App* app = App::current();
    // The scale is App's EcrFdpi clamped to 1 or 2, and 1 without an App.
    const int s = qBound(1, app ? int(app->EcrFdpi) : 1, 2);
    if (mBuffer.isNull()) {
        QImage img(kBoardW * s, kBoardH * s, QImage::Format_ARGB32_Premultiplied);
        if (!img.isNull()) {
            // The density is 72 dots per inch times the scale. At scale 1 that is 72 / 0.0254 ≈
            // 2835 dots per meter; at scale 2 it is 5669.
            const int dpm = qRound(72.0 * s / 0.0254);
            img.setDotsPerMeterX(dpm);
            img.setDotsPerMeterY(dpm);
            img.setDevicePixelRatio(s);
            img.fill(Qt::transparent);
            mBuffer = img;
        }
    }
    QString fault;
    // The buffer is made only once. A buffer of the wrong size for the current scale is also
    // treated as a failure.
    if (mBuffer.isNull())
        fault = QStringLiteral("PrepareBuffer, not enough memory !");
    else if (mBuffer.width() != kBoardW * s || mBuffer.height() != kBoardH * s)
        fault = QStringLiteral("PrepareBuffer has not the good dimension !");
    if (fault.isEmpty()) return true;
    // On failure the board is emptied, the fault reported, the board left idle and the window
    // closed. false tells the caller not to draw.
    Reset();
    Fncts::ShowDevError(fault);
    Fncts::DrapMenu = true;
    if (WinMain* wm = WinMain::current()) wm->close();
    return false;
}

namespace {

bool isBaseKind(qint64 id) {
    // Only these kinds go into the cached base layer, and only while they lead the drawing order.
    return id == IdFixe || id == IdDropZone || id == IdBoutonOk || id == IdBoutonEff;
}

// Clears the picture, then lays the skin's backdrop at one backdrop point per
// canvas point from the top-left corner (cut off beyond the picture).
void paintBackground(QImage& img, const Picture& backdrop) {
    const qreal s = img.devicePixelRatio();
    QPainter p(&img);
    // Source composition replaces pixels instead of blending, so the previous base does not show
    // through.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    const QImage rep = backdrop.isNull() ? QImage() : backdrop.bestFor(s);
    // Coverage is compared in points. Only a backdrop smaller than the picture needs the
    // transparent clear first.
    const bool covers = !rep.isNull() && rep.width() / rep.devicePixelRatio() >= img.width() / s &&
                        rep.height() / rep.devicePixelRatio() >= img.height() / s;
    if (!covers) p.fillRect(QRectF(0, 0, img.width(), img.height()), Qt::transparent);
    if (!rep.isNull()) p.drawImage(QPointF(0, 0), drawable(rep));
}

} // namespace

void DragCanvas::paintBoard(const QList<const DragPic*>& order) {
    const qreal s = mBuffer.devicePixelRatio();
    qsizetype fixedCount = 0;
    // Only the leading run counts. A base-kind item placed after any other item is drawn on every
    // refresh.
    while (fixedCount < order.size() && isBaseKind(order.at(fixedCount)->id))
        ++fixedCount;
    QList<BaseKey> keys;
    keys.reserve(fixedCount);
    for (qsizetype i = 0; i < fixedCount; ++i) {
        const DragPic* it = order.at(i);
        // Each key holds the item's pointer, position and image key, so moving a base item, such
        // as the climbing drop zone, rebuilds the layer.
        keys.append({it, it->x, it->y, it->image.isNull() ? 0 : it->image.bestFor(s).cacheKey()});
    }
    const qint64 backdropKey = Backdrop.isNull() ? 0 : Backdrop.bestFor(s).cacheKey();
    const bool sameShape =
        mBase.size() == mBuffer.size() && mBase.format() == mBuffer.format() && mBase.devicePixelRatio() == s;
    // The base is rebuilt only when its size, format or density, its items or the backdrop change.
    if (!sameShape || keys != mBaseKeys || backdropKey != mBaseBackdrop) {
        if (!sameShape) {
            mBase = QImage(mBuffer.size(), mBuffer.format());
            mBase.setDevicePixelRatio(s);
        }
        paintBackground(mBase, Backdrop);
        QPainter p(&mBase);
        for (qsizetype i = 0; i < fixedCount; ++i)
            drawItem(p, *order.at(i), s);
        p.end();
        mBaseKeys = keys;
        mBaseBackdrop = backdropKey;
    }
    // With equal line strides, the two images have the same size and format, so a raw copy of all
    // the bytes is exact.
    if (mBase.bytesPerLine() == mBuffer.bytesPerLine()) {
        std::memcpy(mBuffer.bits(), mBase.constBits(), size_t(mBuffer.sizeInBytes()));
    } else {
        QPainter copy(&mBuffer);
        copy.setCompositionMode(QPainter::CompositionMode_Source);
        copy.drawImage(QPointF(0, 0), mBase);
    }
    QPainter p(&mBuffer);
    // The remaining items are drawn over the copied base in list order.
    for (qsizetype i = fixedCount; i < order.size(); ++i)
        drawItem(p, *order.at(i), s);
}

void DragCanvas::RafraichBuffer(bool reorder) {
    // Without a buffer nothing is drawn, and paintEvent shows only the window's background.
    if (mBuffer.isNull()) {
        update();
        return;
    }
    // Drawing order: the list, except that with reorder the check-mark layer
    // and then the cover come last.
    const qint64 last = mPics.size() - 1;
    qint64 b = -1;
    qint64 c = -1;
    QList<const DragPic*> order;
    order.reserve(mPics.size());
    for (qint64 i = 0; i <= last; ++i) {
        const DragPic* item = mPics.at(i).get();
        // With reorder, the cover and the check-mark layer are held back and drawn last, the layer
        // first and the cover over it.
        if (reorder && item->id == IdCapot)
            c = i;
        else if (reorder && item->id == IdCheckLayer)
            b = i;
        else
            order.append(item);
    }
    if (b >= 0) order.append(mPics.at(b).get());
    if (c >= 0) order.append(mPics.at(c).get());
    paintBoard(order);

    // The list follows the drawing: the layer just under the cover on top.
    if (b >= 0 && b != last - 1) {
        mPics.append(mPics.takeAt(b));
        if (b < c) --c;
    }
    if (c >= 0 && c != last) mPics.append(mPics.takeAt(c));
    update();
}

void DragCanvas::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The buffer may hold transparent parts (no backdrop yet): paint a base first.
    p.fillRect(rect(), palette().window());
    if (mBuffer.isNull()) return;
    // The buffer, scale × scale pixels per point, is drawn into the board's rect in points.
    p.drawImage(QRectF(0, 0, kBoardW, kBoardH), mBuffer, QRectF(0, 0, mBuffer.width(), mBuffer.height()));
}

// ---- pointer shape ----------------------------------------------------------

void DragCanvas::SelMouseCurs(qint8 shape) {
    // NoMouseCurs holds the current shape, so an unchanged shape sets no cursor. Shapes above 3
    // all get the drag-copy cursor.
    if (shape == NoMouseCurs) return;
    NoMouseCurs = shape;
    switch (shape) {
    case 0:
        setCursor(Qt::ArrowCursor);
        break;
    case 1:
        setCursor(Qt::PointingHandCursor);
        break;
    case 2:
        setCursor(Qt::OpenHandCursor);
        break;
    case 3:
        setCursor(Qt::ClosedHandCursor);
        break;
    default:
        setCursor(Qt::DragCopyCursor);
        break;
    }
}

void DragCanvas::EvMouseMove(qint16 x, qint16 y) {
    // The hit test uses the mask and includes the cover. kind is -1 when nothing is hit.
    const qint16 n = PicHitNo(x, y, false, false);
    const qint16 kind = n < 0 ? qint16(-1) : qint16(mPics.at(n)->id);
    qint8 shape = 0;
    if (kind >= 0 || kind == IdCapot || kind == IdTriche || kind == IdCombVue)
        shape = 2;
    else if (kind == IdBoutonOk || kind == IdBoutonEff)
        shape = 1;
    SelMouseCurs(shape);
}

} // namespace brixolan
