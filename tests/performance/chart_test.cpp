// The power and torque chart: label texts, curve rows, the grid, the labels'
// boxes, the pen and brush left behind, and the clearing's outline.

#include "performance_test_support.h"
#include "support/separator_scope.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace esintar {
namespace {

using testing::FramedImage4;
using testing::WorkedExampleDesign;

constexpr int kGridRows[] = {0, 22, 45, 68, 90, 112, 135, 158, 180, 202};

SweepResult FlatResult(double power, double powerScale, double torque, double torqueMax) {
  SweepResult result;
  result.Power.fill(power);
  result.Torque.fill(torque);
  result.PowerScale = powerScale;
  result.TorqueMax = torqueMax;
  return result;
}

/// Rows of column x that hold the colour.
std::set<int> RowsOf(const Surface &s, int x, QRgb color) {
  std::set<int> rows;
  for (int y = 0; y < s.Height(); ++y)
    if (s.Pixel(x, y) == color)
      rows.insert(y);
  return rows;
}

TEST(PowerChartLabels, TextsShowTheFullScalesWithTheDecimalSeparator) {
  struct Case {
    const char *name;
    char separator;
    double powerScale, torqueMax;
    std::string power, torque;
  };
  const Case cases[] = {
      {"defaults", ',', 985, 0.1, "%100 (av. pow.)=985 W", "%100 Tork =0,1 Nm"},
      {"two decimals", ',', 10000, 12.3456, "%100 (av. pow.)=10000 W", "%100 Tork =12,35 Nm"},
      {"point separator", '.', 12.5, 12.3456, "%100 (av. pow.)=12.5 W", "%100 Tork =12.35 Nm"},
      {"half down to even", ',', 0, 0.125, "%100 (av. pow.)=0 W", "%100 Tork =0,12 Nm"},
      {"half up to even", ',', 1e20, 0.375, "%100 (av. pow.)=1E20 W", "%100 Tork =0,38 Nm"},
      // 1234567890123445 / 100 kept in extended precision shows ...4,5; the
      // same quotient rounded to double (…234.44921875) would show ...4,4.
      {"hundredths not rounded to double", ',', 985, 12345678901234.45, "%100 (av. pow.)=985 W",
       "%100 Tork =12345678901234,5 Nm"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    const test::SeparatorScope separator(c.separator);
    const SweepResult result = FlatResult(0, c.powerScale, 0, c.torqueMax);
    EXPECT_EQ(PowerLabelText(result), c.power);
    EXPECT_EQ(TorqueLabelText(result), c.torque);
  }
}

TEST(PowerChart, CurvesLieOnTheirRows) {
  // Column 250 lies inside both curves and away from the labels; a pen of
  // width 2 paints the row of its path and the one above.
  struct Case {
    const char *name;
    double power, powerScale, torque, torqueMax;
    std::set<int> red, torqueRows;
  };
  const Case cases[] = {
      // 500 × 225 / 1000 = 112.5 rounds to 112: row 113 (112 is a grid row).
      {"half scale, half to even", 500, 1000, 0.1, 0.1, {113}, {4, 5}},
      {"full scale on row 0, under the grid", 1000, 1000, 0.1, 0.1, {}, {4, 5}},
      {"zero on row 225, seen on the last row", 0, 1000, 0.1, 0.1, {224}, {4, 5}},
      {"2.25 rounds to 2: row 223", 10, 1000, 0.1, 0.1, {222, 223}, {4, 5}},
      {"negative power clipped", -100, 1000, 0.1, 0.1, {}, {4, 5}},
      {"above the scale clipped", 2000, 1000, 0.1, 0.1, {}, {4, 5}},
      // 0.05 × 220 / 0.1 = 110: row 115.
      {"half torque", 0, 1000, 0.05, 0.1, {224}, {114, 115}},
      {"torque zero over power zero", 0, 1000, 0, 0.1, {}, {224}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    Surface image4 = FramedImage4();
    DrawPowerChart(image4, FlatResult(c.power, c.powerScale, c.torque, c.torqueMax));
    EXPECT_EQ(RowsOf(image4, 250, colors::Red), c.red);
    std::set<int> green(std::begin(kGridRows), std::end(kGridRows));
    green.insert(c.torqueRows.begin(), c.torqueRows.end());
    EXPECT_EQ(RowsOf(image4, 250, colors::Green), green);
  }
}

TEST(PowerChart, CurvesRunFromSpeedOneToSpeedHundred) {
  Surface image4 = FramedImage4();
  // Power on row 113, torque on row 5, at every speed.
  DrawPowerChart(image4, FlatResult(500, 1000, 0.1, 0.1));
  // Speed 1 at x = 5, speed 100 at x = 500 (not painted); the pen square
  // reaches one column to the left.
  for (int x = 0; x < 505; ++x) {
    SCOPED_TRACE(x);
    const bool onCurve = x >= 4 && x <= 499;
    EXPECT_EQ(image4.Pixel(x, 113) == colors::Red, onCurve);
    if (x < 360 || x > 480) { // clear of the labels
      EXPECT_EQ(image4.Pixel(x, 4) == colors::Green, onCurve);
    }
  }
}

TEST(PowerChart, GridMarksTenthsOfTheHeight) {
  Surface image4 = FramedImage4();
  DrawPowerChart(image4, FlatResult(500, 1000, 0.05, 0.1));
  // Column 2 lies left of the curves: grid rows green, the frame's last row
  // black, all else white.
  for (int y = 0; y < 225; ++y) {
    SCOPED_TRACE(y);
    const bool grid = std::set<int>(std::begin(kGridRows), std::end(kGridRows)).count(y) > 0;
    const QRgb expected = grid ? colors::Green : y == 224 ? colors::Black : colors::White;
    EXPECT_EQ(image4.Pixel(2, y), expected);
  }
}

TEST(PowerChart, LabelsStandInBoxesOfTheirBrushColour) {
  const test::SeparatorScope comma(',');
  Surface image4 = FramedImage4();
  const SweepResult result = FlatResult(0, 985, 0, 0.1);
  DrawPowerChart(image4, result);
  struct Box {
    int x, y;
    std::string text;
    QRgb brush;
  };
  const Box boxes[] = {
      {360, 30, PowerLabelText(result), colors::Red},
      {360, 45, TorqueLabelText(result), colors::Green},
      {470, 5, "%100", colors::White},
      {470, 205, "%0", colors::White},
  };
  for (const Box &b : boxes) {
    SCOPED_TRACE(b.text);
    const int w = image4.TextWidth(b.text), h = image4.TextHeight();
    ASSERT_GT(w, 0);
    int black = 0;
    for (int y = b.y; y < b.y + h; ++y)
      for (int x = b.x; x < b.x + w && x < 504; ++x) {
        const QRgb p = image4.Pixel(x, y);
        // Row 45 is a grid row, green like its box.
        EXPECT_TRUE(p == b.brush || p == colors::Black) << x << "," << y;
        black += p == colors::Black;
      }
    EXPECT_GT(black, 0) << "no text in the box";
    if (b.x + w < 504) {
      EXPECT_EQ(image4.Pixel(b.x + w, b.y + 1), colors::White);
    }
  }
}

TEST(PowerChart, LeavesAGreenPenOfWidthOneAndAWhiteBrush) {
  Surface image4 = FramedImage4();
  DrawPowerChart(image4, FlatResult(500, 1000, 0.05, 0.1));
  EXPECT_EQ(image4.PenColor(), colors::Green);
  EXPECT_EQ(image4.PenWidth(), 1);
  EXPECT_EQ(image4.BrushColor(), colors::White);
}

TEST(PowerChart, ClearingOutlinesWithThePenThatIsThere) {
  const test::SeparatorScope comma(',');
  SweepFields fields;
  fields.Model = 1;
  fields.ClearChart = true;
  const BladeDesign design = WorkedExampleDesign();
  Surface image4 = FramedImage4();
  Surface image5 = testing::FramedImage5();
  // Row 100 of column 0 is on the frame only: no grid row, no curve.
  Button2Click(fields, design, image4);
  EXPECT_EQ(image4.Pixel(0, 100), colors::Black) << "first sweep: the start-up pen";
  Button2Click(fields, design, image4);
  EXPECT_EQ(image4.Pixel(0, 100), colors::Green) << "after a sweep";
  Image4MouseDown(fields, design, image4, image5, 250, 100);
  Button2Click(fields, design, image4);
  EXPECT_EQ(image4.Pixel(0, 100), colors::Black) << "after a click";
  EXPECT_EQ(image4.Pixel(250, 150), colors::White) << "the crosshair is cleared";
}

TEST(PowerChart, WithoutClearingSweepsDrawOverEachOther) {
  const test::SeparatorScope comma(',');
  SweepFields fields;
  fields.Model = 1;
  const BladeDesign design = WorkedExampleDesign();
  Surface first = FramedImage4();
  Button2Click(fields, design, first);
  fields.WindSpeed = "6";
  Surface both = first;
  Button2Click(fields, design, both);
  Surface second = FramedImage4();
  Button2Click(fields, design, second);
  // Every red pixel of the second sweep alone is red over the first, and some
  // of the first sweep's remain.
  int kept = 0;
  for (int y = 0; y < 225; ++y)
    for (int x = 0; x < 505; ++x) {
      if (second.Pixel(x, y) == colors::Red) {
        ASSERT_EQ(both.Pixel(x, y), colors::Red) << x << "," << y;
      }
      kept += first.Pixel(x, y) == colors::Red && second.Pixel(x, y) != colors::Red &&
              both.Pixel(x, y) == colors::Red;
    }
  EXPECT_GT(kept, 0);
}

} // namespace
} // namespace esintar
