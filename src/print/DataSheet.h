// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "assembly/SectionLoads.h"
#include "core/PlasticProperties.h"
#include "core/StrengthProperties.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace sorvelia::platform {
class Printer;
}

namespace sorvelia::print {

inline constexpr const char *kReadyToPrintQuestion = "L i s t o    P a r a   I m p r i m i r ? ";
inline constexpr const char *kDataSheetTitle
    = "Centro de Gravedad y Mtos. de Inercia de Secciones Planas";
// Every blank of it is printed: 277 characters.
inline constexpr const char *kDataSheetHeading
    = " Nro. Figura      Areas        Xg          Yg             Sx            Sy              Ixg"
      "             Iyg              Ixx             Iyy             Ixy             Espesor     "
      "        Tipo                                                                              "
      "      ";
inline constexpr const char *kStrengthBlockHeading = "Propiedades Resistentes:";
inline constexpr const char *kPlasticBlockHeading = "Propiedades Plásticas:";
inline constexpr const char *kLoadsBlockHeading = "Cargas y Tensiones:";
inline constexpr const char *kDataSheetFooter = "ORVENA Version -1-: * Centro de Gravedad y Mtos. "
                                                "de Inercia de Secciones Compuestas de Perfiles *";

// What the data sheet prints: the component table as it stands and the section's results.
struct DataSheet
{
    // The component rows and the totals row of the table, each with the texts of its columns
    // 0 ... 12 (missing columns are empty).
    QList<QStringList> tableRows;
    float centroidX = 0; // unrounded
    float centroidY = 0;
    float inertiaMax = 0;
    float inertiaMin = 0;
    float principalAngleDeg = 0;
    float inertiaXg = 0;
    float inertiaYg = 0;
    float sumIxx = 0; // about the reference axes
    float sumIyy = 0;
    QString date; // the system's short form
    // The radii, fibres and moduli of the calculated section; none before a calculation.
    std::optional<core::StrengthProperties> strength;
    // Its plastic axes, moduli and shape factors; printed after the strength block.
    std::optional<core::PlasticSummary> plastic;
    // The loads on the section and their stresses (none when they give no stress the program
    // can show); printed last.
    std::optional<core::Loads> loads;
    std::optional<assembly::SectionStresses> stresses;
};

// A number as the data sheet prints it: the standard form followed by one blank.
QString printedNumber(float value);
// A table cell read as a number (empty or not a number: 0) and printed so.
QString printedCell(const QString &cell);

// The lines of the "Propiedades Resistentes" block, after a blank one.
QStringList strengthBlock(const core::StrengthProperties &strength);
// The lines of the "Propiedades Plásticas" block, after a blank one.
QStringList plasticBlock(const core::PlasticSummary &plastic);

// The lines of the "Cargas y Tensiones" block, after a blank one.
QStringList loadsBlock(const core::Loads &loads,
                       const std::optional<assembly::SectionStresses> &stresses);

// Prints the whole sheet and ends the document; false when the printer failed.
bool printDataSheet(platform::Printer &printer, const DataSheet &sheet);

} // namespace sorvelia::print
