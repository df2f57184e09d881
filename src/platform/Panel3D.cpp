// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Panel3D.h"

#include "platform/Palette.h"
#include "platform/Twips.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

namespace sorvelia::platform {

namespace {

const QColor panelGrey = Palette::fromBgr(0x00C0C0C0);
const QColor captionBlue = Palette::fromBgr(0x00C00000);

} // namespace

Panel3D::Panel3D(QWidget *parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(2);
    setBackgroundColour(this, panelGrey);
}

Frame3D::Frame3D(QWidget *parent) : Frame3D(QString(), parent) { }

// The caption keeps the design's size, and is zoomed where it is painted: a frame made after the
// windows were zoomed inherits a font the zoom has already enlarged.
Frame3D::Frame3D(const QString &caption, QWidget *parent)
    : QFrame(parent), caption_(caption), captionColour_(captionBlue), captionFont_(designFont(this))
{ }

void Frame3D::setCaption(const QString &caption)
{
    caption_ = caption;
    update();
}

void Frame3D::setCaptionColour(const QColor &colour)
{
    captionColour_ = colour;
    update();
}

void Frame3D::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QFont font = zoomedFont(captionFont_);
    const QFontMetrics metrics(font);
    // The etched edge runs through the middle of the caption's line.
    const int edgeTop = caption_.isEmpty() ? 0 : metrics.height() / 2;
    QStyleOptionFrame edge;
    edge.initFrom(this);
    edge.rect = rect().adjusted(0, edgeTop, 0, 0);
    edge.frameShape = QFrame::Box;
    edge.state |= QStyle::State_Sunken;
    edge.lineWidth = zoomedPixels(1);
    edge.midLineWidth = 0;
    style()->drawControl(QStyle::CE_ShapedFrame, &edge, &painter, this);
    if (caption_.isEmpty())
        return;
    const int left = zoomedPixels(8);
    const QRect captionBox(left, 0, metrics.horizontalAdvance(caption_) + zoomedPixels(4),
                           metrics.height());
    painter.fillRect(captionBox, palette().color(backgroundRole()));
    painter.setFont(font);
    painter.setPen(captionColour_);
    painter.drawText(captionBox, Qt::AlignCenter, caption_);
}

} // namespace sorvelia::platform
