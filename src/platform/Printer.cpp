// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Printer.h"

#include "platform/Messages.h"
#include "platform/Twips.h"
#include "platform/WholeFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <QStringList>
#include <algorithm>

namespace sorvelia::platform {

namespace {

// Prints text, images and whole painted pages on a printer, or into a PDF when there is none or
// the options ask for it. The painter is scaled so that positions are in twips, and x_ and y_ say
// where the next output goes. begin() opens the document at the first output, and later calls find
// it open. A failure stays in failed_ and stops further output until reset(). endDocument() closes
// the document, turns a PDF draft into the final file and clears the state for the next one.
constexpr double twipsPerInch = 1440.0;
// The widest lines of the program's documents (the data sheet's hyphen rules) stay on a page
// narrower than this by printing the page a little smaller.
constexpr double contentWidth = 12000.0;
// Close to the unprintable edge of most printers; the printer may widen them.
constexpr double marginPoints = 18.0;

// Both kinds of line end give the same rows: "a\r\nb" is "a" and "b". An empty text is one empty
// row, whose width is 0.
QStringList rowsOf(const QString &text)
{
    QString plain = text;
    plain.remove(u'\r');
    return plain.split(u'\n');
}

} // namespace

double printedWidth(const QFont &font, const QString &text)
{
    const QFontMetricsF metrics(font);
    double widest = 0;
    for (const QString &row : rowsOf(text))
        widest = std::max(widest, metrics.horizontalAdvance(row));
    return widest;
}

double printColumnWidth(const QFont &font)
{
    // The classic average character width of a TrueType font: lower-case letters and the blank
    // weighted by how often they occur in text. QFontMetricsF::averageCharWidth() takes the
    // newer average over every glyph, which makes Liberation Sans columns a third wider than
    // Arial's.
    static constexpr int weights[27] = {64, 14, 27, 35, 100, 20, 14, 42, 63, 3, 6,  35, 20, 56,
                                        56, 17, 4,  49, 56,  71, 31, 10, 18, 3, 18, 2,  166};
    const QFontMetricsF metrics(font);
    double sum = 0;
    for (int i = 0; i < 26; ++i)
        sum += weights[i] * metrics.horizontalAdvance(QChar(u'a' + i));
    sum += weights[26] * metrics.horizontalAdvance(u' ');
    // The 27 weights add up to 1000, so this is a weighted mean: the letter e, with 100, counts
    // for a tenth of it.
    return sum / 1000.0;
}

double printLineHeight(const QFont &font)
{
    return QFontMetricsF(font).height();
}

QSizeF onePageSize()
{
    const QSizeF a4 = QPageSize(QPageSize::A4).size(QPageSize::Millimeter);
    const double twipsPerMillimetre = twipsPerInch / 25.4;
    // The margin comes off both sides of each dimension, the same margin begin() sets for a page
    // painted whole.
    return (a4 - QSizeF(2 * kOnePageMarginMillimetres, 2 * kOnePageMarginMillimetres))
        * twipsPerMillimetre;
}

bool isWholePdf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() < 32)
        return false;
    // "startxref", the offset, "%%EOF" and line ends fit in the last few dozen bytes.
    constexpr qint64 tailSize = 64;
    // A file shorter than the tail is read from its start.
    if (!file.seek(std::max<qint64>(0, file.size() - tailSize)))
        return false;
    const QByteArray tail = file.read(tailSize).trimmed();
    const qsizetype mark = tail.lastIndexOf("startxref");
    if (!tail.endsWith("%%EOF") || mark < 0)
        return false;
    // Cuts out what stands between the two marks, 9 and 5 being their lengths. For
    // "startxref\n1234\n%%EOF", 20 bytes with the mark at 0, it takes 6 bytes from position 9,
    // which trim to "1234".
    const QByteArray offsetText = tail.mid(mark + 9, tail.size() - 5 - (mark + 9)).trimmed();
    bool ok = false;
    const qint64 offset = offsetText.toLongLong(&ok);
    if (!ok || offset <= 0 || offset >= file.size() || !file.seek(offset))
        return false;
    // The offset must lead to the cross-reference table, so a file cut short or with a wrong
    // offset fails. So does a PDF that keeps its cross references in a stream.
    return file.read(4) == "xref";
}

QtPrinter::QtPrinter(Messages *messages) : QtPrinter(messages, Options {}) { }

QtPrinter::QtPrinter(Messages *messages, Options options)
    : messages_(messages),
      options_(std::move(options)),
      font_(printerFont(QStringLiteral("Arial"), 10))
{ }

QtPrinter::~QtPrinter()
{
    // A document left open is abandoned, not sent.
    if (printer_ && painter_ && painter_->isActive())
        printer_->abort();
    // The painter goes before the printer it paints on.
    painter_.reset();
    printer_.reset();
    if (!partPath_.isEmpty())
        QFile::remove(partPath_);
}

void QtPrinter::setFont(const QString &family, double points, bool bold)
{
    // Line height and column width are taken from this font at each call, so a change also moves
    // the tab stops that follow.
    font_ = printerFont(family, points, bold);
}

void QtPrinter::setTextColour(const QColor &colour)
{
    colour_ = colour;
}

double QtPrinter::textWidth(const QString &text) const
{
    return printedWidth(font_, text);
}

QString QtPrinter::newPdfPath() const
{
    QString folder = options_.pdfFolder;
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty())
        folder = QDir::homePath();
    QDir().mkpath(folder);
    const QString stem = QStringLiteral("Sorvelia ")
        + QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh.mm.ss"));
    QString path = QDir(folder).filePath(stem + QStringLiteral(".pdf"));
    // A name already taken gets a number, counted from 2: "X.pdf", then "X (2).pdf", then "X
    // (3).pdf".
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = QDir(folder).filePath(QStringLiteral("%1 (%2).pdf").arg(stem).arg(n));
    return path;
}

bool QtPrinter::begin()
{
    if (failed_)
        return false;
    if (painter_)
        return true;
    QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull() && !QPrinterInfo::availablePrinters().isEmpty())
        info = QPrinterInfo::availablePrinters().constFirst();
    if (options_.alwaysPdf || info.isNull()) {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        pdfPath_ = newPdfPath();
        const QFileInfo pdf(pdfPath_);
        // The draft lies beside the final file under another name, so an unfinished document does
        // not appear as a PDF.
        partPath_ = pdf.dir().filePath(u'.' + pdf.fileName() + QStringLiteral(".part"));
        printer_->setOutputFormat(QPrinter::PdfFormat);
        printer_->setOutputFileName(partPath_);
    } else {
        printer_ = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
        // An empty path is how endDocument() knows that the document went to paper.
        pdfPath_.clear();
    }
    printer_->setDocName(QString::fromLatin1(applicationTitle));
    if (onePage_) {
        printer_->setPageSize(QPageSize(QPageSize::A4));
        printer_->setPageOrientation(QPageLayout::Portrait);
        const double m = kOnePageMarginMillimetres;
        printer_->setPageMargins(QMarginsF(m, m, m, m), QPageLayout::Millimeter);
    } else {
        printer_->setPageMargins(QMarginsF(marginPoints, marginPoints, marginPoints, marginPoints),
                                 QPageLayout::Point);
    }
    painter_ = std::make_unique<QPainter>();
    if (!painter_->begin(printer_.get())) {
        failed_ = true;
        return false;
    }
    const int resolution = printer_->resolution();
    const QRect paint = printer_->pageLayout().paintRectPixels(resolution);
    const double width = paint.width() * twipsPerInch / resolution;
    const double height = paint.height() * twipsPerInch / resolution;
    // A page painted whole is laid out to its own size.
    const double fit = onePage_ ? 1.0 : std::min(1.0, width / contentWidth);
    pageWidth_ = width / fit;
    pageHeight_ = height / fit;
    const double scale = resolution / twipsPerInch * fit;
    painter_->scale(scale, scale);
    x_ = 0;
    y_ = 0;
    return true;
}

bool QtPrinter::nextPage()
{
    pageBreakPending_ = false;
    x_ = 0;
    y_ = 0;
    // With failed_ set, begin() refuses all later output and endDocument() returns false.
    if (!printer_->newPage())
        failed_ = true;
    return !failed_;
}

bool QtPrinter::ensurePage(double height)
{
    if (pageBreakPending_)
        return nextPage();
    // At the top of a page there is no break even for something taller than the page, which would
    // otherwise leave a blank page before it.
    if (y_ > 0 && y_ + height > pageHeight_)
        return nextPage();
    return true;
}

void QtPrinter::printRow(const QString &row)
{
    // An empty row opens no page, so a page break at the end of a text adds no blank sheet, and
    // two in a row count as one.
    if (row.isEmpty() || !ensurePage(printLineHeight(font_)))
        return;
    painter_->setFont(font_);
    painter_->setPen(colour_);
    // drawText() wants the baseline, while y_ is the top of the line.
    painter_->drawText(QPointF(x_, y_ + QFontMetricsF(font_).ascent()), row);
    x_ += printedWidth(font_, row);
}

void QtPrinter::print(const QString &text)
{
    if (!begin())
        return;
    QString row;
    for (const QChar c : text) {
        if (c == u'\r')
            continue;
        if (c == u'\n' || c == u'\f') {
            printRow(row);
            row.clear();
            if (c == u'\n')
                newLine();
            else
                pageBreakPending_ = true;
        } else {
            row.append(c);
        }
    }
    // The last row has no line end, so the line stays open: after "ab\ncd" the next print() goes
    // on right behind "cd".
    printRow(row);
}

void QtPrinter::newLine()
{
    // Line ends right after a page break are dropped, so the new page starts at its top.
    if (!begin() || pageBreakPending_)
        return;
    x_ = 0;
    y_ += printLineHeight(font_);
}

void QtPrinter::tab(int column)
{
    if (!begin())
        return;
    // Columns count from 1: column 1 is the left edge, as are 0 and less, and column 11 lies ten
    // average characters in. A position already past the column moves to the next line first.
    const double target = std::max(0, column - 1) * printColumnWidth(font_);
    if (x_ > target)
        newLine();
    x_ = target;
}

void QtPrinter::printImage(const QImage &image)
{
    if (!begin() || image.isNull())
        return;
    const QSizeF pixels = image.deviceIndependentSize();
    QSizeF size(twipsPerPixel * pixels.width(), twipsPerPixel * pixels.height());
    // Bounding by the image's own size means it is shrunk but not enlarged. An image of 24000 x
    // 6000 twips on a page 12000 wide is bounded to 12000 x 6000 and, keeping its proportions,
    // becomes 12000 x 3000.
    size.scale(size.boundedTo(QSizeF(pageWidth_, pageHeight_)), Qt::KeepAspectRatio);
    if (!ensurePage(size.height()))
        return;
    painter_->drawImage(QRectF(QPointF(0, y_), size), image);
    x_ = 0;
    y_ += size.height();
}

bool QtPrinter::commitPdf()
{
    // The printer's file is only a draft: its bytes, when whole, are written as every file is.
    bool ok = isWholePdf(partPath_);
    if (ok) {
        QFile part(partPath_);
        QByteArray bytes;
        ok = part.open(QIODevice::ReadOnly);
        if (ok) {
            bytes = part.readAll();
            // readAll() returns what it got even when reading fails, so the error has to be asked
            // for.
            ok = part.error() == QFileDevice::NoError;
            part.close();
        }
        // Gone first, so that its room on a full disk is free for the PDF itself.
        QFile::remove(partPath_);
        ok = ok && writeWholeFile(pdfPath_, bytes);
    }
    QFile::remove(partPath_);
    partPath_.clear();
    return ok;
}

bool QtPrinter::endDocument()
{
    // A document with nothing printed is opened here, so that there is a painter to end; a failure
    // shows in failed_.
    begin();
    bool ok = !failed_ && painter_->end();
    ok = ok && printer_->printerState() != QPrinter::Error;
    const bool toPdf = !pdfPath_.isEmpty();
    // Copied because reset() clears pdfPath_ before the message names the file.
    const QString pdf = pdfPath_;
    // The engine lets go of the file only when the printer goes.
    painter_.reset();
    printer_.reset();
    if (toPdf)
        ok = ok && commitPdf();
    lastPdf_ = ok ? pdf : QString();
    reset();
    if (toPdf && messages_)
        messages_->inform(QString::fromUtf8(ok ? kNoPrinterMessage : kPdfNotSavedMessage)
                          + QDir::toNativeSeparators(pdf));
    return ok;
}

bool QtPrinter::printPage(const PagePainter &paint)
{
    reset();
    onePage_ = true;
    if (begin()) {
        // Pen, font or transform changed by the callback are undone before the document ends.
        painter_->save();
        paint(*painter_, QSizeF(pageWidth_, pageHeight_));
        painter_->restore();
    }
    onePage_ = false;
    return endDocument();
}

void QtPrinter::reset()
{
    // The painter has to end while its printer still exists. After endDocument() both are gone and
    // just the fields are cleared; font, colour and the path of the last PDF stay.
    if (painter_ && painter_->isActive())
        painter_->end();
    painter_.reset();
    printer_.reset();
    if (!partPath_.isEmpty())
        QFile::remove(partPath_);
    partPath_.clear();
    pdfPath_.clear();
    failed_ = false;
    pageBreakPending_ = false;
    x_ = 0;
    y_ = 0;
}

} // namespace sorvelia::platform
