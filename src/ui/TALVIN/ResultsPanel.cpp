// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TALVIN/ResultsPanel.h"

#include "assembly/ResultsPanelTexts.h"
#include "platform/Palette.h"
#include "platform/Panel3D.h"
#include "platform/Twips.h"
#include "ui/Controls.h"

#include <QLabel>
#include <QLineEdit>

namespace sorvelia::ui {

using platform::Palette;
using platform::placeTwips;

namespace {

// Builds the results panel once, hidden, as four frames stacked in a column, and keeps pointers to
// the boxes that hold the figures. The helpers fix the look and place of a frame, a coloured value
// box and a side caption, so the constructor is mainly a table of positions in twips, each
// measured from the widget's own parent. Nothing is calculated or written into a box here: callers
// reach the boxes through the accessors, fill them and show the panel.
constexpr int panelLeft = 180;
constexpr int panelTop = 60;
// The frames use the panel's whole width: the centre-of-gravity caption is a long line.
constexpr int frameLeft = 60;
// With frameLeft this leaves equal margins in the panel's width of 2295: 60 + 2175 = 2235, so 60
// remain on the right. Change it together with that width.
constexpr int frameWidth = 2175;
// Shared by value boxes and side captions: given the same top, both centre their text on the same
// line.
constexpr int boxHeight = 330;

platform::Frame3D *makeFrame(QWidget *parent, const QString &name, const QString &caption, int top,
                             int height)
{
    auto *frame = new platform::Frame3D(caption, parent);
    frame->setObjectName(name);
    placeTwips(frame, frameLeft, top, frameWidth, height);
    return frame;
}

// The results are read from a distance: a larger font, in the colours of their frame.
QLineEdit *makeValueBox(QWidget *parent, const QString &name, int left, int top, int width,
                        const QColor &text, const QColor &background)
{
    QLineEdit *box = makeResultBox(parent, name, left, top, width, boxHeight);
    box->setFont(sansSerif(9.75));
    // The colours go in as #rrggbb names, which drop any transparency. With no padding the larger
    // digits keep the whole height inside the border.
    box->setStyleSheet(QStringLiteral("QLineEdit { color: %1; background: %2; padding: 0px; "
                                      "border: 1px solid #808080; }")
                           .arg(text.name(), background.name()));
    return box;
}

// A caption left of a value box, centred on it.
void makeSideLabel(QWidget *parent, const QString &name, const QString &text, int top)
{
    // Ends at 120 + 690 = 810, just short of the boxes that start at 840; a longer caption needs
    // both numbers changed.
    QLabel *label = makeLabel(parent, name, text, 120, top, 690, boxHeight);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

} // namespace

ResultsPanel::ResultsPanel(QWidget *form) : QObject(form)
{
    setObjectName(QStringLiteral("ResultsPanel"));
    // fromBgr takes red from the lowest byte: 0x000000FF is pure red, and 0x0000FFFF below is red
    // plus green, which gives yellow.
    const QColor red = Palette::fromBgr(0x000000FF);
    const QColor darkBlue = Palette::colour(1);
    const QColor lightGreen = Palette::fromBgr(0x00C0FFC0);
    const QColor yellow = Palette::fromBgr(0x0000FFFF);

    panel_ = new platform::Panel3D(form);
    panel_->setObjectName(QStringLiteral("Panel3D10"));
    panel_->setFont(sansSerif());
    placeTwips(panel_, panelLeft, panelTop, 2295, 6495);
    // Qt shows a child along with its parent unless it was hidden explicitly; without this the
    // empty panel would appear with the form.
    panel_->hide();

    // Each frame's top is the previous top plus its height plus a gap of 60: 60 + 1005 + 60 =
    // 1125, then 2040 and 3675. Making one taller means moving those below it.
    platform::Frame3D *centroid = makeFrame(panel_, QStringLiteral("Panel3D10_centroidFrame"),
                                            QStringLiteral("Ctro. Gravedad:"), 60, 1005);
    // One fixed line whose two halves stand over the two boxes; at the panel's font it would
    // not fit the frame.
    QLabel *coordinates = makeLabel(centroid, QStringLiteral("Panel3D10_coordinatesCaption"),
                                    QStringLiteral("Coord. -X-                  Coord. -Y-"), 75,
                                    270, 2040, 240, Qt::black, QColor(), sansSerif(7));
    coordinates->setWordWrap(false);
    text40_ = makeValueBox(centroid, QStringLiteral("Text40"), 120, 540, 915, Qt::white, red);
    text41_ = makeValueBox(centroid, QStringLiteral("Text41"), 1140, 540, 915, Qt::white, red);

    platform::Frame3D *area = makeFrame(panel_, QStringLiteral("Panel3D10_areaFrame"),
                                        QStringLiteral("Area Total: [cm²]"), 1125, 855);
    text46_ = makeValueBox(area, QStringLiteral("Text46"), 420, 330, 1335, Qt::white, darkBlue);

    platform::Frame3D *centroidal
        = makeFrame(panel_, QStringLiteral("Panel3D10_centroidalFrame"),
                    QString::fromUtf8(assembly::kCentroidalFrameCaption), 2040, 1575);
    makeSideLabel(centroidal, QStringLiteral("Panel3D10_inertiaXgCaption"),
                  QStringLiteral("IGx-x:"), 330);
    // The box numbers do not follow the rows: Text48 holds the x moment and Text47 the y moment,
    // as the accessors pair them.
    text48_
        = makeValueBox(centroidal, QStringLiteral("Text48"), 840, 330, 1215, Qt::black, lightGreen);
    makeSideLabel(centroidal, QStringLiteral("Panel3D10_inertiaYgCaption"),
                  QStringLiteral("IGy-y:"), 750);
    text47_
        = makeValueBox(centroidal, QStringLiteral("Text47"), 840, 750, 1215, Qt::black, lightGreen);
    makeSideLabel(centroidal, QStringLiteral("Panel3D10_productCaption"), QStringLiteral("Ixgyg:"),
                  1170);
    text45_ = makeValueBox(centroidal, QStringLiteral("Text45"), 840, 1170, 1215, Qt::black,
                           lightGreen);

    platform::Frame3D *principal
        = makeFrame(panel_, QStringLiteral("Panel3D10_principalFrame"),
                    QString::fromUtf8(assembly::kPrincipalFrameCaption), 3675, 2640);
    makeSideLabel(principal, QStringLiteral("Panel3D10_inertiaMaxCaption"), QStringLiteral("Imáx:"),
                  330);
    text24_ = makeValueBox(principal, QStringLiteral("Text24"), 840, 330, 1215, Qt::black, yellow);
    makeSideLabel(principal, QStringLiteral("Panel3D10_inertiaMinCaption"),
                  QStringLiteral("Imin.:"), 750);
    text25_ = makeValueBox(principal, QStringLiteral("Text25"), 840, 750, 1215, Qt::black, yellow);
    // "@1:" stands over the first box, "@2:" over the second.
    QLabel *directions = makeLabel(principal, QStringLiteral("Panel3D10_directionsCaption"),
                                   QStringLiteral("@1:            @2:"), 120, 1200, 1935, 240);
    directions->setWordWrap(false);
    text26_ = makeValueBox(principal, QStringLiteral("Text26"), 120, 1470, 855, Qt::black, yellow);
    text59_ = makeValueBox(principal, QStringLiteral("Text59"), 1080, 1470, 855, Qt::black, yellow);
    // Starts empty; its text comes from the caller through directionCaption().
    label59_ = makeLabel(principal, QStringLiteral("Label59"), QString(), 120, 1935, 1935, 480);
}

void ResultsPanel::placeForSetUp()
{
    // Shares its constants with the constructor, so both put the panel at the same corner.
    platform::moveTwips(panel_, panelLeft, panelTop);
}

} // namespace sorvelia::ui
