#include "board/DragCanvas.h"

#include <QMouseEvent>
#include <QPainter>

namespace brixolan {

DragCanvas::DragCanvas(QWidget* parent) : QWidget(parent) {}
DragCanvas::~DragCanvas() = default;

void DragCanvas::paintEvent(QPaintEvent*) {}

} // namespace brixolan
