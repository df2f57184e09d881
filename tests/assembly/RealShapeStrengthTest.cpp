// SPDX-License-Identifier: GPL-3.0-or-later
// The fibres and section moduli of single rolled profiles come from their real outlines: every
// row of every table against the values its source publishes (data/sources/*.csv).
#include "ProfileTestSupport.h"
#include "assembly/ComponentOutlines.h"
#include "assembly/ProfileOutlines.h"
#include "catalogue/ThicknessOptions.h"

#include <cmath>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace sorvelia::assembly {
namespace {

// One published value as written: its number and half a unit of its last digit.
struct Published
{
    double value = 0.0;
    double halfUnit = 0.0;
    bool given = false;
};

Published published(const std::string &text)
{
    Published p;
    if (text.empty())
        return p;
    p.value = std::stod(text);
    const std::size_t dot = text.find('.');
    const int decimals = dot == std::string::npos ? 0 : int(text.size() - dot - 1);
    p.halfUnit = 0.5 * std::pow(10.0, -decimals);
    p.given = true;
    return p;
}

using Row = std::map<std::string, std::string>;

std::vector<Row> readCsv(const std::string &name)
{
    std::ifstream in(std::string(SORVELIA_DATA_DIR) + "/sources/" + name);
    std::vector<Row> rows;
    std::string line;
    std::vector<std::string> header;
    const auto split = [](const std::string &l) {
        std::vector<std::string> cells;
        std::stringstream s(l);
        std::string cell;
        while (std::getline(s, cell, ','))
            cells.push_back(cell);
        if (!l.empty() && l.back() == ',')
            cells.emplace_back();
        return cells;
    };
    if (std::getline(in, line))
        header = split(line);
    while (std::getline(in, line)) {
        const std::vector<std::string> cells = split(line);
        Row row;
        for (std::size_t i = 0; i < header.size() && i < cells.size(); ++i)
            row[header[i]] = cells[i];
        rows.push_back(row);
    }
    return rows;
}

std::string cm(const std::string &mm)
{
    std::ostringstream s;
    s << std::stod(mm) / 10.0;
    return s.str();
}

// A fresh work table with one profile placed on it.
class OneProfile : public testing::ProfileWorkspace
{
public:
    void TestBody() override { }
    bool place(int kind, const std::string &designation, bool wideBase = false)
    {
        SetUp();
        return profile(kind, designation, "30", "40", wideBase).result == PlacementResult::Placed;
    }
    bool placeAngle(int kind, const std::string &leg, const std::string &shortLeg, double t)
    {
        SetUp();
        const ThicknessListing l = list(kind, leg, shortLeg, "30", "40");
        if (l.result != ListingResult::Listed)
            return false;
        const std::string caption = catalogue::ThicknessOptions::caption(float(t));
        for (int i = 1; i <= catalogue::ThicknessOptions::kCount; ++i)
            if (l.options.option(i).caption == caption)
                return choose(i).result == PlacementResult::Placed;
        return false;
    }
    std::optional<core::StrengthProperties> strength() const { return sectionStrength(ws); }
    catalogue::ProfileTables &tables() { return ws.tables; }
    const ComponentFigure &figure() const { return ws.figures[1]; }
    const Workspace &workspace() const { return ws; }
};

// A computed value against a published one: within half a unit of the last digit written,
// widened by the part `relative` that the tables' own rounding of the moments (and of A) and
// of the sizes the radii rest on can move it.
void expectAgrees(double computed, const Published &p, double relative, const std::string &what,
                  const Published &moment = {})
{
    if (!p.given)
        return;
    // A modulus is the table's moment over a distance: the moment's rounding carries over.
    if (moment.given && moment.value > 0.0)
        relative += moment.halfUnit / moment.value;
    EXPECT_NEAR(computed, p.value, p.halfUnit + relative * std::fabs(p.value)) << what;
}

double smaller(double a, double b)
{
    return std::min(a, b);
}

// The tolerances per family, beyond half a unit of the last digit:
//  - I, wide flange, UPN: 0.5 %: their moduli are J / distance with J published to three or
//    four figures, the distances are sizes (h / 2, b / 2, b − e) the outline keeps exactly;
//  - angles: 1 %, the catalogues round J to three figures and e to 0.01 cm, from which the
//    fibre distances come (the README of the sources finds them within 0.011 cm);
//  - T, Z: 0.5 %, as their moduli were worked out from the same rounded table values.
TEST(PublishedModuli, IpnAndWideFlangeEveryRow)
{
    for (const auto &[file, kind, wide] :
         {std::tuple {"ipn.csv", 2, false}, std::tuple {"heb.csv", 14, true}}) {
        int checked = 0;
        for (const Row &r : readCsv(file)) {
            OneProfile w;
            if (!w.place(kind, r.at("number_mm")))
                continue; // sizes the program's table leaves out
            const auto p = w.strength();
            ASSERT_TRUE(p);
            const std::string what = std::string(file) + " " + r.at("number_mm");
            expectAgrees(smaller(p->wxSup, p->wxInf), published(r.at("Wx_cm3")), 0.005, what);
            expectAgrees(smaller(p->wyIzq, p->wyDer), published(r.at("Wy_cm3")), 0.005, what);
            expectAgrees(p->eSup + p->eInf, {std::stod(r.at("h_mm")) / 10, 1e-9, true}, 0, what);
            ++checked;
        }
        EXPECT_GE(checked, wide ? 16 : 20) << file;
    }
}

TEST(PublishedModuli, UpnEveryRow)
{
    int checked = 0;
    for (const Row &r : readCsv("upn.csv")) {
        OneProfile w;
        ASSERT_TRUE(w.place(4, r.at("number_mm"))) << r.at("number_mm");
        const auto p = w.strength();
        ASSERT_TRUE(p);
        const std::string what = "UPN " + r.at("number_mm");
        expectAgrees(smaller(p->wxSup, p->wxInf), published(r.at("Wx_cm3")), 0.005, what);
        // UPN 80's e is printed 1.42 where its own Wy implies 1.45: its Wy is checked at 2 %.
        const double rel = r.at("number_mm") == "80" ? 0.02 : 0.005;
        expectAgrees(smaller(p->wyIzq, p->wyDer), published(r.at("Wy_cm3")), rel, what);
        expectAgrees(p->iy, published(r.at("iy_cm")), 0.005, what);
        ++checked;
    }
    EXPECT_EQ(checked, 16);
}

TEST(PublishedModuli, EqualAnglesEveryRow)
{
    int checked = 0;
    for (const Row &r : readCsv("angle_equal.csv")) {
        OneProfile w;
        ASSERT_TRUE(w.placeAngle(12, cm(r.at("a_mm")), "", std::stod(r.at("t_mm"))))
            << r.at("a_mm") << " x " << r.at("t_mm");
        const auto p = w.strength();
        ASSERT_TRUE(p);
        const std::string what = "L " + r.at("a_mm") + " x " + r.at("t_mm");
        expectAgrees(smaller(p->wxSup, p->wxInf), published(r.at("Wx_cm3")), 0.01, what + " Wx",
                     published(r.at("Jx_cm4")));
        expectAgrees(smaller(p->wyIzq, p->wyDer), published(r.at("Wx_cm3")), 0.01, what + " Wy",
                     published(r.at("Jx_cm4")));
        expectAgrees(p->ix, published(r.at("ix_cm")), 0.01, what);
        expectAgrees(p->iy, published(r.at("ix_cm")), 0.01, what);
        // The principal moments are Jx ± the product (Jξ − Jη) / 2: they carry the tables'
        // rounding of Jx against (Jξ + Jη) / 2, up to 1.1 % (L 140 x 13: 259 against 262).
        expectAgrees(p->j1, published(r.at("Jxi_cm4")), 0.015, what + " Jxi");
        expectAgrees(p->j2, published(r.at("Jeta_cm4")), 0.015, what + " Jeta");
        expectAgrees(p->i1, published(r.at("ixi_cm")), 0.01, what + " ixi");
        expectAgrees(p->i2, published(r.at("ieta_cm")), 0.01, what + " ieta");
        // The minor principal modulus: the heel is the farthest fibre from η, the rounded toes
        // stand nearer.
        expectAgrees(p->w2, published(r.at("Weta_cm3")), 0.01, what + " Weta",
                     published(r.at("Jeta_cm4")));
        expectAgrees(p->e2.largest(), published(r.at("v1_cm")), 0.01, what);
        expectAgrees(p->e1.largest(), published(r.at("w_cm")), 0.01, what);
        ++checked;
    }
    EXPECT_EQ(checked, 94);
}

TEST(PublishedModuli, UnequalAnglesEveryRow)
{
    int checked = 0;
    for (const Row &r : readCsv("angle_unequal.csv")) {
        OneProfile w;
        // Kind 18 lays the long leg along x: its x is the table's y.
        ASSERT_TRUE(w.placeAngle(18, cm(r.at("a_mm")), cm(r.at("b_mm")), std::stod(r.at("t_mm"))))
            << r.at("a_mm") << " x " << r.at("b_mm") << " x " << r.at("t_mm");
        const auto p = w.strength();
        ASSERT_TRUE(p);
        const std::string what = "L " + r.at("a_mm") + " x " + r.at("b_mm") + " x " + r.at("t_mm");
        expectAgrees(smaller(p->wyIzq, p->wyDer), published(r.at("Wx_cm3")), 0.01, what + " Wx",
                     published(r.at("Jx_cm4")));
        expectAgrees(smaller(p->wxSup, p->wxInf), published(r.at("Wy_cm3")), 0.01, what + " Wy",
                     published(r.at("Jy_cm4")));
        expectAgrees(p->iy, published(r.at("ix_cm")), 0.01, what);
        expectAgrees(p->ix, published(r.at("iy_cm")), 0.01, what);
        expectAgrees(p->j1, published(r.at("Jxi_cm4")), 0.015, what + " Jxi");
        expectAgrees(p->j2, published(r.at("Jeta_cm4")), 0.015, what + " Jeta");
        expectAgrees(p->i1, published(r.at("ixi_cm")), 0.01, what + " ixi");
        expectAgrees(p->i2, published(r.at("ieta_cm")), 0.01, what + " ieta");
        ++checked;
    }
    EXPECT_EQ(checked, 63);
}

TEST(PublishedModuli, TEveryRow)
{
    int checked = 0;
    for (const Row &r : readCsv("tee.csv")) {
        OneProfile w;
        const bool wide = r.at("series") == "TB";
        // Kind 29: the flange at the foot, the stem up.
        ASSERT_TRUE(w.place(29, cm(r.at("h_mm")), wide)) << r.at("number_mm");
        const auto p = w.strength();
        ASSERT_TRUE(p);
        const std::string what = "T " + r.at("number_mm") + " " + r.at("series");
        expectAgrees(smaller(p->wxSup, p->wxInf), published(r.at("Wx_cm3")), 0.005, what);
        expectAgrees(smaller(p->wyIzq, p->wyDer), published(r.at("Wy_cm3")), 0.005, what);
        expectAgrees(p->ix, published(r.at("ix_cm")), 0.005, what);
        expectAgrees(p->iy, published(r.at("iy_cm")), 0.005, what);
        ++checked;
    }
    EXPECT_EQ(checked, 18);
}

TEST(PublishedModuli, ZEveryRow)
{
    int checked = 0;
    for (const Row &r : readCsv("zed.csv")) {
        OneProfile w;
        ASSERT_TRUE(w.place(31, cm(r.at("h_mm")))) << r.at("number_mm");
        const auto p = w.strength();
        ASSERT_TRUE(p);
        const std::string what = "Z " + r.at("number_mm");
        expectAgrees(smaller(p->wxSup, p->wxInf), published(r.at("Wx_cm3")), 0.005, what);
        expectAgrees(smaller(p->wyIzq, p->wyDer), published(r.at("Wy_cm3")), 0.005, what);
        expectAgrees(p->ix, published(r.at("ix_cm")), 0.005, what);
        expectAgrees(p->iy, published(r.at("iy_cm")), 0.005, what);
        expectAgrees(p->j1, published(r.at("Jxi_cm4")), 0.005, what);
        expectAgrees(p->j2, published(r.at("Jeta_cm4")), 0.005, what);
        expectAgrees(p->w1, published(r.at("Wxi_cm3")), 0.005, what);
        // The table's Wη was worked out for sharp corners: the real outline rounds the flange
        // tip's inner corner, the farthest fibre from η, so the real modulus is no smaller
        // (Z 60 and Z 80, whose heel corner governs, agree within the rounding). How much
        // larger, row by row: ZMinorModulusIsTheSharpCornersOneMovedToTheRoundedToe.
        const Published weta = published(r.at("Weta_cm3"));
        EXPECT_GT(p->w2, weta.value * 0.995 - weta.halfUnit) << what;
        EXPECT_LT(p->w2, 1.06 * published(r.at("Weta_cm3")).value) << what;
        expectAgrees(p->i1, published(r.at("ixi_cm")), 0.005, what);
        expectAgrees(p->i2, published(r.at("ieta_cm")), 0.005, what);
        ++checked;
    }
    EXPECT_EQ(checked, 6);
}

// The Z table's Wη (data/sources/zed.csv) was not published: it was worked out for three plain
// rectangles, web h × s and flanges (b − s) × tf, as Jη over the farthest corner from η. For
// Z 100 to Z 160 that corner is the flange tip's inner one, which the rolled profile rounds with
// its toe radius (tf / 2 by the rule of data/README.md): the farthest fibre moves in to the arc,
// by 0.14 to 0.16 cm, and the real Wη is 4.4 to 5.4 % above the table's. For Z 60 and Z 80 the
// sharp corner over the web governs both. Each row: the table's value is the sharp corners'
// derivation (within its rounding), and the program's is that value times the two distances'
// ratio and the two Jη's, within the same rounding.
TEST(PublishedModuli, ZMinorModulusIsTheSharpCornersOneMovedToTheRoundedToe)
{
    int checked = 0;
    for (const Row &r : readCsv("zed.csv")) {
        OneProfile w;
        ASSERT_TRUE(w.place(31, cm(r.at("h_mm")))) << r.at("number_mm");
        const auto p = w.strength();
        ASSERT_TRUE(p);
        const std::string what = "Z " + r.at("number_mm");
        const double h = std::stod(r.at("h_mm")) / 10, b = std::stod(r.at("b_mm")) / 10;
        const double s = std::stod(r.at("t_mm")) / 10, tf = std::stod(r.at("tf_mm")) / 10;
        // Three rectangles about the centre of symmetry, the upper flange towards +x.
        struct Rect
        {
            double x0, y0, x1, y1;
        };
        const Rect parts[] = {{-s / 2, -h / 2, s / 2, h / 2},
                              {s / 2, h / 2 - tf, b - s / 2, h / 2},
                              {-(b - s / 2), -h / 2, -s / 2, -h / 2 + tf}};
        double jx = 0, jy = 0, jxy = 0;
        for (const Rect &q : parts) {
            const double dx = q.x1 - q.x0, dy = q.y1 - q.y0, a = dx * dy;
            const double cx = (q.x0 + q.x1) / 2, cy = (q.y0 + q.y1) / 2;
            jx += a * cy * cy + dx * dy * dy * dy / 12;
            jy += a * cx * cx + dy * dx * dx * dx / 12;
            jxy += a * cx * cy;
        }
        const double sharpJeta = (jx + jy) / 2 - std::hypot((jx - jy) / 2, jxy);
        // The distance from η is measured along ξ, the major axis, turned from x by the
        // program's own angle (negative for this Z: Jxy > 0).
        const double c = std::cos(p->direction1), sn = std::sin(p->direction1);
        const auto along = [&](double x, double y) { return std::fabs(x * c + y * sn); };
        double sharp = 0, real = 0;
        for (const Rect &q : parts)
            for (const double x : {q.x0, q.x1})
                for (const double y : {q.y0, q.y1}) {
                    sharp = std::max(sharp, along(x, y));
                    const bool innerTip = (x == b - s / 2 && y == h / 2 - tf)
                        || (x == -(b - s / 2) && y == -h / 2 + tf);
                    if (!innerTip)
                        real = std::max(real, along(x, y));
                }
        // The toe arc's farthest point along ξ: ξ points between the arc's two faces.
        const double toe = tf / 2;
        real = std::max(real, along(b - s / 2 - toe, h / 2 - tf + toe) + toe);
        const Published weta = published(r.at("Weta_cm3"));
        const Published jeta = published(r.at("Jeta_cm4"));
        EXPECT_NEAR(sharpJeta / sharp, weta.value, weta.halfUnit) << what << " sharp corners";
        // The placed figure keeps its sizes as floats: a few millionths of a centimetre.
        EXPECT_NEAR(p->e2.largest(), real, 1e-5) << what << " the farthest fibre from η";
        const double expected = weta.value * sharp / real * p->j2 / jeta.value;
        EXPECT_NEAR(p->w2, expected, weta.halfUnit * sharp / real + 1e-9) << what;
        ++checked;
    }
    EXPECT_EQ(checked, 6);
}

// The two rows whose minor principal modulus the rectangles of their parts got wrong.
TEST(PublishedModuli, ThinAngleAndZ100MinorModuli)
{
    OneProfile angle;
    ASSERT_TRUE(angle.placeAngle(12, "4.5", "", 3));
    const auto a = angle.strength();
    ASSERT_TRUE(a);
    // Within half a unit of 1.22 and the rounding of Jη = 2.04; the rectangles gave 1.185.
    EXPECT_NEAR(a->w2, 1.22, 0.005 + 1.22 * 0.005 / 2.04);
    OneProfile z;
    ASSERT_TRUE(z.place(31, "10"));
    const auto p = z.strength();
    ASSERT_TRUE(p);
    // The flanges now have their own thickness (the rectangles gave 9.23), and the toe radius
    // rounds the tip's inner corner: Jη 24.52 over its distance, above the sharp corners' 9.00.
    EXPECT_NEAR(p->w2, 9.48, 0.005);
    EXPECT_NEAR(p->w2, p->j2 / p->e2.largest(), 1e-9);
    EXPECT_NEAR(p->j2, 24.52, 0.02); // from the table's rounded Jx, Jy and Jxy
}

} // namespace
} // namespace sorvelia::assembly

namespace sorvelia::assembly {
namespace {

// A profile whose row the tables no longer hold (a file edited by hand since it was placed)
// keeps the rectangles of its parts for its fibres and moduli.
TEST(RealShapeFallback, AProfileWhoseRowIsGoneKeepsItsRectangles)
{
    OneProfile w;
    ASSERT_TRUE(w.placeAngle(12, "4.5", "", 3));
    const auto real = w.strength();
    ASSERT_TRUE(real);
    const core::ComponentOutline rectangles = componentOutline(w.figure());
    ASSERT_FALSE(rectangles.rects.empty());
    EXPECT_EQ(componentOutline(w.tables(), w.figure()).paths.size(), 1u);

    w.tables().equalAngle = catalogue::ProfileTable(w.tables().equalAngle.family());
    const core::ComponentOutline fallback = componentOutline(w.tables(), w.figure());
    EXPECT_TRUE(fallback.paths.empty());
    EXPECT_EQ(fallback.rects.size(), rectangles.rects.size());
    const auto simplified = w.strength();
    ASSERT_TRUE(simplified);
    // The sharp tip of the leg stands farther from η than the rounded toe: 1.185 in place of
    // 1.22; the moments stay the entry's.
    EXPECT_NEAR(simplified->w2, 1.185, 0.005);
    EXPECT_NEAR(real->w2, 1.22, 0.008);
    EXPECT_DOUBLE_EQ(simplified->j2, real->j2);
}

// The plastic properties take the outlines the strength properties were found from, and pass
// over a profile whose row is gone, as they do when they build the outlines themselves.
TEST(RealShapeFallback, ThePlasticPropertiesTakeTheStrengthsOutlines)
{
    OneProfile w;
    ASSERT_TRUE(w.placeAngle(12, "4.5", "", 3));
    const auto real = w.strength();
    ASSERT_TRUE(real && real->outlines);
    EXPECT_EQ(real->outlines->size(), 1u);
    const auto kept = sectionPlastic(w.workspace(), real);
    const core::PlasticSummary built
        = core::plasticSummary(realSectionOutlines(w.workspace()), *real);
    ASSERT_TRUE(kept);
    EXPECT_GT(kept->zx, 0.0);
    EXPECT_NEAR(kept->zx, built.zx, 1e-12);
    EXPECT_NEAR(kept->z2, built.z2, 1e-12);
    EXPECT_NEAR(kept->axisXAt, built.axisXAt, 1e-12);

    w.tables().equalAngle = catalogue::ProfileTable(w.tables().equalAngle.family());
    const auto simplified = w.strength();
    ASSERT_TRUE(simplified && simplified->outlines);
    EXPECT_TRUE(simplified->outlines->front().standIn);
    const auto passedOver = sectionPlastic(w.workspace(), simplified);
    ASSERT_TRUE(passedOver);
    EXPECT_EQ(passedOver->zx, 0.0);
    EXPECT_EQ(passedOver->zx,
              core::plasticSummary(realSectionOutlines(w.workspace()), *simplified).zx);
}

} // namespace
} // namespace sorvelia::assembly
