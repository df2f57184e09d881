// SPDX-License-Identifier: GPL-3.0-or-later
#include "TypedSection.h"
#include "assembly/SectionDrawing.h"
#include "core/ComponentInputs.h"
#include "platform/Canvas.h"
#include "platform/Grid.h"
#include "ui/TALVIN/ComponentTablePanel.h"
#include "ui/TALVIN/ResultsDisplay.h"
#include "ui/TALVIN/WorkTable.h"

#include <QImage>
#include <functional>
#include <vector>

using namespace sorvelia;
using namespace sorvelia::ui;
using namespace sorvelia::ui::testing;

namespace {

// A section typed through the panels, one component of every family, holes included, each
// after the one before with the fill state it left behind.
class RedrawTest : public TypedSection
{
protected:
    // The removal test repeats the size entry for its second window, and both must use the same 40
    // x 40, or the two typed sections would not start from the same table.
    void SetUp() override
    {
        TypedSection::SetUp();
        window();
        acceptSize(QStringLiteral("40"), QStringLiteral("40"));
    }

    // The twelve components in the order they are typed; the sixth is the IPN.
    std::vector<std::function<void()>> theSection()
    {
        // Each entry is a function, so nothing is typed until it is called, and one can be
        // skipped. The position counts from 1 as the component number, which the tests use in
        // entry(2), entry(7), entry(10) and entry(11); inserting or moving an entry means changing
        // those numbers too.
        return {
            [this] {
                rectangle(QStringLiteral("12"), QStringLiteral("8"), QStringLiteral("2"),
                          QStringLiteral("2"), false);
            },
            // A hole and then, with the kind not chosen again, a solid over the hatching it left.
            [this] {
                rectangle(QStringLiteral("3"), QStringLiteral("2"), QStringLiteral("4"),
                          QStringLiteral("5"), true, false);
            },
            [this] {
                rectangle(QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("7"),
                          QStringLiteral("3"), false, false);
            },
            [this] {
                circle(QStringLiteral("3"), QStringLiteral("25"), QStringLiteral("6"), false);
            },
            [this] {
                // Typed at the same point as the solid circle before it, so the order of the two
                // matters to the picture and the redraw has to repeat it.
                circle(QStringLiteral("1"), QStringLiteral("25"), QStringLiteral("6"), true);
            },
            [this] {
                profile(2, QStringLiteral("200"), QStringLiteral("10"), QStringLiteral("15"),
                        QStringLiteral("Text13"), QStringLiteral("Text14"),
                        QStringLiteral("Text12"), QStringLiteral("Command3D5"));
            },
            [this] {
                profile(10, QStringLiteral("200"), QStringLiteral("4.5"), QStringLiteral("35.35"),
                        QStringLiteral("Text16"), QStringLiteral("Text17"),
                        QStringLiteral("Text15"), QStringLiteral("Command3D6"));
            },
            [this] {
                profile(15, QStringLiteral("200"), QStringLiteral("20"), QStringLiteral("20"),
                        QStringLiteral("Text21"), QStringLiteral("Text8"), QStringLiteral("Text22"),
                        QStringLiteral("Command3D3"));
            },
            [this] {
                // The empty argument is the short leg, which an equal angle does not have. The
                // final 1 takes the first thickness in the menu.
                angle(13, QStringLiteral("6"), {}, QStringLiteral("30"), QStringLiteral("30"), 1);
            },
            [this] {
                angle(22, QStringLiteral("8"), QStringLiteral("6"), QStringLiteral("30"),
                      QStringLiteral("12"), 1);
            },
            [this] {
                profile(29, QStringLiteral("5"), QStringLiteral("2"), QStringLiteral("30"),
                        QStringLiteral("Text20"), QStringLiteral("Text18"),
                        QStringLiteral("Text19"), QStringLiteral("Command3D9"));
            },
            [this] {
                profile(31, QStringLiteral("10"), QStringLiteral("12"), QStringLiteral("28"),
                        QStringLiteral("Text20"), QStringLiteral("Text18"),
                        QStringLiteral("Text19"), QStringLiteral("Command3D42"));
            },
        };
    }

    // The section as typed, or without its component number `left out` (1 ... 12).
    void typeTheSection(int leftOut = 0)
    {
        // The count is raised before it is compared, so it runs from 1 to 12. The default of 0
        // therefore matches no component and the whole section is typed.
        int n = 0;
        for (const std::function<void()> &typeComponent : theSection())
            if (++n != leftOut)
                typeComponent();
    }
};

TEST_F(RedrawTest, TheWorkTableDrawnAgainFromTheStateHasTheSamePixels)
{
    typeTheSection();
    // Checked before the pictures are compared, because a component refused while typing would be
    // missing from both and the comparison would still pass.
    ASSERT_EQ(componentRowsShown(), 12) << "every component placed";
    const QImage typed = picture()->image();

    picture()->clear();
    // Proves that clear() really changed the canvas. Without this, a redraw that did nothing would
    // leave the typed picture in place and pass.
    ASSERT_NE(picture()->image(), typed);
    window().resultsDisplay()->redrawWorkTable();
    // Compared inside EXPECT_TRUE so that a failure prints the sentence and not the two images as
    // operands.
    EXPECT_TRUE(picture()->image() == typed) << "the redrawn table differs from the typed one";
}

TEST_F(RedrawTest, EachEntryRecordsWhatTheStudentTyped)
{
    typeTheSection();
    const core::SectionList &list = window().workspace().section;
    // The expected records start out empty and receive just what was typed, as text: "4.5" is
    // compared as a string, not as a number. A hole differs from a solid by the hole flag alone.
    core::ComponentInputs hole;
    hole.kind = core::ComponentKind::RectangleUpright;
    hole.longSide = "3";
    hole.shortSide = "2";
    hole.x = "4";
    hole.y = "5";
    hole.hole = true;
    EXPECT_EQ(list.entry(2).inputs, hole);
    core::ComponentInputs upn;
    upn.kind = core::ComponentKind::UpnOpeningDown;
    upn.number = "200";
    upn.x = "4.5";
    upn.y = "35.35";
    EXPECT_EQ(list.entry(7).inputs, upn);
    core::ComponentInputs unequal;
    unequal.kind = core::ComponentKind::UnequalAngleBottomLeft;
    unequal.leg = "8";
    unequal.shortLeg = "6";
    // Taken from the recorded entry itself, since the test picks the thickness by its place in the
    // menu and does not know its text. The comparison therefore says nothing about it, and the
    // separate check that it is not empty covers that field.
    unequal.thickness = list.entry(10).inputs.thickness;
    unequal.x = "30";
    unequal.y = "12";
    EXPECT_EQ(list.entry(10).inputs, unequal);
    EXPECT_FALSE(unequal.thickness.empty()) << "the thickness chosen from the menu";
    EXPECT_EQ(list.entry(11).inputs.number, "5");
}

TEST_F(RedrawTest, RemovingAComponentLeavesTheTableAsIfItHadNeverBeenTyped)
{
    typeTheSection();
    // The IPN taken out as the student takes it out: its row chosen, the button, Yes.
    platform::Grid *grid = window().componentTable()->grid();
    // Component n is in row n, so row 6 is the IPN. The row must be current before the button is
    // pressed, as it tells which component to remove.
    grid->setCurrentCell(6, 1);
    fakes.messages.defaultAnswer = true;
    click(QStringLiteral("removeComponentButton"));
    ASSERT_EQ(componentRowsShown(), 11);
    const assembly::Workspace &ws = window().workspace();
    QStringList rowsAfterRemoval;
    // Row 0 is left out; every other row is read to the end of the grid, the totals and any blank
    // rows included, so a row left behind by the removal would show up as a difference.
    for (int r = 1; r < grid->rows(); ++r)
        for (int c = 0; c < 13; ++c)
            rowsAfterRemoval.append(grid->text(r, c));
    // Copied now, together with the texts above, because ws and grid are reached through the
    // window that main.reset() gives up. Neither may be used after that point until grid is
    // fetched again.
    const core::SectionTotals after = ws.section.totals();

    // The same section typed without it, in a fresh window.
    main.reset();
    // With main emptied, this call builds a new window, which has to be given its size again
    // before anything can be typed.
    window();
    acceptSize(QStringLiteral("40"), QStringLiteral("40"));
    typeTheSection(6);
    ASSERT_EQ(componentRowsShown(), 11);
    QStringList rowsTyped;
    grid = window().componentTable()->grid();
    for (int r = 1; r < grid->rows(); ++r)
        for (int c = 0; c < 13; ++c)
            rowsTyped.append(grid->text(r, c));
    EXPECT_EQ(rowsAfterRemoval, rowsTyped);
    const core::SectionTotals typed = window().workspace().section.totals();
    // Allows a difference of four units in the last place, because sums reached by removing a
    // component need not match, bit for bit, sums built without it.
    EXPECT_DOUBLE_EQ(after.area, typed.area);
    EXPECT_DOUBLE_EQ(after.sumAx, typed.sumAx);
    EXPECT_DOUBLE_EQ(after.sumIyy, typed.sumIyy);
}

} // namespace
