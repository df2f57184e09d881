// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/FigurePainter.h"
#include "platform/OverlayItem.h"

#include <QColor>
#include <QHash>
#include <QImage>
#include <QList>
#include <QPainterPath>
#include <QPoint>
#include <QPointF>
#include <QString>
#include <QWidget>
#include <functional>

namespace sorvelia::platform {

// A picture box: a persistent image drawn on in twips, kept when the box is covered or hidden,
// with line, shape, image and label items painted above it. The image holds the box's design
// size at the screen's device pixel ratio, whatever the zoom; at another zoom the screen shows
// the same primitives drawn again at its own resolution. Every coordinate of the interface is
// in twips, relative to the box's top left corner.
//
// Each primitive takes an optional colour; an invalid one (the default) means the fore colour.
class Canvas : public QWidget
{
    Q_OBJECT
public:
    explicit Canvas(QWidget *parent = nullptr);
    ~Canvas() override;

    // Setting the background starts a new, empty picture of that colour.
    QColor backgroundColour() const { return background_; }
    void setBackgroundColour(const QColor &colour);
    // The colour of printed text and of primitives drawn without a colour of their own.
    QColor foreColour() const { return foreColour_; }
    void setForeColour(const QColor &colour) { foreColour_ = colour; }
    FillStyle fillStyle() const { return fillStyle_; }
    void setFillStyle(FillStyle style) { fillStyle_ = style; }
    QColor fillColour() const { return fillColour_; }
    void setFillColour(const QColor &colour) { fillColour_ = colour; }
    // Width of lines, outlines and points, in logical pixels.
    int drawWidth() const { return drawWidth_; }
    void setDrawWidth(int pixels);

    void line(QPointF from, QPointF to, const QColor &colour = {});
    // A box from one corner to the opposite one, painted whole in the colour whatever the fill
    // style.
    void fillBox(QPointF corner, QPointF opposite, const QColor &colour = {});
    // The outline in the colour, its inside painted with the fill style and the fill colour.
    void outlineBox(QPointF corner, QPointF opposite, const QColor &colour = {});
    // Same rule as the outlined box.
    void circle(QPointF centre, double radius, const QColor &colour = {});
    // One dot; it also moves the text position there.
    void point(QPointF at, const QColor &colour = {});

    // Text is printed with its top left corner at the text position, in the widget's font and
    // the fore colour; the position then moves to the left edge of the next line.
    QPointF textPosition() const { return textPosition_; }
    void setTextPosition(QPointF at) { textPosition_ = at; }
    void printText(const QString &text);

    // Paints the whole picture in the background colour and puts the text position at (0, 0).
    void clear();

    // Copies an image onto the picture, pixel for pixel, its top left corner at the position.
    void drawImage(QPointF topLeft, const QImage &image);
    // The picture as it is, at the device pixel ratio (see QImage::devicePixelRatio()).
    QImage image() const;
    QColor colourAt(QPoint twips) const;
    // Writes the picture at its logical size as a Windows bitmap; the file is replaced only when
    // the whole of it could be written.
    bool saveBmp(const QString &path) const;

    // The overlay items, painted in the order they were added, each with its design name.
    OverlayLine *addLine(const QString &name);
    OverlayShape *addShape(const QString &name);
    OverlayPolygon *addPolygon(const QString &name);
    OverlayImage *addImage(const QString &name);
    OverlayLabel *addLabel(const QString &name);
    const QList<OverlayItem *> &overlayItems() const { return overlay_; }

    QSize sizeHint() const override;

signals:
    void mouseMoved(QPoint twips, Qt::MouseButtons buttons);
    void mousePressed(QPoint twips, Qt::MouseButton button);
    void mouseReleased(QPoint twips, Qt::MouseButton button);
    // A press and release of the left button on the picture.
    void clicked(QPoint twips);
    void doubleClicked(QPoint twips);
    // The key code and the characters typed, if any.
    void keyPressed(int key, const QString &text);
    void keyReleased(int key);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;

private:
    template<typename Item> Item *addItem(const QString &name);
    // Makes the image match the widget's size and pixel ratio, keeping what is drawn.
    void ensureImage() const;
    // The picture at the screen's zoom and pixel ratio, drawn again from the record when either
    // changed; none at zoom 1, where the picture itself is shown.
    void ensureScreen() const;
    // The box's size in the design's pixels, whatever the zoom.
    QSize designSize() const;
    // A part of the picture, in the design's pixels, on the screen.
    QRect onScreen(const QRect &designPixels) const;
    QColor colourOr(const QColor &colour) const;
    // Paints on the image in logical pixels, then repaints the part of the widget that changed.
    // A figure is painted with the one figure painter on the design's pixel grid.
    template<typename Paint> void draw(const QRect &changedPixels, Paint paint);

    using Primitive = std::function<void(QPainter &)>;
    void drawOnPainter(const QRect &changedPixels, Primitive paint);
    mutable QImage image_;
    // What was drawn since the last clear, in order, to draw it again at another zoom.
    QList<Primitive> record_;
    mutable QImage screen_;
    mutable double screenScale_ = 0;
    QColor background_ = Qt::white;
    QColor foreColour_ = Qt::black;
    QColor fillColour_ = Qt::black;
    FillStyle fillStyle_ = FillStyle::Transparent;
    int drawWidth_ = 1;
    QPointF textPosition_;
    QList<OverlayItem *> overlay_;
    QHash<const OverlayItem *, QRect> overlayBounds_;
    bool leftPressed_ = false;
};

} // namespace sorvelia::platform
