// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/SectionDocument.h"

namespace sorvelia::document {

// The tests' own way into the section: states no command makes (a count with no component
// behind it, a table cell edited, loads set without the panel), set up without the undo stack
// or changed(). The program itself has none.
struct SectionDocumentTestAccess
{
    static assembly::Workspace &workspace(SectionDocument &doc) { return doc.ws_; }
};

} // namespace sorvelia::document
