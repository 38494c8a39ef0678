#include "numbers/numbers.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <locale.h>

namespace esintar {

namespace {

char g_decimalSeparator = '.';

[[noreturn]] void ThrowNotANumber(std::string_view text) {
  throw Error("'" + std::string(text) + "' is not a valid floating point value");
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The C library's conversions follow the process locale, which Qt sets from
// the user's settings; the rebuilt text is always in the "C" notation.
locale_t CLocale() {
  static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return c;
}

} // namespace

char DecimalSeparator() { return g_decimalSeparator; }

void SetDecimalSeparator(char separator) { g_decimalSeparator = separator; }

Extended ParseNumber(std::string_view text) { return ParseNumber(text, g_decimalSeparator); }

std::optional<Extended> NumberOrNothing(std::string_view text) {
  return NumberOrNothing(text, g_decimalSeparator);
}

std::optional<Extended> NumberOrNothing(std::string_view text, char separator) {
  try {
    return ParseNumber(text, separator);
  } catch (const Error &) {
    return std::nullopt;
  }
}

Extended ParseNumber(std::string_view text, char separator) {
  std::size_t i = 0;
  const std::size_t n = text.size();
  while (i < n && text[i] == ' ')
    ++i;

  // The number is rebuilt in the C library's own notation and converted by
  // strtold, which rounds correctly to the 64-bit mantissa.
  std::string c;
  c.reserve(n + 8);
  if (i < n && (text[i] == '+' || text[i] == '-')) {
    if (text[i] == '-')
      c += '-';
    ++i;
  }
  bool consumed = false;
  std::string digits;
  while (i < n && IsDigit(text[i])) {
    digits += text[i++];
    consumed = true;
  }
  std::string fraction;
  if (i < n && text[i] == separator) {
    ++i;
    consumed = true;
    while (i < n && IsDigit(text[i]))
      fraction += text[i++];
  }
  if (!consumed)
    ThrowNotANumber(text);

  int exponent = 0;
  bool negativeExponent = false;
  if (i < n && (text[i] == 'E' || text[i] == 'e')) {
    ++i;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
      negativeExponent = text[i] == '-';
      ++i;
    }
    // Digits are taken only while the exponent read so far is below 500;
    // a digit after that is left unread and so makes the text invalid.
    while (i < n && IsDigit(text[i]) && exponent < 500)
      exponent = exponent * 10 + (text[i++] - '0');
  }
  while (i < n && text[i] == ' ')
    ++i;
  if (i != n)
    ThrowNotANumber(text);

  c += digits.empty() ? "0" : digits;
  if (!fraction.empty()) {
    c += '.';
    c += fraction;
  }
  c += 'e';
  if (negativeExponent)
    c += '-';
  c += std::to_string(exponent);

  const long double value = strtold_l(c.c_str(), nullptr, CLocale());
  // A value beyond the 64-bit-mantissa range is not a valid number text.
  if (std::fabs(value) > LDBL_MAX)
    ThrowNotANumber(text);
  return Extended(value);
}

std::string NumberText(Extended value) { return FormatGeneral(value, 0, 15); }

std::string NumberText(Extended value, char separator) {
  return FormatGeneral(value, 0, 15, separator);
}

std::string FormatGeneral(Extended value, int width, int precision) {
  return FormatGeneral(value, width, precision, g_decimalSeparator);
}

namespace {

/// |v| (finite, at least LDBL_MIN) in 18 significant digits, correctly
/// rounded, with its exponent: |v| = 0.d1d2... x 10^e.
std::string SignificantDigits(long double v, int &e) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.17Le", std::fabs(v));
  std::string digits;
  const char *p = buffer;
  for (; *p != 'e'; ++p)
    if (IsDigit(*p))
      digits += *p;
  e = std::atoi(p + 1) + 1;
  return digits;
}

/// The first `precision` (1 to 18) of the digits, rounded by the next digit
/// alone, half up, without trailing zeros; a carry past the first digit
/// raises e.
std::string RoundedFigure(const std::string &digits, int precision, int &e) {
  std::string figure = digits.substr(0, static_cast<std::size_t>(precision));
  if (digits[static_cast<std::size_t>(precision)] >= '5') {
    int k = precision - 1;
    while (k >= 0 && figure[static_cast<std::size_t>(k)] == '9')
      figure[static_cast<std::size_t>(k--)] = '0';
    if (k < 0) {
      figure = "1";
      ++e;
    } else {
      ++figure[static_cast<std::size_t>(k)];
    }
  }
  while (figure.size() > 1 && figure.back() == '0')
    figure.pop_back();
  return figure;
}

/// 0.figure x 10^e written without an exponent.
std::string FixedLayout(const std::string &figure, int e, char sep) {
  std::string text;
  if (e <= 0) {
    text = "0";
    text += sep;
    text.append(static_cast<std::size_t>(-e), '0');
    text += figure;
  } else {
    const auto whole = static_cast<std::size_t>(e);
    if (figure.size() <= whole) {
      text = figure;
      text.append(whole - figure.size(), '0');
    } else {
      text = figure.substr(0, whole);
      text += sep;
      text += figure.substr(whole);
    }
  }
  return text;
}

} // namespace

std::string FormatGeneral(Extended value, int width, int precision, char separator) {
  const long double v = value.Value();
  std::string text;
  if (std::isnan(v)) {
    // The texts the described program's general format gives; printf's
    // "inf" and "nan" have no exponent for the digits' loop to stop at.
    text = "NAN";
  } else if (std::isinf(v)) {
    text = v < 0.0L ? "-INF" : "INF";
  } else if (v == 0.0L || std::fabs(v) < LDBL_MIN) {
    text = "0";
  } else {
    int e = 0; // value = 0.d1d2... x 10^e
    const std::string figure = RoundedFigure(SignificantDigits(v, e), precision, e);
    if (e >= -3 && e <= precision) {
      text = FixedLayout(figure, e, separator);
    } else {
      text = figure.substr(0, 1);
      if (figure.size() > 1) {
        text += separator;
        text += figure.substr(1);
      }
      text += 'E';
      const int shown = e - 1;
      if (shown < 0)
        text += '-';
      text += std::to_string(shown < 0 ? -shown : shown);
    }
    if (v < 0.0L)
      text.insert(text.begin(), '-');
  }
  if (static_cast<int>(text.size()) < width)
    text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
  return text;
}

std::string FormatFixed(Extended value, int decimals) {
  return FormatFixed(value, decimals, g_decimalSeparator);
}

std::string FormatFixed(Extended value, int decimals, char separator) {
  const long double v = value.Value();
  if (std::isnan(v))
    return "NAN";
  if (std::isinf(v))
    return v < 0.0L ? "-INF" : "INF";
  if (v == 0.0L || std::fabs(v) < LDBL_MIN)
    return "0";
  int e = 0;
  const std::string digits = SignificantDigits(v, e);
  // The digits from the first to the last decimal kept; none when the value
  // lies below the last decimal's place, where only its first digit decides.
  const int precision = std::min(e + decimals, 17);
  std::string figure;
  if (precision > 0) {
    figure = RoundedFigure(digits, precision, e);
  } else if (precision == 0 && digits[0] >= '5') {
    figure = "1";
    e = 1 - decimals;
  } else {
    return "0";
  }
  std::string text = FixedLayout(figure, e, separator);
  if (v < 0.0L)
    text.insert(text.begin(), '-');
  return text;
}

std::string IntegerText(std::int64_t value) { return std::to_string(value); }

} // namespace esintar
