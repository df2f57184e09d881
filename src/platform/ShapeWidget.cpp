// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ShapeWidget.h"

#include "platform/Twips.h"

#include <QPainter>

namespace sorvelia::platform {

ShapeWidget::ShapeWidget(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Qt then leaves the widget's area unfilled before painting, so whatever the shape does not
    // cover still shows the parent.
    setAttribute(Qt::WA_NoSystemBackground);
}

void ShapeWidget::setBorderColour(const QColor &colour)
{
    look_.border = colour;
    update();
}

void ShapeWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The look's widths are the design's pixels.
    const double z = zoom();
    painter.scale(z, z);
    // The size is divided by the zoom to undo the scale: at zoom 2, a widget 100 wide passes 50.
    OverlayShape::paintShape(painter, QRectF(QPointF(), QSizeF(size()) / z), look_);
}

} // namespace sorvelia::platform
