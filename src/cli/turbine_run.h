#pragma once
// The turbine of a design: its rotor (as the rotor analysis makes it, from
// the rotor window's settings) on a generator at a site, by the turbine
// layer, from the turbine page's settings by the design file's names, each
// replaceable by name. The binned power curve beside the rotor's best, the
// year, and the matching help of a battery's alternator.

#include "cli/rotor_run.h"
#include "document/design_document.h"
#include "study/turbine.h"

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace esintar::cli {

/// The turbine page's settings by the design file's names ("load",
/// "voltageConstant", …): numbers as typed, the load and the site by name.
using TurbineTexts = std::map<std::string, std::string, std::less<>>;

/// A setting of the turbine page named by what it means.
struct TurbineFieldMeaning {
  std::string_view Name;    ///< the option's name, "voltage-constant"
  std::string_view Key;     ///< the design file's name, "voltageConstant"
  std::string_view Metavar; ///< the value's name in the help
  std::string_view Help;
};

inline constexpr std::array<TurbineFieldMeaning, 14> kTurbineFieldMeanings = {{
    {"load", "load", "LOAD", "what the generator feeds: battery (default), resistance, idealDrive"},
    {"voltage-constant", "voltageConstant", "NUMBER",
     "rectified open-circuit voltage per rpm, V/rpm (default 0.05)"},
    {"phase-resistance", "phaseResistance", "NUMBER", "one phase's resistance, Ω (default 0.3)"},
    {"rectifier-drop", "rectifierDrop", "NUMBER", "the rectifier's voltage drop, V (default 1.4)"},
    {"efficiency", "efficiency", "NUMBER",
     "efficiency of the rest (bearings, iron, wiring), 0 to 1 (default 0.9)"},
    {"battery-voltage", "batteryVoltage", "NUMBER", "the battery's voltage, V (default 12)"},
    {"load-resistance", "loadResistance", "NUMBER", "the load resistance, Ω (default 4)"},
    {"drive-lambda", "driveTipSpeedRatio", "NUMBER", "the λ the ideal drive holds (default 5)"},
    {"rated-power", "ratedPower", "NUMBER", "the generator's rated power, W (default none)"},
    {"cut-out", "cutOutSpeed", "NUMBER", "cut-out wind speed, m/s (default 25)"},
    {"site", "site", "WIND", "the site's wind: rayleigh (default) or weibull"},
    {"mean-wind-speed", "meanWindSpeed", "NUMBER", "the site's mean wind speed, m/s (default 5)"},
    {"weibull-k", "weibullK", "NUMBER", "Weibull's shape k of a weibull site (default 2)"},
    {"matching-wind-speed", "matchingWindSpeed", "NUMBER",
     "wind speed of the matching help, m/s (default the site's most energetic)"},
}};

/// Everything the turbine page shows of one design.
struct TurbineStudy {
  RotorStudy Rotor;    ///< the rotor analysis the blade, the polar and the air come from
  TurbineTexts Fields; ///< the turbine settings it was made from, by the file's names
  Generator TheGenerator;
  TurbineSite Site;
  WindDistribution Distribution;  ///< the site's k and c
  double MatchingWindSpeed = 0.0; ///< m/s
  TurbineCurveBins Curve;
  /// The year; none where the generator never delivers power (YearFailure says so).
  std::optional<TurbineYear> Year;
  std::string YearFailure;
  /// The matching help of a battery's alternator; none for the other loads
  /// or where it cannot be given (MatchFailure says why).
  std::optional<VoltageConstantMatch> Match;
  std::string MatchFailure;
};

/// The settings the study reads: the page's defaults, then the document's
/// saved turbine settings, then `overrides`, by the design file's names.
TurbineTexts TurbineFieldsOf(const DesignDocument &document, const TurbineTexts &overrides);

/// The turbine of a document. Throws Error with the program's text when the
/// rotor cannot be analysed, its airfoil is an own one (the turbine needs a
/// polar without the Reynolds number), or a setting cannot be taken.
TurbineStudy RunTurbineStudy(const DesignDocument &document,
                             const RotorFieldTexts &rotorOverrides = {},
                             const TurbineTexts &overrides = {});

/// The year and the matching help as lines of text.
std::string TurbineYearText(const TurbineStudy &study, char decimalSeparator);

} // namespace esintar::cli
