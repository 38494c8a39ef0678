// The optimum rotor of the worked example's inputs (E387 at its angle of best
// lift-to-drag ratio, λ 5, R 1 m, 6 blades, tip loss on), its simplified
// blade, and one optimiser run of eight control points for the yearly energy
// at a Rayleigh site of 5 m/s mean, the rotor held at λ 5, every correction on.

#include "optimum/optimiser.h"
#include "optimum/optimum.h"

#include <benchmark/benchmark.h>

namespace esintar {
namespace {

OptimumInputs WorkedExampleInputs(const Polar &polar) {
  const BestAttack best = BestLiftToDrag(polar);
  return {5.0, 1.0, 6, best.AttackDegrees, best.Lift, true};
}

void BM_OptimumBlade(benchmark::State &state) {
  const Polar polar = BuiltInPolar(kE387);
  for (auto _ : state)
    benchmark::DoNotOptimize(OptimumBlade(WorkedExampleInputs(polar)));
}
BENCHMARK(BM_OptimumBlade)->Unit(benchmark::kMicrosecond);

void BM_SimplifiedBlade(benchmark::State &state) {
  const BladeDesign optimum = OptimumBlade(WorkedExampleInputs(BuiltInPolar(kE387)));
  for (auto _ : state)
    benchmark::DoNotOptimize(SimplifiedBlade(optimum));
}
BENCHMARK(BM_SimplifiedBlade)->Unit(benchmark::kMicrosecond);

void BM_OptimiseBladeRayleigh(benchmark::State &state) {
  const Polar polar = BuiltInPolar(kE387);
  OptimiserInputs inputs;
  inputs.Start = OptimumBlade(WorkedExampleInputs(polar));
  inputs.Polars = {polar, {}};
  inputs.Conditions.TipSpeedRatio = 5.0;
  inputs.Conditions.HubRadius = 0.1;
  inputs.Conditions.Energy.Distribution = RayleighOf(5.0);
  inputs.Conditions.Energy.TipSpeedRatio = 5.0;
  inputs.ControlPoints = 8;
  inputs.SmallestChord = 0.01;
  inputs.LargestChord = 0.2;
  OptimiserResult result;
  for (auto _ : state)
    benchmark::DoNotOptimize(result = OptimiseBlade(inputs));
  state.counters["evaluations"] = result.Evaluations;
  state.counters["start_kWh"] = result.StartValue;
  state.counters["best_kWh"] = result.Value;
}
BENCHMARK(BM_OptimiseBladeRayleigh)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
} // namespace esintar
