// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Settings.h"

#include <QSettings>

namespace sorvelia::platform {

QVariant QtSettings::value(const QString &key, const QVariant &fallback) const
{
    return QSettings().value(key, fallback);
}

void QtSettings::setValue(const QString &key, const QVariant &value)
{
    QSettings settings;
    settings.setValue(key, value);
}

} // namespace sorvelia::platform
