// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The program's one way of reading numbers from text and of printing them. Nothing else in the
// program parses or formats numbers, and none of it depends on the process locale.
namespace sorvelia::core {

// Reads the leading number of a text: blanks, tabs and line feeds are skipped wherever they stand;
// an optional sign, digits with at most one decimal point and an optional exponent (E or e,
// optional sign, digits) are taken; reading stops at the first other character. A text without a
// leading number reads 0. An exponent beyond the range of double reads as an infinity (or 0).
double readNumber(std::string_view text);

// Reads what a student typed into an input box: as readNumber, but a comma with a digit after it
// (blanks aside) is the decimal point too, since students write decimals with a comma: "7,5"
// reads 7.5, "-0,25" -0.25, ",5" 0.5, "1,5e2" 150. A comma that no digit follows ends the number
// ("7," reads 7), and so does a second separator of either kind ("1,2,3" and "1.2,5" read 1.2).
// There are no thousands separators. Table files and the program's own texts keep readNumber.
double readTypedNumber(std::string_view text);

// Rounds to float the way a value is stored; returns false when the stored value would not be
// finite (a typed "1e39", say), which callers treat as invalid input.
bool toStoredFloat(double value, float &stored);

// A typed input is valid only when it is finite as a stored float and greater than zero.
bool isPositiveStoredValue(double value);

// The largest magnitude, in cm, of a size or coordinate a student may type. The work table is at
// most 100 cm, so nothing real comes near it, and with it every sum of areas, first and second
// moments of a full table of components stays far inside a float.
inline constexpr double kTypedLengthLimit = 10000.0;

// A typed size or coordinate as stored: false when no float holds it or its magnitude is above
// kTypedLengthLimit, which callers treat as invalid input like a 0.
bool toStoredLength(double value, float &stored);

// Rounds to float; a value beyond the range of float gives an infinity of its sign, so that a
// caller can test the result (a plain cast of such a value is undefined).
float narrowToFloat(double value);

// The fixed number patterns of the displays.
enum class Pattern {
    P4_2, // "####.##"
    P5_2, // "#####.##"
    P4_3, // "####.###"
    P4_1, // "####.#"
    P3_1, // "###.#"
    P3_2, // "###.##"
};

int patternDecimals(Pattern pattern);

// Rounds half away from zero to the pattern's decimals, never cuts integer digits, prints no
// leading zero before the point (.5), drops trailing decimal zeros but keeps the point ("12."),
// and puts "-" before a negative value. Zero, and a negative value that rounds to zero, print
// "0.": a lone point or "-." would not read as a number to a student. A value that is not a
// finite number prints as an empty text: there is no result to show, and "inf", "nan" or a 0 in
// its place would read as one.
std::string formatPattern(double value, Pattern pattern);

// The standard numeric text form: " " before a non-negative value, "-" before a negative one,
// up to seven significant digits, no trailing zeros, no leading zero before the point. Magnitudes
// from 1e7 up and below 1e-6 print in exponent form ("1.5E+08", "2E-07"). A value that is not a
// finite number prints as an empty text, as in formatPattern.
std::string formatStandard(float value);
std::string formatStandard(int value);

} // namespace sorvelia::core
