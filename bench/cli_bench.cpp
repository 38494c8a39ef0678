// esintar-cli as a teacher's script starts it: the whole process of
// "esintar-cli --version" (start-up alone) and of one "rotor" run of the
// worked example's design file, and the rotor study of that run inside one
// process, for the share of the process that is computing.

#include "cli/design_run.h"
#include "cli/rotor_run.h"

#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <vector>

extern char **environ;

namespace {

const std::string kE387 = ESINTAR_EXAMPLES_DIR "/e387-alti-kanat-stall-dersi.esintar";

/// Runs the program with `arguments`, its output to /dev/null, and waits.
void RunProcess(benchmark::State &state, const std::vector<std::string> &arguments) {
  std::vector<char *> argv;
  std::string program = ESINTAR_CLI;
  argv.push_back(program.data());
  std::vector<std::string> copies = arguments;
  for (std::string &argument : copies)
    argv.push_back(argument.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  for (auto _ : state) {
    pid_t pid = 0;
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ) != 0) {
      state.SkipWithError("esintar-cli could not be started");
      break;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("esintar-cli failed");
      break;
    }
  }
  posix_spawn_file_actions_destroy(&actions);
}

void CliStart(benchmark::State &state) { RunProcess(state, {"--version"}); }
BENCHMARK(CliStart)->Unit(benchmark::kMillisecond)->UseRealTime();

void CliRotorOfTheWorkedExample(benchmark::State &state) { RunProcess(state, {"rotor", kE387}); }
BENCHMARK(CliRotorOfTheWorkedExample)->Unit(benchmark::kMillisecond)->UseRealTime();

void CliRotorSummaryOfTheWorkedExample(benchmark::State &state) {
  RunProcess(state, {"rotor", "--summary", kE387});
}
BENCHMARK(CliRotorSummaryOfTheWorkedExample)->Unit(benchmark::kMillisecond)->UseRealTime();

void RotorStudyInProcess(benchmark::State &state) {
  const esintar::DesignDocument document = esintar::cli::OpenDesign(kE387);
  for (auto _ : state)
    benchmark::DoNotOptimize(esintar::cli::RunRotorStudy(document));
}
BENCHMARK(RotorStudyInProcess)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
