/*
 * Turns a lofted blade into carving figures in two passes. The first takes the bounding box of all
 * section points, root included, for the plank's size; its least z is the upwind face. The second
 * measures each station's edge depths from that face, so it must run after the first.
 */
#include "geometry/carving.h"

#include <algorithm>
#include <limits>

namespace esintar {

CarvingTable CarvingOf(const BladeLoft &loft) {
  CarvingTable table;
  if (loft.Sections.empty())
    return table;
  constexpr double mm = 1000.0;
  double lowX = std::numeric_limits<double>::infinity(), highX = -lowX;
  double lowY = lowX, highY = -lowX, lowZ = lowX, highZ = -lowX;
  for (const BladeSection &section : loft.Sections)
    for (const Point3 &p : section.Points) {
      lowX = std::min(lowX, p.X);
      highX = std::max(highX, p.X);
      lowY = std::min(lowY, p.Y);
      highY = std::max(highY, p.Y);
      lowZ = std::min(lowZ, p.Z);
      highZ = std::max(highZ, p.Z);
    }
  table.PlankLengthMm = (highY - lowY) * mm;
  table.PlankWidthMm = (highX - lowX) * mm;
  table.PlankThicknessMm = (highZ - lowZ) * mm;

  const ResampledOutline &shape = loft.Outline;
  // Greatest gap as a chord fraction, shared by all stations: 0.12 on a 0.2 m chord gives 24 mm.
  double thickness = 0.0;
  for (std::size_t i = 0; i < shape.X.size(); ++i)
    thickness = std::max(thickness, shape.Upper[i] - shape.Lower[i]);
  // Points start at the trailing edge and reach the leading edge after one side: index 4 for 5
  // chord positions.
  const std::size_t leadingEdge = shape.X.size() - 1;
  for (const BladeSection &section : loft.Sections) {
    if (section.Station == 0)
      continue;
    CarvingRow row;
    row.Station = section.Station;
    row.RadiusMm = section.Radius * mm;
    row.ChordMm = section.Chord * mm;
    row.BladeAngleDegrees = section.BladeAngle;
    row.ThicknessMm = thickness * section.Chord * mm;
    // z grows downwind, so depth below the upwind face is z less its least.
    row.LeadingEdgeDepthMm = (section.Points[leadingEdge].Z - lowZ) * mm;
    row.TrailingEdgeDepthMm = (section.Points[0].Z - lowZ) * mm;
    table.Rows.push_back(row);
  }
  return table;
}

} // namespace esintar
