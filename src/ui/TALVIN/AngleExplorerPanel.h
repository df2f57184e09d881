// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QLabel;
class QLineEdit;
class QScrollBar;
class QWidget;

namespace sorvelia::platform {
class Button3D;
class Canvas;
class OverlayLine;
class Panel3D;
} // namespace sorvelia::platform

namespace sorvelia::ui {

inline constexpr const char *kChartCaption = "Variación de los Momentos de Inercia Con El Angulo";

// The rotated-axes explorer (Panel3D16) with its scroll bar and the two moments, and the chart
// of the moment of inertia against the angle (Picture3). Both hidden at start.
class AngleExplorerPanel : public QObject
{
    Q_OBJECT
public:
    explicit AngleExplorerPanel(QWidget *form);

    platform::Panel3D *panel() const { return panel_; }
    QScrollBar *angleScrollBar() const { return hScroll1_; }
    // Text61, Text62, Text63: the moment about the turned Xg axis, the angle, the moment about
    // the turned Yg axis.
    QLineEdit *turnedXMoment() const { return text61_; }
    QLineEdit *angleBox() const { return text62_; }
    QLineEdit *turnedYMoment() const { return text63_; }
    platform::Button3D *chartButton() const { return command3D39_; }
    // Mohr's circle on the chart's picture, and the product of inertia of the turned pair.
    platform::Button3D *mohrButton() const { return mohrButton_; }
    QLineEdit *turnedProduct() const { return juvBox_; }
    platform::Button3D *closeButton() const { return command3D44_; }

    platform::Canvas *chart() const { return picture3_; }
    QLabel *chartCaption() const { return label45_; }
    platform::Button3D *alternateViewButton() const { return command3D40_; }
    platform::OverlayLine *line7() const { return line7_; }
    // The cursor line that follows the scroll bar across the chart.
    platform::OverlayLine *line8() const { return line8_; }

    void placeForSetUp();

private:
    platform::Panel3D *panel_ = nullptr;
    QScrollBar *hScroll1_ = nullptr;
    QLineEdit *text61_ = nullptr;
    QLineEdit *text62_ = nullptr;
    QLineEdit *text63_ = nullptr;
    platform::Button3D *command3D39_ = nullptr;
    platform::Button3D *command3D44_ = nullptr;
    platform::Button3D *mohrButton_ = nullptr;
    QLineEdit *juvBox_ = nullptr;
    platform::Canvas *picture3_ = nullptr;
    QLabel *label45_ = nullptr;
    platform::Button3D *command3D40_ = nullptr;
    platform::OverlayLine *line7_ = nullptr;
    platform::OverlayLine *line8_ = nullptr;
};

} // namespace sorvelia::ui
