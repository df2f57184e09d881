// SPDX-License-Identifier: GPL-3.0-or-later
// The real executable with a file-size limit, which is how a disk that fills up is met without
// one. sorvelia --report --pdf: status 1, the message on stderr, an older PDF byte for byte as it
// was. The window program: the failed save's message, and it goes on. Neither is ended by the
// limit's signal.
#include "ProcessFixture.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#ifdef Q_OS_UNIX
#include <sys/resource.h>

using sorvelia::testing::Finished;
using sorvelia::testing::ProgramRun;
using sorvelia::testing::runWithoutDisplay;

namespace {

const QString kSection = QStringLiteral(SORVELIA_FIXTURES_DIR "/sections/ipn-upn.sorvelia");

struct LimitCase
{
    const char *name;
    bool olderPdf; // a PDF is already there under the name
};

void PrintTo(const LimitCase &c, std::ostream *out)
{
    *out << c.name;
}

class FileSizeLimit : public ::testing::TestWithParam<LimitCase>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        ASSERT_TRUE(out.isValid());
        bash = QStandardPaths::findExecutable(QStringLiteral("bash"));
        if (bash.isEmpty())
            GTEST_SKIP() << "no bash to set the limit with";
    }

    // The report of the section into pdf, no file written beyond kibibytes (none: no limit).
    Finished report(const QString &pdf, int kibibytes)
    {
        const QString limit
            = kibibytes > 0 ? QStringLiteral("ulimit -f %1 && ").arg(kibibytes) : QString();
        return runWithoutDisplay({QStringLiteral("-c"), limit + QStringLiteral("exec \"$@\""),
                                  QStringLiteral("sorvelia"), QStringLiteral(SORVELIA_EXECUTABLE),
                                  QStringLiteral("--report"), QStringLiteral("--pdf"), pdf,
                                  kSection},
                                 home, {}, bash);
    }

    static QByteArray contents(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QStringList written() const
    {
        return QDir(out.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    }

    QString bash;
    QTemporaryDir home;
    QTemporaryDir out;
};

TEST_P(FileSizeLimit, FailsWithItsMessageAndLeavesWhatWasThere)
{
    const QString pdf = out.filePath(QStringLiteral("informe.pdf"));
    QByteArray older;
    if (GetParam().olderPdf) {
        older = "%PDF-1.4\n";
        while (older.size() < 29627)
            older += "% el informe anterior, que ha de quedar tal cual\n";
        QFile file(pdf);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(older), older.size());
    }

    // Room for the start of the report only.
    const Finished run = report(pdf, 8);
    EXPECT_EQ(run.status, 1) << "ended by the limit's signal when -1; " << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral("No se pudo guardar el documento en ")
                                 + QDir::toNativeSeparators(pdf)))
        << run.err.toStdString();
    if (GetParam().olderPdf) {
        EXPECT_EQ(contents(pdf), older);
        EXPECT_EQ(written(), QStringList {QStringLiteral("informe.pdf")}) << "no scratch file";
    } else {
        EXPECT_TRUE(written().isEmpty()) << written().join(u' ').toStdString();
    }

    // With room, the same report is written.
    const Finished again = report(pdf, 0);
    ASSERT_EQ(again.status, 0) << again.err.toStdString();
    EXPECT_TRUE(contents(pdf).startsWith("%PDF-"));
    EXPECT_NE(contents(pdf), older);
    EXPECT_EQ(written(), QStringList {QStringLiteral("informe.pdf")});
}

INSTANTIATE_TEST_SUITE_P(Outputs, FileSizeLimit,
                         ::testing::Values(LimitCase {"OverAnOlderPdf", true},
                                           LimitCase {"UnderANewName", false}),
                         [](const auto &info) { return std::string(info.param.name); });

// The text report sent to a file by the shell, past the limit: the results are not all there,
// and the status and stderr say so.
TEST(FileSizeLimitOnTheOutput, TheTextReportSaysItCouldNotBeWritten)
{
    const QString bash = QStandardPaths::findExecutable(QStringLiteral("bash"));
    if (bash.isEmpty())
        GTEST_SKIP() << "no bash to set the limit with";
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    // Some 4 KB of results; room for one.
    const Finished run = runWithoutDisplay(
        {QStringLiteral("-c"),
         QStringLiteral("ulimit -f 1 && exec \"$0\" --report \"$1\" > \"$2\""),
         QStringLiteral(SORVELIA_EXECUTABLE),
         QStringLiteral(SORVELIA_FIXTURES_DIR "/sections/28-componentes.sorvelia"),
         home.filePath(QStringLiteral("resultados.txt"))},
        home, {}, bash);
    EXPECT_EQ(run.status, 1) << "ended by the limit's signal when -1; " << run.err.toStdString();
    EXPECT_TRUE(
        run.err.contains(QStringLiteral("No se pudieron escribir los resultados en la salida.")))
        << run.err.toStdString();
}

// The window program under the same limit: the work table's picture (a bitmap of some 800 KB)
// does not fit, which is a failed save with its message, and the program goes on to its end.
TEST(FileSizeLimitInTheWindows, APictureThatDoesNotFitIsAFailedSaveAndTheProgramGoesOn)
{
    rlimit before {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
    rlimit limited = before;
    // Room for the settings and the driver's notes, not for the picture.
    limited.rlim_cur = 64 * 1024;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
    // Started under the limit, which it inherits; this process is given its own back at once.
    const ProgramRun run(QStringLiteral("bare:Form2;type:Text1:30;type:Text2:30;click:Command3D2;"
                                        "click:Command3D23;click:Command3D8;key:Text3:Return;"
                                        "click:Command3D1;click:Command3D13"));
    ::setrlimit(RLIMIT_FSIZE, &before);

    ASSERT_TRUE(run.finished()) << run.log().toStdString();
    EXPECT_EQ(run.exitCode(), 0) << "ended by the limit's signal when -1; "
                                 << run.log().toStdString();
    EXPECT_EQ(run.messages(),
              QStringList {QStringLiteral("Verifique el nombre o camino de grabación!")})
        << run.log().toStdString();
    QStringList pictures;
    for (QDirIterator it(run.home(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
         it.hasNext();)
        if (const QString file = it.next(); file.contains(QStringLiteral("imagen")))
            pictures.append(file);
    EXPECT_TRUE(pictures.isEmpty()) << pictures.join(u' ').toStdString();
}

} // namespace

#endif
