#pragma once
// The blade as a STEP (AP214) solid for CAD, through OpenCASCADE: each
// section a closed B-spline curve through its points, B-spline faces ruled
// between neighbouring curves, closed by the planar ends. In millimetres, as
// the STEP file states. No Qt.

#include "geometry/blade_geometry.h"

#include <string>
#include <string_view>

namespace esintar {

/// What the STEP writer made.
struct StepSolid {
  std::string Text;       ///< the whole STEP file
  double VolumeMm3 = 0.0; ///< the solid's volume as OpenCASCADE measures it
};

/// Lofts a solid through the sections of `loft` (each a closed B-spline
/// curve through its points), checks it with OpenCASCADE's shape checker
/// and writes it as STEP AP214 in millimetres. Throws Error when the loft
/// fails, the solid is not valid or the file cannot be made.
StepSolid BladeStep(const BladeLoft &loft);

/// The volume (mm³) of the solids read back from STEP text by OpenCASCADE's
/// reader; throws Error when the text cannot be read.
double StepVolumeMm3(std::string_view text);

} // namespace esintar
