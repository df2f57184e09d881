// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/SectionReport.h"

#include "assembly/ComponentOutlines.h"
#include "assembly/ExactSection.h"
#include "assembly/ResultsPanelTexts.h"
#include "core/SectionCalculation.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <charconv>
#include <cmath>
#include <string>

namespace sorvelia::document {

namespace {

QString text(const std::string &s)
{
    return QString::fromStdString(s);
}

// A stored float as the JSON number that prints as its own shortest text (33.4, not
// 33.400001525878906).
QJsonValue full(float value)
{
    if (!std::isfinite(value))
        return QJsonValue(QJsonValue::Null);
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    double widened = 0.0;
    std::from_chars(buffer, end, widened);
    return QJsonValue(widened);
}

// A value computed in double, as it is.
QJsonValue precise(double value)
{
    return std::isfinite(value) ? QJsonValue(value) : QJsonValue(QJsonValue::Null);
}

void insertStrength(QJsonObject &root, const core::StrengthProperties &p)
{
    const std::pair<const char *, double> values[] = {
        {"jp", p.jp},       {"ix", p.ix},       {"iy", p.iy},       {"i1", p.i1},
        {"i2", p.i2},       {"eSup", p.eSup},   {"eInf", p.eInf},   {"eIzq", p.eIzq},
        {"eDer", p.eDer},   {"wxSup", p.wxSup}, {"wxInf", p.wxInf}, {"wyIzq", p.wyIzq},
        {"wyDer", p.wyDer}, {"w1", p.w1},       {"w2", p.w2},
    };
    for (const auto &[key, value] : values)
        root.insert(QString::fromLatin1(key), precise(value));
    QJsonArray overlaps;
    for (const core::Overlap &o : p.overlaps) {
        QJsonObject finding;
        if (o.kind == core::OverlapKind::HoleOutside) {
            finding.insert(QStringLiteral("hueco"), o.first);
            finding.insert(QStringLiteral("areaFuera"), precise(o.area));
        } else {
            finding.insert(QStringLiteral("componentes"), QJsonArray {o.first, o.second});
            finding.insert(QStringLiteral("areaComun"), precise(o.area));
        }
        overlaps.append(finding);
    }
    root.insert(QStringLiteral("superposiciones"), overlaps);
}

// Columns padded to their widest text, two blanks apart.
QString tableText(const std::vector<assembly::TableRow> &rows)
{
    std::array<qsizetype, assembly::kTableColumns> widths {};
    for (const assembly::TableRow &row : rows)
        for (int c = 0; c < assembly::kTableColumns; ++c)
            widths[std::size_t(c)]
                = std::max(widths[std::size_t(c)], text(row[std::size_t(c)]).size());
    QString out;
    for (const assembly::TableRow &row : rows) {
        QString line;
        for (int c = 0; c < assembly::kTableColumns; ++c) {
            const QString cell = text(row[std::size_t(c)]);
            // Numbers stand right-aligned under their headings; the type's text is the last.
            line += c == 0 || c == assembly::kTableColumns - 1
                ? cell.leftJustified(widths[std::size_t(c)])
                : cell.rightJustified(widths[std::size_t(c)]);
            line += QStringLiteral("  ");
        }
        while (line.endsWith(u' '))
            line.chop(1);
        out += line + u'\n';
    }
    return out;
}

QByteArray textReport(const assembly::Workspace &ws,
                      const std::vector<assembly::ComponentRowValues> &rows,
                      const core::SectionResults &results)
{
    const assembly::ResultsPanelTexts t
        = assembly::resultsPanelTexts(results, ws.section.totals().area);
    const auto line = [](const char *caption, const std::string &value) {
        return QStringLiteral("  %1 %2\n").arg(QString::fromUtf8(caption), -12).arg(text(value));
    };
    QString out;
    out += QStringLiteral("Ctro. Gravedad:\n");
    out += line("Coord. -X-", t.centroidX);
    out += line("Coord. -Y-", t.centroidY);
    out += QStringLiteral("Area Total: [cm²]\n");
    out += QStringLiteral("  %1\n").arg(text(t.totalArea));
    out += QString::fromUtf8(assembly::kCentroidalFrameCaption) + u'\n';
    out += line("IGx-x:", t.inertiaXg);
    out += line("IGy-y:", t.inertiaYg);
    out += line("Ixgyg:", t.productXgYg);
    out += QString::fromUtf8(assembly::kPrincipalFrameCaption) + u'\n';
    out += line("Imáx:", t.inertiaMax);
    out += line("Imin.:", t.inertiaMin);
    out += line("@1:", t.direction1);
    out += line("@2:", t.direction2);
    out += QStringLiteral("  %1\n").arg(text(t.directionCaption));

    std::vector<assembly::TableRow> table {assembly::tableHeadings()};
    for (const assembly::ComponentRowValues &row : rows)
        table.push_back(assembly::componentRow(row));
    table.push_back(assembly::totalsRow(ws.section));
    out += QStringLiteral("\nTabla de componentes:\n") + tableText(table);
    return out.toUtf8();
}

QJsonObject jsonReport(const assembly::Workspace &ws,
                       const std::vector<assembly::ComponentRowValues> &rows,
                       const core::SectionResults &r,
                       const std::optional<core::StrengthProperties> &stored)
{
    // Derived again in double from the inputs and the tables' texts; the stored floats only when
    // that cannot be done.
    const std::optional<assembly::ExactSection> exact = assembly::exactSection(ws);
    QJsonObject root;
    if (exact) {
        const assembly::ExactResults &e = exact->results;
        root.insert(QStringLiteral("area"), precise(e.area));
        root.insert(QStringLiteral("xg"), precise(e.centroidX));
        root.insert(QStringLiteral("yg"), precise(e.centroidY));
        root.insert(QStringLiteral("jx"), precise(e.inertiaXg));
        root.insert(QStringLiteral("jy"), precise(e.inertiaYg));
        root.insert(QStringLiteral("jxy"), precise(e.productXgYg));
        root.insert(QStringLiteral("j1"), precise(e.inertiaMax));
        root.insert(QStringLiteral("j2"), precise(e.inertiaMin));
        root.insert(QStringLiteral("alfa1"), precise(e.direction1Deg));
        root.insert(QStringLiteral("alfa2"), precise(e.direction2Deg));
    } else {
        root.insert(QStringLiteral("area"), full(ws.section.totals().area));
        root.insert(QStringLiteral("xg"), full(r.centroidX));
        root.insert(QStringLiteral("yg"), full(r.centroidY));
        root.insert(QStringLiteral("jx"), full(r.inertiaXg));
        root.insert(QStringLiteral("jy"), full(r.inertiaYg));
        root.insert(QStringLiteral("jxy"), full(r.productXgYg));
        root.insert(QStringLiteral("j1"), full(r.principal.inertiaMax));
        root.insert(QStringLiteral("j2"), full(r.principal.inertiaMin));
        root.insert(QStringLiteral("alfa1"), full(r.principal.direction1Deg));
        root.insert(QStringLiteral("alfa2"), full(r.principal.direction2Deg));
    }
    // The stored values' properties are those already worked out for the warning.
    const std::optional<core::StrengthProperties> strength
        = exact ? assembly::exactStrength(*exact) : stored;
    if (strength)
        insertStrength(root, *strength);

    QJsonArray components;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const assembly::ComponentRowValues &v = rows[i];
        QJsonObject row;
        row.insert(QStringLiteral("fila"), v.number);
        row.insert(QStringLiteral("tipo"), v.kind);
        row.insert(QStringLiteral("descripcion"), text(v.type));
        if (exact && i < exact->components.size()) {
            const assembly::ExactComponent &c = exact->components[i];
            row.insert(QStringLiteral("area"), precise(c.area));
            row.insert(QStringLiteral("xg"), precise(c.x));
            row.insert(QStringLiteral("yg"), precise(c.y));
            row.insert(QStringLiteral("sx"), precise(c.sx()));
            row.insert(QStringLiteral("sy"), precise(c.sy()));
            row.insert(QStringLiteral("ixgPropio"), precise(c.ownIx));
            row.insert(QStringLiteral("iygPropio"), precise(c.ownIy));
            row.insert(QStringLiteral("ixx"), precise(c.ixx()));
            row.insert(QStringLiteral("iyy"), precise(c.iyy()));
            row.insert(QStringLiteral("ixgyg"), precise(c.product));
            row.insert(QStringLiteral("espesor"), precise(c.thickness));
        } else {
            row.insert(QStringLiteral("area"), full(v.area));
            row.insert(QStringLiteral("xg"), full(v.x));
            row.insert(QStringLiteral("yg"), full(v.y));
            row.insert(QStringLiteral("sx"), full(v.sx));
            row.insert(QStringLiteral("sy"), full(v.sy));
            row.insert(QStringLiteral("ixgPropio"), full(v.ownIxg));
            row.insert(QStringLiteral("iygPropio"), full(v.ownIyg));
            row.insert(QStringLiteral("ixx"), full(v.ixx));
            row.insert(QStringLiteral("iyy"), full(v.iyy));
            row.insert(QStringLiteral("ixgyg"), full(v.ixy));
            row.insert(QStringLiteral("espesor"), full(v.thickness));
        }
        // A value typed into the table: the decimal it was typed as.
        if (v.editedIxy)
            row.insert(QStringLiteral("ixgygEditado"), full(*v.editedIxy));
        components.append(row);
    }
    root.insert(QStringLiteral("componentes"), components);

    QJsonObject totals;
    if (exact) {
        const assembly::ExactResults &e = exact->results;
        totals.insert(QStringLiteral("area"), precise(e.area));
        totals.insert(QStringLiteral("sx"), precise(e.sumAy));
        totals.insert(QStringLiteral("sy"), precise(e.sumAx));
        totals.insert(QStringLiteral("ixx"), precise(e.sumIxx));
        totals.insert(QStringLiteral("iyy"), precise(e.sumIyy));
    } else {
        const core::SectionList &s = ws.section;
        totals.insert(QStringLiteral("area"), full(s.totals().area));
        totals.insert(QStringLiteral("sx"), full(s.totals().sumAy));
        totals.insert(QStringLiteral("sy"), full(s.totals().sumAx));
        totals.insert(QStringLiteral("ixx"), full(s.totals().sumIxx));
        totals.insert(QStringLiteral("iyy"), full(s.totals().sumIyy));
    }
    root.insert(QStringLiteral("totales"), totals);
    return root;
}

} // namespace

ReportOutcome sectionReport(const assembly::Workspace &ws,
                            const std::vector<assembly::ComponentRowValues> &rows, ReportForm form)
{
    ReportOutcome out;
    const core::CalculationOutcome calculation = core::calculateSection(ws.section, ws.scale);
    if (calculation.guard != core::CalculationGuard::None) {
        out.message = QString::fromUtf8(core::guardMessage(calculation.guard)).trimmed();
        return out;
    }
    out.calculated = true;
    // Worked out once: the warning and the JSON form of the stored values share them.
    const std::optional<core::StrengthProperties> strength = assembly::sectionStrength(ws);
    if (strength)
        out.warning = QString::fromStdString(core::overlapMessage(strength->overlaps));
    if (form != ReportForm::Text) {
        out.values = jsonReport(ws, rows, calculation.results, strength);
        if (form == ReportForm::Json)
            out.output = QJsonDocument(out.values).toJson(QJsonDocument::Indented);
    } else {
        out.output = textReport(ws, rows, calculation.results);
    }
    return out;
}

} // namespace sorvelia::document
