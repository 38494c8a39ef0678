// esintar-cli optimum: the blade methods of "En iyi kanat (optimum rotor)…"
// from the command line: the optimum rotor, the blade simplified for
// building and the blade optimised for a site, as a blade table, with the
// figures that compare them, and saved into a design file when asked.

#include "cli/design_run.h"
#include "cli/output.h"
#include "cli/verbs.h"
#include "export/csv.h"
#include "numbers/error.h"
#include "numbers/numbers.h"
#include "optimum/optimiser.h"
#include "optimum/optimum.h"

#include <QString>

#include <cmath>
#include <optional>

namespace esintar::cli {

namespace {

// The fallback is returned as it is; only a text that was given goes through ParseNumber and
// Store. Ranges are left to the caller.
double NumberOption(const Arguments &arguments, std::string_view name, double fallback) {
  if (!arguments.Has(name))
    return fallback;
  return Store(ParseNumber(OptionValue(arguments, name)));
}

// Keeps "not given" apart from every number, for options whose absence is a choice of its own:
// without --attack the angle is left to OptimumInputsOf, and without --root-chord the root is free
// for the optimiser.
std::optional<double> OptionalNumber(const Arguments &arguments, std::string_view name) {
  if (!arguments.Has(name))
    return std::nullopt;
  return Store(ParseNumber(OptionValue(arguments, name)));
}

/// The site and the analysis the blades are compared under, from the options.
ComparisonInputs ConditionsOf(const Arguments &arguments, const OptimumInputs &optimum,
                              const DesignFields &fields) {
  ComparisonInputs conditions;
  conditions.TipSpeedRatio = optimum.TipSpeedRatio;
  // Without --hub a rotor of 2 m radius is compared with a hub of 0.2 m.
  conditions.HubRadius = NumberOption(arguments, "hub", 0.1 * optimum.Radius);
  conditions.Point.WindSpeed = Store(ParseNumber(fields.WindSpeed));
  // Read through Last because the option has two values. Both are there: ParseArguments refuses an
  // option with fewer values than its rule asks for, so [0] and [1] need no size check as long as
  // the rule says 2.
  if (const std::vector<std::string> *weibull = arguments.Last("weibull")) {
    conditions.Energy.Distribution = {Store(ParseNumber((*weibull)[0])),
                                      Store(ParseNumber((*weibull)[1]))};
    // Written as !(x > 0) so that a NaN is refused too, since each comparison with NaN is false.
    // That leaves infinity for the isfinite tests.
    if (!(conditions.Energy.Distribution.Shape > 0.0) ||
        !(conditions.Energy.Distribution.Scale > 0.0) ||
        !std::isfinite(conditions.Energy.Distribution.Shape) ||
        !std::isfinite(conditions.Energy.Distribution.Scale))
      throw Error("Weibull k ve c sıfırdan büyük olmalı (Weibull k and c must be above 0)");
  } else {
    // Taken whenever --weibull is absent, so with neither option the site is a Rayleigh one of 5
    // m/s. A Rayleigh distribution is a Weibull one of shape 2, which is why the mean alone can
    // fill the same field.
    const double mean = NumberOption(arguments, "rayleigh", 5.0);
    if (!(mean > 0.0) || !std::isfinite(mean))
      throw Error(
          "Ortalama rüzgâr hızı sıfırdan büyük olmalı (the mean wind speed must be above 0)");
    conditions.Energy.Distribution = RayleighOf(mean);
  }
  // The yearly energy is set to the same tip-speed ratio as the power coefficient above, so the
  // two figures describe one way of running the rotor.
  conditions.Energy.ConstantTipSpeedRatio = true;
  conditions.Energy.TipSpeedRatio = optimum.TipSpeedRatio;
  return conditions;
}

// What MakeBlade hands to the CSV, the JSON and the saved design. Blade has been through the
// table's texts and Figures belong to that blade, while the blade inside Optimised is the
// optimiser's direct result. Optimised is set for --blade optimised only, and MadeJson goes by
// that to write the evaluations.
struct Made {
  BladeDesign Blade;
  BladeFigures Figures;
  OptimumInputs Optimum;
  std::optional<OptimiserResult> Optimised;
};

// Takes the design's fields and airfoil polars, makes the optimum rotor, derives the asked kind of
// blade from it and computes its figures. Throws UsageError for an unknown --blade or --goal and
// Error for a site it cannot use; the caller's document is not changed.
Made MakeBlade(const Arguments &arguments, const DesignDocument &document) {
  const DesignFields fields = ChosenDesignFieldsOf(document);
  const BladePolars polars = BladePolarsOf(fields);
  Made made;
  made.Optimum = OptimumInputsOf(fields, polars, OptionalNumber(arguments, "attack"),
                                 !arguments.Has("no-tip-loss"));
  // One set of conditions serves both the optimiser and FiguresOf below, so a blade is optimised
  // under the same site and analysis as it is reported with.
  const ComparisonInputs conditions = ConditionsOf(arguments, made.Optimum, fields);
  const std::string kind = OptionValue(arguments, "blade", "optimum");
  // Made for each kind, not only for "optimum": the simplified blade is derived from it, and the
  // optimiser starts from it and takes its default largest chord.
  const BladeDesign optimum = OptimumBlade(made.Optimum);
  if (kind == "optimum") {
    made.Blade = optimum;
  } else if (kind == "simplified") {
    made.Blade = SimplifiedBlade(optimum);
  } else if (kind == "optimised") {
    OptimiserInputs inputs;
    inputs.Start = optimum;
    inputs.Polars = polars;
    inputs.Conditions = conditions;
    const std::string goal = OptionValue(arguments, "goal", "energy");
    if (goal != "energy" && goal != "cp")
      throw UsageError("--goal takes energy or cp");
    // The check above leaves two texts, so whatever is not "energy" is "cp" here. A further goal
    // has to be added in both places.
    inputs.Goal = goal == "energy" ? OptimiserGoal::YearlyEnergy : OptimiserGoal::PowerCoefficient;
    inputs.ControlPoints = static_cast<int>(NumberOption(arguments, "control-points", 8));
    // Stations count from 1 to kStations. The widest chord of the optimum becomes the default
    // upper bound: with chords of 0.30, 0.22 and 0.10 m it is 0.30 m, so the starting blade does
    // not exceed it unless --largest-chord sets a lower one.
    double largest = 0.0;
    for (std::size_t i = 1; i <= kStations; ++i)
      largest = std::max(largest, optimum.Chord[i]);
    inputs.SmallestChord = NumberOption(arguments, "smallest-chord", 0.0);
    inputs.LargestChord = NumberOption(arguments, "largest-chord", largest);
    inputs.RootChord = OptionalNumber(arguments, "root-chord");
    inputs.StraightLines = arguments.Has("straight");
    made.Optimised = OptimiseBlade(inputs);
    made.Blade = made.Optimised->Blade;
  } else {
    throw UsageError("--blade takes optimum, simplified or optimised");
  }
  // The blade as the window writes it: through the table's texts.
  DesignDocument written = document;
  // Works on a copy of the document, and the blade is then read back from that copy. FiguresOf has
  // to come after this: computed earlier, the figures would belong to a blade that neither the
  // table nor the saved design shows.
  WriteBladeIntoDesign(made.Blade, written.Design, written.Table);
  made.Blade = written.Design;
  made.Figures = FiguresOf(made.Blade, polars, conditions);
  return made;
}

std::string MadeJson(const Input &input, const Made &made) {
  JsonWriter json;
  json.BeginObject();
  json.Key("file");
  // The key is written in either case, with null for an input without a file name, so a reader can
  // count on finding it.
  if (input.File.empty())
    json.Null();
  else
    json.String(input.File);
  json.Key("attack");
  json.Number(made.Optimum.AttackDegrees);
  json.Key("lift");
  json.Number(made.Optimum.Lift);
  json.Key("powerCoefficient");
  json.Number(made.Figures.PowerCoefficient);
  json.Key("energyPerYear");
  json.Number(made.Figures.EnergyPerYear);
  // The key is left out altogether for a blade that no optimiser made.
  if (made.Optimised) {
    json.Key("evaluations");
    json.Integer(made.Optimised->Evaluations);
  }
  // The blade's arrays are read from index 1, so element 0 of each JSON array is station 1, and
  // the three arrays run in step.
  std::vector<double> radius, twist, chord;
  for (std::size_t k = 1; k <= kStations; ++k) {
    radius.push_back(made.Blade.StationRadius[k]);
    twist.push_back(made.Blade.Twist[k]);
    chord.push_back(made.Blade.Chord[k]);
  }
  json.Key("stationRadius");
  json.Numbers(radius);
  json.Key("twist");
  json.Numbers(twist);
  json.Key("chord");
  json.Numbers(chord);
  json.EndObject();
  std::string text = json.Text();
  return text;
}

} // namespace

Verb OptimumVerb() {
  Verb verb;
  verb.Name = "optimum";
  verb.Operands = "[FILE]";
  verb.Summary = "the optimum rotor, simplified or optimised for a site, as a blade table";
  verb.Description =
      "What \"Analiz\" > \"En iyi kanat (optimum rotor)…\" makes for the design's\n"
      "fields and chosen airfoil: Glauert's optimum rotor with wake rotation and\n"
      "Prandtl's tip loss at the angle of best CL/CD (or --attack), the blade\n"
      "simplified for building (straight lines from 20 % to 90 % of R), or the blade\n"
      "optimised for a site by NLopt's BOBYQA. Writes the blade table as the window\n"
      "writes it into its results table (the CSV of \"Dışa aktar\" > blade table), or\n"
      "with --json the blade with its Cp at the design λ and its yearly energy; with\n"
      "--save the design with the blade in it, as after \"Seçileni tabloya yaz\".\n";
  verb.Options = DesignOptions();
  verb.Options.insert(
      verb.Options.end(),
      {
          {"blade", 0, 1, "KIND", "optimum (the default), simplified or optimised"},
          {"attack", 0, 1, "DEGREES", "the angle of attack (default: that of best CL/CD)"},
          {"no-tip-loss", 0, 0, "", "chords without Prandtl's tip-loss factor"},
          {"hub", 0, 1, "METRES", "hub radius of the comparison (default a tenth of R)"},
          {"rayleigh", 0, 1, "MEAN", "Rayleigh site of MEAN m/s (default 5)"},
          {"weibull", 0, 2, "K C", "Weibull site of shape K and scale C m/s"},
          {"goal", 0, 1, "GOAL", "what the optimiser makes largest: energy (default) or cp"},
          {"control-points", 0, 1, "N", "the optimiser's control points, 2 to 20 (default 8)"},
          {"smallest-chord", 0, 1, "METRES", "the optimiser's smallest chord (default 0)"},
          {"largest-chord", 0, 1, "METRES", "its largest chord (default the optimum's)"},
          {"root-chord", 0, 1, "METRES", "the chord it holds at the root (default free)"},
          {"straight", 0, 0, "", "optimise straight chord and blade-angle lines only"},
          {"save", 0, 1, "FILE", "write the design with the blade in it (.esintar)"},
      });
  // Appended last because OptionsHelp prints the rules in the order of the list.
  const std::vector<OptionRule> output = OutputOptions(false);
  verb.Options.insert(verb.Options.end(), output.begin(), output.end());
  verb.Run = [](const Arguments &arguments) {
    // Counted before ReadInputs, so a second file is refused without either being read.
    if (arguments.Operands.size() > 1)
      throw UsageError("only one design file can be given");
    // ConditionsOf looks at --weibull first and would pass over --rayleigh without a word, so the
    // pair is refused here.
    if (arguments.Has("rayleigh") && arguments.Has("weibull"))
      throw UsageError("--rayleigh and --weibull cannot both be given");
    bool failed = false;
    std::vector<Input> inputs = ReadInputs(arguments, failed);
    if (failed || inputs.empty())
      return kExitFailure;
    const Input &input = inputs.front();
    try {
      const Made made = MakeBlade(arguments, input.Document);
      if (arguments.Has("save")) {
        // A copy, because the input stays const and is still needed for the JSON and for the error
        // message.
        DesignDocument saved = input.Document;
        WriteBladeIntoDesign(made.Blade, saved.Design, saved.Table);
        // Derived from `saved` after the blade has been written into it, so that the polar stored
        // belongs to the saved design's own fields.
        saved.Design.Polar = DesignPolar(ChosenDesignFieldsOf(saved));
        // LoftOf prefers DesignedModel to Model. Setting them equal keeps the saved blade from
        // being lofted with the airfoil of an earlier design.
        saved.DesignedModel = saved.Model;
        // The next design in the window keeps the blade.
        saved.Switches.ComputeAngles = false;
        saved.Switches.ComputeChords = false;
        // Saving comes before the output: when it throws, no table or JSON is written. When the
        // output fails afterwards, the saved design stays.
        SaveDesignDocument(saved, QString::fromStdString(OptionValue(arguments, "save")));
      }
      WriteOutput(OptionValue(arguments, "output"),
                  arguments.Has("json") ? MadeJson(input, made)
                                        : BladeTableCsv(made.Blade, DecimalSeparator()));
    } catch (const Error &e) {
      // Reached for Error only. UsageError derives from std::runtime_error and passes this
      // handler, so a wrong --blade or --goal still ends as a misused command line and not as a
      // failure of this input.
      ComplainAbout(input, e.Text());
      return kExitFailure;
    }
    return kExitSuccess;
  };
  return verb;
}

} // namespace esintar::cli
