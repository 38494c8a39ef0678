// The blade's files for the worked example (E387, the default design texts)
// at 100 stations × 160 points: the hub and the round root kept to the
// first station, so that every station of the record is lofted. The STL is
// the loft, its mesh and the binary file; the STEP is the OpenCASCADE solid,
// its check and the AP214 text.

#include "geometry/step.h"
#include "geometry/stl.h"

#include <benchmark/benchmark.h>

namespace esintar {
namespace {

/// The record that the design command makes from the default texts with
/// E387, from the design formulas themselves.
BladeDesign WorkedExampleDesign() {
  BladeDesign design;
  design.Radius = 1;
  design.TipSpeedRatio = 5;
  design.BladeCount = 6;
  design.DesignAlpha = 10;
  design.DesignLift = LiftCoefficient(kE387, 10);
  for (int k = 1; k <= kStations; ++k) {
    const auto i = static_cast<std::size_t>(k);
    design.StationRadius[i] = Store(Extended(k) * design.Radius / 100);
    design.Chord[i] = DesignChord(design, k);
    design.Twist[i] = DesignTwist(design, k, Extended(0.25L));
  }
  return design;
}

BladeShapeOptions EveryStation() {
  BladeShapeOptions options;
  options.OutlinePoints = 160;
  options.HubRadiusFraction = 0.002;
  options.RootLengthFraction = 0.008;
  return options;
}

void BM_BladeStl(benchmark::State &state) {
  const BladeDesign design = WorkedExampleDesign();
  const BladeShapeOptions options = EveryStation();
  std::size_t stations = 0;
  for (auto _ : state) {
    const BladeLoft loft = LoftBlade(design, kE387, nullptr, options);
    stations = loft.Sections.size();
    const std::string bytes = BinaryStl(BladeMesh(loft), "bench");
    benchmark::DoNotOptimize(bytes.data());
  }
  state.counters["sections"] = static_cast<double>(stations);
}
BENCHMARK(BM_BladeStl)->Unit(benchmark::kMillisecond);

void BM_BladeStep(benchmark::State &state) {
  const BladeDesign design = WorkedExampleDesign();
  const BladeLoft loft = LoftBlade(design, kE387, nullptr, EveryStation());
  for (auto _ : state) {
    const StepSolid solid = BladeStep(loft);
    benchmark::DoNotOptimize(solid.Text.data());
  }
}
BENCHMARK(BM_BladeStep)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
} // namespace esintar

BENCHMARK_MAIN();
