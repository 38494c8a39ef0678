#include "performance/performance.h"

#include "airfoil/airfoil.h"
#include "numbers/numbers.h"

#include <cmath>
#include <cstdint>

namespace esintar {

namespace {

/// 0.6125 × π: the wind power through the rotor disc is this × R² × V³, W.
constexpr long double kWindPowerFactor = 1.9242255003237483586L;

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

} // namespace

std::vector<double> SingleBladeSums(const SimpleModelNumbers &numbers, const BladeDesign &design,
                                    const std::vector<double> &angularSpeeds) {
  const AirfoilPolar polar(numbers.Model, numbers.Own);
  // Every blade element is as wide as the first two stations are apart.
  const double spacing = Store(Extended(design.StationRadius[2]) - design.StationRadius[1]);
  // The parts of each station's terms that do not change with the speed,
  // formed once, in extended precision and in the order the terms form them.
  // Products of up to four doubles stay far inside the extended range, so
  // none of these can fail, and forming them first moves no error.
  std::array<Extended, kStations + 1> bladeAngle;    // radians
  std::array<Extended, kStations + 1> elementFactor; // ½ρ × chord × spacing
  for (std::size_t k = 1; k <= kStations; ++k) {
    bladeAngle[k] = Extended(design.Twist[k]) * kPi / 180;
    elementFactor[k] = numbers.HalfAirDensity * Extended(design.Chord[k]) * spacing;
  }
  const double axialSpeed = numbers.AxialSpeed;
  const double yawAngle = numbers.YawAngle;
  const Extended axialSquared = Extended(axialSpeed) * axialSpeed;

  std::vector<double> sums;
  sums.reserve(angularSpeeds.size());
  for (const double omega : angularSpeeds) {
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
      const LiftAndDrag coefficients = PolarCoefficients(polar, attackDegrees);
      const SineAndCosine trig = SinCos(inflow);
      const double cosInflow = Store(trig.Cos);
      const double sinInflow = Store(trig.Sin);
      const double term = Store(
          elementFactor[k] * (axialSquared + omegaSquared * radius * radius) *
          (Extended(coefficients.Lift) * cosInflow - Extended(coefficients.Drag) * sinInflow) *
          omega);
      sum = Store(Extended(sum) + term);
    }
    sums.push_back(sum);
  }
  return sums;
}

SweepResult RunSweep(const SweepFields &fields, const BladeDesign &design) {
  const Extended maxSpeed = ParseNumber(fields.MaxSpeed);
  const Extended windSpeed = ParseNumber(fields.WindSpeed);
  const Extended gamma = ParseNumber(fields.Gamma);
  const Extended yaw = ParseNumber(fields.Yaw);
  const Extended bladeCount = ParseNumber(fields.BladeCount);

  const double maxOmega = Store(maxSpeed / 60 * 2 * kPi); // highest angular speed, rad/s
  SimpleModelNumbers numbers;
  numbers.Model = fields.Model;
  numbers.Own = fields.Own;
  // The axial air speed at the rotor (m/s) is formed from the two parsed
  // values, before either is rounded to double.
  numbers.AxialSpeed = Store(windSpeed * gamma);
  const double wind = Store(windSpeed);      // m/s
  numbers.YawAngle = Store(yaw * kPi / 180); // radians
  const double blades = Store(bladeCount);

  std::vector<double> omegas;
  for (int i = 1; i <= kSpeeds; ++i)
    omegas.push_back(Store(Extended(i) * maxOmega / 100)); // rad/s
  const std::vector<double> sums = SingleBladeSums(numbers, design, omegas);

  SweepResult result;
  result.TorqueMax = 0.1;
  for (std::size_t i = 1; i <= kSpeeds; ++i) {
    const double sum = sums[i - 1];
    const double omega = omegas[i - 1];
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
  result.WindPower = Store(Extended(windPower));
  result.PowerScale = result.WindPower;
  if (fields.ManualScale)
    result.PowerScale = Store(ParseNumber(fields.ManualScaleText));
  return result;
}

std::string PowerLabelText(const SweepResult &result) {
  return "%100 (av. pow.)=" + NumberText(result.PowerScale) + " W";
}

std::string TorqueLabelText(const SweepResult &result) {
  // The hundredths stay in extended precision up to the text.
  const Extended hundredths = Extended(RoundHalfEven(Extended(result.TorqueMax) * 100));
  return "%100 Tork =" + NumberText(hundredths / 100) + " Nm";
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
              (kReynoldsPerChordSpeed * Extended(design.Chord[k])));
  }
  return values;
}

} // namespace esintar
