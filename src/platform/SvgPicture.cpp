// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SvgPicture.h"

#include <QPaintEvent>
#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>
#include <cmath>
#include <system_error>

namespace sorvelia::platform {

namespace {

// Qt's raster engine hands a copy of a hundred device rows or more to its thread pool, whose
// threads the first such copy starts; the drawn picture is copied in bands of fewer rows.
constexpr int kBandDeviceRows = 64;

bool whole(qreal devicePixels)
{
    return std::abs(devicePixels - std::round(devicePixels)) < 1e-6;
}

QImage drawPicture(const QString &file, QSize size, qreal pixelRatio, QColor background)
{
    QImage image(qRound(size.width() * pixelRatio), qRound(size.height() * pixelRatio),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(pixelRatio);
    image.fill(background);
    QSvgRenderer renderer(file);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(QPointF(), QSizeF(size)));
    return image;
}

} // namespace

SvgPicture::SvgPicture(const QString &file, QWidget *parent) : QWidget(parent), file_(file) { }

SvgPicture::~SvgPicture()
{
    // A drawing still under way is waited for: it reads nothing of the widget.
    if (drawing_.valid())
        drawing_.wait();
}

bool SvgPicture::onWholeDevicePixels() const
{
    // Elsewhere, at a pixel ratio such as 1.5, the picture drawn on the screen falls between
    // pixels in a way a copy cannot.
    const qreal ratio = devicePixelRatioF();
    const QPoint at = mapTo(window(), QPoint(0, 0));
    return whole(at.x() * ratio) && whole(at.y() * ratio) && whole(width() * ratio)
        && whole(height() * ratio);
}

bool SvgPicture::onPlainBackground() const
{
    const QWidget *under = parentWidget();
    return under && under->autoFillBackground()
        && under->palette().brush(under->backgroundRole()).style() == Qt::SolidPattern;
}

void SvgPicture::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Drawn elsewhere while the window gets ready: the raster engine spreads the picture's large
    // fills over its thread pool, and starting those threads held back the window's first paint.
    if (!drawn_.isNull() || drawing_.valid() || size().isEmpty() || !onPlainBackground()
        || !onWholeDevicePixels())
        return;
    drawnOver_ = parentWidget()->palette().color(parentWidget()->backgroundRole());
    try {
        drawing_ = std::async(std::launch::async, drawPicture, file_, size(), devicePixelRatioF(),
                              drawnOver_);
    } catch (const std::system_error &) {
        // No thread to be had: the picture is drawn in its paint.
    }
}

void SvgPicture::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (drawing_.valid())
        drawing_.wait();
    drawing_ = {};
    drawn_ = {};
}

void SvgPicture::paintEvent(QPaintEvent *event)
{
    if (drawing_.valid())
        drawn_ = drawing_.get();
    QPainter painter(this);
    const qreal ratio = devicePixelRatioF();
    if (drawn_.isNull() || drawn_.deviceIndependentSize() != QSizeF(size())
        || drawn_.devicePixelRatio() != ratio || !onWholeDevicePixels() || !onPlainBackground()
        || parentWidget()->palette().color(parentWidget()->backgroundRole()) != drawnOver_) {
        if (!renderer_)
            renderer_ = std::make_unique<QSvgRenderer>(file_);
        renderer_->render(&painter, QRectF(rect()));
        return;
    }
    // Copied pixel for pixel, clipped to bands of rows.
    const QRect area = event->rect();
    const int band = std::max(1, int(kBandDeviceRows / ratio));
    for (int top = area.top(); top <= area.bottom(); top += band) {
        painter.setClipRect(QRect(area.left(), top, area.width(), band));
        painter.drawImage(QPoint(0, 0), drawn_);
    }
}

} // namespace sorvelia::platform
