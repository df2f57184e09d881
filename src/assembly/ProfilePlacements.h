// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "assembly/ComponentKinds.h"
#include "assembly/Placement.h"
#include "assembly/ProfileDrawings.h"
#include "catalogue/ProfileValues.h"
#include "catalogue/ThicknessOptions.h"
#include "core/ComponentInputs.h"

#include <string>
#include <string_view>

// The rolled profiles: looked up in their tables, previewed, drawn and added to the section in
// the orientation of the chosen kind. IPN, UPN, wide flange, T and Z take one step; the angles
// take two, the thickness listing and then the placement with the chosen thickness.
namespace sorvelia::assembly {

// Where a kind puts the centroid relative to the reference point, and how its own moments and
// product of inertia follow the orientation.
struct KindPlacement
{
    double centroidX = 0, centroidY = 0;
    // The own moment about the axis parallel to X is the table's Jy.
    bool exchanged = false;
    int productSign = 0; // angles and Z: +1 or -1; 0 for the kinds without a product
};

// From the row's values a lookup found; for a T, flangeWidth is B (H or 2 H), for a Z,
// zHeight is the size asked for.
KindPlacement kindPlacement(ComponentKind kind, double x0, double y0,
                            const catalogue::ProfileRow &profile, double flangeWidth = 0,
                            double zHeight = 0);
// The same from a row's values in double.
KindPlacement kindPlacement(ComponentKind kind, double x0, double y0,
                            const catalogue::ExactProfile &profile, double flangeWidth = 0,
                            double zHeight = 0);

// The figure a placement draws, from the placement and the profile's values; the T's and the
// angles' own measures are the caller's.
ProfileFigure figureOf(ComponentKind kind, double x0, double y0, const KindPlacement &k,
                       const catalogue::ProfileRow &profile, double zHeight = 0);
ProfileFigure figureOf(ComponentKind kind, double x0, double y0, const KindPlacement &k,
                       const catalogue::ExactProfile &profile, double zHeight = 0);

// The "Tipo:" text of the component just found: "IPN: Nº 200", " T: Nº 3ala ancha" ... from
// what was asked for: the number (the equal-leg angle's leg in mm, the unequal one's long leg
// in cm) and the unequal angle's short leg.
std::string profileTypeText(catalogue::ProfileFamily family, float number, float shortLeg = 0,
                            bool wideSeries = false);

struct ProfileInput
{
    ComponentKind kind = ComponentKind::IpnUpright;
    std::string_view number; // IPN, UPN, wide flange: the number; T, Z: the size in cm
    std::string_view x;
    std::string_view y;
    bool wideBase = false; // T: the wide-flange series, flange width twice the height
};

// IPN, UPN, wide flange, T and Z, from the tables as they were loaded.
PlacementOutcome placeProfile(Workspace &ws, const ProfileInput &input, DrawContext &draw);

struct AngleInput
{
    ComponentKind kind = ComponentKind::EqualAngleTopRight;
    std::string_view leg; // equal: the leg; unequal: the long leg; cm
    std::string_view shortLeg; // unequal only, cm
    std::string_view x;
    std::string_view y;
};

enum class ListingResult {
    Listed, // the options hold the thicknesses; the placement is open
    InvalidInput, // focus back to the leg box, no message
    NotFound, // message holds the family's text
    Message, // the component table is full
};

struct ThicknessListing
{
    ListingResult result = ListingResult::InvalidInput;
    std::string message;
    catalogue::ThicknessOptions options;
};

// An angle placement between the thickness listing and the choice. While it is open the
// Section list counts its entry.
class AnglePlacement
{
public:
    // Step 1. A placement still open is closed first, so that its entry is not left behind.
    ThicknessListing listThicknesses(Workspace &ws, const AngleInput &input);

    // Step 2 with option 1 ... 7 of the menu (0 for none). InvalidInput when that option offers
    // no thickness: the placement stays open. NotFound (no message) when the placement is no
    // longer open or the table no longer has the angle: nothing placed.
    PlacementOutcome place(Workspace &ws, int option, DrawContext &draw);

    // "Volver", or the student went elsewhere: the open entry is taken back.
    void close(Workspace &ws);

    bool isOpen() const { return open_; }
    ComponentKind kind() const { return kind_; }

private:
    // True when the entry opened by step 1 is still the last one of the list.
    bool stillOpen(const Workspace &ws) const;

    bool open_ = false;
    ComponentKind kind_ = ComponentKind::EqualAngleTopRight;
    int entry_ = 0;
    float x0_ = 0, y0_ = 0;
    float reqNumber_ = 0, longLeg_ = 0, shortLeg_ = 0;
    catalogue::ThicknessOptions offered_; // as step 1 listed them
    core::ComponentInputs inputs_; // as typed for step 1
};

} // namespace sorvelia::assembly
