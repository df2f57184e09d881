// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TALVIN/ComponentTablePanel.h"

#include "platform/Button3D.h"
#include "platform/Grid.h"
#include "platform/Panel3D.h"
#include "platform/Twips.h"
#include "ui/Controls.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

namespace sorvelia::ui {

using platform::placeTwips;

namespace {

constexpr int panelLeft = 1000;
constexpr int panelTop = 2000;

} // namespace

ComponentTablePanel::ComponentTablePanel(QWidget *form) : QObject(form)
{
    setObjectName(QStringLiteral("ComponentTablePanel"));
    panel_ = new platform::Panel3D(form);
    panel_->setObjectName(QStringLiteral("Panel3D12"));
    panel_->setFont(sansSerif());
    placeTwips(panel_, panelLeft, panelTop, 10455, 4935);
    panel_->hide();

    grid1_ = new platform::Grid(panel_);
    grid1_->setObjectName(QStringLiteral("Grid1"));
    grid1_->setRows(30);
    grid1_->setCols(20);
    grid1_->setBackgroundColour(Qt::white);
    placeTwips(grid1_, 180, 120, 10155, 4275);
    // "Propio:Ixg", "Espesor:" and a long "Tipo:" are wider than the design's columns; the
    // headings stand at the left like the texts below them, so that the last column's reads
    // whole as soon as its start scrolls into view.
    grid1_->setColsFitTexts(true);
    grid1_->table()->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    // Under the grid: print on the left, the new product of inertia in the middle, leave on the
    // right.
    command3D21_ = makeButton(panel_, QStringLiteral("Command3D21"),
                              QStringLiteral("Imprimir Planilla de Datos"), 180, 4470, 2295, 375);
    // Beside the data sheet, before the new product's caption.
    reportButton_ = makeButton(panel_, QStringLiteral("reportButton"), QStringLiteral("Informe"),
                               2580, 4470, 1215, 375);
    reportButton_->setToolTip(QStringLiteral(
        "Informe de una página: el dibujo de la sección, la tabla, los resultados, el círculo de "
        "Mohr y el gráfico, a la impresora (sin impresora, a un PDF)"));
    label19_ = makeLabel(panel_, QStringLiteral("Label19"), QStringLiteral("Nuevo Valor de Ixy:"),
                         3900, 4530, 1575, 255);
    label19_->setWordWrap(false);
    label19_->hide();
    text51_ = makeInputBox(panel_, QStringLiteral("Text51"), 5520, 4515, 1215, 285);
    text51_->hide();
    command3D16_ = makeButton(panel_, QStringLiteral("Command3D16"), QStringLiteral("S a l i r "),
                              8820, 4470, 1515, 375);
    // Between the new product's box and the leave button.
    removeButton_ = makeButton(panel_, QStringLiteral("removeComponentButton"),
                               QStringLiteral("Quitar"), 7020, 4470, 1515, 375);
    removeButton_->setToolTip(QStringLiteral("Quitar el componente elegido en la tabla (Supr)"));
    // From the keyboard, in the order they stand: Tab leaves the grid for the buttons below it
    // (the arrow keys move over the cells), "Quitar" comes before "S a l i r ".
    grid1_->table()->setTabKeyNavigation(false);
    QWidget::setTabOrder(text51_, removeButton_);
    QWidget::setTabOrder(removeButton_, command3D16_);

    // A click on a row's label ("Area: 2") chooses the row, as a click in one of its cells does;
    // the column stays, so that the table does not scroll away from it.
    connect(grid1_, &platform::Grid::clicked, this, [this](int row, int col) {
        if (row < 1 || col != 0)
            return;
        const int current = grid1_->table()->currentColumn();
        grid1_->setCurrentCell(row, current >= 0 ? current + 1 : 1);
    });
    connect(command3D16_, &QPushButton::clicked, panel_, &QWidget::hide);
    connect(grid1_, &platform::Grid::keyPressed, panel_, [this](int key, const QString &) {
        if (key == Qt::Key_Escape)
            panel_->hide();
    });
}

void ComponentTablePanel::placeForSetUp()
{
    platform::moveTwips(panel_, panelLeft, panelTop);
}

} // namespace sorvelia::ui
