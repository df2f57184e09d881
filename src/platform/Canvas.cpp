// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Canvas.h"

#include "platform/Twips.h"
#include "platform/WholeFile.h"

#include <QBuffer>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <algorithm>
#include <cmath>
#include <type_traits>
#include <utility>

namespace sorvelia::platform {

namespace {

int pixel(double twips)
{
    return TwipMapping::pixel(twips);
}

QPoint pixel(QPointF twips)
{
    return TwipMapping::pixel(twips);
}

// A pointer position on the screen, at the zoom, in twips.
QPoint twipsOf(QPointF pixels)
{
    const double twipsPerScreenPixel = twipsPerPixel / zoom();
    return {static_cast<int>(std::lround(pixels.x() * twipsPerScreenPixel)),
            static_cast<int>(std::lround(pixels.y() * twipsPerScreenPixel))};
}

// More primitives than this since the last clear are kept as the picture they made.
constexpr qsizetype longestRecord = 50000;

// Rows of the picture copied at a time when repainting: fewer than Qt's raster engine shares out
// among threads.
constexpr int copyBandRows = 64;

} // namespace

Canvas::Canvas(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
}

Canvas::~Canvas()
{
    // Before the list they take themselves out of is gone with the members.
    qDeleteAll(std::exchange(overlay_, {}));
}

void Canvas::setBackgroundColour(const QColor &colour)
{
    background_ = colour;
    clear();
}

void Canvas::setDrawWidth(int pixels)
{
    drawWidth_ = std::max(1, pixels);
}

QColor Canvas::colourOr(const QColor &colour) const
{
    return colour.isValid() ? colour : foreColour_;
}

QSize Canvas::designSize() const
{
    const QRect twips = twipsGeometry(this);
    return QSize(int(std::lround(twips.width() / double(twipsPerPixel))),
                 int(std::lround(twips.height() / double(twipsPerPixel))))
        .expandedTo(QSize(1, 1));
}

QRect Canvas::onScreen(const QRect &designPixels) const
{
    const double z = zoom();
    if (z == 1.0)
        return designPixels;
    const QRectF scaled(QPointF(designPixels.topLeft()) * z, QSizeF(designPixels.size()) * z);
    return scaled.toAlignedRect().adjusted(-1, -1, 1, 1);
}

void Canvas::ensureScreen() const
{
    if (zoom() == 1.0) {
        screen_ = QImage();
        return;
    }
    const qreal ratio = devicePixelRatioF();
    const QSize device = (QSizeF(size().expandedTo(QSize(1, 1))) * ratio).toSize();
    const double scale = zoom() * ratio;
    if (!screen_.isNull() && screen_.size() == device && screenScale_ == scale)
        return;
    screen_ = QImage(device, QImage::Format_RGB32);
    screenScale_ = scale;
    screen_.fill(background_);
    QPainter painter(&screen_);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.scale(scale, scale);
    for (const Primitive &paint : std::as_const(record_)) {
        painter.save();
        paint(painter);
        painter.restore();
    }
}

void Canvas::ensureImage() const
{
    const qreal ratio = devicePixelRatioF();
    const QSize logical = designSize();
    const QSize device = (QSizeF(logical) * ratio).toSize();
    if (!image_.isNull() && image_.size() == device && image_.devicePixelRatio() == ratio)
        return;
    QImage fresh(device, QImage::Format_RGB32);
    fresh.setDevicePixelRatio(ratio);
    fresh.fill(background_);
    if (!image_.isNull()) {
        QPainter painter(&fresh);
        painter.drawImage(QPointF(0, 0), image_);
    }
    image_ = fresh;
}

template<typename Paint> void Canvas::draw(const QRect &changedPixels, Paint paint)
{
    if constexpr (std::is_invocable_v<Paint, FigurePainter &>) {
        // A figure: the same primitive on the image, on the zoomed screen and in the record.
        drawOnPainter(changedPixels, [paint](QPainter &painter) {
            FigurePainter figure(painter, TwipMapping::designPixels());
            paint(figure);
        });
    } else {
        drawOnPainter(changedPixels, Primitive(std::move(paint)));
    }
}

void Canvas::drawOnPainter(const QRect &changedPixels, Primitive paint)
{
    ensureImage();
    {
        QPainter painter(&image_);
        painter.setRenderHint(QPainter::Antialiasing, false);
        paint(painter);
    }
    // Recorded in the design's pixels, to be drawn again sharp at any zoom.
    if (record_.size() >= longestRecord) {
        const QImage picture = image_;
        record_.clear();
        record_.append([picture](QPainter &painter) {
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(QPointF(0, 0), picture);
        });
    }
    record_.append(paint);
    if (!screen_.isNull() && zoom() != 1.0) {
        QPainter painter(&screen_);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.scale(screenScale_, screenScale_);
        paint(painter);
    }
    const int margin = drawWidth_ + 1;
    update(onScreen(changedPixels.adjusted(-margin, -margin, margin, margin)));
}

void Canvas::line(QPointF from, QPointF to, const QColor &colour)
{
    if (!TwipMapping::clipToHeldArea(from, to))
        return;
    const QColor ink = colourOr(colour);
    const int width = drawWidth_;
    draw(TwipMapping::pixelBox(from, to),
         [from, to, ink, width](FigurePainter &figure) { figure.line(from, to, ink, width); });
}

void Canvas::fillBox(QPointF corner, QPointF opposite, const QColor &colour)
{
    const QColor ink = colourOr(colour);
    draw(TwipMapping::pixelBox(corner, opposite),
         [corner, opposite, ink](FigurePainter &figure) { figure.fillBox(corner, opposite, ink); });
}

void Canvas::outlineBox(QPointF corner, QPointF opposite, const QColor &colour)
{
    const QColor edge = colourOr(colour);
    const int w = drawWidth_;
    const Fill fill {fillStyle_, fillColour_};
    draw(TwipMapping::pixelBox(corner, opposite),
         [corner, opposite, edge, w, fill](FigurePainter &figure) {
             figure.outlineBox(corner, opposite, edge, w, fill);
         });
}

void Canvas::circle(QPointF centre, double radius, const QColor &colour)
{
    const QPointF middle = QPointF(pixel(centre)) + QPointF(0.5, 0.5);
    const double r = TwipMapping::pixelLength(radius);
    const QRectF bounds(middle - QPointF(r, r), QSizeF(2 * r, 2 * r));
    const QColor ink = colourOr(colour);
    const int width = drawWidth_;
    const Fill fill {fillStyle_, fillColour_};
    draw(bounds.toAlignedRect(), [centre, radius, ink, width, fill](FigurePainter &figure) {
        figure.circle(centre, radius, ink, width, fill);
    });
}

void Canvas::point(QPointF at, const QColor &colour)
{
    const QPoint centre = pixel(at);
    const QRect dot(centre - QPoint((drawWidth_ - 1) / 2, (drawWidth_ - 1) / 2),
                    QSize(drawWidth_, drawWidth_));
    const QColor ink = colourOr(colour);
    const int width = drawWidth_;
    draw(dot, [at, ink, width](FigurePainter &figure) { figure.point(at, ink, width); });
    textPosition_ = at;
}

void Canvas::printText(const QString &text)
{
    // Aliased glyphs: printing the same text again in the background colour must erase it
    // completely, which blended edges would not allow.
    // The design's font: the picture is drawn in the design's pixels whatever the zoom.
    QFont printFont = designFont(this);
    printFont.setStyleStrategy(QFont::NoAntialias);
    const QFontMetrics metrics(printFont);
    const QPoint topLeft = pixel(textPosition_);
    const QRect box(topLeft, metrics.size(Qt::TextSingleLine, text));
    const QColor ink = foreColour_;
    const QPointF at = textPosition_;
    draw(box, [printFont, ink, at, text](FigurePainter &figure) {
        figure.text(at, text, printFont, ink);
    });
    textPosition_ = QPointF(0, textPosition_.y() + double(metrics.lineSpacing()) * twipsPerPixel);
}

void Canvas::clear()
{
    ensureImage();
    image_.fill(background_);
    record_.clear();
    if (!screen_.isNull())
        screen_.fill(background_);
    textPosition_ = QPointF();
    update();
}

void Canvas::drawImage(QPointF topLeft, const QImage &image)
{
    const QPoint at = pixel(topLeft);
    const QSizeF logical = image.deviceIndependentSize();
    draw(QRect(at, logical.toSize()), [at, image](QPainter &painter) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(at, image);
    });
}

QImage Canvas::image() const
{
    ensureImage();
    return image_;
}

QColor Canvas::colourAt(QPoint twips) const
{
    ensureImage();
    const qreal ratio = image_.devicePixelRatio();
    const int x = static_cast<int>(std::floor((pixel(twips.x()) + 0.5) * ratio));
    const int y = static_cast<int>(std::floor((pixel(twips.y()) + 0.5) * ratio));
    if (!image_.valid(x, y))
        return {};
    return image_.pixelColor(x, y);
}

bool Canvas::saveBmp(const QString &path) const
{
    ensureImage();
    QImage picture = image_;
    const QSize logical = image_.deviceIndependentSize().toSize();
    if (picture.size() != logical)
        picture = picture.scaled(logical, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    picture.setDevicePixelRatio(1);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, "BMP"))
        return false;
    return writeWholeFile(path, bytes);
}

template<typename Item> Item *Canvas::addItem(const QString &name)
{
    auto *item = new Item(this);
    item->setObjectName(name);
    // A moving crosshair line repaints its old and new strip, not the whole picture.
    connect(item, &OverlayItem::changed, this, [this, item] {
        const QRect now = item->isVisible() ? onScreen(item->pixelBounds()) : QRect();
        QRect &last = overlayBounds_[item];
        update(QRegion(last).united(now));
        last = now;
    });
    connect(item, &QObject::destroyed, this, [this, item] {
        overlay_.removeAll(item);
        overlayBounds_.remove(item);
        update();
    });
    overlay_.append(item);
    overlayBounds_.insert(item, item->isVisible() ? onScreen(item->pixelBounds()) : QRect());
    update();
    return item;
}

OverlayLine *Canvas::addLine(const QString &name)
{
    return addItem<OverlayLine>(name);
}

OverlayShape *Canvas::addShape(const QString &name)
{
    return addItem<OverlayShape>(name);
}

OverlayPolygon *Canvas::addPolygon(const QString &name)
{
    return addItem<OverlayPolygon>(name);
}

OverlayImage *Canvas::addImage(const QString &name)
{
    return addItem<OverlayImage>(name);
}

OverlayLabel *Canvas::addLabel(const QString &name)
{
    auto *label = addItem<OverlayLabel>(name);
    label->setFont(designFont(this));
    return label;
}

QSize Canvas::sizeHint() const
{
    return {pixelsFromTwips(8800), pixelsFromTwips(7200)};
}

void Canvas::paintEvent(QPaintEvent *event)
{
    // Also catches a move to a screen of another pixel density.
    ensureImage();
    ensureScreen();
    QPainter painter(this);
    // Only the damaged parts of the picture are copied (a crosshair damages two thin strips, whose
    // bounding box would be the whole picture), and only the items that touch them paint.
    const QRegion damaged = event->region();
    const QImage &shown = screen_.isNull() ? image_ : screen_;
    const qreal ratio = screen_.isNull() ? image_.devicePixelRatio() : devicePixelRatioF();
    for (const QRect &part : damaged) {
        // In bands: Qt hands a copy of a hundred rows or more to its thread pool, whose start-up
        // costs far more than copying a crosshair's strip here.
        for (QRect band(part.topLeft(), QSize(part.width(), copyBandRows));
             band.top() <= part.bottom(); band.translate(0, copyBandRows)) {
            const QRect rows = band & part;
            const QRectF source(QPointF(rows.topLeft()) * ratio, QSizeF(rows.size()) * ratio);
            painter.drawImage(QRectF(rows), shown, source);
        }
    }
    painter.setRenderHint(QPainter::Antialiasing, false);
    // The items speak the design's pixels too.
    const double z = zoom();
    const QTransform design = QTransform::fromScale(z, z);
    if (z != 1.0)
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const OverlayItem *item : std::as_const(overlay_)) {
        if (!item->isVisible())
            continue;
        // Each item is clipped to the damage within its own bounds: a long line that only crosses
        // a moving strip is then drawn over those few pixels, not along its whole length.
        const QRegion mine = damaged & onScreen(item->pixelBounds());
        if (mine.isEmpty())
            continue;
        painter.setWorldTransform(QTransform());
        painter.setClipRegion(mine);
        painter.setWorldTransform(design);
        item->paint(painter);
    }
}

void Canvas::resizeEvent(QResizeEvent *)
{
    ensureImage();
}

bool Canvas::event(QEvent *event)
{
    if (event->type() == zoomChangeEvent()) {
        for (auto it = overlayBounds_.begin(); it != overlayBounds_.end(); ++it)
            it.value() = it.key()->isVisible() ? onScreen(it.key()->pixelBounds()) : QRect();
        update();
    }
    return QWidget::event(event);
}

void Canvas::showEvent(QShowEvent *)
{
    // The screen, and with it the pixel ratio, is known for certain only once shown.
    ensureImage();
}

void Canvas::mouseMoveEvent(QMouseEvent *event)
{
    emit mouseMoved(twipsOf(event->position()), event->buttons());
}

void Canvas::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        leftPressed_ = true;
    emit mousePressed(twipsOf(event->position()), event->button());
}

void Canvas::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint at = twipsOf(event->position());
    emit mouseReleased(at, event->button());
    if (event->button() == Qt::LeftButton && leftPressed_) {
        leftPressed_ = false;
        if (rect().contains(event->position().toPoint()))
            emit clicked(at);
    }
}

void Canvas::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit doubleClicked(twipsOf(event->position()));
}

void Canvas::keyPressEvent(QKeyEvent *event)
{
    // Keys typed on the picture are its own; they do not go on to the window.
    emit keyPressed(event->key(), event->text());
    event->accept();
}

void Canvas::keyReleaseEvent(QKeyEvent *event)
{
    if (!event->isAutoRepeat())
        emit keyReleased(event->key());
    event->accept();
}

} // namespace sorvelia::platform
