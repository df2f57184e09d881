// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

namespace sorvelia::platform {

// The current date and time as the windows show them.
class Clock
{
public:
    virtual ~Clock() = default;
    // Ten characters, mm-dd-yyyy.
    virtual QString dateText() const = 0;
    // Eight characters, hh:mm:ss on a 24-hour clock.
    virtual QString timeText() const = 0;
    // The date in the system's short form, for printed pages.
    virtual QString shortDateText() const = 0;
    // The date written out in Spanish ("24 de diciembre de 2026"), for the report's heading.
    virtual QString longDateText() const = 0;
};

// The date in the short form of the system's locale, in figures. A system without a language (the
// C locale) names the month in English there; it gets the Spanish short form instead.
QString shortDateText(const QDate &date, const QLocale &system);

class SystemClock : public Clock
{
public:
    QString dateText() const override;
    QString timeText() const override;
    QString shortDateText() const override;
    QString longDateText() const override;
};

} // namespace sorvelia::platform
