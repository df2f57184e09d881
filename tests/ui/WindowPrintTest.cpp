// SPDX-License-Identifier: GPL-3.0-or-later
#include "UiFixture.h"
#include "platform/Palette.h"
#include "platform/Twips.h"
#include "print/DataSheet.h"

#include <QMap>
#include <ostream>

using namespace sorvelia;
using sorvelia::ui::testing::UiFixture;

namespace {

// The controls the window print hides while it asks.
const QStringList hiddenWhilePrinting
    = {QStringLiteral("Panel3D1"), QStringLiteral("Panel3D10"),   QStringLiteral("Panel3D13"),
       QStringLiteral("Label46"),  QStringLiteral("Label47"),     QStringLiteral("Text44"),
       QStringLiteral("Text43"),   QStringLiteral("Command3D20"), QStringLiteral("Command3D41")};

// How far the window has been taken when the print button is pressed. Each state leaves a
// different set of the controls above visible.
enum class Before {
    ResultsShown, // calculated: every control shown
    KindChosenAfterResults, // a kind chosen since: the results panel hidden
    NoKindChosen, // the kind's picture button not yet shown
};

struct PrintCase
{
    const char *name;
    Before before;
    // Checked against the window before printing, so a case whose preparation no longer gives this
    // state fails there and not in the comparison after the print.
    QStringList hidden; // of hiddenWhilePrinting, those hidden before the print
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in failures
// instead of its raw bytes.
void PrintTo(const PrintCase &c, std::ostream *os)
{
    *os << c.name;
}

class WindowPrintTest : public UiFixture
{
protected:
    void SetUp() override
    {
        // The base copies the tables first, since window() on the next line already starts the
        // program that reads them.
        UiFixture::SetUp();
        window();
        acceptSize(QStringLiteral("20"), QStringLiteral("20"));
    }

    // Places one rectangle on the 20 x 20 table and presses the calculator button. Return in
    // Text10 comes before Command3D4 because it enables that button.
    void placeAndCalculate()
    {
        click(QStringLiteral("Command3D1(6)"));
        type(QStringLiteral("Text11"), QStringLiteral("6"));
        type(QStringLiteral("Text39"), QStringLiteral("2"));
        type(QStringLiteral("Text9"), QStringLiteral("1"));
        type(QStringLiteral("Text10"), QStringLiteral("1"));
        QTest::keyClick(find(QStringLiteral("Text10")), Qt::Key_Return);
        click(QStringLiteral("Command3D4"));
        click(QStringLiteral("Command3D14"));
    }

    QMap<QString, bool> shown()
    {
        // isVisible() is also false when a parent is hidden, so this records what can really be
        // seen and not only each control's own flag.
        QMap<QString, bool> out;
        for (const QString &name : hiddenWhilePrinting)
            out.insert(name, find(name)->isVisible());
        return out;
    }
};

// Adds the parameter to the shared fixture, so that the colour test below can use WindowPrintTest
// without one.
class WindowPrint : public WindowPrintTest, public ::testing::WithParamInterface<PrintCase>
{ };

TEST_P(WindowPrint, RestoresExactlyWhatWasShownWhateverTheAnswer)
{
    const PrintCase &c = GetParam();
    switch (c.before) {
    case Before::ResultsShown:
        placeAndCalculate();
        break;
    case Before::KindChosenAfterResults:
        placeAndCalculate();
        click(QStringLiteral("Command3D1(0)"));
        break;
    case Before::NoKindChosen:
        // Nothing has been calculated in this case, so the button is enabled by hand to reach the
        // print from here.
        find(QStringLiteral("Command3D35"))->setEnabled(true);
        break;
    }
    ASSERT_TRUE(find(QStringLiteral("Command3D35"))->isEnabled());
    const QMap<QString, bool> before = shown();
    for (const QString &name : hiddenWhilePrinting)
        ASSERT_EQ(before[name], !c.hidden.contains(name)) << name.toStdString();
    // Drops whatever the preparation showed, so that the list compared at the end holds the print
    // questions alone.
    fakes.messages.clear();

    int asked = 0;
    // Runs while the question is up, inside the click below. The count matters: without it, a
    // callback that never ran would let the visibility checks pass unnoticed.
    fakes.messages.whileShown = [&](const platform::FakeMessages::Shown &) {
        ++asked;
        for (const QString &name : hiddenWhilePrinting)
            EXPECT_FALSE(find(name)->isVisible()) << name.toStdString() << " while asked";
    };
    // Both answers are tried on the same window, so the second round also shows that the first
    // left it ready to print again.
    for (bool answer : {false, true}) {
        fakes.messages.answers = {answer};
        click(QStringLiteral("Command3D35"));
        EXPECT_EQ(shown(), before) << "after " << answer;
        // The panel must be back at its place too: 2640 twips, or 176 pixels at 15 twips each.
        EXPECT_EQ(platform::twipsGeometry(find(QStringLiteral("Panel3D2"))).left(), 2640);
    }
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(fakes.messages.texts(),
              QStringList(2, QString::fromUtf8(print::kReadyToPrintQuestion)));
}

INSTANTIATE_TEST_SUITE_P(States, WindowPrint,
                         ::testing::Values(PrintCase {"ResultsShown", Before::ResultsShown, {}},
                                           PrintCase {"KindChosenAfterResults",
                                                      Before::KindChosenAfterResults,
                                                      {QStringLiteral("Panel3D10")}},
                                           PrintCase {"NoKindChosen",
                                                      Before::NoKindChosen,
                                                      {QStringLiteral("Panel3D10"),
                                                       QStringLiteral("Command3D41")}}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(WindowPrintTest, KeepsTheBackgroundColourTheStudentChose)
{
    placeAndCalculate();
    // Takes the focus off the boxes filled above, so that the plus key is meant for the window and
    // not for an entry.
    window().setFocus();
    QTest::keyClick(&window(), Qt::Key_Plus);
    // One press of plus is expected to lead to colour 1. The ASSERT stops the test if it did not,
    // as the last comparison would then prove nothing.
    const QColor chosen = platform::Palette::colour(1);
    ASSERT_EQ(window().palette().color(window().backgroundRole()), chosen);
    // Starts as an invalid colour, which equals no palette colour, so the check below also fails
    // if the question was never asked.
    QColor whileAsked;
    fakes.messages.whileShown = [&](const platform::FakeMessages::Shown &) {
        whileAsked = window().palette().color(window().backgroundRole());
    };
    fakes.messages.answers = {false};
    click(QStringLiteral("Command3D35"));
    EXPECT_EQ(whileAsked, platform::Palette::colour(15)) << "printed on white";
    EXPECT_EQ(window().palette().color(window().backgroundRole()), chosen);
}

} // namespace
