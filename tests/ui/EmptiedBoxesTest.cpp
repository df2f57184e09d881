// SPDX-License-Identifier: GPL-3.0-or-later
// The input boxes the program empties after it has used what was typed: emptied, they keep no
// undo history, which would otherwise grow with every text ever typed in them.
#include "UiFixture.h"
#include "ui/Controls.h"

#include <functional>
#include <ostream>

using namespace sorvelia;
using sorvelia::ui::testing::UiFixture;

namespace {

// Checks emptyBox() on a lone QLineEdit, then the same promise in the real window, where each case
// carries a function that types into its boxes and confirms. The parameterised test runs that
// function for the case's number of cycles, makes sure that the placements really happened, and
// only then looks at the boxes. The fixture opens its helpers to the public so that the case
// functions, which are not its members, can drive it.
TEST(EmptyBox, LeavesNothingToUndo)
{
    QLineEdit box;
    QTest::keyClicks(&box, QStringLiteral("12.5"));
    // Proves that typing left a history; otherwise the checks below would pass with nothing to
    // remove.
    ASSERT_TRUE(box.isUndoAvailable());
    ui::emptyBox(&box);
    EXPECT_TRUE(box.text().isEmpty());
    EXPECT_FALSE(box.isUndoAvailable());
    // Redo is checked too: a box emptied by undoing would look empty and still keep the typed text
    // for redo.
    EXPECT_FALSE(box.isRedoAvailable());
}

// Declared ahead because the two types need each other: a case's function takes the fixture, and
// the fixture takes the case as its parameter.
class EmptiedBoxes;

struct EmptyingCase
{
    const char *name;
    // Types into the boxes and has the program use and empty them.
    std::function<void(EmptiedBoxes &)> cycle;
    // Examined once, after the last cycle.
    QStringList boxes;
    // A number above 1 also promises that each cycle places exactly one component, which the test
    // checks. Twenty stays below the 28 components that the table holds.
    int cycles = 20;
};

void PrintTo(const EmptyingCase &c, std::ostream *os)
{
    *os << c.name;
}

class EmptiedBoxes : public UiFixture, public ::testing::WithParamInterface<EmptyingCase>
{
public:
    // The window is asked for here because the WorkTableSize case counts component rows before it
    // has accepted any size.
    void SetUp() override
    {
        UiFixture::SetUp();
        window();
    }

    using UiFixture::acceptSize;
    using UiFixture::click;
    using UiFixture::find;
    using UiFixture::type;

    // Types the boxes in order and confirms as a student does: Enter in the last box, then the
    // confirm button.
    void fill(const QStringList &boxes, const QStringList &texts, const QString &confirm)
    {
        // The lists run in parallel, so texts needs an entry for every box.
        for (qsizetype i = 0; i < boxes.size(); ++i)
            type(boxes[i], texts[i]);
        // Must come before the click, as Enter is what enables the confirm button.
        QTest::keyClick(find(boxes.last()), Qt::Key_Return);
        click(confirm);
    }
};

TEST_P(EmptiedBoxes, KeepNoUndoHistory)
{
    // The WorkTableSize case accepts the size in its own cycle. Doing it here as well would use
    // those boxes before the part under test.
    if (QString::fromLatin1(GetParam().name) != QLatin1String("WorkTableSize"))
        acceptSize(QStringLiteral("30"), QStringLiteral("30"));
    // Taken after the size is accepted, so the difference below comes from the cycles alone.
    const int componentsBefore = componentRowsShown();
    for (int i = 0; i < GetParam().cycles; ++i)
        GetParam().cycle(*this);
    // Without this a cycle whose input was refused could still leave empty boxes and pass. The
    // single size cycle places nothing and is left out.
    if (GetParam().cycles > 1)
        ASSERT_EQ(componentRowsShown(), componentsBefore + GetParam().cycles)
            << "every cycle placed its component";
    for (const QString &name : GetParam().boxes) {
        auto *box = find<QLineEdit>(name);
        // Stops before the pointer is used in the next checks.
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->text().isEmpty()) << name.toStdString();
        EXPECT_FALSE(box->isUndoAvailable()) << name.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Paths, EmptiedBoxes,
    ::testing::Values(EmptyingCase {"WorkTableSize",
                                    [](EmptiedBoxes &t) {
                                        // The fixture comes in as an argument because the cases
                                        // are built when the tests are registered, before any
                                        // fixture object exists.
                                        t.acceptSize(QStringLiteral("30"), QStringLiteral("30"));
                                    },
                                    {QStringLiteral("Text1"), QStringLiteral("Text2")},
                                    1},
                      EmptyingCase {"CirclePlacement",
                                    [](EmptiedBoxes &t) {
                                        // The kind is chosen again in every cycle, so each one
                                        // goes the whole way from the button to the placement.
                                        t.click(QStringLiteral("Command3D1(0)"));
                                        t.fill({QStringLiteral("Text57"), QStringLiteral("Text56"),
                                                QStringLiteral("Text58")},
                                               {QStringLiteral("1"), QStringLiteral("5"),
                                                QStringLiteral("5")},
                                               QStringLiteral("Command3D34"));
                                    },
                                    {QStringLiteral("Text57"), QStringLiteral("Text56"),
                                     QStringLiteral("Text58")}},
                      EmptyingCase {"RectanglePlacement",
                                    [](EmptiedBoxes &t) {
                                        t.click(QStringLiteral("Command3D1(6)"));
                                        // The order of the names counts: the last, Text10, is the
                                        // one that gets Enter.
                                        t.fill({QStringLiteral("Text11"), QStringLiteral("Text39"),
                                                QStringLiteral("Text9"), QStringLiteral("Text10")},
                                               {QStringLiteral("4"), QStringLiteral("2"),
                                                QStringLiteral("5"), QStringLiteral("5")},
                                               QStringLiteral("Command3D4"));
                                    },
                                    {QStringLiteral("Text11"), QStringLiteral("Text39"),
                                     QStringLiteral("Text9"), QStringLiteral("Text10")}},
                      EmptyingCase {"IpnPlacement",
                                    [](EmptiedBoxes &t) {
                                        t.click(QStringLiteral("Command3D1(2)"));
                                        // Different boxes and a different confirm button from the
                                        // other two panels, so this is a path of its own through
                                        // the emptying.
                                        t.fill({QStringLiteral("Text13"), QStringLiteral("Text14"),
                                                QStringLiteral("Text12")},
                                               {QStringLiteral("100"), QStringLiteral("5"),
                                                QStringLiteral("5")},
                                               QStringLiteral("Command3D5"));
                                    },
                                    {QStringLiteral("Text13"), QStringLiteral("Text14"),
                                     QStringLiteral("Text12")}}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
