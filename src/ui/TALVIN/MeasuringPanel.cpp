// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TALVIN/MeasuringPanel.h"

#include "platform/Button3D.h"
#include "platform/Check3D.h"
#include "platform/Palette.h"
#include "platform/Panel3D.h"
#include "platform/Twips.h"
#include "ui/Controls.h"
#include "ui/KeyboardRules.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace sorvelia::ui {

using platform::Palette;
using platform::placeTwips;

namespace {

// Builds the distance and angle panel with its three point frames, result frame and buttons, along
// with a separate usage note, and leaves both hidden. It does no calculating and connects no
// buttons; the controls are only created here for others to use. Positions are in twips and
// relative to the parent control. The three constants are shared by the constructor and
// placeForSetUp, so the full layout is built and later restored from the same numbers.
constexpr int panelWidth = 7815;
constexpr int frameWidth = 7605;
// Has to clear the third point frame, which ends at 2730 + 1290 = 4020. The result frame is 2490
// wide and so ends at 6570, short of the button column at 6660.
constexpr int resultFrameLeft = 4080;

QLabel *makeSideLabel(QWidget *parent, const QString &name, const QString &text, int left, int top,
                      int width)
{
    QLabel *label = makeLabel(parent, name, text, left, top, width, 285);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Keeps a caption on one line even where its label is narrow.
    label->setWordWrap(false);
    return label;
}

// The results are read, not typed: black on the light green of the usage note.
QLineEdit *makeGreenBox(QWidget *parent, const QString &name, int left, int top, int width)
{
    QLineEdit *box = makeResultBox(parent, name, left, top, width, 285);
    // The %1 is filled with the colour as Qt writes it, here #c0ffc0. The style sheet sets text
    // and background together, so a later palette change would not show on this box.
    box->setStyleSheet(QStringLiteral("QLineEdit { color: black; background: %1; padding: 0px; "
                                      "border: 1px solid #808080; }")
                           .arg(Palette::fromBgr(0x00C0FFC0).name()));
    return box;
}

} // namespace

MeasuringPanel::MeasuringPanel(QWidget *form) : QObject(form)
{
    setObjectName(QStringLiteral("MeasuringPanel"));
    panel_ = new platform::Panel3D(form);
    panel_->setObjectName(QStringLiteral("Panel3D17"));
    panel_->setFont(sansSerif());
    placeTwips(panel_, 2640, 60, panelWidth, 1455);
    panel_->hide();
    frame3D16_ = makeFrame(panel_, QStringLiteral("Frame3D16"),
                           QStringLiteral("Distancias y Angulos:"), 105, 60, frameWidth, 1320);

    // The frame comes back as the result, while the two boxes are handed out through the last two
    // arguments. These are the panel's own fields, so they are set only after the call.
    firstPoint_ = makePointFrame(QStringLiteral("Frame3D16_firstPoint"),
                                 QStringLiteral("Punto Inicial"), 90, QStringLiteral("Text71"),
                                 QStringLiteral("Text72"), 1, text71_, text72_);
    // The box numbers run backwards here: Text74 holds X2 and Text73 holds Y2. The third point
    // does the same with Text76 and Text75.
    secondPoint_ = makePointFrame(QStringLiteral("Frame3D16_secondPoint"),
                                  QStringLiteral("Punto Final"), 1410, QStringLiteral("Text74"),
                                  QStringLiteral("Text73"), 2, text74_, text73_);
    thirdPoint_
        = makePointFrame(QStringLiteral("Frame3D16_thirdPoint"), QStringLiteral("Punto -3-"), 2730,
                         QStringLiteral("Text76"), QStringLiteral("Text75"), 3, text76_, text75_);

    // The compact view moves this frame to Left 90; it fits left of the buttons both ways.
    frame3D20_ = makeFrame(frame3D16_, QStringLiteral("Frame3D20"), QStringLiteral("Resultado:"),
                           resultFrameLeft, 240, 2490, 990);
    makeSideLabel(frame3D20_, QStringLiteral("Frame3D20_lengthCaption"), QStringLiteral("Longitud"),
                  90, 240, 660);
    text77_ = makeGreenBox(frame3D20_, QStringLiteral("Text77"), 780, 240, 915);
    makeSideLabel(frame3D20_, QStringLiteral("Frame3D20_angleCaption"), QStringLiteral("Angulo:"),
                  90, 600, 660);
    text78_ = makeGreenBox(frame3D20_, QStringLiteral("Text78"), 780, 600, 915);
    command3D26_ = new platform::PictureButton3D(QIcon(QStringLiteral(":/icons/calculator.svg")),
                                                 frame3D20_);
    command3D26_->setObjectName(QStringLiteral("Command3D26"));
    describeButton(command3D26_, QStringLiteral("Calcular"));
    // The last point box hands it the focus; Enter then calculates.
    command3D26_->setAutoDefault(true);
    // Starts at 1785, past the result boxes, which end at 780 + 915 = 1695.
    placeTwips(command3D26_, 1785, 255, 615, 615);

    // A column at the right; the compact view moves it to Left 2700 (the "[ ? ]" to 3000).
    command3D27_ = makeButton(frame3D16_, QStringLiteral("Command3D27"), QStringLiteral("Cerrar"),
                              6660, 240, 855, 315);
    command3D28_ = makeButton(frame3D16_, QStringLiteral("Command3D28"), QStringLiteral("Borrar"),
                              6660, 600, 855, 315);
    check3D2_ = new platform::Check3D(frame3D16_);
    check3D2_->setObjectName(QStringLiteral("Check3D2"));
    describeButton(check3D2_, QStringLiteral("Vista compacta"));
    placeTwips(check3D2_, 6660, 975, 300, 255);
    command3D29_ = makeButton(frame3D16_, QStringLiteral("Command3D29"), QStringLiteral("[ ? ]"),
                              7020, 945, 495, 315);

    // The note is a child of the form, not of the panel, so the panel's edges do not clip it and
    // hiding the panel does not hide it. It starts at 1440, slightly above the panel's lower edge
    // at 60 + 1455 = 1515, and lies on top there because it is created later.
    text49_ = new QPlainTextEdit(form);
    text49_->setObjectName(QStringLiteral("Text49"));
    text49_->setFont(sansSerif());
    text49_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    text49_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    platform::setBackgroundColour(text49_, Palette::fromBgr(0x00C0FFC0));
    platform::setTextColour(text49_, Qt::black);
    placeTwips(text49_, 5460, 1440, 3495, 2835);
    text49_->hide();

    // A chain of this panel's own, used just to let Escape close the note.
    auto *keys = new EnterChain(this);
    QPlainTextEdit *help = text49_;
    keys->onEscape(text49_, [help] { help->hide(); });
}

// Builds one frame with an X row at 270 and a Y row at 630. The point number ends up in the
// captions, so point 2 gives X2 and Y2, and the side labels take the frame's name plus a suffix as
// their object names.
platform::Frame3D *MeasuringPanel::makePointFrame(const QString &name, const QString &caption,
                                                  int left, const QString &xName,
                                                  const QString &yName, int point, QLineEdit *&x,
                                                  QLineEdit *&y)
{
    platform::Frame3D *frame = makeFrame(frame3D16_, name, caption, left, 240, 1290, 990);
    const QString number = QString::number(point);
    makeSideLabel(frame, name + QStringLiteral("_xCaption"), QStringLiteral("X") + number, 150, 270,
                  240);
    x = makeInputBox(frame, xName, 450, 270);
    makeSideLabel(frame, name + QStringLiteral("_yCaption"), QStringLiteral("Y") + number, 150, 630,
                  240);
    y = makeInputBox(frame, yName, 450, 630);
    return frame;
}

// Brings back the full width and the result frame's place after the compact view. Heights and the
// top position are read from the controls and passed on unchanged, and whether the panel is
// showing is not touched.
void MeasuringPanel::placeForSetUp()
{
    using platform::twipsGeometry;
    const QRect panel = twipsGeometry(panel_);
    platform::resizeTwips(panel_, panelWidth, panel.height());
    const QRect frame = twipsGeometry(frame3D16_);
    platform::resizeTwips(frame3D16_, frameWidth, frame.height());
    const QRect result = twipsGeometry(frame3D20_);
    platform::moveTwips(frame3D20_, resultFrameLeft, result.top());
}

} // namespace sorvelia::ui
