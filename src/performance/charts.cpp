/*
 * Turns the rotor sweep and the values along the blade into pixels on two surfaces. A sweep is
 * computed first and its curves, labels and grid drawn from the result; a press on the power chart
 * repeats that, then takes the pressed column as a rotor speed and plots the stations at that
 * speed on the second surface. Pen and brush settings stay on a surface between calls, so the
 * order of drawing decides colours and line widths. Curve arrays are read from index 1.
 */
#include "performance/charts.h"

#include "numbers/numbers.h"

#include <cstdint>

namespace esintar {

namespace {

constexpr int kPowerChartWidth = kPowerChartSize.Width;
constexpr int kPowerChartHeight = kPowerChartSize.Height;
constexpr int kStationChartWidth = kStationChartSize.Width;
constexpr int kStationChartHeight = kStationChartSize.Height;

/// Row of a curve point: 225 − RoundHalfEven(value × factor / scale), the
/// product formed before the division; the difference wraps to 32 bits as a
/// pixel coordinate does.
std::int32_t CurveRow(double value, int factor, double scale) {
  // With factor 225, a value equal to the scale gives row 0, and half the scale gives 112.5,
  // rounded to the even 112, so row 113.
  const std::int64_t rounded = RoundHalfEven(Extended(value) * factor / scale);
  // The subtraction is unsigned because it wraps by definition, where a signed overflow would be
  // undefined.
  return Low32(static_cast<std::int64_t>(static_cast<std::uint64_t>(kPowerChartHeight) -
                                         static_cast<std::uint64_t>(rounded)));
}

/// x of station k (1..100) on the station charts.
int StationColumn(int k) { return 5 * (k - 1); }

} // namespace

// A manual scale below the curve's peak gives negative rows: power at twice the scale lands on row
// −225.
std::int32_t PowerCurveRow(const SweepResult &result, int i) {
  return CurveRow(result.Power[i], 225, result.PowerScale);
}

void ClearPowerChart(Surface &image4) {
  image4.Rectangle(0, 0, kPowerChartWidth, kPowerChartHeight);
}

void DrawPowerChart(Surface &image4, const SweepResult &result) {
  image4.SetPenWidth(2);
  image4.SetPenColor(colors::Red);
  // Speed i sits at x = 5·i, so the 99 segments run from x = 5 to x = 500, the highest speed.
  for (int i = 1; i < kSpeeds; ++i) {
    image4.MoveTo(5 * i, PowerCurveRow(result, i));
    image4.LineTo(5 * i + 5, PowerCurveRow(result, i + 1));
  }

  // The torque's 100 % lies 5 rows below the top.
  image4.SetPenColor(colors::Green);
  // RunSweep starts TorqueMax at 0.1, so this divisor is positive even when no torque is.
  for (int i = 1; i < kSpeeds; ++i) {
    image4.MoveTo(5 * i, CurveRow(result.Torque[i], 220, result.TorqueMax));
    image4.LineTo(5 * i + 5, CurveRow(result.Torque[i + 1], 220, result.TorqueMax));
  }

  // This width also serves the grid below, which keeps the green pen of the torque curve.
  image4.SetPenWidth(1);
  image4.SetBrushColor(colors::Red);
  image4.TextOut(360, 30, PowerLabelText(result));
  image4.SetBrushColor(colors::Green);
  image4.TextOut(360, 45, TorqueLabelText(result));

  // Tenths of the height, over the curves and labels; the 0 % line lies one
  // row below the surface.
  for (int k = 0; k <= 10; ++k) {
    const std::int32_t y = Pixel(Extended(k) / 10 * kPowerChartHeight);
    image4.MoveTo(0, y);
    image4.LineTo(kPowerChartWidth, y);
  }

  // The white brush stays set afterwards, and the next ClearPowerChart fills with it.
  image4.SetBrushColor(colors::White);
  image4.TextOut(470, 5, "%100");
  image4.TextOut(470, 205, "%0");
}

SweepResult Button2Click(const SweepFields &fields, const BladeDesign &design, Surface &image4) {
  // Without clearing, the new curves are drawn over the earlier ones, which allows sweeps to be
  // compared. Clearing comes before the sweep, so a sweep that fails leaves the chart empty.
  if (fields.ClearChart)
    ClearPowerChart(image4);
  SweepResult result = RunSweep(fields, design);
  DrawPowerChart(image4, result);
  return result;
}

void DrawAttackAngleChart(Surface &image5, const StationAnalysis &values) {
  image5.SetPenColor(colors::Blue);
  image5.SetPenWidth(1);
  for (int i = 0; i <= 10; ++i) {
    // Ten equal parts of the 495 pixels between station 1 at x = 0 and station 100 at x = 495.
    const std::int32_t x = Pixel(Extended(i) * 49.5L);
    image5.MoveTo(x, 10);
    image5.LineTo(x, 190);
  }
  for (int j = -10; j <= 10; ++j) {
    const int y = 100 - 10 * j;
    image5.MoveTo(0, y);
    image5.LineTo(495, y);
  }
  image5.SetPenColor(colors::Black);
  image5.MoveTo(0, 101);
  image5.LineTo(500, 101);

  image5.SetPenColor(colors::Red);
  image5.SetPenWidth(2);
  image5.TextOut(5, 5, "saldırı açısı(AOA)(10 derece / div)");
  // One pixel per degree, 0° on row 111.
  const auto row = [&values](int k) {
    // AttackAngle is in radians; an angle of 20° gives row 91.
    return Pixel(111 - Extended(values.AttackAngle[k]) * 180 / kPi);
  };
  for (int k = 1; k < kStations; ++k) {
    image5.MoveTo(StationColumn(k), row(k));
    image5.LineTo(StationColumn(k + 1), row(k + 1));
  }
}

void DrawReynoldsChart(Surface &image5, const StationAnalysis &values) {
  image5.SetPenColor(colors::Blue);
  image5.SetPenWidth(1);
  for (int j = 0; j <= 10; ++j) {
    const int y = kStationChartHeight - 20 * j;
    image5.MoveTo(0, y);
    image5.LineTo(495, y);
  }
  image5.SetPenColor(colors::Black);
  image5.MoveTo(0, 101);
  image5.LineTo(500, 101);

  image5.SetPenColor(colors::Red);
  image5.TextOut(5, 5, "Reynolds # (100,000 / div)");
  image5.SetPenWidth(2);
  // 20 pixels per 100,000, 0 on row 201; the product before the division.
  const auto row = [&values](int k) {
    // A Reynolds number of 500,000 gives row 101, on the black line, and 1,000,000 gives row 1.
    return Pixel(kStationChartHeight - Extended(values.ReynoldsNumber[k]) * 200 / 1000000);
  };
  for (int k = 1; k < kStations; ++k) {
    image5.MoveTo(StationColumn(k), row(k));
    image5.LineTo(StationColumn(k + 1), row(k + 1));
  }
}

ChartPress Image4MouseDown(const SweepFields &fields, const BladeDesign &design, Surface &image4,
                           Surface &image5, int x, int y) {
  ChartPress press;
  // Runs first so that the crosshair lies over the fresh curves, and a text that is not a number
  // fails before image5 is touched.
  press.Sweep = Button2Click(fields, design, image4);

  image4.SetPenColor(colors::Red);
  image4.MoveTo(x, 0);
  image4.LineTo(x, kPowerChartHeight);
  image4.MoveTo(0, y);
  image4.LineTo(kPowerChartWidth, y);
  image4.TextOut(x + 5, 200, SpeedLabelText(fields, x));
  // Leaves a black pen for the frame that the next ClearPowerChart draws.
  image4.SetPenColor(colors::Black);

  // The frame takes whatever pen width the previous station chart left.
  image5.SetPenColor(colors::Black);
  image5.Rectangle(0, 0, kStationChartWidth, kStationChartHeight);

  // Only x matters here: x = 250 means half the highest speed, while y just places the horizontal
  // line.
  press.Stations = StationValues(fields, design, x);
  if (fields.StationChart == 0)
    DrawAttackAngleChart(image5, press.Stations);
  else
    DrawReynoldsChart(image5, press.Stations);
  return press;
}

} // namespace esintar
