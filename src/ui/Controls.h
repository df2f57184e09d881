// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <QString>

namespace sorvelia::platform {
class Button3D;
class Frame3D;
} // namespace sorvelia::platform

class QAbstractButton;
class QLabel;
class QLineEdit;
class QWidget;

// Small builders for the controls every window places by its design name, position and colours.
namespace sorvelia::ui {

// The design's fonts by name: Arial is metric-compatible with Liberation Sans; MS Sans Serif, a
// bitmap font that no longer ships, is drawn in the same face at its point size.
QFont designFont(const QString &family, double points, bool bold = false);
QFont sansSerif(double points = 8.25, bool bold = false);

// A label at a twip position; an invalid background leaves it transparent.
QLabel *makeLabel(QWidget *parent, const QString &name, const QString &text, int left, int top,
                  int width, int height, const QColor &textColour = Qt::black,
                  const QColor &background = QColor(), const QFont &font = sansSerif());

// Input boxes: yellow on black. Result boxes: black on yellow, read-only.
QLineEdit *makeInputBox(QWidget *parent, const QString &name, int left, int top, int width = 675,
                        int height = 285);
QLineEdit *makeResultBox(QWidget *parent, const QString &name, int left, int top, int width = 675,
                         int height = 285);

// A 3-D button and a captioned frame at twip positions; they take their parent's font.
platform::Button3D *makeButton(QWidget *parent, const QString &name, const QString &caption,
                               int left, int top, int width, int height);
platform::Frame3D *makeFrame(QWidget *parent, const QString &name, const QString &caption, int left,
                             int top, int width, int height);

// Empties the box and forgets its edits. QLineEdit::clear() is itself an edit that Ctrl+Z undoes,
// so a box the program empties after every placement would keep every text ever typed in it.
void emptyBox(QLineEdit *box);

// The words of a button that shows only a picture: its tooltip and the name a screen reader says.
void describeButton(QAbstractButton *button, const QString &description);

// A control array element's name: "Command3D1(12)".
QString indexedName(const QString &name, int index);

} // namespace sorvelia::ui
