// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/SectionReport.h"

#include "assembly/ComponentOutlines.h"
#include "assembly/ExactSection.h"
#include "assembly/ProfileOutlines.h"
#include "assembly/ResultsPanelTexts.h"
#include "assembly/SectionLoads.h"
#include "core/SectionCalculation.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>

namespace sorvelia::document {

namespace {

// The bytes are read as UTF-8, so accents and signs such as "²" become single characters. That
// matters to tableText, which measures its columns on the converted text.
QString text(const std::string &s)
{
    return QString::fromStdString(s);
}

// The report's values as they are worked out: lighter to build than a QJsonObject, which sorts
// its keys again at every insert, and then turned into one (the pretty form) or written as one
// compact line directly (a run over many files).
struct JsonMember;

// One value of the report tree. kind says which of the other fields counts; the rest keep their
// defaults and are ignored by toQt and writeCompact. A node made with no arguments is a JSON null,
// and precise, full and insertLoads use that for a value that cannot be given.
struct JsonNode
{
    enum class Kind { Null, Number, Integer, Text, Array, Object };
    Kind kind = Kind::Null;
    double number = 0;
    // Kept apart from number so that row numbers and kind codes are held and printed as integers,
    // without passing through a double.
    std::int64_t integer = 0;
    QString text;
    std::vector<JsonNode> items;
    // A member of its own type rather than a std::pair, which some standard libraries refuse to
    // hold a type not yet complete.
    std::vector<JsonMember> members;

    // Only declared here: the body needs JsonMember complete, and JsonMember in turn holds a
    // JsonNode by value.
    void add(const char *key, JsonNode value);
};

struct JsonMember
{
    // The pointer is stored, not the characters, so a key must outlive the tree. The keys used
    // here are string literals, which do.
    const char *key;
    JsonNode value;
};

void JsonNode::add(const char *key, JsonNode value)
{
    // Nothing checks for a key already present. Added twice, toQt would keep the last value while
    // writeCompact would print both, so a key goes into an object once.
    members.push_back(JsonMember {key, std::move(value)});
}

JsonNode integer(std::int64_t value)
{
    JsonNode node;
    node.kind = JsonNode::Kind::Integer;
    node.integer = value;
    return node;
}

JsonNode textNode(const std::string &s)
{
    JsonNode node;
    node.kind = JsonNode::Kind::Text;
    node.text = text(s);
    return node;
}

JsonNode arrayNode()
{
    JsonNode node;
    node.kind = JsonNode::Kind::Array;
    return node;
}

JsonNode objectNode()
{
    JsonNode node;
    node.kind = JsonNode::Kind::Object;
    return node;
}

// A value computed in double, as it is.
JsonNode precise(double value)
{
    JsonNode node;
    // JSON has no way to write an infinity or a NaN. For those the node keeps its initial Null
    // kind, so the key still appears in the report with null as its value.
    if (std::isfinite(value)) {
        node.kind = JsonNode::Kind::Number;
        node.number = value;
    }
    return node;
}

// A stored float as the JSON number that prints as its own shortest text (33.4, not
// 33.400001525878906).
JsonNode full(float value)
{
    // Checked before the text is made, because to_chars would turn a NaN or an infinity into
    // letters.
    if (!std::isfinite(value))
        return {};
    // The float goes to its shortest decimal text and that text is read back as a double. A direct
    // widening would carry the float's rounding error into the report: 33.4f becomes the text
    // "33.4" and then the double nearest to 33.4. to_chars adds no terminating zero, so its end
    // pointer marks where from_chars must stop.
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    double widened = 0.0;
    std::from_chars(buffer, end, widened);
    return precise(widened);
}

// Builds the Qt value from the leaves up, calling itself for array items and object members. The
// order in which members were added is lost here, since QJsonObject keeps its keys sorted;
// writeCompact sorts for the same reason.
QJsonValue toQt(const JsonNode &node)
{
    switch (node.kind) {
    case JsonNode::Kind::Null:
        return QJsonValue(QJsonValue::Null);
    case JsonNode::Kind::Number:
        return QJsonValue(node.number);
    case JsonNode::Kind::Integer:
        return QJsonValue(qint64(node.integer));
    case JsonNode::Kind::Text:
        return QJsonValue(node.text);
    case JsonNode::Kind::Array: {
        QJsonArray array;
        for (const JsonNode &item : node.items)
            array.append(toQt(item));
        return array;
    }
    case JsonNode::Kind::Object:
        break;
    }
    QJsonObject object;
    for (const auto &[key, value] : node.members)
        object.insert(QLatin1String(key), toQt(value));
    return object;
}

void writeCompact(std::string &out, const JsonNode &node);

// As Qt writes numbers: a whole number that a double holds exactly without its fraction, any
// other the shortest text that reads back as the same double.
void writeNumber(std::string &out, double value)
{
    // Expects a finite value, which precise guarantees for Number nodes. The size limit also keeps
    // the cast to a 64-bit integer in range. So 5.0 is written "5", -0.0 is written "0", 12.5
    // stays "12.5", and 1e20, being over the limit, takes the second branch and comes out as
    // "1e+20".
    char buffer[32];
    constexpr double largestExact = 9007199254740991.0; // 2^53 - 1
    const auto end = value == std::trunc(value) && std::fabs(value) <= largestExact
        ? std::to_chars(buffer, buffer + sizeof buffer, static_cast<std::int64_t>(value)).ptr
        : std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    out.append(buffer, end);
}

// Appends the node to out with no blanks and no line break, and recurses for nested values. It
// must yield the same data as toQt, so a new Kind needs a case in both.
void writeCompact(std::string &out, const JsonNode &node)
{
    switch (node.kind) {
    case JsonNode::Kind::Null:
        out += "null";
        return;
    case JsonNode::Kind::Number:
        writeNumber(out, node.number);
        return;
    case JsonNode::Kind::Integer:
        out += std::to_string(node.integer);
        return;
    case JsonNode::Kind::Text:
        // jsonText supplies the surrounding quotes as well as the escapes, so none are added here.
        out += jsonText(node.text).toStdString();
        return;
    case JsonNode::Kind::Array:
        out += '[';
        for (std::size_t i = 0; i < node.items.size(); ++i) {
            if (i > 0)
                out += ',';
            writeCompact(out, node.items[i]);
        }
        out += ']';
        return;
    case JsonNode::Kind::Object:
        break;
    }
    // The keys in the order Qt keeps them, as in the pretty form.
    std::vector<const JsonMember *> members;
    // Pointers are sorted instead of the members themselves: the node is const, and copying
    // members would copy whole subtrees.
    for (const auto &member : node.members)
        members.push_back(&member);
    // Byte order, with capitals before small letters. The loads, added as N, Mx, My, therefore
    // come out as Mx, My, N.
    std::sort(members.begin(), members.end(),
              [](const auto *a, const auto *b) { return std::strcmp(a->key, b->key) < 0; });
    out += '{';
    for (std::size_t i = 0; i < members.size(); ++i) {
        if (i > 0)
            out += ',';
        out += '"';
        // Keys are written without escaping, so a key must not contain a quote, a backslash or a
        // control character.
        out += members[i]->key;
        out += "\":";
        writeCompact(out, members[i]->value);
    }
    out += '}';
}

// Adds its members straight to root rather than to an object of their own, so these keys share one
// level with those of insertPlastic, insertLoads and jsonReport and must differ from them.
void insertStrength(JsonNode &root, const core::StrengthProperties &p)
{
    const std::pair<const char *, double> values[] = {
        {"jp", p.jp},       {"ix", p.ix},       {"iy", p.iy},       {"i1", p.i1},
        {"i2", p.i2},       {"eSup", p.eSup},   {"eInf", p.eInf},   {"eIzq", p.eIzq},
        {"eDer", p.eDer},   {"wxSup", p.wxSup}, {"wxInf", p.wxInf}, {"wyIzq", p.wyIzq},
        {"wyDer", p.wyDer}, {"w1", p.w1},       {"w2", p.w2},
    };
    for (const auto &[key, value] : values)
        root.add(key, precise(value));
    JsonNode overlaps = arrayNode();
    for (const core::Overlap &o : p.overlaps) {
        JsonNode finding = objectNode();
        // A hole that reaches outside concerns one component, so only first is reported, with the
        // area left outside. Any other kind concerns two components and reports both numbers with
        // the area they share.
        if (o.kind == core::OverlapKind::HoleOutside) {
            finding.add("hueco", integer(o.first));
            finding.add("areaFuera", precise(o.area));
        } else {
            JsonNode pair = arrayNode();
            pair.items = {integer(o.first), integer(o.second)};
            finding.add("componentes", std::move(pair));
            finding.add("areaComun", precise(o.area));
        }
        overlaps.items.push_back(std::move(finding));
    }
    // Added even when nothing was found: an empty array says the overlaps were looked at, while a
    // missing key means there were no strength properties at all.
    root.add("superposiciones", std::move(overlaps));
}

void insertPlastic(JsonNode &root, const core::PlasticSummary &p)
{
    const std::pair<const char *, double> values[] = {
        {"zx", p.zx},
        {"zy", p.zy},
        {"z1", p.z1},
        {"z2", p.z2},
        {"ejePlasticoX", p.axisXAt},
        {"ejePlasticoY", p.axisYAt},
        {"factorFormaX", p.factorX},
        {"factorFormaY", p.factorY},
        {"factorForma1", p.factor1},
        {"factorForma2", p.factor2},
    };
    for (const auto &[key, value] : values)
        root.add(key, precise(value));
}

JsonNode pointNode(core::Point p)
{
    JsonNode node = objectNode();
    node.add("x", precise(p.x));
    node.add("y", precise(p.y));
    return node;
}

// The kern always; the loads and their stresses when the section has loads.
void insertLoads(JsonNode &root, const assembly::Workspace &ws,
                 const std::optional<core::StrengthProperties> &strength)
{
    // The outlines come from the workspace, while the inertia about the centroid comes from the
    // strength passed in. In jsonReport that is the double-precision one when it could be worked
    // out.
    const std::vector<core::SignedOutline> outlines = assembly::realSectionOutlines(ws);
    JsonNode kern = arrayNode();
    if (strength)
        for (const core::Point p :
             core::sectionKern(outlines, assembly::centroidalInertia(*strength)))
            kern.items.push_back(pointNode(p));
    // Without strength properties the kern is an empty array, not a missing key, so a reader can
    // rely on finding it.
    root.add("nucleoCentral", std::move(kern));
    // With no loads, neither "cargas" nor "tensiones" is written. This differs from the null
    // below, which means that loads exist but their stresses could not be worked out.
    if (!ws.loads)
        return;
    JsonNode loads = objectNode();
    loads.add("N", precise(ws.loads->n));
    loads.add("Mx", precise(ws.loads->mx));
    loads.add("My", precise(ws.loads->my));
    root.add("cargas", std::move(loads));
    const assembly::StressesResult r = strength
        ? assembly::stressesOn(outlines, assembly::centroidalInertia(*strength), *ws.loads,
                               ws.workTableWidth, ws.workTableHeight)
        : assembly::StressesResult {};
    if (!r.stresses) {
        root.add("tensiones", JsonNode {});
        return;
    }
    const assembly::SectionStresses &t = *r.stresses;
    JsonNode stresses = objectNode();
    stresses.add("sigmaMax", precise(t.extremes.sigmaMax));
    stresses.add("puntoMax", pointNode(t.extremes.pointMax));
    stresses.add("sigmaMin", precise(t.extremes.sigmaMin));
    stresses.add("puntoMin", pointNode(t.extremes.pointMin));
    // An axis is not always there. Without one "ejeNeutro" is null, the case that loadsText words
    // with kUniformStressText.
    if (t.axis) {
        // Where it crosses the work table, or two points of it when it passes beside it.
        const auto ends = t.axisOnTable.value_or(
            std::pair {t.axis->point,
                       core::Point {t.axis->point.x + std::cos(t.axis->angle),
                                    t.axis->point.y + std::sin(t.axis->angle)}});
        JsonNode axis = arrayNode();
        axis.items = {pointNode(ends.first), pointNode(ends.second)};
        stresses.add("ejeNeutro", std::move(axis));
    } else {
        stresses.add("ejeNeutro", JsonNode {});
    }
    root.add("tensiones", std::move(stresses));
}

// The same in words, for the text report.
QString loadsText(const assembly::Workspace &ws,
                  const std::optional<core::StrengthProperties> &strength)
{
    const auto point = [](core::Point p) {
        return QStringLiteral("(%1; %2) cm")
            .arg(text(assembly::twoDecimals(p.x)), text(assembly::twoDecimals(p.y)));
    };
    // Follows the same steps as insertLoads, with the same calls for the kern and the stresses. A
    // change to when either is computed belongs in both, or the text and JSON forms will disagree.
    const std::vector<core::SignedOutline> outlines = assembly::realSectionOutlines(ws);
    QString out = QStringLiteral("\nNúcleo central:");
    const std::vector<core::Point> kern = strength
        ? core::sectionKern(outlines, assembly::centroidalInertia(*strength))
        : std::vector<core::Point> {};
    if (kern.empty())
        out += QStringLiteral(" no hay");
    out += u'\n';
    for (const core::Point p : kern)
        out += QStringLiteral("  %1\n").arg(point(p));
    if (!ws.loads)
        return out;
    out += QStringLiteral("\nCargas y Tensiones:\n");
    out += QStringLiteral("  N  %1 kN\n").arg(text(assembly::twoDecimals(ws.loads->n)));
    out += QStringLiteral("  Mx %1 kN·m\n").arg(text(assembly::twoDecimals(ws.loads->mx)));
    out += QStringLiteral("  My %1 kN·m\n").arg(text(assembly::twoDecimals(ws.loads->my)));
    const assembly::StressesResult r = strength
        ? assembly::stressesOn(outlines, assembly::centroidalInertia(*strength), *ws.loads,
                               ws.workTableWidth, ws.workTableHeight)
        : assembly::StressesResult {};
    // The loads have already been printed at this point, so the reader sees which values led to
    // the message.
    if (!r.stresses)
        return out + QString::fromUtf8(core::kOutOfRangeMessage) + u'\n';
    const assembly::SectionStresses &t = *r.stresses;
    out += QStringLiteral("  σ máx. %1 MPa en %2\n")
               .arg(text(assembly::twoDecimals(t.extremes.sigmaMax)), point(t.extremes.pointMax));
    out += QStringLiteral("  σ mín. %1 MPa en %2\n")
               .arg(text(assembly::twoDecimals(t.extremes.sigmaMin)), point(t.extremes.pointMin));
    if (t.axis)
        out += QStringLiteral("  Eje neutro: %1 (x, y desde G), %2° con x\n")
                   .arg(text(assembly::neutralAxisEquation(*t.axis, t.plane.centroid)),
                        text(assembly::twoDecimals(assembly::neutralAxisDegrees(*t.axis))));
    else
        out += QStringLiteral("  %1\n").arg(QString::fromUtf8(assembly::kUniformStressText));
    return out;
}

// Columns padded to their widest text, two blanks apart.
QString tableText(const std::vector<assembly::TableRow> &rows)
{
    // A first pass over all rows finds the widths, since no line can be padded until the widest
    // cell of its column is known. With cells "5" and "12.50" the column is 5 wide, and the first
    // is printed with four blanks before it.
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
        // Removes the separator after the last column and that column's own padding, so lines do
        // not end in blanks. An empty last cell also gives up the blanks before it.
        while (line.endsWith(u' '))
            line.chop(1);
        out += line + u'\n';
    }
    return out;
}

// Prints the results handed in and the totals stored in the section, with the strength worked out
// from the stored values. jsonReport prefers values derived again in double, so the two forms can
// differ in their last digits.
QByteArray textReport(const assembly::Workspace &ws,
                      const std::vector<assembly::ComponentRowValues> &rows,
                      const core::SectionResults &results,
                      const std::optional<core::StrengthProperties> &strength)
{
    const assembly::ResultsPanelTexts t
        = assembly::resultsPanelTexts(results, ws.section.totals().area);
    const auto line = [](const char *caption, const std::string &value) {
        // The negative width pads the caption on its right to 12 characters, so the values line up
        // whatever the caption's length up to that.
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

    // Headings, components and totals go into one table before it is laid out, so that tableText
    // gives them common column widths.
    std::vector<assembly::TableRow> table {assembly::tableHeadings()};
    for (const assembly::ComponentRowValues &row : rows)
        table.push_back(assembly::componentRow(row));
    table.push_back(assembly::totalsRow(ws.section));
    out += QStringLiteral("\nTabla de componentes:\n") + tableText(table);

    // When there is no plastic summary the whole block is left out, its heading included.
    if (const std::optional<core::PlasticSummary> plastic
        = assembly::sectionPlastic(ws, strength)) {
        out += QStringLiteral("\nPropiedades Plásticas:\n");
        const auto &captions = core::plasticRows();
        // The index ties a caption to its value: plasticText must give, for i, the quantity that
        // row i of plasticRows names.
        for (int i = 0; i < core::kPlasticRows; ++i) {
            const core::PropertyRow &row = captions[std::size_t(i)];
            QString entry = QStringLiteral("  %1 %2")
                                .arg(QString::fromUtf8(row.caption), -23)
                                .arg(text(core::plasticText(*plastic, i)));
            // Tests the first character, so a row without a unit holds an empty string. A null
            // pointer here would be dereferenced.
            if (*row.unit)
                entry += u' ' + QString::fromUtf8(row.unit);
            out += entry + u'\n';
        }
    }
    out += loadsText(ws, strength);
    return out.toUtf8();
}

// Builds the tree that both JSON forms are written from. The two branches of each choice between
// exact and stored values add the same keys, so a reader cannot tell from the layout which source
// was used; a key added to one branch belongs in the other too.
JsonNode jsonReport(const assembly::Workspace &ws,
                    const std::vector<assembly::ComponentRowValues> &rows,
                    const core::SectionResults &r,
                    const std::optional<core::StrengthProperties> &stored)
{
    // Derived again in double from the inputs and the tables' texts; the stored floats only when
    // that cannot be done.
    const std::optional<assembly::ExactSection> exact = assembly::exactSection(ws);
    JsonNode root = objectNode();
    if (exact) {
        const assembly::ExactResults &e = exact->results;
        root.add("area", precise(e.area));
        root.add("xg", precise(e.centroidX));
        root.add("yg", precise(e.centroidY));
        root.add("jx", precise(e.inertiaXg));
        root.add("jy", precise(e.inertiaYg));
        root.add("jxy", precise(e.productXgYg));
        root.add("j1", precise(e.inertiaMax));
        root.add("j2", precise(e.inertiaMin));
        root.add("alfa1", precise(e.direction1Deg));
        root.add("alfa2", precise(e.direction2Deg));
    } else {
        root.add("area", full(ws.section.totals().area));
        root.add("xg", full(r.centroidX));
        root.add("yg", full(r.centroidY));
        root.add("jx", full(r.inertiaXg));
        root.add("jy", full(r.inertiaYg));
        root.add("jxy", full(r.productXgYg));
        root.add("j1", full(r.principal.inertiaMax));
        root.add("j2", full(r.principal.inertiaMin));
        root.add("alfa1", full(r.principal.direction1Deg));
        root.add("alfa2", full(r.principal.direction2Deg));
    }
    // The stored values' properties are those already worked out for the warning.
    const std::optional<core::StrengthProperties> strength
        = exact ? assembly::exactStrength(*exact) : stored;
    // Without strength its keys are simply absent, unlike a single value that is not finite, which
    // is present as null.
    if (strength)
        insertStrength(root, *strength);
    const std::optional<core::PlasticSummary> plastic = exact
        ? assembly::exactPlastic(ws, *exact, strength)
        : assembly::sectionPlastic(ws, strength);
    if (plastic)
        insertPlastic(root, *plastic);
    insertLoads(root, ws, strength);

    JsonNode components = arrayNode();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const assembly::ComponentRowValues &v = rows[i];
        JsonNode row = objectNode();
        row.add("fila", integer(v.number));
        row.add("tipo", integer(core::codeOf(v.kind)));
        row.add("descripcion", textNode(v.type));
        // Exact components are matched to rows by position, so both lists must be in the same
        // order. A row beyond the end of the exact list falls back to its stored floats instead of
        // reading past it.
        if (exact && i < exact->components.size()) {
            const assembly::ExactComponent &c = exact->components[i];
            row.add("area", precise(c.area));
            row.add("xg", precise(c.x));
            row.add("yg", precise(c.y));
            row.add("sx", precise(c.sx()));
            row.add("sy", precise(c.sy()));
            row.add("ixgPropio", precise(c.ownIx));
            row.add("iygPropio", precise(c.ownIy));
            row.add("ixx", precise(c.ixx()));
            row.add("iyy", precise(c.iyy()));
            row.add("ixgyg", precise(c.product));
            row.add("espesor", precise(c.thickness));
        } else {
            row.add("area", full(v.area));
            row.add("xg", full(v.x));
            row.add("yg", full(v.y));
            row.add("sx", full(v.sx));
            row.add("sy", full(v.sy));
            row.add("ixgPropio", full(v.ownIxg));
            row.add("iygPropio", full(v.ownIyg));
            row.add("ixx", full(v.ixx));
            row.add("iyy", full(v.iyy));
            row.add("ixgyg", full(v.ixy));
            row.add("espesor", full(v.thickness));
        }
        // A value typed into the table: the decimal it was typed as.
        if (v.editedIxy)
            row.add("ixgygEditado", full(*v.editedIxy));
        components.items.push_back(std::move(row));
    }
    root.add("componentes", std::move(components));

    JsonNode totals = objectNode();
    if (exact) {
        const assembly::ExactResults &e = exact->results;
        totals.add("area", precise(e.area));
        // The names cross on purpose: the moment about x adds up area times y, and the moment
        // about y adds up area times x. The stored branch crosses them the same way.
        totals.add("sx", precise(e.sumAy));
        totals.add("sy", precise(e.sumAx));
        totals.add("ixx", precise(e.sumIxx));
        totals.add("iyy", precise(e.sumIyy));
    } else {
        const core::SectionList &s = ws.section;
        totals.add("area", full(s.totals().area));
        totals.add("sx", full(s.totals().sumAy));
        totals.add("sy", full(s.totals().sumAx));
        totals.add("ixx", full(s.totals().sumIxx));
        totals.add("iyy", full(s.totals().sumIyy));
    }
    root.add("totales", std::move(totals));
    return root;
}

} // namespace

// Runs the calculation first and builds nothing if its guard objects; otherwise it prepares the
// shared strength and hands over to the form asked for.
ReportOutcome sectionReport(const assembly::Workspace &ws,
                            const std::vector<assembly::ComponentRowValues> &rows, ReportForm form)
{
    ReportOutcome out;
    const core::CalculationOutcome calculation = core::calculateSection(ws.section, ws.scale);
    // On a guard the outcome carries only the message: calculated is not set and no output is
    // made, so a caller has to look at calculated before using output.
    if (calculation.guard != core::CalculationGuard::None) {
        out.message = QString::fromUtf8(core::guardMessage(calculation.guard)).trimmed();
        return out;
    }
    out.calculated = true;
    // Worked out once: the warning and the JSON form of the stored values share them.
    const std::optional<core::StrengthProperties> strength = assembly::sectionStrength(ws);
    // The warning is kept beside the output and set for every form, so the overlap text does not
    // get mixed into the report itself.
    if (strength)
        out.warning = QString::fromStdString(core::overlapMessage(strength->overlaps));
    if (form == ReportForm::Json) {
        const JsonNode values = jsonReport(ws, rows, calculation.results, strength);
        // toObject relies on the root of the tree being an Object node; for any other kind it
        // would give an empty object. The indented form ends with a line break.
        out.output = QJsonDocument(toQt(values).toObject()).toJson(QJsonDocument::Indented);
    } else if (form == ReportForm::JsonLine) {
        std::string line;
        // Room set aside to spare repeated growth while appending; a longer report still fits. The
        // finished line carries no line break, so whoever joins several must add it.
        line.reserve(8192);
        writeCompact(line, jsonReport(ws, rows, calculation.results, strength));
        out.output = QByteArray::fromStdString(line);
    } else {
        out.output = textReport(ws, rows, calculation.results, strength);
    }
    return out;
}

QByteArray jsonText(const QString &text)
{
    QByteArray out;
    out.reserve(text.size() + 2);
    out += '"';
    for (const char c : text.toUtf8()) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            // The cast is needed because char may be signed: the bytes of "ó" would then be
            // negative, count as below 0x20 and be escaped one by one, breaking the character.
            if (static_cast<unsigned char>(c) < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned char>(c));
                out += escaped;
            } else {
                out += c;
            }
        }
    }
    out += '"';
    return out;
}

} // namespace sorvelia::document
