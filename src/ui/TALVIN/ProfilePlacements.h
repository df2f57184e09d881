// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "assembly/ProfilePlacements.h"
#include "assembly/Workspace.h"
#include "document/SectionDocument.h"
#include "platform/Services.h"

#include <QObject>
#include <string>

namespace sorvelia::ui {

class KindSelection;
class LocationControl;
class PlacementPanels;
class ResultsDisplay;

// The rolled-profile panels: their confirm buttons to the placements, the angles' thickness
// menu, the results to the panel's boxes and the component table.
class ProfilePlacements : public QObject
{
    Q_OBJECT
public:
    struct Parts
    {
        PlacementPanels *panels;
        LocationControl *location;
        ResultsDisplay *results;
        KindSelection *kinds;
    };
    ProfilePlacements(document::SectionDocument &document, const platform::Services &services,
                      const Parts &parts, QObject *parent);

    void placeIpn();
    void placeUpn();
    void placeWideFlange();
    void placeT();
    void placeZ();
    void listEqualAngle();
    void listUnequalAngle();
    void acceptThickness();
    void back();
    // An angle placement between its two steps is taken back: another kind chosen, a new
    // section, another section opened, or Deshacer. False when none is open.
    bool abandonAngle();

private:
    void placeOneStep(catalogue::ProfileFamily family);
    void listThicknesses(catalogue::ProfileFamily family);
    void applyOptions(const catalogue::ThicknessOptions &options);
    void hideThicknessMenu();

    document::SectionDocument &doc_;
    const assembly::Workspace &ws_; // written through the document
    platform::Services services_;
    Parts parts_;
    assembly::AnglePlacement angle_;
    // The angle's first step lists its thicknesses on a copy: nothing of the section is
    // begun before the thickness is chosen, and then both steps are one command.
    assembly::Workspace angleTrial_;
    assembly::ComponentKind angleKind_ = assembly::ComponentKind::Circle;
    std::string angleLeg_, angleShortLeg_, angleX_, angleY_;
};

} // namespace sorvelia::ui
