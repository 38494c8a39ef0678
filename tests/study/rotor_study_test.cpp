// The rotor study without a window: the simple model from numbers against
// the sweep it stands beside, the study's refusals and its picked λ, the
// yearly energy under a generator's rated power, and the window's settings
// as the design file keeps them.

#include "numbers/numbers.h"
#include "performance/performance.h"
#include "study/rotor_settings.h"
#include "study/rotor_study.h"
#include "support/error_text.h"
#include "support/reference_design.h"
#include "support/separator_scope.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace esintar {
namespace {

using test::ErrorText;
using test::Reference;
using test::SeparatorScope;

RotorStudyInputs WorkedInputs(const BladeDesign &design) {
  RotorStudyInputs in;
  in.Design = design;
  in.DesignedModel = kE387;
  in.ChosenModel = kE387;
  in.Gamma = 0.25;
  in.TipSpeedRatioTo = 10;
  return in;
}

// The simple model computed from numbers gives the sweep's power at the
// sweep's own rotor speeds. The sweep's ½ρ is the extended 0.6125, the
// study's half the double nearest 1.225 (the window's field), so the two
// part in the last bits of terms that cancel: a millionth of a milliwatt
// here, where a wrong speed, Gamma or blade count is watts.
TEST(RotorStudy, SimpleModelIsTheSweepsPowerOverTheWindsPower) {
  const SeparatorScope comma(',');
  const Reference reference;
  SweepFields fields = test::DefaultSweep();
  fields.BladeCount = "6";
  const SweepResult sweep = RunSweep(fields, reference.Design);
  const double maxOmega = Store(ParseNumber(fields.MaxSpeed) / 60 * 2 * kPi);
  std::vector<double> lambdas;
  for (int i = 1; i <= kSpeeds; ++i)
    lambdas.push_back(Store(Extended(i) * maxOmega / 100) / 8); // R = 1 m, V = 8 m/s
  const RotorStudyInputs in = WorkedInputs(reference.Design);
  const std::vector<double> cp = SimpleModelPowerCoefficients(in, 0.25, lambdas);
  const double windPower = 0.5 * 1.225 * std::numbers::pi * 512;
  ASSERT_EQ(cp.size(), std::size_t(kSpeeds));
  for (std::size_t i = 1; i <= kSpeeds; ++i)
    EXPECT_NEAR(cp[i - 1] * windPower, sweep.Power[i], 1e-12 * windPower) << "speed " << i;
  // The window's own density enters the power and the wind's power alike.
  RotorStudyInputs thin = in;
  thin.AirDensityKgPerM3 = 0.9;
  const std::vector<double> thinCp = SimpleModelPowerCoefficients(thin, 0.25, lambdas);
  for (std::size_t i = 0; i < cp.size(); ++i)
    EXPECT_NEAR(thinCp[i], cp[i], 1e-14);
}

TEST(RotorStudy, RefusesWhatItCannotAnalyse) {
  const SeparatorScope comma(',');
  const Reference reference;
  const struct {
    int Designed, Chosen;
    bool HasDesign;
    const char *Text;
  } cases[] = {
      {kE387, kNoModel, true,
       "Kanat modeli seçilmedi: rotor analizi yerleşik bir kanat profili ister (Düz Plaka, E387, "
       "FX63-137, SD 2030)."},
      {kE387, kOwnDesign, true,
       "\"Kendi kanat tasarımım\" için tablo yok: rotor analizi yerleşik bir kanat profili ister "
       "(Düz Plaka, E387, FX63-137, SD 2030)."},
      {kNoModel, kE387, false,
       "Önce \"Hesapla ve Göster\" ile bir kanat tasarlayın (design a blade first)."},
      {kE387, kE387, true, ""},
  };
  for (const auto &c : cases) {
    RotorStudyInputs in = WorkedInputs(c.HasDesign ? reference.Design : BladeDesign{});
    in.DesignedModel = c.Designed;
    in.ChosenModel = c.Chosen;
    EXPECT_EQ(RotorStudyRefusal(in), c.Text);
  }
}

// The picked λ is held in the range; one outside it (none yet) is the
// design λ. The result is the rotor layer's at that λ.
TEST(RotorStudy, PicksInsideTheRange) {
  const SeparatorScope comma(',');
  const Reference reference;
  const RotorStudyInputs in = WorkedInputs(reference.Design);
  const struct { double Asked, Picked; } cases[] = {{-1, 5}, {20, 5}, {2.5, 2.5}, {0.5, 0.5}};
  for (const auto &c : cases)
    EXPECT_EQ(StudyRotor(in, c.Asked).PickedTipSpeedRatio, c.Picked) << c.Asked;
  RotorStudyResult result = StudyRotor(in, 2.5);
  PickTipSpeedRatio(in, result, 30);
  EXPECT_EQ(result.PickedTipSpeedRatio, 10.0);
  OperatingPoint point;
  point.RotorSpeed = 10 * 8.0;
  EXPECT_EQ(
      result.Picked.PowerCoefficient,
      AnalyseRotor(BladeOf(reference.Design, 0.1), BuiltInPolar(kE387), point).PowerCoefficient);
  EXPECT_EQ(result.SimplePowerCoefficient.size(), result.Curve.size());
}

// A rated power caps what the generator takes; the capacity factor is
// measured against it. Above the peak it changes nothing.
TEST(RotorStudy, RatedPowerCapsTheYearlyEnergy) {
  const SeparatorScope comma(',');
  const Reference reference;
  RotorStudyInputs in = WorkedInputs(reference.Design);
  const RotorStudyResult result = StudyRotor(in, -1);
  in.Energy.TipSpeedRatio = BestPointOf(in, result)->TipSpeedRatio;
  const EnergyResult free = StudyEnergy(in, result);
  ASSERT_GT(free.PeakPower, 0);
  in.Energy.RatedPowerW = 2 * free.PeakPower;
  const EnergyResult above = StudyEnergy(in, result);
  EXPECT_EQ(above.EnergyPerYear, free.EnergyPerYear);
  EXPECT_EQ(above.CapacityFactor, free.CapacityFactor / 2);
  in.Energy.RatedPowerW = free.PeakPower / 4;
  const EnergyResult capped = StudyEnergy(in, result);
  EXPECT_EQ(capped.PeakPower, free.PeakPower / 4);
  EXPECT_LT(capped.EnergyPerYear, free.EnergyPerYear);
  for (std::size_t i = 0; i < capped.Power.size(); ++i) {
    EXPECT_EQ(capped.Power[i], free.Power[i]);
    EXPECT_EQ(capped.DeliveredPower[i], std::min(std::max(free.Power[i], 0.0), free.PeakPower / 4));
  }
  // The mean delivered power over the rating.
  EXPECT_DOUBLE_EQ(capped.CapacityFactor,
                   capped.EnergyPerYear * 1000 / 8760 / (free.PeakPower / 4));

  const struct {
    double Rated;
    const char *Text;
  } errors[] = {
      {0, "Anma gücü sıfırdan büyük olmalı (rated power must be above 0)"},
      {-5, "Anma gücü sıfırdan büyük olmalı (rated power must be above 0)"},
      {std::numeric_limits<double>::quiet_NaN(),
       "Anma gücü (rated power) sonlu bir sayı olmalı (must be a finite number)"},
  };
  for (const auto &e : errors) {
    in.Energy.RatedPowerW = e.Rated;
    EXPECT_EQ(ErrorText([&] { StudyEnergy(in, result); }), e.Text) << e.Rated;
  }
}

// The settings under the names the first design file format gave them:
// every setting goes and comes back, a radio's partner sets its switch, and
// unknown or ill-formed entries are left out.
TEST(RotorSettings, TravelUnderTheFirstFormatsNames) {
  RotorWindowSettings s;
  s.WindSpeedMps = "9,5";
  s.TipLoss = false;
  s.Rayleigh = false;
  s.ConstantTipSpeedRatio = true;
  s.EnergyTipSpeedRatio = "4";
  s.RatedPowerW = "";
  const auto fields = FieldsOfRotorSettings(s);
  const std::map<std::string, std::string, std::less<>> expected{
      {"WindSpeedEdit", "9,5"},  {"TipLossCheck", "false"},       {"RayleighRadio", "false"},
      {"WeibullRadio", "true"},  {"ConstantLambdaRadio", "true"}, {"FixedSpeedRadio", "false"},
      {"EnergyLambdaEdit", "4"}, {"RatedPowerEdit", ""}};
  EXPECT_EQ(fields, expected);
  const RotorWindowSettings back = RotorSettingsOfFields(fields);
  EXPECT_EQ(FieldsOfRotorSettings(back), expected);

  const RotorWindowSettings old =
      RotorSettingsOfFields({{"WeibullRadio", "true"}, {"BuhlCheck", "yes"}, {"Edit99", "1"}});
  EXPECT_EQ(old.Rayleigh, false);
  EXPECT_FALSE(old.HighInductionCorrection.has_value());
  EXPECT_EQ(FieldsOfRotorSettings(old).size(), std::size_t(2));
}

} // namespace
} // namespace esintar
