// The default XFoil run of the airfoil dialog: NACA 4412, the three Reynolds
// numbers of the worked example's stations (59,000, 69,000 and 81,000), α from
// -8 to 16 degrees in half degrees, 160 panels, Debian's xfoil. Beside the
// time, how the progress moves: the number of progress reports and the
// longest wait between two of them.

#include "airfoil/airfoil_files.h"
#include "xfoil/xfoil_runner.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

void BM_DefaultXfoilRun(benchmark::State &state) {
  const esintar::AirfoilOutline naca = esintar::NacaFourDigit("4412");
  double reports = 0, longestGapMs = 0, points = 0;
  for (auto _ : state) {
    esintar::XfoilRunner runner;
    QEventLoop loop;
    QElapsedTimer sinceLast;
    sinceLast.start();
    QObject::connect(&runner, &esintar::XfoilRunner::Progress, [&](int, int, const QString &) {
      reports += 1;
      longestGapMs = std::max(longestGapMs, static_cast<double>(sinceLast.elapsed()));
      sinceLast.restart();
    });
    QObject::connect(&runner, &esintar::XfoilRunner::Finished,
                     [&](const esintar::XfoilOutcome &outcome) {
                       for (const esintar::ReynoldsPolar &polar : outcome.Polars)
                         points += static_cast<double>(polar.Points.size());
                       loop.quit();
                     });
    QObject::connect(&runner, &esintar::XfoilRunner::Failed, [&](const QString &message) {
      state.SkipWithError(message.toStdString().c_str());
      loop.quit();
    });
    esintar::XfoilSettings settings;
    settings.NoFpeLibrary = QStringLiteral(ESINTAR_NOFPE_LIBRARY);
    runner.Start(naca.Name, naca.Points, {59000, 69000, 81000}, settings);
    loop.exec();
  }
  const auto runs = static_cast<double>(state.iterations());
  state.counters["progress_reports"] = reports / runs;
  state.counters["longest_gap_ms"] = longestGapMs;
  state.counters["converged_points"] = points / runs;
}
BENCHMARK(BM_DefaultXfoilRun)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

} // namespace

int main(int argc, char **argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
