// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/ReportPage.h"

#include "assembly/AngleChart.h"
#include "assembly/MohrCircle.h"
#include "assembly/ProfileOutlines.h"
#include "assembly/ResultsPanelTexts.h"
#include "assembly/ResultsTable.h"
#include "assembly/SectionDrawing.h"
#include "assembly/SectionLoads.h"
#include "assembly/WorkTableAxes.h"
#include "assembly/Workspace.h"
#include "core/Numbers.h"
#include "core/PrincipalAxes.h"
#include "core/StrengthProperties.h"
#include "platform/Printer.h"
#include "platform/WholeFile.h"
#include "print/PainterSurface.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <vector>

namespace sorvelia::print {

namespace {

// The pictures of the window, in twips: the work table and the explorer's chart.
constexpr QSizeF workTablePicture(8800, 7200);
// Used for both the Mohr circle and the angle chart, so the two pictures at the foot of the page
// have equal proportions.
constexpr QSizeF chartPicture(8895, 7200);

// Layout lengths on the page are in twips, 1440 to the inch: this gap is an eighth of an inch.
// Inside a picture the same unit shrinks with the picture.
constexpr double gap = 180.0;
constexpr double cellPadding = 50.0;
const QColor ink = Qt::black;
const QColor rule(150, 150, 150);
// The colour of headings. Line and ColumnWidths have a member of the same name, so l.caption is a
// text and plain caption is this colour.
const QColor caption(0, 0, 128);

QString text(const std::string &s)
{
    return QString::fromStdString(s);
}

QFont font(double points, bool bold = false)
{
    return platform::printerFont(QStringLiteral("Arial"), points, bold);
}

double lineHeight(const QFont &f)
{
    return QFontMetricsF(f).lineSpacing();
}

double width(const QFont &f, const QString &s)
{
    return QFontMetricsF(f).horizontalAdvance(s);
}

// Text with its top at `top`; aligned left at x, or right to x.
void put(QPainter &p, const QFont &f, double x, double top, const QString &s,
         Qt::Alignment align = Qt::AlignLeft, const QColor &colour = ink)
{
    // Returning here also leaves the painter's font and pen untouched.
    if (s.isEmpty())
        return;
    p.setFont(f);
    p.setPen(colour);
    // Centred, x is the middle of the text: 400 wide at x = 1000, it starts at 800.
    const double left = align & Qt::AlignRight ? x - width(f, s)
        : align & Qt::AlignHCenter             ? x - width(f, s) / 2
                                               : x;
    // QPainter places text by its baseline, so the ascent is added to make `top` the upper edge.
    p.drawText(QPointF(left, top + QFontMetricsF(f).ascent()), s);
}

void hairline(QPainter &p, QPointF a, QPointF b, const QColor &colour = rule, double w = 8.0)
{
    p.setPen(QPen(colour, w));
    p.drawLine(a, b);
}

// 1, 2 or 5 times a power of ten, not longer than `most`.
double niceLength(double most)
{
    // The lengths are tried in rising order, so the last one that fits is the largest: for 7.3 the
    // loop passes 1, 2 and 5, refuses 10 and gives 5.
    double best = 1.0;
    for (double power = 0.01; power <= 1000.0; power *= 10.0)
        for (double m : {1.0, 2.0, 5.0})
            if (m * power <= most)
                best = m * power;
    return best;
}

// A place on the axis through g along (dx, dy) that lies well inside the picture.
QPointF alongAxis(QPointF g, double dx, double dy)
{
    const double length = std::hypot(dx, dy);
    // Written as a negation so that a NaN is caught as well as a zero length, which would
    // otherwise be divided by below.
    if (!(length > 0))
        return g;
    // Spans x from 250 to 8350 and y from 250 to 6850; the wider margins on the right and below
    // leave room for the axis number put beside the point.
    const QRectF inside(250, 250, workTablePicture.width() - 700, workTablePicture.height() - 600);
    // The farthest place is tried first. From (7000, 3000) to the right, 2600, 2000 and 1400 all
    // pass x = 8350, so 900 gives (7900, 3000). When even 500 falls outside, the centre itself is
    // used.
    for (double d : {2600.0, 2000.0, 1400.0, 900.0, 500.0}) {
        const QPointF at = g + QPointF(dx, dy) * (d / length);
        if (inside.contains(at))
            return at;
    }
    return g;
}

// Draws the section, its table and, once calculated, its axes. While the surface lives the painter
// works in the picture's twips too, so calls through `p` and through `surface` share one set of
// coordinates.
void drawSectionFigure(QPainter &p, const QRectF &box, const assembly::Workspace &ws)
{
    PainterSurface surface(p, workTablePicture, box);
    assembly::drawSection(ws, surface);
    // Turns centimetres of the section into picture twips. Heights grow upwards in the section and
    // downwards in the picture, so the table's top edge is at frame.y of its height.
    const assembly::DrawingFrame frame {ws.scale};

    // The work table's size, as typed, with its dimensions.
    const QRectF table(QPointF(frame.x(0), frame.y(ws.workTableHeight)),
                       QPointF(frame.x(ws.workTableWidth), frame.y(0)));
    QPen dashed(QColor(120, 120, 120), 12.0, Qt::DashLine);
    p.setPen(dashed);
    // drawRect also fills with the current brush, so without this a brush left by the section
    // drawing could cover the section.
    p.setBrush(Qt::NoBrush);
    p.drawRect(table);
    const QFont label = font(8);
    const QString across
        = QStringLiteral("%1 cm").arg(text(assembly::captionNumber(ws.workTableWidth)));
    const QString up
        = QStringLiteral("%1 cm").arg(text(assembly::captionNumber(ws.workTableHeight)));
    put(p, label, table.center().x(), table.top() - lineHeight(label) - 20, across,
        Qt::AlignHCenter, QColor(90, 90, 90));
    // Turned by -90 degrees the text runs upwards, so it starts half its width below the table's
    // middle to end up centred. Save and restore keep the turn away from what is drawn next.
    p.save();
    p.translate(table.right() + 60, table.center().y() + width(label, up) / 2);
    p.rotate(-90);
    put(p, label, 0, 0, up, Qt::AlignLeft, QColor(90, 90, 90));
    p.restore();

    // Before a calculation the figure ends here, with the section and the table's dimensions;
    // everything below needs the centroid.
    if (!ws.hasResults)
        return;
    const core::SectionResults &r = ws.results;
    const double xs = r.centroidScreenX, ys = r.centroidScreenY;
    // Axis 1 along alpha, or axis 2 when alpha is the direction of the minimum.
    const core::AxisPair axes = core::axisPair(r.principal.principalAngle, xs, ys, ws.scale);
    const bool alphaIsFirst = r.principal.principalCase != core::PrincipalCase::AlphaIsSecond;
    // turnedX lies along alpha. It is named 1 unless alpha is the direction of the minimum, when
    // the two names change places; the colours stay with the lines.
    const struct
    {
        core::Segment segment;
        assembly::Colour colour;
        QString name;
    } drawn[] = {
        {axes.turnedX, assembly::Colour::fromPalette(12),
         alphaIsFirst ? QStringLiteral("1") : QStringLiteral("2")},
        {axes.turnedY, assembly::Colour::fromPalette(9),
         alphaIsFirst ? QStringLiteral("2") : QStringLiteral("1")},
    };
    const QFont bold = font(9, true);
    for (const auto &axis : drawn) {
        const core::Segment &s = axis.segment;
        surface.line(s.x1, s.y1, s.x2, s.y2, axis.colour);
        const QPointF at = alongAxis(QPointF(xs, ys), s.x2 - s.x1, s.y2 - s.y1);
        put(p, bold, at.x() + 60, at.y() - 60, axis.name, Qt::AlignLeft, toQColor(axis.colour));
    }
    // With loads, the kern and the neutral axis too, in the colours of the work table.
    if (ws.loads) {
        const std::vector<core::Point> kern = assembly::kernOf(ws);
        const assembly::Colour green = assembly::Colour::rgb(0, 120, 60);
        // The modulo joins the last corner to the first and closes the outline. With no corners
        // the loop does not run, so there is no division by zero.
        for (std::size_t i = 0; i < kern.size(); ++i) {
            const core::Point a = kern[i], b = kern[(i + 1) % kern.size()];
            surface.line(frame.x(a.x), frame.y(a.y), frame.x(b.x), frame.y(b.y), green);
        }
        const assembly::StressesResult stresses = assembly::sectionStresses(ws);
        // Two things can be lacking: the stresses as a whole, or a stretch of the neutral axis on
        // the table. In either case the line is left out and the kern stays.
        if (stresses.stresses && stresses.stresses->axisOnTable) {
            const auto [a, b] = *stresses.stresses->axisOnTable;
            surface.line(frame.x(a.x), frame.y(a.y), frame.x(b.x), frame.y(b.y),
                         assembly::Colour::rgb(230, 110, 0));
        }
    }
    // Drawn after the axes, the kern and the neutral axis, so that the marks lie on top of them.
    assembly::drawCentroidMarks(surface, xs, ys);
    const assembly::ResultsPanelTexts t
        = assembly::resultsPanelTexts(r, core::narrowToFloat(ws.section.totals().area));
    put(p, font(8, true), xs + 100, ys + 100, text(t.centroidLabel));
}

void drawScaleBar(QPainter &p, const QFont &f, double x, double top, double pageTwipsPerCm)
{
    if (!(pageTwipsPerCm > 0))
        return;
    // The bar may be at most 1800 twips, an inch and a quarter. With 100 page twips to a
    // centimetre that allows 18 cm; niceLength gives 10, and the bar is 1000 twips long.
    const double cm = niceLength(1800.0 / pageTwipsPerCm);
    const double length = cm * pageTwipsPerCm;
    const double mid = top + lineHeight(f) / 2;
    hairline(p, QPointF(x, mid), QPointF(x + length, mid), ink, 14.0);
    for (double at : {x, x + length})
        hairline(p, QPointF(at, mid - 50), QPointF(at, mid + 50), ink, 14.0);
    put(p, f, x + length + 80, top,
        QStringLiteral("%1 cm").arg(text(assembly::captionNumber(float(cm)))));
}

// One line of a results column. An empty value marks a line that is only a caption, which widthsOf
// measures apart from the three columns.
struct Line
{
    QString caption;
    QString value;
    QString unit;
    bool heading = false;
};

std::vector<Line> resultLines(const assembly::Workspace &ws)
{
    // Taking the panel's own texts gives the page the same rounding as the results panel.
    const assembly::ResultsPanelTexts t
        = assembly::resultsPanelTexts(ws.results, core::narrowToFloat(ws.section.totals().area));
    const QString cm4 = QStringLiteral("cm⁴");
    const QString degrees = QStringLiteral("°");
    return {
        {QStringLiteral("Resultados"), {}, {}, true},
        {QStringLiteral("Ctro. Gravedad:"), {}, {}},
        {QStringLiteral("  Coord. -X-"), text(t.centroidX), QStringLiteral("cm")},
        {QStringLiteral("  Coord. -Y-"), text(t.centroidY), QStringLiteral("cm")},
        {QStringLiteral("Area Total:"), text(t.totalArea), QStringLiteral("cm²")},
        {QString::fromUtf8(assembly::kCentroidalFrameCaption), {}, {}},
        {QStringLiteral("  IGx-x:"), text(t.inertiaXg), cm4},
        {QStringLiteral("  IGy-y:"), text(t.inertiaYg), cm4},
        {QStringLiteral("  Ixgyg:"), text(t.productXgYg), cm4},
        {QString::fromUtf8(assembly::kPrincipalFrameCaption), {}, {}},
        {QStringLiteral("  Imáx:"), text(t.inertiaMax), cm4},
        {QStringLiteral("  Imin.:"), text(t.inertiaMin), cm4},
        {QStringLiteral("  @1:"), text(t.direction1), degrees},
        {QStringLiteral("  @2:"), text(t.direction2), degrees},
        {QStringLiteral("  ") + text(t.directionCaption), {}, {}},
    };
}

std::vector<Line> propertyLines(const assembly::Workspace &ws)
{
    std::vector<Line> lines {{QStringLiteral("Propiedades de la Sección"), {}, {}, true}};
    // A section without strength properties still gets its heading, followed by one sentence, so
    // drawResults can treat both cases alike.
    if (!ws.strength) {
        lines.push_back({QStringLiteral("Sin material: no hay propiedades."), {}, {}});
        return lines;
    }
    const auto &rows = core::propertyRows();
    for (int i = 0; i < core::kPropertyRows; ++i)
        lines.push_back({QString::fromUtf8(rows[std::size_t(i)].caption),
                         text(core::propertyText(*ws.strength, i)),
                         QString::fromUtf8(rows[std::size_t(i)].unit)});
    return lines;
}

// The widths a column of lines takes in the font: caption, value and unit.
struct ColumnWidths
{
    double caption = 0, value = 0, unit = 0;
    double alone = 0; // the widest line without a value
    // The two paddings stand between caption and value and between value and unit. Widths of 1000,
    // 600 and 300 make 2000; a lone line of 2200 would then decide.
    double total() const { return std::max(caption + value + unit + 2 * cellPadding, alone); }
};

ColumnWidths widthsOf(const std::vector<Line> &lines, const QFont &f)
{
    ColumnWidths w;
    for (const Line &l : lines) {
        // Kept out of the caption's width, since a long sentence there would push all the values
        // to the right.
        if (l.heading || l.value.isEmpty()) {
            w.alone = std::max(w.alone, width(f, l.caption) + cellPadding);
            continue;
        }
        w.caption = std::max(w.caption, width(f, l.caption));
        w.value = std::max(w.value, width(f, l.value));
        w.unit = std::max(w.unit, width(f, l.unit));
    }
    return w;
}

// Draws the lines downwards from `top` and gives the y below the last one, from which callers work
// out heights. The widths must have been measured in this same font, or the columns would not line
// up.
double drawLines(QPainter &p, const std::vector<Line> &lines, const QFont &f, double x, double top,
                 const ColumnWidths &w)
{
    QFont heading = f;
    heading.setBold(true);
    double y = top;
    for (const Line &l : lines) {
        if (l.heading) {
            put(p, heading, x, y, l.caption, Qt::AlignLeft, caption);
            y += lineHeight(f) * 1.2;
            continue;
        }
        put(p, f, x, y, l.caption);
        // All values end at this one edge and the units start a padding after it: with x = 0, a
        // caption width of 1000 and a value width of 600, values end at 1650 and units start at
        // 1700.
        const double valueRight = x + w.caption + cellPadding + w.value;
        put(p, f, valueRight, y, l.value, Qt::AlignRight);
        put(p, f, valueRight + cellPadding, y, l.unit);
        y += lineHeight(f);
    }
    return y;
}

void drawResults(QPainter &p, const QRectF &box, const assembly::Workspace &ws)
{
    const std::vector<Line> results = resultLines(ws);
    const std::vector<Line> properties = propertyLines(ws);
    // The largest font at which the two columns stand side by side.
    QFont f = font(8.5);
    ColumnWidths left, right;
    // Quarter points are exact in binary, so 5.0 is really tried. If nothing fits, the font and
    // widths of that last round are the ones used.
    for (double points = 8.5; points >= 5.0; points -= 0.25) {
        f = font(points);
        left = widthsOf(results, f);
        right = widthsOf(properties, f);
        // Three lines more than the longer column, as headings are taller than a line and a note
        // may follow: 15 lines ask for the height of 18.
        const double rows = double(std::max(results.size(), properties.size())) + 3;
        if (left.total() + gap + right.total() <= box.width()
            && rows * lineHeight(f) <= box.height())
            break;
    }
    // Each column's caption a little wider, so that the two use the box.
    const double spare = std::max(0.0, box.width() - left.total() - gap - right.total());
    // The spare width is split in three: the left captions, the space between the columns and the
    // right captions. With 900 spare each gets 300, and the maximum with 0 above keeps columns
    // that are too wide from being squeezed.
    left.caption += spare / 3;
    right.caption += spare / 3;
    drawLines(p, results, f, box.left(), box.top(), left);
    // left.total() already includes the widening of the left captions, so only the middle third is
    // added here.
    const double x = box.left() + left.total() + gap + spare / 3;
    const double bottom = drawLines(p, properties, f, x, box.top(), right);

    if (ws.strength && !ws.strength->overlaps.empty()) {
        QFont small = f;
        small.setItalic(true);
        p.setFont(small);
        p.setPen(QColor(170, 0, 0));
        // The warning of overlaps starts half a line below the properties and wraps over the whole
        // width of the box, down to its bottom.
        const QRectF note(box.left(), bottom + lineHeight(f) / 2, box.width(),
                          box.bottom() - bottom - lineHeight(f) / 2);
        p.drawText(note, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop,
                   text(core::overlapMessage(ws.strength->overlaps)));
    }
}

// The plastic block across the page below the drawing and the results: its heading, then the
// axes and moduli in one column and the shape factors in the next, in the results' largest
// font. Gives the height it took; nothing drawn without plastic properties.
double drawPlastic(QPainter &p, double left, double top, double width,
                   const assembly::Workspace &ws)
{
    // Works from the strength already held in the workspace. When there is no summary the height
    // is 0, and paintReport then adds no gap either.
    const std::optional<core::PlasticSummary> plastic = assembly::sectionPlastic(ws, ws.strength);
    if (!plastic)
        return 0;
    std::vector<Line> columns[2];
    const auto &rows = core::plasticRows();
    // The first six rows go to the left column and the rest to the right one.
    for (int i = 0; i < core::kPlasticRows; ++i)
        columns[i < 6 ? 0 : 1].push_back({QString::fromUtf8(rows[std::size_t(i)].caption),
                                          text(core::plasticText(*plastic, i)),
                                          QString::fromUtf8(rows[std::size_t(i)].unit)});
    const QFont f = font(8.5);
    QFont heading = f;
    heading.setBold(true);
    put(p, heading, left, top, QStringLiteral("Propiedades Plásticas"), Qt::AlignLeft, caption);
    const double linesTop = top + lineHeight(f) * 1.2;
    const ColumnWidths first = widthsOf(columns[0], f);
    const ColumnWidths second = widthsOf(columns[1], f);
    const double bottom = drawLines(p, columns[0], f, left, linesTop, first);
    // The second column follows the first, but starts no farther right than the middle of the
    // page.
    drawLines(p, columns[1], f, left + std::min(first.total() + gap, width / 2), linesTop, second);
    // Only the first column's end counts, so the second must not grow longer than it, or what
    // comes next would be drawn over its last lines.
    return bottom - top;
}

// The loads and their stresses below the plastic block, when the section has loads: the loads
// in one column, σ max and min with their points and the neutral axis in the next. Gives the
// height it took.
double drawLoads(QPainter &p, double left, double top, double width, const assembly::Workspace &ws)
{
    if (!ws.loads)
        return 0;
    const auto two = [](double v) { return text(assembly::twoDecimals(v)); };
    std::vector<Line> columns[2];
    columns[0] = {{QStringLiteral("N"), two(ws.loads->n), QStringLiteral("kN")},
                  {QStringLiteral("Mx"), two(ws.loads->mx), QStringLiteral("kN·m")},
                  {QStringLiteral("My"), two(ws.loads->my), QStringLiteral("kN·m")}};
    const assembly::StressesResult r = assembly::sectionStresses(ws);
    if (r.stresses) {
        const assembly::SectionStresses &s = *r.stresses;
        // The point goes into the unit's place, so that the stresses stay aligned at their right
        // edge and the points begin in line after them.
        const auto at = [&](core::Point q) {
            return QStringLiteral("MPa en (%1; %2) cm").arg(two(q.x), two(q.y));
        };
        columns[1]
            = {{QStringLiteral("σ máx."), two(s.extremes.sigmaMax), at(s.extremes.pointMax)},
               {QStringLiteral("σ mín."), two(s.extremes.sigmaMin), at(s.extremes.pointMin)}};
        if (s.axis)
            columns[1].push_back(
                {QStringLiteral("Eje neutro"),
                 text(assembly::neutralAxisEquation(*s.axis, s.plane.centroid)),
                 QStringLiteral("(desde G), %1°").arg(two(assembly::neutralAxisDegrees(*s.axis)))});
        else
            columns[1].push_back({QString::fromUtf8(assembly::kUniformStressText), {}, {}});
    } else {
        // The message has no value and so stands alone in the second column, beside the loads that
        // caused it.
        columns[1] = {{QString::fromUtf8(core::kOutOfRangeMessage), {}, {}}};
    }
    const QFont f = font(8.5);
    QFont heading = f;
    heading.setBold(true);
    put(p, heading, left, top, QStringLiteral("Cargas y Tensiones"), Qt::AlignLeft, caption);
    const double linesTop = top + lineHeight(f) * 1.2;
    const ColumnWidths first = widthsOf(columns[0], f);
    const ColumnWidths second = widthsOf(columns[1], f);
    const double bottom = drawLines(p, columns[0], f, left, linesTop, first);
    const double right = drawLines(
        p, columns[1], f, left + std::min(first.total() + gap, width / 3), linesTop, second);
    // The two columns can differ in length, for instance three loads beside a single message, so
    // the lower end counts.
    return std::max(bottom, right) - top;
}

// The component table: its headings, the rows and the totals, in the largest font that fits the
// width and the height given. Returns the height it took.
double drawTable(QPainter &p, double left, double top, double tableWidth, double most,
                 const assembly::Workspace &ws)
{
    // Row 0 is the headings and takes part in the measuring, so a column is never narrower than
    // its own title.
    std::vector<assembly::TableRow> rows {assembly::tableHeadings()};
    for (const assembly::TableRow &row : assembly::tableRows(ws.section))
        rows.push_back(row);
    // With only the headings present there is no totals row, and its first cell must not be
    // overwritten.
    if (rows.size() > 1)
        rows.back()[0] = "Totales:";
    constexpr int columns = assembly::kTableColumns;

    QFont f = font(8);
    std::array<double, columns> widths {};
    double total = 0;
    // Both conditions must hold, the summed column widths and the rows at 1.1 line heights each.
    // If neither size fits down to 3.5 points, that smallest font is used.
    for (double points = 8.0; points >= 3.5; points -= 0.25) {
        f = font(points);
        total = 0;
        for (int c = 0; c < columns; ++c) {
            // Cleared for every size, since otherwise the wider texts of the previous, larger font
            // would win the maximum and the table would never shrink.
            widths[std::size_t(c)] = 0;
            for (const assembly::TableRow &row : rows)
                widths[std::size_t(c)]
                    = std::max(widths[std::size_t(c)], width(f, text(row[std::size_t(c)])));
            widths[std::size_t(c)] += 2 * cellPadding;
            total += widths[std::size_t(c)];
        }
        if (total <= tableWidth && double(rows.size()) * lineHeight(f) * 1.1 <= most)
            break;
    }
    // The type's column takes what is left over.
    widths[columns - 1] += std::max(0.0, tableWidth - total);
    const double h = lineHeight(f) * 1.1;
    QFont bold = f;
    bold.setBold(true);

    double y = top;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const bool heading = r == 0;
        // The last row, except when it is also the first, which is the heading.
        const bool totals = r + 1 == rows.size() && r > 0;
        if (heading)
            p.fillRect(QRectF(left, y, tableWidth, h), QColor(225, 230, 240));
        else if (r % 2 == 0)
            p.fillRect(QRectF(left, y, tableWidth, h), QColor(245, 245, 245));
        // Drawn after the row's background and that of the row above, so neither covers the line.
        if (totals)
            hairline(p, QPointF(left, y), QPointF(left + tableWidth, y), ink, 10.0);
        double x = left;
        // Splits the extra tenth of a line evenly above and below the text.
        const double textTop = y + (h - lineHeight(f)) / 2;
        for (int c = 0; c < columns; ++c) {
            const QString cell = text(rows[r][std::size_t(c)]).trimmed();
            const QFont &cf = heading || totals || c == 0 ? bold : f;
            // The first and last columns hold texts and start at the left; those between are
            // numbers and end at the right, so that their digits line up.
            if (c == 0 || c == columns - 1)
                put(p, cf, x + cellPadding, textTop, cell);
            else
                put(p, cf, x + widths[std::size_t(c)] - cellPadding, textTop, cell, Qt::AlignRight);
            x += widths[std::size_t(c)];
        }
        y += h;
    }
    // Drawn after all rows, as the background of the row below the headings would otherwise cover
    // half of the line.
    hairline(p, QPointF(left, top + h), QPointF(left + tableWidth, top + h), ink, 10.0);
    hairline(p, QPointF(left, y), QPointF(left + tableWidth, y), ink, 10.0);
    return y - top;
}

// Called after a picture is finished, so the brush is switched off to leave only the border and
// not fill over the drawing.
void frameOf(QPainter &p, const QRectF &r)
{
    p.setPen(QPen(rule, 8.0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r);
}

} // namespace

// Shared by the page and the PDF's title property. A section without a file name gets the plain
// title, with no dash after it.
QString reportTitle(const ReportHeading &heading)
{
    const QString title = QString::fromUtf8(kReportTitle);
    return heading.fileName.isEmpty() ? title : title + QStringLiteral(" — ") + heading.fileName;
}

// Lays the page out from the top in twips, with the origin at the corner of the printable area.
// `y` is the top of the next block: each block drawn gives its height and moves it down. The
// foot's height is worked out before the table, because the table receives what remains between
// the blocks above and the pictures below.
void paintReport(QPainter &p, const QSizeF &page, const assembly::Workspace &ws,
                 const ReportHeading &heading)
{
    // Paired with the restore at the end, so the caller gets the painter back with its own pen,
    // font and render hints.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const double w = page.width();
    const double h = page.height();

    // Title and date.
    const QFont titleFont = font(14, true);
    const QFont small = font(8);
    const QFont captionFont = font(9, true);
    put(p, titleFont, 0, 0, reportTitle(heading));
    put(p, font(9), w, 60, heading.date, Qt::AlignRight);
    double y = lineHeight(titleFont) + 40;
    hairline(p, QPointF(0, y), QPointF(w, y), ink, 12.0);
    y += gap;

    // The drawing on the left, the results on the right.
    const double drawingWidth = w * 0.48;
    // Keeps the work table's proportions, so the picture fills its frame without empty bands: 4400
    // wide gives 3600 high.
    const double drawingHeight
        = drawingWidth * workTablePicture.height() / workTablePicture.width();
    put(p, captionFont, 0, y, QStringLiteral("Sección a escala"), Qt::AlignLeft, caption);
    const double figureTop = y + lineHeight(captionFont) + 40;
    const QRectF figure(0, figureTop, drawingWidth, drawingHeight);
    drawSectionFigure(p, figure, ws);
    frameOf(p, figure);
    double below = figure.bottom() + 60;
    // The section's scale is in picture twips, so it shrinks with the picture: 100 to the
    // centimetre on a figure 4400 wide instead of 8800 is 50 on the page.
    const double pageTwipsPerCm = ws.scale * figure.width() / workTablePicture.width();
    put(p, small, 0, below,
        QStringLiteral("Mesa de trabajo: alto %1 cm, ancho %2 cm")
            .arg(text(assembly::captionNumber(ws.workTableHeight)),
                 text(assembly::captionNumber(ws.workTableWidth))));
    drawScaleBar(p, small, drawingWidth * 0.62, below, pageTwipsPerCm);
    below += lineHeight(small);
    // Reaches from the top of the drawing's caption to the end of the line below the drawing, so
    // both halves of the page end at the same height.
    const QRectF results(drawingWidth + 2 * gap, y, w - drawingWidth - 2 * gap, below - y);
    drawResults(p, results, ws);
    y = below + gap;
    // The gap is added only when something was drawn; otherwise the next block moves up into the
    // place.
    if (const double plasticHeight = drawPlastic(p, 0, y, w, ws); plasticHeight > 0)
        y += plasticHeight + gap;
    if (const double loadsHeight = drawLoads(p, 0, y, w, ws); loadsHeight > 0)
        y += loadsHeight + gap;

    // The pictures at the foot, the table between.
    const double pictureWidth = (w - gap) / 2;
    const double pictureHeight = pictureWidth * chartPicture.height() / chartPicture.width();
    const double footHeight = lineHeight(captionFont) + 40 + pictureHeight + lineHeight(small);
    put(p, captionFont, 0, y, QStringLiteral("Tabla de componentes"), Qt::AlignLeft, caption);
    y += lineHeight(captionFont) + 40;
    // The height offered is what is left after the foot and one gap, and drawTable picks its font
    // by it.
    y += drawTable(p, 0, y, w, h - y - gap - footHeight, ws) + gap;
    // A short table lets the foot follow it closely; a long one cannot push it lower than
    // footHeight above the page's end.
    y = std::min(y, h - footHeight);

    const core::SectionResults &r = ws.results;
    put(p, captionFont, 0, y, QString::fromUtf8(assembly::kMohrCaption), Qt::AlignLeft, caption);
    put(p, captionFont, pictureWidth + gap, y,
        QStringLiteral("Momento de inercia según el ángulo θ"), Qt::AlignLeft, caption);
    const double picturesTop = y + lineHeight(captionFont) + 40;
    const QRectF mohr(0, picturesTop, pictureWidth, pictureHeight);
    const QRectF chart(pictureWidth + gap, picturesTop, pictureWidth, pictureHeight);
    {
        // The block ends the surface before anything else is drawn: while it lives the painter
        // works in the picture's twips, and the second picture and the frames need the page's
        // coordinates.
        PainterSurface surface(p, chartPicture, mohr);
        assembly::drawMohrCircle(surface,
                                 assembly::mohrCircle(r.inertiaXg, r.inertiaYg, r.productXgYg), 0);
    }
    {
        PainterSurface surface(p, chartPicture, chart);
        const core::ChartSamples samples
            = core::chartSamples(r.inertiaXg, r.inertiaYg, r.productXgYg);
        // The vertical scale comes from the largest moment of inertia, which is the highest value
        // the curves reach as the angle turns.
        assembly::drawAngleChart(surface, assembly::ChartView::Standard, samples,
                                 core::chartVerticalScale(r.principal.inertiaMax));
        // The angle axis the window shows above the chart.
        surface.line(500, 3500, 500 + 7800, 3500, assembly::Colour::rgb(1, 0, 0));
    }
    frameOf(p, mohr);
    frameOf(p, chart);
    const double legendTop = picturesTop + pictureHeight + 40;
    put(p, small, pictureWidth + gap, legendTop,
        QStringLiteral("θ de 0° a 360°: en negro J(θ), en rojo J(θ + 90°)"));
    p.restore();
}

bool writeReportPdf(const QString &path, const assembly::Workspace &ws,
                    const ReportHeading &heading)
{
    // Made in memory, then written whole: the old file stays as it was unless all of it is on disk.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly))
        return false;
    {
        // The inner block destroys the painter and then the writer before `bytes` is used, so the
        // PDF is complete by then. Both depend on the buffer, which is declared outside and
        // outlives them.
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageOrientation(QPageLayout::Portrait);
        const double m = platform::kOnePageMarginMillimetres;
        writer.setPageMargins(QMarginsF(m, m, m, m), QPageLayout::Millimeter);
        writer.setTitle(reportTitle(heading));
        writer.setCreator(QStringLiteral("Sorvelia"));
        QPainter painter;
        // A failure here or at end() returns before the file at `path` has been touched.
        if (!painter.begin(&writer))
            return false;
        const int resolution = writer.resolution();
        // The area inside the margins, in device dots. Only its size is passed on, because the
        // painter's origin is already at its corner.
        const QRect paint = writer.pageLayout().paintRectPixels(resolution);
        // Lets paintReport work in twips at any resolution: with 1200 dots to the inch the factor
        // is 0.8333, and 9000 dots become 10800 twips.
        const double scale = resolution / 1440.0;
        painter.scale(scale, scale);
        paintReport(painter, QSizeF(paint.width() / scale, paint.height() / scale), ws, heading);
        if (!painter.end())
            return false;
    }
    return platform::writeWholeFile(path, bytes);
}

// Paints the same page as the PDF. The function handed over holds the workspace and the heading by
// reference, so it must not be run after this call has returned.
bool printReport(platform::Printer &printer, const assembly::Workspace &ws,
                 const ReportHeading &heading)
{
    return printer.printPage([&ws, &heading](QPainter &painter, const QSizeF &page) {
        paintReport(painter, page, ws, heading);
    });
}

} // namespace sorvelia::print
