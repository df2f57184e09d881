// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Program.h"

#include "ui/TALVIN/MainWindow.h"
#include "ui/TALVIN1/AboutWindow.h"

#include <utility>

namespace sorvelia::ui {

Program::Program(const platform::Services &services, const QString &sectionFile, QObject *parent)
    : QObject(parent), services_(services), sectionFile_(sectionFile)
{ }

Program::~Program()
{
    delete about_;
}

AboutWindow *Program::aboutWindow() const
{
    return about_.data();
}

void Program::start()
{
    about_ = new AboutWindow(services_);
    connect(about_, &AboutWindow::enterRequested, this, &Program::enterMainWindow);
    about_->show();
}

void Program::enterMainWindow()
{
    if (main_)
        return;
    main_ = std::make_unique<MainWindow>(services_);
    connect(main_.get(), &MainWindow::quitRequested, this, &Program::quitRequested);
    main_->enter();
    // The About window is never shown again; it goes once its click has been handled.
    if (about_) {
        about_->hide();
        about_->deleteLater();
    }
    // After the set-up, whose messages come first; once only, however often the window is
    // entered again.
    if (!sectionFile_.isEmpty())
        main_->openSectionFile(std::exchange(sectionFile_, QString()));
}

} // namespace sorvelia::ui
