// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own button captions under the program's Spanish messages, in the real program.
#include "ProcessFixture.h"

#include <gtest/gtest.h>

namespace {

using sorvelia::testing::ProgramRun;

QStringList withoutMnemonics(QStringList captions)
{
    for (QString &c : captions)
        c.remove(u'&');
    return captions;
}

TEST(SpanishButtons, MessagesAndQuestionsReadAceptarSiAndNo)
{
    // A work-table size over the limit is told with a plain message; leaving with a section
    // placed asks.
    ProgramRun run(QStringLiteral(
        "bare:Form2;type:Text1:150;type:Text2:30;click:Command3D2;"
        "type:Text1:30;type:Text2:30;click:Command3D2;"
        "click:Command3D1(0);type:Text57:2;type:Text56:5;type:Text58:5;key:Text58:Return;"
        "click:Command3D34;bare:Form1"));
    ASSERT_TRUE(run.finished()) << run.log().toStdString();
    const QStringList buttons = withoutMnemonics(run.buttons());
    ASSERT_GE(buttons.size(), 2) << run.log().toStdString();
    EXPECT_EQ(buttons.first(), QStringLiteral("Aceptar"));
    EXPECT_EQ(buttons.last(), QStringLiteral("Sí|No"));
}

} // namespace
