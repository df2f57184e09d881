// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TALVIN1/AboutWindow.h"

#include "UiFixture.h"
#include "platform/FakeServices.h"
#include "platform/SvgPicture.h"
#include "ui/Program.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

using namespace sorvelia;
using namespace sorvelia::ui;

namespace {

// Drives the about window through its buttons, labels and keys, with fake services behind it, and
// checks what is shown, stored and reported. Command3D4 opens the usage panel and Command3D2 then
// shows or hides the text of uso.txt, both made on first use; a double click on the text stores it
// at writeBackPath(). Counting enterRequested tells the clicks and keys that lead in from those
// that a button or the text box keeps. The last test runs the whole Program to see that Enter
// brings the main window and deletes this one.
class AboutWindowTest : public ::testing::Test
{
protected:
    // Takes raw bytes so that each test sets the encoding and line ends itself. An earlier file is
    // replaced, and the file closes on return, so the next click reads all of it.
    void writeUsage(const QByteArray &bytes)
    {
        QFile file(QDir(fakes.files.programFolder()).filePath(QStringLiteral("uso.txt")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // click() runs the button's handlers before it returns, so the result can be checked on the
    // next line. The name must be that of an existing button: the pointer is used at once.
    void click(const char *name)
    {
        window.findChild<QAbstractButton *>(QString::fromLatin1(name))->click();
    }
    // Looked up on each call, since the box does not exist until it is first needed and the result
    // is null until then.
    QPlainTextEdit *text() { return window.findChild<QPlainTextEdit *>(QStringLiteral("Text1")); }
    QWidget *panel() { return window.findChild<QWidget *>(QStringLiteral("Panel3D1")); }

    platform::FakeServices fakes;
    // Built from fakes, which is declared first so that it exists before the window and outlives
    // it.
    AboutWindow window {fakes.services()};
};

TEST_F(AboutWindowTest, ManualShowsTheFileAndHidesOnTheSecondPress)
{
    window.show();
    // 0xED followed by "n" is not valid UTF-8, so these bytes can only give "í" if the reader
    // takes them as single-byte text. The long file further down is UTF-8 instead.
    writeUsage("Forma de uso\r\nL\xednea dos\r\n"); // Windows-1252 "í"
    click("Command3D4");
    EXPECT_TRUE(panel()->isVisible());
    click("Command3D2");
    ASSERT_TRUE(text()->isVisible());
    EXPECT_EQ(text()->toPlainText(), QStringLiteral("Forma de uso\nLínea dos\n"));
    // Typed over without being stored, so the third press shows whether the file or the old
    // content of the box comes up.
    text()->setPlainText(QStringLiteral("typed"));
    click("Command3D2");
    EXPECT_FALSE(text()->isVisible());
    click("Command3D2");
    EXPECT_EQ(text()->toPlainText(), QStringLiteral("Forma de uso\nLínea dos\n"))
        << "showing again re-reads the file";
    click("Command3D4");
    EXPECT_TRUE(text()->isVisible()) << "Acerca de... only shows the panel again";
    // Command3D1 puts away the text and the panel together.
    click("Command3D1");
    EXPECT_FALSE(text()->isVisible());
    EXPECT_FALSE(panel()->isVisible());
    EXPECT_TRUE(fakes.messages.texts().isEmpty());
}

// What the window does not show at start is not made at start: the usage panel's picture and the
// text box's font loading would be paid before the window is first painted.
TEST_F(AboutWindowTest, TheUsagePanelAndTextAreMadeWhenFirstNeeded)
{
    window.show();
    EXPECT_EQ(panel(), nullptr);
    EXPECT_EQ(text(), nullptr);
    EXPECT_EQ(window.findChild<QWidget *>(QStringLiteral("Image2")), nullptr);
    click("Command3D4");
    ASSERT_NE(panel(), nullptr);
    EXPECT_TRUE(panel()->isVisible());
    EXPECT_NE(panel()->findChild<QWidget *>(QStringLiteral("Image2")), nullptr);
    // Opening the panel alone must not make the text box.
    EXPECT_EQ(text(), nullptr);
    writeUsage("uno\r\n");
    click("Command3D2");
    ASSERT_NE(text(), nullptr);
    EXPECT_TRUE(text()->isVisible());
    // Made last, as before: above the panel, and after it in the Tab order.
    const QObjectList children = window.children();
    // Among siblings, a later place in children() means being painted on top.
    EXPECT_GT(children.indexOf(text()), children.indexOf(panel()));
    EXPECT_EQ(window.findChild<QWidget *>(QStringLiteral("Command3D1"))->nextInFocusChain(),
              text());
}

// The picture on the window's black background is drawn while the window is made ready, not in
// its first paint; the usage panel's, on a frame that paints no background, is drawn on the
// screen.
TEST_F(AboutWindowTest, ThePictureIsDrawnAheadOfTheFirstPaint)
{
    window.show();
    auto *picture = window.findChild<platform::SvgPicture *>(QStringLiteral("Image1"));
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(picture->drawnAhead());
    click("Command3D4");
    auto *example = window.findChild<platform::SvgPicture *>(QStringLiteral("Image2"));
    ASSERT_NE(example, nullptr);
    EXPECT_FALSE(example->drawnAhead());
}

TEST_F(AboutWindowTest, MissingAndEmptyUsageFile)
{
    window.show();
    click("Command3D4");
    click("Command3D2");
    EXPECT_EQ(fakes.messages.texts(), QStringList {QString::fromUtf8(kFileNotFoundMessage)});
    // The box has been made by now, though there was nothing to show in it: a failed reading
    // leaves it hidden, not missing.
    EXPECT_FALSE(text()->isVisible());
    writeUsage("");
    click("Command3D2");
    // An empty file is not a missing one: the box opens with nothing in it.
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
    // A QPlainTextEdit gets its mouse events through its viewport, so the double click is sent
    // there.
    QTest::mouseDClick(text()->viewport(), Qt::LeftButton);
    QFile stored(window.writeBackPath());
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly)) << window.writeBackPath().toStdString();
    // Each line feed is stored as a carriage return and line feed, and one more pair follows the
    // last line: "uno\ndos" gives two complete lines.
    EXPECT_EQ(stored.readAll(), QByteArray("uno\r\ndos\r\n"));
    QTest::keyClick(text(), Qt::Key_Escape);
    EXPECT_FALSE(text()->isVisible());
}

TEST_F(AboutWindowTest, AWriteBackThatFailsIsReportedAndTheTextStays)
{
    // A folder stands where the file would be written.
    ASSERT_TRUE(QDir().mkpath(window.writeBackPath()));
    window.show();
    writeUsage("uno\r\n");
    click("Command3D4");
    click("Command3D2");
    text()->setPlainText(QStringLiteral("uno\ndos"));
    QTest::mouseDClick(text()->viewport(), Qt::LeftButton);
    // The message names the path that could not be written, and it is the only one.
    EXPECT_EQ(fakes.messages.texts(),
              QStringList {QString::fromUtf8(kUsageNotSavedMessage)
                           + QDir::toNativeSeparators(window.writeBackPath())});
    // The folder in the way is neither removed nor replaced.
    EXPECT_TRUE(QFileInfo(window.writeBackPath()).isDir());
    // What was typed stays in the box, so a failed store loses nothing.
    EXPECT_TRUE(text()->isVisible());
    EXPECT_EQ(text()->toPlainText(), QStringLiteral("uno\ndos"));
}

TEST_F(AboutWindowTest, ALongerFileShowsItsFirstMegabyteAndSaysSo)
{
    // 0xC3 0xAD is "í" in UTF-8.
    QByteArray line = "Una l\xc3\xadnea del manual de uso, con sus palabras.\r\n";
    QByteArray bytes;
    // Lines are added until the file is just over three times the reading limit.
    while (bytes.size() <= 3 * platform::kMaxReadBytes)
        bytes += line;
    writeUsage(bytes);
    window.show();
    click("Command3D4");
    click("Command3D2");
    ASSERT_TRUE(text()->isVisible());
    EXPECT_EQ(fakes.messages.texts(), QStringList {QString::fromUtf8(kUsageTooLongMessage)});
    const QString shown = text()->toPlainText();
    EXPECT_TRUE(shown.startsWith(QStringLiteral("Una línea del manual")));
    // Every byte of the first megabyte, read as UTF-8, with the box's line feeds.
    const QString first = QString::fromUtf8(bytes.left(platform::kMaxReadBytes))
                              .replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // The expected text is cut at the same byte and decoded in the same way, wherever in a line
    // the limit falls. Comparing lengths keeps a failure from printing a megabyte of text.
    EXPECT_EQ(shown.size(), first.size());
    EXPECT_EQ(text()->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere)
        << "a text of words wraps at its blanks";
}

TEST_F(AboutWindowTest, AOneWordMegabyteIsShownAndStoredBackUnchanged)
{
    // One line without a blank: broken at word boundaries it would hold the box for seconds.
    const QByteArray word(platform::kMaxReadBytes - 2, 'x');
    // The word is two bytes short of the limit and the line end fills them, so the file is exactly
    // kMaxReadBytes long. A file of that size is still shown whole, without the message about its
    // length.
    writeUsage(word + "\r\n");
    window.show();
    click("Command3D4");
    click("Command3D2");
    ASSERT_TRUE(text()->isVisible());
    EXPECT_TRUE(fakes.messages.texts().isEmpty());
    EXPECT_EQ(text()->wordWrapMode(), QTextOption::WrapAnywhere);
    EXPECT_EQ(text()->document()->blockCount(), 2) << "the one line and the empty one after it";
    QTest::mouseDClick(text()->viewport(), Qt::LeftButton);
    QFile stored(window.writeBackPath());
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    // The box holds the word and an empty line, and each is stored with its own line end, hence
    // the two pairs. The comparison is made inside EXPECT_TRUE because EXPECT_EQ would print both
    // megabytes on a failure.
    EXPECT_TRUE(stored.readAll() == word + "\r\n\r\n") << "its lines as they were";

    // A text of words read afterwards wraps at its blanks again.
    click("Command3D2");
    // The press before this one only hid the text; the new file is read by the next.
    writeUsage("Forma de uso\r\n");
    click("Command3D2");
    // The wrap mode is chosen again at each reading and does not stick from the long word.
    EXPECT_EQ(text()->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
}

#ifdef Q_OS_UNIX
// Something that stands at the usage file's path and can be opened, but is no regular file.
struct NotAFile
{
    const char *name;
    // Puts it at the given path and returns false if the system refuses, which stops the test.
    std::function<bool(const QString &path)> make;
};

void PrintTo(const NotAFile &c, std::ostream *os)
{
    *os << c.name;
}

// Adds only the parameter to the window's fixture, which is already a googletest one.
class UsageNotAFile : public AboutWindowTest, public ::testing::WithParamInterface<NotAFile>
{ };

// As with a folder in its place: the reading fails without a word and the box keeps what it held.
TEST_P(UsageNotAFile, EndsTheReadingWithoutWaitingOrReading)
{
    // A normal file is read first and hidden again, so the box holds a known text when the next
    // reading fails.
    writeUsage("Forma de uso\r\n");
    window.show();
    click("Command3D4");
    click("Command3D2");
    click("Command3D2");
    const QString path = QDir(fakes.files.programFolder()).filePath(QStringLiteral("uso.txt"));
    // The path must be free: neither a pipe nor a link can be made over an existing file.
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(GetParam().make(path));
    click("Command3D2");
    EXPECT_TRUE(text()->isVisible());
    EXPECT_EQ(text()->toPlainText(), QStringLiteral("Forma de uso\n"));
    // No message here, unlike for a file that is missing.
    EXPECT_TRUE(fakes.messages.texts().isEmpty());
}

// Each kind would hang a plain read in its own way: opening a pipe waits for a writer that never
// comes, and /dev/zero never reaches an end. The second is behind a link, so it is the link's
// target that counts.
INSTANTIATE_TEST_SUITE_P(
    Kinds, UsageNotAFile,
    ::testing::Values(NotAFile {"Pipe",
                                [](const QString &path) {
                                    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
                                }},
                      NotAFile {"LinkToDevZero",
                                [](const QString &path) {
                                    return QFile::link(QStringLiteral("/dev/zero"), path);
                                }}),
    [](const auto &info) { return std::string(info.param.name); });
#endif

TEST_F(AboutWindowTest, ClicksOnTheTitleOrTheBackgroundLeadIn)
{
    int requests = 0;
    QObject::connect(&window, &AboutWindow::enterRequested, [&] { ++requests; });
    window.show();
    // A point near the corner, so the click lands on the window's own background.
    QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QTest::mouseClick(window.findChild<QWidget *>(QStringLiteral("Label1")), Qt::LeftButton);
    QTest::mouseClick(window.findChild<QWidget *>(QStringLiteral("Image1")), Qt::LeftButton);
    EXPECT_EQ(requests, 3);
    QTest::mouseClick(window.findChild<QWidget *>(QStringLiteral("Label4")), Qt::LeftButton);
    // The count stays at 3, so the click on Label4 added nothing.
    EXPECT_EQ(requests, 3) << "the other labels are not ways in";
}

struct LeadInKey
{
    const char *name;
    Qt::Key key;
    // Needed for the keypad's Enter, which Qt reports as Key_Enter with the keypad modifier, a
    // different key from Return.
    Qt::KeyboardModifiers modifiers;
};

void PrintTo(const LeadInKey &k, std::ostream *os)
{
    *os << k.name;
}

class KeysOnTheAboutWindow : public AboutWindowTest, public ::testing::WithParamInterface<LeadInKey>
{ };

// The key goes to the widget that has the focus, as a real one would, and must ask to enter
// exactly once.
TEST_P(KeysOnTheAboutWindow, LeadInAsAClickOnItDoes)
{
    int requests = 0;
    QObject::connect(&window, &AboutWindow::enterRequested, [&] { ++requests; });
    window.show();
    ASSERT_EQ(window.focusWidget(), &window) << "the window, not a button, has the focus at start";
    QTest::keyClick(window.focusWidget(), GetParam().key, GetParam().modifiers);
    EXPECT_EQ(requests, 1);
}

INSTANTIATE_TEST_SUITE_P(Keys, KeysOnTheAboutWindow,
                         ::testing::Values(LeadInKey {"Return", Qt::Key_Return, Qt::NoModifier},
                                           LeadInKey {"KeypadEnter", Qt::Key_Enter,
                                                      Qt::KeypadModifier},
                                           LeadInKey {"Space", Qt::Key_Space, Qt::NoModifier},
                                           LeadInKey {"Esc", Qt::Key_Escape, Qt::NoModifier}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(AboutWindowTest, OtherKeysOnTheWindowDoNothing)
{
    int requests = 0;
    QObject::connect(&window, &AboutWindow::enterRequested, [&] { ++requests; });
    window.show();
    for (Qt::Key key : {Qt::Key_A, Qt::Key_F1, Qt::Key_Backspace})
        QTest::keyClick(&window, key);
    EXPECT_EQ(requests, 0);
    // The panel may not have been made at all, so the pointer is tested before its visibility.
    EXPECT_FALSE(panel() && panel()->isVisible());
}

TEST_F(AboutWindowTest, KeysInTheUsageTextEditTheText)
{
    int requests = 0;
    QObject::connect(&window, &AboutWindow::enterRequested, [&] { ++requests; });
    window.show();
    // An empty file opens an empty box, so the text compared below is only what the keys typed.
    writeUsage("");
    click("Command3D4");
    click("Command3D2");
    ASSERT_TRUE(text()->isVisible());
    text()->setFocus();
    ASSERT_EQ(window.focusWidget(), text());
    QTest::keyClicks(text(), QStringLiteral("eje x"));
    QTest::keyClick(text(), Qt::Key_Return);
    QTest::keyClick(text(), Qt::Key_Enter, Qt::KeypadModifier);
    QTest::keyClick(text(), Qt::Key_Space);
    // Return and the keypad's Enter each add a line, and Space a blank on the last one. All of
    // these would lead in if the window took them.
    EXPECT_EQ(text()->toPlainText(), QStringLiteral("eje x\n\n "));
    EXPECT_EQ(requests, 0);
    QTest::keyClick(text(), Qt::Key_Escape);
    EXPECT_FALSE(text()->isVisible()) << "Esc still hides the text";
    EXPECT_EQ(requests, 0) << "and goes no further";
}

TEST_F(AboutWindowTest, AFocusedButtonKeepsItsKeys)
{
    int requests = 0;
    QObject::connect(&window, &AboutWindow::enterRequested, [&] { ++requests; });
    window.show();
    QWidget *about = window.findChild<QWidget *>(QStringLiteral("Command3D4"));
    about->setFocus();
    ASSERT_EQ(window.focusWidget(), about);
    // Qt passes a key that a widget ignores on to its parent, so the window must tell such a key
    // from one pressed on itself.
    QTest::keyClick(about, Qt::Key_Return);
    QTest::keyClick(about, Qt::Key_Escape);
    EXPECT_EQ(requests, 0) << "a click on the button would not lead in either";
    QTest::keyClick(about, Qt::Key_Space);
    EXPECT_TRUE(panel()->isVisible()) << "Space presses the focused button";
    EXPECT_EQ(requests, 0);
}

class AboutWindowKeysInTheProgram : public sorvelia::ui::testing::UiFixture
{ };

TEST_F(AboutWindowKeysInTheProgram, EnterOpensTheMainWindowAndTheAboutWindowGoes)
{
    Program program(fakes.services());
    program.start();
    // A QPointer turns null when its object is deleted, which is how the end of the test sees that
    // the window is gone.
    QPointer<AboutWindow> about = program.aboutWindow();
    ASSERT_TRUE(about);
    about->activateWindow();
    // QApplication::focusWidget() is null until a window of the program is active, so the test
    // waits here before asking for it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(about));
    // Where the keyboard goes once the window is active.
    QWidget *focus = QApplication::focusWidget();
    ASSERT_EQ(focus, about.data());
    QTest::keyClick(focus, Qt::Key_Return);
    ASSERT_NE(program.mainWindow(), nullptr);
    EXPECT_TRUE(program.mainWindow()->isVisible());
    // The main window must be set up once, not again for being shown.
    EXPECT_EQ(program.mainWindow()->setUpRuns(), 1);
    // An object given to deleteLater() is deleted only when its deferred event is delivered. No
    // event loop runs here, so the event is sent by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(about);
}

} // namespace
