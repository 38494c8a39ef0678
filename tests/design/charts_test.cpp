// The section, polar and planform charts, pixel by pixel.

#include "design/charts.h"
#include "design_test_support.h"
#include "support/separator_scope.h"
#include "support/surfaces.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace esintar {
namespace {

using test::FramedSurface;
using test::PixelSet;
using test::PixelsOf;
using test::SamePixels;
using testing_support::CommaSeparator;
using testing_support::FrameSurfaces;

/// Expects the box of a text at (x, y) to hold exactly what TextOut paints
/// there with the given brush: the background and the glyphs at that place.
/// Rows above `fromRow` are left out (where a later box covers them).
void ExpectTextAt(const Surface &chart, int x, int y, const std::string &text, QRgb brush,
                  int fromRow = 0) {
  Surface reference(chart.Width(), chart.Height());
  reference.SetBrushColor(brush);
  reference.TextOut(x, y, text);
  const int right = std::min(x + reference.TextWidth(text), chart.Width());
  const int bottom = std::min(y + reference.TextHeight(), chart.Height());
  int mismatches = 0;
  for (int row = std::max({y, fromRow, 0}); row < bottom; ++row)
    for (int column = std::max(x, 0); column < right; ++column)
      mismatches += chart.Pixel(column, row) != reference.Pixel(column, row);
  EXPECT_EQ(mismatches, 0) << "text \"" << text << "\" at " << x << "," << y;
  if (fromRow <= y) {
    EXPECT_EQ(chart.Pixel(x, y), brush) << "top left of \"" << text << "\"";
  }
}

/// Whether a pixel lies inside the box of a text at (x, y).
bool InTextBox(const Surface &s, int x, int y, const std::string &text, int px, int py) {
  return px >= x && px < x + s.TextWidth(text) && py >= y && py < y + s.TextHeight();
}

// Section image

TEST(SectionChartTest, AxisCrossThroughTheWholeImage) {
  Surface s(249, 169);
  DrawSectionAxes(s);
  PixelSet expected;
  for (int x = 0; x < 249; ++x)
    expected.insert({x, 85});
  for (int y = 0; y < 169; ++y)
    expected.insert({125, y});
  EXPECT_EQ(PixelsOf(s, colors::Black), expected);
  EXPECT_EQ(s.PenPos(), QPoint(125, 170));
}

TEST(SectionChartTest, FlatPlateIsAThinRectangleAlongTheChord) {
  Surface s(249, 169);
  DrawSection(s, 0);
  PixelSet expected;
  for (int x = 25; x <= 225; ++x)
    expected.insert({x, 83}), expected.insert({x, 87});
  for (int y = 83; y <= 87; ++y)
    expected.insert({25, y}), expected.insert({225, y});
  EXPECT_EQ(PixelsOf(s, colors::Black), expected);
  EXPECT_EQ(s.PenPos(), QPoint(25, 83));
}

TEST(SectionChartTest, ModelsWithoutAnOutlineDrawNothing) {
  for (AirfoilModel model : {-1, 4, 5}) {
    Surface s(249, 169);
    DrawSection(s, model);
    EXPECT_TRUE(SamePixels(s, Surface(249, 169))) << model;
  }
}

class SectionOutlineTest : public CommaSeparator {};

TEST_F(SectionOutlineTest, OutlineRunsFromTheLeadingEdgeAlongTheRows) {
  struct Case {
    AirfoilModel model;
    int firstX;                   // pixel of the first row read, on y = 85
    int left, top, right, bottom; // the painted pixels' bounds
    QPoint highest, lowest;       // pixels of the outline's extreme rows
    bool trailingEdgePainted;     // whether (225, 85) is a start point
  };
  const Case cases[] = {
      // E387 line 3 "0.99677 0.00043" -> (224, 85); line 20 "0.35505 0.08247"
      // -> (96, 69); line 40 "0.11800 -0.01502" -> (49, 88).
      {1, 224, 25, 69, 224, 88, {96, 69}, {49, 88}, false},
      // FX63-137 line 67 "0.998926 0.000545" -> (225, 85); line 94 -> (99, 61);
      // line 127 -> (54, 90).
      {2, 225, 25, 61, 225, 90, {99, 61}, {54, 90}, true},
      // SD 2030 line 168 "0.99665 0.00049" -> (224, 85); line 184 -> (106, 72);
      // line 207 -> (67, 89).
      {3, 224, 25, 72, 224, 89, {106, 72}, {67, 89}, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.model);
    Surface s(249, 169);
    DrawSection(s, c.model);
    const PixelSet painted = PixelsOf(s, colors::Black);
    // The first segment runs along the chord from the leading edge.
    for (int x = 25; x < c.firstX; ++x)
      EXPECT_EQ(painted.count({x, 85}), 1u) << x;
    int left = 249, top = 169, right = -1, bottom = -1;
    for (const auto &[x, y] : painted) {
      left = std::min(left, x), right = std::max(right, x);
      top = std::min(top, y), bottom = std::max(bottom, y);
    }
    EXPECT_EQ(left, c.left);
    EXPECT_EQ(top, c.top);
    EXPECT_EQ(right, c.right);
    EXPECT_EQ(bottom, c.bottom);
    EXPECT_EQ(painted.count({c.highest.x(), c.highest.y()}), 1u);
    EXPECT_EQ(painted.count({c.lowest.x(), c.lowest.y()}), 1u);
    // The last row, the trailing edge, is the end of the last segment.
    EXPECT_EQ(s.PenPos(), QPoint(225, 85));
    EXPECT_EQ(painted.count({225, 85}), c.trailingEdgePainted ? 1u : 0u);
  }
}

TEST_F(SectionOutlineTest, LastSegmentsReachTheTrailingEdge) {
  // E387: line 61 "0.99674 0.00021" -> (224, 85), then line 62 -> (225, 85);
  // line 33 "0.00044 0.00234" -> (25, 85) and line 34 "0.00091 -0.00286" -> (25, 86).
  Surface s(249, 169);
  DrawSection(s, 1);
  EXPECT_EQ(s.Pixel(224, 85), colors::Black);
  EXPECT_EQ(s.Pixel(225, 85), colors::White);
  EXPECT_EQ(s.Pixel(25, 86), colors::Black);
  EXPECT_EQ(s.Pixel(225, 84), colors::White);
  EXPECT_EQ(s.Pixel(225, 86), colors::White);
}

TEST_F(SectionOutlineTest, BuiltInRowsDrawTheSameOnAPointSeparator) {
  for (AirfoilModel model : {1, 2, 3}) {
    Surface comma(249, 169);
    DrawSection(comma, model);
    Surface point(249, 169);
    {
      const test::SeparatorScope pointSeparator('.');
      DrawSection(point, model);
    }
    EXPECT_TRUE(SamePixels(comma, point)) << model;
  }
}

// Polar chart

class PolarChartTest : public CommaSeparator {
protected:
  /// The polar chart of E387 at an angle, on a cleared surface.
  static Surface Chart(double alpha, AirfoilModel model = 1) {
    Surface s = FramedSurface(457, 225);
    DrawPolarChart(s, model, alpha);
    return s;
  }
};

TEST_F(PolarChartTest, AxesTicksAndReferenceLines) {
  const Surface s = Chart(10.0);
  // Angle axis, where the curves (x = 48 .. 407) leave it alone.
  for (int x = 0; x < 457; ++x)
    if (x < 48 || x > 407) {
      EXPECT_EQ(s.Pixel(x, 150), colors::Black) << x;
    }
  // Coefficient axis through the whole height.
  for (int y = 0; y < 225; ++y)
    EXPECT_EQ(s.Pixel(228, y), colors::Black) << y;
  // Angle ticks every 10 degrees, 147 .. 152.
  for (int h = -9; h <= 9; ++h) {
    const int x = 228 + 20 * h;
    for (int y = 147; y <= 152; ++y)
      EXPECT_EQ(s.Pixel(x, y), colors::Black) << x << "," << y;
    if (h != 0) {
      EXPECT_NE(s.Pixel(x, 146), colors::Black) << x;
      EXPECT_NE(s.Pixel(x, 153), colors::Black) << x;
    }
  }
  // Coefficient ticks 226 .. 230 every 0.2 from +2; the last that shows is -1.4 (y = 220).
  for (int j = -10; j <= 7; ++j) {
    const int y = 150 + 10 * j;
    for (int x = 226; x <= 230; ++x)
      EXPECT_EQ(s.Pixel(x, y), colors::Black) << x << "," << y;
    if (y != 100 && y != 150 && y != 200) {
      EXPECT_NE(s.Pixel(225, y), colors::Black) << y;
      EXPECT_NE(s.Pixel(231, y), colors::Black) << y;
    }
  }
  // Reference lines at -1 (y = 200) and +1 (y = 100) from x = 45 to 404; the
  // label "1" covers part of the upper one.
  const int oneRight = 235 + s.TextWidth("1");
  for (int x = 45; x <= 404; ++x) {
    EXPECT_EQ(s.Pixel(x, 200), colors::Black) << x;
    if (x < 235 || x >= oneRight) {
      EXPECT_EQ(s.Pixel(x, 100), colors::Black) << x;
    }
  }
  for (int y : {100, 200}) {
    EXPECT_NE(s.Pixel(44, y), colors::Black);
    EXPECT_NE(s.Pixel(405, y), colors::Black);
  }
}

TEST_F(PolarChartTest, LabelsAtTheirPlacesInTheirBrushColours) {
  const Surface s = Chart(10.0);
  ExpectTextAt(s, 248, 160, "AOA", colors::White);
  ExpectTextAt(s, 405, 160, "90 derece", colors::White);
  ExpectTextAt(s, 405, 130, "alfa", colors::White);
  ExpectTextAt(s, 235, 90, "1", colors::White);
  // The "CD" box, drawn last, covers the top of the "2".
  ExpectTextAt(s, 235, 40, "2", colors::White, 30 + s.TextHeight());
  ExpectTextAt(s, 235, 10, "CL =1,234 @ AOA", colors::Red);
  ExpectTextAt(s, 235, 30, "CD", colors::Blue);
  // The coloured boxes start exactly at their points.
  const int clRight = 235 + s.TextWidth("CL =1,234 @ AOA");
  EXPECT_NE(s.Pixel(234, 10), colors::Red);
  EXPECT_NE(s.Pixel(235, 9), colors::Red);
  EXPECT_EQ(s.Pixel(clRight - 1, 10), colors::Red);
  EXPECT_NE(s.Pixel(clRight, 10), colors::Red);
  EXPECT_EQ(s.Pixel(235, 30 + s.TextHeight() - 1), colors::Blue);
  EXPECT_NE(s.Pixel(235, 30 + s.TextHeight()), colors::Blue);

  EXPECT_EQ(s.PenColor(), colors::Black);
  EXPECT_EQ(s.BrushColor(), colors::Blue);
  EXPECT_EQ(s.PenPos(), QPoint(235 + s.TextWidth("CD"), 30));
}

TEST_F(PolarChartTest, LiftTextFollowsTheSeparator) {
  const test::SeparatorScope point('.');
  const Surface s = Chart(10.0);
  ExpectTextAt(s, 235, 10, "CL =1.234 @ AOA", colors::Red);
}

TEST_F(PolarChartTest, MarkerStandsAtTheRoundedDoubleAngle) {
  struct Case {
    double alpha;
    int x;
  };
  // 2·α = 20, 20.5 and 21.5: halves go to the even pixel.
  const Case cases[] = {{10.0, 248}, {10.25, 248}, {10.75, 250}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.alpha);
    const Surface s = Chart(c.alpha);
    const int top = Pixel(Extended(150) - Extended(50) * LiftCoefficient(1, c.alpha));
    const int boxBottom = 160 + s.TextHeight();
    // From the level of -1 up to the lift curve, where nothing drawn later
    // crosses it: the reference line at +1, the ticks and the "AOA" box.
    for (int y = top + 1; y < 200; ++y) {
      if (y == 100 || (y >= 147 && y <= 152) || (y >= 160 && y < boxBottom))
        continue;
      EXPECT_EQ(s.Pixel(c.x, y), colors::Red) << y;
      if (y > 152) {
        EXPECT_NE(s.Pixel(c.x - 1, y), colors::Red) << y;
        EXPECT_NE(s.Pixel(c.x + 1, y), colors::Red) << y;
      }
    }
    EXPECT_EQ(s.Pixel(c.x, 200), colors::Black);
    ExpectTextAt(s, c.x, 160, "AOA", colors::White);
  }
}

TEST_F(PolarChartTest, MarkerBeyondTheWidthDoesNotShow) {
  // Beyond 114.25 degrees either way the marker leaves the surface, and the
  // lookup reads the end rows, so these charts are all alike once the "AOA"
  // label has left the surface too.
  const Surface far = Chart(115.0);
  EXPECT_TRUE(SamePixels(Chart(-130.0), far));
  EXPECT_FALSE(SamePixels(Chart(-115.0), far)); // the label at x = -2 shows
  EXPECT_TRUE(SamePixels(Chart(1e9), far));
  EXPECT_FALSE(SamePixels(Chart(114.25), far));
  EXPECT_FALSE(SamePixels(Chart(-114.25), far));
  ExpectTextAt(far, 235, 10, "CL =0 @ AOA", colors::Red);
}

TEST_F(PolarChartTest, FlatPlateChart) {
  const Surface s = Chart(0.0, 0);
  ExpectTextAt(s, 235, 10, "CL =0 @ AOA", colors::Red);
  // The drag of the flat plate is 2 at ±90 degrees: the curve reaches y = 50.
  EXPECT_EQ(PixelsOf(s, colors::Blue).count({48, 50}), 1u);
}

TEST_F(PolarChartTest, ModelsWithoutTablesLeaveTheChartAlone) {
  for (AirfoilModel model : {-1, 4}) {
    Surface s = FramedSurface(457, 225);
    DrawPolarChart(s, model, 10.0);
    EXPECT_TRUE(SamePixels(s, FramedSurface(457, 225))) << model;
    EXPECT_EQ(s.PenColor(), colors::Black);
    EXPECT_EQ(s.BrushColor(), colors::White);
  }
}

// Planform chart

const std::string kTopCaption = "Burulma açısı 90 derece (dönüş düzlemi)";
const std::string kBottomCaption = "0 derece (rüzgara paralel)";

class PlanformChartTest : public CommaSeparator {
protected:
  void SetUp() override {
    CommaSeparator::SetUp();
    DesignFields fields;
    fields.Model = 1;
    DesignView view;
    Button1Click(fields, m_design, view);
    m_chart = view.Image2;
    DrawPlanform(m_bare, m_design);
  }

  bool UnderCaption(int x, int y) const {
    return InTextBox(m_bare, 5, 5, kTopCaption, x, y) ||
           InTextBox(m_bare, 5, 90, kBottomCaption, x, y);
  }

  /// The black pixels of a chart drawn on a bare surface, outside the captions.
  PixelSet BlackOutsideCaptions(const BladeDesign &design) const {
    Surface s(505, 201);
    DrawPlanform(s, design);
    PixelSet black;
    for (const auto &[x, y] : PixelsOf(s, colors::Black))
      if (!UnderCaption(x, y))
        black.insert({x, y});
    return black;
  }

  BladeDesign m_design;
  Surface m_chart{505, 201}; // as the design command leaves it
  Surface m_bare{505, 201};  // the chart alone on a blank surface
};

TEST_F(PlanformChartTest, WorkedExampleBars) {
  struct Bar {
    int station, x, end;
  };
  const Bar bars[] = {{1, 0, 119}, {14, 65, 168}, {100, 495, 126}};
  for (const Bar &bar : bars) {
    SCOPED_TRACE(bar.station);
    for (int y = 111; y <= bar.end; ++y)
      EXPECT_EQ(m_bare.Pixel(bar.x, y), colors::Black) << y;
    EXPECT_EQ(m_bare.Pixel(bar.x, bar.end + 1), colors::White);
    EXPECT_EQ(m_bare.Pixel(bar.x, 110), colors::White);
  }
  // The contour at half the chord passes station 14 (and its neighbours) on y = 139.
  EXPECT_EQ(Pixel(Extended(5) * m_design.Chord[14] * 50 / m_design.Radius + 111), 139);
  for (int x = 60; x <= 69; ++x)
    EXPECT_EQ(m_bare.Pixel(x, 139), colors::Black) << x;
  EXPECT_EQ(m_bare.Pixel(67, 138), colors::White);
  EXPECT_EQ(m_bare.Pixel(67, 140), colors::White);
}

TEST_F(PlanformChartTest, FirstColumnFromTopToBottom) {
  // x = 0: the top grid line, the grid column, the blade angle of station 1
  // at y = 90 (and 89, where its segment to station 2 leaves the column),
  // the bottom grid line, the chord bar 111 .. 119.
  for (int y = 0; y < 201; ++y) {
    QRgb expected = colors::White;
    if (y == 0 || (y >= 10 && y <= 100))
      expected = colors::Blue;
    if (y == 89 || y == 90)
      expected = colors::Red;
    if (y >= 111 && y <= 119)
      expected = colors::Black;
    EXPECT_EQ(m_bare.Pixel(0, y), expected) << y;
  }
}

TEST_F(PlanformChartTest, BladeAnglePoints) {
  EXPECT_EQ(m_bare.Pixel(0, 90), colors::Red);  // 21.3 degrees
  EXPECT_EQ(m_bare.Pixel(65, 31), colors::Red); // 80.3 degrees
  // Station 100 (97.1 degrees, y = 14) ends the polyline and is not painted;
  // the grid line at x = 495 lies there.
  EXPECT_EQ(Pixel(Extended(111) - m_design.Twist[100]), 14);
  EXPECT_EQ(m_bare.Pixel(494, 14), colors::Red);
  EXPECT_EQ(m_bare.Pixel(495, 14), colors::Blue);
  for (int k = 1; k < kStations; ++k) {
    const int x = 5 * (k - 1);
    const int y = Pixel(Extended(111) - m_design.Twist[k]);
    if (!UnderCaption(x, y)) {
      EXPECT_EQ(m_bare.Pixel(x, y), colors::Red) << k;
    }
  }
}

TEST_F(PlanformChartTest, GridLineEnds) {
  const int columns[] = {0, 50, 99, 148, 198, 248, 297, 346, 396, 446, 495};
  for (int i = 0; i <= 10; ++i) {
    const int x = columns[i];
    EXPECT_EQ(Pixel(Extended(49.5L) * i), x);
    SCOPED_TRACE(x);
    if (!UnderCaption(x, 99)) {
      EXPECT_EQ(m_bare.Pixel(x, 99), colors::Blue);
    }
    if (!UnderCaption(x, 10)) {
      EXPECT_EQ(m_bare.Pixel(x, 10), colors::Blue);
      EXPECT_EQ(m_bare.Pixel(x, 9), colors::White);
    }
  }
  // The vertical lines stop above y = 100, the horizontal ones at x = 494.
  for (int y = 0; y <= 100; y += 10) {
    SCOPED_TRACE(y);
    EXPECT_EQ(m_bare.Pixel(494, y), colors::Blue);
    EXPECT_EQ(m_bare.Pixel(495, y), y == 0 || y == 100 ? colors::White : colors::Blue);
    EXPECT_EQ(m_bare.Pixel(496, y), colors::White);
  }
  EXPECT_EQ(m_bare.Pixel(297, 100), colors::Blue);
  EXPECT_EQ(m_bare.Pixel(297, 101), colors::White);
}

TEST_F(PlanformChartTest, CaptionsCoverWhatLiesBeneath) {
  ExpectTextAt(m_bare, 5, 5, kTopCaption, colors::White);
  ExpectTextAt(m_bare, 5, 90, kBottomCaption, colors::White);
  // The grid line at y = 100 shows again right after the lower caption.
  const int after = 5 + m_bare.TextWidth(kBottomCaption);
  EXPECT_EQ(m_bare.Pixel(after, 100), colors::Blue);
  EXPECT_EQ(m_bare.PenColor(), colors::Black);
  EXPECT_EQ(m_bare.BrushColor(), colors::White);
}

TEST_F(PlanformChartTest, TheCommandDrawsTheChartOnTheClearedImage) {
  Surface expected = FramedSurface(505, 201);
  DrawPlanform(expected, m_design);
  EXPECT_TRUE(SamePixels(m_chart, expected));
  EXPECT_EQ(m_chart.PenColor(), colors::Black);
}

TEST_F(PlanformChartTest, ZeroAndNegativeChords) {
  struct Case {
    const char *name;
    double chord;
    PixelSet black;
  };
  const auto rows = [](int from, int to, int lastX) {
    PixelSet pixels;
    for (int y = from; y <= to; ++y)
      for (int x = 0; x <= lastX; ++x)
        pixels.insert({x, y});
    return pixels;
  };
  PixelSet zero = rows(111, 111, 495);
  // Bars from y = 109 up to 106; the contours at j tenths of the chord lie
  // on every row from 111 up to 106.
  PixelSet negative = rows(106, 111, 494);
  for (int y = 106; y <= 109; ++y)
    negative.insert({495, y});
  // The bar would end on y = 110 itself: no bar pixel; the contours from
  // j = 5 on round to y = 110.
  const PixelSet endOnEdge = rows(110, 111, 494);
  const Case cases[] = {
      {"zero chord", 0.0, zero},
      {"negative chord", -0.01, negative},
      {"chord ending on the edge line", -0.002, endOnEdge},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    BladeDesign design;
    design.Radius = 1.0;
    design.Chord.fill(c.chord);
    design.Twist.fill(50.0);
    EXPECT_EQ(BlackOutsideCaptions(design), c.black);
  }
}

TEST_F(PlanformChartTest, ZeroBladeAnglesRunAlongTheEdgeLine) {
  BladeDesign design;
  design.Radius = 1.0;
  Surface s(505, 201);
  DrawPlanform(s, design);
  for (int x = 0; x <= 494; ++x)
    if (!UnderCaption(x, 111)) {
      EXPECT_EQ(s.Pixel(x, 111), colors::Red) << x;
    }
  EXPECT_EQ(s.Pixel(495, 111), colors::Black);
}

TEST_F(PlanformChartTest, ChordsAndAnglesBeyondTheImageAreCutOff) {
  BladeDesign design;
  design.Radius = 1.0;
  design.Chord.fill(0.2);   // bar end at y = 211
  design.Twist.fill(120.0); // y = -9
  Surface s(505, 201);
  DrawPlanform(s, design);
  for (int y = 111; y <= 200; ++y)
    EXPECT_EQ(s.Pixel(250, y), colors::Black) << y;
  EXPECT_TRUE(PixelsOf(s, colors::Red).empty());
}

} // namespace
} // namespace esintar
