// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TALVIN/KindSelection.h"

#include "assembly/ComponentKinds.h"
#include "assembly/SectionDrawing.h"
#include "platform/Button3D.h"
#include "platform/Canvas.h"
#include "platform/Check3D.h"
#include "platform/OverlayItem.h"
#include "platform/Panel3D.h"
#include "platform/ShapeWidget.h"
#include "platform/Twips.h"
#include "ui/Controls.h"
#include "ui/TALVIN/PlacementPanels.h"
#include "ui/TALVIN/ResultsPanel.h"
#include "ui/TALVIN/SectionMenu.h"
#include "ui/TALVIN/WorkTable.h"

#include <QLabel>
#include <QLineEdit>

namespace sorvelia::ui {

namespace {

// Prepares the window for the component kind picked in the section menu. The kind's code is looked
// up first, then what the last kind left behind is reset, the button is marked, the document is
// told, and the one matching input panel is cleared and shown. Equal angles, unequal angles, T and
// Z share a single panel, so most of the work is putting its captions, extra fields and confirm
// buttons into the right state. Listeners are notified last, when all of this is in place.
void clearBoxes(std::initializer_list<QLineEdit *> boxes)
{
    for (QLineEdit *box : boxes)
        emptyBox(box);
}

void clearResults(const PlacedResultBoxes &r)
{
    clearBoxes({r.area, r.centroidX, r.centroidY});
}

// Raised as well as shown, so that a sibling widget in the same place cannot cover it. The focus
// goes to the first box so that typing can start at once.
void showPanel(QWidget *panel, QLineEdit *first)
{
    panel->show();
    panel->raise();
    first->setFocus(Qt::OtherFocusReason);
}

} // namespace

KindSelection::KindSelection(document::SectionDocument &document, SectionMenu *menu,
                             PlacementPanels *panels, WorkTable *workTable, ResultsPanel *results,
                             QObject *parent)
    : QObject(parent),
      doc_(document),
      menu_(menu),
      panels_(panels),
      workTable_(workTable),
      results_(results)
{
    connect(menu_, &SectionMenu::sectionChosen, this, &KindSelection::select);
}

// The order matters: common defaults first, then the particular kind's changes on top of them. A
// new kind that alters a shared widget needs its default restored in the first part, or the change
// would remain for the next kind chosen.
void KindSelection::select(int kind)
{
    // The section menu's buttons are numbered by their kind's code.
    const std::optional<assembly::ComponentKind> chosen = assembly::kindFromCode(kind);
    // An unknown code leaves the window and the document as they were, and nothing is emitted.
    if (!chosen)
        return;
    const assembly::KindFacts &facts = assembly::kindFacts(*chosen);
    const AngleInputPanel &angle = panels_->angle();
    panels_->thicknessMenu().options[0]->setChecked(true);
    workTable_->centroidMarker()->hide();
    panels_->rectangle().concentric->setChecked(false);
    angle.wideBase->setChecked(false);
    panels_->rectangle().hole->setChecked(false);
    angle.wideBase->hide();
    // The boxes of the shared angle panel are emptied here for its four kinds, which is why their
    // cases below clear only the result boxes.
    clearBoxes({angle.x, angle.y, angle.leg, angle.shortLeg});
    // The defaults suit the two angle kinds, which do not set this label or the frame's caption
    // again. T and Z replace both.
    angle.pointLabel->setText(QStringLiteral("Coordenadas del Vértice Del Ang. Recto"));
    angle.frame->setCaption(QStringLiteral("Perfil Angulo:"));
    angle.shortLegLabel->hide();
    angle.shortLeg->hide();
    // The T and Z buttons are hidden here, while the two angle buttons are shown or hidden in each
    // case below. A case that uses this panel must therefore settle both angle buttons itself.
    angle.tConfirm->hide();
    angle.zConfirm->hide();

    workTable_->centroidLabel()->hide();
    results_->panel()->hide();
    doc_.chooseKindFill();

    if (platform::PictureButton3D *button = menu_->sectionButton(kind)) {
        const QRect at = platform::twipsGeometry(button);
        // The frame starts a little outside the button: 20 twips to the left and 40 above. For a
        // button at (500, 700) it stands at (480, 660).
        platform::moveTwips(menu_->chosenFrame(), at.left() - 20, at.top() - 40);
        menu_->chosenFrame()->show();
        menu_->chosenFrame()->raise();
        workTable_->kindButton()->setPicture(button->picture());
        // A profile's picture opens its table; a figure has none.
        describeButton(workTable_->kindButton(),
                       facts.profileFamily
                           ? button->toolTip() + QStringLiteral(": ver en las tablas de perfiles")
                           : button->toolTip());
    }
    // All input panels are hidden before one is shown, so two never stand open together, and a
    // kind without a panel leaves none.
    menu_->hoverFrame()->hide();
    for (QWidget *panel : panels_->inputPanels())
        panel->hide();

    // The document learns the kind before its panel appears. The rectangle's placement reads the
    // kind back from the workspace to tell lying from upright.
    doc_.chooseKind(*chosen);
    workTable_->kindButton()->show();

    // The three profile panels have the same boxes, so one routine clears and opens them with the
    // focus on the profile number.
    auto showProfile = [](const ProfileInputPanel &p) {
        clearBoxes({p.number, p.x, p.y});
        clearResults(p.results);
        showPanel(p.panel, p.number);
    };
    using assembly::InputPanel;
    switch (facts.panel) {
    case InputPanel::Rectangle: {
        const RectangleInputPanel &r = panels_->rectangle();
        clearBoxes({r.longSide, r.shortSide, r.x, r.y});
        clearResults(r.results);
        showPanel(r.panel, r.longSide);
        break;
    }
    case InputPanel::Circle: {
        const CircleInputPanel &c = panels_->circle();
        clearBoxes({c.radius, c.x, c.y});
        clearResults(c.results);
        showPanel(c.panel, c.radius);
        break;
    }
    case InputPanel::Ipn:
        showProfile(panels_->ipn());
        break;
    case InputPanel::Upn:
        showProfile(panels_->upn());
        break;
    case InputPanel::WideFlange:
        showProfile(panels_->wideFlange());
        break;
    case InputPanel::EqualAngle:
        clearResults(angle.results);
        angle.legLabel->setText(QStringLiteral("Angulo Nro.:"));
        angle.equalConfirm->show();
        angle.unequalConfirm->hide();
        showPanel(angle.panel, angle.leg);
        break;
    // An unequal angle needs a second leg, so the short leg's label and box, hidden among the
    // defaults, come back here.
    case InputPanel::UnequalAngle:
        clearResults(angle.results);
        angle.legLabel->setText(QStringLiteral("Med.Ala Mayor"));
        angle.shortLegLabel->show();
        angle.shortLeg->show();
        angle.unequalConfirm->show();
        angle.equalConfirm->hide();
        showPanel(angle.panel, angle.leg);
        break;
    // Only this kind offers the wide base option, which the defaults above hide and untick.
    case InputPanel::T:
        clearResults(angle.results);
        angle.wideBase->show();
        angle.pointLabel->setText(
            QStringLiteral("Coord. del vértice externo del ala mas cercana de los ejes X e Y"));
        angle.frame->setCaption(QStringLiteral("Perfiles T"));
        angle.legLabel->setText(QStringLiteral("Perfil T N°: "));
        // The four confirm buttons share one place; only the kind's own one shows.
        angle.equalConfirm->hide();
        angle.unequalConfirm->hide();
        angle.tConfirm->show();
        showPanel(angle.panel, angle.leg);
        break;
    case InputPanel::Z:
        clearResults(angle.results);
        angle.pointLabel->setText(
            QStringLiteral("Coord. vértice externo inferior mas cercano al eje Y"));
        angle.frame->setCaption(QStringLiteral("Perfiles Z:"));
        angle.legLabel->setText(QStringLiteral("Perfil Z N°: "));
        angle.equalConfirm->hide();
        angle.unequalConfirm->hide();
        angle.zConfirm->show();
        showPanel(angle.panel, angle.leg);
        break;
    // No panel opens, but the kind is still chosen in the document and announced below.
    case InputPanel::None:
        break;
    }
    // Sent last, so that a listener finds the panel, the picture and the document already on the
    // new kind.
    emit selected(kind);
}

} // namespace sorvelia::ui
