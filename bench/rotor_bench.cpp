// The rotor analysis of the worked example (E387, the default design texts,
// hub at a tenth of the radius, every correction on): one Cp–λ curve of 100
// tip speed ratios over the 100 stations, as the window recomputes it, and
// the yearly energy at a constant λ and at a fixed rotor speed; and the same
// curve with an own airfoil of three polars, taken between them by each
// station's Reynolds number.

#include "airfoil/own_polar.h"
#include "rotor/rotor.h"
#include "support/own_airfoils.h"

#include <cstddef>
#include <memory>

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

/// One evaluation of the inflow residual at station 75 of the worked example
/// at λ = 6.3, near its root, through the public call with the built-in
/// polar's lookup: the unit the solver's cost is counted in.
void BM_InflowResidual(benchmark::State &state) {
  const RotorBlade blade = BladeOf(WorkedExampleDesign(), 0.1);
  const Polar polar = BuiltInPolar(kE387);
  OperatingPoint point;
  point.RotorSpeed = 6.3 * point.WindSpeed / blade.TipRadius;
  const RotorOptions options;
  const std::size_t station = 74;
  const double root = AnalyseRotor(blade, polar, point, options).Stations[station].InflowAngle;
  // A new angle each time, a few tenths of a degree around the root, so that
  // nothing is reused between calls.
  double phi = root;
  for (auto _ : state) {
    benchmark::DoNotOptimize(InflowResidual(blade, polar, point, options, station, phi));
    phi = phi < root + 5e-3 ? phi + 1e-5 : root - 5e-3;
  }
}
BENCHMARK(BM_InflowResidual);

/// The loaded stations of the curve below: the solved ones over its 100 tip
/// speed ratios, as a counter, to weigh BM_InflowResidual against it.
void BM_CoefficientCurve(benchmark::State &state) {
  const RotorBlade blade = BladeOf(WorkedExampleDesign(), 0.1);
  const Polar polar = BuiltInPolar(kE387);
  const std::vector<double> lambdas = EvenlySpaced(0.5, 10.0, 100);
  for (auto _ : state)
    benchmark::DoNotOptimize(CoefficientCurve(blade, polar, OperatingPoint{}, lambdas));
  double loaded = 0;
  for (double lambda : lambdas) {
    OperatingPoint point;
    point.RotorSpeed = lambda * point.WindSpeed / blade.TipRadius;
    for (const StationResult &s : AnalyseRotor(blade, polar, point).Stations)
      loaded += s.Status == StationStatus::Solved ? 1 : 0;
  }
  state.counters["loaded_stations"] = loaded;
}
BENCHMARK(BM_CoefficientCurve)->Unit(benchmark::kMillisecond);

/// The state of one picked λ (6.3) alone, as the window computes it when
/// the slider moves.
void BM_PickedState(benchmark::State &state) {
  const RotorBlade blade = BladeOf(WorkedExampleDesign(), 0.1);
  const Polar polar = BuiltInPolar(kE387);
  OperatingPoint point;
  point.RotorSpeed = 6.3 * point.WindSpeed / blade.TipRadius;
  for (auto _ : state)
    benchmark::DoNotOptimize(AnalyseRotor(blade, polar, point));
}
BENCHMARK(BM_PickedState)->Unit(benchmark::kMillisecond);

void BM_CoefficientCurveByReynolds(benchmark::State &state) {
  const RotorBlade blade = BladeOf(WorkedExampleDesign(), 0.1);
  // As the window passes it.
  const ReynoldsDependentPolar polar =
      SharedReynoldsPolars{std::make_shared<const ReynoldsPolars>(test::ThreePolarAirfoil())};
  const std::vector<double> lambdas = EvenlySpaced(0.5, 10.0, 100);
  for (auto _ : state)
    benchmark::DoNotOptimize(CoefficientCurve(blade, polar, OperatingPoint{}, lambdas));
}
BENCHMARK(BM_CoefficientCurveByReynolds)->Unit(benchmark::kMillisecond);

void BM_YearlyEnergy(benchmark::State &state) {
  const RotorBlade blade = BladeOf(WorkedExampleDesign(), 0.1);
  const Polar polar = BuiltInPolar(kE387);
  EnergyInputs inputs;
  inputs.Distribution = RayleighOf(5.0);
  inputs.ConstantTipSpeedRatio = state.range(0) == 0;
  inputs.TipSpeedRatio = 6.3;
  inputs.RotorSpeedRpm = 480;
  for (auto _ : state)
    benchmark::DoNotOptimize(YearlyEnergy(blade, polar, OperatingPoint{}, inputs));
}
BENCHMARK(BM_YearlyEnergy)->Arg(0)->Arg(1)->ArgName("fixed_speed")->Unit(benchmark::kMillisecond);

} // namespace
} // namespace esintar

BENCHMARK_MAIN();
