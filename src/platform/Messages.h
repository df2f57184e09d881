// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace sorvelia::platform {

// The title of every message box and the program's task name.
inline constexpr const char *applicationTitle = "Sorvelia";

// The answers of a question asked before unsaved work is given up.
enum class SaveAnswer {
    Save, // save it first, and go on only when that worked
    Discard, // go on and lose it
    Cancel, // stay as if nothing had been done
};

inline constexpr const char *kSaveCaption = "Guardar";
inline constexpr const char *kCancelCaption = "Cancelar";

// The program's modal messages: a plain message with an OK button, a question with Yes and No
// where only Yes goes on, and the question that guards unsaved work.
class Messages
{
public:
    virtual ~Messages() = default;
    virtual void inform(const QString &text) = 0;
    virtual bool ask(const QString &text) = 0;
    // "Guardar", the discarding button with its caption (it says what going on does: "Salir sin
    // guardar", "Descartar") and "Cancelar".
    virtual SaveAnswer askToSave(const QString &text, const QString &discardCaption) = 0;
};

// QMessageBox, titled with the program's name, without an icon, the text shown exactly as given
// (the spaced-out letters included), modal over the active window.
class DialogMessages : public Messages
{
public:
    void inform(const QString &text) override;
    bool ask(const QString &text) override;
    // Enter is "Guardar"; Esc and closing the box are "Cancelar".
    SaveAnswer askToSave(const QString &text, const QString &discardCaption) override;
};

} // namespace sorvelia::platform
