// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/SectionDocument.h"

#include <QObject>

namespace sorvelia::ui {

class PlacementPanels;
class SectionMenu;
class WorkTable;
class ResultsPanel;

// Choosing a kind in the section menu: the panel of its family, cleared and captioned for the
// kind, the chosen button marked, the kind's picture on the work table.
class KindSelection : public QObject
{
    Q_OBJECT
public:
    KindSelection(document::SectionDocument &document, SectionMenu *menu, PlacementPanels *panels,
                  WorkTable *workTable, ResultsPanel *results, QObject *parent);

    void select(int kind);

signals:
    void selected(int kind);

private:
    document::SectionDocument &doc_;
    SectionMenu *menu_;
    PlacementPanels *panels_;
    WorkTable *workTable_;
    ResultsPanel *results_;
};

} // namespace sorvelia::ui
