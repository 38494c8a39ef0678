// The turbine: the alternator against a hand calculation, the operating
// point of a resistive load where the torques meet, the ideal drive against
// the rotor's own Cp, the battery's cut-in against its closed form, the
// states at the ends of the wind range, and the inputs refused.

#include "study/turbine.h"
#include "support/error_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <numbers>
#include <string>

namespace esintar {
namespace {

constexpr double kRadiansPerSecondPerRpm = 2.0 * std::numbers::pi / 60.0;

/// Glauert's optimum rotor for λ = 6 (Manwell et al. 3.8) of three E387
/// blades at 6° of attack, radius 1 m, hub at a tenth of it, 40 stations: the
/// chord and blade angle that give each annulus its optimum inflow angle.
RotorBlade ThreeBlades() {
  constexpr double kLambda = 6.0, kAttackDegrees = 6.0;
  constexpr int kCount = 40;
  RotorBlade blade;
  blade.BladeCount = 3;
  blade.TipRadius = 1.0;
  blade.HubRadius = 0.1;
  const double lift = LiftCoefficient(kE387, kAttackDegrees);
  for (int i = 0; i < kCount; ++i) {
    const double r = 0.1 + 0.9 * i / (kCount - 1);
    const double phi = 2.0 / 3.0 * std::atan(1.0 / (kLambda * r));
    blade.Radius.push_back(r);
    blade.Chord.push_back(8.0 * std::numbers::pi * r * (1.0 - std::cos(phi)) /
                          (blade.BladeCount * lift));
    blade.BladeAngle.push_back(phi - kAttackDegrees * std::numbers::pi / 180.0);
  }
  return blade;
}

Generator Battery(double voltsPerRpm, double ohms, double drop, double volts) {
  Generator g;
  g.Load = GeneratorLoad::Battery;
  g.VoltageConstantVoltsPerRpm = voltsPerRpm;
  g.PhaseResistanceOhms = ohms;
  g.RectifierDropVolts = drop;
  g.BatteryVoltageVolts = volts;
  return g;
}

Generator Resistive(double voltsPerRpm, double ohms, double drop, double loadOhms) {
  Generator g;
  g.Load = GeneratorLoad::Resistance;
  g.VoltageConstantVoltsPerRpm = voltsPerRpm;
  g.PhaseResistanceOhms = ohms;
  g.RectifierDropVolts = drop;
  g.LoadResistanceOhms = loadOhms;
  return g;
}

OperatingPoint WindOf(double speed) {
  OperatingPoint p;
  p.WindSpeed = speed;
  return p;
}

TEST(AlternatorTest, CurrentPowerAndTorqueAsByHand) {
  // I = (E − drop − battery) / 2R or (E − drop) / (2R + load), the power
  // into the load, and the torque k·60/(2π)·I/η, worked out by hand.
  Generator highEfficiency = Battery(0.08, 0.5, 0.0, 24.0);
  highEfficiency.OtherEfficiency = 1.0;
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
    ASSERT_EQ(t.Status, TurbineStatus::Running);
    EXPECT_GE(t.Crossings, 1);
    // By hand at the speed found: the circuit's current, the load's power,
    // and the torque the generator asks, which the rotor gives.
    const double current =
        (c.G.VoltageConstantVoltsPerRpm * t.RotorSpeedRpm - c.G.RectifierDropVolts) /
        (2.0 * c.G.PhaseResistanceOhms + c.G.LoadResistanceOhms);
    EXPECT_DOUBLE_EQ(t.CurrentAmperes, current);
    EXPECT_DOUBLE_EQ(t.ElectricalPowerWatts, current * current * c.G.LoadResistanceOhms);
    const double generatorTorque =
        c.G.VoltageConstantVoltsPerRpm / kRadiansPerSecondPerRpm * current / c.G.OtherEfficiency;
    EXPECT_NEAR(t.RotorTorqueNewtonMetres, generatorTorque, 1e-9 * generatorTorque);
    const double omega = t.RotorSpeedRpm * kRadiansPerSecondPerRpm;
    EXPECT_DOUBLE_EQ(t.TipSpeedRatio, omega * blade.TipRadius / c.Wind);
    EXPECT_DOUBLE_EQ(t.RotorPowerWatts, t.RotorTorqueNewtonMetres * omega);
    EXPECT_DOUBLE_EQ(t.GeneratorEfficiency, t.ElectricalPowerWatts / t.RotorPowerWatts);
    EXPECT_LT(t.GeneratorEfficiency, c.G.OtherEfficiency);
  }
}

TEST(OperatingPointTest, IdealDriveGivesTheRotorsCpAtItsRatio) {
  const RotorBlade blade = ThreeBlades();
  const Polar polar = BuiltInPolar(kE387);
  for (double lambda : {3.0, 5.0, 7.5}) {
    SCOPED_TRACE(lambda);
    Generator g;
    g.Load = GeneratorLoad::IdealDrive;
    g.DriveTipSpeedRatio = lambda;
    OperatingPoint p = WindOf(7.0);
    const TurbinePoint t = OperatingPointOf(blade, polar, p, g);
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
  ASSERT_EQ(idle.Status, TurbineStatus::BelowCutIn);
  EXPECT_EQ(idle.CurrentAmperes, 0.0);
  EXPECT_EQ(idle.ElectricalPowerWatts, 0.0);
  const double freeRatio = idle.TipSpeedRatio;
  for (const Generator &g : {Battery(0.05, 0.3, 1.4, 12.0), Battery(0.1, 0.6, 2.0, 24.0),
                             Battery(0.04, 0.2, 0.0, 12.0)}) {
    SCOPED_TRACE(g.BatteryVoltageVolts);
    const double cutInRpm =
        (g.BatteryVoltageVolts + g.RectifierDropVolts) / g.VoltageConstantVoltsPerRpm;
    EXPECT_EQ(CutInRotorSpeedRpm(g), cutInRpm);
    // The free-running rotor reaches that speed at V = Ω R / λ.
    const double cutInWind = cutInRpm * kRadiansPerSecondPerRpm * blade.TipRadius / freeRatio;
    const TurbinePoint below = OperatingPointOf(blade, polar, WindOf(0.98 * cutInWind), g);
    EXPECT_EQ(below.Status, TurbineStatus::BelowCutIn);
    EXPECT_EQ(below.ElectricalPowerWatts, 0.0);
    const TurbinePoint above = OperatingPointOf(blade, polar, WindOf(1.02 * cutInWind), g);
    EXPECT_EQ(above.Status, TurbineStatus::Running);
    EXPECT_GT(above.CurrentAmperes, 0.0);
    EXPECT_GT(above.RotorSpeedRpm, cutInRpm);
  }
}

TEST(OperatingPointTest, StoppedAboveCutOutRunawayBeyondTheScanLimitedAtRatedPower) {
  const RotorBlade blade = ThreeBlades();
  const Polar polar = BuiltInPolar(kE387);
  Generator g = Battery(0.05, 0.3, 1.4, 12.0);
  g.CutOutWindSpeedMetresPerSecond = 15.0;
  EXPECT_EQ(OperatingPointOf(blade, polar, WindOf(15.5), g).Status, TurbineStatus::CutOut);
  TurbineSearch shortScan;
  shortScan.HighestTipSpeedRatio = 2.0;
  EXPECT_EQ(OperatingPointOf(blade, polar, WindOf(3.0), g, {}, shortScan).Status,
            TurbineStatus::Runaway);
  const TurbinePoint free = OperatingPointOf(blade, polar, WindOf(10.0), g);
  ASSERT_EQ(free.Status, TurbineStatus::Running);
  g.RatedPowerWatts = 0.5 * free.ElectricalPowerWatts;
  const TurbinePoint limited = OperatingPointOf(blade, polar, WindOf(10.0), g);
  EXPECT_TRUE(limited.PowerLimited);
  EXPECT_EQ(limited.ElectricalPowerWatts, g.RatedPowerWatts);
  EXPECT_EQ(limited.RotorSpeedRpm, free.RotorSpeedRpm);
}

TEST(GeneratorTest, RefusesValuesItCannotTake) {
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
  };
  const RotorBlade blade = ThreeBlades();
  const Polar polar = BuiltInPolar(kE387);
  for (const auto &c : cases) {
    EXPECT_EQ(test::ErrorText([&] { CheckGenerator(c.G); }), c.Text);
    EXPECT_EQ(test::ErrorText([&] { OperatingPointOf(blade, polar, WindOf(6.0), c.G); }), c.Text);
  }
  // The ideal drive has no alternator: its unused constants are not checked.
  Generator drive = with([](Generator &g) { g.VoltageConstantVoltsPerRpm = 0.0; });
  drive.Load = GeneratorLoad::IdealDrive;
  EXPECT_EQ(test::ErrorText([&] { CheckGenerator(drive); }), "no error");
}

} // namespace
} // namespace esintar
