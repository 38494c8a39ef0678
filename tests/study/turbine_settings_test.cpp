// The turbine page's settings read as numbers: only the texts the chosen
// load and site use, in the order the page shows them, an empty rated power
// as none, and the first text or value it cannot take named.

#include "numbers/numbers.h"
#include "study/turbine_study.h"
#include "support/error_text.h"
#include "support/separator_scope.h"

#include <gtest/gtest.h>

namespace esintar {
namespace {

TEST(TurbineSettings, ReadAsNumbers) {
  const test::SeparatorScope comma(',');
  TurbineSettings s;
  s.Load = GeneratorLoad::Battery;
  s.VoltageConstantVoltsPerRpm = "0,04";
  s.PhaseResistanceOhms = "0,5";
  s.RectifierDropVolts = "1,2";
  s.OtherEfficiency = "0,85";
  s.BatteryVoltageVolts = "24";
  s.LoadResistanceOhms = "ohm";    // not the battery's: not read
  s.DriveTipSpeedRatio = "lambda"; // nor this
  s.RatedPowerWatts = " ";
  s.CutOutWindSpeedMps = "20";
  s.Rayleigh = true;
  s.MeanWindSpeedMps = "5,5";
  s.WeibullShape = "k"; // Rayleigh: not read
  s.MatchingWindSpeedMps = "7";
  const TurbineInputs in = ReadTurbineSettings(s);
  EXPECT_EQ(in.Machine.Load, GeneratorLoad::Battery);
  EXPECT_EQ(in.Machine.VoltageConstantVoltsPerRpm, 0.04);
  EXPECT_EQ(in.Machine.PhaseResistanceOhms, 0.5);
  EXPECT_EQ(in.Machine.RectifierDropVolts, 1.2);
  EXPECT_EQ(in.Machine.OtherEfficiency, 0.85);
  EXPECT_EQ(in.Machine.BatteryVoltageVolts, 24.0);
  EXPECT_EQ(in.Machine.RatedPowerWatts, 0.0);
  EXPECT_EQ(in.Machine.CutOutWindSpeedMetresPerSecond, 20.0);
  EXPECT_EQ(in.Site.Wind, SiteWind::Rayleigh);
  EXPECT_EQ(in.Site.MeanWindSpeedMetresPerSecond, 5.5);
  EXPECT_EQ(in.MatchingWindSpeedMps, 7.0);

  TurbineSettings drive = s;
  drive.Load = GeneratorLoad::IdealDrive;
  drive.VoltageConstantVoltsPerRpm = "V/rpm"; // the drive has no alternator
  drive.DriveTipSpeedRatio = "6,5";
  drive.MatchingWindSpeedMps = "-";
  drive.RatedPowerWatts = "500";
  drive.Rayleigh = false;
  drive.WeibullShape = "1,8";
  const TurbineInputs driven = ReadTurbineSettings(drive);
  EXPECT_EQ(driven.Machine.DriveTipSpeedRatio, 6.5);
  EXPECT_EQ(driven.Machine.RatedPowerWatts, 500.0);
  EXPECT_EQ(driven.Site.Wind, SiteWind::Weibull);
  EXPECT_EQ(driven.Site.WeibullShape, 1.8);

  const auto with = [&](auto change) {
    TurbineSettings bad = s;
    change(bad);
    return test::ErrorText([&] { (void)ReadTurbineSettings(bad); });
  };
  EXPECT_EQ(with([](TurbineSettings &b) { b.VoltageConstantVoltsPerRpm = "0"; }),
            "Gerilim sabiti sıfırdan büyük olmalı (voltage constant must be above 0)");
  EXPECT_EQ(with([](TurbineSettings &b) { b.BatteryVoltageVolts = "-12"; }),
            "Akü gerilimi sıfırdan büyük olmalı (battery voltage must be above 0)");
  EXPECT_EQ(with([](TurbineSettings &b) { b.RatedPowerWatts = "-1"; }),
            "Anma gücü negatif olamaz (rated power must not be negative)");
  EXPECT_EQ(with([](TurbineSettings &b) { b.MeanWindSpeedMps = "0"; }),
            "Ortalama rüzgâr hızı sıfırdan büyük olmalı (mean wind speed must be above 0)");
  // A text that is no number: the program's words for it, the first shown field first.
  std::string notANumber;
  try {
    ParseNumber("12 V");
  } catch (const Error &e) {
    notANumber = e.Text();
  }
  EXPECT_EQ(with([](TurbineSettings &b) {
              b.BatteryVoltageVolts = "12 V";
              b.MeanWindSpeedMps = "";
            }),
            notANumber);
}

} // namespace
} // namespace esintar
