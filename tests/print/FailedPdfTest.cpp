// SPDX-License-Identifier: GPL-3.0-or-later
// The PDFs failing at each step of the write: the page sent to the printer service without a
// printer ("Informe") and the report written to a named file over an older one.
#include "../platform/FailingWriteSteps.h"
#include "assembly/Workspace.h"
#include "platform/FakeServices.h"
#include "platform/Printer.h"
#include "print/ReportPage.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#ifdef Q_OS_UNIX

using namespace sorvelia;
using sorvelia::testing::FailingWriteSteps;
using sorvelia::testing::WriteStep;

namespace {

// Runs each case once per WriteStep, in a temporary folder made afresh for it. FailingWriteSteps
// takes the step as its parameter, and a ScopedFileWriteSteps puts it in place for a block that
// holds just the call under test. After the block has ended, the returned value, the messages and
// the folder's contents are compared with what a failed write has to leave behind.
class FailedPdf : public ::testing::TestWithParam<WriteStep>
{
protected:
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }

    // Hidden and system entries are listed too, so a partial file left under a dotted name still
    // shows up.
    QStringList names() const
    {
        return QDir(folder.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

    QTemporaryDir folder;
};

TEST_P(FailedPdf, APagePrintedWithoutAPrinterLeavesNoFileAndSaysSo)
{
    platform::FakeMessages messages;
    platform::QtPrinter printer(&messages, platform::QtPrinter::Options {folder.path(), true});
    FailingWriteSteps steps(GetParam());
    // Starts as true, so the check below passes only if the call itself returned false.
    bool printed = true;
    {
        const platform::ScopedFileWriteSteps failing(steps);
        printed = printer.printPage([](QPainter &painter, const QSizeF &) {
            painter.drawText(QPointF(0, 400), QStringLiteral("Informe de la sección"));
        });
    }
    EXPECT_TRUE(steps.failed());
    EXPECT_FALSE(printed);
    EXPECT_TRUE(printer.lastPdfPath().isEmpty());
    EXPECT_TRUE(names().isEmpty()) << names().join(u' ').toStdString();
    ASSERT_EQ(messages.texts().size(), 1);
    EXPECT_TRUE(
        messages.texts().constFirst().startsWith(QString::fromUtf8(platform::kPdfNotSavedMessage)))
        << messages.texts().constFirst().toStdString();
}

TEST_P(FailedPdf, AReportOverAnOlderOneLeavesTheOlderOneByteForByte)
{
    const QString path = folder.filePath(QStringLiteral("informe.pdf"));
    QByteArray old = "%PDF-1.4\n";
    // Whole lines of 46 bytes follow the 9-byte header until the limit is reached: 644 of them,
    // 29633 bytes.
    while (old.size() < 29627)
        old += "% un informe anterior, que se guarda tal cual\n";
    {
        // The block closes the file, which flushes it, before the report is written over it.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(old), old.size());
    }
    assembly::Workspace ws;
    ws.hasResults = true;
    FailingWriteSteps steps(GetParam());
    bool written = true;
    {
        const platform::ScopedFileWriteSteps failing(steps);
        written = print::writeReportPdf(path, ws, {QStringLiteral("viga.sorvelia"), {}});
    }
    EXPECT_TRUE(steps.failed());
    EXPECT_FALSE(written);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), old);
    // Comparing the whole list also catches a second file left beside the older one.
    EXPECT_EQ(names(), QStringList {QStringLiteral("informe.pdf")});
}

INSTANTIATE_TEST_SUITE_P(EveryStep, FailedPdf,
                         ::testing::ValuesIn(sorvelia::testing::kEveryWriteStep),
                         [](const auto &info) {
                             return std::string(sorvelia::testing::nameOf(info.param));
                         });

} // namespace

#endif
