// Redrawing a design from its record: the same pixels as the design command,
// and chords or blade angles changed after the command are drawn as they stand.

#include "design/redraw.h"
#include "design_test_support.h"
#include "support/error_text.h"
#include "support/surfaces.h"

#include <gtest/gtest.h>

namespace esintar {
namespace {

using test::ErrorText;
using test::SamePixels;
using testing_support::CommaSeparator;
using testing_support::FrameSurfaces;

class RedrawTest : public CommaSeparator {};

TEST_F(RedrawTest, DrawsWhatTheDesignCommandDrew) {
  for (const AirfoilModel model : {kNoModel, kFlatPlate, kE387, kFX63137, kSD2030, kOwnDesign}) {
    SCOPED_TRACE(model);
    DesignFields fields;
    fields.Model = model;
    // The flat plate at 10 degrees has lift, so every model gets a planform.
    BladeDesign design;
    DesignView commanded;
    FrameSurfaces(commanded);
    if (model == kNoModel || model == kOwnDesign)
      fields.ComputeChords = false;
    Button1Click(fields, design, commanded);

    const BladeDesign before = design;
    DesignView redrawn;
    FrameSurfaces(redrawn);
    RedrawDesign(design, model, redrawn);
    EXPECT_TRUE(SamePixels(redrawn.Image1, commanded.Image1));
    EXPECT_TRUE(SamePixels(redrawn.Image2, commanded.Image2));
    EXPECT_TRUE(SamePixels(redrawn.Image3, commanded.Image3));
    EXPECT_EQ(redrawn.Image2.PenColor(), commanded.Image2.PenColor());
    EXPECT_EQ(redrawn.Image3.BrushColor(), commanded.Image3.BrushColor());
    // The record, the table and the label are left alone.
    EXPECT_EQ(design.Chord, before.Chord);
    EXPECT_EQ(design.Twist, before.Twist);
    EXPECT_EQ(redrawn.Table.Cell(0, 1), "");
    EXPECT_EQ(redrawn.DesignSpeedCaption, "1");
    EXPECT_FALSE(redrawn.AnalysisSheetsEnabled);
  }
}

TEST_F(RedrawTest, KeepsEditedChordsAndAngles) {
  DesignFields fields;
  fields.Model = kE387;
  BladeDesign design;
  DesignView commanded;
  FrameSurfaces(commanded);
  Button1Click(fields, design, commanded);
  design.Chord[14] = 0.15;
  design.Twist[50] = 40.0;

  DesignView redrawn;
  FrameSurfaces(redrawn);
  RedrawDesign(design, kE387, redrawn);
  // The bar of station 14 (x = 65) now ends at 111 + 0.15·500 = 186, and
  // station 50's angle (x = 245) stands at y = 111 - 40 = 71.
  EXPECT_EQ(redrawn.Image2.Pixel(65, 185), colors::Black);
  EXPECT_NE(commanded.Image2.Pixel(65, 185), colors::Black);
  EXPECT_EQ(redrawn.Image2.Pixel(245, 71), colors::Red);

  // A design run that computes nothing draws the record as it stands too.
  fields.ComputeChords = false;
  fields.ComputeAngles = false;
  BladeDesign kept = design;
  DesignView rerun;
  FrameSurfaces(rerun);
  Button1Click(fields, kept, rerun);
  EXPECT_TRUE(SamePixels(redrawn.Image2, rerun.Image2));
}

TEST_F(RedrawTest, ZeroRadiusFailsInThePlanform) {
  BladeDesign design;
  design.DesignAlpha = 10.0;
  DesignView view;
  FrameSurfaces(view);
  EXPECT_EQ(ErrorText([&] { RedrawDesign(design, kE387, view); }),
            "Invalid floating point operation");
}

} // namespace
} // namespace esintar
