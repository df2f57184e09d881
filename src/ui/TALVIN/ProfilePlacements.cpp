// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TALVIN/ProfilePlacements.h"

#include "catalogue/FileSystemTableSource.h"
#include "core/SectionList.h"
#include "platform/Button3D.h"
#include "platform/Check3D.h"
#include "platform/Panel3D.h"
#include "ui/Controls.h"
#include "ui/TALVIN/FigurePlacements.h"
#include "ui/TALVIN/KindSelection.h"
#include "ui/TALVIN/PlacementPanels.h"
#include "ui/TALVIN/ResultsDisplay.h"

#include <QLineEdit>

namespace sorvelia::ui {

using assembly::PlacementResult;
using catalogue::ProfileFamily;

namespace {

// The boxes and buttons one family's placement reads and writes.
struct OneStepPanel
{
    QLineEdit *number = nullptr;
    QLineEdit *x = nullptr;
    QLineEdit *y = nullptr;
    QPushButton *confirm = nullptr;
    // Points into the panel it was made from and owns nothing; placeOneStep() uses it within a
    // single call.
    const PlacedResultBoxes *results = nullptr;
    QLineEdit *shortLeg = nullptr; // T and Z share the angle panel and empty it too
    bool disabledOnRefusal = true;
};

// Serves the IPN, UPN and wide-flange panels, which have no short leg to empty and whose button
// goes out on a refusal as well as on a placement.
OneStepPanel panelOf(const ProfileInputPanel &p)
{
    return {p.number, p.x, p.y, p.confirm, &p.results, nullptr, true};
}

std::string textOf(const QLineEdit *box)
{
    return box->text().toStdString();
}

} // namespace

// ws_ is a reference to the document's own workspace, so what is read through it after a commit is
// already the new state.
ProfilePlacements::ProfilePlacements(document::SectionDocument &document,
                                     const platform::Services &services, const Parts &parts,
                                     QObject *parent)
    : QObject(parent), doc_(document), ws_(document.workspace()), services_(services), parts_(parts)
{
    const PlacementPanels *p = parts_.panels;
    connect(p->ipn().confirm, &QPushButton::clicked, this, &ProfilePlacements::placeIpn);
    connect(p->upn().confirm, &QPushButton::clicked, this, &ProfilePlacements::placeUpn);
    connect(p->wideFlange().confirm, &QPushButton::clicked, this,
            &ProfilePlacements::placeWideFlange);
    connect(p->angle().tConfirm, &QPushButton::clicked, this, &ProfilePlacements::placeT);
    connect(p->angle().zConfirm, &QPushButton::clicked, this, &ProfilePlacements::placeZ);
    connect(p->angle().equalConfirm, &QPushButton::clicked, this,
            &ProfilePlacements::listEqualAngle);
    connect(p->angle().unequalConfirm, &QPushButton::clicked, this,
            &ProfilePlacements::listUnequalAngle);
    connect(p->thicknessMenu().confirm, &QPushButton::clicked, this,
            &ProfilePlacements::acceptThickness);
    connect(p->thicknessMenu().back, &QPushButton::clicked, this, &ProfilePlacements::back);
    // An open angle placement must not hold its entry once the student has gone elsewhere.
    connect(parts_.kinds, &KindSelection::selected, this, &ProfilePlacements::abandonAngle);
}

void ProfilePlacements::placeIpn()
{
    placeOneStep(ProfileFamily::Ipn);
}

void ProfilePlacements::placeUpn()
{
    placeOneStep(ProfileFamily::Upn);
}

void ProfilePlacements::placeWideFlange()
{
    placeOneStep(ProfileFamily::WideFlange);
}

void ProfilePlacements::placeT()
{
    placeOneStep(ProfileFamily::T);
}

void ProfilePlacements::placeZ()
{
    placeOneStep(ProfileFamily::Z);
}

void ProfilePlacements::listEqualAngle()
{
    listThicknesses(ProfileFamily::EqualAngle);
}

void ProfilePlacements::listUnequalAngle()
{
    listThicknesses(ProfileFamily::UnequalAngle);
}

// The whole placement of a profile that needs no thickness: gathers the family's boxes into one
// OneStepPanel, has decideProfile() judge the typed texts against the workspace, commits the
// decision to the document and answers in the panel according to the result.
void ProfilePlacements::placeOneStep(ProfileFamily family)
{
    // The button of a family counts only while one of its kinds is the chosen one.
    if (assembly::profileFamilyOf(ws_.componentKind) != family)
        return;
    const PlacementPanels *panels = parts_.panels;
    const AngleInputPanel &angle = panels->angle();
    OneStepPanel p;
    switch (family) {
    case ProfileFamily::Ipn:
        p = panelOf(panels->ipn());
        break;
    case ProfileFamily::Upn:
        p = panelOf(panels->upn());
        break;
    case ProfileFamily::WideFlange:
        p = panelOf(panels->wideFlange());
        break;
    // T and Z arrive here, as only the five one-step families are passed in; the two angle
    // families go through listThicknesses() instead.
    default: {
        QPushButton *confirm = family == ProfileFamily::T ? angle.tConfirm : angle.zConfirm;
        // A refused T or Z keeps its button.
        p = {angle.leg, angle.x, angle.y, confirm, &angle.results, angle.shortLeg, false};
        break;
    }
    }

    // Read once, before the commit, so emptying the boxes at the end cannot touch the request.
    const std::string number = textOf(p.number), x = textOf(p.x), y = textOf(p.y);
    assembly::ProfileInput input;
    input.kind = ws_.componentKind;
    input.number = number;
    input.x = x;
    input.y = y;
    // The check box sits on the panel that T shares with Z, so it counts for T alone; a Z placed
    // while it is checked still sends false.
    input.wideBase = family == ProfileFamily::T && angle.wideBase->isChecked();
    const assembly::PlacementOutcome out
        = parts_.location->commit(doc_, assembly::decideProfile(ws_, input));

    // InvalidInput, NotFound and Message return with the typed values left in the boxes; Placed
    // and Refused leave the switch and have the boxes emptied below.
    switch (out.result) {
    case PlacementResult::InvalidInput:
        p.number->setFocus(Qt::OtherFocusReason);
        return;
    case PlacementResult::NotFound:
    case PlacementResult::Message:
        if (!out.message.empty())
            services_.messages->inform(QString::fromStdString(out.message));
        // Values the totals cannot hold: the boxes as typed, the focus back for a correction.
        if (out.refusal == assembly::PlacementRefusal::OutOfRange)
            p.number->setFocus(Qt::OtherFocusReason);
        return;
    case PlacementResult::Placed:
        showPlacedResults(*p.results, out);
        p.confirm->setEnabled(false);
        break;
    case PlacementResult::Refused:
        if (p.disabledOnRefusal)
            p.confirm->setEnabled(false);
        break;
    }
    // Ready for the next entry: the focus on the first box and the typed values gone.
    p.number->setFocus(Qt::OtherFocusReason);
    emptyBox(p.number);
    emptyBox(p.x);
    emptyBox(p.y);
    // Null for the IPN, UPN and wide-flange panels.
    if (p.shortLeg)
        emptyBox(p.shortLeg);
}

// First step of an angle: reads the boxes, asks angle_ for the thicknesses that fit and opens the
// menu with them. Nothing is committed here; acceptThickness() does that with the request kept in
// the angle members.
void ProfilePlacements::listThicknesses(ProfileFamily family)
{
    if (assembly::profileFamilyOf(ws_.componentKind) != family)
        return;
    const AngleInputPanel &a = parts_.panels->angle();
    const std::string leg = textOf(a.leg), shortLeg = textOf(a.shortLeg), x = textOf(a.x),
                      y = textOf(a.y);
    assembly::AngleInput input;
    input.kind = ws_.componentKind;
    input.leg = leg;
    input.shortLeg = shortLeg;
    input.x = x;
    input.y = y;
    // Copied afresh at each listing, so neither an earlier trial nor a section changed since then
    // carries over into this one.
    angleTrial_ = ws_;
    const assembly::ThicknessListing listing = angle_.listThicknesses(angleTrial_, input);
    // The request as this step read it; the boxes may change before the thickness is chosen.
    angleKind_ = input.kind;
    angleLeg_ = leg;
    angleShortLeg_ = shortLeg;
    angleX_ = x;
    angleY_ = y;

    switch (listing.result) {
    // The menu is left as it is; only the focus moves, back to the leg.
    case assembly::ListingResult::InvalidInput:
        a.leg->setFocus(Qt::OtherFocusReason);
        return;
    // The options are written even though the menu is hidden, so its buttons match this listing
    // and not the one before. A Message result leaves them untouched.
    case assembly::ListingResult::NotFound:
        applyOptions(listing.options);
        hideThicknessMenu();
        services_.messages->inform(QString::fromStdString(listing.message));
        return;
    case assembly::ListingResult::Message:
        hideThicknessMenu();
        services_.messages->inform(QString::fromStdString(listing.message));
        return;
    case assembly::ListingResult::Listed:
        break;
    }
    // Written before the menu is shown, so that it does not open with the captions of an earlier
    // listing.
    applyOptions(listing.options);
    const ThicknessMenu &menu = parts_.panels->thicknessMenu();
    menu.panel->show();
    menu.panel->raise();
    menu.confirm->setFocus(Qt::OtherFocusReason);
}

// Options count from 1 and the menu's buttons from 0: option 3 is written to menu.options[2].
void ProfilePlacements::applyOptions(const catalogue::ThicknessOptions &options)
{
    const ThicknessMenu &menu = parts_.panels->thicknessMenu();
    for (int i = 1; i <= catalogue::ThicknessOptions::kCount; ++i) {
        platform::Option3D *button = menu.options[std::size_t(i - 1)];
        const catalogue::ThicknessOption &option = options.option(i);
        button->setText(QString::fromStdString(option.caption));
        button->setEnabled(option.enabled);
        // Buttons are checked here but not unchecked, so a checked button may also be a disabled
        // one; acceptThickness() tests both states.
        if (option.selected)
            button->setChecked(true);
    }
}

// Second step of an angle: turns the chosen button into an option number, decides the placement on
// the real workspace with the request kept by listThicknesses(), and commits it.
void ProfilePlacements::acceptThickness()
{
    const ThicknessMenu &menu = parts_.panels->thicknessMenu();
    // A selected option that the listing disabled offers no thickness.
    int option = 0;
    // Stops at the first button both checked and enabled: menu.options[2] gives option 3. With
    // none, option stays 0 and goes to decideAngle() as it is.
    for (int i = 1; i <= catalogue::ThicknessOptions::kCount && option == 0; ++i) {
        const platform::Option3D *button = menu.options[std::size_t(i - 1)];
        if (button->isChecked() && button->isEnabled())
            option = i;
    }
    // Taken before close() ends the placement; it tells at the end which of the two confirm
    // buttons to disable.
    const assembly::ComponentKind kind = angle_.kind();
    if (!angle_.isOpen()) {
        hideThicknessMenu();
        return;
    }
    assembly::AngleInput listed;
    listed.kind = angleKind_;
    listed.leg = angleLeg_;
    listed.shortLeg = angleShortLeg_;
    listed.x = angleX_;
    listed.y = angleY_;
    // Judged against ws_ and not angleTrial_: the trial served only to list the thicknesses.
    const assembly::PlacementDecision decision = assembly::decideAngle(ws_, listed, option);
    if (decision.refusal == assembly::PlacementRefusal::InvalidInput) {
        // The menu stays for a choice.
        menu.options[0]->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Closed on the copy it was listed on, and only after the InvalidInput return above, which
    // needs the placement still open for another choice.
    angle_.close(angleTrial_);
    const assembly::PlacementOutcome out = parts_.location->commit(doc_, decision);
    hideThicknessMenu();
    if (out.result == PlacementResult::NotFound)
        return;
    if (out.result == PlacementResult::Message) {
        // Nothing placed; the boxes stay as typed.
        services_.messages->inform(QString::fromStdString(out.message));
        parts_.panels->angle().leg->setFocus(Qt::OtherFocusReason);
        return;
    }

    const AngleInputPanel &a = parts_.panels->angle();
    // Placed and Refused both go on to disable the button and empty the boxes; only Placed has
    // results to show.
    if (out.result == PlacementResult::Placed) {
        showPlacedResults(a.results, out);
    }
    (assembly::profileFamilyOf(kind) == ProfileFamily::UnequalAngle ? a.unequalConfirm
                                                                    : a.equalConfirm)
        ->setEnabled(false);
    a.leg->setFocus(Qt::OtherFocusReason);
    emptyBox(a.leg);
    emptyBox(a.x);
    emptyBox(a.y);
}

// Leaves the angle altogether: unlike abandonAngle(), it also hides the input panel and empties
// its boxes.
void ProfilePlacements::back()
{
    angle_.close(angleTrial_);
    hideThicknessMenu();
    const AngleInputPanel &a = parts_.panels->angle();
    a.panel->hide();
    for (QLineEdit *box : {a.x, a.y, a.leg, a.shortLeg})
        emptyBox(box);
}

void ProfilePlacements::hideThicknessMenu()
{
    parts_.panels->thicknessMenu().panel->hide();
}

// Ends only the open trial and its menu; the typed boxes stay. The section needs no restoring,
// since the listing worked on a copy.
bool ProfilePlacements::abandonAngle()
{
    if (!angle_.isOpen())
        return false;
    angle_.close(angleTrial_);
    hideThicknessMenu();
    return true;
}

} // namespace sorvelia::ui
