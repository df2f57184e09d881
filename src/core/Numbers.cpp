// SPDX-License-Identifier: GPL-3.0-or-later
#include "Numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace sorvelia::core {

namespace {

bool isSkipped(char c)
{
    return c == ' ' || c == '\t' || c == '\n';
}
bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Walks the text, skipping the ignorable blanks, one significant character at a time.
class Cursor
{
public:
    explicit Cursor(std::string_view text) : text_(text) { skip(); }
    bool atEnd() const { return pos_ >= text_.size(); }
    char peek() const { return atEnd() ? '\0' : text_[pos_]; }
    void advance()
    {
        ++pos_;
        skip();
    }
    std::size_t position() const { return pos_; }
    void rewind(std::size_t pos) { pos_ = pos; }

private:
    void skip()
    {
        while (pos_ < text_.size() && isSkipped(text_[pos_]))
            ++pos_;
    }
    std::string_view text_;
    std::size_t pos_ = 0;
};

// Whether the digits read ("123.45", "0.0007e-9"), a number too far from 1 for a double, lie
// below 1: where the first significant digit stands, moved by the exponent. A long fraction
// ("0.000…1") underflows without any exponent.
bool belowOne(const std::string &number)
{
    const std::size_t e = std::min(number.find('e'), number.size());
    const std::size_t point = std::min(number.find('.'), e);
    const std::size_t first = std::min(number.find_first_not_of("0."), e);
    long long order = first < point ? static_cast<long long>(point - first)
                                    : -static_cast<long long>(first - point - 1);
    long long exponent = 0;
    std::size_t i = e + 1;
    const bool negativeExponent = i < number.size() && number[i] == '-';
    if (i < number.size() && (number[i] == '-' || number[i] == '+'))
        ++i;
    // Far beyond any double's range the exact exponent no longer matters.
    for (; i < number.size() && exponent < 1'000'000'000; ++i)
        exponent = exponent * 10 + (number[i] - '0');
    order += negativeExponent ? -exponent : exponent;
    return order <= 0;
}

// Both readers; with commaDecimal a comma that a digit follows stands for the point.
double readLeadingNumber(std::string_view text, bool commaDecimal)
{
    Cursor cur(text);
    std::string number;
    bool negative = false;
    if (cur.peek() == '+' || cur.peek() == '-') {
        negative = cur.peek() == '-';
        cur.advance();
    }
    bool sawDigit = false;
    bool sawPoint = false;
    for (;;) {
        const char c = cur.peek();
        if (isDigit(c)) {
            number += c;
            sawDigit = true;
        } else if (c == '.' && !sawPoint) {
            number += c;
            sawPoint = true;
        } else if (c == ',' && commaDecimal && !sawPoint) {
            const std::size_t mark = cur.position();
            cur.advance();
            const bool digitFollows = isDigit(cur.peek());
            cur.rewind(mark);
            if (!digitFollows)
                break;
            number += '.';
            sawPoint = true;
        } else {
            break;
        }
        cur.advance();
    }
    if (!sawDigit)
        return 0.0;
    if (cur.peek() == 'E' || cur.peek() == 'e') {
        // The exponent counts only when digits follow it: "2e" and "2e+" read 2.
        const std::size_t mark = cur.position();
        std::string exponent = "e";
        cur.advance();
        if (cur.peek() == '+' || cur.peek() == '-') {
            exponent += cur.peek();
            cur.advance();
        }
        bool expDigit = false;
        while (isDigit(cur.peek())) {
            exponent += cur.peek();
            expDigit = true;
            cur.advance();
        }
        if (expDigit)
            number += exponent;
        else
            cur.rewind(mark);
    }
    double value = 0.0;
    const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
    (void)end;
    if (ec == std::errc::result_out_of_range) {
        // from_chars leaves the value alone when out of range: tell overflow from underflow.
        value = belowOne(number) ? 0.0 : std::numeric_limits<double>::infinity();
    }
    return negative ? -value : value;
}

} // namespace

double readNumber(std::string_view text)
{
    return readLeadingNumber(text, false);
}

double readTypedNumber(std::string_view text)
{
    return readLeadingNumber(text, true);
}

bool toStoredFloat(double value, float &stored)
{
    if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max())
        return false;
    const float f = static_cast<float>(value);
    if (!std::isfinite(f))
        return false;
    stored = f;
    return true;
}

bool isPositiveStoredValue(double value)
{
    float f = 0.0f;
    return toStoredFloat(value, f) && f > 0.0f;
}

bool toStoredLength(double value, float &stored)
{
    float f = 0.0f;
    if (!toStoredFloat(value, f) || std::fabs(value) > kTypedLengthLimit)
        return false;
    stored = f;
    return true;
}

float narrowToFloat(double value)
{
    if (std::isnan(value))
        return std::numeric_limits<float>::quiet_NaN();
    if (std::fabs(value) > std::numeric_limits<float>::max())
        return value < 0 ? -std::numeric_limits<float>::infinity()
                         : std::numeric_limits<float>::infinity();
    return static_cast<float>(value);
}

int patternDecimals(Pattern pattern)
{
    switch (pattern) {
    case Pattern::P4_2:
    case Pattern::P5_2:
    case Pattern::P3_2:
        return 2;
    case Pattern::P4_3:
        return 3;
    case Pattern::P4_1:
    case Pattern::P3_1:
        return 1;
    }
    return 2;
}

namespace {

// Exact decimal digits of |value| rounded half away from zero at `decimals` places, as an integer
// part and a fraction part of exactly `decimals` digits.
void roundedDigits(double value, int decimals, std::string &intPart, std::string &fracPart)
{
    // A generous number of extra digits makes the manual half-up rounding below exact for every
    // double of practical size (no double lies that close to a tie without being one).
    char buf[512];
    const double mag = std::fabs(value);
    const auto res
        = std::to_chars(buf, buf + sizeof buf, mag, std::chars_format::fixed, decimals + 30);
    std::string digits(buf, res.ptr);
    const auto point = digits.find('.');
    std::string ip = digits.substr(0, point);
    std::string fp = point == std::string::npos ? std::string() : digits.substr(point + 1);
    fp.resize(static_cast<std::size_t>(decimals + 30), '0');
    const bool roundUp = fp[static_cast<std::size_t>(decimals)] >= '5';
    std::string all = ip + fp.substr(0, static_cast<std::size_t>(decimals));
    if (roundUp) {
        int i = static_cast<int>(all.size()) - 1;
        while (i >= 0 && all[static_cast<std::size_t>(i)] == '9') {
            all[static_cast<std::size_t>(i)] = '0';
            --i;
        }
        if (i < 0)
            all.insert(all.begin(), '1');
        else
            ++all[static_cast<std::size_t>(i)];
    }
    intPart = all.substr(0, all.size() - static_cast<std::size_t>(decimals));
    fracPart = all.substr(all.size() - static_cast<std::size_t>(decimals));
}

std::string stripLeadingZeros(std::string s)
{
    const auto first = s.find_first_not_of('0');
    return first == std::string::npos ? std::string() : s.substr(first);
}

std::string stripTrailingZeros(std::string s)
{
    const auto last = s.find_last_not_of('0');
    return last == std::string::npos ? std::string() : s.substr(0, last + 1);
}

} // namespace

std::string formatPattern(double value, Pattern pattern)
{
    if (!std::isfinite(value))
        return {};
    std::string ip, fp;
    roundedDigits(value, patternDecimals(pattern), ip, fp);
    ip = stripLeadingZeros(ip);
    fp = stripTrailingZeros(fp);
    if (ip.empty() && fp.empty())
        return "0.";
    return (value < 0 ? "-" : "") + ip + "." + fp;
}

std::string formatStandard(int value)
{
    return (value < 0 ? "-" : " ")
        + std::to_string(value < 0 ? -static_cast<long long>(value)
                                   : static_cast<long long>(value));
}

std::string formatStandard(float value)
{
    if (!std::isfinite(value))
        return {};
    const std::string sign = std::signbit(value) && value != 0.0f ? "-" : " ";
    const double mag = std::fabs(static_cast<double>(value));
    if (mag == 0.0)
        return " 0";
    // Seven significant digits in scientific form first; the exponent after rounding decides
    // between the plain and the exponent form.
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, mag, std::chars_format::scientific, 6);
    const std::string sci(buf, res.ptr);
    const auto e = sci.find('e');
    std::string mantissa = sci.substr(0, e);
    const int exponent = std::stoi(sci.substr(e + 1));
    std::string digits;
    for (char c : mantissa)
        if (isDigit(c))
            digits += c;
    digits = stripTrailingZeros(digits);
    if (exponent >= 7 || exponent < -6) {
        std::string out = sign + digits.substr(0, 1);
        if (digits.size() > 1)
            out += "." + digits.substr(1);
        const int absExp = exponent < 0 ? -exponent : exponent;
        out += exponent < 0 ? "E-" : "E+";
        if (absExp < 10)
            out += '0';
        out += std::to_string(absExp);
        return out;
    }
    if (exponent >= 0) {
        const auto intLen = static_cast<std::size_t>(exponent + 1);
        if (digits.size() <= intLen)
            return sign + digits + std::string(intLen - digits.size(), '0');
        return sign + digits.substr(0, intLen) + "." + digits.substr(intLen);
    }
    return sign + "." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
}

} // namespace sorvelia::core
