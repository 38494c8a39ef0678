// The table command: chords and blade angles taken back from the results table.

#include "design/charts.h"
#include "design_test_support.h"
#include "support/error_text.h"
#include "support/surfaces.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace esintar {
namespace {

using test::ErrorText;
using test::PixelsOf;
using testing_support::CommaSeparator;

// Each test starts from a finished design run. m_view.Table holds the texts that run wrote,
// m_design is the record the table command changes, and m_computed keeps the same record at full
// precision for comparison.
class TableCommandTest : public CommaSeparator {
protected:
  // The base class sets the comma in a member initializer, so it is already in force when the
  // design run here reads its fields and writes the table.
  void SetUp() override {
    CommaSeparator::SetUp();
    DesignFields fields;
    fields.Model = 1;
    Button1Click(fields, m_design, m_view);
    // The copy has to follow the run and precede any table command; otherwise the tests would
    // compare rounded values with rounded values.
    m_computed = m_design;
  }

  /// Expects a value to be its computed one rounded to three significant digits.
  static void ExpectRounded(double taken, double computed) {
    // If the taken and the computed value were both 0, the tolerance below would pass as 0 <= 0,
    // so zero is ruled out separately.
    EXPECT_NE(taken, 0.0);
    // Rounding to three digits is off by at most half a unit of the third digit. That weighs most
    // just above 1.00, where 0.005 / 1.00 gives the factor used here; near 9.99 it is about a
    // tenth of that.
    EXPECT_LE(std::fabs(taken - computed), 0.005 * std::fabs(computed));
  }

  BladeDesign m_design;
  BladeDesign m_computed;
  DesignView m_view;
};

TEST_F(TableCommandTest, UneditedTableChangesValuesOnlyByRounding) {
  Button4Click(m_view.Table, m_design);
  // Exact comparison works because the cell text, such as "0,0169", is read as the same double as
  // the literal 0.0169.
  EXPECT_EQ(m_design.Chord[1], 0.0169);
  EXPECT_EQ(m_design.Twist[1], 21.3);
  EXPECT_EQ(m_design.Chord[13], 0.113);
  EXPECT_EQ(m_design.Twist[13], 79.0);
  EXPECT_EQ(m_design.Chord[100], 0.0296);
  EXPECT_EQ(m_design.Twist[100], 97.1);
  for (int k = 1; k <= kStations; ++k) {
    SCOPED_TRACE(k);
    ExpectRounded(m_design.Chord[k], m_computed.Chord[k]);
    ExpectRounded(m_design.Twist[k], m_computed.Twist[k]);
  }
  // Nothing but the two arrays changes; column 0 is not read back.
  EXPECT_EQ(m_design.StationRadius, m_computed.StationRadius);
  EXPECT_EQ(m_design.Radius, m_computed.Radius);
  EXPECT_EQ(m_design.TipSpeedRatio, m_computed.TipSpeedRatio);
  EXPECT_EQ(m_design.BladeCount, m_computed.BladeCount);
  EXPECT_EQ(m_design.DesignAlpha, m_computed.DesignAlpha);
  EXPECT_EQ(m_design.DesignLift, m_computed.DesignLift);
}

TEST_F(TableCommandTest, TwiceGivesTheSameAsOnce) {
  // The command only reads the table, so the second call sees the same texts and must not depend
  // on the values the first call left in the record.
  Button4Click(m_view.Table, m_design);
  const BladeDesign once = m_design;
  Button4Click(m_view.Table, m_design);
  EXPECT_EQ(m_design.Chord, once.Chord);
  EXPECT_EQ(m_design.Twist, once.Twist);
}

TEST_F(TableCommandTest, StopsAtTheFirstBadCell) {
  struct Case {
    const char *name;
    int column;
    const char *text;
    const char *message;
    // Within a row the chord in column 2 is taken before the blade angle in column 1. A bad angle
    // therefore leaves the new chord in place, while a bad chord leaves both values old.
    bool chordTaken; // in the row where it stops
  };
  const Case cases[] = {
      {"empty blade angle", 1, "", "'' is not a valid floating point value", true},
      {"blade angle with a unit", 1, "45 derece", "'45 derece' is not a valid floating point value",
       true},
      {"empty chord", 2, "", "'' is not a valid floating point value", false},
      {"chord with a point", 2, "0.05", "'0.05' is not a valid floating point value", false},
      {"chord beyond the double range", 2, "1E400", "Floating point overflow", false},
  };
  // The unedited table gives the values expected in the rows before the bad one, which stay taken:
  // the command does not roll back when it stops.
  BladeDesign rounded = m_computed;
  Button4Click(m_view.Table, rounded);
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    BladeDesign design = m_computed;
    ResultsTable table = m_view.Table;
    // Row 0 is the heading, so row 40 belongs to station 40.
    table.SetCell(c.column, 40, c.text);
    // If column 0 were read, the run would stop in row 1 and the error would quote this text
    // instead of the one in row 40.
    table.SetCell(0, 1, "okunmaz"); // the radius column is never read
    EXPECT_EQ(ErrorText([&] { Button4Click(table, design); }), c.message);
    for (int k = 1; k < 40; ++k) {
      EXPECT_EQ(design.Chord[k], rounded.Chord[k]) << k;
      EXPECT_EQ(design.Twist[k], rounded.Twist[k]) << k;
    }
    EXPECT_EQ(design.Chord[40], c.chordTaken ? rounded.Chord[40] : m_computed.Chord[40]);
    EXPECT_EQ(design.Twist[40], m_computed.Twist[40]);
    for (int k = 41; k <= kStations; ++k) {
      EXPECT_EQ(design.Chord[k], m_computed.Chord[k]) << k;
      EXPECT_EQ(design.Twist[k], m_computed.Twist[k]) << k;
    }
  }
}

TEST_F(TableCommandTest, EmptyTableStopsAtTheFirstRowWithNothingTaken) {
  const DesignView fresh;
  EXPECT_EQ(ErrorText([&] { Button4Click(fresh.Table, m_design); }),
            "'' is not a valid floating point value");
  EXPECT_EQ(m_design.Chord, m_computed.Chord);
  EXPECT_EQ(m_design.Twist, m_computed.Twist);
}

TEST_F(TableCommandTest, ReadsEveryTextTheTableCanShow) {
  struct Case {
    const char *text;
    double value;
  };
  const Case cases[] = {{" 79", 79.0},      {"  0", 0.0},         {"-1", -1.0},
                        {"1E-5", 1e-5},     {"-2,5E-7", -2.5e-7}, {"1,23E3", 1230.0},
                        {"0,0001", 0.0001}, {"9,99E-5", 9.99e-5}, {"1E3", 1000.0}};
  // Only the first nine rows are replaced. The others keep their computed texts, so the command
  // can run through to the last station.
  ResultsTable table = m_view.Table;
  int row = 1;
  for (const Case &c : cases) {
    table.SetCell(2, row, c.text);
    table.SetCell(1, row, c.text);
    ++row;
  }
  Button4Click(table, m_design);
  row = 1;
  for (const Case &c : cases) {
    EXPECT_EQ(m_design.Chord[row], c.value) << c.text;
    EXPECT_EQ(m_design.Twist[row], c.value) << c.text;
    ++row;
  }
}

TEST_F(TableCommandTest, TakenValuesSurviveADesignRunWithBothBoxesUnticked) {
  ResultsTable table = m_view.Table;
  table.SetCell(2, 51, "0,2"); // a chord reaching below the planform image
  table.SetCell(1, 51, "-30");
  Button4Click(table, m_design);

  DesignFields fields;
  fields.Model = 1;
  // Radius 1 would put the end of the 0.2 chord at y = 0.2 · 500 + 111 = 211, outside the 201 high
  // image; doubling the radius brings it inside, where its pixels can be checked.
  fields.Radius = "2";
  fields.ComputeChords = false;
  fields.ComputeAngles = false;
  Button1Click(fields, m_design, m_view);
  EXPECT_EQ(m_design.Chord[51], 0.2);
  EXPECT_EQ(m_design.Twist[51], -30.0);
  EXPECT_EQ(m_view.Table.Cell(2, 51), "0,2");
  EXPECT_EQ(m_view.Table.Cell(1, 51), "-30");
  // The station radii are computed even with both boxes unticked: 51 · 2 / 100 = 1.02.
  EXPECT_EQ(m_view.Table.Cell(0, 51), "1,02");
  EXPECT_EQ(m_view.Table.Cell(2, 1), "0,0169");
  // At a radius of 2 the chord of 0.2 reaches y = 0.2 · 500 / 2 + 111 = 161.
  EXPECT_EQ(m_view.Image2.Pixel(250, 161), colors::Black);
  EXPECT_EQ(m_view.Image2.Pixel(250, 162), colors::White);
  // The angle's red mark lies inside the black chord bar, which runs from 111 to 161, so it has to
  // be drawn over the bar to be seen.
  EXPECT_EQ(m_view.Image2.Pixel(250, 141), colors::Red); // 111 + 30
}

} // namespace
} // namespace esintar
