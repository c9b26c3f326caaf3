// Reading and writing numbers the way every handler of the calculator does. Nothing here depends
// on the C locale: the user's separators come in a NumberLocale.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/numbers/number_locale.h"

// The leading number of a text. Blanks, tabs and line feeds are ignored anywhere; then a sign,
// digits with at most one decimal separator (the point, or the user's own separator), an exponent
// with E or D, or "&H"/"&O" whole numbers, up to the first other character. A text that does not
// start with a number gives 0. A value too large for a double gives an infinity of its sign.
double ParseLeadingNumber(std::string_view text, const NumberLocale& locale);

// Whether the whole text, leading and trailing blanks aside, is a number: written with the point,
// or in the user's form (group separators in the whole part, the user's decimal separator),
// with an optional sign and exponent. An empty text is not a number.
bool IsNumberText(std::string_view text, const NumberLocale& locale);

// The whole text read as a number by the rule of IsNumberText; no value when it is not one or
// when the value does not fit a double.
std::optional<double> ParseNumberText(std::string_view text, const NumberLocale& locale);

// Up to 15 significant digits in the shortest form, whole values without decimals, the user's
// decimal separator, an exponent ("1E+15", "1E-05") outside the range of plain digits.
// A value that is not finite gives an empty text; callers check values before they show them.
std::string FormatNumber(double x, const NumberLocale& locale);

// Exactly `decimals` decimals, halves rounded away from zero on the number as written to 15
// significant digits, at least one digit before the separator, no group separators.
// A value that is not finite gives an empty text.
std::string FormatFixed(double x, int decimals, const NumberLocale& locale);

// The integer part of a value, toward minus infinity: the integer part of -2.5 is -3.
double IntegerPart(double x);

// A value converted to a signed 32-bit whole number, halves to the even neighbour; no value when
// it is not finite or does not fit.
std::optional<std::int32_t> ToInt32(double x);
