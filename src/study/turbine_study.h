#pragma once
// The rotor analysis window's turbine page, computed without Qt: the rotor
// study's blade and polar on the generator and at the site of the page's
// settings, through the turbine layer — the binned power curve beside the
// rotor's best possible, the year and the matching help.

#include "study/rotor_study.h"
#include "study/turbine.h"
#include "study/turbine_settings.h"

#include <optional>
#include <string>

namespace esintar {

/// The page's settings as numbers.
struct TurbineInputs {
  Generator Machine;
  TurbineSite Site;
  /// The wind speed at which the matching help puts the rotor at its best λ, m/s.
  double MatchingWindSpeedMps = 6.0;
};

/// The page's settings as numbers by the program's number rules, in the
/// order the page shows them; only the texts the chosen load and site use are
/// read (the matching wind speed for a battery only), an empty rated power is
/// none, and an unset setting keeps its default. The generator and the site
/// are then checked as the turbine layer checks them. Throws Error with the
/// text of the first value it cannot take.
TurbineInputs ReadTurbineSettings(const TurbineSettings &settings);

/// Why the page cannot be computed for a rotor study (a polar that depends on
/// the Reynolds number), as the page says it; empty when it can.
std::string TurbineStudyRefusal(const RotorStudyResult &result);

/// What the page shows.
struct TurbineStudyResult {
  TurbineCurveBins Curve;
  /// The year at the site; none where the generator never delivers power
  /// (Curve.NeverTurns, Curve.Notice says so).
  std::optional<TurbineYear> Year;
  /// For a battery's alternator, the voltage constant that matches it;
  /// none otherwise, or where the rotor gives no power at any λ (then
  /// MatchFailure says so).
  std::optional<VoltageConstantMatch> Match;
  std::string MatchFailure;
};

/// The page for the study's blade and polar, air and pitch (the study's wind
/// speed only for the best λ, which a polar without the Reynolds number
/// does not change). Call only when TurbineStudyRefusal is empty. Throws Error.
TurbineStudyResult StudyTurbine(const RotorStudyInputs &inputs, const RotorStudyResult &result,
                                const TurbineInputs &turbine);

} // namespace esintar
