// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Settings.h"

#include <QSettings>

namespace sorvelia::platform {

QSettings programSettings()
{
    // An INI file in the user's configuration folder, so that tests can put it elsewhere with
    // QSettings::setPath.
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Sorvelia"),
                     QStringLiteral("Sorvelia"));
}

QVariant QtSettings::value(const QString &key, const QVariant &fallback) const
{
    return programSettings().value(key, fallback);
}

void QtSettings::setValue(const QString &key, const QVariant &value)
{
    programSettings().setValue(key, value);
}

} // namespace sorvelia::platform
