// Blade-element momentum theory: the built-in polars as continuous curves,
// the one angle conversion against the sweep's angle of attack, Buhl's
// correction against momentum theory, Glauert's ideal rotor, the tip loss,
// the residual at every solved station, the worked example against Betz's
// limit, the yearly energy against its closed form, the inputs refused, and
// polars that depend on the Reynolds number.

#include "airfoil/own_polar.h"
#include "airfoil/polar_tables.h"
#include "design/charts.h"
#include "performance/performance.h"
#include "rotor/rotor.h"
#include "support/error_text.h"
#include "support/own_airfoils.h"
#include "support/separator_scope.h"
#include "support/worked_example.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <numbers>
#include <string>

namespace esintar {
namespace {

constexpr double kPi = std::numbers::pi;

using test::WorkedExample;

/// A thin airfoil without drag: CL = 2π α, CD = 0.
LiftAndDrag ThinAirfoil(double attackDegrees) {
  return {2.0 * kPi * attackDegrees * kPi / 180.0, 0.0};
}

/// Glauert's optimum rotor for λ (Manwell et al. 3.8): at each of `n`
/// stations the induction of the optimum annulus, the inflow angle it gives,
/// and the chord and blade angle that produce it with the thin airfoil at
/// `designAlpha` degrees. No hub: the stations run from R/n to R.
RotorBlade GlauertRotor(double lambda, int blades, int n, double designAlpha) {
  RotorBlade blade;
  blade.BladeCount = blades;
  blade.TipRadius = 1.0;
  blade.HubRadius = 0.0;
  const double lift = ThinAirfoil(designAlpha).Lift;
  for (int i = 1; i <= n; ++i) {
    const double r = static_cast<double>(i) / n;
    const double lr = lambda * r;
    // The optimum inflow angle: φ = (2/3) atan(1/λr).
    const double phi = 2.0 / 3.0 * std::atan(1.0 / lr);
    const double chord = 8.0 * kPi * r / (blades * lift) * (1.0 - std::cos(phi));
    blade.Radius.push_back(r);
    blade.Chord.push_back(chord);
    blade.BladeAngle.push_back(phi - designAlpha * kPi / 180.0);
  }
  return blade;
}

RotorOptions IdealOptions() {
  RotorOptions o;
  o.TipLoss = false;
  o.HubLoss = false;
  o.HighInductionCorrection = false;
  return o;
}

TEST(BuiltInPolarTest, RowsExactlyAsTheLookupsMidpointsBetweenFlatPlateBeyond) {
  for (AirfoilModel model : {kFlatPlate, kE387, kFX63137, kSD2030}) {
    const Polar polar = BuiltInPolar(model);
    for (int row = 0; row < kPolarRows; ++row) {
      const double angle = (row - 900) / 10.0;
      const LiftAndDrag p = polar(angle);
      ASSERT_EQ(p.Lift, LiftCoefficient(model, angle)) << model << " " << angle;
      ASSERT_EQ(p.Drag, DragCoefficient(model, angle)) << model << " " << angle;
    }
    // Halfway between two rows, the mean of the rows.
    for (int row = 0; row + 1 < kPolarRows; row += 37) {
      const double angle = (row - 900) / 10.0 + 0.05;
      const double lift = (LiftRow(model, row) + LiftRow(model, row + 1)) / 2000.0;
      const double drag = (DragRow(model, row) + DragRow(model, row + 1)) / 2000.0;
      EXPECT_NEAR(polar(angle).Lift, lift, 1e-12) << model << " " << angle;
      EXPECT_NEAR(polar(angle).Drag, drag, 1e-12) << model << " " << angle;
    }
    // Beyond ±90°, the flat plate; and no jump at ±90°.
    for (double angle : {90.5, 135.0, 179.9, 200.0, -90.5, -135.0, -359.0, 1e9}) {
      EXPECT_EQ(polar(angle).Lift, FlatPlateLift(angle) / 1000.0) << angle;
      EXPECT_EQ(polar(angle).Drag, FlatPlateDrag(angle) / 1000.0) << angle;
    }
    for (double edge : {90.0, -90.0}) {
      const double outside = edge + std::copysign(1e-9, edge);
      EXPECT_NEAR(polar(outside).Lift, polar(edge).Lift, 1e-9);
      EXPECT_NEAR(polar(outside).Drag, polar(edge).Drag, 1e-9);
    }
  }
}

TEST(BuiltInPolarTest, ModelsWithoutTablesAreRefused) {
  for (AirfoilModel model : {kNoModel, kOwnDesign, 5, -2})
    EXPECT_EQ(test::ErrorText([&] { BuiltInPolar(model); }),
              "Rotor analizi yerleşik bir kanat profili ister (the analysis needs a built-in "
              "airfoil)")
        << model;
}

TEST(AngleTest, BladeAngleFromTheRotorPlane) {
  const struct {
    double FromWind;  // degrees
    double FromPlane; // degrees
  } cases[] = {{90, 0}, {0, 90}, {45, 45}, {97.1, -7.1}, {-10, 100}};
  for (const auto &c : cases)
    EXPECT_NEAR(BladeAngleFromRotorPlane(c.FromWind), c.FromPlane * kPi / 180, 1e-15) << c.FromWind;
}

// With the induction set to the simple models' fixed axial factors and no
// swirl, the analysis forms the same angle of attack as the station analysis
// (axial speed 0.66 V) and the sweep (Gamma × V) at every station.
TEST(AngleTest, AttackAngleAsTheSimpleModelsFormItAtTheirAxialFactor) {
  const BladeDesign design = WorkedExample();
  const RotorBlade blade = BladeOf(design, 0.0);
  SweepFields fields;
  fields.Model = kE387;
  for (int x : {50, 250, 500}) {
    const StationAnalysis stations = StationValues(fields, design, x);
    OperatingPoint point;
    point.WindSpeed = 8;
    point.RotorSpeed = x * (1500.0 / 60 * 2 * kPi) / 500;
    for (int k = 1; k <= kStations; ++k) {
      const auto i = static_cast<std::size_t>(k - 1);
      ASSERT_EQ(StationNumber(i), k);
      EXPECT_NEAR(AttackAngleAt(blade, point, i, 1 - 0.66, 0.0),
                  stations.AttackAngle[static_cast<std::size_t>(k)], 1e-13)
          << "station " << k << " at x " << x;
      const double r = design.StationRadius[static_cast<std::size_t>(k)];
      const double sweepAttack = design.Twist[static_cast<std::size_t>(k)] * kPi / 180 -
                                 std::atan(point.RotorSpeed * r / (8 * 0.25));
      EXPECT_NEAR(AttackAngleAt(blade, point, i, 1 - 0.25, 0.0), sweepAttack, 1e-13);
    }
  }
}

// Buhl's curve takes over from momentum theory at k = 2/3 (a = 0.4) with the
// same value and slope, for every loss factor, and it solves the thrust
// balance it stands for: CT = 8/9 + (4F − 40/9)a + (50/9 − 4F)a² = 4Fk(1 − a)².
TEST(InductionTest, BuhlJoinsMomentumTheoryContinuously) {
  for (double loss : {1.0, 0.8, 0.5, 0.2}) {
    const double k = 2.0 / 3.0, h = 1e-7;
    const double below = AxialInductionOf(k - h, loss, true);
    const double above = AxialInductionOf(k + h, loss, true);
    EXPECT_NEAR(AxialInductionOf(k, loss, true), 0.4, 1e-15);
    EXPECT_NEAR(above - below, 2 * h * 0.36, 1e-12) << loss; // da/dk = 1/(1+k)² both sides
    const double slopeBelow = (below - AxialInductionOf(k - 2 * h, loss, true)) / h;
    const double slopeAbove = (AxialInductionOf(k + 2 * h, loss, true) - above) / h;
    EXPECT_NEAR(slopeBelow, slopeAbove, 1e-5) << loss;
    for (double loading : {0.7, 1.0, 2.0, 5.0, 50.0}) {
      const double a = AxialInductionOf(loading, loss, true);
      const double buhl = 8.0 / 9 + (4 * loss - 40.0 / 9) * a + (50.0 / 9 - 4 * loss) * a * a;
      EXPECT_NEAR(buhl, 4 * loss * loading * (1 - a) * (1 - a), 1e-12) << loss << " " << loading;
      EXPECT_GT(a, 0.4);
      EXPECT_LT(a, 1.0 + 1e-12);
    }
    EXPECT_DOUBLE_EQ(AxialInductionOf(2.0, loss, false), 2.0 / 3.0);
  }
}

// Manwell, McGowan and Rogers, Table 3.1 (three digits), and the same
// optimum integrated over the local speed ratio instead of the induction:
// Cp = 8/λ² ∫ a′(1 − a) λr³ dλr with λr² = (1 − a)(4a − 1)² / (1 − 3a) and
// a′ = (1 − 3a) / (4a − 1).
TEST(GlauertTest, IdealRotorWithWakeRotationAsTheTextbookTabulates) {
  const struct {
    double Lambda;
    double Cp;
  } cases[] = {{0.5, 0.289}, {1.0, 0.416}, {1.5, 0.477}, {2.0, 0.511},
               {2.5, 0.532}, {5.0, 0.570}, {7.5, 0.581}, {10.0, 0.585}};
  for (const auto &c : cases) {
    EXPECT_NEAR(GlauertPowerCoefficient(c.Lambda), c.Cp, 0.0006) << c.Lambda;
    const auto inductionAt = [](double lr) {
      double low = 0.25, high = 1.0 / 3.0;
      for (int i = 0; i < 100; ++i) {
        const double mid = (low + high) / 2;
        ((1 - mid) * (4 * mid - 1) * (4 * mid - 1) / (1 - 3 * mid) < lr * lr ? low : high) = mid;
      }
      return low;
    };
    const int n = 20000;
    const double h = c.Lambda / n;
    double sum = 0;
    for (int i = 0; i < n; ++i) {
      const double lr = (i + 0.5) * h, a = inductionAt(lr);
      sum += (1 - 3 * a) / (4 * a - 1) * (1 - a) * lr * lr * lr * h;
    }
    EXPECT_NEAR(GlauertPowerCoefficient(c.Lambda), 8 / (c.Lambda * c.Lambda) * sum, 1e-6)
        << c.Lambda;
  }
  EXPECT_LT(GlauertPowerCoefficient(1000.0), kBetzLimit);
  EXPECT_NEAR(GlauertPowerCoefficient(1000.0), kBetzLimit, 1e-4);
  EXPECT_EQ(GlauertPowerCoefficient(0.0), 0.0);
  EXPECT_EQ(GlauertPowerCoefficient(-3.0), 0.0);
  for (double huge : {1e6, 1e12, 1e300}) {
    EXPECT_LT(GlauertPowerCoefficient(huge), kBetzLimit);
    EXPECT_NEAR(GlauertPowerCoefficient(huge), kBetzLimit, 1e-9);
  }
  // From 10⁷ on the integral has reached its last double: the speeds beyond
  // 10⁸, which are not worked out again, give what the integral gives.
  for (double fast : {1e7, 5e7, 1e8, 1e20, 1e300})
    EXPECT_EQ(GlauertPowerCoefficient(fast), 0.59259259259259245) << fast;
  EXPECT_EQ(kBetzLimit, 16.0 / 27.0);
  // At small λ, Cp = λ(√3/2 − 3λ/4 + …): finite and right down to the
  // smallest doubles, where λ² underflows, and without a step where the
  // series takes over from the integral.
  for (double tiny : {1e-3, 1e-4, 2e-5, 1e-5, 5e-6, 1e-6, 1e-8, 1e-20, 1e-150, 1e-200, 1e-300}) {
    const double cp = GlauertPowerCoefficient(tiny);
    ASSERT_TRUE(std::isfinite(cp)) << tiny;
    EXPECT_NEAR(cp / tiny, std::sqrt(3.0) / 2 - 0.75 * tiny, 0.5 * tiny * tiny + 1e-10) << tiny;
  }
  EXPECT_GT(GlauertPowerCoefficient(4.9e-324), 0.0);
  EXPECT_LT(GlauertPowerCoefficient(std::nextafter(1e-5, 0.0)), GlauertPowerCoefficient(1e-5));
}

// Glauert's optimum geometry, without drag or losses, reaches his maximum
// power coefficient; tip loss takes power away at every λ.
TEST(GlauertTest, OptimumGeometryReachesGlauertsCpAndTipLossLowersIt) {
  const Polar polar = ThinAirfoil;
  for (double lambda : {2.0, 4.0, 6.0, 8.0}) {
    const RotorBlade blade = GlauertRotor(lambda, 3, 400, 6.0);
    OperatingPoint point;
    point.WindSpeed = 10;
    point.RotorSpeed = lambda * point.WindSpeed / blade.TipRadius;
    const RotorResult ideal = AnalyseRotor(blade, polar, point, IdealOptions());
    const double glauert = GlauertPowerCoefficient(lambda);
    EXPECT_NEAR(ideal.PowerCoefficient / glauert, 1.0, 0.01) << lambda;
    // Buhl's correction changes nothing where every annulus stays below a = 1/3.
    RotorOptions withBuhl = IdealOptions();
    withBuhl.HighInductionCorrection = true;
    EXPECT_NEAR(AnalyseRotor(blade, polar, point, withBuhl).PowerCoefficient,
                ideal.PowerCoefficient, 1e-12);
    RotorOptions withTipLoss = IdealOptions();
    withTipLoss.TipLoss = true;
    const RotorResult lossy = AnalyseRotor(blade, polar, point, withTipLoss);
    EXPECT_LT(lossy.PowerCoefficient, ideal.PowerCoefficient - 0.01) << lambda;
    EXPECT_GT(lossy.PowerCoefficient, 0.0);
  }
}

// The annulus's thrust and torque from the blade element equal momentum
// theory's 4πrρV²a(1 − a)F and 4πr³ρVΩ(1 − a)a′F where momentum theory
// holds (a below 0.4), station by station.
TEST(MomentumTest, LightlyLoadedBladeAgreesWithMomentumStationByStation) {
  const BladeDesign design = WorkedExample();
  RotorBlade blade = BladeOf(design, 0.1);
  for (double &c : blade.Chord)
    c *= 0.2; // a lightly loaded rotor
  OperatingPoint point;
  point.WindSpeed = 7;
  point.RotorSpeed = 4 * point.WindSpeed / blade.TipRadius;
  const RotorResult result = AnalyseRotor(blade, BuiltInPolar(kE387), point);
  int checked = 0;
  for (std::size_t i = 0; i < result.Stations.size(); ++i) {
    const StationResult &s = result.Stations[i];
    if (s.Status != StationStatus::Solved)
      continue;
    ASSERT_LT(s.AxialInduction, 0.4);
    const double r = blade.Radius[i], rho = point.AirDensity, v = point.WindSpeed;
    const double thrust =
        4 * kPi * r * rho * v * v * s.AxialInduction * (1 - s.AxialInduction) * s.LossFactor;
    const double torque = 4 * kPi * r * r * r * rho * v * point.RotorSpeed *
                          (1 - s.AxialInduction) * s.TangentialInduction * s.LossFactor;
    EXPECT_NEAR(s.ThrustPerLength, thrust, 1e-9 * std::fabs(thrust) + 1e-12) << "station " << i;
    EXPECT_NEAR(s.TorquePerLength, torque, 1e-9 * std::fabs(torque) + 1e-12) << "station " << i;
    ++checked;
  }
  EXPECT_EQ(checked, 89); // stations 11..99: the hub (10) and the tip (100) carry no load
}

// At every solved station the residual (of order 1 over the bracket) is 0
// to 1e-10 at the solution, found to a picoradian, and it
// changes sign within a nanoradian around it.
TEST(ResidualTest, ZeroAtEverySolvedStation) {
  const BladeDesign design = WorkedExample();
  const RotorBlade blade = BladeOf(design, 0.1);
  const Polar polar = BuiltInPolar(kE387);
  const RotorOptions optionSets[] = {{}, IdealOptions(), {true, true, false, true, {}}};
  for (const RotorOptions &options : optionSets)
    for (double lambda : {0.5, 2.0, 5.0, 8.0, 10.0}) {
      OperatingPoint point;
      point.RotorSpeed = lambda * point.WindSpeed / blade.TipRadius;
      const RotorResult result = AnalyseRotor(blade, polar, point, options);
      for (std::size_t i = 0; i < result.Stations.size(); ++i) {
        const StationResult &s = result.Stations[i];
        if (s.Status != StationStatus::Solved)
          continue;
        const double phi = s.InflowAngle;
        EXPECT_NEAR(InflowResidual(blade, polar, point, options, i, phi), 0.0, 1e-10)
            << "station " << i << " lambda " << lambda;
        const double step = 1e-9 * (1 + std::fabs(phi));
        const double low = InflowResidual(blade, polar, point, options, i, phi - step);
        const double high = InflowResidual(blade, polar, point, options, i, phi + step);
        EXPECT_TRUE(low == 0 || high == 0 || (low > 0) != (high > 0))
            << "station " << i << " lambda " << lambda << " phi " << phi << " " << low << " "
            << high << " " << InflowResidual(blade, polar, point, options, i, phi);
      }
    }
}

TEST(WorkedExampleTest, BelowBetzAtEveryTipSpeedRatio) {
  const BladeDesign design = WorkedExample();
  const RotorBlade blade = BladeOf(design, 0.1 * design.Radius);
  const std::vector<CoefficientPoint> curve =
      CoefficientCurve(blade, BuiltInPolar(kE387), OperatingPoint{}, EvenlySpaced(0.5, 10.0, 96));
  double peak = 0.0, peakLambda = 0.0;
  for (const CoefficientPoint &p : curve) {
    EXPECT_LT(p.PowerCoefficient, kBetzLimit) << p.TipSpeedRatio;
    EXPECT_LT(p.PowerCoefficient, GlauertPowerCoefficient(p.TipSpeedRatio)) << p.TipSpeedRatio;
    if (p.PowerCoefficient > peak) {
      peak = p.PowerCoefficient;
      peakLambda = p.TipSpeedRatio;
    }
  }
  // The figures quoted in docs/rotor.md: every station on its root of least
  // induction.
  EXPECT_NEAR(peak, 0.1755, 5e-5);
  EXPECT_NEAR(peakLambda, 6.3, 1e-12);
}

// The design command assumes an axial speed of Gamma × V. Taking the mean
// 1 − a that the analysis finds at the design λ as the new Gamma and
// designing again gives a blade that converts more of the wind's power.
TEST(WorkedExampleTest, GammaFromMomentumTheoryImprovesTheDesign) {
  const BladeDesign design = WorkedExample();
  const Polar polar = BuiltInPolar(kE387);
  const auto peakOf = [&](const BladeDesign &d) {
    double peak = -1;
    for (const CoefficientPoint &p :
         CoefficientCurve(BladeOf(d, 0.1), polar, OperatingPoint{}, EvenlySpaced(0.5, 10.0, 96)))
      peak = std::max(peak, p.PowerCoefficient);
    return peak;
  };
  OperatingPoint atDesign;
  atDesign.RotorSpeed = design.TipSpeedRatio * atDesign.WindSpeed / design.Radius;
  const RotorBlade blade = BladeOf(design, 0.1);
  const RotorResult atDesignResult = AnalyseRotor(blade, polar, atDesign);
  const double gamma = MeanAxialFactor(blade, atDesignResult);
  EXPECT_NEAR(gamma, 0.7732, 5e-5);
  // The same solution on a blade of astronomic size: r·dr in metres would
  // overflow, the mean is a share and must not.
  RotorBlade huge = blade;
  for (double &r : huge.Radius)
    r *= 1e160;
  huge.TipRadius *= 1e160;
  huge.HubRadius *= 1e160;
  EXPECT_NEAR(MeanAxialFactor(huge, atDesignResult), gamma, 1e-12);
  const test::SeparatorScope point('.');
  DesignFields fields;
  fields.Model = kE387;
  fields.Gamma = NumberText(gamma);
  BladeDesign redesigned;
  DesignView view;
  Button1Click(fields, redesigned, view);
  EXPECT_NEAR(peakOf(design), 0.1755, 5e-5);
  EXPECT_NEAR(peakOf(redesigned), 0.4891, 5e-5);
}

/// The Gamma that the analysis finds at the design λ, designed again: a
/// rotor that no longer stalls at its design λ.
BladeDesign Redesigned(const BladeDesign &design) {
  OperatingPoint atDesign;
  atDesign.RotorSpeed = design.TipSpeedRatio * atDesign.WindSpeed / design.Radius;
  const RotorBlade blade = BladeOf(design, 0.1);
  const double gamma = MeanAxialFactor(blade, AnalyseRotor(blade, BuiltInPolar(kE387), atDesign));
  const test::SeparatorScope point('.');
  DesignFields fields;
  fields.Model = kE387;
  fields.Gamma = NumberText(gamma);
  BladeDesign redesigned;
  DesignView view;
  Button1Click(fields, redesigned, view);
  return redesigned;
}

// The rule: every station takes the largest inflow angle at which a fine
// scan of (0, π/2] sees the residual cross zero rising, and the slowing-down
// branch the smallest; the unstable middle root is taken on neither.
TEST(RuleTest, EveryStationOnItsLargestStableRootAsAFineScanFindsIt) {
  const BladeDesign design = WorkedExample();
  const Polar polar = BuiltInPolar(kE387);
  const struct {
    const char *Name;
    RotorBlade Blade;
  } rotors[] = {{"worked example", BladeOf(design, 0.1)},
                {"worked example without a hub", BladeOf(design, 0.0)},
                {"redesigned", BladeOf(Redesigned(design), 0.1)}};
  const RotorOptions options;
  const int scanPoints = 8000;
  const double step = (kPi / 2 - 1e-6) / scanPoints;
  for (const auto &rotor : rotors) {
    int several = 0;
    for (double lambda : {1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 6.3, 7.0, 7.5, 8.0, 9.0, 10.0}) {
      OperatingPoint point;
      point.RotorSpeed = lambda * point.WindSpeed / rotor.Blade.TipRadius;
      const RotorResult result = AnalyseRotor(rotor.Blade, polar, point, options);
      for (std::size_t i = 0; i < result.Stations.size(); ++i) {
        const StationResult &s = result.Stations[i];
        if (s.Status != StationStatus::Solved)
          continue;
        const auto residual = [&](double phi) {
          return InflowResidual(rotor.Blade, polar, point, options, i, phi);
        };
        std::vector<double> rising; // the upper end of each scan cell with a rising crossing
        double previous = residual(1e-6);
        for (int j = 1; j <= scanPoints; ++j) {
          const double phi = 1e-6 + step * j;
          const double r = residual(phi);
          if (previous < 0 && r >= 0)
            rising.push_back(phi);
          previous = r;
        }
        const StationResult &slow = result.SlowingDown.Stations[i];
        const std::string where = std::string(rotor.Name) + " λ " + std::to_string(lambda) +
                                  " station " + std::to_string(StationNumber(i));
        ASSERT_FALSE(rising.empty()) << where;
        EXPECT_LE(std::fabs(s.InflowAngle - (rising.back() - step / 2)), step / 2) << where;
        EXPECT_LE(std::fabs(slow.InflowAngle - (rising.front() - step / 2)), step / 2) << where;
        EXPECT_EQ(s.SeveralSolutions, rising.size() > 1) << where;
        EXPECT_EQ(slow.SeveralSolutions, rising.size() > 1) << where;
        for (const double phi : {s.InflowAngle, slow.InflowAngle}) {
          EXPECT_LT(residual(phi - 1e-9), 0.0) << where;
          EXPECT_GE(residual(phi + 1e-9), 0.0) << where;
        }
        several += rising.size() > 1 ? 1 : 0;
        if (rising.size() == 1) {
          EXPECT_EQ(slow.InflowAngle, s.InflowAngle) << where;
          EXPECT_EQ(slow.TorquePerLength, s.TorquePerLength) << where;
        }
      }
      EXPECT_EQ(result.SeveralSolutions,
                std::any_of(result.Stations.begin(), result.Stations.end(),
                            [](const StationResult &s) { return s.SeveralSolutions; }));
    }
    // The stalled rotor really has stations with several solutions, or the
    // test shows nothing.
    if (std::string(rotor.Name) != "redesigned") {
      EXPECT_GT(several, 40) << rotor.Name;
    }
  }
}

// The answer does not depend on how the roots are looked for, on the order
// of the tip speed ratios, or on whether a curve keeps its scans from one λ
// to the next: bit for bit.
TEST(RuleTest, TheSameToTheLastBitWhateverTheSearch) {
  const BladeDesign design = WorkedExample();
  const Polar polar = BuiltInPolar(kE387);
  const std::vector<double> lambdas = {1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 6.3, 7.0, 7.5, 8.0, 9.0, 10.0};
  const RootSearch searches[] = {{64, 3}, {128, 1}, {256, 5}, {512, 2}, {64, 1}, {64, 8}, {32, 3}};
  for (const RotorBlade &blade : {BladeOf(design, 0.1), BladeOf(Redesigned(design), 0.1)}) {
    const std::vector<CoefficientPoint> reference =
        CoefficientCurve(blade, polar, OperatingPoint{}, lambdas);
    for (const RootSearch &search : searches) {
      RotorOptions options;
      options.Search = search;
      std::vector<double> reversed(lambdas.rbegin(), lambdas.rend());
      const std::vector<CoefficientPoint> curve =
          CoefficientCurve(blade, polar, OperatingPoint{}, reversed, options);
      for (std::size_t k = 0; k < lambdas.size(); ++k) {
        const CoefficientPoint &a = reference[k], &b = curve[lambdas.size() - 1 - k];
        const std::string where = std::to_string(search.ScanCells) + " cells, " +
                                  std::to_string(search.StepsBeforeBisection) + " steps, λ " +
                                  std::to_string(lambdas[k]);
        EXPECT_EQ(a.PowerCoefficient, b.PowerCoefficient) << where;
        EXPECT_EQ(a.ThrustCoefficient, b.ThrustCoefficient) << where;
        EXPECT_EQ(a.SlowingDownPowerCoefficient, b.SlowingDownPowerCoefficient) << where;
        EXPECT_EQ(a.SlowingDownThrustCoefficient, b.SlowingDownThrustCoefficient) << where;
        EXPECT_EQ(a.SeveralSolutions, b.SeveralSolutions) << where;
        // One state alone, without a curve's kept scans.
        OperatingPoint point;
        point.RotorSpeed = lambdas[k] * point.WindSpeed / blade.TipRadius;
        const RotorResult alone = AnalyseRotor(blade, polar, point, options);
        EXPECT_EQ(alone.PowerCoefficient, a.PowerCoefficient) << where;
        EXPECT_EQ(alone.SlowingDown.PowerCoefficient, a.SlowingDownPowerCoefficient) << where;
      }
    }
  }
  // Settings the search cannot work with.
  for (const RootSearch &bad :
       {RootSearch{48, 3}, RootSearch{4, 3}, RootSearch{1 << 21, 3}, RootSearch{64, 0}}) {
    RotorOptions options;
    options.Search = bad;
    OperatingPoint point;
    point.RotorSpeed = 40;
    EXPECT_EQ(test::ErrorText([&] { AnalyseRotor(BladeOf(design, 0.1), polar, point, options); }),
              "Kök arama ayarları geçersiz (the root search settings are not valid)");
  }
}

TEST(StationTest, UnloadedStations) {
  const BladeDesign design = WorkedExample();
  RotorBlade blade = BladeOf(design, 0.1);
  blade.Chord[49] = 0.0; // station 50
  OperatingPoint point;
  point.RotorSpeed = 5 * point.WindSpeed;
  const RotorResult result = AnalyseRotor(blade, BuiltInPolar(kE387), point);
  const struct {
    int Station;
    StationStatus Status;
  } cases[] = {{1, StationStatus::OutsideSpan}, {9, StationStatus::OutsideSpan},
               {10, StationStatus::NoLoad},     {11, StationStatus::Solved},
               {50, StationStatus::Solved},     {99, StationStatus::Solved},
               {100, StationStatus::NoLoad}};
  for (const auto &c : cases) {
    const StationResult &s = result.Stations[static_cast<std::size_t>(c.Station - 1)];
    EXPECT_EQ(s.Status, c.Status) << c.Station;
    if (c.Status != StationStatus::Solved || c.Station == 50) {
      EXPECT_EQ(s.ThrustPerLength, 0.0) << c.Station;
      EXPECT_EQ(s.TorquePerLength, 0.0) << c.Station;
      EXPECT_EQ(s.AxialInduction, 0.0) << c.Station;
    }
  }
  // Without the losses the ends are solved like every other station.
  RotorOptions noLosses;
  noLosses.TipLoss = noLosses.HubLoss = false;
  const RotorResult plain = AnalyseRotor(blade, BuiltInPolar(kE387), point, noLosses);
  EXPECT_EQ(plain.Stations[9].Status, StationStatus::Solved);
  EXPECT_EQ(plain.Stations[99].Status, StationStatus::Solved);
  EXPECT_GT(plain.Stations[99].ThrustPerLength, 0.0);
}

TEST(InputTest, InputsTheAnalysisCannotTakeAreRefused) {
  const BladeDesign design = WorkedExample();
  const Polar polar = BuiltInPolar(kE387);
  OperatingPoint good;
  good.RotorSpeed = 40;
  const struct {
    const char *Name;
    std::function<void(RotorBlade &, OperatingPoint &)> Change;
    const char *Text;
  } cases[] = {
      {"wind 0", [](RotorBlade &, OperatingPoint &p) { p.WindSpeed = 0; },
       "Rüzgâr hızı sıfırdan büyük olmalı (wind speed must be above 0)"},
      {"wind negative", [](RotorBlade &, OperatingPoint &p) { p.WindSpeed = -3; },
       "Rüzgâr hızı sıfırdan büyük olmalı (wind speed must be above 0)"},
      {"rotor stopped", [](RotorBlade &, OperatingPoint &p) { p.RotorSpeed = 0; },
       "Rotor devri sıfırdan büyük olmalı (rotor speed must be above 0)"},
      {"no air", [](RotorBlade &, OperatingPoint &p) { p.AirDensity = 0; },
       "Hava yoğunluğu sıfırdan büyük olmalı (air density must be above 0)"},
      {"viscosity", [](RotorBlade &, OperatingPoint &p) { p.KinematicViscosity = -1; },
       "Kinematik viskozite sıfırdan büyük olmalı (kinematic viscosity must be above 0)"},
      {"wind infinite", [](RotorBlade &, OperatingPoint &p) { p.WindSpeed = HUGE_VAL; },
       "Rüzgâr hızı (wind speed) sonlu bir sayı olmalı (must be a finite number)"},
      {"pitch NaN", [](RotorBlade &, OperatingPoint &p) { p.Pitch = std::nan(""); },
       "Hatve açısı (pitch) sonlu bir sayı olmalı (must be a finite number)"},
      {"tip at hub", [](RotorBlade &b, OperatingPoint &) { b.HubRadius = b.TipRadius; },
       "Uç yarıçapı göbek yarıçapından büyük olmalı (tip radius must be above the hub radius)"},
      {"radius 0", [](RotorBlade &b, OperatingPoint &) { b.TipRadius = 0; },
       "Uç yarıçapı göbek yarıçapından büyük olmalı (tip radius must be above the hub radius)"},
      {"hub negative", [](RotorBlade &b, OperatingPoint &) { b.HubRadius = -0.1; },
       "Göbek yarıçapı negatif olamaz (hub radius must not be negative)"},
      {"blades negative", [](RotorBlade &b, OperatingPoint &) { b.BladeCount = -3; },
       "Kanat sayısı negatif olamaz (blade count must not be negative)"},
      {"chord negative", [](RotorBlade &b, OperatingPoint &) { b.Chord[41] = -0.01; },
       "İstasyon 42 kanat genişliği negatif (station 42 has a negative chord)"},
      {"chord NaN", [](RotorBlade &b, OperatingPoint &) { b.Chord[0] = std::nan(""); },
       "İstasyon 1 sonlu olmayan bir değer taşıyor (station 1 holds a value that is not "
       "finite)"},
      {"radii unordered", [](RotorBlade &b, OperatingPoint &) { b.Radius[5] = b.Radius[4]; },
       "İstasyon yarıçapları artarak sıralanmalı (station radii must increase)"},
      {"arrays", [](RotorBlade &b, OperatingPoint &) { b.BladeAngle.pop_back(); },
       "Kanat istasyonlarının sayıları tutmuyor (station arrays differ in length)"},
  };
  for (const auto &c : cases) {
    RotorBlade blade = BladeOf(design, 0.1);
    OperatingPoint point = good;
    c.Change(blade, point);
    EXPECT_EQ(test::ErrorText([&] { AnalyseRotor(blade, polar, point); }), c.Text) << c.Name;
  }
  // A design record still all zero has a tip radius of 0.
  EXPECT_EQ(test::ErrorText([&] { AnalyseRotor(BladeOf(BladeDesign{}, 0.0), polar, good); }),
            "Uç yarıçapı göbek yarıçapından büyük olmalı (tip radius must be above the hub "
            "radius)");
  // A polar that gives a value that is not finite.
  const Polar broken = [](double) { return LiftAndDrag{std::nan(""), 0.0}; };
  EXPECT_EQ(test::ErrorText([&] { AnalyseRotor(BladeOf(design, 0.1), broken, good); }),
            "Kanat profili verisi sonlu değil (the polar gave a value that is not finite)");
  // Tip speed ratios down to the smallest doubles give finite coefficients
  // on both branches, or nothing.
  for (const CoefficientPoint &p : CoefficientCurve(BladeOf(design, 0.1), polar, OperatingPoint{},
                                                    {1e-300, 1e-200, 1e-154, 1e-100, 1e-20})) {
    for (double v : {p.PowerCoefficient, p.ThrustCoefficient, p.TorqueCoefficient,
                     p.SlowingDownPowerCoefficient, p.SlowingDownThrustCoefficient,
                     p.SlowingDownTorqueCoefficient})
      EXPECT_TRUE(std::isfinite(v)) << p.TipSpeedRatio;
  }
  // A blade angle so large that the angle of attack in degrees would
  // overflow: the flat plate's coefficients of the angle within one turn.
  RotorBlade twisted = BladeOf(design, 0.1);
  for (double &t : twisted.BladeAngle)
    t = -1.5e308;
  EXPECT_TRUE(std::isfinite(AnalyseRotor(twisted, polar, good).PowerCoefficient));
  // A rotor speed so high that the loads overflow a double.
  OperatingPoint wild = good;
  wild.RotorSpeed = 1e200;
  EXPECT_EQ(test::ErrorText([&] { AnalyseRotor(BladeOf(design, 0.1), polar, wild); }),
            "Floating point overflow");
}

TEST(EnergyTest, RayleighFromTheMeanSpeed) {
  const WindDistribution d = RayleighOf(6.0);
  EXPECT_EQ(d.Shape, 2.0);
  EXPECT_DOUBLE_EQ(d.Scale, 12.0 / std::sqrt(kPi));
  // The density integrates to 1 and has the given mean.
  double total = 0, mean = 0;
  for (int i = 0; i < 40000; ++i) {
    const double v = (i + 0.5) * 0.001;
    total += WindProbabilityDensity(d, v) * 0.001;
    mean += v * WindProbabilityDensity(d, v) * 0.001;
  }
  EXPECT_NEAR(total, 1.0, 1e-8);
  EXPECT_NEAR(mean, 6.0, 1e-6);
  EXPECT_EQ(WindProbabilityDensity(d, 0.0), 0.0);
  EXPECT_EQ(WindProbabilityDensity(d, -1.0), 0.0);
}

// At a constant λ, P = Cp ½ρπR²V³, and over (almost) every wind speed the
// mean of V³ is c³ Γ(1 + 3/k): the energy has a closed form. At a fixed
// rotor speed, every point of the power curve is the rotor's power there.
TEST(EnergyTest, YearlyEnergyAgainstItsClosedFormAndThePowerCurve) {
  const BladeDesign design = WorkedExample();
  const RotorBlade blade = BladeOf(design, 0.1);
  const Polar polar = BuiltInPolar(kE387);
  OperatingPoint point;
  point.RotorSpeed = 6.0 * point.WindSpeed / blade.TipRadius;
  const double cp = AnalyseRotor(blade, polar, point).PowerCoefficient;
  for (double shape : {1.5, 2.0, 3.0}) {
    EnergyInputs in;
    in.Distribution = {shape, 6.0};
    in.CutInSpeed = 1e-3;
    in.CutOutSpeed = 80;
    in.TipSpeedRatio = 6.0;
    in.Speeds = 4001;
    const EnergyResult e = YearlyEnergy(blade, polar, point, in);
    const double meanCube = 216.0 * std::tgamma(1.0 + 3.0 / shape);
    const double expected = cp * 0.5 * 1.225 * kPi * meanCube * 8760 / 1000;
    EXPECT_NEAR(e.EnergyPerYear / expected, 1.0, 1e-6) << shape;
    EXPECT_DOUBLE_EQ(e.OperatingShare,
                     std::exp(-std::pow(1e-3 / 6, shape)) - std::exp(-std::pow(80.0 / 6, shape)));
    EXPECT_DOUBLE_EQ(e.PeakPower, cp * 0.5 * 1.225 * kPi * 80 * 80 * 80);
  }
  EnergyInputs fixed;
  fixed.Distribution = RayleighOf(5.0);
  fixed.ConstantTipSpeedRatio = false;
  fixed.RotorSpeedRpm = 300;
  fixed.Speeds = 23;
  const EnergyResult e = YearlyEnergy(blade, polar, point, fixed);
  ASSERT_EQ(e.WindSpeeds.size(), 23u);
  EXPECT_EQ(e.WindSpeeds.front(), 3.0);
  EXPECT_EQ(e.WindSpeeds.back(), 25.0);
  for (std::size_t i = 0; i < e.WindSpeeds.size(); ++i) {
    OperatingPoint p = point;
    p.WindSpeed = e.WindSpeeds[i];
    p.RotorSpeed = 300 * 2 * kPi / 60;
    EXPECT_EQ(e.Power[i], AnalyseRotor(blade, polar, p).Power) << e.WindSpeeds[i];
  }
  EXPECT_GT(e.EnergyPerYear, 0.0);
  EXPECT_GT(e.CapacityFactor, 0.0);
  EXPECT_LT(e.CapacityFactor, 1.0);
  // A cut-out speed whose cube overflows: refused, not an infinite power.
  EnergyInputs huge = fixed;
  huge.ConstantTipSpeedRatio = true;
  huge.TipSpeedRatio = 5;
  huge.CutOutSpeed = 1e298;
  EXPECT_EQ(test::ErrorText([&] { YearlyEnergy(blade, polar, point, huge); }),
            "Floating point overflow");
  // Tip speed ratios over a span that overflows stay finite and in order.
  const std::vector<double> wide = EvenlySpaced(-1e308, 1e308, 5);
  EXPECT_EQ(wide.front(), -1e308);
  EXPECT_EQ(wide[2], 0.0);
  EXPECT_EQ(wide.back(), 1e308);
  EXPECT_TRUE(std::is_sorted(wide.begin(), wide.end()));
  const double cdf3 = 1 - std::exp(-std::pow(3.0 / fixed.Distribution.Scale, 2.0));
  const double cdf25 = 1 - std::exp(-std::pow(25.0 / fixed.Distribution.Scale, 2.0));
  EXPECT_DOUBLE_EQ(e.OperatingShare, cdf25 - cdf3);
}

TEST(EnergyTest, InputsRefused) {
  const BladeDesign design = WorkedExample();
  const RotorBlade blade = BladeOf(design, 0.1);
  const Polar polar = BuiltInPolar(kE387);
  const struct {
    std::function<void(EnergyInputs &)> Change;
    const char *Text;
  } cases[] = {
      {[](EnergyInputs &e) { e.Distribution.Shape = 0; },
       "Weibull k ve c sıfırdan büyük olmalı (Weibull k and c must be above 0)"},
      {[](EnergyInputs &e) { e.Distribution.Scale = -1; },
       "Weibull k ve c sıfırdan büyük olmalı (Weibull k and c must be above 0)"},
      {[](EnergyInputs &e) { e.CutInSpeed = 0; },
       "Devreye girme hızı sıfırdan büyük olmalı (cut-in speed must be above 0)"},
      {[](EnergyInputs &e) { e.CutOutSpeed = e.CutInSpeed; },
       "Durdurma hızı devreye girme hızından büyük olmalı (cut-out speed must be above the "
       "cut-in speed)"},
      {[](EnergyInputs &e) { e.Speeds = 10; },
       "Rüzgâr hızı sayısı tek ve en az 3 olmalı (the number of wind speeds must be odd and at "
       "least 3)"},
      {[](EnergyInputs &e) {
         e.ConstantTipSpeedRatio = false;
         e.RotorSpeedRpm = 0;
       },
       "Rotor devri sıfırdan büyük olmalı (rotor speed must be above 0)"},
      {[](EnergyInputs &e) { e.TipSpeedRatio = -1; },
       "Rotor devri sıfırdan büyük olmalı (rotor speed must be above 0)"},
  };
  for (const auto &c : cases) {
    EnergyInputs in;
    in.Distribution = RayleighOf(5.0);
    c.Change(in);
    EXPECT_EQ(test::ErrorText([&] { YearlyEnergy(blade, polar, OperatingPoint{}, in); }), c.Text);
  }
}

TEST(ReynoldsPolarTest, EachStationTakesTheCoefficientsBetweenThePolarsAtItsOwnReynoldsNumber) {
  const BladeDesign design = WorkedExample();
  const RotorBlade blade = BladeOf(design, 0.1 * design.Radius);
  const OwnAirfoil own = test::TwoPolarAirfoil("iki polar");
  const ReynoldsPolars polars(own);
  // Each polar alone, for the interpolation the test forms itself.
  OwnAirfoil low = own, high = own;
  low.Polars = {own.Polars[0]};
  high.Polars = {own.Polars[1]};
  const ReynoldsPolars lowPolar(low), highPolar(high);
  std::size_t calls = 0;
  const ReynoldsDependentPolar polar = [&](double alpha, double reynolds) {
    ++calls;
    return polars.At(alpha, reynolds);
  };
  const OperatingPoint viscosityOf{};
  for (const double lambda : {7.0, 9.0, 12.0}) {
    OperatingPoint point;
    point.RotorSpeed = lambda * point.WindSpeed / blade.TipRadius;
    const RotorResult r = AnalyseRotor(blade, polar, point);
    int solved = 0, between = 0;
    double leastReynolds = 1e300, mostReynolds = 0.0;
    for (std::size_t i = 0; i < r.Stations.size(); ++i) {
      const StationResult &s = r.Stations[i];
      if (s.Status != StationStatus::Solved)
        continue;
      ++solved;
      // The Reynolds number of the solved W, as the layer forms it.
      const double ofW = s.RelativeSpeed * blade.Chord[i] / viscosityOf.KinematicViscosity;
      ASSERT_NEAR(s.ReynoldsNumber, ofW, 1e-9 * ofW) << lambda << " " << StationNumber(i);
      ASSERT_GT(s.ReynoldsNumber, 1e4);
      ASSERT_LT(s.ReynoldsNumber, 1e7);
      // Linear in ln Re between the two polars' coefficients.
      const double alpha = s.AttackAngle / (kPi / 180.0);
      const double w =
          (std::log(s.ReynoldsNumber) - std::log(1e4)) / (std::log(1e7) - std::log(1e4));
      const LiftAndDrag a = lowPolar.At(alpha, 1.0), b = highPolar.At(alpha, 1.0);
      EXPECT_NEAR(s.Lift, a.Lift + w * (b.Lift - a.Lift), 1e-14)
          << lambda << " " << StationNumber(i);
      EXPECT_NEAR(s.Drag, a.Drag + w * (b.Drag - a.Drag), 1e-15)
          << lambda << " " << StationNumber(i);
      // Inside the polars' range their curves differ; beyond it both
      // follow the flat plate.
      if (alpha > -8.0 && alpha < 16.0) {
        ++between;
        EXPECT_NE(s.Lift, a.Lift);
        EXPECT_NE(s.Lift, b.Lift);
      }
      // The station's state is a root of the residual with the polar held
      // at the station's Reynolds number.
      const double reynolds = s.ReynoldsNumber;
      const Polar held = [&](double attack) { return polars.At(attack, reynolds); };
      EXPECT_NEAR(InflowResidual(blade, held, point, {}, i, s.InflowAngle), 0.0, 1e-9);
      leastReynolds = std::min(leastReynolds, s.ReynoldsNumber);
      mostReynolds = std::max(mostReynolds, s.ReynoldsNumber);
    }
    EXPECT_GT(solved, 80) << lambda;
    // The stations really span Reynolds numbers, or the test shows nothing.
    EXPECT_GT(mostReynolds, 1.5 * leastReynolds) << lambda;
    EXPECT_GT(between, 20) << lambda;
    EXPECT_LT(r.PowerCoefficient, kBetzLimit);
  }
  EXPECT_GT(calls, 0u);
}

TEST(ReynoldsPolarTest, OnePolarThroughTheBuiltInRowsAgreesWithTheBuiltInPolar) {
  // Every row of the E387 table inside ±90 degrees as a polar point: the own
  // curve passes through the rows that the built-in polar joins by lines.
  OwnAirfoil own;
  own.Name = "E387 satırları";
  ReynoldsPolar polar{2e5, {}};
  for (int row = 1; row < kPolarRows - 1; ++row) {
    const double alpha = (row - 900) / 10.0;
    polar.Points.push_back({alpha, LiftCoefficient(kE387, alpha), DragCoefficient(kE387, alpha)});
  }
  own.Polars.push_back(polar);
  const ReynoldsPolars polars(own);
  const ReynoldsDependentPolar byReynolds = [&](double alpha, double reynolds) {
    return polars.At(alpha, reynolds);
  };
  const BladeDesign design = WorkedExample();
  const RotorBlade blade = BladeOf(design, 0.1 * design.Radius);
  const std::vector<double> lambdas = EvenlySpaced(0.5, 10.0, 20);
  const std::vector<CoefficientPoint> own4 =
      CoefficientCurve(blade, byReynolds, OperatingPoint{}, lambdas);
  const std::vector<CoefficientPoint> builtIn =
      CoefficientCurve(blade, BuiltInPolar(kE387), OperatingPoint{}, lambdas);
  ASSERT_EQ(own4.size(), builtIn.size());
  for (std::size_t i = 0; i < own4.size(); ++i) {
    EXPECT_NEAR(own4[i].PowerCoefficient, builtIn[i].PowerCoefficient, 2e-3) << lambdas[i];
    EXPECT_NEAR(own4[i].ThrustCoefficient, builtIn[i].ThrustCoefficient, 2e-3) << lambdas[i];
  }
}

TEST(ReynoldsPolarTest, AnOwnAirfoilsSharedPolarsGiveTheSameResultsAsAnyPolarOfThem) {
  // The layer asks SharedReynoldsPolars through each Reynolds number's blend
  // and blends its scans from each polar's kept values: every result is
  // that of the same polars behind a plain function, bit for bit. The
  // second airfoil stalls the worked example's blade, with several
  // solutions at some stations.
  OwnAirfoil stalling;
  stalling.Name = "E387 x3";
  for (const auto &[reynolds, liftShare] : {std::pair{3e4, 0.9}, {1e5, 1.0}, {3e5, 1.05}}) {
    ReynoldsPolar polar{reynolds, {}};
    for (int row = 1; row < kPolarRows - 1; row += reynolds < 5e4 ? 2 : 1) {
      const double alpha = (row - 900) / 10.0;
      polar.Points.push_back(
          {alpha, liftShare * LiftCoefficient(kE387, alpha), DragCoefficient(kE387, alpha)});
    }
    stalling.Polars.push_back(std::move(polar));
  }
  const BladeDesign design = WorkedExample();
  const RotorBlade blade = BladeOf(design, 0.1 * design.Radius);
  const std::vector<double> lambdas = EvenlySpaced(0.5, 10.0, 100);
  const auto bits = [](double v) { return std::bit_cast<std::uint64_t>(v); };
  for (const OwnAirfoil &own : {test::TwoPolarAirfoil("iki polar"), stalling}) {
    const auto polars = std::make_shared<const ReynoldsPolars>(own);
    const ReynoldsDependentPolar shared = SharedReynoldsPolars{polars};
    const ReynoldsDependentPolar plain = [polars](double alpha, double reynolds) {
      return polars->At(alpha, reynolds);
    };
    const std::vector<CoefficientPoint> a = CoefficientCurve(blade, shared, {}, lambdas);
    const std::vector<CoefficientPoint> b = CoefficientCurve(blade, plain, {}, lambdas);
    bool several = false;
    for (std::size_t i = 0; i < lambdas.size(); ++i) {
      EXPECT_EQ(bits(a[i].PowerCoefficient), bits(b[i].PowerCoefficient)) << own.Name << i;
      EXPECT_EQ(bits(a[i].ThrustCoefficient), bits(b[i].ThrustCoefficient)) << own.Name << i;
      EXPECT_EQ(bits(a[i].SlowingDownPowerCoefficient), bits(b[i].SlowingDownPowerCoefficient))
          << own.Name << i;
      EXPECT_EQ(a[i].SeveralSolutions, b[i].SeveralSolutions) << own.Name << i;
      several = several || a[i].SeveralSolutions;
    }
    if (own.Name == stalling.Name) {
      EXPECT_TRUE(several);
    }
    OperatingPoint point;
    point.RotorSpeed = 6.3 * point.WindSpeed / blade.TipRadius;
    point.Pitch = 0.02;
    const RotorResult x = AnalyseRotor(blade, shared, point);
    const RotorResult y = AnalyseRotor(blade, plain, point);
    for (std::size_t i = 0; i < x.Stations.size(); ++i) {
      EXPECT_EQ(bits(x.Stations[i].InflowAngle), bits(y.Stations[i].InflowAngle)) << i;
      EXPECT_EQ(bits(x.Stations[i].ReynoldsNumber), bits(y.Stations[i].ReynoldsNumber)) << i;
      EXPECT_EQ(bits(x.Stations[i].Lift), bits(y.Stations[i].Lift)) << i;
      EXPECT_EQ(bits(x.SlowingDown.Stations[i].InflowAngle),
                bits(y.SlowingDown.Stations[i].InflowAngle))
          << i;
    }
  }
}

TEST(ReynoldsPolarTest, ACurvesStateIsThatStateAnalysedAlone) {
  // A station's first Reynolds number comes from its neighbour in the same
  // state, never from the curve's last λ: each point of a curve is the
  // state the window's slider shows at that λ, bit for bit, on both
  // branches.
  const BladeDesign design = WorkedExample();
  const RotorBlade blade = BladeOf(design, 0.1 * design.Radius);
  const auto polars = std::make_shared<const ReynoldsPolars>(test::TwoPolarAirfoil("iki polar"));
  const ReynoldsDependentPolar polar = SharedReynoldsPolars{polars};
  const std::vector<double> lambdas = EvenlySpaced(0.5, 10.0, 40);
  const std::vector<CoefficientPoint> curve = CoefficientCurve(blade, polar, {}, lambdas);
  const auto bits = [](double v) { return std::bit_cast<std::uint64_t>(v); };
  for (std::size_t i = 0; i < lambdas.size(); ++i) {
    OperatingPoint point;
    point.RotorSpeed = lambdas[i] * point.WindSpeed / blade.TipRadius;
    const RotorResult alone = AnalyseRotor(blade, polar, point);
    EXPECT_EQ(bits(curve[i].PowerCoefficient), bits(alone.PowerCoefficient)) << lambdas[i];
    EXPECT_EQ(bits(curve[i].ThrustCoefficient), bits(alone.ThrustCoefficient)) << lambdas[i];
    EXPECT_EQ(bits(curve[i].SlowingDownPowerCoefficient), bits(alone.SlowingDown.PowerCoefficient))
        << lambdas[i];
  }
}

TEST(ReynoldsPolarTest, EachBranchIsItsRuleAtTheStationsOwnReynoldsNumber) {
  // In stall, with polars a little apart in lift, a scan made at another
  // Reynolds number than the station's can miss its root of least
  // induction, and passes that start far from the station's Reynolds
  // number can end on another root of the slowing-down branch (at λ 6,03,
  // station 17 once took 0,574 rad where its smallest stable root is
  // 0,323). Every solved station must sit, on each branch, on the largest
  // (or, slowing down, the smallest) rising crossing that a fine scan of
  // the residual at its own Reynolds number finds. (Two crossings inside
  // one cell of the search's scan can be missed, a known limit; at these
  // λ of the window's curves no station has such a pair.)
  const BladeDesign design = WorkedExample();
  const RotorBlade blade = BladeOf(design, 0.1 * design.Radius);
  const auto polars = std::make_shared<const ReynoldsPolars>(test::ThreePolarAirfoil());
  const ReynoldsDependentPolar polar = SharedReynoldsPolars{polars};
  const std::vector<double> window = EvenlySpaced(0.5, 10.0, 100);
  const std::vector<double> fine = EvenlySpaced(0.5, 10.0, 951);
  for (const double lambda : {window[55], window[62], fine[553]}) {
    OperatingPoint point;
    point.RotorSpeed = lambda * point.WindSpeed / blade.TipRadius;
    const RotorResult r = AnalyseRotor(blade, polar, point);
    for (std::size_t i = 0; i < r.Stations.size(); ++i) {
      for (const bool most : {false, true}) {
        const StationResult &s = most ? r.SlowingDown.Stations[i] : r.Stations[i];
        if (s.Status != StationStatus::Solved)
          continue;
        const double reynolds = s.ReynoldsNumber;
        const Polar held = [&](double alpha) { return polars->At(alpha, reynolds); };
        constexpr int kPoints = 20000;
        double largest = -1.0, smallest = -1.0;
        double before = InflowResidual(blade, held, point, {}, i, 1e-9);
        for (int k = 1; k <= kPoints; ++k) {
          const double phi = std::numbers::pi / 2 * k / kPoints;
          const double here = InflowResidual(blade, held, point, {}, i, phi);
          if (before < 0.0 && here >= 0.0) {
            largest = phi;
            if (smallest < 0.0)
              smallest = phi;
          }
          before = here;
        }
        EXPECT_NEAR(s.InflowAngle, most ? smallest : largest, std::numbers::pi / 2 / kPoints)
            << "λ " << lambda << " station " << i + 1 << (most ? " slowing down" : "");
      }
    }
  }
}

TEST(ReynoldsPolarTest, StationsNearTheRotorPlaneSettleBetweenTwoLatticeCells) {
  // At high λ the tip's stations solve within 0,001 rad of the rotor
  // plane, where one lattice cell moves W by about 1e-9: the passes swap
  // between the cell's two ends, each giving the other's Reynolds number,
  // and never agree to 1e-10. Such a station has its solution there (the
  // end of larger inflow angle), not none.
  const BladeDesign design = WorkedExample();
  const RotorBlade blade = BladeOf(design, 0.1 * design.Radius);
  const ReynoldsDependentPolar polar =
      SharedReynoldsPolars{std::make_shared<const ReynoldsPolars>(test::ThreePolarAirfoil())};
  for (const double lambda : {10.0, 10.5, 11.0, 12.0}) {
    OperatingPoint point;
    point.RotorSpeed = lambda * point.WindSpeed / blade.TipRadius;
    const RotorResult r = AnalyseRotor(blade, polar, point);
    for (std::size_t i = 0; i < r.Stations.size(); ++i) {
      const StationResult &s = r.Stations[i];
      ASSERT_NE(s.Status, StationStatus::NoSolution) << lambda << " " << i + 1;
      if (s.Status != StationStatus::Solved)
        continue;
      // The Reynolds number its coefficients were taken at and that of its
      // own W agree as closely as the lattice lets them.
      const double own = s.RelativeSpeed * blade.Chord[i] / point.KinematicViscosity;
      EXPECT_LE(std::fabs(own - s.ReynoldsNumber), 1e-8 * own) << lambda << " " << i + 1;
    }
  }
}

TEST(ReynoldsPolarTest, StationsWhoseReynoldsNumberNeverSettlesCarryNoLoad) {
  // Coefficients that jump with every change of the Reynolds number: no
  // state of a station is consistent, and it says so.
  const ReynoldsDependentPolar restless = [](double alpha, double reynolds) {
    return LiftAndDrag{0.1 * alpha + 0.5 * std::sin(reynolds), 0.01};
  };
  const BladeDesign design = WorkedExample();
  const RotorBlade blade = BladeOf(design, 0.1 * design.Radius);
  OperatingPoint point;
  point.RotorSpeed = design.TipSpeedRatio * point.WindSpeed / blade.TipRadius;
  const RotorResult r = AnalyseRotor(blade, restless, point);
  int unsolved = 0;
  for (const StationResult &s : r.Stations) {
    if (s.Status != StationStatus::NoSolution)
      continue;
    ++unsolved;
    EXPECT_EQ(s.ThrustPerLength, 0.0);
    EXPECT_EQ(s.TorquePerLength, 0.0);
    EXPECT_EQ(s.AxialInduction, 0.0);
  }
  EXPECT_GT(unsolved, 80);
  EXPECT_TRUE(std::isfinite(r.PowerCoefficient));
}

} // namespace
} // namespace esintar
