#include "cli/rotor_run.h"

#include "airfoil/own_polar.h"
#include "export/csv.h"
#include "numbers/error.h"
#include "numbers/numbers.h"
#include "performance/performance.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

namespace esintar::cli {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kDegreesPerRadian = 180.0 / kPi;
/// The share of the rotor radius that the window's hub radius starts at.
constexpr double kHubShare = 0.1;

/// A number as the window writes it into a field: three significant digits.
std::string FieldText(double value) { return FormatGeneral(value, 1, 3); }

double Value(const RotorFieldTexts &fields, std::string_view name) {
  return ParseNumber(fields.find(name)->second).ToDouble();
}

bool Switch(const RotorFieldTexts &fields, std::string_view name) {
  return fields.find(name)->second == "true";
}

/// The window's texts at start for a design, before its curve is known.
RotorFieldTexts DefaultFields(const BladeDesign &design) {
  const std::string separator(1, DecimalSeparator());
  const double upper = 2 * design.TipSpeedRatio;
  RotorFieldTexts fields = {
      {"WindSpeedEdit", "8"},
      {"LambdaFromEdit", "0" + separator + "5"},
      {"LambdaToEdit", FieldText(upper > 0.5 ? upper : 10.0)},
      {"HubRadiusEdit",
       design.Radius > 0 ? FieldText(kHubShare * design.Radius) : "0" + separator + "1"},
      {"PitchEdit", "0"},
      {"DensityEdit", "1" + separator + "225"},
      {"TipLossCheck", "true"},
      {"HubLossCheck", "true"},
      {"WakeRotationCheck", "true"},
      {"BuhlCheck", "true"},
      {"RayleighRadio", "true"},
      {"WeibullRadio", "false"},
      {"MeanSpeedEdit", "5"},
      {"WeibullKEdit", "2"},
      {"WeibullCEdit", "5" + separator + "64"},
      {"CutInEdit", "3"},
      {"CutOutEdit", "25"},
      {"ConstantLambdaRadio", "true"},
      {"FixedSpeedRadio", "false"},
  };
  return fields;
}

/// Takes the texts of `from` over those of `into` for the names `into` has,
/// and the energy's λ and fixed speed, which have no default of their own;
/// a switch only when it is "true" or "false", as the window takes it.
void TakeOver(RotorFieldTexts &into, const RotorFieldTexts &from) {
  for (const auto &[name, text] : from) {
    const bool followsCurve = name == "EnergyLambdaEdit" || name == "FixedSpeedEdit";
    const auto known = into.find(name);
    if (known == into.end() && !followsCurve)
      continue;
    const bool isSwitch =
        known != into.end() && (known->second == "true" || known->second == "false");
    if (isSwitch && text != "true" && text != "false")
      continue;
    into[name] = text;
  }
}

const char *const kNotAnalysableOwn =
    "\"Kendi kanat tasarımım\" için tablo yok: rotor analizi yerleşik bir kanat profili ister "
    "(Düz Plaka, E387, FX63-137, SD 2030).";
const char *const kNoModelChosen = "Kanat modeli seçilmedi: rotor analizi yerleşik bir kanat "
                                   "profili ister (Düz Plaka, E387, FX63-137, SD 2030).";
const char *const kNoDesignYet =
    "Önce \"Hesapla ve Göster\" ile bir kanat tasarlayın (design a blade first).";

/// The simple model's power over the wind's power at the sweep's speeds,
/// over the λ range of the study.
void SimpleCurve(const DesignDocument &document, RotorStudy &study) {
  const BladeDesign &design = document.Design;
  const double windSpeed = study.Point.WindSpeed;
  try {
    const double rpmAtTop = study.LambdaTo * windSpeed / design.Radius * 60 / (2 * kPi);
    const double windPower =
        0.5 * 1.225 * kPi * design.Radius * design.Radius * std::pow(windSpeed, 3);
    if (!std::isfinite(rpmAtTop) || !(windPower > 0) || !std::isfinite(windPower))
      throw Error(kOverflowText);
    SweepFields fields;
    fields.Model = study.Model;
    fields.Own = design.Polar.Own;
    fields.MaxSpeed = NumberText(rpmAtTop);
    fields.WindSpeed = NumberText(windSpeed);
    fields.Gamma = document.Fields.at("Edit13");
    fields.Yaw = "0";
    fields.BladeCount = IntegerText(design.BladeCount);
    const SweepResult sweep = RunSweep(fields, design);
    for (int i = 1; i <= kSpeeds; ++i) {
      const double lambda = study.LambdaTo * i / kSpeeds;
      if (lambda >= study.LambdaFrom)
        study.SimpleCurve.emplace_back(lambda,
                                       sweep.Power[static_cast<std::size_t>(i)] / windPower);
    }
  } catch (const Error &e) {
    study.SimpleCurve.clear();
    study.SimpleCurveError = e.Text();
  }
}

} // namespace

RotorFieldTexts RotorFieldsOf(const DesignDocument &document, const RotorFieldTexts &overrides) {
  RotorFieldTexts fields = DefaultFields(document.Design);
  if (document.RotorFields)
    TakeOver(fields, *document.RotorFields);
  TakeOver(fields, overrides);
  return fields;
}

RotorStudy RunRotorStudy(const DesignDocument &document, const RotorFieldTexts &overrides) {
  const AirfoilModel model = document.Model;
  const OwnAirfoil *own = document.Airfoil ? &*document.Airfoil : nullptr;
  const bool byReynolds = model == kOwnDesign && own != nullptr && !own->Polars.empty();
  if (!byReynolds && (model < kFlatPlate || model > kSD2030))
    throw Error(model == kOwnDesign ? kNotAnalysableOwn : kNoModelChosen);
  if (document.DesignedModel == kNoModel || !(document.Design.Radius > 0))
    throw Error(kNoDesignYet);

  RotorStudy study;
  study.Model = model;
  study.Fields = RotorFieldsOf(document, overrides);
  const RotorFieldTexts &f = study.Fields;
  study.Point.WindSpeed = Value(f, "WindSpeedEdit");
  study.LambdaFrom = Value(f, "LambdaFromEdit");
  study.LambdaTo = Value(f, "LambdaToEdit");
  const double hubRadius = Value(f, "HubRadiusEdit");
  const double pitchDegrees = Value(f, "PitchEdit");
  study.Point.AirDensity = Value(f, "DensityEdit");
  if (!(study.LambdaFrom > 0) || !(study.LambdaTo > study.LambdaFrom))
    throw Error("λ aralığı: en az sıfırdan, en çok en azdan büyük olmalı (the λ range must be "
                "above 0 and increasing)");
  study.Options.TipLoss = Switch(f, "TipLossCheck");
  study.Options.HubLoss = Switch(f, "HubLossCheck");
  study.Options.WakeRotation = Switch(f, "WakeRotationCheck");
  study.Options.HighInductionCorrection = Switch(f, "BuhlCheck");
  study.Point.Pitch = pitchDegrees / kDegreesPerRadian;
  study.Blade = BladeOf(document.Design, hubRadius);

  Polar polar;
  ReynoldsDependentPolar reynoldsPolar;
  if (byReynolds) {
    auto polars = std::make_shared<const ReynoldsPolars>(*own);
    reynoldsPolar = [polars](double alpha, double reynolds) { return polars->At(alpha, reynolds); };
  } else {
    polar = BuiltInPolar(model);
  }
  const auto withPolar = [&](const auto &work) {
    return byReynolds ? work(reynoldsPolar) : work(polar);
  };

  const RotorBlade &blade = study.Blade;
  withPolar([&](const auto &used) {
    study.Curve = CoefficientCurve(
        blade, used, study.Point, EvenlySpaced(study.LambdaFrom, study.LambdaTo, kRotorCurvePoints),
        study.Options);
    const double rpmPerLambda = study.Point.WindSpeed / blade.TipRadius * 60 / (2 * kPi);
    study.SpeedCurve = SpeedCurve(blade, used, study.Point,
                                  EvenlySpaced(study.LambdaFrom * rpmPerLambda,
                                               study.LambdaTo * rpmPerLambda, kRotorCurvePoints),
                                  study.Options);
    if (document.Design.TipSpeedRatio > 0) {
      OperatingPoint design = study.Point;
      design.RotorSpeed = document.Design.TipSpeedRatio * study.Point.WindSpeed / blade.TipRadius;
      study.MeanAxialFactor =
          MeanAxialFactor(blade, AnalyseRotor(blade, used, design, study.Options));
    }
    return 0;
  });
  study.Peak = *std::max_element(study.Curve.begin(), study.Curve.end(), [](auto &a, auto &b) {
    return a.PowerCoefficient < b.PowerCoefficient;
  });
  SimpleCurve(document, study);

  // A variable-speed rotor runs at its best λ, a fixed-speed one at the speed
  // of that λ in the study's wind, unless a text says otherwise.
  study.Fields.try_emplace("EnergyLambdaEdit", FieldText(study.Peak.TipSpeedRatio));
  study.Fields.try_emplace("FixedSpeedEdit",
                           FieldText(study.Peak.TipSpeedRatio * study.Point.WindSpeed /
                                     document.Design.Radius * 60 / (2 * kPi)));
  EnergyInputs in;
  const bool rayleigh = Switch(f, "RayleighRadio");
  if (rayleigh)
    in.Distribution = RayleighOf(Value(f, "MeanSpeedEdit"));
  else
    in.Distribution = {Value(f, "WeibullKEdit"), Value(f, "WeibullCEdit")};
  in.CutInSpeed = Value(f, "CutInEdit");
  in.CutOutSpeed = Value(f, "CutOutEdit");
  in.ConstantTipSpeedRatio = Switch(f, "ConstantLambdaRadio");
  if (in.ConstantTipSpeedRatio)
    in.TipSpeedRatio = Value(f, "EnergyLambdaEdit");
  else
    in.RotorSpeed = Value(f, "FixedSpeedEdit");
  if (rayleigh && !(in.Distribution.Scale > 0))
    throw Error("Ortalama rüzgâr hızı sıfırdan büyük olmalı (mean wind speed must be above 0)");
  OperatingPoint energyPoint;
  energyPoint.Pitch = study.Point.Pitch;
  energyPoint.AirDensity = study.Point.AirDensity;
  study.Energy = withPolar(
      [&](const auto &used) { return YearlyEnergy(blade, used, energyPoint, in, study.Options); });
  return study;
}

std::string RotorCurvesCsv(const RotorStudy &study, char decimalSeparator) {
  std::vector<CsvColumn> columns{{"λ", {}},
                                 {"Cp BEM", {}},
                                 {"Ct BEM", {}},
                                 {"λ basit model", {}},
                                 {"Cp basit model", {}},
                                 {"devir (/dakika)", {}},
                                 {"güç P (W)", {}},
                                 {"tork Q (N·m)", {}}};
  for (const CoefficientPoint &p : study.Curve) {
    columns[0].Values.push_back(p.TipSpeedRatio);
    columns[1].Values.push_back(p.PowerCoefficient);
    columns[2].Values.push_back(p.ThrustCoefficient);
  }
  for (const auto &[lambda, cp] : study.SimpleCurve) {
    columns[3].Values.push_back(lambda);
    columns[4].Values.push_back(cp);
  }
  for (const SpeedPoint &p : study.SpeedCurve) {
    columns[5].Values.push_back(p.RotorSpeed);
    columns[6].Values.push_back(p.Power);
    columns[7].Values.push_back(p.Torque);
  }
  return ColumnsCsv(columns, decimalSeparator);
}

std::string EnergyCurveCsv(const RotorStudy &study, char decimalSeparator) {
  return ColumnsCsv(
      {{"rüzgâr hızı V (m/s)", study.Energy.WindSpeeds}, {"P (W)", study.Energy.Power}},
      decimalSeparator);
}

} // namespace esintar::cli
