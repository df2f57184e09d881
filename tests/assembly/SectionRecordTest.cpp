// SPDX-License-Identifier: GPL-3.0-or-later
// Replaying a section record: the same placements as typing it, the same drawing and rows, and
// on the first fault a message naming the component with the caller's workspace untouched.
#include "assembly/SectionRecord.h"

#include "ProfileTestSupport.h"
#include "assembly/ComponentOutlines.h"
#include "assembly/EditedProduct.h"
#include "assembly/ExactSection.h"
#include "assembly/PlaneFigures.h"
#include "assembly/ResultsPanelTexts.h"
#include "assembly/SectionDrawing.h"
#include "assembly/WorkTableSize.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

using namespace sorvelia;
using namespace sorvelia::assembly;
using sorvelia::assembly::testing::RecordingSurface;
using sorvelia::assembly::testing::ScriptedPreview;

namespace {

// The kind of a section-menu button's index, as these tests name kinds.
ComponentKind kindOf(int code)
{
    // A code that kindFromCode does not recognise becomes Unused1 here, so a mistyped code in a
    // test does not throw. It shows up as a wrong kind further on.
    return kindFromCode(code).value_or(ComponentKind::Unused1);
}

// The numbers stay text in the form they were typed, so "4,5" keeps its comma. Fields that are not
// set here keep their defaults, which is why a caller that wants the wide base sets that flag
// afterwards.
core::ComponentInputs rolled(int kind, std::string number, std::string x, std::string y)
{
    core::ComponentInputs c;
    c.kind = kindOf(kind);
    c.number = std::move(number);
    c.x = std::move(x);
    c.y = std::move(y);
    return c;
}

// The thickness comes before the coordinates here but last in inAnglePanel. All the arguments are
// strings, so a swapped pair still compiles and merely describes another angle. An equal angle
// passes an empty shortLeg.
core::ComponentInputs angleOf(int kind, std::string leg, std::string shortLeg,
                              std::string thickness, std::string x, std::string y)
{
    core::ComponentInputs c;
    c.kind = kindOf(kind);
    c.leg = std::move(leg);
    c.shortLeg = std::move(shortLeg);
    c.thickness = std::move(thickness);
    c.x = std::move(x);
    c.y = std::move(y);
    return c;
}

// A hole is an ordinary component with its flag set. The fault cases below show that it cannot be
// the first one of a section.
core::ComponentInputs circle(std::string radius, std::string x, std::string y, bool hole = false)
{
    core::ComponentInputs c;
    c.kind = ComponentKind::Circle;
    c.radius = std::move(radius);
    c.x = std::move(x);
    c.y = std::move(y);
    c.hole = hole;
    return c;
}

// The long side comes first for both rectangle kinds: with kind 6 it is the height, with kind 7
// the width. A longSide below shortSide is one of the refused inputs tested below.
core::ComponentInputs rectangle(int kind, std::string longSide, std::string shortSide,
                                std::string x, std::string y, bool hole = false,
                                bool concentric = false)
{
    core::ComponentInputs c;
    c.kind = kindOf(kind);
    c.longSide = std::move(longSide);
    c.shortSide = std::move(shortSide);
    c.x = std::move(x);
    c.y = std::move(y);
    c.hole = hole;
    c.concentric = concentric;
    return c;
}

// What the student types into one panel, the location control off.
using PanelTyping
    = std::function<PlacementOutcome(Workspace &, const catalogue::TableSource &, DrawContext &)>;

// The closure copies the string_views, not their characters, so the text passed in must outlive
// the returned function. The callers here pass string literals, which last for the whole run.
PanelTyping inProfilePanel(int kind, std::string_view number, std::string_view x,
                           std::string_view y, bool wideBase = false)
{
    return [=](Workspace &ws, const catalogue::TableSource &, DrawContext &draw) {
        return placeProfile(ws, {kindOf(kind), number, x, y, wideBase}, draw);
    };
}

// The leg or legs, then the option whose caption offers the thickness.
PanelTyping inAnglePanel(int kind, std::string_view leg, std::string_view shortLeg,
                         std::string_view x, std::string_view y, std::string thickness)
{
    // Both panel steps happen within one call because the AnglePlacement is local: listing opens
    // the entry in the workspace, and place() finishes that same entry with the chosen option. The
    // thickness is held as a std::string, so the closure owns its text.
    return [=](Workspace &ws, const catalogue::TableSource &, DrawContext &draw) {
        AnglePlacement angle;
        const ThicknessListing listing
            = angle.listThicknesses(ws, {kindOf(kind), leg, shortLeg, x, y});
        EXPECT_EQ(listing.result, ListingResult::Listed);
        int option = 0;
        // Options count from 1, and 0 means none found yet, which also ends the loop at the first
        // match. The caption must begin with the thickness between two spaces, so looking for " 1
        // " does not stop at a caption starting " 10 ".
        for (int i = 1; i <= catalogue::ThicknessOptions::kCount && option == 0; ++i)
            if (listing.options.option(i).caption.find(' ' + thickness + ' ') == 0)
                option = i;
        // This is an expectation, not an assertion, since ASSERT cannot be used in a lambda that
        // returns a value. After a failed search place() is still called, with option 0.
        EXPECT_NE(option, 0) << thickness;
        return angle.place(ws, option, draw);
    };
}

PanelTyping inCirclePanel(std::string_view radius, std::string_view x, std::string_view y,
                          bool hole = false)
{
    return [=](Workspace &ws, const catalogue::TableSource &, DrawContext &draw) {
        return placeCircle(ws, {radius, x, y, hole}, draw);
    };
}

// Capturing by value copies the structure the reference names, so a temporary RectangleInput may
// be passed.
PanelTyping inRectanglePanel(const RectangleInput &input)
{
    return [=](Workspace &ws, const catalogue::TableSource &, DrawContext &draw) {
        return placeRectangle(ws, input, draw);
    };
}

// One component of every family, the check boxes and a decimal comma among them: each as its
// file records it and as the student types it into its panel.
struct TypedComponent
{
    // Both members have to describe the same component. The tests compare the outcome of replaying
    // the one with that of running the other, so a change to a number belongs in both.
    core::ComponentInputs recorded;
    PanelTyping typing;
};

// The order is part of the tests: row 3 receives the edited products, row 7 is the wide-base T
// whose description is checked, and the count of 12 is expected. The rectangular hole sits at the
// middle of the rectangle before it: 60 + 2/2 = 61 and 20 + 6/2 = 23. The holes stand late because
// a section cannot start with one.
std::vector<TypedComponent> everyFamilyTyped()
{
    core::ComponentInputs wideBaseT = rolled(28, "3", "45", "10");
    wideBaseT.wideBase = true;
    return {
        {rolled(2, "200", "10", "5"), inProfilePanel(2, "200", "10", "5")},
        {rolled(10, "200", "4,5", "18.35"), inProfilePanel(10, "200", "4,5", "18.35")},
        {rolled(14, "200", "30", "1"), inProfilePanel(14, "200", "30", "1")},
        {angleOf(17, "10", "", "10", "1", "30"), inAnglePanel(17, "10", "", "1", "30", "10")},
        {angleOf(22, "10", "6.5", "10", "20", "30"),
         inAnglePanel(22, "10", "6.5", "20", "30", "10")},
        {rolled(29, "5", "40", "1"), inProfilePanel(29, "5", "40", "1")},
        {wideBaseT, inProfilePanel(28, "3", "45", "10", true)},
        {rolled(31, "10", "50", "20"), inProfilePanel(31, "10", "50", "20")},
        {circle("2", "60", "5"), inCirclePanel("2", "60", "5")},
        {rectangle(6, "6", "2", "60", "20"),
         inRectanglePanel({ComponentKind::RectangleUpright, "6", "2", "60", "20"})},
        {rectangle(7, "2", "1", "61", "23", true, true),
         inRectanglePanel({ComponentKind::RectangleLying, "2", "1", "61", "23", true, true})},
        {circle("0.5", "5", "5", true), inCirclePanel("0.5", "5", "5", true)},
    };
}

SectionRecord everyFamily()
{
    SectionRecord r;
    r.workTableHeight = "60";
    r.workTableWidth = "80";
    for (const TypedComponent &c : everyFamilyTyped())
        r.components.push_back(c.recorded);
    // Row 3 is edited twice, first with a decimal comma, and the rows are out of order. This lets
    // the tests tell whether the later edit wins, leaving 7.25 rather than 12.5, and whether
    // recordOf gives the edits back by row.
    r.editedIxy = {{3, "12,5"}, {3, "7.25"}, {1, "-2"}};
    return r;
}

// What a caller's workspace holds that a replay must leave alone or replace whole.
struct Snapshot
{
    // These are copies, so later changes to the workspace leave the snapshot as it was and it can
    // serve as the "before" side of a comparison.
    std::vector<core::ComponentEntry> entries;
    double totals[5] {};
    float scale = 0, height = 0, width = 0;
    ComponentKind kind = ComponentKind::Circle;

    explicit Snapshot(const Workspace &ws)
        : totals {ws.section.totals().area, ws.section.totals().sumAy, ws.section.totals().sumAx,
                  ws.section.totals().sumIxx, ws.section.totals().sumIyy},
          scale(ws.scale),
          height(ws.workTableHeight),
          width(ws.workTableWidth),
          kind(ws.componentKind)
    {
        // Entries are numbered from 1 in the section but from 0 in this vector. Slots beyond
        // componentCount are left out, since they are not part of the section.
        for (int i = 1; i <= ws.section.componentCount; ++i)
            entries.push_back(ws.section.entry(i));
    }
    // Floats are compared with == and no tolerance: typing and replaying must go through the same
    // arithmetic in the same order, and an untouched workspace must be identical to the bit. The
    // entries' typed inputs and own moments are not compared here; the record test checks the
    // inputs through recordOf.
    bool operator==(const Snapshot &o) const
    {
        if (entries.size() != o.entries.size())
            return false;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const core::ComponentEntry &a = entries[i], &b = o.entries[i];
            if (a.compArea != b.compArea || a.compX != b.compX || a.compY != b.compY
                || a.compSx() != b.compSx() || a.compSy() != b.compSy() || a.compIxy != b.compIxy
                || a.editedIxy != b.editedIxy || a.isHole != b.isHole)
                return false;
        }
        return std::equal(std::begin(totals), std::end(totals), std::begin(o.totals))
            && scale == o.scale && height == o.height && width == o.width && kind == o.kind;
    }
};

// Two drawings are equal when they make the same calls in the same order, with identical
// coordinates, colour, style and text. Two figures drawn in a different order count as a
// difference. The size check comes first so that b.calls[i] stays in range.
bool sameCalls(const RecordingSurface &a, const RecordingSurface &b)
{
    if (a.calls.size() != b.calls.size())
        return false;
    for (std::size_t i = 0; i < a.calls.size(); ++i) {
        const RecordingSurface::Call &x = a.calls[i], &y = b.calls[i];
        if (x.what != y.what || x.a != y.a || x.b != y.b || x.c != y.c || x.d != y.d
            || !(x.colour == y.colour) || x.style != y.style || x.text != y.text)
            return false;
    }
    return true;
}

// Joins the two routes being compared: replay() acts on the fixture's own workspace and surface,
// while type() fills a workspace and a surface given by the test. Keeping them apart lets one test
// hold both results side by side.
class Replay : public sorvelia::assembly::testing::ProfileWorkspace
{
protected:
    ReplayOutcome replay(const SectionRecord &record)
    {
        return replaySection(ws, record, folder, surface);
    }

    // everyFamily() typed as the window types it: the size panel, then for each component its
    // kind chosen in the section menu and its panel, the row written after each placement.
    std::vector<ComponentRowValues> type(Workspace &typed, RecordingSurface &drawn)
    {
        const SectionRecord record = everyFamily();
        // acceptWorkTableSize is given the two texts and no workspace, so its scale, height and
        // width have to be copied over by hand. This comes before the first placement because the
        // components are drawn on a work table that already has its size.
        const WorkTableSizeOutcome size
            = acceptWorkTableSize({record.workTableHeight, record.workTableWidth});
        typed.scale = size.scale;
        typed.workTableHeight = size.height;
        typed.workTableWidth = size.width;
        ScriptedPreview yes;
        // Drawing goes to the caller's surface, not to the fixture's, so the calls made by typing
        // do not mix with those made by replay().
        DrawContext draw {drawn, yes, false};
        std::vector<ComponentRowValues> rows;
        for (const TypedComponent &c : everyFamilyTyped()) {
            // The fill is chosen while componentKind still holds the previous component's kind;
            // the new kind is set on the next line. Keep this order, because the drawing is later
            // compared call by call.
            chooseKindFill(typed); // as choosing the kind in the section menu does
            typed.componentKind = c.recorded.kind;
            EXPECT_EQ(c.typing(typed, folder, draw).result, PlacementResult::Placed)
                << "kind " << c.recorded.kind;
            // The component just placed is the last one, so componentCount is its row number. Rows
            // taken at this point know nothing of products edited later; a test that edits them
            // has to update the rows itself.
            rows.push_back(componentRowValues(typed.section, typed.section.componentCount));
        }
        return rows;
    }
};

TEST_F(Replay, PlacesDrawsAndRowsEveryFamilyAsTypingDoes)
{
    const SectionRecord record = everyFamily();
    Workspace typed;
    // Both workspaces need the same profile tables, or the same designation could give different
    // values on the two sides.
    typed.tables = ws.tables;
    RecordingSurface drawnByTyping;
    std::vector<ComponentRowValues> typedRows = type(typed, drawnByTyping);
    // The typed rows were taken before any edit, so each stored value is copied into its row here.
    // Rows count from 1, hence the subtraction. Row 3 is written twice and ends at 7.25.
    for (const EditedIxy &e : record.editedIxy) {
        const EditedProductOutcome stored = storeEditedProduct(typed.section, e.row, e.typed);
        typedRows[std::size_t(e.row - 1)].editedIxy = stored.value;
    }

    const ReplayOutcome out = replay(record);
    ASSERT_TRUE(out.replayed) << out.message;
    EXPECT_TRUE(out.message.empty());
    EXPECT_EQ(count(), 12);
    EXPECT_TRUE(Snapshot(ws) == Snapshot(typed));
    EXPECT_TRUE(sameCalls(surface, drawnByTyping)) << "the work table as typing draws it";
    // The sizes are asserted before the loop, which uses one index for both vectors.
    ASSERT_EQ(out.rows.size(), typedRows.size());
    for (std::size_t i = 0; i < out.rows.size(); ++i)
        EXPECT_EQ(componentRow(out.rows[i]), componentRow(typedRows[i])) << "row " << i + 1;
    // The record edits row 3 first to "12,5" and then to "7.25", so 12.5 here would mean the edits
    // were applied in another order or the second one was dropped.
    EXPECT_FLOAT_EQ(ws.section.entry(3).editedIxy, 7.25f) << "the later edit of a row wins";
    // Index 2 is component 3, and cell 10 of a row shows the edited product. The next check reads
    // cell 12, the description, of component 7, the T with its wide base.
    EXPECT_EQ(componentRow(out.rows[2])[10], "7.25");
    EXPECT_EQ(componentRow(out.rows[6])[12], " T: Nº 3ala ancha");
    // For a table 60 high and 80 wide the scale follows from the 80: 7800 / 80 = 97.5, times 0.95
    // gives 92.625.
    EXPECT_FLOAT_EQ(ws.scale, 7800.0f / 80.0f * 0.95f);
}

TEST_F(Replay, TheRecordOfATypedSectionReplaysToTheSameEntries)
{
    EXPECT_EQ(recordOf(Workspace {}), SectionRecord {}) << "no size accepted, no components";
    Workspace typed;
    typed.tables = ws.tables;
    RecordingSurface drawnByTyping;
    type(typed, drawnByTyping);
    // Applied after all components are placed, because an edit is refused for a row that has no
    // placed component.
    for (const EditedIxy &e : everyFamily().editedIxy)
        storeEditedProduct(typed.section, e.row, e.typed);

    const SectionRecord record = recordOf(typed);
    EXPECT_EQ(record.workTableHeight, "60");
    EXPECT_EQ(record.workTableWidth, "80");
    EXPECT_EQ(record.components, everyFamily().components) << "the inputs as typed, comma kept";
    // The three edits of everyFamily() shrink to two: the record keeps one value for each edited
    // row, in row order, and the overwritten 12,5 is gone.
    const std::vector<EditedIxy> lastEdits {{1, "-2"}, {3, "7.25"}};
    EXPECT_EQ(record.editedIxy, lastEdits) << "each row's value as stored";

    // Closes the circle: typed section, record, replayed section, record again. The last check
    // matters because replaying must also keep the inputs as text, or a second save would differ
    // from the first.
    ASSERT_TRUE(replay(record).replayed);
    EXPECT_TRUE(Snapshot(ws) == Snapshot(typed));
    EXPECT_TRUE(sameCalls(surface, drawnByTyping));
    EXPECT_EQ(recordOf(ws), record);
}

// Listing the thicknesses already adds an entry to the section, so componentCount alone does not
// tell which components are finished. The count of 2 proves that the open angle is there, and
// recordOf must still return the IPN alone.
TEST_F(Replay, AnAngleWaitingForItsThicknessIsNotPartOfTheRecord)
{
    SectionRecord one;
    one.workTableHeight = one.workTableWidth = "30";
    one.components = {rolled(2, "200", "10", "5")};
    ASSERT_TRUE(replay(one).replayed);
    AnglePlacement angle;
    AngleInput in;
    in.kind = ComponentKind::EqualAngleBottomLeft;
    in.leg = "10";
    in.x = "1";
    in.y = "1";
    ASSERT_EQ(angle.listThicknesses(ws, in).result, ListingResult::Listed);
    ASSERT_EQ(count(), 2);
    EXPECT_EQ(recordOf(ws).components, std::vector {rolled(2, "200", "10", "5")});
    angle.close(ws);
}

// The second record has fewer components and another table size, so anything left of the first
// would show. The rectangle is 2 wide and 6 high: area 12, own moment 2 * 6³ / 12 = 36. Its centre
// lies at 1 + 6/2 = 4, which adds 12 * 4² = 192, for a total of 228.
TEST_F(Replay, ReplacesTheSectionThatWasThere)
{
    SectionRecord first;
    first.workTableHeight = first.workTableWidth = "30";
    first.components = {rolled(2, "200", "10", "5"), circle("1", "2", "2")};
    ASSERT_TRUE(replay(first).replayed);
    SectionRecord second;
    second.workTableHeight = "20";
    second.workTableWidth = "10";
    second.components = {rectangle(6, "6", "2", "1", "1")};
    ASSERT_TRUE(replay(second).replayed);
    EXPECT_EQ(count(), 1);
    EXPECT_FLOAT_EQ(ws.section.totals().area, 12.0f);
    EXPECT_FLOAT_EQ(ws.section.totals().sumIxx, 36.0f + 12.0f * 16.0f);
    EXPECT_FLOAT_EQ(ws.workTableHeight, 20.0f);
}

struct FaultCase
{
    // This becomes part of the test's name, so it must be unique in its list and hold letters and
    // digits without spaces.
    const char *name;
    SectionRecord record;
    std::string message;
};

// GoogleTest finds this by argument lookup and prints the case by name when a test fails, instead
// of dumping the bytes of the structure.
void PrintTo(const FaultCase &c, std::ostream *os)
{
    *os << c.name;
}

// The 30 by 30 table is a valid size, so a refused record built here is refused for its components
// or its edits.
SectionRecord withComponents(std::vector<core::ComponentInputs> components,
                             std::vector<EditedIxy> edits = {})
{
    SectionRecord r;
    r.workTableHeight = r.workTableWidth = "30";
    r.components = std::move(components);
    r.editedIxy = std::move(edits);
    return r;
}

// The single circle is valid, which leaves the size as the one possible fault.
SectionRecord withSize(std::string height, std::string width)
{
    SectionRecord r = withComponents({circle("1", "2", "2")});
    r.workTableHeight = std::move(height);
    r.workTableWidth = std::move(width);
    return r;
}

const core::ComponentInputs kGood = rolled(2, "200", "10", "5");

// All n circles share one position. Overlapping components are accepted, so the number of entries
// is the one thing that can make such a record fail.
SectionRecord full(int n)
{
    return withComponents(
        std::vector<core::ComponentInputs>(std::size_t(n), circle("1", "2", "2")));
}

class ReplayFault : public Replay, public ::testing::WithParamInterface<FaultCase>
{ };

// The workspace starts with two components on a 50 by 50 table, while the faulty records use other
// components and mostly a 30 by 30 table. A replay that wrote its size, scale or first components
// before meeting the fault would therefore differ from the snapshot.
TEST_P(ReplayFault, NamesTheFirstFaultyComponentAndChangesNothing)
{
    SectionRecord before;
    before.workTableHeight = before.workTableWidth = "50";
    before.components = {rolled(14, "200", "1", "1"), circle("3", "30", "30")};
    ASSERT_TRUE(replay(before).replayed);
    const Snapshot kept(ws);

    const ReplayOutcome out = replay(GetParam().record);
    EXPECT_FALSE(out.replayed);
    EXPECT_EQ(out.message, GetParam().message);
    EXPECT_TRUE(out.rows.empty());
    EXPECT_TRUE(Snapshot(ws) == kept) << "the caller's section as it was";
}

INSTANTIATE_TEST_SUITE_P(
    Replays, ReplayFault,
    ::testing::Values(
        FaultCase {"ProfileNotInTheTable",
                   withComponents({kGood, kGood, kGood, rolled(2, "210", "1", "1"), kGood}),
                   "Componente 4: no existe el perfil IPN 210."},
        FaultCase {"UpnNotInTheTable", withComponents({rolled(5, "210", "1", "1")}),
                   "Componente 1: no existe el perfil UPN 210."},
        FaultCase {"WideFlangeNotInTheTable", withComponents({rolled(15, "210", "1", "1")}),
                   "Componente 1: no existe el perfil de Ala Ancha 210."},
        FaultCase {"TNotInTheTable", withComponents({rolled(26, "5.5", "8", "8")}),
                   "Componente 1: no existe el perfil T 55."},
        FaultCase {"WideBaseTNotInTheSeries",
                   withComponents({[] {
                       // The kind is the same as in the T case above; the wide-base flag alone
                       // moves the lookup to the TB series. The typed 2 appears as 20 in the
                       // message.
                       core::ComponentInputs t = rolled(26, "2", "8", "8");
                       t.wideBase = true;
                       return t;
                   }()}),
                   "Componente 1: no existe el perfil TB 20."},
        FaultCase {"ZNotInTheTable", withComponents({kGood, rolled(30, "3", "8", "8")}),
                   "Componente 2: no existe el perfil Z 30."},
        FaultCase {"EqualAngleNotInTheTable", withComponents({angleOf(12, "10.5", "", "10", "20", "20")}),
                   "Componente 1: no existe el angular de alas iguales L 105."},
        FaultCase {"UnequalAngleNotInTheTable",
                   withComponents({angleOf(18, "10", "7", "10", "20", "20")}),
                   "Componente 1: no existe el angular de alas desiguales L 100 x 70."},
        FaultCase {"ThicknessTheTableDoesNotOffer",
                   withComponents({kGood, angleOf(17, "10", "", "11", "1", "1")}),
                   "Componente 2: el angular de alas iguales L 100 no tiene espesor de 11 mm."},
        FaultCase {"NoThickness", withComponents({angleOf(17, "10", "", "", "1", "1")}),
                   "Componente 1: sus valores no son válidos."},
        FaultCase {"NegativeCoordinate", withComponents({kGood, rolled(2, "200", "-1", "5")}),
                   "Componente 2: sus valores no son válidos."},
        FaultCase {"NoNumber", withComponents({circle("dos", "1", "1")}),
                   "Componente 1: sus valores no son válidos."},
        FaultCase {"ShortSideLongerThanTheLongOne",
                   withComponents({rectangle(6, "2", "6", "1", "1")}),
                   "Componente 1: sus valores no son válidos."},
        FaultCase {"HoleFirst", withComponents({rectangle(6, "6", "2", "1", "1", true)}),
                   "Componente 1: un área vacía no puede ser el primer componente."},
        FaultCase {"UnknownKind", withComponents({kGood, [] {
                                                       // Everything but the kind is copied from a valid
                                                       // component, so the refusal can come from the kind
                                                       // alone. The message shows the kind's code, 8.
                                                       core::ComponentInputs c = kGood;
                                                       c.kind = ComponentKind::RightTriangle8;
                                                       return c;
                                                   }()}),
                   "Componente 2: no hay componentes de tipo 8."},
        FaultCase {"MoreThanTheTableHolds", full(29),
                   "Componente 29: la tabla de componentes admite hasta 28 componentes."},
        FaultCase {"EditedProductOfNoComponent", withComponents({kGood}, {{2, "5"}}),
                   "Componente 2: no existe, no se le puede editar el Ixy."},
        FaultCase {"EditedProductBeyondAFloat", withComponents({kGood}, {{1, "1e39"}}),
                   "Componente 1: el Ixy editado excede el rango de cálculo."},
        FaultCase {"SizeAboveAHundred", withSize("101", "30"),
                   "Mesa de trabajo: la medida máxima es de 100 unidades."},
        FaultCase {"SizeZero", withSize("0", "30"),
                   "Mesa de trabajo: el alto y el ancho deben ser números mayores que 0."},
        FaultCase {"SizeNoNumber", withSize("30", "ancho"),
                   "Mesa de trabajo: el alto y el ancho deben ser números mayores que 0."}),
    [](const ::testing::TestParamInfo<FaultCase> &info) { return info.param.name; });

// Links a state of the wide-flange table to the message it must produce. Missing and Damaged share
// one text, while Unreadable has its own.
struct WideFlangeFileCase
{
    const char *name;
    catalogue::TableFileStatus status;
    std::string message;
};

class WideFlangeFileFault : public Replay, public ::testing::WithParamInterface<WideFlangeFileCase>
{ };

// Told apart by what the lookup found, not by the text it would show.
TEST_P(WideFlangeFileFault, SaysWhatIsWrongWithTheTable)
{
    // The status is set by hand, so no file has to be removed or spoiled. The IPN that comes first
    // does not need this table and passes, which is why the message names component 2.
    ws.tables.wideFlangeStatus = GetParam().status;
    const ReplayOutcome out = replay(withComponents({kGood, rolled(15, "200", "1", "1")}));
    EXPECT_FALSE(out.replayed);
    EXPECT_EQ(out.message, GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Replays, WideFlangeFileFault,
    ::testing::Values(WideFlangeFileCase {"Missing", catalogue::TableFileStatus::Missing,
                                          "Componente 2: falta la tabla de perfiles de Ala Ancha."},
                      WideFlangeFileCase {"Damaged", catalogue::TableFileStatus::Damaged,
                                          "Componente 2: falta la tabla de perfiles de Ala Ancha."},
                      WideFlangeFileCase {
                          "Unreadable", catalogue::TableFileStatus::Unreadable,
                          "Componente 2: no se puede leer la tabla de perfiles de Ala Ancha."}),
    [](const ::testing::TestParamInfo<WideFlangeFileCase> &info) { return info.param.name; });

TEST_F(Replay, ValuesBeyondTheTotalsAreRefusedWithNothingChanged)
{
    // An IPN 80 with a strong-axis moment that only a damaged table has: the second one would
    // take the totals beyond a float.
    ws.tables.ipn.setCell(1, 9, "3E38");
    // One moment of 3E38 still fits in a float, whose largest value is about 3.4E38, but the sum
    // of two does not. The first profile is thus accepted and the second refused, and the accepted
    // one must not remain in the caller's section either.
    const Snapshot kept(ws);
    const ReplayOutcome out
        = replay(withComponents({rolled(2, "80", "1", "1"), rolled(2, "80", "5", "1")}));
    EXPECT_FALSE(out.replayed);
    EXPECT_EQ(out.message, "Componente 2: sus valores exceden el rango de cálculo.");
    EXPECT_TRUE(Snapshot(ws) == kept);
}

// The upper edge of the limit: 28 components pass here, and 29 are refused in the fault cases
// above. Rows carry numbers from 1, so the last one says 28.
TEST_F(Replay, TwentyEightComponentsFillTheTable)
{
    const ReplayOutcome out = replay(full(28));
    ASSERT_TRUE(out.replayed) << out.message;
    EXPECT_EQ(count(), 28);
    EXPECT_EQ(out.rows.size(), 28u);
    EXPECT_EQ(out.rows.back().number, 28);
}

// A record without components is valid. Its size still has to be accepted, which the positive
// scale shows.
TEST_F(Replay, AnEmptySectionIsOnlyItsWorkTable)
{
    const ReplayOutcome out = replay(withComponents({}));
    ASSERT_TRUE(out.replayed);
    EXPECT_EQ(count(), 0);
    EXPECT_GT(ws.scale, 0.0f);
}

struct EditCase
{
    const char *name;
    int row;
    const char *typed;
    EditedProductOutcome::Kind kind;
    // Entry 1 starts with 1.0, so a case that expects 1.0 says that the stored value was left
    // alone.
    float stored; // in entry 1
    const char *cell;
};

void PrintTo(const EditCase &c, std::ostream *os)
{
    *os << c.name;
}

class EditedProduct : public ::testing::TestWithParam<EditCase>
{ };

TEST_P(EditedProduct, IsStoredAsTheResultsTableStoresIt)
{
    const EditCase &c = GetParam();
    core::SectionList list;
    // The entry is built by hand, without a panel or a table: beginAppend opens it, and setting
    // placed makes it count as finished. Without that flag row 1 would be refused like the open
    // angle tested below.
    ASSERT_EQ(list.beginAppend(), core::AppendOutcome::Started);
    list.entries[1].placed = true;
    list.entries[1].editedIxy = 1.0f;
    const EditedProductOutcome out = storeEditedProduct(list, c.row, c.typed);
    EXPECT_EQ(out.kind, c.kind);
    // Exact equality is sound here because 7.5, -0.25 and 1 have exact binary forms.
    EXPECT_EQ(list.entry(1).editedIxy, c.stored);
    EXPECT_EQ(out.cellText, c.cell);
}

using Kind = EditedProductOutcome::Kind;
// Row 0 and row 2 lie on either side of the single component. An empty text is an outcome of its
// own and does not clear the old value. 1e39 is a well-formed number beyond the largest float,
// about 3.4e38. The cell shows the number as stored, so "7,5" returns as "7.5" and -0.25 as
// "-.25".
INSTANTIATE_TEST_SUITE_P(
    ResultsTable, EditedProduct,
    ::testing::Values(EditCase {"DecimalComma", 1, "7,5", Kind::Stored, 7.5f, "7.5"},
                      EditCase {"Negative", 1, "-0.25", Kind::Stored, -0.25f, "-.25"},
                      EditCase {"Empty", 1, "", Kind::Empty, 1.0f, ""},
                      EditCase {"BeyondAFloat", 1, "1e39", Kind::OutOfRange, 1.0f, ""},
                      EditCase {"RowOfNoComponent", 2, "3", Kind::NoSuchRow, 1.0f, ""},
                      EditCase {"HeadingRow", 0, "3", Kind::NoSuchRow, 1.0f, ""}),
    [](const ::testing::TestParamInfo<EditCase> &info) { return info.param.name; });

// While an angle waits for its thickness its entry is counted, but the table shows the totals in
// its row: a value typed there must not turn up as the angle's product once it is placed.
TEST(EditedProductOfAnOpenAngle, IsNotStored)
{
    core::SectionList list;
    ASSERT_EQ(list.beginAppend(), core::AppendOutcome::Started);
    list.entries[1].placed = true;
    ASSERT_EQ(list.beginAppend(), core::AppendOutcome::Started);
    // Row 2 is within componentCount, so a check of the range alone would accept it. What refuses
    // it is that entry 2 was begun but never marked as placed.
    EXPECT_EQ(storeEditedProduct(list, 2, "77").kind, EditedProductOutcome::Kind::NoSuchRow);
    EXPECT_FALSE(list.entry(2).ixyEdited);
}

TEST_F(Replay, ResultsPanelTextsOfTheFirstSection)
{
    SectionRecord r = withComponents({kGood, rolled(10, "200", "4.5", "18.35")});
    ASSERT_TRUE(replay(r).replayed);
    const core::CalculationOutcome calc = core::calculateSection(ws.section, ws.scale);
    // The guard is asserted first, because the results are meaningful only when the calculation
    // was not stopped.
    ASSERT_EQ(calc.guard, core::CalculationGuard::None);
    const ResultsPanelTexts t = resultsPanelTexts(calc.results, ws.section.totals().area);
    EXPECT_EQ(t.centroidX, "14.5");
    EXPECT_EQ(t.centroidY, "19.34");
    EXPECT_EQ(t.totalArea, "65.6");
    // The panel drops trailing zeros but keeps the decimal point, so whole numbers read "2027."
    // and "0.".
    EXPECT_EQ(t.inertiaYg, "2027.");
    EXPECT_EQ(t.productXgYg, "0.");
    EXPECT_EQ(t.centroidLabel, "G(14.5,19.34)");
    EXPECT_EQ(t.directionCaption, core::kAlphaFirstCaption);
}

// The report's values in double follow the placements' own rules: for a component of every
// kind, with decimals typed, they agree with the stored floats to single precision.
class ExactValues : public Replay, public ::testing::WithParamInterface<int>
{ };

// The tolerance is relative above 1 and absolute below it: 0.004 for a value of 2000, but 2e-6 for
// 0.3. Without the floor of 1, a value that should be zero would have to match exactly.
void expectSingleClose(double exact, float stored, const char *what)
{
    EXPECT_NEAR(exact, stored, 2e-6 * std::max(1.0, std::fabs(exact))) << what;
}

TEST_P(ExactValues, AgreeWithTheStoredFloatsForEveryKind)
{
    const int kind = GetParam();
    SectionRecord r;
    r.workTableHeight = r.workTableWidth = "90";
    const KindFacts &facts = kindFacts(kindOf(kind));
    using catalogue::ProfileFamily;
    // Each branch picks a size that its family's table offers; the T, Z and rolled profiles differ
    // only in the number. Whatever is not caught falls to the last branch and needs a "200" in its
    // table, so a new family without one needs a branch of its own. Coordinates such as 40.1 have
    // no exact binary form, which makes float and double really differ.
    if (facts.shape == KindShape::Circle)
        r.components = {circle("2.3", "40.1", "40.7")};
    else if (facts.shape == KindShape::Rectangle)
        r.components = {rectangle(kind, "6.1", "2.3", "40.1", "40.7")};
    else if (facts.profileFamily == ProfileFamily::EqualAngle)
        r.components = {angleOf(kind, "10", "", "10", "40.1", "40.7")};
    else if (facts.profileFamily == ProfileFamily::UnequalAngle)
        r.components = {angleOf(kind, "10", "6.5", "10", "40.1", "40.7")};
    else if (facts.profileFamily == ProfileFamily::T)
        r.components = {rolled(kind, "5", "40.1", "40.7")};
    else if (facts.profileFamily == ProfileFamily::Z)
        r.components = {rolled(kind, "10", "40.1", "40.7")};
    else
        r.components = {rolled(kind, "200", "40.1", "40.7")};
    // A second one with a product of its own, so that the section has one.
    r.components.push_back(angleOf(22, "10", "6.5", "10", "20.3", "20.9"));
    // exactSection works from the workspace this replay fills, so nothing after it makes sense if
    // the replay fails.
    ASSERT_TRUE(replay(r).replayed);
    const std::optional<ExactSection> exact = exactSection(ws);
    ASSERT_TRUE(exact);
    ASSERT_EQ(exact->components.size(), 2u);
    // Section entries count from 1 and the exact components from 0, hence the i - 1. The second
    // pass checks the angle added to every section.
    for (int i = 1; i <= 2; ++i) {
        const core::ComponentEntry &e = ws.section.entry(i);
        const ExactComponent &c = exact->components[std::size_t(i - 1)];
        expectSingleClose(c.area, e.compArea, "area");
        expectSingleClose(c.x, e.compX, "x");
        expectSingleClose(c.y, e.compY, "y");
        expectSingleClose(c.ownIx, e.ownIx, "own Ix");
        expectSingleClose(c.ownIy, e.ownIy, "own Iy");
        expectSingleClose(c.product, e.compIxy, "product");
        expectSingleClose(c.thickness, e.thickness, "thickness");
        EXPECT_EQ(c.hole, e.isHole);
    }
    const core::CalculationOutcome calculated = core::calculateSection(ws.section, ws.scale);
    ASSERT_EQ(calculated.guard, core::CalculationGuard::None);
    const core::SectionResults &f = calculated.results;
    const ExactResults &x = exact->results;
    expectSingleClose(x.centroidX, f.centroidX, "xg");
    expectSingleClose(x.centroidY, f.centroidY, "yg");
    expectSingleClose(x.inertiaXg, f.inertiaXg, "jx");
    expectSingleClose(x.inertiaYg, f.inertiaYg, "jy");
    // The product and the principal moments are differences of the moments: the floats' noise
    // is that of the moments themselves.
    const double moments = std::fabs(x.inertiaXg) + std::fabs(x.inertiaYg);
    // The tolerance grows with the moments, not with the value compared. With moments adding up to
    // 4000 it is 0.008, even if the product itself is close to zero, where a relative limit would
    // be too strict.
    EXPECT_NEAR(x.productXgYg, f.productXgYg, 2e-6 * moments);
    EXPECT_NEAR(x.inertiaMax, f.principal.inertiaMax, 2e-6 * moments);
    EXPECT_NEAR(x.inertiaMin, f.principal.inertiaMin, 2e-6 * moments);
    // The directions are compared in degrees with a fixed limit, since an angle's error does not
    // grow with the size of the section.
    EXPECT_NEAR(x.direction1Deg, f.principal.direction1Deg, 1e-3);
    EXPECT_NEAR(x.direction2Deg, f.principal.direction2Deg, 1e-3);

    // The fibres and moduli over the outlines built from the same values.
    const std::optional<core::StrengthProperties> fromFloats = sectionStrength(ws);
    // The two sides start from different data: sectionStrength reads the workspace with its
    // floats, exactStrength takes the section in double computed above. Both are optional, so they
    // are asserted before being read.
    const std::optional<core::StrengthProperties> fromDoubles = exactStrength(*exact);
    ASSERT_TRUE(fromFloats && fromDoubles);
    EXPECT_NEAR(fromDoubles->eSup, fromFloats->eSup, 1e-5);
    EXPECT_NEAR(fromDoubles->eInf, fromFloats->eInf, 1e-5);
    EXPECT_NEAR(fromDoubles->eIzq, fromFloats->eIzq, 1e-5);
    EXPECT_NEAR(fromDoubles->eDer, fromFloats->eDer, 1e-5);
    // The modulus gets a limit relative to its size, whereas the fibre distances above use a fixed
    // 1e-5.
    EXPECT_NEAR(fromDoubles->w1, fromFloats->w1, 1e-5 * std::fabs(fromFloats->w1));
}

// The list comes from the kind table itself, so a kind that gains an input panel is tested without
// any change here. Kinds without a panel are skipped, as the user has no way to place them.
std::vector<int> kindsWithAPanel()
{
    std::vector<int> kinds;
    for (int code = 0; code < kKindCount; ++code)
        if (kindFacts(kindOf(code)).panel != InputPanel::None)
            kinds.push_back(code);
    return kinds;
}

INSTANTIATE_TEST_SUITE_P(EveryKind, ExactValues, ::testing::ValuesIn(kindsWithAPanel()),
                         [](const ::testing::TestParamInfo<int> &info) {
                             // GoogleTest accepts letters, digits and underscores in a parameter's
                             // name, so the bare code gets a prefix: code 6 gives "Kind6".
                             return "Kind" + std::to_string(info.param);
                         });

} // namespace
