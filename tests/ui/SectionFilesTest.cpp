// SPDX-License-Identifier: GPL-3.0-or-later
// Saving and opening a section through the Main window: the file chooser answered by the fake,
// the section typed through the panels.
#include "ui/TALVIN/SectionFiles.h"

#include "TypedSection.h"
#include "assembly/SectionRecord.h"
#include "document/SectionFile.h"
#include "platform/Button3D.h"
#include "platform/OverlayItem.h"
#include "platform/Panel3D.h"
#include "platform/Twips.h"
#include "ui/TALVIN/PlacementPanels.h"
#include "ui/TALVIN/ResultsPanel.h"
#include "ui/TALVIN/ScalePanel.h"
#include "ui/TALVIN/SectionMenu.h"
#include "ui/TALVIN/ToolPanel.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QSignalSpy>

using namespace sorvelia;
using namespace sorvelia::ui;
using namespace sorvelia::ui::testing;
using platform::FakeFileChooser;

namespace {

// The adjacent literals join at compile time, so SORVELIA_FIXTURES_DIR must be defined as a quoted
// string, not as a bare path.
const QString kFixtures = QStringLiteral(SORVELIA_FIXTURES_DIR "/sections");

// Each test scripts the fakes first and clicks afterwards, because a dialog or a question is
// answered while the click is still being handled. The texts recorded by the fake messages then
// tell what the student was asked, and in which order.
class SectionFilesTest : public TypedSection
{
protected:
    // Only joins the path: folders inside the name are not created, so a test that needs one makes
    // it first.
    QString inRoot(const QString &name) const { return QDir(fakes.files.root()).filePath(name); }

    // Writes a file of the given text in the fake's folder and gives its path.
    QString fileOf(const QString &name, const QByteArray &text) const
    {
        // EXPECT and not ASSERT, since ASSERT can only leave a function returning void. The file
        // is closed by its destructor on return, so the bytes are on disk before the caller has
        // the window open them.
        QFile file(inRoot(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        return file.fileName();
    }

    // The path is what the student would choose in the dialog, not necessarily the file written: a
    // name without an extension gets one on the way.
    void saveAs(const QString &path)
    {
        fakes.fileChooser.savePaths = {path};
        click(QStringLiteral("saveSectionButton"));
    }

    // When the section holds unsaved work the question about it comes inside this click, so the
    // caller sets the save answer beforehand.
    void openFrom(const QString &path)
    {
        fakes.fileChooser.openPaths = {path};
        click(QStringLiteral("openSectionButton"));
    }

    // Every text the results panel shows.
    QStringList results()
    {
        // Each text goes with its object name, so two values that changed places make the lists
        // differ. Hidden boxes and labels are found too, so a text left over in one of them also
        // counts in a comparison.
        QStringList texts;
        for (const QLineEdit *box :
             window().resultsPanel()->panel()->findChildren<QLineEdit *>(QString()))
            texts.append(box->objectName() + u'=' + box->text());
        for (const QLabel *label : window().resultsPanel()->panel()->findChildren<QLabel *>())
            texts.append(label->objectName() + u'=' + label->text());
        return texts;
    }

    // Counts the finished components. An angle still waiting for its thickness is not among them,
    // which is why some tests look at placedCount() as well.
    int count() { return window().workspace().section.componentCount; }

    // Leaving from the background: true when the window went without asking.
    bool leavesWithoutAsking()
    {
        // The spy has to exist before the click to catch the signal. Cancel is the scripted
        // answer, so a window that does ask stays open and the test can go on with it. The
        // recorded messages are cleared here: a test that still needs them must read them before
        // this call. A click that does nothing at all also gives false, since the signal must have
        // come exactly once.
        QSignalSpy quit(&window(), &MainWindow::quitRequested);
        fakes.messages.clear();
        fakes.messages.saveAnswers = {platform::SaveAnswer::Cancel};
        QTest::mouseClick(&window(), Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
        return quit.count() == 1 && fakes.messages.texts().isEmpty();
    }
};

// The round trip: what is typed in one window, saved, and opened in a second one must match in the
// table's cells, the picture, the calculated results and the warnings.
TEST_F(SectionFilesTest, ASavedSectionOpensInANewWindowWithTheSameRowsPixelsAndResults)
{
    window();
    typeASection();
    ASSERT_EQ(count(), 11);
    ASSERT_TRUE(fakes.messages.texts().isEmpty())
        << fakes.messages.texts().join(u'|').toStdString();
    // Rows and picture are taken before the calculation, because the opened section is compared
    // before it is calculated too.
    const QStringList typedRows = rows();
    const QImage typedTable = image();
    const QString path = inRoot(QStringLiteral("viga"));
    saveAs(path);
    EXPECT_TRUE(fakes.messages.texts().isEmpty());
    ASSERT_TRUE(QFileInfo::exists(path + QStringLiteral(".sorvelia")));
    click(QStringLiteral("Command3D14"));
    const QStringList typedResults = results();
    // The section's plates overlap: its calculation warns, and so must the opened one's.
    const QStringList typedWarnings = fakes.messages.texts();
    fakes.messages.clear();

    // The first window is destroyed, so the second can know the section only through the file. The
    // fakes outlive it, and with them the folder where the file lies.
    main.reset();
    window();
    openFrom(path + QStringLiteral(".sorvelia"));
    EXPECT_TRUE(fakes.messages.texts().isEmpty())
        << fakes.messages.texts().join(u'|').toStdString();
    ASSERT_EQ(count(), 11);
    EXPECT_EQ(rows(), typedRows);
    // The rows are one flat list of 20 cells each: row 3 begins at 2 * 20 = 40, and its cell 10 is
    // at index 50. mid() gives an empty list when the table is shorter, so the comparison fails
    // instead of reading past the end.
    EXPECT_EQ(rows().mid(2 * 20 + 10, 1), QStringList {QStringLiteral("12.5")})
        << "the edited product of row 3";
    EXPECT_TRUE(image() == typedTable) << "the opened work table differs from the typed one";
    // As after accepting a size: the menu and the tools, no size panel.
    EXPECT_FALSE(window().scalePanel()->panel()->isVisible());
    EXPECT_TRUE(window().sectionMenu()->bar()->isVisible());
    EXPECT_TRUE(window().toolPanel()->panel()->isVisible());
    click(QStringLiteral("Command3D14"));
    EXPECT_EQ(results(), typedResults);
    EXPECT_EQ(fakes.messages.texts(), typedWarnings);
    // Must come after the warnings are compared, since it clears them. It also shows that
    // calculating does not count as a change to the section.
    EXPECT_TRUE(leavesWithoutAsking()) << "nothing changed since it was opened";
}

// Reads the file back without a window, so an error that saving and opening had in common could
// not cancel itself out.
TEST_F(SectionFilesTest, TheSavedFileHoldsTheSectionAsTyped)
{
    window();
    typeASection();
    saveAs(inRoot(QStringLiteral("viga.sorvelia")));
    const document::ReadOutcome read
        = document::readSectionFile(inRoot(QStringLiteral("viga.sorvelia")));
    ASSERT_TRUE(read.record) << read.message.toStdString();
    // The whole record is compared with the one taken from the live workspace. The next two checks
    // pin down values that would be wrong in both if the record itself lost them: the second
    // component's x, kept as text, and the tenth one's flag.
    EXPECT_EQ(*read.record, assembly::recordOf(window().workspace()));
    EXPECT_EQ(read.record->components.at(1).x, "4,5") << "as typed, with its comma";
    EXPECT_EQ(read.record->components.at(9).wideBase, true);
}

// Both names are relative to the fake's folder. When they are equal, the chosen name is expected
// to be kept as it is.
struct NameCase
{
    // Becomes the end of the test's name, so it must be unique in its suite and made of letters,
    // digits and underscores only, as GoogleTest requires.
    const char *name;
    QString chosen;
    QString written;
};

// GoogleTest finds this by its argument's type and prints the case's name in failures instead of
// the bytes of the structure.
void PrintTo(const NameCase &c, std::ostream *os)
{
    *os << c.name;
}

class SaveName : public SectionFilesTest, public ::testing::WithParamInterface<NameCase>
{ };

// Saves one circle under each chosen name and looks at which file appears, then at what the dialog
// was asked for.
TEST_P(SaveName, GetsTheExtensionWhenItHasNone)
{
    window();
    acceptSize(QStringLiteral("10"), QStringLiteral("10"));
    circle(QStringLiteral("2"), QStringLiteral("5"), QStringLiteral("5"), false);
    // Saving does not create folders, so the one in "A/tp.1/viga" is made here. For a plain name
    // this is the fake's folder itself, and mkpath() has nothing to do.
    QDir().mkpath(QFileInfo(inRoot(GetParam().chosen)).path());
    saveAs(inRoot(GetParam().chosen));
    EXPECT_TRUE(fakes.messages.texts().isEmpty())
        << fakes.messages.texts().join(u'|').toStdString();
    QDir root(fakes.files.root());
    EXPECT_TRUE(root.exists(GetParam().written));
    // Where an extension was added, the bare name must not have been written as well. Where the
    // names are equal the check would contradict the one above.
    if (GetParam().chosen != GetParam().written)
        EXPECT_FALSE(root.exists(GetParam().chosen));
    ASSERT_EQ(fakes.fileChooser.asked.size(), 1);
    const FakeFileChooser::Asked &asked = fakes.fileChooser.asked.first();
    EXPECT_EQ(asked.kind, FakeFileChooser::Kind::Save);
    EXPECT_EQ(asked.filter, QStringLiteral("Secciones de Sorvelia (*.sorvelia)"));
    EXPECT_EQ(asked.defaultSuffix, QStringLiteral("sorvelia"));
    EXPECT_TRUE(asked.start.isEmpty()) << "the first dialog starts in the documents folder";
    EXPECT_TRUE(leavesWithoutAsking()) << "saved";
}

// "viga." gains no second point, "viga.json" keeps the extension chosen, and in "A/tp.1/viga" the
// point belongs to the folder, so the file name still counts as having no extension.
INSTANTIATE_TEST_SUITE_P(
    Names, SaveName,
    ::testing::Values(
        NameCase {"Plain", QStringLiteral("viga"), QStringLiteral("viga.sorvelia")},
        NameCase {"EndingInAPoint", QStringLiteral("viga."), QStringLiteral("viga.sorvelia")},
        NameCase {"WithItsExtension", QStringLiteral("viga.sorvelia"),
                  QStringLiteral("viga.sorvelia")},
        NameCase {"WithAnotherExtension", QStringLiteral("viga.json"), QStringLiteral("viga.json")},
        NameCase {"InAFolderWithAPoint", QStringLiteral("A/tp.1/viga"),
                  QStringLiteral("A/tp.1/viga.sorvelia")}),
    [](const ::testing::TestParamInfo<NameCase> &info) { return std::string(info.param.name); });

// The name remembered is that of the file written, with its extension, and not the one chosen in
// the dialog.
TEST_F(SectionFilesTest, TheNextSaveProposesTheFileLastSaved)
{
    window();
    acceptSize(QStringLiteral("10"), QStringLiteral("10"));
    circle(QStringLiteral("2"), QStringLiteral("5"), QStringLiteral("5"), false);
    saveAs(inRoot(QStringLiteral("viga")));
    circle(QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("2"), false);
    // Any component placed after a save makes the section unsaved again. The question is answered
    // with Cancel, so the window is still there for the second save.
    EXPECT_FALSE(leavesWithoutAsking()) << "a component typed since";
    fakes.messages.clear();
    saveAs(inRoot(QStringLiteral("viga.sorvelia")));
    ASSERT_EQ(fakes.fileChooser.asked.size(), 2);
    EXPECT_EQ(fakes.fileChooser.asked.at(1).start, inRoot(QStringLiteral("viga.sorvelia")));
    // One circle before the first save and one after it: two components show that the second save
    // replaced the file's contents.
    EXPECT_EQ(document::readSectionFile(inRoot(QStringLiteral("viga.sorvelia")))
                  .record->components.size(),
              2u);
    EXPECT_TRUE(leavesWithoutAsking());
}

// Something done to the saved file from outside the program, between two saves.
struct DiskChange
{
    const char *name;
    // A plain function pointer, which a lambda without captures converts to. It returns void so
    // that ASSERT can be used inside, but a failed ASSERT there leaves only the change and not the
    // test that called it.
    void (*change)(const QString &path);
    bool asks; // whether the next save over it asks first
};

void PrintTo(const DiskChange &c, std::ostream *os)
{
    *os << c.name;
}

// Compared byte for byte after a refused save, so it has to differ from what the window would
// write for the sections in these tests.
const QByteArray kOthersText = "{\"sorvelia\": 1, \"de\": \"otra ventana\"}";

// Keeps the same file and replaces its contents. The destructor closes it, so the new bytes are in
// place when the window next looks.
void rewrite(const QString &path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(kOthersText);
}

// A question is due when a save would replace something this window neither wrote nor read. So the
// untouched file asks nothing, and neither does the removed one, where there is nothing left to
// replace.
const DiskChange kDiskChanges[] = {
    {"Untouched", [](const QString &) {}, false},
    {"RewrittenInPlace", &rewrite, true},
    // As editors save: another file takes the name.
    {"ReplacedByAnotherFile",
     [](const QString &path) {
         // The new file is prepared under a neighbouring name first, so the one that ends up at
         // the path is a different file and not the old one rewritten.
         const QString other = path + QStringLiteral(".otro");
         QFile file(other);
         ASSERT_TRUE(file.open(QIODevice::WriteOnly));
         file.write(kOthersText);
         // Closed before it is renamed, so that its bytes are written out and the rename does not
         // meet an open file.
         file.close();
         // QFile::rename() does not overwrite, so the old file must go before the new one can take
         // its name.
         ASSERT_TRUE(QFile::remove(path));
         ASSERT_TRUE(QFile::rename(other, path));
     },
     true},
    // The same bytes, written again later.
    {"TouchedOnly",
     [](const QString &path) {
         // ReadWrite does not truncate, so the contents stay as they were, and setFileTime() needs
         // the file open. The time moves by a whole day, far more than the step of a file system's
         // clock. It moves backwards, so a check for a newer time alone would miss it: any
         // different time has to count.
         QFile file(path);
         ASSERT_TRUE(file.open(QIODevice::ReadWrite));
         ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTimeUtc().addDays(-1),
                                      QFileDevice::FileModificationTime));
     },
     true},
    {"RemovedSince", [](const QString &path) { ASSERT_TRUE(QFile::remove(path)); }, false},
};

class ChangedOnDisk : public SectionFilesTest, public ::testing::WithParamInterface<DiskChange>
{
protected:
    // A file that cannot be opened gives an empty array, the same as an empty file.
    QByteArray bytesAt(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

// The message names the file without its folder, so a test that expects it must save as
// viga.sorvelia.
const QString kChanged
    = QStringLiteral("El archivo «viga.sorvelia» cambió desde que se abrió. ¿Desea reemplazarlo?");

// Saves one circle, adds a second, changes the file from outside and saves again. One component
// against two tells the old contents from the new.
TEST_P(ChangedOnDisk, SavingOverItAsksAndNoWritesNothing)
{
    window();
    acceptSize(QStringLiteral("10"), QStringLiteral("10"));
    circle(QStringLiteral("2"), QStringLiteral("5"), QStringLiteral("5"), false);
    const QString path = inRoot(QStringLiteral("viga.sorvelia"));
    saveAs(path);
    ASSERT_TRUE(fakes.messages.texts().isEmpty());
    circle(QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("2"), false);
    GetParam().change(path);
    // Taken after the change from outside: a refused save must leave that other content, not the
    // window's own first save.
    const QByteArray before = bytesAt(path);

    // No is scripted for the cases that expect no question too. If one were asked, its text would
    // be recorded and the check below would fail.
    fakes.messages.answers = {false};
    saveAs(path);
    if (!GetParam().asks) {
        EXPECT_TRUE(fakes.messages.texts().isEmpty())
            << fakes.messages.texts().join(u'|').toStdString();
        EXPECT_EQ(document::readSectionFile(path).record->components.size(), 2u);
        return;
    }
    EXPECT_EQ(fakes.messages.texts(), QStringList {kChanged});
    EXPECT_EQ(bytesAt(path), before) << "No writes nothing";
    // Answering No must not mark the section as saved, or the student could leave and lose the
    // second circle without being asked.
    EXPECT_FALSE(leavesWithoutAsking()) << "the section is still unsaved";

    fakes.messages.clear();
    fakes.messages.answers = {true};
    saveAs(path);
    EXPECT_EQ(fakes.messages.texts(), QStringList {kChanged});
    EXPECT_EQ(document::readSectionFile(path).record->components.size(), 2u);
    // Saved now: the file is the one this window wrote, and the next save asks nothing.
    fakes.messages.clear();
    // The file was replaced with the student's consent, so what the window remembers of it must be
    // renewed. Without that, this third save would still compare with the state of the first and
    // ask again.
    saveAs(path);
    EXPECT_TRUE(fakes.messages.texts().isEmpty())
        << fakes.messages.texts().join(u'|').toStdString();
}

INSTANTIATE_TEST_SUITE_P(SectionFiles, ChangedOnDisk, ::testing::ValuesIn(kDiskChanges),
                         [](const ::testing::TestParamInfo<DiskChange> &info) {
                             return std::string(info.param.name);
                         });

// Opening a file must remember its state just as saving does. The section itself is not changed
// here, and saving it still asks.
TEST_F(SectionFilesTest, AnOpenedFileChangedSinceAsksBeforeItIsSavedOver)
{
    window();
    const QString path = inRoot(QStringLiteral("viga.sorvelia"));
    // A copy, because the test writes over the file and the fixture must stay as it is for the
    // other tests.
    ASSERT_TRUE(QFile::copy(kFixtures + QStringLiteral("/ipn-upn.sorvelia"), path));
    openFrom(path);
    ASSERT_TRUE(fakes.messages.texts().isEmpty())
        << fakes.messages.texts().join(u'|').toStdString();
    rewrite(path);
    fakes.messages.answers = {false};
    saveAs(path);
    EXPECT_EQ(fakes.messages.texts(), QStringList {kChanged});
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), kOthersText);
}

// Another name is another file: whether to replace it is the file chooser's question.
TEST_F(SectionFilesTest, SavingUnderAnotherNameAsksNothingOfTheFirstFile)
{
    window();
    acceptSize(QStringLiteral("10"), QStringLiteral("10"));
    circle(QStringLiteral("2"), QStringLiteral("5"), QStringLiteral("5"), false);
    saveAs(inRoot(QStringLiteral("viga.sorvelia")));
    // The first file is changed so that a check made on the last file used, and not on the one
    // chosen, would ask here and fail the test.
    rewrite(inRoot(QStringLiteral("viga.sorvelia")));
    saveAs(inRoot(QStringLiteral("copia.sorvelia")));
    EXPECT_TRUE(fakes.messages.texts().isEmpty())
        << fakes.messages.texts().join(u'|').toStdString();
    EXPECT_TRUE(document::readSectionFile(inRoot(QStringLiteral("copia.sorvelia"))).record);
}

// The chosen folder does not exist. The save must report the full path, create neither folder nor
// file, and keep the section marked as unsaved.
TEST_F(SectionFilesTest, AFailedSaveSaysWhereAndWritesNothing)
{
    window();
    acceptSize(QStringLiteral("10"), QStringLiteral("10"));
    circle(QStringLiteral("2"), QStringLiteral("5"), QStringLiteral("5"), false);
    const QString path = inRoot(QStringLiteral("no existe/viga.sorvelia"));
    saveAs(path);
    EXPECT_EQ(fakes.messages.texts(),
              QStringList {QStringLiteral("No se pudo guardar la sección en ")
                           + QDir::toNativeSeparators(path)});
    EXPECT_FALSE(QFileInfo::exists(inRoot(QStringLiteral("no existe"))));
    EXPECT_FALSE(leavesWithoutAsking()) << "the section is still unsaved";
}

// The path exists but is a folder, so finding something there is not enough to write over it. The
// folder must still be one afterwards.
TEST_F(SectionFilesTest, AFolderChosenAsTheFileIsAFailedSave)
{
    window();
    acceptSize(QStringLiteral("10"), QStringLiteral("10"));
    circle(QStringLiteral("2"), QStringLiteral("5"), QStringLiteral("5"), false);
    QDir(fakes.files.root()).mkdir(QStringLiteral("carpeta.sorvelia"));
    saveAs(inRoot(QStringLiteral("carpeta.sorvelia")));
    EXPECT_EQ(fakes.messages.texts(),
              QStringList {QStringLiteral("No se pudo guardar la sección en ")
                           + QDir::toNativeSeparators(inRoot(QStringLiteral("carpeta.sorvelia")))});
    EXPECT_TRUE(QFileInfo(inRoot(QStringLiteral("carpeta.sorvelia"))).isDir());
}

// Tried twice, before a size is accepted and after it, hence the same message two times. The
// chooser is not asked at all: the empty table is noticed before the dialog would open.
TEST_F(SectionFilesTest, AnEmptyTableHasNothingToSave)
{
    window();
    click(QStringLiteral("saveSectionButton"));
    acceptSize(QStringLiteral("10"), QStringLiteral("10"));
    click(QStringLiteral("saveSectionButton"));
    EXPECT_EQ(fakes.messages.texts(),
              QStringList(2, QStringLiteral("No hay secciones para guardar.")));
    EXPECT_TRUE(fakes.fileChooser.asked.isEmpty());
}

// No paths are scripted, which the fake chooser takes as a cancelled dialog. The circle is
// unsaved, yet no message appears: the question about unsaved work waits until a file has been
// chosen.
TEST_F(SectionFilesTest, CancellingTheDialogsChangesNothing)
{
    window();
    acceptSize(QStringLiteral("10"), QStringLiteral("10"));
    circle(QStringLiteral("2"), QStringLiteral("5"), QStringLiteral("5"), false);
    const QImage before = image();
    click(QStringLiteral("saveSectionButton"));
    click(QStringLiteral("openSectionButton"));
    EXPECT_EQ(fakes.fileChooser.asked.size(), 2);
    EXPECT_TRUE(fakes.messages.texts().isEmpty());
    EXPECT_EQ(count(), 1);
    EXPECT_TRUE(image() == before);
    EXPECT_TRUE(QDir(fakes.files.root()).entryList({QStringLiteral("*.sorvelia")}).isEmpty());
}

// Tries the same file twice, first cancelling the question and then discarding the work. Only the
// second may replace the section.
TEST_F(SectionFilesTest, OpeningOverUnsavedWorkAsksAndNoChangesNothing)
{
    window();
    acceptSize(QStringLiteral("30"), QStringLiteral("30"));
    circle(QStringLiteral("2"), QStringLiteral("5"), QStringLiteral("5"), false);
    rectangle(QStringLiteral("6"), QStringLiteral("2"), QStringLiteral("10"), QStringLiteral("10"),
              false);
    const QStringList typedRows = rows();
    const QImage typedTable = image();

    fakes.messages.saveAnswers = {platform::SaveAnswer::Cancel};
    openFrom(kFixtures + QStringLiteral("/ipn-upn.sorvelia"));
    EXPECT_EQ(fakes.messages.texts(), QStringList {QString::fromUtf8(kOpenOverQuestion)});
    ASSERT_EQ(fakes.messages.shown().size(), 1);
    EXPECT_EQ(fakes.messages.shown()[0].discardCaption, QStringLiteral("Descartar"))
        << "the program goes on: nothing is left";
    EXPECT_EQ(count(), 2);
    EXPECT_EQ(rows(), typedRows);
    EXPECT_TRUE(image() == typedTable);

    fakes.messages.clear();
    fakes.messages.saveAnswers = {platform::SaveAnswer::Discard};
    openFrom(kFixtures + QStringLiteral("/ipn-upn.sorvelia"));
    EXPECT_EQ(fakes.messages.texts(), QStringList {QString::fromUtf8(kOpenOverQuestion)});
    // The typed section also had two components, so the count alone would not show that the file
    // was opened. The profile's name in the table and the differing rows do.
    EXPECT_EQ(count(), 2);
    EXPECT_EQ(window().componentTable()->grid()->text(1, 12), QString::fromUtf8("IPN: Nº 200"));
    EXPECT_NE(rows(), typedRows);

    // Opened and not changed since: another file opens without a question.
    fakes.messages.clear();
    openFrom(kFixtures + QStringLiteral("/circulo.sorvelia"));
    EXPECT_TRUE(fakes.messages.texts().isEmpty());
    EXPECT_EQ(count(), 1);
}

// Leaves as much open as possible before opening a file: calculated results on show and an angle
// half entered. None of it may survive into the file's section.
TEST_F(SectionFilesTest, OpeningReplacesWhatTheSectionOnScreenHadOpen)
{
    window();
    acceptSize(QStringLiteral("30"), QStringLiteral("30"));
    circle(QStringLiteral("2"), QStringLiteral("5"), QStringLiteral("5"), false);
    click(QStringLiteral("Command3D14"));
    ASSERT_TRUE(window().resultsPanel()->panel()->isVisible());
    // An angle waiting for its thickness, which counts nothing yet.
    listAngle(17, QStringLiteral("10"), {}, QStringLiteral("20"), QStringLiteral("20"));
    ASSERT_EQ(count(), 1);

    fakes.messages.saveAnswers = {platform::SaveAnswer::Discard};
    openFrom(kFixtures + QStringLiteral("/ipn-upn.sorvelia"));
    EXPECT_EQ(fakes.messages.texts(), QStringList {QString::fromUtf8(kOpenOverQuestion)});
    EXPECT_EQ(count(), 2);
    // Checked next to count(), which would not notice the waiting angle: a place left taken by it
    // would show here.
    EXPECT_EQ(window().workspace().section.placedCount(), 2);
    EXPECT_FALSE(window().workspace().hasResults);
    EXPECT_FALSE(window().resultsPanel()->panel()->isVisible());
    EXPECT_FALSE(window().workTable()->centroidMarker()->isVisible());
    EXPECT_FALSE(window().workTable()->line(5)->isVisible());
    EXPECT_FALSE(window().workTable()->line(6)->isVisible());
    EXPECT_FALSE(find(QStringLiteral("Panel3D14"))->isVisible()) << "the thickness menu";
    for (QWidget *panel : window().placementPanels()->inputPanels())
        EXPECT_FALSE(panel->isVisible()) << panel->objectName().toStdString();

    // The section is the file's alone: the same rows as opening it in a fresh window.
    const QStringList opened = rows();
    const QImage openedTable = image();
    main.reset();
    window();
    openFrom(kFixtures + QStringLiteral("/ipn-upn.sorvelia"));
    EXPECT_EQ(rows(), opened);
    EXPECT_TRUE(image() == openedTable);
}

struct BadFile
{
    const char *name;
    QByteArray text; // empty: no such file
    // The full text expected after the question about unsaved work.
    QString message;
};

void PrintTo(const BadFile &c, std::ostream *os)
{
    *os << c.name;
}

class BadSectionFile : public SectionFilesTest, public ::testing::WithParamInterface<BadFile>
{ };

// The student agrees to discard the work, and the file then turns out to be unusable. The section
// must still be intact, so the file has to be read and checked completely before anything on the
// table is given up.
TEST_P(BadSectionFile, GivesItsMessageAndLeavesTheSectionAsItWas)
{
    window();
    acceptSize(QStringLiteral("30"), QStringLiteral("30"));
    circle(QStringLiteral("2"), QStringLiteral("5"), QStringLiteral("5"), false);
    rectangle(QStringLiteral("6"), QStringLiteral("2"), QStringLiteral("10"), QStringLiteral("10"),
              false);
    rectangle(QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("11"), QStringLiteral("11"),
              true, false);
    // Calculated before the angle is begun, so that both the results and the open thickness menu
    // are there to be lost.
    click(QStringLiteral("Command3D14"));
    listAngle(17, QStringLiteral("10"), {}, QStringLiteral("20"), QStringLiteral("20"));
    const QStringList typedRows = rows();
    const QImage typedTable = image();
    const QStringList typedResults = results();
    const assembly::SectionRecord typed = assembly::recordOf(window().workspace());

    const QString name = QStringLiteral("ejercicio.sorvelia");
    const QString path = GetParam().text.isEmpty() ? inRoot(name) : fileOf(name, GetParam().text);
    fakes.messages.saveAnswers = {platform::SaveAnswer::Discard};
    openFrom(path);
    // The order matters: first the question, then the file's own message.
    EXPECT_EQ(fakes.messages.texts(),
              (QStringList {QString::fromUtf8(kOpenOverQuestion), GetParam().message}));
    EXPECT_EQ(count(), 3) << "three components; the open angle counts nothing";
    EXPECT_EQ(assembly::recordOf(window().workspace()), typed);
    EXPECT_EQ(rows(), typedRows);
    EXPECT_TRUE(image() == typedTable) << "the work table was drawn on";
    EXPECT_EQ(results(), typedResults);
    EXPECT_TRUE(find(QStringLiteral("Panel3D14"))->isVisible()) << "the thickness menu stays";

    // The angle goes on as if nothing had happened.
    click(QStringLiteral("Option3D1(1)"));
    // Accepting the thickness places the angle as the fourth component, which works only if its
    // pending entry survived the failed opening.
    click(QStringLiteral("Command3D32"));
    EXPECT_EQ(window().workspace().section.placedCount(), 4);
}

// The unfinished text is 16 characters long, so the missing brace is reported at column 17. The
// absent profile is the fourth component, counted from 1, and the three valid ones before it must
// not be placed. The last case repeats a circle 28 times and adds one without a trailing comma:
// valid JSON with 29 components, one more than the table takes.
INSTANTIATE_TEST_SUITE_P(
    Files, BadSectionFile,
    ::testing::Values(
        BadFile {
            "Missing", {}, QStringLiteral("No se puede leer el archivo «ejercicio.sorvelia».")},
        BadFile {"NotJson", "{\"sorvelia\": 1, ",
                 QStringLiteral("El archivo «ejercicio.sorvelia» no se puede abrir: línea 1, "
                                "columna 17: falta la llave «}» que cierra un objeto.")},
        BadFile {"NewerFormat",
                 "{\"sorvelia\": 2, \"mesa\": {\"alto\": 30, \"ancho\": 30}, \"componentes\": []}",
                 QStringLiteral("El archivo «ejercicio.sorvelia» es de una versión más nueva de "
                                "Sorvelia (formato 2); esta versión abre hasta el formato 1.")},
        BadFile {"ProfileTheTablesLack",
                 "{\"sorvelia\": 1, \"mesa\": {\"alto\": 30, \"ancho\": 30}, \"componentes\": ["
                 "{\"tipo\": 0, \"radio\": 2, \"x\": 5, \"y\": 5},"
                 "{\"tipo\": 2, \"numero\": 200, \"x\": 10, \"y\": 5},"
                 "{\"tipo\": 6, \"ladoMayor\": 6, \"ladoMenor\": 2, \"x\": 1, \"y\": 1},"
                 "{\"tipo\": 2, \"numero\": 210, \"x\": 10, \"y\": 5}]}",
                 QStringLiteral("El archivo «ejercicio.sorvelia» no se puede abrir. Componente "
                                "4: no existe el perfil IPN 210.")},
        BadFile {"ValueThePanelRefuses",
                 "{\"sorvelia\": 1, \"mesa\": {\"alto\": 30, \"ancho\": 30}, \"componentes\": ["
                 "{\"tipo\": 0, \"radio\": -2, \"x\": 5, \"y\": 5}]}",
                 QStringLiteral("El archivo «ejercicio.sorvelia» no se puede abrir. Componente "
                                "1: sus valores no son válidos.")},
        BadFile {"TooManyComponents",
                 "{\"sorvelia\": 1, \"mesa\": {\"alto\": 30, \"ancho\": 30}, \"componentes\": ["
                     + QByteArray("{\"tipo\": 0, \"radio\": 1, \"x\": 5, \"y\": 5},").repeated(28)
                     + "{\"tipo\": 0, \"radio\": 1, \"x\": 5, \"y\": 5}]}",
                 QStringLiteral("El archivo «ejercicio.sorvelia» tiene 29 componentes; la tabla "
                                "de componentes admite hasta 28.")}),
    [](const ::testing::TestParamInfo<BadFile> &info) { return std::string(info.param.name); });

// Opening a file takes the place of accepting a size: the work table's height comes from the file,
// the size panel closes, and its box stays empty because nothing was typed there.
TEST_F(SectionFilesTest, AFileOpensBeforeAnySizeIsAccepted)
{
    window();
    ASSERT_TRUE(window().scalePanel()->panel()->isVisible());
    openFrom(kFixtures + QStringLiteral("/con-huecos.sorvelia"));
    EXPECT_TRUE(fakes.messages.texts().isEmpty())
        << fakes.messages.texts().join(u'|').toStdString();
    EXPECT_EQ(count(), 3);
    EXPECT_FLOAT_EQ(window().workspace().workTableHeight, 12.0f);
    EXPECT_FALSE(window().scalePanel()->panel()->isVisible());
    EXPECT_TRUE(window().scalePanel()->heightBox()->text().isEmpty());
    EXPECT_TRUE(window().sectionMenu()->bar()->isVisible());
    EXPECT_TRUE(window().toolPanel()->panel()->isVisible());
    // Row 2 begins at 1 * 20, so its cell 10 is at index 30 of the flat list.
    EXPECT_EQ(rows().at(1 * 20 + 10), QStringLiteral("2.5")) << "the edited product of row 2";
    EXPECT_TRUE(leavesWithoutAsking());
}

TEST_F(SectionFilesTest, CtrlSAndCtrlOWorkFromAnInputBox)
{
    // Keys reach the shortcuts of the active window only.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
    acceptSize(QStringLiteral("10"), QStringLiteral("10"));
    circle(QStringLiteral("2"), QStringLiteral("5"), QStringLiteral("5"), false);
    // The circle's panel is opened again and left with a radius half typed, so the keys are sent
    // while a text box has the focus.
    click(QStringLiteral("Command3D1(0)"));
    auto *radius = find<QLineEdit>(QStringLiteral("Text57"));
    radius->setFocus();
    QTest::keyClicks(radius, QStringLiteral("1"));
    fakes.fileChooser.savePaths = {inRoot(QStringLiteral("disco"))};
    // Sent to the box itself: the window's shortcut has to take the key before the line edit
    // treats it as input.
    QTest::keyClick(radius, Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(QFileInfo::exists(inRoot(QStringLiteral("disco.sorvelia"))));
    EXPECT_EQ(radius->text(), QStringLiteral("1")) << "the key typed nothing";

    fakes.fileChooser.openPaths = {kFixtures + QStringLiteral("/ipn-upn.sorvelia")};
    QTest::keyClick(radius, Qt::Key_O, Qt::ControlModifier);
    ASSERT_EQ(fakes.fileChooser.asked.size(), 2);
    EXPECT_EQ(fakes.fileChooser.asked.at(1).kind, FakeFileChooser::Kind::Open);
    EXPECT_EQ(fakes.fileChooser.asked.at(1).start, inRoot(QStringLiteral("disco.sorvelia")))
        << "the dialog opens where the last file was";
    // The digit waiting in the radius box is not part of the section, so it does not count as
    // unsaved work.
    EXPECT_TRUE(fakes.messages.texts().isEmpty()) << "saved: nothing to lose";
    EXPECT_EQ(count(), 2);
}

TEST_F(SectionFilesTest, TheButtonsStandOnTheLastPageOfTheMenuWithTheirTooltips)
{
    window();
    auto *save = find<platform::PictureButton3D>(QStringLiteral("saveSectionButton"));
    auto *open = find<platform::PictureButton3D>(QStringLiteral("openSectionButton"));
    // Stops here if either button was not found, since the lines below dereference both.
    ASSERT_TRUE(save && open);
    EXPECT_EQ(save->parentWidget()->objectName(), QStringLiteral("Frame3D1"));
    EXPECT_EQ(save->toolTip(), QStringLiteral("Guardar la sección (Ctrl+S)"));
    EXPECT_EQ(open->toolTip(), QStringLiteral("Abrir una sección (Ctrl+O)"));
    // In twips. Both buttons share their top and size, and the first ends at 26160 + 615 = 26775,
    // which leaves 105 before the second.
    EXPECT_EQ(platform::twipsGeometry(save), QRect(26160, 240, 615, 615));
    EXPECT_EQ(platform::twipsGeometry(open), QRect(26880, 240, 615, 615));
}

} // namespace
