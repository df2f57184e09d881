// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FakeServices.h"
#include "platform/Printer.h"
#include "print/DataSheet.h"
#include "print/Documents.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace sorvelia;

namespace {

// The real printer service writing its PDF into a temporary folder, as on a system without a
// printer.
class PdfOutput : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        printer = std::make_unique<platform::QtPrinter>(
            &messages, platform::QtPrinter::Options {folder.path(), true});
    }

    QString extractedText(const QString &pdf)
    {
        QProcess run;
        run.start(pdftotext, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        EXPECT_TRUE(run.waitForFinished(30000));
        EXPECT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();
        return QString::fromUtf8(run.readAllStandardOutput());
    }

    QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    QTemporaryDir folder;
    platform::FakeMessages messages;
    std::unique_ptr<platform::QtPrinter> printer;
};

TEST_F(PdfOutput, DataSheetIsWrittenAndTheUserToldWhere)
{
    print::DataSheet sheet;
    sheet.tableRows = {{QStringLiteral("Area: 1"), QStringLiteral("12.5"), QStringLiteral("2."),
                        QStringLiteral("3."), QStringLiteral("37.5"), QStringLiteral("25."),
                        QStringLiteral("10.42"), QStringLiteral("6.25"), QStringLiteral("122.92"),
                        QStringLiteral("56.25"), QStringLiteral("0."), QStringLiteral("0"),
                        QStringLiteral("Area Rectángular")},
                       {QString(), QStringLiteral("12.5")}};
    sheet.centroidX = 2.0f;
    sheet.inertiaMax = 95.5f;
    sheet.date = QStringLiteral("14/03/2024");
    ASSERT_TRUE(print::printDataSheet(*printer, sheet));

    const QString pdf = printer->lastPdfPath();
    ASSERT_FALSE(pdf.isEmpty());
    EXPECT_EQ(QFileInfo(pdf).absolutePath(), QFileInfo(folder.path()).absoluteFilePath());
    EXPECT_GT(QFileInfo(pdf).size(), 0);
    EXPECT_EQ(messages.texts(),
              QStringList {QString::fromUtf8(platform::kNoPrinterMessage)
                           + QDir::toNativeSeparators(pdf)});

    if (pdftotext.isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed: the PDF's text is not read";
    // The PDF's text keeps the words and their order; its spacing is the extractor's.
    const QString text = extractedText(pdf).simplified();
    for (const char *expected : {print::kDataSheetTitle, "Nro. Figura Areas Xg Yg", "Espesor Tipo",
                                 "122.92", "Area Rectángular", "Mto. Máximo: 95.5", "Xg= 2",
                                 "Fecha: 14/03/2024", "ORVENA Version -1-"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected).simplified())) << expected;
}

TEST_F(PdfOutput, EachDocumentGetsItsOwnFile)
{
    ASSERT_TRUE(print::printConclusions(*printer, QStringLiteral("Primera")));
    const QString first = printer->lastPdfPath();
    ASSERT_TRUE(print::printConclusions(*printer, QStringLiteral("Segunda")));
    const QString second = printer->lastPdfPath();
    EXPECT_NE(first, second);
    EXPECT_TRUE(QFileInfo::exists(first));
    EXPECT_TRUE(QFileInfo::exists(second));
}

TEST_F(PdfOutput, LongConclusionsContinueOnNewPagesAndAWindowImagePrints)
{
    QString text;
    for (int i = 0; i < 120; ++i)
        text += QStringLiteral("Renglón %1 de las conclusiones.\n").arg(i);
    ASSERT_TRUE(print::printConclusions(*printer, text));
    if (!pdftotext.isEmpty()) {
        const QString extracted = extractedText(printer->lastPdfPath());
        EXPECT_TRUE(extracted.contains(QStringLiteral("Renglón 0 de")));
        EXPECT_TRUE(extracted.contains(QStringLiteral("Renglón 119 de")));
        EXPECT_GE(extracted.count(u'\f'), 2) << "more than one page";
    }
    QImage window(804, 583, QImage::Format_RGB32);
    window.fill(Qt::white);
    EXPECT_TRUE(print::printWindowImage(*printer, window));
    EXPECT_GT(QFileInfo(printer->lastPdfPath()).size(), 0);
}

TEST_F(PdfOutput, UnwritableFolderFailsWithoutStoppingOrClaimingSuccess)
{
    platform::QtPrinter broken(&messages,
                               {QDir(folder.path()).filePath(QStringLiteral("file/inside")), true});
    QFile blocker(QDir(folder.path()).filePath(QStringLiteral("file")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_FALSE(print::printConclusions(broken, QStringLiteral("texto")));
    EXPECT_TRUE(messages.texts().isEmpty());
    // The next document is a fresh start.
    EXPECT_TRUE(print::printConclusions(*printer, QStringLiteral("texto")));
}

} // namespace
