// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>

namespace sorvelia::testing {

// How a run of the real executable without a display ended.
struct Finished
{
    int status = -1; // -1 when it did not end by itself
    QString out;
    QString err;
};

// Runs the real executable with no DISPLAY, no Wayland and no QT_QPA_PLATFORM: Qt would pick the
// X11 platform and fail to open it, so anything that reaches QApplication ends badly. The
// user's folders are the scratch folder home; extraEnvironment holds NAME=value settings.
Finished runWithoutDisplay(const QStringList &arguments, const QTemporaryDir &home,
                           const QStringList &extraEnvironment = {},
                           const QString &executable = QStringLiteral(SORVELIA_EXECUTABLE));

// One run of the real executable with the test driver loaded into it: the script's actions
// are played on its windows and every message box is answered and written down.
class ProgramRun
{
public:
    // Waits for the program to end; with expectEnd false, waits only long enough to be sure it
    // has not (and then ends it). prepareHome gets the run's home before the program starts.
    // Another executable (a shell) may start the program, to hand it what a QStringList cannot
    // hold, such as a name that is not UTF-8.
    explicit ProgramRun(const QString &script, bool expectEnd = true,
                        const QStringList &arguments = {},
                        const std::function<void(const QString &home)> &prepareHome = {},
                        const QString &executable = QStringLiteral(SORVELIA_EXECUTABLE));
    ~ProgramRun();

    bool finished() const { return finished_; }
    int exitCode() const { return exitCode_; }
    // The texts of the message boxes shown, in order.
    QStringList messages() const;
    // The button captions of each message box, in order ("Sí|No").
    QStringList buttons() const;
    QString log() const;
    QString home() const { return home_.path(); }

private:
    QTemporaryDir home_;
    QProcess process_;
    bool finished_ = false;
    int exitCode_ = -1;
};

} // namespace sorvelia::testing
