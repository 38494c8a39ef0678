#pragma once
// Own airfoils made up for tests.

#include "airfoil/own_airfoil.h"
#include "airfoil/polar_tables.h"

#include <string>

namespace esintar::test {

/// An own airfoil of two polars at Re 1e4 and 1e7, apart in both lift and
/// drag, so that every station of the worked example lies between them and
/// an interpolation by Reynolds number shows in every coefficient.
inline OwnAirfoil TwoPolarAirfoil(std::string name) {
  OwnAirfoil own;
  own.Name = std::move(name);
  const struct {
    double Reynolds, LiftOffset, LiftSlope, Drag;
  } polars[] = {{1e4, 0.1, 0.08, 0.03}, {1e7, 0.4, 0.11, 0.008}};
  for (const auto &p : polars) {
    ReynoldsPolar polar{p.Reynolds, {}};
    for (double alpha = -8.0; alpha <= 16.0; alpha += 0.5)
      polar.Points.push_back(
          {alpha, p.LiftOffset + p.LiftSlope * alpha, p.Drag + 0.0004 * alpha * alpha});
    own.Polars.push_back(polar);
  }
  return own;
}

/// Three polars through the E387 rows inside ±90 degrees at Reynolds
/// numbers that bracket the worked example's stations (5e4 to 1.7e5 at
/// λ = 5), the lift a little lower at the lowest and higher at the highest.
inline OwnAirfoil ThreePolarAirfoil() {
  OwnAirfoil own;
  own.Name = "E387 x3";
  for (const auto &[reynolds, liftShare] : {std::pair{3e4, 0.9}, {1e5, 1.0}, {3e5, 1.05}}) {
    ReynoldsPolar polar{reynolds, {}};
    for (int row = 1; row < kPolarRows - 1; ++row) {
      const double alpha = (row - 900) / 10.0;
      polar.Points.push_back(
          {alpha, liftShare * LiftCoefficient(kE387, alpha), DragCoefficient(kE387, alpha)});
    }
    own.Polars.push_back(std::move(polar));
  }
  return own;
}

} // namespace esintar::test
