// The turbine page's settings by meaning, as a design file keeps them: every
// setting goes and comes back under its name, and a name or a choice the
// page does not know is left out.

#include "study/turbine_settings.h"

#include <gtest/gtest.h>

namespace esintar {
namespace {

using Texts = std::map<std::string, std::string, std::less<>>;

TEST(TurbineSettings, TravelByMeaning) {
  TurbineSettings s;
  s.Load = GeneratorLoad::IdealDrive;
  s.VoltageConstantVoltsPerRpm = "0,05";
  s.PhaseResistanceOhms = "0,3";
  s.RectifierDropVolts = "1,4";
  s.OtherEfficiency = "0,9";
  s.BatteryVoltageVolts = "24";
  s.LoadResistanceOhms = "4";
  s.DriveTipSpeedRatio = "6,5";
  s.RatedPowerWatts = "";
  s.CutOutWindSpeedMps = "20";
  s.Rayleigh = false;
  s.MeanWindSpeedMps = "5,5";
  s.WeibullShape = "1,8";
  s.MatchingWindSpeedMps = "6";
  const Texts texts = TextsOfTurbineSettings(s);
  EXPECT_EQ(texts, (Texts{{"load", "idealDrive"},
                          {"voltageConstant", "0,05"},
                          {"phaseResistance", "0,3"},
                          {"rectifierDrop", "1,4"},
                          {"efficiency", "0,9"},
                          {"batteryVoltage", "24"},
                          {"loadResistance", "4"},
                          {"driveTipSpeedRatio", "6,5"},
                          {"ratedPower", ""},
                          {"cutOutSpeed", "20"},
                          {"site", "weibull"},
                          {"meanWindSpeed", "5,5"},
                          {"weibullK", "1,8"},
                          {"matchingWindSpeed", "6"}}));
  EXPECT_EQ(TurbineSettingsOfTexts(texts), s);

  const struct Case {
    Texts texts;
    std::optional<GeneratorLoad> load;
    std::optional<bool> rayleigh;
  } cases[] = {
      {{{"load", "battery"}, {"site", "rayleigh"}}, GeneratorLoad::Battery, true},
      {{{"load", "resistance"}}, GeneratorLoad::Resistance, std::nullopt},
      {{{"load", "Battery"}, {"site", "gauss"}, {"gelecek", "1"}}, std::nullopt, std::nullopt},
  };
  for (const Case &c : cases) {
    const TurbineSettings read = TurbineSettingsOfTexts(c.texts);
    EXPECT_EQ(read.Load, c.load);
    EXPECT_EQ(read.Rayleigh, c.rayleigh);
    EXPECT_FALSE(read.VoltageConstantVoltsPerRpm.has_value());
  }
  EXPECT_TRUE(TextsOfTurbineSettings({}).empty());
}

} // namespace
} // namespace esintar
