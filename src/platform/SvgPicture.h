// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <QWidget>
#include <future>
#include <memory>

class QSvgRenderer;

namespace sorvelia::platform {

// A picture drawn from an SVG file at the widget's size, sharp at every zoom and pixel ratio. On a
// parent that fills its background with one colour it is drawn, when first shown, in a thread of
// its own while the window's other controls are made ready and painted.
class SvgPicture : public QWidget
{
    Q_OBJECT
public:
    explicit SvgPicture(const QString &file, QWidget *parent = nullptr);
    ~SvgPicture() override;

    QString file() const { return file_; }
    // Whether the picture is being drawn, or has been drawn, ahead of its paint.
    bool drawnAhead() const { return drawing_.valid() || !drawn_.isNull(); }

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // Whether the widget lies on whole pixels of the screen's device.
    bool onWholeDevicePixels() const;
    // Whether the parent fills the picture's background with one colour, over which the picture
    // can be drawn in advance.
    bool onPlainBackground() const;

    QString file_;
    std::future<QImage> drawing_;
    // The picture over the parent's background at the widget's size in device pixels; null once
    // the size or pixel ratio has changed since, when the picture is drawn straight on the screen.
    QImage drawn_;
    QColor drawnOver_;
    // Draws it straight on the screen.
    std::unique_ptr<QSvgRenderer> renderer_;
};

} // namespace sorvelia::platform
