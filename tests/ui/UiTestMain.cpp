// SPDX-License-Identifier: GPL-3.0-or-later
// The windows need a QApplication, so the window tests bring their own main.
#include "Resources.h"

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    sorvelia::initResources();
    QApplication::setStyle(QStringLiteral("Fusion"));
    // The zoom the tests choose is remembered here, never in the user's settings; and so is
    // what Qt's file dialog remembers of its columns.
    QTemporaryDir settings;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
