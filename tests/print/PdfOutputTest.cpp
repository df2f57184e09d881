// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FakeServices.h"
#include "platform/Printer.h"
#include "print/DataSheet.h"
#include "print/Documents.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>

#ifdef Q_OS_UNIX
#include <sys/resource.h>
#endif

using namespace sorvelia;

namespace {

// The real printer service writing its PDF into a temporary folder, as on a system without a
// printer.
class PdfOutput : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A failed ASSERT in SetUp keeps googletest from running the test body, so no test goes on
        // without a folder to print into.
        ASSERT_TRUE(folder.isValid());
        printer = std::make_unique<platform::QtPrinter>(
            &messages, platform::QtPrinter::Options {folder.path(), true});
    }

    // Runs pdftotext to its end and returns what it wrote: the last argument, "-", sends the text
    // to standard output. Call it only when pdftotext is not empty. The checks are EXPECT because
    // googletest's fatal assertions need a function that returns void; after a failure the caller
    // still gets whatever text came out.
    QString extractedText(const QString &pdf)
    {
        QProcess run;
        run.start(pdftotext, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        EXPECT_TRUE(run.waitForFinished(30000));
        EXPECT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();
        return QString::fromUtf8(run.readAllStandardOutput());
    }

    // Empty when the tool is not on the PATH; the tests then leave out their text checks and keep
    // the others.
    QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    QTemporaryDir folder;
    // The printers made in the tests hold a pointer to this. It is declared before printer, so it
    // is destroyed after it.
    platform::FakeMessages messages;
    std::unique_ptr<platform::QtPrinter> printer;
};

TEST_F(PdfOutput, DataSheetIsWrittenAndTheUserToldWhere)
{
    print::DataSheet sheet;
    // The rows differ in length: the first has 13 cells, the second only two, the first of them
    // null. A short row must not stop the sheet from printing.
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
    // Comparing the whole list also proves that there was one message and no other.
    EXPECT_EQ(messages.texts(),
              QStringList {QString::fromUtf8(platform::kNoPrinterMessage)
                           + QDir::toNativeSeparators(pdf)});

    if (pdftotext.isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed: the PDF's text is not read";
    // The PDF's text keeps the words and their order; its spacing is the extractor's.
    const QString text = extractedText(pdf).simplified();
    // -layout pads the columns with runs of blanks, so both sides go through simplified(), which
    // turns each run into one blank.
    for (const char *expected : {print::kDataSheetTitle, "Nro. Figura Areas Xg Yg", "Espesor Tipo",
                                 "122.92", "Area Rectángular", "Mto. Máximo: 95.5", "Xg= 2",
                                 "Fecha: 14/03/2024", "ORVENA Version -1-"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected).simplified())) << expected;
}

// The two documents are printed back to back, so a name that depended only on a coarse clock would
// repeat and the second would replace the first.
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
        // The first and the last row are looked for, so text lost at either end of the document
        // shows.
        EXPECT_TRUE(extracted.contains(QStringLiteral("Renglón 0 de")));
        EXPECT_TRUE(extracted.contains(QStringLiteral("Renglón 119 de")));
        // pdftotext ends each page with a form feed, so their count is the number of pages.
        EXPECT_GE(extracted.count(u'\f'), 2) << "more than one page";
    }
    QImage window(804, 583, QImage::Format_RGB32);
    window.fill(Qt::white);
    EXPECT_TRUE(print::printWindowImage(*printer, window));
    EXPECT_GT(QFileInfo(printer->lastPdfPath()).size(), 0);
}

// What the folder holds: the names of the files left in it, hidden ones included.
QStringList filesIn(const QString &folder)
{
    // entryList leaves hidden files out unless asked, and a temporary file left under a dot name
    // would then go unseen. Folders are not listed.
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

// Gives only the start of the message, up to the fixed part of the file name, because the printer
// chooses the rest. Compare it with startsWith, and pass the same folder that the printer was
// given.
QString failureMessageFor(const QString &folder)
{
    return QString::fromUtf8(platform::kPdfNotSavedMessage)
        + QDir::toNativeSeparators(folder + QStringLiteral("/Sorvelia "));
}

TEST_F(PdfOutput, UnwritableFolderFailsWithoutStoppingOrClaimingSuccess)
{
    const QString inside = QDir(folder.path()).filePath(QStringLiteral("file/inside"));
    // Made while nothing stands in the way yet, so the failure has to be met when the document is
    // printed. A plain file named "file" then blocks the path: no folder can be made under it,
    // whatever the user's rights.
    platform::QtPrinter broken(&messages, {inside, true});
    QFile blocker(QDir(folder.path()).filePath(QStringLiteral("file")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_FALSE(print::printConclusions(broken, QStringLiteral("texto")));
    // One message only: the failure, without the one that tells where a PDF was saved.
    ASSERT_EQ(messages.texts().size(), 1);
    EXPECT_TRUE(messages.texts().constFirst().startsWith(failureMessageFor(inside)))
        << messages.texts().constFirst().toStdString();
    EXPECT_TRUE(messages.texts().constFirst().endsWith(QStringLiteral(".pdf")));
    // A failed print leaves no path behind that could be taken for a written document.
    EXPECT_TRUE(broken.lastPdfPath().isEmpty());
    // Only the blocking file itself is there, so nothing half written was left beside it.
    EXPECT_EQ(filesIn(folder.path()), QStringList {QStringLiteral("file")});
    // The next document is a fresh start.
    EXPECT_TRUE(print::printConclusions(*printer, QStringLiteral("texto")));
}

// A page painted whole (the section's report): one A4 page in the documents folder, the
// painter in twips over the printable part, the user told where it went.
TEST_F(PdfOutput, APagePaintedWholeIsOneA4PageAndTheUserToldWhere)
{
    // Filled by the callback, which must therefore run before printPage returns. If it never ran,
    // the size would stay at the invalid -1 by -1 and the checks below would fail.
    QSizeF given;
    ASSERT_TRUE(printer->printPage([&given](QPainter &painter, const QSizeF &page) {
        given = page;
        painter.setFont(platform::printerFont(QStringLiteral("Arial"), 12));
        painter.drawText(QPointF(0, 400), QStringLiteral("Arriba a la izquierda"));
        // A twip is 1/1440 inch, 20 to a point: the text starts 200 points from the right edge and
        // its baseline stands 5 points above the bottom. A page scaled or cut wrongly would lose
        // it.
        painter.drawText(QPointF(page.width() - 4000, page.height() - 100),
                         QStringLiteral("Abajo a la derecha"));
    }));
    const QSizeF expected = platform::onePageSize();
    // 30 twips are 1.5 points, about half a millimetre.
    EXPECT_NEAR(given.width(), expected.width(), 30);
    EXPECT_NEAR(given.height(), expected.height(), 30);
    const QString pdf = printer->lastPdfPath();
    ASSERT_FALSE(pdf.isEmpty());
    EXPECT_EQ(messages.texts(),
              QStringList {QString::fromUtf8(platform::kNoPrinterMessage)
                           + QDir::toNativeSeparators(pdf)});
    EXPECT_EQ(filesIn(folder.path()), QStringList {QFileInfo(pdf).fileName()});
    if (pdftotext.isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed: the PDF's text is not read";
    // Not simplified as in the data sheet's test: simplified() counts a form feed as a blank, and
    // the page count below would be lost.
    const QString text = extractedText(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("Arriba a la izquierda")));
    EXPECT_TRUE(text.contains(QStringLiteral("Abajo a la derecha"))) << "the whole page is there";
    EXPECT_EQ(text.count(u'\f'), 1) << "one page";
    QProcess info;
    // pdfinfo comes in the same poppler-utils package as pdftotext, so the skip above stands for
    // both. It writes the paper's name in brackets after the page size.
    info.start(QStandardPaths::findExecutable(QStringLiteral("pdfinfo")), {pdf});
    ASSERT_TRUE(info.waitForFinished(30000));
    EXPECT_TRUE(QString::fromUtf8(info.readAllStandardOutput()).contains(QStringLiteral("(A4)")));
}

// The same blocked folder as for the conclusions, this time through printPage, where the caller
// paints the page.
TEST_F(PdfOutput, APagePaintedWholeThatCannotBeSavedLeavesNothing)
{
    const QString inside = QDir(folder.path()).filePath(QStringLiteral("file/inside"));
    platform::QtPrinter broken(&messages, {inside, true});
    QFile blocker(QDir(folder.path()).filePath(QStringLiteral("file")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_FALSE(broken.printPage([](QPainter &painter, const QSizeF &) {
        painter.drawText(QPointF(0, 400), QStringLiteral("texto"));
    }));
    ASSERT_EQ(messages.texts().size(), 1);
    EXPECT_TRUE(messages.texts().constFirst().startsWith(failureMessageFor(inside)))
        << messages.texts().constFirst().toStdString();
    EXPECT_EQ(filesIn(folder.path()), QStringList {QStringLiteral("file")});
}

#ifdef Q_OS_UNIX
// The process may write no file beyond `bytes` for a while, as on a disk that fills up: a write
// past it fails (EFBIG) instead of ending the process.
class FileSizeLimit
{
public:
    // The signal is ignored before the limit goes down, because its default action ends the
    // process. Both settings hold for the whole process, so keep the object's scope down to the
    // writing under test.
    explicit FileSizeLimit(rlim_t bytes)
    {
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        ok_ = ::getrlimit(RLIMIT_FSIZE, &old_) == 0;
        // Only the soft limit changes. The hard one is kept, since a process without privileges
        // could not raise it again afterwards.
        rlimit limited = old_;
        limited.rlim_cur = bytes;
        ok_ = ok_ && ::setrlimit(RLIMIT_FSIZE, &limited) == 0;
    }
    // Undone in reverse order: the limit is lifted while the signal is still ignored, so no write
    // in between can end the process.
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    // Check this before printing: without the limit the document would be written whole and the
    // test would fail for another reason.
    bool ok() const { return ok_; }

private:
    rlimit old_ {};
    void (*oldHandler_)(int) = nullptr;
    bool ok_ = false;
};

// About 23,500 characters in 400 rows. The full disk test needs the PDF of this text to be larger
// than its 16 KiB limit, so a shorter text could make it fit.
QString longConclusions()
{
    QString text;
    for (int i = 0; i < 400; ++i)
        text
            += QStringLiteral("Renglón %1 de unas conclusiones que no caben en el disco.\n").arg(i);
    return text;
}

TEST_F(PdfOutput, AFullDiskLeavesNoFileAndSaysSo)
{
    // Starts as true, so only a false returned by the print passes the check below.
    bool printed = true;
    {
        // Room for the start of the document, not for all of it.
        const FileSizeLimit fullDisk(16 * 1024);
        ASSERT_TRUE(fullDisk.ok());
        // Only the printing runs under the limit. The result is kept outside the block so that the
        // checks, and anything googletest writes, come after the limit is lifted.
        printed = print::printConclusions(*printer, longConclusions());
    }
    EXPECT_FALSE(printed);
    ASSERT_EQ(messages.texts().size(), 1);
    EXPECT_TRUE(messages.texts().constFirst().startsWith(failureMessageFor(folder.path())))
        << messages.texts().constFirst().toStdString();
    EXPECT_TRUE(filesIn(folder.path()).isEmpty())
        << filesIn(folder.path()).join(u' ').toStdString();
    EXPECT_TRUE(printer->lastPdfPath().isEmpty());

    // With room again, the same document is written whole.
    messages.clear();
    // The same printer object is used again, so the failure must not have left it in a broken
    // state.
    ASSERT_TRUE(print::printConclusions(*printer, longConclusions()));
    EXPECT_TRUE(platform::isWholePdf(printer->lastPdfPath()));
    EXPECT_EQ(filesIn(folder.path()), QStringList {QFileInfo(printer->lastPdfPath()).fileName()});
    EXPECT_EQ(messages.texts(),
              QStringList {QString::fromUtf8(platform::kNoPrinterMessage)
                           + QDir::toNativeSeparators(printer->lastPdfPath())});
}

TEST_F(PdfOutput, AReadOnlyFolderGetsNoFileAndTheUserIsTold)
{
    const QString locked = QDir(folder.path()).filePath(QStringLiteral("solo lectura"));
    ASSERT_TRUE(QDir().mkpath(locked));
    ASSERT_TRUE(QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    QFile probe(QDir(locked).filePath(QStringLiteral("probe")));
    // Tries a real write instead of asking who the user is, since root may write whatever the
    // permissions say.
    if (probe.open(QIODevice::WriteOnly)) {
        probe.close();
        probe.remove();
        GTEST_SKIP() << "this system writes into a read-only folder (running as root): "
                        "the read-only case cannot be made here";
    }
    platform::QtPrinter readOnly(&messages, {locked, true});
    EXPECT_FALSE(print::printConclusions(readOnly, QStringLiteral("texto")));
    ASSERT_EQ(messages.texts().size(), 1);
    EXPECT_TRUE(messages.texts().constFirst().startsWith(failureMessageFor(locked)));
    EXPECT_TRUE(filesIn(locked).isEmpty());
    // Deleting a file needs write permission on its folder, so it is given back for QTemporaryDir
    // to clear anything left inside.
    QFile::setPermissions(locked,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}
#endif

// A whole PDF, and the same file with the damage a lost write leaves.
struct PdfDamage
{
    // Also the last part of the test's name, so it must be unique and hold only letters, digits
    // and underscores.
    const char *name;
    // Gets the bytes of a PDF just printed and returns those to be judged.
    std::function<QByteArray(const QByteArray &)> damage;
    // The answer isWholePdf must give for the damaged bytes.
    bool whole;
};

// googletest finds this by the type's namespace; without it a failure would show the parameter as
// raw bytes.
void PrintTo(const PdfDamage &d, std::ostream *out)
{
    *out << d.name;
}

// PdfOutput is already a googletest fixture, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class WholePdf : public PdfOutput, public ::testing::WithParamInterface<PdfDamage>
{ };

// Prints a real document, damages its bytes in memory and judges the copy, stored under another
// name so that the original stays as printed.
TEST_P(WholePdf, IsToldFromAPdfThatLostPartOfItself)
{
    ASSERT_TRUE(print::printConclusions(*printer, longConclusions()));
    QFile written(printer->lastPdfPath());
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray damaged = GetParam().damage(written.readAll());
    const QString path = QDir(folder.path()).filePath(QStringLiteral("probado.pdf"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(damaged);
    // Closing writes out the buffered bytes; isWholePdf opens the file by its path and could
    // otherwise find it short.
    file.close();
    EXPECT_EQ(platform::isWholePdf(path), GetParam().whole);
}

// Two cases count as whole: the file as printed and the same without its last line end, which is
// no part of the end mark. The other five must be refused.
INSTANTIATE_TEST_SUITE_P(
    Files, WholePdf,
    ::testing::Values(
        PdfDamage {"AsWritten", [](const QByteArray &pdf) { return pdf; }, true},
        PdfDamage {"WithoutItsLastLineEnd", [](const QByteArray &pdf) { return pdf.trimmed(); },
                   true},
        PdfDamage {"CutInTheMiddle", [](const QByteArray &pdf) { return pdf.left(pdf.size() / 2); },
                   false},
        PdfDamage {"CutBeforeTheEndMark",
                   [](const QByteArray &pdf) { return pdf.left(pdf.lastIndexOf("%%EOF")); }, false},
        // A block lost while the rest was written after it.
        PdfDamage {"ABlockLostInside",
                   [](const QByteArray &pdf) {
                       // For a file of 30,000 bytes this keeps the first 10,000 and goes on from
                       // byte 14,096. Header and end mark are both still there, but what follows
                       // the gap now stands 4096 bytes before the offsets recorded for it, so
                       // looking at the two ends is not enough.
                       return pdf.left(pdf.size() / 3) + pdf.mid(pdf.size() / 3 + 4096);
                   },
                   false},
        PdfDamage {"Empty", [](const QByteArray &) { return QByteArray(); }, false},
        PdfDamage {"NotAPdf", [](const QByteArray &) { return QByteArray(100, 'x'); }, false}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
