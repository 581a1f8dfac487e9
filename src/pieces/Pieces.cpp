// Pictures composed at run time (letter and symbol pawns, the cover with its
// captions), and the skin's backdrop and menu marks.

#include "app/App.h"
#include "app/Menubar.h"
#include "board/DragCanvas.h"
#include "core/report/Alerts.h"
#include "board/GameSupport.h"
#include "mainwindow/WinMain.h"
#include "pieces/Catalogue.h"
#include "util/Localisation.h"
#include "util/PictureRank.h"

#include <QAction>
#include <QApplication>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <memory>

namespace brixolan {

namespace {

// A shallow copy whose pixels QPainter reads one for one.
QImage atPixelScale(const QImage& img) {
    QImage copy = img;
    copy.setDevicePixelRatio(1.0);
    return copy;
}

QImage newLayer(int w, int h, const QImage& like) {
    QImage img(std::max(w, 1), std::max(h, 1), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    if (!like.isNull()) {
        img.setDotsPerMeterX(like.dotsPerMeterX());
        img.setDotsPerMeterY(like.dotsPerMeterY());
    }
    return img;
}

// `img` laid at the top-left of a transparent layer of that size, to be drawn
// on: the image itself, in the layer's format, when it is that size already.
QImage onLayer(const QImage& img, QSize size, const QImage& like) {
    if (img.size() == size && !img.isNull())
        return img.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage layer = newLayer(size.width(), size.height(), like);
    QPainter p(&layer);
    p.drawImage(0, 0, img);
    return layer;
}

// "&Normal" as a menu shows it: "Normal" ("&&" stands for one "&").
QString withoutMnemonics(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == u'&') {
            if (i + 1 < text.size() && text.at(i + 1) == u'&') {
                out += u'&';
                ++i;
            }
            continue;
        }
        out += text.at(i);
    }
    return out;
}

const Picture& coverOfSkin(int skin) {
    switch (skin) {
    case SkinGris: return Pictures::CapotGris();
    case SkinBleu: return Pictures::CapotBleu();
    case SkinJaune: return Pictures::CapotJaune();
    case SkinVert: return Pictures::CapotVert();
    case SkinRouge: return Pictures::CapotRouge();
    case SkinViolet: return Pictures::CapotViolet();
    default: return Pictures::CapotGris();
    }
}

const Picture* backdropOfSkin(int skin) {
    switch (skin) {
    case SkinGris: return &Pictures::FondGris();
    case SkinBleu: return &Pictures::FondBleu();
    case SkinJaune: return &Pictures::FondJaune();
    case SkinVert: return &Pictures::FondVert();
    case SkinRouge: return &Pictures::FondRouge();
    case SkinViolet: return &Pictures::FondViolet();
    default: return nullptr;
    }
}

// The level's caption as its menu item shows it; the same localised text
// when there is no menu (a window built without its menu bar).
QString levelCaption(const QAction* item, int level) {
    if (item) return withoutMnemonics(item->text());
    switch (level) {
    case NivDebutant: return Localisation::Menu_OptNivDebutant();
    case NivNormal: return Localisation::Menu_OptNivNormal();
    default: return Localisation::Menu_OptNivExpert();
    }
}

} // namespace

// ---- compositing ----------------------------------------------------------

namespace {

// Representation i of MyDrawSetPicts' result.
QImage composeAt(const Picture& base, const Picture& over, int i, qint16 x, qint16 y, qint16 w, qint16 h,
                 qint16 sx, qint16 sy, qint16 sw, qint16 sh) {
    const int bw = base.width();
    const int ow = over.width();
    const int oh = over.height();
    const bool sameCount = over.representationCount() == base.representationCount();

    const QImage bi = base.representation(i);
    const int rw = bi.width();
    const int rh = bi.height();
    const int N = bw > 0 ? std::max(1, int(std::lround(double(rw) / bw))) : 1;

    QImage R = newLayer(rw, rh, bi);
    {
        QPainter p(&R);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(0, 0, atPixelScale(bi));
    }

    // S: the overlay at this scale, ow*N x oh*N pixels.
    // An overlay of another set of resolutions is fitted to that size.
    QImage S;
    if (!over.isNull()) {
        const QSize size(ow * N, oh * N);
        QImage src = atPixelScale(sameCount ? over.representation(i) : over.bestFor(N));
        if (!sameCount && src.size() != size)
            src = src.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        S = onLayer(src, size, bi);
    }

    if (w > 0 && h > 0 && sw > 0 && sh > 0 && !over.isNull()) {
        // Cut the source rectangle out of S (transparent beyond it), then
        // resample it to the destination size with an area filter, which
        // keeps small text crisp where plain bilinear drawing would alias.
        const bool whole = sx == 0 && sy == 0 && S.size() == QSize(sw * N, sh * N);
        QImage piece = whole ? S : newLayer(sw * N, sh * N, bi);
        if (!whole) {
            QPainter p(&piece);
            p.setCompositionMode(QPainter::CompositionMode_Source);
            p.drawImage(-sx * N, -sy * N, S);
        }
        if (piece.width() != w * N || piece.height() != h * N)
            piece = piece.scaled(w * N, h * N, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        QPainter p(&R); // clipped to R by the device
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        p.drawImage(x * N, y * N, piece);
    }
    R.setDevicePixelRatio(bi.devicePixelRatio());
    return R;
}

} // namespace

// One representation at a time, the first time it is drawn or asked for: the
// pictures it is made of are shared, not copied, until then.
Picture App::MyDrawSetPicts(const Picture& base, const Picture& over, qint16 x, qint16 y, qint16 w,
                            qint16 h, qint16 sx, qint16 sy, qint16 sw, qint16 sh) {
    const int n = base.representationCount();
    QList<Picture::Pending> reps;
    reps.reserve(n);
    for (int i = 0; i < n; ++i) {
        const QSize pixels = base.representationPixels(i);
        reps.append({QSize(std::max(pixels.width(), 1), std::max(pixels.height(), 1)), base.representationScale(i),
                     [base, over, i, x, y, w, h, sx, sy, sw, sh] {
                         return composeAt(base, over, i, x, y, w, h, sx, sy, sw, sh);
                     }});
    }
    return Picture::onDemand(reps);
}

// ---- skins ----------------------------------------------------------------

void App::ChargerSkin() {
    WinMain* wm = WinMain::current();
    if (!wm) return;
    const int skin = wm->NoSkin;
    if (const Picture* backdrop = backdropOfSkin(skin)) {
        if (DragCanvas* canvas = wm->CanvPlateau()) {
            // The skin left lets go of its backdrop's pixels, decoded again
            // if it comes back: each skin visited would keep its own (485 kB
            // at 1x, 1.9 MB at 2x) for the rest of the run.
            if (!canvas->Backdrop.sharesPixelsWith(*backdrop)) canvas->Backdrop.letGo();
            canvas->Backdrop = *backdrop;
            // The largest picture of the first drawing: decoded on another
            // core while the board is laid out.
            backdrop->prefetch(backdrop->bestIndexFor(qBound(1, int(App::get().EcrFdpi), 2)));
        }
    } else {
        GameSupport::devError(
            QStringLiteral("ChargerSkin, Which Skin ?\nNoSkin = %1\nDerFonds = 5").arg(skin), true);
    }
    for (int i = 0; i <= 5; ++i) {
        if (QAction* item = OptionsSkin(i)) {
            item->setCheckable(true);
            item->setChecked(i == skin);
        }
    }
}

// ---- pawns and key pegs -----------------------------------------------------

Picture WinMain::RetPion(qint8 style, qint8 colour) {
    if (style < 0 || style > 3) {
        GameSupport::devError(QStringLiteral("RetPion, Which Pawn Type ?\nNoTypPawn = %1").arg(int(style)),
                              true);
        return Pictures::ImgTriche();
    }
    if (colour < 0 || colour > 11) {
        GameSupport::devError(QStringLiteral("RetPion, Which Pawn ?\ncNbre = %1").arg(int(colour)), true);
        return Pictures::ImgTriche();
    }
    if (style == PawnCouleurs) return Pictures::PionCoul(colour);
    if (style == PawnToons) return Pictures::PionToons(colour);
    // Letters and symbols: an overlay over the plain pawn of the background colour.
    const qint8 setting = style == PawnLettres ? App::get().CoulLettr : App::get().CoulSymb;
    const qint8 background = setting == 12 ? colour : setting;
    const Picture under = RetPion(PawnCouleurs, background);
    const Picture& overlay = style == PawnLettres ? Pictures::PionLettr(colour) : Pictures::PionSymb(colour);
    const qint16 W = qint16(Pictures::PionCoul_A().width());
    const qint16 H = qint16(Pictures::PionCoul_A().height());
    return App::get().MyDrawSetPicts(under, overlay, 0, 0, W, H, 0, 0, W, H);
}

Picture WinMain::RetFiche(qint8 peg) {
    if (peg == FicheWhite) return Pictures::FicheB();
    if (peg == FicheBlack) return Pictures::FicheN();
    GameSupport::devError(QStringLiteral("RetFiche, Which Fiche ?\ncNbre = %1").arg(int(peg)), true);
    return Pictures::ImgTriche();
}

// ---- the cover ------------------------------------------------------------

QColor WinMain::GetCouleur(const QImage& pixels, qint16 width, qint16 height, qint16 delta) {
    const int x0 = int(width / 2.0 - 32); // cut toward zero, also when negative
    const int y0 = int(height / 2.0 - 32);
    int sum[3] = {0, 0, 0};
    if (!pixels.isNull()) {
        const int maxX = pixels.width() - 1;
        const int maxY = pixels.height() - 1;
        for (int i = 4; i <= 60; i += 8) {
            for (int j = 4; j <= 60; j += 8) {
                // Reads stay inside the picture, whatever its size.
                const QColor c = pixels.pixelColor(std::clamp(x0 + i, 0, maxX), std::clamp(y0 + j, 0, maxY));
                sum[0] += c.red();
                sum[1] += c.green();
                sum[2] += c.blue();
            }
        }
    }
    int channel[3];
    for (int k = 0; k < 3; ++k)
        channel[k] = int(std::clamp(sum[k] / 64.0 + delta, 0.0, 255.0));
    return QColor(channel[0], channel[1], channel[2]);
}

namespace {

// The cover's captions on the 3x image of its 165 x 60 point area: sizes are
// the layer's own pixels. A level caption wider than the plate is said, from
// the event loop, as a developer error.
QImage drawCoverCaptions(const QColor& ink, const QString& family, const QString& level,
                         std::atomic<bool>& said) {
    QImage layer(495, 180, QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    const int dpm = int(std::lround(216 / 0.0254));
    layer.setDotsPerMeterX(dpm);
    layer.setDotsPerMeterY(dpm);

    constexpr int kLongest = 420;
    QPainter p(&layer);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(ink);

    QFont title(family);
    title.setPixelSize(48);
    title.setBold(true);
    title.setItalic(false);
    p.setFont(title);
    const QFontMetricsF fm1(title, &layer);
    const QString name = QStringLiteral("Brixolan");
    const int x1 = int((495 - fm1.horizontalAdvance(name)) / 2);
    p.drawText(QPointF(x1, 90), fm1.elidedText(name, Qt::ElideRight, kLongest));

    QFont caption(family);
    caption.setPixelSize(30);
    caption.setBold(false);
    caption.setItalic(false);
    p.setFont(caption);
    const QFontMetricsF fm2(caption, &layer);
    const int width = int(fm2.horizontalAdvance(level));
    // Said once for the cover, however many times its layer is drawn.
    if (width > kLongest && !said.exchange(true)) {
        const QString text =
            QStringLiteral("CreerCapot, The text '") + level + QStringLiteral("' is too long !");
        QMetaObject::invokeMethod(qApp, [text] { Fncts::ShowDevError(text); }, Qt::QueuedConnection);
    }
    // A very long caption would start left of the layer: keep it on it.
    const int x2 = std::max(0, int((495 - width) / 2.0));
    p.drawText(QPointF(x2, 129), fm2.elidedText(level, Qt::ElideRight, kLongest));
    p.end();
    return layer;
}

} // namespace

Picture WinMain::CreerCapot() {
    if (NoSkin < 0 || NoSkin > 5)
        GameSupport::devError(QStringLiteral("CreerCapot, Which Skin ?\nNoSkin = %1").arg(int(NoSkin)), true);
    const Picture& cover = coverOfSkin(NoSkin);

    const QImage sampled = Fncts::GetPctDeSetImg(cover, App::get().EcrFdpi - 1);
    const QColor ink = GetCouleur(sampled, qint16(sampled.width()), qint16(sampled.height()), -30);
    const QString family = QApplication::font().family();
    const QString level =
        Localisation::NiveauEtFacile(levelCaption(OptionsNiveau(NoNiveau), NoNiveau), ModeFacile);

    // The captions' two fonts are the costliest part of the board's first
    // drawing: they are drawn on another core while the board is laid out,
    // and waited for when the cover is first drawn. The layer (350 kB) is
    // not kept once the cover is composed: a screen at another scale draws
    // it again.
    const Picture text =
        Picture::onDemand({{QSize(495, 180), 1,
                            [ink, family, level, said = std::make_shared<std::atomic<bool>>(false)] {
                                return drawCoverCaptions(ink, family, level, *said);
                            },
                            true, false}});
    text.prefetch(0);
    return App::get().MyDrawSetPicts(cover, text, 0, 0, 495 / 3, 180 / 3, 0, 0, 495, 180);
}

} // namespace brixolan
