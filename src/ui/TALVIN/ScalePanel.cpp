// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TALVIN/ScalePanel.h"

#include "platform/Button3D.h"
#include "platform/Palette.h"
#include "platform/Panel3D.h"
#include "platform/Twips.h"
#include "ui/Controls.h"
#include "ui/KeyboardRules.h"

#include <QLabel>
#include <QLineEdit>

namespace sorvelia::ui {

using platform::placeTwips;

// Builds the panel where the work table's height and width are typed, and turns its events into
// two signals. Return leads from the height to the width and then to the button, through the
// EnterChain passed in. The typed values are neither read nor checked here: whoever receives
// acceptRequested takes them from the two boxes.
ScalePanel::ScalePanel(QWidget *form, EnterChain *keys) : QObject(form)
{
    setObjectName(QStringLiteral("ScalePanel"));
    panel_ = new platform::Panel3D(form);
    panel_->setObjectName(QStringLiteral("Panel3D3"));
    placeTwips(panel_, 180, 60, 2295, 1575);
    auto *frame = new platform::Frame3D(QStringLiteral("Escala"), panel_);
    frame->setObjectName(QStringLiteral("Frame3D2"));
    placeTwips(frame, 120, 60, 2055, 1395);

    // Each caption in its box's row, centred on it as the box centres its text.
    makeLabel(frame, QStringLiteral("Label1"), QStringLiteral("Alto Máximo:"), 120, 300, 1140, 285)
        ->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    text1_ = makeInputBox(frame, QStringLiteral("Text1"), 1260, 300);
    makeLabel(frame, QStringLiteral("Label2"), QStringLiteral("Ancho Máximo:"), 120, 660, 1140, 285)
        ->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    text2_ = makeInputBox(frame, QStringLiteral("Text2"), 1260, 660);
    makeLabel(frame, QStringLiteral("Label29"), QStringLiteral("[cm.]"), 1260, 1020, 675, 255);

    command3D2_ = new platform::Button3D(QStringLiteral("Aceptar"), frame);
    command3D2_->setObjectName(QStringLiteral("Command3D2"));
    command3D2_->setFont(sansSerif(8.25, true));
    command3D2_->setCaptionColour(platform::Palette::colour(4));
    // Outside a dialog a Qt push button ignores Return unless this is set, and the chain below
    // relies on Return pressing it.
    command3D2_->setAutoDefault(true);
    placeTwips(command3D2_, 180, 960, 915, 315);
    connect(command3D2_, &QPushButton::clicked, this, &ScalePanel::acceptRequested);

    // The chain ends on the button with the focus only; pressing it then accepts.
    keys->chain({text1_, text2_}, command3D2_);
    // textEdited comes from the user's typing only, so setting the text from code does not raise
    // heightTyped. The width box has no such signal.
    connect(text1_, &QLineEdit::textEdited, this, &ScalePanel::heightTyped);
}

} // namespace sorvelia::ui
