#pragma once
// The verbs of esintar-cli. Each verb is a Verb value made by a function of
// its own file and listed once in Verbs() (verbs.cpp); the program's driver
// (RunCli) reads the verb, answers --help from the Verb's texts, reads the
// options against its OptionRules and calls Run. See the developer notes on
// adding a verb.

#include "cli/options.h"
#include "cli/output.h"
#include "cli/rotor_run.h"
#include "document/design_document.h"

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace esintar::cli {

/// Exit statuses, as GNU programs use them.
inline constexpr int kExitSuccess = 0;
inline constexpr int kExitFailure = 1; ///< a file or a design failed
inline constexpr int kExitUsage = 2;   ///< the command line was misused

struct Verb {
  std::string_view Name;
  std::string_view Operands; ///< the operands in the usage line, "FILE..."
  std::string_view Summary;  ///< one line for the program's --help
  /// The help text's paragraphs between the usage line and the options.
  std::string_view Description;
  /// Its options; --help is added by the driver.
  std::vector<OptionRule> Options;
  /// Does the work; returns the exit status. Throws UsageError for a misused
  /// command line (before anything is written) and Error for a failure that
  /// ends the verb.
  std::function<int(const Arguments &arguments)> Run;
};

/// Every verb, in the order the program's --help lists them.
const std::vector<Verb> &Verbs();

/// The program: arguments after its name; returns the exit status.
int RunCli(const std::vector<std::string> &arguments);

/// Prints "esintar-cli: <text>" on standard error.
void Complain(std::string_view text);

/// The verb's help text (esintar-cli VERB --help).
std::string VerbHelp(const Verb &verb);

// The verbs, each in its own file.
Verb CheckVerb();
Verb DesignVerb();
Verb SweepVerb();
Verb RotorVerb();
Verb ChartsVerb();
Verb TemplatesVerb();
Verb StlVerb();
Verb StepVerb();
Verb CarvingVerb();
Verb OptimumVerb();
Verb TurbineVerb();

// Shared by the verbs that read designs.

/// The options naming the main window's design fields and the airfoil.
std::vector<OptionRule> DesignOptions();
/// The options naming the sweep's fields.
std::vector<OptionRule> SweepOptions();
/// The rotor window's settings as options: the text fields of
/// kRotorFieldMeanings named in `fields` (all when it is empty) and every
/// correction's switch with its "--no-".
std::vector<OptionRule> RotorSettingOptions(std::span<const std::string_view> fields);
/// The rotor window's texts that those options give, by object name; of a
/// switch and its "--no-", the one given last counts.
RotorFieldTexts RotorSettingOverrides(const Arguments &arguments);
/// -o, --json and --summary.
std::vector<OptionRule> OutputOptions(bool summary);

/// One design the verb works on: the file it came from ("" for the fields
/// alone) and its document, redesigned when design options were given.
struct Input {
  std::string File;
  DesignDocument Document;
};

/// Opens each file operand (or the start-up design when there is none),
/// applies the design and sweep options given and runs the design command
/// when a design option was given or no file was named. A file or design
/// that fails is reported on standard error and left out; `failed` is then
/// set.
std::vector<Input> ReadInputs(const Arguments &arguments, bool &failed);

/// A failure of one input: its text, with the file's name first when the
/// text does not name it.
void ComplainAbout(const Input &input, std::string_view text);

/// The member "file" of an input's JSON object: its file's name, or null
/// for the fields alone.
void FileMember(JsonWriter &json, const Input &input);

/// One input alone, for the verbs that write one set of files; nothing when
/// it failed (and was told). Throws UsageError for more than one file.
std::optional<Input> OneInput(const Arguments &arguments);

/// The value of a one-value option, or `fallback` when it was not given.
std::string OptionValue(const Arguments &arguments, std::string_view name,
                        std::string fallback = std::string());

} // namespace esintar::cli
