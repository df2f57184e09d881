// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/SelfCheck.h"

#include "ui/TALVIN/MainWindow.h"
#include "ui/TALVIN1/AboutWindow.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QTextStream>

namespace sorvelia::ui {

namespace {

// Never waits for an answer: a question counts as a message and is answered No (Cancel).
class ReportingMessages : public platform::Messages
{
public:
    void inform(const QString &text) override { report(text); }
    bool ask(const QString &text) override
    {
        report(text);
        return false;
    }
    platform::SaveAnswer askToSave(const QString &text, const QString &) override
    {
        report(text);
        return platform::SaveAnswer::Cancel;
    }

    int count = 0;

private:
    void report(const QString &text)
    {
        ++count;
        QTextStream(stderr) << "Sorvelia: " << text << '\n';
    }
};

} // namespace

int runSelfCheck(const platform::Services &services)
{
    ReportingMessages messages;
    platform::Services checked = services;
    checked.messages = &messages;

    AboutWindow about(checked);
    about.show();
    // "Acerca de..." opens the usage panel, "Ver Manual " reads uso.txt into it.
    for (const char *name : {"Command3D4", "Command3D2"}) {
        if (auto *button = about.findChild<QAbstractButton *>(QString::fromLatin1(name)))
            button->click();
    }
    MainWindow main(checked);
    main.enter();
    QCoreApplication::processEvents();

    QTextStream(stderr) << "Sorvelia: " << checked.files->programFolder() << ", " << messages.count
                        << " message(s)\n";
    return messages.count == 0 ? 0 : 1;
}

} // namespace sorvelia::ui
