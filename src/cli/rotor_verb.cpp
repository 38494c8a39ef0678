// esintar-cli rotor: the rotor analysis window's curves and yearly energy,
// and the one-row-per-design summary of a class's files.

#include "cli/design_run.h"
#include "cli/output.h"
#include "cli/rotor_run.h"
#include "cli/verbs.h"
#include "export/csv.h"
#include "numbers/error.h"
#include "numbers/numbers.h"

#include <algorithm>

namespace esintar::cli {

namespace {

/// The switches' "--no-" options and the help texts of both, kept for the
/// rules that point into them.
const std::vector<std::string> &NoSwitchNames() {
  // Built once, on the first call, and not changed afterwards, so the characters that the option
  // rules point at stay in place until the program ends. Entry i belongs to
  // kRotorSwitchMeanings[i]: entry 0 is "no-tip-loss", entry 3 "no-buhl".
  static const std::vector<std::string> names = [] {
    std::vector<std::string> list;
    for (const RotorFieldMeaning &field : kRotorSwitchMeanings)
      list.push_back("no-" + std::string(field.Name));
    return list;
  }();
  return names;
}

// Gives the help of the plain switches for true and of the "no-" ones for false, each list in the
// order of kRotorSwitchMeanings, so that one index serves the switch, its negative and both helps.
const std::vector<std::string> &SwitchHelps(bool on) {
  // The place in this array is the meaning: 0 holds the "off" texts and 1 the "on" texts, as the
  // index in the return expects. Swapping the two lambdas would swap the helps.
  static const std::vector<std::string> helps[2] = {
      [] {
        std::vector<std::string> list;
        for (const RotorFieldMeaning &field : kRotorSwitchMeanings)
          list.push_back(std::string(field.Help) + " off");
        return list;
      }(),
      [] {
        std::vector<std::string> list;
        for (const RotorFieldMeaning &field : kRotorSwitchMeanings)
          list.push_back(std::string(field.Help) + " on (default)");
        return list;
      }()};
  return helps[on ? 1 : 0];
}

} // namespace

// The names in `fields` limit the number fields only; an empty list asks for all of them, and the
// switches are added either way. An empty list gives 7 + 2 × 4 = 15 rules, the turbine verb's
// three names 3 + 8 = 11. A name that kRotorFieldMeanings does not hold adds nothing.
std::vector<OptionRule> RotorSettingOptions(std::span<const std::string_view> fields) {
  std::vector<OptionRule> options;
  for (const RotorFieldMeaning &field : kRotorFieldMeanings)
    if (fields.empty() || std::find(fields.begin(), fields.end(), field.Name) != fields.end())
      options.push_back({field.Name, 0, 1, "NUMBER", field.Help});
  // Each switch makes two rules that take no value, such as "buhl" and "no-buhl".
  // RotorSettingOverrides later brings the two back to one field.
  for (std::size_t i = 0; i < kRotorSwitchMeanings.size(); ++i) {
    options.push_back({kRotorSwitchMeanings[i].Name, 0, 0, "", SwitchHelps(true)[i]});
    options.push_back({NoSwitchNames()[i], 0, 0, "", SwitchHelps(false)[i]});
  }
  return options;
}

// Only what the command line gives gets an entry. A name left out here lets RotorFieldsOf keep the
// design file's setting or the window's default. The values stay texts; RunRotorStudy turns them
// into numbers.
RotorFieldTexts RotorSettingOverrides(const Arguments &arguments) {
  RotorFieldTexts texts;
  for (const RotorFieldMeaning &field : kRotorFieldMeanings)
    if (arguments.Has(field.Name))
      texts[std::string(field.ObjectName)] = OptionValue(arguments, field.Name);
  // Of a switch and its "no-", the one given last counts.
  for (std::size_t i = 0; i < kRotorSwitchMeanings.size(); ++i) {
    const std::string on(kRotorSwitchMeanings[i].Name);
    const std::string &off = NoSwitchNames()[i];
    // Walks the options in the order they are held, each match overwriting the one before:
    // "--tip-loss --no-tip-loss" leaves "false", the reverse "true". Asking Has for both names
    // would not tell which came later. With neither given, the field gets no entry.
    for (const auto &[name, values] : arguments.Options)
      if (name == on || name == off)
        texts[std::string(kRotorSwitchMeanings[i].ObjectName)] = name == on ? "true" : "false";
  }
  return texts;
}

namespace {

// Puts the options of the yearly energy after the window's settings, the empty list asking for
// every field. Overrides turns them into field texts, except "energy", which RunRotor asks for
// itself.
std::vector<OptionRule> AnalysisOptions() {
  std::vector<OptionRule> options = RotorSettingOptions({});
  options.push_back({"rayleigh", 0, 1, "MEAN", "Rayleigh wind of MEAN m/s (default 5)"});
  // The one option here with two values; Overrides reads K at index 0 and C at index 1, so the
  // count must stay 2.
  options.push_back({"weibull", 0, 2, "K C", "Weibull wind of shape K and scale C m/s"});
  options.push_back({"cut-in", 0, 1, "NUMBER", "cut-in wind speed, m/s (default 3)"});
  options.push_back({"cut-out", 0, 1, "NUMBER", "cut-out wind speed, m/s (default 25)"});
  options.push_back(
      {"energy-lambda", 0, 1, "NUMBER", "variable speed at this λ (default the best λ)"});
  options.push_back({"fixed-speed", 0, 1, "RPM", "fixed rotor speed, revolutions per minute"});
  // Chooses only what is written, as the yearly energy is worked out in any case. With --json or
  // --summary it has no effect.
  options.push_back({"energy", 0, 0, "", "write the power curve P(V) of the yearly energy"});
  return options;
}

/// The rotor window's texts that the options give, by object name.
RotorFieldTexts Overrides(const Arguments &arguments) {
  // Starts from the settings shared with the turbine verb and adds those of the wind and the speed
  // rule. RunRotor calls this first, so two options that exclude each other end the run before any
  // design is read.
  RotorFieldTexts texts = RotorSettingOverrides(arguments);
  if (arguments.Has("rayleigh") && arguments.Has("weibull"))
    throw UsageError("--rayleigh and --weibull cannot both be given");
  // Both radio buttons are written, so that the wind given stands over a Weibull choice saved in
  // the file. With --rayleigh 6 the mean speed becomes "6", and RunRotorStudy then leaves the
  // Weibull texts unread.
  if (arguments.Has("rayleigh")) {
    texts["RayleighRadio"] = "true";
    texts["WeibullRadio"] = "false";
    texts["MeanSpeedEdit"] = OptionValue(arguments, "rayleigh");
  }
  // The pointer is null when the option is absent, so the declaration is the test as well. With
  // --weibull 2 6, k becomes "2" and c "6", and the mean speed is not read.
  if (const std::vector<std::string> *weibull = arguments.Last("weibull")) {
    texts["RayleighRadio"] = "false";
    texts["WeibullRadio"] = "true";
    texts["WeibullKEdit"] = (*weibull)[0];
    texts["WeibullCEdit"] = (*weibull)[1];
  }
  if (arguments.Has("cut-in"))
    texts["CutInEdit"] = OptionValue(arguments, "cut-in");
  if (arguments.Has("cut-out"))
    texts["CutOutEdit"] = OptionValue(arguments, "cut-out");
  if (arguments.Has("energy-lambda") && arguments.Has("fixed-speed"))
    throw UsageError("--energy-lambda and --fixed-speed cannot both be given");
  // A λ given here is kept: RunRotorStudy fills in the best λ of the curve only where the entry is
  // absent.
  if (arguments.Has("energy-lambda")) {
    texts["ConstantLambdaRadio"] = "true";
    texts["FixedSpeedRadio"] = "false";
    texts["EnergyLambdaEdit"] = OptionValue(arguments, "energy-lambda");
  }
  // The mirror of the case above: with the constant λ off, RunRotorStudy reads the speed in
  // FixedSpeedEdit and not EnergyLambdaEdit.
  if (arguments.Has("fixed-speed")) {
    texts["ConstantLambdaRadio"] = "false";
    texts["FixedSpeedRadio"] = "true";
    texts["FixedSpeedEdit"] = OptionValue(arguments, "fixed-speed");
  }
  return texts;
}

// Writes one design as one object. The curves become arrays side by side, in which the same index
// means the same point. RunRotor joins the objects of several designs.
std::string RotorJson(const Input &input, const RotorStudy &study) {
  JsonWriter json;
  json.BeginObject();
  FileMember(json, input);
  json.Key("airfoil");
  json.String(ModelCaption(study.Model));
  const RotorStudyResult &result = study.Result;
  std::vector<double> lambda, cp, ct, cq;
  for (const CoefficientPoint &p : result.Curve) {
    lambda.push_back(p.TipSpeedRatio);
    cp.push_back(p.PowerCoefficient);
    ct.push_back(p.ThrustCoefficient);
    cq.push_back(p.TorqueCoefficient);
  }
  json.Key("tipSpeedRatio");
  json.Numbers(lambda);
  json.Key("powerCoefficient");
  json.Numbers(cp);
  json.Key("thrustCoefficient");
  json.Numbers(ct);
  json.Key("torqueCoefficient");
  json.Numbers(cq);
  // Both keys are written whether or not the simple model worked. When the design's Gamma text is
  // not a number, the failure holds the parser's own words, put there by RunRotorStudy.
  json.Key("simplePowerCoefficient");
  json.Numbers(result.SimplePowerCoefficient);
  json.Key("simpleModelFailure");
  json.String(result.SimpleModelFailure);
  // These come from SpeedCurve, a list of its own, so the three arrays match one another by index.
  std::vector<double> rpm, power, torque;
  for (const SpeedPoint &p : result.SpeedCurve) {
    rpm.push_back(p.RotorSpeedRpm);
    power.push_back(p.Power);
    torque.push_back(p.Torque);
  }
  json.Key("rotorSpeed");
  json.Numbers(rpm);
  json.Key("power");
  json.Numbers(power);
  json.Key("torque");
  json.Numbers(torque);
  // The mean may be absent; null then keeps the key in place, and the empty optional is not read.
  json.Key("meanAxialFactor");
  if (result.MeanAxialFactorAtDesign)
    json.Number(*result.MeanAxialFactorAtDesign);
  else
    json.Null();
  json.Key("peakPowerCoefficient");
  json.Number(study.Peak.PowerCoefficient);
  json.Key("peakTipSpeedRatio");
  json.Number(study.Peak.TipSpeedRatio);
  json.Key("energy");
  json.BeginObject();
  json.Key("windSpeed");
  json.Numbers(study.Energy.WindSpeeds);
  json.Key("power");
  json.Numbers(study.Energy.Power);
  json.Key("energyPerYear");
  json.Number(study.Energy.EnergyPerYear);
  json.Key("peakPower");
  json.Number(study.Energy.PeakPower);
  json.Key("capacityFactor");
  json.Number(study.Energy.CapacityFactor);
  json.Key("operatingShare");
  json.Number(study.Energy.OperatingShare);
  json.EndObject();
  // The settings in force after file, defaults and options were merged, as texts. They include the
  // best λ and its rotor speed where RunRotorStudy had to fill those in.
  json.Key("fields");
  json.BeginObject();
  for (const auto &[name, text] : study.Fields) {
    json.Key(name);
    json.String(text);
  }
  json.EndObject();
  json.EndObject();
  return json.Text();
}

// One studied design in the summary, filled by position in RunRotor, so the order of the members
// matters. Blades is a double because the CSV columns hold numbers of that type. An empty File
// becomes null in the JSON.
struct SummaryRow {
  std::string File;
  std::string Airfoil;
  double TipSpeedRatio, Radius, Blades, PeakCp, PeakLambda, Energy;
};

// The numbers go through ColumnsCsv, which takes columns of doubles, while file and airfoil are
// texts and are set in front of each line by PrefixedCsv. Both parts are filled in the same loop,
// so line i of each is the same design.
std::string SummaryCsv(const std::vector<SummaryRow> &rows) {
  const char separator = DecimalSeparator();
  std::vector<CsvColumn> columns{
      {"λ", {}},           {"R (m)", {}},         {"B", {}},
      {"en büyük Cp", {}}, {"en büyük Cp λ", {}}, {"yıllık enerji (kWh)", {}}};
  std::vector<std::vector<std::string>> cells;
  for (const SummaryRow &row : rows) {
    // The order must be that of the headings above. The loop below runs over the headings, so a
    // heading added without a value here would read past the end of this array.
    const double values[] = {row.TipSpeedRatio, row.Radius,     row.Blades,
                             row.PeakCp,        row.PeakLambda, row.Energy};
    for (std::size_t c = 0; c < columns.size(); ++c)
      columns[c].Values.push_back(values[c]);
    cells.push_back({row.File, row.Airfoil});
  }
  return PrefixedCsv({"dosya", "kanat profili"}, cells, ColumnsCsv(columns, separator),
                     CsvDelimiter(separator));
}

// Writes an array even for a single design, so a reader meets the same shape for one file or many.
std::string SummaryJson(const std::vector<SummaryRow> &rows) {
  JsonWriter json;
  json.BeginArray();
  for (const SummaryRow &row : rows) {
    json.BeginObject();
    json.Key("file");
    if (row.File.empty())
      json.Null();
    else
      json.String(row.File);
    json.Key("airfoil");
    json.String(row.Airfoil);
    json.Key("tipSpeedRatio");
    json.Number(row.TipSpeedRatio);
    json.Key("radius");
    json.Number(row.Radius);
    json.Key("blades");
    json.Number(row.Blades);
    json.Key("peakPowerCoefficient");
    json.Number(row.PeakCp);
    json.Key("peakTipSpeedRatio");
    json.Number(row.PeakLambda);
    json.Key("energyPerYear");
    json.Number(row.Energy);
    json.EndObject();
  }
  json.EndArray();
  return json.Text();
}

// Studies the designs one after another with the same overrides. An Error ends only the design it
// came from: it is told, the exit code becomes a failure, and the rest go on.
int RunRotor(const Arguments &arguments) {
  const RotorFieldTexts overrides = Overrides(arguments);
  const bool json = arguments.Has("json");
  const bool summary = arguments.Has("summary");
  bool failed = false;
  std::vector<Input> inputs = ReadInputs(arguments, failed);
  std::vector<SummaryRow> rows;
  std::vector<std::string> texts;
  std::vector<std::string> files;
  for (const Input &input : inputs) {
    try {
      const RotorStudy study = RunRotorStudy(input.Document, overrides);
      const BladeDesign &design = input.Document.Design;
      // Gathered with or without --summary, since the rows also tell at the end whether there is
      // anything to write.
      rows.push_back({input.File, ModelCaption(study.Model), design.TipSpeedRatio, design.Radius,
                      static_cast<double>(design.BladeCount), study.Peak.PowerCoefficient,
                      study.Peak.TipSpeedRatio, study.Energy.EnergyPerYear});
      if (json)
        texts.push_back(RotorJson(input, study));
      else if (arguments.Has("energy"))
        texts.push_back(EnergyCurveCsv(study, DecimalSeparator()));
      else
        texts.push_back(RotorCurvesCsv(study.Result, DecimalSeparator()));
      files.push_back(input.File);
    } catch (const Error &e) {
      ComplainAbout(input, e.Text());
      failed = true;
    }
  }
  // With no design studied, no output is written at all. With three files of which one fails, the
  // other two are written and the exit code still tells of the failure.
  if (!rows.empty()) {
    std::string text;
    if (summary) {
      text = json ? SummaryJson(rows) : SummaryCsv(rows);
    } else {
      text = json ? JoinedJson(texts) : JoinedCsv(files, texts, CsvDelimiter(DecimalSeparator()));
    }
    WriteOutput(OptionValue(arguments, "output"), text);
  }
  return failed ? kExitFailure : kExitSuccess;
}

} // namespace

// Joins the design options, the analysis options and the output options into one list, in that
// order, and ties the verb to RunRotor. An option that Overrides reads must have its rule in
// AnalysisOptions.
Verb RotorVerb() {
  Verb verb;
  verb.Name = "rotor";
  verb.Operands = "[FILE]...";
  verb.Summary = "BEM analysis: Cp–λ, Ct–λ, power over rotor speed, yearly energy";
  verb.Description =
      "Rates the blade by blade-element momentum theory as \"Analiz\" > \"Rotor analizi\n"
      "(BEM)…\" does, with the window's settings as options: those saved in the file\n"
      "are the defaults, else the window's own. The CSV is that of \"Eğrileri kaydet\n"
      "(CSV)…\": one λ a row, Cp and Ct of the BEM, the simple model's Cp, rotor\n"
      "speed, power and torque. --energy writes the power curve of the yearly energy;\n"
      "--summary one row per design: file, airfoil, λ, R, B, peak Cp and its λ, and\n"
      "the yearly energy (kWh). Designs are read as by the verb design.\n";
  verb.Options = DesignOptions();
  for (const OptionRule &rule : AnalysisOptions())
    verb.Options.push_back(rule);
  for (const OptionRule &rule : OutputOptions(true))
    verb.Options.push_back(rule);
  verb.Run = RunRotor;
  return verb;
}

} // namespace esintar::cli
