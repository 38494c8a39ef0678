// The click in the power chart: the sweep first, the crosshair and speed
// label, and the angle of attack or Reynolds number along the blade.

#include "performance_test_support.h"
#include "support/error_text.h"
#include "support/separator_scope.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <set>
#include <string>

namespace esintar {
namespace {

using testing::Bits;
using testing::FramedImage4;
using testing::FramedImage5;
using testing::UniformDesign;
using testing::WorkedExampleDesign;

constexpr long double kPiL = 3.1415926535897932385L;

class StationTest : public testing::WorkedExampleSweep {
protected:
  Surface image4 = FramedImage4();
  Surface image5 = FramedImage5();
};

TEST_F(StationTest, SpeedLabelIsTheClickedSpeedInWholeRevolutions) {
  struct Case {
    std::string maxSpeed;
    int x;
    std::string text;
  };
  const Case cases[] = {
      {"1500", 250, "750 devir"},   {"1500", 0, "0 devir"},     {"1500", 5, "15 devir"},
      {"1500", 500, "1500 devir"},  {"1500", 333, "999 devir"}, {"1500", 1, "3 devir"},
      {"1500,5", 250, "750 devir"}, {"1000", 1, "2 devir"},     {"-1500", 250, "-750 devir"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.maxSpeed + " at " + std::to_string(c.x));
    fields.MaxSpeed = c.maxSpeed;
    EXPECT_EQ(SpeedLabelText(fields, c.x), c.text);
  }
}

TEST_F(StationTest, ValuesMatchAStepByStepRecomputation) {
  struct Case {
    std::string maxSpeed, wind, yaw;
    long double parsedMax, parsedWind, parsedYaw;
    int x;
  };
  const Case cases[] = {
      {"1500", "8", "0", 1500, 8, 0, 250},
      {"1500", "8", "10", 1500, 8, 10, 0},
      {"1500", "8,3", "-45", 1500, 8.3L, -45, 500},
      {"2000", "6", "5", 2000, 6, 5, 137},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.maxSpeed + " " + c.wind + " " + c.yaw + " x " + std::to_string(c.x));
    fields.MaxSpeed = c.maxSpeed;
    fields.WindSpeed = c.wind;
    fields.Yaw = c.yaw;
    const StationAnalysis values = StationValues(fields, design, c.x);

    const double maxOmega = static_cast<double>(c.parsedMax / 60 * 2 * kPiL);
    const double va = static_cast<double>(0.66L * c.parsedWind);
    const double psi = static_cast<double>(c.parsedYaw * kPiL / 180);
    const double omega = static_cast<double>(c.x * static_cast<long double>(maxOmega) / 500);
    for (std::size_t k = 1; k <= kStations; ++k) {
      const double r = design.StationRadius[k];
      const double phi = static_cast<double>(atanl(static_cast<long double>(omega) * r / va));
      const double attack =
          static_cast<double>(static_cast<long double>(design.Twist[k]) * kPiL / 180 - phi + psi);
      const double reynolds =
          static_cast<double>(sqrtl(static_cast<long double>(va) * va +
                                    static_cast<long double>(omega) * omega * r * r) *
                              (68500 * static_cast<long double>(design.Chord[k])));
      ASSERT_EQ(Bits(values.AttackAngle[k]), Bits(attack)) << "station " << k;
      ASSERT_EQ(Bits(values.ReynoldsNumber[k]), Bits(reynolds)) << "station " << k;
    }
  }
}

TEST_F(StationTest, YawShiftsEveryAngleOfAttackByItself) {
  for (int x : {0, 250, 500}) {
    SCOPED_TRACE(x);
    fields.Yaw = "0";
    const StationAnalysis straight = StationValues(fields, design, x);
    fields.Yaw = "10";
    const StationAnalysis yawed = StationValues(fields, design, x);
    for (std::size_t k = 1; k <= kStations; ++k) {
      const long double shift =
          (static_cast<long double>(yawed.AttackAngle[k]) - straight.AttackAngle[k]) * 180 / kPiL;
      // The two doubles differ only by the rounding of each sum.
      EXPECT_NEAR(static_cast<double>(shift), 10.0, 1e-12) << "station " << k;
      EXPECT_EQ(Bits(yawed.ReynoldsNumber[k]), Bits(straight.ReynoldsNumber[k]));
    }
    // On the chart, 10 degrees are 10 rows.
    fields.StationChart = 0;
    fields.Yaw = "0";
    Surface a4 = FramedImage4(), a5 = FramedImage5();
    Image4MouseDown(fields, design, a4, a5, x, 100);
    fields.Yaw = "10";
    Surface b4 = FramedImage4(), b5 = FramedImage5();
    Image4MouseDown(fields, design, b4, b5, x, 100);
    for (int y = 20; y + 10 < 201; ++y)
      for (int col : {2, 23, 252, 473})
        ASSERT_EQ(a5.Pixel(col, y) == colors::Red, b5.Pixel(col, y - 10) == colors::Red)
            << col << "," << y;
  }
}

TEST_F(StationTest, AtSpeedZeroTheAngleIsTheBladeAngleAndTheSpeedTheAxialOne) {
  fields.Yaw = "10";
  const StationAnalysis values = StationValues(fields, design, 0);
  const double psi = static_cast<double>(10 * kPiL / 180);
  for (std::size_t k = 1; k <= kStations; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(Bits(values.AttackAngle[k]),
              Bits(static_cast<double>(static_cast<long double>(design.Twist[k]) * kPiL / 180 -
                                       0.0L + psi)));
  }
  const StationAnalysis chord = StationValues(fields, UniformDesign(0.1, 0), 0);
  // 0.66 × 8 × 68500 × 0.1 = 36168; the doubles of 5.28 and 0.1 lie just
  // above their decimals, which puts the stored value one step above 36168.
  EXPECT_EQ(Bits(chord.ReynoldsNumber[1]), Bits(std::nextafter(36168.0, 1e6)));
  EXPECT_EQ(Bits(chord.ReynoldsNumber[100]), Bits(std::nextafter(36168.0, 1e6)));
}

/// Rows of column x on which the station curve (red) lies.
std::set<int> RedRows(const Surface &s, int x) {
  std::set<int> rows;
  for (int y = 0; y < s.Height(); ++y)
    if (s.Pixel(x, y) == colors::Red)
      rows.insert(y);
  return rows;
}

TEST_F(StationTest, AngleOfAttackChartPlotsOnePixelPerDegree) {
  struct Case {
    double twist; // degrees, every station, clicked at speed 0
    std::set<int> rows;
  };
  // A pen of width 2 paints its row and the one above.
  const Case cases[] = {
      {0, {110, 111}}, {10, {100, 101}}, {111, {0}}, {-89, {199, 200}}, {-90, {200}}, {-120, {}},
  };
  fields.StationChart = 0;
  for (const Case &c : cases) {
    SCOPED_TRACE(c.twist);
    Image4MouseDown(fields, UniformDesign(0.05, c.twist), image4, image5, 0, 100);
    // Column 25 lies between two vertical grid lines and below the caption
    // for rows beyond 20.
    std::set<int> rows = RedRows(image5, 25);
    std::erase_if(rows, [](int y) { return y < 20; });
    std::set<int> expected = c.rows;
    std::erase_if(expected, [](int y) { return y < 20; });
    EXPECT_EQ(rows, expected);
    if (c.twist == 111) {
      EXPECT_EQ(image5.Pixel(300, 0), colors::Red);
    }
  }
}

TEST_F(StationTest, ReynoldsChartPlotsTwentyPixelsPerHundredThousand) {
  struct Case {
    double chord; // m, every station, clicked at speed 0 with wind 8
    std::set<int> rows;
  };
  const Case cases[] = {
      {0.1, {193, 194}},                // 36168: 201 − 7.2336 rounds to 194
      {0, {200}},                       // row 201, one below the surface
      {1000000.0 / 36168 / 10, {0, 1}}, // 1,000,000 on row 1
  };
  fields.StationChart = 1;
  for (const Case &c : cases) {
    SCOPED_TRACE(c.chord);
    Image4MouseDown(fields, UniformDesign(c.chord, 0), image4, image5, 0, 100);
    EXPECT_EQ(RedRows(image5, 250), c.rows);
  }
}

TEST_F(StationTest, ReynoldsRowsTakeTheProductFirstAndHalvesToEven) {
  struct Case {
    double reynolds;
    std::set<int> rows;
  };
  const Case cases[] = {
      {522500, {95, 96}}, // 201 − 104.5 = 96.5: row 96
      {537500, {93, 94}}, // 201 − 107.5 = 93.5: row 94
      {0, {200}},
      {1000000, {0, 1}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.reynolds);
    StationAnalysis values;
    values.ReynoldsNumber.fill(c.reynolds);
    Surface chart = FramedImage5();
    DrawReynoldsChart(chart, values);
    EXPECT_EQ(RedRows(chart, 250), c.rows);
  }
}

TEST_F(StationTest, ChartsHaveTheirGridsAndCaptions) {
  // Angle of attack: vertical lines at x = RoundHalfEven(i × 49.5), rows every
  // 10; Reynolds: rows every 20 from 201 up and no vertical lines.
  const int columns[] = {0, 50, 99, 148, 198, 248, 297, 346, 396, 446, 495};
  const BladeDesign flat = UniformDesign(0, -120); // curves off the surface
  fields.StationChart = 0;
  Image4MouseDown(fields, flat, image4, image5, 0, 100);
  for (int x : columns)
    EXPECT_EQ(image5.Pixel(x, 185), colors::Blue) << x;
  EXPECT_EQ(image5.Pixel(51, 185), colors::White);
  for (int y = 0; y <= 200; y += 10)
    EXPECT_EQ(image5.Pixel(300, y), colors::Blue) << y;
  EXPECT_EQ(image5.Pixel(496, 100), colors::White) << "rows end at x = 495";
  EXPECT_EQ(image5.Pixel(300, 101), colors::Black);
  EXPECT_EQ(image5.Pixel(499, 101), colors::Black);
  EXPECT_EQ(image5.Pixel(300, 105), colors::White);
  EXPECT_EQ(image5.Pixel(5, 5), colors::White) << "caption box on the white brush";
  EXPECT_EQ(image5.PenColor(), colors::Red);
  EXPECT_EQ(image5.PenWidth(), 2);

  fields.StationChart = 1;
  Image4MouseDown(fields, flat, image4, image5, 0, 100);
  EXPECT_EQ(image5.Pixel(50, 185), colors::White) << "no vertical lines";
  // Row 101 is a grid row too, under the black line drawn after the grid.
  for (int y = 1; y <= 181; y += 20)
    EXPECT_EQ(image5.Pixel(300, y), y == 101 ? colors::Black : colors::Blue) << y;
  EXPECT_EQ(image5.Pixel(300, 10), colors::White);
  EXPECT_EQ(image5.Pixel(300, 101), colors::Black);
  EXPECT_EQ(image5.PenColor(), colors::Red);
  EXPECT_EQ(image5.PenWidth(), 2);
}

TEST_F(StationTest, CaptionsAreTheChartsOwn) {
  // Each caption's box stands at (5, 5) in the surface's font.
  const struct {
    int chart;
    const char *caption;
  } cases[] = {{0, "saldırı açısı(AOA)(10 derece / div)"}, {1, "Reynolds # (100,000 / div)"}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.caption);
    fields.StationChart = c.chart;
    Image4MouseDown(fields, UniformDesign(0, -120), image4, image5, 0, 100);
    Surface expected = FramedImage5();
    expected.TextOut(5, 5, c.caption);
    const int w = image5.TextWidth(c.caption), h = image5.TextHeight();
    for (int y = 5; y < 5 + h; ++y)
      for (int x = 5; x < 5 + w; ++x)
        ASSERT_EQ(image5.Pixel(x, y), expected.Pixel(x, y)) << x << "," << y;
  }
}

TEST_F(StationTest, ClickMarksTheSpeedOnThePowerChart) {
  Image4MouseDown(fields, design, image4, image5, 250, 60);
  // The crosshair runs over the whole chart, in red.
  for (int y : {1, 30, 150, 224})
    EXPECT_EQ(image4.Pixel(250, y), colors::Red) << y;
  for (int x : {1, 100, 300, 504})
    EXPECT_EQ(image4.Pixel(x, 60), colors::Red) << x;
  // The label "750 devir" at (255, 200) on the white brush.
  Surface label(505, 225);
  label.TextOut(255, 200, "750 devir");
  const int w = image4.TextWidth("750 devir");
  int black = 0;
  for (int y = 200; y < 200 + image4.TextHeight() && y < 224; ++y)
    for (int x = 255; x < 255 + w; ++x) {
      EXPECT_EQ(image4.Pixel(x, y), label.Pixel(x, y)) << x << "," << y;
      black += label.Pixel(x, y) == colors::Black;
    }
  EXPECT_GT(black, 0);
  EXPECT_EQ(image4.PenColor(), colors::Black);
  EXPECT_EQ(image4.PenWidth(), 1);
}

TEST_F(StationTest, ClearingTheStationChartKeepsThePenWidthItFinds) {
  const BladeDesign flat = UniformDesign(0, -120);
  Image4MouseDown(fields, flat, image4, image5, 0, 100);
  // Row 199 lies below the lowest grid row but one: the frame of width 1
  // leaves it white, a frame of width 2 paints it black.
  EXPECT_EQ(image5.Pixel(250, 199), colors::White) << "first click: width 1";
  Image4MouseDown(fields, flat, image4, image5, 0, 100);
  EXPECT_EQ(image5.Pixel(250, 199), colors::Black) << "later clicks: width 2";
}

TEST_F(StationTest, ASweepErrorDrawsNothing) {
  fields.WindSpeed = "0";
  image5.SetPenColor(colors::Blue);
  const Surface before4 = image4, before5 = image5;
  EXPECT_EQ(test::ErrorText([&] { Image4MouseDown(fields, design, image4, image5, 250, 100); }),
            kDivisionByZeroText);
  EXPECT_TRUE(image4.Image() == before4.Image());
  EXPECT_TRUE(image5.Image() == before5.Image());
  EXPECT_EQ(image5.PenColor(), colors::Blue);
}

TEST_F(StationTest, AllZeroDesignWithAManualScale) {
  // The sweep stops unless the manual scale is ticked; then every angle of
  // attack is the yaw and every Reynolds number 0.
  EXPECT_EQ(
      test::ErrorText([&] { Image4MouseDown(fields, BladeDesign{}, image4, image5, 250, 100); }),
      kInvalidOperationText);
  fields.ManualScale = true;
  fields.Yaw = "10";
  EXPECT_EQ(
      test::ErrorText([&] { Image4MouseDown(fields, BladeDesign{}, image4, image5, 250, 100); }),
      "no error");
  const StationAnalysis values = StationValues(fields, BladeDesign{}, 250);
  const double psi = static_cast<double>(10 * kPiL / 180);
  for (std::size_t k = 1; k <= kStations; ++k) {
    EXPECT_EQ(Bits(values.AttackAngle[k]), Bits(psi));
    EXPECT_EQ(values.ReynoldsNumber[k], 0.0);
  }
}

TEST_F(StationTest, WorkedExampleCharts) {
  // The typical use: sweep, then a click at x = 250 (750 rpm), the angle of
  // attack along the blade; then the Reynolds numbers. With ESINTAR_CHART_DIR
  // set, the three pictures are saved there.
  Image4MouseDown(fields, design, image4, image5, 250, 100);
  const std::string directory =
      std::getenv("ESINTAR_CHART_DIR") ? std::getenv("ESINTAR_CHART_DIR") : "";
  Surface power = FramedImage4();
  Button2Click(fields, design, power);
  if (!directory.empty()) {
    ASSERT_TRUE(power.SavePng(directory + "/power.png"));
    ASSERT_TRUE(image5.SavePng(directory + "/station-aoa.png"));
  }
  const StationAnalysis values = StationValues(fields, design, 250);
  int red = 0;
  // Each segment starts on its station's point.
  for (int k = 1; k < kStations; ++k) {
    const auto y =
        Pixel(111 - Extended(values.AttackAngle[static_cast<std::size_t>(k)]) * 180 / kPiL);
    if (y > 20 && y < 200) {
      EXPECT_EQ(image5.Pixel(5 * (k - 1), y), colors::Red) << "station " << k;
      ++red;
    }
  }
  EXPECT_GT(red, 50);

  fields.StationChart = 1;
  Image4MouseDown(fields, design, image4, image5, 250, 100);
  if (!directory.empty()) {
    ASSERT_TRUE(image5.SavePng(directory + "/station-reynolds.png"));
  }
  for (int k = 1; k < kStations; ++k) {
    const auto y =
        Pixel(201 - Extended(values.ReynoldsNumber[static_cast<std::size_t>(k)]) * 200 / 1000000);
    if (y > 20 && y < 201) {
      EXPECT_EQ(image5.Pixel(5 * (k - 1), y), colors::Red) << "station " << k;
    }
  }
}

TEST(TypicalUse, DesignThenSweepThenClick) {
  // E387 with the default texts, "Hesapla ve Göster", then a click at
  // x = 250: the chart shows 985 W for 100 %, the crosshair's label 750 rpm.
  const test::SeparatorScope comma(',');
  DesignFields designFields;
  designFields.Model = 1;
  BladeDesign design;
  DesignView view;
  Button1Click(designFields, design, view);
  SweepFields fields;
  fields.Model = 1;
  Surface image4 = FramedImage4(), image5 = FramedImage5();
  Image4MouseDown(fields, design, image4, image5, 250, 100);

  const struct {
    int x, y;
    std::string text;
    QRgb brush;
  } labels[] = {
      {360, 30, "%100 (av. pow.)=985 W", colors::Red},
      {255, 200, "750 devir", colors::White},
  };
  for (const auto &label : labels) {
    SCOPED_TRACE(label.text);
    Surface expected(505, 225);
    expected.SetBrushColor(label.brush);
    expected.TextOut(label.x, label.y, label.text);
    const int w = expected.TextWidth(label.text), h = expected.TextHeight();
    for (int y = label.y; y < label.y + h && y < 224; ++y)
      for (int x = label.x; x < label.x + w; ++x)
        ASSERT_EQ(image4.Pixel(x, y), expected.Pixel(x, y)) << x << "," << y;
  }
}

} // namespace
} // namespace esintar
