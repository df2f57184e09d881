// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "assembly/Workspace.h"
#include "document/SectionFile.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QUndoStack>
#include <cstdint>
#include <functional>
#include <optional>

// The section the student is making, with its one owner. Every change of it is a command on
// the document's undo stack, made here and nowhere else; the views hear of it through changed()
// and show the document as it then is.
namespace sorvelia::document {

// What a command takes back: everything the student made of the section, nothing derived
// from it. A new piece of section state is one more member here, as the loads are, copied in
// SectionDocument::state() and restore(); a change of it is one apply() with its name.
struct SectionState
{
    core::SectionList section;
    std::array<assembly::ComponentFigure, core::SectionList::kEntries + 1> figures {};
    float scale = 0.0f;
    float workTableHeight = 0.0f;
    float workTableWidth = 0.0f;
    std::optional<core::Loads> loads;
};

// The file a section belongs to: the one it was opened from or saved to.
struct SectionFileRef
{
    QString path;
    FileIdentity identity;
};

// What a change was, for the views that show each kind of change their own way.
enum class SectionChange {
    Placed, // a component placed and drawn by its placement
    Removed, // a row taken out
    ProductEdited, // a row's Ixy typed
    WorkTableSized, // a work-table size accepted
    NewSection, // "Nueva sección"
    Opened, // a section file opened
    Restored, // undone or redone: the section is as it was at some earlier point
    LoadsChanged, // the loads given, taken off, or given back by an undo or a redo
};

class SectionDocument : public QObject
{
    Q_OBJECT
public:
    explicit SectionDocument(QObject *parent = nullptr);

    // The state the windows read, never write: the section changes through apply() and its
    // kin, and the rest only through the named setters below.
    const assembly::Workspace &workspace() const { return ws_; }

    // What is derived from the section or chosen beside it: neither a command nor a change,
    // so no revision and no changed(). The results and their strength are the calculation's,
    // kept while the revision they were found at lasts.
    void setResults(const core::SectionResults &results,
                    const std::optional<core::StrengthProperties> &strength);
    void dropResults();
    // The axes at the pointer are drawn from the centre of gravity where the student froze them.
    void moveCentroidMark(float screenX, float screenY);
    // The kind chosen for the next placement, whose figure is then drawn transparent inside.
    void chooseKind(assembly::ComponentKind kind);
    void chooseKindFill();
    // Reads the profile tables, once, at the start.
    catalogue::LoadReport loadTables(const catalogue::TableSource &source);

    // Counts every change of the section: a result derived at one revision is current exactly
    // while the document stays at it.
    std::uint64_t revision() const { return revision_; }
    // Counts the changes of the section's shape: every change but the loads'. The calculation's
    // results (area, moments, fibres) are current while it stays; the stresses follow revision().
    std::uint64_t shapeRevision() const { return shapeRevision_; }
    QUndoStack *undoStack() { return &stack_; }
    const QUndoStack *undoStack() const { return &stack_; }

    SectionState state() const;

    // Runs `change` on the section; when it says it changed something, the change becomes the
    // command `name` ("quitar el componente 3") on the undo stack and changed() follows.
    bool apply(const QString &name, SectionChange kind,
               const std::function<bool(assembly::Workspace &)> &change);
    // A placement: the command is named after the component it placed ("colocar IPN 200").
    bool place(const std::function<bool(assembly::Workspace &)> &change);
    // The same for a change that also gives the section another file (opening one, a new
    // section): undoing it gives the section its file back.
    bool applyWithFile(const QString &name, SectionChange kind, const SectionFileRef &file,
                       const std::function<bool(assembly::Workspace &)> &change);

    const SectionFileRef &file() const { return file_; }
    // The section was written to `file`: it is saved there now.
    void markSaved(const SectionFileRef &file);
    // The section has components that were changed since it was last saved or opened.
    bool hasUnsavedWork() const;

signals:
    // After every command, its undo and its redo.
    void changed(sorvelia::document::SectionChange change);
    // The file of the section, or whether it is saved there, may have changed.
    void fileChanged();

private:
    // Tests set up states no command makes (a count with no component, an edited table cell).
    friend struct SectionDocumentTestAccess;
    class Command;
    void push(const SectionState &before, const QString &name, SectionChange kind,
              const SectionFileRef *file);
    void restore(const SectionState &state);
    void restoreLoads(const SectionState &state);
    void setFile(const SectionFileRef &file);
    void announce(SectionChange change);

    assembly::Workspace ws_;
    QUndoStack stack_;
    SectionFileRef file_;
    // Each file as this program last read or wrote it: a file given back by an undo is
    // compared with what it is now, not with what it was when the command was made.
    QHash<QString, FileIdentity> known_;
    std::uint64_t revision_ = 0;
    std::uint64_t shapeRevision_ = 0;
};

// Whether after `change` what is shown of a calculation of the section before (its marks, axes,
// checks, the explorer) no longer holds: every change but a work-table size or the loads.
bool outdatesCalculation(SectionChange change);

// The name of the command that places these inputs: "colocar IPN 200", "colocar un círculo".
QString placementName(const core::ComponentInputs &inputs);

} // namespace sorvelia::document
