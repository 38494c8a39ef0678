#pragma once
// The turbine page's settings as the user left them: the generator and what
// it feeds, the site's wind and the wind speed the matching help aims at,
// each field's text as typed and each choice, named by what it is. A design
// file keeps them; the rotor analysis window fills them and shows them again.

#include "study/turbine.h"

#include <optional>
#include <string>

namespace esintar {

struct TurbineSettings {
  // The generator.
  std::optional<GeneratorLoad> Load;
  std::optional<std::string> VoltageConstantVoltsPerRpm;
  std::optional<std::string> PhaseResistanceOhms;
  std::optional<std::string> RectifierDropVolts;
  std::optional<std::string> OtherEfficiency; ///< a share, 0 to 1
  std::optional<std::string> BatteryVoltageVolts;
  std::optional<std::string> LoadResistanceOhms;
  std::optional<std::string> DriveTipSpeedRatio;
  std::optional<std::string> RatedPowerWatts; ///< empty: no rated power
  std::optional<std::string> CutOutWindSpeedMps;
  // The site.
  std::optional<bool> Rayleigh; ///< the Rayleigh choice, else Weibull
  std::optional<std::string> MeanWindSpeedMps;
  std::optional<std::string> WeibullShape;
  // The matching help: the wind speed at which the rotor should run at its best λ.
  std::optional<std::string> MatchingWindSpeedMps;

  bool operator==(const TurbineSettings &) const = default;
};

} // namespace esintar
