#pragma once
// A blade built from numbers alone, for the rotor and turbine tests and
// benchmarks that need a working rotor without the design command.

#include "airfoil/airfoil.h"
#include "rotor/rotor.h"

#include <cmath>
#include <numbers>

namespace esintar::test {

/// Glauert's optimum rotor for λ = 6 (Manwell et al. 3.8) of three E387
/// blades at 6° of attack, radius 1 m, hub at a tenth of it, 40 stations: the
/// chord and blade angle that give each annulus its optimum inflow angle.
inline RotorBlade ThreeBlades() {
  constexpr double kLambda = 6.0, kAttackDegrees = 6.0;
  constexpr int kCount = 40;
  RotorBlade blade;
  blade.BladeCount = 3;
  blade.TipRadius = 1.0;
  blade.HubRadius = 0.1;
  const double lift = LiftCoefficient(kE387, kAttackDegrees);
  for (int i = 0; i < kCount; ++i) {
    const double r = 0.1 + 0.9 * i / (kCount - 1);
    const double phi = 2.0 / 3.0 * std::atan(1.0 / (kLambda * r));
    blade.Radius.push_back(r);
    blade.Chord.push_back(8.0 * std::numbers::pi * r * (1.0 - std::cos(phi)) /
                          (blade.BladeCount * lift));
    blade.BladeAngle.push_back(phi - kAttackDegrees * std::numbers::pi / 180.0);
  }
  return blade;
}

} // namespace esintar::test
