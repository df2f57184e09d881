// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Palette.h"

#include <QAbstractScrollArea>
#include <QPalette>
#include <QWidget>

namespace sorvelia::platform {

void setBackgroundColour(QWidget *widget, const QColor &colour)
{
    // Only the role the widget paints itself with: a panel's colour must not leak into the text
    // boxes and grids it holds, which inherit every role their parent sets.
    QPalette palette = widget->palette();
    palette.setColor(widget->backgroundRole(), colour);
    if (qobject_cast<QAbstractScrollArea *>(widget))
        palette.setColor(QPalette::Base, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void setTextColour(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(role, colour);
    widget->setPalette(palette);
}

} // namespace sorvelia::platform
