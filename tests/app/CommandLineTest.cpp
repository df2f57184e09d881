// SPDX-License-Identifier: GPL-3.0-or-later
// The command line of the real program: --help and --version answer on a terminal with no display
// at all, and a wrong option is refused with a message and a non-zero status before any window
// is opened.
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct Finished
{
    int status = -1;
    QString out;
    QString err;
};

// No DISPLAY, no Wayland, no QT_QPA_PLATFORM: Qt would pick the X11 platform and fail to open
// it, so anything that reaches QApplication ends badly. The user's folders are a scratch folder.
Finished runProgram(const QStringList &arguments, const QTemporaryDir &home,
                    const QStringList &extraEnvironment = {})
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path() + QStringLiteral("/.config"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.path() + QStringLiteral("/.local"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());
    for (const QString &setting : extraEnvironment)
        environment.insert(setting.section(QLatin1Char('='), 0, 0),
                           setting.section(QLatin1Char('='), 1));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(SORVELIA_EXECUTABLE), arguments);
    Finished run;
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    if (process.exitStatus() == QProcess::NormalExit)
        run.status = process.exitCode();
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

struct CommandLineCase
{
    const char *name;
    QStringList arguments;
    int status;
    // Expected in stdout when the status is 0, in stderr otherwise; the other stream stays empty.
    QStringList printed;
};

void PrintTo(const CommandLineCase &c, std::ostream *os)
{
    *os << c.name;
}

class CommandLine : public ::testing::TestWithParam<CommandLineCase>
{
protected:
    void SetUp() override { ASSERT_TRUE(home.isValid()); }
    QTemporaryDir home;
};

TEST_P(CommandLine, AnswersWithoutADisplay)
{
    const CommandLineCase &c = GetParam();
    const Finished run = runProgram(c.arguments, home);
    ASSERT_EQ(run.status, c.status)
        << "stdout: " << run.out.toStdString() << "\nstderr: " << run.err.toStdString();
    const QString &answer = c.status == 0 ? run.out : run.err;
    const QString &other = c.status == 0 ? run.err : run.out;
    for (const QString &text : c.printed)
        EXPECT_TRUE(answer.contains(text)) << "lacks \"" << text.toStdString() << "\" in:\n"
                                           << answer.toStdString();
    EXPECT_TRUE(other.isEmpty()) << other.toStdString();
}

const QString versionLine = QStringLiteral("sorvelia " SORVELIA_VERSION "\n");
const QString seeHelp = QStringLiteral("Use «sorvelia --help» para ver las opciones.");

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
        CommandLineCase {"StrayArgument",
                         {QStringLiteral("tp1.txt")},
                         2,
                         {QStringLiteral("sorvelia: argumento inesperado «tp1.txt»"), seeHelp}}),
    [](const ::testing::TestParamInfo<CommandLineCase> &info) { return info.param.name; });

// The program still starts with a Qt option on its command line: -platform reaches QApplication.
TEST(CommandLineQtOptions, PlatformOptionReachesTheApplication)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const Finished run = runProgram({QStringLiteral("-platform"), QStringLiteral("offscreen")},
                                    home, {QStringLiteral("SORVELIA_EXIT_AFTER_START=1")});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
}

} // namespace
