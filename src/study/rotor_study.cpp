/*
 * Turns one set of study inputs into rotor curves, a simple-model comparison, the rotor state at a
 * chosen λ and the yearly energy. A caller first asks for a refusal text; when that is empty,
 * StudyRotor fixes the blade and the polar in the result and fills the curves from them. The later
 * steps, picking another λ and the energy, read that stored blade and polar again but take wind,
 * pitch, air and options from the inputs, so both must describe the same study. Input that cannot
 * be computed is reported by throwing Error.
 */
#include "study/rotor_study.h"

#include "airfoil/own_polar.h"
#include "numbers/error.h"
#include "numbers/numbers.h"
#include "performance/performance.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

namespace esintar {

namespace {

constexpr double kPiValue = std::numbers::pi;
constexpr double kRadiansPerDegree = kPiValue / 180.0;
/// Revolutions per minute of an angular speed in rad/s, in the order the
/// window has always formed them.
double RpmOf(double radiansPerSecond) { return radiansPerSecond * 60 / (2 * kPiValue); }

// An own design whose polar list is empty counts as no own airfoil. StudyRotor would then look it
// up as a built-in model, which is why the refusal has to be asked first.
bool UsesOwnAirfoil(const RotorStudyInputs &inputs) {
  return inputs.ChosenModel == kOwnDesign && inputs.Own && !inputs.Own->Polars.empty();
}

OperatingPoint PointOf(const RotorStudyInputs &inputs) { return StudyOperatingPoint(inputs); }

/// Calls `work` with the polar that is set.
template <typename F> auto WithPolar(const StudyPolar &polar, F &&work) {
  // ByReynolds wins when it is set. `work` is instantiated for both polar types, and its two
  // results must share a common type for the conditional to compile.
  return polar.ByReynolds ? work(polar.ByReynolds) : work(polar.BuiltIn);
}

} // namespace

std::string RotorStudyRefusal(const RotorStudyInputs &inputs) {
  // The range test relies on the built-in models being numbered without a gap from kFlatPlate to
  // kSD2030.
  if (!UsesOwnAirfoil(inputs) && (inputs.ChosenModel < kFlatPlate || inputs.ChosenModel > kSD2030))
    return inputs.ChosenModel == kOwnDesign
               ? "\"Kendi kanat tasarımım\" için tablo yok: rotor analizi yerleşik bir kanat "
                 "profili ister (Düz Plaka, E387, FX63-137, SD 2030)."
               : "Kanat modeli seçilmedi: rotor analizi yerleşik bir kanat profili ister (Düz "
                 "Plaka, E387, FX63-137, SD 2030).";
  // The negated comparison refuses a NaN radius as well as zero and negative ones.
  if (inputs.DesignedModel == kNoModel || !(inputs.Design.Radius > 0))
    return "Önce \"Hesapla ve Göster\" ile bir kanat tasarlayın (design a blade first).";
  return {};
}

std::vector<double> SimpleModelPowerCoefficients(const RotorStudyInputs &inputs, double gamma,
                                                 const std::vector<double> &tipSpeedRatios) {
  const double radius = inputs.Design.Radius;
  const double wind = inputs.WindSpeedMps;
  // With ρ = 1.225, R = 1 m and V = 8 m/s this is about 985 W.
  const double windPower =
      0.5 * inputs.AirDensityKgPerM3 * kPiValue * radius * radius * wind * wind * wind;
  // This power is the divisor of every Cp below, so zero wind, NaN and overflow all stop here.
  if (!(windPower > 0) || !std::isfinite(windPower))
    throw Error(kOverflowText);
  SimpleModelNumbers numbers;
  numbers.Model = inputs.ChosenModel;
  numbers.Own = inputs.Design.Polar.Own;
  numbers.AxialSpeed = Store(Extended(wind) * gamma);
  numbers.YawAngle = 0.0;
  numbers.HalfAirDensity = static_cast<long double>(inputs.AirDensityKgPerM3) / 2;
  std::vector<double> omegas;
  omegas.reserve(tipSpeedRatios.size());
  for (double lambda : tipSpeedRatios) {
    const double omega = lambda * wind / radius; // rad/s
    if (!std::isfinite(omega))
      throw Error(kOverflowText);
    omegas.push_back(omega);
  }
  const std::vector<double> sums = SingleBladeSums(numbers, inputs.Design, omegas);
  std::vector<double> cp;
  cp.reserve(sums.size());
  // The sums are for one blade, hence the blade count. Their order is kept, so each Cp lines up
  // with its λ.
  for (double sum : sums)
    cp.push_back(Store(Extended(sum) * inputs.Design.BladeCount) / windPower);
  return cp;
}

RotorStudyResult StudyRotor(const RotorStudyInputs &inputs, double pickedTipSpeedRatio) {
  if (!(inputs.TipSpeedRatioFrom > 0) || !(inputs.TipSpeedRatioTo > inputs.TipSpeedRatioFrom))
    throw Error("λ aralığı: en az sıfırdan, en çok en azdan büyük olmalı (the λ range must be "
                "above 0 and increasing)");
  RotorStudyResult result;
  result.Blade = BladeOf(inputs.Design, inputs.HubRadiusM);
  if (UsesOwnAirfoil(inputs)) {
    // The result shares ownership of the polars, so later picks and the energy can use them
    // without building them again.
    result.UsedPolar.ByReynolds =
        SharedReynoldsPolars{std::make_shared<const ReynoldsPolars>(*inputs.Own)};
  } else {
    result.UsedPolar.BuiltIn = BuiltInPolar(inputs.ChosenModel);
  }
  const OperatingPoint point = PointOf(inputs);
  const RotorBlade &blade = result.Blade;
  const std::vector<double> lambdas =
      EvenlySpaced(inputs.TipSpeedRatioFrom, inputs.TipSpeedRatioTo, kStudyCurvePoints);
  WithPolar(result.UsedPolar, [&](const auto &polar) {
    result.Curve = CoefficientCurve(blade, polar, point, lambdas, inputs.Options);
    // Scaling the ends of the λ range makes both curves cover the same states: at V = 8 m/s and R
    // = 2 m one λ is 38.2 rpm, so λ 0.5 to 10 becomes 19.1 to 382 rpm.
    const double rpmPerLambda = RpmOf(inputs.WindSpeedMps / blade.TipRadius);
    result.SpeedCurve =
        SpeedCurve(blade, polar, point,
                   EvenlySpaced(inputs.TipSpeedRatioFrom * rpmPerLambda,
                                inputs.TipSpeedRatioTo * rpmPerLambda, kStudyCurvePoints),
                   inputs.Options);
    if (inputs.Design.TipSpeedRatio > 0) {
      OperatingPoint design = point;
      design.RotorSpeed = inputs.Design.TipSpeedRatio * point.WindSpeed / blade.TipRadius;
      result.MeanAxialFactorAtDesign =
          MeanAxialFactor(blade, AnalyseRotor(blade, polar, design, inputs.Options));
    }
    return 0;
  });
  if (inputs.Gamma) {
    // The simple model is only a comparison: its Error is kept as text and the rotor curves
    // survive. Without a Gamma both the values and the text stay empty.
    try {
      result.SimplePowerCoefficient = SimpleModelPowerCoefficients(inputs, *inputs.Gamma, lambdas);
    } catch (const Error &e) {
      result.SimplePowerCoefficient.clear();
      result.SimpleModelFailure = e.Text();
    }
  }
  double lambda = pickedTipSpeedRatio;
  // NaN also fails this test. For a range of 0.5 to 10, a pick of 12 falls back to a design λ of
  // 5; a design λ of 14 would then be clamped to 10.
  if (!(lambda >= inputs.TipSpeedRatioFrom && lambda <= inputs.TipSpeedRatioTo))
    lambda = inputs.Design.TipSpeedRatio;
  PickTipSpeedRatio(inputs, result, lambda);
  return result;
}

void PickTipSpeedRatio(const RotorStudyInputs &inputs, RotorStudyResult &result,
                       double tipSpeedRatio) {
  // std::clamp needs ordered bounds, which StudyRotor has checked; a direct caller must keep the
  // range increasing.
  const double lambda = std::clamp(tipSpeedRatio, inputs.TipSpeedRatioFrom, inputs.TipSpeedRatioTo);
  OperatingPoint point = PointOf(inputs);
  point.RotorSpeed = lambda * inputs.WindSpeedMps / result.Blade.TipRadius;
  result.Picked = WithPolar(result.UsedPolar, [&](const auto &polar) {
    return AnalyseRotor(result.Blade, polar, point, inputs.Options);
  });
  // Set only after the analysis has succeeded, so an Error leaves the former λ and rotor state
  // together.
  result.PickedTipSpeedRatio = lambda;
}

// Needs a result already filled by StudyRotor. The energy is returned, not stored in `result`.
EnergyResult StudyEnergy(const RotorStudyInputs &inputs, const RotorStudyResult &result) {
  const EnergyStudyInputs &e = inputs.Energy;
  EnergyInputs in;
  if (e.Rayleigh) {
    if (!(e.MeanSpeedMps > 0))
      throw Error("Ortalama rüzgâr hızı sıfırdan büyük olmalı (mean wind speed must be above 0)");
    in.Distribution = RayleighOf(e.MeanSpeedMps);
  } else {
    in.Distribution = {e.WeibullK, e.WeibullCMps};
  }
  in.CutInSpeed = e.CutInSpeedMps;
  in.CutOutSpeed = e.CutOutSpeedMps;
  in.ConstantTipSpeedRatio = e.ConstantTipSpeedRatio;
  // Only the setting of the chosen control mode is passed on; the other keeps its default.
  if (in.ConstantTipSpeedRatio)
    in.TipSpeedRatio = e.TipSpeedRatio;
  else
    in.RotorSpeedRpm = e.RotorSpeedRpm;
  in.RatedPower = e.RatedPowerW;
  const OperatingPoint point = PointOf(inputs);
  return WithPolar(result.UsedPolar, [&](const auto &polar) {
    return YearlyEnergy(result.Blade, polar, point, in, inputs.Options);
  });
}

OperatingPoint StudyOperatingPoint(const RotorStudyInputs &inputs) {
  OperatingPoint point;
  // RotorSpeed is left at its default; callers that analyse a single state set it on their own
  // copy.
  point.WindSpeed = inputs.WindSpeedMps;
  point.Pitch = inputs.PitchDegrees * kRadiansPerDegree;
  point.AirDensity = inputs.AirDensityKgPerM3;
  return point;
}

std::optional<BestPoint> BestPointOf(const RotorStudyInputs &inputs,
                                     const RotorStudyResult &result) {
  if (result.Curve.empty())
    return std::nullopt;
  // The best point is one of the curve's samples, with no interpolation between them; of equal
  // maxima the first is taken.
  const auto best =
      std::max_element(result.Curve.begin(), result.Curve.end(),
                       [](auto &a, auto &b) { return a.PowerCoefficient < b.PowerCoefficient; });
  return BestPoint{best->TipSpeedRatio,
                   RpmOf(best->TipSpeedRatio * inputs.WindSpeedMps / inputs.Design.Radius)};
}

} // namespace esintar
