/*
 * Runs the design command on typed field texts and checks the numbers, table cells, caption and
 * images it leaves behind. Button1Click takes the fields and writes into a design record and a
 * view. The station values are compared for exact equality with an independent recomputation, and
 * their texts with three-digit strings. The fixtures set a decimal comma, which the inputs and the
 * expected texts rely on. Some tests click repeatedly on one record and view to see what survives,
 * and others stop the command with a floating point error to see how far it got.
 */
#include "design/charts.h"
#include "design_test_support.h"
#include "support/error_text.h"
#include "support/surfaces.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

namespace esintar {
namespace {

using test::ErrorText;
using test::FramedSurface;
using test::PixelsOf;
using test::SamePixels;
using testing_support::CommaSeparator;
using testing_support::FrameSurfaces;

// Fields other than the model keep their initial texts, which the command reads as radius 1, tip
// speed ratio 5, 6 blades and an angle of 10 degrees.
DesignFields E387Defaults() {
  DesignFields fields;
  fields.Model = 1;
  return fields;
}

/// The design of one station recomputed from the formulas in plain long
/// double arithmetic, rounded to double where the record stores a value.
struct StationValues {
  double Radius, Chord, Twist;
};
// For station 1 of the default design r = 0.01, the bracket is 1.005625, the chord is 0.12566 / (6
// · 1.234 · 1.005625) = 0.01688 and the blade angle is atan(0.01 · 5 / 0.25) + 10 = 21.31 degrees.
StationValues Recompute(int k, double radius, double lambda, int blades, double lift, double alpha,
                        long double gamma) {
  // The radius is rounded to double before it enters the chord and the angle, so its rounding
  // error carries into both. The tests compare for equality, so keeping the extra digits here
  // could change a last bit.
  const double r = static_cast<double>(static_cast<long double>(k) * radius / 100);
  // The leading long double constant keeps the whole product in long double. The order of the
  // factors matters too, since regrouping them may round differently.
  const long double bracket = 9.0L * lambda * lambda / 4 / radius / radius * r * r + 1;
  // The constant is 4π; the one in the angle below is 180/π, which turns radians into degrees.
  const double chord = static_cast<double>(12.566370614359172954L * r /
                                           (static_cast<long double>(blades) * lift * bracket));
  const double twist = static_cast<double>(
      atanl(static_cast<long double>(r) / radius * lambda / gamma) * 57.295779513082320877L +
      alpha);
  return {r, chord, twist};
}

class WorkedExampleTest : public CommaSeparator {
protected:
  void SetUp() override {
    // The separator has to be in place before the click, because the command formats the table
    // texts while it runs.
    CommaSeparator::SetUp();
    FrameSurfaces(m_view);
    Button1Click(E387Defaults(), m_design, m_view);
  }

  BladeDesign m_design;
  DesignView m_view;
};

TEST_F(WorkedExampleTest, StoresTheInputsAndTheDesignLift) {
  EXPECT_EQ(m_design.DesignAlpha, 10.0);
  EXPECT_EQ(m_design.BladeCount, 6);
  EXPECT_EQ(m_design.Radius, 1.0);
  EXPECT_EQ(m_design.TipSpeedRatio, 5.0);
  EXPECT_EQ(m_design.DesignLift, 1.234);
  EXPECT_TRUE(m_view.AnalysisSheetsEnabled);
  EXPECT_EQ(m_view.DesignSpeedCaption, "382");
}

TEST_F(WorkedExampleTest, EveryStationMatchesTheFormulas) {
  for (int k = 1; k <= kStations; ++k) {
    SCOPED_TRACE(k);
    const StationValues expected = Recompute(k, 1.0, 5.0, 6, 1.234, 10.0, 0.25L);
    EXPECT_EQ(m_design.StationRadius[k], expected.Radius);
    EXPECT_EQ(m_design.Chord[k], expected.Chord);
    EXPECT_EQ(m_design.Twist[k], expected.Twist);
  }
  EXPECT_EQ(m_design.StationRadius[1], 0.01);
  EXPECT_EQ(m_design.StationRadius[100], 1.0);
  // With the bracket (9/4)(λr/R)² = 1 near r = 0.133 R the chord peaks at station 13.
  int widest = 1;
  // The strict comparison keeps the lowest station if two chords are equal.
  for (int k = 2; k <= kStations; ++k)
    if (m_design.Chord[k] > m_design.Chord[widest])
      widest = k;
  EXPECT_EQ(widest, 13);
  // Towards the tip the blade angle approaches atan(λ / Γ) + α = atan(20) + 10 degrees.
  EXPECT_NEAR(m_design.Twist[100], 97.14, 0.005);
}

TEST_F(WorkedExampleTest, StationsInThreeDigits) {
  struct Row {
    int station;
    const char *radius, *chord, *twist;
  };
  const Row rows[] = {
      {1, "0,01", "0,0169", "21,3"}, {2, "0,02", "0,0332", "31,8"}, {13, "0,13", "0,113", "79"},
      {50, "0,5", "0,0563", "94,3"}, {100, "1", "0,0296", "97,1"},
  };
  for (const Row &row : rows) {
    SCOPED_TRACE(row.station);
    // The minimum width of 1 leaves the text unpadded, so station 13 reads "79" here but " 79" in
    // the table.
    EXPECT_EQ(FormatGeneral(m_design.StationRadius[row.station], 1, 3), row.radius);
    EXPECT_EQ(FormatGeneral(m_design.Chord[row.station], 1, 3), row.chord);
    EXPECT_EQ(FormatGeneral(m_design.Twist[row.station], 1, 3), row.twist);
  }
}

TEST_F(WorkedExampleTest, ResultsTableRowsAndHeadings) {
  struct Row {
    int row;
    const char *cells[3];
  };
  const Row rows[] = {
      {0, {"yarıçap", "burulma", "genişlik"}},
      {1, {"0,01", "21,3", "0,0169"}},
      {13, {"0,13", " 79", "0,113"}},
      {100, {"1", "97,1", "0,0296"}},
  };
  for (const Row &row : rows)
    for (int column = 0; column < 3; ++column)
      EXPECT_EQ(m_view.Table.Cell(column, row.row), row.cells[column])
          << "row " << row.row << " column " << column;

  for (int k = 1; k <= kStations; ++k) {
    SCOPED_TRACE(k);
    // The radius column: k hundredths of the 1 m radius, without padding.
    char radius[16];
    // Trailing zeros are dropped in the table, hence three forms: "1" for station 100, "0,5" for
    // station 50 and "0,07" for station 7.
    if (k == 100)
      std::snprintf(radius, sizeof radius, "1");
    else if (k % 10 == 0)
      std::snprintf(radius, sizeof radius, "0,%d", k / 10);
    else
      std::snprintf(radius, sizeof radius, "0,%02d", k);
    EXPECT_EQ(m_view.Table.Cell(0, k), radius);
    // Blade angles and chords in three significant digits read back close
    // to the values.
    const std::string &angle = m_view.Table.Cell(1, k);
    const std::string &chord = m_view.Table.Cell(2, k);
    // Short angles are padded on the left to three characters, as in " 79".
    EXPECT_GE(angle.size(), 3u);
    // Half a unit of the third digit is at most 0.5 % of the value.
    EXPECT_NEAR(static_cast<double>(ParseNumber(angle).Value()), m_design.Twist[k],
                0.005 * m_design.Twist[k]);
    EXPECT_NEAR(static_cast<double>(ParseNumber(chord).Value()), m_design.Chord[k],
                0.005 * m_design.Chord[k]);
  }
}

TEST(DesignRecordTest, StartsAllZero) {
  const BladeDesign design;
  EXPECT_EQ(design.Radius, 0.0);
  EXPECT_EQ(design.TipSpeedRatio, 0.0);
  EXPECT_EQ(design.BladeCount, 0);
  EXPECT_EQ(design.DesignAlpha, 0.0);
  EXPECT_EQ(design.DesignLift, 0.0);
  // Stations count from 1, but the arrays also have an entry 0, which must start at zero as well.
  for (int k = 0; k <= kStations; ++k) {
    EXPECT_EQ(design.StationRadius[k], 0.0);
    EXPECT_EQ(design.Chord[k], 0.0);
    EXPECT_EQ(design.Twist[k], 0.0);
  }
  const DesignView view;
  EXPECT_EQ(view.DesignSpeedCaption, "1");
  EXPECT_FALSE(view.AnalysisSheetsEnabled);
  for (int row = 0; row < ResultsTable::kRows; ++row)
    for (int column = 0; column < ResultsTable::kColumns; ++column)
      EXPECT_EQ(view.Table.Cell(column, row), "");
}

using DesignCommandTest = CommaSeparator;

TEST_F(DesignCommandTest, RadiusTwoPlacesTheStationsAtHundredths) {
  DesignFields fields = E387Defaults();
  fields.Radius = "2";
  BladeDesign design;
  DesignView view;
  Button1Click(fields, design, view);
  EXPECT_EQ(design.StationRadius[1], 0.02);
  EXPECT_EQ(design.StationRadius[50], 1.0);
  EXPECT_EQ(design.StationRadius[100], 2.0);
  EXPECT_EQ(design.StationRadius[2] - design.StationRadius[1], 0.02);
  // The caption goes with the inverse of the radius: 382 at radius 1 halves to 191 at radius 2.
  EXPECT_EQ(view.DesignSpeedCaption, "191");
}

TEST_F(DesignCommandTest, BladeCountRoundsHalvesToEven) {
  struct Case {
    const char *text;
    int blades;
  };
  // The last text is 2^32 + 3, of which only the low 32 bits remain, giving 3 blades.
  const Case cases[] = {{"2,5", 2}, {"3,5", 4}, {"-2,5", -2}, {"6,49", 6}, {"4294967299", 3}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.text);
    DesignFields fields = E387Defaults();
    fields.BladeCount = c.text;
    BladeDesign design;
    DesignView view;
    Button1Click(fields, design, view);
    EXPECT_EQ(design.BladeCount, c.blades);
    // The chord must come from the rounded count: "2,5" gives the chord of 2 blades, not of 2.5.
    EXPECT_EQ(design.Chord[50], Recompute(50, 1.0, 5.0, c.blades, 1.234, 10.0, 0.25L).Chord);
  }
}

TEST_F(DesignCommandTest, NegativeInputsGoIntoTheFormulasAsTheyAre) {
  DesignFields fields = E387Defaults();
  fields.Radius = "-1";
  fields.BladeCount = "-6";
  BladeDesign design;
  DesignView view;
  Button1Click(fields, design, view);
  EXPECT_EQ(design.StationRadius[100], -1.0);
  for (int k = 1; k <= kStations; ++k) {
    // The two signs cancel in the chord, where both r and the blade count are negative, and in the
    // angle, which depends on r / R. Only the radii and the caption turn negative.
    const StationValues expected = Recompute(k, -1.0, 5.0, -6, 1.234, 10.0, 0.25L);
    EXPECT_EQ(design.Chord[k], expected.Chord) << k;
    EXPECT_EQ(design.Twist[k], expected.Twist) << k;
  }
  EXPECT_EQ(view.DesignSpeedCaption, "-382");
}

TEST_F(DesignCommandTest, UntickedBoxesKeepChordsAndBladeAngles) {
  BladeDesign design;
  DesignView view;
  Button1Click(E387Defaults(), design, view);
  // A copy is needed because the next click writes into the same record.
  const BladeDesign first = design;

  DesignFields fields = E387Defaults();
  fields.Radius = "2";
  fields.ComputeChords = false;
  Button1Click(fields, design, view);
  EXPECT_EQ(design.Radius, 2.0);
  EXPECT_EQ(design.StationRadius[100], 2.0);
  EXPECT_EQ(design.Chord, first.Chord);

  // Neither box: Gamma is not even read, and the table shows the kept values.
  fields.ComputeAngles = false;
  fields.Gamma = "yok";
  // Planted values that the formulas would not give at this station, so the cells can only match
  // if the table is filled from the record.
  design.Twist[7] = 79.0;
  design.Chord[7] = 0.0;
  const BladeDesign kept = design;
  Button1Click(fields, design, view);
  EXPECT_EQ(design.Chord, kept.Chord);
  EXPECT_EQ(design.Twist, kept.Twist);
  EXPECT_EQ(view.Table.Cell(1, 7), " 79");
  EXPECT_EQ(view.Table.Cell(2, 7), "  0");
  // The radius column follows the new radius even with both boxes unticked: 7 · 2 / 100 = 0.14.
  EXPECT_EQ(view.Table.Cell(0, 7), "0,14");
  EXPECT_EQ(view.Table.Cell(0, 0), "yarıçap");
}

TEST_F(DesignCommandTest, AnalysisSheetsAreEnabledByAnAirfoilAndNeverDisabled) {
  struct Step {
    AirfoilModel model;
    bool enabledAfter;
  };
  // Flat plate and no choice leave the sheets as they are.
  const Step steps[] = {{0, false}, {-1, false}, {2, true}, {0, true}, {-1, true}, {3, true}};
  // Record and view outlive the loop on purpose: the steps after model 2 show that the sheets stay
  // enabled only because the view is carried over.
  BladeDesign design;
  DesignView view;
  for (const Step &step : steps) {
    SCOPED_TRACE(step.model);
    DesignFields fields = E387Defaults();
    fields.Model = step.model;
    // Without an airfoil the lift is 0, and computing chords would stop the command with a
    // division by zero.
    fields.ComputeChords = false;
    Button1Click(fields, design, view);
    EXPECT_EQ(view.AnalysisSheetsEnabled, step.enabledAfter);
  }
}

TEST_F(DesignCommandTest, ModelsWithoutDataDrawOnlyTheSectionAxes) {
  for (AirfoilModel model : {-1, 4}) {
    SCOPED_TRACE(model);
    DesignFields fields = E387Defaults();
    fields.Model = model;
    BladeDesign design;
    DesignView view;
    FrameSurfaces(view);
    // No lift table: the lift is 0, so the chord formula divides by zero.
    EXPECT_EQ(ErrorText([&] { Button1Click(fields, design, view); }),
              "Floating point division by zero");
    Surface axes = FramedSurface(249, 169);
    DrawSectionAxes(axes);
    EXPECT_TRUE(SamePixels(view.Image1, axes));
    EXPECT_TRUE(SamePixels(view.Image3, FramedSurface(457, 225)));

    // With chords off the division is skipped and the command runs to its end; the images must
    // match those left by the stopped run.
    fields.ComputeChords = false;
    Button1Click(fields, design, view);
    EXPECT_TRUE(SamePixels(view.Image1, axes));
    EXPECT_TRUE(SamePixels(view.Image3, FramedSurface(457, 225)));
    // A drawn polar chart would leave the brush blue.
    EXPECT_EQ(view.Image3.BrushColor(), colors::White);
  }
}

TEST_F(DesignCommandTest, AStopInsideTheStationLoopLeavesTheHeadingsEmpty) {
  // With λ = 0 the bracket is 1, and at a radius of 1E308 the chord passes
  // the double range at station 18.
  DesignFields fields = E387Defaults();
  // At station 18 the chord is 4π · 1.8E307 / 1.234 = 1.83E308, above the double limit of about
  // 1.80E308, while station 17 still fits with 1.73E308.
  fields.Radius = "1E308";
  fields.TipSpeedRatio = "0";
  fields.BladeCount = "1";
  BladeDesign design;
  DesignView view;
  EXPECT_EQ(ErrorText([&] { Button1Click(fields, design, view); }), "Floating point overflow");
  for (int k = 1; k <= 17; ++k)
    EXPECT_NE(view.Table.Cell(2, k), "") << k;
  // With λ = 0 the arctangent is 0, leaving just the 10 degrees of the angle field.
  EXPECT_EQ(view.Table.Cell(1, 17), " 10");
  EXPECT_EQ(view.Table.Cell(2, 17), "1,73E308");
  for (int column = 0; column < 3; ++column) {
    EXPECT_EQ(view.Table.Cell(column, 0), "");
    EXPECT_EQ(view.Table.Cell(column, 18), "");
  }
  // The radius of the failing station is already stored when its chord overflows, so the record is
  // left half updated: new radius, old chord, and no table cells for that row.
  EXPECT_EQ(design.StationRadius[18], 1.8E307);
  EXPECT_EQ(design.Chord[18], 0.0);
  // A new view starts with the caption "1", so this text shows that the caption is written before
  // the stop.
  EXPECT_EQ(view.DesignSpeedCaption, "  0");
  // The planform is drawn after the station loop, so the stop leaves the image with its bare
  // frame.
  EXPECT_TRUE(SamePixels(view.Image2, FramedSurface(505, 201)));
}

} // namespace
} // namespace esintar
