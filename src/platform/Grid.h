// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QHash>
#include <QSet>
#include <QString>
#include <QWidget>

class QTableWidget;

namespace sorvelia::platform {

// A grid of texts with a heading row and a label column that stay in place while the cells
// scroll. Everything here speaks in the design's coordinates: row 0 is the heading row, column 0
// the label column, and cell (r, c) with r, c >= 1 is the table's item (r - 1, c - 1). Sizes are
// in twips. The cells are never edited by the user.
class Grid : public QWidget
{
    Q_OBJECT
public:
    explicit Grid(QWidget *parent = nullptr);

    // Counts include the heading row and the label column, so they are at least 1.
    int rows() const;
    void setRows(int rows);
    int cols() const;
    void setCols(int cols);

    // Empty for a cell outside the grid; writing outside it does nothing.
    QString text(int row, int col) const;
    void setText(int row, int col, const QString &text);
    // Empties every text, the headings included; sizes and counts stay.
    void clearTexts();

    int colWidth(int col) const;
    void setColWidth(int col, int twips);
    // With this on, every column is as wide as its heading and its widest cell need, the width
    // set for it being the least, and follows its texts as they change and the zoom.
    void setColsFitTexts(bool fit);
    // A hidden column takes no room and the keys pass it by; its texts stay. Not the label column.
    void setColHidden(int col, bool hidden);
    bool isColHidden(int col) const;
    int rowHeight(int row) const;
    void setRowHeight(int row, int twips);

    // The current cell; a heading cell may be current (row 0 right after a clear, say). Clicks
    // on data cells make them current, clicks on headings leave it as it was.
    int currentRow() const { return currentRow_; }
    int currentCol() const { return currentCol_; }
    void setCurrentCell(int row, int col);

    void setBackgroundColour(const QColor &colour);

    // The table inside, for what the design's grid does not cover (scrolling a cell into view,
    // locating a cell for a simulated click).
    QTableWidget *table() const { return table_; }

signals:
    // In the design's coordinates; a click on a heading reports row 0 or column 0.
    void clicked(int row, int col);
    void doubleClicked(int row, int col);
    void keyPressed(int key, const QString &text);

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool contains(int row, int col) const;
    // Gives every heading of the table an item, so that none shows a number.
    void giveHeadingsItems();
    // The column at the width set for it, or wider where its texts need it.
    void placeCol(int col) const;
    int pixelsTextsNeed(int col) const;
    // Cells whose texts changed are measured once, after the texts written together, and
    // their columns placed again; a heading (row 0) or a width changed places its column.
    void fitLater(int row, int col);
    void fitChangedCols() const;
    void measureCell(int row, int col) const;
    void measureAll() const;

    QTableWidget *table_;
    QString cornerText_;
    // The sizes given in twips, by design row and column, to be placed again at another zoom.
    QHash<int, int> colTwips_;
    QHash<int, int> rowTwips_;
    int designRowPixels_ = 0;
    int designColPixels_ = 0;
    int currentRow_ = 0;
    int currentCol_ = 0;
    bool fitTexts_ = false;
    // By column and row, what the cells' texts need, in pixels at the zoom shown.
    mutable QHash<int, QHash<int, int>> cellWidths_;
    mutable QHash<int, QSet<int>> changedCells_;
};

} // namespace sorvelia::platform
