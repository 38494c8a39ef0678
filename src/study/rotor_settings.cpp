/*
 * Carries the rotor window's settings between three forms: the named texts of a design file, the
 * optional members of RotorWindowSettings, and the numbers a study takes. One table of names and
 * member pointers drives both directions between file and settings, so the two cannot drift apart.
 * Texts stay as typed until the two Read…Settings functions parse them, so a text that is no
 * number is still saved and restored, and is refused only when a study needs it.
 */
#include "study/rotor_settings.h"

#include "numbers/numbers.h"
#include "study/rotor_study.h"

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

// Only the exact lower-case words count: "True" or an empty text gives no value, and the caller
// then leaves the setting as it was.
std::optional<bool> SwitchOf(const std::string &text) {
  if (text == "true")
    return true;
  if (text == "false")
    return false;
  return std::nullopt;
}

} // namespace

// WeibullRadio "true" first sets Rayleigh to false; a RayleighRadio entry of "true" then overrules
// it. If that entry is absent or is neither word, the partner's answer stands.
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
    // The variant's type tells a text from a switch. `text` points to a member pointer, hence the
    // two stars: one to reach the member pointer, one to apply it. A text is taken over even when
    // empty, which is not the same as unset.
    if (const auto *text = std::get_if<TextMember>(&member))
      settings.**text = found->second;
    else if (const auto on = SwitchOf(found->second))
      settings.*std::get<SwitchMember>(member) = *on;
  }
  return settings;
}

// Turbine is not in the table, so it does not appear among these fields.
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
  // The partner is written as the opposite of its switch: Rayleigh false gives RayleighRadio
  // "false" and WeibullRadio "true". An unset switch writes neither.
  for (const auto &[name, member] : kPartners)
    if (const auto &on = settings.*member)
      fields[name] = text(!*on);
  return fields;
}

namespace {

// The value is assigned only after the text has been parsed, so a text that throws leaves the old
// number in place.
void Read(const std::optional<std::string> &text, double &value) {
  if (text)
    value = ParseNumber(*text).ToDouble();
}

void Read(const std::optional<bool> &on, bool &value) {
  if (on)
    value = *on;
}

} // namespace

// The order decides which of several bad texts is reported. What was read before the throw stays
// in `in`, so after an Error the inputs may be partly updated.
void ReadAnalysisSettings(const RotorWindowSettings &s, RotorStudyInputs &in) {
  Read(s.WindSpeedMps, in.WindSpeedMps);
  Read(s.TipSpeedRatioFrom, in.TipSpeedRatioFrom);
  Read(s.TipSpeedRatioTo, in.TipSpeedRatioTo);
  Read(s.HubRadiusM, in.HubRadiusM);
  Read(s.PitchDegrees, in.PitchDegrees);
  Read(s.AirDensityKgPerM3, in.AirDensityKgPerM3);
  Read(s.TipLoss, in.Options.TipLoss);
  Read(s.HubLoss, in.Options.HubLoss);
  Read(s.WakeRotation, in.Options.WakeRotation);
  Read(s.HighInductionCorrection, in.Options.HighInductionCorrection);
}

void ReadEnergySettings(const RotorWindowSettings &s, RotorStudyInputs &in) {
  EnergyStudyInputs &e = in.Energy;
  Read(s.Rayleigh, e.Rayleigh);
  // The choice is read just before it is tested. When the setting is unset, the value already in
  // the inputs decides. A bad text in a field of the other choice is not parsed and so cannot stop
  // the study.
  if (e.Rayleigh) {
    Read(s.MeanSpeedMps, e.MeanSpeedMps);
  } else {
    Read(s.WeibullK, e.WeibullK);
    Read(s.WeibullCMps, e.WeibullCMps);
  }
  Read(s.CutInSpeedMps, e.CutInSpeedMps);
  Read(s.CutOutSpeedMps, e.CutOutSpeedMps);
  Read(s.ConstantTipSpeedRatio, e.ConstantTipSpeedRatio);
  if (e.ConstantTipSpeedRatio)
    Read(s.EnergyTipSpeedRatio, e.TipSpeedRatio);
  else
    Read(s.FixedSpeedRpm, e.RotorSpeedRpm);
  // Unlike the other settings, an unset rated power does not keep the earlier value: it is cleared
  // first, and stays empty if the text is blank or fails to parse.
  e.RatedPowerW.reset();
  // A text of only spaces and tabs finds no other character and counts as none; " 500" finds one
  // at index 1 and is parsed.
  if (s.RatedPowerW && s.RatedPowerW->find_first_not_of(" \t") != std::string::npos) {
    double rated = 0.0;
    Read(s.RatedPowerW, rated);
    e.RatedPowerW = rated;
  }
}

} // namespace esintar
