#include "ui/TALVIN1/AboutWindow.h"

#include "platform/FakeServices.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>

using namespace sorvelia;
using namespace sorvelia::ui;

namespace {

class AboutWindowTest : public ::testing::Test
{
protected:
    void writeUsage(const QByteArray &bytes)
    {
        QFile file(QDir(fakes.files.programFolder()).filePath(QStringLiteral("uso.txt")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    void click(const char *name)
    {
        window.findChild<QAbstractButton *>(QString::fromLatin1(name))->click();
    }
    QPlainTextEdit *text() { return window.findChild<QPlainTextEdit *>(QStringLiteral("Text1")); }
    QWidget *panel() { return window.findChild<QWidget *>(QStringLiteral("Panel3D1")); }

    platform::FakeServices fakes;
    AboutWindow window {fakes.services()};
};

TEST_F(AboutWindowTest, ManualShowsTheFileAndHidesOnTheSecondPress)
{
    window.show();
    writeUsage("Forma de uso\r\nL\xednea dos\r\n"); // Windows-1252 "í"
    click("Command3D4");
    EXPECT_TRUE(panel()->isVisible());
    click("Command3D2");
    ASSERT_TRUE(text()->isVisible());
    EXPECT_EQ(text()->toPlainText(), QStringLiteral("Forma de uso\nLínea dos\n"));
    text()->setPlainText(QStringLiteral("typed"));
    click("Command3D2");
    EXPECT_FALSE(text()->isVisible());
    click("Command3D2");
    EXPECT_EQ(text()->toPlainText(), QStringLiteral("Forma de uso\nLínea dos\n"))
        << "showing again re-reads the file";
    click("Command3D4");
    EXPECT_TRUE(text()->isVisible()) << "Acerca de... only shows the panel again";
    click("Command3D1");
    EXPECT_FALSE(text()->isVisible());
    EXPECT_FALSE(panel()->isVisible());
    EXPECT_TRUE(fakes.messages.texts().isEmpty());
}

TEST_F(AboutWindowTest, MissingAndEmptyUsageFile)
{
    window.show();
    click("Command3D4");
    click("Command3D2");
    EXPECT_EQ(fakes.messages.texts(), QStringList {QString::fromUtf8(kFileNotFoundMessage)});
    EXPECT_FALSE(text()->isVisible());
    writeUsage("");
    click("Command3D2");
    EXPECT_TRUE(text()->isVisible());
    EXPECT_TRUE(text()->toPlainText().isEmpty());
}

TEST_F(AboutWindowTest, EscHidesTheTextAndDoubleClickStoresItBack)
{
    window.show();
    writeUsage("uno\r\n");
    click("Command3D4");
    click("Command3D2");
    text()->setPlainText(QStringLiteral("uno\ndos"));
    QTest::mouseDClick(text()->viewport(), Qt::LeftButton);
    QFile stored(window.writeBackPath());
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly)) << window.writeBackPath().toStdString();
    EXPECT_EQ(stored.readAll(), QByteArray("uno\r\ndos\r\n"));
    QTest::keyClick(text(), Qt::Key_Escape);
    EXPECT_FALSE(text()->isVisible());
}

TEST_F(AboutWindowTest, ClicksOnTheTitleOrTheBackgroundLeadIn)
{
    int requests = 0;
    QObject::connect(&window, &AboutWindow::enterRequested, [&] { ++requests; });
    window.show();
    QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QTest::mouseClick(window.findChild<QWidget *>(QStringLiteral("Label1")), Qt::LeftButton);
    QTest::mouseClick(window.findChild<QWidget *>(QStringLiteral("Image1")), Qt::LeftButton);
    EXPECT_EQ(requests, 3);
    QTest::mouseClick(window.findChild<QWidget *>(QStringLiteral("Label4")), Qt::LeftButton);
    EXPECT_EQ(requests, 3) << "the other labels are not ways in";
}

} // namespace
