// A stand-in for xfoil that understands the runner's batch commands: it
// writes a polar file in XFoil's layout for each ASEQ, with CL = 0.1·α and
// CD = 0.01 + 0.0001·α², prints XFoil's line for each stored point, and
// leaves out the angles listed in FAKE_XFOIL_FAIL (blank-separated) with
// XFoil's convergence failure line. FAKE_XFOIL_DELAY_MS slows each point.
// FAKE_XFOIL_POLAR puts something else under the polar file's name: "fifo" a
// FIFO, "zero" a link to /dev/zero, "large" a file over 1 MiB; the polar is
// then written nowhere.

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

int main() {
  std::vector<double> failing;
  if (const char *fail = std::getenv("FAKE_XFOIL_FAIL")) {
    std::istringstream list(fail);
    for (double alpha; list >> alpha;)
      failing.push_back(alpha);
  }
  const char *delayText = std::getenv("FAKE_XFOIL_DELAY_MS");
  const int delay = delayText != nullptr ? std::atoi(delayText) : 0;

  std::string line, polarName;
  double reynolds = 0.0;
  bool expectPolarName = false;
  FILE *polar = nullptr;
  while (std::getline(std::cin, line)) {
    std::istringstream words(line);
    std::string command;
    words >> command;
    if (expectPolarName) {
      polarName = line;
      expectPolarName = false;
      const char *kind = std::getenv("FAKE_XFOIL_POLAR");
      const std::string other = kind != nullptr ? kind : "";
      if (other == "fifo" && ::mkfifo(polarName.c_str(), 0600) != 0)
        return 2;
      if (other == "zero" && ::symlink("/dev/zero", polarName.c_str()) != 0)
        return 2;
      if (other == "large") {
        FILE *large = std::fopen(polarName.c_str(), "w");
        if (large == nullptr || std::fseek(large, (1 << 20) + 1, SEEK_SET) != 0 ||
            std::fputc('\n', large) == EOF || std::fclose(large) != 0)
          return 2;
      }
      polar = std::fopen(other.empty() ? polarName.c_str() : "/dev/null", "w");
      if (polar == nullptr)
        return 2;
      std::fprintf(polar,
                   "  \n       XFOIL         Version 6.99\n  \n Calculated polar for: Fake\n"
                   "  \n Mach =   0.000     Re = %9.3f e 6     Ncrit =   9.000  9.000\n  \n"
                   "   alpha    CL        CD       CDp       CM     Top_Xtr  Bot_Xtr\n"
                   "  ------ -------- --------- --------- -------- -------- --------\n",
                   reynolds / 1e6);
      std::fflush(polar);
    } else if (command == "VISC") {
      words >> reynolds;
    } else if (command == "PACC") {
      expectPolarName = true;
    } else if (command == "ASEQ") {
      double first = 0.0, last = 0.0, step = 1.0;
      words >> first >> last >> step;
      const int count = static_cast<int>(std::lround((last - first) / step)) + 1;
      for (int i = 0; i < count; ++i) {
        const double alpha = first + i * step;
        std::this_thread::sleep_for(std::chrono::milliseconds(delay));
        bool fails = false;
        for (const double f : failing)
          fails = fails || std::fabs(f - alpha) < 1e-6;
        std::printf("       a = %6.3f      CL = %7.4f\n", alpha, 0.1 * alpha);
        if (fails) {
          std::printf(" VISCAL:  Convergence failed\n");
        } else {
          std::fprintf(polar, "  %6.3f  %7.4f  %8.5f   0.00100  -0.0500   0.5000   0.9000\n", alpha,
                       0.1 * alpha, 0.01 + 0.0001 * alpha * alpha);
          std::fflush(polar);
          std::printf(" Point added to stored polar  1\n");
        }
        std::fflush(stdout);
      }
    } else if (command == "QUIT") {
      break;
    }
  }
  if (polar != nullptr)
    std::fclose(polar);
  return 0;
}
