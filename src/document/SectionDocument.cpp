// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/SectionDocument.h"

#include "assembly/ComponentKinds.h"
#include "assembly/ResultsPanelTexts.h"
#include "assembly/SectionDrawing.h"
#include "core/Numbers.h"

#include <QUndoCommand>
#include <utility>

namespace sorvelia::document {

// One command for every change: the state before and after it, replayed by copying. A
// section holds at most 28 components, so a copy is cheap next to drawing them.
class SectionDocument::Command : public QUndoCommand
{
public:
    Command(SectionDocument &doc, const QString &name, SectionChange kind, SectionState before,
            SectionState after)
        : QUndoCommand(name),
          doc_(doc),
          kind_(kind),
          before_(std::move(before)),
          after_(std::move(after))
    { }

    // Has to be called before the command is pushed, since the push runs redo() at once and that
    // already reads changesFile_ and the file after.
    void setFiles(const SectionFileRef &before, const SectionFileRef &after)
    {
        changesFile_ = true;
        fileBefore_ = before;
        fileAfter_ = after;
    }

    void undo() override
    {
        // The loads alone: the section and its results stay as they are.
        if (kind_ == SectionChange::LoadsChanged) {
            doc_.restoreLoads(before_);
            doc_.announce(SectionChange::LoadsChanged);
            return;
        }
        // The state and then the file go back before the announcement, so a view that reads the
        // document from changed() finds both as they were.
        doc_.restore(before_);
        if (changesFile_)
            doc_.setFile(fileBefore_);
        // Announced as Restored and not as kind_: undoing a placement is no placement, and the
        // views must take the section anew.
        doc_.announce(SectionChange::Restored);
    }

    void redo() override
    {
        // The first redo is the push: the change is already made and shown by whoever made it.
        if (first_) {
            // QUndoStack::push() calls redo() itself. Copying after_ back at that moment would
            // also drop the results through restore(), so this first run only sets the file and
            // announces the change under its own kind.
            first_ = false;
            if (changesFile_)
                doc_.setFile(fileAfter_);
            doc_.announce(kind_);
            return;
        }
        if (kind_ == SectionChange::LoadsChanged) {
            doc_.restoreLoads(after_);
            doc_.announce(SectionChange::LoadsChanged);
            return;
        }
        doc_.restore(after_);
        if (changesFile_)
            doc_.setFile(fileAfter_);
        doc_.announce(SectionChange::Restored);
    }

private:
    SectionDocument &doc_;
    SectionChange kind_;
    SectionState before_;
    SectionState after_;
    SectionFileRef fileBefore_;
    SectionFileRef fileAfter_;
    bool changesFile_ = false;
    bool first_ = true;
};

void SectionDocument::setResults(const core::SectionResults &results,
                                 const std::optional<core::StrengthProperties> &strength)
{
    ws_.results = results;
    ws_.hasResults = true;
    ws_.strength = strength;
}

void SectionDocument::dropResults()
{
    // The qualified name matters: a plain dropResults(ws_) would be looked up in the class first
    // and find this method, not the free function.
    assembly::dropResults(ws_);
}

void SectionDocument::moveCentroidMark(float screenX, float screenY)
{
    // Only the mark on the screen moves; the other results keep their values, and no signal is
    // emitted.
    ws_.results.centroidScreenX = screenX;
    ws_.results.centroidScreenY = screenY;
}

void SectionDocument::chooseKind(assembly::ComponentKind kind)
{
    ws_.componentKind = kind;
}

void SectionDocument::chooseKindFill()
{
    assembly::chooseKindFill(ws_);
}

catalogue::LoadReport SectionDocument::loadTables(const catalogue::TableSource &source)
{
    return catalogue::loadProfileTables(ws_.tables, source);
}

SectionDocument::SectionDocument(QObject *parent) : QObject(parent)
{
    // An undo or a redo that crosses the saved point changes whether the section counts as saved,
    // so the stack's signal is passed on as fileChanged().
    connect(&stack_, &QUndoStack::cleanChanged, this, &SectionDocument::fileChanged);
}

SectionState SectionDocument::state() const
{
    // Each member copied here has its counterpart in restore(). One copied in only one of the two
    // would be lost or left stale by an undo.
    SectionState s;
    s.section = ws_.section;
    s.figures = ws_.figures;
    s.scale = ws_.scale;
    s.workTableHeight = ws_.workTableHeight;
    s.workTableWidth = ws_.workTableWidth;
    s.loads = ws_.loads;
    return s;
}

void SectionDocument::restore(const SectionState &s)
{
    ws_.section = s.section;
    ws_.figures = s.figures;
    ws_.scale = s.scale;
    ws_.workTableHeight = s.workTableHeight;
    ws_.workTableWidth = s.workTableWidth;
    assembly::setLoads(ws_, s.loads);
    // The results were those of another section.
    assembly::dropResults(ws_);
}

void SectionDocument::restoreLoads(const SectionState &s)
{
    assembly::setLoads(ws_, s.loads);
}

void SectionDocument::announce(SectionChange change)
{
    // The counters advance before the signal, so a view that compares revisions while handling
    // changed() already sees its old results as outdated.
    ++revision_;
    if (change != SectionChange::LoadsChanged)
        ++shapeRevision_;
    emit changed(change);
}

void SectionDocument::push(const SectionState &before, const QString &name, SectionChange kind,
                           const SectionFileRef *file)
{
    // The state after the change is read from the workspace here, so the change must already be
    // made when push() is called.
    auto *command = new Command(*this, name, kind, before, state());
    // file_ is still the old file at this point; the first redo replaces it with the new one.
    if (file)
        command->setFiles(file_, *file);
    // The stack takes ownership of the command and runs its redo() before returning, so changed()
    // has been emitted by the time apply() and its kin return true.
    stack_.push(command);
}

bool SectionDocument::apply(const QString &name, SectionChange kind,
                            const std::function<bool(assembly::Workspace &)> &change)
{
    const SectionState before = state();
    // Nothing is rolled back on false, so a change that reports false must have left the workspace
    // as it found it.
    if (!change(ws_))
        return false;
    push(before, name, kind, nullptr);
    return true;
}

bool SectionDocument::place(const std::function<bool(assembly::Workspace &)> &change)
{
    const SectionState before = state();
    if (!change(ws_))
        return false;
    const core::SectionList &list = ws_.section;
    // Entries are numbered from 1, so after the change the entry at placedCount() is the last one,
    // the component just placed.
    push(before, placementName(list.entry(list.placedCount()).inputs), SectionChange::Placed,
         nullptr);
    return true;
}

bool SectionDocument::applyWithFile(const QString &name, SectionChange kind,
                                    const SectionFileRef &file,
                                    const std::function<bool(assembly::Workspace &)> &change)
{
    const SectionState before = state();
    if (!change(ws_))
        return false;
    push(before, name, kind, &file);
    return true;
}

void SectionDocument::setFile(const SectionFileRef &file)
{
    // An identity recorded for this path by markSaved() wins over the one the command carries; the
    // latter serves only for a path not recorded yet.
    file_ = {file.path, known_.value(file.path, file.identity)};
    emit fileChanged();
}

void SectionDocument::markSaved(const SectionFileRef &file)
{
    // Set before setClean(), which may emit fileChanged() through cleanChanged: a listener must
    // already find the new file. The emit at the end covers a stack that was clean before, as when
    // an unchanged section is saved under another path.
    file_ = file;
    if (!file.path.isEmpty())
        known_.insert(file.path, file.identity);
    stack_.setClean();
    emit fileChanged();
}

bool SectionDocument::hasUnsavedWork() const
{
    // A section without components has nothing to lose, even when the stack is away from its saved
    // point.
    return ws_.section.placedCount() > 0 && !stack_.isClean();
}

namespace {

QString typedValue(const std::string &typed, double factor = 1.0)
{
    // The factor is applied to the number read from the text, before it is narrowed for the
    // caption: a typed 5 with factor 10 is captioned from 50.
    return QString::fromStdString(
        assembly::captionNumber(core::narrowToFloat(core::readTypedNumber(typed) * factor)));
}

} // namespace

bool outdatesCalculation(SectionChange change)
{
    return change != SectionChange::WorkTableSized && change != SectionChange::LoadsChanged;
}

QString placementName(const core::ComponentInputs &c)
{
    using catalogue::ProfileFamily;
    const QString place = QStringLiteral("colocar ");
    const assembly::KindShape shape = assembly::kindFacts(c.kind).shape;
    if (shape == assembly::KindShape::Circle)
        return place
            + (c.hole ? QStringLiteral("un área vacía circular") : QStringLiteral("un círculo"));
    if (shape == assembly::KindShape::Rectangle)
        return place
            + (c.hole ? QStringLiteral("un área vacía rectangular")
                      : QStringLiteral("un rectángulo"));
    // A kind that is neither circle nor rectangle and has no profile family falls through to the
    // general name at the end.
    const std::optional<ProfileFamily> family = assembly::profileFamilyOf(c.kind);
    if (family) {
        switch (*family) {
        case ProfileFamily::Ipn:
            return place + QStringLiteral("IPN ") + typedValue(c.number);
        case ProfileFamily::Upn:
            return place + QStringLiteral("UPN ") + typedValue(c.number);
        case ProfileFamily::WideFlange:
            return place + QStringLiteral("el perfil de Ala Ancha ") + typedValue(c.number);
        case ProfileFamily::T:
            return place + (c.wideBase ? QStringLiteral("TB ") : QStringLiteral("T "))
                + typedValue(c.number, 10.0);
        case ProfileFamily::Z:
            return place + QStringLiteral("Z ") + typedValue(c.number, 10.0);
        case ProfileFamily::EqualAngle:
            // The leg is multiplied by ten and the thickness is not: a leg typed as 5 and a
            // thickness typed as 5 give the numbers 50 and 5.
            return place + QStringLiteral("L ") + typedValue(c.leg, 10.0) + QStringLiteral(" x ")
                + typedValue(c.thickness);
        case ProfileFamily::UnequalAngle:
            return place + QStringLiteral("L ") + typedValue(c.leg, 10.0)
                + QStringLiteral(" x ") + typedValue(c.shortLeg, 10.0) + QStringLiteral(" x ")
                + typedValue(c.thickness);
        }
    }
    return place + QStringLiteral("un componente");
}

} // namespace sorvelia::document
