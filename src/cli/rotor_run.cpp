#include "cli/rotor_run.h"

#include "export/csv.h"
#include "numbers/error.h"
#include "numbers/numbers.h"
#include "study/rotor_settings.h"

#include <algorithm>

namespace esintar::cli {

namespace {

/// The share of the rotor radius that the window's hub radius starts at.
constexpr double kHubShare = 0.1;

/// A number as the window writes it into a field: three significant digits.
std::string FieldText(double value) { return FormatGeneral(value, 1, 3); }

double Value(const std::optional<std::string> &text) { return ParseNumber(*text).ToDouble(); }

/// The window's settings at start for a design, before its curve is known.
RotorFieldTexts DefaultFields(const BladeDesign &design) {
  const std::string separator(1, DecimalSeparator());
  const double upper = 2 * design.TipSpeedRatio;
  return {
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
      {"MeanSpeedEdit", "5"},
      {"WeibullKEdit", "2"},
      {"WeibullCEdit", "5" + separator + "64"},
      {"CutInEdit", "3"},
      {"CutOutEdit", "25"},
      {"ConstantLambdaRadio", "true"},
      {"RatedPowerEdit", ""},
  };
}

/// The settings of `from` over those of `into`, read as the study's table of
/// settings reads a design file's: names it does not know left out, a
/// switch that is neither "true" nor "false" left as it was.
void TakeOver(RotorFieldTexts &into, const RotorFieldTexts &from) {
  for (auto &[name, text] : FieldsOfRotorSettings(RotorSettingsOfFields(from)))
    into[name] = text;
}

} // namespace

RotorFieldTexts RotorFieldsOf(const DesignDocument &document, const RotorFieldTexts &overrides) {
  RotorFieldTexts fields = DefaultFields(document.Design);
  if (document.RotorWindow)
    for (auto &[name, text] : FieldsOfRotorSettings(*document.RotorWindow))
      fields[name] = text;
  TakeOver(fields, overrides);
  return fields;
}

RotorStudy RunRotorStudy(const DesignDocument &document, const RotorFieldTexts &overrides) {
  RotorStudy study;
  study.Model = document.Model;
  RotorStudyInputs &in = study.Inputs;
  in.Design = document.Design;
  in.DesignedModel = document.DesignedModel;
  in.ChosenModel = document.Model;
  in.Own = document.Airfoil;
  const std::string &gammaText = document.Fields.Gamma;
  if (const auto gamma = NumberOrNothing(gammaText))
    in.Gamma = gamma->ToDouble();
  if (const std::string refusal = RotorStudyRefusal(in); !refusal.empty())
    throw Error(refusal);

  study.Fields = RotorFieldsOf(document, overrides);
  const RotorWindowSettings s = RotorSettingsOfFields(study.Fields);
  in.WindSpeedMps = Value(s.WindSpeedMps);
  in.TipSpeedRatioFrom = Value(s.TipSpeedRatioFrom);
  in.TipSpeedRatioTo = Value(s.TipSpeedRatioTo);
  in.HubRadiusM = Value(s.HubRadiusM);
  in.PitchDegrees = Value(s.PitchDegrees);
  in.AirDensityKgPerM3 = Value(s.AirDensityKgPerM3);
  in.Options.TipLoss = *s.TipLoss;
  in.Options.HubLoss = *s.HubLoss;
  in.Options.WakeRotation = *s.WakeRotation;
  in.Options.HighInductionCorrection = *s.HighInductionCorrection;

  // The λ picked is the design's, as the window picks it for a new design.
  study.Result = StudyRotor(in, -1);
  if (!in.Gamma) {
    // The simple model says why in the program's words for the Gamma text.
    try {
      ParseNumber(gammaText);
    } catch (const Error &e) {
      study.Result.SimpleModelFailure = e.Text();
    }
  }
  study.Peak = *std::max_element(
      study.Result.Curve.begin(), study.Result.Curve.end(),
      [](const auto &a, const auto &b) { return a.PowerCoefficient < b.PowerCoefficient; });

  // A variable-speed rotor runs at its best λ, a fixed-speed one at the speed
  // of that λ in the study's wind, unless a setting says otherwise.
  if (const auto best = BestPointOf(in, study.Result)) {
    study.Fields.try_emplace("EnergyLambdaEdit", FieldText(best->TipSpeedRatio));
    study.Fields.try_emplace("FixedSpeedEdit", FieldText(best->RotorSpeedRpm));
  }
  const RotorWindowSettings energy = RotorSettingsOfFields(study.Fields);
  EnergyStudyInputs &e = in.Energy;
  e.Rayleigh = *energy.Rayleigh;
  if (e.Rayleigh) {
    e.MeanSpeedMps = Value(energy.MeanSpeedMps);
  } else {
    e.WeibullK = Value(energy.WeibullK);
    e.WeibullCMps = Value(energy.WeibullCMps);
  }
  e.CutInSpeedMps = Value(energy.CutInSpeedMps);
  e.CutOutSpeedMps = Value(energy.CutOutSpeedMps);
  e.ConstantTipSpeedRatio = *energy.ConstantTipSpeedRatio;
  if (e.ConstantTipSpeedRatio)
    e.TipSpeedRatio = Value(energy.EnergyTipSpeedRatio);
  else
    e.RotorSpeedRpm = Value(energy.FixedSpeedRpm);
  // An empty text: no rated power.
  if (energy.RatedPowerW &&
      energy.RatedPowerW->find_first_not_of(" \t\n\r\f\v") != std::string::npos)
    e.RatedPowerW = Value(energy.RatedPowerW);
  study.Energy = StudyEnergy(in, study.Result);
  return study;
}

std::string EnergyCurveCsv(const RotorStudy &study, char decimalSeparator) {
  return ColumnsCsv(
      {{"rüzgâr hızı V (m/s)", study.Energy.WindSpeeds}, {"P (W)", study.Energy.Power}},
      decimalSeparator);
}

} // namespace esintar::cli
