// The carving figures: what a carver marks on the plank, checked against
// the geometry of the loft and against the airfoil's published thickness.

#include "geometry/carving.h"

#include "support/reference_design.h"
#include "support/separator_scope.h"

#include <gtest/gtest.h>

#include <cmath>

namespace esintar {
namespace {

TEST(Carving, EdgesDropByTheBladeAngleInsideTheSmallestPlank) {
  const test::SeparatorScope comma(',');
  const test::Reference reference;
  const BladeLoft loft = LoftBlade(reference.Design, kE387, nullptr, {});
  const CarvingTable table = CarvingOf(loft);
  // Stations 20 to 100 lie beyond the round root.
  ASSERT_EQ(table.Rows.size(), 81u);
  EXPECT_EQ(table.Rows.front().Station, 20);
  EXPECT_EQ(table.Rows.back().Station, 100);
  // The plank runs from the hub's rim (0.1 R) to the tip.
  EXPECT_NEAR(table.PlankLengthMm, 900.0, 1e-9);
  double deepest = 0.0, shallowest = INFINITY;
  for (const CarvingRow &row : table.Rows) {
    SCOPED_TRACE(row.Station);
    const double theta = row.BladeAngleDegrees * std::acos(-1.0) / 180.0;
    EXPECT_EQ(row.BladeAngleDegrees, 90.0 - reference.Design.Twist[row.Station]);
    EXPECT_EQ(row.ChordMm, reference.Design.Chord[row.Station] * 1000.0);
    // The trailing edge lies lower by the chord's drop at the blade angle.
    EXPECT_NEAR(row.TrailingEdgeDepthMm - row.LeadingEdgeDepthMm, row.ChordMm * std::sin(theta),
                1e-9);
    // E387 is 9.07 % thick.
    EXPECT_NEAR(row.ThicknessMm / row.ChordMm, 0.0907, 0.0005);
    EXPECT_LE(row.ChordMm * std::cos(theta), table.PlankWidthMm + 1e-9);
    for (const double depth : {row.LeadingEdgeDepthMm, row.TrailingEdgeDepthMm}) {
      deepest = std::max(deepest, depth);
      shallowest = std::min(shallowest, depth);
    }
  }
  EXPECT_GE(shallowest, 0.0);
  EXPECT_LT(deepest, table.PlankThicknessMm);
  // The round root is the thickest part: 0.4 of the first chord across, to
  // within its outline's points.
  EXPECT_NEAR(table.PlankThicknessMm, 0.4 * table.Rows.front().ChordMm, 0.01);
}

} // namespace
} // namespace esintar
