// SPDX-License-Identifier: GPL-3.0-or-later
#include "UiFixture.h"
#include "platform/Canvas.h"
#include "platform/FileChooser.h"
#include "platform/Grid.h"
#include "platform/Twips.h"
#include "platform/WindowZoom.h"
#include "ui/Program.h"
#include "ui/TALVIN1/AboutWindow.h"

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

// The zoom is shared by all windows and outlives a test, so TearDown puts it back to 1.0 and every
// test here starts from the design size. It runs before the fixture's members are destroyed, while
// the window still exists.
class ZoomWindowsTest : public UiFixture
{
protected:
    void TearDown() override { platform::setWindowsZoom(1.0); }
};

// Run on the plain offscreen screen (800 x 600) and, as ui.FullHdScreen, on a 1920 x 1080 one.
TEST_F(ZoomWindowsTest, WindowsOpenAtTheZoomThatFitsTheScreenCentred)
{
    Program program(fakes.services());
    program.start();
    AboutWindow *about = program.aboutWindow();
    const QRect available = about->screen()->availableGeometry();
    // The expected zoom is worked out from the screen in use, so the same test holds for any
    // screen size.
    const double fitted = platform::fittedZoom(available.size());
    EXPECT_DOUBLE_EQ(platform::zoom(), fitted);
    // Design sizes are in twips, 15 to a pixel at zoom 1: 10845 x 8955 gives 723 x 597 pixels.
    EXPECT_EQ(about->size(), QSize(qRound(10845 * fitted / 15), qRound(8955 * fitted / 15)));
    // Centring is checked only when the zoom is above 1. manhattanLength() adds the horizontal and
    // vertical offsets, so 16 pixels is the limit for both together.
    if (fitted > 1)
        EXPECT_LE((about->frameGeometry().center() - available.center()).manhattanLength(), 16);
    // The fixture's window is created here, after program.start() has set the zoom, so this checks
    // that a window made later takes it up.
    EXPECT_EQ(window().size(), QSize(qRound(12060 * fitted / 15), qRound(8925 * fitted / 15)));
}

TEST_F(ZoomWindowsTest, CtrlPlusZoomsEveryControlAndTheDrawingStaysInTwips)
{
    type(QStringLiteral("Text1"), QStringLiteral("30"));
    type(QStringLiteral("Text2"), QStringLiteral("30"));
    click(QStringLiteral("Command3D2"));
    auto *picture = find<platform::Canvas>(QStringLiteral("Picture1"));
    // Image, geometry and icon size are taken before the zoom changes, as the values to compare
    // with afterwards.
    const QImage drawing = picture->image();
    const QRect twips = platform::twipsGeometry(picture);
    auto *door = find<QAbstractButton>(QStringLiteral("Command3D13"));
    const QSize icon = door->iconSize();

    window().activateWindow();
    // Qt fires a window's shortcuts only while that window is active, so the key must wait for the
    // activation.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
    QTest::keyClick(&window(), Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(platform::zoom(), 1.25);
    // 804 x 595 pixels at 1.25 are 1005 x 743.75, which rounds to 1005 x 744.
    EXPECT_EQ(window().size(), QSize(qRound(12060 * 1.25 / 15), qRound(8925 * 1.25 / 15)));
    EXPECT_EQ(picture->size(),
              QSize(qRound(twips.width() * 1.25 / 15), qRound(twips.height() * 1.25 / 15)));
    // In pixels the picture has grown, but converted back to twips it must give the same
    // rectangle, so code that works in twips need not know the zoom.
    EXPECT_EQ(platform::twipsGeometry(picture), twips);
    EXPECT_EQ(door->iconSize(), icon * 1.25);
    EXPECT_EQ(picture->image(), drawing) << "read and saved at the design's resolution";
    // Read through a separate QSettings object, as a new start would. The test main points the
    // user scope at a temporary folder, so the user's own settings are not touched.
    EXPECT_DOUBLE_EQ(QSettings(QSettings::IniFormat, QSettings::UserScope,
                               QStringLiteral("Sorvelia"), QStringLiteral("Sorvelia"))
                         .value(QStringLiteral("ventanas/zoom"))
                         .toDouble(),
                     1.25)
        << "remembered for the next start";

    QTest::keyClick(&window(), Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(platform::zoom(), 1.0);
    // Ctrl+0 goes to the zoom that fits the screen, which need not be 1.0.
    QTest::keyClick(&window(), Qt::Key_0, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(platform::zoom(),
                     platform::fittedZoom(window().screen()->availableGeometry().size()));
}

TEST_F(ZoomWindowsTest, ResizingTheWindowPicksTheLargestZoomThatFitsKeepingTheAspect)
{
    // Asks for 1246 x 893 pixels. The width would allow about 1.55 but the height only about 1.50,
    // so the height decides and the 40 spare pixels must not stretch the window's contents.
    window().resize(qRound(804 * 1.5) + 40, qRound(595 * 1.5));
    EXPECT_DOUBLE_EQ(platform::zoom(), 1.5);
    // The panel must have moved with the zoom: its pixel position is compared with its twips
    // position converted at the present zoom.
    EXPECT_EQ(find<QWidget>(QStringLiteral("Panel3D2"))->geometry().topLeft(),
              platform::pixelsFromTwips(QPointF(
                  platform::twipsGeometry(find<QWidget>(QStringLiteral("Panel3D2"))).topLeft())));
}

TEST_F(ZoomWindowsTest, TheGridsHeadingsFollowTheZoomAsTheirCellsDo)
{
    window();
    platform::setWindowsZoom(1.75);
    ASSERT_DOUBLE_EQ(platform::zoom(), 1.75);
    for (const char *name : {"Grid1", "Grid4"}) {
        // Grid wraps a QTableWidget, found here by type. Its headers are widgets with fonts of
        // their own, so they are compared with the table's font separately.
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
    // A long name, so that a side bar left at its usual width would be likely to cut it.
    const QString home = QDir(folder.path()).filePath(QStringLiteral("Ejercicios de Estabilidad"));
    ASSERT_TRUE(QDir().mkpath(home));
    const QByteArray oldHome = qgetenv("HOME");
    // HOME is changed only while the dialog is constructed and put back straight after, so the
    // rest of the process keeps the real one.
    qputenv("HOME", QFile::encodeName(home));
    QFileDialog dialog(&window(), QStringLiteral("Guardar la sección"));
    qputenv("HOME", oldHome);
    // The tree view and side bar looked up by name below exist only in Qt's own dialog, not in the
    // platform's.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    platform::zoomFileDialog(dialog);
    dialog.show();
    // Column and side bar widths are only meaningful once the dialog has been laid out on the
    // screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_DOUBLE_EQ(dialog.font().pointSizeF(), QApplication::font().pointSizeF() * 1.75);
    QHeaderView *header = dialog.findChild<QTreeView *>(QStringLiteral("treeView"))->header();
    // No column may be narrower than its heading needs at the zoomed font.
    for (int i = 0; i < header->count(); ++i) {
        EXPECT_GE(header->sectionSize(i), header->sectionSizeHint(i))
            << header->model()->headerData(i, Qt::Horizontal).toString().toStdString();
    }
    auto *sidebar = dialog.findChild<QListView *>(QStringLiteral("sidebar"));
    // The viewport leaves out the frame and any scroll bar, so this is the width the names really
    // have.
    EXPECT_GE(sidebar->viewport()->width(), sidebar->sizeHintForColumn(0));
}

} // namespace
} // namespace sorvelia::ui::testing
