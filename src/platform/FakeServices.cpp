// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FakeServices.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <algorithm>

namespace sorvelia::platform {

// Records what the program asks of its services and answers from scripted lists, so a test can
// read back every message, printed row, page and file dialog. Messages and dialogs append a record
// first, then take the next answer from the front of their list. The printer gathers rows and
// images in `current`, which endDocument() moves to `documents` and printPage() throws away. Its
// open row, pending column and horizontal position are shared by print(), tab() and newLine().
void FakeMessages::inform(const QString &text)
{
    shown_.append({Kind::Inform, text});
    if (whileShown)
        whileShown(shown_.last());
}

bool FakeMessages::ask(const QString &text)
{
    shown_.append({Kind::Ask, text});
    if (whileShown)
        whileShown(shown_.last());
    // Read after whileShown has returned, so the hook can still add the answer to the question
    // that is open.
    return answers.isEmpty() ? defaultAnswer : answers.takeFirst();
}

SaveAnswer FakeMessages::askToSave(const QString &text, const QString &discardCaption)
{
    shown_.append({Kind::AskToSave, text, discardCaption});
    if (whileShown)
        whileShown(shown_.last());
    return saveAnswers.isEmpty() ? defaultSaveAnswer : saveAnswers.takeFirst();
}

QStringList FakeMessages::texts() const
{
    QStringList texts;
    for (const Shown &message : shown_)
        texts.append(message.text);
    return texts;
}

FakeFiles::FakeFiles()
{
    QDir root(root_.path());
    root.mkpath(QStringLiteral("program"));
    // The design's default drive for the student's files is there, as a floppy would be.
    root.mkpath(QStringLiteral("A"));
}

QString FakeFiles::programFolder() const
{
    return QDir(root_.path()).filePath(QStringLiteral("program"));
}

void FakeFiles::installProgramFiles(const QString &from, const QStringList &leaveOut) const
{
    const QDir source(from);
    const QDir target(programFolder());
    for (const QString &name : source.entryList({QStringLiteral("*.txt")}, QDir::Files)) {
        // QFile::copy() does not overwrite, so the old file goes first. Removing it before the
        // look at leaveOut is what makes a left-out name disappear from an earlier installation.
        QFile::remove(target.filePath(name));
        if (!leaveOut.contains(name))
            QFile::copy(source.filePath(name), target.filePath(name));
    }
}

QString FakeFiles::dataFolder() const
{
    return QDir(root_.path()).filePath(QStringLiteral("data"));
}

QString FakeFiles::driveFolder(QChar drive) const
{
    return QDir(root_.path()).filePath(QString(drive));
}

QString FakePrinter::Row::text() const
{
    QString all;
    for (const Piece &piece : pieces)
        all += piece.text;
    return all;
}

// Only the exact column given to tab() matches, and the first such piece wins; text that merely
// reaches across the column is not found.
QString FakePrinter::Row::at(int column) const
{
    for (const Piece &piece : pieces) {
        if (piece.column == column)
            return piece.text;
    }
    return {};
}

void FakePrinter::setFont(const QString &family, double points, bool bold)
{
    family_ = family;
    points_ = points;
    bold_ = bold;
    font_ = printerFont(family, points, bold);
}

double FakePrinter::textWidth(const QString &text) const
{
    return printedWidth(font_, text);
}

FakePrinter::Row &FakePrinter::row()
{
    // A row is opened by the first thing that needs it and keeps the font and colour of that
    // moment; a later setFont() changes only the measuring until the next row.
    if (!rowOpen_) {
        current.rows.append({{}, family_, points_, bold_, colour_});
        rowOpen_ = true;
    }
    return current.rows.last();
}

void FakePrinter::print(const QString &text)
{
    QString plain = text;
    plain.remove(u'\r');
    // An empty text still splits into one empty piece, so it opens a row. After tab(5), "a\nb"
    // gives "a" at column 5 and "b" at column 0 of the next row, which stays open.
    const QStringList rows = plain.split(u'\n');
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (i > 0)
            newLine();
        row().pieces.append({pendingColumn_, rows[i]});
        pendingColumn_ = 0;
        x_ += printedWidth(font_, rows[i]);
    }
}

void FakePrinter::newLine()
{
    // Opens a row when there is none, so a newLine() on its own leaves a blank row in the record.
    row();
    rowOpen_ = false;
    pendingColumn_ = 0;
    x_ = 0;
}

void FakePrinter::tab(int column)
{
    // Columns count from 1: tab(5) aims at four column widths, and tab(1) or less at the left
    // edge.
    const double target = std::max(0, column - 1) * printColumnWidth(font_);
    if (x_ > target)
        newLine();
    // Set after newLine(), which resets both the position and the pending column.
    x_ = target;
    pendingColumn_ = column;
}

void FakePrinter::printImage(const QImage &image)
{
    current.images.append(image);
}

bool FakePrinter::printPage(const PagePainter &paint)
{
    // A document being printed is abandoned, as the real printer abandons it.
    current = {};
    rowOpen_ = false;
    pendingColumn_ = 0;
    x_ = 0;
    Page page;
    page.size = onePageSize();
    QPainter painter(&page.picture);
    paint(painter, page.size);
    // Ends the recording before the page is copied into the list.
    painter.end();
    if (failsAtEnd)
        return false;
    pages.append(page);
    return true;
}

bool FakePrinter::endDocument()
{
    // Here newLine() only closes the open row; it adds none.
    if (rowOpen_)
        newLine();
    Document done = current;
    // The form feed must be the whole text of the last row; after other text in that row it stays
    // as printed.
    if (!done.rows.isEmpty() && done.rows.last().text() == QString(QChar(12))) {
        done.endsWithFormFeed = true;
        done.rows.removeLast();
    }
    // Emptied before the failure is reported, so a failed document is lost and the next starts
    // afresh.
    current = {};
    if (failsAtEnd)
        return false;
    documents.append(done);
    return true;
}

QString FakeFileChooser::chooseFileToSave(const QString &caption, const QString &filter,
                                          const QString &defaultSuffix, const QString &suggested)
{
    asked.append({Kind::Save, caption, filter, defaultSuffix, suggested});
    return savePaths.isEmpty() ? QString() : savePaths.takeFirst();
}

QString FakeFileChooser::chooseFileToOpen(const QString &caption, const QString &filter,
                                          const QString &near)
{
    asked.append({Kind::Open, caption, filter, QString(), near});
    return openPaths.isEmpty() ? QString() : openPaths.takeFirst();
}

Services FakeServices::services()
{
    // The pointers lead to this object's own members, so it must outlive whatever uses them.
    return {.messages = &messages,
            .files = &files,
            .clock = &clock,
            .launcher = &launcher,
            .printer = &printer,
            .fileChooser = &fileChooser,
            .settings = &settings};
}

} // namespace sorvelia::platform
