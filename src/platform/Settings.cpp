// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Settings.h"

#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <chrono>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace sorvelia::platform {

namespace {

const QString kName = QStringLiteral("Sorvelia");

// Nothing at the path, or a regular file (or a link to one), opened without waiting and looked
// at once open. Whatever cannot be opened is left to QSettings, which then reads nothing.
bool absentOrRegular(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return true;
    if (!info.isFile())
        return false;
#ifdef Q_OS_UNIX
    const int descriptor
        = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return true;
    struct stat opened;
    const bool regular = ::fstat(descriptor, &opened) == 0 && S_ISREG(opened.st_mode);
    ::close(descriptor);
    return regular;
#else
    return true;
#endif
}

} // namespace

QSettings programSettings()
{
    // An INI file in the user's configuration folder, so that tests can put it elsewhere with
    // QSettings::setPath.
    return QSettings(QSettings::IniFormat, QSettings::UserScope, kName, kName);
}

bool settingsFileUsable()
{
    // The folder the settings lie in, from settings of a name no file has: the program's own
    // would read the very file in question. The organisation's file beside the program's folder
    // is read with the program's, so it is looked at too.
    const QSettings probe(QSettings::IniFormat, QSettings::UserScope,
                          QStringLiteral("Sorvelia.sin-archivo"));
    const QString folder = QFileInfo(probe.fileName()).path();
    return absentOrRegular(folder + u'/' + kName + u'/' + kName + QStringLiteral(".ini"))
        && absentOrRegular(folder + u'/' + kName + QStringLiteral(".ini"));
}

QVariant rememberedSetting(const QString &key, const QVariant &fallback)
{
    if (!settingsFileUsable())
        return fallback;
    return programSettings().value(key, fallback);
}

void rememberSetting(const QString &key, const QVariant &value)
{
    if (!settingsFileUsable())
        return;
    QSettings settings = programSettings();
    // QSettings waits for its lock file without end: one it cannot take away (a folder in its
    // place, one left behind in a read-only folder) froze the program at the first value stored.
    // Something there is waited for briefly; a writer holds it for a moment only.
    const QString lockPath = settings.fileName() + QStringLiteral(".lock");
    const QFileInfo lockInfo(lockPath);
    if (lockInfo.exists() || lockInfo.isSymLink()) {
        // A lock is read to see whose it is: a pipe there would be waited on for ever.
        if (!absentOrRegular(lockPath))
            return;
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
    return rememberedSetting(key, fallback);
}

void QtSettings::setValue(const QString &key, const QVariant &value)
{
    rememberSetting(key, value);
}

} // namespace sorvelia::platform
