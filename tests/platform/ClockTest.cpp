// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Clock.h"

#include <gtest/gtest.h>

using namespace sorvelia;

namespace {

// Formats one fixed date under four locales and compares each result with the expected short text,
// so that field order and separator are seen to follow the locale passed in.
TEST(ShortDate, IsTheSystemsShortFormAndNeverAnEnglishMonth)
{
    // Day 24 cannot be a month, so a swapped day and month show at once.
    const QDate christmas(2026, 12, 24);
    const struct
    {
        QLocale system;
        const char *printed;
    } cases[] = {
        {QLocale(QLocale::Spanish, QLocale::Argentina), "24/12/26"},
        {QLocale(QLocale::English, QLocale::UnitedStates), "12/24/26"},
        {QLocale(QLocale::German, QLocale::Germany), "24.12.26"},
        // No language set: not "24 Dec 2026".
        {QLocale::c(), "24/12/26"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(platform::shortDateText(christmas, c.system), QString::fromLatin1(c.printed))
            << c.system.name().toStdString();
}

} // namespace
