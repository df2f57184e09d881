// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Clock.h"

#include <QDateTime>
#include <QLocale>

namespace sorvelia::platform {

// Formats the current date and time as text, reading the clock anew at each call, so a date and a
// time fetched separately can straddle midnight.
QString SystemClock::dateText() const
{
    return QDate::currentDate().toString(QStringLiteral("MM-dd-yyyy"));
}

QString SystemClock::timeText() const
{
    return QTime::currentTime().toString(QStringLiteral("HH:mm:ss"));
}

QString shortDateText(const QDate &date, const QLocale &system)
{
    const QLocale locale = system.language() == QLocale::C ? QLocale(QLocale::Spanish) : system;
    return locale.toString(date, QLocale::ShortFormat);
}

QString SystemClock::shortDateText() const
{
    // The qualifier is needed: inside the class the bare name finds this member, which takes no
    // arguments and hides the free function.
    return platform::shortDateText(QDate::currentDate(), QLocale::system());
}

QString SystemClock::longDateText() const
{
    // Spanish whatever the system's language, as every text of the program.
    return QLocale(QLocale::Spanish)
        .toString(QDate::currentDate(), QStringLiteral("d 'de' MMMM 'de' yyyy"));
}

} // namespace sorvelia::platform
