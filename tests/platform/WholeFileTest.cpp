// SPDX-License-Identifier: GPL-3.0-or-later
// The one writer of whole files: a failure at any step, a real file-size limit, and what a
// replaced file keeps (its mode, the link that points to it).
#include "platform/WholeFile.h"

#include "FailingWriteSteps.h"
#include "platform/Files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace sorvelia;
using platform::writeWholeFile;
using sorvelia::testing::FailingWriteSteps;
using sorvelia::testing::WriteStep;

namespace {

// About the size of a section file of many components: more than one page of the disk.
QByteArray bytesOf(char letter, int size)
{
    // Every 80th byte becomes a line end, at index 79, 159 and so on. For 7700 bytes that is 96
    // full lines and a last one of 20 letters with no line end.
    QByteArray bytes(size, letter);
    for (int i = 79; i < size; i += 80)
        bytes[i] = '\n';
    return bytes;
}

class WholeFile : public ::testing::Test
{
protected:
    // A fatal failure here keeps the test body from running, so no test works in a folder that was
    // not made.
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }

    QString at(const QString &name) const { return folder.filePath(name); }

    // An ASSERT in a helper leaves only the helper and needs it to return void; the calling test
    // goes on. The file closes as the helper returns, so the bytes are on disk before the test's
    // next step.
    void put(const QString &path, const QByteArray &bytes) const
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    // The text for a file that cannot be opened keeps a lost file apart from an empty one when a
    // comparison fails.
    static QByteArray contents(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
    }

    // The mask drops the file type and keeps the permission bits with setuid, setgid and sticky. A
    // failed stat gives 0, which no test expects as a mode.
    static unsigned modeOf(const QString &path)
    {
        struct stat info;
        return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : 0;
    }

    // Every name in the folder, the hidden ones too.
    QStringList names() const
    {
        return QDir(folder.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

    QTemporaryDir folder;
    // Both are larger than the 4096 bytes the size-limit tests allow. They differ in letter and in
    // length, so a file that is half old and half new equals neither.
    const QByteArray old = bytesOf('o', 7700);
    const QByteArray replacement = bytesOf('n', 9000);
};

// The parameter comes in through WithParamInterface because the fixture already derives from
// ::testing::Test by way of WholeFile.
class FailedStep : public WholeFile, public ::testing::WithParamInterface<WriteStep>
{ };

TEST_P(FailedStep, LeavesTheOldFileByteForByteAndNoScratchFile)
{
    const QString path = at(QStringLiteral("viga.sorvelia"));
    put(path, old);
    // A mode set by hand, so that the check at the end shows a failed write leaves the permissions
    // alone as well as the bytes.
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0640), 0);
    // Declared outside the block so that it outlives the scoped object that refers to it and can
    // still be asked whether it failed.
    FailingWriteSteps steps(GetParam());
    {
        const platform::ScopedFileWriteSteps failing(steps);
        EXPECT_FALSE(writeWholeFile(path, replacement));
        // The same failure where no file existed before: the list of names below must not show
        // this one, not even partly written.
        EXPECT_FALSE(writeWholeFile(at(QStringLiteral("nueva.sorvelia")), replacement));
    }
    // Without this check a write that gave up earlier, for another reason, would pass as if the
    // step had been tried.
    EXPECT_TRUE(steps.failed()) << "the write came as far as the step that fails";
    EXPECT_EQ(contents(path), old);
    EXPECT_EQ(modeOf(path), 0640u);
    EXPECT_EQ(names(), QStringList {QStringLiteral("viga.sorvelia")});
}

INSTANTIATE_TEST_SUITE_P(EveryStep, FailedStep,
                         ::testing::ValuesIn(sorvelia::testing::kEveryWriteStep),
                         [](const auto &info) {
                             return std::string(sorvelia::testing::nameOf(info.param));
                         });

TEST_F(WholeFile, ReplacesTheFileAndKeepsItsMode)
{
    const QString path = at(QStringLiteral("viga.sorvelia"));
    put(path, old);
    // A new file would get 0644 under umask 022 and 0600 under 077. 0604 is neither, so it can
    // only come from the file that was replaced.
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0604), 0);
    ASSERT_TRUE(writeWholeFile(path, replacement));
    EXPECT_EQ(contents(path), replacement);
    EXPECT_EQ(modeOf(path), 0604u);
    EXPECT_EQ(names(), QStringList {QStringLiteral("viga.sorvelia")});
}

TEST_F(WholeFile, ANewFileGetsTheModeTheUmaskGives)
{
    // A new file starts from 0666 and loses the bits of the mask: 0666 without 022 is 0644, and
    // without 077 it is 0600.
    for (const auto &[mask, mode] : {std::pair {022u, 0644u}, std::pair {077u, 0600u}}) {
        // The umask belongs to the whole process, so it is put back right after the write and
        // before anything is checked.
        const mode_t before = ::umask(mask);
        // The mask in base 8 gives nueva22.txt and nueva77.txt. Each round needs its own name, or
        // the second would replace a file and keep its mode.
        const QString path = at(QStringLiteral("nueva%1.txt").arg(mask, 0, 8));
        EXPECT_TRUE(writeWholeFile(path, "x\r\n"));
        ::umask(before);
        EXPECT_EQ(modeOf(path), mode) << "umask " << std::oct << mask;
    }
}

TEST_F(WholeFile, ThroughALinkTheFileItPointsToIsReplacedAndTheLinkStays)
{
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("guardado")));
    const QString target = at(QStringLiteral("guardado/viga.sorvelia"));
    put(target, old);
    const QString link = at(QStringLiteral("viga.sorvelia"));
    ASSERT_TRUE(QFile::link(target, link));
    ASSERT_TRUE(writeWholeFile(link, replacement));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(contents(target), replacement);
    // The target's folder is listed, hidden names too, because a scratch file left beside the
    // target would not show in the folder of the link.
    EXPECT_EQ(QDir(at(QStringLiteral("guardado"))).entryList(QDir::Files | QDir::Hidden),
              QStringList {QStringLiteral("viga.sorvelia")});
}

TEST_F(WholeFile, WhatIsNotAFileAtTheNameIsLeftThere)
{
    const QString pipe = at(QStringLiteral("tubo.txt"));
    // Opening a pipe for writing waits until someone reads it, and nobody does here, so a writer
    // that simply opened it would hang the test.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    EXPECT_FALSE(writeWholeFile(pipe, "x\r\n"));
    struct stat info;
    ASSERT_EQ(::stat(QFile::encodeName(pipe).constData(), &info), 0);
    // Still a pipe: a rename over the name would have left a regular file there.
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
    EXPECT_EQ(names(), QStringList {QStringLiteral("tubo.txt")});
}

TEST_F(WholeFile, AReadOnlyFileIsNotReplaced)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root may write any file";
    const QString path = at(QStringLiteral("viga.sorvelia"));
    put(path, old);
    // The folder stays writable, and a rename over a file asks only for that permission. The
    // refusal therefore has to come from the writer looking at the file's own mode.
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0444), 0);
    EXPECT_FALSE(writeWholeFile(path, replacement));
    EXPECT_EQ(contents(path), old);
}

// A write the system interrupts is made again, not taken for a failure.
class InterruptedOnce : public platform::FileWriteSteps
{
public:
    // The first call writes nothing and reports EINTR; later calls go to the real write. The flag
    // also tells the test that the writer came through here.
    long long write(int descriptor, const char *data, long long size) override
    {
        if (!interrupted) {
            interrupted = true;
            errno = EINTR;
            return -1;
        }
        return FileWriteSteps::write(descriptor, data, size);
    }
    bool interrupted = false;
};

TEST_F(WholeFile, AnInterruptedWriteIsMadeAgain)
{
    const QString path = at(QStringLiteral("viga.sorvelia"));
    put(path, old);
    InterruptedOnce steps;
    {
        const platform::ScopedFileWriteSteps interrupting(steps);
        EXPECT_TRUE(writeWholeFile(path, replacement));
    }
    EXPECT_TRUE(steps.interrupted);
    EXPECT_EQ(contents(path), replacement);
}

// The limit of this process on the size of the files it writes, lowered for one test.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &before_);
        // Only the soft limit is lowered. The hard one stays, because a process without privileges
        // could not raise it again afterwards.
        rlimit lowered = before_;
        lowered.rlim_cur = bytes;
        set_ = ::setrlimit(RLIMIT_FSIZE, &lowered) == 0;
        // As the program does: the limit then fails the write instead of ending the process.
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    }
    // Puts back both process-wide settings, also when an ASSERT leaves the test early, so that
    // later tests can write large files.
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    bool set() const { return set_; }

private:
    rlimit before_ {};
    bool set_ = false;
    void (*previousHandler_)(int) = nullptr;
};

TEST_F(WholeFile, AFileSizeLimitFailsTheWriteAndTheOldFileStays)
{
    const QString path = at(QStringLiteral("viga.sorvelia"));
    put(path, old);
    {
        // The 9000 bytes of the replacement pass 4096 and the three bytes of the short text do
        // not, so one limit shows both outcomes.
        const FileSizeLimit limit(4096);
        ASSERT_TRUE(limit.set());
        EXPECT_FALSE(writeWholeFile(path, replacement));
        // Under the limit the same writer writes.
        EXPECT_TRUE(writeWholeFile(at(QStringLiteral("corta.txt")), "x\r\n"));
    }
    EXPECT_EQ(contents(path), old);
    // QDir sorts by name unless told otherwise, which fixes this order. The extra parentheses keep
    // the macro from splitting its arguments at the comma in the list.
    EXPECT_EQ(names(),
              (QStringList {QStringLiteral("corta.txt"), QStringLiteral("viga.sorvelia")}));
}

// The conclusions' text through the Files service, smaller than one buffer of Qt's files: the
// part of it over the limit fails only when the file is flushed.
TEST_F(WholeFile, AConclusionsTextOverTheFileSizeLimitFailsAndTheOldTextStays)
{
    const QString path = at(QStringLiteral("conclusión.txt"));
    put(path, old);
    platform::DiskFiles files;
    {
        const FileSizeLimit limit(4096);
        ASSERT_TRUE(limit.set());
        // The replacement is plain ASCII, so its 9000 characters take at least 9000 bytes, well
        // over the limit.
        EXPECT_FALSE(files.writeLine(path, QString::fromLatin1(replacement)));
    }
    EXPECT_EQ(contents(path), old);
    EXPECT_EQ(names(), QStringList {QStringLiteral("conclusión.txt")});
}

} // namespace

#endif
