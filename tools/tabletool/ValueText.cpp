// SPDX-License-Identifier: GPL-3.0-or-later
#include "ValueText.h"

#include "catalogue/ProfileTable.h"
#include "core/Numbers.h"

#include <cmath>

namespace sorvelia::tools {

namespace {

// Fits number texts into the characters a table line may hold. fitValueText works on the digits as
// text, with no conversion to double, and reports whether it kept, rounded or refused the value.
// fitDerivedValue formats a computed double and sends the result through the same steps.
constexpr std::size_t kWidth = catalogue::ProfileTable::kMaxCellChars;

// Adds one to a string of decimal digits.
std::string increment(std::string digits)
{
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return digits;
        }
        *it = '0';
    }
    return "1" + digits;
}

} // namespace

FittedValue fitValueText(std::string_view published)
{
    if (published.empty())
        return {FitStatus::AsPublished, {}};
    if (!isPlainNumber(published))
        return {FitStatus::NotANumber, {}};
    if (published.size() <= kWidth)
        return {FitStatus::AsPublished, std::string(published)};

    const bool negative = published.front() == '-';
    std::string_view body = negative ? published.substr(1) : published;
    const auto point = body.find('.');
    std::string intPart(body.substr(0, point));
    const std::string fracPart(point == std::string_view::npos ? std::string_view()
                                                               : body.substr(point + 1));
    const std::size_t sign = negative ? 1 : 0;
    if (sign + intPart.size() > kWidth)
        return {FitStatus::TooWide, {}};

    // Room for the point and at least one decimal, or for the integer alone.
    const std::size_t used = sign + intPart.size() + 1;
    // "12.345" has room for two decimals and becomes "12.35"; "1234.56" has room for its integer
    // alone and becomes "1235".
    const std::size_t decimals = used < kWidth ? kWidth - used : 0;
    std::string digits = intPart + fracPart.substr(0, decimals);
    // The sign is set aside here, so a half moves away from zero: "-1.235" becomes "-1.24".
    if (fracPart.size() > decimals && fracPart[decimals] >= '5')
        digits = increment(digits);
    // "99.996" gives the digits 9999, which round up to 10000; the integer part must then take
    // three digits instead of two, and the text ends as "100".
    if (digits.size() > intPart.size() + decimals) // the carry grew the integer part
        intPart = digits.substr(0, digits.size() - decimals);
    else
        intPart = digits.substr(0, intPart.size());
    std::string frac = digits.substr(intPart.size());
    while (!frac.empty() && frac.back() == '0')
        frac.pop_back();
    std::string text = (negative ? "-" : "") + intPart + (frac.empty() ? "" : "." + frac);
    // The same carry turns "99999.6" into "100000", one character too many.
    if (text.size() > kWidth)
        return {FitStatus::TooWide, {}};
    return {FitStatus::Rounded, text};
}

FittedValue fitDerivedValue(double value)
{
    if (!std::isfinite(value))
        return {FitStatus::NotANumber, {}};
    // The shared pattern prints ".5" and "12."; the tables write "0.5" and "12".
    std::string text = core::formatPattern(value, core::Pattern::P4_3);
    if (text.back() == '.')
        text.pop_back();
    if (text.rfind("-.", 0) == 0)
        text.insert(1, "0");
    else if (text.front() == '.')
        text.insert(0, "0");
    FittedValue fitted = fitValueText(text);
    // A computed value is not one the source published, even when its text fits uncut.
    if (fitted.status == FitStatus::AsPublished)
        fitted.status = FitStatus::Rounded;
    return fitted;
}

} // namespace sorvelia::tools
