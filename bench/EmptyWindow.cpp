// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick of the start-up measurement: a Qt program that shows one empty window and ends as
// soon as it is painted, as the program does with SORVELIA_EXIT_AFTER_START.
#include <QApplication>
#include <QTimer>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(800, 600);
    window.show();
    QTimer::singleShot(0, &app, [&window] {
        window.repaint();
        QApplication::quit();
    });
    return app.exec();
}
