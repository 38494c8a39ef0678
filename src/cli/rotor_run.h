#pragma once
// The rotor analysis of a design as the rotor analysis window makes it, by
// the study layer, from the window's settings: those saved in the design
// file, else the window's defaults that follow the design, each replaceable
// by name. The curves (Cp, Ct over λ; the simple model's Cp; power and
// torque over rotor speed), the mean axial factor at the design λ and the
// yearly energy.

#include "document/design_document.h"
#include "rotor/rotor.h"
#include "study/rotor_study.h"

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace esintar::cli {

/// The rotor window's field texts by object name; switches and choices as
/// "true" or "false", as the design file keeps them.
using RotorFieldTexts = std::map<std::string, std::string, std::less<>>;

/// A text field of the rotor window named by what it means.
struct RotorFieldMeaning {
  std::string_view Name;       ///< the option's name, "lambda-to"
  std::string_view ObjectName; ///< the design file's key, "LambdaToEdit"
  std::string_view Help;
};

inline constexpr std::array<RotorFieldMeaning, 7> kRotorFieldMeanings = {{
    {"wind-speed", "WindSpeedEdit", "wind speed, m/s (default 8)"},
    {"lambda-from", "LambdaFromEdit", "lowest tip speed ratio of the curves (default 0.5)"},
    {"lambda-to", "LambdaToEdit", "highest tip speed ratio (default twice the design's)"},
    {"hub-radius", "HubRadiusEdit", "hub radius, m (default a tenth of the radius)"},
    {"pitch", "PitchEdit", "pitch added to every blade angle, degrees (default 0)"},
    {"air-density", "DensityEdit", "air density, kg/m³ (default 1.225)"},
    {"rated-power", "RatedPowerEdit", "the generator's rated power, W (default none)"},
}};

/// The corrections, each a switch of the window, on unless the file says otherwise.
inline constexpr std::array<RotorFieldMeaning, 4> kRotorSwitchMeanings = {{
    {"tip-loss", "TipLossCheck", "Prandtl's tip loss"},
    {"hub-loss", "HubLossCheck", "Prandtl's hub loss"},
    {"wake-rotation", "WakeRotationCheck", "wake rotation (a′)"},
    {"buhl", "BuhlCheck", "Buhl's high-induction correction"},
}};

/// Everything the rotor window shows of one design.
struct RotorStudy {
  AirfoilModel Model = kNoModel; ///< the model analysed (the chosen one)
  RotorFieldTexts Fields;        ///< the settings the study was made from, by the file's names
  RotorStudyInputs Inputs;
  RotorStudyResult Result;
  EnergyResult Energy;
  /// The point of the largest Cp on the curve.
  CoefficientPoint Peak;
};

/// The settings the study reads: the window's defaults for the design, then
/// the document's saved settings, then `overrides`, each by the design
/// file's names. The energy's λ and fixed speed, when neither gives them,
/// follow the curve and are filled in by RunRotorStudy.
RotorFieldTexts RotorFieldsOf(const DesignDocument &document, const RotorFieldTexts &overrides);

/// The rotor study of a document, the window's settings replaced by
/// `overrides`. Throws Error with the window's text when the design cannot
/// be analysed or a field is not a number.
RotorStudy RunRotorStudy(const DesignDocument &document, const RotorFieldTexts &overrides = {});

/// The power curve of the yearly energy: wind speed (m/s) and power (W).
std::string EnergyCurveCsv(const RotorStudy &study, char decimalSeparator);

} // namespace esintar::cli
