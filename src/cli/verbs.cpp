/*
 * Drives the command line and holds the helpers the verbs share. RunCli fixes the decimal
 * separator, finds the verb named by the first argument, parses the rest against that verb's rules
 * and turns exceptions into exit statuses. The option lists and ReadInputs walk the same field
 * tables, so a field offered as an option is also one that gets copied into a document. Complaints
 * and hints go to standard error, while help and version texts go to standard output.
 */
#include "cli/verbs.h"

#include "cli/design_run.h"
#include "numbers/error.h"
#include "numbers/numbers.h"

#include <QLocale>

#include <cstdio>
#include <iostream>

#ifndef ESINTAR_VERSION
#error "ESINTAR_VERSION must name the program's version"
#endif

namespace esintar::cli {

namespace {

constexpr std::string_view kProgram = "esintar-cli";

const OptionRule kHelpOption{"help", 'h', 0, "", "show this help and exit"};

std::string ProgramHelp() {
  std::string text = "Usage: esintar-cli VERB [OPTION]... [FILE]...\n"
                     "Designs and rates the rotor of a small wind turbine as Esintar does, from\n"
                     "design files (.esintar) or from fields given as options, without a display.\n"
                     "\nVerbs:\n";
  // Pads each name to 12 columns, so a five-letter name gets seven spaces. A name must not exceed
  // 12 characters: the size is unsigned, and the subtraction would wrap to a huge count.
  for (const Verb &verb : Verbs())
    text += "  " + std::string(verb.Name) + std::string(12 - verb.Name.size(), ' ') +
            std::string(verb.Summary) + "\n";
  text += "\n  -h, --help     show this help and exit\n"
          "      --version  show the version and exit\n"
          "\nRun 'esintar-cli VERB --help' for the options of a verb. Numbers are read and\n"
          "written with the decimal separator of the regional settings (LC_ALL, LC_NUMERIC,\n"
          "LANG), as in the window. Exit status: 0 on success, 1 when a file or a design\n"
          "failed (its text on standard error), 2 when the command line was misused.\n";
  return text;
}

// An empty verb drops the extra space and points to the program's own help; "sweep" gives
// 'esintar-cli sweep --help'.
void UsageHint(std::string_view verb) {
  std::cerr << "Try '" << kProgram << (verb.empty() ? "" : " ") << verb
            << " --help' for more information.\n";
}

/// The decimal separator of the regional settings, as the window takes it:
/// the locale's decimal point when it is one printable ASCII character.
char SeparatorOfLocale() {
  const QString symbol = QLocale::system().decimalPoint();
  // Both bounds are exclusive, leaving out the space and DEL, and the range makes the narrowing to
  // char lossless. A locale using U+066B, the Arabic decimal separator, therefore gets '.'.
  if (symbol.size() == 1 && symbol.front().unicode() > u' ' && symbol.front().unicode() < 0x7f)
    return static_cast<char>(symbol.front().unicode());
  return '.';
}

} // namespace

// Built on the first call and kept for the program's life, so RunCli may hold a pointer to an
// element.
const std::vector<Verb> &Verbs() {
  static const std::vector<Verb> verbs = {CheckVerb(),   DesignVerb(),    SweepVerb(),  RotorVerb(),
                                          ChartsVerb(),  TemplatesVerb(), StlVerb(),    StepVerb(),
                                          CarvingVerb(), OptimumVerb(),   TurbineVerb()};
  return verbs;
}

void Complain(std::string_view text) { std::cerr << kProgram << ": " << text << "\n"; }

void ComplainAbout(const Input &input, std::string_view text) {
  if (input.File.empty() || text.find(input.File) != std::string_view::npos)
    Complain(text);
  else
    Complain(input.File + ": " + std::string(text));
}

std::string VerbHelp(const Verb &verb) {
  // Works on a copy, because the Verb lives in the shared list and must not gain a help option at
  // each call.
  std::vector<OptionRule> options = verb.Options;
  options.push_back(kHelpOption);
  return "Usage: esintar-cli " + std::string(verb.Name) + " [OPTION]... " +
         std::string(verb.Operands) + "\n" + std::string(verb.Summary) + "\n\n" +
         std::string(verb.Description) + (verb.Description.empty() ? "" : "\n") + "Options:\n" +
         OptionsHelp(options);
}

std::string OptionValue(const Arguments &arguments, std::string_view name, std::string fallback) {
  // An option that is absent or carries no values yields the fallback; an empty string given as
  // its value is returned as it is.
  const std::vector<std::string> *values = arguments.Last(name);
  return values != nullptr && !values->empty() ? values->front() : fallback;
}

std::vector<OptionRule> DesignOptions() {
  std::vector<OptionRule> options;
  options.push_back({"airfoil", 0, 1, "NAME",
                     "the airfoil: flat-plate, e387, fx63-137, sd2030 or own (the file's)"});
  // ReadInputs looks options up by these same names, so a new table entry needs no further code
  // here or there.
  for (const FieldMeaning &field : kDesignFieldMeanings)
    options.push_back({field.Name, 0, 1, "NUMBER", field.Help});
  return options;
}

std::vector<OptionRule> SweepOptions() {
  std::vector<OptionRule> options;
  for (const FieldMeaning &field : kSweepFieldMeanings)
    options.push_back({field.Name, 0, 1, "NUMBER", field.Help});
  options.push_back(
      {"manual-scale", 0, 0, "", "the power chart's full scale from --chart-maximum"});
  return options;
}

std::vector<OptionRule> OutputOptions(bool summary) {
  std::vector<OptionRule> options = {
      {"output", 'o', 1, "FILE", "write to FILE (atomically) instead of standard output"},
      {"json", 0, 0, "", "write JSON instead of CSV"}};
  if (summary)
    options.push_back({"summary", 0, 0, "",
                       "one row a design: file, airfoil, λ, R, B, peak Cp, its λ, kWh/year"});
  return options;
}

std::vector<Input> ReadInputs(const Arguments &arguments, bool &failed) {
  // The options are read before any file, so that a misused command line
  // is told before any work.
  std::optional<AirfoilModel> model;
  // Has decides, not the text: an empty name that was really given still goes to ModelOfName.
  if (const std::string name = OptionValue(arguments, "airfoil"); arguments.Has("airfoil")) {
    try {
      model = ModelOfName(name);
    } catch (const Error &e) {
      // Rethrown as misuse, so that RunCli ends with status 2 and a hint instead of status 1.
      throw UsageError(e.Text());
    }
  }
  // The window starts with no airfoil chosen, and the design command cannot
  // shape a blade without one.
  if (arguments.Operands.empty() && !model)
    throw UsageError("missing --airfoil (flat-plate, e387, fx63-137 or sd2030) or a design file");
  // The start-up design always needs computing. A file's blade is recomputed only for an airfoil
  // or design field option; sweep options alone leave the stored blade as it was opened.
  bool redesign = model.has_value() || arguments.Operands.empty();
  for (const FieldMeaning &field : kDesignFieldMeanings)
    redesign = redesign || arguments.Has(field.Name);

  std::vector<std::string> files = arguments.Operands;
  // One empty name stands for the fields alone, so the loop below serves both cases.
  if (files.empty())
    files.emplace_back();
  std::vector<Input> inputs;
  for (const std::string &file : files) {
    Input input{file, {}};
    try {
      input.Document = file.empty() ? DefaultDesign() : OpenDesign(file);
      DesignDocument &document = input.Document;
      if (model)
        document.Model = *model;
      // Options overwrite the opened texts before Redesign runs, which would otherwise shape the
      // blade from the old values.
      for (const auto &fields : {std::span<const FieldMeaning>(kDesignFieldMeanings),
                                 std::span<const FieldMeaning>(kSweepFieldMeanings)})
        for (const FieldMeaning &field : fields)
          if (arguments.Has(field.Name))
            document.Fields.*field.Field = OptionValue(arguments, field.Name);
      if (arguments.Has("manual-scale"))
        document.Switches.FixedChartMaximum = true;
      if (redesign) {
        EnsureGuiApplication("esintar-cli");
        Redesign(document);
      }
      // Comes last, so a document that failed at an earlier step never reaches the result.
      inputs.push_back(std::move(input));
    } catch (const Error &e) {
      ComplainAbout(input, e.Text());
      // Set but never cleared here: the caller must start it at false. The loop goes on with the
      // next file.
      failed = true;
    }
  }
  return inputs;
}

int RunCli(const std::vector<std::string> &arguments) {
  // Must precede the verb's work, since numbers are read and written with this separator.
  SetDecimalSeparator(SeparatorOfLocale());
  if (arguments.empty()) {
    Complain("missing verb");
    UsageHint("");
    return kExitUsage;
  }
  const std::string &first = arguments.front();
  if (first == "--help" || first == "-h") {
    std::cout << ProgramHelp();
    return kExitSuccess;
  }
  if (first == "--version") {
    std::cout << "esintar-cli (Esintar) " << ESINTAR_VERSION << "\n";
    return kExitSuccess;
  }
  const Verb *verb = nullptr;
  for (const Verb &candidate : Verbs())
    if (candidate.Name == first)
      verb = &candidate;
  if (verb == nullptr) {
    Complain(first.starts_with('-') ? "unrecognized option '" + first + "'"
                                    : "unknown verb '" + first + "'");
    UsageHint("");
    return kExitUsage;
  }
  std::vector<OptionRule> options = verb->Options;
  options.push_back(kHelpOption);
  try {
    // The check for empty arguments above makes begin() + 1 valid.
    const std::vector<std::string> rest(arguments.begin() + 1, arguments.end());
    const Arguments parsed = ParseArguments(rest, options);
    // Answered before Run, so asking for help does none of the verb's work.
    if (parsed.Has("help")) {
      std::cout << VerbHelp(*verb);
      return kExitSuccess;
    }
    return verb->Run(parsed);
  } catch (const UsageError &e) {
    // Misuse is caught ahead of the broader handlers, which would report status 1 and give no
    // hint.
    Complain(e.what());
    UsageHint(verb->Name);
    return kExitUsage;
  } catch (const Error &e) {
    Complain(e.Text());
    return kExitFailure;
  } catch (const std::exception &e) {
    Complain(e.what());
    return kExitFailure;
  }
}

} // namespace esintar::cli
