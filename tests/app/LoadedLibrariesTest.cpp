// SPDX-License-Identifier: GPL-3.0-or-later
// What the real executable loads for each use, as the dynamic loader tells it (LD_DEBUG=files):
// the command line's answers and the text and JSON reports load Qt Core alone, the PDF report Qt
// Gui besides, and only a window loads Qt Widgets, Svg and Print Support.
#include "ProcessFixture.h"

#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using sorvelia::testing::Finished;
using sorvelia::testing::runWithoutDisplay;

namespace {

QString fixture(const char *name)
{
    return QStringLiteral(SORVELIA_FIXTURES_DIR "/sections/") + QString::fromLatin1(name);
}

// The Qt libraries the loader opened, by name ("Core", "Gui", "Widgets"...), from its log.
QSet<QString> qtLibrariesLoaded(const QString &log)
{
    static const QRegularExpression loaded(QStringLiteral(R"(file=\S*libQt6(\w+)\.so)"));
    QSet<QString> found;
    for (auto match = loaded.globalMatch(log); match.hasNext();)
        found.insert(match.next().captured(1));
    return found;
}

struct LoadCase
{
    const char *name;
    QStringList arguments; // "@OUT" stands for a scratch folder's file
    bool gui; // whether Qt Gui is to be loaded
};

void PrintTo(const LoadCase &c, std::ostream *os)
{
    *os << c.name;
}

class CommandLineLibraries : public ::testing::TestWithParam<LoadCase>
{ };

TEST_P(CommandLineLibraries, LoadNoWindowsToolkit)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    QStringList arguments = GetParam().arguments;
    for (QString &argument : arguments)
        argument.replace(QStringLiteral("@OUT"), home.filePath(QStringLiteral("informe")));
    const Finished run = runWithoutDisplay(arguments, home, {QStringLiteral("LD_DEBUG=files")});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QSet<QString> loaded = qtLibrariesLoaded(run.err);
    EXPECT_TRUE(loaded.contains(QStringLiteral("Core"))) << run.err.toStdString();
    EXPECT_EQ(loaded.contains(QStringLiteral("Gui")), GetParam().gui);
    for (const char *library : {"Widgets", "Svg", "SvgWidgets", "PrintSupport"})
        EXPECT_FALSE(loaded.contains(QString::fromLatin1(library))) << library;
}

INSTANTIATE_TEST_SUITE_P(
    Uses, CommandLineLibraries,
    ::testing::Values(
        LoadCase {"Help", {QStringLiteral("--help")}, false},
        LoadCase {"Version", {QStringLiteral("--version")}, false},
        LoadCase {"TextReport", {QStringLiteral("--report"), fixture("ipn-upn.sorvelia")}, false},
        LoadCase {"JsonReport",
                  {QStringLiteral("--report"), QStringLiteral("--json"),
                   fixture("28-componentes.sorvelia")},
                  false},
        LoadCase {"JsonReportsOfAFolder",
                  {QStringLiteral("--report"), QStringLiteral("--json"),
                   QStringLiteral(SORVELIA_FIXTURES_DIR "/sections")},
                  false},
        LoadCase {"PdfReport",
                  {QStringLiteral("--report"), QStringLiteral("--pdf"), QStringLiteral("@OUT.pdf"),
                   fixture("ipn-upn.sorvelia")},
                  true},
        LoadCase {"PdfReports",
                  {QStringLiteral("--report"), QStringLiteral("--pdf"), QStringLiteral("@OUT"),
                   fixture("ipn-upn.sorvelia"), fixture("upn.sorvelia")},
                  true}),
    [](const ::testing::TestParamInfo<LoadCase> &info) { return std::string(info.param.name); });

// The same log shows the toolkit when a window is started: the check above can see it.
TEST(WindowLibraries, AWindowLoadsQtWidgets)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const Finished run = runWithoutDisplay({}, home,
                                           {QStringLiteral("LD_DEBUG=files"),
                                            QStringLiteral("QT_QPA_PLATFORM=offscreen"),
                                            QStringLiteral("SORVELIA_SELF_CHECK=1")});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(qtLibrariesLoaded(run.err).contains(QStringLiteral("Widgets")));
}

} // namespace
