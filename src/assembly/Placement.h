// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "assembly/Drawing.h"
#include "assembly/Workspace.h"
#include "catalogue/ProfileLookup.h"

#include <string>

namespace sorvelia::assembly {

// What a placement did, for the window to show.
enum class PlacementResult {
    Placed,
    InvalidInput, // focus back to the panel's first box, no message
    Refused, // the student refused the location
    NotFound, // the profile is not in its table; message holds the family's text
    Message, // refused with the message
};

// Why a component was not placed, for the window to tell without reading messages.
enum class PlacementRefusal {
    InvalidInput, // no message: the focus goes back to the panel's first box
    TableFull,
    OutOfRange, // values the totals cannot hold
    HoleFirst, // a hole cannot be the first component
    NotFound, // the profile is not in its table
};

struct PlacementOutcome
{
    PlacementResult result = PlacementResult::InvalidInput;
    std::string message;
    // For Message: which refusal the message tells.
    PlacementRefusal refusal = PlacementRefusal::InvalidInput;
    // For NotFound: what the profile's lookup found, its table's file missing or unreadable
    // among them.
    catalogue::LookupOutcome lookup = catalogue::LookupOutcome::Found;
    // The result boxes of the panel, when placed.
    float area = 0.0f;
    float x = 0.0f;
    float y = 0.0f;
};

// Where a placement draws and how it asks.
struct DrawContext
{
    DrawingSurface &surface;
    LocationPreview &preview;
    bool locationControlOn = false;
};

// Starts a placement: entry componentCount + 1 becomes the one being filled, or the table is
// full and the outcome carries the message.
bool beginPlacement(Workspace &ws, PlacementOutcome &outcome);

// A number typed into a placement box; false when it is not a finite stored value.
bool readStoredInput(std::string_view text, float &value);

// A size or coordinate typed into a placement box; false also when its magnitude is above
// core::kTypedLengthLimit. Designations, which the tables answer, are read with readStoredInput.
bool readStoredLength(std::string_view text, float &value);

// The refusal of a component whose values the totals cannot hold.
PlacementOutcome outOfRange();

} // namespace sorvelia::assembly
