// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QString>

class QPainter;

namespace sorvelia::platform {

// The line, shape, image and label controls that lie on a picture box. They are painted above
// its persistent image and are never part of it, so moving or hiding one leaves the drawing as
// it was. Geometry in twips, relative to the picture box. A Canvas creates and owns them; they
// are its QObject children, found by their design names like any control.
class OverlayItem : public QObject
{
    Q_OBJECT
public:
    bool isVisible() const { return visible_; }
    void setVisible(bool visible);
    void show() { setVisible(true); }
    void hide() { setVisible(false); }

    // The line colour, the border of a shape, the text of a label.
    QColor colour() const { return colour_; }
    void setColour(const QColor &colour);

    // Painted with the painter in logical pixels of the picture box.
    virtual void paint(QPainter &painter) const = 0;
    // What paint() may touch, in logical pixels, so that a change repaints only that.
    virtual QRect pixelBounds() const = 0;

signals:
    void changed();

protected:
    explicit OverlayItem(QObject *parent);
    void notify() { emit changed(); }

private:
    bool visible_ = true;
    QColor colour_ = Qt::black;
};

class OverlayLine : public OverlayItem
{
    Q_OBJECT
public:
    explicit OverlayLine(QObject *parent = nullptr);

    QPoint from() const { return from_; }
    QPoint to() const { return to_; }
    void setFrom(QPoint from);
    void setTo(QPoint to);
    void setPoints(QPoint from, QPoint to);

    // Width in logical pixels.
    int width() const { return width_; }
    Qt::PenStyle style() const { return style_; }
    void setStyle(Qt::PenStyle style);

    void paint(QPainter &painter) const override;
    QRect pixelBounds() const override;

private:
    QPoint from_, to_;
    int width_ = 1;
    Qt::PenStyle style_ = Qt::SolidLine;
};

// The items with a box: shapes, images and labels.
class OverlayBox : public OverlayItem
{
    Q_OBJECT
public:
    virtual QRect geometry() const { return geometry_; }
    void setGeometry(const QRect &twips);
    void moveTo(int left, int top);
    QRect pixelBounds() const override;

protected:
    explicit OverlayBox(QObject *parent);

private:
    QRect geometry_;
};

class OverlayShape : public OverlayBox
{
    Q_OBJECT
public:
    // A circle is the largest one centred in the box, an oval fills the box.
    enum class Kind { Rectangle, Oval, Circle };

    explicit OverlayShape(QObject *parent = nullptr);

    Kind kind() const { return kind_; }
    void setKind(Kind kind);
    // Border width in logical pixels.
    int borderWidth() const { return borderWidth_; }
    Qt::PenStyle borderStyle() const { return borderStyle_; }
    // An invalid colour leaves the inside transparent.
    QColor fillColour() const { return fillColour_; }
    void setFillColour(const QColor &colour);

    void paint(QPainter &painter) const override;

    // Also for the shapes that lie on other controls than a picture box (ShapeWidget).
    struct Look
    {
        Kind kind = Kind::Rectangle;
        QColor border = Qt::black;
        int borderWidth = 1;
        Qt::PenStyle borderStyle = Qt::SolidLine;
        QColor fill;
    };
    static void paintShape(QPainter &painter, const QRectF &pixels, const Look &look);

private:
    Kind kind_ = Kind::Rectangle;
    int borderWidth_ = 1;
    Qt::PenStyle borderStyle_ = Qt::SolidLine;
    QColor fillColour_;
};

// A closed polygon, its vertices in twips: a region tinted or hatched over the drawing, or an
// outline. An invalid fill colour leaves the inside transparent.
class OverlayPolygon : public OverlayItem
{
    Q_OBJECT
public:
    explicit OverlayPolygon(QObject *parent = nullptr);

    const QList<QPoint> &points() const { return points_; }
    void setPoints(const QList<QPoint> &twips);
    QColor fillColour() const { return fillColour_; }
    Qt::BrushStyle fillStyle() const { return fillStyle_; }
    void setFill(const QColor &colour, Qt::BrushStyle style = Qt::SolidPattern);
    // No border when the width is 0.
    void setBorder(int width, Qt::PenStyle style = Qt::SolidLine);

    void paint(QPainter &painter) const override;
    QRect pixelBounds() const override;

private:
    QList<QPoint> points_;
    QColor fillColour_;
    Qt::BrushStyle fillStyle_ = Qt::SolidPattern;
    int borderWidth_ = 1;
    Qt::PenStyle borderStyle_ = Qt::SolidLine;
};

class OverlayImage : public OverlayBox
{
    Q_OBJECT
public:
    explicit OverlayImage(QObject *parent = nullptr);

    QIcon picture() const { return picture_; }
    void setPicture(const QIcon &picture);

    void paint(QPainter &painter) const override;

private:
    QIcon picture_;
};

class OverlayLabel : public OverlayBox
{
    Q_OBJECT
public:
    explicit OverlayLabel(QObject *parent = nullptr);

    QString text() const { return text_; }
    void setText(const QString &text);
    QFont font() const { return font_; }
    void setFont(const QFont &font);
    // An invalid colour, the default, lets the drawing show through around the text.
    QColor backgroundColour() const { return background_; }
    void setBackgroundColour(const QColor &colour);
    // On (the default) the box takes the size of the text from its top left corner.
    bool autoSize() const { return autoSize_; }

    QRect geometry() const override;
    void paint(QPainter &painter) const override;

private:
    QString text_;
    QFont font_;
    QColor background_;
    bool autoSize_ = true;
};

} // namespace sorvelia::platform
