// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace sorvelia::platform {

// The title of every message box and the program's task name.
inline constexpr const char *applicationTitle = "Sorvelia";

// The program's modal messages: a plain message with an OK button, and a question with Yes and
// No where only Yes goes on.
class Messages
{
public:
    virtual ~Messages() = default;
    virtual void inform(const QString &text) = 0;
    virtual bool ask(const QString &text) = 0;
};

// QMessageBox, titled with the program's name, without an icon, the text shown exactly as given
// (the spaced-out letters included), modal over the active window.
class DialogMessages : public Messages
{
public:
    void inform(const QString &text) override;
    bool ask(const QString &text) override;
};

} // namespace sorvelia::platform
