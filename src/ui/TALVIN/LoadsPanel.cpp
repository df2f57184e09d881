// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TALVIN/LoadsPanel.h"

#include "assembly/ProfileOutlines.h"
#include "core/Numbers.h"
#include "core/SectionCalculation.h"
#include "core/SectionList.h"
#include "core/WorkTableOrigin.h"
#include "platform/Button3D.h"
#include "platform/Canvas.h"
#include "platform/Check3D.h"
#include "platform/Messages.h"
#include "platform/OverlayItem.h"
#include "platform/Palette.h"
#include "platform/Panel3D.h"
#include "platform/Twips.h"
#include "ui/Controls.h"
#include "ui/KeyboardRules.h"
#include "ui/TALVIN/ResultsPanel.h"
#include "ui/TALVIN/WorkTable.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <cmath>

namespace sorvelia::ui {

using platform::placeTwips;

namespace {

// Takes an axial force and two moments, or a force with its point of application, and shows the
// stresses they cause in the section. Accepted loads go into the document as one command; the
// document's change signal then brings the boxes and the drawing up to date, which also covers
// undo and redo. A refresh computes the stresses once, fills the labels and the diagram, draws the
// neutral axis, tensile side, load point and kern over the work table, and keeps the stress plane
// and outlines. Pointer movements read that kept state to show the stress under the pointer.
// Closing the panel hides the drawing and drops the state.
constexpr int panelLeft = 180;
constexpr int panelTop = 60;
constexpr int panelWidth = 2295;
constexpr int panelHeight = 6495;
constexpr int captionLeft = 90;
constexpr int boxLeft = 1080;
constexpr int boxWidth = 975;
constexpr int boxHeight = 285;
// The picture box of the work table, twips.
constexpr int pictureWidth = 8800;
constexpr int pictureHeight = 7200;

QString text(const std::string &s)
{
    return QString::fromStdString(s);
}

// By default a caption fills the column left of the boxes: 1080 - 90 - 30 = 960 twips, which
// leaves a gap of 30 before the box. It is as high as a box, so that text centred vertically lines
// up with it.
QLabel *caption(QWidget *parent, const QString &name, const QString &words, int top,
                int left = captionLeft, int width = boxLeft - captionLeft - 30)
{
    QLabel *label = makeLabel(parent, name, words, left, top, width, boxHeight);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setWordWrap(false);
    return label;
}

// Created empty, for a refresh to fill. The default height holds one line; callers whose text may
// wrap pass a greater height and switch wrapping on themselves.
QLabel *valueLine(QWidget *parent, const QString &name, int top, int height = 225)
{
    QLabel *label = makeLabel(parent, name, QString(), 90, top, 1995, height, Qt::black, QColor(),
                              sansSerif(7.5));
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

// The typed value of a box: empty is 0; nothing when no float holds it.
std::optional<double> typedValue(const QLineEdit *box)
{
    // The float conversion is only a test of range. The value returned is the double as read, so
    // no digits are lost by the check.
    const std::string typed = box->text().toStdString();
    const double value = core::readTypedNumber(typed);
    float stored = 0.0f;
    if (!core::toStoredFloat(value, stored))
        return std::nullopt;
    return value;
}

// A value as the boxes show it again: its shortest text, with no trailing zeros.
QString boxText(double value)
{
    // Comparing with 0 also catches negative zero, which would otherwise be shown as "-0".
    if (value == 0)
        return QStringLiteral("0");
    // Seven significant digits: 12.5 stays "12.5" and 1234567.8 becomes "1234568". From 10000000
    // upwards the text turns to exponent form, as in "1e+07".
    return QString::number(value, 'g', 7);
}

QString pointText(core::Point p)
{
    return QStringLiteral("en (%1; %2) cm")
        .arg(text(assembly::twoDecimals(p.x)), text(assembly::twoDecimals(p.y)));
}

// The part of the rectangle [x0, x1] × [y0, y1] where a + b·x + c·y >= 0.
std::vector<core::Point> halfOfBox(double a, double b, double c, double x0, double y0, double x1,
                                   double y1)
{
    // The corners go round the rectangle in order, and kept corners and crossings are added as
    // they are met, so the result is already an ordered polygon. Example: for x >= 1 in the square
    // from 0 to 2 (a = -1, b = 1, c = 0) it is (1,0), (2,0), (2,2), (1,2).
    const std::vector<core::Point> box {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    std::vector<core::Point> out;
    const auto f = [&](core::Point p) { return a + b * p.x + c * p.y; };
    for (std::size_t i = 0; i < box.size(); ++i) {
        const core::Point p = box[i], q = box[(i + 1) % box.size()];
        const double fp = f(p), fq = f(q);
        if (fp >= 0)
            out.push_back(p);
        // The edge crosses the line when its ends lie on different sides. One value is then at
        // least 0 and the other below 0, so the divisor cannot be zero. With -1 and 1 at the ends,
        // t = -1 / -2 = 0.5, the middle of the edge. A corner exactly on the line may appear more
        // than once.
        if ((fp >= 0) != (fq >= 0)) {
            const double t = fp / (fp - fq);
            out.push_back({p.x + t * (q.x - p.x), p.y + t * (q.y - p.y)});
        }
    }
    return out;
}

} // namespace

StressDiagram::StressDiagram(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

// The pair is ordered minimum first, and painting relies on that order. No value means an empty
// frame. Equal stresses do not cause a repaint.
void StressDiagram::setStresses(std::optional<std::pair<double, double>> minAndMax)
{
    if (stresses_ == minAndMax)
        return;
    stresses_ = minAndMax;
    update();
}

void StressDiagram::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), Qt::white);
    p.setPen(QColor(128, 128, 128));
    // The pen draws one pixel beyond the rectangle's right and bottom, so without the adjustment
    // those two sides would fall outside the widget.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    if (!stresses_)
        return;
    const auto [low, high] = *stresses_;
    QFont font = sansSerif(6.5);
    p.setFont(font);
    const int textHeight = QFontMetrics(font).height();
    // A strip of text height is kept free above and below the profile for the two stress values.
    const double top = textHeight + 2, bottom = height() - textHeight - 2;
    const double x0 = width() / 2.0;
    // The tiny lower bound avoids a division by zero when both stresses are 0; the profile then
    // collapses onto the centre line.
    const double largest = std::max({std::abs(low), std::abs(high), 1e-300});
    // One scale serves both signs, and the larger stress ends 4 pixels from the edge. For a width
    // of 100 with 30 and -10 MPa, reach is 46 / 30, so the top edge ends at x = 96 and the bottom
    // edge at about 34.7.
    const double reach = (width() / 2.0 - 4) / largest;
    // The fibre farthest along the gradient at the top, the opposite one at the bottom.
    const QPolygonF profile {QPointF(x0, top), QPointF(x0 + high * reach, top),
                             QPointF(x0 + low * reach, bottom), QPointF(x0, bottom)};
    p.setPen(Qt::NoPen);
    // The same polygon is filled twice, clipped to the right half for tension in red and to the
    // left half for compression in blue. This colours a profile that changes sign without
    // computing where it crosses. The restore lifts the clip, which would otherwise cut off the
    // outline and the texts.
    p.save();
    p.setClipRect(QRectF(x0, 0, width() - x0, height()));
    p.setBrush(QColor(255, 140, 140));
    p.drawPolygon(profile);
    p.setClipRect(QRectF(0, 0, x0, height()));
    p.setBrush(QColor(140, 140, 255));
    p.drawPolygon(profile);
    p.restore();
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(profile);
    p.drawLine(QPointF(x0, 1), QPointF(x0, height() - 1));
    // Drawn only when the stress changes sign, which also keeps the divisor above zero. With 30
    // and -10 MPa the line lies 30 / 40, three quarters of the way down from the top.
    if (high > 0 && low < 0) {
        // Where σ = 0: the neutral axis seen edge-on.
        const double at = top + (bottom - top) * high / (high - low);
        p.setPen(QPen(kNeutralAxisColour, 1, Qt::DashLine));
        p.drawLine(QPointF(2, at), QPointF(width() - 2, at));
    }
    p.setPen(Qt::black);
    p.drawText(QRectF(0, 0, width(), textHeight + 2), Qt::AlignCenter,
               QString::fromStdString(assembly::twoDecimals(high)) + QStringLiteral(" MPa"));
    p.drawText(QRectF(0, height() - textHeight - 2, width(), textHeight + 2), Qt::AlignCenter,
               QString::fromStdString(assembly::twoDecimals(low)) + QStringLiteral(" MPa"));
}

// Builds the opening button on the results panel, the loads panel on the form and the overlay
// items on the work table's picture, then connects them. The workspace is held as a reference and
// read afresh at each refresh.
LoadsPanel::LoadsPanel(QWidget *form, document::SectionDocument &document,
                       const platform::Services &services, ResultsPanel *results,
                       WorkTable *workTable)
    : QObject(form),
      doc_(document),
      ws_(document.workspace()),
      services_(services),
      results_(results->panel()),
      table_(workTable)
{
    setObjectName(QStringLiteral("LoadsPanel"));
    keys_ = new EnterChain(this);

    // Beside "Más propiedades" at the foot of the results panel.
    open_ = new platform::PictureButton3D(QIcon(QStringLiteral(":/icons/loads.svg")),
                                          results->panel());
    open_->setObjectName(QStringLiteral("loadsButton"));
    open_->setIconSize(QSize(20, 20));
    describeButton(open_, QStringLiteral("Cargas"));
    placeTwips(open_, 1410, 6030, 390, 390);
    // The button can be pressed at any time; whether there is anything to show is checked in
    // open().
    connect(open_, &QPushButton::clicked, this, &LoadsPanel::open);

    panel_ = new platform::Panel3D(form);
    panel_->setObjectName(QStringLiteral("loadsPanel"));
    panel_->setFont(sansSerif());
    placeTwips(panel_, panelLeft, panelTop, panelWidth, panelHeight);
    panel_->hide();

    platform::Frame3D *inputs = makeFrame(panel_, QStringLiteral("loadsFrame"),
                                          QString::fromUtf8(kLoadsCaption), 60, 60, 2175, 3270);
    eccentric_ = new platform::Check3D(QStringLiteral("Carga excéntrica"), inputs);
    eccentric_->setObjectName(QStringLiteral("eccentricLoadCheck"));
    eccentric_->setFont(sansSerif());
    placeTwips(eccentric_, captionLeft, 255, 1995, 240);
    caption(inputs, QStringLiteral("axialLoadCaption"), QStringLiteral("N [kN]"), 540);
    n_ = makeInputBox(inputs, QStringLiteral("axialLoadBox"), boxLeft, 540, boxWidth, boxHeight);
    eccentricityCaption_ = caption(inputs, QStringLiteral("eccentricityCaption"),
                                   QStringLiteral("ex, ey [cm]"), 870);
    // The two boxes share the width of one: 465 + 45 of gap + 465 = 975, so the right edges of the
    // column line up.
    ex_ = makeInputBox(inputs, QStringLiteral("eccentricityXBox"), boxLeft, 870, 465, boxHeight);
    ey_ = makeInputBox(inputs, QStringLiteral("eccentricityYBox"), boxLeft + 510, 870, 465,
                       boxHeight);
    caption(inputs, QStringLiteral("momentXCaption"), QStringLiteral("Mx [kN·m]"), 1200);
    mx_ = makeInputBox(inputs, QStringLiteral("momentXBox"), boxLeft, 1200, boxWidth, boxHeight);
    caption(inputs, QStringLiteral("momentYCaption"), QStringLiteral("My [kN·m]"), 1530);
    my_ = makeInputBox(inputs, QStringLiteral("momentYBox"), boxLeft, 1530, boxWidth, boxHeight);
    accept_ = makeButton(inputs, QStringLiteral("loadsAcceptButton"), QStringLiteral("Aceptar"),
                         boxLeft, 1875, boxWidth, 345);
    QLabel *convention = makeLabel(inputs, QStringLiteral("loadsConventionLabel"),
                                   QString::fromUtf8(kLoadsConvention), 75, 2250, 2025, 990,
                                   QColor(64, 64, 64), QColor(), sansSerif(5.5));
    convention->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    convention->setWordWrap(true);

    platform::Frame3D *stresses = makeFrame(panel_, QStringLiteral("stressesFrame"),
                                            QStringLiteral("Tensiones"), 60, 3375, 2175, 3060);
    sigmaMax_ = valueLine(stresses, QStringLiteral("sigmaMaxLabel"), 270);
    sigmaMaxPoint_ = valueLine(stresses, QStringLiteral("sigmaMaxPointLabel"), 480);
    sigmaMin_ = valueLine(stresses, QStringLiteral("sigmaMinLabel"), 705);
    sigmaMinPoint_ = valueLine(stresses, QStringLiteral("sigmaMinPointLabel"), 915);
    // Higher than the other lines because the equation and its angle may need to wrap.
    axis_ = valueLine(stresses, QStringLiteral("neutralAxisLabel"), 1140, 465);
    axis_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    axis_->setWordWrap(true);
    diagram_ = new StressDiagram(stresses);
    diagram_->setObjectName(QStringLiteral("stressDiagram"));
    placeTwips(diagram_, 90, 1605, 1995, 720);
    kernPlace_ = valueLine(stresses, QStringLiteral("kernPlaceLabel"), 2340, 345);
    kernPlace_->setFont(sansSerif(6.5));
    kernPlace_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    kernPlace_->setWordWrap(true);
    kern_ = makeButton(stresses, QStringLiteral("kernButton"), QStringLiteral("Núcleo central"), 90,
                       2685, 1230, 330);
    // The button's checked state is the only record of whether the kern is wanted; each refresh
    // reads it from here.
    kern_->setCheckable(true);
    close_ = makeButton(stresses, QStringLiteral("loadsCloseButton"), QStringLiteral("Salir"), 1365,
                        2685, 720, 330);

    // σ at the pointer, beside the pointer's X= and Y=.
    pointerStress_ = makeLabel(table_->picture(), QStringLiteral("pointerStressLabel"), QString(),
                               5760, 420, 1890, 315, Qt::white, QColor(40, 40, 40));
    pointerStress_->setAlignment(Qt::AlignCenter);
    // It fills its own box (autoFillBackground, from makeLabel): with WA_OpaquePaintEvent set
    // Qt skips that fill, and the text stood white on the tinted work table.
    pointerStress_->hide();

    // The overlay items live as long as the picture is in use and are only moved, shown and
    // hidden. They start hidden because there are no stresses to draw until a refresh has run.
    platform::Canvas *picture = table_->picture();
    tension_ = picture->addPolygon(QStringLiteral("tensileSideTint"));
    tension_->setFill(kTensionTint, Qt::SolidPattern);
    tension_->setBorder(0);
    tension_->hide();
    kernOutline_ = picture->addPolygon(QStringLiteral("kernOutline"));
    kernOutline_->setColour(kKernColour);
    kernOutline_->setFill(QColor(0, 160, 80, 70), Qt::SolidPattern);
    kernOutline_->setBorder(2);
    kernOutline_->hide();
    axisLine_ = picture->addLine(QStringLiteral("neutralAxisLine"));
    axisLine_->setColour(kNeutralAxisColour);
    axisLine_->setStyle(Qt::DashDotLine);
    axisLine_->hide();
    loadPoint_ = picture->addShape(QStringLiteral("loadPointMarker"));
    loadPoint_->setKind(platform::OverlayShape::Kind::Circle);
    loadPoint_->setColour(QColor(160, 0, 0));
    loadPoint_->setFillColour(QColor(230, 0, 0));
    loadPoint_->hide();

    // Enter moves on even from an empty box: empty is 0.
    const auto always = [] { return true; };
    // The next box is picked when Enter is pressed, not when the chain is set up. With an
    // eccentric load the way is N, ex, ey, accept, since the moment boxes take no focus then;
    // otherwise it is N, Mx, My, accept.
    keys_->onEnter(
        n_, [this] { (eccentric_->isChecked() ? ex_ : mx_)->setFocus(); }, always);
    keys_->onEnter(
        ex_, [this] { ey_->setFocus(); }, always);
    keys_->onEnter(
        ey_, [this] { EnterChain::focusConfirm(accept_); }, always);
    keys_->onEnter(
        mx_, [this] { my_->setFocus(); }, always);
    keys_->onEnter(
        my_, [this] { EnterChain::focusConfirm(accept_); }, always);
    connect(accept_, &QPushButton::clicked, this, &LoadsPanel::accept);
    connect(eccentric_, &QAbstractButton::toggled, this, &LoadsPanel::switchEccentric);
    // Checking or unchecking goes through a full refresh, which decides whether the outline can be
    // drawn.
    connect(kern_, &QAbstractButton::toggled, this, [this] { refresh(); });
    connect(close_, &QPushButton::clicked, this, &LoadsPanel::close);
    connect(picture, &platform::Canvas::mouseMoved, this,
            [this](QPoint at, Qt::MouseButtons) { showPointerStress(at); });
    closeOnEscape(panel_, [this] { close(); });
    // The results panel is watched because these stresses belong to its results: when it is
    // hidden, this panel closes too.
    results_->installEventFilter(this);
    // The check box starts unticked and so sends no signal. This call hides the eccentricity boxes
    // and makes the moment boxes editable from the start.
    switchEccentric(false);
    // textEdited fires for typing but not for setText, so filling the boxes from the document does
    // not set off a new computation of the moments.
    for (QLineEdit *box : {n_, ex_, ey_})
        connect(box, &QLineEdit::textEdited, this, [this] {
            if (eccentric_->isChecked())
                showEquivalentMoments();
        });
    // Loads given here, or given back by an undo or a redo: the boxes and the drawing follow.
    connect(&doc_, &document::SectionDocument::changed, this,
            [this](document::SectionChange change) {
                // Nothing is lost by skipping this while the panel is hidden, because open() fills
                // the boxes and refreshes anyway.
                if (change != document::SectionChange::LoadsChanged || !panel_->isVisible())
                    return;
                writeBoxes();
                refresh();
            });
}

// Does nothing until the section has results and strength values, on which the stresses depend.
void LoadsPanel::open()
{
    if (!ws_.hasResults || !ws_.strength)
        return;
    writeBoxes();
    // Shown before the refresh, which clears the drawing instead of making it when the panel is
    // not visible.
    panel_->show();
    panel_->raise();
    refresh();
    n_->setFocus(Qt::OtherFocusReason);
}

// The panel is hidden first. Unticking the kern button may set off a refresh, which would draw
// everything again if the panel were still visible. The last call is still needed, because a
// button that was not ticked sends no signal.
void LoadsPanel::close()
{
    hideHandingFocusBack(panel_, open_);
    kern_->setChecked(false);
    hideFromTable();
}

// Replaces whatever was typed with the document's loads. Without loads the boxes are left empty
// rather than showing 0, and the eccentricity boxes are empty when the loads have no point of
// application.
void LoadsPanel::writeBoxes()
{
    const core::Loads loads = ws_.loads.value_or(core::Loads {});
    const bool given = ws_.loads.has_value();
    n_->setText(given ? boxText(loads.n) : QString());
    mx_->setText(given ? boxText(loads.mx) : QString());
    my_->setText(given ? boxText(loads.my) : QString());
    const std::optional<core::Point> e = core::pointOfApplication(loads);
    ex_->setText(e ? boxText(e->x) : QString());
    ey_->setText(e ? boxText(e->y) : QString());
}

// Switching changes only the way of entering loads; the document keeps its loads until they are
// accepted. When switched off, the moment boxes keep the last computed values, ready to be edited.
void LoadsPanel::switchEccentric(bool on)
{
    eccentricityCaption_->setVisible(on);
    ex_->setVisible(on);
    ey_->setVisible(on);
    // The moments then follow from the force and its point.
    for (QLineEdit *box : {mx_, my_}) {
        // Read-only boxes would still take the focus, so the focus policy is changed as well to
        // let Tab pass over them.
        box->setReadOnly(on);
        box->setFocusPolicy(on ? Qt::NoFocus : Qt::StrongFocus);
    }
    // The load point and the kern text depend on the check box, so the drawing is brought up to
    // date even though the loads have not changed.
    if (on)
        showEquivalentMoments();
    if (panel_->isVisible())
        refresh();
}

void LoadsPanel::showEquivalentMoments()
{
    // Read-only now, the moment boxes show only what the force and its point give: what was
    // typed in them before ("inf", a word) is no moment of these loads.
    const std::optional<double> n = typedValue(n_), ex = typedValue(ex_), ey = typedValue(ey_);
    // One unusable value is enough to clear both moments, since each is shown as part of one load.
    // An empty box counts as 0 and does not lead here.
    if (!n || !ex || !ey) {
        mx_->clear();
        my_->clear();
        return;
    }
    const core::Loads loads = core::eccentricLoads(*n, *ex, *ey);
    mx_->setText(boxText(loads.mx));
    my_->setText(boxText(loads.my));
}

// Works in three steps: read the boxes for the chosen way of entry, try the loads out on the
// section without storing them, and only then change the document. A refusal keeps the typed text
// and selects N for a correction.
void LoadsPanel::accept()
{
    const std::optional<double> n = typedValue(n_);
    std::optional<core::Loads> loads;
    // The moments are computed again from the force and its point, not read from the boxes, whose
    // text is rounded to seven digits.
    if (eccentric_->isChecked()) {
        const std::optional<double> ex = typedValue(ex_), ey = typedValue(ey_);
        if (n && ex && ey)
            loads = core::eccentricLoads(*n, *ex, *ey);
    } else {
        const std::optional<double> mx = typedValue(mx_), my = typedValue(my_);
        if (n && mx && my)
            loads = core::Loads {*n, *mx, *my};
    }
    // Refused unless the stresses they give are numbers the program can show.
    if (!loads
        || assembly::sectionStresses(ws_, loads).outcome != assembly::StressesOutcome::Computed) {
        services_.messages->inform(QString::fromUtf8(core::kOutOfRangeMessage));
        n_->setFocus(Qt::OtherFocusReason);
        n_->selectAll();
        return;
    }
    if (eccentric_->isChecked()) {
        mx_->setText(boxText(loads->mx));
        my_->setText(boxText(loads->my));
    }
    // Accepting the same loads again adds no command, so an undo does not appear to do nothing.
    // The refresh still brings the drawing in line with the panel.
    if (ws_.loads == loads) {
        refresh();
        return;
    }
    // One command: undone and redone as every other change of the section.
    doc_.apply(QStringLiteral("cambiar las cargas"), document::SectionChange::LoadsChanged,
               [&loads](assembly::Workspace &ws) {
                   assembly::setLoads(ws, loads);
                   return true;
               });
    // Reached only when new loads have been applied from this panel. An undo or redo arrives
    // through the document's change signal and does not emit this one.
    emit loadsChanged();
}

// Brings labels, diagram and overlay in line with the workspace and the two check states. It can
// be called at any time: with the panel hidden it clears the drawing, and without stresses it
// blanks the texts.
void LoadsPanel::refresh()
{
    if (!panel_->isVisible()) {
        hideFromTable();
        return;
    }
    const assembly::StressesResult r = assembly::sectionStresses(ws_);
    const std::optional<assembly::SectionStresses> &s = r.stresses;
    // The plane and outlines are kept so that a pointer movement needs no new stress calculation.
    // They are replaced together here, so that they describe the same section.
    plane_ = s ? std::optional(s->plane) : std::nullopt;
    outlines_ = s ? assembly::realSectionOutlines(ws_) : std::vector<core::SignedOutline> {};
    // One box per outline, at the same index, for a quick test before the exact one. An empty
    // outline gets a reversed box from (1,1) to (0,0), which no point can lie in, so it is
    // skipped.
    bounds_.clear();
    for (const core::SignedOutline &o : outlines_)
        bounds_.push_back(o.outline.empty() ? std::pair {core::Point {1, 1}, core::Point {0, 0}}
                                            : o.outline.boundingBox());
    if (s) {
        sigmaMax_->setText(QStringLiteral("σ máx = %1 MPa")
                               .arg(text(assembly::twoDecimals(s->extremes.sigmaMax))));
        sigmaMaxPoint_->setText(pointText(s->extremes.pointMax));
        sigmaMin_->setText(QStringLiteral("σ mín = %1 MPa")
                               .arg(text(assembly::twoDecimals(s->extremes.sigmaMin))));
        sigmaMinPoint_->setText(pointText(s->extremes.pointMin));
        if (s->axis)
            axis_->setText(
                QStringLiteral("Eje neutro: %1 (x, y desde G); %2° con x")
                    .arg(text(assembly::neutralAxisEquation(*s->axis, s->plane.centroid)),
                         text(assembly::twoDecimals(assembly::neutralAxisDegrees(*s->axis)))));
        else
            axis_->setText(QString::fromUtf8(assembly::kUniformStressText));
        diagram_->setStresses(std::pair {s->extremes.sigmaMin, s->extremes.sigmaMax});
    } else {
        for (QLabel *label : {sigmaMax_, sigmaMaxPoint_, sigmaMin_, sigmaMinPoint_, axis_})
            label->clear();
        diagram_->setStresses(std::nullopt);
    }

    // Where an eccentric force lies against the kern.
    const std::vector<core::Point> kern = assembly::kernOf(ws_);
    // Only in eccentric mode is there a point to compare with the kern; loads entered as moments
    // leave this line blank.
    const std::optional<core::Point> e
        = s && eccentric_->isChecked() ? core::pointOfApplication(s->loads) : std::nullopt;
    if (e && !kern.empty()) {
        // The point of application is measured from the centroid and the kern is in the section's
        // own axes, so the centroid is added before comparing.
        const core::Point at {ws_.strength->xg + e->x, ws_.strength->yg + e->y};
        // The tolerance grows with the section: for an area of 100 the size is 10 and the
        // tolerance 0.00001. The lower bound of 0 keeps a negative area from reaching the square
        // root.
        const double size = std::sqrt(std::max(ws_.strength->area, 0.0));
        kernPlace_->setText(
            text(assembly::kernPlaceText(core::kernPlace(kern, at, 1e-6 * size), s->loads.n)));
    } else {
        kernPlace_->clear();
    }
    drawOnTable(s);
    // The kern does not wait for stresses: it can be shown before loads are given. Fewer than
    // three points enclose no area and are not drawn.
    if (kern_->isChecked() && kern.size() >= 3) {
        QList<QPoint> points;
        for (const core::Point p : kern)
            points << tableTwips(p);
        kernOutline_->setPoints(points);
        kernOutline_->show();
    } else {
        kernOutline_->hide();
    }
}

// Goes from section coordinates in cm to whole twips on the picture, using the workspace's scale.
// showPointerStress() makes the opposite conversion, so the two must stay in step.
QPoint LoadsPanel::tableTwips(core::Point cm) const
{
    return QPoint(int(std::lround(core::screenX(cm.x, ws_.scale))),
                  int(std::lround(core::screenY(cm.y, ws_.scale))));
}

void LoadsPanel::drawOnTable(const std::optional<assembly::SectionStresses> &s)
{
    // The scale divides below. Written as a negated comparison, the test also turns away a scale
    // that is not a number.
    if (!s || !(ws_.scale > 0)) {
        axisLine_->hide();
        tension_->hide();
        loadPoint_->hide();
        return;
    }
    // The whole picture box, in cm.
    const double scale = ws_.scale;
    // The edges of the picture seen from the section's origin. Y grows upwards in the section and
    // downwards on the picture, so the bottom edge gives y0 and the top edge y1.
    const double x0 = -core::kOriginX / scale, x1 = (pictureWidth - core::kOriginX) / scale;
    const double y0 = (core::kOriginY - pictureHeight) / scale, y1 = core::kOriginY / scale;
    const core::StressPlane &plane = s->plane;
    // The plane is given by its stress at the centroid; this is its value at the origin, as
    // halfOfBox() needs it. With 5 at the centroid, a gradient of 2 along x and the centroid at x
    // = 3, a = 5 - 6 = -1, and -1 + 2 · 3 gives 5 again.
    const double a = plane.sigmaG - plane.gx * plane.centroid.x - plane.gy * plane.centroid.y;
    const std::vector<core::Point> tensile = halfOfBox(a, plane.gx, plane.gy, x0, y0, x1, y1);
    // A uniform compression leaves nothing in tension, nor does a section without stress.
    if (tensile.size() >= 3 && !(plane.uniform() && plane.sigmaG <= 0)) {
        QList<QPoint> points;
        for (const core::Point p : tensile)
            points << tableTwips(p);
        tension_->setPoints(points);
        tension_->show();
    } else {
        tension_->hide();
    }
    // There is no axis for a uniform stress, and an axis that misses the picture has no visible
    // part; the line is hidden in both cases.
    const auto ends = s->axis ? core::clippedAxis(*s->axis, x0, y0, x1, y1) : std::nullopt;
    if (ends) {
        axisLine_->setPoints(tableTwips(ends->first), tableTwips(ends->second));
        axisLine_->show();
    } else {
        axisLine_->hide();
    }
    const std::optional<core::Point> e
        = eccentric_->isChecked() ? core::pointOfApplication(s->loads) : std::nullopt;
    if (e) {
        const QPoint at = tableTwips({plane.centroid.x + e->x, plane.centroid.y + e->y});
        // A circle 150 twips across, moved back by half of that so that its centre lies on the
        // load point.
        loadPoint_->setGeometry(QRect(at.x() - 75, at.y() - 75, 150, 150));
        loadPoint_->show();
    } else {
        loadPoint_->hide();
    }
}

// Dropping the plane matters as much as hiding the items: the next pointer movement would
// otherwise show stresses of a closed panel.
void LoadsPanel::hideFromTable()
{
    axisLine_->hide();
    tension_->hide();
    kernOutline_->hide();
    loadPoint_->hide();
    pointerStress_->hide();
    plane_.reset();
    outlines_.clear();
    bounds_.clear();
}

void LoadsPanel::showPointerStress(QPoint twips)
{
    if (!plane_ || !panel_->isVisible() || !(ws_.scale > 0)) {
        pointerStress_->hide();
        return;
    }
    // With a scale of 100 twips per cm, a pointer 250 twips right of the origin and 100 above it
    // stands at (2.5, 1).
    const core::Point at {(twips.x() - core::kOriginX) / ws_.scale,
                          (core::kOriginY - twips.y()) / ws_.scale};
    // Both flags are gathered over all outlines because components may overlap. Once a flag is
    // set, further outlines of that sign are skipped, which saves the costlier exact test.
    bool solid = false, hole = false;
    for (std::size_t i = 0; i < outlines_.size(); ++i) {
        const core::SignedOutline &o = outlines_[i];
        const auto &[lo, hi] = bounds_[i];
        if (at.x < lo.x || at.x > hi.x || at.y < lo.y || at.y > hi.y || (o.sign > 0 ? solid : hole))
            continue;
        if (o.outline.contains(at))
            (o.sign > 0 ? solid : hole) = true;
    }
    // Nothing over air or a hole.
    if (!solid || hole) {
        pointerStress_->hide();
        return;
    }
    const QString words = text(assembly::pointerStressText(plane_->at(at)));
    // The label is written only when its text differs, as the pointer often moves without changing
    // the rounded value.
    if (pointerStress_->text() != words)
        pointerStress_->setText(words);
    pointerStress_->show();
}

bool LoadsPanel::eventFilter(QObject *watched, QEvent *event)
{
    // Only its own hiding: the window going behind the Conclusions window hides it too.
    if (watched == results_ && event->type() == QEvent::Hide && results_->isHidden())
        close();
    // The event is only observed here; the base class lets it go on to the results panel.
    return QObject::eventFilter(watched, event);
}

} // namespace sorvelia::ui
