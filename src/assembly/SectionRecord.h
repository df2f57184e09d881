// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "assembly/Drawing.h"
#include "assembly/ResultsTable.h"
#include "assembly/Workspace.h"
#include "catalogue/TableSource.h"
#include "core/ComponentInputs.h"
#include "core/Loads.h"

#include <optional>
#include <string>
#include <vector>

// A section as the student gave it: the work-table size, every component's inputs and the
// product values typed into the results table. Replaying a record places it again through the
// same logic as typing it, so a section file opens exactly as if it had been typed.
namespace sorvelia::assembly {

// A value typed into the results table's product column ("Nuevo Valor de Ixy:").
struct EditedIxy
{
    int row = 0; // the component's row, 1 ... componentCount
    std::string typed;

    bool operator==(const EditedIxy &) const = default;
};

struct SectionRecord
{
    std::string workTableHeight; // as typed into the size panel, cm
    std::string workTableWidth;
    std::vector<core::ComponentInputs> components;
    std::vector<EditedIxy> editedIxy; // in the order they were typed; a later one for a row wins
    std::optional<core::Loads> loads;

    bool operator==(const SectionRecord &) const = default;
};

// The record of the section in a Workspace, from the inputs each placed entry keeps: replaying
// it gives the same entries. Without an accepted work-table size the sizes are empty; an angle
// still waiting for its thickness is not part of it; each edited product is its row's value as
// stored, by row; the loads as they are.
SectionRecord recordOf(const Workspace &ws);

struct ReplayOutcome
{
    bool replayed = false;
    // When not replayed: the first fault, "Componente 4: no existe el perfil IPN 210.".
    std::string message;
    // The component table's rows as typing the section would have written them, the edited
    // products in place.
    std::vector<ComponentRowValues> rows;
};

// Accepts the work-table size as the size panel does, places every component as its panel
// does with the location control off (from ws's tables as they were loaded; tableFolder is no
// longer read), then stores the edited products as the results table does, and puts the loads
// on. Replays into a fresh Workspace over a copy of ws's tables, and only when every step
// succeeds does that Workspace take the place of ws; on the first fault ws stays exactly as it
// was. The drawing goes to `surface` as it is made, so a caller that must keep its work table on
// a fault draws on a scratch surface (or redraws from the state afterwards).
ReplayOutcome replaySection(Workspace &ws, const SectionRecord &record,
                            const catalogue::TableSource &tableFolder, DrawingSurface &surface);

// The refusals a replay can give besides a component's number.
inline constexpr const char *kSizeInvalidReplayMessage
    = "Mesa de trabajo: el alto y el ancho deben ser números mayores que 0.";
inline constexpr const char *kSizeTooLargeReplayMessage
    = "Mesa de trabajo: la medida máxima es de 100 unidades.";

} // namespace sorvelia::assembly
