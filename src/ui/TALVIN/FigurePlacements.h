// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "assembly/Placement.h"
#include "assembly/PlacementDecision.h"
#include "assembly/Workspace.h"
#include "document/SectionDocument.h"
#include "platform/Services.h"
#include "ui/CanvasSurface.h"

#include <QObject>

namespace sorvelia::platform {
class TwoStateButton3D;
}

namespace sorvelia::ui {

class PlacementPanels;
class ResultsDisplay;
class WorkTable;
struct PlacedResultBoxes;

// The location control and the drawing context every placement uses.
class LocationControl : public QObject
{
    Q_OBJECT
public:
    LocationControl(platform::TwoStateButton3D *button, WorkTable *workTable,
                    const platform::Services &services, QObject *parent);

    bool isOn() const;
    assembly::DrawContext drawContext();
    // The decision as the student gets it: its outline shown and the location asked when the
    // control is on, then, on a yes, committed to the document as one command. The outcome in
    // the panels' terms: Placed, Refused (the answer was no) or the decision's refusal.
    assembly::PlacementOutcome commit(document::SectionDocument &document,
                                      const assembly::PlacementDecision &decision);

private:
    platform::TwoStateButton3D *button_;
    platform::Services services_;
    CanvasSurface surface_;
    ShapePreview preview_;
};

// Shows a placement's area and centroid in its panel's result boxes.
void showPlacedResults(const PlacedResultBoxes &boxes, const assembly::PlacementOutcome &out);

// The circle and rectangle panels: confirm buttons to placements, results to the table.
class FigurePlacements : public QObject
{
    Q_OBJECT
public:
    FigurePlacements(document::SectionDocument &document, const platform::Services &services,
                     PlacementPanels *panels, LocationControl *location, ResultsDisplay *results,
                     QObject *parent);

    void placeCircle();
    void placeRectangle();

private:
    document::SectionDocument &doc_;
    const assembly::Workspace &ws_; // written through the document
    platform::Services services_;
    PlacementPanels *panels_;
    LocationControl *location_;
    ResultsDisplay *results_;
};

} // namespace sorvelia::ui
