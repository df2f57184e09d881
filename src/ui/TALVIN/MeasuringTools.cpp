// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TALVIN/MeasuringTools.h"

#include "assembly/Measuring.h"
#include "assembly/Workspace.h"
#include "core/Numbers.h"
#include "core/PrincipalAxes.h"
#include "platform/Button3D.h"
#include "platform/Canvas.h"
#include "platform/Check3D.h"
#include "platform/OverlayItem.h"
#include "platform/Palette.h"
#include "platform/Panel3D.h"
#include "platform/ShapeWidget.h"
#include "platform/Twips.h"
#include "ui/Controls.h"
#include "ui/KeyboardRules.h"
#include "ui/TALVIN/MeasuringPanel.h"
#include "ui/TALVIN/PlacementPanels.h"
#include "ui/TALVIN/SectionMenu.h"
#include "ui/TALVIN/WorkTable.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <cmath>

namespace sorvelia::ui {

using assembly::WorkTableKey;
using platform::moveTwips;
using platform::Palette;
using platform::twipsGeometry;

namespace {

// The assembly functions return std::string; fromStdString reads the bytes as UTF-8, so accents
// and degree signs in such a text come through whole.
QString text(const std::string &s)
{
    return QString::fromStdString(s);
}

// Reads one point from its two boxes. An empty optional means that the reader refused the input,
// and calculate() then stops without touching the results.
std::optional<assembly::MeasurePoint> pointIn(const QLineEdit *xBox, const QLineEdit *yBox)
{
    // The two byte arrays are named locals because the string views point into them: built on
    // temporaries inside the view expressions, the views would outlive their bytes.
    const QByteArray x = xBox->text().toUtf8();
    const QByteArray y = yBox->text().toUtf8();
    return assembly::readMeasurePoint(std::string_view(x.constData(), std::size_t(x.size())),
                                      std::string_view(y.constData(), std::size_t(y.size())));
}

// Rounds to the nearest whole unit, halves away from zero: 10.5 becomes 11 and -10.5 becomes -11.
// A plain cast would cut towards zero and shift marks by up to one unit.
QPoint rounded(QPointF at)
{
    return {static_cast<int>(std::lround(at.x())), static_cast<int>(std::lround(at.y()))};
}

// Pointer moves call this at a high rate. QLineEdit::setText resets the cursor, the selection and
// the undo history even for an equal text, so an unchanged value is left alone.
void setTextIfChanged(QLineEdit *box, const QString &value)
{
    if (box->text() != value)
        box->setText(value);
}

// Centres a dot on a point. The offset must be half the side given to dotLook: a dot of side 100
// at (1000, 2000) with offset 50 gets its corner at (950, 1950).
void placeDot(platform::OverlayShape *dot, QPointF at, int offset)
{
    const QPoint corner = rounded(at) - QPoint(offset, offset);
    dot->moveTo(corner.x(), corner.y());
    dot->show();
}

// Sets the look and size of a dot and leaves it at the origin; placeDot moves it to its point and
// shows it later.
void dotLook(platform::OverlayShape *dot, const QColor &colour, int side)
{
    dot->setKind(platform::OverlayShape::Kind::Circle);
    dot->setColour(colour);
    dot->setFillColour(colour);
    dot->setGeometry(QRect(0, 0, side, side));
}

// Compact and full view of the measuring panel, in twips.
constexpr int fullPanelWidth = 7815;
constexpr int fullFrameWidth = 7605;
constexpr int compactPanelWidth = 3900;
constexpr int compactFrameWidth = 3700;
constexpr int helpShownHeight = 3900;
constexpr int helpHiddenHeight = 2235;

} // namespace

MeasuringTools::MeasuringTools(QWidget *form, WorkTable *workTable, MeasuringPanel *panel,
                               PlacementPanels *placements, SectionMenu *menu,
                               document::SectionDocument &document,
                               const platform::Services &services)
    : QObject(form),
      form_(form),
      workTable_(workTable),
      panel_(panel),
      placements_(placements),
      menu_(menu),
      doc_(document),
      workspace_(document.workspace()),
      services_(services)
{
    setObjectName(QStringLiteral("MeasuringTools"));
    // A change of the section can come from anywhere, undo included, so the crosshair follows the
    // document's signal and not the commands that cause the change.
    connect(&document, &document::SectionDocument::changed, this, &MeasuringTools::documentChanged);
    for (int n : {2, 3, 4})
        dotLook(workTable_->shape(n), Palette::colour(2), 100);
    // Side 90 here and offset 45 in rulerOn belong together, as do side 100 above and offset 50 in
    // setPoint; change them in pairs or the dots sit off their points.
    dotLook(workTable_->shape(7), Palette::colour(12), 90);
    workTable_->line(1)->setStyle(Qt::DotLine);
    workTable_->line(2)->setStyle(Qt::DotLine);
    workTable_->line(9)->setColour(Palette::colour(4));
    setDistanceColours(Palette::colour(0), Palette::colour(14));

    platform::Canvas *picture = workTable_->picture();
    connect(picture, &platform::Canvas::mouseMoved, this,
            [this](QPoint at, Qt::MouseButtons) { trackPointer(at); });
    connect(picture, &platform::Canvas::keyPressed, this,
            [this](int, const QString &typed) { keyTyped(typed); });
    connect(picture, &platform::Canvas::keyReleased, this, &MeasuringTools::keyReleased);
    connect(picture, &platform::Canvas::clicked, this, &MeasuringTools::createNote);
    connect(workTable_->measureButton(), &QPushButton::clicked, this, &MeasuringTools::openPanel);
    // The button is found by its object name. If the name changes, findChild returns null, Qt logs
    // a warning and the button does nothing. Closing the ruler this way passes false, so the
    // centroid marker is not shown again, as it can be when the ruler key closes it.
    connect(workTable_->distanceBox()->findChild<QPushButton *>(QStringLiteral("Command3D45")),
            &QPushButton::clicked, this, [this] { rulerOff(false); });

    connect(panel_->calculatorButton(), &QPushButton::clicked, this, &MeasuringTools::calculate);
    connect(panel_->closeButton(), &QPushButton::clicked, this, &MeasuringTools::closePanel);
    connect(panel_->clearButton(), &QPushButton::clicked, this, &MeasuringTools::clearMarks);
    connect(panel_->compactView(), &QCheckBox::toggled, this, &MeasuringTools::setCompactView);
    connect(panel_->helpButton(), &QPushButton::clicked, this, &MeasuringTools::toggleHelp);

    keys_ = new EnterChain(this);
    const QList<QLineEdit *> chain
        = {panel_->x1(), panel_->y1(), panel_->x2(), panel_->y2(), panel_->x3(), panel_->y3()};
    // Enter walks x1, y1, x2, y2, x3, y3. The bound i + 1 stops the loop one box early, as the
    // last box has no next one and gets its own handler below.
    for (qsizetype i = 0; i + 1 < chain.size(); ++i) {
        QLineEdit *next = chain[i + 1];
        keys_->onEnter(chain[i], [next] { next->setFocus(Qt::TabFocusReason); });
    }
    // Enter in the last coordinate means that a third point was given, so the angle is asked for
    // as well, just as when setPoint places point 3 on the table.
    keys_->onEnter(panel_->y3(), [this] {
        angleMode_ = true;
        panel_->calculatorButton()->setFocus(Qt::TabFocusReason);
    });

    // noteFilter and panelFilter see these events before the widgets do; eventFilter tells the two
    // apart by the watched object.
    workTable_->noteBox()->installEventFilter(this);
    panel_->panel()->installEventFilter(this);
}

// Colours the ruler's distance box. The last pair set is remembered, so the box must be recoloured
// through this method: a style sheet set elsewhere would go unnoticed and a later call with the
// remembered pair would be skipped.
void MeasuringTools::setDistanceColours(const QColor &textColour, const QColor &background)
{
    // Pointer moves over the background repeat this; a style sheet is worth setting only once.
    if (textColour == distanceText_ && background == distanceBackground_)
        return;
    distanceText_ = textColour;
    distanceBackground_ = background;
    workTable_->distanceText()->setStyleSheet(
        QStringLiteral("QLineEdit { color: %1; background: %2; padding: 0px; "
                       "border: 1px solid #808080; }")
            .arg(textColour.name(), background.name()));
}

// Runs at each pointer move over the table and records what the other handlers work from: the
// position in twips, the position relative to the axes and the reading in units. Keys and clicks
// use these stored values, so they act where the pointer last moved.
void MeasuringTools::trackPointer(QPoint at)
{
    platform::OverlayLine *vertical = workTable_->line(3);
    platform::OverlayLine *horizontal = workTable_->line(4);
    mouseX_ = at.x();
    mouseY_ = at.y();
    // While unfrozen, each move puts the crosshair back to palette colour 0, so a colour chosen by
    // key lasts until the next move. Frozen lines keep the green that axesAtPointer gave them.
    if (!axesFrozen_) {
        vertical->setColour(Palette::colour(0));
        horizontal->setColour(Palette::colour(0));
    }
    menu_->hoverFrame()->hide();
    const assembly::CursorReading cursor = assembly::readCursor(at.x(), at.y(), workspace_.scale);
    cursorRelX_ = cursor.relX;
    cursorRelY_ = cursor.relY;
    if (platform::OverlayLine *ruler = workTable_->line(9); ruler->isVisible())
        ruler->setTo(at);
    // An empty result leaves the last distance in the box. The text is kept up to date even while
    // the box is hidden, so it is current as soon as rulerOn shows it.
    if (const auto distance = assembly::rulerDistanceText(at.x(), at.y(), rulerOriginX_,
                                                          rulerOriginY_, workspace_.scale))
        setTextIfChanged(workTable_->distanceText(), text(*distance));
    if (crosshairMode_ == 1 && !axesFrozen_) {
        vertical->setPoints(QPoint(at.x(), 0), QPoint(at.x(), 7500));
        horizontal->setPoints(QPoint(0, at.y()), QPoint(10000, at.y()));
        vertical->show();
        horizontal->show();
    }
    // The table's keys arrive through the canvas, which needs the focus to receive them. With an
    // empty section the focus stays where it is, so typing in a panel is not interrupted by the
    // pointer.
    if (workspace_.section.componentCount != 0 && !workTable_->picture()->hasFocus())
        workTable_->picture()->setFocus(Qt::MouseFocusReason);
    // Both readings are needed: if one is missing, the stored units and the two boxes keep their
    // former values together and never mix an old with a new coordinate.
    if (cursor.unitX && cursor.unitY) {
        cursorUnitX_ = *cursor.unitX;
        cursorUnitY_ = *cursor.unitY;
        setTextIfChanged(workTable_->cursorX(), text(assembly::cursorUnitText(cursorUnitX_)));
        setTextIfChanged(workTable_->cursorY(), text(assembly::cursorUnitText(cursorUnitY_)));
    }
}

// Undoes what trackPointer and the ruler show: crosshair, readings, ruler and freeze. The stored
// position and units stay as they were; just the boxes go to 0.
void MeasuringTools::pointerLeft()
{
    workTable_->line(3)->hide();
    workTable_->line(4)->hide();
    setTextIfChanged(workTable_->cursorY(), QStringLiteral("0"));
    setTextIfChanged(workTable_->cursorX(), QStringLiteral("0"));
    menu_->hoverFrame()->hide();
    // Takes the focus off the canvas, so that keys pressed from now on go to the form.
    if (!form_->hasFocus())
        form_->setFocus(Qt::MouseFocusReason);
    workTable_->shape(7)->hide();
    workTable_->distanceBox()->hide();
    workTable_->line(9)->hide();
    axesFrozen_ = false;
    setDistanceColours(Palette::colour(0), Palette::colour(14));
}

// Handles a typed key in two passes. The first switch serves the keys that need no position; the
// second works on the point under the pointer. Keys that break out of the first find no case in
// the second and fall to its default.
void MeasuringTools::keyTyped(const QString &typed)
{
    // A key that types nothing arrives as an empty string and counts as code 0, which avoids
    // reading a first character that is not there.
    const char32_t code = typed.isEmpty() ? 0 : typed.at(0).unicode();
    const WorkTableKey key = assembly::workTableKey(code);
    platform::OverlayLine *vertical = workTable_->line(3);
    platform::OverlayLine *horizontal = workTable_->line(4);
    switch (key) {
    case WorkTableKey::CrosshairColour:
        crosshairColour_ = assembly::nextCrosshairColour(crosshairColour_);
        vertical->setColour(Palette::colour(crosshairColour_));
        horizontal->setColour(Palette::colour(crosshairColour_));
        return;
    case WorkTableKey::CrosshairSwitch:
        if (crosshairMode_ == 1) {
            crosshairMode_ = 0;
            vertical->hide();
            horizontal->hide();
        } else {
            // Switching on changes just the mode: the lines appear with the next pointer move,
            // which also gives them their position.
            crosshairMode_ = 1;
        }
        return;
    // What these bring back is a calculation's: without results behind it (none yet, the section
    // changed since, or a practice check hiding them) they only hide.
    case WorkTableKey::AxesSwitch: {
        const bool shown = workTable_->line(5)->isVisible();
        if (shown || workspace_.hasResults) {
            workTable_->line(5)->setVisible(!shown);
            workTable_->line(6)->setVisible(!shown);
        }
        break;
    }
    case WorkTableKey::CentroidSwitch: {
        const bool shown = workTable_->centroidLabel()->isVisible();
        if (shown || workspace_.hasResults) {
            workTable_->centroidLabel()->setVisible(!shown);
            workTable_->centroidMarker()->setVisible(!shown);
        }
        break;
    }
    default:
        break;
    }

    // The point is worked out from the relative reading and the scale, so it may differ slightly
    // from the raw pointer position. Its x and y place marks on the table, while u and v are the
    // values for the boxes.
    const assembly::KeyPoint point = assembly::keyPoint(cursorRelX_, cursorRelY_, workspace_.scale);
    const QPointF at(point.x, point.y);
    switch (key) {
    case WorkTableKey::Ruler:
        if (workTable_->distanceBox()->isHidden())
            rulerOn(at);
        else
            rulerOff(true);
        break;
    case WorkTableKey::AxesAtPointer:
        axesAtPointer();
        break;
    case WorkTableKey::FirstPoint:
    case WorkTableKey::SecondPoint:
    case WorkTableKey::ThirdPoint:
        // Without a scale a point has no centimetres to show; the key is not taken.
        if (point.u && point.v)
            setPoint(key == WorkTableKey::FirstPoint        ? 1
                         : key == WorkTableKey::SecondPoint ? 2
                                                            : 3,
                     at, *point.u, *point.v);
        break;
    case WorkTableKey::HandCoordinates:
        if (workspace_.section.componentCount != 0)
            handCoordinatesToPanel();
        break;
    default:
        break;
    }
}

// Starts measuring from a point. The origin is stored for the distance text in trackPointer, and
// the line starts with both ends on it, of zero length, until the next move pulls the far end
// along.
void MeasuringTools::rulerOn(QPointF at)
{
    workTable_->centroidMarker()->hide();
    rulerOriginX_ = at.x();
    rulerOriginY_ = at.y();
    platform::OverlayLine *ruler = workTable_->line(9);
    ruler->setPoints(rounded(at), rounded(at));
    ruler->show();
    workTable_->distanceBox()->show();
    workTable_->distanceBox()->raise();
    placeDot(workTable_->shape(7), at, 45);
}

// Ends the ruler and also releases a crosshair frozen by axesAtPointer, so the lines follow the
// pointer again.
void MeasuringTools::rulerOff(bool showMarker)
{
    workTable_->line(9)->hide();
    workTable_->distanceBox()->hide();
    workTable_->shape(7)->hide();
    // The marker comes back only where a calculation put one.
    if (showMarker && workspace_.hasResults)
        workTable_->centroidMarker()->show();
    setDistanceColours(Palette::colour(0), Palette::colour(14));
    axesFrozen_ = false;
}

void MeasuringTools::documentChanged(document::SectionChange change)
{
    // Changes that leave the calculation valid must not disturb the crosshair, least of all one
    // frozen along the principal directions.
    if (!document::outdatesCalculation(change))
        return;
    // Where the pointer last crossed the table, often the marker of the centre of gravity it
    // clicked, or frozen there along the old principal directions: the crosshair comes back with
    // the next move over the table.
    axesFrozen_ = false;
    workTable_->line(3)->hide();
    workTable_->line(4)->hide();
}

// Turns the two crosshair lines into the principal axes at the pointer and marks the place in the
// document. They stay put until pointerLeft, rulerOff or an outdating change of the section
// releases them.
void MeasuringTools::axesAtPointer()
{
    platform::OverlayLine *vertical = workTable_->line(3);
    platform::OverlayLine *horizontal = workTable_->line(4);
    const QColor green(58, 146, 78);
    vertical->setColour(green);
    horizontal->setColour(green);
    setDistanceColours(Palette::colour(0), Palette::colour(14));
    // Without the freeze, the next pointer move would recolour the lines and set them upright
    // again.
    axesFrozen_ = true;
    doc_.moveCentroidMark(static_cast<float>(mouseX_), static_cast<float>(mouseY_));
    const core::SectionResults &r = workspace_.results;
    const core::PrincipalCase principal = r.principal.principalCase;
    // In the remaining cases the method ends here: the lines are green and frozen but keep the
    // points and visibility they had.
    if (principal != core::PrincipalCase::AlphaIsFirst
        && principal != core::PrincipalCase::AlphaIsSecond)
        return;
    // axisPair takes radians while the result holds degrees: 30 degrees become about 0.5236.
    const double angle = r.principal.principalAngleDeg * core::kPi / 180.0;
    const core::AxisPair pair = core::axisPair(angle, mouseX_, mouseY_, workspace_.scale);
    vertical->setPoints(rounded({pair.turnedX.x1, pair.turnedX.y1}),
                        rounded({pair.turnedX.x2, pair.turnedX.y2}));
    horizontal->setPoints(rounded({pair.turnedY.x1, pair.turnedY.y1}),
                          rounded({pair.turnedY.x2, pair.turnedY.y2}));
    vertical->show();
    horizontal->show();
}

// Enters point 1, 2 or 3 from the table: coordinates into its boxes, dot on the table, and the
// dotted line that joins it to point 1. The dot for point n is shape n + 1, hence shapes 2 to 4.
void MeasuringTools::setPoint(int point, QPointF at, double u, double v)
{
    QLineEdit *x = point == 1 ? panel_->x1() : point == 2 ? panel_->x2() : panel_->x3();
    QLineEdit *y = point == 1 ? panel_->y1() : point == 2 ? panel_->y2() : panel_->y3();
    x->setText(text(assembly::pointBoxText(u)));
    y->setText(text(assembly::pointBoxText(v)));
    placeDot(workTable_->shape(point + 1), at, 50);
    const QPoint pointer(mouseX_, mouseY_);
    switch (point) {
    case 1:
        // Point 1 is the start of both lines, so both move with it. They are not shown here,
        // because a line has no end of its own before point 2 or 3 is set.
        workTable_->line(1)->setFrom(rounded(at));
        workTable_->line(2)->setFrom(rounded(at));
        break;
    case 2:
        workTable_->line(1)->setTo(pointer);
        workTable_->line(1)->show();
        break;
    default:
        workTable_->line(2)->setTo(pointer);
        workTable_->line(2)->show();
        // A third point makes calculate() ask for the angle too.
        angleMode_ = true;
        break;
    }
}

// Copies the cursor reading into the first visible placement panel in the order of this list. With
// the rectangle and the circle panels both open, the rectangle gets the values and the circle is
// left alone.
void MeasuringTools::handCoordinatesToPanel()
{
    const struct
    {
        QWidget *panel;
        QLineEdit *x;
        QLineEdit *y;
    } targets[] = {
        {placements_->rectangle().panel, placements_->rectangle().x, placements_->rectangle().y},
        {placements_->ipn().panel, placements_->ipn().x, placements_->ipn().y},
        {placements_->upn().panel, placements_->upn().x, placements_->upn().y},
        {placements_->angle().panel, placements_->angle().x, placements_->angle().y},
        {placements_->wideFlange().panel, placements_->wideFlange().x, placements_->wideFlange().y},
        {placements_->circle().panel, placements_->circle().x, placements_->circle().y},
    };
    for (const auto &t : targets) {
        if (t.panel->isVisible()) {
            // The displayed text is copied, not the stored number, so the panel gets exactly what
            // the student reads on the table.
            t.x->setText(workTable_->cursorX()->text());
            t.y->setText(workTable_->cursorY()->text());
            return;
        }
    }
}

// Highlights the distance box once the key is let go. The plain colours come back through
// rulerOff, pointerLeft or axesAtPointer.
void MeasuringTools::keyReleased(int key)
{
    if (key == Qt::Key_R || key == Qt::Key_F3)
        setDistanceColours(Palette::colour(14), Palette::colour(12));
}

void MeasuringTools::openPanel()
{
    if (workspace_.section.componentCount == 0) {
        services_.messages->inform(QString::fromUtf8(assembly::kNoProfilesMessage));
        return;
    }
    panel_->panel()->show();
    panel_->panel()->raise();
    panel_->calculatorButton()->setFocus(Qt::OtherFocusReason);
}

// Measures from the panel's boxes, not from the marks on the table, so typed and clicked points
// count alike. All three points must be readable, even when just the length is wanted.
void MeasuringTools::calculate()
{
    const auto p1 = pointIn(panel_->x1(), panel_->y1());
    const auto p2 = pointIn(panel_->x2(), panel_->y2());
    const auto p3 = pointIn(panel_->x3(), panel_->y3());
    // A coordinate beyond any work table is invalid input: focus back, the results as they were.
    if (!p1 || !p2 || !p3) {
        panel_->x1()->setFocus(Qt::OtherFocusReason);
        return;
    }
    const assembly::MeasureResult result = assembly::measure(*p1, *p2, *p3, angleMode_);
    panel_->lengthBox()->setText(text(result.length));
    // When no angle comes back, the angle box keeps its text.
    if (result.angle)
        panel_->angleBox()->setText(text(*result.angle));
}

// Clears marks and results but leaves the six coordinate boxes filled, so the same points can be
// calculated again.
void MeasuringTools::clearMarks()
{
    for (int n : {2, 3, 4})
        workTable_->shape(n)->hide();
    workTable_->line(1)->hide();
    workTable_->line(2)->hide();
    emptyBox(panel_->lengthBox());
    emptyBox(panel_->angleBox());
}

// Removes the marks with the panel; coordinates and results stay in their boxes for the next
// opening.
void MeasuringTools::closePanel()
{
    panel_->panel()->hide();
    for (int n : {2, 3, 4})
        workTable_->shape(n)->hide();
    workTable_->line(1)->hide();
    workTable_->line(2)->hide();
}

// Compact view hides the three point frames and moves the rest into their space: the result frame
// goes from left 4080 to 90 and the panel narrows from 7815 to 3900 twips. The helpers change one
// value and read the other from the present geometry, so tops and heights survive.
void MeasuringTools::setCompactView(bool compact)
{
    auto moveLeft = [](QWidget *w, int left) { moveTwips(w, left, twipsGeometry(w).top()); };
    auto resizeWidth
        = [](QWidget *w, int width) { platform::resizeTwips(w, width, twipsGeometry(w).height()); };
    for (QWidget *frame : {static_cast<QWidget *>(panel_->firstPointFrame()),
                           static_cast<QWidget *>(panel_->secondPointFrame()),
                           static_cast<QWidget *>(panel_->thirdPointFrame())})
        frame->setVisible(!compact);
    moveLeft(panel_->resultFrame(), compact ? 90 : 4080);
    moveLeft(panel_->closeButton(), compact ? 2700 : 6660);
    moveLeft(panel_->clearButton(), compact ? 2700 : 6660);
    moveLeft(panel_->helpButton(), compact ? 3000 : 7020);
    moveLeft(panel_->compactView(), compact ? 2700 : 6660);
    resizeWidth(panel_->panel(), compact ? compactPanelWidth : fullPanelWidth);
    resizeWidth(panel_->frame(), compact ? compactFrameWidth : fullFrameWidth);
    // Returning to full width also puts the panel at its fixed place, wherever it had been
    // dragged; going compact leaves it where it is.
    if (!compact)
        moveTwips(panel_->panel(), 2640, 60);
}

// The text is set afresh at each opening, so nothing typed into the note survives, and its width
// is read first so that just the height changes.
void MeasuringTools::toggleHelp()
{
    QPlainTextEdit *help = panel_->helpBox();
    const QRect box = twipsGeometry(help);
    if (help->isHidden()) {
        platform::resizeTwips(help, box.width(), helpShownHeight);
        help->show();
        help->raise();
        help->setPlainText(QString::fromUtf8(assembly::kMeasuringUsageText));
    } else {
        help->clear();
        help->hide();
        platform::resizeTwips(help, box.width(), helpHiddenHeight);
    }
}

// The click's own position is not used: text and place come from the last trackPointer call, so
// the label agrees with the reading shown in the cursor boxes.
void MeasuringTools::createNote(QPoint)
{
    if (workspace_.section.componentCount == 0)
        return;
    QLineEdit *note = workTable_->noteBox();
    noteText_ = text(assembly::coordinateLabelText(cursorUnitX_, cursorUnitY_));
    notePosition_ = QPoint(mouseX_, mouseY_);
    moveTwips(note, notePosition_.x(), notePosition_.y());
    note->setText(noteText_);
    note->show();
    note->raise();
    // A new note may be dragged once: dragOver and any key typed in it take this permission away,
    // and just another click on the table gives it back.
    noteDraggable_ = true;
    note->setFocus(Qt::OtherFocusReason);
    emptyPanelCoordinates();
}

// Unlike handCoordinatesToPanel, this does not stop at the first visible panel; each visible one
// in the list is emptied.
void MeasuringTools::emptyPanelCoordinates()
{
    const struct
    {
        QWidget *panel;
        QLineEdit *x;
        QLineEdit *y;
    } targets[] = {
        {placements_->rectangle().panel, placements_->rectangle().x, placements_->rectangle().y},
        {placements_->ipn().panel, placements_->ipn().x, placements_->ipn().y},
        {placements_->upn().panel, placements_->upn().x, placements_->upn().y},
        {placements_->angle().panel, placements_->angle().x, placements_->angle().y},
    };
    for (const auto &t : targets) {
        if (t.panel->isVisible()) {
            emptyBox(t.x);
            emptyBox(t.y);
        }
    }
}

// Puts the note and the measuring panel at the same pointer position, given twice: in twips of the
// picture for the note and in pixels of the form for the panel. The stored position follows, so
// stampNote prints where the note was dropped.
void MeasuringTools::dragOver(QPoint twips, QPoint formPixels)
{
    QLineEdit *note = workTable_->noteBox();
    moveTwips(note, twips.x(), twips.y());
    panel_->panel()->move(formPixels);
    notePosition_ = twips;
    if (note->isVisible()) {
        // This stops a later press from starting a new drag; the one in progress goes on, since
        // noteFilter follows draggingNote_ until the release.
        noteDraggable_ = false;
        note->setFocus(Qt::OtherFocusReason);
    }
}

// Prints the label that createNote composed onto the picture and hides the note. The place is 50
// twips in from the note's corner: a note at (1000, 2000) puts the point at (1050, 2050).
// printText is given no position of its own.
void MeasuringTools::stampNote()
{
    platform::Canvas *picture = workTable_->picture();
    picture->point(QPointF(notePosition_.x() + 50, notePosition_.y() + 50), Palette::colour(15));
    picture->printText(noteText_);
    workTable_->noteBox()->hide();
}

bool MeasuringTools::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == workTable_->noteBox())
        return noteFilter(event);
    if (watched == panel_->panel())
        return panelFilter(event);
    return QObject::eventFilter(watched, event);
}

// Returning true keeps an event from the line edit. During a drag this matters, because the edit
// would otherwise select text while the note moves.
bool MeasuringTools::noteFilter(QEvent *event)
{
    QLineEdit *note = workTable_->noteBox();
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *press = static_cast<QMouseEvent *>(event);
        note->setFocus(Qt::MouseFocusReason);
        if (press->button() == Qt::LeftButton && noteDraggable_) {
            draggingNote_ = true;
            return true;
        }
        return false;
    }
    case QEvent::MouseMove: {
        auto *move = static_cast<QMouseEvent *>(event);
        if (draggingNote_ && (move->buttons() & Qt::LeftButton)) {
            const QPoint global = move->globalPosition().toPoint();
            // The position goes through global coordinates because the note itself moves during
            // the drag, so positions relative to it would shift with every step.
            const QPoint inPicture = workTable_->picture()->mapFromGlobal(global);
            // Outside the picture the note stays at its last place, but the move is still
            // swallowed and the drag resumes when the pointer comes back.
            if (workTable_->picture()->rect().contains(inPicture))
                dragOver(platform::twipsFromPixels(inPicture), form_->mapFromGlobal(global));
            return true;
        }
        if (!note->hasFocus())
            note->setFocus(Qt::MouseFocusReason);
        return false;
    }
    case QEvent::MouseButtonRelease:
        if (draggingNote_) {
            draggingNote_ = false;
            return true;
        }
        return false;
    case QEvent::KeyPress: {
        auto *key = static_cast<QKeyEvent *>(event);
        // Any key, Escape and Enter included, ends the chance to drag: from then on a press goes
        // to the line edit, to place the cursor in the text.
        noteDraggable_ = false;
        if (key->key() == Qt::Key_Escape) {
            note->hide();
            return true;
        }
        // Qt reports the main Enter key as Key_Return and the keypad's as Key_Enter, so both are
        // tested.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            stampNote();
            return true;
        }
        return false;
    }
    default:
        return false;
    }
}

bool MeasuringTools::panelFilter(QEvent *event)
{
    // The form moves the dragged panel; over the work table the note and the note's position go
    // with it.
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        draggingPanel_ = static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton;
        break;
    case QEvent::MouseButtonRelease:
        draggingPanel_ = false;
        break;
    case QEvent::MouseMove: {
        auto *move = static_cast<QMouseEvent *>(event);
        // The button state is tested besides the flag, so that a drag whose release never arrived
        // here does not carry on with the next move.
        if (!draggingPanel_ || !(move->buttons() & Qt::LeftButton))
            break;
        const QPoint global = move->globalPosition().toPoint();
        const QPoint inPicture = workTable_->picture()->mapFromGlobal(global);
        if (workTable_->picture()->rect().contains(inPicture))
            dragOver(platform::twipsFromPixels(inPicture), form_->mapFromGlobal(global));
        break;
    }
    default:
        break;
    }
    // Nothing is swallowed here, as the form needs the same mouse events to move the panel.
    return false;
}

} // namespace sorvelia::ui
