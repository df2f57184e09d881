// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Button3D.h"

#include "platform/Palette.h"

namespace sorvelia::platform {

// Push buttons that keep no copy of their caption colour or picture: getters read the palette and
// the icon. The two-state button swaps that icon on each toggle.
Button3D::Button3D(QWidget *parent) : QPushButton(parent) { }

Button3D::Button3D(const QString &caption, QWidget *parent) : QPushButton(caption, parent) { }

QColor Button3D::captionColour() const
{
    return palette().color(QPalette::ButtonText);
}

void Button3D::setCaptionColour(const QColor &colour)
{
    setTextColour(this, colour);
}

PictureButton3D::PictureButton3D(QWidget *parent) : Button3D(parent)
{
    setIconSize(QSize(32, 32));
}

PictureButton3D::PictureButton3D(const QIcon &picture, QWidget *parent) : PictureButton3D(parent)
{
    setIcon(picture);
}

TwoStateButton3D::TwoStateButton3D(QWidget *parent) : PictureButton3D(parent)
{
    setCheckable(true);
    connect(this, &QAbstractButton::toggled, this, &TwoStateButton3D::showState);
}

void TwoStateButton3D::setPictures(const QIcon &up, const QIcon &down)
{
    up_ = up;
    down_ = down;
    // No toggle happens here, so without this call a button already down would keep its old
    // picture until the next press.
    showState();
}

void TwoStateButton3D::showState()
{
    // The checked state is already updated when toggled() arrives.
    setIcon(isChecked() ? down_ : up_);
}

} // namespace sorvelia::platform
