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

/// What the loop reads of each station beside the record: the parts of its
/// terms that do not change with the speed.
struct StationParts {
  std::array<long double, kStations + 1> BladeAngle;    // radians
  std::array<long double, kStations + 1> ElementFactor; // ½ρ × chord × spacing
};

// The values of one station at one angular speed (rad/s), each in the number
// type Real: Extended checks every operation, ProvenExtended none (for inputs
// that LoopCannotFail has passed). Both loops below form them from these.

/// The tangent of the inflow angle: the element's speed in the rotor plane
/// over the axial speed.
template <typename Real> Real InflowTangent(double omega, double radius, double axialSpeed) {
  return Real(omega) * radius / axialSpeed;
}

/// The inflow angle from the wind direction, radians.
template <typename Real> double InflowAngle(Real tangent) { return Store(ArcTan(tangent)); }

/// The angle of attack in degrees, as the lookups take it.
template <typename Real>
double AttackDegrees(long double bladeAngle, double inflow, double yawAngle) {
  const double attack = Store(Real(bladeAngle) - inflow + yawAngle); // radians
  return Store(Real(attack) * 180 / kPi);
}

/// The part of the station's term before its coefficients: ½ρ × chord ×
/// spacing × (V_a² + ω² r²), kept in extended precision.
template <typename Real>
Real ElementLoad(long double elementFactor, Real axialSquared, Real omegaSquared, double radius) {
  return Real(elementFactor) * (axialSquared + omegaSquared * radius * radius);
}

struct InflowTrig {
  double Cos;
  double Sin;
};

/// Cosine and sine of the inflow angle, from one call. The C library
/// computes both with the same argument reduction and the same kernels as
/// cosl and sinl, so the values are bit for bit theirs, at little more than
/// the cost of one of them; the tests hold the two ways against each other.
template <typename Real> InflowTrig CosSin(double inflow) {
  long double s = 0.0L, c = 0.0L;
  sincosl(inflow, &s, &c);
  return {Store(Real(c)), Store(Real(s))};
}

/// The station's term of the single-blade sum.
template <typename Real>
double StationTerm(Real load, InflowTrig trig, LiftAndDrag c, double omega) {
  return Store(load * (Real(c.Lift) * trig.Cos - Real(c.Drag) * trig.Sin) * omega);
}

template <typename Real> double AddTerm(double sum, double term) { return Store(Real(sum) + term); }

/// The single-blade sum at one angular speed, every operation checked in the
/// order the stations form them, so that the first that fails decides the
/// error.
double CheckedSum(const BladeDesign &design, const StationParts &parts, const AirfoilPolar &polar,
                  double omega, double axialSpeed, double yawAngle, Extended axialSquared) {
  const Extended omegaSquared = Extended(omega) * omega;
  double sum = 0.0;
  for (std::size_t k = 1; k <= kStations; ++k) {
    const double radius = design.StationRadius[k];
    const double inflow = InflowAngle(InflowTangent<Extended>(omega, radius, axialSpeed));
    const double degrees = AttackDegrees<Extended>(parts.BladeAngle[k], inflow, yawAngle);
    // Lift and then drag at the same angle: one row lookup gives both, and
    // fails (for an angle beyond the 64-bit range) exactly where the lift
    // lookup would.
    const LiftAndDrag c = PolarCoefficients(polar, degrees);
    const InflowTrig trig = CosSin<Extended>(inflow);
    const Extended load = ElementLoad(parts.ElementFactor[k], axialSquared, omegaSquared, radius);
    const double term = StationTerm(load, trig, c, omega);
    sum = AddTerm<Extended>(sum, term);
  }
  return sum;
}

/// A polar's rows as the coefficients they hold, for a sweep that reads
/// them many times.
struct CoefficientRows {
  explicit CoefficientRows(const PolarRowTables &rows) {
    for (std::size_t n = 0; n < kPolarRows; ++n)
      Row[n] = {RowCoefficient(rows.Lift[n]), RowCoefficient(rows.Drag[n])};
  }
  std::array<LiftAndDrag, kPolarRows> Row;
};

/// The sums for inputs that LoopCannotFail has passed. Nothing can fail, so
/// the values are formed unchecked, and at each speed pass by pass over the
/// stations: the tangents, the arc tangents, the rows and loads, the cosines and sines, the
/// terms. The passes without calls keep their values in registers, and the
/// stations' independent work overlaps in the processor; the chain of
/// additions that sums a speed's terms runs beside the next speed's arc
/// tangents, whose calls hide it. Every value is formed by the same
/// operations as in CheckedSum, and so are its bits.
std::vector<double> ProvenSums(const BladeDesign &design, const StationParts &parts,
                               const CoefficientRows &rows, const std::vector<double> &omegas,
                               double axialSpeed, double yawAngle, ProvenExtended axialSquared) {
  using Real = ProvenExtended;
  std::vector<double> sums;
  sums.reserve(omegas.size());
  std::array<double, kStations + 1> inflow, terms{};
  std::array<LiftAndDrag, kStations + 1> coefficients;
  std::array<Real, kStations + 1> tangent, load;
  std::array<InflowTrig, kStations + 1> trig;
  for (std::size_t i = 0; i < omegas.size(); ++i) {
    const double omega = omegas[i];
    for (std::size_t k = 1; k <= kStations; ++k)
      tangent[k] = InflowTangent<Real>(omega, design.StationRadius[k], axialSpeed);
    double previous = 0.0; // the sum of the previous speed's terms
    for (std::size_t k = 1; k <= kStations; ++k) {
      inflow[k] = InflowAngle(tangent[k]);
      previous = AddTerm<Real>(previous, terms[k]);
    }
    if (i > 0)
      sums.push_back(previous);
    const Real omegaSquared = Real(omega) * omega;
    for (std::size_t k = 1; k <= kStations; ++k) {
      const double degrees = AttackDegrees<Real>(parts.BladeAngle[k], inflow[k], yawAngle);
      coefficients[k] =
          rows.Row[static_cast<std::size_t>(PolarRowOfTenths(RoundHalfEven(Real(degrees) * 10)))];
      load[k] =
          ElementLoad(parts.ElementFactor[k], axialSquared, omegaSquared, design.StationRadius[k]);
    }
    for (std::size_t k = 1; k <= kStations; ++k)
      trig[k] = CosSin<Real>(inflow[k]);
    for (std::size_t k = 1; k <= kStations; ++k)
      terms[k] = StationTerm(load[k], trig[k], coefficients[k], omega);
  }
  if (!omegas.empty()) {
    double last = 0.0;
    for (std::size_t k = 1; k <= kStations; ++k)
      last = AddTerm<Real>(last, terms[k]);
    sums.push_back(last);
  }
  return sums;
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

  if (checks == StationChecks::OnceWherePossible &&
      LoopCannotFail(design, parts, axialSpeed, yawAngle, angularSpeeds))
    return ProvenSums(design, parts, CoefficientRows(RowTablesOf(polar)), angularSpeeds, axialSpeed,
                      yawAngle, ProvenExtended(axialSquared.Value()));
  std::vector<double> sums;
  sums.reserve(angularSpeeds.size());
  for (const double omega : angularSpeeds)
    sums.push_back(CheckedSum(design, parts, polar, omega, axialSpeed, yawAngle, axialSquared));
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
