#pragma once
// The command line of esintar-cli as GNU programs read theirs: long options
// "--name VALUE" or "--name=VALUE", short ones "-o FILE" or "-oFILE", "--"
// ending the options, everything else an operand, in any order.

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace esintar::cli {

/// A misused command line: unknown verb or option, a missing value, a bad
/// combination. The program prints it with a hint to --help and ends with 2.
class UsageError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

/// One option a verb accepts.
struct OptionRule {
  std::string_view Long;    ///< the name after "--"
  char Short = 0;           ///< the letter after "-", or 0 for none
  int Values = 0;           ///< how many values follow it: 0, 1 or 2
  std::string_view Metavar; ///< the values' names in the help text
  std::string_view Help;    ///< what it does, one line
};

/// The options given, in order, and the operands.
struct Arguments {
  std::vector<std::pair<std::string, std::vector<std::string>>> Options;
  std::vector<std::string> Operands;

  /// Whether the option was given at least once.
  bool Has(std::string_view name) const;
  /// The values of the option's last occurrence, or null when it was not given.
  const std::vector<std::string> *Last(std::string_view name) const;
};

/// Reads `arguments` against `rules`. Throws UsageError for an unknown
/// option, a missing value or a value given to an option without one.
Arguments ParseArguments(std::span<const std::string> arguments, std::span<const OptionRule> rules);

/// The options' lines of a help text, aligned.
std::string OptionsHelp(std::span<const OptionRule> rules);

} // namespace esintar::cli
