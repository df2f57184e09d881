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
// windows' zoom remember.
QSettings programSettings();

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
