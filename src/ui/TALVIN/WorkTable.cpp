// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TALVIN/WorkTable.h"

#include "platform/Button3D.h"
#include "platform/Canvas.h"
#include "platform/Check3D.h"
#include "platform/Palette.h"
#include "platform/Panel3D.h"
#include "platform/Twips.h"
#include "ui/Controls.h"

#include <QLabel>
#include <QLineEdit>

namespace sorvelia::ui {

using platform::Palette;
using platform::placeTwips;

// Builds the table once, from the panel down to the marks. Qt parentage owns the widgets, so the
// accessors hand out plain pointers that callers must not delete. What starts hidden here is shown
// later through those accessors.
WorkTable::WorkTable(QWidget *form) : QObject(form)
{
    setObjectName(QStringLiteral("WorkTable"));
    panel_ = new platform::Panel3D(form);
    panel_->setObjectName(QStringLiteral("Panel3D2"));
    placeTwips(panel_, 2640, 60, 9135, 7515);

    picture_ = new platform::Canvas(panel_);
    picture_->setObjectName(QStringLiteral("Picture1"));
    picture_->setFont(sansSerif());
    placeTwips(picture_, 200, 180, 8800, 7200);
    picture_->setBackgroundColour(Qt::white);
    // A click gives the drawing area the keyboard focus, but Tab passes it by.
    picture_->setFocusPolicy(Qt::ClickFocus);

    // The title's right edge, 5760 + 2955 = 8715, is shared by the pointer boxes (7980 + 735) and
    // the distance panel (6900 + 1815). Move one and the others should follow.
    auto *title
        = makeLabel(picture_, QStringLiteral("Label24"), QStringLiteral("Geometría de la Sección:"),
                    5760, 120, 2955, 255, Qt::white, Palette::colour(4));
    title->setAlignment(Qt::AlignCenter);

    const QColor green = Palette::fromBgr(0x0000FF00);
    // Centred on the pointer's boxes beside them, as the boxes centre their texts.
    makeLabel(picture_, QStringLiteral("Label46"), QStringLiteral("X="), 7680, 420, 300, 315)
        ->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    makeLabel(picture_, QStringLiteral("Label47"), QStringLiteral("Y="), 7680, 780, 300, 315)
        ->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The tops passed in must match those of the "X=" and "Y=" labels, 420 and 780, to keep each
    // pair on one row.
    auto cursorBox = [&](const QString &name, int top) {
        QLineEdit *box = makeInputBox(picture_, name, 7980, top, 735, 315);
        box->setStyleSheet(QStringLiteral("QLineEdit { color: %1; background: black; "
                                          "border: 1px solid #808080; }")
                               .arg(green.name()));
        box->setText(QStringLiteral("0"));
        return box;
    };
    // The numbers run against the axes: Text44 is the X box and Text43 the Y box, as cursorX() and
    // cursorY() return them.
    text44_ = cursorBox(QStringLiteral("Text44"), 420);
    text43_ = cursorBox(QStringLiteral("Text43"), 780);

    check3D1_ = new platform::Check3D(QStringLiteral("Regla"), picture_);
    check3D1_->setObjectName(QStringLiteral("Check3D1"));
    check3D1_->setFont(sansSerif());
    placeTwips(check3D1_, 60, 6900, 900, 240);

    command3D20_
        = new platform::PictureButton3D(QIcon(QStringLiteral(":/icons/measure.svg")), picture_);
    command3D20_->setObjectName(QStringLiteral("Command3D20"));
    describeButton(command3D20_, QStringLiteral("Distancias y Angulos"));
    placeTwips(command3D20_, 8040, 1200, 615, 615);

    // Made without a picture and hidden; it needs both a picture and a show() through kindButton()
    // before it tells anything. It stands 45 below the measuring button, which ends at 1200 + 615
    // = 1815.
    command3D41_ = new platform::PictureButton3D(picture_);
    command3D41_->setObjectName(QStringLiteral("Command3D41"));
    describeButton(command3D41_, QStringLiteral("Sección elegida"));
    placeTwips(command3D41_, 8040, 1860, 615, 675);
    command3D41_->hide();

    text52_ = makeInputBox(picture_, QStringLiteral("Text52"), 120, 5880, 975, 315);
    text52_->setStyleSheet(QStringLiteral("QLineEdit { color: black; background: %1; }")
                               .arg(Palette::fromBgr(0x0080FFFF).name()));
    text52_->hide();

    // The result box and the "Salir" button are children of this panel, so hiding or showing it
    // takes them along.
    panel3D18_ = new platform::Panel3D(picture_);
    panel3D18_->setObjectName(QStringLiteral("Panel3D18"));
    placeTwips(panel3D18_, 6900, 6540, 1815, 550);
    text66_ = makeResultBox(panel3D18_, QStringLiteral("Text66"), 60, 120, 915, 315);
    auto *leave = new platform::Button3D(QStringLiteral("Salir"), panel3D18_);
    // No member keeps this button, so its object name is what identifies it among the panel's
    // children.
    leave->setObjectName(QStringLiteral("Command3D45"));
    leave->setFont(sansSerif());
    placeTwips(leave, 1020, 120, 735, 315);
    panel3D18_->hide();

    // The index is the number in the mark's name. Places 0, 7 and 8 have no line and stay null
    // from the array's initialiser, so code that walks lines_ must check each entry.
    for (int n : {1, 2, 3, 4, 5, 6, 9}) {
        lines_[n] = picture_->addLine(QStringLiteral("Line%1").arg(n));
        lines_[n]->hide();
    }
    // Likewise, 0, 1 and 5 stay null in shapes_. The next statement uses entry 6 unchecked and
    // therefore relies on 6 being in this list.
    for (int n : {2, 3, 4, 6, 7}) {
        shapes_[n] = picture_->addShape(QStringLiteral("Shape%1").arg(n));
        shapes_[n]->hide();
    }
    // The location control's preview frame.
    shapes_[6]->setColour(Palette::colour(1));
    // The marker waits hidden at the origin, so it must be moved to its point as well as shown.
    image5_ = picture_->addImage(QStringLiteral("Image5"));
    image5_->setGeometry(QRect(0, 0, 195, 195));
    image5_->setPicture(QIcon(QStringLiteral(":/icons/centroid.svg")));
    image5_->hide();
    // Dashed, in a colour no other line of the table uses, so that they are not taken for the
    // principal axes.
    const QString plasticNames[2]
        = {QStringLiteral("plasticAxisXLine"), QStringLiteral("plasticAxisYLine")};
    // The order of the names fixes the meaning of the index: 0 is the axis parallel to x and 1 the
    // one parallel to y, as plasticAxis() promises.
    for (int i = 0; i < 2; ++i) {
        plasticAxes_[i] = picture_->addLine(plasticNames[i]);
        plasticAxes_[i]->setColour(kPlasticAxisColour);
        plasticAxes_[i]->setStyle(Qt::DashLine);
        plasticAxes_[i]->hide();
    }
    label25_ = picture_->addLabel(QStringLiteral("Label25"));
    label25_->moveTo(3840, 120);
    label25_->hide();
}

platform::OverlayLine *WorkTable::line(int n) const
{
    // The range check guards the ten-element array, but numbers inside it can still give null:
    // line(7) passes the check and returns the empty place. Callers must test the result.
    return n >= 0 && n < 10 ? lines_[n] : nullptr;
}

platform::OverlayShape *WorkTable::shape(int n) const
{
    // The same contract with eight places: shape(5) is in range yet null, and shape(8) is rejected
    // before the array is read.
    return n >= 0 && n < 8 ? shapes_[n] : nullptr;
}

} // namespace sorvelia::ui
