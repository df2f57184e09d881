// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Ends the yardsticks of the start-up measurement as soon as their window is painted, as the
// program ends with SORVELIA_EXIT_AFTER_START.
#include <QCoreApplication>
#include <QEvent>
#include <QObject>

class QuitAfterFirstPaint : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        }
        return false;
    }
};
