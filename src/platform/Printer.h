// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QSizeF>
#include <QString>
#include <functional>
#include <memory>

class QPainter;
class QPrinter;

namespace sorvelia::platform {

class Messages;

// Printer fonts are sized in twips (a point is 20 of them) and measured without hinting, so
// that a width measured here is the width on paper, at any printer resolution.
QFont printerFont(const QString &family, double points, bool bold = false);
// The widest row of the text; line breaks (LF, CR LF) start new rows.
double printedWidth(const QFont &font, const QString &text);
// One print column for Tab(n): the font's average character width.
double printColumnWidth(const QFont &font);
double printLineHeight(const QFont &font);

// A page drawn whole by a painter in twips from the printable corner of a page of the size given.
using PagePainter = std::function<void(QPainter &painter, const QSizeF &page)>;
// The printable part of an A4 page with margins of one centimetre, in twips.
QSizeF onePageSize();
inline constexpr double kOnePageMarginMillimetres = 10.0;

// The printed page: lines of text from the top, one after the other, a new page when one is
// full. Positions and widths are in twips.
class Printer
{
public:
    virtual ~Printer() = default;

    virtual void setFont(const QString &family, double points, bool bold = false) = 0;
    virtual void setTextColour(const QColor &colour) = 0;
    // Of the text in the current font; the widest row when it holds line breaks.
    virtual double textWidth(const QString &text) const = 0;

    // Text at the current position, which then stands just after it. A line break in the text
    // starts a new row; a form feed ends the page (a page is started only for what follows).
    virtual void print(const QString &text) = 0;
    virtual void newLine() = 0;
    void printLine(const QString &text = {})
    {
        print(text);
        newLine();
    }
    // To print column n (1 is the left margin) of the current font; from beyond it, on the next
    // row.
    virtual void tab(int column) = 0;
    // At its own size from the left margin, smaller when the page is too small for it.
    virtual void printImage(const QImage &image) = 0;

    // Sends the document; false when the printer reported a failure, in which case nothing more
    // of it is printed. The next print starts a new document.
    virtual bool endDocument() = 0;

    // A document of one A4 page drawn by `paint`, sent at once; any document being printed is
    // abandoned first. False when the printer failed.
    virtual bool printPage(const PagePainter &paint) = 0;
};

// The system's default printer; with none, a PDF file in the user's documents folder, whose
// path is told to the user through the messages. The PDF is written under a hidden name beside
// it and given its name only when it is whole, so that a full disk or a folder that cannot be
// written leaves no part of a file; the user is told of the failure.
class QtPrinter : public Printer
{
public:
    struct Options
    {
        // Where the PDF files go; empty for the user's documents folder.
        QString pdfFolder;
        // A PDF even when there is a printer.
        bool alwaysPdf = false;
    };

    explicit QtPrinter(Messages *messages);
    QtPrinter(Messages *messages, Options options);
    ~QtPrinter() override;

    void setFont(const QString &family, double points, bool bold = false) override;
    void setTextColour(const QColor &colour) override;
    double textWidth(const QString &text) const override;
    void print(const QString &text) override;
    void newLine() override;
    void tab(int column) override;
    void printImage(const QImage &image) override;
    bool endDocument() override;
    bool printPage(const PagePainter &paint) override;

    // The PDF file of the last document, empty when it went to a printer.
    QString lastPdfPath() const { return lastPdf_; }

private:
    bool begin();
    bool ensurePage(double height);
    bool nextPage();
    void printRow(const QString &row);
    QString newPdfPath() const;
    // Gives the finished PDF its name; false, with nothing left behind, when it is not whole.
    bool commitPdf();
    void reset();

    Messages *messages_;
    Options options_;
    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<QPainter> painter_;
    // The PDF's name, and the hidden name it is written under until it is whole.
    QString pdfPath_;
    QString partPath_;
    QString lastPdf_;
    QFont font_;
    QColor colour_ = Qt::black;
    double x_ = 0;
    double y_ = 0;
    double pageWidth_ = 0;
    double pageHeight_ = 0;
    bool failed_ = false;
    bool pageBreakPending_ = false;
    // The next document is one A4 page laid out to its size.
    bool onePage_ = false;
};

inline constexpr const char *kNoPrinterMessage = "No hay impresora: el documento se guardó en ";
// Followed by the path the PDF was to have.
inline constexpr const char *kPdfNotSavedMessage = "No se pudo guardar el documento en ";

// Whether the file is a whole PDF: it ends with its end-of-file mark, after the offset of its
// cross-reference table, and the table stands at that offset. A write lost on the way (a full
// disk) leaves a file that is shorter than its own offsets say.
bool isWholePdf(const QString &path);

} // namespace sorvelia::platform
