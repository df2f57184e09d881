// SPDX-License-Identifier: GPL-3.0-or-later
#include "UiFixture.h"
#include "catalogue/ProfileFamily.h"
#include "platform/Grid.h"
#include "ui/TALVIN/ComponentTablePanel.h"
#include "ui/TALVIN1/AboutWindow.h"
#include "ui/TALVIN2/ConclusionsWindow.h"
#include "ui/TALVIN2/SaveNames.h"

#include <QDirIterator>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <cstdio>
#include <unistd.h>

using namespace sorvelia;
using namespace sorvelia::ui;
using sorvelia::ui::testing::UiFixture;

namespace {

// What can be wrong with a file the program reads.
enum class Damage { Missing, Empty, Truncated, CrLf, NulBytes, Directory, Unreadable };

// Gives the suffix of each parameterized test's name, so every string must be non-empty, unique
// and made of letters, digits or underscores, as GoogleTest demands. Damage::Truncated reads as
// TruncatedMidRow in test output.
const char *damageName(Damage d)
{
    switch (d) {
    case Damage::Missing:
        return "Missing";
    case Damage::Empty:
        return "Empty";
    case Damage::Truncated:
        return "TruncatedMidRow";
    case Damage::CrLf:
        return "CrLf";
    case Damage::NulBytes:
        return "NulBytes";
    case Damage::Directory:
        return "Directory";
    case Damage::Unreadable:
        return "Unreadable";
    }
    // Reached only by a value outside the enumerators. The switch has no default, so a compiler
    // can warn when a new kind of damage is added without a name.
    return "";
}

// chmod 000 keeps a file from being read except by root, whom the tests may run as in CI.
bool unreadableFor(const QString &path)
{
    // Tries a real open instead of looking at the permission bits, because the bits do not bind
    // root. The probe closes itself when it goes out of scope.
    QFile probe(path);
    return !probe.open(QIODevice::ReadOnly);
}

// Puts the damaged file at path in place of the good text; false when this system cannot
// produce that damage.
bool damage(const QString &path, const QByteArray &good, Damage d)
{
    // Clears whatever stands at path, a file or an empty folder. Each call fails harmlessly on the
    // other kind, so neither result is checked. For Missing this removal is the whole of the
    // damage.
    QFile::remove(path);
    QDir().rmdir(path);
    // Succeeds only if every byte was accepted. An empty array also passes, since writing nothing
    // returns 0, which equals its size.
    auto write = [&path](const QByteArray &bytes) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    };
    switch (d) {
    case Damage::Missing:
        return true;
    case Damage::Empty:
        return write({});
    case Damage::Truncated: {
        // Cut in the middle of a line some way into the file.
        const qsizetype lf = good.indexOf('\n', good.size() / 3);
        // Keeps the line feed and two bytes of the next line, so the cut falls inside a line. With
        // the 31 bytes of the manual used below, the search starts at 10, finds the line feed at
        // 13 and keeps 16 bytes. Text with no line feed in that stretch is cut at half its size.
        return write(good.left(lf < 0 ? good.size() / 2 : lf + 3));
    }
    case Damage::CrLf: {
        QByteArray crlf = good;
        // Existing CR LF pairs are first reduced to LF, since otherwise the second replacement
        // would turn them into CR CR LF.
        crlf.replace("\r\n", "\n").replace("\n", "\r\n");
        return write(crlf);
    }
    case Damage::NulBytes: {
        QByteArray nul = good;
        // Overwrites bytes 0, 7, 14 and so on. The length stays the same, and the six bytes
        // between two NULs survive for a test to look for.
        for (qsizetype i = 0; i < nul.size(); i += 7)
            nul[i] = '\0';
        return write(nul);
    }
    case Damage::Directory:
        return QDir().mkpath(path);
    case Damage::Unreadable:
        // The good text is written first, as the file could not be opened for writing once its
        // permissions are gone. The last check makes the result false where the file can still be
        // read, and the callers turn that into a skipped test.
        return write(good) && QFile::setPermissions(path, QFileDevice::Permissions())
            && unreadableFor(path);
    }
    return false;
}

// Returns an empty array both for an empty file and for a path that cannot be opened, such as a
// missing file or a folder, so callers cannot tell these apart.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// ---- The seven table files, at the Main window's set-up ----

class DamagedTables : public UiFixture, public ::testing::WithParamInterface<Damage>
{
protected:
    // What the user's section looks like at one moment, both in the workspace and on screen. The
    // defaulted comparison is exact, doubles included, which suits a test where nothing may be
    // recalculated to a slightly different value.
    struct Snapshot
    {
        int count = 0;
        double totals[5] = {};
        QStringList rows;
        bool operator==(const Snapshot &) const = default;
    };

    Snapshot snapshot()
    {
        const core::SectionList &list = window().workspace().section;
        const core::SectionTotals t = list.totals();
        Snapshot s {list.componentCount, {t.area, t.sumAy, t.sumAx, t.sumIxx, t.sumIyy}, {}};
        platform::Grid *grid = window().componentTable()->grid();
        // Collects the shown text from row 1 on, 13 columns to a row, into one flat list. A row
        // added, lost or changed on screen therefore makes two snapshots differ.
        for (int r = 1; r < grid->rows(); ++r)
            for (int c = 0; c < 13; ++c)
                s.rows.append(grid->text(r, c));
        return s;
    }

    void placeCircle()
    {
        // Goes through the controls as a user would: accept the size, choose the shape, fill the
        // three boxes, press Return in the last one, then confirm with the button. The order
        // matters, and callers check afterwards that one more row is shown.
        acceptSize(QStringLiteral("20"), QStringLiteral("25"));
        click(QStringLiteral("Command3D1(0)"));
        type(QStringLiteral("Text57"), QStringLiteral("2"));
        type(QStringLiteral("Text56"), QStringLiteral("5"));
        type(QStringLiteral("Text58"), QStringLiteral("5"));
        QTest::keyClick(find(QStringLiteral("Text58")), Qt::Key_Return);
        click(QStringLiteral("Command3D34"));
    }
};

TEST_P(DamagedTables, SetUpCompletesWithTheMessagesDueAndTheSectionUntouched)
{
    // The section needs something in it, or an untouched section could not be told from one that
    // was wiped.
    placeCircle();
    ASSERT_EQ(componentRowsShown(), 1);
    const Snapshot before = snapshot();
    // Held as a separate object and not as a reference, because the set-up below works on the
    // workspace's own tables and the old cells are needed for comparison afterwards.
    const catalogue::ProfileTables tablesBefore = window().workspace().tables;

    const QDir program(fakes.files.programFolder());
    QStringList expected;
    // Damages all the table files in the same way before the single set-up run. Following
    // kLoadOrder also puts the expected messages in the order in which they must be shown.
    for (const catalogue::ProfileFamily family : catalogue::kLoadOrder) {
        const catalogue::FamilyLayout &layout = catalogue::familyLayout(family);
        const QString name
            = QString::fromUtf8(layout.fileName.data(), qsizetype(layout.fileName.size()));
        const QString path = program.filePath(name);
        // The good bytes are read as an argument, so they are in memory before damage() removes
        // the file.
        if (!damage(path, contents(path), GetParam()))
            GTEST_SKIP() << "this system reads a file after chmod 000 (running as root): "
                            "the unreadable case cannot be made here";
        // A folder in a file's place is a missing file.
        if (GetParam() == Damage::Missing || GetParam() == Damage::Directory)
            expected.append(QRegularExpression::escape(QString::fromUtf8(
                layout.missingMessage.data(), qsizetype(layout.missingMessage.size()))));
        // These three damages must each be reported by table name. The row number is optional in
        // the pattern, as not every fault need be tied to a row. CrLf and Unreadable add no
        // expectation, so for them the set-up must show no message at all.
        if (GetParam() == Damage::Empty || GetParam() == Damage::Truncated
            || GetParam() == Damage::NulBytes)
            expected.append(
                QStringLiteral("Atención: la %1 está dañada( \\(fila \\d+\\))? y no se usará\\.")
                    .arg(QString::fromUtf8(layout.tableName.data(),
                                           qsizetype(layout.tableName.size()))));
    }
    // Drops earlier messages, so that the count below covers this set-up run only.
    fakes.messages.clear();
    window().runSetUp();

    const QStringList shown = fakes.messages.texts();
    // Must be an ASSERT: the loop below indexes expected by the position in shown, which is only
    // valid when both lists have the same length.
    ASSERT_EQ(shown.size(), expected.size()) << shown.join(u'|').toStdString();
    // The pattern is anchored at both ends, so extra words around an expected message count as a
    // failure.
    for (qsizetype i = 0; i < shown.size(); ++i)
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^(%1)$").arg(expected[i]))
                        .match(shown[i])
                        .hasMatch())
            << shown[i].toStdString();
    EXPECT_EQ(snapshot(), before);
    // No damaged file is used: every table is as it was (CR LF ends read the same).
    const catalogue::ProfileTables &tables = window().workspace().tables;
    for (const catalogue::ProfileFamily family : catalogue::kLoadOrder) {
        const catalogue::ProfileTable &now = tables.table(family);
        const catalogue::ProfileTable &was = tablesBefore.table(family);
        // Rows and fields are counted from 1, so both upper bounds are inclusive.
        for (int r = 1; r <= now.rowCount(); ++r)
            for (int f = 1; f <= now.fieldCount(); ++f) {
                EXPECT_LE(now.cell(r, f).size(), catalogue::ProfileTable::kMaxCellChars);
                // Stops at the first differing cell, since one misread file could otherwise report
                // thousands.
                ASSERT_EQ(now.cell(r, f), was.cell(r, f))
                    << int(family) << " row " << r << " field " << f;
            }
    }
    // The program goes on: the next placement still counts.
    click(QStringLiteral("Command3D1(0)"));
    type(QStringLiteral("Text57"), QStringLiteral("1"));
    type(QStringLiteral("Text56"), QStringLiteral("10"));
    type(QStringLiteral("Text58"), QStringLiteral("10"));
    QTest::keyClick(find(QStringLiteral("Text58")), Qt::Key_Return);
    click(QStringLiteral("Command3D34"));
    // The row placed before the damage plus this new one make 2, so the earlier component was also
    // kept.
    EXPECT_EQ(componentRowsShown(), 2);
}

// Runs the test body once for each kind of damage, with a fresh fixture each time.
INSTANTIATE_TEST_SUITE_P(EveryTableFile, DamagedTables,
                         ::testing::Values(Damage::Missing, Damage::Empty, Damage::Truncated,
                                           Damage::CrLf, Damage::NulBytes, Damage::Directory,
                                           Damage::Unreadable),
                         [](const auto &info) { return std::string(damageName(info.param)); });

// ---- uso.txt, shown by the About window ----

class DamagedUsage : public ::testing::TestWithParam<Damage>
{
protected:
    QString usagePath() const
    {
        return QDir(fakes.files.programFolder()).filePath(QStringLiteral("uso.txt"));
    }
    void click(const char *name)
    {
        window.findChild<QAbstractButton *>(QString::fromLatin1(name))->click();
    }
    QPlainTextEdit *text() { return window.findChild<QPlainTextEdit *>(QStringLiteral("Text1")); }

    // Must be declared before window, which is built from these services. Members are destroyed in
    // reverse order, so the window also goes first.
    platform::FakeServices fakes;
    AboutWindow window {fakes.services()};
};

TEST_P(DamagedUsage, ManualShowsWhatCanBeShownAndNeverStops)
{
    // The byte \xed is í in Latin-1 and is not valid UTF-8 here, so the expected texts below also
    // check how the file is decoded. The text is 31 bytes long, with line feeds at 13, 24 and 30.
    const QByteArray good = "Forma de uso\r\nL\xednea dos\r\nTres\r\n";
    {
        // The inner scope closes the file, and so flushes it, before the window reads it.
        QFile file(usagePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(good);
    }
    // The window has to be shown, because isVisible() is false for a child of a hidden window.
    window.show();
    click("Command3D4");
    click("Command3D2");
    // Kept for the cases where reading fails and the box must still hold the earlier text.
    const QString shownBefore = text()->toPlainText();
    click("Command3D2"); // hidden again
    // The box is hidden at this point, so the next click is the one that meets the damaged file.
    if (!damage(usagePath(), good, GetParam()))
        GTEST_SKIP() << "this system reads a file after chmod 000 (running as root): "
                        "the unreadable case cannot be made here";
    click("Command3D2");

    switch (GetParam()) {
    case Damage::Missing:
        EXPECT_EQ(fakes.messages.texts(), QStringList {QString::fromUtf8(kFileNotFoundMessage)});
        EXPECT_FALSE(text()->isVisible());
        // Leaves early because the checks after the switch expect a visible box and no message,
        // the opposite of this case.
        return;
    case Damage::Empty:
        EXPECT_TRUE(text()->toPlainText().isEmpty());
        break;
    case Damage::Truncated:
        // The 16 bytes kept are the first line, its CR LF, then L and í. The box gives back a
        // single line feed for each line end.
        EXPECT_EQ(text()->toPlainText(), QStringLiteral("Forma de uso\nLí"));
        break;
    case Damage::CrLf:
        EXPECT_EQ(text()->toPlainText(), QStringLiteral("Forma de uso\nLínea dos\nTres\n"));
        break;
    case Damage::NulBytes:
        // The NULs fall on bytes 0, 7, 14, 21 and 28. Bytes 1 to 6 are left as "orma d", 16 to 20
        // as "nea d" and 25 to 27 as "Tre". Only these pieces are checked, not how a NUL itself is
        // shown.
        EXPECT_TRUE(text()->toPlainText().contains(QStringLiteral("orma d")));
        // Nothing after a NUL is lost.
        EXPECT_TRUE(text()->toPlainText().contains(QStringLiteral("nea d")));
        EXPECT_TRUE(text()->toPlainText().contains(QStringLiteral("Tre")));
        break;
    case Damage::Directory:
    case Damage::Unreadable:
        // Any other reading failure ends the action silently, the box as it was.
        EXPECT_EQ(text()->toPlainText(), shownBefore);
        break;
    }
    EXPECT_TRUE(text()->isVisible());
    EXPECT_TRUE(fakes.messages.texts().isEmpty());
}

// The same seven kinds of damage as for the tables, here applied to one file with its own expected
// result for each.
INSTANTIATE_TEST_SUITE_P(UsageFile, DamagedUsage,
                         ::testing::Values(Damage::Missing, Damage::Empty, Damage::Truncated,
                                           Damage::CrLf, Damage::NulBytes, Damage::Directory,
                                           Damage::Unreadable),
                         [](const auto &info) { return std::string(damageName(info.param)); });

TEST(UsageWriteBack, BlockedDataFolderChangesNothingStopsNothingAndIsReported)
{
    platform::FakeServices fakes;
    AboutWindow window {fakes.services()};
    // A file stands where the data folder would be made.
    QFile blocker(fakes.files.dataFolder());
    // With a plain file at that path, no folder can be created there, for root either, so this
    // case needs no skip.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.write("antes");
    blocker.close();
    {
        QFile usage(QDir(fakes.files.programFolder()).filePath(QStringLiteral("uso.txt")));
        ASSERT_TRUE(usage.open(QIODevice::WriteOnly));
        usage.write("uno\r\n");
    }
    window.show();
    window.findChild<QAbstractButton *>(QStringLiteral("Command3D4"))->click();
    window.findChild<QAbstractButton *>(QStringLiteral("Command3D2"))->click();
    auto *text = window.findChild<QPlainTextEdit *>(QStringLiteral("Text1"));
    text->setPlainText(QStringLiteral("uno\ndos"));
    // The double click is what sets off the write back. It is sent to the viewport because that is
    // the child widget of a QPlainTextEdit that receives mouse events.
    QTest::mouseDClick(text->viewport(), Qt::LeftButton);
    // The blocking file must not be replaced or removed to make room for the folder.
    EXPECT_EQ(contents(fakes.files.dataFolder()), QByteArray("antes"));
    // Exactly one message is due, ending in the path that could not be written, with the
    // platform's own separators.
    EXPECT_EQ(fakes.messages.texts(),
              QStringList {QString::fromUtf8(kUsageNotSavedMessage)
                           + QDir::toNativeSeparators(window.writeBackPath())});
    // The edited text stays in the box, so a failed save does not cost the user the changes.
    EXPECT_EQ(text->toPlainText(), QStringLiteral("uno\ndos"));
}

// ---- The Conclusions window's save paths ----

// Missing folders on a drive are made; these are the paths that still cannot be written.
enum class BadPath { FileOnTheWay, TooLongInNewFolders, ReadOnlyFolder, NamesADirectory, TooLong };

// One run of the save test: which box takes the name, and what is wrong with that name.
struct SaveCase
{
    const char *box; // Text2 saves the text, Text3 the picture
    BadPath path;
};

// Forms the second half of a test name, after the box, so the strings must stay unique and free of
// spaces and punctuation.
const char *pathName(BadPath path)
{
    switch (path) {
    case BadPath::FileOnTheWay:
        return "FileOnTheWay";
    case BadPath::TooLongInNewFolders:
        return "TooLongInNewFolders";
    case BadPath::ReadOnlyFolder:
        return "ReadOnlyFolder";
    case BadPath::NamesADirectory:
        return "NamesADirectory";
    case BadPath::TooLong:
        return "TooLong";
    }
    return "";
}

class BadSavePath : public UiFixture, public ::testing::WithParamInterface<SaveCase>
{
protected:
    // The folder that plays the part of the drive. The names typed in the test are relative to it,
    // with backslashes between folders.
    QString drive() const { return QDir(fakes.files.root()).filePath(QStringLiteral("A")); }
    // Wrapped in QLatin1String to compare characters. A plain == on the two const char pointers
    // would compare addresses.
    bool isText() const { return QLatin1String(GetParam().box) == QLatin1String("Text2"); }
    // The test types names without an extension, while the files and folders it lays in the way
    // carry this one, so it must match what the window adds for each box.
    QString extension() const { return isText() ? QStringLiteral(".txt") : QStringLiteral(".bmp"); }

    // Every file and folder under the drive with its contents, to see that nothing changed.
    QStringList driveListing() const
    {
        QStringList listing;
        // Hidden entries are included, so that a temporary file left behind by a failed save would
        // show up as well.
        QDirIterator it(drive(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            // A file becomes its relative path and its bytes in hex, so "lo guardado antes" starts
            // as 6c6f20. A folder cannot be opened as a file and gets nothing after the equals
            // sign, but its path still counts.
            listing.append(QDir(drive()).relativeFilePath(path) + QLatin1Char('=')
                           + QString::fromLatin1(contents(path).toHex()));
        }
        // QDirIterator promises no order, so two listings can only be compared once sorted.
        listing.sort();
        return listing;
    }

    void TearDown() override
    {
        // Writable again, so that the temporary folder can go.
        QFile::setPermissions(QDir(drive()).filePath(QStringLiteral("solo")),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                  | QFileDevice::ExeOwner);
        // Has to come after the permissions are restored. This also runs after a skip or a failed
        // ASSERT; in the cases that have no such folder, the call above just fails without effect.
        UiFixture::TearDown();
    }
};

TEST_P(BadSavePath, ShowsTheMessageKeepsTheBoxAndLeavesEveryFileAsItWas)
{
    QString name;
    switch (GetParam().path) {
    case BadPath::FileOnTheWay: {
        // A file stands where a folder of the name would be made.
        QFile blocker(QDir(drive()).filePath(QStringLiteral("hoja")));
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
        blocker.write("una hoja");
        blocker.close();
        name = QStringLiteral("hoja\\nueva\\nota");
        break;
    }
    case BadPath::TooLongInNewFolders:
        // The folders can be made, the file cannot: the folders go again.
        name = QStringLiteral("no existe\\tampoco\\") + QString(300, QLatin1Char('x'));
        break;
    case BadPath::ReadOnlyFolder: {
        const QString folder = QDir(drive()).filePath(QStringLiteral("solo"));
        ASSERT_TRUE(QDir().mkpath(folder));
        QFile earlier(QDir(folder).filePath(QStringLiteral("nota") + extension()));
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        // The earlier file keeps its own write permission. A save that wrote straight into it
        // would succeed on Unix and change these bytes, so the test holds only if saving needs to
        // create an entry in the folder.
        earlier.write("lo guardado antes");
        earlier.close();
        // Reading and entering stay allowed, so driveListing() can still look inside, while new
        // entries are refused.
        ASSERT_TRUE(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        QFile probe(QDir(folder).filePath(QStringLiteral("probe")));
        // Root can create the file in spite of the permissions. The probe is then removed and the
        // test skipped, since the save would succeed too.
        if (probe.open(QIODevice::WriteOnly)) {
            probe.close();
            probe.remove();
            GTEST_SKIP() << "this system writes into a read-only folder (running as root): "
                            "the read-only case cannot be made here";
        }
        name = QStringLiteral("solo\\nota");
        break;
    }
    case BadPath::NamesADirectory:
        // The folder's name includes the extension, so the finished file name, and not the typed
        // one, runs into it.
        ASSERT_TRUE(QDir().mkpath(QDir(drive()).filePath(QStringLiteral("carpeta") + extension())));
        name = QStringLiteral("carpeta");
        break;
    case BadPath::TooLong:
        name = QString(300, QLatin1Char('x'));
        break;
    }
    // Taken after the obstacles are in place, so that they belong to the state that must not
    // change.
    const QStringList before = driveListing();

    ConclusionsWindow *form = window().conclusions();
    form->show();
    // Each box has its own button, which must be clicked first to bring it up: Command3D3 for
    // Text2 and Command3D8 for Text3.
    form->findChild<QAbstractButton *>(isText() ? QStringLiteral("Command3D3")
                                                : QStringLiteral("Command3D8"))
        ->click();
    auto *box = form->findChild<QLineEdit *>(QString::fromLatin1(GetParam().box));
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::keyClicks(box, name);
    // Return submits the name; until then nothing is saved.
    QTest::keyClick(box, Qt::Key_Return);

    // One message and no more, the same for every kind of bad path.
    EXPECT_EQ(fakes.messages.texts(), QStringList {QString::fromUtf8(kCheckPathMessage)});
    // The box stays open, so the name can be corrected and tried again.
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(driveListing(), before);
}

INSTANTIATE_TEST_SUITE_P(Paths, BadSavePath,
                         ::testing::Values(SaveCase {"Text2", BadPath::FileOnTheWay},
                                           SaveCase {"Text3", BadPath::FileOnTheWay},
                                           SaveCase {"Text2", BadPath::TooLongInNewFolders},
                                           SaveCase {"Text3", BadPath::TooLongInNewFolders},
                                           SaveCase {"Text2", BadPath::ReadOnlyFolder},
                                           SaveCase {"Text3", BadPath::ReadOnlyFolder},
                                           SaveCase {"Text2", BadPath::NamesADirectory},
                                           SaveCase {"Text3", BadPath::NamesADirectory},
                                           SaveCase {"Text2", BadPath::TooLong},
                                           SaveCase {"Text3", BadPath::TooLong}),
                         [](const auto &info) {
                             // Joins box and path, as in Text2FileOnTheWay. Each pair occurs once
                             // in the list above, which keeps the names unique.
                             return std::string(info.param.box) + pathName(info.param.path);
                         });

// ---- No printer ----

TEST_F(UiFixture, WithoutAPrinterThePrintButtonsDoNothingAndTheSectionStays)
{
    // Changes a copy, so only the printer is taken away and the other services remain the fakes
    // that are checked below.
    platform::Services none = fakes.services();
    none.printer = nullptr;
    // Replaces the fixture's window, because the services are handed over at construction. The new
    // window then has to be entered and given a size before anything can be placed.
    main = std::make_unique<MainWindow>(none);
    main->enter();
    acceptSize(QStringLiteral("20"), QStringLiteral("25"));
    click(QStringLiteral("Command3D1(0)"));
    type(QStringLiteral("Text57"), QStringLiteral("2"));
    type(QStringLiteral("Text56"), QStringLiteral("5"));
    type(QStringLiteral("Text58"), QStringLiteral("5"));
    QTest::keyClick(find(QStringLiteral("Text58")), Qt::Key_Return);
    click(QStringLiteral("Command3D34"));
    // Makes sure there is a component, so that the buttons have something they could print.
    ASSERT_EQ(componentRowsShown(), 1);
    click(QStringLiteral("Command3D14")); // calculate
    // Forgets messages from placing and calculating, as the check below is about the print buttons
    // alone.
    fakes.messages.clear();
    fakes.messages.defaultAnswer = true;

    click(QStringLiteral("Command3D35")); // the data sheet
    ConclusionsWindow *form = main->conclusions();
    form->show();
    // The second print button, on the Conclusions window. Both are clicked before the checks,
    // which therefore cover them together.
    form->findChild<QAbstractButton *>(QStringLiteral("Command3D2"))->click();

    EXPECT_TRUE(fakes.messages.texts().isEmpty());
    EXPECT_EQ(componentRowsShown(), 1);
    // The fake printer still exists but was not handed to this window, so a document here would
    // mean it was reached some other way.
    EXPECT_TRUE(fakes.printer.documents.isEmpty());
}

} // namespace
