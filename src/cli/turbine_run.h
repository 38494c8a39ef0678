#pragma once
// The turbine of a design as the rotor analysis window's turbine page makes
// it, by the study layer: the rotor study's blade, polar and air (from the
// rotor window's settings) on the generator and at the site of the turbine
// page's settings (those saved in the design file, else the page's
// defaults), each replaceable by meaning. The binned power curve beside the
// rotor's best, the year, and the matching help of a battery's alternator.

#include "cli/rotor_run.h"
#include "document/design_document.h"
#include "study/turbine_study.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace esintar::cli {

/// A text field of the turbine page named by what it means.
struct TurbineFieldMeaning {
  std::string_view Name;                              ///< the option's name, "voltage-constant"
  std::optional<std::string> TurbineSettings::*Field; ///< the setting it gives
  std::string_view Help;
};

inline constexpr std::array<TurbineFieldMeaning, 12> kTurbineFieldMeanings = {{
    {"voltage-constant", &TurbineSettings::VoltageConstantVoltsPerRpm,
     "rectified open-circuit voltage per rpm, V/rpm (default 0.05)"},
    {"phase-resistance", &TurbineSettings::PhaseResistanceOhms,
     "one phase's resistance, Ω (default 0.3)"},
    {"rectifier-drop", &TurbineSettings::RectifierDropVolts,
     "the rectifier's voltage drop, V (default 1.4)"},
    {"efficiency", &TurbineSettings::OtherEfficiency,
     "efficiency of the rest (bearings, iron, wiring), 0 to 1 (default 0.9)"},
    {"battery-voltage", &TurbineSettings::BatteryVoltageVolts,
     "the battery's voltage, V (default 12)"},
    {"load-resistance", &TurbineSettings::LoadResistanceOhms, "the load resistance, Ω (default 4)"},
    {"drive-lambda", &TurbineSettings::DriveTipSpeedRatio,
     "the λ the ideal drive holds (default 5)"},
    {"rated-power", &TurbineSettings::RatedPowerWatts,
     "the generator's rated power, W (default none)"},
    {"cut-out", &TurbineSettings::CutOutWindSpeedMps, "cut-out wind speed, m/s (default 25)"},
    {"mean-wind-speed", &TurbineSettings::MeanWindSpeedMps,
     "the site's mean wind speed, m/s (default 5)"},
    {"weibull-k", &TurbineSettings::WeibullShape,
     "Weibull's shape k of a weibull site (default 2)"},
    {"matching-wind-speed", &TurbineSettings::MatchingWindSpeedMps,
     "wind speed of the battery's matching help, m/s (default 6)"},
}};

/// The loads by name, in GeneratorLoad's order, and the sites' winds.
inline constexpr std::array<std::string_view, 3> kTurbineLoadNames = {"battery", "resistance",
                                                                      "idealDrive"};
inline constexpr std::array<std::string_view, 2> kTurbineSiteNames = {"rayleigh", "weibull"};

/// Everything the turbine page shows of one design.
struct TurbineStudy {
  RotorStudy Rotor;              ///< the rotor analysis the blade, the polar and the air come from
  TurbineSettings Settings;      ///< the page's settings it was made from
  TurbineInputs Inputs;          ///< the same as numbers
  WindDistribution Distribution; ///< the site's k and c
  TurbineStudyResult Result;
};

/// The page's settings the study reads: the document's saved ones, each set
/// member of `overrides` replacing its own.
TurbineSettings TurbineSettingsOf(const DesignDocument &document, const TurbineSettings &overrides);

/// The turbine of a document. Throws Error with the program's text when the
/// rotor cannot be analysed, the page refuses its polar (an own airfoil's,
/// which depends on the Reynolds number), or a setting cannot be taken.
TurbineStudy RunTurbineStudy(const DesignDocument &document,
                             const RotorFieldTexts &rotorOverrides = {},
                             const TurbineSettings &overrides = {});

/// One column of the binned power curve, a value a bin, with its names in
/// the CSV, in JSON and in Python.
struct TurbineCurveColumn {
  std::string_view Heading;
  std::string_view JsonKey;
  std::string_view PythonKey;
  std::vector<double> Values;
};
/// The curve's numbers: wind speed (m/s), rotor speed (rpm), λ, Cp, torque
/// (N·m), current (A), electrical power (W), the rotor's best possible
/// power (W) and the stable crossings of the torques seen from rest (more
/// than one: a rotor already turning fast could hold a faster point).
std::vector<TurbineCurveColumn> TurbineCurveColumns(const TurbineCurveBins &curve);
/// Each bin's status, as TurbineStatusText names it.
std::vector<std::string> TurbineCurveStatuses(const TurbineCurveBins &curve);

/// The year and the matching help as lines of text.
std::string TurbineYearText(const TurbineStudy &study, char decimalSeparator);

} // namespace esintar::cli
