// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "assembly/AngleChart.h"
#include "document/SectionDocument.h"

#include <QObject>
#include <QPoint>
#include <QPointer>

namespace sorvelia::assembly {
struct Workspace;
} // namespace sorvelia::assembly

namespace sorvelia::ui {

class AngleExplorerPanel;
class ResultsPanel;
class SectionMenu;
class WorkTable;

// The rotated-axes explorer, opened from the centre-of-gravity marker: the scroll bar turns the
// axis pair Line5/Line6 about the turning point and shows both moments; "Gráfico" and "Abrir"
// draw the chart of I(θ), whose cursor line follows the scroll bar.
class AngleExplorer : public QObject
{
    Q_OBJECT
public:
    AngleExplorer(WorkTable *workTable, AngleExplorerPanel *panel, ResultsPanel *results,
                  SectionMenu *menu, document::SectionDocument &document, QObject *parent);

    void open();
    void turn(int degrees);
    void drawChart();
    // "Mohr": the circle of inertia on the chart's picture, turning with the scroll bar.
    void drawMohr();
    void alternateView();
    // "Salir": the panel and the chart go, the section menu comes back.
    void close();
    // A click on the chart hides it.
    void dismissChart();
    // The look the next press of "Abrir" gives.
    assembly::ChartView nextAlternateView() const { return nextAlternate_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The section changed: the axes, moments, chart and circle shown are of the one before.
    void documentChanged(document::SectionChange change);
    void drawAxisPair(double theta);
    void drawChartAs(assembly::ChartView view);
    void drawMohrAt(int degrees);
    bool hitsMarker(QPoint pixels) const;

    QPointer<QWidget> picture_;
    // The explorer's panel and its chart, watched alike while the window is torn down.
    QPointer<QWidget> explorerPanel_;
    QPointer<QWidget> chart_;
    WorkTable *workTable_;
    AngleExplorerPanel *panel_;
    ResultsPanel *results_;
    SectionMenu *menu_;
    const assembly::Workspace &workspace_;
    assembly::ChartView nextAlternate_ = assembly::ChartView::Opened;
    bool pressedOnMarker_ = false;
    bool showsMohr_ = false;
};

} // namespace sorvelia::ui
