// SPDX-License-Identifier: GPL-3.0-or-later
#include "UiFixture.h"
#include "platform/Canvas.h"
#include "platform/FileChooser.h"
#include "platform/Grid.h"
#include "platform/Twips.h"
#include "platform/WindowZoom.h"
#include "ui/Program.h"
#include "ui/TALVIN1/AboutWindow.h"
#include "ui/TALVIN2/ConclusionsWindow.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QListView>
#include <QScreen>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTreeView>

namespace sorvelia::ui::testing {
namespace {

// Checks how one zoom factor, shared by the program's windows, follows the screen, Ctrl with plus,
// minus and 0, resizing and maximising. Expected sizes start from the design in twips: divided by
// 15 they are pixels at zoom 1, and that is multiplied by the zoom. The helpers measure a window
// with its frame against the available area of its screen, so the expectations adapt to a small or
// a large screen. The zoom lies outside the windows, so each test puts it back to 1 when it ends.
class ZoomWindowsTest : public UiFixture
{
protected:
    void TearDown() override { platform::setWindowsZoom(1.0); }
};

// The Main window's design, in pixels at zoom 1.
constexpr QSize mainDesign(12060 / 15, 8925 / 15);

// QRect::right() and bottom() are one less than left plus width and top plus height, but both
// rectangles share that convention, so the differences are the true frame widths. A window without
// a frame gives four zeros.
QMargins frameOf(const QWidget &window)
{
    const QRect frame = window.frameGeometry();
    const QRect inner = window.geometry();
    return {inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
            frame.bottom() - inner.bottom()};
}

// Whether the window, framed, would fit its screen's available area at the zoom.
bool fitsItsScreen(const QWidget &window, QSize design, double zoom)
{
    // The frame is added after the multiplication because it does not grow with the zoom. At 1.25
    // the design of 804 x 595 becomes 1005 x 744 before the frame; at 1 its 804 pixels are already
    // too wide for a screen of 800.
    const QSize framed = QSize(qRound(design.width() * zoom), qRound(design.height() * zoom))
                             .grownBy(frameOf(window));
    const QSize available = window.screen()->availableGeometry().size();
    return framed.width() <= available.width() && framed.height() <= available.height();
}

// Its title bar on the available area, and the whole of it where it fits.
void expectOnItsScreen(const QWidget &window)
{
    const QRect available = window.screen()->availableGeometry();
    const QRect frame = window.frameGeometry();
    const std::string name = window.objectName().toStdString();
    EXPECT_GE(frame.left(), available.left()) << name;
    EXPECT_GE(frame.top(), available.top()) << name;
    // The top of the content is the lower edge of the title bar, so this keeps the whole bar above
    // the bottom of the area even when the rest of the window hangs below it.
    EXPECT_LT(window.geometry().top(), available.bottom()) << name;
    if (frame.width() <= available.width())
        EXPECT_LE(frame.right(), available.right()) << name;
    if (frame.height() <= available.height())
        EXPECT_LE(frame.bottom(), available.bottom()) << name;
}

QRect onScreen(const QWidget *control)
{
    // geometry() of a child is relative to its parent, so the origin is mapped to the screen to
    // make it comparable with the available area.
    return {control->mapToGlobal(QPoint()), control->size()};
}

// Run on the plain offscreen screen (800 x 800) and, as ui.FullHdScreen, on a 1920 x 1080 one.
TEST_F(ZoomWindowsTest, WindowsOpenAtTheZoomThatFitsTheScreenCentred)
{
    Program program(fakes.services());
    program.start();
    AboutWindow *about = program.aboutWindow();
    const QRect available = about->screen()->availableGeometry();
    const double fitted = platform::fittedZoom(available.size());
    EXPECT_DOUBLE_EQ(platform::zoom(), fitted);
    // The multiplication comes before the single rounding: at 1.25, 10845 twips are 903.75 and so
    // 904 pixels.
    EXPECT_EQ(about->size(), QSize(qRound(10845 * fitted / 15), qRound(8955 * fitted / 15)));
    if (fitted > 1)
        EXPECT_LE((about->frameGeometry().center() - available.center()).manhattanLength(), 16);
    EXPECT_EQ(window().size(), QSize(qRound(12060 * fitted / 15), qRound(8925 * fitted / 15)));
}

// On a screen with room for it (ui.FullHdScreen.ZoomKeys); where even the design does not fit,
// as on the plain 800 x 800 screen and the design's 800 x 600, Ctrl + leaves everything as it is.
TEST_F(ZoomWindowsTest, CtrlPlusZoomsEveryControlAndTheDrawingStaysInTwips)
{
    // The window is asked for before the zoom is set, so that 1 is the zoom in force when the
    // reference image, rectangle and icon size are taken.
    window();
    platform::setWindowsZoom(1.0);
    const double zoomed = fitsItsScreen(window(), mainDesign, 1.25) ? 1.25 : 1.0;
    type(QStringLiteral("Text1"), QStringLiteral("30"));
    type(QStringLiteral("Text2"), QStringLiteral("30"));
    click(QStringLiteral("Command3D2"));
    auto *picture = find<platform::Canvas>(QStringLiteral("Picture1"));
    const QImage drawing = picture->image();
    const QRect twips = platform::twipsGeometry(picture);
    auto *door = find<QAbstractButton>(QStringLiteral("Command3D13"));
    const QSize icon = door->iconSize();

    window().activateWindow();
    // Qt gives a window's shortcuts only to the active window, so the key must wait for the
    // activation.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
    QTest::keyClick(&window(), Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(platform::zoom(), zoomed);
    EXPECT_EQ(window().size(), QSize(qRound(12060 * zoomed / 15), qRound(8925 * zoomed / 15)));
    EXPECT_EQ(picture->size(),
              QSize(qRound(twips.width() * zoomed / 15), qRound(twips.height() * zoomed / 15)));
    // The control has new pixels but the same twips: the conversion back has to divide by the
    // current zoom, or code that works in twips would shift with each step.
    EXPECT_EQ(platform::twipsGeometry(picture), twips);
    EXPECT_EQ(door->iconSize(), icon * zoomed);
    EXPECT_EQ(picture->image(), drawing) << "read and saved at the design's resolution";
    if (zoomed != 1.0) {
        // QSettings objects with the same format, scope and names share their values within a
        // process, so this one sees a value that may not have reached the disk yet.
        EXPECT_DOUBLE_EQ(QSettings(QSettings::IniFormat, QSettings::UserScope,
                                   QStringLiteral("Sorvelia"), QStringLiteral("Sorvelia"))
                             .value(QStringLiteral("ventanas/zoom"))
                             .toDouble(),
                         zoomed)
            << "remembered for the next start";
    }

    // One step down from 1.25 is 1, and where the zoom could not rise it is expected to stay at 1,
    // so the same value holds on both screens.
    QTest::keyClick(&window(), Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(platform::zoom(), 1.0);
    QTest::keyClick(&window(), Qt::Key_0, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(platform::zoom(),
                     platform::fittedZoom(window().screen()->availableGeometry().size()));
}

TEST_F(ZoomWindowsTest, CtrlPlusStopsAtTheLargestZoomAtWhichTheWindowFitsItsScreen)
{
    window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
    // As many presses as there are steps reach the limit from whatever zoom the window opened at.
    for (int i = 0; i < int(std::size(platform::zoomSteps)); ++i)
        QTest::keyClick(&window(), Qt::Key_Plus, Qt::ControlModifier);
    const double zoom = platform::zoom();
    // The limit is the screen and not the last whole step below it. For a frameless window on a
    // free area of 1920 x 1080, 1.75 would fail here, since 1.76 still fits with 1047 pixels of
    // height; 1.81 passes, since 1.82 needs 1083.
    EXPECT_FALSE(fitsItsScreen(window(), mainDesign, zoom + 0.01)) << zoom;
    // Never below the design's size, even where the design itself is too large for the screen.
    if (zoom > 1) {
        EXPECT_TRUE(fitsItsScreen(window(), mainDesign, zoom)) << zoom;
        expectOnItsScreen(window());
    } else {
        EXPECT_DOUBLE_EQ(zoom, 1.0);
    }
}

// Each window, framed, starts on its screen's available area with its title bar on it, and a
// window taller than the area shows it from the top; the About window moves its content up into
// the black band above "Sorvelia", so that "Acerca de..." is whole.
TEST_F(ZoomWindowsTest, EveryWindowOpensWithItsTitleBarOnTheScreen)
{
    Program program(fakes.services());
    program.start();
    AboutWindow *about = program.aboutWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(about));
    expectOnItsScreen(*about);
    const QRect available = about->screen()->availableGeometry();
    auto *button = about->findChild<QWidget *>(QStringLiteral("Command3D4"));
    ASSERT_NE(button, nullptr);
    // The part of the window that is really on the screen: the button must be cut neither by the
    // window's edge nor by the screen's.
    const QRect visible = available.intersected(onScreen(about));
    EXPECT_TRUE(visible.contains(onScreen(button))) << "\"Acerca de...\" whole";
    auto *title = about->findChild<QWidget *>(QStringLiteral("Label5"));
    ASSERT_NE(title, nullptr);
    EXPECT_GE(title->y(), 0) << "\"Sorvelia\" whole too";

    QTest::keyClick(about, Qt::Key_Return);
    MainWindow *main = program.mainWindow();
    ASSERT_NE(main, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main));
    expectOnItsScreen(*main);
    QWidget *conclusions = main->conclusions();
    conclusions->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(conclusions));
    expectOnItsScreen(*conclusions);
}

// Maximised, the design stands in the middle of the window; restored, the window has again the
// zoom it had, not the one its restored size would give (ui.FullHdScreen.Maximised).
TEST_F(ZoomWindowsTest, MaximisedTheDesignIsCentredAndRestoredTheZoomIsAsBefore)
{
    MainWindow &form = window();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    const double before = platform::zoom();
    const QSize normal = form.size();
    const QPoint place = form.geometry().topLeft();
    auto *panel = find<QWidget>(QStringLiteral("Panel3D2"));
    const QPoint twips = platform::twipsGeometry(panel).topLeft();

    form.showMaximized();
    // Maximising may complete after the call returns, so the test waits for the new size before it
    // reads the zoom and the positions that depend on it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.size() != normal; }));
    const QSize design(qRound(12060 * platform::zoom() / 15), qRound(8925 * platform::zoom() / 15));
    // Half of what the design leaves free, never negative. In a window of 1920 x 1080 at 1.75 the
    // design is 1407 x 1041, which leaves margins of 256 and 19.
    const QPoint margin(std::max(0, (form.width() - design.width()) / 2),
                        std::max(0, (form.height() - design.height()) / 2));
    EXPECT_EQ(panel->pos(), platform::pixelsFromTwips(QPointF(twips)) + margin)
        << form.width() << " x " << form.height() << " at " << platform::zoom();
    // The centring margin must not leak into the twips, or the panel would seem to have moved in
    // the design.
    EXPECT_EQ(platform::twipsGeometry(panel).topLeft(), twips);
    EXPECT_EQ(platform::grabAtDesignSize(&form).deviceIndependentSize().toSize(),
              mainDesign.boundedTo(form.size()))
        << "printed, the window is its design";

    form.showNormal();
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.size() == normal; }));
    // The restored size arrives as a resize too, and must not pick a zoom of its own.
    EXPECT_DOUBLE_EQ(platform::zoom(), before);
    EXPECT_EQ(form.geometry().topLeft(), place) << "where it was before";
    EXPECT_EQ(panel->pos(), platform::pixelsFromTwips(QPointF(twips)));
}

TEST_F(ZoomWindowsTest, ResizingTheWindowPicksTheLargestZoomThatFitsKeepingTheAspect)
{
    // The window becomes 1246 x 893. The width alone would allow about 1.55, the height just over
    // 1.5, so the height decides and the 40 spare pixels add nothing.
    window().resize(qRound(804 * 1.5) + 40, qRound(595 * 1.5));
    EXPECT_DOUBLE_EQ(platform::zoom(), 1.5);
    EXPECT_EQ(find<QWidget>(QStringLiteral("Panel3D2"))->geometry().topLeft(),
              platform::pixelsFromTwips(QPointF(
                  platform::twipsGeometry(find<QWidget>(QStringLiteral("Panel3D2"))).topLeft())));
}

TEST_F(ZoomWindowsTest, TheGridsHeadingsFollowTheZoomAsTheirCellsDo)
{
    window();
    platform::setWindowsZoom(1.75);
    // Stops here if the zoom was not taken, because at zoom 1 headings that ignore it could still
    // match their cells.
    ASSERT_DOUBLE_EQ(platform::zoom(), 1.75);
    for (const char *name : {"Grid1", "Grid4"}) {
        auto *table = find<platform::Grid>(QLatin1String(name))->findChild<QTableWidget *>();
        ASSERT_NE(table, nullptr);
        EXPECT_DOUBLE_EQ(table->horizontalHeader()->font().pointSizeF(), table->font().pointSizeF())
            << name;
        EXPECT_DOUBLE_EQ(table->verticalHeader()->font().pointSizeF(), table->font().pointSizeF())
            << name;
    }
}

TEST_F(ZoomWindowsTest, TheFileDialogWidensItsColumnsAndSideBarWithTheZoom)
{
    window();
    platform::setWindowsZoom(1.75);
    // The side bar names the home folder.
    QTemporaryDir folder;
    const QString home = QDir(folder.path()).filePath(QStringLiteral("Ejercicios de Estabilidad"));
    ASSERT_TRUE(QDir().mkpath(home));
    const QByteArray oldHome = qgetenv("HOME");
    // HOME is changed only while the dialog is constructed, then put back so that later code sees
    // the real folder. The long name gives the side bar an entry that needs width.
    qputenv("HOME", QFile::encodeName(home));
    QFileDialog dialog(&window(), QStringLiteral("Guardar la sección"));
    qputenv("HOME", oldHome);
    // The columns and the side bar are found as child widgets, which exist only in Qt's own dialog
    // and not in a native one.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    platform::zoomFileDialog(dialog);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_DOUBLE_EQ(dialog.font().pointSizeF(), QApplication::font().pointSizeF() * 1.75);
    QHeaderView *header = dialog.findChild<QTreeView *>(QStringLiteral("treeView"))->header();
    for (int i = 0; i < header->count(); ++i) {
        // The hint is the width a heading needs to be shown whole, in the zoomed font.
        EXPECT_GE(header->sectionSize(i), header->sectionSizeHint(i))
            << header->model()->headerData(i, Qt::Horizontal).toString().toStdString();
    }
    auto *sidebar = dialog.findChild<QListView *>(QStringLiteral("sidebar"));
    // The viewport leaves out the frame and any scroll bar, so this compares the room the entries
    // really have with the widest of them.
    EXPECT_GE(sidebar->viewport()->width(), sidebar->sizeHintForColumn(0));
}

} // namespace
} // namespace sorvelia::ui::testing
