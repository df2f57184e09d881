// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "assembly/Workspace.h"
#include "document/SectionDocument.h"
#include "platform/Services.h"
#include "ui/CanvasSurface.h"

#include <QAbstractButton>
#include <QList>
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
        // The confirm buttons, the catalogue's and the measuring button a new section enables
        // again, those not hidden.
        QList<QAbstractButton *> enabledByNewSection;
    };
    ResultsDisplay(document::SectionDocument &document, const platform::Services &services,
                   const Parts &parts, QObject *parent);

    // Set-up steps: the reference axes and the component table's headings and sizes.
    void drawReferenceAxes();
    void prepareComponentTable();

    // Every row of the component table from the Section list, the totals row after the last
    // component, and nothing below it.
    void writeComponentRows();
    // The work table drawn again from the state: the section, the graduation when it is on, and
    // the centre-of-gravity marks while the results are shown.
    void redrawWorkTable();

    // After a component was taken out: the rows and the work table follow the Section list, and
    // nothing of a calculation of the section as it was stays.
    void showChangedSection();
    // The same for a section opened from a file, which also ends a check under way: the rows
    // and the work table of the section opened, and none of the results, which belonged to the
    // one that was there.
    void showOpenedSection();

    // The calculator button: in practice mode the section is calculated and checked as always,
    // but the practice panel opens in place of the results.
    void calculate();
    // The results as in normal mode, whatever the mode: "Mostrar resultados".
    void calculateAndShow();
    // The results held were derived from the document as it stands: from its present revision.
    bool resultsAreCurrent() const;
    void setPracticeMode(bool on);
    bool practiceMode() const { return practiceMode_; }
    // "Nueva sección", once the student may give up the section on screen.
    void newSection();
    void toggleGraduation();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The document changed: the rows, the work table and the results follow it.
    void documentChanged(document::SectionChange change);
    // Every change of the section ends here; the work table is drawn again from the state when
    // `redraw`, or when a calculation's marks are part of its picture.
    void followSection(bool redraw);
    void runCalculation(bool forPractice);
    void showResults();
    void showProperties();
    void hideResults();
    void drawPlasticAxes(bool on);
    // The warning of components that overlap, when the calculated section has any.
    void tellOverlaps(const std::optional<core::StrengthProperties> &strength);
    void tableClicked(int row, int col);
    void storeEditedProduct();
    void hideProductEdit();
    // The three points of the measuring tools and the lines between them.
    void hideMeasuringMarks();

    document::SectionDocument &doc_;
    // Read here; written through the document, and by a calculation of its own results.
    const assembly::Workspace &ws_; // written through the document
    platform::Services services_;
    Parts parts_;
    CanvasSurface surface_;
    int editedRow_ = 0;
    // The document's revision the results held were calculated at.
    std::uint64_t resultsRevision_ = 0;
    // The centre-of-gravity marks are drawn into the picture, not laid over it: only drawing the
    // work table again takes them away.
    bool marksDrawn_ = false;
    bool practiceMode_ = false;
};

} // namespace sorvelia::ui
