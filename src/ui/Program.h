// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Services.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>

namespace sorvelia::ui {

class AboutWindow;
class MainWindow;

// The program's windows from start to end: the About window first, then the Main window, which
// lives until the program ends.
class Program : public QObject
{
    Q_OBJECT
public:
    // sectionFile: a section file to open once the Main window is entered; empty for none.
    explicit Program(const platform::Services &services, const QString &sectionFile = {},
                     QObject *parent = nullptr);
    ~Program() override;

    // Shows the About window.
    void start();
    AboutWindow *aboutWindow() const;
    MainWindow *mainWindow() const { return main_.get(); }

signals:
    void quitRequested();

private:
    void enterMainWindow();

    platform::Services services_;
    QString sectionFile_;
    QPointer<AboutWindow> about_;
    std::unique_ptr<MainWindow> main_;
};

} // namespace sorvelia::ui
