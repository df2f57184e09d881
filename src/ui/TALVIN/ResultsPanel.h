// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QLabel;
class QLineEdit;
class QWidget;

namespace sorvelia::platform {
class Panel3D;
} // namespace sorvelia::platform

namespace sorvelia::ui {

// The results panel (Panel3D10): centre of gravity, total area, the centroidal moments and the
// principal moments with their directions. Hidden until a calculation shows it.
class ResultsPanel : public QObject
{
    Q_OBJECT
public:
    explicit ResultsPanel(QWidget *form);

    platform::Panel3D *panel() const { return panel_; }
    QLineEdit *centroidX() const { return text40_; }
    QLineEdit *centroidY() const { return text41_; }
    QLineEdit *totalArea() const { return text46_; }
    QLineEdit *inertiaXg() const { return text48_; }
    QLineEdit *inertiaYg() const { return text47_; }
    QLineEdit *productXgYg() const { return text45_; }
    QLineEdit *inertiaMax() const { return text24_; }
    QLineEdit *inertiaMin() const { return text25_; }
    QLineEdit *direction1() const { return text26_; }
    QLineEdit *direction2() const { return text59_; }
    // Tells which of the two directions is the principal angle found.
    QLabel *directionCaption() const { return label59_; }

    void placeForSetUp();

private:
    platform::Panel3D *panel_ = nullptr;
    QLineEdit *text40_ = nullptr;
    QLineEdit *text41_ = nullptr;
    QLineEdit *text46_ = nullptr;
    QLineEdit *text48_ = nullptr;
    QLineEdit *text47_ = nullptr;
    QLineEdit *text45_ = nullptr;
    QLineEdit *text24_ = nullptr;
    QLineEdit *text25_ = nullptr;
    QLineEdit *text26_ = nullptr;
    QLineEdit *text59_ = nullptr;
    QLabel *label59_ = nullptr;
};

} // namespace sorvelia::ui
