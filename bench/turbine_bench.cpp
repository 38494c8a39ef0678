// The power curve of a three-bladed 2 m rotor (Glauert's optimum for λ = 6,
// E387) on a 12 V battery-charging alternator at 50 wind speeds from 2 to
// 14.25 m/s: one operating point (a scan from rest and its refinement) per
// wind speed; the same curve on an ideal variable-speed drive; and the
// battery turbine's binned curve.

#include "study/turbine.h"
#include "support/glauert_blade.h"

#include <benchmark/benchmark.h>

namespace esintar {
namespace {

using test::ThreeBlades;

std::vector<double> FiftyWindSpeeds() {
  std::vector<double> speeds;
  for (int i = 0; i < 50; ++i)
    speeds.push_back(2.0 + 0.25 * i);
  return speeds;
}

void Curve(benchmark::State &state, GeneratorLoad load) {
  const RotorBlade blade = ThreeBlades();
  const Polar polar = BuiltInPolar(kE387);
  Generator g;
  g.Load = load;
  g.RatedPowerWatts = 600.0;
  const std::vector<double> speeds = FiftyWindSpeeds();
  for (auto _ : state)
    benchmark::DoNotOptimize(TurbinePowerCurve(blade, polar, OperatingPoint{}, g, speeds));
}

void BM_BatteryPowerCurve(benchmark::State &state) { Curve(state, GeneratorLoad::Battery); }
BENCHMARK(BM_BatteryPowerCurve)->Unit(benchmark::kMillisecond);

void BM_IdealDrivePowerCurve(benchmark::State &state) { Curve(state, GeneratorLoad::IdealDrive); }
BENCHMARK(BM_IdealDrivePowerCurve)->Unit(benchmark::kMillisecond);

// The binned curve of the same battery turbine up to its 25 m/s cut-out (50
// bins), with the rotor's best λ beside it.
void BM_BatteryPowerCurveBins(benchmark::State &state) {
  const RotorBlade blade = ThreeBlades();
  const Polar polar = BuiltInPolar(kE387);
  Generator g;
  g.RatedPowerWatts = 600.0;
  for (auto _ : state)
    benchmark::DoNotOptimize(TurbinePowerCurveBins(blade, polar, OperatingPoint{}, g));
}
BENCHMARK(BM_BatteryPowerCurveBins)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace esintar

BENCHMARK_MAIN();
