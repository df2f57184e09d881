// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TALVIN/PlacementPanels.h"

#include "assembly/ComponentKinds.h"
#include "platform/Button3D.h"
#include "platform/Check3D.h"
#include "platform/Palette.h"
#include "platform/Panel3D.h"
#include "platform/Twips.h"
#include "ui/Controls.h"
#include "ui/KeyboardRules.h"

#include <QLabel>
#include <QLineEdit>

namespace sorvelia::ui {

using platform::placeTwips;

namespace {

// Every input panel shares one place and one size, with one frame inside.
constexpr int panelLeft = 180;
constexpr int panelTop = 60;

platform::Panel3D *makePanel(QWidget *parent, const QString &name, int left, int top, int width,
                             int height)
{
    auto *panel = new platform::Panel3D(parent);
    panel->setObjectName(name);
    // Set before the children are made, so that they inherit it.
    panel->setFont(sansSerif());
    placeTwips(panel, left, top, width, height);
    panel->hide();
    return panel;
}

// "Aceptar": Enter on it, once the last box has focused it, presses it.
platform::Button3D *makeConfirm(QWidget *parent, const QString &name, int left, int top)
{
    platform::Button3D *button
        = makeButton(parent, name, QStringLiteral("Aceptar"), left, top, 1335, 315);
    button->setFont(sansSerif(8.25, true));
    button->setCaptionColour(platform::Palette::colour(4));
    button->setAutoDefault(true);
    return button;
}

platform::Check3D *makeCheck(QWidget *parent, const QString &name, const QString &caption, int left,
                             int top, int width, int height)
{
    auto *check = new platform::Check3D(caption, parent);
    check->setObjectName(name);
    placeTwips(check, left, top, width, height);
    return check;
}

// A caption beside its box, its lines centred on the box's middle.
QLabel *makeSideLabel(QWidget *parent, const QString &name, const QString &text, int left, int top,
                      int width, int height)
{
    QLabel *label = makeLabel(parent, name, text, left, top, width, height);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

// The result boxes at Tops 2760, 3120 and 3480, each with its line of the caption "Area:" /
// "-X-(c.d.g.)" / "-Y-(c.d.g)" in its own row: one label of three lines would keep the font's
// line spacing while the boxes move with the zoom.
PlacedResultBoxes makeResultBoxes(QWidget *frame, const QString &frameName,
                                  const QStringList &names, int boxLeft)
{
    PlacedResultBoxes boxes;
    auto row = [&](const char *what, const QString &caption, const QString &boxName, int top,
                   QLabel *&label) {
        label = makeSideLabel(frame, frameName + QLatin1String(what), caption, 120, top,
                              boxLeft - 165, 285);
        label->setWordWrap(false);
        QLineEdit *box = makeResultBox(frame, boxName, boxLeft, top);
        // A screen reader names the box by its caption.
        label->setBuddy(box);
        return box;
    };
    boxes.area = row("_areaCaption", QStringLiteral("Area:"), names[0], 2760, boxes.areaCaption);
    boxes.centroidX
        = row("_xCaption", QStringLiteral("-X-(c.d.g.)"), names[1], 3120, boxes.centroidXCaption);
    boxes.centroidY
        = row("_yCaption", QStringLiteral("-Y-(c.d.g)"), names[2], 3480, boxes.centroidYCaption);
    return boxes;
}

} // namespace

PlacementPanels::PlacementPanels(QWidget *form,
                                 std::function<assembly::ComponentKind()> componentKind)
    : QObject(form), componentKind_(std::move(componentKind)), keys_(new EnterChain(this))
{
    setObjectName(QStringLiteral("PlacementPanels"));
    // Names in order: panel, frame, number label, number, point label, x, y, confirm, then the
    // area, x and y result boxes.
    buildProfilePanel(form, ipn_,
                      {"Panel3D7", "Frame3D6", "Label15", "Text13", "Label16", "Text14", "Text12",
                       "Command3D5", "Text30", "Text31", "Text32"},
                      QStringLiteral("Perfil IPN:"));
    buildProfilePanel(form, upn_,
                      {"Panel3D8", "Frame3D7", "Label18", "Text16", "Label3", "Text17", "Text15",
                       "Command3D6", "Text33", "Text34", "Text35"},
                      QStringLiteral("Perfil UPN:"));
    // The design lists these result boxes both as Text7, Text6, Text5 and as area Text5, x Text6,
    // y Text7; the placement writes area, x, y into Text5, Text6, Text7, so the area box is Text5,
    // on top beside "Area:" like in every other panel.
    buildProfilePanel(form, wideFlange_,
                      {"Panel3D4", "Frame3D3", "Label8", "Text21", "Label7", "Text8", "Text22",
                       "Command3D3", "Text5", "Text6", "Text7"},
                      QStringLiteral("Perfil Ala Ancha"));
    buildAnglePanel(form);
    buildRectanglePanel(form);
    buildCirclePanel(form);
    buildThicknessMenu(form);
    installKeyRules();
}

void PlacementPanels::buildProfilePanel(QWidget *form, ProfileInputPanel &p,
                                        const QStringList &names, const QString &caption)
{
    p.panel = makePanel(form, names[0], panelLeft, panelTop, 2295, 4035);
    p.frame = makeFrame(p.panel, names[1], caption, 120, 60, 2055, 3855);
    p.numberLabel = makeSideLabel(p.frame, names[2], QStringLiteral("Número:"), 120, 240, 855, 285);
    p.number = makeInputBox(p.frame, names[3], 1020, 240);
    p.pointLabel
        = makeLabel(p.frame, names[4], QStringLiteral("Coordenadas Vértice Inferior Izquierdo"),
                    120, 690, 1815, 435);
    p.x = makeInputBox(p.frame, names[5], 240, 1260);
    p.y = makeInputBox(p.frame, names[6], 1140, 1260);
    p.confirm = makeConfirm(p.frame, names[7], 360, 1920);
    p.results = makeResultBoxes(p.frame, names[1], names.mid(8, 3), 1140);
}

void PlacementPanels::buildAnglePanel(QWidget *form)
{
    AngleInputPanel &a = angle_;
    a.panel = makePanel(form, QStringLiteral("Panel3D9"), panelLeft, panelTop, 2295, 4035);
    a.frame = makeFrame(a.panel, QStringLiteral("Frame3D8"), QStringLiteral("Perfil Angulo:"), 120,
                        60, 2055, 3855);
    // Captions of two lines ("Med.Ala Mayor", "Perfil T N°: " ...) fit beside their boxes, with
    // their middles on the boxes' middles.
    a.legLabel = makeSideLabel(a.frame, QStringLiteral("Label23"),
                               QStringLiteral("Med. Ala Mayor:"), 120, 255, 1110, 375);
    a.leg = makeInputBox(a.frame, QStringLiteral("Text20"), 1260, 300);
    a.shortLegLabel = makeSideLabel(a.frame, QStringLiteral("Label52"),
                                    QStringLiteral("Med. Ala Menor"), 120, 735, 1110, 375);
    a.shortLegLabel->hide();
    a.shortLeg = makeInputBox(a.frame, QStringLiteral("Text60"), 1260, 780);
    a.shortLeg->hide();
    // Shown only for a T, whose panel never shows the short-leg box: it takes that row.
    a.wideBase = makeCheck(a.frame, QStringLiteral("Check3D5"), QStringLiteral("Base Ancha"), 120,
                           795, 1815, 255);
    a.wideBase->hide();
    a.kindLabel = makeLabel(a.frame, QStringLiteral("Label22"), QString(), 120, 1110, 1110, 240);
    a.unitLabel = makeLabel(a.frame, QStringLiteral("Label60"), QStringLiteral("[cm.]"), 1260, 1110,
                            675, 240);
    // Room for the longest caption the kinds give it, on three lines.
    a.pointLabel
        = makeLabel(a.frame, QStringLiteral("Label20"),
                    QStringLiteral("Coordenadas del Vértice Del Ang. Recto"), 60, 1365, 1935, 600);
    a.x = makeInputBox(a.frame, QStringLiteral("Text18"), 300, 1980);
    a.y = makeInputBox(a.frame, QStringLiteral("Text19"), 1200, 1980);
    // Stacked in one place: the kind shows the one it uses.
    a.equalConfirm = makeConfirm(a.frame, QStringLiteral("Command3D8"), 420, 2340);
    a.unequalConfirm = makeConfirm(a.frame, QStringLiteral("Command3D25"), 420, 2340);
    a.unequalConfirm->hide();
    a.tConfirm = makeConfirm(a.frame, QStringLiteral("Command3D9"), 420, 2340);
    a.tConfirm->hide();
    a.zConfirm = makeConfirm(a.frame, QStringLiteral("Command3D42"), 420, 2340);
    a.zConfirm->hide();
    a.results = makeResultBoxes(a.frame, QStringLiteral("Frame3D8"), {"Text36", "Text37", "Text38"},
                                1140);
}

void PlacementPanels::buildRectanglePanel(QWidget *form)
{
    RectangleInputPanel &r = rectangle_;
    r.panel = makePanel(form, QStringLiteral("Panel3D6"), panelLeft, panelTop, 2295, 4035);
    r.frame = makeFrame(r.panel, QStringLiteral("Frame3D5"), QStringLiteral("Rectángulo"), 120, 60,
                        2055, 3855);
    r.longSideLabel = makeSideLabel(r.frame, QStringLiteral("Label13"),
                                    QStringLiteral("Lado Mayor:"), 120, 240, 945, 285);
    r.longSide = makeInputBox(r.frame, QStringLiteral("Text11"), 1080, 240);
    r.shortSideLabel = makeSideLabel(r.frame, QStringLiteral("Label12"),
                                     QStringLiteral("Lado Menor:"), 120, 600, 945, 285);
    r.shortSide = makeInputBox(r.frame, QStringLiteral("Text39"), 1080, 600);
    r.pointLabel
        = makeLabel(r.frame, QStringLiteral("Label10"),
                    QStringLiteral("Coordenadas del Vértice Inf. Izquierdo"), 120, 945, 1815, 540);
    r.x = makeInputBox(r.frame, QStringLiteral("Text9"), 240, 1500);
    r.y = makeInputBox(r.frame, QStringLiteral("Text10"), 1140, 1500);
    r.concentric = makeCheck(r.frame, QStringLiteral("Check3D6"), QStringLiteral("Concéntrico"),
                             120, 1815, 1815, 240);
    r.hole = makeCheck(r.frame, QStringLiteral("Check3D3"), QStringLiteral("Area Vacia"), 120, 2055,
                       1815, 240);
    r.confirm = makeConfirm(r.frame, QStringLiteral("Command3D4"), 360, 2325);
    r.results = makeResultBoxes(r.frame, QStringLiteral("Frame3D5"), {"Text27", "Text28", "Text29"},
                                1200);
}

void PlacementPanels::buildCirclePanel(QWidget *form)
{
    CircleInputPanel &c = circle_;
    c.panel = makePanel(form, QStringLiteral("Panel3D15"), panelLeft, panelTop, 2295, 4035);
    c.frame = makeFrame(c.panel, QStringLiteral("Frame3D10"), QStringLiteral("Circulo"), 120, 60,
                        2055, 3855);
    c.radiusLabel = makeSideLabel(c.frame, QStringLiteral("Label57"), QStringLiteral("Radio"), 120,
                                  240, 855, 285);
    c.radius = makeInputBox(c.frame, QStringLiteral("Text57"), 1020, 240);
    c.pointLabel = makeLabel(c.frame, QStringLiteral("Label53"),
                             QStringLiteral("Coordenadas del Centro"), 120, 690, 1815, 435);
    c.x = makeInputBox(c.frame, QStringLiteral("Text56"), 240, 1260);
    c.y = makeInputBox(c.frame, QStringLiteral("Text58"), 1140, 1260);
    c.hole = makeCheck(c.frame, QStringLiteral("Check3D4"), QStringLiteral("Area Vacía"), 120, 1665,
                       1815, 255);
    c.confirm = makeConfirm(c.frame, QStringLiteral("Command3D34"), 360, 2040);
    c.results = makeResultBoxes(c.frame, QStringLiteral("Frame3D10"),
                                {"Text55", "Text54", "Text53"}, 1140);
}

void PlacementPanels::buildThicknessMenu(QWidget *form)
{
    ThicknessMenu &t = thickness_;
    t.panel = makePanel(form, QStringLiteral("Panel3D14"), 5400, 1620, 1995, 4935);
    t.frame = makeFrame(t.panel, QStringLiteral("Frame3D13"), QStringLiteral("Menú de Espesores"),
                        120, 60, 1755, 4815);
    constexpr std::array<int, 7> tops = {360, 780, 1260, 1740, 2220, 2700, 3240};
    for (std::size_t i = 0; i < t.options.size(); ++i) {
        // Siblings in one frame, so they exclude each other; captions come with the sizes.
        auto *option = new platform::Option3D(t.frame);
        option->setObjectName(indexedName(QStringLiteral("Option3D1"), int(i) + 1));
        placeTwips(option, 250, tops[i], 1395, 315);
        t.options[i] = option;
    }
    t.confirm = makeConfirm(t.frame, QStringLiteral("Command3D32"), 210, 3780);
    t.back = makeButton(t.frame, QStringLiteral("Command3D30"), QStringLiteral("Volver"), 210, 4230,
                        1335, 315);
}

void PlacementPanels::installKeyRules()
{
    keys_->chain({ipn_.number, ipn_.x, ipn_.y}, ipn_.confirm);
    keys_->chain({upn_.number, upn_.x, upn_.y}, upn_.confirm);
    keys_->chain({wideFlange_.number, wideFlange_.x, wideFlange_.y}, wideFlange_.confirm);

    // "Visible" is the control's own flag: the panel around it may be hidden or still unshown.
    QLineEdit *shortLeg = angle_.shortLeg;
    QLineEdit *x = angle_.x;
    keys_->onEnter(
        angle_.leg,
        [shortLeg, x] {
            if (!shortLeg->isHidden())
                shortLeg->setFocus(Qt::OtherFocusReason);
            else
                x->setFocus(Qt::OtherFocusReason);
        },
        // The unequal angle's second leg may be typed before the first.
        [shortLeg] { return !shortLeg->isHidden(); });
    QLineEdit *y = angle_.y;
    keys_->onEnter(shortLeg, [x] { x->setFocus(Qt::OtherFocusReason); });
    keys_->onEnter(x, [y] { y->setFocus(Qt::OtherFocusReason); });
    keys_->onEnter(y, [this] {
        if (QPushButton *confirm = angleConfirmForKind())
            EnterChain::focusConfirm(confirm);
    });

    keys_->chain({rectangle_.longSide, rectangle_.shortSide, rectangle_.x, rectangle_.y},
                 rectangle_.confirm);
    platform::Panel3D *rectanglePanel = rectangle_.panel;
    for (QLineEdit *box : {rectangle_.longSide, rectangle_.shortSide, rectangle_.y})
        keys_->onEscape(box, [rectanglePanel] { rectanglePanel->hide(); });

    keys_->chain({circle_.radius, circle_.x, circle_.y}, circle_.confirm);
}

QPushButton *PlacementPanels::angleConfirmForKind() const
{
    const std::optional<catalogue::ProfileFamily> family
        = componentKind_ ? assembly::profileFamilyOf(componentKind_()) : std::nullopt;
    // The T and Z buttons count only for their own kinds; a button of an angle chosen earlier
    // may still be shown beside them.
    if (family == catalogue::ProfileFamily::T && !angle_.tConfirm->isHidden())
        return angle_.tConfirm;
    if (family == catalogue::ProfileFamily::Z && !angle_.zConfirm->isHidden())
        return angle_.zConfirm;
    if (!angle_.equalConfirm->isHidden())
        return angle_.equalConfirm;
    if (!angle_.unequalConfirm->isHidden())
        return angle_.unequalConfirm;
    return nullptr;
}

QList<QWidget *> PlacementPanels::inputPanels() const
{
    return {ipn_.panel,   upn_.panel,       wideFlange_.panel,
            angle_.panel, rectangle_.panel, circle_.panel};
}

QList<QWidget *> PlacementPanels::panelsHiddenByComponentTable() const
{
    return {angle_.panel, wideFlange_.panel, rectangle_.panel, ipn_.panel};
}

void PlacementPanels::placeForSetUp()
{
    for (QWidget *panel : inputPanels())
        platform::moveTwips(panel, panelLeft, panelTop);
}

} // namespace sorvelia::ui
