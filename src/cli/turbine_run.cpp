#include "cli/turbine_run.h"

#include "export/csv.h"
#include "numbers/error.h"
#include "numbers/numbers.h"

#include <numbers>

namespace esintar::cli {

namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;

const std::pair<const char *, GeneratorLoad> kLoads[] = {
    {"battery", GeneratorLoad::Battery},
    {"resistance", GeneratorLoad::Resistance},
    {"idealDrive", GeneratorLoad::IdealDrive},
};

/// The page's settings at start: the turbine layer's own defaults.
TurbineTexts DefaultFields() {
  const Generator g;
  const TurbineSite site;
  const auto text = [](double value) { return NumberText(value); };
  return {
      {"load", "battery"},
      {"voltageConstant", text(g.VoltageConstantVoltsPerRpm)},
      {"phaseResistance", text(g.PhaseResistanceOhms)},
      {"rectifierDrop", text(g.RectifierDropVolts)},
      {"efficiency", text(g.OtherEfficiency)},
      {"batteryVoltage", text(g.BatteryVoltageVolts)},
      {"loadResistance", text(g.LoadResistanceOhms)},
      {"driveTipSpeedRatio", text(g.DriveTipSpeedRatio)},
      {"ratedPower", ""},
      {"cutOutSpeed", text(g.CutOutWindSpeedMetresPerSecond)},
      {"site", "rayleigh"},
      {"meanWindSpeed", text(site.MeanWindSpeedMetresPerSecond)},
      {"weibullK", text(site.WeibullShape)},
      {"matchingWindSpeed", ""},
  };
}

bool Blank(const std::string &text) {
  return text.find_first_not_of(" \t\n\r\f\v") == std::string::npos;
}

double Value(const TurbineTexts &fields, std::string_view key) {
  return ParseNumber(fields.find(key)->second).ToDouble();
}

/// A number in a line of text for the user.
std::string Shown(double value, char separator) {
  return FormatGeneral(value, 0, kUserNumberDigits, separator);
}

} // namespace

TurbineTexts TurbineFieldsOf(const DesignDocument &document, const TurbineTexts &overrides) {
  TurbineTexts fields = DefaultFields();
  // Names the page does not know are left out.
  const auto takeOver = [&](const TurbineTexts &from) {
    for (const auto &[name, text] : from)
      if (const auto it = fields.find(name); it != fields.end())
        it->second = text;
  };
  (void)document;
  takeOver(overrides);
  return fields;
}

TurbineStudy RunTurbineStudy(const DesignDocument &document, const RotorFieldTexts &rotorOverrides,
                             const TurbineTexts &overrides) {
  TurbineStudy study;
  study.Fields = TurbineFieldsOf(document, overrides);
  const TurbineTexts &f = study.Fields;

  Generator &g = study.TheGenerator;
  const std::string &load = f.at("load");
  bool known = false;
  for (const auto &[name, value] : kLoads)
    if (load == name)
      g.Load = value, known = true;
  if (!known)
    throw Error("Yük battery, resistance ya da idealDrive olmalı (the load must be battery, "
                "resistance or idealDrive)");
  g.VoltageConstantVoltsPerRpm = Value(f, "voltageConstant");
  g.PhaseResistanceOhms = Value(f, "phaseResistance");
  g.RectifierDropVolts = Value(f, "rectifierDrop");
  g.OtherEfficiency = Value(f, "efficiency");
  g.BatteryVoltageVolts = Value(f, "batteryVoltage");
  g.LoadResistanceOhms = Value(f, "loadResistance");
  g.DriveTipSpeedRatio = Value(f, "driveTipSpeedRatio");
  // An empty text: no rated power.
  g.RatedPowerWatts = Blank(f.at("ratedPower")) ? 0.0 : Value(f, "ratedPower");
  g.CutOutWindSpeedMetresPerSecond = Value(f, "cutOutSpeed");
  CheckGenerator(g);

  const std::string &site = f.at("site");
  if (site == "rayleigh")
    study.Site.Wind = SiteWind::Rayleigh;
  else if (site == "weibull")
    study.Site.Wind = SiteWind::Weibull;
  else
    throw Error("Rüzgâr dağılımı rayleigh ya da weibull olmalı (the site's wind must be rayleigh "
                "or weibull)");
  study.Site.MeanWindSpeedMetresPerSecond = Value(f, "meanWindSpeed");
  if (study.Site.Wind == SiteWind::Weibull)
    study.Site.WeibullShape = Value(f, "weibullK");
  study.Distribution = SiteDistribution(study.Site);
  study.MatchingWindSpeed = Blank(f.at("matchingWindSpeed"))
                                ? MostEnergeticWindSpeed(study.Distribution)
                                : Value(f, "matchingWindSpeed");

  study.Rotor = RunRotorStudy(document, rotorOverrides);
  const RotorStudyResult &rotor = study.Rotor.Result;
  if (!rotor.UsedPolar.BuiltIn)
    throw Error("Türbin hesabı yerleşik bir kanat profili ister (the turbine needs a built-in "
                "airfoil model, not an own airfoil)");
  OperatingPoint point;
  point.WindSpeed = study.Rotor.Inputs.WindSpeedMps;
  point.Pitch = study.Rotor.Inputs.PitchDegrees * kRadiansPerDegree;
  point.AirDensity = study.Rotor.Inputs.AirDensityKgPerM3;
  const RotorOptions &options = study.Rotor.Inputs.Options;
  study.Curve = TurbinePowerCurveBins(rotor.Blade, rotor.UsedPolar.BuiltIn, point, g, options);
  try {
    study.Year = TurbineYearOf(study.Curve, study.Site);
  } catch (const Error &e) {
    study.YearFailure = e.Text();
  }
  if (g.Load == GeneratorLoad::Battery) {
    try {
      study.Match = MatchingVoltageConstant(rotor.Blade, rotor.UsedPolar.BuiltIn, point, g,
                                            study.MatchingWindSpeed, options);
    } catch (const Error &e) {
      study.MatchFailure = e.Text();
    }
  }
  return study;
}

std::string TurbineYearText(const TurbineStudy &study, char separator) {
  const auto shown = [&](double value) { return Shown(value, separator); };
  std::string text;
  const BestRotorPoint &best = study.Curve.Best;
  text += "rotorun en iyisi (the rotor's best): λ " + shown(best.TipSpeedRatio) + ", Cp " +
          shown(best.PowerCoefficient) + "\n";
  const WindDistribution &d = study.Distribution;
  text += "rüzgâr (site): Weibull k " + shown(d.Shape) + ", c " + shown(d.Scale) + " m/s\n";
  if (study.Year) {
    const TurbineYear &y = *study.Year;
    text += "yıllık enerji (energy per year): " + shown(y.EnergyKilowattHours) + " kWh\n";
    text += "ortalama güç (mean power): " + shown(y.MeanPowerWatts) + " W\n";
    text += "kapasite faktörü (capacity factor): " + shown(y.CapacityFactor) +
            (y.AgainstRatedPower ? ", anma gücüne göre (against the rated power) "
                                 : ", eğrinin en büyük gücüne göre (against the curve's highest "
                                   "power) ") +
            shown(y.CapacityReferenceWatts) + " W\n";
    text += "rotorun en iyisiyle yıllık enerji (energy per year with the rotor at its best): " +
            shown(y.BestPossibleEnergyKilowattHours) + " kWh\n";
  } else {
    text += "yıllık enerji (energy per year): " + study.YearFailure + "\n";
  }
  if (study.Match) {
    const VoltageConstantMatch &m = *study.Match;
    text += "eşleşen gerilim sabiti (matching voltage constant): " +
            shown(m.VoltageConstantVoltsPerRpm) + " V/rpm, " + shown(m.WindSpeedMetresPerSecond) +
            " m/s rüzgârda (at that wind) " + shown(m.RotorSpeedRpm) + " rpm, " +
            shown(m.ElectricalPowerWatts) + " W; sizinki (yours) " +
            shown(study.TheGenerator.VoltageConstantVoltsPerRpm) + " V/rpm\n";
  } else if (!study.MatchFailure.empty()) {
    text += "eşleşen gerilim sabiti (matching voltage constant): " + study.MatchFailure + "\n";
  }
  return text;
}

} // namespace esintar::cli
