// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProcessFixture.h"

#include <QFile>
#include <QProcessEnvironment>

namespace sorvelia::testing {

namespace {

// Generous for a sanitizer build on a loaded machine; a program that cannot be left never ends.
constexpr int kEndMs = 20000;
// Spent in full by each run that is expected to go on, since only the timeout shows that it did.
constexpr int kStillRunningMs = 3000;

// The prefix must open the line and is cut off: with "message: ", the line "message: Hola" gives
// "Hola". Order and duplicates are kept.
QStringList linesAfter(const QString &log, const QString &prefix)
{
    QStringList found;
    for (const QString &line : log.split(u'\n'))
        if (line.startsWith(prefix))
            found << line.mid(prefix.size());
    return found;
}

} // namespace

Finished runWithoutDisplay(const QStringList &arguments, const QTemporaryDir &home,
                           const QStringList &extraEnvironment, const QString &executable)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Inherited from the session running the tests. They go before extraEnvironment is applied, so
    // a caller can still set one of them again.
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path() + QStringLiteral("/.config"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.path() + QStringLiteral("/.local"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());
    // Split at the first "=" only, so "A=b=c" sets A to "b=c". Coming last, a setting also
    // overrides the folders above.
    for (const QString &setting : extraEnvironment)
        environment.insert(setting.section(QLatin1Char('='), 0, 0),
                           setting.section(QLatin1Char('='), 1));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(executable, arguments);
    Finished run;
    // Also false when the executable could not be started. Either way status stays -1 and out and
    // err stay empty, even if something had been printed.
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    // A crash leaves status at -1, but what the program wrote is still returned below.
    if (process.exitStatus() == QProcess::NormalExit)
        run.status = process.exitCode();
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

ProgramRun::ProgramRun(const QString &script, bool expectEnd, const QStringList &arguments,
                       const std::function<void(const QString &home)> &prepareHome,
                       const QString &executable)
{
    if (prepareHome)
        prepareHome(home_.path());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Qt loads the plugin named here while the application object is built, looking in
    // QT_PLUGIN_PATH, so the program needs no option for it.
    env.insert(QStringLiteral("QT_QPA_GENERIC_PLUGINS"), QStringLiteral("sorveliadriver"));
    env.insert(QStringLiteral("QT_PLUGIN_PATH"), QStringLiteral(SORVELIA_DRIVER_PLUGIN_DIR));
    env.insert(QStringLiteral("SORVELIA_DRIVER_SCRIPT"), script);
    env.insert(QStringLiteral("SORVELIA_DRIVER_LOG"), home_.filePath(QStringLiteral("driver.log")));
    // Whatever the program saves stays in this run's own home.
    env.insert(QStringLiteral("HOME"), home_.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home_.filePath(QStringLiteral(".config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home_.filePath(QStringLiteral(".local/share")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home_.path());
    process_.setProcessEnvironment(env);
    // Errors go straight to the test's own stderr and cannot be read back from process_.
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start(executable, arguments);
    process_.waitForStarted();
    // With expectEnd false a timeout is the expected result: the program is left running until the
    // destructor.
    finished_ = process_.waitForFinished(expectEnd ? kEndMs : kStillRunningMs);
    // A crash counts as finished with exit code -1, so finished() alone does not mean a good end.
    if (finished_)
        exitCode_ = process_.exitStatus() == QProcess::NormalExit ? process_.exitCode() : -1;
}

// The program is ended and waited for before home_ is destroyed, which removes the folder it
// writes in.
ProgramRun::~ProgramRun()
{
    if (process_.state() != QProcess::NotRunning) {
        process_.kill();
        process_.waitForFinished();
    }
}

// Read afresh on each call, so it also serves after a timeout. Without a log file it is empty, and
// so are messages() and buttons().
QString ProgramRun::log() const
{
    QFile file(home_.filePath(QStringLiteral("driver.log")));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QStringList ProgramRun::messages() const
{
    return linesAfter(log(), QStringLiteral("message: "));
}

QStringList ProgramRun::buttons() const
{
    return linesAfter(log(), QStringLiteral("buttons: "));
}

} // namespace sorvelia::testing
