// SPDX-License-Identifier: GPL-3.0-or-later
// The real executable's start: what it has done by the time its first window is painted.
#include "ProcessFixture.h"

#include <gtest/gtest.h>

namespace {

using sorvelia::testing::ProgramRun;

#ifdef Q_OS_LINUX
// The SVG icon engine is a plugin of its own: loading it before the first paint held the About
// window back. The icon comes once the window is painted, and every window shows it.
TEST(StartUp, TheAboutWindowIsPaintedBeforeTheIconEngineLoadsAndTheWindowsGetTheIcon)
{
    ProgramRun run(QStringLiteral("icon:Form2;bare:Form2;icon:Form1;close:Form1"));
    ASSERT_TRUE(run.finished()) << run.log().toStdString();
    EXPECT_EQ(run.exitCode(), 0) << run.log().toStdString();
    EXPECT_TRUE(
        run.log().contains(QStringLiteral("first paint: Form2, svg icon engine not loaded")))
        << run.log().toStdString();
    EXPECT_TRUE(run.log().contains(QStringLiteral("icon: Form2 shown"))) << run.log().toStdString();
    EXPECT_TRUE(run.log().contains(QStringLiteral("icon: Form1 shown"))) << run.log().toStdString();
}
#endif

} // namespace
