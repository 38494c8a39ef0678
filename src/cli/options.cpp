/*
 * Sorts the words of a command line into options and operands by a table of rules, and makes the
 * help text from the same kind of table. Whichever form an option was typed in, it is stored under
 * its long name, which is what Has and Last search for afterwards. The first misused word ends the
 * parsing with a UsageError, so a returned result fits its rules.
 */
#include "cli/options.h"

#include <algorithm>

namespace esintar::cli {

namespace {

const OptionRule *FindLong(std::span<const OptionRule> rules, std::string_view name) {
  for (const OptionRule &rule : rules)
    if (rule.Long == name)
      return &rule;
  return nullptr;
}

const OptionRule *FindShort(std::span<const OptionRule> rules, char letter) {
  for (const OptionRule &rule : rules)
    if (rule.Short != 0 && rule.Short == letter)
      return &rule;
  return nullptr;
}

std::string Plural(int values) { return values == 1 ? "an argument" : "two arguments"; }

} // namespace

bool Arguments::Has(std::string_view name) const { return Last(name) != nullptr; }

// Searches from the back, so the later of two equal options wins: "-o a -o b" gives b. The pointer
// leads into Options and holds only while that list is unchanged.
const std::vector<std::string> *Arguments::Last(std::string_view name) const {
  for (auto it = Options.rbegin(); it != Options.rend(); ++it)
    if (it->first == name)
      return &it->second;
  return nullptr;
}

Arguments ParseArguments(std::span<const std::string> arguments,
                         std::span<const OptionRule> rules) {
  Arguments result;
  bool optionsEnded = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string &argument = arguments[i];
    // A lone "-" and an empty word are too short to be options and become operands.
    if (optionsEnded || argument.size() < 2 || argument[0] != '-') {
      result.Operands.push_back(argument);
      continue;
    }
    if (argument == "--") {
      optionsEnded = true;
      continue;
    }
    const OptionRule *rule = nullptr;
    std::vector<std::string> values;
    std::string shown;
    if (argument[1] == '-') {
      const std::size_t equals = argument.find('=');
      // In "--axis=thickest" the equals sign is at 6, so the name is the 4 characters from 2.
      // Without one, npos takes the rest of the word.
      const std::string name =
          argument.substr(2, equals == std::string::npos ? equals : equals - 2);
      rule = FindLong(rules, name);
      if (rule == nullptr)
        throw UsageError("unrecognized option '--" + name + "'");
      shown = "--" + name;
      if (equals != std::string::npos) {
        if (rule->Values == 0)
          throw UsageError("option '" + shown + "' doesn't allow an argument");
        values.push_back(argument.substr(equals + 1));
      }
    } else {
      rule = FindShort(rules, argument[1]);
      if (rule == nullptr)
        throw UsageError(std::string("invalid option -- '") + argument[1] + "'");
      shown = std::string("-") + argument[1];
      // Everything after the letter is its value, so short flags cannot be bundled.
      if (argument.size() > 2) {
        if (rule->Values == 0)
          throw UsageError("option '" + shown + "' doesn't allow an argument");
        values.push_back(argument.substr(2));
      }
    }
    // The values follow as the next arguments, whatever they start with, so
    // that "--pitch -2" reads as getopt reads it.
    while (static_cast<int>(values.size()) < rule->Values) {
      // Moves the outer loop's index, so a value is not read again as an option. A joined value
      // counts as the first: "--weibull=2 6" takes only the 6 from here.
      if (++i >= arguments.size())
        throw UsageError("option '" + shown + "' requires " + Plural(rule->Values));
      values.push_back(arguments[i]);
    }
    result.Options.emplace_back(std::string(rule->Long), std::move(values));
  }
  return result;
}

std::string OptionsHelp(std::span<const OptionRule> rules) {
  std::vector<std::string> heads;
  std::size_t width = 0;
  for (const OptionRule &rule : rules) {
    std::string head = rule.Short != 0 ? std::string("  -") + rule.Short + ", " : "      ";
    head += "--" + std::string(rule.Long);
    if (rule.Values > 0)
      head += " " + std::string(rule.Metavar);
    // The longest head sets the column: with heads of 19 and 12 characters, the shorter gets 9
    // spaces and both help texts start after 21.
    width = std::max(width, head.size());
    heads.push_back(std::move(head));
  }
  std::string text;
  for (std::size_t i = 0; i < rules.size(); ++i)
    text += heads[i] + std::string(width + 2 - heads[i].size(), ' ') + std::string(rules[i].Help) +
            "\n";
  return text;
}

} // namespace esintar::cli
