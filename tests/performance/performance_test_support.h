#pragma once
// Shared pieces of the performance tests: a design like the worked example's
// and the charts as the window frames them at start.

#include "design/charts.h"
#include "performance/charts.h"
#include "support/separator_scope.h"
#include "support/surfaces.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <string>

namespace esintar::testing {

/// The design that the design command makes from its default inputs with
/// E387: radius 1 m, tip speed ratio 5, 6 blades, 10 degrees, Gamma 0.25.
/// Filled here by the design formulas so that these tests stand on their own.
inline BladeDesign WorkedExampleDesign() {
  const long double radius = 1, lambda = 5, alpha = 10, gamma = 0.25L;
  const long double blades = 6;
  const long double lift = LiftCoefficient(1, 10);
  BladeDesign design;
  design.Radius = 1;
  design.TipSpeedRatio = 5;
  design.BladeCount = 6;
  design.DesignAlpha = 10;
  design.DesignLift = static_cast<double>(lift);
  for (int k = 1; k <= kStations; ++k) {
    const double r = static_cast<double>(k * radius / 100);
    design.StationRadius[static_cast<std::size_t>(k)] = r;
    design.Chord[static_cast<std::size_t>(k)] = static_cast<double>(
        12.566370614359172954L * r /
        (blades * lift * (9 * lambda * lambda / 4 / radius / radius * r * r + 1)));
    design.Twist[static_cast<std::size_t>(k)] = static_cast<double>(
        atanl(((r / radius) * lambda) / gamma) * 57.295779513082320877L + alpha);
  }
  return design;
}

/// A design whose stations all have the same chord (m) and blade angle
/// (degrees), radius 1 m.
inline BladeDesign UniformDesign(double chord, double twist) {
  BladeDesign design = WorkedExampleDesign();
  design.Chord.fill(chord);
  design.Twist.fill(twist);
  return design;
}

/// Image4 and Image5 as the window leaves them at start: white, black frame.
inline Surface FramedImage4() {
  return test::FramedSurface(kPowerChartSize.Width, kPowerChartSize.Height);
}
inline Surface FramedImage5() {
  return test::FramedSurface(kStationChartSize.Width, kStationChartSize.Height);
}

/// A sweep test: the comma as separator, E387 chosen and the worked example's
/// design.
class WorkedExampleSweep : public ::testing::Test {
protected:
  WorkedExampleSweep() { fields.Model = 1; }

private:
  test::SeparatorScope m_separator{','};

protected:
  SweepFields fields;
  BladeDesign design = WorkedExampleDesign();
};

inline std::uint64_t Bits(double v) { return std::bit_cast<std::uint64_t>(v); }

} // namespace esintar::testing
