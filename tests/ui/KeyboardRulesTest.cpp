// SPDX-License-Identifier: GPL-3.0-or-later
#include "UiFixture.h"
#include "platform/Grid.h"

#include <QPlainTextEdit>
#include <QTableWidget>

using namespace sorvelia;
using namespace sorvelia::ui;
using sorvelia::ui::testing::UiFixture;

namespace {

// One Enter chain: the panel that holds it, its boxes in order, and where the last Enter lands.
struct ChainCase
{
    const char *name;
    const char *panel;
    QList<const char *> boxes;
    const char *confirm;
    int kind = 0; // the component kind in force, for the angle panel's buttons
};

// GoogleTest picks this up by argument-dependent lookup, so a failing case is reported by its name
// and not as the raw bytes of the struct.
void PrintTo(const ChainCase &c, std::ostream *os)
{
    *os << c.name;
}

class EnterChainTest : public UiFixture, public ::testing::WithParamInterface<ChainCase>
{
protected:
    void pressEnter(QWidget *w) { QTest::keyClick(w, Qt::Key_Return); }
};

// Walks one chain box by box. An empty box must keep the focus on Enter, and the same box holding
// "1" must pass it on. In the Circle case Text57 hands over to Text56, Text56 to Text58, and
// Text58 to Command3D34.
TEST_P(EnterChainTest, EnterMovesThroughTheBoxesToTheConfirmButton)
{
    const ChainCase &c = GetParam();
    writableWorkspace().componentKind = core::kindFromCode(c.kind).value();
    find(QString::fromLatin1(c.panel))->show();
    auto *confirm = find<QAbstractButton>(QString::fromLatin1(c.confirm));
    ASSERT_NE(confirm, nullptr);
    confirm->show();
    // Qt gives no focus to a disabled button, so starting from a disabled one proves that the
    // chain enables it before moving there.
    confirm->setEnabled(false);
    for (qsizetype i = 0; i < c.boxes.size(); ++i) {
        auto *box = find<QLineEdit>(QString::fromLatin1(c.boxes[i]));
        ASSERT_NE(box, nullptr);
        box->setFocus();
        box->clear();
        pressEnter(box);
        EXPECT_EQ(window().focusWidget(), box) << "Enter in an empty box does nothing";
        box->setText(QStringLiteral("1"));
        pressEnter(box);
        // Past the last index there is no next box, so the confirm button is the target. The casts
        // give both branches of the conditional the same type.
        QWidget *expected = i + 1 < c.boxes.size()
            ? static_cast<QWidget *>(find(QString::fromLatin1(c.boxes[i + 1])))
            : static_cast<QWidget *>(confirm);
        EXPECT_EQ(window().focusWidget(), expected) << c.boxes[i];
    }
    EXPECT_TRUE(confirm->isEnabled());
}

// The order of the boxes is the order Enter follows, not that of their numbers: Ipn goes 13, 14,
// 12.
INSTANTIATE_TEST_SUITE_P(
    Chains, EnterChainTest,
    ::testing::Values(
        ChainCase {"WorkTableSize", "Panel3D3", {"Text1", "Text2"}, "Command3D2"},
        ChainCase {"Ipn", "Panel3D7", {"Text13", "Text14", "Text12"}, "Command3D5"},
        ChainCase {"Upn", "Panel3D8", {"Text16", "Text17", "Text15"}, "Command3D6"},
        ChainCase {"WideFlange", "Panel3D4", {"Text21", "Text8", "Text22"}, "Command3D3"},
        ChainCase {"EqualAngle", "Panel3D9", {"Text20", "Text18", "Text19"}, "Command3D8", 12},
        ChainCase {"Rectangle", "Panel3D6", {"Text11", "Text39", "Text9", "Text10"}, "Command3D4"},
        ChainCase {"Circle", "Panel3D15", {"Text57", "Text56", "Text58"}, "Command3D34"}),
    [](const auto &info) { return std::string(info.param.name); });

class KeyboardRuleTest : public UiFixture
{ };

// The exception to the rule of the chains above: with Text60 shown, Enter leaves Text20 although
// it is empty. Text60 then leads to Text18, so it sits between the first two boxes of the
// EqualAngle chain.
TEST_F(KeyboardRuleTest, AngleShortLegBoxIsNextEvenFromAnEmptyLongLegBox)
{
    find(QStringLiteral("Panel3D9"))->show();
    auto *shortLeg = find<QLineEdit>(QStringLiteral("Text60"));
    shortLeg->show();
    auto *longLeg = find<QLineEdit>(QStringLiteral("Text20"));
    longLeg->setFocus();
    longLeg->clear();
    QTest::keyClick(longLeg, Qt::Key_Return);
    EXPECT_EQ(window().focusWidget(), shortLeg);
    shortLeg->setText(QStringLiteral("5"));
    QTest::keyClick(shortLeg, Qt::Key_Return);
    EXPECT_EQ(window().focusWidget(), find(QStringLiteral("Text18")));
}

TEST_F(KeyboardRuleTest, EscapeHidesWhereTheRulesSaySo)
{
    for (const char *box : {"Text11", "Text39", "Text10"}) {
        QWidget *panel = find(QStringLiteral("Panel3D6"));
        // The Escape of the previous round hid the panel, so each round has to show it again.
        panel->show();
        QWidget *w = find(QString::fromLatin1(box));
        w->setFocus();
        QTest::keyClick(w, Qt::Key_Escape);
        EXPECT_FALSE(panel->isVisible()) << box;
    }
    // Text9 is the one box of the Rectangle chain left out of the loop above, because Escape there
    // must leave the panel open.
    QWidget *rectanglePanel = find(QStringLiteral("Panel3D6"));
    rectanglePanel->show();
    QTest::keyClick(find(QStringLiteral("Text9")), Qt::Key_Escape);
    EXPECT_TRUE(rectanglePanel->isVisible()) << "Esc in Text9 is typed normally";

    QWidget *help = find(QStringLiteral("Text49"));
    help->show();
    QTest::keyClick(help, Qt::Key_Escape);
    EXPECT_FALSE(help->isVisible());

    QWidget *table = find(QStringLiteral("Panel3D12"));
    table->show();
    auto *grid = find<platform::Grid>(QStringLiteral("Grid1"));
    // The key goes to the table inside the grid, yet it is the panel around it that must hide.
    QTest::keyClick(grid->table(), Qt::Key_Escape);
    EXPECT_FALSE(table->isVisible());
}

} // namespace
