// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/StrengthProperties.h"

#include "UiFixture.h"
#include "core/SectionCalculation.h"
#include "platform/OverlayItem.h"
#include "platform/Panel3D.h"
#include "print/DataSheet.h"
#include "ui/TALVIN/PropertiesPanel.h"
#include "ui/TALVIN/WorkTable.h"

#include <QLabel>
#include <QLineEdit>
#include <utility>

namespace sorvelia::ui::testing {
namespace {

// Drives the section window through its named widgets: it fills in plates and discs, starts the
// calculation and reads the figures back from the panel boxes, the overlay lines and the printed
// sheet. A test places its components with rectangle() and circle(), runs calculate(), and then
// opens the panel or prints, since the strength figures exist only after a calculation. Questions
// the window asks are answered from lists in the shared fakes, which have to be filled before the
// click that raises them. The expected figures come from hand calculation on simple shapes. The
// helpers are public because the builders of the overlap cases call them from outside the class.
class StrengthPropertiesTest : public UiFixture
{
public:
    void SetUp() override
    {
        UiFixture::SetUp();
        window();
        acceptSize(QStringLiteral("20"), QStringLiteral("20"));
    }

    // kind 6: long side upright, 7: lying.
    void rectangle(int kind, const QString &l, const QString &s, const QString &x, const QString &y,
                   bool hole = false, bool concentric = false)
    {
        // The kind is chosen first, then its fields are filled. x and y give the lower left
        // corner: kind 6 with 6, 4, 1, 1 covers x 1 to 5 and y 1 to 7, while kind 7 with 4, 2, 1,
        // 1 covers x 1 to 5 and y 1 to 3.
        click(QStringLiteral("Command3D1(%1)").arg(kind));
        type(QStringLiteral("Text11"), l);
        type(QStringLiteral("Text39"), s);
        type(QStringLiteral("Text9"), x);
        type(QStringLiteral("Text10"), y);
        // Both boxes are set on every call, to false as well, so that a hole placed earlier does
        // not turn the next plate into a hole.
        find<QAbstractButton>(QStringLiteral("Check3D3"))->setChecked(hole);
        find<QAbstractButton>(QStringLiteral("Check3D6"))->setChecked(concentric);
        QTest::keyClick(find(QStringLiteral("Text10")), Qt::Key_Return);
        click(QStringLiteral("Command3D4"));
    }

    // r is the radius and (x, y) the centre: a disc of 1 centred on a plate's edge shares half its
    // area with the plate, pi/2 = 1.57, the figure the last overlap case expects. Discs have their
    // own fields, hole box and closing button, separate from those of rectangle().
    void circle(const QString &r, const QString &x, const QString &y, bool hole = false)
    {
        click(QStringLiteral("Command3D1(0)"));
        type(QStringLiteral("Text57"), r);
        type(QStringLiteral("Text56"), x);
        type(QStringLiteral("Text58"), y);
        find<QAbstractButton>(QStringLiteral("Check3D4"))->setChecked(hole);
        QTest::keyClick(find(QStringLiteral("Text58")), Qt::Key_Return);
        click(QStringLiteral("Command3D34"));
    }

    void calculate()
    {
        // Emptied before the click, so that texts() afterwards holds only what this calculation
        // reported and nothing left over from placing the components.
        fakes.messages.clear();
        click(QStringLiteral("Command3D14"));
    }

    // Gives the text exactly as shown. Whole numbers keep a trailing point in the boxes ("104."),
    // others are rounded to at most two decimals ("1.73", "1.5"); the data sheet writes the same
    // value without the point, as "104 ".
    QString box(const char *name) { return find<QLineEdit>(QString::fromLatin1(name))->text(); }
    QWidget *panel() { return find(QStringLiteral("propertiesPanel")); }
};

TEST_F(StrengthPropertiesTest, MorePropertiesShowsThePlatesValuesAndSalirClosesThem)
{
    // 4 wide, 6 high: Jx = 72, Jy = 32, Jp = 104, ix = sqrt 3, e = 3 and 2, W = 24 and 16.
    rectangle(6, QStringLiteral("6"), QStringLiteral("4"), QStringLiteral("1"),
              QStringLiteral("1"));
    calculate();
    EXPECT_TRUE(fakes.messages.texts().isEmpty()) << "one plate overlaps nothing";
    auto *button = find<QAbstractButton>(QStringLiteral("morePropertiesButton"));
    // click() also works on a hidden button, so the visibility has to be checked separately before
    // it.
    ASSERT_TRUE(button->isVisible());
    EXPECT_EQ(button->toolTip(), QStringLiteral("Más propiedades"));
    // The calculation alone does not open the panel; only the button does.
    EXPECT_FALSE(panel()->isVisible());
    button->click();
    ASSERT_TRUE(panel()->isVisible());
    EXPECT_EQ(find<platform::Frame3D>(QStringLiteral("propertiesFrame"))->caption(),
              QString::fromUtf8(kPropertiesCaption));
    // With b = 4 and h = 6: Jx = 4·6³/12 = 72 and Jy = 6·4³/12 = 32, which add up to Jp = 104. The
    // area is 24, so ix = sqrt(72/24) = 1.73 and iy = sqrt(32/24) = 1.15.
    EXPECT_EQ(box("polarMomentBox"), QStringLiteral("104."));
    EXPECT_EQ(box("gyrationXBox"), QStringLiteral("1.73"));
    EXPECT_EQ(box("gyrationYBox"), QStringLiteral("1.15"));
    EXPECT_EQ(box("fibreTopBox"), QStringLiteral("3."));
    EXPECT_EQ(box("fibreLeftBox"), QStringLiteral("2."));
    EXPECT_EQ(box("modulusXTopBox"), QStringLiteral("24."));
    EXPECT_EQ(box("modulusYRightBox"), QStringLiteral("16."));
    // Axis 1 carries the larger moment, here that of x, so W1 = 72/3 = 24 and W2 = 32/2 = 16. Both
    // sides of each axis are equally far away, and the box then shows one number instead of a
    // pair.
    EXPECT_EQ(box("modulus1Box"), QStringLiteral("24."));
    EXPECT_EQ(box("modulus2Box"), QStringLiteral("16."));
    click(QStringLiteral("propertiesCloseButton"));
    EXPECT_FALSE(panel()->isVisible());
}

TEST_F(StrengthPropertiesTest, ThePlasticBlockShowsThePlatesAxesModuliAndShapeFactors)
{
    // The same 4 x 6 plate from (1, 1): its plastic axes through the centre (y = 4, x = 3),
    // Zx = 4·6²/4 = 36, Zy = 6·4²/4 = 24, each 1.5 times W; axis 1 is Xg.
    rectangle(6, QStringLiteral("6"), QStringLiteral("4"), QStringLiteral("1"),
              QStringLiteral("1"));
    calculate();
    click(QStringLiteral("morePropertiesButton"));
    ASSERT_TRUE(panel()->isVisible());
    EXPECT_EQ(find<platform::Frame3D>(QStringLiteral("plasticPropertiesFrame"))->caption(),
              QStringLiteral("Propiedades Plásticas"));
    // The axis boxes hold section coordinates, not distances from the centre of gravity: the plate
    // spans y 1 to 7 and x 1 to 5, hence 4 and 3. The shape factors are Z/W, 36/24 and 24/16, both
    // 1.5.
    const std::pair<const char *, const char *> shown[] = {
        {"plasticAxisXBox", "4."},     {"plasticAxisYBox", "3."},     {"plasticModulusXBox", "36."},
        {"plasticModulusYBox", "24."}, {"plasticModulus1Box", "36."}, {"plasticModulus2Box", "24."},
        {"shapeFactorXBox", "1.5"},    {"shapeFactorYBox", "1.5"},    {"shapeFactor1Box", "1.5"},
        {"shapeFactor2Box", "1.5"}};
    for (const auto &[name, text] : shown)
        EXPECT_EQ(box(name), QString::fromLatin1(text)) << name;
    const std::pair<const char *, const char *> captions[]
        = {{"plasticAxisXCaption", "Eje Neutro Plástico x:"},
           {"plasticAxisYCaption", "Eje Neutro Plástico y:"},
           {"plasticModulusXCaption", "Mód. Plástico Zx:"},
           {"plasticModulus2Caption", "Mód. Plástico Z2:"},
           {"shapeFactorXCaption", "Factor de Forma x:"},
           {"shapeFactor2Caption", "Factor de Forma 2:"}};
    for (const auto &[name, text] : captions)
        EXPECT_EQ(find<QLabel>(QString::fromLatin1(name))->text(), QString::fromUtf8(text)) << name;
    // The same font and boxes as the values above them.
    EXPECT_EQ(find<QLineEdit>(QStringLiteral("shapeFactorXBox"))->font(),
              find<QLineEdit>(QStringLiteral("modulusXTopBox"))->font());
    EXPECT_EQ(find<QLineEdit>(QStringLiteral("shapeFactorXBox"))->size(),
              find<QLineEdit>(QStringLiteral("modulusXTopBox"))->size());
    // The grown panel still inside the window, its "Salir" below the plastic block.
    const QRect inWindow(panel()->mapTo(panel()->window(), QPoint()), panel()->size());
    // A widget's position is relative to its parent, so the panel's corner is mapped to the window
    // before the two rectangles are compared.
    EXPECT_TRUE(panel()->window()->rect().contains(inWindow));
    QWidget *plastic = find(QStringLiteral("plasticPropertiesFrame"));
    // y() grows downwards and is relative to the parent, so this comparison relies on the button
    // and the frame having the same parent.
    EXPECT_GE(find(QStringLiteral("propertiesCloseButton"))->y(), plastic->y() + plastic->height());
}

// A 12 x 2 flange on a 2 x 8 web: the plastic axis parallel to x halves the 40 cm² at
// y = 25/3, in the flange, above the centre of gravity (y = 7); the one parallel to y is the
// axis of symmetry, x = 6.
TEST_F(StrengthPropertiesTest, EjesPlasticosDrawsThePlasticAxesDashedInTheirOwnColour)
{
    // The flange covers y 8 to 10 with 24 cm², the web below it y 0 to 8 with 16 cm². Half of 40
    // is 20, so the axis needs 4 cm² more than the web: 4/12 = 1/3 into the flange, at 8 + 1/3 =
    // 25/3. The centre of gravity is at (24·9 + 16·4)/40 = 7.
    rectangle(7, QStringLiteral("12"), QStringLiteral("2"), QStringLiteral("0"),
              QStringLiteral("8"));
    rectangle(6, QStringLiteral("8"), QStringLiteral("2"), QStringLiteral("5"),
              QStringLiteral("0"));
    calculate();
    click(QStringLiteral("morePropertiesButton"));
    auto *check = find<QAbstractButton>(QStringLiteral("plasticAxesCheck"));
    EXPECT_EQ(check->text(), QStringLiteral("Ejes plásticos"));
    EXPECT_FALSE(check->isChecked());
    auto *alongX = window().findChild<platform::OverlayLine *>(QStringLiteral("plasticAxisXLine"));
    auto *alongY = window().findChild<platform::OverlayLine *>(QStringLiteral("plasticAxisYLine"));
    // findChild() returns null when no such line exists, so this has to stop the test before
    // either pointer is used.
    ASSERT_TRUE(alongX && alongY);
    EXPECT_FALSE(alongX->isVisible());

    check->click();
    ASSERT_TRUE(alongX->isVisible());
    ASSERT_TRUE(alongY->isVisible());
    const float scale = window().workspace().scale;
    EXPECT_EQ(alongX->from().y(), alongX->to().y()) << "level";
    // The expected place goes through the same scale as the drawing; one pixel of tolerance
    // absorbs rounding to the screen.
    EXPECT_NEAR(alongX->from().y(), core::screenY(25.0 / 3, scale), 1.0);
    EXPECT_EQ(alongY->from().x(), alongY->to().x()) << "upright";
    EXPECT_NEAR(alongY->from().x(), core::screenX(6.0, scale), 1.0);
    auto *principalX = window().findChild<platform::OverlayLine *>(QStringLiteral("Line6"));
    // Screen y grows downwards, so the smaller value is the higher line: 25/3 in the section
    // against 7.
    EXPECT_LT(alongX->from().y(), principalX->from().y()) << "above the centre of gravity";
    for (platform::OverlayLine *line : {alongX, alongY}) {
        EXPECT_EQ(line->style(), Qt::DashLine);
        EXPECT_EQ(line->colour(), kPlasticAxisColour);
        EXPECT_NE(line->colour(), principalX->colour());
    }

    check->click();
    EXPECT_FALSE(alongX->isVisible());
    EXPECT_FALSE(alongY->isVisible());

    // Drawn again, they go with the results they belong to.
    check->click();
    ASSERT_TRUE(alongX->isVisible());
    // The answers are queued before the click, because the questions come up while it is being
    // handled.
    fakes.messages.saveAnswers = {platform::SaveAnswer::Discard};
    fakes.messages.answers = {true};
    click(QStringLiteral("Command3D15"));
    EXPECT_FALSE(alongX->isVisible());
    EXPECT_FALSE(alongY->isVisible());
    // The box is cleared along with the lines; left ticked, it would claim axes that are no longer
    // drawn.
    EXPECT_FALSE(check->isChecked());
}

TEST_F(StrengthPropertiesTest, BothSidesOfAxis1ShowWhenTheyDiffer)
{
    // The L of a 1 x 6 and a 4 x 1 plate: W1 = J1/e1 with e1 = 15/sqrt 13 on one side and
    // 13/sqrt 13 on the other (J1 = 130/3): 10.42 and 12.02.
    rectangle(6, QStringLiteral("6"), QStringLiteral("1"), QStringLiteral("1"),
              QStringLiteral("1"));
    rectangle(7, QStringLiteral("4"), QStringLiteral("1"), QStringLiteral("2"),
              QStringLiteral("1"));
    calculate();
    // The plates share only the edge x = 2 from y 1 to 2, which has no area and so raises no
    // warning.
    EXPECT_TRUE(fakes.messages.texts().isEmpty()) << "the plates only meet";
    click(QStringLiteral("morePropertiesButton"));
    // Both boxes list the two sides in the same order, so the first modulus belongs to the first
    // distance: 43.33/4.16 = 10.42 and 43.33/3.61 = 12.02. The larger distance gives the smaller
    // modulus.
    EXPECT_EQ(box("modulus1Box"), QStringLiteral("10.42 / 12.02"));
    EXPECT_EQ(box("fibre1Box"), QStringLiteral("4.16 / 3.61"));
    // The centre of gravity lies at y = (6·4 + 4·1.5)/10 = 3 and the section spans y 1 to 7, which
    // leaves 4 above and 2 below.
    EXPECT_EQ(box("fibreTopBox"), QStringLiteral("4."));
    EXPECT_EQ(box("fibreBottomBox"), QStringLiteral("2."));
}

TEST_F(StrengthPropertiesTest, ANewSectionClosesThePanelWithTheResults)
{
    rectangle(6, QStringLiteral("6"), QStringLiteral("4"), QStringLiteral("1"),
              QStringLiteral("1"));
    calculate();
    click(QStringLiteral("morePropertiesButton"));
    // Checked first, since a panel that never opened would also pass the check at the end.
    ASSERT_TRUE(panel()->isVisible());
    // The section placed is given up.
    fakes.messages.saveAnswers = {platform::SaveAnswer::Discard};
    fakes.messages.answers = {true};
    click(QStringLiteral("Command3D15"));
    EXPECT_FALSE(find(QStringLiteral("Panel3D10"))->isVisible());
    EXPECT_FALSE(panel()->isVisible());
}

TEST_F(StrengthPropertiesTest, TakingAComponentBackClosesThePanelWithTheResults)
{
    rectangle(6, QStringLiteral("6"), QStringLiteral("4"), QStringLiteral("1"),
              QStringLiteral("1"));
    rectangle(6, QStringLiteral("6"), QStringLiteral("4"), QStringLiteral("8"),
              QStringLiteral("1"));
    calculate();
    click(QStringLiteral("morePropertiesButton"));
    ASSERT_TRUE(panel()->isVisible());
    // The first plate stays in place, but the figures were worked out for two plates and no longer
    // describe the section, so both the results and the panel have to go.
    click(QStringLiteral("undoButton"));
    EXPECT_FALSE(find(QStringLiteral("Panel3D10"))->isVisible());
    EXPECT_FALSE(panel()->isVisible());
}

TEST_F(StrengthPropertiesTest, TheWindowPrintClosesThePanelAndBringsOnlyTheResultsBack)
{
    rectangle(6, QStringLiteral("6"), QStringLiteral("4"), QStringLiteral("1"),
              QStringLiteral("1"));
    calculate();
    click(QStringLiteral("morePropertiesButton"));
    fakes.messages.answers = {false};
    click(QStringLiteral("Command3D35"));
    // The results are visible again after the print, whereas the strength panel stays closed until
    // its button is pressed again.
    EXPECT_TRUE(find(QStringLiteral("Panel3D10"))->isVisible());
    EXPECT_FALSE(panel()->isVisible());
}

TEST_F(StrengthPropertiesTest, DataSheetEndsWithTheStrengthBlockOnceCalculated)
{
    rectangle(6, QStringLiteral("6"), QStringLiteral("4"), QStringLiteral("1"),
              QStringLiteral("1"));
    // Prints the sheet and returns the row texts of the first document, or an empty list if none
    // was printed. Documents and answers are reset on each call, so the second printing does not
    // depend on the first.
    const auto printed = [this] {
        fakes.printer.documents.clear();
        fakes.messages.answers = {true};
        click(QStringLiteral("Command3D21"));
        QStringList texts;
        if (!fakes.printer.documents.isEmpty())
            for (const auto &row : fakes.printer.documents.at(0).rows)
                texts.append(row.text());
        return texts;
    };
    EXPECT_FALSE(printed().contains(QStringLiteral("Propiedades Resistentes:")))
        << "nothing calculated yet";
    calculate();
    const QStringList texts = printed();
    const qsizetype footer = texts.indexOf(QString::fromUtf8(print::kDataSheetFooter));
    // indexOf() gives -1 for a missing footer, and mid(footer + 1) would then silently read from
    // the top of the sheet.
    ASSERT_GE(footer, 0);
    // The block follows the footer directly: an empty row, the heading, then the first value.
    // mid() returns fewer rows if the sheet ends early, which makes the comparison fail.
    EXPECT_EQ(texts.mid(footer + 1, 3),
              (QStringList {QString(), QStringLiteral("Propiedades Resistentes:"),
                            QStringLiteral("Mto. Polar Jp:  104 ")}));
    // contains() on a string list compares whole rows, so the trailing space is part of what is
    // expected.
    EXPECT_TRUE(texts.contains(QStringLiteral("Mód. Resist. Wx sup:  24 ")));
}

TEST_F(StrengthPropertiesTest, DataSheetPrintsThePlasticBlockAfterTheStrengthBlock)
{
    // The 4 x 6 plate from (1, 1): Zx = 36 about y = 4, Zy = 24 about x = 3.
    rectangle(6, QStringLiteral("6"), QStringLiteral("4"), QStringLiteral("1"),
              QStringLiteral("1"));
    calculate();
    fakes.printer.documents.clear();
    fakes.messages.answers = {true};
    click(QStringLiteral("Command3D21"));
    ASSERT_FALSE(fakes.printer.documents.isEmpty());
    QStringList texts;
    for (const auto &row : fakes.printer.documents.at(0).rows)
        texts.append(row.text());
    const qsizetype strength = texts.indexOf(QStringLiteral("Propiedades Resistentes:"));
    const qsizetype plastic = texts.indexOf(QStringLiteral("Propiedades Plásticas:"));
    ASSERT_GE(strength, 0);
    // Covers a missing plastic heading as well: its index would be -1, below strength, which is at
    // least 0 here.
    ASSERT_GT(plastic, strength);
    EXPECT_EQ(texts.mid(plastic + 1, 4),
              (QStringList {QStringLiteral("Eje Neutro Plástico x:  4 "),
                            QStringLiteral("Eje Neutro Plástico y:  3 "),
                            QStringLiteral("Mód. Plástico Zx:  36 "),
                            QStringLiteral("Mód. Plástico Zy:  24 ")}));
    EXPECT_TRUE(texts.contains(QStringLiteral("Factor de Forma 2:  1.5 ")));
}

struct OverlapCase
{
    // Becomes the suffix of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char *name;
    // A plain function pointer, so the lambdas given for it cannot capture anything; they reach
    // the window only through the fixture passed in.
    void (*build)(StrengthPropertiesTest &);
    const char *message; // nullptr: none
};

// Adds the parameter through WithParamInterface rather than TestWithParam, because the fixture
// already brings in the GoogleTest base class and must not inherit it twice.
class OverlapWarning : public StrengthPropertiesTest,
                       public ::testing::WithParamInterface<OverlapCase>
{ };

TEST_P(OverlapWarning, IsToldOnceAfterTheResultsOnlyWhereMaterialOverlaps)
{
    GetParam().build(*this);
    calculate();
    // Asserted for the overlapping cases too: the warning accompanies the results and does not
    // hold them back.
    ASSERT_TRUE(find(QStringLiteral("Panel3D10"))->isVisible()) << "the results are shown";
    if (!GetParam().message)
        EXPECT_TRUE(fakes.messages.texts().isEmpty())
            << fakes.messages.texts().join(u'|').toStdString();
    else
        EXPECT_EQ(fakes.messages.texts(), QStringList {QString::fromUtf8(GetParam().message)});
}

INSTANTIATE_TEST_SUITE_P(
    Sections, OverlapWarning,
    ::testing::Values(
        // Plates 2 (x 1 ... 5, y 1 ... 3) and 3 (x 3.75 ... 7.75, y 2 ... 4) share 1.25 x 1.
        OverlapCase {"TwoPlates",
                     [](StrengthPropertiesTest &t) {
                         // Stands clear of the other two at x 10 to 14, y 10 to 12, so the message
                         // has to name 2 and 3, the numbers by order of placing.
                         t.rectangle(7, QStringLiteral("4"), QStringLiteral("2"),
                                     QStringLiteral("10"), QStringLiteral("10"));
                         t.rectangle(7, QStringLiteral("4"), QStringLiteral("2"),
                                     QStringLiteral("1"), QStringLiteral("1"));
                         t.rectangle(7, QStringLiteral("4"), QStringLiteral("2"),
                                     QStringLiteral("3.75"), QStringLiteral("2"));
                     },
                     "Atención: los componentes 2 y 3 se superponen (1.25 cm² en común); el área "
                     "común se cuenta dos veces."},
        // A hole of radius 1 centred on the plate's right edge: half of it removes air.
        OverlapCase {"HoleOutside",
                     [](StrengthPropertiesTest &t) {
                         t.rectangle(7, QStringLiteral("4"), QStringLiteral("2"),
                                     QStringLiteral("1"), QStringLiteral("1"));
                         // The disc reaches from x 4.5 to 5.5 while the plate ends at x = 5, so
                         // part of the hole lies where there is no material.
                         t.circle(QStringLiteral(".5"), QStringLiteral("5"), QStringLiteral("2"),
                                  true);
                     },
                     "Atención: el hueco 2 no está totalmente dentro del material."},
        // The second plate stands on the first, edge to edge; the hole is inside the first.
        OverlapCase {"TouchingAndHoleInside",
                     [](StrengthPropertiesTest &t) {
                         t.rectangle(7, QStringLiteral("6"), QStringLiteral("2"),
                                     QStringLiteral("1"), QStringLiteral("1"));
                         t.rectangle(6, QStringLiteral("4"), QStringLiteral("1"),
                                     QStringLiteral("3.5"), QStringLiteral("3"));
                         // The hole covers x 1 to 3 and y 1 to 2, flush with the plate's left and
                         // lower edges; touching an edge from within still counts as inside.
                         t.rectangle(7, QStringLiteral("2"), QStringLiteral("1"),
                                     QStringLiteral("1"), QStringLiteral("1"), true);
                     },
                     nullptr},
        // A disc on a plate, a second disc on the first: two findings.
        OverlapCase {"OneAndMore",
                     [](StrengthPropertiesTest &t) {
                         t.rectangle(7, QStringLiteral("4"), QStringLiteral("2"),
                                     QStringLiteral("1"), QStringLiteral("1"));
                         // The first finding is this disc with the plate, half of its area. The
                         // next disc, centred at x = 6, only touches the plate at x = 5 but
                         // overlaps this one, which is the second finding. The message details the
                         // first and merely counts the other.
                         t.circle(QStringLiteral("1"), QStringLiteral("5"), QStringLiteral("2"));
                         t.circle(QStringLiteral("1"), QStringLiteral("6"), QStringLiteral("2"));
                     },
                     "Atención: los componentes 1 y 2 se superponen (1.57 cm² en común); el área "
                     "común se cuenta dos veces, y 1 más."}),
    [](const ::testing::TestParamInfo<OverlapCase> &info) { return info.param.name; });

} // namespace
} // namespace sorvelia::ui::testing
