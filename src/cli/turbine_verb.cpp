// esintar-cli turbine: the design's rotor on a generator at a site, as the
// rotor window's turbine page shows it: the binned power curve beside the
// rotor's best, the year, and the matching help.

#include "cli/design_run.h"
#include "cli/output.h"
#include "cli/turbine_run.h"
#include "cli/verbs.h"
#include "export/csv.h"
#include "numbers/error.h"
#include "numbers/numbers.h"

#include <array>
#include <string_view>

namespace esintar::cli {

namespace {

/// The rotor window's settings that the turbine reads: the blade's hub, the
/// pitch and the air (its curves' and energy's settings play no part).
constexpr std::array<std::string_view, 3> kRotorFields = {"hub-radius", "pitch", "air-density"};

// Sets only the members whose options are given, as TurbineSettingsOf takes each set member for a
// replacement. The number fields stay texts until RunTurbineStudy reads them.
TurbineSettings Overrides(const Arguments &arguments) {
  TurbineSettings settings;
  for (const TurbineFieldMeaning &field : kTurbineFieldMeanings)
    if (arguments.Has(field.Name))
      settings.*field.Field = OptionValue(arguments, field.Name);
  // The choices are told before any work, as the command line's.
  if (arguments.Has("load")) {
    const std::string load = OptionValue(arguments, "load");
    // The place in kTurbineLoadNames becomes the value of the enumeration: "resistance" stands at
    // 1 and gives the GeneratorLoad of value 1. Reordering either list alone would choose the
    // wrong load.
    for (std::size_t i = 0; i < kTurbineLoadNames.size(); ++i)
      if (load == kTurbineLoadNames[i])
        settings.Load = static_cast<GeneratorLoad>(i);
    // The load is still unset only if no name matched. The comparison is exact, so "Battery" is
    // refused.
    if (!settings.Load)
      throw UsageError("unknown load '" + load + "' (battery, resistance or idealDrive)");
  }
  if (arguments.Has("site")) {
    const std::string site = OptionValue(arguments, "site");
    // Checked before the choice is made, because the line below would take any name other than
    // "rayleigh" for weibull.
    if (site != kTurbineSiteNames[0] && site != kTurbineSiteNames[1])
      throw UsageError("unknown site wind '" + site + "' (rayleigh or weibull)");
    settings.Rayleigh = site == kTurbineSiteNames[0];
  }
  return settings;
}

// Writes one design as one object. The year and the matching are null when the study has none,
// with the reason in "notice" or "matchingFailure", so the outer keys are the same for every
// design.
std::string TurbineJson(const Input &input, const TurbineStudy &study) {
  JsonWriter json;
  json.BeginObject();
  FileMember(json, input);
  json.Key("airfoil");
  json.String(ModelCaption(study.Rotor.Model));
  const TurbineStudyResult &r = study.Result;
  json.Key("bestTipSpeedRatio");
  json.Number(r.Curve.Best.TipSpeedRatio);
  json.Key("bestPowerCoefficient");
  json.Number(r.Curve.Best.PowerCoefficient);

  // An object of arrays, not an array of bins: entry i of "status" and of each column belongs to
  // bin i. The statuses are texts and are written apart from the columns of numbers.
  json.Key("bins");
  json.BeginObject();
  json.Key("status");
  json.BeginArray();
  for (const std::string &status : TurbineCurveStatuses(r.Curve))
    json.String(status);
  json.EndArray();
  // The keys come from the column table, so a column added in TurbineCurveColumns appears here by
  // itself.
  for (const TurbineCurveColumn &column : TurbineCurveColumns(r.Curve)) {
    json.Key(column.JsonKey);
    json.Numbers(column.Values);
  }
  json.EndObject();
  json.Key("neverTurns");
  json.Boolean(r.Curve.NeverTurns);
  json.Key("notice");
  json.String(r.Curve.Notice);

  json.Key("site");
  json.BeginObject();
  json.Key("weibullK");
  json.Number(study.Distribution.Shape);
  json.Key("weibullC");
  json.Number(study.Distribution.Scale);
  json.EndObject();
  // The year is absent for some curves; null then stands for the whole object, and the optional is
  // not read.
  json.Key("year");
  if (r.Year) {
    const TurbineYear &y = *r.Year;
    json.BeginObject();
    json.Key("energyPerYear");
    json.Number(y.EnergyKilowattHours);
    json.Key("meanPower");
    json.Number(y.MeanPowerWatts);
    json.Key("capacityFactor");
    json.Number(y.CapacityFactor);
    json.Key("capacityReference");
    json.Number(y.CapacityReferenceWatts);
    json.Key("againstRatedPower");
    json.Boolean(y.AgainstRatedPower);
    json.Key("bestPossibleEnergyPerYear");
    json.Number(y.BestPossibleEnergyKilowattHours);
    json.EndObject();
  } else {
    json.Null();
  }
  json.Key("matching");
  if (r.Match) {
    const VoltageConstantMatch &m = *r.Match;
    json.BeginObject();
    json.Key("voltageConstant");
    json.Number(m.VoltageConstantVoltsPerRpm);
    json.Key("windSpeed");
    json.Number(m.WindSpeedMetresPerSecond);
    json.Key("tipSpeedRatio");
    json.Number(m.Best.TipSpeedRatio);
    json.Key("rotorSpeed");
    json.Number(m.RotorSpeedRpm);
    json.Key("current");
    json.Number(m.CurrentAmperes);
    json.Key("electricalPower");
    json.Number(m.ElectricalPowerWatts);
    json.EndObject();
  } else {
    json.Null();
  }
  json.Key("matchingFailure");
  json.String(r.MatchFailure);
  // Holds only what the file or the options set; a setting left to its default has no key here.
  // The number fields keep their option names, such as "voltage-constant", and their texts as
  // entered.
  json.Key("settings");
  json.BeginObject();
  if (study.Settings.Load) {
    json.Key("load");
    // The reverse of the lookup in Overrides: the enumeration's value is the index of the name.
    json.String(kTurbineLoadNames[static_cast<std::size_t>(*study.Settings.Load)]);
  }
  if (study.Settings.Rayleigh) {
    json.Key("site");
    // The stored choice is true for rayleigh, which stands at index 0, and false for weibull at
    // index 1.
    json.String(kTurbineSiteNames[*study.Settings.Rayleigh ? 0 : 1]);
  }
  for (const TurbineFieldMeaning &field : kTurbineFieldMeanings)
    if (const std::optional<std::string> &text = study.Settings.*field.Field) {
      json.Key(field.Name);
      json.String(*text);
    }
  json.EndObject();
  json.EndObject();
  return json.Text();
}

/// The binned power curve: each bin's status first, then wind speed (m/s),
/// rotor speed (rpm), λ, Cp, torque (N·m), current (A), electrical power (W)
/// and the rotor's best possible power (W).
std::string TurbineCurveCsv(const TurbineStudy &study, char decimalSeparator) {
  std::vector<CsvColumn> columns;
  // Here the column table's Heading is used, where the JSON takes its JsonKey, so both outputs
  // carry the same numbers in the same order.
  for (const TurbineCurveColumn &column : TurbineCurveColumns(study.Result.Curve))
    columns.push_back({std::string(column.Heading), column.Values});
  std::vector<std::vector<std::string>> cells;
  // Each status is a line of one cell, set by PrefixedCsv in front of the numbers of the same bin.
  for (const std::string &status : TurbineCurveStatuses(study.Result.Curve))
    cells.push_back({status});
  return PrefixedCsv({"durum"}, cells, ColumnsCsv(columns, decimalSeparator),
                     CsvDelimiter(decimalSeparator));
}

// Reads all options before any design, so a contradiction or an unknown load ends the run at once.
// After that an Error concerns one design: it is told, and the others go on.
int RunTurbine(const Arguments &arguments) {
  const RotorFieldTexts rotorOverrides = RotorSettingOverrides(arguments);
  const TurbineSettings overrides = Overrides(arguments);
  const bool json = arguments.Has("json");
  const bool year = arguments.Has("year");
  // Each of the two names a different form of the whole output, and only one text is written.
  if (json && year)
    throw UsageError("--json and --year cannot both be given");
  bool failed = false;
  std::vector<Input> inputs = ReadInputs(arguments, failed);
  std::vector<std::string> texts, files;
  for (const Input &input : inputs) {
    try {
      const TurbineStudy study = RunTurbineStudy(input.Document, rotorOverrides, overrides);
      if (json)
        texts.push_back(TurbineJson(input, study));
      else if (year)
        texts.push_back(TurbineYearText(study, DecimalSeparator()));
      else
        texts.push_back(TurbineCurveCsv(study, DecimalSeparator()));
      // Kept in step with `texts`, so that files[i] names the design of texts[i] when they are
      // joined.
      files.push_back(input.File);
      // The curve is written all the same: it shows the generator standing.
      if (study.Result.Curve.NeverTurns) {
        // Unlike an Error, this leaves the design's text in the output; only the message and the
        // exit code tell of it.
        ComplainAbout(input, study.Result.Curve.Notice);
        failed = true;
      }
    } catch (const Error &e) {
      ComplainAbout(input, e.Text());
      failed = true;
    }
  }
  // When every design failed there is nothing to join, and no output is written.
  if (!texts.empty()) {
    std::string text;
    if (json) {
      text = JoinedJson(texts);
    } else if (year) {
      // A single design's text is written bare. With two, each gets its file's name and a colon on
      // a line above, and the second also a line break before it, which leaves an empty line
      // between them as each text ends its own last line.
      for (std::size_t i = 0; i < texts.size(); ++i)
        text += (texts.size() > 1 ? (i ? "\n" : "") + files[i] + ":\n" : "") + texts[i];
    } else {
      text = JoinedCsv(files, texts, CsvDelimiter(DecimalSeparator()));
    }
    WriteOutput(OptionValue(arguments, "output"), text);
  }
  return failed ? kExitFailure : kExitSuccess;
}

} // namespace

// Collects the verb's options in the order design, rotor, load, turbine fields, year, output, and
// ties the verb to RunTurbine.
Verb TurbineVerb() {
  Verb verb;
  verb.Name = "turbine";
  verb.Operands = "[FILE]...";
  verb.Summary = "the rotor on a generator: power curve in 0.5 m/s bins, year, matching help";
  verb.Description =
      "Puts the design's rotor (rated by blade-element momentum theory, with the rotor\n"
      "window's hub, pitch, air and corrections) on a generator: a battery-charging\n"
      "alternator, an alternator on a resistance, or an ideal variable-speed drive. The\n"
      "CSV is the power curve in bins of 0.5 m/s centred on whole and half m/s up to\n"
      "the cut-out: each bin's status, wind speed, rotor speed, λ, Cp, torque, current,\n"
      "electrical power, the rotor's best possible power (Cp at its best λ) and the\n"
      "stable crossings of the torques seen from rest (more than one: a rotor already\n"
      "turning fast could hold a faster point). --year writes the yearly energy and\n"
      "capacity factor at the site (against the rated power, or with none against the\n"
      "curve's highest power) and, for a battery, the voltage constant that puts the\n"
      "rotor at its best λ at the matching wind speed. A generator that never delivers\n"
      "power up to the cut-out is told on standard error and ends with 1. The turbine\n"
      "page's settings saved in the file are the defaults. Only built-in airfoils.\n"
      "Designs are read as by the verb design.\n";
  verb.Options = DesignOptions();
  // Gives three number fields and the four corrections with their "no-" forms, 11 rules in all.
  // The rotor's other number fields are not offered from this list.
  for (const OptionRule &rule : RotorSettingOptions(kRotorFields))
    verb.Options.push_back(rule);
  verb.Options.push_back({"load", 0, 1, "LOAD",
                          "what the generator feeds: battery (default), resistance, idealDrive"});
  for (const TurbineFieldMeaning &field : kTurbineFieldMeanings) {
    // Slips --site in just before the mean wind speed, so the options of the site stand together.
    // The test is by name: if "mean-wind-speed" were renamed in the table alone, --site would no
    // longer be offered.
    if (field.Name == "mean-wind-speed")
      verb.Options.push_back(
          {"site", 0, 1, "WIND", "the site's wind: rayleigh (default) or weibull"});
    verb.Options.push_back({field.Name, 0, 1, "NUMBER", field.Help});
  }
  verb.Options.push_back(
      {"year", 0, 0, "", "write the year and the matching help as text instead of the curve"});
  for (const OptionRule &rule : OutputOptions(false))
    verb.Options.push_back(rule);
  verb.Run = RunTurbine;
  return verb;
}

} // namespace esintar::cli
