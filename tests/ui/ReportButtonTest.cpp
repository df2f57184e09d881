// SPDX-License-Identifier: GPL-3.0-or-later
// "Informe" in the component table: the one-page report through the Printer service (its fake
// records the page, which is replayed here into a PDF to read its text), the section calculated
// first when it was not, and nothing printed for a section that cannot be calculated or a "No".
#include "TypedSection.h"
#include "print/DataSheet.h"

#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <ostream>

using namespace sorvelia;
using sorvelia::ui::testing::TypedSection;

namespace {

// Types or opens a section, presses the report button and compares what the fake services
// recorded: the messages in order, the number of pages and, where pdftotext is found, the words on
// the page. ReportButtonTest holds the typing, the pressing and the reading of the page, and
// ReportButton runs one fixed sequence over the rows of ReportCase. Answers for the questions have
// to be set before the press that asks them. The two texts below are compared whole with the
// recorded messages.
const QString question = QString::fromUtf8(print::kReadyToPrintQuestion);
// Must match the message letter for letter, the double spaces included.
const QString areaNotPositive
    = QString::fromUtf8("Atención: La  Superfice  de la Sección No es Positiva!");

class ReportButtonTest : public TypedSection
{
protected:
    void SetUp() override
    {
        TypedSection::SetUp();
        window();
        acceptSize(QStringLiteral("30"), QStringLiteral("30"));
    }

    // The README's girder, typed: IPN 200 upright at (10, 5), UPN 200 open downwards on it.
    void typeGirder()
    {
        profile(2, QStringLiteral("200"), QStringLiteral("10"), QStringLiteral("5"),
                QStringLiteral("Text13"), QStringLiteral("Text14"), QStringLiteral("Text12"),
                QStringLiteral("Command3D5"));
        profile(10, QStringLiteral("200"), QStringLiteral("4.5"), QStringLiteral("18.35"),
                QStringLiteral("Text16"), QStringLiteral("Text17"), QStringLiteral("Text15"),
                QStringLiteral("Command3D6"));
        ASSERT_EQ(componentRowsShown(), 2);
    }

    void pressReport()
    {
        // The report button has to be brought into view first; the assertion keeps the last click
        // from going to a button the student could not see.
        click(QStringLiteral("Command3D10(0)"));
        ASSERT_TRUE(find(QStringLiteral("reportButton"))->isVisible());
        click(QStringLiteral("reportButton"));
    }

    // The recorded page replayed into a PDF, as pdftotext reads it.
    QString pageText(int page = 0)
    {
        // An empty result stands for a missing tool. The callers look for it before they examine
        // the text and skip or leave out those checks.
        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        if (pdftotext.isEmpty())
            return {};
        QTemporaryDir folder;
        const QString pdf = folder.filePath(QStringLiteral("page.pdf"));
        {
            // The inner block ends the painter and then the writer, which completes the PDF on
            // disk. Without it pdftotext would start while the file was still being written.
            const QPicture &picture = fakes.printer.pages.at(page).picture;
            QPdfWriter writer(pdf);
            writer.setPageSize(QPageSize(QPageSize::A4));
            // At the picture's own resolution: a picture played elsewhere scales its fonts.
            writer.setResolution(picture.logicalDpiX());
            QPainter painter(&writer);
            // The page is recorded with 1440 units to the inch. At a resolution of 96 the factor
            // is 96 / 1440, or 1/15, so 1440 units come out as 96 dots, again one inch.
            const double scale = writer.resolution() / 1440.0;
            painter.scale(scale, scale);
            painter.drawPicture(0, 0, picture);
        }

        QProcess run;
        // The layout option keeps words of one printed line on one line of text, and the final
        // dash sends the result to standard output, where it is read below.
        run.start(pdftotext, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        EXPECT_TRUE(run.waitForFinished(30000));
        return QString::fromUtf8(run.readAllStandardOutput());
    }
};

TEST_F(ReportButtonTest, PrintsTheCalculatedSectionOnOnePage)
{
    typeGirder();
    click(QStringLiteral("Command3D14"));
    // Drops what typing and calculating may have recorded, so that the comparison after the press
    // holds the report's question alone.
    fakes.messages.clear();
    fakes.messages.answers = {true};
    pressReport();
    EXPECT_EQ(fakes.messages.texts(), QStringList {question});
    ASSERT_EQ(fakes.printer.pages.size(), 1);
    EXPECT_TRUE(fakes.printer.documents.isEmpty()) << "a page of its own, not lines";
    const QString text = pageText();
    if (text.isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    // The figures follow from the girder: area 33.4 + 32.2 = 65.6 and centroid at 19.34. Dividing
    // 3569.16 by the distances to the top, 25.85 - 19.34, and to the bottom, 19.34 - 5, gives
    // 548.19 and 248.91. About the axis through the origin the moment is 3569.16 + 65.6 x 19.339²
    // = 28103.73.
    for (const char *piece :
         {"Informe de la sección", "14 de marzo de 2024", "14.5 cm", "19.34 cm", "65.6 cm²", "3569.16",
          "Propiedades de la Sección", "548.19 / 248.91", "IPN: Nº 200", "UPN: Nº 200", "28103.73",
          "Círculo de Mohr de Inercia"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(piece))) << "lacks \"" << piece << "\" in:\n"
                                                             << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("—"))) << "a section never saved has no file name";
}

TEST_F(ReportButtonTest, ASectionOpenedFromAFileHasItsNameInTheTitle)
{
    // The fake file chooser hands out this path when the button asks for a file. The calculator
    // button is not pressed in this test, yet the page must still show the centroid at 19.34 cm.
    fakes.fileChooser.openPaths
        = {QStringLiteral(SORVELIA_FIXTURES_DIR "/sections/ipn-upn.sorvelia")};
    click(QStringLiteral("openSectionButton"));
    ASSERT_EQ(componentRowsShown(), 2);
    fakes.messages.answers = {true};
    pressReport();
    ASSERT_EQ(fakes.printer.pages.size(), 1);
    const QString text = pageText();
    if (text.isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    EXPECT_TRUE(text.contains(QStringLiteral("Informe de la sección — ipn-upn.sorvelia")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("19.34 cm")));
}

// The section that took the place of the opened one is not the file's.
TEST_F(ReportButtonTest, ANewSectionAfterAnOpenedOneHasNoFileNameInTheTitle)
{
    fakes.fileChooser.openPaths
        = {QStringLiteral(SORVELIA_FIXTURES_DIR "/sections/ipn-upn.sorvelia")};
    click(QStringLiteral("openSectionButton"));
    fakes.messages.answers = {true}; // the scale is kept
    click(QStringLiteral("Command3D15"));
    typeGirder();
    // Set anew, because the answer given above was meant for the question of Command3D15, and the
    // report asks one of its own.
    fakes.messages.answers = {true};
    pressReport();
    ASSERT_EQ(fakes.printer.pages.size(), 1);
    const QString text = pageText();
    if (text.isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    // The title itself is looked for first, so that the missing file name below cannot be the
    // result of a page without a title.
    EXPECT_TRUE(text.contains(QStringLiteral("Informe de la sección"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("ipn-upn.sorvelia"))) << text.toStdString();
}

// What has happened to the section by the time the report button is pressed. The test builds each
// state from up to three steps: typing, calculating and placing one more component.
enum class Before {
    Calculated,
    NotCalculated, // typed, the calculator not pressed
    ChangedSinceCalculated, // a component placed after the calculation
    MoreHoleThanMaterial, // an area that is not positive: the calculator's own message
};

struct ReportCase
{
    const char *name;
    Before before;
    bool answer;
    // How many pages the fake printer must have received. It is 0 both after a "No" and when the
    // area is not positive, and the messages tell the two apart.
    int pages;
    // Whether the results panel is open at the end. For a section not yet calculated, true means
    // that the report did the calculation and showed it; a "No" to printing does not close the
    // panel again.
    bool resultsShownAfter;
    QStringList messages;
};

void PrintTo(const ReportCase &c, std::ostream *os)
{
    *os << c.name;
}

class ReportButton : public ReportButtonTest, public ::testing::WithParamInterface<ReportCase>
{ };

TEST_P(ReportButton, CalculatesWhenNeededThenAsksThenPrints)
{
    const ReportCase &c = GetParam();
    if (c.before == Before::MoreHoleThanMaterial) {
        // A solid of 2 x 2 = 4 cm² and a hole of 6 x 4 = 24 cm² leave a net area of -20 cm².
        rectangle(QStringLiteral("2"), QStringLiteral("2"), QStringLiteral("1"),
                  QStringLiteral("1"), false);
        rectangle(QStringLiteral("6"), QStringLiteral("4"), QStringLiteral("10"),
                  QStringLiteral("10"), true, false);
        ASSERT_EQ(componentRowsShown(), 2)
            << fakes.messages.texts().join(u'|').toStdString();
    } else
        typeGirder();
    if (c.before == Before::Calculated || c.before == Before::ChangedSinceCalculated)
        click(QStringLiteral("Command3D14"));
    // Adds 8 cm² to the girder after its calculation, so the results on show belong to the section
    // of two components while the table already has three.
    if (c.before == Before::ChangedSinceCalculated)
        rectangle(QStringLiteral("4"), QStringLiteral("2"), QStringLiteral("20"),
                  QStringLiteral("2"), false);
    fakes.messages.clear();
    // Set for every case, though with a negative area the question is never recorded: the message
    // about the area comes instead, and it is the only one expected.
    fakes.messages.answers = {c.answer};
    pressReport();
    EXPECT_EQ(fakes.messages.texts(), c.messages);
    EXPECT_EQ(fakes.printer.pages.size(), c.pages);
    EXPECT_EQ(find(QStringLiteral("Panel3D10"))->isVisible(), c.resultsShownAfter);
    if (c.pages == 1 && c.before == Before::ChangedSinceCalculated) {
        const QString text = pageText();
        // Without pdftotext the case is not skipped but passes on its messages, page count and
        // panel, which need no reading of the page.
        if (!text.isEmpty())
            EXPECT_TRUE(text.contains(QStringLiteral("Area: 3"))) << "the section as it stands";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReportButton,
    ::testing::Values(
        ReportCase {"Calculated", Before::Calculated, true, 1, true, {question}},
        ReportCase {"CalculatedAnsweredNo", Before::Calculated, false, 0, true, {question}},
        ReportCase {"NotCalculated", Before::NotCalculated, true, 1, true, {question}},
        ReportCase {
            "ChangedSinceCalculated", Before::ChangedSinceCalculated, true, 1, true, {question}},
        ReportCase {"MoreHoleThanMaterial",
                    Before::MoreHoleThanMaterial,
                    true,
                    0,
                    false,
                    {areaNotPositive}}),
    [](const ::testing::TestParamInfo<ReportCase> &info) { return info.param.name; });

} // namespace
