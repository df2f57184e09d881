// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>
#include <functional>

class QLineEdit;
class QPushButton;
class QWidget;

// The keyboard rule of the input boxes: Enter in a box that is not empty moves to the next box
// of its panel; the last box enables its panel's confirm button and gives it the focus. Esc does
// what the panel says, where it says so.
namespace sorvelia::ui {

class EnterChain : public QObject
{
    Q_OBJECT
public:
    // The step after a box: either the next box or the confirm button. A custom step may
    // decide at the moment of the key (the angle panel's optional second box).
    using Step = std::function<void()>;

    explicit EnterChain(QObject *parent);

    // Enter in `box` (when not empty, or always when `evenIfEmpty` says so) runs `step`.
    void onEnter(QLineEdit *box, Step step, std::function<bool()> evenIfEmpty = {});
    // Convenience: a straight chain of boxes ending on a confirm button.
    void chain(const QList<QLineEdit *> &boxes, QPushButton *confirm);
    // Esc in the box runs the action.
    void onEscape(QWidget *box, std::function<void()> action);

    // Focus and enable a confirm button, the last step of every chain.
    static void focusConfirm(QPushButton *confirm);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct EnterRule
    {
        QLineEdit *box;
        Step step;
        std::function<bool()> evenIfEmpty;
    };
    struct EscapeRule
    {
        QWidget *box;
        std::function<void()> action;
    };
    QList<EnterRule> enter_;
    QList<EscapeRule> escape_;
};

// The panels added to the window, beyond the input boxes' rule above: Esc anywhere in the panel
// closes it, and a panel that closes with the focus inside hands it back to the control that
// opened it, not to whatever follows in the window's order (or to nothing).
void closeOnEscape(QWidget *panel, std::function<void()> close);
void hideHandingFocusBack(QWidget *panel, QWidget *back);

} // namespace sorvelia::ui
