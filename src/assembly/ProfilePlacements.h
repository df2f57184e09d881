// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "assembly/ComponentKinds.h"
#include "assembly/Placement.h"
#include "assembly/ProfileDrawings.h"
#include "catalogue/TableSource.h"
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

// From the lookup's values in `profile`; for a T, flangeWidth is B (H or 2 H).
KindPlacement kindPlacement(int kind, double x0, double y0,
                            const catalogue::CurrentProfile &profile, double flangeWidth = 0);
// The same from a row's values in double.
KindPlacement kindPlacement(int kind, double x0, double y0, const catalogue::ExactProfile &profile,
                            double flangeWidth = 0);

// The figure a placement draws, from the placement and the profile's values; the T's and the
// angles' own measures are the caller's.
ProfileFigure figureOf(int kind, double x0, double y0, const KindPlacement &k,
                       const catalogue::CurrentProfile &profile);
ProfileFigure figureOf(int kind, double x0, double y0, const KindPlacement &k,
                       const catalogue::ExactProfile &profile);

// The "Tipo:" text of the component just found: "IPN: Nº 200", " T: Nº 3ala ancha" ...
std::string profileTypeText(RolledFamily family, const catalogue::CurrentProfile &profile,
                            bool wideSeries = false);

struct ProfileInput
{
    int kind = 2;
    std::string_view number; // IPN, UPN, wide flange: the number; T, Z: the size in cm
    std::string_view x;
    std::string_view y;
    bool wideBase = false; // T: the wide-flange series, flange width twice the height
};

// IPN, UPN, wide flange, T and Z. The wide-flange table is read again from `tableFolder`.
PlacementOutcome placeProfile(Workspace &ws, const ProfileInput &input,
                              const catalogue::TableSource &tableFolder, DrawContext &draw);

struct AngleInput
{
    int kind = 12;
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
    int kind() const { return kind_; }

private:
    // True when the entry opened by step 1 is still the last one of the list.
    bool stillOpen(const Workspace &ws) const;

    bool open_ = false;
    int kind_ = 0;
    int entry_ = 0;
    float x0_ = 0, y0_ = 0;
    float reqNumber_ = 0, longLeg_ = 0, shortLeg_ = 0;
    core::ComponentInputs inputs_; // as typed for step 1
};

} // namespace sorvelia::assembly
