#pragma once
// The Reynolds numbers at which XFoil computes an own airfoil's polars by
// default: those of the design's stations at the design point.

#include "design/design.h"

#include <vector>

namespace esintar {

/// Three Reynolds numbers spanning the blade at the design point: for
/// stations 20 to 100 (the inner fifth of the blade gives little of the
/// power), Re = 68500 · chord · W with W = V·√(Γ² + (λ·r/R)²), the relative
/// speed that the design's blade angles assume; the lowest, their geometric
/// mean and the highest, each rounded to two significant figures, fewer where
/// they coincide. A design not computed yet (no radius, no positive chord)
/// gives 50,000, 100,000 and 200,000. `windSpeed` in m/s, `gamma` the axial
/// factor of the design.
std::vector<double> DefaultReynoldsNumbers(const BladeDesign &design, double windSpeed,
                                           double gamma);

} // namespace esintar
