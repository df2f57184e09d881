// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "assembly/Workspace.h"
#include "platform/Services.h"
#include "ui/CanvasSurface.h"

#include <QObject>
#include <optional>

namespace sorvelia::ui {

class ComponentTablePanel;
class PlacementPanels;
class PropertiesPanel;
class PracticePanel;
class ResultsPanel;
class ScalePanel;
class SectionMenu;
class ToolPanel;
class WorkTable;

inline constexpr const char *kKeepScaleQuestion
    = " D e s e a    C o n s e r v a r   L a    E s c a l a ?  ";

// The results side of the Main window: the component table, the reference axes and their
// graduation, the calculation with its marks and results panel, and the new-section command.
class ResultsDisplay : public QObject
{
    Q_OBJECT
public:
    struct Parts
    {
        WorkTable *workTable;
        ResultsPanel *results;
        ComponentTablePanel *componentTable;
        SectionMenu *menu;
        ToolPanel *tools;
        PlacementPanels *placements;
        ScalePanel *scale;
        PropertiesPanel *properties;
        PracticePanel *practice = nullptr;
    };
    ResultsDisplay(assembly::Workspace &workspace, const platform::Services &services,
                   const Parts &parts, QObject *parent);

    // Set-up steps: the reference axes and the component table's headings and sizes.
    void drawReferenceAxes();
    void prepareComponentTable();

    // The rows of the component just placed and of the totals below it.
    void writeComponentRow();
    // Every row of the component table from the Section list, the totals row after the last
    // component, and nothing below it.
    void writeComponentRows();
    // The work table drawn again from the state: the section, the graduation when it is on, and
    // the centre-of-gravity marks while the results are shown.
    void redrawWorkTable();

    // After a component was taken out: the rows and the work table follow the Section list, and
    // the results of the section as it was are no longer shown.
    void showChangedSection();
    // The same for a section opened from a file, which also ends a check under way.
    void showOpenedSection();

    // The calculator button: in practice mode the section is calculated and checked as always,
    // but the practice panel opens in place of the results.
    void calculate();
    // The results as in normal mode, whatever the mode: "Mostrar resultados".
    void calculateAndShow();
    void setPracticeMode(bool on);
    bool practiceMode() const { return practiceMode_; }
    // "Nueva sección", once the student may give up the section on screen.
    void newSection();
    void toggleGraduation();

signals:
    // The component rows were written again: the section may have changed.
    void sectionChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void runCalculation(bool forPractice);
    void showResults();
    void showProperties();
    void hideResults();
    // The warning of components that overlap, when the calculated section has any.
    void tellOverlaps(const std::optional<core::StrengthProperties> &strength);
    void tableClicked(int row, int col);
    void storeEditedProduct();
    void hideProductEdit();

    assembly::Workspace &ws_;
    platform::Services services_;
    Parts parts_;
    CanvasSurface surface_;
    int editedRow_ = 0;
    bool practiceMode_ = false;
};

} // namespace sorvelia::ui
