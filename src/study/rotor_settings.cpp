#include "study/rotor_settings.h"

#include <utility>
#include <variant>

namespace esintar {

namespace {

using TextMember = std::optional<std::string> RotorWindowSettings::*;
using SwitchMember = std::optional<bool> RotorWindowSettings::*;

/// Each setting with its name in the design file: the one table of them.
const std::pair<const char *, std::variant<TextMember, SwitchMember>> kNames[] = {
    {"WindSpeedEdit", &RotorWindowSettings::WindSpeedMps},
    {"LambdaFromEdit", &RotorWindowSettings::TipSpeedRatioFrom},
    {"LambdaToEdit", &RotorWindowSettings::TipSpeedRatioTo},
    {"HubRadiusEdit", &RotorWindowSettings::HubRadiusM},
    {"PitchEdit", &RotorWindowSettings::PitchDegrees},
    {"DensityEdit", &RotorWindowSettings::AirDensityKgPerM3},
    {"TipLossCheck", &RotorWindowSettings::TipLoss},
    {"HubLossCheck", &RotorWindowSettings::HubLoss},
    {"WakeRotationCheck", &RotorWindowSettings::WakeRotation},
    {"BuhlCheck", &RotorWindowSettings::HighInductionCorrection},
    {"RayleighRadio", &RotorWindowSettings::Rayleigh},
    {"MeanSpeedEdit", &RotorWindowSettings::MeanSpeedMps},
    {"WeibullKEdit", &RotorWindowSettings::WeibullK},
    {"WeibullCEdit", &RotorWindowSettings::WeibullCMps},
    {"CutInEdit", &RotorWindowSettings::CutInSpeedMps},
    {"CutOutEdit", &RotorWindowSettings::CutOutSpeedMps},
    {"ConstantLambdaRadio", &RotorWindowSettings::ConstantTipSpeedRatio},
    {"EnergyLambdaEdit", &RotorWindowSettings::EnergyTipSpeedRatio},
    {"FixedSpeedEdit", &RotorWindowSettings::FixedSpeedRpm},
    {"RatedPowerEdit", &RotorWindowSettings::RatedPowerW},
};

/// The radio buttons that files kept beside their partners: each is the
/// other choice of a switch above.
const std::pair<const char *, SwitchMember> kPartners[] = {
    {"WeibullRadio", &RotorWindowSettings::Rayleigh},
    {"FixedSpeedRadio", &RotorWindowSettings::ConstantTipSpeedRatio},
};

std::optional<bool> SwitchOf(const std::string &text) {
  if (text == "true")
    return true;
  if (text == "false")
    return false;
  return std::nullopt;
}

} // namespace

RotorWindowSettings
RotorSettingsOfFields(const std::map<std::string, std::string, std::less<>> &fields) {
  RotorWindowSettings settings;
  // A partner first, so that the button's own entry decides where both are.
  for (const auto &[name, member] : kPartners)
    if (const auto found = fields.find(name); found != fields.end())
      if (const auto on = SwitchOf(found->second))
        settings.*member = !*on;
  for (const auto &[name, member] : kNames) {
    const auto found = fields.find(name);
    if (found == fields.end())
      continue;
    if (const auto *text = std::get_if<TextMember>(&member))
      settings.**text = found->second;
    else if (const auto on = SwitchOf(found->second))
      settings.*std::get<SwitchMember>(member) = *on;
  }
  return settings;
}

std::map<std::string, std::string, std::less<>>
FieldsOfRotorSettings(const RotorWindowSettings &settings) {
  std::map<std::string, std::string, std::less<>> fields;
  const auto text = [](bool on) { return std::string(on ? "true" : "false"); };
  for (const auto &[name, member] : kNames) {
    if (const auto *textMember = std::get_if<TextMember>(&member)) {
      if (settings.**textMember)
        fields[name] = *(settings.**textMember);
    } else if (const auto &on = settings.*std::get<SwitchMember>(member)) {
      fields[name] = text(*on);
    }
  }
  for (const auto &[name, member] : kPartners)
    if (const auto &on = settings.*member)
      fields[name] = text(!*on);
  return fields;
}

} // namespace esintar
