// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QLabel;
class QLineEdit;
class QWidget;

namespace sorvelia::platform {
class Button3D;
class Grid;
class Panel3D;
} // namespace sorvelia::platform

namespace sorvelia::ui {

// The component table (Panel3D12): one row per placed component and the totals, with the box in
// which a new product of inertia is typed. Its "S a l i r " button and Esc in the grid hide it.
class ComponentTablePanel : public QObject
{
    Q_OBJECT
public:
    explicit ComponentTablePanel(QWidget *form);

    platform::Panel3D *panel() const { return panel_; }
    platform::Grid *grid() const { return grid1_; }
    platform::Button3D *printButton() const { return command3D21_; }
    platform::Button3D *reportButton() const { return reportButton_; }
    platform::Button3D *closeButton() const { return command3D16_; }
    platform::Button3D *removeButton() const { return removeButton_; }
    QLabel *newProductLabel() const { return label19_; }
    QLineEdit *newProductBox() const { return text51_; }

    void placeForSetUp();

private:
    platform::Panel3D *panel_ = nullptr;
    platform::Grid *grid1_ = nullptr;
    platform::Button3D *command3D21_ = nullptr;
    platform::Button3D *command3D16_ = nullptr;
    platform::Button3D *removeButton_ = nullptr;
    platform::Button3D *reportButton_ = nullptr;
    QLabel *label19_ = nullptr;
    QLineEdit *text51_ = nullptr;
};

} // namespace sorvelia::ui
