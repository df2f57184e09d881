// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Services.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QPicture>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>

// Stand-ins for the services in tests: they record what the program asked for and answer from a
// script, without a dialog, a real folder or another process.
namespace sorvelia::platform {

class FakeMessages : public Messages
{
public:
    enum class Kind { Inform, Ask, AskToSave };
    struct Shown
    {
        Kind kind;
        QString text;
        // The caption of the discarding answer of a question that guards unsaved work.
        QString discardCaption = {};
    };

    void inform(const QString &text) override;
    // Answers with the next scripted answer, or defaultAnswer when the script has run out.
    bool ask(const QString &text) override;
    // The same from its own script, saveAnswers and defaultSaveAnswer.
    SaveAnswer askToSave(const QString &text, const QString &discardCaption) override;

    QList<bool> answers;
    bool defaultAnswer = false;
    QList<SaveAnswer> saveAnswers;
    // As Esc: nothing is lost.
    SaveAnswer defaultSaveAnswer = SaveAnswer::Cancel;
    // Runs while a message is "open", for tests of what the window shows during a question.
    std::function<void(const Shown &)> whileShown;

    const QList<Shown> &shown() const { return shown_; }
    QStringList texts() const;
    void clear() { shown_.clear(); }

private:
    QList<Shown> shown_;
};

// Real reading and writing, inside a temporary folder that holds the program folder, the data
// folder and one folder per drive ("A:\x" is <temp>/A/x; only A exists at first, the others are
// made by a save as a fresh account's documents folder is). All of it is removed afterwards.
class FakeFiles : public DiskFiles
{
public:
    FakeFiles();

    QString programFolder() const override;
    QString dataFolder() const override;

    QString root() const { return root_.path(); }

    // Puts the program's own files (the tables and uso.txt, every *.txt of `from`) into the
    // program folder, replacing what is there; the names in `leaveOut` end up missing.
    void installProgramFiles(const QString &from, const QStringList &leaveOut = {}) const;

protected:
    // Drive paths are mapped here on every system, so tests run the same on Windows.
    bool mapsDrives() const override { return true; }
    QString driveFolder(QChar drive) const override;

private:
    QTemporaryDir root_;
};

class FakeClock : public Clock
{
public:
    QString dateText() const override { return date; }
    QString timeText() const override { return time; }
    QString shortDateText() const override { return shortDate; }
    QString longDateText() const override { return longDate; }

    QString date = QStringLiteral("03-14-2024");
    QString time = QStringLiteral("09:26:53");
    QString shortDate = QStringLiteral("14/03/2024");
    QString longDate = QStringLiteral("14 de marzo de 2024");
};

class FakeLauncher : public Launcher
{
public:
    bool startCalculator() override
    {
        ++calculatorStarts;
        return succeeds;
    }

    int calculatorStarts = 0;
    bool succeeds = true;
};

// Lays out the printed lines as the printer would, with the real font metrics, and records
// them instead of putting them on paper.
class FakePrinter : public Printer
{
public:
    struct Piece
    {
        int column = 0; // the Tab(n) it was printed at, 0 when it followed what stood before
        QString text;
    };
    // One printed row, with the font and colour of its first piece.
    struct Row
    {
        QList<Piece> pieces;
        QString family;
        double points = 0;
        bool bold = false;
        QColor colour;
        QString text() const;
        // The text printed at Tab(column), empty when nothing was.
        QString at(int column) const;
    };
    struct Document
    {
        QList<Row> rows;
        QList<QImage> images;
        // A form feed printed in a row of its own at the end.
        bool endsWithFormFeed = false;
    };

    void setFont(const QString &family, double points, bool bold = false) override;
    void setTextColour(const QColor &colour) override { colour_ = colour; }
    double textWidth(const QString &text) const override;
    void print(const QString &text) override;
    void newLine() override;
    void tab(int column) override;
    void printImage(const QImage &image) override;
    bool endDocument() override;
    // Records the page in a picture, which a test can replay on any device (a PDF writer).
    bool printPage(const PagePainter &paint) override;

    // The documents sent so far, in order.
    QList<Document> documents;
    struct Page
    {
        QPicture picture; // in twips
        QSizeF size;
    };
    // The pages painted whole, in order; each was a document of its own.
    QList<Page> pages;
    // The document being printed, not yet ended.
    Document current;
    bool failsAtEnd = false;

private:
    Row &row();

    QString family_ = QStringLiteral("Arial");
    double points_ = 10;
    bool bold_ = false;
    QColor colour_ = Qt::black;
    QFont font_ = printerFont(family_, points_);
    bool rowOpen_ = false;
    int pendingColumn_ = 0;
    double x_ = 0;
};

// Answers the file dialogs with scripted paths, as if the student had picked them, and records
// what each dialog was opened with.
class FakeFileChooser : public FileChooser
{
public:
    enum class Kind { Save, Open };
    struct Asked
    {
        Kind kind;
        QString caption;
        QString filter;
        QString defaultSuffix;
        QString start; // the suggested file, or the file whose folder the dialog opens in
    };

    QString chooseFileToSave(const QString &caption, const QString &filter,
                             const QString &defaultSuffix, const QString &suggested) override;
    QString chooseFileToOpen(const QString &caption, const QString &filter,
                             const QString &near) override;

    // The next answers, in order; once they have run out the dialog is cancelled.
    QStringList savePaths;
    QStringList openPaths;
    QList<Asked> asked;
};

class FakeServices
{
public:
    Services services();

    FakeMessages messages;
    FakeFiles files;
    FakeClock clock;
    FakeLauncher launcher;
    FakePrinter printer;
    FakeFileChooser fileChooser;
    MemorySettings settings;
};

} // namespace sorvelia::platform
