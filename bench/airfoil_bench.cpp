// The power sweep reads lift and then drag at every station and rotor speed:
// 10,000 of each per run, and a run at every scroll-bar step in follow mode.

#include "airfoil/airfoil.h"
#include "airfoil/own_polar.h"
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

/// A polar as XFoil gives one for a small rotor's airfoil: 49 angles from -8
/// to 16 degrees in half degrees, a lift slope of 0.1 a degree stalling above
/// 12 degrees, a drag bucket.
esintar::ReynoldsPolar XfoilLikePolar(double reynolds) {
  esintar::ReynoldsPolar polar{reynolds, {}};
  for (int i = 0; i <= 48; ++i) {
    const double alpha = -8.0 + 0.5 * i;
    const double lift = alpha < 12.0 ? 0.4 + 0.1 * alpha : 1.6 - 0.05 * (alpha - 12.0);
    polar.Points.push_back({alpha, lift, 0.008 + 0.00012 * alpha * alpha});
  }
  return polar;
}

// The tables of one polar: what loading an own airfoil or choosing the design
// polar costs (required: at most 5 ms).
void BM_BuildOwnPolarTables(benchmark::State &state) {
  const esintar::ReynoldsPolar polar = XfoilLikePolar(8e4);
  for (auto _ : state)
    benchmark::DoNotOptimize(esintar::BuildOwnPolarTables(polar));
}
BENCHMARK(BM_BuildOwnPolarTables)->Unit(benchmark::kMicrosecond);

// The rotor analysis's view of three polars: 10,000 angle and Reynolds
// number pairs, as one Cp curve of 100 λ values over 100 stations asks.
void BM_ReynoldsPolarsAt(benchmark::State &state) {
  const esintar::OwnAirfoil airfoil{
      "bench", {}, {XfoilLikePolar(5.9e4), XfoilLikePolar(6.9e4), XfoilLikePolar(8.1e4)}};
  const esintar::ReynoldsPolars polars(airfoil);
  const std::vector<double> angles = SweepAngles();
  for (auto _ : state) {
    double sum = 0.0;
    for (std::size_t i = 0; i < angles.size(); ++i) {
      const esintar::LiftAndDrag c = polars.At(angles[i], 5e4 + 4.0 * static_cast<double>(i));
      sum += c.Lift + c.Drag;
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(angles.size()));
}
BENCHMARK(BM_ReynoldsPolarsAt)->Unit(benchmark::kMicrosecond);

} // namespace
