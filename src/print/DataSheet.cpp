// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/DataSheet.h"

#include "core/Numbers.h"
#include "platform/Palette.h"
#include "platform/Printer.h"

#include <array>

namespace sorvelia::print {

namespace {

// Prints the data sheet of a section line by line: the title, the column headings, a line for
// every table row, the centroid and moments, then the optional blocks. The block functions only
// build their lines as texts, and printDataSheet sends them to the printer, so their wording stays
// apart from the printing. Numbers pass through printedNumber, after narrowing to float where the
// source is a double, so they share one form. Font and colour stay set on the printer, which is
// why they are chosen before the lines they apply to.
const QString arial = QStringLiteral("arial");

// Where each number column of the table goes: the table column and its print column.
struct Column
{
    int tableColumn;
    int printColumn;
};
// Table column 0 is absent because the row's number is counted while printing. Table column 1
// starts at print column 16, column 2 at 25, and so on in rising order, as the line is filled from
// left to right.
constexpr std::array<Column, 9> numberColumns
    = {{{1, 16}, {2, 25}, {3, 35}, {4, 45}, {5, 55}, {6, 65}, {7, 76}, {8, 86}, {9, 96}}};
// These cells are printed as they stand; through printedCell a text that is no number would come
// out as 0.
constexpr std::array<Column, 3> textColumns = {{{10, 107}, {11, 120}, {12, 130}}};

QString hyphens(int count)
{
    return QString(count, u'-');
}

// A row shorter than the table gives an empty text instead of a read past its end; in a number
// column printedCell then turns it into 0.
QString cell(const QStringList &row, int column)
{
    return column < row.size() ? row[column] : QString();
}

void labelled(platform::Printer &printer, const char *label, float value)
{
    printer.printLine(QString::fromUtf8(label) + printedNumber(value));
}

} // namespace

QString printedNumber(float value)
{
    return QString::fromStdString(core::formatStandard(value)) + u' ';
}

QString printedCell(const QString &cell)
{
    float value = 0;
    // Set to 0 again, so that nothing a failed conversion may have left in the value gets printed.
    if (!core::toStoredFloat(core::readNumber(cell.toStdString()), value))
        value = 0;
    return printedNumber(value);
}

QStringList strengthBlock(const core::StrengthProperties &strength)
{
    QStringList lines = {QString(), QString::fromUtf8(kStrengthBlockHeading)};
    const auto &rows = core::propertyRows();
    for (int i = 0; i < core::kPropertyRows; ++i) {
        QString line = QString::fromUtf8(rows[std::size_t(i)].caption) + u' ';
        // A row may hold several values. Each printed number already ends in a blank, so the
        // separator brings only the one after the slash: a and b come out as "a / b ".
        const std::vector<double> values = core::propertyValues(strength, i);
        for (std::size_t k = 0; k < values.size(); ++k)
            line += (k > 0 ? QStringLiteral("/ ") : QString())
                + printedNumber(core::narrowToFloat(values[k]));
        lines.append(line);
    }
    return lines;
}

// Built like strengthBlock, but each row has exactly one value and needs no separator.
QStringList plasticBlock(const core::PlasticSummary &plastic)
{
    QStringList lines = {QString(), QString::fromUtf8(kPlasticBlockHeading)};
    const auto &rows = core::plasticRows();
    for (int i = 0; i < core::kPlasticRows; ++i)
        lines.append(QString::fromUtf8(rows[std::size_t(i)].caption) + u' '
                     + printedNumber(core::narrowToFloat(core::plasticValue(plastic, i))));
    return lines;
}

QStringList loadsBlock(const core::Loads &loads,
                       const std::optional<assembly::SectionStresses> &stresses)
{
    const auto number = [](double v) { return printedNumber(core::narrowToFloat(v)); };
    QStringList lines = {QString(), QString::fromUtf8(kLoadsBlockHeading),
                         QStringLiteral("N [kN]: ") + number(loads.n),
                         QStringLiteral("Mx [kN·m]: ") + number(loads.mx),
                         QStringLiteral("My [kN·m]: ") + number(loads.my)};
    // Without stresses the block still shows the three loads, then the message in place of the
    // results: six lines with the blank one and the heading.
    if (!stresses) {
        lines.append(QString::fromUtf8(core::kOutOfRangeMessage));
        return lines;
    }
    const core::StressExtremes &e = stresses->extremes;
    const auto at = [&](core::Point p) {
        return QStringLiteral(" en x= ") + number(p.x) + QStringLiteral(" y= ") + number(p.y);
    };
    lines.append(QStringLiteral("σ máx. [MPa]: ") + number(e.sigmaMax) + at(e.pointMax));
    lines.append(QStringLiteral("σ mín. [MPa]: ") + number(e.sigmaMin) + at(e.pointMin));
    // No axis means the same stress everywhere, so a sentence stands where the equation and the
    // angle would be.
    if (stresses->axis)
        lines.append(QStringLiteral("Eje neutro:  %1 (x, y desde G), %2° con x")
                         .arg(QString::fromStdString(assembly::neutralAxisEquation(
                                  *stresses->axis, stresses->plane.centroid)),
                              QString::fromStdString(assembly::twoDecimals(
                                  assembly::neutralAxisDegrees(*stresses->axis)))));
    else
        lines.append(QString::fromUtf8(assembly::kUniformStressText));
    return lines;
}

// The single print calls report nothing here; success or failure is known only from endDocument,
// so it must be called last and its result handed on.
bool printDataSheet(platform::Printer &printer, const DataSheet &sheet)
{
    printer.setFont(arial, 12, true);
    printer.printLine(hyphens(142));
    printer.printLine(QString::fromUtf8(kDataSheetTitle));
    printer.printLine(hyphens(142));

    printer.setFont(arial, 8, false);
    // In blue-green-red order the low byte is the red one, so the headings between the two rules
    // are red; the colour goes back to black before the rows.
    printer.setTextColour(platform::Palette::fromBgr(0x000000FF));
    printer.printLine(hyphens(222));
    printer.printLine(QString::fromUtf8(kDataSheetHeading));
    printer.printLine(hyphens(222));
    printer.setTextColour(platform::Palette::fromBgr(0x00000000));

    for (qsizetype r = 0; r < sheet.tableRows.size(); ++r) {
        const QStringList &row = sheet.tableRows[r];
        printer.tab(5);
        // Counted from 1 by position, so the totals row, which is part of tableRows, gets a number
        // as well.
        printer.print(QString::fromStdString(core::formatStandard(int(r + 1))) + u' ');
        for (const Column &column : numberColumns) {
            printer.tab(column.printColumn);
            printer.print(printedCell(cell(row, column.tableColumn)));
        }
        for (const Column &column : textColumns) {
            printer.tab(column.printColumn);
            printer.print(cell(row, column.tableColumn));
        }
        printer.newLine();
        printer.printLine(hyphens(222));
    }

    printer.printLine();
    printer.printLine();
    printer.printLine(QStringLiteral("Coordenadas C.D.Gravedad:"));
    labelled(printer, "Xg= ", sheet.centroidX);
    labelled(printer, "Yg= ", sheet.centroidY);
    printer.printLine();
    printer.printLine(QStringLiteral("Momentos de Inercia: "));
    labelled(printer, "Mto. Máximo: ", sheet.inertiaMax);
    labelled(printer, "Mto. Mínimo: ", sheet.inertiaMin);
    // Padded with blanks to 13 characters, the length of the other labels of the moments.
    labelled(printer, "Angulo:      ", sheet.principalAngleDeg);
    printer.printLine();
    labelled(printer, "Mto. Eje Xg: ", sheet.inertiaXg);
    labelled(printer, "Mto. Eje Yg: ", sheet.inertiaYg);
    printer.printLine();
    labelled(printer, "Mto. Eje X:  ", sheet.sumIxx);
    labelled(printer, "Mto. Eje Y:  ", sheet.sumIyy);
    printer.printLine();
    printer.printLine();
    printer.printLine();
    printer.printLine(QStringLiteral("Fecha: ") + sheet.date);
    printer.printLine(QString::fromUtf8(kDataSheetFooter));
    if (sheet.strength)
        for (const QString &line : strengthBlock(*sheet.strength))
            printer.printLine(line);
    // The plastic and loads blocks depend on the strength block: without it neither is printed,
    // even when its own values are present.
    if (sheet.strength && sheet.plastic)
        for (const QString &line : plasticBlock(*sheet.plastic))
            printer.printLine(line);
    if (sheet.strength && sheet.loads)
        for (const QString &line : loadsBlock(*sheet.loads, sheet.stresses))
            printer.printLine(line);
    // Character 12 is the form feed, sent as the last line before the document is closed.
    printer.printLine(QString(QChar(12)));
    return printer.endDocument();
}

} // namespace sorvelia::print
