// An own airfoil's polars as the program's tables: its points are rows, the
// flat plate holds beyond the joins, model 4 reads the tables in use, the
// nearest polar by Reynolds number, and the coefficients between polars.

#include "airfoil/own_polar.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <memory>

namespace esintar {
namespace {

/// A small polar: a lift slope of 0.1 a degree from -4 to 12.5 degrees, the
/// drag a parabola; no row of it lies on a half.
ReynoldsPolar LinearPolar(double reynolds, double liftOffset) {
  ReynoldsPolar polar{reynolds, {}};
  for (double alpha = -4.0; alpha <= 12.5; alpha += 0.5)
    polar.Points.push_back({alpha, liftOffset + 0.1 * alpha, 0.0102 + 0.0004 * alpha * alpha});
  return polar;
}

TEST(PolarJoins, AreTheWholeDegreesJustOutsideTheRange) {
  const struct {
    double Lowest, Highest;
    int Lower, Upper;
  } cases[] = {{-8.8, 19.6, -9, 20},
               {-4.0, 12.5, -5, 13},
               {-4.01, 12.0, -5, 13},
               {0.5, 0.7, 0, 1},
               {-89.5, 89.5, -90, 90}};
  for (const auto &c : cases) {
    const PolarJoins joins = JoinsAround(c.Lowest, c.Highest);
    EXPECT_EQ(joins.Lower, c.Lower) << c.Lowest;
    EXPECT_EQ(joins.Upper, c.Upper) << c.Highest;
  }
}

TEST(OwnPolarTables, PointsAreRowsAndTheFlatPlateHoldsBeyondTheJoins) {
  const OwnPolarTables tables = BuildOwnPolarTables(LinearPolar(8e4, 0.3));
  EXPECT_EQ(tables.Reynolds, 8e4);
  const struct {
    int Tenths;
    int Lift, Drag;
  } rows[] = {{-40, -100, 17}, {0, 300, 10}, {50, 800, 20}, {125, 1550, 73}};
  for (const auto &r : rows) {
    EXPECT_EQ(tables.Lift[static_cast<std::size_t>(r.Tenths + 900)], r.Lift) << r.Tenths;
    EXPECT_EQ(tables.Drag[static_cast<std::size_t>(r.Tenths + 900)], r.Drag) << r.Tenths;
  }
  // Joins at -5 and 13 degrees: from there outwards every whole degree is
  // the flat plate's value, and the end rows are the flat plate's.
  for (const int degree : {-90, -45, -20, -5, 13, 30, 90}) {
    const auto row = static_cast<std::size_t>(10 * degree + 900);
    EXPECT_EQ(tables.Lift[row], static_cast<int>(std::lround(FlatPlateLift(degree)))) << degree;
    EXPECT_EQ(tables.Drag[row], static_cast<int>(std::lround(FlatPlateDrag(degree)))) << degree;
  }
}

TEST(OwnPolarTables, PointsBeyondNinetyDegreesAreLeftToTheFlatPlate) {
  ReynoldsPolar polar = LinearPolar(1e5, 0.0);
  polar.Points.insert(polar.Points.begin(), PolarPoint{-120.0, 0.5, 1.5});
  polar.Points.push_back({95.0, 0.9, 1.9});
  const OwnPolarTables withOutliers = BuildOwnPolarTables(polar);
  const OwnPolarTables plain = BuildOwnPolarTables(LinearPolar(1e5, 0.0));
  EXPECT_EQ(withOutliers.Lift, plain.Lift);
  EXPECT_EQ(withOutliers.Drag, plain.Drag);
  // A polar with no point inside ±90 degrees gives the curve through the
  // flat plate's whole degrees.
  const OwnPolarTables flat = BuildOwnPolarTables(ReynoldsPolar{1e5, {{95.0, 0.9, 1.9}}});
  for (int degree = -90; degree <= 90; ++degree) {
    const auto row = static_cast<std::size_t>(10 * degree + 900);
    EXPECT_EQ(flat.Lift[row], LiftRow(kFlatPlate, static_cast<int>(row))) << degree;
    EXPECT_EQ(flat.Drag[row], DragRow(kFlatPlate, static_cast<int>(row))) << degree;
  }
}

TEST(OwnPolarTables, ModelFourReadsTheTablesItIsGivenAndNothingWithout) {
  const AirfoilPolar own(kOwnDesign, std::make_shared<const OwnPolarTables>(
                                         BuildOwnPolarTables(LinearPolar(8e4, 0.3))));
  EXPECT_TRUE(own.HasTables());
  EXPECT_EQ(LiftCoefficient(own, 5.0), 0.8);
  EXPECT_EQ(DragCoefficient(own, 5.0), 0.02);
  EXPECT_EQ(LiftRow(own, 900), 300);
  EXPECT_EQ(DragRow(own, 900), 10);
  const LiftAndDrag both = PolarCoefficients(own, 12.5);
  EXPECT_EQ(both.Lift, 1.55);
  EXPECT_EQ(both.Drag, 0.073);
  EXPECT_EQ(LiftCoefficient(own, 95.0), 0.0);
  EXPECT_EQ(DragCoefficient(own, 95.0), 2.0);
  // The built-in models keep their own tables, with own tables beside them
  // or not.
  EXPECT_EQ(LiftCoefficient(kE387, 10.0), 1.234);
  EXPECT_EQ(LiftCoefficient(AirfoilPolar(kE387, own.Own), 10.0), 1.234);

  // Model 4 without tables, as before any own airfoil was loaded.
  const AirfoilPolar none(kOwnDesign);
  EXPECT_FALSE(none.HasTables());
  EXPECT_EQ(LiftCoefficient(none, 5.0), 0.0);
  EXPECT_EQ(DragCoefficient(none, 5.0), 0.0);
  EXPECT_EQ(LiftRow(none, 900), 0);
  EXPECT_THROW(LiftCoefficient(none, 1e18), Error);
}

TEST(NearestPolar, CountsTheRatioOfTheReynoldsNumbers) {
  const std::vector<ReynoldsPolar> polars = {{5e4, {}}, {1e5, {}}, {4e5, {}}};
  const struct {
    double Reynolds;
    std::size_t Index;
  } cases[] = {{1e3, 0},   {5e4, 0},   {7.0e4, 0}, {7.1e4, 1}, {1e5, 1},
               {1.9e5, 1}, {2.1e5, 2}, {4e5, 2},   {1e7, 2}};
  // √(5·10⁴ · 10⁵) ≈ 70,711 and √(10⁵ · 4·10⁵) = 200,000 are the borders.
  for (const auto &c : cases)
    EXPECT_EQ(NearestPolar(polars, c.Reynolds), c.Index) << c.Reynolds;
}

TEST(ReynoldsPolars, InterpolateInTheLogarithmOfTheReynoldsNumber) {
  const OwnAirfoil airfoil{"test", {}, {LinearPolar(4e5, 0.4), LinearPolar(1e5, 0.2)}};
  const ReynoldsPolars polars(airfoil);
  const struct {
    double Alpha, Reynolds, Lift;
  } cases[] = {
      {5.0, 1e5, 0.7}, {5.0, 4e5, 0.9},    {5.0, 2e5, 0.8}, {5.0, 1e3, 0.7},
      {5.0, 1e7, 0.9}, {5.25, 1e5, 0.725}, {0.0, 2e5, 0.3},
  };
  for (const auto &c : cases)
    EXPECT_NEAR(polars.At(c.Alpha, c.Reynolds).Lift, c.Lift, 1e-12)
        << c.Alpha << " at " << c.Reynolds;
  EXPECT_NEAR(polars.At(2.0, 2e5).Drag, 0.0118, 1e-12);
}

TEST(ReynoldsPolars, AReynoldsNumberThatIsNoNumberTakesTheLowestPolar) {
  // With one polar, or below the lowest, every Reynolds number reads the
  // lowest curve; one that is not a number once ran the search past the end.
  const ReynoldsPolars one(OwnAirfoil{"test", {}, {LinearPolar(1e5, 0.2)}});
  const ReynoldsPolars two(OwnAirfoil{"test", {}, {LinearPolar(4e5, 0.4), LinearPolar(1e5, 0.2)}});
  for (const double reynolds : {std::nan(""), -1e5, 0.0, -HUGE_VAL}) {
    EXPECT_EQ(one.At(5.0, reynolds).Lift, one.At(5.0, 1e5).Lift) << reynolds;
    EXPECT_EQ(two.At(5.0, reynolds).Lift, two.At(5.0, 1e5).Lift) << reynolds;
  }
  EXPECT_EQ(two.At(5.0, HUGE_VAL).Lift, two.At(5.0, 4e5).Lift);
}

TEST(ReynoldsPolars, ABlendWorkedOutOnceGivesTheSameCoefficientsAsTheReynoldsNumber) {
  // Polars at the same angles and at other angles (one a degree coarser),
  // two of them at the same Reynolds number, out of order: the blend of a
  // Reynolds number, and the two polars' own values blended by it, give
  // At's bits.
  ReynoldsPolar coarse{3e5, {}};
  for (double alpha = -6.0; alpha <= 14.0; alpha += 1.0)
    coarse.Points.push_back({alpha, 0.5 + 0.09 * alpha, 0.012 + 0.0005 * alpha * alpha});
  const ReynoldsPolars polars(OwnAirfoil{"test",
                                         {},
                                         {LinearPolar(4e5, 0.4), coarse, LinearPolar(1e5, 0.2),
                                          LinearPolar(1e5, 0.3), LinearPolar(2e5, 0.35)}});
  ASSERT_EQ(polars.Count(), 5u);
  for (const double reynolds :
       {std::nan(""), 0.0, 5e4, 1e5, 1.4e5, 2e5, 2.6e5, 3e5, 3.3e5, 4e5, 1e7}) {
    const ReynoldsPolars::Blend blend = polars.BlendAt(reynolds);
    for (const double alpha :
         {-120.0, -90.0, -30.0, -4.0, -3.95, 0.0, 2.5, 7.33, 12.5, 80.0, 90.0, 135.0}) {
      const LiftAndDrag direct = polars.At(alpha, reynolds);
      const LiftAndDrag blended = polars.At(alpha, blend);
      EXPECT_EQ(std::bit_cast<std::uint64_t>(blended.Lift),
                std::bit_cast<std::uint64_t>(direct.Lift))
          << alpha << " at " << reynolds;
      EXPECT_EQ(std::bit_cast<std::uint64_t>(blended.Drag),
                std::bit_cast<std::uint64_t>(direct.Drag))
          << alpha << " at " << reynolds;
      if (ReynoldsPolars::BeyondCurves(alpha))
        continue;
      const LiftAndDrag own = ReynoldsPolars::Blended(polars.PolarAt(blend.Below, alpha),
                                                      polars.PolarAt(blend.Above, alpha), blend);
      EXPECT_EQ(std::bit_cast<std::uint64_t>(own.Lift), std::bit_cast<std::uint64_t>(direct.Lift))
          << alpha << " at " << reynolds;
      EXPECT_EQ(std::bit_cast<std::uint64_t>(own.Drag), std::bit_cast<std::uint64_t>(direct.Drag))
          << alpha << " at " << reynolds;
    }
  }
  // Between 2e5 and 3e5 the weight of the upper polar is linear in ln Re.
  const ReynoldsPolars::Blend middle = polars.BlendAt(std::sqrt(2e5 * 3e5));
  EXPECT_TRUE(middle.Between);
  EXPECT_NEAR(middle.Weight, 0.5, 1e-15);
  EXPECT_FALSE(polars.BlendAt(1e3).Between);
  EXPECT_FALSE(polars.BlendAt(1e7).Between);
}

TEST(ReynoldsPolars, TheFlatPlateContinuesBeyondNinetyDegrees) {
  const ReynoldsPolars polars(OwnAirfoil{"test", {}, {LinearPolar(1e5, 0.2)}});
  for (const double alpha : {-90.0, 90.0}) {
    const LiftAndDrag inside = polars.At(alpha, 1e5);
    const LiftAndDrag beyond = polars.At(alpha + (alpha > 0 ? 1e-9 : -1e-9), 1e5);
    EXPECT_NEAR(inside.Lift, beyond.Lift, 1e-7);
    EXPECT_NEAR(inside.Drag, beyond.Drag, 1e-7);
    EXPECT_NEAR(inside.Drag, 2.0, 1e-12);
  }
  const LiftAndDrag at135 = polars.At(135.0, 1e5);
  EXPECT_NEAR(at135.Lift, -1.0, 1e-12);
  EXPECT_NEAR(at135.Drag, 1.0, 1e-12);
}

} // namespace
} // namespace esintar
