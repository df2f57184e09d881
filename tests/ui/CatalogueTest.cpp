// SPDX-License-Identifier: GPL-3.0-or-later
#include "UiFixture.h"
#include "platform/Button3D.h"
#include "platform/Grid.h"
#include "platform/Palette.h"
#include "platform/Twips.h"
#include "ui/Controls.h"
#include "ui/TALVIN/CatalogueController.h"

#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QSvgRenderer>
#include <QSvgWidget>
#include <QTableWidget>

using namespace sorvelia;
using namespace sorvelia::ui;
using platform::Palette;
using sorvelia::ui::testing::UiFixture;

namespace {

// Drives the profile catalogue as a student would, with clicks, double clicks and pointer moves,
// and checks what the widgets then show. The path runs from the book button, which opens the grid,
// through a family button, which fills it, to a double click on a row, which opens a card with
// text lines and a drawing. The grid's texts serve as the expected values for the card. The
// controller's shown family outlasts the closing of the panel, and several tests depend on that.
// The view opened from a kind's picture is queued, so those tests must let the event loop run
// before they look at the grid.
const QColor kCardColour = Palette::fromBgr(0x00C0E0FF);

// The order matters: the place in the list, counted from one, is the family's number. Command3D22
// stands fourth and shows family 4, Command3D43 stands seventh and shows family 7.
const QStringList kFamilyButtons = {
    QStringLiteral("Command3D11"), QStringLiteral("Command3D12"), QStringLiteral("Command3D17"),
    QStringLiteral("Command3D22"), QStringLiteral("Command3D18"), QStringLiteral("Command3D36"),
    QStringLiteral("Command3D43"),
};

// Widgets are looked up by name at each use and not kept, so no helper holds a pointer from before
// the window was made.
class CatalogueTest : public UiFixture
{
protected:
    platform::Grid *grid() { return find<platform::Grid>(QStringLiteral("Grid4")); }
    QLabel *line(int n) { return find<QLabel>(indexedName(QStringLiteral("Label30"), n)); }
    QWidget *picture(int n) { return find(indexedName(QStringLiteral("Picture2"), n)); }
    // Zero until a family has been shown, then 1 to 7.
    int shownFamily() { return window().catalogue()->state().shownFamily; }

    // The buttons whose caption is green; the others must be black.
    QStringList greenButtons()
    {
        QStringList green;
        for (const QString &name : kFamilyButtons) {
            const QColor colour = find<platform::Button3D>(name)->captionColour();
            // A caption that is neither green nor black fails the test that asked, but the loop
            // goes on, so the list returned is still complete.
            if (colour == Palette::colour(2))
                green << name;
            else
                EXPECT_EQ(colour, Palette::colour(0)) << name.toStdString();
        }
        return green;
    }

    void openWithBook() { click(QStringLiteral("Command3D7")); }

    // Rows and columns count from 1 as in Grid, where row 0 and column 0 hold the headings. The
    // table's model has no headings among its cells, so cell (5, 3) is index (4, 2) there.
    void doubleClickCell(int row, int col)
    {
        QTableWidget *table = grid()->table();
        const QModelIndex cell = table->model()->index(row - 1, col - 1);
        // A cell that is scrolled away has its rectangle outside the viewport, and the click would
        // miss it.
        table->scrollTo(cell);
        const QPoint at = table->visualRect(cell).center();
        // By hand a double click begins with a single one, so the table gets that first.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, at);
    }

    void doubleClickHeading(int col)
    {
        QHeaderView *header = grid()->table()->horizontalHeader();
        // Five pixels inside the section's left edge and at half its height. Column 1 is section
        // 0, since the label column is a header of its own.
        const QPoint at(header->sectionViewportPosition(col - 1) + 5, header->height() / 2);
        QTest::mouseDClick(header->viewport(), Qt::LeftButton, {}, at);
    }

    void hover(QWidget *w, QPoint at = {3, 3})
    {
        // No button is held, so this is plain hovering. The event is sent and not posted, so it
        // has been handled when the helper returns and the colours can be read at once.
        QMouseEvent move(QEvent::MouseMove, QPointF(at), w->mapToGlobal(QPointF(at)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &move);
    }

    QColor background(QWidget *w) { return w->palette().color(w->backgroundRole()); }

    void pressKindPicture(int kind)
    {
        // The kind is written straight into the workspace, so no section has to be drawn first.
        // The code must belong to a kind, since value() is taken without a check.
        writableWorkspace().componentKind = core::kindFromCode(kind).value();
        click(QStringLiteral("Command3D41"));
    }

    // The queued press of openCatalogueForKind.
    static void letQueuedCallsRun() { QCoreApplication::processEvents(); }
};

TEST_F(CatalogueTest, BookRightAfterStartUpShowsAnEmptyGridLabelledPerfil)
{
    window();
    EXPECT_FALSE(find(QStringLiteral("Panel3D5"))->isVisible());
    openWithBook();
    EXPECT_TRUE(find(QStringLiteral("Panel3D5"))->isVisible());
    EXPECT_FALSE(find(QStringLiteral("Panel3D11"))->isVisible());
    // Row 0 holds the column headings, which stay empty until a family is chosen.
    for (int col = 1; col <= 26; ++col)
        EXPECT_EQ(grid()->text(0, col), QString()) << col;
    EXPECT_EQ(grid()->text(1, 1), QString());
    EXPECT_EQ(grid()->text(1, 0), QStringLiteral("Perfil"));
    // Row 89 is the last one labelled at start-up; the next check finds row 90 empty.
    EXPECT_EQ(grid()->text(89, 0), QStringLiteral("Perfil"));
    EXPECT_EQ(grid()->text(90, 0), QString());
    // Header items count from 0, so item 100 is the label of grid row 101. Qt numbers a row that
    // has no header item, so an empty one has to be there.
    EXPECT_EQ(grid()->table()->verticalHeaderItem(100)->text(), QString())
        << "no row numbers in the label column";
    EXPECT_TRUE(greenButtons().isEmpty());
    EXPECT_EQ(shownFamily(), 0);
    // The expected size takes the same trip through whole pixels as the real one. At 15 twips to a
    // pixel 250 twips are no whole number, so comparing with 250 itself could fail.
    EXPECT_EQ(grid()->colWidth(5), platform::twipsFromPixels(platform::pixelsFromTwips(810)));
    EXPECT_EQ(grid()->rowHeight(110), platform::twipsFromPixels(platform::pixelsFromTwips(250)));
}

TEST_F(CatalogueTest, FamilyButtonFillsTheGridAndTurnsGreen)
{
    window();
    openWithBook();
    click(QStringLiteral("Command3D17"));
    // A second family straight after the first: the green must move and not add up.
    click(QStringLiteral("Command3D43"));
    EXPECT_EQ(greenButtons(), QStringList {QStringLiteral("Command3D43")});
    EXPECT_EQ(shownFamily(), 7);
    const catalogue::ProfileTable &z = window().workspace().tables.z;
    EXPECT_EQ(grid()->text(0, 10), QStringLiteral("Tg(@) n-n"));
    EXPECT_EQ(grid()->text(0, 24), QString());
    // Grid and table use the same row and column numbers, so the cell is compared without any
    // shift.
    EXPECT_EQ(grid()->text(11, 23), QString::fromStdString(z.cell(11, 23)));
    EXPECT_EQ(grid()->text(11, 0), QStringLiteral("Z N°:  11"));
    // The Z table ends at row 11. The label of row 12 is left over from the family shown before,
    // while its cells have been emptied.
    EXPECT_EQ(grid()->text(12, 0), QStringLiteral("Ang.: 12"));
    EXPECT_EQ(grid()->text(12, 1), QString());

    click(QStringLiteral("Command3D36"));
    EXPECT_EQ(grid()->text(0, 10), QStringLiteral("cdg ey [cm]"));
    // These columns stay blank for this family even though the Z view before it reaches to column
    // 23.
    for (int col = 17; col <= 19; ++col)
        EXPECT_EQ(grid()->text(3, col), QString()) << col;
}

TEST_F(CatalogueTest, KindPictureOpensTheFamilyOfTheKindOnceItsHandlerHasReturned)
{
    window();
    pressKindPicture(20);
    EXPECT_TRUE(find(QStringLiteral("Panel3D5"))->isVisible());
    EXPECT_EQ(window().focusWidget(), find(QStringLiteral("Command3D22")));
    // The panel and the focus change within the click, but the grid is filled by a queued call.
    // Looking before the event loop runs shows that order.
    EXPECT_EQ(shownFamily(), 0) << "the view runs after the handler";
    letQueuedCallsRun();
    EXPECT_EQ(shownFamily(), 4);
    EXPECT_EQ(greenButtons(), QStringList {QStringLiteral("Command3D22")});
    EXPECT_EQ(grid()->text(0, 1), QStringLiteral("Ala Mayor"));
    EXPECT_EQ(grid()->text(74, 0), QStringLiteral("Angulo: 74"));
    EXPECT_EQ(window().focusWidget(), find(QStringLiteral("Command3D22")));
}

TEST_F(CatalogueTest, KindPictureOfAPlaneFigureDoesNothing)
{
    window();
    for (const int kind : {0, 6, 7}) {
        pressKindPicture(kind);
        // The queue is emptied before the check, since a view that was wrongly queued would
        // otherwise go unseen.
        letQueuedCallsRun();
        EXPECT_FALSE(find(QStringLiteral("Panel3D5"))->isVisible()) << kind;
    }
    EXPECT_EQ(shownFamily(), 0);
}

TEST_F(CatalogueTest, KindPictureOfAnUnusedKindOpensTheEmptyGrid)
{
    window();
    // Fills the grid with family 1 first, so that the empty cell found below shows the grid was
    // cleared and not just never filled.
    click(QStringLiteral("Command3D11"));
    pressKindPicture(1); // no number beyond the kinds' can be held as a kind

    letQueuedCallsRun();
    EXPECT_TRUE(find(QStringLiteral("Panel3D5"))->isVisible());
    EXPECT_EQ(grid()->text(1, 1), QString());
    // Only the grid is emptied; the number of the last family stays.
    EXPECT_EQ(shownFamily(), 1);
}

TEST_F(CatalogueTest, DoubleClickOnAnIpnRowOpensItsCard)
{
    window();
    openWithBook();
    click(QStringLiteral("Command3D11"));
    doubleClickCell(5, 3);
    EXPECT_TRUE(find(QStringLiteral("Panel3D11"))->isVisible());
    EXPECT_TRUE(picture(1)->isVisible());
    // The drawing goes by the family, so exactly one of the seven may be visible.
    for (int other = 2; other <= 7; ++other)
        EXPECT_FALSE(picture(other)->isVisible()) << other;
    EXPECT_EQ(line(1)->text(), QStringLiteral("Perfil Nro: ") + grid()->text(5, 1));
    EXPECT_EQ(line(10)->text(), QStringLiteral("Wx: [cm3] ") + grid()->text(5, 11));
    EXPECT_EQ(line(11)->text(), QStringLiteral("Wy: [cm3] ") + grid()->text(5, 10));
    // This family fills eleven lines, and the rest must be blank and not keep a prefix.
    for (int n = 12; n <= 20; ++n)
        EXPECT_EQ(line(n)->text(), QString()) << n;
    EXPECT_EQ(window().catalogue()->state().detailRow, 5);
    // The focus goes to this button whatever the family; here the family shown belongs to
    // Command3D11.
    EXPECT_EQ(window().focusWidget(), find(QStringLiteral("Command3D18")));

    // Closes the card alone, and the grid behind it stays open.
    click(QStringLiteral("Command3D31"));
    EXPECT_FALSE(find(QStringLiteral("Panel3D11"))->isVisible());
    EXPECT_TRUE(find(QStringLiteral("Panel3D5"))->isVisible());
}

TEST_F(CatalogueTest, EveryCardDrawingIsDelivered)
{
    window();
    for (int n = 1; n <= 7; ++n) {
        auto *svg = qobject_cast<QSvgWidget *>(picture(n));
        ASSERT_NE(svg, nullptr);
        // A drawing that is missing or cannot be read leaves the renderer invalid, while the
        // widget itself exists all the same.
        EXPECT_TRUE(svg->renderer()->isValid()) << n;
    }
}

TEST_F(CatalogueTest, DoubleClickBeforeAnyFamilyOnlyMovesTheFocus)
{
    window();
    openWithBook();
    // With no family shown there are no prefixes and no drawing to choose, so no card opens.
    doubleClickCell(3, 2);
    EXPECT_FALSE(find(QStringLiteral("Panel3D11"))->isVisible());
    EXPECT_EQ(line(1)->text(), QString());
    EXPECT_EQ(window().focusWidget(), find(QStringLiteral("Command3D18")));
}

TEST_F(CatalogueTest, CardAfterSalirAndTheBookShowsThePrefixesOfTheLastFamily)
{
    window();
    openWithBook();
    click(QStringLiteral("Command3D11"));
    click(QStringLiteral("Command3D19"));
    EXPECT_FALSE(find(QStringLiteral("Panel3D5"))->isVisible());
    openWithBook();
    // A double click on a heading counts as row 0. Family 1 is still remembered from before the
    // panel was closed, so its drawing and prefixes appear, with no values behind them.
    doubleClickHeading(4);
    EXPECT_TRUE(find(QStringLiteral("Panel3D11"))->isVisible());
    EXPECT_TRUE(picture(1)->isVisible());
    EXPECT_EQ(window().catalogue()->state().detailRow, 0);
    EXPECT_EQ(line(1)->text(), QStringLiteral("Perfil Nro: "));
    EXPECT_EQ(line(11)->text(), QStringLiteral("Wy: [cm3] "));
    EXPECT_EQ(line(12)->text(), QString());
}

TEST_F(CatalogueTest, HoverLightsTheLineUnderThePointer)
{
    window();
    openWithBook();
    click(QStringLiteral("Command3D43"));
    doubleClickCell(2, 1);
    hover(line(3));
    EXPECT_EQ(background(line(3)), Palette::colour(14));
    hover(line(12));
    EXPECT_EQ(background(line(3)), kCardColour);
    EXPECT_EQ(background(line(12)), Palette::colour(14));
    // The free area of the card, below the lines of the second column.
    QWidget *card = find(QStringLiteral("Panel3D11"));
    const QPoint free = line(20)->geometry().bottomLeft() + QPoint(2, 12);
    ASSERT_EQ(card->childAt(free), nullptr);
    hover(card, free);
    for (int n = 1; n <= 20; ++n)
        EXPECT_EQ(background(line(n)), kCardColour) << n;
}

TEST_F(CatalogueTest, SalirEmptiesTheCardAndKeepsTheFamily)
{
    window();
    openWithBook();
    click(QStringLiteral("Command3D36"));
    doubleClickCell(4, 1);
    EXPECT_EQ(line(15)->text(), QStringLiteral("Dist.c.d.g[cm] ") + grid()->text(4, 10));
    // Leaves one line lit, so that closing has a highlight to remove and not just texts.
    hover(line(7));
    click(QStringLiteral("Command3D19"));
    EXPECT_FALSE(find(QStringLiteral("Panel3D5"))->isVisible());
    EXPECT_FALSE(find(QStringLiteral("Panel3D11"))->isVisible());
    // isVisible() would be false anyway inside a closed panel; isHidden() tells that the picture
    // itself was hidden and will not reappear with the next card.
    EXPECT_TRUE(picture(6)->isHidden());
    for (int n = 1; n <= 20; ++n) {
        EXPECT_EQ(line(n)->text(), QString()) << n;
        EXPECT_EQ(background(line(n)), kCardColour) << n;
    }
    EXPECT_TRUE(greenButtons().isEmpty());
    // The family must outlast the closing, since a card opened after the book button depends on
    // it.
    EXPECT_EQ(shownFamily(), 6);
}

TEST_F(CatalogueTest, FamilyViewHidesAnOpenCard)
{
    window();
    openWithBook();
    click(QStringLiteral("Command3D12"));
    doubleClickCell(1, 1);
    // This prefix has its blank in front and none before the value, unlike the others checked
    // here.
    EXPECT_EQ(line(5)->text(), QStringLiteral(" Esp. Alas [mm]") + grid()->text(1, 5));
    click(QStringLiteral("Command3D17"));
    EXPECT_FALSE(find(QStringLiteral("Panel3D11"))->isVisible());
    EXPECT_TRUE(picture(2)->isHidden());
    EXPECT_EQ(line(1)->text(), QString());
}

TEST_F(CatalogueTest, MissingWideFlangeFileIsToldAndLeavesTheHeadings)
{
    // The tables are set up without this file before the window is made.
    copyTables({QStringLiteral("alaancha.txt")});
    window();
    // Drops what was said at start-up, so the list below holds only the family button's message.
    fakes.messages.clear();
    openWithBook();
    click(QStringLiteral("Command3D18"));
    EXPECT_EQ(fakes.messages.texts(), QStringList {QStringLiteral("Le Falta Esa Tabla!")});
    // The family counts as shown even without its data: headings are written and the button turns
    // green, but the rows stay empty.
    EXPECT_EQ(shownFamily(), 5);
    EXPECT_EQ(grid()->text(0, 1), QStringLiteral("Nro.:"));
    EXPECT_EQ(grid()->text(1, 1), QString());
    EXPECT_EQ(greenButtons(), QStringList {QStringLiteral("Command3D18")});
}

TEST_F(CatalogueTest, SetUpAgainRelabelsTheFirstRows)
{
    window();
    click(QStringLiteral("Command3D17"));
    window().runSetUp();
    EXPECT_EQ(grid()->text(1, 0), QStringLiteral("Perfil"));
    // Set-up labels rows 1 to 89 only, so row 90 keeps what the family button wrote there.
    EXPECT_EQ(grid()->text(90, 0), QStringLiteral("Ang.: 90"));
}

} // namespace
