// esintar-cli check: each design file opened as the window opens it.

#include "cli/design_run.h"
#include "cli/verbs.h"
#include "numbers/error.h"

#include <iostream>

namespace esintar::cli {

// Builds the verb that opens the named files one after another, reporting a good one on standard
// output and a failing one on standard error. An Error from one file does not keep the next from
// being opened.
Verb CheckVerb() {
  Verb verb;
  verb.Name = "check";
  verb.Operands = "FILE...";
  verb.Summary = "check design files: \"FILE: ok\" or the program's error text";
  verb.Description =
      "Opens each design file as the window's \"Tasarım oku\" does and prints \"FILE: ok\"\n"
      "on standard output, or the window's error text on standard error. Ends with 1\n"
      "when any file fails.\n";
  verb.Run = [](const Arguments &arguments) {
    if (arguments.Operands.empty())
      throw UsageError("missing file operand");
    int status = kExitSuccess;
    for (const std::string &file : arguments.Operands) {
      try {
        (void)OpenDesign(file);
        std::cout << file << ": ok\n";
      } catch (const Error &e) {
        // Standard output may be buffered, so it is flushed to keep the messages in file order
        // when both streams go to one terminal.
        std::cout.flush();
        std::cerr << e.Text() << "\n";
        // Once set, the failure stays: if the second of three files fails, the third is still
        // opened and the run returns kExitFailure.
        status = kExitFailure;
      }
    }
    return status;
  };
  return verb;
}

} // namespace esintar::cli
