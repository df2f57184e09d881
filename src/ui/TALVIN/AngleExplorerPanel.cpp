// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TALVIN/AngleExplorerPanel.h"

#include "platform/Button3D.h"
#include "platform/Canvas.h"
#include "platform/OverlayItem.h"
#include "platform/Palette.h"
#include "platform/Panel3D.h"
#include "platform/Twips.h"
#include "ui/Controls.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>

namespace sorvelia::ui {

using platform::Palette;
using platform::placeTwips;

namespace {

constexpr int chartLeft = 2790;
constexpr int chartTop = 240;

} // namespace

AngleExplorerPanel::AngleExplorerPanel(QWidget *form) : QObject(form)
{
    setObjectName(QStringLiteral("AngleExplorerPanel"));
    panel_ = new platform::Panel3D(form);
    panel_->setObjectName(QStringLiteral("Panel3D16"));
    panel_->setFont(sansSerif());
    // Wider than the design's 5715 twips by the Mohr button and the Juv box.
    placeTwips(panel_, 2640, 7680, 8010, 1215);
    panel_->hide();

    hScroll1_ = new QScrollBar(Qt::Horizontal, panel_);
    hScroll1_->setObjectName(QStringLiteral("HScroll1"));
    hScroll1_->setRange(-360, 360);
    hScroll1_->setValue(0);
    placeTwips(hScroll1_, 120, 120, 5475, 255);

    // The moment about the turned Xg axis, the angle between them, the moment about the turned
    // Yg axis; then the chart and leave. All in the upper part: the panel runs below the window.
    text61_ = makeResultBox(panel_, QStringLiteral("Text61"), 120, 480, 1095, 315);
    text62_ = makeResultBox(panel_, QStringLiteral("Text62"), 1335, 480, 915, 315);
    text63_ = makeResultBox(panel_, QStringLiteral("Text63"), 2370, 480, 1095, 315);
    command3D39_ = makeButton(panel_, QStringLiteral("Command3D39"), QStringLiteral("Gráfico"),
                              3600, 450, 975, 375);
    command3D44_ = makeButton(panel_, QStringLiteral("Command3D44"), QStringLiteral("Salir"), 4680,
                              450, 915, 375);
    mohrButton_ = makeButton(panel_, QStringLiteral("mohrButton"), QStringLiteral("Mohr"), 5700,
                             450, 975, 375);
    mohrButton_->setToolTip(QStringLiteral("Círculo de Mohr de Inercia"));
    QLabel *juvCaption = makeLabel(panel_, QStringLiteral("juvCaption"), QStringLiteral("Juv:"),
                                   6795, 150, 1095, 255);
    juvCaption->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    juvBox_ = makeResultBox(panel_, QStringLiteral("juvBox"), 6795, 480, 1095, 315);
    juvBox_->setToolTip(QStringLiteral("Producto de inercia de los ejes girados"));

    picture3_ = new platform::Canvas(form);
    picture3_->setObjectName(QStringLiteral("Picture3"));
    picture3_->setFont(sansSerif());
    placeTwips(picture3_, chartLeft, chartTop, 8895, 7200);
    picture3_->setBackgroundColour(Palette::fromBgr(0x0080FFFF));
    picture3_->hide();

    // Above the plot, which spans x 500 ... 8300 and draws from y 500 down to y 6900.
    label45_ = makeLabel(picture3_, QStringLiteral("Label45"), QString::fromUtf8(kChartCaption),
                         480, 90, 6975, 315, Palette::colour(1), QColor(), sansSerif(9.75, true));
    label45_->setAlignment(Qt::AlignCenter);
    label45_->setWordWrap(false);
    command3D40_ = makeButton(picture3_, QStringLiteral("Command3D40"), QStringLiteral("Abrir"),
                              7680, 60, 975, 375);

    // The angle axis at the chart's zero line, and the cursor at 0° that the scroll bar moves.
    line7_ = picture3_->addLine(QStringLiteral("Line7"));
    line7_->setPoints(QPoint(500, 3500), QPoint(8300, 3500));
    line7_->setColour(Palette::colour(0));
    line8_ = picture3_->addLine(QStringLiteral("Line8"));
    line8_->setPoints(QPoint(500, 500), QPoint(500, 6900));
    line8_->setColour(Palette::colour(12));
}

void AngleExplorerPanel::placeForSetUp()
{
    platform::moveTwips(picture3_, chartLeft, chartTop);
}

} // namespace sorvelia::ui
