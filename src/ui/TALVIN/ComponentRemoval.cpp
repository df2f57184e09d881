// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TALVIN/ComponentRemoval.h"

#include "platform/Button3D.h"
#include "platform/Grid.h"
#include "ui/TALVIN/ComponentTablePanel.h"
#include "ui/TALVIN/ProfilePlacements.h"
#include "ui/TALVIN/ResultsDisplay.h"
#include "ui/TALVIN/SectionMenu.h"

#include <QItemSelectionModel>
#include <QTableWidget>
#include <QWidget>

namespace sorvelia::ui {

QString removeQuestion(int index)
{
    return QStringLiteral("¿Quitar el componente %1?").arg(index);
}

ComponentRemoval::ComponentRemoval(QWidget *form, document::SectionDocument &document,
                                   const platform::Services &services, const Parts &parts)
    : QObject(form), doc_(document), services_(services), parts_(parts)
{
    setObjectName(QStringLiteral("ComponentRemoval"));
}

void ComponentRemoval::undo()
{
    if (parts_.profiles->abandonAngle())
        return;
    if (!doc_.undoStack()->canUndo()) {
        services_.messages->inform(QString::fromUtf8(kNothingToUndoMessage));
        return;
    }
    doc_.undoStack()->undo();
}

void ComponentRemoval::redo()
{
    if (!doc_.undoStack()->canRedo())
        return;
    // The open angle's entry is not part of any state the stack keeps.
    parts_.profiles->abandonAngle();
    doc_.undoStack()->redo();
}

void ComponentRemoval::removeChosen()
{
    // The row the student sees chosen: a click marks a cell, and so do the arrow keys, which the
    // grid's own current row does not follow. The cell that merely takes the focus is not marked.
    const QTableWidget *table = parts_.table->grid()->table();
    const QModelIndex cell = table->currentIndex();
    const int row
        = cell.isValid() && table->selectionModel()->isSelected(cell) ? cell.row() + 1 : 0;
    if (row < 1 || row > doc_.workspace().section.placedCount()) {
        services_.messages->inform(QString::fromUtf8(kChooseComponentMessage));
        return;
    }
    if (assembly::removalLeavesHoleFirst(doc_.workspace(), row)) {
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
    doc_.apply(QStringLiteral("quitar el componente %1").arg(index),
               document::SectionChange::Removed,
               [index](assembly::Workspace &ws) { return assembly::removeComponent(ws, index); });
}

} // namespace sorvelia::ui
