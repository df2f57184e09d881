// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TALVIN/ResultsDisplay.h"

#include "assembly/ComponentOutlines.h"
#include "assembly/EditedProduct.h"
#include "assembly/ProfileOutlines.h"
#include "assembly/ResultsPanelTexts.h"
#include "assembly/ResultsTable.h"
#include "assembly/SectionDrawing.h"
#include "assembly/WorkTableAxes.h"
#include "core/Numbers.h"
#include "platform/Button3D.h"
#include "platform/Canvas.h"
#include "platform/Check3D.h"
#include "platform/Grid.h"
#include "platform/OverlayItem.h"
#include "platform/Palette.h"
#include "platform/Panel3D.h"
#include "platform/ShapeWidget.h"
#include "ui/Controls.h"
#include "ui/TALVIN/ComponentTablePanel.h"
#include "ui/TALVIN/PlacementPanels.h"
#include "ui/TALVIN/PracticePanel.h"
#include "ui/TALVIN/PropertiesPanel.h"
#include "ui/TALVIN/ResultsPanel.h"
#include "ui/TALVIN/ScalePanel.h"
#include "ui/TALVIN/SectionMenu.h"
#include "ui/TALVIN/ToolPanel.h"
#include "ui/TALVIN/WorkTable.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <cmath>
#include <optional>

namespace sorvelia::ui {

using platform::Palette;

namespace {

// Row 0 holds the headings, which leaves rows 1 to 29 for components.
constexpr int kGridRows = 30;
constexpr int kGridCols = 20;

QString text(const std::string &s)
{
    return QString::fromStdString(s);
}

// Turns drawing coordinates into the whole-number point the overlays take, each coordinate through
// twipsForGeometry().
QPoint twipPoint(double x, double y)
{
    return QPoint(twipsForGeometry(x), twipsForGeometry(y));
}

} // namespace

// ws_ refers to the document's workspace and surface_ draws on the work table's picture, so both
// follow changes without being set again. The parts are used through plain pointers, of which only
// the practice panel is tested for null.
ResultsDisplay::ResultsDisplay(document::SectionDocument &document,
                               const platform::Services &services, const Parts &parts,
                               QObject *parent)
    : QObject(parent),
      doc_(document),
      ws_(document.workspace()),
      services_(services),
      parts_(parts),
      surface_(parts.workTable->picture())
{
    connect(parts_.tools->calculateButton(), &QPushButton::clicked, this,
            &ResultsDisplay::calculate);
    connect(parts_.workTable->rulerCheck(), &QAbstractButton::clicked, this,
            &ResultsDisplay::toggleGraduation);
    connect(parts_.componentTable->grid(), &platform::Grid::clicked, this,
            &ResultsDisplay::tableClicked);
    // Enter stores the typed product through returnPressed; Escape reaches eventFilter() and gives
    // it up.
    QLineEdit *box = parts_.componentTable->newProductBox();
    box->installEventFilter(this);
    connect(box, &QLineEdit::returnPressed, this, &ResultsDisplay::storeEditedProduct);
    // Connected to toggled, not clicked: the setChecked(false) calls in hideResults(),
    // showResults() and newSection() must also run drawPlasticAxes() to take the lines away. The
    // ruler above uses clicked, so unchecking it from code draws nothing.
    connect(parts_.properties->plasticAxesCheck(), &QAbstractButton::toggled, this,
            &ResultsDisplay::drawPlasticAxes);
    connect(parts_.properties, &PropertiesPanel::openRequested, this,
            &ResultsDisplay::showProperties);
    connect(&doc_, &document::SectionDocument::changed, this, &ResultsDisplay::documentChanged);
    if (parts_.practice) {
        connect(parts_.practice, &PracticePanel::showResultsRequested, this,
                &ResultsDisplay::calculateAndShow);
    }
}

void ResultsDisplay::drawReferenceAxes()
{
    assembly::drawReferenceAxes(surface_);
}

void ResultsDisplay::prepareComponentTable()
{
    platform::Grid *grid = parts_.componentTable->grid();
    grid->setRows(kGridRows);
    grid->setCols(kGridCols);
    // Starts at 1, so the heading row keeps its own height.
    for (int r = 1; r < kGridRows; ++r)
        grid->setRowHeight(r, assembly::kTableRowHeight);
    for (int c = 0; c < kGridCols; ++c)
        grid->setColWidth(c, assembly::tableColumnWidth(c));
    // The grid keeps the design's twenty columns; those past "Tipo:" never hold a text.
    for (int c = assembly::kTableColumns; c < kGridCols; ++c)
        grid->setColHidden(c, true);
    const assembly::TableRow &headings = assembly::tableHeadings();
    // Column 0 gets no heading text.
    for (int c = 1; c < assembly::kTableColumns; ++c)
        grid->setText(0, c, text(headings[std::size_t(c)]));
}

// Brings the window in line with a change of the document. What was calculated is dropped for
// every change that alters the section's components or products; the picture is drawn again only
// where the change did not draw itself.
void ResultsDisplay::documentChanged(document::SectionChange change)
{
    using document::SectionChange;
    switch (change) {
    case SectionChange::Placed: // drawn by its placement
    case SectionChange::ProductEdited: // nothing drawn changes
        followSection(false);
        break;
    case SectionChange::Removed:
    case SectionChange::Restored:
        followSection(true);
        break;
    case SectionChange::Opened:
        showOpenedSection();
        break;
    case SectionChange::WorkTableSized:
    case SectionChange::NewSection: // shown by newSection() as it is made
    case SectionChange::LoadsChanged: // no result of the section's shape changes
        break;
    }
}

void ResultsDisplay::showOpenedSection()
{
    // Another exercise: the check of the one before goes with its answers, and the points
    // measured on its drawing with them, as for a new section.
    if (parts_.practice) {
        parts_.practice->close();
        parts_.practice->forgetAnswers();
    }
    hideMeasuringMarks();
    showChangedSection();
}

// These are overlays over the picture, so hiding them needs no redraw.
void ResultsDisplay::hideMeasuringMarks()
{
    WorkTable *table = parts_.workTable;
    for (int n : {1, 2})
        table->line(n)->hide();
    for (int n : {2, 3, 4})
        table->shape(n)->hide();
}

// Writes all the component rows every time, blanks included: when a section goes from five rows to
// four, the fifth is overwritten with empty texts and does not linger.
void ResultsDisplay::writeComponentRows()
{
    platform::Grid *grid = parts_.componentTable->grid();
    const std::vector<assembly::TableRow> rows = assembly::tableRows(ws_.section);
    for (int r = 1; r < kGridRows; ++r) {
        const std::size_t i = std::size_t(r - 1);
        for (int c = 0; c < assembly::kTableColumns; ++c)
            grid->setText(r, c, i < rows.size() ? text(rows[i][std::size_t(c)]) : QString());
    }
}

// Rebuilds the picture in order: the section, the graduation if the ruler is checked, and last the
// centroid marks.
void ResultsDisplay::redrawWorkTable()
{
    assembly::drawSection(ws_, surface_);
    if (parts_.workTable->rulerCheck()->isChecked())
        toggleGraduation();
    // Decided anew at each redraw, and it needs the results panel visible as well as results
    // present. hideResults() hides the panel before it redraws, so the marks are left out and the
    // flag falls to false.
    marksDrawn_ = ws_.hasResults && parts_.results->panel()->isVisible();
    if (marksDrawn_)
        assembly::drawCentroidMarks(surface_, ws_.results.centroidScreenX,
                                    ws_.results.centroidScreenY);
}

void ResultsDisplay::showChangedSection()
{
    followSection(true);
}

// Common answer to a changed section: drops the results, closes the product box and rewrites the
// table. With redraw false the picture is still drawn again if it carried centroid marks, because
// hideResults() does that itself.
void ResultsDisplay::followSection(bool redraw)
{
    // Drawn again without its marks when they are on the picture.
    const bool redrawn = marksDrawn_;
    // Redraws and clears marksDrawn_ when the marks were there, which is why the flag was copied
    // first. A removal with marks showing is thus drawn once, here, and the test at the end skips
    // the second drawing.
    hideResults();
    // The product box was opened for a row that may now hold another component.
    hideProductEdit();
    writeComponentRows();
    if (redraw && !redrawn)
        redrawWorkTable();
}

// The calculator button: opens the practice check in place of the results when practice mode is on
// and there is a practice panel.
void ResultsDisplay::calculate()
{
    runCalculation(practiceMode_ && parts_.practice);
}

// Shows the results even in practice mode; runCalculation() then closes the check.
void ResultsDisplay::calculateAndShow()
{
    runCalculation(false);
}

// Having results is not enough: they must come from the shape as it stands. Results stored at
// revision 7 no longer count once the document's shape revision is 8.
bool ResultsDisplay::resultsAreCurrent() const
{
    return ws_.hasResults && resultsRevision_ == doc_.shapeRevision();
}

// Switching on opens nothing by itself; the next calculate() does. Switching off closes an open
// check at once.
void ResultsDisplay::setPracticeMode(bool on)
{
    practiceMode_ = on;
    if (!on && parts_.practice)
        parts_.practice->close();
}

// Calculates first and touches the document only if no guard objects. Then either the practice
// check opens with the results hidden, or the results are stored in the document and shown.
void ResultsDisplay::runCalculation(bool forPractice)
{
    WorkTable *table = parts_.workTable;
    table->line(6)->setColour(Palette::colour(9));
    table->centroidLabel()->hide();
    const core::CalculationOutcome out = core::calculateSection(ws_.section, ws_.scale);
    // Only this guard takes down results already shown; any other leaves the panel as it was and
    // just gives its message.
    if (out.guard == core::CalculationGuard::OutOfRange)
        hideResults();
    if (out.guard != core::CalculationGuard::None) {
        services_.messages->inform(QString::fromUtf8(core::guardMessage(out.guard)));
        return;
    }
    // Reached only when the calculation succeeded, so a refusal leaves the panel being filled in
    // open.
    for (QWidget *panel : parts_.placements->inputPanels())
        panel->hide();
    parts_.menu->chosenFrame()->hide();
    parts_.menu->hoverFrame()->hide();
    if (forPractice) {
        // Nothing of the answer shows: no results panel, no marker, no principal axes. The
        // warning of overlapping components does, as it gives nothing away: the check judges the
        // section as calculated, material counted twice included.
        hideResults();
        parts_.practice->open();
        // Worked out on the spot, because this path stores no strength in the document.
        tellOverlaps(assembly::sectionStrength(ws_));
        return;
    }
    if (parts_.practice)
        parts_.practice->close();

    // Must come before the marker and showResults(), which read the results back through ws_.
    doc_.setResults(out.results, assembly::sectionStrength(ws_));
    // Noted together with the results it describes; resultsAreCurrent() compares against it.
    resultsRevision_ = doc_.shapeRevision();
    // The marker shows only with results behind it: a click on it opens the explorer.
    platform::OverlayImage *marker = table->centroidMarker();
    // Placed 100 units left of and above the centroid: for a centroid at 3000, 2000 the point
    // converted is 2900, 1900.
    const QPoint at
        = twipPoint(ws_.results.centroidScreenX - 100.0, ws_.results.centroidScreenY - 100.0);
    marker->moveTo(at.x(), at.y());
    marker->show();
    showResults();

    tellOverlaps(ws_.strength);
}

// Silent when there is no strength or its list of overlaps is empty.
void ResultsDisplay::tellOverlaps(const std::optional<core::StrengthProperties> &strength)
{
    // Told once, over the results or the check: the totals count material twice or take away
    // air.
    if (strength && !strength->overlaps.empty())
        services_.messages->inform(
            QString::fromStdString(core::overlapMessage(strength->overlaps)));
}

// Without results or their strength the request does nothing. The plastic part may be missing on
// its own; the panel then leaves those boxes empty.
void ResultsDisplay::showProperties()
{
    if (ws_.hasResults && ws_.strength)
        parts_.properties->show(*ws_.strength, assembly::sectionPlastic(ws_, ws_.strength));
}

// Runs at each toggle of the check box, whether by the student or by code that unchecks it.
void ResultsDisplay::drawPlasticAxes(bool on)
{
    WorkTable *table = parts_.workTable;
    // Empty when switched off, when there are no results, or when sectionPlastic() gives none; all
    // three end with both lines hidden.
    const std::optional<core::PlasticSummary> plastic
        = on && ws_.hasResults ? assembly::sectionPlastic(ws_, ws_.strength) : std::nullopt;
    if (!plastic) {
        table->plasticAxis(0)->hide();
        table->plasticAxis(1)->hide();
        return;
    }
    // Across the table through the point where the two axes cross, as the principal axes are.
    const core::AxisPair axes
        = core::axisPair(0.0, core::screenX(plastic->axisYAt, ws_.scale),
                         core::screenY(plastic->axisXAt, ws_.scale), ws_.scale);
    // The pair was built with an angle of 0.0, so these axes are not turned. The position of the Y
    // axis is an x coordinate and that of the X axis a y coordinate, hence axisYAt goes through
    // screenX() and axisXAt through screenY().
    table->plasticAxis(0)->setPoints(twipPoint(axes.turnedX.x1, axes.turnedX.y1),
                                     twipPoint(axes.turnedX.x2, axes.turnedX.y2));
    table->plasticAxis(1)->setPoints(twipPoint(axes.turnedY.x1, axes.turnedY.y1),
                                     twipPoint(axes.turnedY.x2, axes.turnedY.y2));
    table->plasticAxis(0)->show();
    table->plasticAxis(1)->show();
}

// Takes down everything that showed the results, then has the document drop them. It may be called
// with nothing showing; then there is no redraw.
void ResultsDisplay::hideResults()
{
    // The results shown belong to the section as it was before, not to this one.
    WorkTable *table = parts_.workTable;
    table->centroidMarker()->hide();
    table->centroidLabel()->hide();
    table->line(5)->hide();
    table->line(6)->hide();
    // Fires toggled if it was checked, and drawPlasticAxes() hides the two lines.
    parts_.properties->plasticAxesCheck()->setChecked(false);
    // Also closes the properties panel, which watches this one for being hidden. It has to precede
    // the redraw below, which draws the marks again while the panel is visible.
    parts_.results->panel()->hide();
    doc_.dropResults();
    // The practice check among them: the picture keeps no centre of gravity while the results
    // are not shown.
    if (marksDrawn_)
        redrawWorkTable();
}

// Expects the results already stored in the document. Puts the principal axes and the label over
// the picture, the centroid marks on it, and the texts into the results panel.
void ResultsDisplay::showResults()
{
    const core::SectionResults &r = ws_.results;
    WorkTable *table = parts_.workTable;
    // The plastic axes drawn belong to the results before these.
    parts_.properties->plasticAxesCheck()->setChecked(false);
    const double xs = r.centroidScreenX;
    const double ys = r.centroidScreenY;

    const core::AxisPair axes = core::axisPair(r.principal.principalAngle, xs, ys, ws_.scale);
    platform::OverlayLine *turnedX = table->line(6);
    platform::OverlayLine *turnedY = table->line(5);
    // Undoes the colour 9 that runCalculation() gave this line before calculating.
    turnedX->setColour(Palette::colour(12));
    turnedX->setPoints(twipPoint(axes.turnedX.x1, axes.turnedX.y1),
                       twipPoint(axes.turnedX.x2, axes.turnedX.y2));
    turnedY->setPoints(twipPoint(axes.turnedY.x1, axes.turnedY.y1),
                       twipPoint(axes.turnedY.x2, axes.turnedY.y2));
    turnedX->show();
    turnedY->show();

    // Drawn on the picture itself, unlike the overlay lines, so they cannot simply be hidden:
    // marksDrawn_ records that removing them takes a redraw.
    assembly::drawCentroidMarks(surface_, xs, ys);
    marksDrawn_ = true;

    const assembly::ResultsPanelTexts texts
        = assembly::resultsPanelTexts(r, core::narrowToFloat(ws_.section.totals().area));
    platform::OverlayLabel *label = table->centroidLabel();
    // On the opposite side from the marker, 100 units right of and below the centroid: 3000, 2000
    // gives 3100, 2100.
    const QPoint labelAt = twipPoint(xs + 100, ys + 100);
    label->moveTo(labelAt.x(), labelAt.y());
    label->setText(text(texts.centroidLabel));
    label->show();

    ResultsPanel *p = parts_.results;
    p->centroidX()->setText(text(texts.centroidX));
    p->centroidY()->setText(text(texts.centroidY));
    p->totalArea()->setText(text(texts.totalArea));
    p->productXgYg()->setText(text(texts.productXgYg));
    p->inertiaXg()->setText(text(texts.inertiaXg));
    p->inertiaYg()->setText(text(texts.inertiaYg));
    p->inertiaMax()->setText(text(texts.inertiaMax));
    p->inertiaMin()->setText(text(texts.inertiaMin));
    p->direction1()->setText(text(texts.direction1));
    p->direction2()->setText(text(texts.direction2));
    p->directionCaption()->setText(text(texts.directionCaption));
    p->panel()->show();
    p->panel()->raise();
    // Printing becomes available with the first results shown; newSection() disables it again.
    parts_.menu->printButton()->setEnabled(true);
}

// Reads the check box itself, so it serves both a click and redrawWorkTable(). The step is worked
// out from the work table's present size at each call.
void ResultsDisplay::toggleGraduation()
{
    const bool on = parts_.workTable->rulerCheck()->isChecked();
    const int step = assembly::graduationStep(ws_.workTableHeight, ws_.workTableWidth);
    assembly::drawGraduation(surface_, ws_.scale, step, on);
}

// Clears the window first and the document after. hideResults() is not used, as it could draw the
// old section again; its steps are done here one by one over a cleared picture.
void ResultsDisplay::newSection()
{
    WorkTable *table = parts_.workTable;
    SectionMenu *menu = parts_.menu;
    menu->printButton()->setEnabled(false);
    table->kindButton()->hide();
    table->centroidMarker()->hide();
    table->line(6)->setColour(Palette::colour(9));
    table->line(5)->setColour(Palette::colour(9));

    // Null entries and buttons hidden on their own account are passed over. A button whose panel
    // alone is hidden does not count as hidden and is enabled.
    for (QAbstractButton *button : parts_.enabledByNewSection)
        if (button && !button->isHidden())
            button->setEnabled(true);
    table->rulerCheck()->setChecked(false);
    parts_.placements->rectangle().hole->setChecked(false);

    hideMeasuringMarks();
    menu->chosenFrame()->hide();

    // The centroid marks and the graduation go with the picture, so marksDrawn_ must fall with it;
    // left true, the next hideResults() would redraw without cause.
    surface_.clear();
    marksDrawn_ = false;
    table->line(5)->hide();
    table->line(6)->hide();
    parts_.properties->plasticAxesCheck()->setChecked(false);
    table->centroidLabel()->hide();
    parts_.results->panel()->hide();
    if (parts_.practice) {
        parts_.practice->close();
        parts_.practice->forgetAnswers();
    }
    // The menu gives way to the scale panel until the question about the scale is answered.
    menu->bar()->hide();
    for (QWidget *panel : parts_.placements->inputPanels())
        panel->hide();
    parts_.scale->panel()->show();

    // The one reset of the section's state: with the results gone, the M and R keys on the
    // work table find no marker and no principal axes to bring back. One command with the
    // answer about the scale; the new section belongs to no file.
    doc_.applyWithFile(QStringLiteral("nueva sección"), document::SectionChange::NewSection, {},
                       [&](assembly::Workspace &ws) {
                           // The reset hands back a scale to keep, which is written into the
                           // workspace only if the answer is yes.
                           const float keptScale = assembly::startNewSection(ws);
                           parts_.scale->heightBox()->setFocus(Qt::OtherFocusReason);
                           drawReferenceAxes();
                           // Every component row goes, not only the first nineteen.
                           platform::Grid *grid = parts_.componentTable->grid();
                           for (int r = 1; r < kGridRows; ++r)
                               for (int c = 0; c < kGridCols; ++c)
                                   grid->setText(r, c, QString());

                           // Yes closes the scale panel and brings the menu back. No leaves the
                           // scale panel open, with the focus on its height box, and hides the
                           // tools.
                           if (services_.messages->ask(QString::fromUtf8(kKeepScaleQuestion))) {
                               parts_.scale->panel()->hide();
                               menu->bar()->show();
                               ws.scale = keptScale;
                           } else {
                               parts_.tools->panel()->hide();
                           }
                           // The new section stands with either answer; the question only settles
                           // the scale.
                           return true;
                       });
}

// Notes the row of every click, but only column 10 opens the box for a new product.
void ResultsDisplay::tableClicked(int row, int col)
{
    editedRow_ = row;
    if (col != 10)
        return;
    ComponentTablePanel *t = parts_.componentTable;
    // Emptied before showing, so a value left from an earlier edit cannot be stored for this row.
    emptyBox(t->newProductBox());
    t->newProductBox()->show();
    t->newProductLabel()->show();
    t->newProductBox()->setFocus(Qt::OtherFocusReason);
}

// Sends the typed product to the chosen row as one document command, then closes the box or keeps
// it open according to the outcome.
void ResultsDisplay::storeEditedProduct()
{
    QLineEdit *box = parts_.componentTable->newProductBox();
    // Enter on an empty box makes no command and leaves the box open.
    if (box->text().isEmpty())
        return;
    const QByteArray typed = box->text().toUtf8();
    const int row = editedRow_;
    assembly::EditedProductOutcome out;
    // Another product is another section: its Jxy and principal axes are not calculated.
    doc_.apply(QStringLiteral("editar el Ixy del componente %1").arg(row),
               document::SectionChange::ProductEdited, [&](assembly::Workspace &ws) {
                   // Fills the outcome declared outside, which the switch reads once apply()
                   // returns; the command answers true only when a product was stored.
                   out = assembly::storeEditedProduct(ws.section, row, typed.toStdString());
                   return out.kind == assembly::EditedProductOutcome::Kind::Stored;
               });
    switch (out.kind) {
    case assembly::EditedProductOutcome::Kind::Empty:
        return;
    case assembly::EditedProductOutcome::Kind::OutOfRange:
        // The box stays for another try.
        services_.messages->inform(QString::fromUtf8(core::kOutOfRangeMessage));
        box->setFocus(Qt::OtherFocusReason);
        return;
    case assembly::EditedProductOutcome::Kind::Stored:
        break;
    // With no row to write to, another try would not help, so the box closes as after a stored
    // product.
    case assembly::EditedProductOutcome::Kind::NoSuchRow:
        break;
    }
    // After a stored product the document's change has normally closed the box through
    // followSection(); hiding it twice does no harm.
    hideProductEdit();
}

bool ResultsDisplay::eventFilter(QObject *watched, QEvent *event)
{
    // The event type is tested before the cast, which holds only for key events. Returning true
    // consumes the Escape, so the box and the widgets behind it do not see it.
    if (watched == parts_.componentTable->newProductBox() && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        hideProductEdit();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

// Only hides: the typed text and the noted row remain, and tableClicked() resets both when the box
// is next opened.
void ResultsDisplay::hideProductEdit()
{
    parts_.componentTable->newProductBox()->hide();
    parts_.componentTable->newProductLabel()->hide();
}

} // namespace sorvelia::ui
