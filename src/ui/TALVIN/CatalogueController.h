// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "catalogue/CatalogueView.h"
#include "catalogue/ProfileFamily.h"
#include "platform/Services.h"

#include <QObject>
#include <memory>

namespace sorvelia::assembly {
struct Workspace;
}

namespace sorvelia::ui {

class CataloguePanel;

// The catalogue of the Main window: the family views in Grid4, the data card over it, and the
// ways in from the toolbar's book and from the picture of the chosen component kind.
class CatalogueController : public QObject
{
    Q_OBJECT
public:
    CatalogueController(CataloguePanel *panel, const platform::Services &services,
                        const assembly::Workspace &workspace, QObject *parent = nullptr);
    ~CatalogueController() override;

    const catalogue::CatalogueState &state() const { return state_; }

    // The grid's sizes and first labels, at every run of the set-up.
    void prepareGrid();
    // The book button: the catalogue with an empty grid.
    void openCatalogue();
    // The picture of the chosen kind: the catalogue on that kind's family, whose view runs once
    // this returns, as a press of its button.
    void openCatalogueForKind();

    void clearCatalogueGrid();
    void showCatalogueTable(catalogue::ProfileFamily family);
    void closeCatalogue();
    void showProfileDetail();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void resetDataCard();
    void highlightLine(int line); // 0: none

    CataloguePanel *panel_;
    platform::Services services_;
    const assembly::Workspace &workspace_;
    std::unique_ptr<catalogue::CatalogueGridSurface> surface_;
    catalogue::CatalogueState state_;
};

} // namespace sorvelia::ui
