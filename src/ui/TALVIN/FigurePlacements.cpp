// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TALVIN/FigurePlacements.h"

#include "assembly/PlaneFigures.h"
#include "core/Numbers.h"
#include "core/SectionList.h"
#include "platform/Button3D.h"
#include "platform/Check3D.h"
#include "platform/Panel3D.h"
#include "ui/Controls.h"
#include "ui/TALVIN/PlacementPanels.h"
#include "ui/TALVIN/ResultsDisplay.h"
#include "ui/TALVIN/WorkTable.h"

#include <QLineEdit>

namespace sorvelia::ui {

// Carries the circle and rectangle panels' input from typed text to components placed in the
// document. The place methods read their boxes, have a decision worked out from the current
// workspace, and hand it to the location control. That control asks about the location when it is
// switched on, sorts out refusals, and writes an accepted placement to the document as one step.
// The outcome then tells the place method which boxes to clear, where the focus goes and whether
// results are shown.
LocationControl::LocationControl(platform::TwoStateButton3D *button, WorkTable *workTable,
                                 const platform::Services &services, QObject *parent)
    : QObject(parent),
      button_(button),
      services_(services),
      surface_(workTable->picture()),
      preview_(workTable->shape(6), services.messages)
{
    // The toggled signal also fires when the state is changed from code, so the message follows
    // any change of state and not just a click.
    connect(button_, &QAbstractButton::toggled, this, [this](bool on) {
        services_.messages->inform(QString::fromUtf8(on ? assembly::kLocationControlOnMessage
                                                        : assembly::kLocationControlOffMessage));
    });
}

bool LocationControl::isOn() const
{
    return button_->isChecked();
}

// The on/off state is read at the moment of the call, so a context kept across a toggle would hold
// the old state. Take a new one for each drawing.
assembly::DrawContext LocationControl::drawContext()
{
    return assembly::DrawContext {surface_, preview_, isOn()};
}

assembly::PlacementOutcome LocationControl::commit(document::SectionDocument &document,
                                                   const assembly::PlacementDecision &decision)
{
    using assembly::PlacementRefusal;
    using assembly::PlacementResult;
    // The question comes before the refusal is looked at. A decision that carries both is
    // therefore settled by a "no" first, and its refusal message is then not passed on.
    assembly::PlacementOutcome out;
    if (decision.asksLocation
        && !assembly::confirmLocation(isOn(), preview_, decision.outline, decision.question)) {
        // The message stays empty here, so the panels have nothing to show: the student has just
        // answered and needs no further notice.
        out.result = PlacementResult::Refused;
        return out;
    }
    // A refusal ends here, before the document is touched, so a refused placement leaves no
    // command to undo.
    if (const std::optional<PlacementRefusal> refusal = decision.refusal) {
        out.refusal = *refusal;
        out.message = decision.message();
        // Two refusals have results of their own. Any other, such as HoleFirst or OutOfRange,
        // comes back as Message, and the panels must then look at the refusal field to tell them
        // apart.
        out.result = *refusal == PlacementRefusal::InvalidInput ? PlacementResult::InvalidInput
            : *refusal == PlacementRefusal::NotFound            ? PlacementResult::NotFound
                                                                : PlacementResult::Message;
        return out;
    }
    // The workspace is changed inside the document's own call, not through a reference held
    // elsewhere, so that the placement is recorded. The drawing goes onto the same surface within
    // that step.
    document.place([&](assembly::Workspace &ws) {
        assembly::commitPlacement(ws, decision, surface_);
        return true;
    });
    // The decision already holds the area and centroid to show, so nothing is computed again after
    // the commit.
    return decision.shown;
}

void showPlacedResults(const PlacedResultBoxes &boxes, const assembly::PlacementOutcome &out)
{
    using core::formatPattern;
    using core::Pattern;
    boxes.area->setText(QString::fromStdString(formatPattern(out.area, Pattern::P4_2)));
    boxes.centroidX->setText(QString::fromStdString(formatPattern(out.x, Pattern::P4_2)));
    boxes.centroidY->setText(QString::fromStdString(formatPattern(out.y, Pattern::P4_2)));
}

// The workspace is kept as a reference, so each placement is decided on the section as it stands
// then, including earlier placements and undone ones.
FigurePlacements::FigurePlacements(document::SectionDocument &document,
                                   const platform::Services &services, PlacementPanels *panels,
                                   LocationControl *location, ResultsDisplay *results,
                                   QObject *parent)
    : QObject(parent),
      doc_(document),
      ws_(document.workspace()),
      services_(services),
      panels_(panels),
      location_(location),
      results_(results)
{
    connect(panels_->circle().confirm, &QPushButton::clicked, this, &FigurePlacements::placeCircle);
    connect(panels_->rectangle().confirm, &QPushButton::clicked, this,
            &FigurePlacements::placeRectangle);
}

// Early returns keep the boxes as typed so that they can be corrected. The cases that break out of
// the switch run on to the clearing at the end, whether or not a circle was placed.
void FigurePlacements::placeCircle()
{
    const CircleInputPanel &p = panels_->circle();
    const QByteArray r = p.radius->text().toUtf8();
    const QByteArray x = p.x->text().toUtf8();
    const QByteArray y = p.y->text().toUtf8();
    const std::string rs = r.toStdString(), xs = x.toStdString(), ys = y.toStdString();
    const assembly::PlacementOutcome out
        = location_->commit(doc_, assembly::decideCircle(ws_, {rs, xs, ys, p.hole->isChecked()}));
    switch (out.result) {
    // No message is shown for unreadable input. The focus going back to the radius is the sign
    // that nothing was placed.
    case assembly::PlacementResult::InvalidInput:
        p.radius->setFocus(Qt::OtherFocusReason);
        return;
    case assembly::PlacementResult::Message:
        services_.messages->inform(QString::fromStdString(out.message));
        // Values the totals cannot hold: nothing placed, the boxes as typed for a correction.
        if (out.refusal == assembly::PlacementRefusal::OutOfRange) {
            p.radius->setFocus(Qt::OtherFocusReason);
            return;
        }
        break;
    case assembly::PlacementResult::Placed:
        showPlacedResults(p.results, out);
        // Disabled after a successful placement only. After a "no" or a refusal with a message the
        // button stays as it was.
        p.confirm->setEnabled(false);
        break;
    // Both are silent, but the boxes are still emptied below.
    case assembly::PlacementResult::Refused:
    case assembly::PlacementResult::NotFound:
        break;
    }
    p.radius->setFocus(Qt::OtherFocusReason);
    emptyBox(p.radius);
    emptyBox(p.x);
    emptyBox(p.y);
    p.hole->setChecked(false);
}

// Serves both rectangle kinds from one panel. It ends like the circle's placement, except that a
// hole refused as the first component also keeps its boxes.
void FigurePlacements::placeRectangle()
{
    const RectangleInputPanel &p = panels_->rectangle();
    const QByteArray l = p.longSide->text().toUtf8();
    const QByteArray s = p.shortSide->text().toUtf8();
    const QByteArray x = p.x->text().toUtf8();
    const QByteArray y = p.y->text().toUtf8();
    assembly::RectangleInput input;
    // The orientation comes from the kind chosen in the document, not from the panel. Whatever is
    // not the lying rectangle is placed upright.
    input.kind = ws_.componentKind == assembly::ComponentKind::RectangleLying
        ? assembly::ComponentKind::RectangleLying
        : assembly::ComponentKind::RectangleUpright;
    const std::string ls = l.toStdString(), ss = s.toStdString(), xs = x.toStdString(),
                      ys = y.toStdString();
    input.longSide = ls;
    input.shortSide = ss;
    input.x = xs;
    input.y = ys;
    input.concentric = p.concentric->isChecked();
    input.hole = p.hole->isChecked();
    const assembly::PlacementOutcome out
        = location_->commit(doc_, assembly::decideRectangle(ws_, input));
    switch (out.result) {
    case assembly::PlacementResult::InvalidInput:
        p.longSide->setFocus(Qt::OtherFocusReason);
        return;
    case assembly::PlacementResult::Message:
        services_.messages->inform(QString::fromStdString(out.message));
        // The hole refused as the first component ends there, boxes as typed; so do values
        // the totals cannot hold, with the focus back for a correction.
        if (out.refusal == assembly::PlacementRefusal::HoleFirst)
            return;
        if (out.refusal == assembly::PlacementRefusal::OutOfRange) {
            p.longSide->setFocus(Qt::OtherFocusReason);
            return;
        }
        break;
    case assembly::PlacementResult::Placed:
        showPlacedResults(p.results, out);
        break;
    case assembly::PlacementResult::Refused:
    case assembly::PlacementResult::NotFound:
        break;
    }
    // Reached after a placement, a "no" or a message that does not ask for a correction. Unlike
    // the circle's, this button is disabled in all of these cases. The concentric and hole boxes
    // keep their state here; choosing a kind unticks them.
    p.confirm->setEnabled(false);
    p.longSide->setFocus(Qt::OtherFocusReason);
    emptyBox(p.x);
    emptyBox(p.y);
    emptyBox(p.longSide);
    emptyBox(p.shortSide);
}

} // namespace sorvelia::ui
