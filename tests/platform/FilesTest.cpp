// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Files.h"

#include "QtPrinters.h"
#include "platform/FakeServices.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>
#include <gtest/gtest.h>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace sorvelia::platform;

namespace {

// Exercises reading, decoding, folder lookup, path mapping and saving against real temporary
// folders. Small helpers put files in place and read them back, and a sorted snapshot of a folder
// taken before and after an operation shows whether a failure left anything behind. The later save
// tests go through two steps: a typed name is first mapped to a target, then the target is saved
// with a callback that does the writing. Fixtures give each test its own folder, so cases do not
// see each other's files.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Opening for writing empties an existing file. A failed assertion here only leaves this helper;
// the calling test carries on.
void put(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Every entry under the folder with its contents, to see that a failed write touched nothing.
QStringList snapshot(const QString &folder)
{
    QStringList entries;
    // Hidden entries are included so that a leftover temporary file with a dot name shows up too.
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // Contents go in as hex, so line ends and bytes that are not text still compare exactly
        // and print readably.
        entries.append(
            path + QStringLiteral(" = ")
            + QString::fromLatin1(QFileInfo(path).isDir() ? "<dir>" : contents(path).toHex()));
    }
    // The iterator promises no order, so without sorting two equal folders could give different
    // lists.
    entries.sort();
    return entries;
}

// GoogleTest builds a new fixture for each test, and QTemporaryDir removes its folder when the
// fixture is destroyed.
struct FilesFixture : ::testing::Test
{
    // Only builds the path; nothing is created.
    QString at(const QString &name) const { return folder.filePath(name); }

    QTemporaryDir folder;
    DiskFiles files;
};

TEST_F(FilesFixture, ReadTellsMissingFromUnreadable)
{
    put(at(QStringLiteral("tablau.txt")), "80\r\n42\r\n");
    // A folder at the file's path: something is there, but it cannot be read as text. That must
    // not be reported as missing.
    QDir(folder.path()).mkdir(QStringLiteral("tablapni.txt"));

    EXPECT_EQ(files.read(at(QStringLiteral("alaancha.txt"))).status, ReadStatus::Missing);
    EXPECT_EQ(files.read(at(QStringLiteral("tablapni.txt"))).status, ReadStatus::Unreadable);
    const ReadResult table = files.read(at(QStringLiteral("tablau.txt")));
    EXPECT_TRUE(table.ok());
    EXPECT_EQ(table.text, QStringLiteral("80\r\n42\r\n"));
    // The second argument limits the bytes read: 3 of the 8 bytes are 8, 0 and the carriage
    // return. A limit beyond the end, as in the next check, returns the whole text.
    EXPECT_EQ(files.read(at(QStringLiteral("tablau.txt")), 3).text, QStringLiteral("80\r"));
    EXPECT_EQ(files.read(at(QStringLiteral("tablau.txt")), 100).text, table.text);
}

#ifdef Q_OS_UNIX
// What may stand at the path of a text the program reads, and what it reads there. None of them
// may make it wait or read without end.
struct SpecialFileCase
{
    const char *name;
    // Puts the entry at the given path and returns false if the system refused, so a failed setup
    // is not mistaken for a read result.
    std::function<bool(const QString &path)> make;
    ReadStatus status;
};

void PrintTo(const SpecialFileCase &c, std::ostream *out)
{
    *out << c.name;
}

class SpecialFile : public FilesFixture, public ::testing::WithParamInterface<SpecialFileCase>
{ };

TEST_P(SpecialFile, IsReadOnlyWhenItIsARegularFile)
{
    const QString path = at(QStringLiteral("uso.txt"));
    ASSERT_TRUE(GetParam().make(path));
    // A reader that opened a pipe in the usual way would hang here instead of failing, since there
    // is no timeout in the test.
    const ReadResult read = files.read(path);
    EXPECT_EQ(read.status, GetParam().status);
    // The text is compared only for a successful read; the other kinds are judged by status alone.
    if (read.ok())
        EXPECT_EQ(read.text, QStringLiteral("Forma de uso\r\n"));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, SpecialFile,
    ::testing::Values(
        SpecialFileCase {"LinkToARegularFile",
                         [](const QString &path) {
                             // The target is written first and has the text the test expects, so
                             // the case proves that the link is followed.
                             put(path + QStringLiteral(".real"), "Forma de uso\r\n");
                             return QFile::link(path + QStringLiteral(".real"), path);
                         },
                         ReadStatus::Ok},
        SpecialFileCase {
            "LinkToDevZero",
            [](const QString &path) { return QFile::link(QStringLiteral("/dev/zero"), path); },
            ReadStatus::Unreadable},
        SpecialFileCase {"PipeWithoutAWriter",
                         [](const QString &path) {
                             // Opening a pipe for reading normally blocks until some process opens
                             // it for writing, and here none does. The type has to be known before
                             // a blocking open.
                             return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
                         },
                         ReadStatus::Unreadable},
        SpecialFileCase {
            "LinkToAPipe",
            [](const QString &path) {
                // The pipe stands behind a link, so a check of the link itself would not reveal
                // it; the type of the link's target is what counts.
                return ::mkfifo(QFile::encodeName(path + QStringLiteral(".fifo")).constData(), 0600)
                    == 0
                    && QFile::link(path + QStringLiteral(".fifo"), path);
            },
            ReadStatus::Unreadable},
        SpecialFileCase {
            "DanglingLink",
            [](const QString &path) { return QFile::link(path + QStringLiteral(".gone"), path); },
            ReadStatus::Missing}),
    [](const auto &info) { return std::string(info.param.name); });
#endif

struct LongFileCase
{
    const char *name;
    // The exact bytes put on disk, including any that do not form valid UTF-8.
    QByteArray bytes;
    qsizetype shownChars; // of the text read
    bool truncated;
    QString lastChars; // the text's end
};

void PrintTo(const LongFileCase &c, std::ostream *out)
{
    *out << c.name;
}

class LongFile : public FilesFixture, public ::testing::WithParamInterface<LongFileCase>
{ };

TEST_P(LongFile, IsReadUpToItsFirstMegabyte)
{
    const QString path = at(QStringLiteral("uso.txt"));
    put(path, GetParam().bytes);
    const ReadResult read = files.read(path);
    // Being cut short is still a successful read; only the truncated flag tells the two apart.
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read.truncated, GetParam().truncated);
    EXPECT_EQ(read.text.size(), GetParam().shownChars);
    // On failure just the last four characters are printed, not a megabyte of text.
    EXPECT_TRUE(read.text.endsWith(GetParam().lastChars)) << read.text.right(4).toStdString();
}

// Sized from the reader's own limit, so the cases keep sitting on the boundary if that constant
// changes.
const QByteArray megabyteOf(char c)
{
    return QByteArray(kMaxReadBytes, c);
}

// The first two cases fix the boundary: exactly the limit is not truncated, one byte more is. In
// the split-character case the file has limit - 3 + 4 = limit + 1 bytes. The cut keeps the first ñ
// and half of the second; the half is dropped, leaving limit - 3 letters plus one ñ, which is
// limit - 2 characters.
INSTANTIATE_TEST_SUITE_P(
    Sizes, LongFile,
    ::testing::Values(
        LongFileCase {"ExactlyOneMegabyte", megabyteOf('a'), kMaxReadBytes, false,
                      QStringLiteral("a")},
        LongFileCase {"OneByteMore", megabyteOf('a') + "b", kMaxReadBytes, true,
                      QStringLiteral("a")},
        LongFileCase {"ManyMegabytes", megabyteOf('a').repeated(5), kMaxReadBytes, true,
                      QStringLiteral("a")},
        // "ñ" is two bytes in UTF-8; the cut falls between them, and the text stays UTF-8.
        LongFileCase {"Utf8CharacterCutInTwo",
                      megabyteOf('a').left(kMaxReadBytes - 3) + "\xc3\xb1\xc3\xb1",
                      kMaxReadBytes - 2, true, QStringLiteral("a\u00f1")},
        // In Windows-1252 every byte is a character: nothing is dropped at the cut.
        LongFileCase {"Windows1252", megabyteOf('\xe9') + "\xe9", kMaxReadBytes, true,
                      QStringLiteral("\u00e9")}),
    [](const auto &info) { return std::string(info.param.name); });

struct DecodeCase
{
    const char *name;
    QByteArray bytes;
    QString text;
};

void PrintTo(const DecodeCase &c, std::ostream *out)
{
    *out << c.name;
}

class Decode : public ::testing::TestWithParam<DecodeCase>
{ };

// The choice is made for the whole text, not for each character: one invalid sequence makes all of
// it Windows-1252.
TEST_P(Decode, ReadsUtf8WhenValidElseWindows1252)
{
    EXPECT_EQ(decodeText(GetParam().bytes), GetParam().text);
}

// The byte C1 never occurs in valid UTF-8, so that text falls back and C1 becomes Á. Bytes 93, 94
// and 80 are quotes and the euro sign in Windows-1252 but control codes in Latin-1, which tells
// those two apart. When adding cases, remember that a hex escape swallows following hex digits, so
// split the literal before a letter from a to f.
INSTANTIATE_TEST_SUITE_P(
    Texts, Decode,
    ::testing::Values(
        DecodeCase {"Ascii", "Alto Maximo:", QStringLiteral("Alto Maximo:")},
        DecodeCase {"Utf8", "\xc3\x81ngulo \xc3\xa1rea", QStringLiteral("Ángulo área")},
        DecodeCase {"Windows1252", "\xc1ngulo \xe1rea", QStringLiteral("Ángulo área")},
        DecodeCase {"Windows1252Quotes", "\x93s\xed\x94 \x80", QStringLiteral("“sí” €")},
        DecodeCase {"Utf8ByteOrderMark", "\xef\xbb\xbfUso", QStringLiteral("Uso")}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(FilesFixture, WriteReplacesTheFileWithTheTextAndCrLf)
{
    const QString path = at(QStringLiteral("conclusión.txt"));
    // Longer than the new text, so writing over it without truncating would leave a visible tail.
    put(path, "an older and much longer text than the new one");
    ASSERT_TRUE(files.writeLine(path, QStringLiteral("Conclusiones del Alumno: ñ")));
    // The ñ is stored as the UTF-8 bytes C3 B1, and the line end is added by the writer, not by
    // the caller.
    EXPECT_EQ(contents(path), QByteArray("Conclusiones del Alumno: \xc3\xb1\r\n"));
    // The folder must hold just this file, with no temporary or backup file beside it, hidden or
    // not.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList {QStringLiteral("conclusión.txt")});
}

struct FailCase
{
    const char *name;
    const char *target;
};

void PrintTo(const FailCase &c, std::ostream *out)
{
    *out << c.name;
}

class FailedWrite : public FilesFixture, public ::testing::WithParamInterface<FailCase>
{ };

TEST_P(FailedWrite, LeavesNothingBehind)
{
    put(at(QStringLiteral("uso.txt")), "Modo de uso\r\n");
    // Makes imagen.txt a folder with something in it, so the snapshot would also show it being
    // replaced or emptied.
    QDir(folder.path()).mkpath(QStringLiteral("imagen.txt/dentro"));
    // Taken after the setup, so it records just what the failing write could change.
    const QStringList before = snapshot(folder.path());

    EXPECT_FALSE(files.writeLine(at(QString::fromUtf8(GetParam().target)), QStringLiteral("x")));
    EXPECT_EQ(snapshot(folder.path()), before);
}

// The first target shows that writeLine makes no folders itself. The last one needs uso.txt to be
// a folder although it is a regular file, so no path below it can exist.
INSTANTIATE_TEST_SUITE_P(Targets, FailedWrite,
                         ::testing::Values(FailCase {"FolderMissing", "f/talvin/uso.txt"},
                                           FailCase {"PathIsAFolder", "imagen.txt"},
                                           FailCase {"PathRunsThroughAFile", "uso.txt/uso.txt"}),
                         [](const auto &info) { return std::string(info.param.name); });

struct FolderCase
{
    const char *name;
    QStringList present; // files made under a root that holds bin/ with the executable
    // Relative to the root, like the names above it.
    const char *expected;
};

void PrintTo(const FolderCase &c, std::ostream *out)
{
    *out << c.name;
}

class ProgramFolder : public ::testing::TestWithParam<FolderCase>
{ };

TEST_P(ProgramFolder, IsTheFirstFolderThatHoldsTheProgramFiles)
{
    QTemporaryDir root;
    const QDir dir(root.path());
    dir.mkpath(QStringLiteral("bin"));
    for (const QString &name : GetParam().present) {
        // QFile does not create folders, so the parent has to exist before the file is put there.
        // For share/sorvelia/uso.txt this makes share and share/sorvelia.
        dir.mkpath(QFileInfo(dir.filePath(name)).path());
        put(dir.filePath(name), "80\r\n");
    }
    // Only the bin folder is passed in; the share folder has to be found relative to it.
    EXPECT_EQ(programFolderFor(dir.filePath(QStringLiteral("bin"))),
              dir.filePath(QString::fromLatin1(GetParam().expected)));
}

// Either tablapni.txt or uso.txt is enough to choose a folder, and bin is tried before
// share/sorvelia. In OwnFolderFirst both qualify and bin wins. Other tables do not count, and when
// neither folder qualifies the answer falls back to bin.
INSTANTIATE_TEST_SUITE_P(
    Layouts, ProgramFolder,
    ::testing::Values(
        FolderCase {"BuildTree", {"bin/tablapni.txt", "bin/uso.txt"}, "bin"},
        FolderCase {"InstalledTree",
                    {"share/sorvelia/tablapni.txt", "share/sorvelia/uso.txt"},
                    "share/sorvelia"},
        FolderCase {"OwnFolderFirst", {"bin/uso.txt", "share/sorvelia/tablapni.txt"}, "bin"},
        FolderCase {"OnlyTheUsageTextInstalled", {"share/sorvelia/uso.txt"}, "share/sorvelia"},
        FolderCase {"OtherFilesDoNotCount", {"bin/tablau.txt", "share/sorvelia/tablaz.txt"}, "bin"},
        FolderCase {"Neither", {}, "bin"}),
    [](const auto &info) { return std::string(info.param.name); });

#ifdef Q_OS_LINUX
TEST(ProgramFolder, WhoseNameIsNotUtf8StillOpensItsFiles)
{
    QTemporaryDir root;
    // No QString names this folder: the program's files are found through the bytes.
    const QByteArray odd = QFile::encodeName(root.path()) + "/\xff\xfe";
    // The system call takes the raw bytes, whereas QDir would need a QString, which cannot carry
    // them.
    ASSERT_EQ(::mkdir(odd.constData(), 0755), 0);
    const QByteArray table = odd + "/tablapni.txt";
    FILE *file = std::fopen(table.constData(), "wb");
    ASSERT_NE(file, nullptr);
    std::fputs("80\r\n", file);
    std::fclose(file);

    // Passes bytes, not a QString, so the name arrives without a lossy conversion.
    const QString folder = programFolderFor(odd);
    ASSERT_FALSE(folder.isEmpty());
    // The returned folder has to work as an ordinary QString path: Qt encodes it again when
    // opening the file, and that must still lead to the odd folder.
    const ReadResult read = DiskFiles().read(QDir(folder).filePath(QStringLiteral("tablapni.txt")));
    EXPECT_TRUE(read.ok()) << folder.toStdString();
    EXPECT_EQ(read.text, QStringLiteral("80\r\n"));
    ::unlink(table.constData());
    ::rmdir(odd.constData());
}
#endif

// Guards the fake itself, since tests that save through it rely on its paths staying below its
// root.
TEST(FakeFiles, DrivesAndFoldersLieInsideItsTemporaryFolder)
{
    FakeFiles files;
    const QString path = files.savePath(QStringLiteral("A:\\grabe su conclusión.txt")).path;
    EXPECT_EQ(path, QDir(files.root()).filePath(QStringLiteral("A/grabe su conclusión.txt")));
    // Succeeds without making a folder first, so the folder for drive A is there from the start.
    EXPECT_TRUE(files.writeLine(path, QStringLiteral("Conclusiones del Alumno:")));
    EXPECT_TRUE(files.read(path).ok());
    // Drive B has no such folder, which gives tests a drive on which writing fails.
    EXPECT_FALSE(files.writeLine(files.savePath(QStringLiteral("B:\\x.txt")).path, {}));
    EXPECT_TRUE(files.programFolder().startsWith(files.root()));
    EXPECT_TRUE(files.dataFolder().startsWith(files.root()));
    // A path without a drive is not moved under the root. A test that wrote to it would touch the
    // real file system; here it is only compared.
    EXPECT_EQ(files.savePath(QStringLiteral("/tmp/x.txt")).path, QStringLiteral("/tmp/x.txt"));
}

struct MapCase
{
    const char *name;
    // What the user enters, with either kind of slash.
    const char *typed;
    const char *path;
    const char *driveFolder; // where folders may be made; empty when none
};

void PrintTo(const MapCase &c, std::ostream *out)
{
    *out << c.name;
}

class SavePathFor : public ::testing::TestWithParam<MapCase>
{ };

TEST_P(SavePathFor, MovesADrivesPathIntoItsFolderAndTakesOtherPathsAsTyped)
{
    // The second argument is the folder that stands for a drive, the third the folder relative
    // names start from. The mapping works on text, so neither has to exist.
    const SavePath mapped
        = savePathFor(QString::fromUtf8(GetParam().typed), QStringLiteral("/home/ana/Documentos"),
                      QStringLiteral("/home/ana/trabajo"));
    EXPECT_EQ(mapped.path, QString::fromUtf8(GetParam().path));
    EXPECT_EQ(mapped.driveFolder, QString::fromUtf8(GetParam().driveFolder));
}

// After a drive, parts are resolved one by one and a step up at the top is ignored. For
// a:/uno/./../../../dos/tp1.txt, uno is entered, the dot skipped, the first step up leaves uno,
// the next two do nothing, and dos/tp1.txt remains. Without a drive the steps up count in full:
// two levels above /home/ana/trabajo is /home. Names that end at the drive folder itself get no
// folder to create under.
INSTANTIATE_TEST_SUITE_P(
    Names, SavePathFor,
    ::testing::Values(
        MapCase {"DriveRoot", "A:\\grabe su conclusión.txt",
                 "/home/ana/Documentos/grabe su conclusión.txt", "/home/ana/Documentos"},
        MapCase {"Folders", "A:\\estabilidad\\tp1.txt", "/home/ana/Documentos/estabilidad/tp1.txt",
                 "/home/ana/Documentos"},
        MapCase {"SmallDriveMixedSlashes", "c:/uno\\\\dos/tp.bmp",
                 "/home/ana/Documentos/uno/dos/tp.bmp", "/home/ana/Documentos"},
        MapCase {"NoBackslash", "A:tp1.txt", "/home/ana/Documentos/tp1.txt",
                 "/home/ana/Documentos"},
        MapCase {"FolderUpInside", "A:\\uno\\..\\tp1.txt", "/home/ana/Documentos/tp1.txt",
                 "/home/ana/Documentos"},
        MapCase {"ClimbsOutStaysAtTheTop", "A:\\..\\fuera\\tp1.txt",
                 "/home/ana/Documentos/fuera/tp1.txt", "/home/ana/Documentos"},
        MapCase {"ClimbsFarOutStaysAtTheTop", "A:\\..\\..\\tmp\\x", "/home/ana/Documentos/tmp/x",
                 "/home/ana/Documentos"},
        MapCase {"ClimbsOutFromAFolder", "a:/uno/./../../../dos/tp1.txt",
                 "/home/ana/Documentos/dos/tp1.txt", "/home/ana/Documentos"},
        MapCase {"OnlyClimbs", "A:\\..\\..", "/home/ana/Documentos", ""},
        MapCase {"OnlyTheDriveFolder", "A:\\", "/home/ana/Documentos", ""},
        MapCase {"WithoutADriveClimbsAsTyped", "../../tmp/tp1.txt", "/home/tmp/tp1.txt", ""},
        MapCase {"Absolute", "/tmp/tp1.txt", "/tmp/tp1.txt", ""},
        MapCase {"Relative", "notas/tp1.txt", "/home/ana/trabajo/notas/tp1.txt", ""}),
    [](const auto &info) { return std::string(info.param.name); });

// An empty documents folder tells savePathFor that drives are real here, so a drive's path is not
// moved and no folder may be made for it.
TEST(SavePathFor, KeepsADrivesPathAsTypedWhereDrivesExist)
{
    const QString current = QDir::currentPath();
    EXPECT_EQ(savePathFor(QStringLiteral("/tmp/tp1.txt"), {}, current),
              (SavePath {QStringLiteral("/tmp/tp1.txt"), {}}));
    EXPECT_TRUE(savePathFor(QStringLiteral("A:\\tp1.txt"), {}, current).driveFolder.isEmpty());
}

// Saves through the fake, whose drive A:\ stands for a documents folder.
struct SaveFixture : ::testing::Test
{
    // The folder where the fake keeps what is saved to A:\.
    QString drive() const { return QDir(files.root()).filePath(QStringLiteral("A")); }
    // Runs the full sequence, mapping first and saving second. The callback's result tells save
    // whether the writing worked.
    bool saveLine(const QString &typed)
    {
        const SavePath target = files.savePath(typed);
        return files.save(target, [&](const QString &path) {
            return files.writeLine(path, QStringLiteral("tp"));
        });
    }

    FakeFiles files;
};

TEST_F(SaveFixture, MakesTheDocumentsFolderAndTheFoldersOfTheName)
{
    // The fake has already made this folder, so it is removed to have save create three levels:
    // the drive folder, estabilidad and 2024.
    ASSERT_TRUE(QDir(drive()).removeRecursively());
    ASSERT_TRUE(saveLine(QStringLiteral("A:\\estabilidad\\2024\\tp1.txt")));
    EXPECT_EQ(contents(QDir(drive()).filePath(QStringLiteral("estabilidad/2024/tp1.txt"))),
              QByteArray("tp\r\n"));
    // Again, into the folders that are there now.
    EXPECT_TRUE(saveLine(QStringLiteral("A:\\estabilidad\\tp2.txt")));
    EXPECT_TRUE(QFileInfo::exists(QDir(drive()).filePath(QStringLiteral("estabilidad/tp2.txt"))));
}

TEST_F(SaveFixture, ANameThatClimbsOutOfTheDriveIsSavedInsideIt)
{
    // Lists what lies outside the drive folder. The slash after the drive's path matters: it keeps
    // the entry of the folder itself in the list, and keeps a neighbour whose name merely starts
    // with A from being left out.
    const auto outsideTheDrive = [this] {
        QStringList entries = snapshot(files.root());
        entries.removeIf([this](const QString &e) { return e.startsWith(drive() + u'/'); });
        return entries;
    };
    const QStringList before = outsideTheDrive();
    // Both steps up are ignored at the top of the drive, so the file lands in A/fuera.
    ASSERT_TRUE(saveLine(QStringLiteral("A:\\..\\..\\fuera\\tp1.txt")));
    EXPECT_EQ(contents(QDir(drive()).filePath(QStringLiteral("fuera/tp1.txt"))),
              QByteArray("tp\r\n"));
    EXPECT_EQ(outsideTheDrive(), before);
}

struct SaveFailCase
{
    const char *name;
    const char *typed; // "@" stands for the fake's root
    // Changes the folder before the save; may be empty when the case needs no setup, so it is
    // tested before it is called.
    std::function<void(const QString &drive)> prepare;
    // Defaults to false, so a case names it only when the callback itself has to fail.
    bool writerRefuses = false;
};

void PrintTo(const SaveFailCase &c, std::ostream *out)
{
    *out << c.name;
}

class FailedSave : public SaveFixture, public ::testing::WithParamInterface<SaveFailCase>
{ };

TEST_P(FailedSave, LeavesNoFileAndNoFolderBehind)
{
    if (GetParam().prepare)
        GetParam().prepare(drive());
    // Comes after the preparation, so files and removals made by the case do not count as
    // leftovers.
    const QStringList before = snapshot(files.root());
    // The root is a new temporary path on each run, so the table can only hold a placeholder. Each
    // @ in the typed name is replaced.
    const SavePath target
        = files.savePath(QString::fromUtf8(GetParam().typed).replace(u'@', files.root()));
    const bool refuses = GetParam().writerRefuses;
    // A refusing writer returns false without touching the disk. By then save may have made
    // folders for it, and those have to be removed again.
    EXPECT_FALSE(files.save(target, [&](const QString &path) {
        return !refuses && files.writeLine(path, QStringLiteral("tp"));
    }));
    EXPECT_EQ(snapshot(files.root()), before);
}

// The first two cases fail because a regular file stands where a folder is needed. The next two
// fail in the writer, after new folders were called for; in the second of them the drive folder is
// also new and must vanish again. The last has no drive, so its missing folder is not made and the
// write fails.
INSTANTIATE_TEST_SUITE_P(
    Paths, FailedSave,
    ::testing::Values(SaveFailCase {"FileWhereTheDocumentsFolderGoes", "A:\\estabilidad\\tp1.txt",
                                    [](const QString &drive) {
                                        // The folder has to go before a file can take its name.
                                        QDir(drive).removeRecursively();
                                        put(drive, "no es carpeta");
                                    }},
                      SaveFailCase {"FileOnTheWay", "A:\\hoja\\nueva\\tp1.txt",
                                    [](const QString &drive) {
                                        put(QDir(drive).filePath(QStringLiteral("hoja")),
                                            "una hoja");
                                    }},
                      SaveFailCase {"WriterFailsInNewFolders", "A:\\uno\\dos\\tp1.txt", {}, true},
                      SaveFailCase {"WriterFailsInANewDocumentsFolder", "A:\\uno\\tp1.txt",
                                    [](const QString &drive) { QDir(drive).removeRecursively(); },
                                    true},
                      SaveFailCase {"WithoutADriveMakesNoFolder", "@/sin unidad/tp1.txt", {}}),
    [](const auto &info) { return std::string(info.param.name); });

#ifndef Q_OS_WIN
// An environment variable set for a while, then as it was.
class ScopedVariable
{
public:
    // The old value is read in the initialiser list, before the body overwrites it. Only the
    // pointer to the name is kept, so the name must outlive the object, as a string literal does.
    ScopedVariable(const char *name, const QByteArray &value) : name_(name), before_(qgetenv(name))
    {
        qputenv(name, value);
    }
    ~ScopedVariable()
    {
        // A null value means the variable was not set at all; setting it to empty instead would
        // leave it defined.
        if (before_.isNull())
            qunsetenv(name_);
        else
            qputenv(name_, before_);
    }

private:
    const char *name_;
    QByteArray before_;
};

// A new account: HOME has no documents folder yet and no folder names of its own.
TEST(DiskFiles, SaveOnAFreshAccountMakesTheDocumentsFolder)
{
    // Declared outside the inner block, so the folder and the results outlive the changed
    // environment and the checks run with it restored.
    QTemporaryDir home;
    QString documents;
    SavePath target;
    bool saved = false;
    {
        const ScopedVariable homeVariable("HOME", QFile::encodeName(home.path()));
        // Without this, an inherited configuration folder could name another documents folder and
        // the save would land there.
        const ScopedVariable config("XDG_CONFIG_HOME",
                                    QFile::encodeName(home.filePath(QStringLiteral(".config"))));
        // Created after both variables are set, so whatever it looks up about the account comes
        // from the temporary home.
        DiskFiles files;
        documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        target = files.savePath(QStringLiteral("A:\\estabilidad\\tp1.txt"));
        saved = files.save(target, [&](const QString &path) {
            return files.writeLine(path, QStringLiteral("tp"));
        });
    }
    // With no folder names configured, QStandardPaths falls back to Documents under HOME. It only
    // names the folder, so save has to create it.
    EXPECT_EQ(documents, home.filePath(QStringLiteral("Documents")));
    EXPECT_EQ(target.path, documents + QStringLiteral("/estabilidad/tp1.txt"));
    EXPECT_TRUE(saved);
    EXPECT_EQ(contents(target.path), QByteArray("tp\r\n"));
}
#endif

#ifndef Q_OS_WIN
TEST(DiskFiles, DrivePathsMoveIntoTheDocumentsFolder)
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Only maps the name, so nothing is written to the real documents folder.
    EXPECT_EQ(DiskFiles().savePath(QStringLiteral("A:\\trabajos\\grabe la imagen.bmp")).path,
              documents + QStringLiteral("/trabajos/grabe la imagen.bmp"));
}
#endif

} // namespace
