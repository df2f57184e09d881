// SPDX-License-Identifier: GPL-3.0-or-later
// The command line of the real program: --help and --version answer on a terminal with no display
// at all, and a wrong option is refused with a message and a non-zero status before any window
// is opened.
#include "ProcessFixture.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using sorvelia::testing::Finished;
using sorvelia::testing::runWithoutDisplay;

namespace {

// One run of the program and what it must answer. The single test below goes through all the rows,
// so a new option or refusal is covered by adding a row to the table, without new test code.
struct CommandLineCase
{
    // It becomes the last part of the test's name, so it must be unique in the table and made of
    // letters, digits and underscores, as GoogleTest requires.
    const char *name;
    QStringList arguments;
    // In the table 0 stands for an answer and 2 for a refused command line. Status 1, for output
    // that could not be written, has its own test further down.
    int status;
    // Expected in stdout when the status is 0, in stderr otherwise; the other stream stays empty.
    QStringList printed;
};

// GoogleTest finds this function through the namespace of its argument, so it must stay in the
// same namespace as the struct. Without it a failing case would be described by its raw bytes.
void PrintTo(const CommandLineCase &c, std::ostream *os)
{
    *os << c.name;
}

class CommandLine : public ::testing::TestWithParam<CommandLineCase>
{
protected:
    // A fatal failure in SetUp() keeps the test body from running, so no case starts without a
    // directory of its own.
    void SetUp() override { ASSERT_TRUE(home.isValid()); }
    QTemporaryDir home;
};

// Checks the status first, then that each expected piece of text is in the right stream, and last
// that the other stream is empty. A refusal that also printed the version would fail on that last
// check.
TEST_P(CommandLine, AnswersWithoutADisplay)
{
    const CommandLineCase &c = GetParam();
    const Finished run = runWithoutDisplay(c.arguments, home);
    // A wrong status ends the case here, with both streams printed, because the checks below
    // choose their stream by the expected status.
    ASSERT_EQ(run.status, c.status)
        << "stdout: " << run.out.toStdString() << "\nstderr: " << run.err.toStdString();
    const QString &answer = c.status == 0 ? run.out : run.err;
    const QString &other = c.status == 0 ? run.err : run.out;
    // These checks do not stop the test, so one run lists all the texts that are missing.
    for (const QString &text : c.printed)
        EXPECT_TRUE(answer.contains(text)) << "lacks \"" << text.toStdString() << "\" in:\n"
                                           << answer.toStdString();
    EXPECT_TRUE(other.isEmpty()) << other.toStdString();
}

// The line end is part of the expected text, so a version that merely begins with the right number
// does not match. SORVELIA_VERSION must be a string literal to be joined with its neighbours.
const QString versionLine = QStringLiteral("sorvelia " SORVELIA_VERSION "\n");
// Rows that include this text also require the refusal to point to the help; the other refusals
// check only their own message.
const QString seeHelp = QStringLiteral("Use «sorvelia --help» para ver las opciones.");

// The names read like Options/CommandLine.AnswersWithoutADisplay/Version, the last part supplied
// by the function at the end. Several rows settle which rule wins: an unknown option beside
// --version gives status 2 and no version, and --pdf is refused without --report but also together
// with --json.
INSTANTIATE_TEST_SUITE_P(
    Options, CommandLine,
    ::testing::Values(
        CommandLineCase {"Version", {QStringLiteral("--version")}, 0, {versionLine}},
        CommandLineCase {"VersionShort", {QStringLiteral("-v")}, 0, {versionLine}},
        CommandLineCase {"Help",
                         {QStringLiteral("--help")},
                         0,
                         {QStringLiteral("Uso: sorvelia [opciones]"), QStringLiteral("-h, --help"),
                          QStringLiteral("-v, --version"),
                          QStringLiteral("Muestra la versión del programa y termina.")}},
        CommandLineCase {"HelpShort", {QStringLiteral("-h")}, 0, {QStringLiteral("--version")}},
        // Qt's own options are let through to QApplication, not refused.
        CommandLineCase {
            "QtOptionBeforeVersion",
            {QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("--version")},
            0,
            {versionLine}},
        CommandLineCase {
            "UnknownLongOption",
            {QStringLiteral("--no-such-option")},
            2,
            {QStringLiteral("sorvelia: opción desconocida «no-such-option»"), seeHelp}},
        CommandLineCase {"UnknownShortOption",
                         {QStringLiteral("-x")},
                         2,
                         {QStringLiteral("opción desconocida «x»")}},
        CommandLineCase {"UnknownOptionBesideVersion",
                         {QStringLiteral("--version"), QStringLiteral("--bogus")},
                         2,
                         {QStringLiteral("opción desconocida «bogus»")}},
        CommandLineCase {
            "FlagGivenAValue",
            {QStringLiteral("--version=3")},
            2,
            {QStringLiteral("sorvelia: la opción «--version» no lleva valor"), seeHelp}},
        CommandLineCase {"QtOptionWithoutItsValue",
                         {QStringLiteral("-style")},
                         2,
                         {QStringLiteral("sorvelia: falta el valor de la opción «-style»")}},
        // One file is the section to open; a second word is a mistake.
        CommandLineCase {
            "SecondFile",
            {QStringLiteral("tp1.sorvelia"), QStringLiteral("tp2.sorvelia")},
            2,
            {QStringLiteral("sorvelia: argumento inesperado «tp2.sorvelia»"), seeHelp}},
        CommandLineCase {"HelpNamesTheReport",
                         {QStringLiteral("--help")},
                         0,
                         {QStringLiteral("Uso: sorvelia [opciones] [archivo.sorvelia]"),
                          QStringLiteral("--report"), QStringLiteral("--json")}},
        CommandLineCase {
            "ReportWithoutAFile",
            {QStringLiteral("--report")},
            2,
            {QStringLiteral("sorvelia: falta el archivo de la opción «--report»"), seeHelp}},
        CommandLineCase {"JsonWithoutReport",
                         {QStringLiteral("--json"), QStringLiteral("tp1.sorvelia")},
                         2,
                         {QStringLiteral("sorvelia: la opción «--json» va con «--report»")}},
        CommandLineCase {
            "HelpNamesThePdf", {QStringLiteral("--help")}, 0, {QStringLiteral("--pdf SALIDA.pdf")}},
        CommandLineCase {
            "PdfWithoutReport",
            {QStringLiteral("--pdf"), QStringLiteral("s.pdf"), QStringLiteral("tp1.sorvelia")},
            2,
            {QStringLiteral("sorvelia: la opción «--pdf» va con «--report»")}},
        CommandLineCase {"PdfWithJson",
                         {QStringLiteral("--report"), QStringLiteral("--json"),
                          QStringLiteral("--pdf"), QStringLiteral("s.pdf"),
                          QStringLiteral("tp1.sorvelia")},
                         2,
                         {QStringLiteral("sorvelia: la opción «--pdf» no va con «--json»")}},
        CommandLineCase {"PdfWithoutItsFile",
                         {QStringLiteral("--report"), QStringLiteral("--pdf")},
                         2,
                         {QStringLiteral("sorvelia: falta el valor de la opción «--pdf»")}},
        // A report takes several files (ManyReportsTest); the window only one.
        CommandLineCase {"WindowOfTwoFiles",
                         {QStringLiteral("-platform"), QStringLiteral("offscreen"),
                          QStringLiteral("a.sorvelia"), QStringLiteral("b.sorvelia")},
                         2,
                         {QStringLiteral("argumento inesperado «b.sorvelia»")}}),
    [](const ::testing::TestParamInfo<CommandLineCase> &info) { return info.param.name; });

// Each option's description starts in one column, clear of the longest option's names.
// Help or a version that never reach their reader: status 1 and a word on stderr, not 0.
TEST(CommandLineOutput, AnOutputThatTakesNothingIsAFailure)
{
    // /dev/full is a device on which every write fails as if the disk were full. Systems without
    // it skip the test.
    if (!QFile::exists(QStringLiteral("/dev/full")))
        GTEST_SKIP() << "no /dev/full";
    QTemporaryDir home;
    for (const QString &option : {QStringLiteral("--help"), QStringLiteral("--version")}) {
        // The shell is there only to redirect the output. With -c, the argument after the command
        // becomes $0, so the program's path needs no quoting of its own, and exec puts the program
        // in the shell's place, so the status is the program's.
        const Finished run = runWithoutDisplay(
            {QStringLiteral("-c"), QStringLiteral("exec \"$0\" %1 > /dev/full").arg(option),
             QStringLiteral(SORVELIA_EXECUTABLE)},
            home, {}, QStringLiteral("/bin/sh"));
        EXPECT_EQ(run.status, 1) << option.toStdString();
        // The whole of stderr is compared, so nothing else may be printed beside this message.
        EXPECT_EQ(run.err, QStringLiteral("sorvelia: no se pudo escribir en la salida.\n"));
    }
}

TEST(CommandLineHelp, TheDescriptionsStandInOneColumn)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const Finished run = runWithoutDisplay({QStringLiteral("--help")}, home);
    ASSERT_EQ(run.status, 0);
    const QStringList lines = run.out.split(u'\n');
    // indexOf() gives -1 when no line is exactly "Opciones:", which becomes 0 here and is caught
    // by the next check. Otherwise this is the line after the heading.
    const qsizetype first = lines.indexOf(QStringLiteral("Opciones:")) + 1;
    ASSERT_GT(first, 0) << run.out.toStdString();
    // -1 means that no description has been seen yet; the first option sets the column and the
    // later ones are compared with it.
    qsizetype column = -1;
    // The list of options ends at the first empty line or with the output.
    for (qsizetype i = first; i < lines.size() && !lines[i].isEmpty(); ++i) {
        // Names, at least two spaces, then the description.
        const qsizetype gap = lines[i].indexOf(QStringLiteral("  "), 2);
        // The search starts at 2 to pass over the indent. No gap gives -1, and a gap right at 2
        // means a deeper indent with no name before it; both fail here.
        ASSERT_GT(gap, 2) << lines[i].toStdString();
        // The description starts at the first character after the gap. In "  -h, --help   Muestra"
        // the gap begins at 12 and the description at 15.
        qsizetype start = gap;
        while (start < lines[i].size() && lines[i][start] == u' ')
            ++start;
        if (column < 0)
            column = start;
        EXPECT_EQ(start, column) << lines[i].toStdString();
    }
    // Fails if the loop found no option at all, when its own checks would have had nothing to
    // test.
    EXPECT_GT(column, 0);
}

// The program still starts with a Qt option on its command line: -platform reaches QApplication.
TEST(CommandLineQtOptions, PlatformOptionReachesTheApplication)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    // The run is given a variable for leaving after the start, since the test needs the process to
    // end by itself to have a status to check.
    const Finished run
        = runWithoutDisplay({QStringLiteral("-platform"), QStringLiteral("offscreen")}, home,
                            {QStringLiteral("SORVELIA_EXIT_AFTER_START=1")});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
}

// A file named on the command line is no longer refused: the program starts with it.
TEST(CommandLineFile, AFileArgumentStartsTheProgram)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    // The test creates no tp1.sorvelia: what counts is that the name is accepted as an argument
    // and the program still ends with 0.
    const Finished run = runWithoutDisplay(
        {QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("tp1.sorvelia")},
        home, {QStringLiteral("SORVELIA_EXIT_AFTER_START=1")});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    // This is the message the table expects for a second file, so a single one must not bring it
    // up.
    EXPECT_FALSE(run.err.contains(QStringLiteral("argumento inesperado"))) << run.err.toStdString();
}

} // namespace
