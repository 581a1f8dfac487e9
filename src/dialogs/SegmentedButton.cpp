/*
 * A row of equal icon segments that acts as a single choice. m_icons holds one picture per segment
 * and m_selected the chosen index, or -1. segmentRect shares out the width for both painting and
 * hit testing. A left click selects the segment under the pointer through setSelectedIndex, which
 * repaints and emits selectionChanged only on a real change.
 */
#include "dialogs/SegmentedButton.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace brixolan {

SegmentedButton::SegmentedButton(QWidget* parent) : QWidget(parent) {
    // The button takes no keyboard focus and no hover state, so only mouse clicks change it.
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover, false);
}

void SegmentedButton::addSegment(const Picture& icon) {
    m_icons.append(icon);
    update();
}

void SegmentedButton::setIcon(int index, const Picture& icon) {
    if (index < 0 || index >= m_icons.size()) return;
    m_icons[index] = icon;
    update();
}

Picture SegmentedButton::icon(int index) const {
    return (index >= 0 && index < m_icons.size()) ? m_icons.at(index) : Picture();
}

void SegmentedButton::setSelectedIndex(int index) {
    // Any out-of-range index, including one on an empty button, clears the selection to -1.
    if (index < 0 || index >= m_icons.size()) index = -1;
    if (index == m_selected) return;
    m_selected = index;
    update();
    emit selectionChanged(m_selected);
}

QRect SegmentedButton::segmentRect(int index) const {
    const int n = int(m_icons.size());
    if (n == 0 || index < 0 || index >= n) return {};
    // Whole pixels shared out so that the last segment ends on the right edge.
    const int left = index * width() / n;
    const int right = (index + 1) * width() / n;
    return QRect(left, 0, right - left, height());
}

void SegmentedButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QPalette& pal = palette();
    // The half-pixel inset puts the 1-pixel outline on whole pixels.
    const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath outline;
    outline.addRoundedRect(frame, 4, 4);
    p.fillPath(outline, pal.color(QPalette::Button));

    const qreal scale = devicePixelRatioF();
    for (int i = 0; i < m_icons.size(); ++i) {
        const QRect r = segmentRect(i);
        if (i == m_selected) {
            p.save();
            // Clipping to the rounded outline keeps the end segments' highlight inside the
            // corners.
            p.setClipPath(outline);
            QColor fill = pal.color(QPalette::Highlight);
            fill.setAlpha(110);
            p.fillRect(r, fill);
            p.restore();
        }
        if (i > 0) {
            p.setPen(QPen(pal.color(QPalette::Mid), 1));
            p.drawLine(QPointF(r.left() + 0.5, 1), QPointF(r.left() + 0.5, height() - 1));
        }
        const Picture& icon = m_icons.at(i);
        if (icon.isNull()) continue; // a missing picture draws nothing
        const QImage img = icon.bestFor(scale);
        if (img.isNull()) continue;
        const QSizeF size(icon.width(), icon.height());
        // The icon is centred at its own logical size; the image bestFor picks for the pixel ratio
        // is scaled into that size.
        const QPointF at(r.left() + (r.width() - size.width()) / 2.0, r.top() + (r.height() - size.height()) / 2.0);
        p.drawImage(QRectF(at, size), img, QRectF(img.rect()));
    }
    p.setPen(QPen(pal.color(QPalette::Mid), 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(outline);
    if (m_selected >= 0) {
        p.setPen(QPen(pal.color(QPalette::Highlight), 2));
        p.setClipPath(outline);
        p.drawRect(QRectF(segmentRect(m_selected)).adjusted(1, 1, -1, -1));
    }
}

void SegmentedButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !isEnabled()) {
        QWidget::mousePressEvent(event);
        return;
    }
    for (int i = 0; i < m_icons.size(); ++i) {
        if (segmentRect(i).contains(event->position().toPoint())) {
            setSelectedIndex(i);
            break;
        }
    }
    // The press is accepted even outside every segment, so it does not go on to the parent.
    event->accept();
}

} // namespace brixolan
