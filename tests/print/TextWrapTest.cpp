// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/TextWrap.h"

#include "platform/FakeServices.h"
#include "print/Documents.h"

#include <gtest/gtest.h>

using namespace sorvelia;
using platform::FakePrinter;

namespace {

// Lines of the conclusions as the fake printer measures them in Arial 12.
QStringList wrapped(const QString &text)
{
    FakePrinter printer;
    printer.setFont(QStringLiteral("arial"), 12);
    return print::wrapLines(text,
                            [&printer](const QString &row) { return printer.textWidth(row); });
}

double widthOf(const QString &text)
{
    FakePrinter printer;
    printer.setFont(QStringLiteral("arial"), 12);
    return printer.textWidth(text);
}

// As many copies of a word, each followed by a blank, as fit on one line and one more.
QString oneWordMoreThanFits(const QString &word)
{
    QString text;
    while (widthOf(text + word) <= print::kConclusionsLineWidth)
        text += word + u' ';
    return text + word;
}

TEST(TextWrap, EmptyTextIsOneEmptyLine)
{
    EXPECT_EQ(wrapped(QString()), QStringList {QString()});
}

TEST(TextWrap, RowsThatFitStayOneLineEach)
{
    const QString text = QStringLiteral("Conclusiones del Alumno:\nEl centro de gravedad está "
                                        "sobre el eje.\nFin");
    const QStringList lines = wrapped(text);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines[0], text);
    FakePrinter printer;
    print::printConclusions(printer, text);
    ASSERT_EQ(printer.documents.size(), 1);
    const auto &rows = printer.documents[0].rows;
    ASSERT_EQ(rows.size(), 3) << "each line break starts a printed row";
    EXPECT_EQ(rows[1].text(), QStringLiteral("El centro de gravedad está sobre el eje."));
    EXPECT_EQ(rows[0].family, QStringLiteral("arial"));
    EXPECT_EQ(rows[0].points, 12);
}

TEST(TextWrap, LineIsCutAfterItsLastBlankAndTheRestReadAgain)
{
    const QString text = oneWordMoreThanFits(QStringLiteral("palabra"));
    const QStringList lines = wrapped(text);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral("palabra "))) << lines[0].toStdString();
    EXPECT_EQ(lines[1], QStringLiteral("palabra"));
    EXPECT_EQ(lines.join(QString()), text) << "no character is lost or doubled";
    EXPECT_LE(widthOf(lines[0].trimmed()), print::kConclusionsLineWidth);
}

TEST(TextWrap, BlankAtTheBreakEndsTheLineWhereItStands)
{
    // Narrow letters are added until the blank after them is what passes the width.
    QString line;
    while (widthOf(line + QStringLiteral("ab ab")) <= print::kConclusionsLineWidth)
        line += QStringLiteral("ab ");
    line += QStringLiteral("ab");
    while (widthOf(line + u' ') <= print::kConclusionsLineWidth)
        line += u'i';
    ASSERT_LE(widthOf(line), print::kConclusionsLineWidth);
    const QStringList lines = wrapped(line + QStringLiteral(" siguiente"));
    EXPECT_EQ(lines, (QStringList {line + u' ', QStringLiteral("siguiente")}));
}

TEST(TextWrap, WordLongerThanTheLineIsPrintedWholeOnTheRowWhereItEnds)
{
    const QString longWord(400, u'm');
    ASSERT_GT(widthOf(longWord), print::kConclusionsLineWidth);
    const QString text = QStringLiteral("Un ") + longWord + QStringLiteral(" fin");
    const QStringList lines = wrapped(text);
    EXPECT_EQ(lines, (QStringList {QStringLiteral("Un "), longWord + u' ', QStringLiteral("fin")}));
}

TEST(TextWrap, WordLongerThanTheLineAtTheEndIsItsOwnLastLine)
{
    const QString longWord(400, u'w');
    const QStringList lines = wrapped(QStringLiteral("a ") + longWord);
    EXPECT_EQ(lines, (QStringList {QStringLiteral("a "), longWord}));
}

TEST(TextWrap, WidthOfALineWithBreaksIsItsWidestRow)
{
    // Many short rows together are far wider than a line, yet every row fits: one line.
    QString text;
    for (int i = 0; i < 200; ++i)
        text += QStringLiteral("renglón corto %1\n").arg(i);
    EXPECT_EQ(wrapped(text).size(), 1);
}

TEST(TextWrap, LongTextWithoutBlanksIsMeasuredOnlyUntilItsLineIsFull)
{
    // Chinese has no blanks between words: a page of it is one long line, which is measured
    // until it is full and then only read on to its next blank.
    const QString run(20000, QChar(0x4E2D));
    const QString texts[] = {run, QStringLiteral("Conclusiones del Alumno:\n") + run
                                      + QStringLiteral("\notro renglón")};
    for (const QString &text : texts) {
        qsizetype measured = 0;
        const QStringList lines = print::wrapLines(text, [&measured](const QString &row) {
            measured += row.size();
            return 240.0 * double(row.size());
        });
        EXPECT_EQ(lines.join(QString()), text) << "no character is lost or doubled";
        EXPECT_EQ(lines.size(), text == run ? 1 : 3);
        EXPECT_LT(measured, 50 * text.size()) << "characters measured for " << text.size();
    }
}

TEST(TextWrap, EmptyTextPrintsOneEmptyRow)
{
    FakePrinter printer;
    EXPECT_TRUE(print::printConclusions(printer, QString()));
    ASSERT_EQ(printer.documents.size(), 1);
    ASSERT_EQ(printer.documents[0].rows.size(), 1);
    EXPECT_EQ(printer.documents[0].rows[0].text(), QString());
}

} // namespace
