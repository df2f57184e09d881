// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Grid.h"

#include "platform/Twips.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionHeader>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

namespace sorvelia::platform {

namespace {

// Presents a QTableWidget and its two headers as one grid whose headings are row 0 and column 0,
// so cell calls shift indexes by one on the way to the table. Signals from the table and its
// headers are shifted back before they go out, and an event filter reports key presses and paints
// the corner, whose text has no table item. Sizes are remembered in twips as they are applied, so
// that a zoom event can place them again. The current cell is kept here too, since the table has
// no index for a heading.
constexpr Qt::ItemFlags cellFlags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;

QEvent::Type fitColsEvent()
{
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

// The item belongs to the table once it is set there; the flags leave out editing.
QTableWidgetItem *makeItem(const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    item->setFlags(cellFlags);
    return item;
}

class FittingTable : public QTableWidget
{
public:
    using QTableWidget::QTableWidget;

    // The width one cell's text needs, measured as the table's own column fitting measures it,
    // one cell instead of the whole column.
    int cellWidthHint(int row, int col) const
    {
        const QModelIndex index = model()->index(row, col);
        QStyleOptionViewItem option;
        initViewItemOption(&option);
        const int hint = itemDelegateForIndex(index)->sizeHint(option, index).width();
        return showGrid() ? hint + 1 : hint;
    }
};

} // namespace

Grid::Grid(QWidget *parent) : QWidget(parent), table_(new FittingTable(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(table_);
    setFocusProxy(table_);

    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setSelectionBehavior(QAbstractItemView::SelectItems);
    table_->setCornerButtonEnabled(false);
    table_->setWordWrap(false);
    for (QHeaderView *header : {table_->horizontalHeader(), table_->verticalHeader()}) {
        header->setSectionResizeMode(QHeaderView::Fixed);
        // The design's rows are lower than the font would suggest (250 twips).
        header->setMinimumSectionSize(1);
        header->setHighlightSections(false);
    }
    // A heading click must not move the current cell, as selecting the column would.
    disconnect(table_->horizontalHeader(), &QHeaderView::sectionPressed, table_,
               &QTableView::selectColumn);
    disconnect(table_->verticalHeader(), &QHeaderView::sectionPressed, table_,
               &QTableView::selectRow);

    connect(table_, &QTableWidget::cellClicked, this, [this](int row, int col) {
        currentRow_ = row + 1;
        currentCol_ = col + 1;
        emit clicked(row + 1, col + 1);
    });
    connect(table_, &QTableWidget::cellDoubleClicked, this, [this](int row, int col) {
        currentRow_ = row + 1;
        currentCol_ = col + 1;
        emit doubleClicked(row + 1, col + 1);
    });
    connect(table_->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int col) { emit clicked(0, col + 1); });
    connect(table_->horizontalHeader(), &QHeaderView::sectionDoubleClicked, this,
            [this](int col) { emit doubleClicked(0, col + 1); });
    connect(table_->verticalHeader(), &QHeaderView::sectionClicked, this,
            [this](int row) { emit clicked(row + 1, 0); });
    connect(table_->verticalHeader(), &QHeaderView::sectionDoubleClicked, this,
            [this](int row) { emit doubleClicked(row + 1, 0); });

    designRowPixels_ = table_->verticalHeader()->defaultSectionSize();
    designColPixels_ = table_->horizontalHeader()->defaultSectionSize();

    table_->installEventFilter(this);
    if (auto *corner = table_->findChild<QAbstractButton *>())
        corner->installEventFilter(this);
}

int Grid::rows() const
{
    return table_->rowCount() + 1;
}

void Grid::setRows(int rows)
{
    const int before = table_->rowCount();
    table_->setRowCount(std::max(0, rows - 1));
    giveHeadingsItems();
    // The rows gone take their texts' widths with them.
    if (fitTexts_ && table_->rowCount() < before)
        measureAll();
}

int Grid::cols() const
{
    return table_->columnCount() + 1;
}

void Grid::setCols(int cols)
{
    table_->setColumnCount(std::max(0, cols - 1));
    giveHeadingsItems();
}

void Grid::giveHeadingsItems()
{
    // A heading without an item shows its number, which the design's grids never show.
    for (int col = 0; col < table_->columnCount(); ++col) {
        if (!table_->horizontalHeaderItem(col))
            table_->setHorizontalHeaderItem(col, makeItem(QString()));
    }
    for (int row = 0; row < table_->rowCount(); ++row) {
        if (!table_->verticalHeaderItem(row))
            table_->setVerticalHeaderItem(row, makeItem(QString()));
    }
}

bool Grid::contains(int row, int col) const
{
    return row >= 0 && col >= 0 && row < rows() && col < cols();
}

QString Grid::text(int row, int col) const
{
    if (!contains(row, col))
        return {};
    const QTableWidgetItem *item = nullptr;
    if (row == 0 && col == 0)
        return cornerText_;
    if (row == 0)
        item = table_->horizontalHeaderItem(col - 1);
    else if (col == 0)
        item = table_->verticalHeaderItem(row - 1);
    else
        item = table_->item(row - 1, col - 1);
    return item ? item->text() : QString();
}

void Grid::setText(int row, int col, const QString &text)
{
    if (!contains(row, col))
        return;
    if (row == 0 && col == 0) {
        cornerText_ = text;
        if (auto *corner = table_->findChild<QAbstractButton *>())
            corner->update();
        return;
    }
    QTableWidgetItem *item = nullptr;
    if (row == 0)
        item = table_->horizontalHeaderItem(col - 1);
    else if (col == 0)
        item = table_->verticalHeaderItem(row - 1);
    else
        item = table_->item(row - 1, col - 1);
    if (item) {
        if (item->text() == text)
            return;
        item->setText(text);
    } else if (row == 0) {
        table_->setHorizontalHeaderItem(col - 1, makeItem(text));
    } else if (col == 0) {
        table_->setVerticalHeaderItem(row - 1, makeItem(text));
    } else {
        table_->setItem(row - 1, col - 1, makeItem(text));
    }
    if (fitTexts_)
        fitLater(row, col);
}

void Grid::fitLater(int row, int col)
{
    // A table is written a row at a time: its cells are measured when the writing is done,
    // before the repaint that shows it.
    if (changedCells_.isEmpty())
        QCoreApplication::postEvent(this, new QEvent(fitColsEvent()), Qt::HighEventPriority);
    changedCells_[col].insert(row);
}

void Grid::fitChangedCols() const
{
    const QHash<int, QSet<int>> changed = std::exchange(changedCells_, {});
    for (auto it = changed.cbegin(); it != changed.cend(); ++it) {
        const int col = it.key();
        if (col >= 1) {
            for (int row : it.value())
                measureCell(row, col);
        }
        placeCol(col);
    }
}

void Grid::measureCell(int row, int col) const
{
    if (row < 1 || col < 1)
        return;
    const QTableWidgetItem *item = table_->item(row - 1, col - 1);
    if (item && !item->text().isEmpty())
        cellWidths_[col].insert(
            row, static_cast<FittingTable *>(table_)->cellWidthHint(row - 1, col - 1));
    else
        cellWidths_[col].remove(row);
}

void Grid::clearTexts()
{
    cornerText_.clear();
    for (int row = 0; row < rows(); ++row) {
        for (int col = 0; col < cols(); ++col) {
            // Data cells without an item are already empty and get none, but headings go through
            // setText() so that an empty item hides the default number.
            if (row == 0 || col == 0 || table_->item(row - 1, col - 1))
                setText(row, col, QString());
        }
    }
}

int Grid::colWidth(int col) const
{
    fitChangedCols();
    if (col == 0)
        return twipsFromPixels(table_->verticalHeader()->width());
    return twipsFromPixels(table_->columnWidth(col - 1));
}

void Grid::setColWidth(int col, int twips)
{
    if (!contains(0, col))
        return;
    colTwips_.insert(col, twips);
    if (fitTexts_)
        fitLater(0, col);
    else
        placeCol(col);
}

void Grid::setColsFitTexts(bool fit)
{
    fitTexts_ = fit;
    measureAll();
}

void Grid::measureAll() const
{
    changedCells_.clear();
    cellWidths_.clear();
    for (int col = 0; col < cols(); ++col) {
        if (fitTexts_) {
            for (int row = 1; row < rows(); ++row)
                measureCell(row, col);
        }
        placeCol(col);
    }
}

void Grid::setColHidden(int col, bool hidden)
{
    if (col < 1 || !contains(0, col))
        return;
    table_->setColumnHidden(col - 1, hidden);
    if (!hidden)
        placeCol(col);
}

bool Grid::isColHidden(int col) const
{
    return col >= 1 && contains(0, col) && table_->isColumnHidden(col - 1);
}

void Grid::placeCol(int col) const
{
    const auto twips = colTwips_.constFind(col);
    int pixels = twips == colTwips_.cend() ? -1 : pixelsFromTwips(*twips);
    if (fitTexts_ && !isColHidden(col))
        pixels = std::max(pixels, pixelsTextsNeed(col));
    // Neither set nor fitted: the table's own width stands.
    if (pixels < 0)
        return;
    if (col == 0)
        table_->verticalHeader()->setFixedWidth(pixels);
    else
        table_->setColumnWidth(col - 1, pixels);
}

int Grid::pixelsTextsNeed(int col) const
{
    // Measured as the table measures them, in its fonts, margins and grid line.
    if (col == 0)
        return table_->verticalHeader()->sizeHint().width();
    int pixels = table_->horizontalHeader()->sectionSizeHint(col - 1);
    for (int cell : cellWidths_.value(col))
        pixels = std::max(pixels, cell);
    return pixels;
}

int Grid::rowHeight(int row) const
{
    if (row == 0)
        return twipsFromPixels(table_->horizontalHeader()->height());
    return twipsFromPixels(table_->rowHeight(row - 1));
}

void Grid::setRowHeight(int row, int twips)
{
    // Column 0 exists in any grid, so this tests the row alone.
    if (!contains(row, 0))
        return;
    rowTwips_.insert(row, twips);
    const int pixels = pixelsFromTwips(twips);
    if (row == 0)
        table_->horizontalHeader()->setFixedHeight(pixels);
    else
        table_->setRowHeight(row - 1, pixels);
}

void Grid::setCurrentCell(int row, int col)
{
    if (!contains(row, col))
        return;
    currentRow_ = row;
    currentCol_ = col;
    // The table cannot hold a heading as current, so for one its index is cleared and only the two
    // fields know the position.
    if (row >= 1 && col >= 1)
        table_->setCurrentCell(row - 1, col - 1);
    else
        table_->setCurrentIndex(QModelIndex());
}

void Grid::setBackgroundColour(const QColor &colour)
{
    QPalette palette = table_->palette();
    palette.setColor(QPalette::Base, colour);
    table_->setPalette(palette);
}

bool Grid::event(QEvent *event)
{
    if (event->type() == QEvent::FontChange) {
        // The grid's font, new to the table, does not always reach the column headings (the
        // zoom left them at the design's size): they take it from the table again.
        for (QHeaderView *header : {table_->horizontalHeader(), table_->verticalHeader()}) {
            if (!header->testAttribute(Qt::WA_SetFont))
                header->setFont(QFont());
        }
    }
    if (event->type() == fitColsEvent()) {
        fitChangedCols();
        return true;
    }
    if (event->type() == zoomChangeEvent()) {
        // The sizes set in twips are placed again; the others follow the design's defaults.
        table_->verticalHeader()->setDefaultSectionSize(zoomedPixels(designRowPixels_));
        table_->horizontalHeader()->setDefaultSectionSize(zoomedPixels(designColPixels_));
        for (auto it = rowTwips_.cbegin(); it != rowTwips_.cend(); ++it)
            setRowHeight(it.key(), it.value());
        // The fonts have changed with the zoom: the texts are measured again.
        measureAll();
    }
    return QWidget::event(event);
}

bool Grid::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == table_ && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Sent before the table acts on the key, which it still does because the filter does not
        // consume the event.
        emit keyPressed(key->key(), key->text());
    }
    // The corner button draws an empty heading; the corner cell has a text like any heading.
    if (watched != table_ && event->type() == QEvent::Paint && !cornerText_.isEmpty()) {
        auto *corner = static_cast<QWidget *>(watched);
        QPainter painter(corner);
        QStyleOptionHeader option;
        option.initFrom(corner);
        // The button is disabled only so that it selects nothing; its text is not.
        option.state |= QStyle::State_Enabled;
        option.rect = corner->rect();
        option.position = QStyleOptionHeader::OnlyOneSection;
        option.text = cornerText_;
        option.textAlignment = Qt::AlignCenter;
        corner->style()->drawControl(QStyle::CE_Header, &option, &painter, corner);
        // Consuming the paint event keeps the button from drawing its empty heading over the text.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace sorvelia::platform
