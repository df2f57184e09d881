// SPDX-License-Identifier: GPL-3.0-or-later
#include "TypedSection.h"
#include "assembly/ResultsTable.h"
#include "platform/Twips.h"
#include "platform/WindowZoom.h"

#include <QHash>
#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>

// The component table as the student reads it: the design's columns only, each heading and each
// text whole, at the design's zoom and zoomed.
namespace sorvelia::ui::testing {
namespace {

// The colour most of a strip of a picture has.
QRgb ground(const QImage &picture, const QRect &strip)
{
    QHash<QRgb, int> counts;
    const QRect within = strip.intersected(picture.rect());
    for (int y = within.top(); y <= within.bottom(); ++y) {
        for (int x = within.left(); x <= within.right(); ++x)
            ++counts[picture.pixel(x, y)];
    }
    QRgb most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > counts.value(most, -1))
            most = it.key();
    }
    return most;
}

// How wide the black text on a strip's ground is, from its first column of ink to its last: ink
// is darker than halfway.
int inkWidth(const QImage &picture, const QRect &strip, QRgb background)
{
    int first = -1;
    int last = -1;
    const int threshold = qGray(background) / 2;
    const QRect within = strip.intersected(picture.rect());
    for (int x = within.left(); x <= within.right(); ++x) {
        for (int y = within.top(); y <= within.bottom(); ++y) {
            if (qGray(picture.pixel(x, y)) < threshold) {
                first = first < 0 ? x : first;
                last = x;
                break;
            }
        }
    }
    return first < 0 ? 0 : last - first + 1;
}

class ComponentTableTest : public TypedSection, public ::testing::WithParamInterface<double>
{
protected:
    void SetUp() override
    {
        TypedSection::SetUp();
        window();
        acceptSize(QStringLiteral("30"), QStringLiteral("30"));
        rectangle(QStringLiteral("8"), QStringLiteral("2"), QStringLiteral("2"),
                  QStringLiteral("3"), false);
        profile(2, QStringLiteral("200"), QStringLiteral("12"), QStringLiteral("10"),
                QStringLiteral("Text13"), QStringLiteral("Text14"), QStringLiteral("Text12"),
                QStringLiteral("Command3D5"));
        platform::setWindowsZoom(GetParam());
        click(QStringLiteral("Command3D10(0)"));
        // As the event loop does before it paints the table.
        QCoreApplication::processEvents();
    }
    void TearDown() override { platform::setWindowsZoom(1.0); }

    QTableWidget *table() { return find<platform::Grid>(QStringLiteral("Grid1"))->table(); }
    QHeaderView *headings() { return table()->horizontalHeader(); }

    int headingNeeds(const QString &text)
    {
        QHeaderView *h = headings();
        return h->fontMetrics().horizontalAdvance(text)
            + 2 * h->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h);
    }
    int cellNeeds(const QString &text)
    {
        QTableWidget *t = table();
        return t->fontMetrics().horizontalAdvance(text)
            + 2 * (t->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, t) + 1);
    }
};

TEST_P(ComponentTableTest, ShowsOnlyTheDesignsColumns)
{
    QStringList shown;
    for (int section = 0; section < headings()->count(); ++section) {
        if (!headings()->isSectionHidden(section))
            shown << headings()->model()->headerData(section, Qt::Horizontal).toString();
    }
    QStringList design;
    for (int col = 1; col < assembly::kTableColumns; ++col)
        design << QString::fromStdString(assembly::tableHeadings()[std::size_t(col)]);
    EXPECT_EQ(shown, design);

    // Out of reach of the keys and of the scroll bar: "Tipo:" is the last column.
    find<platform::Grid>(QStringLiteral("Grid1"))->setCurrentCell(1, 12);
    QTest::keyClick(table(), Qt::Key_Right);
    EXPECT_EQ(table()->currentColumn(), 11);
    table()->horizontalScrollBar()->setValue(table()->horizontalScrollBar()->maximum());
    EXPECT_EQ(headings()->sectionViewportPosition(11) + headings()->sectionSize(11),
              table()->viewport()->width());
}

TEST_P(ComponentTableTest, EveryHeadingAndTextIsWholeInColumnsNoNarrowerThanTheDesigns)
{
    for (int col = 1; col < assembly::kTableColumns; ++col) {
        const QString heading = headings()->model()->headerData(col - 1, Qt::Horizontal).toString();
        SCOPED_TRACE(heading.toStdString());
        const int width = headings()->sectionSize(col - 1);
        EXPECT_GE(width, platform::pixelsFromTwips(assembly::tableColumnWidth(col)));
        EXPECT_GE(width, headingNeeds(heading));
        for (int row = 0; row < 3; ++row) {
            const QTableWidgetItem *cell = table()->item(row, col - 1);
            ASSERT_NE(cell, nullptr);
            EXPECT_GE(width, cellNeeds(cell->text())) << cell->text().toStdString();
        }
    }
    QHeaderView *labels = table()->verticalHeader();
    EXPECT_GE(labels->width(), headingNeeds(QStringLiteral("Area: 2")));
}

// The last heading in view at the start reads whole wherever its column leaves room for it.
TEST_P(ComponentTableTest, AHeadingPartlyInViewReadsFromItsStart)
{
    ASSERT_EQ(table()->horizontalScrollBar()->value(), 0);
    QHeaderView *h = headings();
    const QImage picture = h->viewport()->grab().toImage();
    ASSERT_EQ(picture.size(), h->viewport()->size());
    int checked = 0;
    for (int section = 0; section < h->count(); ++section) {
        const int left = h->sectionViewportPosition(section);
        if (h->isSectionHidden(section) || left >= picture.width())
            continue;
        const QString heading = h->model()->headerData(section, Qt::Horizontal).toString();
        const int room = std::min(left + h->sectionSize(section), picture.width()) - left;
        if (room < headingNeeds(heading))
            continue;
        // The header's own lines between sections are not ink: only the inside is looked at.
        const QRect inside(left + 1, 0, room - 2, picture.height());
        const QRgb background = ground(picture, inside);
        QImage alone(headingNeeds(heading) * 2, picture.height(), QImage::Format_RGB32);
        alone.fill(background);
        {
            QPainter painter(&alone);
            painter.setFont(h->font());
            painter.setPen(Qt::black);
            painter.drawText(alone.rect(), Qt::AlignCenter, heading);
        }
        // Within the antialiasing of its two ends.
        EXPECT_GE(inkWidth(picture, inside, background),
                  inkWidth(alone, alone.rect(), background) - 2)
            << heading.toStdString();
        ++checked;
    }
    EXPECT_GE(checked, 10);
}

INSTANTIATE_TEST_SUITE_P(Zooms, ComponentTableTest, ::testing::Values(1.0, 1.73),
                         [](const auto &info) {
                             return "Zoom" + std::to_string(int(std::lround(info.param * 100)));
                         });

} // namespace
} // namespace sorvelia::ui::testing
