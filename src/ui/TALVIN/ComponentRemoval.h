// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/SectionDocument.h"
#include "platform/Services.h"

#include <QObject>

class QWidget;

namespace sorvelia::ui {

class ComponentTablePanel;
class ProfilePlacements;
class ResultsDisplay;
class SectionMenu;

inline constexpr const char *kNothingToUndoMessage = "No hay componentes para deshacer.";
inline constexpr const char *kChooseComponentMessage
    = "Elija en la tabla el componente que quiere quitar.";
// As a rectangular hole is refused as the first component when placed.
inline constexpr const char *kHoleWouldBeFirstMessage
    = "No se puede quitar el componente 1: el área vacía que le sigue quedaría como primer "
      "componente.";

// "Deshacer", "Rehacer" and removing a component from the component table. Each goes through
// the document; the views follow it from there.
class ComponentRemoval : public QObject
{
    Q_OBJECT
public:
    struct Parts
    {
        SectionMenu *menu;
        ComponentTablePanel *table;
        ProfilePlacements *profiles;
        ResultsDisplay *results;
    };
    ComponentRemoval(QWidget *form, document::SectionDocument &document,
                     const platform::Services &services, const Parts &parts);

    // The last command, or first an angle placement between its two steps.
    void undo();
    // The command last undone; an angle placement between its two steps goes first.
    void redo();
    // The component of the row chosen in the table, after asking.
    void removeChosen();

private:
    void remove(int index);

    document::SectionDocument &doc_;
    platform::Services services_;
    Parts parts_;
};

// "¿Quitar el componente N?"
QString removeQuestion(int index);

} // namespace sorvelia::ui
