// The power sweep reads lift and then drag at every station and rotor speed:
// 10,000 of each per run, and a run at every scroll-bar step in follow mode.

#include "airfoil/airfoil.h"
#include "airfoil/polar_tables.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

/// 10,000 angles of attack, degrees, spread as a sweep's are: from well above
/// the stall down through the design range to negative angles.
std::vector<double> SweepAngles() {
  std::vector<double> angles;
  angles.reserve(10000);
  for (int speed = 1; speed <= 100; ++speed)
    for (int station = 1; station <= 100; ++station)
      angles.push_back(85.0 - 0.9 * speed - 0.3 * station + 0.0137 * speed * station);
  return angles;
}

void BM_SweepLookups(benchmark::State &state) {
  const std::vector<double> angles = SweepAngles();
  const auto model = static_cast<esintar::AirfoilModel>(state.range(0));
  for (auto _ : state) {
    double sum = 0.0;
    for (const double angle : angles) {
      sum += esintar::LiftCoefficient(model, angle);
      sum += esintar::DragCoefficient(model, angle);
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * 2 * static_cast<std::int64_t>(angles.size()));
}
BENCHMARK(BM_SweepLookups)->Arg(1)->Arg(0)->Arg(4);

void BM_SweepPolarCoefficients(benchmark::State &state) {
  const std::vector<double> angles = SweepAngles();
  for (auto _ : state) {
    double sum = 0.0;
    for (const double angle : angles) {
      const esintar::LiftAndDrag c = esintar::PolarCoefficients(1, angle);
      sum += c.Lift + c.Drag;
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * 2 * static_cast<std::int64_t>(angles.size()));
}
BENCHMARK(BM_SweepPolarCoefficients);

void BM_BuildPolarTables(benchmark::State &state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(esintar::BuildPolarTables());
}
BENCHMARK(BM_BuildPolarTables);

} // namespace
