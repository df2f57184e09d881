// SPDX-License-Identifier: GPL-3.0-or-later
#include "UiFixture.h"
#include "core/StrengthProperties.h"
#include "platform/Button3D.h"
#include "platform/Canvas.h"
#include "platform/Grid.h"
#include "platform/Palette.h"
#include "platform/Panel3D.h"
#include "platform/Twips.h"
#include "print/DataSheet.h"
#include "ui/TALVIN/ComponentTablePanel.h"
#include "ui/TALVIN/PrintActions.h"
#include "ui/TALVIN/ResultsPanel.h"
#include "ui/TALVIN/SectionMenu.h"
#include "ui/TALVIN/WorkTable.h"
#include "ui/TALVIN2/ConclusionsWindow.h"
#include "ui/TALVIN2/SaveNames.h"

#include <QClipboard>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>

using namespace sorvelia;
using namespace sorvelia::ui;
using sorvelia::ui::testing::UiFixture;

namespace {

// The text is kept as UTF-8 bytes, so it is decoded once here and compared with what the message
// fake recorded in both the conclusions and the printing tests.
const QString question = QString::fromUtf8(print::kReadyToPrintQuestion);

// Drives the conclusions window by the object names of its parts and checks what comes of it: the
// files under the fake's root, the messages shown and the documents printed. The helpers build on
// each other: press() and enterName() find their widgets through part(), and part() goes through
// form3(), so the window is on screen before a part of it is used.
class ConclusionsTest : public UiFixture
{
protected:
    // Shown as the section menu's button shows it.
    ConclusionsWindow &form3()
    {
        ConclusionsWindow *form = window().conclusions();
        // isHidden() is true for a window never shown or explicitly hidden, so a call on an open
        // window leaves it alone. A test may call this as often as it likes.
        if (form->isHidden())
            form->show();
        return *form;
    }

    // Finds a part by object name and type. The check is EXPECT because ASSERT cannot be used in a
    // function that returns a value: a wrong name or type is reported, but null still goes back to
    // the caller, which will crash if it uses it unchecked.
    template<typename T = QWidget> T *part(const QString &name)
    {
        T *w = form3().findChild<T *>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }

    // QAbstractButton::click() acts at once and does nothing on a disabled button. No mouse event
    // is sent, so this does not test whether the button can be reached on screen.
    void press(const QString &button) { part<QAbstractButton>(button)->click(); }

    // A click in the name box, the name typed, then Enter.
    void enterName(const QString &box, const QString &name)
    {
        // The click matters: it cuts the box's first text down to "A:\", and the name is typed
        // after that. "nota.txt" thus makes the whole text "A:\nota.txt", and an empty name leaves
        // the bare drive.
        auto *edit = part<QLineEdit>(box);
        QTest::mouseClick(edit, Qt::LeftButton);
        QTest::keyClicks(edit, name);
        QTest::keyClick(edit, Qt::Key_Return);
    }

    // The student's drive as the fake maps it.
    QString onDrive(const QString &name) const
    {
        // "A:\tp1.txt" in a box is the file A/tp1.txt under the fake's root. With no name this
        // gives the folder that stands for the drive.
        return QDir(fakes.files.root()).filePath(QStringLiteral("A/") + name);
    }

    QByteArray contents(const QString &path) const
    {
        // Opened without QIODevice::Text, so line ends are not translated and "\r\n" can be
        // compared byte for byte. A file that is missing or cannot be opened gives the same empty
        // array as an empty one.
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Names of plain files directly in the drive's folder. Subfolders are not listed, and a
    // missing folder gives an empty list too, so a test that cares about leftover folders has to
    // look for them itself.
    QStringList driveFiles() const
    {
        return QDir(QDir(fakes.files.root()).filePath(QStringLiteral("A")))
            .entryList(QDir::Files | QDir::NoDotAndDotDot);
    }
};

TEST_F(ConclusionsTest, StartsWithTheDesignTextAndEverythingElseHidden)
{
    EXPECT_EQ(part<QPlainTextEdit>(QStringLiteral("Text1"))->toPlainText(),
              QStringLiteral("Conclusiones del Alumno:"));
    // The design's heading counts as nothing to save, though the box is not empty.
    EXPECT_FALSE(form3().hasUnsavedText());
    EXPECT_EQ(form3().conclusionsFontSize(), 12);
    // The two first names differ: the text's has no extension and gets one on saving, the
    // picture's already carries its own.
    EXPECT_EQ(part<QLineEdit>(QStringLiteral("Text2"))->text(),
              QStringLiteral("A:\\grabe su conclusión"));
    EXPECT_EQ(part<QLineEdit>(QStringLiteral("Text3"))->text(),
              QStringLiteral("A:\\grabe la imagen.bmp"));
    // isHidden() asks about the part itself, not about its parents, so it would not pass merely
    // because the window were off screen.
    for (const char *name : {"Text2", "Text3", "Picture1"})
        EXPECT_TRUE(part(QString::fromLatin1(name))->isHidden()) << name;
    for (int n = 1; n <= 8; ++n)
        EXPECT_NE(part<QAbstractButton>(QStringLiteral("Command3D%1").arg(n))->icon().isNull(),
                  true);
}

TEST_F(ConclusionsTest, DefaultNameIsSavedOnTheStudentsDriveWithItsExtension)
{
    auto *text = part<QPlainTextEdit>(QStringLiteral("Text1"));
    text->setFocus();
    // Keys go in at the cursor, so it is moved behind the heading first; otherwise the typed text
    // would land in front of it.
    text->moveCursor(QTextCursor::End);
    QTest::keyClicks(text, QStringLiteral(" el eje"));
    QTest::keyClick(text, Qt::Key_Return);
    QTest::keyClicks(text, QStringLiteral("pasa"));
    EXPECT_TRUE(form3().hasUnsavedText());
    EXPECT_TRUE(window().hasConclusionsWindow());

    press(QStringLiteral("Command3D3"));
    auto *name = part<QLineEdit>(QStringLiteral("Text2"));
    EXPECT_TRUE(name->isVisible());
    // Enter without a click in the box first: a click would have replaced the offered name by the
    // bare drive.
    QTest::keyClick(name, Qt::Key_Return);

    // Each paragraph ends in CR LF, the last one included. The accented file name has to survive
    // as well.
    EXPECT_EQ(contents(onDrive(QStringLiteral("grabe su conclusión.txt"))),
              QByteArray("Conclusiones del Alumno: el eje\r\npasa\r\n"));
    EXPECT_TRUE(name->isHidden());
    EXPECT_FALSE(form3().hasUnsavedText()) << "the leave question knows it is saved";
    EXPECT_TRUE(fakes.messages.texts().isEmpty());
}

// Unsaved means different from a reference text, not touched since. The reference changes three
// times here: the heading at the start, the text as last saved, and the heading left by the
// clearing button.
TEST_F(ConclusionsTest, TextTypedAndErasedAgainIsNothingToLose)
{
    auto *text = part<QPlainTextEdit>(QStringLiteral("Text1"));
    text->setFocus();
    text->moveCursor(QTextCursor::End);
    // Two characters in and two backspaces out restore the text wherever the cursor stands, which
    // is why it can be used again after the clearing without moving the cursor.
    const auto typeAndErase = [text] {
        QTest::keyClicks(text, QStringLiteral(" x"));
        QTest::keyClick(text, Qt::Key_Backspace);
        QTest::keyClick(text, Qt::Key_Backspace);
    };
    typeAndErase();
    EXPECT_FALSE(form3().hasUnsavedText()) << "the heading as it came";

    QTest::keyClicks(text, QStringLiteral(" el eje"));
    press(QStringLiteral("Command3D3"));
    QTest::keyClick(part<QLineEdit>(QStringLiteral("Text2")), Qt::Key_Return);
    typeAndErase();
    EXPECT_FALSE(form3().hasUnsavedText()) << "the text as saved";
    // Takes the last "e" of "eje", so the text is now shorter than the saved one and must count as
    // unsaved, though nothing new was typed.
    QTest::keyClick(text, Qt::Key_Backspace);
    EXPECT_TRUE(form3().hasUnsavedText()) << "a letter of the saved text erased";

    press(QStringLiteral("Command3D4"));
    typeAndErase();
    EXPECT_FALSE(form3().hasUnsavedText()) << "the heading the clearing leaves";
}

TEST_F(ConclusionsTest, TypedNameWithItsOwnExtensionGetsASecondOne)
{
    press(QStringLiteral("Command3D3"));
    enterName(QStringLiteral("Text2"), QStringLiteral("nota.txt"));
    // The extension is added to whatever was typed, without looking for one already there.
    // Comparing the whole list also shows that no plain "nota.txt" was written beside it.
    EXPECT_EQ(driveFiles(), QStringList {QStringLiteral("nota.txt.txt")});
}

TEST_F(ConclusionsTest, ClickInANameBoxLeavesTheDrive)
{
    press(QStringLiteral("Command3D3"));
    auto *name = part<QLineEdit>(QStringLiteral("Text2"));
    QTest::mouseClick(name, Qt::LeftButton);
    EXPECT_EQ(name->text(), QStringLiteral("A:\\"));
    EXPECT_EQ(form3().focusWidget(), name);
    // Escape closes the box without saving, so the drive must stay empty.
    QTest::keyClick(name, Qt::Key_Escape);
    EXPECT_TRUE(name->isHidden());
    EXPECT_TRUE(driveFiles().isEmpty());
}

// A name that cannot be saved and the box it is typed in. The name is a std::string because some
// are joined together at start-up: a plain pointer into such a temporary would dangle by the time
// the test runs.
struct BadName
{
    const char *box;
    std::string name;
};

// Longer than a file name may be: a folder before it can be made, the file cannot.
const std::string tooLong(300, 'x');

class UnwritableName : public ConclusionsTest, public ::testing::WithParamInterface<BadName>
{ };

TEST_P(UnwritableName, LeavesNoFileShowsTheMessageAndKeepsTheBox)
{
    // Each name box has its own button: Command3D3 opens Text2 for the text, Command3D8 opens
    // Text3 for the picture. The box must be open before a name can be entered.
    if (QString::fromLatin1(GetParam().box) == QLatin1String("Text2"))
        press(QStringLiteral("Command3D3"));
    else
        press(QStringLiteral("Command3D8"));
    const QString box = QString::fromLatin1(GetParam().box);
    enterName(box, QString::fromStdString(GetParam().name));
    // The whole list is compared, so the message must come exactly once and nothing else with it.
    EXPECT_EQ(fakes.messages.texts(), QStringList {QString::fromUtf8(kCheckPathMessage)});
    EXPECT_TRUE(part(box)->isVisible());
    EXPECT_TRUE(driveFiles().isEmpty());
    // driveFiles() does not see folders, so this looks again with them: "falta" could be made
    // before the file itself fails, and it must not be left behind.
    EXPECT_TRUE(QDir(QDir(fakes.files.root()).filePath(QStringLiteral("A")))
                    .entryList(QDir::AllEntries | QDir::NoDotAndDotDot)
                    .isEmpty());
}

// Both boxes with both kinds of failure: 300 letters in a folder not there yet, and no name at
// all, which leaves "A:\" alone in the box.
INSTANTIATE_TEST_SUITE_P(Names, UnwritableName,
                         ::testing::Values(BadName {"Text2", "falta\\" + tooLong},
                                           BadName {"Text3", "falta\\" + tooLong},
                                           BadName {"Text2", ""}, BadName {"Text3", ""}),
                         [](const auto &info) {
                             // The suffix has to be unique and made of letters and digits, for
                             // example "Text2NoName".
                             return std::string(info.param.box)
                                 + (info.param.name.empty() ? "NoName" : "NameTooLongInANewFolder");
                         });

// ---- A fresh account: the folder that stands for A:\ does not exist yet ----

struct FreshSave
{
    // Also decides the kind of file: "Text2" saves the text, "Text3" the picture.
    const char *box;
    const char *typed; // the box's whole text; nullptr keeps its first text
    const char *saved; // where the file lands, under the fake's root
    const char *caseName;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// FreshSave. Without it a failing case would be printed as the raw bytes of the struct.
void PrintTo(const FreshSave &c, std::ostream *out)
{
    *out << c.caseName;
}

// Runs the saves with the drive's folder taken away, so saving has to make that folder as well as
// the ones in the name.
class FreshAccount : public ConclusionsTest, public ::testing::WithParamInterface<FreshSave>
{
protected:
    void SetUp() override
    {
        // The fixture's own set-up comes first, since the removal needs the fake's root. If the
        // folder cannot be removed, the fatal failure keeps the test body from running on a drive
        // that is still there.
        ConclusionsTest::SetUp();
        ASSERT_TRUE(QDir(onDrive({})).removeRecursively());
    }
};

TEST_P(FreshAccount, SaveMakesTheFoldersOfTheName)
{
    const bool isText = QLatin1String(GetParam().box) == QLatin1String("Text2");
    press(isText ? QStringLiteral("Command3D3") : QStringLiteral("Command3D8"));
    auto *box = part<QLineEdit>(QString::fromLatin1(GetParam().box));
    // Without a typed name the box is not even clicked, because the click would drop the first
    // text that the case wants saved.
    if (GetParam().typed) {
        QTest::mouseClick(box, Qt::LeftButton);
        // The click leaves "A:\" in the box. Selecting it lets the keys replace it, so the case's
        // text, drive and all, is the whole content.
        box->selectAll();
        QTest::keyClicks(box, QString::fromUtf8(GetParam().typed));
    }
    QTest::keyClick(box, Qt::Key_Return);

    // Relative to the fake's root, not to the drive: the case's path begins with "A/" itself.
    const QString saved = QDir(fakes.files.root()).filePath(QString::fromUtf8(GetParam().saved));
    if (isText) {
        // Nothing was typed in the text box, so the file holds just the heading and its line end.
        EXPECT_EQ(contents(saved), QByteArray("Conclusiones del Alumno:\r\n"));
        EXPECT_TRUE(fakes.messages.texts().isEmpty());
    } else {
        // The work table's 8800 x 7200 twips at 15 to a pixel: 586.67 rounded to 587, and 480. A
        // file that is missing or unreadable gives a null image of size 0 x 0 and fails here.
        EXPECT_EQ(QImage(saved, "BMP").size(), QSize(587, 480));
        // A saved picture is announced, while a saved text closes its box silently.
        EXPECT_EQ(fakes.messages.texts(), QStringList {QString::fromUtf8(kPictureSavedMessage)});
    }
    EXPECT_TRUE(box->isHidden());
}

// The names vary in drive letter, slashes and folders. "a:/uno/dos\tres//nota" must come out as
// A/uno/dos/tres/nota.txt: the small letter means the same drive, either slash parts folders and a
// doubled one counts once. The picture's first name already ends in ".bmp" and gets no second
// extension.
INSTANTIATE_TEST_SUITE_P(
    Names, FreshAccount,
    ::testing::Values(
        FreshSave {"Text2", "A:\\estabilidad\\tp1", "A/estabilidad/tp1.txt", "TextInNewFolder"},
        FreshSave {"Text3", "A:\\estabilidad\\tp1", "A/estabilidad/tp1.bmp", "PictureInNewFolder"},
        FreshSave {"Text2", nullptr, "A/grabe su conclusión.txt", "TextUnderItsFirstName"},
        FreshSave {"Text3", nullptr, "A/grabe la imagen.bmp", "PictureUnderItsFirstName"},
        FreshSave {"Text2", "a:/uno/dos\\tres//nota", "A/uno/dos/tres/nota.txt",
                   "TextWithEitherSlashAndASmallDrive"},
        FreshSave {"Text3", "A:fig", "A/fig.bmp", "PictureWithoutABackslash"},
        // As at the root of a drive, ".." at the top stays there.
        FreshSave {"Text2", "A:\\..\\..\\tmp\\nota", "A/tmp/nota.txt",
                   "TextClimbingOutStaysOnTheDrive"}),
    [](const auto &info) { return std::string(info.param.caseName); });

// ---- Where the name will be saved, beside its box ----

struct HintCase
{
    // Chooses the button, the box and the hint label together.
    const char *box;
    const char *typed; // the box's whole text, nullptr keeps its first text; "@" stands for the
                       // fake's root here and in hinted
    const char *hinted;
    const char *caseName;
};

// As for FreshSave, it must stand in the namespace of its struct to be found; failures then show
// the case's name.
void PrintTo(const HintCase &c, std::ostream *out)
{
    *out << c.caseName;
}

// Looks at the hint while the name is still in the box: nothing is saved in these cases.
class SavePathHint : public ConclusionsTest, public ::testing::WithParamInterface<HintCase>
{ };

TEST_P(SavePathHint, FollowsTheNameAsItIsTyped)
{
    const bool isText = QLatin1String(GetParam().box) == QLatin1String("Text2");
    press(isText ? QStringLiteral("Command3D3") : QStringLiteral("Command3D8"));
    auto *box = part<QLineEdit>(QString::fromLatin1(GetParam().box));
    auto *hint = part<QLabel>(isText ? QStringLiteral("conclusionPathHint")
                                     : QStringLiteral("picturePathHint"));
    // part() reports a missing label but goes on; this stops the test before the pointer is used.
    ASSERT_NE(hint, nullptr);
    if (GetParam().typed) {
        QTest::mouseClick(box, Qt::LeftButton);
        box->selectAll();
        // The cases are written down before any fixture exists, so they cannot hold the fake's
        // root. The "@" is filled in here, and again in the expected hint below.
        QTest::keyClicks(box,
                         QString::fromUtf8(GetParam().typed).replace(u'@', fakes.files.root()));
    }
    QString hinted = QString::fromUtf8(GetParam().hinted);
    hinted.replace(u'@', fakes.files.root());
    EXPECT_EQ(hint->text(), hinted);
    EXPECT_TRUE(hint->isVisible());
    // Names without a file part are pointed out by the hint alone; a message box while typing
    // would be in the way.
    EXPECT_TRUE(fakes.messages.texts().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Names, SavePathHint,
    ::testing::Values(
        HintCase {"Text2", nullptr, "Se guardará en @/A/grabe su conclusión.txt", "TextFirstName"},
        HintCase {"Text3", nullptr, "Se guardará en @/A/grabe la imagen.bmp",
                  "PictureFirstNameKeepsItsOneExtension"},
        HintCase {"Text2", "A:\\estabilidad\\tp1", "Se guardará en @/A/estabilidad/tp1.txt",
                  "TextInAFolder"},
        HintCase {"Text3", "A:\\estabilidad\\tp1", "Se guardará en @/A/estabilidad/tp1.bmp",
                  "PictureInAFolder"},
        HintCase {"Text2", "A:\\nota.txt", "Se guardará en @/A/nota.txt.txt",
                  "TextWithItsOwnExtension"},
        HintCase {"Text2", "A:\\uno\\..\\dos", "Se guardará en @/A/dos.txt", "TextFolderUp"},
        HintCase {"Text2", "A:\\..\\..\\tmp\\x", "Se guardará en @/A/tmp/x.txt",
                  "TextClimbingOutStaysOnTheDrive"},
        HintCase {"Text2", "C:\\tp", "Se guardará en @/C/tp.txt", "TextOnAnotherDrive"},
        HintCase {"Text2", "@/sin unidad/tp1", "Se guardará en @/sin unidad/tp1.txt",
                  "TextWithoutADriveAsTyped"},
        HintCase {"Text2", "A:\\", "Escriba el nombre del archivo", "TextOnlyTheDrive"},
        HintCase {"Text3", "A:\\figuras\\", "Escriba el nombre del archivo", "PictureOnlyAFolder"},
        HintCase {"Text2", "", "Escriba el nombre del archivo", "TextEmpty"}),
    [](const auto &info) { return std::string(info.param.caseName); });

TEST_F(ConclusionsTest, HintComesAndGoesWithItsBoxAndChangesWithEveryKey)
{
    // Finding the labels also shows the window, so the checks below are about the labels' own
    // state before either button is pressed.
    auto *textHint = part<QLabel>(QStringLiteral("conclusionPathHint"));
    auto *pictureHint = part<QLabel>(QStringLiteral("picturePathHint"));
    ASSERT_TRUE(textHint && pictureHint);
    EXPECT_TRUE(textHint->isHidden());
    EXPECT_TRUE(pictureHint->isHidden());

    press(QStringLiteral("Command3D3"));
    auto *box = part<QLineEdit>(QStringLiteral("Text2"));
    EXPECT_TRUE(textHint->isVisible());
    EXPECT_TRUE(pictureHint->isHidden());
    QTest::mouseClick(box, Qt::LeftButton);
    // The click left the bare drive in the box, so there is no file name to show yet.
    EXPECT_EQ(textHint->text(), QStringLiteral("Escriba el nombre del archivo"));
    // A key without Shift types the small letter, hence "t.txt".
    QTest::keyClick(box, Qt::Key_T);
    EXPECT_EQ(textHint->text(),
              QStringLiteral("Se guardará en ") + onDrive(QStringLiteral("t.txt")));
    QTest::keyClick(box, Qt::Key_P);
    EXPECT_EQ(textHint->text(),
              QStringLiteral("Se guardará en ") + onDrive(QStringLiteral("tp.txt")));
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(textHint->text(),
              QStringLiteral("Se guardará en ") + onDrive(QStringLiteral("t.txt")));

    // Both boxes at once: the hints stand one under the other, below the button bar and clear of
    // the boxes.
    press(QStringLiteral("Command3D8"));
    EXPECT_TRUE(pictureHint->isVisible());
    // geometry() is measured in the parent's coordinates, so these comparisons hold as long as the
    // bar, the hints and the boxes share the window as their parent.
    const QRect bar = part(QStringLiteral("Panel3D2"))->geometry();
    EXPECT_GE(textHint->geometry().top(), bar.bottom());
    EXPECT_GE(pictureHint->geometry().top(), textHint->geometry().bottom());
    EXPECT_TRUE(form3().rect().contains(pictureHint->geometry()));

    // A dot refused in the picture name takes its hint back to the drive.
    auto *picture = part<QLineEdit>(QStringLiteral("Text3"));
    QTest::mouseClick(picture, Qt::LeftButton);
    QTest::keyClicks(picture, QStringLiteral("fig."));
    EXPECT_EQ(pictureHint->text(), QStringLiteral("Escriba el nombre del archivo"));

    // Escape closes the picture's box alone. The text's box is still open with "A:\t" in it, and
    // the Enter below saves under that name.
    QTest::keyClick(picture, Qt::Key_Escape);
    EXPECT_TRUE(pictureHint->isHidden());
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_TRUE(textHint->isHidden()) << "saved, the box and its hint go";
    EXPECT_EQ(contents(onDrive(QStringLiteral("t.txt"))),
              QByteArray("Conclusiones del Alumno:\r\n"));
    // A box closed by saving must open again with its hint, and Escape must take both away as
    // Enter did.
    press(QStringLiteral("Command3D3"));
    EXPECT_TRUE(textHint->isVisible());
    QTest::keyClick(box, Qt::Key_Escape);
    EXPECT_TRUE(textHint->isHidden());
}

TEST_F(ConclusionsTest, HintOfAPathTooLongForItsRowKeepsTheFileName)
{
    press(QStringLiteral("Command3D3"));
    auto *box = part<QLineEdit>(QStringLiteral("Text2"));
    auto *hint = part<QLabel>(QStringLiteral("conclusionPathHint"));
    ASSERT_TRUE(box && hint);
    // 28 characters taken eight times make 224, too many for the hint's row.
    const QString folders = QStringLiteral("carpeta con un nombre largo\\").repeated(8);
    // Set in one go, not typed: the hint has to follow any change of the text, not just key
    // presses.
    box->setText(QStringLiteral("A:\\") + folders + QStringLiteral("tp1"));
    // replace() changes the string it is called on, so it works on a copy and the constant keeps
    // its backslashes.
    const QString whole = QStringLiteral("Se guardará en ")
        + onDrive(QString(folders).replace(u'\\', u'/') + QStringLiteral("tp1.txt"));
    // The label's text is shortened, so the tool tip is where the whole path can still be read.
    EXPECT_EQ(hint->toolTip(), whole);
    EXPECT_TRUE(hint->text().startsWith(QStringLiteral("Se guardará en ")));
    EXPECT_TRUE(hint->text().endsWith(QStringLiteral("/tp1.txt")));
    // The ellipsis stands in the middle: the start of the sentence and the file name, the parts
    // worth reading, are both kept.
    EXPECT_TRUE(hint->text().contains(QChar(0x2026)));
    EXPECT_LE(hint->fontMetrics().horizontalAdvance(hint->text()), hint->width());
}

TEST_F(ConclusionsTest, DotIsRefusedInThePictureName)
{
    press(QStringLiteral("Command3D8"));
    auto *name = part<QLineEdit>(QStringLiteral("Text3"));
    EXPECT_TRUE(name->isVisible());
    EXPECT_TRUE(part(QStringLiteral("Picture1"))->isVisible());
    QTest::mouseClick(name, Qt::LeftButton);
    QTest::keyClicks(name, QStringLiteral("fig"));
    QTest::keyClicks(name, QStringLiteral("."));
    // The dot does not just fail to appear: the "fig" typed before it is dropped too and the box
    // goes back to the drive.
    EXPECT_EQ(name->text(), QStringLiteral("A:\\"));
    EXPECT_EQ(fakes.messages.texts(), QStringList {QString::fromUtf8(kNoExtensionMessage)});
    // A pasted dot is refused too.
    QApplication::clipboard()->setText(QStringLiteral("otra.bmp"));
    QTest::keySequence(name, QKeySequence::Paste);
    EXPECT_EQ(name->text(), QStringLiteral("A:\\"));
    QTest::keyClick(name, Qt::Key_Escape);
    EXPECT_TRUE(name->isHidden());
    EXPECT_TRUE(part(QStringLiteral("Picture1"))->isHidden());
}

TEST_F(ConclusionsTest, CopiedWorkTableIsSavedAsABitmapOfItsSizeAndPixels)
{
    window();
    acceptSize(QStringLiteral("20"), QStringLiteral("20"));
    platform::Canvas *table = window().workTable()->picture();
    table->fillBox(QPointF(1000, 1000), QPointF(3000, 2500), QColor(0, 0, 255));
    // Painting on the canvas adds no section, and the copy refuses a table whose section has none.
    // The count is set by hand so that the copy goes ahead.
    writableWorkspace().section.componentCount = 1;
    click(QStringLiteral("Command3D33"));
    EXPECT_EQ(fakes.messages.texts(), QStringList {QString::fromUtf8(kWorkTableCopiedMessage)});
    // Cleared so that the next check sees the message of the save alone.
    fakes.messages.clear();

    press(QStringLiteral("Command3D8"));
    QTest::keyClick(part<QLineEdit>(QStringLiteral("Text3")), Qt::Key_Return);
    EXPECT_EQ(fakes.messages.texts(), QStringList {QString::fromUtf8(kPictureSavedMessage)});
    EXPECT_TRUE(part(QStringLiteral("Picture1"))->isHidden());
    EXPECT_TRUE(part(QStringLiteral("Text3"))->isHidden());

    const QImage saved(onDrive(QStringLiteral("grabe la imagen.bmp")), "BMP");
    ASSERT_FALSE(saved.isNull()) << driveFiles().join(u',').toStdString();
    EXPECT_EQ(saved.size(), QSize(587, 480)) << "8800 x 7200 twips";
    // The first point lies inside the blue box, the others outside it and well apart, so a picture
    // that was shifted, scaled or cut off would differ somewhere.
    for (const QPoint twips :
         {QPoint(2000, 1800), QPoint(500, 6700), QPoint(6000, 4000), QPoint(4000, 6690)}) {
        // Dividing a QPoint rounds to the nearest pixel: 500 and 6700 twips become 33 and 447.
        const QPoint pixel = twips / 15;
        EXPECT_EQ(saved.pixelColor(pixel), table->colourAt(twips)) << twips.x() << "," << twips.y();
    }
    // Names the colour outright: the comparison above would also pass if the canvas and the file
    // were both blank. Here integer division gives pixel (133, 120).
    EXPECT_EQ(saved.pixelColor(2000 / 15, 1800 / 15), QColor(0, 0, 255));
}

TEST_F(ConclusionsTest, PictureSavedBeforeAnyCopyIsWhite)
{
    press(QStringLiteral("Command3D8"));
    enterName(QStringLiteral("Text3"), QStringLiteral("blanca"));
    const QImage saved(onDrive(QStringLiteral("blanca.bmp")), "BMP");
    ASSERT_FALSE(saved.isNull());
    // The picture has the full size of the work table even when nothing was copied into it.
    EXPECT_EQ(saved.size(), QSize(587, 480));
    EXPECT_EQ(saved.pixelColor(300, 200), QColor(Qt::white));
}

TEST_F(ConclusionsTest, CopyWithAnEmptyTableOnlySaysSo)
{
    window();
    acceptSize(QStringLiteral("20"), QStringLiteral("20"));
    click(QStringLiteral("Command3D33"));
    EXPECT_EQ(fakes.messages.texts(), QStringList {QString::fromUtf8(kNoSectionsOnTableMessage)});
    // Asked of the main window directly. form3() and part() are kept out of this test because they
    // fetch the conclusions window themselves and would spoil the answer.
    EXPECT_FALSE(window().hasConclusionsWindow());
}

TEST_F(ConclusionsTest, FontSizeStartsFromTwelveAndStopsAtSixAndSeventyTwo)
{
    auto *text = part<QPlainTextEdit>(QStringLiteral("Text1"));
    // The box starts at 8.25 points while the size the window keeps is 12. The first press counts
    // from the kept size, so it gives 13, not 9.25.
    EXPECT_DOUBLE_EQ(text->font().pointSizeF(), 8.25);
    press(QStringLiteral("Command3D5"));
    EXPECT_DOUBLE_EQ(text->font().pointSizeF(), 13);
    // More presses than the way to the limit takes: at a point each, 59 lead from 13 to 72 and 66
    // from 72 down to 6. The rest must change nothing.
    for (int i = 0; i < 100; ++i)
        press(QStringLiteral("Command3D5"));
    EXPECT_EQ(form3().conclusionsFontSize(), 72);
    for (int i = 0; i < 100; ++i)
        press(QStringLiteral("Command3D6"));
    EXPECT_EQ(form3().conclusionsFontSize(), 6);
    EXPECT_DOUBLE_EQ(text->font().pointSizeF(), 6);
}

TEST_F(ConclusionsTest, ClearingLeavesTheHeadingWithItsBlank)
{
    auto *text = part<QPlainTextEdit>(QStringLiteral("Text1"));
    text->setPlainText(QStringLiteral("mucho texto"));
    press(QStringLiteral("Command3D4"));
    // The trailing blank is the difference from the text the window starts with, and the unsaved
    // check must take this version as its reference after a clearing.
    EXPECT_EQ(text->toPlainText(), QStringLiteral("Conclusiones del Alumno: "));
}

TEST_F(ConclusionsTest, CalculatorThatCannotStartIsReported)
{
    press(QStringLiteral("Command3D7"));
    EXPECT_EQ(fakes.launcher.calculatorStarts, 1);
    EXPECT_TRUE(fakes.messages.texts().isEmpty());
    // The same press again with a launcher that fails: the first one, which succeeded, had to stay
    // silent.
    fakes.launcher.succeeds = false;
    press(QStringLiteral("Command3D7"));
    EXPECT_EQ(fakes.messages.texts(), QStringList {QString::fromUtf8(kNoCalculatorMessage)});
}

TEST_F(ConclusionsTest, TextIsPrintedOnlyWhenTheStudentIsReady)
{
    // No answer was given to the fake, and the question then counts as a No: it is asked, but
    // nothing reaches the printer.
    press(QStringLiteral("Command3D2"));
    EXPECT_EQ(fakes.messages.texts(), QStringList {question});
    EXPECT_TRUE(fakes.printer.documents.isEmpty());
    fakes.messages.answers = {true};
    press(QStringLiteral("Command3D2"));
    ASSERT_EQ(fakes.printer.documents.size(), 1);
    EXPECT_EQ(fakes.printer.documents[0].rows[0].text(),
              QStringLiteral("Conclusiones del Alumno:"));
    // Printed in the kept size of 12, not in the 8.25 points the box shows on screen at the start.
    EXPECT_EQ(fakes.printer.documents[0].rows[0].points, 12);
}

// The data sheet and the window print from the Main window.
class PrintingTest : public UiFixture
{
protected:
    void SetUp() override
    {
        // The base fixture must be ready before the window is opened, and the size of the work
        // table accepted before sections can be put on it.
        UiFixture::SetUp();
        window();
        acceptSize(QStringLiteral("20"), QStringLiteral("20"));
    }

    // Two rectangles of 2.5 x 5 centred on (2, 3), the second with an Ixy of -7.5 typed into
    // the table: rows of 12.5 cm2, totals of 25 cm2 and an Ixx about X of 2 x 138.5417.
    void fillTable()
    {
        // The corner at (.75, .5) plus half of 2.5 x 5 gives the centre (2, 3). Each one adds 2.5
        // x 5³ / 12 + 12.5 x 3² = 26.0417 + 112.5 = 138.5417 to the moment about X.
        for (int i = 0; i < 2; ++i) {
            click(QStringLiteral("Command3D1(6)"));
            type(QStringLiteral("Text11"), QStringLiteral("5"));
            type(QStringLiteral("Text39"), QStringLiteral("2.5"));
            type(QStringLiteral("Text9"), QStringLiteral(".75"));
            type(QStringLiteral("Text10"), QStringLiteral(".5"));
            QTest::keyClick(find(QStringLiteral("Text10")), Qt::Key_Return);
            click(QStringLiteral("Command3D4"));
        }
        // A failure here returns from fillTable() alone; the calling test still goes on.
        ASSERT_EQ(componentRowsShown(), 2);
        platform::Grid *grid = window().componentTable()->grid();
        // The grid's signal is emitted directly in place of a mouse click on the cell of the
        // second component's Ixy, and the value is then typed into Text51.
        emit grid->clicked(2, 10);
        auto *edit = find<QLineEdit>(QStringLiteral("Text51"));
        QTest::keyClicks(edit, QStringLiteral("-7.5"));
        QTest::keyClick(edit, Qt::Key_Return);
        // Calculated after the edit, so that the results are worked out from the table with the
        // typed value in it.
        click(QStringLiteral("Command3D14"));
        // The two rectangles lie one on the other: the calculation says so before anything else.
        ASSERT_EQ(fakes.messages.texts().size(), 1);
        EXPECT_TRUE(
            fakes.messages.texts().at(0).startsWith(QString::fromUtf8(core::kOverlapMessageStart)));
        // The overlap message is dropped so that the tests can compare the list with the print
        // question alone.
        fakes.messages.clear();
    }

    // The rows of the first document as whole texts. at(0) needs a document to be there, so check
    // their number before calling this.
    QStringList printedTexts()
    {
        QStringList texts;
        for (const auto &row : fakes.printer.documents.at(0).rows)
            texts.append(row.text());
        return texts;
    }
};

TEST_F(PrintingTest, DataSheetReadsTheTableAsItStands)
{
    fillTable();
    fakes.messages.answers = {false};
    click(QStringLiteral("Command3D21"));
    EXPECT_EQ(fakes.messages.texts(), QStringList {question});
    EXPECT_TRUE(fakes.printer.documents.isEmpty()) << "No prints nothing";

    fakes.messages.answers = {true};
    click(QStringLiteral("Command3D21"));
    ASSERT_EQ(fakes.printer.documents.size(), 1);
    const auto &rows = fakes.printer.documents[0].rows;
    // Rows up to index 12 are read below; a shorter sheet stops the test here instead of reading
    // past the end.
    ASSERT_GT(rows.size(), 12);
    EXPECT_EQ(rows[8].at(107), QStringLiteral("-7.5")) << "the edited Ixy";
    EXPECT_EQ(rows[10].at(5), QStringLiteral(" 3 "));
    EXPECT_EQ(rows[10].at(16), QStringLiteral(" 25 "));
    EXPECT_EQ(rows[10].at(130), QString());
    EXPECT_EQ(rows[12].text(), QString());
    QStringList texts;
    for (const auto &row : rows)
        texts.append(row.text());
    // Twice 138.5417, rounded to four decimals. contains() compares whole rows, so the blanks
    // around the number count as well.
    EXPECT_TRUE(texts.contains(QStringLiteral("Mto. Eje X:   277.0833 ")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Xg=  2 ")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Fecha: 14/03/2024")));
}

TEST_F(PrintingTest, DataSheetPrintsTheMomentsOfTheSectionNotTheirRoundingNoise)
{
    // An IPN 200 alone: its own Jy of 117 is the minimum moment. Float running totals left it
    // as 117.0002 once the parallel-axis terms of 7022 cm4 had cancelled.
    click(QStringLiteral("Command3D1(2)"));
    // The profile is put well away from both axes, so that large parallel-axis terms must be added
    // and taken off again before its own moments remain.
    type(QStringLiteral("Text13"), QStringLiteral("200"));
    type(QStringLiteral("Text14"), QStringLiteral("10"));
    type(QStringLiteral("Text12"), QStringLiteral("5"));
    QTest::keyClick(find(QStringLiteral("Text12")), Qt::Key_Return);
    click(QStringLiteral("Command3D5"));
    ASSERT_EQ(componentRowsShown(), 1);
    click(QStringLiteral("Command3D14"));
    fakes.messages.answers = {true};
    click(QStringLiteral("Command3D21"));
    ASSERT_EQ(fakes.printer.documents.size(), 1);
    const QStringList texts = printedTexts();
    // For a single profile the axes through its centroid are the principal ones, so the minimum
    // moment and the one about Yg must both read exactly 117. On failure the whole sheet is
    // listed.
    EXPECT_TRUE(texts.contains(QStringLiteral("Mto. Mínimo:  117 ")))
        << texts.join(u'|').toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("Mto. Eje Yg:  117 ")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Mto. Máximo:  2140 ")));
}

TEST_F(PrintingTest, WindowPrintRestoresEveryShownControlWhateverTheAnswer)
{
    // Nothing was drawn or calculated in this test, so the button is enabled and the panels are
    // shown by hand. The controls in the list must be visible beforehand for their return to mean
    // anything.
    window().sectionMenu()->printButton()->setEnabled(true);
    window().resultsPanel()->panel()->show();
    window().workTable()->kindButton()->show();
    const QStringList restored = {
        QStringLiteral("Panel3D1"), QStringLiteral("Panel3D10"),   QStringLiteral("Panel3D13"),
        QStringLiteral("Label46"),  QStringLiteral("Label47"),     QStringLiteral("Text44"),
        QStringLiteral("Text43"),   QStringLiteral("Command3D20"), QStringLiteral("Command3D41")};
    bool checkedWhileAsked = false;
    // Runs while the question is on screen, when the window is already dressed for printing:
    // controls hidden, Panel3D2 moved left and the background changed. It holds references to
    // locals of this test, so the question has to be asked before the test returns.
    fakes.messages.whileShown = [&](const platform::FakeMessages::Shown &) {
        checkedWhileAsked = true;
        for (const QString &name : restored)
            EXPECT_FALSE(find(name)->isVisible()) << name.toStdString();
        EXPECT_EQ(platform::twipsGeometry(find(QStringLiteral("Panel3D2"))).left(), 1500);
        EXPECT_EQ(window().palette().color(QPalette::Window), platform::Palette::colour(15));
    };
    // A No must undo the changes just as a Yes does, and the second round shows that the window
    // can be prepared again after the first.
    for (bool answer : {false, true}) {
        fakes.messages.answers = {answer};
        click(QStringLiteral("Command3D35"));
        for (const QString &name : restored)
            EXPECT_TRUE(find(name)->isVisible()) << name.toStdString() << " after " << answer;
        EXPECT_EQ(platform::twipsGeometry(find(QStringLiteral("Panel3D2"))).left(), 2640);
        EXPECT_EQ(window().palette().color(QPalette::Window),
                  platform::Palette::fromBgr(0x00C0E0FF));
    }
    // Without this the test could pass with the checks inside the callback never run.
    EXPECT_TRUE(checkedWhileAsked);
    ASSERT_EQ(fakes.printer.documents.size(), 1) << "only the Yes prints";
    ASSERT_EQ(fakes.printer.documents[0].images.size(), 1);
    // The size is taken without the device pixel ratio, so the comparison with the window also
    // holds on a scaled screen.
    EXPECT_EQ(fakes.printer.documents[0].images[0].deviceIndependentSize().toSize(),
              window().size());
}

} // namespace
