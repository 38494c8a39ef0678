#pragma once
// An airfoil of the user's own: its section outline and its polars, each
// measured or computed at one Reynolds number. The design file keeps it with
// the design; the airfoil layer builds the lookup tables of the list's entry
// "Kendi kanat tasarımım" from it.

#include <string>
#include <vector>

namespace esintar {

/// A point of the section outline, in chords from the leading edge.
struct AirfoilPoint {
  double X = 0.0; ///< along the chord, 0 at the leading edge, 1 at the trailing edge
  double Y = 0.0; ///< across the chord, upwards
};

/// One point of a polar.
struct PolarPoint {
  double Alpha = 0.0; ///< angle of attack, degrees
  double Lift = 0.0;  ///< lift coefficient CL
  double Drag = 0.0;  ///< drag coefficient CD
};

/// A polar at one Reynolds number, its angles increasing.
struct ReynoldsPolar {
  double Reynolds = 0.0;
  std::vector<PolarPoint> Points;
};

/// The user's airfoil: a name for the list, the outline (in the order of the
/// coordinate file: Selig order, from the trailing edge over the upper side to
/// the leading edge and back along the lower side) and its polars in order of
/// increasing Reynolds number.
struct OwnAirfoil {
  std::string Name;
  std::vector<AirfoilPoint> Coordinates;
  std::vector<ReynoldsPolar> Polars;
};

} // namespace esintar
