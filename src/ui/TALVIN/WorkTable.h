// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QObject>

class QLabel;
class QLineEdit;

namespace sorvelia::platform {
class Canvas;
class Check3D;
class OverlayImage;
class OverlayLabel;
class OverlayLine;
class OverlayShape;
class Panel3D;
class PictureButton3D;
} // namespace sorvelia::platform

namespace sorvelia::ui {

// The plastic neutral axes' colour on the work table: a violet of their own.
inline const QColor kPlasticAxisColour {150, 0, 200};

// The work table: the panel Panel3D2 with the drawing area Picture1, the boxes and buttons that
// lie on it, and the line, shape and image marks that later drawing steps move and show.
class WorkTable : public QObject
{
    Q_OBJECT
public:
    explicit WorkTable(QWidget *form);

    platform::Panel3D *panel() const { return panel_; }
    platform::Canvas *picture() const { return picture_; }
    QLineEdit *cursorX() const { return text44_; }
    QLineEdit *cursorY() const { return text43_; }
    platform::Check3D *rulerCheck() const { return check3D1_; }
    platform::PictureButton3D *measureButton() const { return command3D20_; }
    platform::PictureButton3D *kindButton() const { return command3D41_; }
    QLineEdit *noteBox() const { return text52_; }
    platform::Panel3D *distanceBox() const { return panel3D18_; }
    QLineEdit *distanceText() const { return text66_; }
    platform::OverlayLine *line(int n) const; // Line1 ... Line6, Line9
    platform::OverlayShape *shape(int n) const; // Shape2 ... Shape4, Shape6, Shape7
    platform::OverlayImage *centroidMarker() const { return image5_; }
    platform::OverlayLabel *centroidLabel() const { return label25_; }
    // The plastic neutral axes: 0 parallel to x, 1 parallel to y.
    platform::OverlayLine *plasticAxis(int i) const { return plasticAxes_[i == 0 ? 0 : 1]; }

private:
    platform::Panel3D *panel_ = nullptr;
    platform::Canvas *picture_ = nullptr;
    QLineEdit *text44_ = nullptr;
    QLineEdit *text43_ = nullptr;
    platform::Check3D *check3D1_ = nullptr;
    platform::PictureButton3D *command3D20_ = nullptr;
    platform::PictureButton3D *command3D41_ = nullptr;
    QLineEdit *text52_ = nullptr;
    platform::Panel3D *panel3D18_ = nullptr;
    QLineEdit *text66_ = nullptr;
    platform::OverlayLine *lines_[10] = {};
    platform::OverlayShape *shapes_[8] = {};
    platform::OverlayImage *image5_ = nullptr;
    platform::OverlayLabel *label25_ = nullptr;
    platform::OverlayLine *plasticAxes_[2] = {};
};

} // namespace sorvelia::ui
