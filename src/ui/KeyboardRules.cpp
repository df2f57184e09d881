// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/KeyboardRules.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>

namespace sorvelia::ui {

// Runs a registered action when Enter or Esc is pressed in a watched box, and gives panels an Esc
// shortcut and a careful way to hide. Registering installs this object as the box's event filter
// and appends a rule; eventFilter() later searches the rules in order of registration. Qt keeps a
// filter installed twice on one object only once, so a box may have both an Enter and an Esc rule.
// The rules keep plain pointers and do not own the boxes.
EnterChain::EnterChain(QObject *parent) : QObject(parent) { }

void EnterChain::onEnter(QLineEdit *box, Step step, std::function<bool()> evenIfEmpty)
{
    box->installEventFilter(this);
    enter_.append({box, std::move(step), std::move(evenIfEmpty)});
}

void EnterChain::chain(const QList<QLineEdit *> &boxes, QPushButton *confirm)
{
    for (qsizetype i = 0; i < boxes.size(); ++i) {
        // With boxes A, B and C, Enter leads from A to B, from B to C and from C to the confirm
        // button; a single box leads straight to the button.
        if (i + 1 < boxes.size()) {
            QLineEdit *next = boxes[i + 1];
            onEnter(boxes[i], [next] { next->setFocus(Qt::OtherFocusReason); });
        } else {
            onEnter(boxes[i], [confirm] { focusConfirm(confirm); });
        }
    }
}

void EnterChain::onEscape(QWidget *box, std::function<void()> action)
{
    box->installEventFilter(this);
    escape_.append({box, std::move(action)});
}

void EnterChain::focusConfirm(QPushButton *confirm)
{
    // Enabling comes first because Qt ignores setFocus() on a disabled widget.
    confirm->setEnabled(true);
    confirm->setFocus(Qt::OtherFocusReason);
}

bool EnterChain::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        for (const EnterRule &rule : enter_) {
            if (rule.box != watched)
                continue;
            // An unset evenIfEmpty is tested before the call, since calling an empty std::function
            // throws.
            const bool always = rule.evenIfEmpty && rule.evenIfEmpty();
            if (!rule.box->text().isEmpty() || always)
                rule.step();
            // The key is consumed even when an empty box kept the step from running, and later
            // Enter rules for the same box are not reached.
            return true;
        }
    } else if (key == Qt::Key_Escape) {
        for (const EscapeRule &rule : escape_) {
            if (rule.box == watched) {
                rule.action();
                return true;
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

void closeOnEscape(QWidget *panel, std::function<void()> close)
{
    auto *key = new QShortcut(QKeySequence(Qt::Key_Escape), panel);
    // The shortcut works while the focus is on the panel or one of its children, so Esc elsewhere
    // in the window does not close it.
    key->setContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(key, &QShortcut::activated, panel, std::move(close));
}

void hideHandingFocusBack(QWidget *panel, QWidget *back)
{
    // Asked before hiding: hiding the focused control moves the focus on at once.
    const bool hadFocus = panel->isAncestorOf(QApplication::focusWidget());
    panel->hide();
    // If the opener cannot take the focus, it stays where Qt moved it on hiding.
    if (hadFocus && back && back->isVisible() && back->isEnabled())
        back->setFocus(Qt::OtherFocusReason);
}

} // namespace sorvelia::ui
