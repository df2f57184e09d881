// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "catalogue/ProfileFamily.h"

#include <QList>
#include <QObject>
#include <array>

class QLabel;
class QSvgWidget;
class QWidget;

namespace sorvelia::platform {
class Button3D;
class Grid;
class Panel3D;
} // namespace sorvelia::platform

namespace sorvelia::ui {

// The catalogue (Panel3D5): the grid of one family's table, a button per family, and the data
// card of one profile (Panel3D11) lying over the grid. "Otro Perfil" hides the card; the rest of
// the behaviour is CatalogueController's.
class CataloguePanel : public QObject
{
    Q_OBJECT
public:
    explicit CataloguePanel(QWidget *form);

    platform::Panel3D *panel() const { return panel_; }
    platform::Grid *grid() const { return grid4_; }
    // Command3D11, Command3D12, Command3D17, Command3D22, Command3D18, Command3D36, Command3D43.
    platform::Button3D *familyButton(catalogue::ProfileFamily family) const;
    // In the order they stand, which is the order of the family codes.
    QList<platform::Button3D *> familyButtons() const;
    platform::Button3D *closeButton() const { return command3D19_; }

    platform::Panel3D *detailPanel() const { return panel3D11_; }
    // Picture2(code): the drawing of the family, hidden until the card shows it.
    QSvgWidget *familyPicture(catalogue::ProfileFamily family) const;
    // Label30(1) ... Label30(20).
    QLabel *detailLine(int line) const;

    void placeForSetUp();

private:
    platform::Panel3D *panel_ = nullptr;
    platform::Grid *grid4_ = nullptr;
    std::array<platform::Button3D *, 7> familyButtons_ {};
    platform::Button3D *command3D19_ = nullptr;
    platform::Panel3D *panel3D11_ = nullptr;
    std::array<QSvgWidget *, 7> pictures_ {};
    std::array<QLabel *, 20> lines_ {};
    platform::Button3D *command3D31_ = nullptr;
};

} // namespace sorvelia::ui
