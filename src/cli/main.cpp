// esintar-cli: Esintar's designs and analyses from the command line.

#include "cli/verbs.h"

#include <string>
#include <vector>

int main(int argc, char **argv) {
  return esintar::cli::RunCli(std::vector<std::string>(argv + 1, argv + argc));
}
