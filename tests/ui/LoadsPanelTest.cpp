// SPDX-License-Identifier: GPL-3.0-or-later
// "Cargas" and its panel on the real Main window: the loads typed, the stresses, the neutral axis
// and the kern shown in the panel and on the work table, σ at the pointer, and what closes it.
#include "ui/TALVIN/LoadsPanel.h"

#include "UiFixture.h"
#include "assembly/PracticeCheck.h"
#include "assembly/SectionLoads.h"
#include "core/SectionCalculation.h"
#include "core/SectionList.h"
#include "platform/Canvas.h"
#include "platform/OverlayItem.h"
#include "platform/Panel3D.h"
#include "ui/TALVIN/PracticePanel.h"
#include "ui/TALVIN/ResultsPanel.h"
#include "ui/TALVIN/WorkTable.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>

namespace sorvelia::ui::testing {
namespace {

// A 2 × 6 plate upright from (1, 1) on a 10 × 10 table: A = 12, G = (2, 4), Jx = 36, Jy = 4.
class LoadsPanelTest : public UiFixture
{
public:
    // Leaves each test with the plate placed and its results calculated, which is the state in
    // which the loads button can be used. The order matters: the work table needs its size before
    // a component can be placed, and the section must exist before the calculator runs.
    void SetUp() override
    {
        UiFixture::SetUp();
        // hasFocus() is true only inside the active window, so the focus checks of these tests
        // would fail without this wait.
        window().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
        acceptSize(QStringLiteral("10"), QStringLiteral("10"));
        click(QStringLiteral("Command3D1(6)"));
        // Text11 takes the height and Text39 the width, then Text9 and Text10 the position. That
        // gives Jx = 2·6³/12 = 36 and Jy = 6·2³/12 = 4, the values the expected stresses rest on.
        type(QStringLiteral("Text11"), QStringLiteral("6"));
        type(QStringLiteral("Text39"), QStringLiteral("2"));
        type(QStringLiteral("Text9"), QStringLiteral("1"));
        type(QStringLiteral("Text10"), QStringLiteral("1"));
        QTest::keyClick(find(QStringLiteral("Text10")), Qt::Key_Return);
        click(QStringLiteral("Command3D4"));
        click(QStringLiteral("Command3D14"));
        // Later checks compare the complete list of messages, so whatever the preparation may have
        // shown is dropped here.
        fakes.messages.clear();
    }

    QWidget *panel() { return find(QStringLiteral("loadsPanel")); }
    QString label(const char *name) { return find<QLabel>(QString::fromLatin1(name))->text(); }
    template<typename T> T *overlay(const char *name)
    {
        // The overlays are children of the canvas. findChild matches the type as well as the name,
        // so asking for the wrong overlay class gives null even when the name is right.
        return window().workTable()->picture()->findChild<T *>(QString::fromLatin1(name));
    }

    // Fills the three boxes and accepts them in one go. The values stay text, so that a test can
    // choose the decimal comma or the point and can pass numbers that are out of range.
    void load(const QString &n, const QString &mx, const QString &my)
    {
        type(QStringLiteral("axialLoadBox"), n);
        type(QStringLiteral("momentXBox"), mx);
        type(QStringLiteral("momentYBox"), my);
        click(QStringLiteral("loadsAcceptButton"));
    }

    // The pointer over the point (x, y) cm of the work table.
    void pointAt(double x, double y)
    {
        const float scale = window().workspace().scale;
        const QPoint twips(int(std::lround(core::screenX(x, scale))),
                           int(std::lround(core::screenY(y, scale))));
        // Dividing by 15 turns twips into pixels and rounds to a whole one. The pointer may
        // therefore stand a few twips away from the point asked for, and exact comparisons must
        // start from the position the canvas reports.
        QTest::mouseMove(window().workTable()->picture(), twips / 15);
    }
};

// N = 120 kN, Mx = 1.2 kN·m, My = −0.2 kN·m: σ = 100 + 33.33·(y − 4) − 50·(x − 2) MPa: 250 at
// (1, 7), −50 at (3, 1), and σ = 0 along y = 1.5·x − 3 from G, 56.31° from x.
TEST_F(LoadsPanelTest, CargasShowsTheStressesAndTheNeutralAxis)
{
    // The units explain the figures: 120 kN over 12 cm² is 10 kN/cm², or 100 MPa. Mx = 120 kN·cm
    // over Jx = 36 gives 33.33 MPa per cm of height, and My = −20 kN·cm over Jy = 4 gives −50 MPa
    // per cm of width. At (1, 7) that adds up to 100 + 100 + 50 = 250.
    auto *button = find<QAbstractButton>(QStringLiteral("loadsButton"));
    ASSERT_TRUE(button->isVisible());
    EXPECT_EQ(button->toolTip(), QStringLiteral("Cargas"));
    button->click();
    ASSERT_TRUE(panel()->isVisible());
    EXPECT_EQ(find<platform::Frame3D>(QStringLiteral("loadsFrame"))->caption(),
              QStringLiteral("Cargas y Tensiones"));
    EXPECT_TRUE(find(QStringLiteral("axialLoadBox"))->hasFocus());
    // The panel is open but no loads were accepted yet, so there is no axis to draw.
    EXPECT_FALSE(overlay<platform::OverlayLine>("neutralAxisLine")->isVisible());

    // Typed with decimal commas; the comparison below shows that they are read as 1.2 and −0.2.
    load(QStringLiteral("120"), QStringLiteral("1,2"), QStringLiteral("-0,2"));
    EXPECT_TRUE(fakes.messages.texts().isEmpty());
    EXPECT_EQ(window().workspace().loads, (core::Loads {120, 1.2, -0.2}));
    EXPECT_EQ(label("sigmaMaxLabel"), QStringLiteral("σ máx = 250.00 MPa"));
    EXPECT_EQ(label("sigmaMaxPointLabel"), QStringLiteral("en (1.00; 7.00) cm"));
    // The minus sign is U+2212, not the hyphen of the keyboard, so a plain "-50.00" would not
    // match.
    EXPECT_EQ(label("sigmaMinLabel"), QStringLiteral("σ mín = \u221250.00 MPa"));
    EXPECT_EQ(label("sigmaMinPointLabel"), QStringLiteral("en (3.00; 1.00) cm"));
    EXPECT_TRUE(label("neutralAxisLabel").contains(QStringLiteral("y = 1.50·x \u2212 3.00")))
        << label("neutralAxisLabel").toStdString();
    EXPECT_TRUE(label("neutralAxisLabel").contains(QStringLiteral("56.31°")));
    // The diagram holds an optional pair, the minimum first and the maximum second. It is unpacked
    // only after the ASSERT, since reading an empty optional is undefined.
    const auto diagram = find<StressDiagram>(QStringLiteral("stressDiagram"))->stresses();
    ASSERT_TRUE(diagram);
    EXPECT_NEAR(diagram->first, -50, 1e-9);
    EXPECT_NEAR(diagram->second, 250, 1e-9);

    auto *axis = overlay<platform::OverlayLine>("neutralAxisLine");
    ASSERT_TRUE(axis->isVisible());
    EXPECT_EQ(axis->colour(), kNeutralAxisColour);
    // Both ends on the line: in twips, y grows downwards.
    const float scale = window().workspace().scale;
    for (const QPoint end : {axis->from(), axis->to()}) {
        const double x = (end.x() - core::kOriginX) / scale, y = (core::kOriginY - end.y()) / scale;
        // The equation is written from G = (2, 4), so both coordinates are shifted before they are
        // compared. The tolerance is 3 twips turned into centimetres, enough for ends rounded to
        // whole twips.
        EXPECT_NEAR(y - 4, 1.5 * (x - 2) - 3, 3.0 / scale);
    }
    // The tinted side is the one in tension: it holds the top left corner (1, 7), not (3, 1).
    auto *tension = overlay<platform::OverlayPolygon>("tensileSideTint");
    ASSERT_TRUE(tension->isVisible());
    const QPolygon tinted(tension->points().toVector());
    const auto at = [scale](double x, double y) {
        return QPoint(int(core::screenX(x, scale)), int(core::screenY(y, scale)));
    };
    // These two corners carry the extreme stresses, 250 and −50 MPa, so a tint laid on the wrong
    // side of the axis fails both checks.
    EXPECT_TRUE(tinted.containsPoint(at(1, 7), Qt::OddEvenFill));
    EXPECT_FALSE(tinted.containsPoint(at(3, 1), Qt::OddEvenFill));

    click(QStringLiteral("loadsCloseButton"));
    EXPECT_FALSE(panel()->isVisible());
    EXPECT_FALSE(axis->isVisible());
    EXPECT_FALSE(tension->isVisible());
    EXPECT_TRUE(window().workspace().loads) << "closing keeps the loads";
}

// Enter moves on from the empty moment boxes too, unlike in the component panels, where an empty
// box keeps the focus. With N = 64 alone the stress is 64/12 = 5.333 kN/cm², or 53.33 MPa, at both
// extremes.
TEST_F(LoadsPanelTest, EnterMovesOnAndAnEmptyBoxIsZero)
{
    click(QStringLiteral("loadsButton"));
    type(QStringLiteral("axialLoadBox"), QStringLiteral("64"));
    QTest::keyClick(find(QStringLiteral("axialLoadBox")), Qt::Key_Return);
    ASSERT_TRUE(find(QStringLiteral("momentXBox"))->hasFocus());
    QTest::keyClick(find(QStringLiteral("momentXBox")), Qt::Key_Return);
    ASSERT_TRUE(find(QStringLiteral("momentYBox"))->hasFocus());
    QTest::keyClick(find(QStringLiteral("momentYBox")), Qt::Key_Return);
    ASSERT_TRUE(find(QStringLiteral("loadsAcceptButton"))->hasFocus());
    // The last Enter only brings the focus to the button; the loads are accepted by this separate
    // click.
    click(QStringLiteral("loadsAcceptButton"));
    EXPECT_EQ(window().workspace().loads, (core::Loads {64, 0, 0}));
    EXPECT_EQ(label("sigmaMaxLabel"), QStringLiteral("σ máx = 53.33 MPa"));
    EXPECT_EQ(label("sigmaMinLabel"), QStringLiteral("σ mín = 53.33 MPa"));
    // With both moments zero the stress is the same everywhere and is never zero, so a text takes
    // the place of the equation and no line is drawn.
    EXPECT_EQ(label("neutralAxisLabel"), QStringLiteral("Tensión uniforme: no hay eje neutro"));
    EXPECT_FALSE(overlay<platform::OverlayLine>("neutralAxisLine")->isVisible());
}

TEST_F(LoadsPanelTest, ValuesBeyondTheRangeAreRefusedWithNothingChanged)
{
    click(QStringLiteral("loadsButton"));
    load(QStringLiteral("10"), QStringLiteral("1"), QStringLiteral("0"));
    // Valid loads are accepted first, so that a refusal can be told apart from loads that were
    // simply never set.
    const std::optional<core::Loads> before = window().workspace().loads;
    // No float holds 1e39 kN; 1e38 kN·m is one, but not the stresses it gives.
    for (const auto &[n, mx] : {std::pair {QStringLiteral("1e39"), QStringLiteral("1")},
                                std::pair {QStringLiteral("1"), QStringLiteral("1e38")}}) {
        // Each round expects exactly one message, so the one from the round before must go.
        fakes.messages.clear();
        // The second pair passes as input and fails on its result: 1e38 kN·m is 1e40 kN·cm, and
        // 1e40·3/36 is about 8e38 kN/cm², above the largest float of about 3.4e38.
        load(n, mx, QStringLiteral("0"));
        EXPECT_EQ(fakes.messages.texts(), QStringList {QString::fromUtf8(core::kOutOfRangeMessage)})
            << n.toStdString();
        EXPECT_EQ(window().workspace().loads, before);
        // The focus goes to the axial load box in both rounds, even when the moment is the value
        // that cannot be used.
        EXPECT_TRUE(find(QStringLiteral("axialLoadBox"))->hasFocus());
    }
}

// The kern of the plate is the rhombus of half-diagonals 1/3 and 1 about G: a force at
// (0.1, 0.5) from G lies inside it (0.3 + 0.5 < 1), one at (0.2, 0.5) outside (0.6 + 0.5 > 1).
TEST_F(LoadsPanelTest, AnEccentricForceShowsItsMomentsItsPointAndItsPlaceAgainstTheKern)
{
    click(QStringLiteral("loadsButton"));
    // setChecked() emits toggled but not clicked, so the eccentricity boxes must appear on the
    // change of state itself.
    find<QAbstractButton>(QStringLiteral("eccentricLoadCheck"))->setChecked(true);
    ASSERT_TRUE(find(QStringLiteral("eccentricityXBox"))->isVisible());
    type(QStringLiteral("axialLoadBox"), QStringLiteral("-60"));
    type(QStringLiteral("eccentricityXBox"), QStringLiteral("0,1"));
    type(QStringLiteral("eccentricityYBox"), QStringLiteral("0,5"));
    QTest::keyClick(find(QStringLiteral("eccentricityYBox")), Qt::Key_Return);
    click(QStringLiteral("loadsAcceptButton"));
    // The eccentricities are in cm and the moments in kN·m: −60 · 0.005 m = −0.3 about x, and −60
    // · 0.001 m = −0.06 about y.
    EXPECT_EQ(find<QLineEdit>(QStringLiteral("momentXBox"))->text(), QStringLiteral("-0.3"));
    EXPECT_EQ(find<QLineEdit>(QStringLiteral("momentYBox"))->text(), QStringLiteral("-0.06"));
    // The force alone gives −50 MPa, and the moments add at most 25 + 15 = 40 at a corner. The
    // highest stress is −10 MPa, so the whole plate stays in compression.
    EXPECT_EQ(label("kernPlaceLabel"),
              QStringLiteral("La carga está dentro del núcleo central: toda la sección trabaja "
                             "a compresión"));
    auto *marker = overlay<platform::OverlayShape>("loadPointMarker");
    ASSERT_TRUE(marker->isVisible());
    const float scale = window().workspace().scale;
    // The marker stands at G plus the eccentricity, (2 + 0.1, 4 + 0.5), not at the eccentricity
    // measured from the origin of the table.
    EXPECT_NEAR(marker->geometry().center().x(), core::screenX(2.1, scale), 2);
    EXPECT_NEAR(marker->geometry().center().y(), core::screenY(4.5, scale), 2);

    // Only ex changes; N and ey keep what was typed. The moment about y doubles, so the most
    // favoured corner reaches −50 + 25 + 30 = 5 MPa. Part of the plate is now in tension and the
    // neutral axis crosses it.
    type(QStringLiteral("eccentricityXBox"), QStringLiteral("0,2"));
    click(QStringLiteral("loadsAcceptButton"));
    EXPECT_TRUE(label("kernPlaceLabel").contains(QStringLiteral("fuera del núcleo central")));
    EXPECT_TRUE(overlay<platform::OverlayLine>("neutralAxisLine")->isVisible());
}

TEST_F(LoadsPanelTest, NucleoCentralDrawsTheKernUntilThePanelCloses)
{
    click(QStringLiteral("loadsButton"));
    auto *kern = overlay<platform::OverlayPolygon>("kernOutline");
    EXPECT_FALSE(kern->isVisible());
    click(QStringLiteral("kernButton"));
    ASSERT_TRUE(kern->isVisible()) << "the kern needs no loads";
    const QList<QPoint> points = kern->points();
    // One point for each corner of the rhombus; the first is not repeated to close the outline.
    ASSERT_EQ(points.size(), 4);
    const QRect box = QPolygon(points.toVector()).boundingRect();
    const float scale = window().workspace().scale;
    // The half-diagonals are Jy/(A·1) = 4/12 = 1/3 cm across and Jx/(A·3) = 36/36 = 1 cm up, so
    // the box around the kern is 2/3 by 2 cm. QRect counts both edge points in its width and
    // height, which the tolerance of 2 absorbs.
    EXPECT_NEAR(box.width(), 2.0 / 3.0 * scale, 2);
    EXPECT_NEAR(box.height(), 2.0 * scale, 2);
    EXPECT_NEAR(box.center().x(), core::screenX(2, scale), 2);
    EXPECT_NEAR(box.center().y(), core::screenY(4, scale), 2);
    click(QStringLiteral("loadsCloseButton"));
    EXPECT_FALSE(kern->isVisible());
}

TEST_F(LoadsPanelTest, ThePointerReadsTheStressOverTheMaterialOnly)
{
    click(QStringLiteral("loadsButton"));
    load(QStringLiteral("120"), QStringLiteral("1.2"), QStringLiteral("-0.2"));
    auto *stress = find<QLabel>(QStringLiteral("pointerStressLabel"));
    platform::Canvas *picture = window().workTable()->picture();
    // Records the position in twips that the canvas reports for each move, so the expected stress
    // is worked out from the same point the panel receives.
    QSignalSpy moved(picture, &platform::Canvas::mouseMoved);
    const float scale = window().workspace().scale;
    // σ = 100 + 33.33·(y − 4) − 50·(x − 2) where the pointer is, to the twip it reads.
    const auto expected = [&] {
        // takeLast() removes the entry it returns, so every call of expected() needs a pointer
        // move of its own before it.
        const QPoint twips = moved.takeLast().at(0).toPoint();
        const double x = (twips.x() - core::kOriginX) / scale;
        const double y = (core::kOriginY - twips.y()) / scale;
        return QString::fromStdString(
            assembly::pointerStressText(100 + 100.0 / 3.0 * (y - 4) - 50 * (x - 2)));
    };
    pointAt(1.5, 6.5); // about 208 MPa
    EXPECT_TRUE(stress->isVisible());
    EXPECT_EQ(stress->text(), expected());
    // Only the first digits are compared, because rounding the pointer to a pixel shifts the
    // stress a little around 208.33.
    EXPECT_TRUE(stress->text().startsWith(QStringLiteral("σ = 20")));
    pointAt(2.5, 1.5); // about −8 MPa
    EXPECT_EQ(stress->text(), expected());
    EXPECT_TRUE(stress->text().startsWith(QStringLiteral("σ = \u2212")));
    // The plate covers x from 1 to 3 and y from 1 to 7, so (6, 6) is on the work table but outside
    // the material.
    pointAt(6, 6);
    EXPECT_FALSE(stress->isVisible()) << "over air";
    // Brings the pointer back over the material. After the move over air the label is already
    // hidden, and closing the panel would prove nothing.
    pointAt(1.5, 6.5);
    click(QStringLiteral("loadsCloseButton"));
    EXPECT_FALSE(stress->isVisible());
    // A slightly different point, so that the pointer really moves while the panel is closed.
    pointAt(1.6, 6.5);
    EXPECT_FALSE(stress->isVisible()) << "only while the panel is open";
}

// A change of the section takes the results away, and the panel with them: nothing of the old
// stresses stays on the work table.
TEST_F(LoadsPanelTest, AChangedSectionClosesThePanel)
{
    click(QStringLiteral("loadsButton"));
    load(QStringLiteral("120"), QStringLiteral("1.2"), QStringLiteral("-0.2"));
    // The kern is switched on as well, so that each kind of drawing is on the table when the
    // section changes.
    click(QStringLiteral("kernButton"));
    // Places a circle through its own panel, as a user would, while the loads panel is still open.
    click(QStringLiteral("Command3D1(0)"));
    type(QStringLiteral("Text57"), QStringLiteral("1"));
    type(QStringLiteral("Text56"), QStringLiteral("6"));
    type(QStringLiteral("Text58"), QStringLiteral("6"));
    QTest::keyClick(find(QStringLiteral("Text58")), Qt::Key_Return);
    click(QStringLiteral("Command3D34"));
    EXPECT_FALSE(panel()->isVisible());
    EXPECT_FALSE(overlay<platform::OverlayLine>("neutralAxisLine")->isVisible());
    EXPECT_FALSE(overlay<platform::OverlayPolygon>("kernOutline")->isVisible());
    EXPECT_FALSE(overlay<platform::OverlayPolygon>("tensileSideTint")->isVisible());
    EXPECT_TRUE(window().workspace().loads) << "the loads stay on the section";
}

// The results panel and the loads panel take turns. Command3D14 closes the loads panel even though
// the section has not changed, and the neutral axis goes with it.
TEST_F(LoadsPanelTest, TheCalculatorShowsTheResultsInPlaceOfThePanel)
{
    click(QStringLiteral("loadsButton"));
    load(QStringLiteral("120"), QStringLiteral("1.2"), QStringLiteral("-0.2"));
    click(QStringLiteral("Command3D14"));
    EXPECT_FALSE(panel()->isVisible());
    EXPECT_TRUE(window().resultsPanel()->panel()->isVisible());
    EXPECT_FALSE(overlay<platform::OverlayLine>("neutralAxisLine")->isVisible());
}

TEST_F(LoadsPanelTest, TheLoadsAreSavedAndOpenedWithTheSection)
{
    click(QStringLiteral("loadsButton"));
    load(QStringLiteral("120"), QStringLiteral("15,5"), QStringLiteral("-3"));
    const QString path = QDir(fakes.files.root()).filePath(QStringLiteral("cargada.sorvelia"));
    // The fake file chooser answers from this list, so the path must be in it before the save
    // button is clicked.
    fakes.fileChooser.savePaths = {path};
    click(QStringLiteral("saveSectionButton"));
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // Read back from the disk and not from the workspace, so these checks cover what was really
    // written: the loads key, and 15.5 with a decimal point although it was typed with a comma.
    const QByteArray bytes = saved.readAll();
    EXPECT_TRUE(bytes.contains("\"cargas\"")) << bytes.toStdString();
    EXPECT_TRUE(bytes.contains("\"Mx\": 15.5")) << bytes.toStdString();

    // A changed load is unsaved work: opening asks about it first.
    click(QStringLiteral("loadsButton"));
    // Three values that all differ from the saved ones, so that the comparison after opening can
    // only pass if the file replaced them.
    load(QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"));
    fakes.fileChooser.openPaths = {path};
    // Discard lets the opening go ahead. The answer is set before the click, because the question
    // comes up while the click is being handled.
    fakes.messages.saveAnswers = {platform::SaveAnswer::Discard};
    fakes.messages.clear();
    click(QStringLiteral("openSectionButton"));
    ASSERT_EQ(fakes.messages.texts().size(), 1) << "the question about the unsaved loads";
    EXPECT_EQ(window().workspace().loads, (core::Loads {120, 15.5, -3}));
    // The results are calculated again before the loads panel is opened on the section just read.
    click(QStringLiteral("Command3D14"));
    click(QStringLiteral("loadsButton"));
    EXPECT_EQ(find<QLineEdit>(QStringLiteral("momentXBox"))->text(), QStringLiteral("15.5"));
}

// Loads are one command of the section: undone and redone from the button and the keys, with
// the panel and the drawing following, and the results staying shown.
TEST_F(LoadsPanelTest, TheLoadsAreUndoneAndRedone)
{
    click(QStringLiteral("loadsButton"));
    load(QStringLiteral("120"), QStringLiteral("1,2"), QStringLiteral("-0,2"));
    // Each accepted set of loads is a step of its own. Undoing goes from −60 back to 120 and then
    // to no loads at all, and redoing walks the same steps forward.
    load(QStringLiteral("-60"), QStringLiteral("0"), QStringLiteral("0"));
    ASSERT_EQ(window().workspace().loads, (core::Loads {-60, 0, 0}));
    auto *undo = find<QAbstractButton>(QStringLiteral("undoButton"));
    EXPECT_EQ(undo->toolTip(), QStringLiteral("Deshacer: cambiar las cargas"));

    undo->click();
    EXPECT_EQ(window().workspace().loads, (core::Loads {120, 1.2, -0.2}));
    EXPECT_TRUE(panel()->isVisible());
    // The boxes follow the undo as well, and show the stored value with a point although 1,2 was
    // typed.
    EXPECT_EQ(find<QLineEdit>(QStringLiteral("momentXBox"))->text(), QStringLiteral("1.2"));
    EXPECT_EQ(label("sigmaMaxLabel"), QStringLiteral("σ máx = 250.00 MPa"));
    EXPECT_TRUE(overlay<platform::OverlayLine>("neutralAxisLine")->isVisible());
    EXPECT_TRUE(window().workspace().hasResults);

    // Sent to the window and not to a box, since a QLineEdit has an undo of its own on the same
    // keys.
    QTest::keyClick(&window(), Qt::Key_Z, Qt::ControlModifier);
    // The state before the first command is an empty optional, which is not the same as loads of
    // zero; the box is therefore empty and does not show 0.
    EXPECT_EQ(window().workspace().loads, std::nullopt);
    EXPECT_TRUE(find<QLineEdit>(QStringLiteral("axialLoadBox"))->text().isEmpty());
    EXPECT_FALSE(overlay<platform::OverlayLine>("neutralAxisLine")->isVisible());

    QTest::keyClick(&window(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(window().workspace().loads, (core::Loads {120, 1.2, -0.2}));
    // Ctrl+Shift+Z redoes just like Ctrl+Y.
    QTest::keyClick(&window(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(window().workspace().loads, (core::Loads {-60, 0, 0}));
    // −60/12 is −5 kN/cm², or −50 MPa, in the whole section, so even the maximum is negative.
    EXPECT_EQ(label("sigmaMaxLabel"), QStringLiteral("σ máx = \u221250.00 MPa"));
}

// With "Carga excéntrica" the moment boxes are read-only and show the force times its point,
// never what was typed in them before (the monkey typed "inf" there).
TEST_F(LoadsPanelTest, TheEccentricForceShowsItsEquivalentMomentsOnly)
{
    click(QStringLiteral("loadsButton"));
    type(QStringLiteral("momentXBox"), QStringLiteral("inf"));
    type(QStringLiteral("momentYBox"), QStringLiteral("nan"));
    type(QStringLiteral("axialLoadBox"), QStringLiteral("-100"));
    find<QAbstractButton>(QStringLiteral("eccentricLoadCheck"))->click();
    auto *mx = find<QLineEdit>(QStringLiteral("momentXBox"));
    auto *my = find<QLineEdit>(QStringLiteral("momentYBox"));
    EXPECT_TRUE(mx->isReadOnly());
    // Both eccentricity boxes are still empty and count as zero. In floating point −100 · 0 is −0,
    // but the box must show a plain "0".
    EXPECT_EQ(mx->text(), QStringLiteral("0"));
    EXPECT_EQ(my->text(), QStringLiteral("0"));
    QLineEdit *ey = find<QLineEdit>(QStringLiteral("eccentricityYBox"));
    ey->setFocus();
    // No accept click follows: the moments are worked out again while the eccentricity is being
    // typed.
    QTest::keyClicks(ey, QStringLiteral("2"));
    EXPECT_EQ(mx->text(), QStringLiteral("-2")) << "N · ey = −100 kN · 0.02 m";
    QLineEdit *n = find<QLineEdit>(QStringLiteral("axialLoadBox"));
    n->setFocus();
    // With the old text selected, the first key replaces it; otherwise the digits would be added
    // to −100.
    n->selectAll();
    QTest::keyClicks(n, QStringLiteral("1e39"));
    EXPECT_TRUE(mx->text().isEmpty()) << "a force beyond the range: no moment shown";
}

TEST_F(LoadsPanelTest, TheDataSheetPrintsTheLoadsBlockLast)
{
    click(QStringLiteral("loadsButton"));
    load(QStringLiteral("120"), QStringLiteral("1.2"), QStringLiteral("-0.2"));
    // Only the sheet printed by the click below may be in the list, because the rows are read from
    // its first document.
    fakes.printer.documents.clear();
    fakes.messages.answers = {true};
    click(QStringLiteral("Command3D21"));
    ASSERT_FALSE(fakes.printer.documents.isEmpty());
    QStringList texts;
    for (const auto &row : fakes.printer.documents.at(0).rows)
        texts.append(row.text());
    // indexOf() gives −1 for a missing row, so the two ASSERTs below check that both headings
    // exist as well as their order.
    const qsizetype plastic = texts.indexOf(QStringLiteral("Propiedades Plásticas:"));
    const qsizetype loads = texts.indexOf(QStringLiteral("Cargas y Tensiones:"));
    ASSERT_GT(plastic, 0);
    ASSERT_GT(loads, plastic);
    // mid() takes everything up to the end of the sheet, so one extra row after the block would
    // fail too. Numbers are printed differently from the panel: −0.2 appears as "-.2 ", and a
    // positive value has a space where the sign would be. Only the neutral axis row keeps the two
    // decimals and the U+2212 minus.
    EXPECT_EQ(texts.mid(loads + 1),
              (QStringList {QStringLiteral("N [kN]:  120 "), QStringLiteral("Mx [kN·m]:  1.2 "),
                            QStringLiteral("My [kN·m]: -.2 "),
                            QStringLiteral("σ máx. [MPa]:  250  en x=  1  y=  7 "),
                            QStringLiteral("σ mín. [MPa]: -50  en x=  3  y=  1 "),
                            QStringLiteral("Eje neutro:  y = 1.50·x \u2212 3.00 (x, y desde G), "
                                           "56.31° con x")}))
        << texts.mid(loads + 1).join(u'|').toStdString();
}

// In practice mode a section with loads asks for σ max and σ min as well, with their hints; one
// without loads does not.
TEST_F(LoadsPanelTest, PracticeModeChecksTheStressesOfALoadedSection)
{
    click(QStringLiteral("practiceModeButton"));
    // In practice mode the calculator button opens the practice panel, where the answers are asked
    // for.
    click(QStringLiteral("Command3D14"));
    auto *sigmaMax = find<QLineEdit>(QStringLiteral("practiceAnswer(SigmaMax)"));
    auto *sigmaMin = find<QLineEdit>(QStringLiteral("practiceAnswer(SigmaMin)"));
    ASSERT_TRUE(find(QStringLiteral("practicePanel"))->isVisible());
    EXPECT_FALSE(sigmaMax->isVisible());
    // Enter from the last of the other boxes goes on to "Comprobar".
    QLineEdit *last = window().practicePanel()->answerBoxes().back();
    last->setFocus();
    QTest::keyClick(last, Qt::Key_Return);
    EXPECT_TRUE(find(QStringLiteral("practiceCheckButton"))->hasFocus());

    // Set directly on the workspace without passing through the loads panel, so the calculator has
    // to be clicked again before the two stress boxes appear.
    assembly::setLoads(writableWorkspace(), core::Loads {120, 1.2, -0.2});
    click(QStringLiteral("Command3D14"));
    ASSERT_TRUE(sigmaMax->isVisible());
    last->setFocus();
    QTest::keyClick(last, Qt::Key_Return);
    EXPECT_TRUE(sigmaMax->hasFocus());
    // σ max 250, σ min −50; the moments taken in kN·cm give 100 + 1 + 0.5 and 100 − 1.5.
    type(QStringLiteral("practiceAnswer(SigmaMax)"), QStringLiteral("250,0"));
    // This wrong answer is chosen to match one mistake: 1.2·3/36 = 0.1 kN/cm² is 1 MPa and 0.2·1/4
    // = 0.05 is 0.5 MPa, so the minimum comes out as 98.5 instead of −50. The hint must then be
    // the one about the units of the moments.
    type(QStringLiteral("practiceAnswer(SigmaMin)"), QStringLiteral("98,5"));
    click(QStringLiteral("practiceCheckButton"));
    EXPECT_EQ(sigmaMax->property("practiceMark").toString(), QStringLiteral("right"));
    EXPECT_EQ(sigmaMin->property("practiceMark").toString(), QStringLiteral("wrong"));
    EXPECT_EQ(find<QLabel>(QStringLiteral("practiceHint(SigmaMin)"))->text(),
              QString::fromUtf8(assembly::kHintMomentUnits));
    // Every row still above "Comprobar".
    EXPECT_LT(sigmaMin->geometry().bottom(),
              find(QStringLiteral("practiceCheckButton"))->geometry().top());
}

} // namespace
} // namespace sorvelia::ui::testing
