// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TALVIN/AngleExplorer.h"

#include "assembly/MohrCircle.h"
#include "assembly/Workspace.h"
#include "core/Numbers.h"
#include "core/PrincipalAxes.h"
#include "platform/Button3D.h"
#include "platform/Canvas.h"
#include "platform/OverlayItem.h"
#include "platform/Palette.h"
#include "platform/Panel3D.h"
#include "platform/Twips.h"
#include "ui/CanvasSurface.h"
#include "ui/TALVIN/AngleExplorerPanel.h"
#include "ui/TALVIN/ResultsPanel.h"
#include "ui/TALVIN/SectionMenu.h"
#include "ui/TALVIN/WorkTable.h"

#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <cmath>

namespace sorvelia::ui {

using assembly::ChartView;
using core::formatPattern;
using core::Pattern;
using platform::Palette;

namespace {

QString text(const std::string &s)
{
    return QString::fromStdString(s);
}

QPoint twipPoint(double x, double y)
{
    // Rounds to the nearest twip where a plain cast would cut towards zero: 1234.6 gives 1235, not
    // 1234. Halves go away from zero, so -0.5 gives -1.
    return {static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y))};
}

} // namespace

AngleExplorer::AngleExplorer(WorkTable *workTable, AngleExplorerPanel *panel, ResultsPanel *results,
                             SectionMenu *menu, document::SectionDocument &document,
                             QObject *parent)
    : QObject(parent),
      workTable_(workTable),
      panel_(panel),
      results_(results),
      menu_(menu),
      workspace_(document.workspace())
{
    setObjectName(QStringLiteral("AngleExplorer"));
    connect(&document, &document::SectionDocument::changed, this, &AngleExplorer::documentChanged);
    // The marker is an overlay item, not a widget: its clicks are taken from the picture before
    // the picture's own click handling (the coordinate note) sees them.
    picture_ = workTable_->picture();
    picture_->installEventFilter(this);
    // The chart belongs to the panel: whatever hides the panel (a new or a changed section)
    // takes the chart of the old section with it.
    explorerPanel_ = panel_->panel();
    // Picture and chart are also kept as guarded pointers, because events can still arrive here
    // while the widgets are being destroyed; such a pointer turns null with its widget.
    chart_ = panel_->chart();
    explorerPanel_->installEventFilter(this);
    // Its change and its scroll both arrive here.
    connect(panel_->angleScrollBar(), &QScrollBar::valueChanged, this, &AngleExplorer::turn);
    connect(panel_->chartButton(), &QPushButton::clicked, this, &AngleExplorer::drawChart);
    connect(panel_->mohrButton(), &QPushButton::clicked, this, &AngleExplorer::drawMohr);
    connect(panel_->alternateViewButton(), &QPushButton::clicked, this,
            &AngleExplorer::alternateView);
    connect(panel_->closeButton(), &QPushButton::clicked, this, &AngleExplorer::close);
    connect(panel_->chart(), &platform::Canvas::clicked, this, &AngleExplorer::dismissChart);
}

bool AngleExplorer::hitsMarker(QPoint pixels) const
{
    // The mouse position comes in pixels but the marker's geometry is in twips, so the point is
    // converted before the test. A hidden marker is never hit, which stops a second opening while
    // open() keeps it hidden.
    const platform::OverlayImage *marker = workTable_->centroidMarker();
    return marker->isVisible() && marker->geometry().contains(platform::twipsFromPixels(pixels));
}

bool AngleExplorer::eventFilter(QObject *watched, QEvent *event)
{
    // A hide event also arrives when only the surrounding window goes, for example when it is
    // minimised. isHidden() is true only if the panel itself was hidden, so in the other case the
    // chart and the next look of "Abrir" stay as they are.
    if (watched == explorerPanel_ && event->type() == QEvent::Hide && explorerPanel_->isHidden()) {
        if (chart_)
            chart_->hide();
        nextAlternate_ = ChartView::Opened;
        return false;
    }
    // The picture outlives the WorkTable object while the window is torn down: compare with
    // the remembered pointer only.
    if (watched != picture_)
        return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::MouseButtonPress) {
        auto *press = static_cast<QMouseEvent *>(event);
        // Each press sets the flag anew, so one left over from an unfinished click cannot count.
        // Returning true keeps a press on the marker from the picture; any other press goes on to
        // it.
        pressedOnMarker_
            = press->button() == Qt::LeftButton && hitsMarker(press->position().toPoint());
        return pressedOnMarker_;
    }
    if (event->type() == QEvent::MouseButtonRelease && pressedOnMarker_) {
        auto *release = static_cast<QMouseEvent *>(event);
        // Another button let go during the click passes through and leaves the flag set, so the
        // left button can still finish it.
        if (release->button() != Qt::LeftButton)
            return false;
        // The click counts only if press and release both hit the marker. A release elsewhere
        // opens nothing, yet it is still swallowed, since the picture never saw the press that
        // belongs to it.
        pressedOnMarker_ = false;
        if (hitsMarker(release->position().toPoint()))
            open();
        return true;
    }
    return false;
}

void AngleExplorer::open()
{
    workTable_->centroidMarker()->hide();
    workTable_->line(6)->setColour(Palette::colour(4));
    menu_->bar()->hide();
    panel_->panel()->show();
    panel_->panel()->raise();
    QScrollBar *bar = panel_->angleScrollBar();
    bar->setRange(-360, 360);
    // Qt sends valueChanged only when the value differs. Coming from 30, this runs turn(0) at
    // once; already at 0, nothing runs. The boxes and the axis pair are therefore filled below in
    // both cases, and these texts replace those turn() may have written.
    bar->setValue(0);
    panel_->angleBox()->setText(QStringLiteral("0"));
    // At 0° the turned axes are the centroidal ones, so the stored results are shown without any
    // rotation.
    const core::SectionResults &r = workspace_.results;
    panel_->turnedXMoment()->setText(text(formatPattern(r.inertiaXg, Pattern::P5_2)));
    panel_->turnedYMoment()->setText(text(formatPattern(r.inertiaYg, Pattern::P5_2)));
    panel_->turnedProduct()->setText(text(formatPattern(r.productXgYg, Pattern::P5_2)));
    drawAxisPair(0.0);
}

// Runs for each new value of the scroll bar, from -360 to 360. The moments are worked out afresh
// from the stored results each time, so no rounding error builds up from step to step.
void AngleExplorer::turn(int degrees)
{
    panel_->angleBox()->setText(text(assembly::explorerAngleText(degrees)));
    const core::SectionResults &r = workspace_.results;
    const core::RotatedMoments m
        = core::rotatedMoments(r.inertiaXg, r.inertiaYg, r.productXgYg, degrees);
    // The units differ between the helpers: rotatedMoments takes degrees, while productAt and
    // drawAxisPair take radians. 90 is handed to them as 90 * π / 180, about 1.5708.
    panel_->turnedXMoment()->setText(text(formatPattern(m.ju, Pattern::P4_2)));
    panel_->turnedYMoment()->setText(text(formatPattern(m.jv, Pattern::P4_2)));
    panel_->turnedProduct()->setText(text(formatPattern(
        assembly::productAt(r.inertiaXg, r.inertiaYg, r.productXgYg, degrees * core::kPi / 180.0),
        Pattern::P4_2)));
    // The circle depends on the angle and has to be drawn again. The chart of I(θ) covers the
    // angles already, so for it only the cursor line below moves.
    if (showsMohr_ && panel_->chart()->isVisible())
        drawMohrAt(degrees);
    workTable_->line(6)->setColour(Palette::colour(4));
    drawAxisPair(degrees * core::kPi / 180.0);
    // Without a cursor position for this angle the line stays where it was. Otherwise only x
    // changes; the two heights are read back from the line itself, so it keeps its length.
    if (const std::optional<double> x = assembly::chartCursorX(degrees)) {
        platform::OverlayLine *cursor = panel_->line8();
        const int at = static_cast<int>(std::lround(*x));
        cursor->setPoints(QPoint(at, cursor->from().y()), QPoint(at, cursor->to().y()));
    }
}

void AngleExplorer::drawAxisPair(double theta)
{
    const core::SectionResults &r = workspace_.results;
    const core::AxisPair pair
        = core::axisPair(theta, r.centroidScreenX, r.centroidScreenY, workspace_.scale);
    platform::OverlayLine *turnedX = workTable_->line(6);
    platform::OverlayLine *turnedY = workTable_->line(5);
    turnedX->setPoints(twipPoint(pair.turnedX.x1, pair.turnedX.y1),
                       twipPoint(pair.turnedX.x2, pair.turnedX.y2));
    turnedY->setPoints(twipPoint(pair.turnedY.x1, pair.turnedY.y1),
                       twipPoint(pair.turnedY.x2, pair.turnedY.y2));
    turnedX->show();
    turnedY->show();
}

// Common path of "Gráfico" and "Abrir", which differ only in the view they pass.
void AngleExplorer::drawChartAs(ChartView view)
{
    platform::Canvas *chart = panel_->chart();
    // Back from Mohr's circle: the chart's own caption, button, axis and cursor.
    if (showsMohr_) {
        // Cleared so that turn() no longer draws the circle over the chart.
        showsMohr_ = false;
        panel_->chartCaption()->setText(QString::fromUtf8(kChartCaption));
        panel_->alternateViewButton()->show();
        panel_->line7()->show();
        panel_->line8()->show();
    }
    chart->show();
    chart->raise();
    const core::SectionResults &r = workspace_.results;
    const core::ChartSamples samples = core::chartSamples(r.inertiaXg, r.inertiaYg, r.productXgYg);
    // The scale comes from the text in the results box, not from the stored number. The bytes need
    // a name of their own: the string_view below only points into them, and a temporary would be
    // gone before a later use.
    const QByteArray j1 = results_->inertiaMax()->text().toUtf8();
    // There may be no scale; the optional is handed on as it is to drawAngleChart.
    const std::optional<double> ky = core::chartVerticalScale(
        core::readNumber(std::string_view(j1.constData(), std::size_t(j1.size()))));
    CanvasSurface surface(chart);
    assembly::drawAngleChart(surface, view, samples, ky);
}

void AngleExplorer::drawChart()
{
    // Leaves nextAlternate_ alone, so "Gráfico" does not disturb the turn-about of "Abrir".
    drawChartAs(ChartView::Standard);
}

void AngleExplorer::drawMohr()
{
    platform::Canvas *chart = panel_->chart();
    // From here on turn() redraws the circle at each step, until drawChartAs() clears the flag.
    // Hiding the chart does not clear it.
    showsMohr_ = true;
    panel_->chartCaption()->setText(QString::fromUtf8(assembly::kMohrCaption));
    // "Abrir", the angle axis and the cursor belong to the chart.
    panel_->alternateViewButton()->hide();
    panel_->line7()->hide();
    panel_->line8()->hide();
    chart->show();
    chart->raise();
    // Starts at the scroll bar's present angle, so the circle agrees with the axis pair and the
    // boxes.
    drawMohrAt(panel_->angleScrollBar()->value());
}

void AngleExplorer::drawMohrAt(int degrees)
{
    const core::SectionResults &r = workspace_.results;
    CanvasSurface surface(panel_->chart());
    assembly::drawMohrCircle(surface, assembly::mohrCircle(r.inertiaXg, r.inertiaYg, r.productXgYg),
                             degrees);
}

void AngleExplorer::alternateView()
{
    const ChartView view = nextAlternate_;
    // The two looks take turns: from the start the presses give Opened, StandardBrownLabels,
    // Opened and so on. Hiding the chart by a click or leaving the explorer begins again at
    // Opened.
    nextAlternate_ = view == ChartView::Opened ? ChartView::StandardBrownLabels : ChartView::Opened;
    drawChartAs(view);
}

void AngleExplorer::close()
{
    panel_->chart()->hide();
    panel_->panel()->hide();
    menu_->bar()->show();
    nextAlternate_ = ChartView::Opened;
}

void AngleExplorer::documentChanged(document::SectionChange change)
{
    // The guarded pointer is tested before isHidden() is called on it. With the panel hidden there
    // is nothing outdated to remove, and close() must not run, as it would bring the section menu
    // up.
    if (!document::outdatesCalculation(change) || !explorerPanel_ || explorerPanel_->isHidden())
        return;
    // A new section decides itself whether the section menu shows (it does not without a
    // work-table size): the explorer only goes.
    if (change == document::SectionChange::NewSection) {
        panel_->chart()->hide();
        panel_->panel()->hide();
        nextAlternate_ = ChartView::Opened;
        return;
    }
    close();
}

void AngleExplorer::dismissChart()
{
    // Only the chart goes; the panel stays and the scroll bar still turns the axes. turn() skips
    // the circle while the chart is invisible.
    panel_->chart()->hide();
    nextAlternate_ = ChartView::Opened;
}

} // namespace sorvelia::ui
