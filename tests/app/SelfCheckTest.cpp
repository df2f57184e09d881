// SPDX-License-Identifier: GPL-3.0-or-later
// The real program's self-check (SORVELIA_SELF_CHECK=1) run from a program folder of its own,
// a copy of the executable beside its files with one table file damaged: a damaged table is
// reported like a missing one and the check ends with status 1.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Each case works on a throwaway program folder, so the tables in the data directory are never
// altered. The fixture first copies the executable and the *.txt tables into one temporary folder,
// then the test body spoils a single copied table, and only then is the program started with a
// second temporary folder as its home. The exit status and stderr captured from that process are
// compared with what the case expects.
const QString kDataDir = QStringLiteral(SORVELIA_DATA_DIR);

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // A failed write returns -1 and a short one a smaller count, so both give false; an empty
    // array passes as 0 == 0, which emptied() relies on.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        && file.write(bytes) == bytes.size();
}

struct Case
{
    const char *name;
    const char *file;
    // Changes the file at the path; false when it could not.
    std::function<bool(const QString &path)> spoil;
    // Also selects the expected count: 0 means no messages, any other value exactly one.
    int exitCode;
    const char *message; // the one line reported, when exitCode is 1
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Case.
void PrintTo(const Case &c, std::ostream *os)
{
    *os << c.name;
}

class SelfCheck : public ::testing::TestWithParam<Case>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder_.isValid() && home_.isValid());
        const QDir program(folder_.path());
        ASSERT_TRUE(QFile::copy(QStringLiteral(SORVELIA_EXECUTABLE),
                                program.filePath(QStringLiteral("sorvelia"))));
        // The windows the self-check starts are in their module beside the program.
        ASSERT_TRUE(QFile::copy(QStringLiteral(SORVELIA_WINDOWS_MODULE),
                                program.filePath(QStringLiteral("sorvelia-windows.so"))));
        const QDir data(kDataDir);
        for (const QString &name : data.entryList({QStringLiteral("*.txt")}, QDir::Files))
            ASSERT_TRUE(QFile::copy(data.filePath(name), program.filePath(name)));
    }

    // Runs the copy; its stderr lines, and whether it ended.
    bool run(int &exitCode, QString &report)
    {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("SORVELIA_SELF_CHECK"), QStringLiteral("1"));
        // The home and XDG folders all point into home_, which keeps the user's own settings out
        // of the run.
        env.insert(QStringLiteral("HOME"), home_.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home_.filePath(QStringLiteral(".config")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), home_.filePath(QStringLiteral(".local/share")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home_.path());
        process.setProcessEnvironment(env);
        // From elsewhere, so that nothing is found by way of the working folder.
        process.setWorkingDirectory(home_.path());
        process.start(QDir(folder_.path()).filePath(QStringLiteral("sorvelia")), {});
        // After 30 seconds the process is killed and waited for, so that QProcess is not destroyed
        // while it runs; exitCode and report keep the caller's values.
        if (!process.waitForFinished(30000)) {
            process.kill();
            process.waitForFinished();
            return false;
        }
        // A crash has no meaningful exit code; -1 matches none of the cases, so it fails the test.
        exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        report = QString::fromUtf8(process.readAllStandardError());
        return true;
    }

    QString path(const char *file) const
    {
        return QDir(folder_.path()).filePath(QString::fromLatin1(file));
    }

    QTemporaryDir folder_;
    QTemporaryDir home_;
};

TEST_P(SelfCheck, ReportsADamagedTableAndEndsWithStatusOne)
{
    const Case &c = GetParam();
    ASSERT_TRUE(c.spoil(path(c.file)));
    int exitCode = -1;
    QString report;
    ASSERT_TRUE(run(exitCode, report)) << "the self-check did not end";
    EXPECT_EQ(exitCode, c.exitCode) << report.toStdString();
    // With the folder path in front, as in "<folder>, 1 message(s)", the count must belong to the
    // copied program folder.
    const QString counted = QStringLiteral(", %1 message(s)").arg(c.exitCode == 0 ? 0 : 1);
    EXPECT_TRUE(report.contains(folder_.path() + counted)) << report.toStdString();
    if (c.exitCode != 0)
        EXPECT_TRUE(report.contains(QStringLiteral("Sorvelia: ") + QString::fromUtf8(c.message)
                                    + QLatin1Char('\n')))
            << report.toStdString();
}

bool unchanged(const QString &)
{
    return true;
}

// IPN 200's area, 33.4 cm2, written with a decimal comma.
bool commaDecimal(const QString &path)
{
    QByteArray text = readAll(path);
    // The line breaks on both sides make this match a whole line, not part of 133.4 or 33.45.
    const qsizetype at = text.indexOf("\n33.4\n");
    if (at < 0)
        return false;
    // Six bytes replace six, so only the decimal sign changes and the rows stay where they were.
    text.replace(at, 6, "\n33,4\n");
    return writeAll(path, text);
}

bool crOnlyLineEnds(const QString &path)
{
    return writeAll(path, readAll(path).replace('\n', '\r'));
}

bool emptied(const QString &path)
{
    return writeAll(path, {});
}

bool folderInItsPlace(const QString &path)
{
    // The file must go first, since mkdir fails while its name is taken.
    return QFile::remove(path) && QDir().mkdir(path);
}

// The case names become part of the test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    ProgramFolder, SelfCheck,
    ::testing::Values(Case {"Sound", "tablapni.txt", unchanged, 0, ""},
                      Case {"CrOnlyLineEnds", "alaancha.txt", crOnlyLineEnds, 0, ""},
                      Case {
                          "CommaDecimal", "tablapni.txt", commaDecimal, 1,
                          "Atención: la tabla de perfiles IPN está dañada (fila 7) y no se usará."},
                      Case {"Empty", "tablaz.txt", emptied, 1,
                            "Atención: la tabla de perfiles Z está dañada y no se usará."},
                      Case {"Folder", "tablate.txt", folderInItsPlace, 1,
                            "Atención: Le faltan los archivos de la tabla de perfiles T !"}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
