// The turbine: the alternator against a hand calculation, the operating
// point of a resistive load where the torques meet, the ideal drive against
// the rotor's own Cp, the battery's cut-in against its closed form, the
// states at the ends of the wind range, and the inputs refused.

#include "study/turbine.h"
#include "support/error_text.h"
#include "support/glauert_blade.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <string>
#include <vector>

namespace esintar {
namespace {

constexpr double kRadiansPerSecondPerRpm = 2.0 * std::numbers::pi / 60.0;

using test::ThreeBlades;

// Fields not set here keep Generator's defaults, on which the tests rely: the torques expected by
// hand below include an efficiency of 0.9 that no argument gives.
Generator Battery(double voltsPerRpm, double ohms, double drop, double volts) {
  Generator g;
  g.Load = GeneratorLoad::Battery;
  g.VoltageConstantVoltsPerRpm = voltsPerRpm;
  g.PhaseResistanceOhms = ohms;
  g.RectifierDropVolts = drop;
  g.BatteryVoltageVolts = volts;
  return g;
}

// As Battery, but the current is set by a resistor, so it flows as soon as the voltage passes the
// rectifier's drop.
Generator Resistive(double voltsPerRpm, double ohms, double drop, double loadOhms) {
  Generator g;
  g.Load = GeneratorLoad::Resistance;
  g.VoltageConstantVoltsPerRpm = voltsPerRpm;
  g.PhaseResistanceOhms = ohms;
  g.RectifierDropVolts = drop;
  g.LoadResistanceOhms = loadOhms;
  return g;
}

// Leaves the rotor speed at its default. Tests that search for the speed pass the point as it is;
// those that call AnalyseRotor directly set RotorSpeed first.
OperatingPoint WindOf(double speed) {
  OperatingPoint p;
  p.WindSpeed = speed;
  return p;
}

TEST(AlternatorTest, CurrentPowerAndTorqueAsByHand) {
  // I = (E − drop − battery) / 2R or (E − drop) / (2R + load), the power
  // into the load, and the torque k·60/(2π)·I/η, worked out by hand.
  Generator highEfficiency = Battery(0.08, 0.5, 0.0, 24.0);
  // With η = 1 the torque is the bare electromagnetic one: at 500 rpm E is 40 V, the current (40 −
  // 24) / 1 = 16 A, the power 24 · 16 = 384 W.
  highEfficiency.OtherEfficiency = 1.0;
  // At 600 rpm E is 30 V: 28.6 V over 4.6 Ω gives 6.217 A, and I² · 4 gives 154.6 W. At 400 rpm E
  // is 20 V: 6.6 V over 0.6 Ω gives 11 A, and 12 V · 11 A gives 132 W. At 268 rpm E is 13.4 V,
  // just what battery and drop take up, so no current is left.
  const struct {
    Generator G;
    double Rpm, Current, Power, Torque;
  } cases[] = {
      {Resistive(0.05, 0.3, 1.4, 4.0), 600.0, 6.217391304347827, 154.6238185255199,
       3.2984285307450776},
      {Battery(0.05, 0.3, 1.4, 12.0), 400.0, 11.000000000000004, 132.00000000000006,
       5.835681246702831},
      {highEfficiency, 500.0, 16.0, 384.0, 12.223099629457561},
      // Below the cut-in: no current, no torque.
      {Battery(0.05, 0.3, 1.4, 12.0), 268.0, 0.0, 0.0, 0.0},
      {Resistive(0.05, 0.3, 1.4, 4.0), 0.0, 0.0, 0.0, 0.0},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Rpm);
    const GeneratorState s = AlternatorAt(c.G, c.Rpm);
    EXPECT_DOUBLE_EQ(s.CurrentAmperes, c.Current);
    EXPECT_DOUBLE_EQ(s.ElectricalPowerWatts, c.Power);
    EXPECT_DOUBLE_EQ(s.ShaftTorqueNewtonMetres, c.Torque);
  }
}

// Takes the speed the search returns and recomputes the rest from the circuit, so a wrong speed
// shows as torques that differ and a wrong circuit value shows by itself.
TEST(OperatingPointTest, ResistiveLoadSitsWhereTheTorquesMeet) {
  const RotorBlade blade = ThreeBlades();
  const Polar polar = BuiltInPolar(kE387);
  const struct {
    Generator G;
    double Wind;
  } cases[] = {
      {Resistive(0.05, 0.3, 1.4, 4.0), 6.0},
      {Resistive(0.05, 0.3, 1.4, 4.0), 9.0},
      {Resistive(0.1, 1.0, 0.0, 2.0), 5.0},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Wind);
    const TurbinePoint t = OperatingPointOf(blade, polar, WindOf(c.Wind), c.G);
    // Stops this test if the turbine is not running, since the hand calculation below holds only
    // for a generator carrying current.
    ASSERT_EQ(t.Status, TurbineStatus::Running);
    EXPECT_GE(t.Crossings, 1);
    // By hand at the speed found: the circuit's current, the load's power,
    // and the torque the generator asks, which the rotor gives.
    const double current =
        (c.G.VoltageConstantVoltsPerRpm * t.RotorSpeedRpm - c.G.RectifierDropVolts) /
        (2.0 * c.G.PhaseResistanceOhms + c.G.LoadResistanceOhms);
    // Once the speed is known the circuit's values follow in closed form, hence the tight
    // comparison; only the torque balance further down depends on how finely the search ends.
    EXPECT_DOUBLE_EQ(t.CurrentAmperes, current);
    EXPECT_DOUBLE_EQ(t.ElectricalPowerWatts, current * current * c.G.LoadResistanceOhms);
    // Volts per rad/s equal N·m per ampere, so 0.05 V/rpm becomes about 0.477 N·m/A. Dividing by
    // the efficiency adds the torque that the other losses ask of the shaft.
    const double generatorTorque =
        c.G.VoltageConstantVoltsPerRpm / kRadiansPerSecondPerRpm * current / c.G.OtherEfficiency;
    // The tolerance is relative, one part in 1e9, because the meeting point is found by a search
    // and not by a formula.
    EXPECT_NEAR(t.RotorTorqueNewtonMetres, generatorTorque, 1e-9 * generatorTorque);
    const double omega = t.RotorSpeedRpm * kRadiansPerSecondPerRpm;
    EXPECT_DOUBLE_EQ(t.TipSpeedRatio, omega * blade.TipRadius / c.Wind);
    EXPECT_DOUBLE_EQ(t.RotorPowerWatts, t.RotorTorqueNewtonMetres * omega);
    EXPECT_DOUBLE_EQ(t.GeneratorEfficiency, t.ElectricalPowerWatts / t.RotorPowerWatts);
    // The ratio works out as η · I · load / E, and E also covers the drop and the windings, so it
    // stays strictly below η. For the first generator at 600 rpm it would be 0.9 · 24.87 / 30,
    // about 0.75.
    EXPECT_LT(t.GeneratorEfficiency, c.G.OtherEfficiency);
  }
}

TEST(OperatingPointTest, IdealDriveGivesTheRotorsCpAtItsRatio) {
  const RotorBlade blade = ThreeBlades();
  const Polar polar = BuiltInPolar(kE387);
  // The blade is shaped for λ = 6, so these ratios test the drive on both sides of the design and
  // not just at it.
  for (double lambda : {3.0, 5.0, 7.5}) {
    SCOPED_TRACE(lambda);
    Generator g;
    g.Load = GeneratorLoad::IdealDrive;
    g.DriveTipSpeedRatio = lambda;
    OperatingPoint p = WindOf(7.0);
    const TurbinePoint t = OperatingPointOf(blade, polar, p, g);
    // Ω = λV/R, so λ = 5 at 7 m/s on a 1 m blade is 35 rad/s. The comparisons with this single
    // solve are exact: the drive fixes the speed, leaving no search error to allow for.
    p.RotorSpeed = lambda * p.WindSpeed / blade.TipRadius;
    const RotorResult rotor = AnalyseRotor(blade, polar, p);
    ASSERT_EQ(t.Status, TurbineStatus::Running);
    EXPECT_EQ(t.PowerCoefficient, rotor.PowerCoefficient);
    EXPECT_EQ(t.RotorTorqueNewtonMetres, rotor.Torque);
    EXPECT_EQ(t.ElectricalPowerWatts, g.OtherEfficiency * rotor.Power);
    EXPECT_FALSE(t.PowerLimited);
    // A rated power below what it gives holds the delivered power there.
    g.RatedPowerWatts = 0.5 * t.ElectricalPowerWatts;
    const TurbinePoint limited = OperatingPointOf(blade, polar, p, g);
    EXPECT_EQ(limited.ElectricalPowerWatts, g.RatedPowerWatts);
    EXPECT_TRUE(limited.PowerLimited);
  }
}

TEST(OperatingPointTest, BatteryCutsInWhereTheOpenCircuitVoltageReachesTheBattery) {
  const RotorBlade blade = ThreeBlades();
  const Polar polar = BuiltInPolar(kE387);
  // The rotor's free-running ratio, with a battery it can never charge.
  const TurbinePoint idle =
      OperatingPointOf(blade, polar, WindOf(5.0), Battery(0.05, 0.3, 1.4, 1.0e6));
  // A battery of a million volts would need some 20 million rpm, so the generator asks no torque
  // and the rotor settles where its own torque falls to zero.
  ASSERT_EQ(idle.Status, TurbineStatus::BelowCutIn);
  EXPECT_EQ(idle.CurrentAmperes, 0.0);
  EXPECT_EQ(idle.ElectricalPowerWatts, 0.0);
  // Found once at 5 m/s and used for the cut-in wind of all three generators, which takes the
  // free-running ratio to be the same at other winds.
  const double freeRatio = idle.TipSpeedRatio;
  for (const Generator &g : {Battery(0.05, 0.3, 1.4, 12.0), Battery(0.1, 0.6, 2.0, 24.0),
                             Battery(0.04, 0.2, 0.0, 12.0)}) {
    SCOPED_TRACE(g.BatteryVoltageVolts);
    // Solves k · rpm = battery + drop: the first generator cuts in at 13.4 / 0.05 = 268 rpm. The
    // exact comparison below needs the same order of operations as here.
    const double cutInRpm =
        (g.BatteryVoltageVolts + g.RectifierDropVolts) / g.VoltageConstantVoltsPerRpm;
    EXPECT_EQ(CutInRotorSpeedRpm(g), cutInRpm);
    // The free-running rotor reaches that speed at V = Ω R / λ.
    const double cutInWind = cutInRpm * kRadiansPerSecondPerRpm * blade.TipRadius / freeRatio;
    // Two percent on either side of the computed wind brackets the cut-in, leaving room for the
    // free-running ratio's own error while still pinning the change of status.
    const TurbinePoint below = OperatingPointOf(blade, polar, WindOf(0.98 * cutInWind), g);
    EXPECT_EQ(below.Status, TurbineStatus::BelowCutIn);
    EXPECT_EQ(below.ElectricalPowerWatts, 0.0);
    const TurbinePoint above = OperatingPointOf(blade, polar, WindOf(1.02 * cutInWind), g);
    EXPECT_EQ(above.Status, TurbineStatus::Running);
    EXPECT_GT(above.CurrentAmperes, 0.0);
    EXPECT_GT(above.RotorSpeedRpm, cutInRpm);
  }
}

/// The operating point by the plainest search: the rotor solved at every
/// λ of the scan, and the first fall of the excess bisected to its last bit,
/// every value from its own solve.
TurbinePoint DirectlySolved(const RotorBlade &blade, const Polar &polar, double wind,
                            const Generator &g) {
  // Default settings, the same ones the power curve runs under when it is given none. Crossings
  // can be compared only if both scans step over the same grid of ratios.
  const TurbineSearch search;
  const double cell = search.HighestTipSpeedRatio / search.ScanCells;
  // Excess is the rotor's torque minus the generator's: positive means the rotor would speed up.
  // The rotor's torque is handed out as well because the scan stops on that alone.
  const auto excess = [&](double lambda, double *rotorTorque) {
    OperatingPoint p = WindOf(wind);
    p.RotorSpeed = lambda * (wind / blade.TipRadius);
    const double torque = AnalyseRotor(blade, polar, p).Torque;
    if (rotorTorque)
      *rotorTorque = torque;
    return torque - AlternatorAt(g, p.RotorSpeed / kRadiansPerSecondPerRpm).ShaftTorqueNewtonMetres;
  };
  // Starts a sixteenth of a cell above standstill, so λ = 0 itself is never solved.
  double low = cell / 16.0, fLow = excess(low, nullptr), torque = 0.0;
  double a = 0.0, b = 0.0;
  int crossings = 0;
  for (int i = 1; i <= search.ScanCells; ++i) {
    const double f = excess(i * cell, &torque);
    // A crossing is a fall from positive to not positive, where the speed is stable: slower, the
    // rotor gains; faster, it is held back. All falls are counted, but the increment inside the
    // condition lets only the first set the bracket.
    if (fLow > 0.0 && !(f > 0.0) && crossings++ == 0)
      a = low, b = i * cell;
    low = i * cell, fLow = f;
    // Past the point where the rotor gives no torque the scan ends. This stands after the crossing
    // test, so a free-running rotor, whose excess falls to zero at that very point, is still
    // counted.
    if (!(torque > 0.0))
      break;
  }
  TurbinePoint t;
  t.Crossings = crossings;
  while (crossings > 0) {
    // The excess stays positive at a and not positive at b. The loop ends when no double lies
    // strictly between them, and it does not run at all without a crossing.
    const double mid = 0.5 * (a + b);
    if (!(mid > a && mid < b))
      break;
    (excess(mid, nullptr) > 0.0 ? a : b) = mid;
  }
  // Fills just the ratio and the count, which is all the caller compares; the ratio is the upper
  // end of the last bracket, or 0 when nothing crossed.
  t.TipSpeedRatio = b;
  return t;
}

TEST(PowerCurveTest, SharedSolvesAgreeWithTheDirectSolve) {
  // A power curve shares the rotor's solves between its wind speeds; each
  // point must still be the one a search of its own finds.
  const RotorBlade blade = ThreeBlades();
  const Polar polar = BuiltInPolar(kE387);
  // Quarter steps from 2 to 14.25 m/s, so that one curve holds points below and above the
  // battery's cut-in and its solves have many neighbours to be shared with.
  std::vector<double> winds;
  for (int i = 0; i < 50; ++i)
    winds.push_back(2.0 + 0.25 * i);
  for (const Generator &g : {Battery(0.05, 0.3, 1.4, 12.0), Resistive(0.05, 0.3, 1.4, 4.0)}) {
    // The empty operating point brings no wind of its own; the speeds come from the list, and the
    // results must come back in its order.
    const std::vector<TurbinePoint> curve =
        TurbinePowerCurve(blade, polar, OperatingPoint{}, g, winds);
    ASSERT_EQ(curve.size(), winds.size());
    // Takes eight of the fifty points, from 2 to 14.25 m/s, because each direct solve repeats the
    // whole scan and bisection.
    for (std::size_t i = 0; i < winds.size(); i += 7) {
      SCOPED_TRACE(winds[i]);
      const TurbinePoint &t = curve[i];
      const TurbinePoint direct = DirectlySolved(blade, polar, winds[i], g);
      EXPECT_EQ(t.Crossings, direct.Crossings);
      EXPECT_NEAR(t.TipSpeedRatio, direct.TipSpeedRatio, 1e-10 * direct.TipSpeedRatio);
      // The rotor's values are those of a solve at the speed reported.
      OperatingPoint p = WindOf(winds[i]);
      // Going through rpm and back costs a rounding, so the values are compared within a tolerance
      // and not bit for bit. The absolute 1e-15 serves free-running points, where the torque
      // itself is close to 0.
      p.RotorSpeed = t.RotorSpeedRpm * kRadiansPerSecondPerRpm;
      const RotorResult rotor = AnalyseRotor(blade, polar, p);
      EXPECT_NEAR(t.RotorTorqueNewtonMetres, rotor.Torque, 1e-12 * std::abs(rotor.Torque) + 1e-15);
      EXPECT_NEAR(t.PowerCoefficient, rotor.PowerCoefficient, 1e-12);
      // Checks the balance at the reported speed. Below the cut-in the generator's torque is 0 and
      // a relative tolerance would vanish with it, so the absolute 1e-11 carries the comparison.
      const double generator = AlternatorAt(g, t.RotorSpeedRpm).ShaftTorqueNewtonMetres;
      // Free running below the cut-in both are 0 (to the rounding of N·m).
      EXPECT_NEAR(rotor.Torque, generator, 1e-10 * generator + 1e-11);
    }
  }
}

TEST(OperatingPointTest, StoppedAboveCutOutRunawayBeyondTheScanLimitedAtRatedPower) {
  const RotorBlade blade = ThreeBlades();
  const Polar polar = BuiltInPolar(kE387);
  Generator g = Battery(0.05, 0.3, 1.4, 12.0);
  g.CutOutWindSpeedMetresPerSecond = 15.0;
  // Half a metre per second above the cut-out the turbine must be reported as stopped, although
  // the battery could be charged at this wind.
  EXPECT_EQ(OperatingPointOf(blade, polar, WindOf(15.5), g).Status, TurbineStatus::CutOut);
  TurbineSearch shortScan;
  // The scan ends at λ = 2, which at 3 m/s on a 1 m blade is 6 rad/s or 57 rpm. That is far below
  // the 268 rpm cut-in, so nothing holds the rotor back and no crossing is found.
  shortScan.HighestTipSpeedRatio = 2.0;
  EXPECT_EQ(OperatingPointOf(blade, polar, WindOf(3.0), g, {}, shortScan).Status,
            TurbineStatus::Runaway);
  const TurbinePoint free = OperatingPointOf(blade, polar, WindOf(10.0), g);
  ASSERT_EQ(free.Status, TurbineStatus::Running);
  // Half of what this same generator gives at 10 m/s, taken from the unlimited solve, so the limit
  // must act whatever the blade yields.
  g.RatedPowerWatts = 0.5 * free.ElectricalPowerWatts;
  const TurbinePoint limited = OperatingPointOf(blade, polar, WindOf(10.0), g);
  EXPECT_TRUE(limited.PowerLimited);
  EXPECT_EQ(limited.ElectricalPowerWatts, g.RatedPowerWatts);
  // The limit caps the delivered power and leaves the operating point alone: the rotor turns at
  // exactly the speed it had without one.
  EXPECT_EQ(limited.RotorSpeedRpm, free.RotorSpeedRpm);
}

TEST(GeneratorTest, RefusesValuesItCannotTake) {
  // Starts from a generator that passes the checks and changes what one case needs, so the text
  // returned can come from that change alone.
  const auto with = [](auto change) {
    Generator g = Battery(0.05, 0.3, 1.4, 12.0);
    change(g);
    return g;
  };
  const struct {
    Generator G;
    std::string Text;
  } cases[] = {
      {with([](Generator &g) { g.VoltageConstantVoltsPerRpm = 0.0; }),
       "Gerilim sabiti sıfırdan büyük olmalı (voltage constant must be above 0)"},
      {with([](Generator &g) { g.VoltageConstantVoltsPerRpm = -0.1; }),
       "Gerilim sabiti sıfırdan büyük olmalı (voltage constant must be above 0)"},
      {with([](Generator &g) { g.PhaseResistanceOhms = 0.0; }),
       "Faz direnci sıfırdan büyük olmalı (phase resistance must be above 0)"},
      {with([](Generator &g) { g.PhaseResistanceOhms = std::nan(""); }),
       "Faz direnci sıfırdan büyük olmalı (phase resistance must be above 0)"},
      {with([](Generator &g) { g.RectifierDropVolts = -0.5; }),
       "Doğrultucu gerilim düşümü negatif olamaz (rectifier drop must not be negative)"},
      {with([](Generator &g) { g.OtherEfficiency = 1.01; }),
       "Verim sıfırdan büyük ve en çok 1 olmalı (efficiency must be above 0 and at most 1)"},
      {with([](Generator &g) { g.BatteryVoltageVolts = -12.0; }),
       "Akü gerilimi sıfırdan büyük olmalı (battery voltage must be above 0)"},
      {with([](Generator &g) {
         // The load must change along with its value, as a battery generator does not have its
         // load resistance checked.
         g.Load = GeneratorLoad::Resistance;
         g.LoadResistanceOhms = 0.0;
       }),
       "Yük direnci sıfırdan büyük olmalı (load resistance must be above 0)"},
      {with([](Generator &g) {
         g.Load = GeneratorLoad::IdealDrive;
         g.DriveTipSpeedRatio = 0.0;
       }),
       "Sürücünün uç hız oranı sıfırdan büyük olmalı (the drive's tip speed ratio must be above "
       "0)"},
      {with([](Generator &g) { g.RatedPowerWatts = -1.0; }),
       "Anma gücü negatif olamaz (rated power must not be negative)"},
      {with([](Generator &g) { g.CutOutWindSpeedMetresPerSecond = 0.0; }),
       "Durdurma hızı sıfırdan büyük olmalı (cut-out speed must be above 0)"},
      // A cut-out beyond any wind would ask the power curve for millions of bins.
      {with([](Generator &g) { g.CutOutWindSpeedMetresPerSecond = 100.000001; }),
       "Durdurma hızı en çok 100 m/s olabilir (cut-out speed must be at most 100 m/s)"},
      {with([](Generator &g) { g.CutOutWindSpeedMetresPerSecond = 1e9; }),
       "Durdurma hızı en çok 100 m/s olabilir (cut-out speed must be at most 100 m/s)"},
  };
  const RotorBlade blade = ThreeBlades();
  const Polar polar = BuiltInPolar(kE387);
  for (const auto &c : cases) {
    EXPECT_EQ(test::ErrorText([&] { CheckGenerator(c.G); }), c.Text);
    // The search must refuse with the same text before it decides on a status. A cut-out of 0
    // shows this: 6 m/s lies above it, and without the check first the answer would be a stopped
    // turbine and no error.
    EXPECT_EQ(test::ErrorText([&] { OperatingPointOf(blade, polar, WindOf(6.0), c.G); }), c.Text);
  }
  // The ideal drive has no alternator: its unused constants are not checked.
  Generator drive = with([](Generator &g) { g.VoltageConstantVoltsPerRpm = 0.0; });
  drive.Load = GeneratorLoad::IdealDrive;
  EXPECT_EQ(test::ErrorText([&] { CheckGenerator(drive); }), "no error");
}

/// ∫ p(V) f(V) dV from 0 to `to` by Simpson's rule on 20000 intervals, the
/// year's mean power of a power curve p at a site of density f.
template <typename Power> double FineMeanPower(const WindDistribution &d, double to, Power p) {
  // Simpson's rule needs an even number of intervals. For 14 m/s the step is 0.0007 m/s, far finer
  // than the 0.5 m/s bins this is compared with.
  constexpr int kIntervals = 20000;
  const double h = to / kIntervals;
  double sum = 0.0;
  for (int i = 0; i <= kIntervals; ++i) {
    const double v = i * h;
    // Weights run 1, 4, 2, 4, ..., 4, 1: the ends once, odd points four times, inner even points
    // twice.
    const double weight = (i == 0 || i == kIntervals) ? 1.0 : (i % 2 ? 4.0 : 2.0);
    sum += weight * p(v) * WindProbabilityDensity(d, v);
  }
  return sum * h / 3.0;
}

// ½ρπR²V³ with air at 1.225 kg/m³: a 1 m blade at 10 m/s meets about 1924 W. One test compares
// this exactly with the bins' best power, so changing the density or even the order of the factors
// can break it.
double SweptWindPower(const RotorBlade &blade, double v) {
  return 0.5 * 1.225 * std::numbers::pi * blade.TipRadius * blade.TipRadius * v * v * v;
}

TEST(BestRotorPointTest, NoTipSpeedRatioGivesMore) {
  const RotorBlade blade = ThreeBlades();
  const Polar polar = BuiltInPolar(kE387);
  const BestRotorPoint best = BestRotorPointOf(blade, polar, WindOf(8.0));
  // The blade was shaped for λ = 6; drag moves its best a little.
  EXPECT_GT(best.TipSpeedRatio, 4.0);
  EXPECT_LT(best.TipSpeedRatio, 8.0);
  // Steps of 0.05 in λ look for a better ratio anywhere from 0.5 to 12; the two points added 0.001
  // either side of the optimum test that it is the local peak as well.
  std::vector<double> lambdas = EvenlySpaced(0.5, 12.0, 231);
  for (double d : {-1e-3, 1e-3})
    lambdas.push_back(best.TipSpeedRatio + d);
  for (const CoefficientPoint &c : CoefficientCurve(blade, polar, WindOf(8.0), lambdas))
    EXPECT_LE(c.PowerCoefficient, best.PowerCoefficient) << c.TipSpeedRatio;
  // A blade turned into feather gives nothing anywhere.
  RotorBlade feathered = blade;
  // Turned by 90° from the rotor's plane the blades cannot drive the rotor at any ratio, so there
  // is no best point to return and the search must throw.
  for (double &angle : feathered.BladeAngle)
    angle = std::numbers::pi / 2.0;
  EXPECT_EQ(test::ErrorText([&] { BestRotorPointOf(feathered, polar, WindOf(8.0)); }),
            kRotorGivesNoPowerText);
}

TEST(PowerCurveBinsTest, BinsOnWholeAndHalfSpeedsUpToTheCutOut) {
  const RotorBlade blade = ThreeBlades();
  const Polar polar = BuiltInPolar(kE387);
  Generator g = Battery(0.05, 0.3, 1.4, 12.0);
  // Bins lie every 0.5 m/s, so 12.3 leaves 24 of them, the last at 12.0; the remaining 0.3 m/s
  // gets no bin of its own.
  g.CutOutWindSpeedMetresPerSecond = 12.3;
  g.RatedPowerWatts = 300.0;
  const TurbineCurveBins curve = TurbinePowerCurveBins(blade, polar, WindOf(8.0), g);
  ASSERT_EQ(curve.Bins.size(), 24u);
  EXPECT_FALSE(curve.NeverTurns);
  EXPECT_EQ(curve.Notice, "");
  EXPECT_EQ(curve.RatedPowerWatts, 300.0);
  const BestRotorPoint best = BestRotorPointOf(blade, polar, WindOf(8.0));
  EXPECT_EQ(curve.Best.TipSpeedRatio, best.TipSpeedRatio);
  EXPECT_EQ(curve.Best.PowerCoefficient, best.PowerCoefficient);
  for (std::size_t i = 0; i < curve.Bins.size(); ++i) {
    const PowerCurveBin &bin = curve.Bins[i];
    SCOPED_TRACE(bin.WindSpeedMetresPerSecond);
    EXPECT_EQ(bin.WindSpeedMetresPerSecond, 0.5 * static_cast<double>(i + 1));
    EXPECT_EQ(bin.BestPossiblePowerWatts,
              best.PowerCoefficient * SweptWindPower(blade, bin.WindSpeedMetresPerSecond));
    EXPECT_LE(bin.Point.ElectricalPowerWatts, 300.0);
    // Strict even where the turbine stands idle: from 0.5 m/s on the best possible power is above
    // 0 while an idle bin delivers 0.
    EXPECT_LT(bin.Point.ElectricalPowerWatts, bin.BestPossiblePowerWatts);
    // Each bin holds the operating point solved directly at its centre.
    const TurbinePoint direct =
        OperatingPointOf(blade, polar, WindOf(bin.WindSpeedMetresPerSecond), g);
    EXPECT_EQ(bin.Point.Status, direct.Status);
    EXPECT_EQ(bin.Point.Crossings, direct.Crossings);
    EXPECT_EQ(bin.Point.PowerLimited, direct.PowerLimited);
    // The tolerances scale with the direct result, so where that delivers 0 W the bin must hold
    // exactly 0 too.
    EXPECT_NEAR(bin.Point.RotorSpeedRpm, direct.RotorSpeedRpm, 1e-9 * direct.RotorSpeedRpm);
    EXPECT_NEAR(bin.Point.ElectricalPowerWatts, direct.ElectricalPowerWatts,
                1e-9 * direct.ElectricalPowerWatts);
  }
  EXPECT_EQ(curve.Bins.front().Point.Status, TurbineStatus::BelowCutIn);
  EXPECT_EQ(curve.Bins.back().Point.Status, TurbineStatus::Running);
}

TEST(TurbineYearTest, EnergyAndCapacityFactorAgainstTheirIntegrals) {
  const RotorBlade blade = ThreeBlades();
  const Polar polar = BuiltInPolar(kE387);
  Generator drive;
  drive.Load = GeneratorLoad::IdealDrive;
  drive.DriveTipSpeedRatio = 6.0;
  OperatingPoint p = WindOf(8.0);
  // Sets the rotor to the ratio the drive holds, 48 rad/s at 8 m/s, so that the Cp solved next is
  // the one behind the whole curve.
  p.RotorSpeed = 6.0 * 8.0 / blade.TipRadius;
  // At a held λ the drive delivers η Cp ½ρπR²V³ at every wind speed.
  const double cp = AnalyseRotor(blade, polar, p).PowerCoefficient;
  const auto free = [&](double v) { return drive.OtherEfficiency * cp * SweptWindPower(blade, v); };
  TurbineSite rayleigh;
  rayleigh.MeanWindSpeedMetresPerSecond = 5.0;
  TurbineSite weibull;
  weibull.Wind = SiteWind::Weibull;
  weibull.MeanWindSpeedMetresPerSecond = 6.5;
  weibull.WeibullShape = 1.6;
  for (const TurbineSite &site : {rayleigh, weibull}) {
    SCOPED_TRACE(site.WeibullShape);
    // Scale follows from the mean as mean / Γ(1 + 1/k). Rayleigh is k = 2, where this becomes 2 ·
    // mean / √π, so 5 m/s gives about 5.64 m/s.
    const WindDistribution d = SiteDistribution(site);
    const double mean = site.MeanWindSpeedMetresPerSecond;
    if (site.Wind == SiteWind::Rayleigh)
      EXPECT_EQ(d.Scale, 2.0 * mean / std::sqrt(std::numbers::pi));
    else
      EXPECT_EQ(d.Scale, mean / std::tgamma(1.0 + 1.0 / site.WeibullShape));
    // No rated power, cut-out far in the tail: the closed form ∫ K V³ f dV =
    // K c³ Γ(1 + 3/k). The bins' trapezoids over the convex V³ overstate it
    // by the method's own error of 0.5 m/s bins: 0.52 % at these sites (it
    // falls with the square of the bins' width).
    drive.RatedPowerWatts = 0.0;
    // Rated power and cut-out are set anew on each pass, because the end of the loop body leaves
    // 150 W and 14 m/s in the shared drive.
    drive.CutOutWindSpeedMetresPerSecond = 40.0;
    const TurbineCurveBins curve = TurbinePowerCurveBins(blade, polar, p, drive);
    const TurbineYear year = TurbineYearOf(curve, site);
    // free(1.0) is the constant K in K·V³, and 8.76 turns mean watts into a year's kilowatt hours:
    // 8760 hours over 1000.
    const double closedForm =
        free(1.0) * std::pow(d.Scale, 3.0) * std::tgamma(1.0 + 3.0 / d.Shape) * 8.76;
    EXPECT_NEAR(year.EnergyKilowattHours, closedForm, 6e-3 * closedForm);
    // Dividing by η · Cp takes the drive's own losses out again, and multiplying by the best Cp
    // gives the energy of a rotor held at its optimum without electrical loss.
    const double bestClosedForm =
        closedForm * curve.Best.PowerCoefficient / (drive.OtherEfficiency * cp);
    EXPECT_NEAR(year.BestPossibleEnergyKilowattHours, bestClosedForm, 6e-3 * bestClosedForm);
    EXPECT_EQ(year.EnergyKilowattHours, year.MeanPowerWatts * 8.76);
    EXPECT_FALSE(year.AgainstRatedPower);
    // Without a rated power the reference comes from the curve itself; here the output grows with
    // V³, so the last bin is also the highest.
    EXPECT_EQ(year.CapacityReferenceWatts, curve.Bins.back().Point.ElectricalPowerWatts);
    EXPECT_EQ(year.CapacityFactor, year.MeanPowerWatts / year.CapacityReferenceWatts);
    // A rated power and a cut-out inside the wind's range: a fine quadrature.
    drive.RatedPowerWatts = 150.0;
    drive.CutOutWindSpeedMetresPerSecond = 14.0;
    const TurbineYear limited = TurbineYearOf(TurbinePowerCurveBins(blade, polar, p, drive), site);
    // Integrates the capped power up to the cut-out and no further, as nothing is delivered beyond
    // it. The cap's corner falls between bins, which the wider 0.2 % tolerance allows for.
    const double fine = FineMeanPower(d, 14.0, [&](double v) { return std::min(free(v), 150.0); });
    EXPECT_NEAR(limited.MeanPowerWatts, fine, 2e-3 * fine);
    EXPECT_TRUE(limited.AgainstRatedPower);
    EXPECT_EQ(limited.CapacityReferenceWatts, 150.0);
    EXPECT_NEAR(limited.CapacityFactor, fine / 150.0, 2e-3 * fine / 150.0);
  }
}

TEST(TurbineYearTest, BinsWeighedByTheShareOfTheYearBetweenTheirCentres) {
  // A curve of three bins by hand, cut out 0.2 m/s beyond the last centre:
  // F(0.5)·(0 + 10)/2 + (F(1) − F(0.5))·(10 + 20)/2 + (F(1.5) − F(1))·(20 + 40)/2
  // + (F(1.7) − F(1.5))·40, over 8760 hours.
  TurbineCurveBins curve;
  curve.CutOutWindSpeedMetresPerSecond = 1.7;
  // The bin's speed is read from the size before the push, giving 0.5, 1.0 and 1.5 m/s. A best
  // power of twice the output makes its energy exactly twice as large, so the two sums cannot be
  // mixed up unseen.
  for (double power : {10.0, 20.0, 40.0}) {
    PowerCurveBin bin;
    bin.WindSpeedMetresPerSecond = 0.5 * static_cast<double>(curve.Bins.size() + 1);
    bin.Point.ElectricalPowerWatts = power;
    bin.BestPossiblePowerWatts = 2.0 * power;
    curve.Bins.push_back(bin);
  }
  TurbineSite site;
  site.MeanWindSpeedMetresPerSecond = 1.2;
  const double c = 2.0 * 1.2 / std::sqrt(std::numbers::pi);
  const auto F = [&](double v) { return 1.0 - std::exp(-std::pow(v / c, 2.0)); };
  // About 0.64 + 4.39 + 8.59 + 3.45 = 17.1 W. The result is compared exactly, so the terms are
  // added in the same order and form as the code under test does.
  double mean = (F(0.5) - 0.0) * 0.5 * (0.0 + 10.0);
  mean += (F(1.0) - F(0.5)) * 0.5 * (10.0 + 20.0);
  mean += (F(1.5) - F(1.0)) * 0.5 * (20.0 + 40.0);
  // Between the last centre and the cut-out there is no further bin to average with, so the last
  // power is held at its full 40 W.
  mean += (F(1.7) - F(1.5)) * 40.0;
  const TurbineYear year = TurbineYearOf(curve, site);
  EXPECT_EQ(year.MeanPowerWatts, mean);
  EXPECT_EQ(year.EnergyKilowattHours, mean * 8760.0 / 1000.0);
  EXPECT_EQ(year.BestPossibleEnergyKilowattHours, 2.0 * mean * 8760.0 / 1000.0);
  EXPECT_EQ(year.CapacityReferenceWatts, 40.0);
  EXPECT_EQ(year.CapacityFactor, mean / 40.0);
  // A rated power takes over as the reference even though this curve never reaches it: the factor
  // drops from about 0.43 to 0.34.
  curve.RatedPowerWatts = 50.0;
  EXPECT_EQ(TurbineYearOf(curve, site).CapacityFactor, mean / 50.0);
}

TEST(TurbineYearTest, MostEnergeticWindSpeedIsThePeakOfTheWindsEnergy) {
  for (const WindDistribution d : {RayleighOf(5.0), WindDistribution{1.6, 7.0}}) {
    SCOPED_TRACE(d.Shape);
    const double v = MostEnergeticWindSpeed(d);
    const auto energy = [&](double speed) {
      return speed * speed * speed * WindProbabilityDensity(d, speed);
    };
    // At a peak a shift of 1e-4 lowers the energy by roughly its square, about 1e-8, which is
    // small but still well above the rounding of doubles.
    EXPECT_GT(energy(v), energy(v * (1.0 - 1e-4)));
    EXPECT_GT(energy(v), energy(v * (1.0 + 1e-4)));
  }
  // For k = 2 the peak has the closed form √2 · c, about 7.98 m/s for a mean of 5 m/s.
  EXPECT_NEAR(MostEnergeticWindSpeed(RayleighOf(5.0)), std::sqrt(2.0) * RayleighOf(5.0).Scale,
              1e-14);
}

TEST(MatchingTest, TheRotorThenRunsAtItsBestRatio) {
  const RotorBlade blade = ThreeBlades();
  const Polar polar = BuiltInPolar(kE387);
  // The second generator's voltage constant is 0, which CheckGenerator refuses. Matching must
  // accept it, since that constant is the very value it is asked to find.
  for (const Generator &g : {Battery(0.05, 0.3, 1.4, 12.0), Battery(0.0, 0.8, 2.0, 48.0)}) {
    for (double wind : {5.0, 8.0}) {
      SCOPED_TRACE(wind);
      // The operating point carries 3 m/s, unlike the wind argument, so a match made at the wrong
      // one of the two would fail the checks below.
      const VoltageConstantMatch m = MatchingVoltageConstant(blade, polar, WindOf(3.0), g, wind);
      EXPECT_EQ(m.WindSpeedMetresPerSecond, wind);
      const BestRotorPoint best = BestRotorPointOf(blade, polar, WindOf(wind));
      EXPECT_EQ(m.Best.TipSpeedRatio, best.TipSpeedRatio);
      // Puts the constant found back into the generator and solves the turbine afresh, so the
      // match is proved by the ordinary search and not by its own formula.
      Generator matched = g;
      matched.VoltageConstantVoltsPerRpm = m.VoltageConstantVoltsPerRpm;
      const TurbinePoint t = OperatingPointOf(blade, polar, WindOf(wind), matched);
      ASSERT_EQ(t.Status, TurbineStatus::Running);
      EXPECT_NEAR(t.TipSpeedRatio, best.TipSpeedRatio, 1e-9 * best.TipSpeedRatio);
      EXPECT_NEAR(t.PowerCoefficient, best.PowerCoefficient, 1e-12);
      // Looser than the ratio's tolerance: the current comes from the small difference between the
      // alternator's voltage and the battery's, which enlarges any error in speed.
      EXPECT_NEAR(t.CurrentAmperes, m.CurrentAmperes, 1e-8 * m.CurrentAmperes);
      EXPECT_NEAR(t.ElectricalPowerWatts, m.ElectricalPowerWatts, 1e-8 * m.ElectricalPowerWatts);
      EXPECT_DOUBLE_EQ(m.ElectricalPowerWatts, g.BatteryVoltageVolts * m.CurrentAmperes);
    }
  }
}

TEST(PowerCurveBinsTest, SaysWhenTheGeneratorNeverDeliversPower) {
  const RotorBlade blade = ThreeBlades();
  const Polar polar = BuiltInPolar(kE387);
  // Charging would need 5001.4 V, that is 100028 rpm, which the rotor does not reach at any wind
  // below its cut-out.
  Generator tooHigh = Battery(0.05, 0.3, 1.4, 5000.0);
  Generator noBins = Battery(0.05, 0.3, 1.4, 12.0);
  // Lies below the first bin's centre of 0.5 m/s, so the curve is empty; this must give the same
  // notice as a curve full of idle bins.
  noBins.CutOutWindSpeedMetresPerSecond = 0.4;
  for (const Generator &g : {tooHigh, noBins}) {
    const TurbineCurveBins curve = TurbinePowerCurveBins(blade, polar, WindOf(8.0), g);
    EXPECT_TRUE(curve.NeverTurns);
    EXPECT_EQ(curve.Notice, "Jeneratör durdurma hızına kadar hiçbir rüzgârda güç vermiyor (the "
                            "generator never delivers power at any wind up to the cut-out speed)");
    // The curve itself is returned with a notice, so it can still be shown, while the year's
    // energy refuses it with that same text as an error.
    EXPECT_EQ(test::ErrorText([&] { TurbineYearOf(curve, TurbineSite{}); }), curve.Notice);
  }
}

TEST(TurbineYearTest, RefusesValuesItCannotTake) {
  const auto site = [](SiteWind wind, double mean, double k) {
    TurbineSite s;
    s.Wind = wind;
    s.MeanWindSpeedMetresPerSecond = mean;
    s.WeibullShape = k;
    return s;
  };
  const std::string mean =
      "Ortalama rüzgâr hızı sıfırdan büyük olmalı (mean wind speed must be above 0)";
  const std::string shape = "Weibull k sıfırdan büyük olmalı (Weibull k must be above 0)";
  // NaN and infinity are refused with the text for values not above 0. A k of 0.001 is positive,
  // but Γ(1 + 1/k) is then Γ(1001), beyond a double's range, and the scale would come out as 0.
  const struct {
    TurbineSite Site;
    std::string Text;
  } cases[] = {
      {site(SiteWind::Rayleigh, 0.0, 2.0), mean},
      {site(SiteWind::Rayleigh, -3.0, 2.0), mean},
      {site(SiteWind::Weibull, std::nan(""), 2.0), mean},
      {site(SiteWind::Rayleigh, INFINITY, 2.0), mean},
      {site(SiteWind::Weibull, 5.0, 0.0), shape},
      {site(SiteWind::Weibull, 5.0, -1.0), shape},
      {site(SiteWind::Weibull, 5.0, INFINITY), shape},
      {site(SiteWind::Weibull, 5.0, 1e-3), "Weibull k çok küçük (Weibull k is too small)"},
      // Rayleigh's k is 2, whatever the shape holds.
      {site(SiteWind::Rayleigh, 5.0, std::nan("")), "no error"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(test::ErrorText([&] { SiteDistribution(c.Site); }), c.Text);

  const RotorBlade blade = ThreeBlades();
  const Polar polar = BuiltInPolar(kE387);
  Generator resistive = Resistive(0.05, 0.3, 1.4, 4.0);
  Generator battery = Battery(0.05, 0.3, 1.4, 12.0);
  Generator badBattery = Battery(0.05, 0.3, 1.4, 0.0);
  // Each row isolates one refusal. The 26 m/s row relies on Battery leaving the cut-out at its
  // default, which must lie below that speed.
  const struct {
    const Generator *G;
    double Wind;
    std::string Text;
  } matches[] = {
      {&resistive, 6.0,
       "Eşleştirme yalnız akü dolduran bir alternatör için yapılır (matching is for a "
       "battery-charging alternator only)"},
      {&badBattery, 6.0, "Akü gerilimi sıfırdan büyük olmalı (battery voltage must be above 0)"},
      {&battery, 0.0,
       "Eşleştirme rüzgâr hızı sıfırdan büyük olmalı (the matching wind speed must be above 0)"},
      {&battery, std::nan(""),
       "Eşleştirme rüzgâr hızı sıfırdan büyük olmalı (the matching wind speed must be above 0)"},
      {&battery, 26.0,
       "Eşleştirme rüzgâr hızı durdurma hızını aşıyor (the matching wind speed is above the "
       "cut-out speed)"},
  };
  for (const auto &c : matches)
    EXPECT_EQ(
        test::ErrorText([&] { MatchingVoltageConstant(blade, polar, WindOf(6.0), *c.G, c.Wind); }),
        c.Text);
  TurbineSearch bad;
  // Too few cells for a usable scan; the settings must be refused with an error before a best
  // point is looked for.
  bad.ScanCells = 3;
  EXPECT_EQ(test::ErrorText([&] { BestRotorPointOf(blade, polar, WindOf(6.0), {}, bad); }),
            "Tarama ayarları geçersiz (the scan settings are not valid)");
}

} // namespace
} // namespace esintar
