#include "platform/Files.h"

#include "QtPrinters.h"
#include "platform/FakeServices.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace sorvelia::platform;

namespace {

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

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
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        entries.append(
            path + QStringLiteral(" = ")
            + QString::fromLatin1(QFileInfo(path).isDir() ? "<dir>" : contents(path).toHex()));
    }
    entries.sort();
    return entries;
}

struct FilesFixture : ::testing::Test
{
    QString at(const QString &name) const { return folder.filePath(name); }

    QTemporaryDir folder;
    DiskFiles files;
};

TEST_F(FilesFixture, ReadTellsMissingFromUnreadable)
{
    put(at(QStringLiteral("tablau.txt")), "80\r\n42\r\n");
    QDir(folder.path()).mkdir(QStringLiteral("tablapni.txt"));

    EXPECT_EQ(files.read(at(QStringLiteral("alaancha.txt"))).status, ReadStatus::Missing);
    EXPECT_EQ(files.read(at(QStringLiteral("tablapni.txt"))).status, ReadStatus::Unreadable);
    const ReadResult table = files.read(at(QStringLiteral("tablau.txt")));
    EXPECT_TRUE(table.ok());
    EXPECT_EQ(table.text, QStringLiteral("80\r\n42\r\n"));
    EXPECT_EQ(files.read(at(QStringLiteral("tablau.txt")), 3).text, QStringLiteral("80\r"));
    EXPECT_EQ(files.read(at(QStringLiteral("tablau.txt")), 100).text, table.text);
}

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

TEST_P(Decode, ReadsUtf8WhenValidElseWindows1252)
{
    EXPECT_EQ(decodeText(GetParam().bytes), GetParam().text);
}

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
    put(path, "an older and much longer text than the new one");
    ASSERT_TRUE(files.writeLine(path, QStringLiteral("Conclusiones del Alumno: ñ")));
    EXPECT_EQ(contents(path), QByteArray("Conclusiones del Alumno: \xc3\xb1\r\n"));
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
    QDir(folder.path()).mkpath(QStringLiteral("imagen.txt/dentro"));
    const QStringList before = snapshot(folder.path());

    EXPECT_FALSE(files.writeLine(at(QString::fromUtf8(GetParam().target)), QStringLiteral("x")));
    EXPECT_EQ(snapshot(folder.path()), before);
}

INSTANTIATE_TEST_SUITE_P(Targets, FailedWrite,
                         ::testing::Values(FailCase {"FolderMissing", "f/talvin/uso.txt"},
                                           FailCase {"PathIsAFolder", "imagen.txt"},
                                           FailCase {"PathRunsThroughAFile", "uso.txt/uso.txt"}),
                         [](const auto &info) { return std::string(info.param.name); });

struct FolderCase
{
    const char *name;
    QStringList present; // files made under a root that holds bin/ with the executable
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
        dir.mkpath(QFileInfo(dir.filePath(name)).path());
        put(dir.filePath(name), "80\r\n");
    }
    EXPECT_EQ(programFolderFor(dir.filePath(QStringLiteral("bin"))),
              dir.filePath(QString::fromLatin1(GetParam().expected)));
}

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

TEST(FakeFiles, DrivesAndFoldersLieInsideItsTemporaryFolder)
{
    FakeFiles files;
    const QString path = files.nativePath(QStringLiteral("A:\\grabe su conclusión.txt"));
    EXPECT_EQ(path, QDir(files.root()).filePath(QStringLiteral("A/grabe su conclusión.txt")));
    EXPECT_TRUE(files.writeLine(path, QStringLiteral("Conclusiones del Alumno:")));
    EXPECT_TRUE(files.read(path).ok());
    EXPECT_FALSE(files.writeLine(files.nativePath(QStringLiteral("B:\\x.txt")), {}));
    EXPECT_TRUE(files.programFolder().startsWith(files.root()));
    EXPECT_TRUE(files.dataFolder().startsWith(files.root()));
    EXPECT_EQ(files.nativePath(QStringLiteral("/tmp/x.txt")), QStringLiteral("/tmp/x.txt"));
}

#ifndef Q_OS_WIN
TEST(DiskFiles, DrivePathsMoveIntoTheDocumentsFolder)
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    EXPECT_EQ(DiskFiles().nativePath(QStringLiteral("A:\\trabajos\\grabe la imagen.bmp")),
              documents + QStringLiteral("/trabajos/grabe la imagen.bmp"));
}
#endif

} // namespace
