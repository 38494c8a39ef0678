/*
 * Turns the page's typed settings into checked numbers, then computes the curve, the year and the
 * voltage match from them. StudyTurbine takes the built-in polar without testing ByReynolds, so
 * the refusal has to be asked for beforehand.
 */
#include "study/turbine_study.h"

#include "numbers/numbers.h"

namespace esintar {

namespace {

// An unset text leaves the value alone, so the caller's default survives; a set text goes to the
// parser even when empty.
void Read(const std::optional<std::string> &text, double &value) {
  if (text)
    value = ParseNumber(*text).ToDouble();
}

} // namespace

TurbineInputs ReadTurbineSettings(const TurbineSettings &s) {
  TurbineInputs in;
  Generator &g = in.Machine;
  // The load is settled first because it decides which texts are read below; a text left in a
  // field it does not use is never parsed.
  if (s.Load)
    g.Load = *s.Load;
  const bool alternator = g.Load != GeneratorLoad::IdealDrive;
  if (alternator) {
    Read(s.VoltageConstantVoltsPerRpm, g.VoltageConstantVoltsPerRpm);
    Read(s.PhaseResistanceOhms, g.PhaseResistanceOhms);
    Read(s.RectifierDropVolts, g.RectifierDropVolts);
  }
  Read(s.OtherEfficiency, g.OtherEfficiency);
  if (g.Load == GeneratorLoad::Battery)
    Read(s.BatteryVoltageVolts, g.BatteryVoltageVolts);
  if (g.Load == GeneratorLoad::Resistance)
    Read(s.LoadResistanceOhms, g.LoadResistanceOhms);
  if (g.Load == GeneratorLoad::IdealDrive)
    Read(s.DriveTipSpeedRatio, g.DriveTipSpeedRatio);
  // An empty text or one of spaces and tabs stays 0, no limit, and never reaches the parser; "500"
  // gives 500 W.
  g.RatedPowerWatts = 0.0;
  if (s.RatedPowerWatts && s.RatedPowerWatts->find_first_not_of(" \t") != std::string::npos)
    Read(s.RatedPowerWatts, g.RatedPowerWatts);
  Read(s.CutOutWindSpeedMps, g.CutOutWindSpeedMetresPerSecond);
  if (s.Rayleigh)
    in.Site.Wind = *s.Rayleigh ? SiteWind::Rayleigh : SiteWind::Weibull;
  Read(s.MeanWindSpeedMps, in.Site.MeanWindSpeedMetresPerSecond);
  // Tests the resolved wind, not the setting, so an unset choice follows the default Rayleigh and
  // skips k.
  if (in.Site.Wind == SiteWind::Weibull)
    Read(s.WeibullShape, in.Site.WeibullShape);
  if (g.Load == GeneratorLoad::Battery)
    Read(s.MatchingWindSpeedMps, in.MatchingWindSpeedMps);
  // The checks run last because which values they look at depends on the final load.
  CheckGenerator(g);
  CheckSite(in.Site);
  return in;
}

std::string TurbineStudyRefusal(const RotorStudyResult &result) {
  if (result.UsedPolar.ByReynolds)
    return "Türbin sayfası Reynolds sayısına göre değişen polarlarla hesaplanmıyor: hazır bir "
           "kanat profili seçin (the turbine page needs a polar that does not depend on the "
           "Reynolds number: choose a built-in airfoil)";
  return {};
}

TurbineStudyResult StudyTurbine(const RotorStudyInputs &inputs, const RotorStudyResult &result,
                                const TurbineInputs &turbine) {
  const Polar &polar = result.UsedPolar.BuiltIn;
  const OperatingPoint point = StudyOperatingPoint(inputs);
  TurbineStudyResult out;
  out.Curve = TurbinePowerCurveBins(result.Blade, polar, point, turbine.Machine, inputs.Options);
  // TurbineYearOf throws for a curve without power; skipping it keeps the curve and its notice on
  // the page.
  if (!out.Curve.NeverTurns)
    out.Year = TurbineYearOf(out.Curve, turbine.Site);
  // The match does not depend on NeverTurns: an alternator that never delivers can still be given
  // a voltage constant that suits the rotor.
  if (turbine.Machine.Load == GeneratorLoad::Battery) {
    // A rotor that gives no power at any λ has no best λ to match; that is
    // what the page shows, not a failure of the settings.
    if (out.Curve.Best.PowerCoefficient > 0.0)
      out.Match = MatchingVoltageConstant(result.Blade, polar, point, turbine.Machine,
                                          turbine.MatchingWindSpeedMps, inputs.Options);
    else
      out.MatchFailure = kRotorGivesNoPowerText;
  }
  return out;
}

} // namespace esintar
