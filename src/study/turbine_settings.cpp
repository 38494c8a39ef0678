/*
 * Converts the turbine settings to and from a map of named texts. Both directions walk the same
 * two tables, so a row added to one is read and written alike. Numbers stay as typed: nothing is
 * parsed or range-checked here. An unset field writes no entry and a missing entry leaves its
 * field unset, so settings written and read back compare equal.
 */
#include "study/turbine_settings.h"

#include <utility>

namespace esintar {

namespace {

using TextMember = std::optional<std::string> TurbineSettings::*;

/// Each field with its name in the design file: the one table of them.
const std::pair<const char *, TextMember> kTexts[] = {
    {"voltageConstant", &TurbineSettings::VoltageConstantVoltsPerRpm},
    {"phaseResistance", &TurbineSettings::PhaseResistanceOhms},
    {"rectifierDrop", &TurbineSettings::RectifierDropVolts},
    {"efficiency", &TurbineSettings::OtherEfficiency},
    {"batteryVoltage", &TurbineSettings::BatteryVoltageVolts},
    {"loadResistance", &TurbineSettings::LoadResistanceOhms},
    {"driveTipSpeedRatio", &TurbineSettings::DriveTipSpeedRatio},
    {"ratedPower", &TurbineSettings::RatedPowerWatts},
    {"cutOutSpeed", &TurbineSettings::CutOutWindSpeedMps},
    {"meanWindSpeed", &TurbineSettings::MeanWindSpeedMps},
    {"weibullK", &TurbineSettings::WeibullShape},
    {"matchingWindSpeed", &TurbineSettings::MatchingWindSpeedMps},
};

const std::pair<const char *, GeneratorLoad> kLoads[] = {
    {"battery", GeneratorLoad::Battery},
    {"resistance", GeneratorLoad::Resistance},
    {"idealDrive", GeneratorLoad::IdealDrive},
};

constexpr const char *kLoadName = "load";
constexpr const char *kSiteName = "site";

} // namespace

TurbineSettings
TurbineSettingsOfTexts(const std::map<std::string, std::string, std::less<>> &texts) {
  TurbineSettings settings;
  for (const auto &[name, member] : kTexts)
    if (const auto found = texts.find(name); found != texts.end())
      settings.*member = found->second;
  // A load name that matches no row leaves Load unset instead of failing.
  if (const auto found = texts.find(kLoadName); found != texts.end())
    for (const auto &[name, load] : kLoads)
      if (found->second == name)
        settings.Load = load;
  // Any other word leaves Rayleigh unset, which differs from false: false is the Weibull choice.
  if (const auto found = texts.find(kSiteName); found != texts.end()) {
    if (found->second == "rayleigh")
      settings.Rayleigh = true;
    else if (found->second == "weibull")
      settings.Rayleigh = false;
  }
  return settings;
}

std::map<std::string, std::string, std::less<>>
TextsOfTurbineSettings(const TurbineSettings &settings) {
  std::map<std::string, std::string, std::less<>> texts;
  // A field holding an empty text still gets an entry, which keeps it distinct from an unset one.
  for (const auto &[name, member] : kTexts)
    if (settings.*member)
      texts[name] = *(settings.*member);
  if (settings.Load)
    for (const auto &[name, load] : kLoads)
      if (*settings.Load == load)
        texts[kLoadName] = name;
  // This tests whether a choice was made, not which one: a Rayleigh of false still writes
  // "weibull".
  if (settings.Rayleigh)
    texts[kSiteName] = *settings.Rayleigh ? "rayleigh" : "weibull";
  return texts;
}

} // namespace esintar
