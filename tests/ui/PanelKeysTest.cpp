// SPDX-License-Identifier: GPL-3.0-or-later
#include "TypedSection.h"
#include "platform/Grid.h"
#include "ui/TALVIN/ComponentRemoval.h"

#include <QApplication>
#include <QTableWidget>

using namespace sorvelia;
using namespace sorvelia::ui;
using namespace sorvelia::ui::testing;

namespace {

// The added panels from the keyboard alone, in the window as the student has it: the active one.
class PanelKeysTest : public TypedSection
{
protected:
    // The base SetUp runs first because window() is used right after it, and the sheet size is
    // accepted before the rectangle is placed. Each test here therefore starts with one component
    // already on the work table.
    void SetUp() override
    {
        TypedSection::SetUp();
        window().activateWindow();
        // QApplication::focusWidget() gives null while no window of the application has the focus,
        // so without this wait the focus checks would depend on how quickly the window system
        // reacts.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
        acceptSize(QStringLiteral("20"), QStringLiteral("20"));
        rectangle(QStringLiteral("6"), QStringLiteral("4"), QStringLiteral("5"),
                  QStringLiteral("5"), false);
    }

    QWidget *focus() { return QApplication::focusWidget(); }

    // A button as the keyboard presses it: focused, then Space.
    void press(const char *name)
    {
        QWidget *button = find(QString::fromLatin1(name));
        ASSERT_TRUE(button->isVisible()) << name;
        // keyClick would reach the button even without the focus. It is moved here so that the
        // button really holds it when it opens a panel, as the later checks expect the focus to
        // come back to that button.
        button->setFocus(Qt::TabFocusReason);
        QTest::keyClick(button, Qt::Key_Space);
    }

    // Asks for the focus anew on each call, so in a row of keys each one goes where the one before
    // it left the focus.
    void key(Qt::Key k) { QTest::keyClick(focus(), k); }
};

// Where the focus stands when the panel is left, the key or button that leaves it, and where the
// focus must come back: to the control that opened the panel, never to a hidden one.
struct Leaving
{
    // Becomes part of the test's name, so it must be unique among the rows and hold nothing but
    // letters, digits and underscores.
    const char *name;
    const char *focusIn;
    const char *button; // null: Esc
    // Also chooses the way in: a name starting with "practice" makes the test switch practice mode
    // on first.
    const char *panel;
    const char *back;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Leaving.
// Without it a failing row would be printed as raw bytes.
void PrintTo(const Leaving &c, std::ostream *os)
{
    *os << c.name;
}

// TEST_P needs GetParam(), which the plain fixture lacks. The second base adds it, and SetUp and
// the key helpers are still inherited.
class PanelLeavingTest : public PanelKeysTest, public ::testing::WithParamInterface<Leaving>
{ };

TEST_P(PanelLeavingTest, ClosesAndHandsTheFocusBackToItsOpener)
{
    const Leaving &c = GetParam();
    const bool practice = QByteArray(c.panel).startsWith("practice");
    if (practice) {
        // The mode has to be on before Command3D14 is pressed, because it decides whether that
        // button opens the practice panel or leads to the results.
        find<QAbstractButton>(QStringLiteral("practiceModeButton"))->setChecked(true);
        press("Command3D14");
        ASSERT_TRUE(find(QStringLiteral("practicePanel"))->isVisible());
        if (QByteArray(c.panel) == "practiceStepsPanel")
            press("practiceStepsButton");
    } else {
        press("Command3D14");
        press("morePropertiesButton");
    }
    QWidget *panel = find(QString::fromLatin1(c.panel));
    ASSERT_TRUE(panel->isVisible());
    // For the Esc rows this decides which widget receives the key. For the button rows press()
    // moves the focus once more: StepsHide goes from practiceSteps to practiceHideStepsButton and
    // must end on practiceStepsButton.
    find(QString::fromLatin1(c.focusIn))->setFocus(Qt::TabFocusReason);
    if (c.button)
        press(c.button);
    else
        key(Qt::Key_Escape);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(focus(), find(QString::fromLatin1(c.back)));
    if (QByteArray(c.panel) == "practiceStepsPanel")
        EXPECT_TRUE(find(QStringLiteral("practicePanel"))->isVisible()) << "only the steps go";
}

// Each of the three panels has one row left by Esc and one left by a button. The lambda turns the
// name field into the test's suffix, as in StepsEsc.
INSTANTIATE_TEST_SUITE_P(
    Panels, PanelLeavingTest,
    ::testing::Values(
        Leaving {"PropertiesEsc", "modulus1Box", nullptr, "propertiesPanel",
                 "morePropertiesButton"},
        Leaving {"PropertiesSalir", "polarMomentBox", "propertiesCloseButton", "propertiesPanel",
                 "morePropertiesButton"},
        Leaving {"PracticeEsc", "practiceAnswer(XG)", nullptr, "practicePanel", "Command3D14"},
        Leaving {"PracticeShowResults", "practiceCheckButton", "practiceShowResultsButton",
                 "practicePanel", "Command3D14"},
        Leaving {"StepsEsc", "practiceSteps", nullptr, "practiceStepsPanel", "practiceStepsButton"},
        Leaving {"StepsHide", "practiceSteps", "practiceHideStepsButton", "practiceStepsPanel",
                 "practiceStepsButton"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(PanelKeysTest, ThePropertiesPanelClosesWithEscAsSoonAsItIsOpen)
{
    press("Command3D14");
    press("morePropertiesButton");
    ASSERT_TRUE(find(QStringLiteral("propertiesPanel"))->isVisible());
    // Unlike in PanelLeavingTest, nothing is focused inside the panel first. Esc goes to whatever
    // opening the panel left focused, so this also checks where that is.
    key(Qt::Key_Escape);
    EXPECT_FALSE(find(QStringLiteral("propertiesPanel"))->isVisible());
    EXPECT_EQ(focus(), find(QStringLiteral("morePropertiesButton")));
}

TEST_F(PanelKeysTest, EscOutsideTheAddedPanelsLeavesThemOpen)
{
    press("Command3D14");
    press("morePropertiesButton");
    find(QStringLiteral("Command3D14"))->setFocus(Qt::TabFocusReason);
    key(Qt::Key_Escape);
    EXPECT_TRUE(find(QStringLiteral("propertiesPanel"))->isVisible());
}

TEST_F(PanelKeysTest, TabLeavesTheComponentTableForItsButtonsInTheirOrder)
{
    press("Command3D10(0)");
    // Asserted because every Tab below is counted from the table; from another starting point the
    // list of buttons would mean nothing.
    ASSERT_EQ(focus(), find<platform::Grid>(QStringLiteral("Grid1"))->table());
    key(Qt::Key_Right);
    EXPECT_EQ(focus(), find<platform::Grid>(QStringLiteral("Grid1"))->table())
        << "the arrows move over the cells";
    for (const char *name :
         {"Command3D21", "reportButton", "removeComponentButton", "Command3D16"}) {
        // Each Tab is sent from where the last one arrived, so a control slipped in between two of
        // these breaks the order from there on.
        key(Qt::Key_Tab);
        EXPECT_EQ(focus(), find(QString::fromLatin1(name)));
    }
    key(Qt::Key_Backtab);
    EXPECT_EQ(focus(), find(QStringLiteral("removeComponentButton")));
}

TEST_F(PanelKeysTest, TheArrowKeysChooseTheComponentToRemove)
{
    // With the rectangle from SetUp this makes three components, the circle being the third.
    rectangle(QStringLiteral("6"), QStringLiteral("4"), QStringLiteral("12"), QStringLiteral("12"),
              false);
    circle(QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("15"), false);
    press("Command3D10(0)");
    // The question about removing is answered with no, which is why three rows are still expected
    // at the end.
    fakes.messages.defaultAnswer = false;
    key(Qt::Key_Delete);
    EXPECT_EQ(fakes.messages.texts(), QStringList {QString::fromUtf8(kChooseComponentMessage)})
        << "the focus alone chooses nothing";

    fakes.messages.clear();
    // Two steps down must name component 3, so the arrows count from the first component even
    // though the focus alone had not chosen it.
    key(Qt::Key_Down);
    key(Qt::Key_Down);
    key(Qt::Key_Delete);
    EXPECT_EQ(fakes.messages.texts(), QStringList {QStringLiteral("¿Quitar el componente 3?")});
    EXPECT_EQ(componentRowsShown(), 3);
}

} // namespace
