// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QLineEdit;

namespace sorvelia::platform {
class Button3D;
class Panel3D;
} // namespace sorvelia::platform

namespace sorvelia::ui {

class EnterChain;

// The work-table size panel ("Escala") with which every piece of work begins.
class ScalePanel : public QObject
{
    Q_OBJECT
public:
    ScalePanel(QWidget *form, EnterChain *keys);

    platform::Panel3D *panel() const { return panel_; }
    QLineEdit *heightBox() const { return text1_; }
    QLineEdit *widthBox() const { return text2_; }

signals:
    void acceptRequested();
    // A character typed in the height box (it unticks the ruler).
    void heightTyped();

private:
    platform::Panel3D *panel_ = nullptr;
    QLineEdit *text1_ = nullptr;
    QLineEdit *text2_ = nullptr;
    platform::Button3D *command3D2_ = nullptr;
};

} // namespace sorvelia::ui
