// SPDX-License-Identifier: GPL-3.0-or-later
// The real program, started as a student starts it and left every way a student leaves it:
// it must end, with status 0, having asked at most once.
#include "ProcessFixture.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

using sorvelia::testing::ProgramRun;

// The driver's steps are parted by semicolons. This fragment and the next end in one, so that more
// steps can be appended directly; without it the last step would run into the first of what
// follows.
const QString kIntoMainWindow
    = QStringLiteral("bare:Form2;type:Text1:30;type:Text2:30;click:Command3D2;");
// Puts work into the section: by the table below, ways out that ask nothing without these steps
// ask once after them.
const QString kPlaceCircle
    = QStringLiteral("click:Command3D1(0);type:Text57:2;type:Text56:5;type:Text58:5;"
                     "key:Text58:Return;click:Command3D34;");
// Compared as a whole string, so after a change of wording in the program the count would be 0 and
// the rows that expect a question would fail.
const QString kLeaveQuestion
    = QStringLiteral("¿Desea salir del programa? Se perderá lo que no haya guardado.");

struct Way
{
    const char *name;
    QString script;
    // The exact number of times the question appears in the whole run, refused ones included.
    int questions;
};

void PrintTo(const Way &way, std::ostream *os)
{
    *os << way.name;
}

class LeavingTheProgram : public ::testing::TestWithParam<Way>
{ };

TEST_P(LeavingTheProgram, EndsTheProcessWithStatusZero)
{
    ProgramRun run(GetParam().script);
    ASSERT_TRUE(run.finished()) << "still running; the driver saw:\n" << run.log().toStdString();
    EXPECT_EQ(run.exitCode(), 0) << run.log().toStdString();
    // Counts this one message and lets others pass, whereas the door test below compares the full
    // list.
    EXPECT_EQ(run.messages().count(kLeaveQuestion), GetParam().questions)
        << run.log().toStdString();
}

// The lambda's result becomes part of each test's name, so GoogleTest needs the rows' names to be
// unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    EveryWayOut, LeavingTheProgram,
    ::testing::Values(
        Way {"AboutWindowClosed", QStringLiteral("close:Form2"), 0},
        Way {"DoorWithoutWork", kIntoMainWindow + QStringLiteral("click:Command3D13"), 0},
        Way {"DoorWithASection",
             kIntoMainWindow + kPlaceCircle + QStringLiteral("click:Command3D13"), 1},
        Way {"CloseButtonWithoutWork", kIntoMainWindow + QStringLiteral("close:Form1"), 0},
        Way {"CloseButtonWithASection",
             kIntoMainWindow + kPlaceCircle + QStringLiteral("close:Form1"), 1},
        Way {"BackgroundWithASection",
             kIntoMainWindow + kPlaceCircle + QStringLiteral("bare:Form1"), 1},
        Way {"SessionEndWithoutWork", kIntoMainWindow + QStringLiteral("sessionend:Form1"), 0},
        Way {"SessionEndWithASection",
             kIntoMainWindow + kPlaceCircle + QStringLiteral("sessionend:Form1"), 1},
        // "No" keeps the program and its section; the next way out asks again, once.
        Way {"BackgroundRefusedThenCloseButton",
             kIntoMainWindow + kPlaceCircle
                 + QStringLiteral("answer:no;bare:Form1;wait:300;answer:yes;close:Form1"),
             2}),
    [](const ::testing::TestParamInfo<Way> &info) { return std::string(info.param.name); });

struct DoorAnswer
{
    const char *name;
    QString answer; // the driver's steps that answer the question and the file dialog
    bool ends;
    bool writesTheFile;
};

void PrintTo(const DoorAnswer &answer, std::ostream *os)
{
    *os << answer.name;
}

class TheDoorWithASection : public ::testing::TestWithParam<DoorAnswer>
{ };

// The door used to end the program at once, section and all.
TEST_P(TheDoorWithASection, EndsTheProcessOnlyAfterTheAnswer)
{
    const DoorAnswer &c = GetParam();
    // The answer goes ahead of the click, as in the refused row above: it has to be set when the
    // click raises the question.
    ProgramRun run(kIntoMainWindow + kPlaceCircle + c.answer + QStringLiteral("click:Command3D13"),
                   c.ends);
    EXPECT_EQ(run.finished(), c.ends) << run.log().toStdString();
    if (c.ends)
        EXPECT_EQ(run.exitCode(), 0) << run.log().toStdString();
    EXPECT_EQ(run.messages(), QStringList {kLeaveQuestion}) << run.log().toStdString();
    // With no question recorded, value(0) gives an empty string and the comparison fails instead
    // of reading out of range. Sorting keeps the order of the buttons out of the check.
    QStringList buttons = run.buttons().value(0).split(u'|');
    buttons.sort();
    EXPECT_EQ(buttons,
              (QStringList {QStringLiteral("Cancelar"), QStringLiteral("Guardar"),
                            QStringLiteral("Salir sin guardar")}));
    // The Save row gives the file dialog only "viga", so finding this file also shows that the
    // extension was added on the way.
    QFile saved(QDir(run.home()).filePath(QStringLiteral("viga.sorvelia")));
    EXPECT_EQ(saved.exists(), c.writesTheFile) << run.log().toStdString();
    if (c.writesTheFile) {
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
        EXPECT_TRUE(saved.readAll().contains("\"radio\"")) << "the circle placed";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Answers, TheDoorWithASection,
    ::testing::Values(
        DoorAnswer {"Cancel", QStringLiteral("answer:cancel;"), false, false},
        DoorAnswer {"LeaveWithoutSaving", QStringLiteral("answer:discard;"), true, false},
        DoorAnswer {"Save", QStringLiteral("answer:save;file:viga;"), true, true},
        // Saving was not done: nothing may be lost.
        DoorAnswer {"SaveWithTheDialogCancelled", QStringLiteral("answer:save;"), false, false}),
    [](const ::testing::TestParamInfo<DoorAnswer> &info) { return std::string(info.param.name); });

// GoogleTest lists this plain test under LeavingTheProgram and the table's rows under
// EveryWayOut/LeavingTheProgram, so the shared name does not put them in one suite.
TEST(LeavingTheProgram, RefusedQuestionKeepsItRunning)
{
    ProgramRun run(kIntoMainWindow + kPlaceCircle + QStringLiteral("answer:no;bare:Form1"),
                   /*expectEnd=*/false);
    EXPECT_FALSE(run.finished()) << run.log().toStdString();
    EXPECT_EQ(run.messages().count(kLeaveQuestion), 1) << run.log().toStdString();
}

} // namespace
