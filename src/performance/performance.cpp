#include "performance.h"

#include "airfoil.h"
#include "numbers.h"

#include <cmath>
#include <cstdint>

namespace esintar {

namespace {

// Surfaces and scales of the two charts, in pixels.
constexpr int kPowerChartWidth = 505;
constexpr int kPowerChartHeight = 225;
constexpr int kStationChartWidth = 505;
constexpr int kStationChartHeight = 201;

/// Half the air density of 1.225 kg/m³, kg/m³.
constexpr long double kHalfAirDensity = 0.6125L;
/// 0.6125 × π: the wind power through the rotor disc is this × R² × V³, W.
constexpr long double kWindPowerFactor = 1.9242255003237483586L;

/// Row of a curve point: 225 − RoundHalfEven(value × factor / scale), the
/// product formed before the division; the difference wraps to 32 bits as a
/// pixel coordinate does.
std::int32_t CurveRow(double value, int factor, double scale) {
  const std::int64_t rounded = RoundHalfEven(Extended(value) * factor / scale);
  return Low32(static_cast<std::int64_t>(static_cast<std::uint64_t>(kPowerChartHeight) -
                                         static_cast<std::uint64_t>(rounded)));
}

struct SineAndCosine {
  Extended Sin;
  Extended Cos;
};

/// Sin and Cos of one angle (radians) from one call. The C library computes
/// both with the same argument reduction and the same kernels as sinl and
/// cosl, so the values are bit for bit theirs, at little more than the cost of
/// one of them; the tests hold the two ways against each other.
SineAndCosine SinCos(Extended angle) {
  long double s = 0.0L, c = 0.0L;
  sincosl(angle.Value(), &s, &c);
  return {Extended(s), Extended(c)};
}

/// x of station k (1..100) on the station charts.
int StationColumn(int k) { return 5 * (k - 1); }

} // namespace

SweepResult RunSweep(const SweepFields &fields, const BladeDesign &design) {
  const Extended maxSpeed = ParseNumber(fields.MaxSpeed);
  const Extended windSpeed = ParseNumber(fields.WindSpeed);
  const Extended gamma = ParseNumber(fields.Gamma);
  const Extended yaw = ParseNumber(fields.Yaw);
  const Extended bladeCount = ParseNumber(fields.BladeCount);

  const double maxOmega = Store(maxSpeed / 60 * 2 * kPi); // highest angular speed, rad/s
  // The axial air speed at the rotor (m/s) is formed from the two parsed
  // values, before either is rounded to double.
  const double axialSpeed = Store(windSpeed * gamma);
  const double wind = Store(windSpeed);           // m/s
  const double yawAngle = Store(yaw * kPi / 180); // radians
  const double blades = Store(bladeCount);

  const AirfoilModel model = fields.Model;
  // Every blade element is as wide as the first two stations are apart.
  const double spacing = Store(Extended(design.StationRadius[2]) - design.StationRadius[1]);
  // The parts of each station's terms that do not change with the speed,
  // formed once, in extended precision and in the order the terms form them.
  // Products of up to four doubles stay far inside the extended range, so
  // none of these can fail, and forming them first moves no error.
  std::array<Extended, kStations + 1> bladeAngle;    // radians
  std::array<Extended, kStations + 1> elementFactor; // 0.6125 × chord × spacing
  for (std::size_t k = 1; k <= kStations; ++k) {
    bladeAngle[k] = Extended(design.Twist[k]) * kPi / 180;
    elementFactor[k] = kHalfAirDensity * Extended(design.Chord[k]) * spacing;
  }
  const Extended axialSquared = Extended(axialSpeed) * axialSpeed;

  SweepResult result;
  result.TorqueMax = 0.1;
  for (std::size_t i = 1; i <= kSpeeds; ++i) {
    const double omega = Store(Extended(static_cast<int>(i)) * maxOmega / 100); // rad/s
    const Extended omegaSquared = Extended(omega) * omega;
    double sum = 0.0;
    for (std::size_t k = 1; k <= kStations; ++k) {
      const double radius = design.StationRadius[k];
      // Inflow angle from the wind direction and angle of attack, radians.
      const double inflow = Store(ArcTan(Extended(omega) * radius / axialSpeed));
      const double attack = Store(bladeAngle[k] - inflow + yawAngle);
      const double attackDegrees = Store(Extended(attack) * 180 / kPi);
      // Lift and then drag at the same angle: one row lookup gives both, and
      // fails (for an angle beyond the 64-bit range) exactly where the lift
      // lookup would.
      const LiftAndDrag coefficients = PolarCoefficients(model, attackDegrees);
      const SineAndCosine trig = SinCos(inflow);
      const double cosInflow = Store(trig.Cos);
      const double sinInflow = Store(trig.Sin);
      const double term = Store(
          elementFactor[k] * (axialSquared + omegaSquared * radius * radius) *
          (Extended(coefficients.Lift) * cosInflow - Extended(coefficients.Drag) * sinInflow) *
          omega);
      sum = Store(Extended(sum) + term);
    }
    result.Power[i] = Store(Extended(sum) * blades);
    // The torque is the single-blade sum over the angular speed: the blade
    // count does not enter it.
    const Extended torque = Extended(sum) / omega;
    result.Torque[i] = Store(torque);
    if (torque > result.TorqueMax)
      result.TorqueMax = result.Torque[i];
  }

  // The rounded wind power is formed (and can fail) even when the manual
  // scale replaces it. It takes the wind speed as stored: the wind speed is
  // one of the values rounded to double where they are formed, and this is
  // its only use (the axial speed is formed from the parsed values).
  const std::int64_t windPower = RoundHalfEven(kWindPowerFactor * Extended(design.Radius) *
                                               design.Radius * wind * wind * wind);
  result.PowerScale = Store(Extended(windPower));
  if (fields.ManualScale)
    result.PowerScale = Store(ParseNumber(fields.ManualScaleText));
  return result;
}

void ClearPowerChart(Surface &image4) {
  image4.Rectangle(0, 0, kPowerChartWidth, kPowerChartHeight);
}

std::string PowerLabelText(const SweepResult &result) {
  return "%100 (av. pow.)=" + NumberText(result.PowerScale) + " W";
}

std::string TorqueLabelText(const SweepResult &result) {
  // The hundredths stay in extended precision up to the text.
  const Extended hundredths = Extended(RoundHalfEven(Extended(result.TorqueMax) * 100));
  return "%100 Tork =" + NumberText(hundredths / 100) + " Nm";
}

void DrawPowerChart(Surface &image4, const SweepResult &result) {
  image4.SetPenWidth(2);
  image4.SetPenColor(colors::Red);
  for (int i = 1; i < kSpeeds; ++i) {
    image4.MoveTo(5 * i, CurveRow(result.Power[i], 225, result.PowerScale));
    image4.LineTo(5 * i + 5, CurveRow(result.Power[i + 1], 225, result.PowerScale));
  }

  // The torque's 100 % lies 5 rows below the top.
  image4.SetPenColor(colors::Green);
  for (int i = 1; i < kSpeeds; ++i) {
    image4.MoveTo(5 * i, CurveRow(result.Torque[i], 220, result.TorqueMax));
    image4.LineTo(5 * i + 5, CurveRow(result.Torque[i + 1], 220, result.TorqueMax));
  }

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

  image4.SetBrushColor(colors::White);
  image4.TextOut(470, 5, "%100");
  image4.TextOut(470, 205, "%0");
}

void Button2Click(const SweepFields &fields, const BladeDesign &design, Surface &image4) {
  if (fields.ClearChart)
    ClearPowerChart(image4);
  const SweepResult result = RunSweep(fields, design);
  DrawPowerChart(image4, result);
}

std::string SpeedLabelText(const SweepFields &fields, int x) {
  const Extended maxSpeed = ParseNumber(fields.MaxSpeed);
  return NumberText(Extended(RoundHalfEven(maxSpeed * (Extended(x) / 500)))) + " devir";
}

StationAnalysis StationValues(const SweepFields &fields, const BladeDesign &design, int x) {
  const Extended maxSpeed = ParseNumber(fields.MaxSpeed);
  const Extended windSpeed = ParseNumber(fields.WindSpeed);
  const Extended yaw = ParseNumber(fields.Yaw);

  const double maxOmega = Store(maxSpeed / 60 * 2 * kPi); // rad/s
  // The axial air speed (m/s) takes a fixed factor of 0.66 here, not the
  // sweep's Gamma, and is formed from the parsed wind speed before it is
  // rounded to double.
  const double axialSpeed = Store(0.66L * windSpeed);
  const double yawAngle = Store(yaw * kPi / 180); // radians
  // x = 500 is the highest speed, as on the power chart's axis; rad/s.
  const double omega = Store(Extended(x) * maxOmega / 500);

  StationAnalysis values;
  for (int k = 1; k <= kStations; ++k) {
    const double radius = design.StationRadius[k];
    const double inflow = Store(ArcTan(Extended(omega) * radius / axialSpeed));
    values.AttackAngle[k] = Store(Extended(design.Twist[k]) * kPi / 180 - inflow + yawAngle);
    values.ReynoldsNumber[k] =
        Store(Sqrt(Extended(axialSpeed) * axialSpeed + Extended(omega) * omega * radius * radius) *
              (68500 * Extended(design.Chord[k])));
  }
  return values;
}

void DrawAttackAngleChart(Surface &image5, const StationAnalysis &values) {
  image5.SetPenColor(colors::Blue);
  image5.SetPenWidth(1);
  for (int i = 0; i <= 10; ++i) {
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
    return Pixel(kStationChartHeight - Extended(values.ReynoldsNumber[k]) * 200 / 1000000);
  };
  for (int k = 1; k < kStations; ++k) {
    image5.MoveTo(StationColumn(k), row(k));
    image5.LineTo(StationColumn(k + 1), row(k + 1));
  }
}

void Image4MouseDown(const SweepFields &fields, const BladeDesign &design, Surface &image4,
                     Surface &image5, int x, int y) {
  Button2Click(fields, design, image4);

  image4.SetPenColor(colors::Red);
  image4.MoveTo(x, 0);
  image4.LineTo(x, kPowerChartHeight);
  image4.MoveTo(0, y);
  image4.LineTo(kPowerChartWidth, y);
  image4.TextOut(x + 5, 200, SpeedLabelText(fields, x));
  image4.SetPenColor(colors::Black);

  // The frame takes whatever pen width the previous station chart left.
  image5.SetPenColor(colors::Black);
  image5.Rectangle(0, 0, kStationChartWidth, kStationChartHeight);

  const StationAnalysis values = StationValues(fields, design, x);
  if (fields.StationChart == 0)
    DrawAttackAngleChart(image5, values);
  else
    DrawReynoldsChart(image5, values);
}

} // namespace esintar
