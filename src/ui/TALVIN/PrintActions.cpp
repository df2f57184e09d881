// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TALVIN/PrintActions.h"

#include "assembly/ProfileOutlines.h"
#include "assembly/ResultsTable.h"
#include "assembly/SectionLoads.h"
#include "core/Numbers.h"
#include "core/SectionCalculation.h"
#include "platform/Button3D.h"
#include "platform/Canvas.h"
#include "platform/OverlayItem.h"
#include "platform/Palette.h"
#include "platform/Panel3D.h"
#include "platform/Twips.h"
#include "print/DataSheet.h"
#include "print/Documents.h"
#include "print/ReportPage.h"
#include "ui/TALVIN/ComponentTablePanel.h"
#include "ui/TALVIN/MainWindow.h"
#include "ui/TALVIN/ResultsDisplay.h"
#include "ui/TALVIN/ResultsPanel.h"
#include "ui/TALVIN/SectionFiles.h"
#include "ui/TALVIN/SectionMenu.h"
#include "ui/TALVIN/ToolPanel.h"
#include "ui/TALVIN/WorkTable.h"
#include "ui/TALVIN2/ConclusionsWindow.h"

#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

namespace sorvelia::ui {

namespace {

constexpr int workTableLeftWhilePrinting = 1500;

// Shared by the data sheet, the report and the window print, so all three ask the same thing.
QString question()
{
    return QString::fromUtf8(print::kReadyToPrintQuestion);
}

} // namespace

// The form is the parent. Its component table and section menu must exist by now, since their
// buttons are connected here; the other panels are looked up when an action runs.
PrintActions::PrintActions(MainWindow &form, const platform::Services &services)
    : QObject(&form), form_(form), services_(services)
{
    setObjectName(QStringLiteral("PrintActions"));
    connect(form.componentTable()->printButton(), &QPushButton::clicked, this,
            &PrintActions::printDataSheet);
    connect(form.componentTable()->reportButton(), &QPushButton::clicked, this,
            &PrintActions::printReport);
    connect(form.sectionMenu()->printButton(), &QPushButton::clicked, this,
            &PrintActions::printWindow);
    connect(form.sectionMenu()->copyButton(), &QPushButton::clicked, this,
            &PrintActions::copyWorkTable);
}

// Rows and sums come from the section as it is now, centroid and principal values from the stored
// results. Those results are not recalculated here, unlike in printReport().
print::DataSheet PrintActions::dataSheet() const
{
    const assembly::Workspace &work = form_.workspace();
    print::DataSheet sheet;
    // The component rows and the totals row below them, from the entries as the table shows
    // them (an edited Ixy included).
    for (const assembly::TableRow &cells : assembly::tableRows(work.section)) {
        QStringList row;
        for (const std::string &cell : cells)
            row.append(QString::fromStdString(cell));
        sheet.tableRows.append(row);
    }
    const core::SectionResults &results = work.results;
    sheet.centroidX = results.centroidX;
    sheet.centroidY = results.centroidY;
    sheet.inertiaMax = results.principal.inertiaMax;
    sheet.inertiaMin = results.principal.inertiaMin;
    sheet.principalAngleDeg = results.principal.principalAngleDeg;
    sheet.inertiaXg = results.inertiaXg;
    sheet.inertiaYg = results.inertiaYg;
    const core::SectionTotals totals = work.section.totals();
    sheet.sumIxx = core::narrowToFloat(totals.sumIxx);
    sheet.sumIyy = core::narrowToFloat(totals.sumIyy);
    sheet.date = services_.clock->shortDateText();
    // Without results, strength, plastic values, loads and stresses stay at their defaults.
    if (work.hasResults) {
        sheet.strength = work.strength;
        sheet.plastic = assembly::sectionPlastic(work, work.strength);
        sheet.loads = work.loads;
        sheet.stresses = assembly::sectionStresses(work).stresses;
    }
    return sheet;
}

// Without a printer the question is not even asked, and the sheet is put together only after a
// yes.
void PrintActions::printDataSheet()
{
    if (!services_.printer || !services_.messages->ask(question()))
        return;
    print::printDataSheet(*services_.printer, dataSheet());
}

void PrintActions::printReport()
{
    if (!services_.printer)
        return;
    const assembly::Workspace &work = form_.workspace();
    // The report shows the results of the section as it stands: one never calculated, or
    // changed since (a component placed keeps the old results), is calculated now as by the
    // calculator button, with its messages when it cannot be.
    if (form_.resultsDisplay() && !form_.resultsDisplay()->resultsAreCurrent())
        form_.resultsDisplay()->calculateAndShow();
    // Tested after the calculation above: if that gives no results, neither question nor print
    // follows.
    if (!work.hasResults || !services_.messages->ask(question()))
        return;
    print::ReportHeading heading;
    // Without a current file the name stays at its default; otherwise only the file name goes into
    // the heading, not its folder.
    if (const SectionFiles *files = form_.sectionFiles(); files && !files->currentFile().isEmpty())
        heading.fileName = QFileInfo(files->currentFile()).fileName();
    heading.date = services_.clock->longDateText();
    print::printReport(*services_.printer, work, heading);
}

// Rearranges the live window, grabs it and puts it back. The window is already rearranged while
// the question is open. The restoring steps at the end must run on every path, so no early return
// may come between.
void PrintActions::printWindow()
{
    WorkTable *table = form_.workTable();
    QWidget *picture = table->picture();
    QList<QWidget *> hidden = {form_.sectionMenu()->bar(),
                               form_.resultsPanel()->panel(),
                               form_.toolPanel()->panel(),
                               picture->findChild<QLabel *>(QStringLiteral("Label46")),
                               picture->findChild<QLabel *>(QStringLiteral("Label47")),
                               table->cursorX(),
                               table->cursorY(),
                               table->measureButton(),
                               table->kindButton()};
    // findChild() returns null when a label is not there, and the loop below dereferences each
    // entry.
    hidden.removeAll(nullptr);
    // Place and colour are read before they are changed. The place is in twips, the unit in which
    // moveTwips() takes it back.
    const QPoint place = platform::twipsGeometry(table->panel()).topLeft();
    const QColor background = form_.palette().color(form_.backgroundRole());

    // Only what was shown comes back: a results panel hidden by choosing a kind stays hidden.
    QList<QWidget *> shown;
    // isHidden() reads the widget's own flag: one that disappeared only because its parent was
    // hidden earlier in this loop still counts as shown and comes back.
    for (QWidget *w : hidden) {
        if (!w->isHidden())
            shown.append(w);
        w->hide();
    }
    platform::moveTwips(table->panel(), workTableLeftWhilePrinting, place.y());
    platform::setBackgroundColour(&form_, platform::Palette::colour(15));

    // The window is grabbed only after a yes, and while the print arrangement still holds.
    if (services_.printer && services_.messages->ask(question()))
        print::printWindowImage(*services_.printer, platform::grabAtDesignSize(&form_));

    // Whatever the answer, the window comes back as it was, in the colour the student chose.
    platform::moveTwips(table->panel(), place.x(), place.y());
    platform::setBackgroundColour(&form_, background);
    for (QWidget *w : shown)
        w->show();
}

// QImage shares its data until written to, so painting on this copy leaves the canvas's image as
// it was. The overlay items are painted on top in list order, later ones over earlier ones.
QImage PrintActions::workTableView(const platform::Canvas &picture)
{
    QImage view = picture.image();
    QPainter painter(&view);
    for (const platform::OverlayItem *item : picture.overlayItems()) {
        const QString name = item->objectName();
        // The crosshair follows the pointer; it is no part of the drawing.
        if (item->isVisible() && name != QLatin1String("Line3") && name != QLatin1String("Line4"))
            item->paint(painter);
    }
    return view;
}

// The copy goes into the picture of the conclusions window, not to the system clipboard. With no
// component on the table it ends with a message and leaves that picture alone.
void PrintActions::copyWorkTable()
{
    if (form_.workspace().section.componentCount < 1) {
        services_.messages->inform(QString::fromUtf8(kNoSectionsOnTableMessage));
        return;
    }
    ConclusionsWindow *conclusions = form_.conclusions();
    conclusions->picture()->drawImage(QPointF(0, 0), workTableView(*form_.workTable()->picture()));
    services_.messages->inform(QString::fromUtf8(kWorkTableCopiedMessage));
}

} // namespace sorvelia::ui
