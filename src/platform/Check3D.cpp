// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Check3D.h"

#include "platform/Palette.h"

namespace sorvelia::platform {

// Check boxes and option buttons with no colour field of their own: the setters go through
// setTextColour(), the getters read the widget's palette.
Check3D::Check3D(QWidget *parent) : QCheckBox(parent) { }

Check3D::Check3D(const QString &caption, QWidget *parent) : QCheckBox(caption, parent) { }

QColor Check3D::captionColour() const
{
    return palette().color(QPalette::WindowText);
}

void Check3D::setCaptionColour(const QColor &colour)
{
    setTextColour(this, colour);
}

Option3D::Option3D(QWidget *parent) : QRadioButton(parent) { }

Option3D::Option3D(const QString &caption, QWidget *parent) : QRadioButton(caption, parent) { }

QColor Option3D::captionColour() const
{
    // Before any colour is set this gives the palette's current text colour, not an invalid one.
    return palette().color(QPalette::WindowText);
}

void Option3D::setCaptionColour(const QColor &colour)
{
    setTextColour(this, colour);
}

} // namespace sorvelia::platform
