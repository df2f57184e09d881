#include "Resources.h"
#include "platform/Services.h"
#include "ui/Program.h"
#include "ui/SelfCheck.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Sorvelia"));
    QApplication::setOrganizationName(QStringLiteral("Sorvelia"));
    sorvelia::initResources();
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/sorvelia.svg")));

    sorvelia::platform::QtServices qtServices;
    // For the package test: start, report what would be shown, end.
    if (qEnvironmentVariableIntValue("SORVELIA_SELF_CHECK") == 1)
        return sorvelia::ui::runSelfCheck(qtServices.services());
    sorvelia::ui::Program program(qtServices.services());
    QObject::connect(&program, &sorvelia::ui::Program::quitRequested, &app, &QApplication::quit,
                     Qt::QueuedConnection);
    program.start();
    return app.exec();
}
