// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/OverlayItem.h"

#include <QWidget>

namespace sorvelia::platform {

// A shape control on a panel or frame (the hover frame of a menu button, say): it only paints,
// and the mouse goes through it to what lies below.
class ShapeWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ShapeWidget(QWidget *parent = nullptr);

    OverlayShape::Look look() const { return look_; }
    void setBorderColour(const QColor &colour);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    OverlayShape::Look look_;
};

} // namespace sorvelia::platform
