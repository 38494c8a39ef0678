#pragma once
// The figures for carving a blade from a plank by hand: the plank's faces
// lie parallel to the rotor plane, its length along the blade axis. The
// blade lies with its back (the downwind face) on the bench; at each station
// the carver marks how far below the plank's upper (upwind) face the leading
// and the trailing edge lie, cuts the upwind face down to those marks, then
// shapes the back to the section's thickness. Millimetres and degrees. No Qt.

#include "geometry/blade_geometry.h"

#include <vector>

namespace esintar {

/// One station's figures.
struct CarvingRow {
  int Station = 0;       ///< the record's station 1..100
  double RadiusMm = 0.0; ///< from the rotor's axis
  double ChordMm = 0.0;
  double BladeAngleDegrees = 0.0;   ///< from the rotor plane
  double ThicknessMm = 0.0;         ///< the section's greatest thickness
  double LeadingEdgeDepthMm = 0.0;  ///< below the plank's upwind face
  double TrailingEdgeDepthMm = 0.0; ///< below the plank's upwind face
};

/// The carving table and the smallest plank that holds the blade.
struct CarvingTable {
  std::vector<CarvingRow> Rows;
  double PlankLengthMm = 0.0;    ///< along the blade axis, root end to tip
  double PlankWidthMm = 0.0;     ///< across, in the rotor plane
  double PlankThicknessMm = 0.0; ///< along the wind
};

/// The figures of every station of `loft` (its root sections included in
/// the plank, not in the rows).
CarvingTable CarvingOf(const BladeLoft &loft);

} // namespace esintar
