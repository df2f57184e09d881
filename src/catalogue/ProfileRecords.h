// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Field numbers (from 1, in file order) of one row of each family's table, as far as the program
// reads them by meaning. The remaining fields are only shown.
namespace sorvelia::catalogue {

struct IpnRecord
{
    static constexpr int kNumber = 1; // nominal height, mm
    static constexpr int kHeight = 2; // mm
    static constexpr int kWidth = 3; // flange width, mm
    static constexpr int kWebThk = 4; // mm
    static constexpr int kFlangeThk = 5; // mm
    static constexpr int kArea = 6; // cm2
    static constexpr int kMass = 7; // kg/m
    static constexpr int kJy = 8; // cm4, weak axis
    static constexpr int kJx = 9; // cm4, strong axis
    static constexpr int kWy = 10; // cm3
    static constexpr int kWx = 11; // cm3
    static constexpr int kRootRadius = 12; // mm
    static constexpr int kToeRadius = 13; // mm
};

struct UpnRecord
{
    static constexpr int kNumber = 1;
    static constexpr int kHeight = 2;
    static constexpr int kWidth = 3;
    static constexpr int kWebThk = 4;
    static constexpr int kFlangeThk = 5;
    static constexpr int kArea = 6;
    static constexpr int kMass = 7;
    static constexpr int kCentroidFromBack = 8; // mm
    static constexpr int kJb = 9; // cm4, about the back of the web
    static constexpr int kJy = 10;
    static constexpr int kJx = 11;
    static constexpr int kWx = 12;
    static constexpr int kInterval = 13;
    static constexpr int kWy = 14;
};

struct WideFlangeRecord
{
    static constexpr int kNumber = 1;
    static constexpr int kHeight = 2;
    static constexpr int kWidth = 3;
    static constexpr int kWebThk = 4;
    static constexpr int kFlangeThk = 5;
    static constexpr int kArea = 6;
    static constexpr int kMass = 7;
    static constexpr int kJy = 8;
    static constexpr int kJx = 9;
    static constexpr int kWy = 10;
    static constexpr int kWx = 11;
    static constexpr int kRootRadius = 12;
};

struct EqualAngleRecord
{
    static constexpr int kLeg = 1; // mm
    static constexpr int kThk = 2; // mm
    static constexpr int kRootRadius = 3;
    static constexpr int kToeRadius = 4;
    static constexpr int kArea = 5;
    static constexpr int kMass = 6;
    static constexpr int kSurface = 7; // m2/m
    static constexpr int kE = 8; // cm, centroid from the back of each leg
    static constexpr int kW = 9;
    static constexpr int kV1 = 10;
    static constexpr int kV2 = 11;
    static constexpr int kJx = 12; // = Jy
    static constexpr int kWx = 13;
    static constexpr int kIx = 14;
    static constexpr int kJxi = 15; // greater principal moment
    static constexpr int kIxi = 16;
    static constexpr int kJeta = 17; // smaller principal moment
    static constexpr int kWeta = 18;
    static constexpr int kIeta = 19;
};

struct UnequalAngleRecord
{
    static constexpr int kLongLeg = 1; // mm
    static constexpr int kShortLeg = 2; // mm
    static constexpr int kThk = 3; // mm
    static constexpr int kRootRadius = 4;
    static constexpr int kToeRadius = 5;
    static constexpr int kArea = 6;
    static constexpr int kMass = 7;
    static constexpr int kSurface = 8;
    static constexpr int kEy = 9; // cm
    static constexpr int kEx = 10; // cm
    static constexpr int kJx = 16;
    static constexpr int kWx = 17;
    static constexpr int kIx = 18;
    static constexpr int kJy = 19;
    static constexpr int kWy = 20;
    static constexpr int kIy = 21;
    static constexpr int kJxi = 22;
    static constexpr int kIxi = 23;
    static constexpr int kJeta = 24;
    static constexpr int kIeta = 25;
    static constexpr int kTanAlpha = 26;
};

struct TRecord
{
    static constexpr int kNumber = 1; // mm
    static constexpr int kHeight = 2;
    static constexpr int kWidth = 3;
    static constexpr int kThk = 4;
    static constexpr int kToeRadius = 5; // "Radio 2"
    static constexpr int kRootRadius = 6; // "Radio 1"
    static constexpr int kArea = 7;
    static constexpr int kMass = 8;
    static constexpr int kSurface = 9;
    static constexpr int kEy = 10; // cm, from the outer face of the flange
    static constexpr int kJx = 11;
    static constexpr int kWx = 12;
    static constexpr int kIx = 13;
    static constexpr int kJy = 14;
    static constexpr int kWy = 15;
    static constexpr int kIy = 16;
    static constexpr int kStemToeRadius = 17;

    // The T series fills rows 1 to 14, the wide-flange T series rows 15 to 19.
    static constexpr int kLastTRow = 14;
    static constexpr int kFirstWideTRow = 15;
};

struct ZRecord
{
    static constexpr int kNumber = 1;
    static constexpr int kHeight = 2;
    static constexpr int kWidth = 3;
    static constexpr int kThk = 4;
    static constexpr int kToeRadius = 5;
    static constexpr int kRootRadius = 6;
    static constexpr int kArea = 7;
    static constexpr int kMass = 8;
    static constexpr int kSurface = 9;
    static constexpr int kTanAlpha = 10;
    static constexpr int kJx = 11;
    static constexpr int kWx = 12;
    static constexpr int kIx = 13;
    static constexpr int kJy = 14;
    static constexpr int kWy = 15;
    static constexpr int kIy = 16;
    static constexpr int kJxi = 17;
    static constexpr int kWxi = 18;
    static constexpr int kIxi = 19;
    static constexpr int kJeta = 20;
    static constexpr int kWeta = 21;
    static constexpr int kIeta = 22;
    static constexpr int kJxy = 23;
};

} // namespace sorvelia::catalogue
