// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TALVIN/ComponentRemoval.h"

#include "platform/Button3D.h"
#include "platform/Grid.h"
#include "ui/TALVIN/ComponentTablePanel.h"
#include "ui/TALVIN/ProfilePlacements.h"
#include "ui/TALVIN/ResultsDisplay.h"
#include "ui/TALVIN/SectionMenu.h"

#include <QItemSelectionModel>
#include <QKeySequence>
#include <QShortcut>
#include <QTableWidget>
#include <QWidget>

namespace sorvelia::ui {

QString removeQuestion(int index)
{
    return QStringLiteral("¿Quitar el componente %1?").arg(index);
}

ComponentRemoval::ComponentRemoval(QWidget *form, assembly::Workspace &workspace,
                                   const platform::Services &services, const Parts &parts)
    : QObject(form), ws_(workspace), services_(services), parts_(parts)
{
    setObjectName(QStringLiteral("ComponentRemoval"));
    connect(parts_.menu->undoButton(), &QPushButton::clicked, this, &ComponentRemoval::undo);
    // An input box being typed in takes Ctrl+Z for its own text first.
    auto *undoKey = new QShortcut(QKeySequence::Undo, form);
    connect(undoKey, &QShortcut::activated, this, &ComponentRemoval::undo);
    connect(parts_.table->removeButton(), &QPushButton::clicked, this,
            &ComponentRemoval::removeChosen);
    connect(parts_.table->grid(), &platform::Grid::keyPressed, this,
            [this](int key, const QString &) {
                if (key == Qt::Key_Delete)
                    removeChosen();
            });
}

void ComponentRemoval::undo()
{
    if (parts_.profiles->abandonAngle())
        return;
    const int last = ws_.section.placedCount();
    if (last == 0) {
        services_.messages->inform(QString::fromUtf8(kNothingToUndoMessage));
        return;
    }
    remove(last);
}

void ComponentRemoval::removeChosen()
{
    // The row the student sees chosen: a click marks a cell, and so do the arrow keys, which the
    // grid's own current row does not follow. The cell that merely takes the focus is not marked.
    const QTableWidget *table = parts_.table->grid()->table();
    const QModelIndex cell = table->currentIndex();
    const int row
        = cell.isValid() && table->selectionModel()->isSelected(cell) ? cell.row() + 1 : 0;
    if (row < 1 || row > ws_.section.placedCount()) {
        services_.messages->inform(QString::fromUtf8(kChooseComponentMessage));
        return;
    }
    if (assembly::removalLeavesHoleFirst(ws_, row)) {
        services_.messages->inform(QString::fromUtf8(kHoleWouldBeFirstMessage));
        return;
    }
    if (!services_.messages->ask(removeQuestion(row)))
        return;
    // The open angle's entry follows the last placed one; it goes first, as when another kind is
    // chosen.
    parts_.profiles->abandonAngle();
    remove(row);
}

void ComponentRemoval::remove(int index)
{
    if (!assembly::removeComponent(ws_, index))
        return;
    parts_.results->showChangedSection();
}

} // namespace sorvelia::ui
