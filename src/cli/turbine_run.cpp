/*
 * Makes the turbine study of a design and turns its result into columns and lines of text.
 * RunTurbineStudy lays the overrides over the saved settings, reads them as numbers, has the rotor
 * analysed and hands that analysis to the generator's study. TurbineCurveColumns and
 * TurbineCurveStatuses both walk the bins in order, so a caller can set their entries side by
 * side. TurbineYearText words the year and the matching help, with a reason in place of figures
 * that are absent.
 */
#include "cli/turbine_run.h"

#include "numbers/error.h"
#include "numbers/numbers.h"

namespace esintar::cli {

namespace {

/// A number in a line of text for the user.
std::string Shown(double value, char separator) {
  return FormatGeneral(value, 0, kUserNumberDigits, separator);
}

} // namespace

// An override counts when its optional is set, whatever it holds: a battery voltage of "24"
// replaces a saved "12", and an empty text replaces a saved one too. A document without a saved
// rotor window starts from a fresh TurbineSettings.
TurbineSettings TurbineSettingsOf(const DesignDocument &document,
                                  const TurbineSettings &overrides) {
  TurbineSettings settings =
      document.RotorWindow ? document.RotorWindow->Turbine : TurbineSettings{};
  // Works through the table's pointers to members, so a text field added to kTurbineFieldMeanings
  // is covered here without more code. The load and the site's wind are not texts and follow by
  // hand.
  for (const TurbineFieldMeaning &field : kTurbineFieldMeanings)
    if (overrides.*field.Field)
      settings.*field.Field = overrides.*field.Field;
  if (overrides.Load)
    settings.Load = overrides.Load;
  // Asks whether the choice was given, not whether it is true: a weibull site is held as false and
  // must still replace a saved rayleigh.
  if (overrides.Rayleigh)
    settings.Rayleigh = overrides.Rayleigh;
  return settings;
}

// The page's settings are read before the rotor is analysed, so one that cannot be taken ends the
// study before that work.
TurbineStudy RunTurbineStudy(const DesignDocument &document, const RotorFieldTexts &rotorOverrides,
                             const TurbineSettings &overrides) {
  TurbineStudy study;
  study.Settings = TurbineSettingsOf(document, overrides);
  study.Inputs = ReadTurbineSettings(study.Settings);
  study.Distribution = SiteDistribution(study.Inputs.Site);
  study.Rotor = RunRotorStudy(document, rotorOverrides);
  // The refusal is judged from the rotor's result, so it can only come after the rotor study, and
  // it must come before the generator's study uses that result.
  if (const std::string refusal = TurbineStudyRefusal(study.Rotor.Result); !refusal.empty())
    throw Error(refusal);
  study.Result = StudyTurbine(study.Rotor.Inputs, study.Rotor.Result, study.Inputs);
  return study;
}

std::vector<TurbineCurveColumn> TurbineCurveColumns(const TurbineCurveBins &curve) {
  std::vector<TurbineCurveColumn> columns{
      {"rüzgâr hızı V (m/s)", "windSpeed", "wind_speed", {}},
      {"rotor devri n (rpm)", "rotorSpeed", "rotor_speed", {}},
      {"λ", "tipSpeedRatio", "tip_speed_ratio", {}},
      {"Cp", "powerCoefficient", "cp", {}},
      {"tork Q (N·m)", "torque", "torque", {}},
      {"akım I (A)", "current", "current", {}},
      {"elektrik gücü P (W)", "electricalPower", "electrical_power", {}},
      {"rotorun en iyisi P (W)", "bestPossiblePower", "best_possible_power", {}},
      {"kararlı kesişimler (stable crossings)", "crossings", "crossings", {}},
  };
  for (const PowerCurveBin &bin : curve.Bins) {
    const TurbinePoint &p = bin.Point;
    // One value for each heading above, in the same order; the loop counts by the headings, so the
    // two lists must grow together. The crossings are a count, made a double to fit the columns.
    const double values[] = {bin.WindSpeedMetresPerSecond,
                             p.RotorSpeedRpm,
                             p.TipSpeedRatio,
                             p.PowerCoefficient,
                             p.RotorTorqueNewtonMetres,
                             p.CurrentAmperes,
                             p.ElectricalPowerWatts,
                             bin.BestPossiblePowerWatts,
                             static_cast<double>(p.Crossings)};
    for (std::size_t c = 0; c < columns.size(); ++c)
      columns[c].Values.push_back(values[c]);
  }
  return columns;
}

std::vector<std::string> TurbineCurveStatuses(const TurbineCurveBins &curve) {
  std::vector<std::string> statuses;
  for (const PowerCurveBin &bin : curve.Bins)
    statuses.emplace_back(TurbineStatusText(bin.Point.Status));
  return statuses;
}

std::string TurbineYearText(const TurbineStudy &study, char separator) {
  const auto shown = [&](double value) { return Shown(value, separator); };
  const TurbineStudyResult &r = study.Result;
  std::string text;
  const BestRotorPoint &best = r.Curve.Best;
  text += "rotorun en iyisi (the rotor's best): λ " + shown(best.TipSpeedRatio) + ", Cp " +
          shown(best.PowerCoefficient) + "\n";
  const WindDistribution &d = study.Distribution;
  text += "rüzgâr (site): Weibull k " + shown(d.Shape) + ", c " + shown(d.Scale) + " m/s\n";
  // Without a year, the curve's notice stands on the line where the energy would be.
  if (r.Year) {
    const TurbineYear &y = *r.Year;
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
    text += "yıllık enerji (energy per year): " + r.Curve.Notice + "\n";
  }
  // Three outcomes: a match gives its figures beside the user's own constant, a failure gives its
  // reason, and with neither the line is left out.
  if (r.Match) {
    const VoltageConstantMatch &m = *r.Match;
    text += "eşleşen gerilim sabiti (matching voltage constant): " +
            shown(m.VoltageConstantVoltsPerRpm) + " V/rpm, " + shown(m.WindSpeedMetresPerSecond) +
            " m/s rüzgârda (at that wind) " + shown(m.RotorSpeedRpm) + " rpm, " +
            shown(m.ElectricalPowerWatts) + " W; sizinki (yours) " +
            shown(study.Inputs.Machine.VoltageConstantVoltsPerRpm) + " V/rpm\n";
  } else if (!r.MatchFailure.empty()) {
    text += "eşleşen gerilim sabiti (matching voltage constant): " + r.MatchFailure + "\n";
  }
  return text;
}

} // namespace esintar::cli
