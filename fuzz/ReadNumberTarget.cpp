// SPDX-License-Identifier: GPL-3.0-or-later
#include "FuzzCheck.h"
#include "core/Numbers.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

namespace sorvelia::fuzz {

namespace {

constexpr core::Pattern kPatterns[]
    = {core::Pattern::P4_2, core::Pattern::P5_2, core::Pattern::P4_3,
       core::Pattern::P4_1, core::Pattern::P3_1, core::Pattern::P3_2};

bool readsAsNumber(const std::string &text)
{
    // Every printed form is a sign, digits, a point and an exponent, nothing else.
    for (const char c : text)
        if (!(c == ' ' || c == '-' || c == '.' || c == 'E' || c == '+' || (c >= '0' && c <= '9')))
            return false;
    return true;
}

void checkPatternRoundTrip(double value)
{
    for (const core::Pattern pattern : kPatterns) {
        const std::string text = core::formatPattern(value, pattern);
        FUZZ_CHECK(!text.empty());
        FUZZ_CHECK(readsAsNumber(text));
        FUZZ_CHECK(text.find('.') != std::string::npos);
        const double back = core::readNumber(text);
        // Rounded at the pattern's decimals, and read back to the nearest double.
        const double half = 0.5 * std::pow(10.0, -core::patternDecimals(pattern));
        FUZZ_CHECK(std::fabs(back - value) <= half * (1 + 1e-9) + std::fabs(value) * 1e-15);
    }
}

void checkStandardRoundTrip(float value)
{
    const std::string text = core::formatStandard(value);
    FUZZ_CHECK(!text.empty());
    FUZZ_CHECK(text[0] == ' ' || text[0] == '-');
    FUZZ_CHECK(readsAsNumber(text));
    FUZZ_CHECK(text.size() <= 16);
    const double back = core::readNumber(text);
    const double v = value;
    // Seven significant digits.
    FUZZ_CHECK(std::fabs(back - v) <= std::fabs(v) * 5.000001e-7);
}

void checkValue(double value)
{
    if (!std::isfinite(value))
        return;
    checkPatternRoundTrip(value);
    float stored = 0.0f;
    const bool fits = core::toStoredFloat(value, stored);
    FUZZ_CHECK(fits
               == (std::fabs(value) <= std::numeric_limits<float>::max()
                   && std::isfinite(static_cast<float>(value))));
    if (!fits) {
        FUZZ_CHECK(!core::isPositiveStoredValue(value));
        return;
    }
    FUZZ_CHECK(std::isfinite(stored));
    FUZZ_CHECK(core::isPositiveStoredValue(value) == (stored > 0.0f));
    checkStandardRoundTrip(stored);
    checkPatternRoundTrip(stored);
}

} // namespace

int readNumberInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    const double value = core::readNumber(text);
    FUZZ_CHECK(!std::isnan(value));
    // Blanks are skipped wherever they stand, so taking them out changes nothing.
    std::string squeezed;
    for (const char c : text)
        if (c != ' ' && c != '\t' && c != '\n')
            squeezed += c;
    const double again = core::readNumber(squeezed);
    FUZZ_CHECK(again == value || (std::isnan(again) && std::isnan(value)));
    checkValue(value);

    // A typed text: the same blanks rule, and without a comma the same number.
    const double typed = core::readTypedNumber(text);
    FUZZ_CHECK(!std::isnan(typed));
    FUZZ_CHECK(core::readTypedNumber(squeezed) == typed);
    if (text.find(',') == std::string_view::npos)
        FUZZ_CHECK(typed == value);
    checkValue(typed);

    // The raw bytes as a double reach values no text of a few characters would.
    if (size >= sizeof(double)) {
        double raw = 0.0;
        std::memcpy(&raw, data, sizeof raw);
        checkValue(raw);
    }
    return 0;
}

} // namespace sorvelia::fuzz

SORVELIA_FUZZ_ENTRY(readNumberInput)
