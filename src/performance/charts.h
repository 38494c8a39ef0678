#pragma once
// The performance charts: the power and torque chart, the charts along the
// blade, and the commands that compute and draw them ("Hesapla!" and a press
// on the power chart).

#include "canvas/chart_sizes.h"
#include "canvas/surface.h"
#include "performance/performance.h"

#include <cstdint>

namespace esintar {

/// Clears the power chart with the surface's current pen and brush.
void ClearPowerChart(Surface &image4);
/// Draws the power and torque curves, labels and grid.
void DrawPowerChart(Surface &image4, const SweepResult &result);

/// Row of speed i (1..100) of the power curve: 225 − RoundHalfEven(Power[i] ×
/// 225 / PowerScale), as the chart draws it; may lie outside the surface.
std::int32_t PowerCurveRow(const SweepResult &result, int i);

/// The sweep command ("Hesapla!"); gives the sweep it drew.
SweepResult Button2Click(const SweepFields &fields, const BladeDesign &design, Surface &image4);

/// What a press on the power chart computed and drew.
struct ChartPress {
  SweepResult Sweep;        ///< drawn on the power chart
  StationAnalysis Stations; ///< drawn on the chart along the blade
};

/// A mouse button pressed on the power chart at (x, y): sweep, crosshair,
/// speed label and the chosen chart along the blade on image5.
ChartPress Image4MouseDown(const SweepFields &fields, const BladeDesign &design, Surface &image4,
                           Surface &image5, int x, int y);

/// The angle-of-attack chart along the blade: 1 pixel per degree, 0° on row 111.
void DrawAttackAngleChart(Surface &image5, const StationAnalysis &values);
/// The Reynolds-number chart along the blade: 20 pixels per 100,000, 0 on row 201.
void DrawReynoldsChart(Surface &image5, const StationAnalysis &values);

} // namespace esintar
