// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMap>
#include <QString>
#include <QVariant>

class QSettings;

namespace sorvelia::platform {

// What the program remembers from one run to the next (the student's choices, not the work).
class Settings
{
public:
    virtual ~Settings() = default;
    virtual QVariant value(const QString &key, const QVariant &fallback = {}) const = 0;
    virtual void setValue(const QString &key, const QVariant &value) = 0;
};

// The program's one settings file, in the user's configuration folder: what QtSettings and the
// windows' zoom remember. Made only when settingsFileUsable().
QSettings programSettings();
// Whether the settings file may be read: it is not there yet, or it is a regular file (or a link
// to one). QSettings opens its file as it is made, and waits there for ever on a pipe put in the
// file's place.
bool settingsFileUsable();
// The value stored for the key, or the fallback when none is or the file cannot be read.
QVariant rememberedSetting(const QString &key, const QVariant &fallback = {});
// Stores one value in that file, or leaves it when the file's lock cannot be had at once or the
// file cannot be read: the program goes on without remembering rather than wait.
void rememberSetting(const QString &key, const QVariant &value);
// A yes-or-no setting as stored: true or false (as the file holds them, "true", "1", "false",
// "0"), else the fallback. A value edited into anything else ("no", "quizás") is not a yes.
bool yesOrNo(const QVariant &stored, bool fallback);

// The user's own settings file, named after the application and organisation.
class QtSettings : public Settings
{
public:
    QVariant value(const QString &key, const QVariant &fallback = {}) const override;
    void setValue(const QString &key, const QVariant &value) override;
};

// Remembered for the life of the object only: tests never read or write the user's settings.
class MemorySettings : public Settings
{
public:
    QVariant value(const QString &key, const QVariant &fallback = {}) const override
    {
        return values.value(key, fallback);
    }
    void setValue(const QString &key, const QVariant &value) override { values.insert(key, value); }

    QMap<QString, QVariant> values;
};

} // namespace sorvelia::platform
