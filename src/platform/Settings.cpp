// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Settings.h"

#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <chrono>

namespace sorvelia::platform {

QSettings programSettings()
{
    // An INI file in the user's configuration folder, so that tests can put it elsewhere with
    // QSettings::setPath.
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Sorvelia"),
                     QStringLiteral("Sorvelia"));
}

void rememberSetting(const QString &key, const QVariant &value)
{
    QSettings settings = programSettings();
    // QSettings waits for its lock file without end: one it cannot take away (a folder in its
    // place, one left behind in a read-only folder) froze the program at the first value stored.
    // Something there is waited for briefly; a writer holds it for a moment only.
    const QString lockPath = settings.fileName() + QStringLiteral(".lock");
    const QFileInfo lockInfo(lockPath);
    if (lockInfo.exists() || lockInfo.isSymLink()) {
        QLockFile lock(lockPath);
        if (!lock.tryLock(std::chrono::milliseconds(100)))
            return;
    }
    settings.setValue(key, value);
}

bool yesOrNo(const QVariant &stored, bool fallback)
{
    if (stored.typeId() == QMetaType::Bool)
        return stored.toBool();
    const QString text = stored.toString().trimmed().toLower();
    if (text == u"true" || text == u"1")
        return true;
    if (text == u"false" || text == u"0")
        return false;
    return fallback;
}

QVariant QtSettings::value(const QString &key, const QVariant &fallback) const
{
    return programSettings().value(key, fallback);
}

void QtSettings::setValue(const QString &key, const QVariant &value)
{
    rememberSetting(key, value);
}

} // namespace sorvelia::platform
