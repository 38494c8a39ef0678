#pragma once
// Designs compared in the rotor analysis window: each rated under the
// window's own settings (wind, λ range, hub, corrections, site), so that its
// curves and its energy stand beside the current design's on the same terms.
// No Qt.

#include "study/rotor_study.h"

#include <optional>
#include <string>
#include <vector>

namespace esintar {

/// The most designs the window overlays, the current one included.
inline constexpr int kMostComparedDesigns = 4;

/// A design to compare, as a design file holds it.
struct ComparedDesign {
  std::string Name;              ///< the legend's name (the file's name)
  BladeDesign Design;            ///< the record
  int Model = kNoModel;          ///< AirfoilModel its blade was shaped with
  std::optional<OwnAirfoil> Own; ///< its own airfoil, when it has one
};

/// What a compared design gives under the window's settings.
struct ComparedCurves {
  std::string Name;
  std::vector<CoefficientPoint> Curve; ///< Cp, Ct, Cq at the window's λ
  std::vector<SpeedPoint> SpeedCurve;  ///< power and the rotor's torque over rotor speed
  std::optional<EnergyResult> Energy;  ///< the yearly energy, when it could be computed
  std::string Failure;                 ///< why the design could not be rated; empty when it was
};

/// Rates `design` under `settings` (the window's inputs, whose own design is
/// replaced by the compared one). Never throws: a design that cannot be
/// rated comes back with its reason in Failure, and one whose energy cannot
/// be computed without Energy.
ComparedCurves StudyCompared(const RotorStudyInputs &settings, const ComparedDesign &design);

} // namespace esintar
