#include "airfoil/airfoil.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <limits>
#include <string>

namespace esintar {
namespace {

constexpr AirfoilModel kModelsWithTables[] = {0, 1, 2, 3};
constexpr AirfoilModel kModelsWithoutTables[] = {-1, 4, 5, std::numeric_limits<std::int32_t>::min(),
                                                 std::numeric_limits<std::int32_t>::max()};

/// The double that the C library reads from the decimal text of `thousandths` / 1000.
double NearestDouble(int thousandths) {
  char text[32];
  const int magnitude = thousandths < 0 ? -thousandths : thousandths;
  std::snprintf(text, sizeof text, "%s%d.%03d", thousandths < 0 ? "-" : "", magnitude / 1000,
                magnitude % 1000);
  return std::strtod(text, nullptr);
}

TEST(PolarRow, NearestTenthHalvesToEvenAndClamps) {
  struct Case {
    double Angle; ///< degrees
    int Row;
  };
  const Case cases[] = {
      {0.0, 900},
      {-0.0, 900},
      {10.0, 1000},
      {10.04, 1000},
      {5.06, 951},
      {-5.06, 849},
      // Only the odd multiples of 0.25 are halves; they go to the even tenth.
      {0.25, 902},
      {0.75, 908},
      {-0.25, 898},
      {-0.75, 892},
      {1.25, 912},
      {89.75, 1798},
      // The product with 10 is exact: 0.05 lies just above 0.05 and 0.15 just
      // below 0.15, so neither is a half; rounded to double first they would be.
      {0.05, 901},
      {0.15, 901},
      {-0.05, 899},
      {-0.15, 899},
      {89.96, 1800},
      {90.0, 1800},
      {90.04, 1800},
      {90.1, 1800},
      {95.0, 1800},
      {1e9, 1800},
      {-89.94, 1},
      {-90.0, 0},
      {-90.1, 0},
      {-95.0, 0},
      {-1e9, 0},
  };
  for (const Case &c : cases)
    EXPECT_EQ(PolarRow(c.Angle), c.Row) << c.Angle;
}

// Beyond the 32-bit range of tenths the row follows from the low 32 bits of
// the rounded tenths, and the sum with 900 wraps like a 32-bit integer.
TEST(PolarRow, FarAnglesUseTheLow32BitsOfTheTenths) {
  struct Case {
    double Angle; ///< degrees
    int Row;
  };
  const Case cases[] = {
      {214748300.0, 0},            // 2147483000 tenths: + 900 wraps below zero
      {214748364.7, 0},            // 2^31 - 1 tenths
      {300000000.0, 0},            // 3e9 tenths: low 32 bits negative
      {429496729.6, 900},          // 2^32 tenths: low 32 bits zero
      {-429496729.6, 900},         // -2^32 tenths
      {429496739.6, 1000},         // 2^32 + 100 tenths
      {922337203685477504.0, 132}, // 2^63 - 768 tenths, the largest in range
      {-922337203685477504.0, 1668},
  };
  for (const Case &c : cases)
    EXPECT_EQ(PolarRow(c.Angle), c.Row) << c.Angle;
  EXPECT_EQ(LiftCoefficient(1, 429496739.6), 1.234);
  EXPECT_EQ(DragCoefficient(1, 429496729.6), 0.01);
}

void ExpectInvalidOperation(const std::function<void()> &lookup, const std::string &what) {
  try {
    lookup();
    ADD_FAILURE() << what << " did not throw";
  } catch (const Error &error) {
    EXPECT_STREQ(error.what(), "Invalid floating point operation") << what;
  }
}

TEST(PolarRow, TenthsBeyondThe64BitRangeAreAnInvalidOperation) {
  const double angles[] = {1e18,    -1e18,   922337203685477632.0, -922337203685477632.0, 1e300,
                           DBL_MAX, -DBL_MAX};
  for (const double angle : angles) {
    const std::string at = std::to_string(angle);
    ExpectInvalidOperation([&] { PolarRow(angle); }, "PolarRow " + at);
    for (AirfoilModel model = -1; model <= 4; ++model) {
      const std::string of = " of model " + std::to_string(model) + " at " + at;
      ExpectInvalidOperation([&] { LiftCoefficient(model, angle); }, "LiftCoefficient" + of);
      ExpectInvalidOperation([&] { DragCoefficient(model, angle); }, "DragCoefficient" + of);
      ExpectInvalidOperation([&] { PolarCoefficients(model, angle); }, "PolarCoefficients" + of);
    }
  }
}

TEST(Coefficients, SampleValues) {
  struct Case {
    AirfoilModel Model;
    double Angle; ///< degrees
    double Value;
  };
  const Case lift[] = {
      {1, 10.0, 1.234},  {1, 10.04, 1.234}, {1, 5.06, 0.91}, {0, 0.0, 0.0},
      {1, -8.8, -0.338}, {2, 10.2, 1.437},  {3, 0.0, 0.232}, {0, -45.0, -1.0},
  };
  const Case drag[] = {
      {1, 10.0, 0.034}, {0, 90.0, 2.0},  {0, 0.0, 0.0},   {2, 0.0, 0.014},
      {3, 30.6, 0.518}, {3, 15.0, 0.26}, {1, -0.9, 0.01}, {0, -45.0, 1.0},
  };
  for (const Case &c : lift)
    EXPECT_EQ(LiftCoefficient(c.Model, c.Angle), c.Value) << c.Model << " at " << c.Angle;
  for (const Case &c : drag)
    EXPECT_EQ(DragCoefficient(c.Model, c.Angle), c.Value) << c.Model << " at " << c.Angle;
}

TEST(Coefficients, BeyondTheEndsReadTheEndRows) {
  for (const AirfoilModel model : kModelsWithTables) {
    for (const double angle : {90.1, 95.0, 1e9, -90.1, -95.0, -1e9}) {
      EXPECT_EQ(LiftCoefficient(model, angle), 0.0) << model << " at " << angle;
      EXPECT_EQ(DragCoefficient(model, angle), 2.0) << model << " at " << angle;
    }
  }
}

// Every row's angle, and angles 0.04 degrees either side, read that row, and
// the coefficient is the double nearest the row's value in thousandths.
TEST(Coefficients, EveryRowReadsAsTheNearestDoubleOfItsThousandths) {
  for (const AirfoilModel model : kModelsWithTables) {
    for (int row = 0; row < kPolarRows; ++row) {
      const double lift = NearestDouble(LiftRow(model, row));
      const double drag = NearestDouble(DragRow(model, row));
      const double angle = static_cast<double>(row - 900) / 10.0;
      for (const double a : {angle - 0.04, angle, angle + 0.04}) {
        ASSERT_EQ(LiftCoefficient(model, a), lift) << model << " at " << a;
        ASSERT_EQ(DragCoefficient(model, a), drag) << model << " at " << a;
        const LiftAndDrag both = PolarCoefficients(model, a);
        ASSERT_EQ(both.Lift, lift) << model << " at " << a;
        ASSERT_EQ(both.Drag, drag) << model << " at " << a;
      }
    }
  }
}

// The entries without tables (no choice, own design) have no coefficients of
// their own; both lookups give a plain zero for them.
TEST(Coefficients, ModelsWithoutTablesGiveZero) {
  for (const AirfoilModel model : kModelsWithoutTables) {
    for (const double angle : {0.0, 10.0, -45.0, 90.1, -95.0, 1e9}) {
      const double lift = LiftCoefficient(model, angle);
      const double drag = DragCoefficient(model, angle);
      const LiftAndDrag both = PolarCoefficients(model, angle);
      EXPECT_EQ(lift, 0.0) << model << " at " << angle;
      EXPECT_EQ(drag, 0.0) << model << " at " << angle;
      EXPECT_FALSE(std::signbit(lift) || std::signbit(drag)) << model << " at " << angle;
      EXPECT_EQ(both.Lift, 0.0) << model << " at " << angle;
      EXPECT_EQ(both.Drag, 0.0) << model << " at " << angle;
    }
  }
}

} // namespace
} // namespace esintar
