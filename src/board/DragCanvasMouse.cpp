#include "board/DragCanvas.h"

#include <QMouseEvent>

namespace brixolan {

void DragCanvas::mousePressEvent(QMouseEvent* event) { QWidget::mousePressEvent(event); }
void DragCanvas::mouseMoveEvent(QMouseEvent* event) { QWidget::mouseMoveEvent(event); }
void DragCanvas::mouseReleaseEvent(QMouseEvent* event) { QWidget::mouseReleaseEvent(event); }
void DragCanvas::mouseDoubleClickEvent(QMouseEvent* event) { QWidget::mouseDoubleClickEvent(event); }
void DragCanvas::leaveEvent(QEvent* event) { QWidget::leaveEvent(event); }

} // namespace brixolan
