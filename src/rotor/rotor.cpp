#include "rotor/rotor.h"

#include "airfoil/polar_tables.h"
#include "numbers/error.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <numbers>
#include <string>
#include <utility>

namespace esintar {

namespace {

constexpr double kPiDouble = std::numbers::pi; ///< π as a double
constexpr double kHalfPi = kPiDouble / 2;
constexpr double kRadiansPerDegree = kPiDouble / 180;
/// The inflow angles nearest 0 and π that the brackets reach: the residual
/// is not defined at 0 (the loading k has sin²φ below it), radians.
constexpr double kAngleMargin = 1e-6;

/// Brent's absolute tolerance on the inflow angle, radians, beside a relative
/// one of 4ε (SciPy's brentq defaults are 2e−12 and 4ε): a picoradian, far
/// below anything the loads can show.
constexpr double kRootTolerance = 1e-12;
/// Half the width of the bracket around a neighbouring station's root, as a
/// share of that root.
constexpr double kGuessWidth = 0.05;
/// A residual this small ends the search at once: the residual is of order 1
/// over the bracket (its terms are at most a few hundred), so the root lies
/// about as close as the tolerance asks, and the bracket need not close
/// around it.
constexpr double kResidualTolerance = 1e-13;

[[noreturn]] void Fail(const std::string &text) { throw Error(text); }

void CheckFinite(double value, const char *what) {
  if (!std::isfinite(value))
    Fail(std::string(what) + " sonlu bir sayı olmalı (must be a finite number)");
}

/// The interpolated tables of one model, coefficients (not thousandths).
struct InterpolatedTables {
  std::array<double, kPolarRows> Lift;
  std::array<double, kPolarRows> Drag;
};

/// The built-in polar: its rows interpolated, the flat plate beyond ±90°.
/// A type of its own, so that the solver can call it without the
/// indirection of std::function.
struct TablePolar {
  std::shared_ptr<const InterpolatedTables> Tables;
  LiftAndDrag operator()(double attackDegrees) const;
};

LiftAndDrag TablePolar::operator()(double attackDegrees) const {
  if (!(attackDegrees >= -90.0 && attackDegrees <= 90.0)) {
    // Beyond the tables, the flat plate they are built from; NaN also
    // lands here and is refused by the caller's check.
    return {FlatPlateLift(attackDegrees) / 1000.0, FlatPlateDrag(attackDegrees) / 1000.0};
  }
  const double position = (attackDegrees + 90.0) * 10.0;
  std::size_t row = static_cast<std::size_t>(position);
  double t = position - static_cast<double>(row);
  // A tenth-degree angle as a double lies a little off its row; it reads
  // the row itself, as the lookups do.
  if (t > 1.0 - 1e-9) {
    ++row;
    t = 0.0;
  } else if (t < 1e-9) {
    t = 0.0;
  }
  if (row >= kPolarRows - 1) {
    row = kPolarRows - 2;
    t = 1.0;
  }
  const double lift = Tables->Lift[row] + t * (Tables->Lift[row + 1] - Tables->Lift[row]);
  const double drag = Tables->Drag[row] + t * (Tables->Drag[row + 1] - Tables->Drag[row]);
  return {lift, drag};
}

/// Everything about one station that does not change with the inflow angle.
struct StationSetup {
  double Radius = 0.0;            ///< m
  double Chord = 0.0;             ///< m
  double BladeAngle = 0.0;        ///< from the rotor plane, pitch included, radians
  double Solidity = 0.0;          ///< local solidity σ′ = Bc / (2πr)
  double InverseSpeedRatio = 0.0; ///< V / (Ωr), the inverse of the local speed ratio
  double TipFactor = 0.0;         ///< B(R − r) / (2r): Prandtl's exponent times sin φ
  double HubFactor = 0.0;         ///< B(r − Rhub) / (2 Rhub)
  bool UseTipLoss = false;
  bool UseHubLoss = false;
};

/// The quantities of one station at one inflow angle.
struct StationState {
  double Residual = 0.0;
  double AxialInduction = 0.0;
  double TangentialInduction = 0.0;
  double AttackAngle = 0.0; ///< radians
  LiftAndDrag Coefficients;
  double LossFactor = 1.0;
};

/// Prandtl's factor for an exponent factor and |sin φ|.
double PrandtlFactor(double factor, double sinInflow) {
  const double exponent = factor / sinInflow;
  // Beyond 40, e^−x < 4.3e−18 and acos gives π/2 to the last bit, as at
  // e^−x = 0: the factor is the far-field value without calling exp into
  // its slow underflow path.
  if (exponent > 40.0)
    return 2.0 / kPiDouble * std::acos(0.0);
  return 2.0 / kPiDouble * std::acos(std::exp(-exponent));
}

/// The polar's coefficients, checked: a polar that gives a non-finite value
/// cannot be analysed.
template <typename P> LiftAndDrag CoefficientsAt(const P &polar, double attackAngle) {
  const LiftAndDrag p = polar(attackAngle / kRadiansPerDegree);
  if (!std::isfinite(p.Lift) || !std::isfinite(p.Drag))
    Fail("Kanat profili verisi sonlu değil (the polar gave a value that is not finite)");
  return p;
}

template <typename P>
StationState Evaluate(const StationSetup &s, const P &polar, const RotorOptions &options,
                      double inflow) {
  StationState state;
  const double sinPhi = std::sin(inflow);
  const double cosPhi = std::cos(inflow);
  state.AttackAngle = inflow - s.BladeAngle;
  state.Coefficients = CoefficientsAt(polar, state.AttackAngle);
  const double cl = state.Coefficients.Lift;
  const double cd = state.Coefficients.Drag;
  // Force coefficients normal to and in the rotor plane.
  const double normal = cl * cosPhi + cd * sinPhi;
  const double tangential = cl * sinPhi - cd * cosPhi;

  const double absSin = std::fabs(sinPhi);
  double loss = 1.0;
  if (s.UseTipLoss)
    loss *= PrandtlFactor(s.TipFactor, absSin);
  if (s.UseHubLoss)
    loss *= PrandtlFactor(s.HubFactor, absSin);
  // The caller keeps loss > 0: it is smallest at |sin φ| = 1 and checked there.
  state.LossFactor = loss;

  // σ′ / (4F sin φ), shared by both loadings: one division instead of two.
  const double solidityShare = s.Solidity / (4.0 * loss * sinPhi);
  const double loading = solidityShare * normal / sinPhi;
  // k′ cos φ: the tangential loading without the division by cos φ, so that
  // the residual stays finite at φ = π/2.
  const double tangentialLoadingCos = options.WakeRotation ? solidityShare * tangential : 0.0;

  if (inflow > 0) {
    state.AxialInduction = AxialInductionOf(loading, loss, options.HighInductionCorrection);
    // sin φ / (1 − a), written without the division where momentum theory
    // holds (1 − a = 1 / (1 + k)).
    const double axialTerm = (loading <= 2.0 / 3.0 || !options.HighInductionCorrection)
                                 ? sinPhi * (1.0 + loading)
                                 : sinPhi / (1.0 - state.AxialInduction);
    state.Residual = axialTerm - (cosPhi - tangentialLoadingCos) * s.InverseSpeedRatio;
  } else {
    // Propeller brake: the flow through the disc is reversed.
    state.AxialInduction = loading > 1.0 ? loading / (loading - 1.0) : 0.0;
    state.Residual =
        sinPhi * (1.0 - loading) - (cosPhi - tangentialLoadingCos) * s.InverseSpeedRatio;
  }
  const double denominator = cosPhi - tangentialLoadingCos;
  state.TangentialInduction =
      (options.WakeRotation && denominator != 0.0) ? tangentialLoadingCos / denominator : 0.0;
  return state;
}

/// Brent's root finder on [a, b], where f(a) and f(b) differ in sign. It ends
/// when the bracket is within a few units in the last place of the root, or
/// when the residual is exactly 0; every step keeps a sign change, so it
/// cannot stall.
template <typename F> double BrentRoot(F &&f, double a, double b, double fa, double fb) {
  double c = a, fc = fa;
  double d = b - a, e = d;
  // Each step at least halves the bracket every few steps: 4 × 64 steps are
  // more than a double's exponent range and mantissa can need.
  for (int step = 0; step < 256; ++step) {
    if ((fb > 0) == (fc > 0)) {
      c = a;
      fc = fa;
      d = e = b - a;
    }
    if (std::fabs(fc) < std::fabs(fb)) {
      a = b;
      b = c;
      c = a;
      fa = fb;
      fb = fc;
      fc = fa;
    }
    const double tolerance =
        4.0 * std::numeric_limits<double>::epsilon() * std::fabs(b) + kRootTolerance;
    const double half = 0.5 * (c - b);
    if (std::fabs(half) <= tolerance || std::fabs(fb) <= kResidualTolerance)
      return b;
    if (std::fabs(e) >= tolerance && std::fabs(fa) > std::fabs(fb)) {
      // Inverse quadratic interpolation, or the secant when two points agree.
      double p, q;
      const double s = fb / fa;
      if (a == c) {
        p = 2.0 * half * s;
        q = 1.0 - s;
      } else {
        const double qa = fa / fc, r = fb / fc;
        p = s * (2.0 * half * qa * (qa - r) - (b - a) * (r - 1.0));
        q = (qa - 1.0) * (r - 1.0) * (s - 1.0);
      }
      if (p > 0)
        q = -q;
      else
        p = -p;
      if (2.0 * p < std::min(3.0 * half * q - std::fabs(tolerance * q), std::fabs(e * q))) {
        e = d;
        d = p / q;
      } else {
        d = half;
        e = d;
      }
    } else {
      d = half;
      e = d;
    }
    a = b;
    fa = fb;
    b += std::fabs(d) > tolerance ? d : (half > 0 ? tolerance : -tolerance);
    fb = f(b);
  }
  return b;
}

StationSetup SetupOf(const RotorBlade &blade, const OperatingPoint &point,
                     const RotorOptions &options, std::size_t index) {
  StationSetup s;
  s.Radius = blade.Radius[index];
  s.Chord = blade.Chord[index];
  s.BladeAngle = blade.Twist[index] + point.Pitch;
  s.Solidity = blade.BladeCount * s.Chord / (2.0 * kPiDouble * s.Radius);
  s.InverseSpeedRatio = point.WindSpeed / (point.RotorSpeed * s.Radius);
  s.UseTipLoss = options.TipLoss;
  s.TipFactor = blade.BladeCount / 2.0 * (blade.TipRadius - s.Radius) / s.Radius;
  // A rotor without a hub has no hub loss.
  s.UseHubLoss = options.HubLoss && blade.HubRadius > 0.0;
  if (s.UseHubLoss)
    s.HubFactor = blade.BladeCount / 2.0 * (s.Radius - blade.HubRadius) / blade.HubRadius;
  return s;
}

bool InSpan(const RotorBlade &blade, std::size_t index) {
  const double r = blade.Radius[index];
  return r > 0.0 && r >= blade.HubRadius && r <= blade.TipRadius;
}

/// The undisturbed flow's angles at a station that carries no load.
template <typename P>
StationResult Unloaded(const StationSetup &s, const P &polar, const OperatingPoint &point,
                       StationStatus status) {
  StationResult out;
  out.Status = status;
  out.InflowAngle = std::atan2(point.WindSpeed, point.RotorSpeed * s.Radius);
  out.AttackAngle = out.InflowAngle - s.BladeAngle;
  const LiftAndDrag p = CoefficientsAt(polar, out.AttackAngle);
  out.Lift = p.Lift;
  out.Drag = p.Drag;
  out.LossFactor = status == StationStatus::NoLoad ? 0.0 : 1.0;
  out.RelativeSpeed = std::hypot(point.WindSpeed, point.RotorSpeed * s.Radius);
  out.ReynoldsNumber = out.RelativeSpeed * s.Chord / point.KinematicViscosity;
  return out;
}

template <typename P>
StationResult SolveStation(const RotorBlade &blade, const P &polar, const OperatingPoint &point,
                           const RotorOptions &options, std::size_t index, double guess) {
  if (!InSpan(blade, index)) {
    StationSetup s = SetupOf(blade, point, options, index);
    if (s.Radius <= 0.0) {
      StationResult out;
      out.Status = StationStatus::OutsideSpan;
      return out;
    }
    return Unloaded(s, polar, point, StationStatus::OutsideSpan);
  }
  const StationSetup s = SetupOf(blade, point, options, index);
  // The loss factor is smallest at |sin φ| = 1; where it is 0 there (at the
  // tip or the hub) the annulus carries no load at any angle.
  double leastLoss = 1.0;
  if (s.UseTipLoss)
    leastLoss *= PrandtlFactor(s.TipFactor, 1.0);
  if (s.UseHubLoss)
    leastLoss *= PrandtlFactor(s.HubFactor, 1.0);
  if (!(leastLoss > 0.0))
    return Unloaded(s, polar, point, StationStatus::NoLoad);

  // The last few states, so that the root's state is not computed again.
  std::array<std::pair<double, StationState>, 4> recent{};
  std::size_t next = 0;
  const auto residual = [&](double phi) {
    const StationState state = Evaluate(s, polar, options, phi);
    recent[next++ % recent.size()] = {phi, state};
    return state.Residual;
  };
  const auto stateAt = [&](double phi) {
    for (const auto &[angle, state] : recent)
      if (angle == phi && next > 0)
        return state;
    return Evaluate(s, polar, options, phi);
  };
  const auto solved = [&](double phi) {
    const StationState state = stateAt(phi);
    StationResult out;
    out.Status = StationStatus::Solved;
    out.AxialInduction = state.AxialInduction;
    out.TangentialInduction = state.TangentialInduction;
    out.InflowAngle = phi;
    out.AttackAngle = state.AttackAngle;
    out.Lift = state.Coefficients.Lift;
    out.Drag = state.Coefficients.Drag;
    out.LossFactor = state.LossFactor;
    // W from the blade element's own speeds: V(1 − a) / |sin φ| where sin φ
    // is the larger, else Ωr(1 + a′) / |cos φ|.
    const double sinPhi = std::sin(phi), cosPhi = std::cos(phi);
    const double axial = point.WindSpeed * (1.0 - state.AxialInduction);
    const double tangential = point.RotorSpeed * s.Radius * (1.0 + state.TangentialInduction);
    out.RelativeSpeed = std::fabs(sinPhi) > std::fabs(cosPhi) ? std::fabs(axial / sinPhi)
                                                              : std::fabs(tangential / cosPhi);
    out.ReynoldsNumber = out.RelativeSpeed * s.Chord / point.KinematicViscosity;
    const double dynamic = 0.5 * point.AirDensity * out.RelativeSpeed * out.RelativeSpeed * s.Chord;
    const double normal = out.Lift * cosPhi + out.Drag * sinPhi;
    const double inPlane = out.Lift * sinPhi - out.Drag * cosPhi;
    out.ThrustPerLength = blade.BladeCount * normal * dynamic;
    out.TorquePerLength = blade.BladeCount * inPlane * dynamic * s.Radius;
    return out;
  };
  const auto differ = [](double a, double b) { return a == 0.0 || b == 0.0 || (a > 0) != (b > 0); };

  // The windmill region (0, π/2] first. Next to the neighbouring station's
  // root a narrow bracket usually holds this station's root, which saves
  // most of Brent's steps.
  if (guess > kAngleMargin && guess < kHalfPi) {
    const double low = std::max(kAngleMargin, guess * (1.0 - kGuessWidth));
    const double high = std::min(kHalfPi, guess * (1.0 + kGuessWidth));
    const double fLow = residual(low);
    const double fHigh = residual(high);
    if (differ(fLow, fHigh))
      return solved(BrentRoot(residual, low, high, fLow, fHigh));
  }
  // Ning's bracket over the whole region.
  const double fLow = residual(kAngleMargin);
  const double fHigh = residual(kHalfPi);
  if (differ(fLow, fHigh))
    return solved(BrentRoot(residual, kAngleMargin, kHalfPi, fLow, fHigh));
  // Ends of one sign can still enclose two roots: momentum theory without
  // Buhl's correction, or a polar without drag, keeps the residual positive
  // towards φ = 0. The root of least induction is the one nearest π/2, so the
  // region is scanned downwards from there before the other regions.
  constexpr int kScanPoints = 32;
  double upper = kHalfPi, fUpper = fHigh;
  for (int i = kScanPoints - 1; i >= 1; --i) {
    const double lower = kAngleMargin + (kHalfPi - kAngleMargin) * i / kScanPoints;
    const double fLower = residual(lower);
    if (differ(fLower, fUpper))
      return solved(BrentRoot(residual, lower, upper, fLower, fUpper));
    upper = lower;
    fUpper = fLower;
  }
  // Then the propeller brake, then the region where the swirl reverses.
  const std::array<std::array<double, 2>, 2> brackets{
      {{-kPiDouble / 4, -kAngleMargin}, {kHalfPi, kPiDouble - kAngleMargin}}};
  for (const auto &bracket : brackets) {
    const double fa = residual(bracket[0]);
    const double fb = residual(bracket[1]);
    if (differ(fa, fb))
      return solved(BrentRoot(residual, bracket[0], bracket[1], fa, fb));
  }
  return Unloaded(s, polar, point, StationStatus::NoSolution);
}

/// Trapezoidal weights (m) of the stations in the span; 0 outside it.
std::vector<double> TrapezoidWeights(const RotorBlade &blade) {
  std::vector<double> weights(blade.Radius.size(), 0.0);
  std::size_t first = blade.Radius.size(), last = 0;
  for (std::size_t i = 0; i < blade.Radius.size(); ++i)
    if (InSpan(blade, i)) {
      first = std::min(first, i);
      last = i;
    }
  for (std::size_t i = first; i < last; ++i) {
    const double half = 0.5 * (blade.Radius[i + 1] - blade.Radius[i]);
    weights[i] += half;
    weights[i + 1] += half;
  }
  return weights;
}

void CheckResultFinite(const RotorResult &result) {
  const auto finite = [](double v) { return std::isfinite(v); };
  bool ok = finite(result.Power) && finite(result.Thrust) && finite(result.Torque) &&
            finite(result.PowerCoefficient) && finite(result.ThrustCoefficient) &&
            finite(result.TorqueCoefficient);
  for (const StationResult &s : result.Stations)
    ok = ok && finite(s.AxialInduction) && finite(s.TangentialInduction) && finite(s.InflowAngle) &&
         finite(s.AttackAngle) && finite(s.RelativeSpeed) && finite(s.ReynoldsNumber) &&
         finite(s.ThrustPerLength) && finite(s.TorquePerLength);
  if (!ok)
    throw Error(kOverflowText);
}

} // namespace

Polar BuiltInPolar(AirfoilModel model) {
  if (!HasPolarTables(model))
    Fail("Rotor analizi yerleşik bir kanat profili ister (the analysis needs a built-in airfoil)");
  auto tables = std::make_shared<InterpolatedTables>();
  const PolarTableSet &set = PolarTables();
  const auto m = static_cast<std::size_t>(model);
  for (std::size_t row = 0; row < kPolarRows; ++row) {
    // The rows as the lookups read them: thousandths divided in double.
    tables->Lift[row] = static_cast<double>(set.Lift[m][row]) / 1000.0;
    tables->Drag[row] = static_cast<double>(set.Drag[m][row]) / 1000.0;
  }
  return TablePolar{std::move(tables)};
}

double BladeAngleFromRotorPlane(double twistFromWindDegrees) {
  return (90.0 - twistFromWindDegrees) * kRadiansPerDegree;
}

RotorBlade BladeOf(const BladeDesign &design, double hubRadius) {
  RotorBlade blade;
  blade.Radius.reserve(kStations);
  blade.Chord.reserve(kStations);
  blade.Twist.reserve(kStations);
  for (int k = 1; k <= kStations; ++k) {
    const auto i = static_cast<std::size_t>(k);
    blade.Radius.push_back(design.StationRadius[i]);
    blade.Chord.push_back(design.Chord[i]);
    blade.Twist.push_back(BladeAngleFromRotorPlane(design.Twist[i]));
  }
  blade.BladeCount = design.BladeCount;
  blade.TipRadius = design.Radius;
  blade.HubRadius = hubRadius;
  return blade;
}

void CheckRotorInputs(const RotorBlade &blade, const OperatingPoint &point) {
  CheckFinite(point.WindSpeed, "Rüzgâr hızı (wind speed)");
  CheckFinite(point.RotorSpeed, "Rotor devri (rotor speed)");
  CheckFinite(point.Pitch, "Hatve açısı (pitch)");
  CheckFinite(point.AirDensity, "Hava yoğunluğu (air density)");
  CheckFinite(point.KinematicViscosity, "Kinematik viskozite (kinematic viscosity)");
  CheckFinite(blade.BladeCount, "Kanat sayısı (blade count)");
  CheckFinite(blade.TipRadius, "Uç yarıçapı (tip radius)");
  CheckFinite(blade.HubRadius, "Göbek yarıçapı (hub radius)");
  if (!(point.WindSpeed > 0.0))
    Fail("Rüzgâr hızı sıfırdan büyük olmalı (wind speed must be above 0)");
  if (!(point.RotorSpeed > 0.0))
    Fail("Rotor devri sıfırdan büyük olmalı (rotor speed must be above 0)");
  if (!(point.AirDensity > 0.0))
    Fail("Hava yoğunluğu sıfırdan büyük olmalı (air density must be above 0)");
  if (!(point.KinematicViscosity > 0.0))
    Fail("Kinematik viskozite sıfırdan büyük olmalı (kinematic viscosity must be above 0)");
  if (blade.BladeCount < 0.0)
    Fail("Kanat sayısı negatif olamaz (blade count must not be negative)");
  if (blade.HubRadius < 0.0)
    Fail("Göbek yarıçapı negatif olamaz (hub radius must not be negative)");
  if (!(blade.TipRadius > blade.HubRadius))
    Fail("Uç yarıçapı göbek yarıçapından büyük olmalı (tip radius must be above the hub radius)");
  const std::size_t n = blade.Radius.size();
  if (blade.Chord.size() != n || blade.Twist.size() != n)
    Fail("Kanat istasyonlarının sayıları tutmuyor (station arrays differ in length)");
  for (std::size_t i = 0; i < n; ++i) {
    const std::string station = std::to_string(StationNumber(i));
    if (!std::isfinite(blade.Radius[i]) || !std::isfinite(blade.Chord[i]) ||
        !std::isfinite(blade.Twist[i]))
      Fail("İstasyon " + station + " sonlu olmayan bir değer taşıyor (station " + station +
           " holds a value that is not finite)");
    if (blade.Chord[i] < 0.0)
      Fail("İstasyon " + station + " kanat genişliği negatif (station " + station +
           " has a negative chord)");
    if (i > 0 && !(blade.Radius[i] > blade.Radius[i - 1]))
      Fail("İstasyon yarıçapları artarak sıralanmalı (station radii must increase)");
  }
}

double AxialInductionOf(double loading, double lossFactor, bool highInductionCorrection) {
  if (loading <= 2.0 / 3.0 || !highInductionCorrection)
    return loading / (1.0 + loading);
  // Buhl's thrust curve, CT = 8/9 + (4F − 40/9)a + (50/9 − 4F)a², meets
  // momentum theory's 4aF(1 − a) with the same slope at a = 0.4 (k = 2/3).
  const double twoFk = 2.0 * lossFactor * loading;
  const double g1 = twoFk - (10.0 / 9.0 - lossFactor);
  const double g2 = twoFk - lossFactor * (4.0 / 3.0 - lossFactor);
  const double g3 = twoFk - (25.0 / 9.0 - 2.0 * lossFactor);
  if (std::fabs(g3) < 1e-6)
    return 1.0 - 1.0 / (2.0 * std::sqrt(g2));
  return (g1 - std::sqrt(g2)) / g3;
}

double AttackAngleAt(const RotorBlade &blade, const OperatingPoint &point, std::size_t index,
                     double axialInduction, double tangentialInduction) {
  const double inflow =
      std::atan2(point.WindSpeed * (1.0 - axialInduction),
                 point.RotorSpeed * blade.Radius[index] * (1.0 + tangentialInduction));
  return inflow - (blade.Twist[index] + point.Pitch);
}

double InflowResidual(const RotorBlade &blade, const Polar &polar, const OperatingPoint &point,
                      const RotorOptions &options, std::size_t index, double inflowAngle) {
  return Evaluate(SetupOf(blade, point, options, index), polar, options, inflowAngle).Residual;
}

namespace {

/// A Reynolds-dependent polar held at one Reynolds number.
struct FixedReynoldsPolar {
  const ReynoldsDependentPolar *Polar;
  double Reynolds;
  LiftAndDrag operator()(double attackDegrees) const { return (*Polar)(attackDegrees, Reynolds); }
};

/// The rotor's totals from its solved stations.
void Integrate(const RotorBlade &blade, const OperatingPoint &point, RotorResult &result) {
  const std::vector<double> weights = TrapezoidWeights(blade);
  for (std::size_t i = 0; i < weights.size(); ++i) {
    result.Thrust += weights[i] * result.Stations[i].ThrustPerLength;
    result.Torque += weights[i] * result.Stations[i].TorquePerLength;
  }
  result.Power = result.Torque * point.RotorSpeed;
  const double v = point.WindSpeed, radius = blade.TipRadius;
  const double dynamicForce = 0.5 * point.AirDensity * kPiDouble * radius * radius * v * v;
  result.PowerCoefficient = result.Power / (dynamicForce * v);
  result.ThrustCoefficient = result.Thrust / dynamicForce;
  result.TorqueCoefficient = result.Torque / (dynamicForce * radius);
  CheckResultFinite(result);
}

/// Relative agreement of the Reynolds number of a station's coefficients
/// and of its solved W that ends the passes.
constexpr double kReynoldsTolerance = 1e-10;

/// One station with a Reynolds-dependent polar: solved again at the
/// Reynolds number of each solution until the two agree.
StationResult SolveReynoldsStation(const RotorBlade &blade, const ReynoldsDependentPolar &polar,
                                   const OperatingPoint &point, const RotorOptions &options,
                                   std::size_t index, double guess, double speedShare) {
  const double radius = blade.Radius[index];
  // The undisturbed flow's W, scaled by the share of it that the
  // neighbouring station kept: usually close to this station's solution. A
  // station on the axis has none.
  double reynolds = radius > 0.0 ? std::hypot(point.WindSpeed, point.RotorSpeed * radius) *
                                       speedShare * blade.Chord[index] / point.KinematicViscosity
                                 : 0.0;
  for (int pass = 0; pass < kReynoldsPasses; ++pass) {
    StationResult s =
        SolveStation(blade, FixedReynoldsPolar{&polar, reynolds}, point, options, index, guess);
    if (s.Status != StationStatus::Solved) {
      if (!(radius > 0.0))
        return s;
      // No load: the undisturbed flow's Reynolds number, as reported, and
      // the coefficients there.
      const LiftAndDrag p =
          CoefficientsAt(FixedReynoldsPolar{&polar, s.ReynoldsNumber}, s.AttackAngle);
      s.Lift = p.Lift;
      s.Drag = p.Drag;
      return s;
    }
    const double found = s.ReynoldsNumber;
    if (std::fabs(found - reynolds) <= kReynoldsTolerance * std::max(found, reynolds)) {
      s.ReynoldsNumber = reynolds;
      return s;
    }
    reynolds = found;
    guess = s.InflowAngle;
  }
  // The solutions did not settle on one Reynolds number: no state of the
  // station is consistent, and it carries no load.
  StationResult out;
  out.Status = StationStatus::NoSolution;
  out.InflowAngle = std::atan2(point.WindSpeed, point.RotorSpeed * radius);
  out.AttackAngle = out.InflowAngle - (blade.Twist[index] + point.Pitch);
  out.RelativeSpeed = std::hypot(point.WindSpeed, point.RotorSpeed * radius);
  out.ReynoldsNumber = out.RelativeSpeed * blade.Chord[index] / point.KinematicViscosity;
  const LiftAndDrag p =
      CoefficientsAt(FixedReynoldsPolar{&polar, out.ReynoldsNumber}, out.AttackAngle);
  out.Lift = p.Lift;
  out.Drag = p.Drag;
  return out;
}

} // namespace

RotorResult AnalyseRotor(const RotorBlade &blade, const Polar &polar, const OperatingPoint &point,
                         const RotorOptions &options) {
  CheckRotorInputs(blade, point);
  RotorResult result;
  result.Stations.reserve(blade.Radius.size());
  const TablePolar *table = polar.target<TablePolar>();
  double guess = 0.0; // the last solved station's inflow angle, radians; 0 for none
  for (std::size_t i = 0; i < blade.Radius.size(); ++i) {
    result.Stations.push_back(table ? SolveStation(blade, *table, point, options, i, guess)
                                    : SolveStation(blade, polar, point, options, i, guess));
    const StationResult &s = result.Stations.back();
    guess = s.Status == StationStatus::Solved ? s.InflowAngle : 0.0;
  }
  Integrate(blade, point, result);
  return result;
}

RotorResult AnalyseRotor(const RotorBlade &blade, const ReynoldsDependentPolar &polar,
                         const OperatingPoint &point, const RotorOptions &options) {
  CheckRotorInputs(blade, point);
  RotorResult result;
  result.Stations.reserve(blade.Radius.size());
  double guess = 0.0;      // the last solved station's inflow angle, radians; 0 for none
  double speedShare = 1.0; // the last solved station's W over its undisturbed W
  for (std::size_t i = 0; i < blade.Radius.size(); ++i) {
    const double radius = blade.Radius[i];
    const double undisturbed =
        radius > 0.0 ? std::hypot(point.WindSpeed, point.RotorSpeed * radius) : 0.0;
    result.Stations.push_back(
        SolveReynoldsStation(blade, polar, point, options, i, guess, speedShare));
    const StationResult &s = result.Stations.back();
    guess = s.Status == StationStatus::Solved ? s.InflowAngle : 0.0;
    speedShare = s.Status == StationStatus::Solved && undisturbed > 0.0
                     ? s.RelativeSpeed / undisturbed
                     : 1.0;
  }
  Integrate(blade, point, result);
  return result;
}

double MeanAxialFactor(const RotorBlade &blade, const RotorResult &result) {
  const std::vector<double> weights = TrapezoidWeights(blade);
  double sum = 0.0, area = 0.0;
  for (std::size_t i = 0; i < weights.size() && i < result.Stations.size(); ++i) {
    if (result.Stations[i].Status != StationStatus::Solved)
      continue;
    // The swept area's share r·dr in tip radii: in metres it overflows for
    // the largest radii a design can have, and the mean would come out NaN.
    const double w = (weights[i] / blade.TipRadius) * (blade.Radius[i] / blade.TipRadius);
    sum += w * (1.0 - result.Stations[i].AxialInduction);
    area += w;
  }
  return area > 0.0 ? sum / area : 1.0;
}

double GlauertPowerCoefficient(double tipSpeedRatio) {
  if (!(tipSpeedRatio > 0.0) || !std::isfinite(tipSpeedRatio))
    return 0.0;
  // Beyond 10¹⁰⁰ the curve is 16/27 to the last bit.
  tipSpeedRatio = std::min(tipSpeedRatio, 1e100);
  // Each annulus at its optimum: λr² = (1 − a)(4a − 1)² / (1 − 3a), a from
  // 1/4 at the axis towards 1/3 at large λr; then
  // Cp = 24/λ² ∫ [(1 − a)(1 − 2a)(1 − 4a) / (1 − 3a)]² da over a from 1/4 to
  // the tip's a (Manwell, McGowan and Rogers, Wind Energy Explained, 3.8).
  // With t = 1 − 3a, λr² = (2 + t)(1 − 4t)² / (27t): the tip's t is found by
  // halving its logarithm, to full precision however close a is to 1/3.
  const double lambdaSquared = tipSpeedRatio * tipSpeedRatio;
  const auto speedRatioSquared = [](double t) {
    return (2.0 + t) * (1.0 - 4.0 * t) * (1.0 - 4.0 * t) / (27.0 * t);
  };
  double logLow = std::log(1e-300), logHigh = std::log(0.25);
  for (int i = 0; i < 200; ++i) {
    const double mid = 0.5 * (logLow + logHigh);
    if (mid == logLow || mid == logHigh)
      break;
    (speedRatioSquared(std::exp(mid)) > lambdaSquared ? logLow : logHigh) = mid;
  }
  const double tipU = 1.0 / std::exp(0.5 * (logLow + logHigh));
  // The integrand grows like 1/(1 − 3a)² towards the tip of a fast rotor;
  // with u = 1/(1 − 3a) it becomes [(1 − a)(1 − 2a)(1 − 4a)]² / 3 du, bounded,
  // and with u = 4eˢ the rule's points crowd where it changes, near the axis.
  const auto integrand = [](double s) {
    const double u = 4.0 * std::exp(s);
    const double a = (1.0 - 1.0 / u) / 3.0;
    const double v = (1.0 - a) * (1.0 - 2.0 * a) * (1.0 - 4.0 * a);
    return v * v / 3.0 * u;
  };
  // Simpson's rule over s from 0 to ln(u_tip / 4), in steps of at most
  // 0.004 (its relative error is then about 1e−12, the integrand growing
  // like eˢ), and at least 2000 of them.
  const double range = std::log(tipU / 4.0);
  const int intervals = std::max(2000, 2 * static_cast<int>(std::ceil(range / 0.008)));
  const double h = range / intervals;
  double sum = integrand(0.0) + integrand(range);
  for (int i = 1; i < intervals; ++i)
    sum += (i % 2 ? 4.0 : 2.0) * integrand(i * h);
  // The ideal rotor stays below Betz's limit; at the largest λ only the
  // last bit could say otherwise.
  return std::min(24.0 / lambdaSquared * sum * h / 3.0, std::nextafter(kBetzLimit, 0.0));
}

std::vector<double> EvenlySpaced(double first, double last, int count) {
  std::vector<double> values;
  if (count < 2)
    count = 2;
  values.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i)
    values.push_back(first + (last - first) * i / (count - 1));
  values.back() = last;
  return values;
}

namespace {

template <typename P>
std::vector<CoefficientPoint>
CoefficientCurveOf(const RotorBlade &blade, const P &polar, const OperatingPoint &point,
                   const std::vector<double> &tipSpeedRatios, const RotorOptions &options) {
  std::vector<CoefficientPoint> curve;
  curve.reserve(tipSpeedRatios.size());
  OperatingPoint state = point;
  for (double lambda : tipSpeedRatios) {
    CheckFinite(lambda, "Uç hız oranı (tip speed ratio)");
    state.RotorSpeed = lambda * point.WindSpeed / blade.TipRadius;
    const RotorResult r = AnalyseRotor(blade, polar, state, options);
    curve.push_back({lambda, r.PowerCoefficient, r.ThrustCoefficient, r.TorqueCoefficient});
  }
  return curve;
}

template <typename P>
std::vector<SpeedPoint>
SpeedCurveOf(const RotorBlade &blade, const P &polar, const OperatingPoint &point,
             const std::vector<double> &rotorSpeeds, const RotorOptions &options) {
  std::vector<SpeedPoint> curve;
  curve.reserve(rotorSpeeds.size());
  OperatingPoint state = point;
  for (double rpm : rotorSpeeds) {
    CheckFinite(rpm, "Rotor devri (rotor speed)");
    state.RotorSpeed = rpm * 2.0 * kPiDouble / 60.0;
    const RotorResult r = AnalyseRotor(blade, polar, state, options);
    curve.push_back({rpm, r.Power, r.Torque});
  }
  return curve;
}

template <typename P>
EnergyResult YearlyEnergyOf(const RotorBlade &blade, const P &polar, const OperatingPoint &point,
                            const EnergyInputs &inputs, const RotorOptions &options) {
  const WindDistribution &d = inputs.Distribution;
  CheckFinite(d.Shape, "Weibull k");
  CheckFinite(d.Scale, "Weibull c");
  CheckFinite(inputs.CutInSpeed, "Devreye girme hızı (cut-in speed)");
  CheckFinite(inputs.CutOutSpeed, "Durdurma hızı (cut-out speed)");
  if (!(d.Shape > 0.0) || !(d.Scale > 0.0))
    Fail("Weibull k ve c sıfırdan büyük olmalı (Weibull k and c must be above 0)");
  if (!(inputs.CutInSpeed > 0.0))
    Fail("Devreye girme hızı sıfırdan büyük olmalı (cut-in speed must be above 0)");
  if (!(inputs.CutOutSpeed > inputs.CutInSpeed))
    Fail("Durdurma hızı devreye girme hızından büyük olmalı (cut-out speed must be above the "
         "cut-in speed)");
  if (inputs.Speeds < 3 || inputs.Speeds % 2 == 0)
    Fail("Rüzgâr hızı sayısı tek ve en az 3 olmalı (the number of wind speeds must be odd and at "
         "least 3)");

  EnergyResult result;
  result.WindSpeeds = EvenlySpaced(inputs.CutInSpeed, inputs.CutOutSpeed, inputs.Speeds);
  result.Power.reserve(result.WindSpeeds.size());
  OperatingPoint state = point;
  if (inputs.ConstantTipSpeedRatio) {
    CheckFinite(inputs.TipSpeedRatio, "Uç hız oranı (tip speed ratio)");
    // At a fixed λ every wind speed sees the same angles, so one solution
    // gives Cp and P(V) = Cp ½ρπR²V³.
    state.WindSpeed = inputs.CutInSpeed;
    state.RotorSpeed = inputs.TipSpeedRatio * state.WindSpeed / blade.TipRadius;
    const double cp = AnalyseRotor(blade, polar, state, options).PowerCoefficient;
    for (double v : result.WindSpeeds)
      result.Power.push_back(cp * 0.5 * point.AirDensity * kPiDouble * blade.TipRadius *
                             blade.TipRadius * v * v * v);
  } else {
    CheckFinite(inputs.RotorSpeed, "Rotor devri (rotor speed)");
    state.RotorSpeed = inputs.RotorSpeed * 2.0 * kPiDouble / 60.0;
    for (double v : result.WindSpeeds) {
      state.WindSpeed = v;
      result.Power.push_back(AnalyseRotor(blade, polar, state, options).Power);
    }
  }

  if (inputs.RatedPower) {
    CheckFinite(*inputs.RatedPower, "Anma gücü (rated power)");
    if (!(*inputs.RatedPower > 0.0))
      Fail("Anma gücü sıfırdan büyük olmalı (rated power must be above 0)");
  }
  result.DeliveredPower.reserve(result.Power.size());
  for (double p : result.Power) {
    const double taken = std::max(p, 0.0);
    result.DeliveredPower.push_back(inputs.RatedPower ? std::min(taken, *inputs.RatedPower)
                                                      : taken);
  }

  const double h = (inputs.CutOutSpeed - inputs.CutInSpeed) / (inputs.Speeds - 1);
  double meanPower = 0.0;
  for (std::size_t i = 0; i < result.WindSpeeds.size(); ++i) {
    const double weight = (i == 0 || i + 1 == result.WindSpeeds.size()) ? 1.0 : (i % 2 ? 4.0 : 2.0);
    const double density = WindProbabilityDensity(d, result.WindSpeeds[i]);
    meanPower += weight * result.DeliveredPower[i] * density;
    result.PeakPower = std::max(result.PeakPower, result.DeliveredPower[i]);
  }
  meanPower *= h / 3.0;
  // The share from the distribution itself, exact where Simpson's rule is not.
  const auto cumulative = [&](double v) { return 1.0 - std::exp(-std::pow(v / d.Scale, d.Shape)); };
  result.OperatingShare = cumulative(inputs.CutOutSpeed) - cumulative(inputs.CutInSpeed);
  result.EnergyPerYear = meanPower * 8760.0 / 1000.0;
  // Against the generator's rating where there is one, as the field measures
  // it; without one, against the largest power the rotor reaches.
  const double reference = inputs.RatedPower ? *inputs.RatedPower : result.PeakPower;
  result.CapacityFactor = reference > 0.0 ? meanPower / reference : 0.0;
  if (!std::isfinite(result.EnergyPerYear) || !std::isfinite(result.CapacityFactor) ||
      !std::isfinite(result.PeakPower))
    throw Error(kOverflowText);
  return result;
}

} // namespace

WindDistribution RayleighOf(double meanSpeed) {
  // The Weibull mean is c Γ(1 + 1/k); Γ(3/2) = √π / 2.
  return {2.0, 2.0 * meanSpeed / std::sqrt(kPiDouble)};
}

double WindProbabilityDensity(const WindDistribution &d, double windSpeed) {
  if (!(windSpeed > 0.0))
    return 0.0;
  const double x = windSpeed / d.Scale;
  return d.Shape / d.Scale * std::pow(x, d.Shape - 1.0) * std::exp(-std::pow(x, d.Shape));
}

std::vector<CoefficientPoint> CoefficientCurve(const RotorBlade &blade, const Polar &polar,
                                               const OperatingPoint &point,
                                               const std::vector<double> &tipSpeedRatios,
                                               const RotorOptions &options) {
  return CoefficientCurveOf(blade, polar, point, tipSpeedRatios, options);
}

std::vector<CoefficientPoint> CoefficientCurve(const RotorBlade &blade,
                                               const ReynoldsDependentPolar &polar,
                                               const OperatingPoint &point,
                                               const std::vector<double> &tipSpeedRatios,
                                               const RotorOptions &options) {
  return CoefficientCurveOf(blade, polar, point, tipSpeedRatios, options);
}

std::vector<SpeedPoint> SpeedCurve(const RotorBlade &blade, const Polar &polar,
                                   const OperatingPoint &point,
                                   const std::vector<double> &rotorSpeeds,
                                   const RotorOptions &options) {
  return SpeedCurveOf(blade, polar, point, rotorSpeeds, options);
}

std::vector<SpeedPoint> SpeedCurve(const RotorBlade &blade, const ReynoldsDependentPolar &polar,
                                   const OperatingPoint &point,
                                   const std::vector<double> &rotorSpeeds,
                                   const RotorOptions &options) {
  return SpeedCurveOf(blade, polar, point, rotorSpeeds, options);
}

EnergyResult YearlyEnergy(const RotorBlade &blade, const Polar &polar, const OperatingPoint &point,
                          const EnergyInputs &inputs, const RotorOptions &options) {
  return YearlyEnergyOf(blade, polar, point, inputs, options);
}

EnergyResult YearlyEnergy(const RotorBlade &blade, const ReynoldsDependentPolar &polar,
                          const OperatingPoint &point, const EnergyInputs &inputs,
                          const RotorOptions &options) {
  return YearlyEnergyOf(blade, polar, point, inputs, options);
}

} // namespace esintar
