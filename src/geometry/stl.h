#pragma once
// Binary STL of a triangle mesh, in millimetres as 3D printers and their
// slicers expect. No Qt: the caller writes the bytes (atomically).

#include "geometry/blade_geometry.h"

#include <string>
#include <string_view>

namespace esintar {

/// Millimetres per metre: STL files have no unit, and printers read mm.
inline constexpr double kStlMillimetresPerMetre = 1000.0;

/// The binary STL of `mesh` (metres) in millimetres: an 80-byte header
/// starting with `title` (never with "solid", which readers take for a text
/// STL), the triangle count, then per triangle its unit normal from its
/// vertex order and its three vertices as little-endian 32-bit floats.
/// Throws Error when a coordinate is not finite or too large for a float.
std::string BinaryStl(const TriangleMesh &mesh, std::string_view title);

} // namespace esintar
