// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <QFrame>
#include <QString>

namespace sorvelia::platform {

// A raised grey panel that holds other controls.
class Panel3D : public QFrame
{
    Q_OBJECT
public:
    explicit Panel3D(QWidget *parent = nullptr);
};

// A frame with its caption on the top edge, dark blue unless told otherwise. The caption has its
// own font and colour: the controls inside keep theirs.
class Frame3D : public QFrame
{
    Q_OBJECT
public:
    explicit Frame3D(QWidget *parent = nullptr);
    explicit Frame3D(const QString &caption, QWidget *parent = nullptr);

    QString caption() const { return caption_; }
    void setCaption(const QString &caption);
    QColor captionColour() const { return captionColour_; }
    void setCaptionColour(const QColor &colour);
    QFont captionFont() const { return captionFont_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString caption_;
    QColor captionColour_;
    QFont captionFont_;
};

} // namespace sorvelia::platform
