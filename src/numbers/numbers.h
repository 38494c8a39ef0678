#pragma once
// The numbers layer: extended-precision arithmetic with the program's
// floating-point errors, and the texts in which numbers are read and shown,
// with the decimal separator of the user's regional settings.

#include "numbers/extended.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace esintar {

/// The decimal separator used by ParseNumber, NumberText and FormatGeneral;
/// "." until the shell sets it from the user's regional settings.
char DecimalSeparator();
void SetDecimalSeparator(char separator);

/// Reads a number: blanks, sign, digits, separator and digits, exponent,
/// blanks. Throws Error("'<text>' is not a valid floating point value").
Extended ParseNumber(std::string_view text);
/// The same with an explicit decimal separator instead of the setting.
Extended ParseNumber(std::string_view text, char separator);
/// The value of `text` by ParseNumber's rules, or nothing where ParseNumber
/// fails: for texts that are only used when they hold a number.
std::optional<Extended> NumberOrNothing(std::string_view text);
std::optional<Extended> NumberOrNothing(std::string_view text, char separator);

/// General format with 15 significant digits.
std::string NumberText(Extended value);
/// The same with an explicit decimal separator instead of the setting.
std::string NumberText(Extended value, char separator);
/// General format with `precision` significant digits, padded on the left
/// with blanks to at least `width` characters ("%3.3g" is width 3, precision 3).
/// An infinity is "INF" or "-INF", a NaN "NAN".
std::string FormatGeneral(Extended value, int width, int precision);
/// The same with an explicit decimal separator instead of the setting.
std::string FormatGeneral(Extended value, int width, int precision, char separator);

/// `value` rounded to `decimals` places as FormatGeneral rounds its digits
/// (to at most 17 significant digits), written without an exponent and
/// without trailing zeros: 1234,5 with 0 decimals is "1235", 0,0000312 with
/// 7 is "0,0000312", and a value that rounds to 0 is "0" without a sign.
std::string FormatFixed(Extended value, int decimals);
/// The same with an explicit decimal separator instead of the setting.
std::string FormatFixed(Extended value, int decimals, char separator);

/// The significant digits of a number written for the user outside the
/// described fields and labels (a dialog's defaults, a note of XFoil's):
/// FormatGeneral(value, 0, kUserNumberDigits), so 10⁶ reads 1000000.
inline constexpr int kUserNumberDigits = 10;

/// Decimal digits with a leading "-" for a negative number.
std::string IntegerText(std::int64_t value);

} // namespace esintar
