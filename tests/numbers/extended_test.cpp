// The program's arithmetic: halves to even, the three floating-point errors
// with their exact texts, the first failing operation deciding the text.

#include "numbers/extended.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace esintar {
namespace {

// Only the program's own Error is turned into its text. An exception of another type passes
// through and fails the test by itself.
std::string ErrorOf(const std::function<void()> &f) {
  try {
    f();
  } catch (const Error &e) {
    return e.what();
  }
  return "no error";
}

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
  // Values halfway between two integers go to the even one: 2.5 to 2, 3.5 to 4. The last two are
  // the ends of the 64-bit range, which a 64-bit mantissa holds exactly and a double does not at
  // the upper end.
  const struct {
    long double value;
    std::int64_t rounded;
  } cases[] = {
      {2.5L, 2},
      {3.5L, 4},
      {-2.5L, -2},
      {0.5L, 0},
      {-0.5L, 0},
      {1.5L, 2},
      {2.4999L, 2},
      {20.5L, 20},
      {21.5L, 22},
      {-7.2336L, -7},
      {9223372036854775807.0L, INT64_MAX},
      {-9223372036854775808.0L, INT64_MIN},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(static_cast<double>(c.value));
    EXPECT_EQ(RoundHalfEven(c.value), c.rounded);
    // The unchecked rounding of a loop whose values are known to fit.
    EXPECT_EQ(RoundHalfEven(ProvenExtended(c.value)), c.rounded);
  }
  // Needs 60 bits of mantissa: it fits in the extended format, while a double would round it to
  // exactly 0.5.
  const long double justAboveAHalf = 0.5L + 0x1p-60L;
  EXPECT_EQ(RoundHalfEven(ProvenExtended(justAboveAHalf)), 1);
}

TEST(RoundHalfEven, WorksOnTheExtendedValueNotItsDouble) {
  // 0.5 + 2^-60 is above the half only before rounding to double.
  const Extended x = Extended(0.5L) + Extended(0x1p-60L);
  EXPECT_EQ(RoundHalfEven(x), 1);
  // Storing rounds to 0.5, now a true half, which goes to the even 0. Rounding before or after the
  // store thus gives different integers.
  EXPECT_EQ(RoundHalfEven(Store(x)), 0);
}

TEST(RoundHalfEven, BeyondSixtyFourBitsIsInvalid) {
  // 9223372036854775808 is 2^63, just one more than the largest 64-bit integer.
  for (long double v : {1e19L, -1e19L, 9223372036854775808.0L, 1e300L}) {
    EXPECT_EQ(ErrorOf([v] { RoundHalfEven(v); }), "Invalid floating point operation");
  }
}

TEST(Low32, TakesTheLowBitsAsSigned) {
  EXPECT_EQ(Low32(5), 5);
  EXPECT_EQ(Low32(-5), -5);
  // Bit 32 is dropped and 5 remains. In the next value bit 31 is set, which is the sign of a
  // 32-bit integer.
  EXPECT_EQ(Low32(0x100000005LL), 5);
  EXPECT_EQ(Low32(0x80000000LL), INT32_MIN);
  // Shows that pixels round halves to even too: 10.5 gives 10, not 11.
  EXPECT_EQ(Pixel(Extended(10.5L)), 10);
}

TEST(Arithmetic, ErrorTexts) {
  // Each format has its own limit: 1e4000 is a valid extended value but its square is not, while
  // 1e309 overflows only when stored as a double, whose largest value is about 1.8e308.
  const struct {
    const char *name;
    std::function<void()> op;
    const char *text;
  } cases[] = {
      {"0/0", [] { Extended(0) / Extended(0); }, "Invalid floating point operation"},
      {"1/0", [] { Extended(1) / Extended(0); }, "Floating point division by zero"},
      {"-1/-0", [] { Extended(-1) / Extended(-0.0L); }, "Floating point division by zero"},
      {"sqrt(-1)", [] { Sqrt(Extended(-1)); }, "Invalid floating point operation"},
      {"extended overflow", [] { Extended(1e4000L) * Extended(1e4000L); },
       "Floating point overflow"},
      {"sum overflow", [] { Extended(LDBL_MAX) + Extended(LDBL_MAX); }, "Floating point overflow"},
      {"store overflow", [] { Store(Extended(1e309L)); }, "Floating point overflow"},
      {"negative store overflow", [] { Store(Extended(-1e400L)); }, "Floating point overflow"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ErrorOf(c.op), c.text);
  }
}

TEST(Arithmetic, FirstFailingOperationDecides) {
  // (1/0) would be division by zero, but 0/0 comes first.
  EXPECT_EQ(ErrorOf([] {
              // The error is thrown by the operation itself, so the next line is never reached.
              // Were errors only collected and reported later, the division by zero could win.
              Extended a = Extended(0) / Extended(0);
              Extended b = Extended(1) / Extended(0);
              (void)(a + b);
            }),
            "Invalid floating point operation");
  // A product too large for a double is fine until it is stored.
  const Extended big = Extended(1e300) * Extended(1e300);
  // About 1e600, well within the extended range, so the product itself must not throw.
  EXPECT_EQ(big.Value(), static_cast<long double>(1e300) * static_cast<long double>(1e300));
  EXPECT_EQ(ErrorOf([big] { Store(big); }), "Floating point overflow");
}

TEST(Arithmetic, UnderflowIsSilent) {
  // The product, about 1e-600, is still a nonzero extended value and becomes 0 only in the store,
  // without an error.
  EXPECT_EQ(Store(Extended(1e-300) * Extended(1e-300)), 0.0);
  // Below the smallest normal value the result keeps fewer bits but is not 0, and no error is
  // raised.
  EXPECT_EQ((Extended(LDBL_MIN) / Extended(1e10)).Value(), LDBL_MIN / 1e10L);
  EXPECT_EQ(Store(Extended(DBL_MAX)), DBL_MAX);
}

TEST(Arithmetic, IntermediatesKeepTheSixtyFourBitMantissa) {
  // 1 + 2^-60 - 1 survives in extended precision but not in double.
  const Extended x = Extended(1) + Extended(0x1p-60L) - Extended(1);
  // The sum would be 1 if it were rounded to a double on the way, and the difference 0.
  EXPECT_EQ(x.Value(), 0x1p-60L);
  EXPECT_EQ(Store(Extended(2) / Extended(3)), 2.0 / 3.0);
}

TEST(Arithmetic, TranscendentalsInRadians) {
  EXPECT_EQ(ArcTan(Extended(1)).Value(), atanl(1.0L));
  EXPECT_EQ(Sin(Extended(0)).Value(), 0.0L);
  EXPECT_EQ(Cos(Extended(0)).Value(), 1.0L);
  // Negative zero is not less than zero, so it must not be refused as -1 is.
  EXPECT_EQ(Sqrt(Extended(-0.0L)).Value(), 0.0L);
}

} // namespace
} // namespace esintar
