#pragma once
// The eight polar tables as numbers, shared by the row accessors and the
// coefficient lookups of this library; other layers use airfoil.h.

#include "airfoil/airfoil.h"

#include <array>
#include <cstdint>

namespace esintar {

/// Number of models that have tables: 0 flat plate, 1 E387, 2 FX63-137, 3 SD 2030.
inline constexpr int kTabledModels = 4;

using PolarTable = std::array<std::int16_t, kPolarRows>;

/// The lift and drag tables of models 0..3, coefficients in thousandths.
struct PolarTableSet {
  std::array<PolarTable, kTabledModels> Lift;
  std::array<PolarTable, kTabledModels> Drag;
};

/// Flat-plate lift in thousandths, unrounded, at `angle` degrees: the formula
/// from which every table is built outside its airfoil's band.
double FlatPlateLift(double angle);
/// Flat-plate drag in thousandths, unrounded, at `angle` degrees.
double FlatPlateDrag(double angle);

/// Builds all eight tables by their rules; about a millisecond's work at most.
PolarTableSet BuildPolarTables();

/// The tables, built at their first use and constant from then on.
inline const PolarTableSet &PolarTables() {
  // A function-local static is built once, safely even with several threads.
  static const PolarTableSet tables = BuildPolarTables();
  return tables;
}

/// True for the models 0..3 that have tables.
inline bool HasPolarTables(AirfoilModel model) {
  return static_cast<std::uint32_t>(model) < static_cast<std::uint32_t>(kTabledModels);
}

} // namespace esintar
