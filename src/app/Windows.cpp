// SPDX-License-Identifier: GPL-3.0-or-later
// The windows module: the program's windows on Qt Widgets, loaded by the program (main.cpp) only
// when a window is asked for.
#include "Modules.h"
#include "Resources.h"
#include "platform/Services.h"
#include "platform/Translations.h"
#include "ui/Program.h"
#include "ui/SelfCheck.h"
#include "ui/TALVIN1/AboutWindow.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QTimer>
#include <functional>
#include <utility>

namespace {

// Runs an action once the window it watches has been painted: the window paints itself and its
// controls within the one paint event it receives first, so an action queued then comes after
// them.
class AfterFirstPaint : public QObject
{
public:
    AfterFirstPaint(QObject *parent, std::function<void()> action)
        : QObject(parent), action_(std::move(action))
    { }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QMetaObject::invokeMethod(this, action_, Qt::QueuedConnection);
        }
        return false;
    }

private:
    std::function<void()> action_;
};

} // namespace

extern "C" SORVELIA_MODULE_ENTRY int sorveliaRunWindows(int argc, char **argv,
                                                        const QString *sectionFile)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Sorvelia"));
    QApplication::setOrganizationName(QStringLiteral("Sorvelia"));
    sorvelia::initResources();
    sorvelia::platform::installQtSpanish(app);
    QApplication::setStyle(QStringLiteral("Fusion"));
    // The application id: lets the desktop match the windows to org.sorvelia.Sorvelia.desktop and
    // its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.sorvelia.Sorvelia"));

    sorvelia::platform::QtServices qtServices;
    // For the package test: start, report what would be shown, end.
    if (qEnvironmentVariableIntValue("SORVELIA_SELF_CHECK") == 1)
        return sorvelia::ui::runSelfCheck(qtServices.services());
    sorvelia::ui::Program program(qtServices.services(), *sectionFile);
    QObject::connect(&program, &sorvelia::ui::Program::quitRequested, &app, &QApplication::quit,
                     Qt::QueuedConnection);
    program.start();
    // The icon once the first window is on the screen: an SVG icon loads Qt's SVG icon engine, a
    // plugin, which would hold back the first paint. Every window without its own takes it, and
    // the desktop with them.
    program.aboutWindow()->installEventFilter(new AfterFirstPaint(&app, [&app] {
        // On the next turn of the event loop, once the painted window has been handed on.
        QTimer::singleShot(0, &app, [] {
            QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/sorvelia.svg")));
        });
    }));
    // For the start-up measurement (bench/startup.sh): end once the About window is painted.
    if (qEnvironmentVariableIsSet("SORVELIA_EXIT_AFTER_START")) {
        program.aboutWindow()->installEventFilter(
            new AfterFirstPaint(&app, &QCoreApplication::quit));
        // A platform that never paints must not keep the measurement waiting for ever.
        QTimer::singleShot(10000, &app, &QCoreApplication::quit);
    }
    return app.exec();
}
