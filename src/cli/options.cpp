#include "cli/options.h"

#include <algorithm>

namespace esintar::cli {

namespace {

const OptionSpec *FindLong(std::span<const OptionSpec> specs, std::string_view name) {
  for (const OptionSpec &spec : specs)
    if (spec.Long == name)
      return &spec;
  return nullptr;
}

const OptionSpec *FindShort(std::span<const OptionSpec> specs, char letter) {
  for (const OptionSpec &spec : specs)
    if (spec.Short != 0 && spec.Short == letter)
      return &spec;
  return nullptr;
}

std::string Plural(int values) { return values == 1 ? "an argument" : "two arguments"; }

} // namespace

bool Arguments::Has(std::string_view name) const { return Last(name) != nullptr; }

const std::vector<std::string> *Arguments::Last(std::string_view name) const {
  for (auto it = Options.rbegin(); it != Options.rend(); ++it)
    if (it->first == name)
      return &it->second;
  return nullptr;
}

Arguments ParseArguments(std::span<const std::string> arguments,
                         std::span<const OptionSpec> specs) {
  Arguments result;
  bool optionsEnded = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string &argument = arguments[i];
    if (optionsEnded || argument.size() < 2 || argument[0] != '-') {
      result.Operands.push_back(argument);
      continue;
    }
    if (argument == "--") {
      optionsEnded = true;
      continue;
    }
    const OptionSpec *spec = nullptr;
    std::vector<std::string> values;
    std::string shown;
    if (argument[1] == '-') {
      const std::size_t equals = argument.find('=');
      const std::string name =
          argument.substr(2, equals == std::string::npos ? equals : equals - 2);
      spec = FindLong(specs, name);
      if (spec == nullptr)
        throw UsageError("unrecognized option '--" + name + "'");
      shown = "--" + name;
      if (equals != std::string::npos) {
        if (spec->Values == 0)
          throw UsageError("option '" + shown + "' doesn't allow an argument");
        values.push_back(argument.substr(equals + 1));
      }
    } else {
      spec = FindShort(specs, argument[1]);
      if (spec == nullptr)
        throw UsageError(std::string("invalid option -- '") + argument[1] + "'");
      shown = std::string("-") + argument[1];
      if (argument.size() > 2) {
        if (spec->Values == 0)
          throw UsageError("option '" + shown + "' doesn't allow an argument");
        values.push_back(argument.substr(2));
      }
    }
    // The values follow as the next arguments, whatever they start with, so
    // that "--pitch -2" reads as getopt reads it.
    while (static_cast<int>(values.size()) < spec->Values) {
      if (++i >= arguments.size())
        throw UsageError("option '" + shown + "' requires " + Plural(spec->Values));
      values.push_back(arguments[i]);
    }
    result.Options.emplace_back(std::string(spec->Long), std::move(values));
  }
  return result;
}

std::string OptionsHelp(std::span<const OptionSpec> specs) {
  std::vector<std::string> heads;
  std::size_t width = 0;
  for (const OptionSpec &spec : specs) {
    std::string head = spec.Short != 0 ? std::string("  -") + spec.Short + ", " : "      ";
    head += "--" + std::string(spec.Long);
    if (spec.Values > 0)
      head += " " + std::string(spec.Metavar);
    width = std::max(width, head.size());
    heads.push_back(std::move(head));
  }
  std::string text;
  for (std::size_t i = 0; i < specs.size(); ++i)
    text += heads[i] + std::string(width + 2 - heads[i].size(), ' ') + std::string(specs[i].Help) +
            "\n";
  return text;
}

} // namespace esintar::cli
