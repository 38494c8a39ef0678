#include "performance/performance.h"

#include "airfoil/airfoil.h"
#include "numbers/numbers.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <span>

namespace esintar {

namespace {

/// 0.6125 × π: the wind power through the rotor disc is this × R² × V³, W.
constexpr long double kWindPowerFactor = 1.9242255003237483586L;

struct SineAndCosine {
  long double Sin;
  long double Cos;
};

/// Sin and Cos of one angle (radians) from one call. The C library computes
/// both with the same argument reduction and the same kernels as sinl and
/// cosl, so the values are bit for bit theirs, at little more than the cost of
/// one of them; the tests hold the two ways against each other.
SineAndCosine SinCos(double angle) {
  long double s = 0.0L, c = 0.0L;
  sincosl(angle, &s, &c);
  return {s, c};
}

/// What the loop reads of each station beside the record: the parts of its
/// terms that do not change with the speed.
struct StationParts {
  std::array<long double, kStations + 1> BladeAngle;    // radians
  std::array<long double, kStations + 1> ElementFactor; // ½ρ × chord × spacing
};

/// The lift and drag of the row an angle (degrees) reads, in a loop shown
/// beforehand to keep the row's rounding inside 64 bits: PolarCoefficients
/// without its check, from tables resolved once.
struct ProvenRowLookup {
  PolarRowTables Rows;
  LiftAndDrag operator()(double degrees) const {
    const auto row =
        static_cast<std::size_t>(PolarRowOfTenths(RoundHalfEven(ProvenExtended(degrees) * 10)));
    return {RowCoefficient(Rows.Lift[row]), RowCoefficient(Rows.Drag[row])};
  }
};

/// The single-blade sum at one angular speed (rad/s), in the number type
/// Real: Extended checks every operation, ProvenExtended none (for inputs
/// that LoopCannotFail has passed). `coefficients` gives lift and then drag
/// at an angle in degrees.
template <typename Real, typename Coefficients>
double SumOverStations(const BladeDesign &design, const StationParts &parts, double omega,
                       double axialSpeed, double yawAngle, Real axialSquared,
                       const Coefficients &coefficients) {
  const Real omegaSquared = Real(omega) * omega;
  double sum = 0.0;
  for (std::size_t k = 1; k <= kStations; ++k) {
    const double radius = design.StationRadius[k];
    // Inflow angle from the wind direction and angle of attack, radians.
    const double inflow = Store(ArcTan(Real(omega) * radius / axialSpeed));
    const double attack = Store(Real(parts.BladeAngle[k]) - inflow + yawAngle);
    const double attackDegrees = Store(Real(attack) * 180 / kPi);
    // Lift and then drag at the same angle: one row lookup gives both, and
    // fails (for an angle beyond the 64-bit range) exactly where the lift
    // lookup would.
    const LiftAndDrag c = coefficients(attackDegrees);
    const SineAndCosine trig = SinCos(inflow);
    const double cosInflow = Store(Real(trig.Cos));
    const double sinInflow = Store(Real(trig.Sin));
    const double term =
        Store(Real(parts.ElementFactor[k]) * (axialSquared + omegaSquared * radius * radius) *
              (Real(c.Lift) * cosInflow - Real(c.Drag) * sinInflow) * omega);
    sum = Store(Real(sum) + term);
  }
  return sum;
}

/// The largest magnitude of `values`; false when one is not finite.
template <typename Values> bool LargestMagnitude(const Values &values, long double &largest) {
  largest = 0.0L;
  for (const auto v : values) {
    const long double magnitude = fabsl(static_cast<long double>(v));
    if (!(magnitude <= LDBL_MAX))
      return false;
    if (magnitude > largest)
      largest = magnitude;
  }
  return true;
}

/// True when no check of the loop over these speeds and stations can fire,
/// so that it may run unchecked with the same numbers. Each value the loop
/// forms has a bound formed by the same operations on the largest magnitudes
/// of its operands; rounding never decreases a magnitude that grows, so no
/// value exceeds its bound. Where this cannot be shown the loop runs checked
/// and fails where and as it fails.
bool LoopCannotFail(const BladeDesign &design, const StationParts &parts, double axialSpeed,
                    double yawAngle, const std::vector<double> &omegas) {
  // The inflow angle divides by the axial speed.
  if (axialSpeed == 0.0 || !std::isfinite(axialSpeed) || !std::isfinite(yawAngle))
    return false;
  long double omega = 0.0L, radius = 0.0L, bladeAngle = 0.0L, elementFactor = 0.0L;
  if (!LargestMagnitude(omegas, omega) ||
      !LargestMagnitude(std::span(design.StationRadius).subspan(1), radius) ||
      !LargestMagnitude(std::span(parts.BladeAngle).subspan(1), bladeAngle) ||
      !LargestMagnitude(std::span(parts.ElementFactor).subspan(1), elementFactor))
    return false;
  // The bounds are formed in plain long double: an operation of the loop that
  // overflows overflows in its bound too, which then is infinite and fails
  // the tests below. Besides, a stored value can pass double and the row's
  // rounding 64 bits. The inflow angle lies within ±π/2, so the angle of
  // attack stays within this bound, its degrees within 57.3 times it and their
  // tenths far inside the 64-bit integers.
  const long double attack = bladeAngle + 2 + fabsl(static_cast<long double>(yawAngle));
  if (!(attack <= 1e15L))
    return false;
  // |C_L cos φ − C_D sin φ| ≤ 2 × 32.768, a row's thousandths being 16-bit.
  const long double axial = fabsl(static_cast<long double>(axialSpeed));
  const long double term =
      elementFactor * (axial * axial + omega * omega * radius * radius) * 66 * omega;
  // A term, and a sum of kStations of them, stay inside double.
  return term <= static_cast<long double>(DBL_MAX) / (2 * kStations);
}

} // namespace

std::vector<double> SingleBladeSums(const SimpleModelNumbers &numbers, const BladeDesign &design,
                                    const std::vector<double> &angularSpeeds,
                                    StationChecks checks) {
  const AirfoilPolar polar(numbers.Model, numbers.Own);
  // Every blade element is as wide as the first two stations are apart.
  const double spacing = Store(Extended(design.StationRadius[2]) - design.StationRadius[1]);
  // The parts of each station's terms that do not change with the speed,
  // formed once, in extended precision and in the order the terms form them.
  // Products of up to four doubles stay far inside the extended range, so
  // none of these can fail, and forming them first moves no error.
  StationParts parts{};
  for (std::size_t k = 1; k <= kStations; ++k) {
    parts.BladeAngle[k] = (Extended(design.Twist[k]) * kPi / 180).Value();
    parts.ElementFactor[k] = (numbers.HalfAirDensity * Extended(design.Chord[k]) * spacing).Value();
  }
  const double axialSpeed = numbers.AxialSpeed;
  const double yawAngle = numbers.YawAngle;
  const Extended axialSquared = Extended(axialSpeed) * axialSpeed;

  std::vector<double> sums;
  sums.reserve(angularSpeeds.size());
  if (checks == StationChecks::OnceWherePossible &&
      LoopCannotFail(design, parts, axialSpeed, yawAngle, angularSpeeds)) {
    const ProvenRowLookup lookup{RowTablesOf(polar)};
    for (const double omega : angularSpeeds)
      sums.push_back(SumOverStations(design, parts, omega, axialSpeed, yawAngle,
                                     ProvenExtended(axialSquared.Value()), lookup));
  } else {
    const auto lookup = [&polar](double degrees) { return PolarCoefficients(polar, degrees); };
    for (const double omega : angularSpeeds)
      sums.push_back(
          SumOverStations(design, parts, omega, axialSpeed, yawAngle, axialSquared, lookup));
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
