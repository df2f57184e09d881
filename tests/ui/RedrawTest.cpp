// SPDX-License-Identifier: GPL-3.0-or-later
#include "UiFixture.h"
#include "assembly/SectionDrawing.h"
#include "core/ComponentInputs.h"
#include "platform/Canvas.h"
#include "platform/Grid.h"
#include "ui/TALVIN/ComponentTablePanel.h"
#include "ui/TALVIN/ResultsDisplay.h"
#include "ui/TALVIN/WorkTable.h"

#include <QImage>

using namespace sorvelia;
using namespace sorvelia::ui;
using namespace sorvelia::ui::testing;

namespace {

// A section typed through the panels, one component of every family, holes included, each
// after the one before with the fill state it left behind.
class RedrawTest : public UiFixture
{
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        window();
        acceptSize(QStringLiteral("40"), QStringLiteral("40"));
    }

    void confirm(const QString &lastBox, const QString &button)
    {
        QTest::keyClick(find(lastBox), Qt::Key_Return);
        click(button);
    }

    void rectangle(const QString &l, const QString &s, const QString &x, const QString &y,
                   bool hole, bool select = true)
    {
        if (select)
            click(QStringLiteral("Command3D1(6)"));
        type(QStringLiteral("Text11"), l);
        type(QStringLiteral("Text39"), s);
        type(QStringLiteral("Text9"), x);
        type(QStringLiteral("Text10"), y);
        find<QAbstractButton>(QStringLiteral("Check3D3"))->setChecked(hole);
        confirm(QStringLiteral("Text10"), QStringLiteral("Command3D4"));
    }

    void circle(const QString &r, const QString &x, const QString &y, bool hole)
    {
        click(QStringLiteral("Command3D1(0)"));
        type(QStringLiteral("Text57"), r);
        type(QStringLiteral("Text56"), x);
        type(QStringLiteral("Text58"), y);
        find<QAbstractButton>(QStringLiteral("Check3D4"))->setChecked(hole);
        confirm(QStringLiteral("Text58"), QStringLiteral("Command3D34"));
    }

    void profile(int kind, const QString &number, const QString &x, const QString &y,
                 const QString &numberBox, const QString &xBox, const QString &yBox,
                 const QString &button)
    {
        click(QStringLiteral("Command3D1(%1)").arg(kind));
        type(numberBox, number);
        type(xBox, x);
        type(yBox, y);
        confirm(yBox, button);
    }

    void angle(int kind, const QString &leg, const QString &shortLeg, const QString &x,
               const QString &y, int option)
    {
        click(QStringLiteral("Command3D1(%1)").arg(kind));
        type(QStringLiteral("Text20"), leg);
        if (!shortLeg.isEmpty())
            type(QStringLiteral("Text60"), shortLeg);
        type(QStringLiteral("Text18"), x);
        type(QStringLiteral("Text19"), y);
        confirm(QStringLiteral("Text19"),
                shortLeg.isEmpty() ? QStringLiteral("Command3D8") : QStringLiteral("Command3D25"));
        ASSERT_TRUE(find(QStringLiteral("Panel3D14"))->isVisible());
        click(QStringLiteral("Option3D1(%1)").arg(option));
        click(QStringLiteral("Command3D32"));
    }

    void typeTheSection()
    {
        rectangle(QStringLiteral("12"), QStringLiteral("8"), QStringLiteral("2"),
                  QStringLiteral("2"), false);
        // A hole and then, with the kind not chosen again, a solid over the hatching it left.
        rectangle(QStringLiteral("3"), QStringLiteral("2"), QStringLiteral("4"),
                  QStringLiteral("5"), true, false);
        rectangle(QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("7"),
                  QStringLiteral("3"), false, false);
        circle(QStringLiteral("3"), QStringLiteral("25"), QStringLiteral("6"), false);
        circle(QStringLiteral("1"), QStringLiteral("25"), QStringLiteral("6"), true);
        profile(2, QStringLiteral("200"), QStringLiteral("10"), QStringLiteral("15"),
                QStringLiteral("Text13"), QStringLiteral("Text14"), QStringLiteral("Text12"),
                QStringLiteral("Command3D5"));
        profile(10, QStringLiteral("200"), QStringLiteral("4.5"), QStringLiteral("35.35"),
                QStringLiteral("Text16"), QStringLiteral("Text17"), QStringLiteral("Text15"),
                QStringLiteral("Command3D6"));
        profile(15, QStringLiteral("200"), QStringLiteral("20"), QStringLiteral("20"),
                QStringLiteral("Text21"), QStringLiteral("Text8"), QStringLiteral("Text22"),
                QStringLiteral("Command3D3"));
        angle(13, QStringLiteral("6"), {}, QStringLiteral("30"), QStringLiteral("30"), 1);
        angle(22, QStringLiteral("8"), QStringLiteral("6"), QStringLiteral("30"),
              QStringLiteral("12"), 1);
        profile(29, QStringLiteral("5"), QStringLiteral("2"), QStringLiteral("30"),
                QStringLiteral("Text20"), QStringLiteral("Text18"), QStringLiteral("Text19"),
                QStringLiteral("Command3D9"));
        profile(31, QStringLiteral("10"), QStringLiteral("12"), QStringLiteral("28"),
                QStringLiteral("Text20"), QStringLiteral("Text18"), QStringLiteral("Text19"),
                QStringLiteral("Command3D42"));
    }

    platform::Canvas *picture() { return window().workTable()->picture(); }
};

TEST_F(RedrawTest, TheWorkTableDrawnAgainFromTheStateHasTheSamePixels)
{
    typeTheSection();
    ASSERT_EQ(window().workspace().section.componentCount, 12) << "every component placed";
    const QImage typed = picture()->image();

    picture()->clear();
    ASSERT_NE(picture()->image(), typed);
    window().resultsDisplay()->redrawWorkTable();
    EXPECT_TRUE(picture()->image() == typed) << "the redrawn table differs from the typed one";
}

TEST_F(RedrawTest, EachEntryRecordsWhatTheStudentTyped)
{
    typeTheSection();
    const core::SectionList &list = window().workspace().section;
    core::ComponentInputs hole;
    hole.kind = 6;
    hole.longSide = "3";
    hole.shortSide = "2";
    hole.x = "4";
    hole.y = "5";
    hole.hole = true;
    EXPECT_EQ(list.entry(2).inputs, hole);
    core::ComponentInputs upn;
    upn.kind = 10;
    upn.number = "200";
    upn.x = "4.5";
    upn.y = "35.35";
    EXPECT_EQ(list.entry(7).inputs, upn);
    core::ComponentInputs unequal;
    unequal.kind = 22;
    unequal.leg = "8";
    unequal.shortLeg = "6";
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
    assembly::Workspace &ws = window().workspace();
    ASSERT_TRUE(assembly::removeComponent(ws, 6)); // the IPN
    window().resultsDisplay()->writeComponentRows();
    QStringList rowsAfterRemoval;
    platform::Grid *grid = window().componentTable()->grid();
    for (int r = 1; r < grid->rows(); ++r)
        for (int c = 0; c < 13; ++c)
            rowsAfterRemoval.append(grid->text(r, c));
    const core::SectionTotals after = ws.section.totals();

    // The same section typed without it, in a fresh window.
    main.reset();
    window();
    acceptSize(QStringLiteral("40"), QStringLiteral("40"));
    rectangle(QStringLiteral("12"), QStringLiteral("8"), QStringLiteral("2"), QStringLiteral("2"),
              false);
    rectangle(QStringLiteral("3"), QStringLiteral("2"), QStringLiteral("4"), QStringLiteral("5"),
              true, false);
    rectangle(QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("7"), QStringLiteral("3"),
              false, false);
    circle(QStringLiteral("3"), QStringLiteral("25"), QStringLiteral("6"), false);
    circle(QStringLiteral("1"), QStringLiteral("25"), QStringLiteral("6"), true);
    profile(10, QStringLiteral("200"), QStringLiteral("4.5"), QStringLiteral("35.35"),
            QStringLiteral("Text16"), QStringLiteral("Text17"), QStringLiteral("Text15"),
            QStringLiteral("Command3D6"));
    profile(15, QStringLiteral("200"), QStringLiteral("20"), QStringLiteral("20"),
            QStringLiteral("Text21"), QStringLiteral("Text8"), QStringLiteral("Text22"),
            QStringLiteral("Command3D3"));
    angle(13, QStringLiteral("6"), {}, QStringLiteral("30"), QStringLiteral("30"), 1);
    angle(22, QStringLiteral("8"), QStringLiteral("6"), QStringLiteral("30"), QStringLiteral("12"),
          1);
    profile(29, QStringLiteral("5"), QStringLiteral("2"), QStringLiteral("30"),
            QStringLiteral("Text20"), QStringLiteral("Text18"), QStringLiteral("Text19"),
            QStringLiteral("Command3D9"));
    profile(31, QStringLiteral("10"), QStringLiteral("12"), QStringLiteral("28"),
            QStringLiteral("Text20"), QStringLiteral("Text18"), QStringLiteral("Text19"),
            QStringLiteral("Command3D42"));
    ASSERT_EQ(window().workspace().section.componentCount, 11);
    QStringList rowsTyped;
    grid = window().componentTable()->grid();
    for (int r = 1; r < grid->rows(); ++r)
        for (int c = 0; c < 13; ++c)
            rowsTyped.append(grid->text(r, c));
    EXPECT_EQ(rowsAfterRemoval, rowsTyped);
    const core::SectionTotals typed = window().workspace().section.totals();
    EXPECT_DOUBLE_EQ(after.area, typed.area);
    EXPECT_DOUBLE_EQ(after.sumAx, typed.sumAx);
    EXPECT_DOUBLE_EQ(after.sumIyy, typed.sumIyy);
}

} // namespace
