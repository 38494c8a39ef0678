#pragma once
// The blade as a solid in space, for making it: section outlines lofted
// from the hub to the tip, a round root for mounting, a closed tip; the
// triangle mesh of one blade or of the whole rotor with its hub. No Qt.
//
// Conventions, used by everything built on this layer (STL, STEP, the 3D
// view, the carving figures):
// - Units are metres; the files convert at their edge (STL in millimetres).
// - The origin is the rotor's centre. The wind blows along +z: it comes from
//   −z, so the upwind side of the rotor is its −z side.
// - The blade axis (the stacking axis, hub to tip) is +y for the blade
//   itself; the rotor's other blades are that blade turned about z.
// - x = y × z completes a right-handed frame. The rotor turns clockwise as
//   seen from upwind (the usual sense of wind turbines): the blade on +y
//   moves towards −x, so its leading edge faces −x.
// - A section's outline is in chord fractions, x from the leading edge (0)
//   to the trailing edge (1), y upwards towards the suction side. Placed on
//   the blade, the chord runs from the leading edge towards +x and turns by
//   the blade angle θ from the rotor plane (90° less the record's angle from
//   the wind direction), the trailing edge moving downwind for θ > 0; the
//   suction side faces downwind.

#include "airfoil/airfoil.h"
#include "airfoil/own_airfoil.h"
#include "design/design.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace esintar {

/// A point in space, metres.
struct Point3 {
  double X = 0.0;
  double Y = 0.0;
  double Z = 0.0;
};

/// Where each section is put on the blade axis.
enum class StackingAxis {
  QuarterChord,     ///< the chord line's point at a quarter of the chord
  GreatestThickness ///< the middle of the section where it is thickest
};

/// The choices of the blade's shape beyond the design record.
struct BladeShapeOptions {
  StackingAxis Axis = StackingAxis::QuarterChord;
  /// Points of every outline: even, at least 8. The upper and the lower side
  /// each get half of them, cosine-spaced along the chord.
  int OutlinePoints = 160;
  /// Where the blade starts, as a fraction of the rotor radius: the hub's rim.
  double HubRadiusFraction = 0.1;
  /// The round root, as a fraction of the rotor radius: round for its first
  /// half, blended into the first section over its second half. The sections
  /// of the record start at the first station beyond it.
  double RootLengthFraction = 0.1;
  /// Diameter of the round root as a fraction of the chord of the first
  /// section (0 < d ≤ 1).
  double RootDiameterFraction = 0.4;
};

/// The shape options a design file keeps, as texts by meaning: "axis"
/// ("quarterChord" or "thickest") and "rootDiameterPercent" (a whole
/// percentage of the first chord, 5 to 100); nothing for the default shape,
/// so that a design whose shape was never changed is written as before.
std::optional<std::map<std::string, std::string, std::less<>>>
BladeShapeTexts(const BladeShapeOptions &options);
/// The default shape changed by the texts a design file keeps; a value it
/// cannot take leaves the default.
BladeShapeOptions
BladeShapeOfTexts(const std::optional<std::map<std::string, std::string, std::less<>>> &texts);

/// The outline of a model in chord fractions, in the coordinate file's order
/// (trailing edge, upper side, leading edge, lower side): the built-in rows
/// of E387, FX63-137 and SD 2030, the own airfoil's for model 4 (from `own`,
/// which may be null). The flat plate (model 0) has no rows and gets a plate
/// 2 % of the chord thick with rounded edges. Empty for other models.
std::vector<AirfoilPoint> ModelOutline(AirfoilModel model, const OwnAirfoil *own);

/// An outline resampled for lofting: the same x positions (cosine spacing,
/// 0 at the leading edge, 1 at the trailing edge) on both sides.
struct ResampledOutline {
  std::vector<double> X;     ///< n chord positions, X[0] = 0, X[n-1] = 1
  std::vector<double> Upper; ///< y of the upper side at each X
  std::vector<double> Lower; ///< y of the lower side at each X
};

/// Resamples an outline at `pointsPerSide` cosine-spaced chord positions.
/// The outline runs from the trailing edge (the middle of its two ends) round
/// to it again; the leading edge is its point farthest from the trailing
/// edge, and the outline is turned and scaled so that the chord line between
/// them is the x axis from 0 to 1. A blunt trailing edge is closed at its
/// middle. Throws Error when the outline cannot be lofted: fewer than three
/// points, a non-finite coordinate, a side that turns back along the chord,
/// or an upper side not above the lower one.
ResampledOutline ResampleOutline(const std::vector<AirfoilPoint> &outline, int pointsPerSide);

/// One section of the loft: its outline in space, in the loop order
/// trailing edge, upper side, leading edge, lower side.
struct BladeSection {
  double Radius = 0.0;     ///< metres along the blade axis
  double Chord = 0.0;      ///< metres (of the airfoil blended in, for root sections)
  double BladeAngle = 0.0; ///< from the rotor plane, degrees
  int Station = 0;         ///< the record's station 1..100; 0 for a root section
  std::vector<Point3> Points;
};

/// The lofted blade: sections from the root (the hub's rim) to the tip.
struct BladeLoft {
  std::vector<BladeSection> Sections;
  ResampledOutline Outline;    ///< the airfoil's outline as lofted
  double StackingChordX = 0.0; ///< the stacking point, chord fractions
  double StackingY = 0.0;
  double RootDiameter = 0.0; ///< metres
  double HubRadius = 0.0;    ///< metres
  double RootLength = 0.0;   ///< metres, from the hub's rim to the blend's end
};

/// Lofts the blade of `design` with the outline of `model` (own airfoil for
/// model 4). Throws Error with a text that says what is wrong: no finished
/// blade, a chord that is not positive at a station, an outline that cannot
/// be lofted, options out of range.
BladeLoft LoftBlade(const BladeDesign &design, AirfoilModel model, const OwnAirfoil *own,
                    const BladeShapeOptions &options);

/// A closed triangle mesh: vertices and triangles of three vertex indexes,
/// counter-clockwise seen from outside.
struct TriangleMesh {
  std::vector<Point3> Vertices;
  std::vector<std::array<std::uint32_t, 3>> Triangles;
};

/// The loft as a closed mesh: quads between neighbouring sections split in
/// two, both ends closed.
TriangleMesh BladeMesh(const BladeLoft &loft);

/// The whole rotor: the blade `bladeCount` times about the z axis and a hub,
/// a disc of the blade's hub radius a quarter of the round root's length
/// further out, so that the roots sit in it, and 1.5 root diameters thick.
/// Each part is a closed mesh of its own. Throws Error for more than
/// kMaxRotorBlades blades: such a mesh would not fit in memory (a design
/// field may hold any number of blades).
TriangleMesh RotorMesh(const BladeLoft &loft, int bladeCount);

inline constexpr int kMaxRotorBlades = 100;

/// The enclosed volume, m³ (positive for outward triangles).
double MeshVolume(const TriangleMesh &mesh);

} // namespace esintar
