// SPDX-License-Identifier: GPL-3.0-or-later
// The real program with a settings file it cannot write: it goes on without remembering, and
// ends as usual.
#include "ProcessFixture.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

using sorvelia::testing::ProgramRun;

// Into the Main window, practice mode pressed (a value to store), and out again.
const QString kStorePracticeMode = QStringLiteral(
    "bare:Form2;type:Text1:30;type:Text2:30;click:Command3D2;click:practiceModeButton;"
    "close:Form1");
const QByteArray kStored = "[General]\npracticeMode=false\n";

struct Blocked
{
    const char *name;
    // Puts what stands in the way into the settings folder; false when this system cannot.
    bool (*block)(const QString &folder);
};

void PrintTo(const Blocked &blocked, std::ostream *os)
{
    *os << blocked.name;
}

bool lockIsAFolder(const QString &folder)
{
    return QDir(folder).mkdir(QStringLiteral("Sorvelia.ini.lock"));
}

// Read to see whose lock it is, a pipe would wait for a writer for ever.
bool lockIsAFifo(const QString &folder)
{
    return ::mkfifo(QFile::encodeName(QDir(folder).filePath(QStringLiteral("Sorvelia.ini.lock")))
                        .constData(),
                    0600)
        == 0;
}

// A lock left behind long ago, and the folder since made read-only: it cannot be taken away.
bool oldLockInAReadOnlyFolder(const QString &folder)
{
    QFile lock(QDir(folder).filePath(QStringLiteral("Sorvelia.ini.lock")));
    if (!lock.open(QIODevice::WriteOnly))
        return false;
    lock.write("99999\nsorvelia\notra\n");
    lock.setFileTime(QDateTime::currentDateTimeUtc().addDays(-1),
                     QFileDevice::FileModificationTime);
    lock.close();
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    QFile probe(QDir(folder).filePath(QStringLiteral("probe")));
    if (probe.open(QIODevice::WriteOnly)) {
        probe.remove();
        return false; // root writes into a read-only folder
    }
    return true;
}

class UnwritableSettings : public ::testing::TestWithParam<Blocked>
{ };

TEST_P(UnwritableSettings, TheProgramGoesOnAndEndsWithStatusZero)
{
    QString folder;
    bool blocked = false;
    ProgramRun run(kStorePracticeMode, true, {}, [&](const QString &home) {
        folder = home + QStringLiteral("/.config/Sorvelia");
        QDir().mkpath(folder);
        QFile settings(folder + QStringLiteral("/Sorvelia.ini"));
        if (settings.open(QIODevice::WriteOnly))
            settings.write(kStored);
        blocked = GetParam().block(folder);
    });
    // Writable again, so that the run's home can be removed with it.
    QFile::setPermissions(folder,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (!blocked)
        GTEST_SKIP() << "this system writes into a read-only folder (running as root)";
    EXPECT_TRUE(run.finished()) << "frozen; the driver saw:\n" << run.log().toStdString();
    EXPECT_EQ(run.exitCode(), 0) << run.log().toStdString();
    EXPECT_TRUE(run.messages().isEmpty()) << run.log().toStdString();
    QFile settings(folder + QStringLiteral("/Sorvelia.ini"));
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    EXPECT_EQ(settings.readAll(), kStored);
}

INSTANTIATE_TEST_SUITE_P(
    LockCannotBeTaken, UnwritableSettings,
    ::testing::Values(Blocked {"LockIsAFolder", &lockIsAFolder},
                      Blocked {"LockIsAFifo", &lockIsAFifo},
                      Blocked {"OldLockInAReadOnlyFolder", &oldLockInAReadOnlyFolder}),
    [](const ::testing::TestParamInfo<Blocked> &info) { return std::string(info.param.name); });

// A pipe where a settings file is read: QSettings would wait on it for ever as the program
// starts. The program starts with the defaults, remembers nothing, and ends.
class FifoSettings : public ::testing::TestWithParam<const char *>
{ };

TEST_P(FifoSettings, TheProgramStartsWithTheDefaultsAndEnds)
{
    QString fifo;
    ProgramRun run(kStorePracticeMode, true, {}, [&](const QString &home) {
        QDir().mkpath(home + QStringLiteral("/.config/Sorvelia"));
        fifo = home + QStringLiteral("/.config/") + QString::fromLatin1(GetParam());
        ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    });
    EXPECT_TRUE(run.finished()) << "frozen; the driver saw:\n" << run.log().toStdString();
    EXPECT_EQ(run.exitCode(), 0) << run.log().toStdString();
    EXPECT_TRUE(run.messages().isEmpty()) << run.log().toStdString();
    EXPECT_TRUE(run.log().contains(QStringLiteral("done: click:practiceModeButton")))
        << run.log().toStdString();
    struct stat info;
    ASSERT_EQ(::lstat(QFile::encodeName(fifo).constData(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode)) << "stored nothing in its place";
}

INSTANTIATE_TEST_SUITE_P(SettingsFile, FifoSettings,
                         ::testing::Values("Sorvelia/Sorvelia.ini", "Sorvelia.ini"),
                         [](const ::testing::TestParamInfo<const char *> &info) {
                             return std::string(info.param) == "Sorvelia.ini"
                                 ? std::string("OfTheOrganisation")
                                 : std::string("OfTheProgram");
                         });

} // namespace
