#pragma once
// The rotor analysis window's settings as the user left them: each field's
// text as typed and each switch, named by what it is. A design file keeps
// them; the window fills them and shows them again, all in one place, so a
// setting that is added here is saved and restored, and nothing else is.

#include "study/turbine_settings.h"

#include <map>
#include <optional>
#include <string>

namespace esintar {

struct RotorStudyInputs;

struct RotorWindowSettings {
  // The analysis.
  std::optional<std::string> WindSpeedMps;
  std::optional<std::string> TipSpeedRatioFrom;
  std::optional<std::string> TipSpeedRatioTo;
  std::optional<std::string> HubRadiusM;
  std::optional<std::string> PitchDegrees;
  std::optional<std::string> AirDensityKgPerM3;
  std::optional<bool> TipLoss;
  std::optional<bool> HubLoss;
  std::optional<bool> WakeRotation;
  std::optional<bool> HighInductionCorrection;
  // The yearly energy.
  std::optional<bool> Rayleigh; ///< the Rayleigh choice, else Weibull
  std::optional<std::string> MeanSpeedMps;
  std::optional<std::string> WeibullK;
  std::optional<std::string> WeibullCMps;
  std::optional<std::string> CutInSpeedMps;
  std::optional<std::string> CutOutSpeedMps;
  std::optional<bool> ConstantTipSpeedRatio; ///< variable speed, else fixed speed
  std::optional<std::string> EnergyTipSpeedRatio;
  std::optional<std::string> FixedSpeedRpm;
  std::optional<std::string> RatedPowerW; ///< empty: no rated power
  /// The turbine page; a design file keeps it in a member of its own.
  TurbineSettings Turbine;

  bool operator==(const RotorWindowSettings &) const = default;
};

/// The settings as the design file's first format keeps them: texts and
/// "true"/"false" by the names the window's controls had then. Names it does
/// not know are left out; a switch whose text is neither is left unset.
RotorWindowSettings
RotorSettingsOfFields(const std::map<std::string, std::string, std::less<>> &fields);
/// The settings under those names; unset ones are left out.
std::map<std::string, std::string, std::less<>>
FieldsOfRotorSettings(const RotorWindowSettings &settings);

/// The analysis settings as numbers, by the program's number rules, into
/// `inputs`: the wind, the λ range, the hub, the pitch, the air and the
/// switches. Throws Error for the first text that is not a number; an unset
/// setting leaves its value as it is.
void ReadAnalysisSettings(const RotorWindowSettings &settings, RotorStudyInputs &inputs);
/// The yearly energy's settings as numbers into `inputs.Energy`: only the
/// texts its choices use are read, in the order the page shows them, and an
/// empty rated power is none. Throws Error as above.
void ReadEnergySettings(const RotorWindowSettings &settings, RotorStudyInputs &inputs);

} // namespace esintar
