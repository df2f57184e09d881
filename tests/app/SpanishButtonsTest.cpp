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
    // A work-table size over the limit is told with a plain message; a new section asks whether
    // to keep the scale.
    ProgramRun run(QStringLiteral("bare:Form2;type:Text1:150;type:Text2:30;click:Command3D2;"
                                  "type:Text1:30;type:Text2:30;click:Command3D2;"
                                  "click:Command3D15;bare:Form1"));
    ASSERT_TRUE(run.finished()) << run.log().toStdString();
    const QStringList buttons = withoutMnemonics(run.buttons());
    ASSERT_GE(buttons.size(), 2) << run.log().toStdString();
    EXPECT_EQ(buttons.first(), QStringLiteral("Aceptar"));
    EXPECT_EQ(buttons.last(), QStringLiteral("Sí|No"));
}

} // namespace
