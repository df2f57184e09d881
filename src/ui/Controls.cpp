// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Controls.h"

#include "platform/Button3D.h"
#include "platform/Palette.h"
#include "platform/Panel3D.h"
#include "platform/Twips.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>

namespace sorvelia::ui {

// Builds fonts and controls that are named, styled and positioned in twips, ready for a window to
// show and connect. Each maker creates its control under the given parent, which then owns it
// under Qt's rules, sets the object name by which findChild() can reach it, and places it before
// returning a plain pointer. Input and result boxes share makeBox() and differ in their colours
// and the read-only flag.
QFont designFont(const QString &family, double points, bool bold)
{
    // Both design faces are drawn in Liberation Sans. MS Sans Serif was a narrow bitmap face:
    // a slightly smaller size keeps its captions within the boxes laid out for it.
    QFont font(QStringLiteral("Liberation Sans"));
    const bool bitmapFace = family == QLatin1String("MS Sans Serif");
    // At the default 8.25 points, MS Sans Serif gives 8.25 * 0.92 = 7.59; a family spelt in any
    // other way, letter case included, keeps its full size.
    font.setPointSizeF(bitmapFace ? points * 0.92 : points);
    font.setBold(bold);
    // The hint matters only where Liberation Sans is not installed: Qt then looks for another
    // sans-serif face.
    font.setStyleHint(QFont::SansSerif);
    return font;
}

QFont sansSerif(double points, bool bold)
{
    return designFont(QStringLiteral("MS Sans Serif"), points, bold);
}

QLabel *makeLabel(QWidget *parent, const QString &name, const QString &text, int left, int top,
                  int width, int height, const QColor &textColour, const QColor &background,
                  const QFont &font)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFont(font);
    // Wrapping and top-left alignment are only defaults; a caption that must stay on one line
    // changes them on the returned label.
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    platform::setTextColour(label, textColour);
    if (background.isValid()) {
        // Without auto-fill Qt leaves a child label's background unpainted, and the colour would
        // not show.
        label->setAutoFillBackground(true);
        platform::setBackgroundColour(label, background);
    }
    platform::placeTwips(label, left, top, width, height);
    return label;
}

void emptyBox(QLineEdit *box)
{
    // setText() starts the undo history afresh.
    box->setText(QString());
}

namespace {

QLineEdit *makeBox(QWidget *parent, const QString &name, int left, int top, int width, int height,
                   const QColor &text, const QColor &background)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setFont(sansSerif());
    box->setFrame(true);
    box->setTextMargins(1, 0, 1, 0);
    // name() gives the "#rrggbb" form a style sheet reads, so any transparency in the two colours
    // is dropped.
    box->setStyleSheet(QStringLiteral("QLineEdit { color: %1; background: %2; padding: 0px; "
                                      "border: 1px solid #808080; }")
                           .arg(text.name(), background.name()));
    platform::placeTwips(box, left, top, width, height);
    return box;
}

} // namespace

QLineEdit *makeInputBox(QWidget *parent, const QString &name, int left, int top, int width,
                        int height)
{
    // The bytes run blue, green, red from the high end: 0x0000FFFF has no blue and full green and
    // red, which makes yellow.
    return makeBox(parent, name, left, top, width, height, platform::Palette::fromBgr(0x0000FFFF),
                   platform::Palette::fromBgr(0x00000000));
}

QLineEdit *makeResultBox(QWidget *parent, const QString &name, int left, int top, int width,
                         int height)
{
    QLineEdit *box
        = makeBox(parent, name, left, top, width, height, platform::Palette::fromBgr(0x00000000),
                  platform::Palette::fromBgr(0x0000FFFF));
    // Read-only stops typing but not setText(), so the program can still fill the box and the user
    // can select and copy from it.
    box->setReadOnly(true);
    return box;
}

platform::Button3D *makeButton(QWidget *parent, const QString &name, const QString &caption,
                               int left, int top, int width, int height)
{
    auto *button = new platform::Button3D(caption, parent);
    button->setObjectName(name);
    platform::placeTwips(button, left, top, width, height);
    return button;
}

platform::Frame3D *makeFrame(QWidget *parent, const QString &name, const QString &caption, int left,
                             int top, int width, int height)
{
    auto *frame = new platform::Frame3D(caption, parent);
    frame->setObjectName(name);
    platform::placeTwips(frame, left, top, width, height);
    return frame;
}

void describeButton(QAbstractButton *button, const QString &description)
{
    button->setToolTip(description);
    button->setAccessibleName(description);
}

QString indexedName(const QString &name, int index)
{
    return QStringLiteral("%1(%2)").arg(name).arg(index);
}

} // namespace sorvelia::ui
