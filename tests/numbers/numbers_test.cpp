// Number texts: parsing with the user's decimal separator, the general
// format with its fixed/scientific switch, integers and halves to even.

#include "numbers/numbers.h"
#include "support/separator_scope.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

namespace esintar {
namespace {

// Parses with the separator in force, so each test must set its own before calling this.
std::string ErrorOf(std::string_view text) {
  try {
    ParseNumber(text);
  } catch (const Error &e) {
    return e.what();
  }
  return "no error";
}

// The text is quoted as it was given, with its blanks and tabs, so the parser must not report a
// trimmed copy.
std::string NotANumber(std::string_view text) {
  return "'" + std::string(text) + "' is not a valid floating point value";
}

/// Each test sets its separator; the one before it comes back afterwards.
class NumberTexts : public ::testing::Test {
private:
  // Starts from the separator already in force, so building it changes nothing. GoogleTest makes a
  // new fixture for each test and destroys it even after a failed ASSERT or a skip, so no test can
  // leak its separator into the next.
  test::SeparatorScope m_separator{DecimalSeparator()};
};

struct ParseCase {
  const char *text;
  long double value;
};

TEST_F(NumberTexts, ParsesValidTextsWithComma) {
  SetDecimalSeparator(',');
  // The parser is lenient about what is left out: an exponent without digits counts as 0, so "5e"
  // is 5, and a lone separator is 0. Leading zeros do not make an exponent large, and one too
  // small gives 0 rather than an error.
  const ParseCase cases[] = {
      {"5", 5.0L},         {" 12 ", 12.0L},   {"+3", 3.0L},
      {"-4,5E-1", -0.45L}, {"1e3", 1000.0L},  {"5e", 5.0L},
      {",", 0.0L},         {"0,25", 0.25L},   {"10", 10.0L},
      {"1500", 1500.0L},   {" 7 ", 7.0L},     {"          -3", -3.0L},
      {"1E499", 1e499L},   {"5e-", 5.0L},     {"2,", 2.0L},
      {",5", 0.5L},        {"1E-4999", 0.0L}, {"1E0000000000007", 1e7L},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ParseNumber(c.text).Value(), c.value);
  }
}

TEST_F(NumberTexts, RejectsInvalidTextsWithComma) {
  SetDecimalSeparator(',');
  // Only spaces may surround a number, not tabs, and none may stand inside it. The point is
  // refused because the comma is set. 1E4999 is beyond the largest extended value, about
  // 1.19E4932, though its opposite 1E-4999 parses as 0.
  const char *cases[] = {"",     "   ",    "-",   "E5",      "1 5",   "1E5000", "1.5",
                         "0.25", "7 m",    "\t7", "7\t",     "1,2,3", "--1",    "+-1",
                         "1e5.", "1E4999", "e",   "1E+5000", "0x10"};
  for (const char *text : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(ErrorOf(text), NotANumber(text));
  }
}

TEST_F(NumberTexts, SeparatorSettingDecidesWhichTextsParse) {
  SetDecimalSeparator('.');
  EXPECT_EQ(ParseNumber("0.25").Value(), 0.25L);
  EXPECT_EQ(ErrorOf("0,25"), NotANumber("0,25"));
  EXPECT_EQ(ParseNumber(".").Value(), 0.0L);
  SetDecimalSeparator(',');
  EXPECT_EQ(ParseNumber("0,25").Value(), 0.25L);
  EXPECT_EQ(ErrorOf("0.25"), NotANumber("0.25"));
  // An explicit separator overrides the setting.
  EXPECT_EQ(ParseNumber("0.5 ", '.').Value(), 0.5L);
}

TEST_F(NumberTexts, ParseIsCorrectlyRoundedToTheExtendedMantissa) {
  SetDecimalSeparator('.');
  // The literal is a long double. A parser going by way of a double would give
  // 0.1000000000000000055 and fail.
  EXPECT_EQ(ParseNumber("0.1").Value(), 0.1L);
  EXPECT_EQ(ParseNumber("3.1415926535897932385").Value(), 3.1415926535897932385L);
  EXPECT_EQ(ParseNumber("-0").Value(), 0.0L);
  // Negative zero equals zero, so the comparison above cannot tell whether the sign was kept.
  EXPECT_TRUE(std::signbit(ParseNumber("-0").Value()));
}

TEST_F(NumberTexts, HugeValuesParseButOverflowWhenStored) {
  SetDecimalSeparator(',');
  // There are two limits: 1E400 fits the extended format and fails only when stored, while 1E5000
  // fits neither and is refused by the parser.
  const Extended big = ParseNumber("1E400");
  try {
    (void)Store(big);
    FAIL() << "storing 1E400 as a double must overflow";
  } catch (const Error &e) {
    EXPECT_STREQ(e.what(), "Floating point overflow");
  }
  EXPECT_EQ(ErrorOf("1E5000"), NotANumber("1E5000"));
}

struct FormatCase {
  long double value;
  const char *numberText;
  const char *general; // "%1.3g"
  int blanks;          // in front with "%3.3g"
};

TEST_F(NumberTexts, GeneralFormatTableOnComma) {
  SetDecimalSeparator(',');
  // Digits are rounded before the form is chosen: 999.6 to three digits is 1000, which needs a
  // fourth place and becomes 1E3. Halves go away from zero, so 21.25 gives 21,3; but the double
  // nearest 2.675 lies just below it and gives 2,67.
  const FormatCase cases[] = {
      {0.0L, "0", "0", 2},
      {5.0L, "5", "5", 2},
      {-1.0L, "-1", "-1", 1},
      {0.1, "0,1", "0,1", 0},
      {1.0 / 3.0, "0,333333333333333", "0,333", 0},
      {2.0 / 3.0, "0,666666666666667", "0,667", 0},
      {1.234, "1,234", "1,23", 0},
      {12.345, "12,345", "12,3", 0},
      {21.25, "21,25", "21,3", 0},
      {382.0, "382", "382", 0},
      {999.6, "999,6", "1E3", 0},
      {1234.0, "1234", "1,23E3", 0},
      {0.0001, "0,0001", "0,0001", 0},
      {0.00012345, "0,00012345", "0,000123", 0},
      {0.00001, "1E-5", "1E-5", 0},
      {-2.5E-7, "-2,5E-7", "-2,5E-7", 0},
      {1e15, "1E15", "1E15", 0},
      {123456789012345.0, "123456789012345", "1,23E14", 0},
      {2.675, "2,675", "2,67", 0},
      {79.0, "79", "79", 1},
      {-0.0L, "0", "0", 2},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.numberText);
    EXPECT_EQ(NumberText(c.value), c.numberText);
    EXPECT_EQ(FormatGeneral(c.value, 1, 3), c.general);
    // The width is a minimum: "-1" gets one blank to fill three places, while a longer text such
    // as "0,333" is neither padded nor cut.
    EXPECT_EQ(FormatGeneral(c.value, 3, 3), std::string(c.blanks, ' ') + c.general);
  }
}

TEST_F(NumberTexts, GeneralFormatUsesTheSeparatorSetting) {
  SetDecimalSeparator('.');
  EXPECT_EQ(NumberText(1.234), "1.234");
  EXPECT_EQ(FormatGeneral(-2.5E-7, 3, 3), "-2.5E-7");
  EXPECT_EQ(FormatGeneral(0.0169, 3, 3), "0.0169");
}

TEST_F(NumberTexts, FixedOrScientificSwitch) {
  SetDecimalSeparator(',');
  // Pairs on both sides of the switch. 999.4 rounds to 999 and stays fixed, 999.5 becomes 1E3.
  // 0.00009996 rounds up to 0.0001, the smallest power of ten still written fixed, while
  // 0.00009994 stays below it.
  const struct {
    double value;
    const char *text;
  } cases[] = {
      {999.4, "999"},          {999.5, "1E3"},     {0.00009996, "0,0001"},
      {0.00009994, "9,99E-5"}, {1e-300, "1E-300"}, {1.5e300, "1,5E300"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(FormatGeneral(c.value, 1, 3), c.text);
  }
}

// The fixed form rounds the digits as the general form does, but never
// writes an exponent; a value below half the last place kept is 0, unsigned.
TEST_F(NumberTexts, FixedFormTable) {
  SetDecimalSeparator(',');
  // The decimals are also a maximum, as zeros at the end are dropped: 99.96 to one decimal is
  // 100,0 and is written "100". With 12 decimals, 6e-13 rounds up to one unit in the last place
  // and 4e-13 down to 0.
  const struct {
    double value;
    int decimals;
    const char *text;
  } cases[] = {
      {1234.5, 0, "1235"},
      {999999.6, 0, "1000000"},
      {99.96, 1, "100"},
      {0.1245, 3, "0,125"},
      {-0.00012345, 6, "-0,000123"},
      {3.12e-5, 7, "0,0000312"},
      {6e-13, 12, "0,000000000001"},
      {4e-13, 12, "0"},
      {-1e-15, 12, "0"},
      {0.0, 2, "0"},
      {123456.7, 0, "123457"},
      {2.5, 3, "2,5"},
      {1e20, 0, "100000000000000000000"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(FormatFixed(c.value, c.decimals), c.text);
  }
  EXPECT_EQ(FormatFixed(0.0169, 4, '.'), "0.0169");
}

// The digits are taken from printf's "%Le" up to its 'e', which "inf" and
// "nan" do not have.
TEST_F(NumberTexts, NonFiniteValuesHaveTextsOfTheirOwn) {
  SetDecimalSeparator(',');
  // Infinity keeps its sign, but NaN is written without one, whatever its sign bit.
  const struct {
    long double value;
    const char *text;
  } cases[] = {
      {std::numeric_limits<long double>::infinity(), "INF"},
      {-std::numeric_limits<long double>::infinity(), "-INF"},
      {std::numeric_limits<long double>::quiet_NaN(), "NAN"},
      {-std::numeric_limits<long double>::quiet_NaN(), "NAN"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(FormatGeneral(Extended(c.value), 1, 3), c.text);
    // The width holds for these texts too: two blanks before "INF" and one before "-INF".
    EXPECT_EQ(FormatGeneral(Extended(c.value), 5, 3, '.'),
              std::string(5 - std::strlen(c.text), ' ') + c.text);
    EXPECT_EQ(NumberText(Extended(c.value)), c.text);
  }
}

TEST_F(NumberTexts, NumberTextShowsAtMostFifteenDigits) {
  SetDecimalSeparator(',');
  // The sum is 0.30000000000000004 as a double. The stray digit is the seventeenth, so fifteen
  // digits hide it.
  EXPECT_EQ(NumberText(0.1 + 0.2), "0,3");
  EXPECT_EQ(NumberText(1.0 / 7.0), "0,142857142857143");
  EXPECT_EQ(NumberText(Extended(1235) / 100), "12,35");
  // Too small to be normal with a 64-bit mantissa.
  EXPECT_EQ(NumberText(Extended(LDBL_MIN / 4)), "0");
}

// Qt sets the process locale from the user's settings; the texts must not
// depend on it, only on the separator setting.
TEST_F(NumberTexts, IndependentOfTheProcessLocale) {
  // Copied into a string at once, because a later call of setlocale may overwrite the text it
  // returned.
  const std::string saved = std::setlocale(LC_ALL, nullptr);
  // Setlocale returns null and changes nothing when the locale is missing, so the skip leaves the
  // process as it was.
  if (!std::setlocale(LC_ALL, "tr_TR.UTF-8"))
    GTEST_SKIP() << "tr_TR.UTF-8 is not generated on this machine";
  SetDecimalSeparator(',');
  const long double parsed = ParseNumber("-4,5E-1").Value();
  const std::string shown = FormatGeneral(0.0169, 3, 3);
  // The Turkish locale writes a comma, so a point as separator goes against it. Code relying on
  // the C library's locale would stop at the point and read 0.
  SetDecimalSeparator('.');
  const long double parsedDot = ParseNumber("0.99677").Value();
  // The results are gathered first and compared only after the old locale is back, so the checks
  // and their messages do not run under the Turkish one.
  std::setlocale(LC_ALL, saved.c_str());
  EXPECT_EQ(parsed, -0.45L);
  EXPECT_EQ(shown, "0,0169");
  EXPECT_EQ(parsedDot, 0.99677L);
}

TEST_F(NumberTexts, IntegerText) {
  EXPECT_EQ(IntegerText(0), "0");
  EXPECT_EQ(IntegerText(-45), "-45");
  EXPECT_EQ(IntegerText(750), "750");
  // The smallest value has no positive counterpart in 64 bits, so code that negates first and then
  // writes the digits would overflow.
  EXPECT_EQ(IntegerText(INT64_MIN), "-9223372036854775808");
}

} // namespace
} // namespace esintar
