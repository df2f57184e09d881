// SPDX-License-Identifier: GPL-3.0-or-later
// The plastic properties the JSON report gives, against values worked out by hand for plates
// and circles placed as the window places them.
#include "../assembly/RecordingSurface.h"
#include "assembly/PlaneFigures.h"
#include "assembly/ResultsTable.h"
#include "assembly/Workspace.h"
#include "document/SectionReport.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <string>
#include <vector>

namespace sorvelia::document {
namespace {

using assembly::CircleInput;
using assembly::PlacementResult;
using assembly::RectangleInput;

constexpr double kPi = std::numbers::pi;

// A plate: kind 6 stands its long side upright, 7 lays it flat; from its lower left corner.
struct Plate
{
    int kind;
    const char *longSide, *shortSide, *x, *y;
    bool hole = false;
};

struct Expected
{
    const char *name;
    std::vector<Plate> plates;
    std::vector<CircleInput> circles; // after the plates
    double zx, zy, axisY, axisX;
    double factorX; // 0: checked against the report's own elastic moduli instead
};

class PlasticReport : public ::testing::TestWithParam<Expected>
{
protected:
    QJsonObject report(const Expected &e)
    {
        ws.scale = 100;
        assembly::DrawContext draw {surface, preview, false};
        for (const Plate &p : e.plates) {
            RectangleInput in;
            in.kind = *core::kindFromCode(p.kind);
            in.longSide = p.longSide;
            in.shortSide = p.shortSide;
            in.x = p.x;
            in.y = p.y;
            in.hole = p.hole;
            EXPECT_EQ(placeRectangle(ws, in, draw).result, PlacementResult::Placed);
        }
        for (const CircleInput &c : e.circles)
            EXPECT_EQ(placeCircle(ws, c, draw).result, PlacementResult::Placed);
        std::vector<assembly::ComponentRowValues> rows;
        for (int i = 1; i <= ws.section.componentCount; ++i)
            rows.push_back(assembly::componentRowValues(ws.section, i));
        const ReportOutcome out = sectionReport(ws, rows, ReportForm::Json);
        EXPECT_TRUE(out.calculated) << out.message.toStdString();
        EXPECT_TRUE(out.warning.isEmpty()) << out.warning.toStdString();
        return QJsonDocument::fromJson(out.output).object();
    }

    static double value(const QJsonObject &o, const char *key)
    {
        const QJsonValue v = o.value(QLatin1String(key));
        EXPECT_TRUE(v.isDouble()) << key;
        return v.toDouble();
    }

    assembly::Workspace ws;
    assembly::testing::RecordingSurface surface;
    assembly::testing::ScriptedPreview preview;
};

TEST_P(PlasticReport, GivesTheHandWorkedPlasticProperties)
{
    const Expected &e = GetParam();
    const QJsonObject o = report(e);
    const double tol = 1e-9;
    EXPECT_NEAR(value(o, "zx"), e.zx, tol * e.zx);
    EXPECT_NEAR(value(o, "zy"), e.zy, tol * e.zy);
    EXPECT_NEAR(value(o, "ejePlasticoX"), e.axisY, tol);
    EXPECT_NEAR(value(o, "ejePlasticoY"), e.axisX, tol);
    const double wx = std::min(value(o, "wxSup"), value(o, "wxInf"));
    const double wy = std::min(value(o, "wyIzq"), value(o, "wyDer"));
    EXPECT_NEAR(value(o, "factorFormaX"), e.factorX > 0 ? e.factorX : e.zx / wx, 1e-9);
    EXPECT_NEAR(value(o, "factorFormaX"), value(o, "zx") / wx, 1e-12);
    EXPECT_NEAR(value(o, "factorFormaY"), value(o, "zy") / wy, 1e-12);
    // Every one of these has its principal axes along x and y (or all axes alike).
    EXPECT_NEAR(value(o, "z1") + value(o, "z2"), e.zx + e.zy, tol * (e.zx + e.zy));
    EXPECT_NEAR(value(o, "factorForma1"), value(o, "z1") / value(o, "w1"), 1e-12);
    EXPECT_NEAR(value(o, "factorForma2"), value(o, "z2") / value(o, "w2"), 1e-12);
}

// The 4 x 6 plate from (1, 1) with a hole of radius 1 at (3, 5): the axis parallel to x sits
// c = (24 - π)/8 above the plate's foot, below the hole; the hole is centred across the plate,
// so Zy loses the hole's own 4r³/3.
const double kHoledC = (24 - kPi) / 8;
const double kHoledZx
    = 4 * kHoledC * kHoledC / 2 + 4 * (6 - kHoledC) * (6 - kHoledC) / 2 - kPi * (4 - kHoledC);

const Expected kSections[] = {
    // b·h²/4 about each axis through the centre, 1.5 times W.
    {"Rectangle", {{6, "6", "4", "1", "1"}}, {}, 4 * 36 / 4.0, 6 * 16 / 4.0, 4, 3, 1.5},
    // 4r³/3 = d³/6, 16/(3π) times W.
    {"Circle", {}, {{"3", "5", "5"}}, 36, 36, 5, 5, 16 / (3 * kPi)},
    // A 12 x 2 flange on a 2 x 8 web: half of 40 is 20, so the axis is 5/3 below the top, in
    // the flange; Zx = 20·(5/6) + 4·(1/6) + 16·(13/3) = 260/3; centroid at 7, Jx = 1000/3,
    // W = Jx/7: factor 1.82. Zy = 2·12²/4 + 8·2²/4 = 80 about x = 6.
    {"TAxisInFlange",
     {{7, "12", "2", "0", "8"}, {6, "8", "2", "5", "0"}},
     {},
     260 / 3.0,
     80,
     10 - 5 / 3.0,
     6,
     1.82},
    // A 6 x 1 flange on a 1 x 9 web: the axis 7.5 up the web; Zx = 7.5·3.75 + 1.5·0.75 + 6·2 =
    // 41.25; centroid at 6.5, Jx = 151.25: factor 41.25·6.5/151.25 = 39/22. Zy = 1·36/4 + 9/4.
    {"TAxisInWeb",
     {{7, "6", "1", "0", "9"}, {6, "9", "1", "2.5", "0"}},
     {},
     41.25,
     9 + 2.25,
     7.5,
     3,
     39 / 22.0},
    {"PlateWithEccentricHole",
     {{6, "6", "4", "1", "1"}},
     {{"1", "3", "5", true}},
     kHoledZx,
     24 - 4 / 3.0,
     1 + kHoledC,
     3,
     0},
};

INSTANTIATE_TEST_SUITE_P(HandWorked, PlasticReport, ::testing::ValuesIn(kSections),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace sorvelia::document
