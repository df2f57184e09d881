// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QIcon>
#include <QPushButton>

namespace sorvelia::platform {

// A command button with a coloured caption, optionally with an icon beside it.
class Button3D : public QPushButton
{
    Q_OBJECT
public:
    explicit Button3D(QWidget *parent = nullptr);
    explicit Button3D(const QString &caption, QWidget *parent = nullptr);

    QColor captionColour() const;
    void setCaptionColour(const QColor &colour);
};

// A button that shows only a picture (the design's 32 x 32 icons), centred.
class PictureButton3D : public Button3D
{
    Q_OBJECT
public:
    explicit PictureButton3D(QWidget *parent = nullptr);
    explicit PictureButton3D(const QIcon &picture, QWidget *parent = nullptr);

    QIcon picture() const { return icon(); }
    void setPicture(const QIcon &picture) { setIcon(picture); }
};

// A picture button that stays down when pressed and comes up at the next press, with a picture
// for each state. isChecked() is true while it is down; toggled() reports each change.
class TwoStateButton3D : public PictureButton3D
{
    Q_OBJECT
public:
    explicit TwoStateButton3D(QWidget *parent = nullptr);

    void setPictures(const QIcon &up, const QIcon &down);

private:
    void showState();

    QIcon up_, down_;
};

} // namespace sorvelia::platform
