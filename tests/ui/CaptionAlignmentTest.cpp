// SPDX-License-Identifier: GPL-3.0-or-later
#include "UiFixture.h"
#include "assembly/PracticeCheck.h"
#include "core/PlasticProperties.h"
#include "core/StrengthProperties.h"
#include "platform/Twips.h"
#include "platform/WindowZoom.h"
#include "ui/Controls.h"

#include <QHash>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QTextDocumentFragment>
#include <functional>
#include <optional>

// Every caption beside a box stands level with it, at the design's zoom and zoomed: what the
// student sees is measured, the ink of each caption line in the panel's picture against the
// place the same text would take centred on its box.
namespace sorvelia::ui::testing {
namespace {

// Checks that each listed caption stands level with its box by measuring pixels, not widget
// geometry alone. A table of panel cases supplies pairs of caption line and box name, and every
// case runs at two zooms. The test shows the panel, grabs it as a picture, cuts out the ink of one
// caption line and draws the same text into a second image, centred. Comparing the two inks
// cancels out the shape of the letters, so "Area:" and "Imáx:" can be judged by one rule. The zoom
// is set through a free function and not on the window, so the fixture puts it back after each
// test.
struct CaptionRow
{
    QString caption; // one line of a label, as it reads
    // The object name the box is looked up by, either a design name such as Text13 or one put
    // together from a table, such as practiceAnswer(key).
    QString box;
};

struct PanelCase
{
    // First half of the test's name, so it may hold only what GoogleTest accepts there: letters,
    // digits and underscores. It must also be unique, because several cases share one panel.
    const char *name;
    const char *panel;
    // The section button that shows the panel, after the work table's size is accepted; -1 for
    // a panel that is shown as it is.
    int kind;
    // A function and not a list, so that the rows taken from the core and assembly tables are read
    // when the test runs and not while the static array is being built.
    std::function<QList<CaptionRow>()> rows;
};

// GoogleTest finds this by argument lookup when it reports a parameter; without it a failure would
// show the raw bytes of the struct.
void PrintTo(const PanelCase &c, std::ostream *out)
{
    *out << c.name;
}

QList<CaptionRow> resultRows(const char *area, const char *x, const char *y)
{
    // The captions must match the labels to the character: the X one ends in a dot after the g,
    // the Y one does not.
    return {{QStringLiteral("Area:"), QLatin1String(area)},
            {QStringLiteral("-X-(c.d.g.)"), QLatin1String(x)},
            {QStringLiteral("-Y-(c.d.g)"), QLatin1String(y)}};
}

std::function<QList<CaptionRow>()> rows(QList<CaptionRow> own, QList<CaptionRow> results = {})
{
    // Both lists are captured by value because the function outlives the call that made it. The
    // panel's own rows come first, and a panel without result boxes leaves the second list empty.
    return [own, results] { return own + results; };
}

struct Ink
{
    int top = 0, bottom = 0, left = 0, right = 0; // inclusive, in pixels
    // The bounds are inclusive, hence the added one: ink in rows 4 to 7 covers the span from 4.0
    // to 8.0, and (4 + 7 + 1) / 2 gives its middle, 6.0.
    double middle() const { return (top + bottom + 1) / 2.0; }
};

// The ink of the text in a part of a picture: the pixels that stand out from the background
// by more than half of what the text's colour does.
std::optional<Ink> inkIn(const QImage &picture, const QRect &area, const QColor &background,
                         const QColor &text)
{
    // With text of grey 0 on a background of grey 200 the threshold is 100, so the faint edge
    // pixels of smoothed letters are left out. The panel's picture and the drawn one go through
    // the same test, so both lose the same kind of edge.
    const int threshold = std::abs(qGray(text.rgb()) - qGray(background.rgb())) / 2;
    // Stays empty until a pixel qualifies, which lets the caller tell an area without text from
    // ink at the corner.
    std::optional<Ink> ink;
    // Keeps pixel() inside the picture; an area wholly outside gives an empty rectangle and the
    // loops do not run.
    const QRect within = area.intersected(picture.rect());
    for (int y = within.top(); y <= within.bottom(); ++y) {
        for (int x = within.left(); x <= within.right(); ++x) {
            if (std::abs(qGray(picture.pixel(x, y)) - qGray(background.rgb())) <= threshold)
                continue;
            // The first pixel sets all four bounds. Starting from the zeros of a default Ink would
            // stretch the box to the picture's corner.
            if (!ink) {
                ink = Ink {y, y, x, x};
                continue;
            }
            ink->top = std::min(ink->top, y);
            ink->bottom = std::max(ink->bottom, y);
            ink->left = std::min(ink->left, x);
            ink->right = std::max(ink->right, x);
        }
    }
    return ink;
}

// The colour most of an area has.
QColor commonColour(const QImage &picture, const QRect &area)
{
    // Letters cover less of a label than the space around them, so the most frequent exact colour
    // is taken as the background.
    QHash<QRgb, int> counts;
    const QRect within = area.intersected(picture.rect());
    for (int y = within.top(); y <= within.bottom(); ++y) {
        for (int x = within.left(); x <= within.right(); ++x)
            ++counts[picture.pixel(x, y)];
    }
    QRgb best = 0;
    // Below any real count, so the first colour met is accepted. Equal counts are settled by the
    // hash's order, and an empty area leaves black.
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            best = it.key();
            most = it.value();
        }
    }
    return QColor::fromRgb(best);
}

// The lines a label reads, rich text taken as it shows.
QStringList shownLines(const QLabel *label)
{
    // An AutoText label decides by mightBeRichText how to show its text, so the same question is
    // asked here.
    const bool rich = label->textFormat() == Qt::RichText
        || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
    // The conversion turns line breaks and paragraphs of the markup into newlines, which the split
    // below relies on.
    const QString plain
        = rich ? QTextDocumentFragment::fromHtml(label->text()).toPlainText() : label->text();
    QStringList lines;
    // Empty lines are kept, so the size of the result is the number of lines shown. The trimming
    // lets padded captions match.
    for (const QString &line : plain.split(QLatin1Char('\n')))
        lines.append(line.trimmed());
    return lines;
}

class CaptionAlignment : public UiFixture,
                         public ::testing::WithParamInterface<std::tuple<PanelCase, double>>
{
protected:
    // Runs after a failed ASSERT too, so a test that stops halfway does not leave its zoom to the
    // next one.
    void TearDown() override { platform::setWindowsZoom(1.0); }

    QWidget *showPanel(const PanelCase &c)
    {
        // The section buttons are pressed after a 30 by 30 table has been accepted. The kind also
        // tells apart cases on one panel: 12 and 18 both show Panel3D9 but expect different
        // captions.
        if (c.kind >= 0) {
            acceptSize(QStringLiteral("30"), QStringLiteral("30"));
            click(indexedName(QStringLiteral("Command3D1"), c.kind));
        }
        QWidget *panel = find(QLatin1String(c.panel));
        // Panels with kind -1 have had no button pressed for them, so they are shown directly.
        panel->show();
        return panel;
    }

    // The label among the panel's shown ones that has the line.
    QLabel *labelWith(QWidget *panel, const QString &line)
    {
        // Visibility is asked relative to the panel, so a label hidden inside it is passed over
        // whatever the state of the panel's parents. Whole lines are compared, not parts of them,
        // and the first match wins.
        for (QLabel *label : panel->findChildren<QLabel *>()) {
            if (label->isVisibleTo(panel) && shownLines(label).contains(line.trimmed()))
                return label;
        }
        return nullptr;
    }
};

TEST_P(CaptionAlignment, EveryCaptionLineIsLevelWithTheBoxItNames)
{
    const auto &[c, zoom] = GetParam();
    window();
    platform::setWindowsZoom(zoom);
    // If the zoom were not taken as given, the test would measure another scale than the one in
    // its name.
    ASSERT_DOUBLE_EQ(platform::zoom(), zoom);
    QWidget *panel = showPanel(c);
    const QImage picture = panel->grab().toImage();
    // Widget rectangles are used below as pixel positions in the picture, which holds only when
    // the two sizes agree.
    ASSERT_EQ(picture.size(), panel->size()) << "one pixel of the picture per logical pixel";

    const QList<CaptionRow> captionRows = c.rows();
    // With no rows the loop would pass without having measured anything.
    ASSERT_FALSE(captionRows.isEmpty());
    for (const CaptionRow &row : captionRows) {
        SCOPED_TRACE(row.caption.toStdString() + " beside " + row.box.toStdString());
        QLabel *label = labelWith(panel, row.caption);
        ASSERT_NE(label, nullptr);
        auto *box = find(row.box);
        ASSERT_NE(box, nullptr);
        ASSERT_TRUE(box->isVisibleTo(panel));
        // Boxes and labels may have different parents, so both are mapped to the panel, whose top
        // left corner is the picture's origin.
        const QRect boxRect(box->mapTo(panel, QPoint(0, 0)), box->size());
        const QRect labelRect(label->mapTo(panel, QPoint(0, 0)), label->size());

        // Where the label's other lines are beside other boxes, this line's ink is looked for
        // nearer to its own box than to theirs.
        QRect searched = labelRect;
        const QStringList lines = shownLines(label);
        if (lines.size() > 1) {
            for (const CaptionRow &other : captionRows) {
                // A row for the same box, or one whose caption this label does not carry, sets no
                // border for the search.
                if (other.box == row.box || !lines.contains(other.caption.trimmed()))
                    continue;
                auto *otherBox = find(other.box);
                const int otherMiddle
                    = otherBox->mapTo(panel, QPoint(0, otherBox->height() / 2)).y();
                // The border lies halfway between the two boxes. With this box's middle at 50 and
                // the other's at 70 it is 60, and the other box is below, so the search ends at
                // 60. With several neighbours the max and min keep the nearest border.
                const int between = (otherMiddle + boxRect.center().y()) / 2;
                if (otherMiddle < boxRect.center().y())
                    searched.setTop(std::max(searched.top(), between));
                else
                    searched.setBottom(std::min(searched.bottom(), between));
            }
        }

        // Taken from the picture and not from the palette, so that a label which paints no
        // background of its own gives the colour seen behind it. The whole label is counted, not
        // just the narrowed strip.
        const QColor background = commonColour(picture, labelRect);
        const QColor text = label->palette().color(label->foregroundRole());
        const std::optional<Ink> shown = inkIn(picture, searched, background, text);
        ASSERT_TRUE(shown.has_value()) << "no caption beside the box";

        // The same line centred on a box of the label's width, in the label's font.
        const int height = 4 * label->fontMetrics().height();
        // As wide as the label, so a wrapped caption breaks at the same width, and four line
        // heights tall to leave room for the wrapped lines.
        QImage centred(label->width(), height, QImage::Format_RGB32);
        centred.fill(background);
        {
            // The painter lives in its own block so that it has finished with the image before the
            // ink is read from it.
            QPainter painter(&centred);
            painter.setFont(label->font());
            painter.setPen(text);
            // Wrapping is copied from the label only where the caption is its whole text; one line
            // out of several is drawn unbroken.
            const int wrap = lines.size() == 1 && label->wordWrap() ? Qt::TextWordWrap : 0;
            painter.drawText(QRect(0, 0, label->width(), height),
                             int(Qt::AlignLeft | Qt::AlignVCenter) | wrap, row.caption);
        }
        const std::optional<Ink> expected = inkIn(centred, centred.rect(), background, text);
        ASSERT_TRUE(expected.has_value());

        // The whole line and nothing else: neither cut nor mixed with its neighbour's.
        EXPECT_NEAR(shown->bottom - shown->top, expected->bottom - expected->top, 1);
        // The drawn image starts at column 0 while the panel's ink is counted from the panel's
        // edge, so the label's left is taken off first.
        EXPECT_NEAR(shown->left - labelRect.left(), expected->left, 1);
        EXPECT_NEAR(shown->right - labelRect.left(), expected->right, 1);
        // Level with the box: the line's middle where the box's is.
        const double lineMiddle = shown->middle() - (expected->middle() - height / 2.0);
        // Computed in halves and not with center(), which rounds to a whole pixel: a box at 90
        // with height 21 has its middle at 100.5.
        const double boxMiddle = boxRect.top() + boxRect.height() / 2.0;
        EXPECT_NEAR(lineMiddle, boxMiddle, 1.0);
    }
}

// Follows the core tables, so a property added there is measured without a change here. Its box
// must be named after the row with Box appended.
QList<CaptionRow> propertiesRows()
{
    QList<CaptionRow> rows;
    for (const core::PropertyRow &row : core::propertyRows())
        rows.append(
            {QString::fromUtf8(row.caption), QLatin1String(row.name) + QStringLiteral("Box")});
    for (const core::PropertyRow &row : core::plasticRows())
        rows.append(
            {QString::fromUtf8(row.caption), QLatin1String(row.name) + QStringLiteral("Box")});
    return rows;
}

QList<CaptionRow> practiceRows()
{
    QList<CaptionRow> rows;
    // The colon is added here because the label on the panel carries it and the table's text does
    // not. The key, not the label, names the answer box.
    for (const assembly::PracticeQuantity &q : assembly::practiceQuantities())
        rows.append({QString::fromUtf8(q.label) + QLatin1Char(':'),
                     QStringLiteral("practiceAnswer(%1)").arg(QLatin1String(q.key))});
    return rows;
}

// Each entry runs once per zoom. Captions are matched as whole lines, so their uneven spelling
// matters: "Med.Ala Mayor" has no space after the dot and "Med. Ala Menor" has one.
const PanelCase panelCases[] = {
    {"Ipn", "Panel3D7", 2,
     rows({{QStringLiteral("Número:"), QStringLiteral("Text13")}},
          resultRows("Text30", "Text31", "Text32"))},
    {"Upn", "Panel3D8", 4,
     rows({{QStringLiteral("Número:"), QStringLiteral("Text16")}},
          resultRows("Text33", "Text34", "Text35"))},
    {"WideFlange", "Panel3D4", 14,
     rows({{QStringLiteral("Número:"), QStringLiteral("Text21")}},
          resultRows("Text5", "Text6", "Text7"))},
    {"EqualAngle", "Panel3D9", 12,
     rows({{QStringLiteral("Angulo Nro.:"), QStringLiteral("Text20")}},
          resultRows("Text36", "Text37", "Text38"))},
    {"UnequalAngle", "Panel3D9", 18,
     rows({{QStringLiteral("Med.Ala Mayor"), QStringLiteral("Text20")},
           {QStringLiteral("Med. Ala Menor"), QStringLiteral("Text60")}},
          resultRows("Text36", "Text37", "Text38"))},
    {"T", "Panel3D9", 26, rows({{QStringLiteral("Perfil T N°:"), QStringLiteral("Text20")}})},
    {"Z", "Panel3D9", 30, rows({{QStringLiteral("Perfil Z N°:"), QStringLiteral("Text20")}})},
    {"Rectangle", "Panel3D6", 6,
     rows({{QStringLiteral("Lado Mayor:"), QStringLiteral("Text11")},
           {QStringLiteral("Lado Menor:"), QStringLiteral("Text39")}},
          resultRows("Text27", "Text28", "Text29"))},
    {"Circle", "Panel3D15", 0,
     rows({{QStringLiteral("Radio"), QStringLiteral("Text57")}},
          resultRows("Text55", "Text54", "Text53"))},
    {"Scale", "Panel3D3", -1,
     rows({{QStringLiteral("Alto Máximo:"), QStringLiteral("Text1")},
           {QStringLiteral("Ancho Máximo:"), QStringLiteral("Text2")}})},
    {"WorkTablePointer", "Panel3D2", -1,
     rows({{QStringLiteral("X="), QStringLiteral("Text44")},
           {QStringLiteral("Y="), QStringLiteral("Text43")}})},
    {"Results", "Panel3D10", -1,
     rows({{QStringLiteral("IGx-x:"), QStringLiteral("Text48")},
           {QStringLiteral("IGy-y:"), QStringLiteral("Text47")},
           {QStringLiteral("Ixgyg:"), QStringLiteral("Text45")},
           {QStringLiteral("Imáx:"), QStringLiteral("Text24")},
           {QStringLiteral("Imin.:"), QStringLiteral("Text25")}})},
    {"Measuring", "Panel3D17", -1,
     rows({{QStringLiteral("X1"), QStringLiteral("Text71")},
           {QStringLiteral("Y1"), QStringLiteral("Text72")},
           {QStringLiteral("X2"), QStringLiteral("Text74")},
           {QStringLiteral("Y2"), QStringLiteral("Text73")},
           {QStringLiteral("X3"), QStringLiteral("Text76")},
           {QStringLiteral("Y3"), QStringLiteral("Text75")},
           {QStringLiteral("Longitud"), QStringLiteral("Text77")},
           {QStringLiteral("Angulo:"), QStringLiteral("Text78")}})},
    {"Properties", "propertiesPanel", -1, propertiesRows},
    {"Practice", "practicePanel", -1, practiceRows},
};

INSTANTIATE_TEST_SUITE_P(Panels, CaptionAlignment,
                         ::testing::Combine(::testing::ValuesIn(panelCases),
                                            ::testing::Values(1.0, 1.73)),
                         [](const auto &info) {
                             const double zoom = std::get<1>(info.param);
                             // Test names allow no decimal point, so 1.73 becomes Zoom173.
                             // Rounding guards against a product that falls just below the whole
                             // number, which truncation would turn into 172.
                             return std::string(std::get<0>(info.param).name) + "_Zoom"
                                 + std::to_string(int(std::lround(zoom * 100)));
                         });

} // namespace
} // namespace sorvelia::ui::testing
