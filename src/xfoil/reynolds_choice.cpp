/*
 * Scans a design's outer stations for the smallest and largest Reynolds number, skipping unusable
 * ones, and rounds these and their geometric mean into a short rising list.
 */
#include "xfoil/reynolds_choice.h"

#include <algorithm>
#include <cmath>

namespace esintar {

namespace {

double TwoFigures(double value) {
  // One power of ten below the leading digit: 123456 gives floor(5.09) - 1 = 4, so steps of 10,000
  // and 120,000. The value must be positive for the logarithm.
  const double scale = std::pow(10.0, std::floor(std::log10(value)) - 1.0);
  return std::round(value / scale) * scale;
}

} // namespace

std::vector<double> DefaultReynoldsNumbers(const BladeDesign &design, double windSpeed,
                                           double gamma) {
  double lowest = HUGE_VAL;
  double highest = 0.0;
  for (int k = 20; k <= kStations; ++k) {
    const double chord = design.Chord[k];
    if (!(chord > 0.0) || !(design.Radius > 0.0))
      continue;
    const double tangential = design.TipSpeedRatio * design.StationRadius[k] / design.Radius;
    const double speed = std::fabs(windSpeed) * std::sqrt(gamma * gamma + tangential * tangential);
    const double reynolds = kReynoldsPerChordSpeed * chord * speed;
    if (!(std::isfinite(reynolds) && reynolds > 0.0))
      continue;
    lowest = std::min(lowest, reynolds);
    highest = std::max(highest, reynolds);
  }
  if (!(highest > 0.0) || !std::isfinite(lowest))
    return {50000.0, 100000.0, 200000.0};
  std::vector<double> chosen = {TwoFigures(lowest), TwoFigures(std::sqrt(lowest * highest)),
                                TwoFigures(highest)};
  // The values never fall from lowest to highest, so equal ones are neighbours, which is what
  // unique needs.
  chosen.erase(std::unique(chosen.begin(), chosen.end()), chosen.end());
  return chosen;
}

} // namespace esintar
