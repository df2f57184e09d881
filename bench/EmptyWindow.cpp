// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick of the start-up measurement: a Qt program that shows one empty window and ends as
// soon as it is painted, as the program does with SORVELIA_EXIT_AFTER_START.
#include "QuitAfterFirstPaint.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(800, 600);
    window.installEventFilter(new QuitAfterFirstPaint(&app));
    window.show();
    return app.exec();
}
