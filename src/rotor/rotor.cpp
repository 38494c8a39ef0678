#include "rotor/rotor.h"

#include "airfoil/own_polar.h"
#include "airfoil/polar_tables.h"
#include "numbers/error.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <numbers>
#include <optional>
#include <string>
#include <tuple>
#include <unordered_map>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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
/// Every root in the windmill region is pinned to this lattice: 2^40 cells
/// over (0, π/2], each 1.4e-12 rad wide. Node n lies at π/2 × n / 2^40.
constexpr int kLatticeBits = 40;
constexpr std::int64_t kLatticeCells = std::int64_t{1} << kLatticeBits;
/// The points of the last roots' searches that a station keeps: their terms
/// narrow the next state's brackets without a new evaluation.
constexpr std::size_t kKeptPoints = 16;
/// The finest cells, in lattice cells, to which a dip of the residual
/// towards zero is halved (2^12 lattice cells, 5.9e-9 rad).
constexpr std::int64_t kFinestDipCells = std::int64_t{1} << 12;
/// A residual this small ends the search at once: the residual is of order 1
/// over the bracket (its terms are at most a few hundred), so the root lies
/// about as close as the tolerance asks, and the bracket need not close
/// around it.
constexpr double kResidualTolerance = 1e-13;

/// The scan whose tests are worked out as bit masks: the usual 64 cells.
constexpr std::size_t kMaskedScanPoints = 65;

#if defined(__SIZEOF_INT128__)
/// A mask of up to 128 bits (GCC's and Clang's 128-bit integer).
__extension__ typedef unsigned __int128 WideMask;

/// Bit counts of a 128-bit mask, not 0.
int LowestBit(WideMask m) {
  const auto low = static_cast<std::uint64_t>(m);
  return low != 0 ? std::countr_zero(low)
                  : 64 + std::countr_zero(static_cast<std::uint64_t>(m >> 64));
}
int HighestBit(WideMask m) {
  const auto high = static_cast<std::uint64_t>(m >> 64);
  return high != 0 ? 127 - std::countl_zero(high)
                   : 63 - std::countl_zero(static_cast<std::uint64_t>(m));
}
int BitCount(WideMask m) {
  return std::popcount(static_cast<std::uint64_t>(m)) +
         std::popcount(static_cast<std::uint64_t>(m >> 64));
}
#endif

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

/// The quantities of one station at one inflow angle. The search needs only
/// the residual; the inductions are formed by Complete, from the same
/// values and in the same order, for the states that become results.
struct StationState {
  double Residual = 0.0;
  /// The residual is AxialTerm − PlaneTerm × V/(Ωr); both terms depend on the
  /// inflow angle and the blade only, not on the wind or the rotor speed.
  double AxialTerm = 0.0;
  double PlaneTerm = 0.0;
  double AxialInduction = 0.0;      ///< set by Complete (or where the axial term needs it)
  double TangentialInduction = 0.0; ///< set by Complete
  double AttackAngle = 0.0;         ///< radians
  LiftAndDrag Coefficients;
  double LossFactor = 1.0;
  double Loading = 0.0;              ///< k = σ′cn / (4F sin²φ)
  double TangentialLoadingCos = 0.0; ///< k′ cos φ
  double SinInflow = 0.0;
  double CosInflow = 0.0;
};

/// The two terms of the residual that do not depend on the speeds.
struct ResidualTerms {
  double Axial = 0.0;
  double Plane = 0.0;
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

/// Coefficients that a polar gave, checked: a polar that gives a non-finite
/// value cannot be analysed.
LiftAndDrag Checked(const LiftAndDrag &p) {
  if (!std::isfinite(p.Lift) || !std::isfinite(p.Drag))
    Fail("Kanat profili verisi sonlu değil (the polar gave a value that is not finite)");
  return p;
}

/// The polar's coefficients, checked.
template <typename P> LiftAndDrag CoefficientsAt(const P &polar, double attackAngle) {
  double degrees = attackAngle / kRadiansPerDegree;
  // An angle of attack beyond a million degrees comes only from an absurd
  // blade angle; the polars are the flat plate's there, which repeats every
  // full turn, and their formulas overflow for the largest angles.
  if (std::fabs(degrees) > 1e6)
    degrees = std::remainder(attackAngle, 2.0 * kPiDouble) / kRadiansPerDegree;
  return Checked(polar(degrees));
}

/// What the residual takes from the loads at an inflow angle in the
/// windmill region or the propeller brake.
struct Loadings {
  double Loading = 0.0;              ///< k = σ′cn / (4F sin²φ)
  double TangentialLoadingCos = 0.0; ///< k′ cos φ
  double AxialInduction = 0.0;       ///< set only where the axial term needs it
  double AxialTerm = 0.0;
  double PlaneTerm = 0.0;
};

/// The residual's axial term sin φ / (1 − a) at an inflow angle of loading
/// k and loss factor F; `axialInduction` is set where the term needs a.
inline double AxialTermAt(const RotorOptions &options, double inflow, double sinPhi, double loading,
                          double loss, double &axialInduction) {
  if (inflow > 0) {
    // Written without the division where momentum theory holds
    // (1 − a = 1 / (1 + k)).
    if (loading <= 2.0 / 3.0 || !options.HighInductionCorrection)
      return sinPhi * (1.0 + loading);
    axialInduction = AxialInductionOf(loading, loss, options.HighInductionCorrection);
    return sinPhi / (1.0 - axialInduction);
  }
  // Propeller brake: the flow through the disc is reversed.
  return sinPhi * (1.0 - loading);
}

/// The loadings at an inflow angle from the polar's coefficients at its
/// angle of attack, the loss factor there and the solidity's share
/// σ′ / (4F sin φ) (as EvaluateWith forms them). A scan that keeps the
/// last two for its points forms its terms without them.
inline Loadings LoadingsFrom(const RotorOptions &options, double inflow, double sinPhi,
                             double cosPhi, double cl, double cd, double loss,
                             double solidityShare) {
  Loadings out;
  // Force coefficients normal to and in the rotor plane.
  const double normal = cl * cosPhi + cd * sinPhi;
  const double tangential = cl * sinPhi - cd * cosPhi;
  const double loading = solidityShare * normal / sinPhi;
  out.Loading = loading;
  // k′ cos φ: the tangential loading without the division by cos φ, so that
  // the residual stays finite at φ = π/2.
  out.TangentialLoadingCos = options.WakeRotation ? solidityShare * tangential : 0.0;
  out.AxialTerm = AxialTermAt(options, inflow, sinPhi, loading, loss, out.AxialInduction);
  out.PlaneTerm = cosPhi - out.TangentialLoadingCos;
  return out;
}

/// The state at an inflow angle from the coefficients, the loss factor and
/// the solidity's share, as LoadingsFrom takes them.
inline StationState StateFrom(const StationSetup &s, const RotorOptions &options, double inflow,
                              double sinPhi, double cosPhi, const LiftAndDrag &coefficients,
                              double loss, double solidityShare) {
  StationState state;
  state.SinInflow = sinPhi;
  state.CosInflow = cosPhi;
  state.AttackAngle = inflow - s.BladeAngle;
  state.Coefficients = coefficients;
  state.LossFactor = loss;
  const Loadings l = LoadingsFrom(options, inflow, sinPhi, cosPhi, coefficients.Lift,
                                  coefficients.Drag, loss, solidityShare);
  state.Loading = l.Loading;
  state.TangentialLoadingCos = l.TangentialLoadingCos;
  state.AxialInduction = l.AxialInduction;
  state.AxialTerm = l.AxialTerm;
  state.PlaneTerm = l.PlaneTerm;
  state.Residual = state.AxialTerm - state.PlaneTerm * s.InverseSpeedRatio;
  return state;
}

/// The loss factor F of a station at |sin φ|: the product of the tip and
/// hub factors in use.
inline double LossFactorAt(const StationSetup &s, double absSin) {
  double loss = 1.0;
  if (s.UseTipLoss)
    loss *= PrandtlFactor(s.TipFactor, absSin);
  if (s.UseHubLoss)
    loss *= PrandtlFactor(s.HubFactor, absSin);
  return loss;
}

/// σ′ / (4F sin φ), shared by both loadings: one division instead of two.
inline double SolidityShareOf(const StationSetup &s, double loss, double sinPhi) {
  return s.Solidity / (4.0 * loss * sinPhi);
}

/// The state at an inflow angle whose sine and cosine are given (they are
/// std::sin and std::cos of it: a scan keeps those of its points).
template <typename P>
StationState EvaluateWith(const StationSetup &s, const P &polar, const RotorOptions &options,
                          double inflow, double sinPhi, double cosPhi) {
  const LiftAndDrag coefficients = CoefficientsAt(polar, inflow - s.BladeAngle);
  // The caller keeps loss > 0: it is smallest at |sin φ| = 1 and checked there.
  const double loss = LossFactorAt(s, std::fabs(sinPhi));
  return StateFrom(s, options, inflow, sinPhi, cosPhi, coefficients, loss,
                   SolidityShareOf(s, loss, sinPhi));
}

template <typename P>
StationState Evaluate(const StationSetup &s, const P &polar, const RotorOptions &options,
                      double inflow) {
  return EvaluateWith(s, polar, options, inflow, std::sin(inflow), std::cos(inflow));
}

/// The inductions of a state at inflow angle `inflow`.
double AxialInductionAt(const StationState &state, const RotorOptions &options, double inflow) {
  const double loading = state.Loading;
  if (inflow > 0)
    return AxialInductionOf(loading, state.LossFactor, options.HighInductionCorrection);
  return loading > 1.0 ? loading / (loading - 1.0) : 0.0;
}

double TangentialInductionAt(const StationState &state, const RotorOptions &options) {
  const double denominator = state.CosInflow - state.TangentialLoadingCos;
  return (options.WakeRotation && denominator != 0.0) ? state.TangentialLoadingCos / denominator
                                                      : 0.0;
}

void Complete(StationState &state, const RotorOptions &options, double inflow) {
  state.AxialInduction = AxialInductionAt(state, options, inflow);
  state.TangentialInduction = TangentialInductionAt(state, options);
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
  s.BladeAngle = blade.BladeAngle[index] + point.Pitch;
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

/// The inflow angle of lattice node `node` (0..2^40), radians; the nodes
/// nearest 0 give way to the margin where the residual is defined.
double LatticeAngle(std::int64_t node) {
  return std::max(kAngleMargin,
                  kHalfPi * (static_cast<double>(node) / static_cast<double>(kLatticeCells)));
}

/// The lattice node nearest an angle, for the search's proposals only.
std::int64_t NearestLatticeNode(double angle) {
  const double position = angle / kHalfPi * static_cast<double>(kLatticeCells);
  if (!(position > 0.0))
    return 0;
  if (!(position < static_cast<double>(kLatticeCells)))
    return kLatticeCells;
  return static_cast<std::int64_t>(position + 0.5);
}

/// The inflow angles of a scan's points and their sines and cosines, the
/// same for every station.
struct ScanAngles {
  std::vector<double> Angle, Sin, Cos;
  explicit ScanAngles(int cells) {
    const std::int64_t step = kLatticeCells / cells;
    for (int k = 0; k <= cells; ++k) {
      const double angle = LatticeAngle(k * step);
      Angle.push_back(angle);
      Sin.push_back(std::sin(angle));
      Cos.push_back(std::cos(angle));
    }
  }
};

/// The scan's angles for `cells` cells: those of the usual scan made once,
/// any other made anew (only tests ask for them).
const ScanAngles &ScanAnglesOf(int cells) {
  static const ScanAngles usual(RootSearch{}.ScanCells);
  if (cells == RootSearch{}.ScanCells)
    return usual;
  thread_local std::unique_ptr<ScanAngles> other;
  if (!other || other->Angle.size() != static_cast<std::size_t>(cells) + 1)
    other = std::make_unique<ScanAngles>(cells);
  return *other;
}

/// W from the blade element's own speeds: V(1 − a) / |sin φ| where sin φ is
/// the larger, else Ωr(1 + a′) / |cos φ|. `axialInduction()` and
/// `tangentialInduction()` give a and a′; only the one W is formed from is
/// asked for.
template <typename A, typename T>
double RelativeSpeedWith(const OperatingPoint &point, const StationSetup &s,
                         const StationState &state, A &&axialInduction, T &&tangentialInduction) {
  const double sinPhi = state.SinInflow, cosPhi = state.CosInflow;
  if (std::fabs(sinPhi) > std::fabs(cosPhi))
    return std::fabs(point.WindSpeed * (1.0 - axialInduction()) / sinPhi);
  return std::fabs(point.RotorSpeed * s.Radius * (1.0 + tangentialInduction()) / cosPhi);
}

/// W of a completed state.
double RelativeSpeedOf(const OperatingPoint &point, const StationSetup &s,
                       const StationState &state) {
  return RelativeSpeedWith(
      point, s, state, [&] { return state.AxialInduction; },
      [&] { return state.TangentialInduction; });
}

/// W of a state before Complete, at inflow angle `inflow`: the same number,
/// working out only the induction that W is formed from.
double RelativeSpeedOfIncomplete(const OperatingPoint &point, const StationSetup &s,
                                 const StationState &state, const RotorOptions &options,
                                 double inflow) {
  return RelativeSpeedWith(
      point, s, state, [&] { return AxialInductionAt(state, options, inflow); },
      [&] { return TangentialInductionAt(state, options); });
}

/// A station's state on its solved inflow angle, as a result.
StationResult SolvedResult(const RotorBlade &blade, const OperatingPoint &point,
                           const StationSetup &s, double phi, StationState state,
                           const RotorOptions &options) {
  Complete(state, options, phi);
  StationResult out;
  out.Status = StationStatus::Solved;
  out.AxialInduction = state.AxialInduction;
  out.TangentialInduction = state.TangentialInduction;
  out.InflowAngle = phi;
  out.AttackAngle = state.AttackAngle;
  out.Lift = state.Coefficients.Lift;
  out.Drag = state.Coefficients.Drag;
  out.LossFactor = state.LossFactor;
  const double sinPhi = state.SinInflow, cosPhi = state.CosInflow;
  out.RelativeSpeed = RelativeSpeedOf(point, s, state);
  out.ReynoldsNumber = out.RelativeSpeed * s.Chord / point.KinematicViscosity;
  const double dynamic = 0.5 * point.AirDensity * out.RelativeSpeed * out.RelativeSpeed * s.Chord;
  const double normal = out.Lift * cosPhi + out.Drag * sinPhi;
  const double inPlane = out.Lift * sinPhi - out.Drag * cosPhi;
  out.ThrustPerLength = blade.BladeCount * normal * dynamic;
  out.TorquePerLength = blade.BladeCount * inPlane * dynamic * s.Radius;
  return out;
}

/// What the search found in the windmill region of one station.
struct WindmillRoots {
  int Stable = 0;          ///< rising crossings found
  double Least = 0.0;      ///< the largest of them, radians: least induction
  StationState LeastState; ///< the state there
  double Most = 0.0;       ///< the smallest of them, radians: most induction
  StationState MostState;  ///< the state there
};

/// The search for the stable roots of one station in (0, π/2]. Its scan and
/// the points it halves dips to are kept: they depend on the blade and the
/// inflow angle only (StationState::AxialTerm and PlaneTerm), so the same
/// search serves every wind and rotor speed of one blade, pitch and polar.
template <typename P> class WindmillSearch {
public:
  WindmillSearch(const StationSetup &setup, const P &polar, const RotorOptions &options)
      : m_setup(setup), m_polar(&polar), m_options(&options) {
    const RootSearch &search = options.Search;
    const int cells = search.ScanCells;
    if (cells < 8 || cells > (1 << 20) || (cells & (cells - 1)) != 0 ||
        search.StepsBeforeBisection < 1)
      Fail("Kök arama ayarları geçersiz (the root search settings are not valid)");
  }

  struct Sample {
    std::int64_t Node = 0; ///< lattice node
    double Residual = 0.0; ///< the residual there
  };
  /// Two samples around a rising crossing, and the one beyond the upper.
  struct Bracket {
    Sample Below, Above;
    std::optional<Sample> Beyond;
  };
  /// The brackets of the stable roots of least and most induction.
  struct Brackets {
    int Stable = 0; ///< rising crossings found
    Bracket Least, Most;
  };

  /// The residual of this search at the bracket's samples, for a bracket
  /// found by a search of another polar; whether it still holds a rising
  /// crossing.
  double ResidualAt(double inverseSpeedRatio, std::int64_t node) {
    m_setup.InverseSpeedRatio = inverseSpeedRatio;
    return Evaluate(m_setup, *m_polar, *m_options, LatticeAngle(node)).Residual;
  }

  bool Revalue(double inverseSpeedRatio, Bracket &bracket) {
    m_setup.InverseSpeedRatio = inverseSpeedRatio;
    const auto value = [&](Sample &s) {
      s.Residual = Evaluate(m_setup, *m_polar, *m_options, LatticeAngle(s.Node)).Residual;
    };
    value(bracket.Below);
    value(bracket.Above);
    if (bracket.Beyond)
      value(*bracket.Beyond);
    return bracket.Below.Residual < 0.0 && !(bracket.Above.Residual < 0.0);
  }

  /// Makes the scan from the states that `stateAt(k, angle, sin, cos)` gives
  /// at its points, which must be those of Evaluate there (Find makes it
  /// with this search's polar where none is made yet).
  template <typename S> void MakeScan(S &&stateAt) {
    const auto count = static_cast<std::size_t>(m_options->Search.ScanCells) + 1;
    m_axial.resize(count);
    m_plane.resize(count);
    const ScanAngles &angles = ScanAnglesOf(m_options->Search.ScanCells);
    double *axial = m_axial.data();
    double *plane = m_plane.data();
    for (std::size_t k = 0; k < count; ++k) {
      const auto state = stateAt(k, angles.Angle[k], angles.Sin[k], angles.Cos[k]);
      axial[k] = state.AxialTerm;
      plane[k] = state.PlaneTerm;
    }
    m_residuals.resize(count);
  }

  /// Makes the scan by `fill(axial, plane)`, which sets the axial and plane
  /// terms at each of its points as Evaluate forms them there.
  template <typename F> void FillScan(F &&fill) {
    const auto count = static_cast<std::size_t>(m_options->Search.ScanCells) + 1;
    m_axial.resize(count);
    m_plane.resize(count);
    fill(m_axial.data(), m_plane.data());
    m_residuals.resize(count);
  }

  /// Forgets the scan and every point worked out, as a new search would
  /// have none, for a polar changed in place (the search keeps a pointer
  /// to it); the buffers stay.
  void Forget() {
    m_axial.clear();
    m_plane.clear();
    m_dips.clear();
    m_lastCell = 0;
    m_keptCount = 0;
    m_keptNext = 0;
  }

  /// The brackets of the stable roots at the inverse local speed ratio V/(Ωr).
  Brackets Find(double inverseSpeedRatio) {
    Brackets found;
    Find(inverseSpeedRatio, found);
    return found;
  }
  /// The same, into `found`.
  void Find(double inverseSpeedRatio, Brackets &found) {
    m_setup.InverseSpeedRatio = inverseSpeedRatio;
    const int cells = m_options->Search.ScanCells;
    const std::int64_t step = kLatticeCells / cells;
    const auto count = static_cast<std::size_t>(cells) + 1;
    if (m_axial.empty())
      MakeScan([&](std::size_t, double angle, double sinPhi, double cosPhi) {
        return EvaluateWith(m_setup, *m_polar, *m_options, angle, sinPhi, cosPhi);
      });
    // One pass over the scan: the residuals from their terms, exactly as
    // Evaluate forms them, the rising crossings and the dips of one sign
    // towards zero. Most points are neither, so the branches are taken
    // rarely and predicted well.
    const double mu = inverseSpeedRatio;
    const double *axial = m_axial.data();
    const double *plane = m_plane.data();
    double *r = m_residuals.data();
    m_samples.clear();
    std::size_t rises = 0, firstRise = 0, lastRise = 0;
#if defined(__SSE2__) && defined(__SIZEOF_INT128__)
    if (count == kMaskedScanPoints) {
      // The usual scan, its tests as bit masks (bit k for point k), two
      // points at a time: the same residuals, crossings and dips as the
      // loop below, without a branch per point.
      using Mask = WideMask;
      // Bits 0 .. 63 gathered in 64-bit words, point 64's sign added after.
      std::uint64_t negativeLow = 0, notAboveWord = 0, notBelowWord = 0;
      const __m128d signBit = _mm_set1_pd(-0.0);
      for (std::size_t k = 0; k + 1 < count; k += 2) {
        const __m128d value = _mm_sub_pd(_mm_loadu_pd(axial + k),
                                         _mm_mul_pd(_mm_loadu_pd(plane + k), _mm_set1_pd(mu)));
        _mm_storeu_pd(r + k, value);
        negativeLow |=
            static_cast<std::uint64_t>(_mm_movemask_pd(_mm_cmplt_pd(value, _mm_setzero_pd()))) << k;
      }
      r[count - 1] = axial[count - 1] - plane[count - 1] * mu;
      const Mask negative = Mask{negativeLow} | (Mask{r[count - 1] < 0.0 ? 1u : 0u} << (count - 1));
      // notAbove bit k: |r[k]| <= |r[k + 1]|; notBelow bit k: |r[k + 1]| <= |r[k]|.
      for (std::size_t k = 0; k + 1 < count; k += 2) {
        const __m128d here = _mm_andnot_pd(signBit, _mm_loadu_pd(r + k));
        const __m128d next = _mm_andnot_pd(signBit, _mm_loadu_pd(r + k + 1));
        notAboveWord |= static_cast<std::uint64_t>(_mm_movemask_pd(_mm_cmple_pd(here, next))) << k;
        notBelowWord |= static_cast<std::uint64_t>(_mm_movemask_pd(_mm_cmple_pd(next, here))) << k;
      }
      const Mask notAbove = notAboveWord, notBelow = notBelowWord;
      const Mask cellBits = (Mask{1} << (count - 1)) - 1; // the cells 0 .. count − 2
      const Mask rising = negative & ~(negative >> 1) & cellBits;
      // A dip at m (1 .. count − 2): |r[m]| <= |r[m − 1]| and <= |r[m + 1]|, one sign.
      const Mask inner = cellBits & ~Mask{1};
      Mask dips = (notBelow << 1) & notAbove & ~(negative ^ (negative << 1)) &
                  ~(negative ^ (negative >> 1)) & inner;
      while (dips != 0) {
        const auto m = static_cast<std::size_t>(LowestBit(dips));
        dips &= dips - 1;
        const auto node = static_cast<std::int64_t>(m) * step;
        ExploreDip({node - step, r[m - 1]}, {node, r[m]}, {node + step, r[m + 1]});
      }
      if (rising != 0) {
        rises = static_cast<std::size_t>(BitCount(rising));
        firstRise = static_cast<std::size_t>(LowestBit(rising));
        lastRise = static_cast<std::size_t>(HighestBit(rising));
      }
      Collect(count, step, rises, firstRise, lastRise, found);
      return;
    }
#endif
    double before = axial[0] - plane[0] * mu; // the point before the last
    double last = axial[1] - plane[1] * mu;
    r[0] = before;
    r[1] = last;
    if (before < 0.0 && !(last < 0.0)) {
      rises = 1;
      firstRise = lastRise = 0;
    }
    for (std::size_t k = 2; k < count; ++k) {
      const double value = axial[k] - plane[k] * mu;
      r[k] = value;
      const bool negative = value < 0.0, lastNegative = last < 0.0;
      if (negative != lastNegative) {
        // A crossing between k − 1 and k; it cannot be the middle of a dip.
        if (lastNegative) {
          if (rises++ == 0)
            firstRise = k - 1;
          lastRise = k - 1;
        }
      } else if ((before < 0.0) == lastNegative && std::fabs(last) <= std::fabs(before) &&
                 std::fabs(last) <= std::fabs(value)) {
        // A dip of one sign towards zero may hide two roots between the
        // scan's points: halve the cells around it until it crosses or
        // clearly does not.
        const auto node = static_cast<std::int64_t>(k - 1) * step;
        ExploreDip({node - step, before}, {node, last}, {node + step, value});
      }
      before = last;
      last = value;
    }
    Collect(count, step, rises, firstRise, lastRise, found);
  }

  /// Sets `found` to the brackets of a scan whose residuals are in m_residuals, with its
  /// rising crossings counted, and the samples of its dips in m_samples.
  void Collect(std::size_t count, std::int64_t step, std::size_t rises, std::size_t firstRise,
               std::size_t lastRise, Brackets &found) {
    const double *r = m_residuals.data();
    if (!m_samples.empty()) {
      // The dips' few samples in order, merged with the scan's, which are.
      // A node found twice has the same residual both times (its terms are
      // kept), so the order among equal nodes does not matter.
      const auto byNode = [](const Sample &x, const Sample &y) { return x.Node < y.Node; };
      std::sort(m_samples.begin(), m_samples.end(), byNode);
      m_merged.clear();
      std::size_t d = 0;
      for (std::size_t k = 0; k < count; ++k) {
        const Sample scan{static_cast<std::int64_t>(k) * step, r[k]};
        for (; d < m_samples.size() && m_samples[d].Node < scan.Node; ++d)
          m_merged.push_back(m_samples[d]);
        m_merged.push_back(scan);
      }
      m_merged.insert(m_merged.end(), m_samples.begin() + static_cast<std::ptrdiff_t>(d),
                      m_samples.end());
      found = Crossings(m_merged.size(), [&](std::size_t k) { return m_merged[k]; });
      return;
    }
    // The scan alone: its rising crossings, each bracket's members set
    // where they lie.
    found.Stable = static_cast<int>(rises);
    if (rises == 0)
      return;
    const auto bracket = [&](std::size_t k, Bracket &b) {
      b.Below.Node = static_cast<std::int64_t>(k) * step;
      b.Below.Residual = r[k];
      b.Above.Node = static_cast<std::int64_t>(k + 1) * step;
      b.Above.Residual = r[k + 1];
      if (k + 2 < count)
        b.Beyond.emplace(Sample{static_cast<std::int64_t>(k + 2) * step, r[k + 2]});
      else
        b.Beyond.reset();
    };
    bracket(lastRise, found.Least);
    bracket(firstRise, found.Most);
  }

  /// The lattice cell of the rising crossing in a bracket, and the end of
  /// it with the smaller residual (the upper one on a tie): the same
  /// whatever the bracket, as long as it holds that one crossing.
  std::pair<double, StationState> Pin(const Bracket &bracket) {
    return PinIn(bracket.Below, bracket.Above, bracket.Beyond);
  }
  /// The lower node of the lattice cell that the last Pin ended in.
  std::int64_t LastCell() const { return m_lastCell; }

  /// The steps that pin one bracket's crossing to its lattice cell, kept
  /// apart from the search so that several stations can take their steps in
  /// turn: each step's evaluation waits for the step before of its own
  /// station only, so the evaluations of different stations overlap.
  class PinWalk {
  public:
    PinWalk(const Sample &below, const Sample &above, const std::optional<Sample> &beyond)
        : m_a{below.Node, LatticeAngle(below.Node), below.Residual}, m_b{above.Node,
                                                                         LatticeAngle(above.Node),
                                                                         above.Residual},
          m_reference(above.Node - below.Node) {
      if (beyond) {
        m_c = {beyond->Node, LatticeAngle(beyond->Node), beyond->Residual};
        m_haveC = true;
      }
    }
    bool Done() const { return m_b.Node - m_a.Node <= 1; }

  private:
    friend class WindmillSearch;
    struct Point {
      std::int64_t Node = 0;
      double Angle = 0.0;
      double Residual = 0.0;
    };
    /// The next node: inverse quadratic interpolation through the three last
    /// points, the secant through two, or a bisection when they were slow.
    std::int64_t Propose(int stepsBeforeBisection) {
      m_bisect = m_slow >= stepsBeforeBisection;
      if (m_bisect)
        return m_a.Node + (m_b.Node - m_a.Node) / 2;
      const double fa = m_a.Residual, fb = m_b.Residual;
      double x;
      if (m_haveC && m_c.Residual != fa && m_c.Residual != fb && fa != fb) {
        const double fc = m_c.Residual;
        x = m_a.Angle * fb * fc / ((fa - fb) * (fa - fc)) +
            m_b.Angle * fa * fc / ((fb - fa) * (fb - fc)) +
            m_c.Angle * fa * fb / ((fc - fa) * (fc - fb));
      } else {
        x = m_a.Angle + (m_b.Angle - m_a.Angle) * (fa / (fa - fb));
      }
      return std::clamp(NearestLatticeNode(x), m_a.Node + 1, m_b.Node - 1);
    }
    /// The slot of the search's pin states for the next evaluation: one that
    /// holds neither end's state.
    int FreeSlot() const {
      const unsigned used =
          (m_aState < 0 ? 0u : 1u << m_aState) | (m_bState < 0 ? 0u : 1u << m_bState);
      return std::countr_one(used);
    }

  public:
    /// The second half of a step: takes the point just evaluated.
    void Take() {
      const int slot = FreeSlot();
      const Point p{m_node, m_angle, m_residual};
      if (p.Residual < 0.0) {
        m_c = m_a;
        m_a = p;
        m_aState = slot;
      } else {
        m_c = m_b;
        m_b = p;
        m_bState = slot;
      }
      m_haveC = true;
      if (m_bisect || m_b.Node - m_a.Node <= m_reference / 2) {
        m_reference = m_b.Node - m_a.Node;
        m_slow = 0;
      } else {
        ++m_slow;
      }
    }

  private:
    Point m_a, m_b, m_c;
    std::int64_t m_node = 0; ///< the point evaluated and not yet taken
    double m_angle = 0.0;
    double m_residual = 0.0;
    bool m_haveC = false;
    bool m_bisect = false;
    std::int64_t m_reference = 0;
    int m_slow = 0;
    /// The slots of the search's pin states that hold the ends' states where
    /// this walk evaluated them (−1: not).
    int m_aState = -1, m_bState = -1;
  };

  /// The walk that pins a bracket's crossing after narrowing the bracket
  /// with the kept points. A bracket that holds one crossing still holds it,
  /// so the cell pinned is the same; only where the scan missed further
  /// crossings in one cell (see RootSearch) may the narrowed bracket hold
  /// another of them.
  PinWalk NarrowedWalk(const Bracket &bracket) const {
    Sample below = bracket.Below, above = bracket.Above;
    std::optional<Sample> beyond = bracket.Beyond;
    for (std::size_t k = 0; k < m_keptCount; ++k) {
      const KeptPoint &p = m_kept[k];
      if (p.Node <= below.Node || p.Node >= above.Node)
        continue;
      const Sample sample{p.Node, ResidualOf(p.Terms)};
      if (sample.Residual < 0.0) {
        beyond = below;
        below = sample;
      } else {
        beyond = above;
        above = sample;
      }
    }
    return PinWalk(below, above, beyond);
  }
  /// One step of a walk of this search's station.
  void Step(PinWalk &walk) {
    EvaluateNext(walk);
    walk.Take();
  }
  /// The first half of a step: the walk's next point evaluated, not yet
  /// taken. Nothing here waits for the residual, so that the next station's
  /// step can start before it is known.
  void EvaluateNext(PinWalk &walk) {
    walk.m_node = walk.Propose(m_options->Search.StepsBeforeBisection);
    walk.m_angle = LatticeAngle(walk.m_node);
    StationState &state = m_pinStates[static_cast<std::size_t>(walk.FreeSlot())];
    state = Evaluate(m_setup, *m_polar, *m_options, walk.m_angle);
    walk.m_residual = state.Residual;
    Keep(walk.m_node, state);
  }
  /// The end of a finished walk's cell with the smaller residual (the upper
  /// one on a tie) and its state.
  std::pair<double, StationState> Finish(const PinWalk &walk) {
    m_lastCell = walk.m_a.Node;
    const bool lower = std::fabs(walk.m_a.Residual) < std::fabs(walk.m_b.Residual);
    const auto &best = lower ? walk.m_a : walk.m_b;
    const int slot = lower ? walk.m_aState : walk.m_bState;
    if (slot >= 0)
      return {best.Angle, m_pinStates[static_cast<std::size_t>(slot)]};
    return {best.Angle, Evaluate(m_setup, *m_polar, *m_options, best.Angle)};
  }

private:
  /// The brackets from `count` samples in increasing order of angle,
  /// `sample(k)` the k-th.
  template <typename S> static Brackets Crossings(std::size_t count, S &&sample) {
    Brackets found;
    std::size_t highest = 0, lowest = 0;
    for (std::size_t k = 0; k + 1 < count; ++k)
      if (sample(k).Residual < 0.0 && !(sample(k + 1).Residual < 0.0)) {
        if (found.Stable++ == 0)
          lowest = k;
        highest = k;
      }
    if (found.Stable == 0)
      return found;
    // The sample beyond the bracket's upper end, where there is one, starts
    // the interpolation with three points.
    const auto bracket = [&](std::size_t k) {
      Bracket b{sample(k), sample(k + 1), std::nullopt};
      if (k + 2 < count)
        b.Beyond = sample(k + 2);
      return b;
    };
    found.Least = bracket(highest);
    found.Most = bracket(lowest);
    return found;
  }

  /// A point whose terms were worked out by a root's search.
  struct KeptPoint {
    std::int64_t Node = 0;
    ResidualTerms Terms;
  };
  void Keep(std::int64_t node, const StationState &state) {
    m_kept[m_keptNext] = {node, TermsOf(state)};
    m_keptNext = (m_keptNext + 1) % m_kept.size();
    m_keptCount = std::min(m_keptCount + 1, m_kept.size());
  }

  static ResidualTerms TermsOf(const StationState &state) {
    return {state.AxialTerm, state.PlaneTerm};
  }
  /// The residual from its two terms, exactly as Evaluate forms it.
  double ResidualOf(const ResidualTerms &terms) const {
    return terms.Axial - terms.Plane * m_setup.InverseSpeedRatio;
  }
  static bool Negative(const Sample &s) { return s.Residual < 0.0; }

  double ResidualAtDipNode(std::int64_t node) {
    auto found = m_dips.find(node);
    if (found == m_dips.end())
      found =
          m_dips.emplace(node, TermsOf(Evaluate(m_setup, *m_polar, *m_options, LatticeAngle(node))))
              .first;
    return ResidualOf(found->second);
  }

  /// Halves the two cells around m, the point nearest zero of three of one
  /// sign, while the dip may reach zero: while the line through one cell,
  /// carried on across the other, would cross zero there. (The polar's
  /// kinks make the residual's dips sharper than a parabola through three
  /// points says.)
  void ExploreDip(Sample l, Sample m, Sample h) {
    while ((m.Node - l.Node) / 2 >= kFinestDipCells && (h.Node - m.Node) / 2 >= kFinestDipCells) {
      const double leftWidth = static_cast<double>(m.Node - l.Node);
      const double rightWidth = static_cast<double>(h.Node - m.Node);
      const double fall = std::fabs(m.Residual - l.Residual) / leftWidth * rightWidth;
      const double rise = std::fabs(h.Residual - m.Residual) / rightWidth * leftWidth;
      if (std::fabs(m.Residual) > std::max(fall, rise))
        return;
      const Sample ml{l.Node + (m.Node - l.Node) / 2, 0.0};
      const Sample mh{m.Node + (h.Node - m.Node) / 2, 0.0};
      const Sample left{ml.Node, ResidualAtDipNode(ml.Node)};
      const Sample right{mh.Node, ResidualAtDipNode(mh.Node)};
      m_samples.push_back(left);
      m_samples.push_back(right);
      if (Negative(left) != Negative(m) || Negative(right) != Negative(m))
        return;
      if (std::fabs(left.Residual) < std::fabs(m.Residual) &&
          std::fabs(left.Residual) <= std::fabs(right.Residual)) {
        h = m;
        m = left;
      } else if (std::fabs(right.Residual) < std::fabs(m.Residual)) {
        l = m;
        m = right;
      } else {
        l = left;
        h = right;
      }
    }
  }

  std::pair<double, StationState> PinIn(const Sample &below, const Sample &above,
                                        const std::optional<Sample> &beyond) {
    PinWalk walk(below, above, beyond);
    while (!walk.Done())
      Step(walk);
    return Finish(walk);
  }

  StationSetup m_setup;
  const P *m_polar;
  const RotorOptions *m_options;
  std::vector<double> m_axial;     ///< AxialTerm at each scan point
  std::vector<double> m_plane;     ///< PlaneTerm at each scan point
  std::vector<double> m_residuals; ///< the residuals of the state being solved
  std::unordered_map<std::int64_t, ResidualTerms> m_dips;
  std::int64_t m_lastCell = 0;                 ///< the lower node of the cell the last pin ended in
  std::array<KeptPoint, kKeptPoints> m_kept{}; ///< a ring of the last points evaluated
  /// The states of the points a walk evaluated, for one walk at a time.
  std::array<StationState, 3> m_pinStates;
  std::size_t m_keptCount = 0, m_keptNext = 0;
  std::vector<Sample> m_samples; ///< the samples of the dips of the state being solved
  std::vector<Sample> m_merged;  ///< those and the scan's, in order
};

/// Ning's other brackets, for a station without a stable root in the
/// windmill region: the propeller brake, then the region where the swirl
/// reverses.
template <typename P>
std::optional<std::pair<double, StationState>>
OtherRegionRoot(const StationSetup &s, const P &polar, const RotorOptions &options) {
  std::array<std::pair<double, StationState>, 4> recent{};
  std::size_t next = 0;
  const auto residual = [&](double phi) {
    const StationState state = Evaluate(s, polar, options, phi);
    recent[next++ % recent.size()] = {phi, state};
    return state.Residual;
  };
  const auto differ = [](double a, double b) { return a == 0.0 || b == 0.0 || (a > 0) != (b > 0); };
  const std::array<std::array<double, 2>, 2> brackets{
      {{-kPiDouble / 4, -kAngleMargin}, {kHalfPi, kPiDouble - kAngleMargin}}};
  for (const auto &bracket : brackets) {
    const double fa = residual(bracket[0]);
    const double fb = residual(bracket[1]);
    if (differ(fa, fb)) {
      const double phi = BrentRoot(residual, bracket[0], bracket[1], fa, fb);
      for (const auto &[angle, state] : recent)
        if (angle == phi)
          return std::pair{phi, state};
      return std::pair{phi, Evaluate(s, polar, options, phi)};
    }
  }
  return std::nullopt;
}

/// One station on both branches.
struct StationPair {
  StationResult Least; ///< the rule's state: least induction
  StationResult Most;  ///< the slowing-down branch's state: most induction
};

/// A station that carries no load at any inflow angle (outside the span, or
/// where its loss factor is 0 everywhere), else nothing. `keptLoss` keeps
/// the station's least loss factor (NaN until it is known): it depends on
/// the blade and the options only.
template <typename P>
std::optional<StationPair> UnloadedStation(const RotorBlade &blade, const P &polar,
                                           const OperatingPoint &point, std::size_t index,
                                           const StationSetup &s, double &keptLoss) {
  StationPair pair;
  if (!InSpan(blade, index)) {
    if (s.Radius <= 0.0)
      pair.Least.Status = StationStatus::OutsideSpan;
    else
      pair.Least = Unloaded(s, polar, point, StationStatus::OutsideSpan);
    pair.Most = pair.Least;
    return pair;
  }
  // The loss factor is smallest at |sin φ| = 1; where it is 0 there (at the
  // tip or the hub) the annulus carries no load at any angle.
  if (std::isnan(keptLoss)) {
    double leastLoss = 1.0;
    if (s.UseTipLoss)
      leastLoss *= PrandtlFactor(s.TipFactor, 1.0);
    if (s.UseHubLoss)
      leastLoss *= PrandtlFactor(s.HubFactor, 1.0);
    keptLoss = leastLoss;
  }
  if (!(keptLoss > 0.0)) {
    pair.Least = pair.Most = Unloaded(s, polar, point, StationStatus::NoLoad);
    return pair;
  }
  return std::nullopt;
}

/// A loaded station on both branches from the stable roots of its windmill
/// region; without one, a root of Ning's other brackets or none.
template <typename P>
StationPair LoadedStation(const RotorBlade &blade, const P &polar, const OperatingPoint &point,
                          const RotorOptions &options, const StationSetup &s,
                          const WindmillRoots &roots) {
  StationPair pair;
  if (roots.Stable > 0) {
    pair.Least = SolvedResult(blade, point, s, roots.Least, roots.LeastState, options);
    pair.Most = roots.Stable > 1
                    ? SolvedResult(blade, point, s, roots.Most, roots.MostState, options)
                    : pair.Least;
    pair.Least.SeveralSolutions = pair.Most.SeveralSolutions = roots.Stable > 1;
    return pair;
  }
  if (const auto other = OtherRegionRoot(s, polar, options))
    pair.Least = SolvedResult(blade, point, s, other->first, other->second, options);
  else
    pair.Least = Unloaded(s, polar, point, StationStatus::NoSolution);
  pair.Most = pair.Least;
  return pair;
}

/// One station on both branches; `windmill(setup)` gives the stable roots
/// of the windmill region. `keptLoss` as for UnloadedStation.
template <typename P, typename W>
StationPair SolveStationWith(const RotorBlade &blade, const P &polar, const OperatingPoint &point,
                             const RotorOptions &options, std::size_t index, double &keptLoss,
                             W &&windmill) {
  const StationSetup s = SetupOf(blade, point, options, index);
  if (auto unloaded = UnloadedStation(blade, polar, point, index, s, keptLoss))
    return *unloaded;
  return LoadedStation(blade, polar, point, options, s, windmill(s));
}

/// The stations of one blade, polar and options, each with its search kept
/// from one operating point to the next while the pitch stays. A state is
/// solved in phases: every station's scan, then the roots of least
/// induction of all stations, then those of most induction, then the
/// results. Each station's steps are exactly those it would take alone; the
/// stations take them in turn, so that their evaluations, which do not
/// depend on each other, overlap.
template <typename P> class BladeSearch {
public:
  BladeSearch(const RotorBlade &blade, const P &polar, const RotorOptions &options)
      : m_blade(blade), m_polar(polar), m_options(options) {}

  /// Both branches of every station at `point`, kept until the next call.
  std::vector<StationPair> &Solve(const OperatingPoint &point) {
    const std::size_t n = m_blade.Radius.size();
    if (m_searches.size() != n || point.Pitch != m_pitch) {
      m_searches.clear();
      m_searches.resize(n);
      m_pitch = point.Pitch;
      m_leastLoss.assign(n, std::numeric_limits<double>::quiet_NaN());
    }
    std::vector<StationPair> &pairs = m_pairs;
    pairs.resize(n);
    std::size_t loaded = 0;
    for (std::size_t i = 0; i < n; ++i) {
      const StationSetup s = SetupOf(m_blade, point, m_options, i);
      if (auto unloaded = UnloadedStation(m_blade, m_polar, point, i, s, m_leastLoss[i])) {
        pairs[i] = std::move(*unloaded);
        continue;
      }
      std::optional<Search> &search = m_searches[i];
      if (!search)
        search.emplace(s, m_polar, m_options);
      if (m_stations.size() == loaded)
        m_stations.emplace_back();
      Loaded &station = m_stations[loaded++];
      station.Index = i;
      station.Setup = s;
      search->Find(s.InverseSpeedRatio, station.Found);
      station.Roots.Stable = 0;
    }
    // The roots of least induction, then those of most induction: a
    // station's second pin narrows its bracket with the points of its first,
    // as it would alone.
    for (const bool most : {false, true}) {
      m_walks.clear();
      m_active.clear();
      for (std::size_t k = 0; k < loaded; ++k) {
        const Loaded &station = m_stations[k];
        if (station.Found.Stable > (most ? 1 : 0)) {
          m_walks.push_back(
              {k, (*m_searches[station.Index])
                      .NarrowedWalk(most ? station.Found.Most : station.Found.Least)});
          if (!m_walks.back().Steps.Done())
            m_active.push_back(m_walks.size() - 1);
        }
      }
      // Each round evaluates one point of every walk, then takes them: the
      // evaluations have no branch on each other's residuals between them.
      std::size_t active = m_active.size();
      while (active > 0) {
        for (std::size_t w = 0; w < active; ++w) {
          Walk &walk = m_walks[m_active[w]];
          (*m_searches[m_stations[walk.Station].Index]).EvaluateNext(walk.Steps);
        }
        for (std::size_t w = 0; w < active;) {
          PinWalk &steps = m_walks[m_active[w]].Steps;
          steps.Take();
          if (steps.Done())
            m_active[w] = m_active[--active];
          else
            ++w;
        }
      }
      for (const Walk &walk : m_walks) {
        Loaded &station = m_stations[walk.Station];
        WindmillRoots &roots = station.Roots;
        const auto pinned = (*m_searches[station.Index]).Finish(walk.Steps);
        if (most) {
          std::tie(roots.Most, roots.MostState) = pinned;
        } else {
          roots.Stable = station.Found.Stable;
          std::tie(roots.Least, roots.LeastState) = pinned;
          std::tie(roots.Most, roots.MostState) = pinned;
        }
      }
    }
    for (std::size_t k = 0; k < loaded; ++k) {
      const Loaded &station = m_stations[k];
      pairs[station.Index] =
          LoadedStation(m_blade, m_polar, point, m_options, station.Setup, station.Roots);
    }
    return pairs;
  }

private:
  using Search = WindmillSearch<P>;
  /// A station that carries load, its brackets and its roots.
  struct Loaded {
    std::size_t Index = 0;
    StationSetup Setup;
    typename Search::Brackets Found;
    WindmillRoots Roots;
  };
  /// The walk of one pin, of the station m_stations[Station].
  using PinWalk = typename Search::PinWalk;
  struct Walk {
    std::size_t Station = 0;
    PinWalk Steps;
  };

  const RotorBlade &m_blade;
  const P &m_polar;
  const RotorOptions &m_options;
  double m_pitch = 0.0;
  std::vector<std::optional<Search>> m_searches;
  std::vector<double> m_leastLoss;   ///< each station's least loss factor, NaN until known
  std::vector<StationPair> m_pairs;  ///< the stations of the state being solved
  std::vector<Loaded> m_stations;    ///< its loaded stations
  std::vector<Walk> m_walks;         ///< the pins of the state being solved
  std::vector<std::size_t> m_active; ///< the walks not yet done
};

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

/// Throws the overflow error unless the totals and the `count` stations
/// (`station(i)` the i-th) are finite.
template <typename S>
void CheckResultFinite(const RotorTotals &result, std::size_t count, S &&station) {
  const auto finite = [](double v) { return std::isfinite(v); };
  bool ok = finite(result.Power) && finite(result.Thrust) && finite(result.Torque) &&
            finite(result.PowerCoefficient) && finite(result.ThrustCoefficient) &&
            finite(result.TorqueCoefficient);
  for (std::size_t i = 0; i < count; ++i) {
    const StationResult &s = station(i);
    ok = ok && finite(s.AxialInduction) && finite(s.TangentialInduction) && finite(s.InflowAngle) &&
         finite(s.AttackAngle) && finite(s.RelativeSpeed) && finite(s.ReynoldsNumber) &&
         finite(s.ThrustPerLength) && finite(s.TorquePerLength);
  }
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
  blade.BladeAngle.reserve(kStations);
  for (int k = 1; k <= kStations; ++k) {
    const auto i = static_cast<std::size_t>(k);
    blade.Radius.push_back(design.StationRadius[i]);
    blade.Chord.push_back(design.Chord[i]);
    blade.BladeAngle.push_back(BladeAngleFromRotorPlane(design.Twist[i]));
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
  if (blade.Chord.size() != n || blade.BladeAngle.size() != n)
    Fail("Kanat istasyonlarının sayıları tutmuyor (station arrays differ in length)");
  for (std::size_t i = 0; i < n; ++i) {
    // The station's number as text only for an error: the check runs for
    // every state of a curve.
    const auto station = [i] { return std::to_string(StationNumber(i)); };
    if (!std::isfinite(blade.Radius[i]) || !std::isfinite(blade.Chord[i]) ||
        !std::isfinite(blade.BladeAngle[i]))
      Fail("İstasyon " + station() + " sonlu olmayan bir değer taşıyor (station " + station() +
           " holds a value that is not finite)");
    if (blade.Chord[i] < 0.0)
      Fail("İstasyon " + station() + " kanat genişliği negatif (station " + station() +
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
  return inflow - (blade.BladeAngle[index] + point.Pitch);
}

double InflowResidual(const RotorBlade &blade, const Polar &polar, const OperatingPoint &point,
                      const RotorOptions &options, std::size_t index, double inflowAngle) {
  return Evaluate(SetupOf(blade, point, options, index), polar, options, inflowAngle).Residual;
}

namespace {

/// A Reynolds-dependent polar held at one Reynolds number. An own airfoil's
/// polars (SharedReynoldsPolars) are asked through the blend of that number,
/// worked out once: the same coefficients without a logarithm per call.
struct FixedReynoldsPolar {
  FixedReynoldsPolar(const ReynoldsDependentPolar &polar, double reynolds)
      : Polar(&polar), Reynolds(reynolds) {
    if (const auto *shared = polar.target<SharedReynoldsPolars>()) {
      Own = shared->Polars.get();
      Blend = Own->BlendAt(reynolds);
    }
  }
  /// The same polar held at another Reynolds number.
  FixedReynoldsPolar(const FixedReynoldsPolar &like, double reynolds)
      : Polar(like.Polar), Reynolds(reynolds), Own(like.Own) {
    if (Own)
      Blend = Own->BlendAt(reynolds);
  }
  LiftAndDrag operator()(double attackDegrees) const {
    return Own ? Own->At(attackDegrees, Blend) : (*Polar)(attackDegrees, Reynolds);
  }
  /// Whether an own airfoil's blend here lies between two polars, the
  /// same two as `other`'s.
  bool SharesPolarsWith(const FixedReynoldsPolar &other) const {
    return Own && Own == other.Own && Blend.Between && other.Blend.Between &&
           Blend.Below == other.Blend.Below && Blend.Above == other.Blend.Above;
  }

  const ReynoldsDependentPolar *Polar;
  double Reynolds;
  const ReynoldsPolars *Own = nullptr;
  ReynoldsPolars::Blend Blend;
};

/// The rotor's totals from its solved stations, `station(i)` the i-th and
/// `weights` the blade's TrapezoidWeights.
template <typename S>
void Integrate(const RotorBlade &blade, const OperatingPoint &point,
               const std::vector<double> &weights, RotorTotals &result, S &&station) {
  for (std::size_t i = 0; i < weights.size(); ++i) {
    result.Thrust += weights[i] * station(i).ThrustPerLength;
    result.Torque += weights[i] * station(i).TorquePerLength;
  }
  result.Power = result.Torque * point.RotorSpeed;
  const double v = point.WindSpeed, radius = blade.TipRadius;
  const double dynamicForce = 0.5 * point.AirDensity * kPiDouble * radius * radius * v * v;
  result.PowerCoefficient = result.Power / (dynamicForce * v);
  result.ThrustCoefficient = result.Thrust / dynamicForce;
  result.TorqueCoefficient = result.Torque / (dynamicForce * radius);
  CheckResultFinite(result, weights.size(), station);
}
void Integrate(const RotorBlade &blade, const OperatingPoint &point,
               const std::vector<double> &weights, RotorBranch &result) {
  Integrate(blade, point, weights, result,
            [&](std::size_t i) -> const StationResult & { return result.Stations[i]; });
}

/// The totals of a rotor state on both branches: all that the curves and
/// the yearly energy show of it.
struct StateTotals : RotorTotals {
  RotorTotals SlowingDown;
  bool SeveralSolutions = false;
};

/// Relative agreement of the Reynolds number of a station's coefficients
/// and of its solved W that ends the passes.
constexpr double kReynoldsTolerance = 1e-10;

/// A scan of one station kept for a Reynolds-dependent polar: made at one
/// Reynolds number, it finds the brackets of the roots at nearby Reynolds
/// numbers, where each bracket is checked and pinned with the polar at the
/// solution's own Reynolds number. The pinned root depends only on that
/// bracket holding its crossing, not on where the scan was made.
struct ReynoldsScan {
  /// The station's least loss factor, NaN until known (see SolveStationWith).
  double LeastLoss = std::numeric_limits<double>::quiet_NaN();
  /// How far the root moved, in lattice nodes per unit of ln Re, between the
  /// station's last two passes: only where the next pass looks first.
  double Slope = std::numeric_limits<double>::quiet_NaN();
  std::unique_ptr<FixedReynoldsPolar> Polar;
  std::optional<WindmillSearch<FixedReynoldsPolar>> Search;
  double Pitch = 0.0;
  bool Stale = false; ///< the scan belongs to another state: the next pass scans afresh
  /// With an own airfoil, what each of its polars gives at the scan's
  /// points (filled at first need): the loading and the residual's two
  /// terms there. A station's angles of attack, loss factors and
  /// solidity's shares at the scan's points depend on the blade, the pitch
  /// and the options only, not on the Reynolds number or the state, so a
  /// new scan at another Reynolds number is formed from these without
  /// asking the polars again (MakeScanOfPolars).
  /// The loading k (linear in the coefficients) and the residual's two terms
  /// at the scan's points, per polar one point after the other; the plane
  /// term is linear in the coefficients, and so is the axial term where
  /// PolarLinear is set: momentum theory's sin φ (1 + k), not Buhl's
  /// correction.
  std::vector<double> PolarLoading, PolarAxial, PolarPlane;
  std::vector<char> PolarLinear;
  std::vector<bool> PolarKnown;
  /// What the kept values were worked out for.
  StationSetup ValuesSetup;
  bool ValuesWakeRotation = false;
  bool ValuesHighInduction = false;
  bool ValuesKept = false;
  bool ValuesUsable = false; ///< no scan angle of attack is a remainder of full turns
  /// The scan's angles of attack in degrees, and the loss factor and the
  /// solidity's share σ′ / (4F sin φ) at each scan point.
  std::vector<double> Degrees, ScanLoss, ScanShare;
  /// For the two polars a scan last blended (PairBelow, PairAbove): the
  /// upper one's terms less the lower one's at each point, and the points
  /// whose terms are not the lower one's plus the weight times these (beyond
  /// ±90°, or Buhl's correction at either polar).
  bool PairKnown = false;
  std::size_t PairBelow = 0, PairAbove = 0;
  std::vector<double> PairAxial, PairPlane;
  std::vector<std::size_t> PairApart;
};

/// With an own airfoil, makes the scan of `search` (a search with `held`)
/// from the polars' values kept in `scan`, at `held`'s Reynolds number.
/// Otherwise the search makes its scan itself when first asked.
///
/// Between two polars the coefficients are linear in the blend's weight,
/// and so are the loading and the plane term, and the axial term where
/// momentum theory gives it at both polars: the terms are the two polars'
/// blended (the axial term, where Buhl's correction holds at either, from
/// the blended loading), equal to Evaluate's but for rounding. The scan
/// only tells where the residual changes sign and where it dips towards
/// zero; each root is pinned, and each result formed, by Evaluate.
void MakeScanOfPolars(WindmillSearch<FixedReynoldsPolar> &search, const StationSetup &s,
                      const FixedReynoldsPolar &held, const RotorOptions &options,
                      ReynoldsScan &scan) {
  if (!held.Own)
    return;
  const ReynoldsPolars &own = *held.Own;
  const ScanAngles &angles = ScanAnglesOf(options.Search.ScanCells);
  const std::size_t count = angles.Angle.size();
  const StationSetup &kept = scan.ValuesSetup;
  if (!scan.ValuesKept || scan.Degrees.size() != count || scan.PolarKnown.size() != own.Count() ||
      kept.BladeAngle != s.BladeAngle || kept.Solidity != s.Solidity ||
      kept.TipFactor != s.TipFactor || kept.HubFactor != s.HubFactor ||
      kept.UseTipLoss != s.UseTipLoss || kept.UseHubLoss != s.UseHubLoss ||
      scan.ValuesWakeRotation != options.WakeRotation ||
      scan.ValuesHighInduction != options.HighInductionCorrection) {
    scan.ValuesKept = true;
    scan.ValuesSetup = s;
    scan.ValuesWakeRotation = options.WakeRotation;
    scan.ValuesHighInduction = options.HighInductionCorrection;
    scan.PolarKnown.assign(own.Count(), false);
    scan.PolarLoading.assign(own.Count() * count, 0.0);
    scan.PolarAxial.assign(own.Count() * count, 0.0);
    scan.PolarPlane.assign(own.Count() * count, 0.0);
    scan.PolarLinear.assign(own.Count() * count, 0);
    scan.PairKnown = false;
    scan.Degrees.resize(count);
    scan.ScanLoss.resize(count);
    scan.ScanShare.resize(count);
    // An absurd blade angle turns the angles of attack into remainders of
    // full turns (CoefficientsAt): such a station asks the polar itself.
    scan.ValuesUsable = true;
    for (std::size_t k = 0; k < count; ++k) {
      // The angle of attack in degrees as CoefficientsAt forms it.
      scan.Degrees[k] = (angles.Angle[k] - s.BladeAngle) / kRadiansPerDegree;
      scan.ValuesUsable = scan.ValuesUsable && std::fabs(scan.Degrees[k]) <= 1e6;
      const double loss = LossFactorAt(s, std::fabs(angles.Sin[k]));
      scan.ScanLoss[k] = loss;
      scan.ScanShare[k] = SolidityShareOf(s, loss, angles.Sin[k]);
    }
  }
  if (!scan.ValuesUsable)
    return;
  const double *degrees = scan.Degrees.data();
  const double *loss = scan.ScanLoss.data();
  const double *share = scan.ScanShare.data();
  const auto loadings = [&](std::size_t k, const LiftAndDrag &c) {
    return LoadingsFrom(options, angles.Angle[k], angles.Sin[k], angles.Cos[k], c.Lift, c.Drag,
                        loss[k], share[k]);
  };
  const ReynoldsPolars::Blend &blend = held.Blend;
  for (const std::size_t polar : {blend.Below, blend.Above}) {
    if (scan.PolarKnown[polar])
      continue;
    for (std::size_t k = 0; k < count; ++k) {
      // Beyond ±90° every Reynolds number reads the flat plate: kept as it is.
      const Loadings l = loadings(k, ReynoldsPolars::BeyondCurves(degrees[k])
                                         ? ReynoldsPolars::FlatPlateAt(degrees[k])
                                         : own.PolarAt(polar, degrees[k]));
      const std::size_t at = polar * count + k;
      scan.PolarLoading[at] = l.Loading;
      scan.PolarAxial[at] = l.AxialTerm;
      scan.PolarPlane[at] = l.PlaneTerm;
      scan.PolarLinear[at] = l.Loading <= 2.0 / 3.0 || !options.HighInductionCorrection;
    }
    scan.PolarKnown[polar] = true;
  }
  const std::size_t below = blend.Below * count, above = blend.Above * count;
  const double *belowAxial = scan.PolarAxial.data() + below;
  const double *belowPlane = scan.PolarPlane.data() + below;
  if (blend.Between &&
      !(scan.PairKnown && scan.PairBelow == blend.Below && scan.PairAbove == blend.Above)) {
    scan.PairKnown = true;
    scan.PairBelow = blend.Below;
    scan.PairAbove = blend.Above;
    scan.PairAxial.resize(count);
    scan.PairPlane.resize(count);
    scan.PairApart.clear();
    for (std::size_t k = 0; k < count; ++k) {
      scan.PairAxial[k] = scan.PolarAxial[above + k] - belowAxial[k];
      scan.PairPlane[k] = scan.PolarPlane[above + k] - belowPlane[k];
      if (ReynoldsPolars::BeyondCurves(degrees[k]) ||
          !(scan.PolarLinear[below + k] && scan.PolarLinear[above + k]))
        scan.PairApart.push_back(k);
    }
  }
  search.FillScan([&](double *axial, double *plane) {
    // One polar's coefficients (outside the polars' Reynolds numbers): its
    // terms as they are.
    if (!blend.Between) {
      std::copy(belowAxial, belowAxial + count, axial);
      std::copy(belowPlane, belowPlane + count, plane);
      return;
    }
    const double w = blend.Weight;
    const double *pairAxial = scan.PairAxial.data();
    const double *pairPlane = scan.PairPlane.data();
    for (std::size_t k = 0; k < count; ++k) {
      axial[k] = belowAxial[k] + w * pairAxial[k];
      plane[k] = belowPlane[k] + w * pairPlane[k];
    }
    for (const std::size_t k : scan.PairApart) {
      if (ReynoldsPolars::BeyondCurves(degrees[k])) {
        // Beyond ±90°: the flat plate's terms, the same at both polars.
        axial[k] = belowAxial[k];
        plane[k] = belowPlane[k];
        continue;
      }
      // Buhl's correction at one of the polars: the axial term from the
      // blended loading.
      const double b = scan.PolarLoading[below + k], a = scan.PolarLoading[above + k];
      double induction = 0.0;
      axial[k] =
          AxialTermAt(options, angles.Angle[k], angles.Sin[k], b + w * (a - b), loss[k], induction);
    }
  });
}

/// The largest share by which the Reynolds number of a station's passes
/// may differ from the one its scan of the state was made at.
constexpr double kScanReynoldsShare = 1.25;

/// Where the last pass of one branch found its root: the next pass, at a
/// Reynolds number that moved little, looks near it first.
struct PassHint {
  std::int64_t Node = 0;  ///< the root's lattice node
  std::int64_t Width = 0; ///< half the width to look in, lattice cells
  std::int64_t Low = 0;   ///< the bracket that held the crossing
  std::int64_t High = 0;
  int Stable = 0;           ///< rising crossings the scan found
  double LogReynolds = 0.0; ///< ln of the Reynolds number of that pass
  bool HasPrevious = false; ///< a pass before it found a root too:
  std::int64_t PreviousNode = 0;
  double PreviousLogReynolds = 0.0;
};

/// The stable root of one branch (`most`: the slowing-down one) of a station
/// at `held`'s Reynolds number, set as both roots of the answer. The bracket
/// comes from near the last pass's root where `hint` has one, else from
/// `scan` (made again when too far off); `hint` is set for the next pass.
WindmillRoots ReynoldsWindmillRoots(const StationSetup &s, const FixedReynoldsPolar &held,
                                    const RotorOptions &options, double pitch, bool most,
                                    ReynoldsScan &scan, std::optional<PassHint> &hint,
                                    std::optional<double> guess) {
  using Search = WindmillSearch<FixedReynoldsPolar>;
  WindmillRoots roots;
  Search here(s, held, options);
  const double mu = s.InverseSpeedRatio;
  const double logReynolds = std::log(held.Reynolds);

  // First the crossing's cell near where it is expected, in the bracket that
  // held it in the last pass. Which bracket the answer is taken from, and so
  // how many stable roots it counts, is decided below as before; where that
  // bracket holds this cell, it is the answer and is not pinned again.
  struct Pinned {
    double Angle = 0.0;
    StationState State;
    std::int64_t Cell = 0; ///< the lower node of the cell
  };
  std::optional<Pinned> fast;
  if (hint) {
    // Where the root moves to with ln Re: from the last two passes, else as
    // it moved in this station's last passes. Look there in a bracket an
    // eighth of the move wide, widened eightfold towards the side the
    // residual's sign points to.
    double slope = scan.Slope;
    if (hint->HasPrevious && hint->LogReynolds != hint->PreviousLogReynolds)
      slope = static_cast<double>(hint->Node - hint->PreviousNode) /
              (hint->LogReynolds - hint->PreviousLogReynolds);
    double predicted = static_cast<double>(hint->Node);
    const double move = slope * (logReynolds - hint->LogReynolds);
    if (std::isfinite(move))
      predicted += move;
    predicted =
        std::clamp(predicted, static_cast<double>(hint->Low), static_cast<double>(hint->High));
    const auto centre = static_cast<std::int64_t>(predicted);
    std::int64_t width = std::max<std::int64_t>(
        static_cast<std::int64_t>(std::fabs(predicted - static_cast<double>(hint->Node)) / 8.0),
        16);
    Search::Sample low{std::max(hint->Low, centre - width), 0.0};
    Search::Sample high{std::min(hint->High, centre + width), 0.0};
    std::optional<Search::Sample> beyond;
    if (low.Node < high.Node) {
      low.Residual = here.ResidualAt(mu, low.Node);
      high.Residual = here.ResidualAt(mu, high.Node);
      for (int widen = 0; widen < 8; ++widen) {
        if (low.Residual < 0.0 && !(high.Residual < 0.0)) {
          const auto [angle, state] = here.Pin({low, high, beyond});
          fast = Pinned{angle, state, here.LastCell()};
          break;
        }
        width *= 8;
        if (!(low.Residual < 0.0)) {
          if (low.Node == hint->Low)
            break;
          beyond = high;
          high = low;
          low = {std::max(hint->Low, low.Node - width), 0.0};
          low.Residual = here.ResidualAt(mu, low.Node);
        } else {
          if (high.Node == hint->High)
            break;
          beyond = low;
          low = high;
          high = {std::min(hint->High, high.Node + width), 0.0};
          high.Residual = here.ResidualAt(mu, high.Node);
        }
      }
    }
  }
  if (!hint && guess) {
    // A first pass whose Reynolds number was found with an inflow angle
    // (SettledStart): the root's cell lies at or next to that angle's. Two
    // neighbouring nodes, moved by a secant on the nodes while they do not
    // hold the crossing. The cell is the answer only where the bracket
    // chosen below holds it, as above.
    struct Node {
      std::int64_t Index = 0;
      StationState State;
    };
    const auto at = [&](std::int64_t node) {
      node = std::clamp<std::int64_t>(node, 0, kLatticeCells);
      return Node{node, Evaluate(s, held, options, LatticeAngle(node))};
    };
    const double position = *guess / kHalfPi * static_cast<double>(kLatticeCells);
    if (position >= 0.0 && position < static_cast<double>(kLatticeCells)) {
      Node a = at(static_cast<std::int64_t>(position));
      Node b = at(a.Index + 1);
      for (int tries = 0; tries < 3 && b.Index == a.Index + 1; ++tries) {
        const double ra = a.State.Residual, rb = b.State.Residual;
        if (ra < 0.0 && !(rb < 0.0)) {
          // The end with the smaller residual, the upper one on a tie, as Pin takes it.
          const Node &end = std::fabs(ra) < std::fabs(rb) ? a : b;
          fast = Pinned{LatticeAngle(end.Index), end.State, a.Index};
          break;
        }
        const double step = ra / (ra - rb);
        if (!std::isfinite(step) || std::fabs(step) > 1e6)
          break;
        a = at(a.Index + static_cast<std::int64_t>(std::floor(step)));
        b = at(a.Index + 1);
      }
    }
  }
  // Whether a bracket holds the cell found above: inside the last pass's
  // bracket, which holds one crossing, that is whether its residuals change
  // sign, without working them out.
  const auto holdsFast = [&](std::int64_t below, std::int64_t above) {
    return fast && below <= fast->Cell && fast->Cell + 1 <= above;
  };
  const auto inLastBracket = [&](std::int64_t below, std::int64_t above) {
    return fast && hint && hint->Low <= below && above <= hint->High;
  };
  // Whether a bracket's residuals at this Reynolds number change sign rising.
  const auto holds = [&](Search::Bracket &bracket) {
    if (inLastBracket(bracket.Below.Node, bracket.Above.Node))
      return holdsFast(bracket.Below.Node, bracket.Above.Node);
    if (holdsFast(bracket.Below.Node, bracket.Above.Node)) {
      // Where the bracket holds, the cell found is the answer and the
      // sample beyond it is not needed.
      bracket.Below.Residual = here.ResidualAt(mu, bracket.Below.Node);
      bracket.Above.Residual = here.ResidualAt(mu, bracket.Above.Node);
      if (bracket.Below.Residual < 0.0 && !(bracket.Above.Residual < 0.0))
        return true;
    }
    return here.Revalue(mu, bracket);
  };

  const auto finish = [&](Search &search, const Search::Bracket &bracket, int stable) {
    const auto [angle, state] = holdsFast(bracket.Below.Node, bracket.Above.Node)
                                    ? std::pair{fast->Angle, fast->State}
                                    : search.Pin(bracket);
    roots.Stable = stable;
    roots.Least = roots.Most = angle;
    roots.LeastState = roots.MostState = state;
    const std::int64_t node = NearestLatticeNode(angle);
    const std::int64_t moved = hint ? std::llabs(node - hint->Node) : 0;
    PassHint next{node, std::max<std::int64_t>(4 * moved, std::int64_t{1} << 16),
                  bracket.Below.Node, bracket.Above.Node, stable};
    next.LogReynolds = logReynolds;
    if (hint) {
      next.HasPrevious = true;
      next.PreviousNode = hint->Node;
      next.PreviousLogReynolds = hint->LogReynolds;
      if (logReynolds != hint->LogReynolds)
        scan.Slope = static_cast<double>(node - hint->Node) / (logReynolds - hint->LogReynolds);
    }
    hint = next;
    return roots;
  };
  if (hint) {
    for (int widen = 0; widen < 2; ++widen) {
      const std::int64_t width = hint->Width << (6 * widen);
      Search::Bracket near{{std::max(hint->Low, hint->Node - width), 0.0},
                           {std::min(hint->High, hint->Node + width), 0.0},
                           std::nullopt};
      if (near.Below.Node < near.Above.Node && holds(near))
        return finish(here, near, hint->Stable);
    }
  }
  const double reynolds = held.Reynolds;
  if (!scan.Search || scan.Stale || scan.Pitch != pitch ||
      !(reynolds <= scan.Polar->Reynolds * kScanReynoldsShare &&
        reynolds * kScanReynoldsShare >= scan.Polar->Reynolds)) {
    if (scan.Search && scan.Pitch == pitch) {
      // The same station and pitch: the search is kept with its buffers,
      // its polar held at the new Reynolds number and its scan forgotten.
      *scan.Polar = held;
      scan.Search->Forget();
    } else {
      scan.Search.reset();
      scan.Polar = std::make_unique<FixedReynoldsPolar>(held);
      scan.Search.emplace(s, *scan.Polar, options);
      scan.Pitch = pitch;
    }
    scan.Stale = false;
    MakeScanOfPolars(*scan.Search, s, held, options, scan);
  }
  Search::Brackets found = scan.Search->Find(mu);
  Search::Bracket &bracket = most ? found.Most : found.Least;
  if (found.Stable > 0 && scan.Polar->Reynolds == reynolds)
    return finish(*scan.Search, bracket, found.Stable);
  if (found.Stable > 0 && holds(bracket))
    return finish(here, bracket, found.Stable);
  // The kept scan is off here: a scan at this Reynolds number.
  MakeScanOfPolars(here, s, held, options, scan);
  found = here.Find(mu);
  if (found.Stable == 0) {
    hint.reset();
    return roots;
  }
  return finish(here, most ? found.Most : found.Least, found.Stable);
}

/// The most steps of SettledStart, and the largest step of the angle
/// (radians) and of the Reynolds number's share it takes.
constexpr int kSettlingSteps = 8;
constexpr double kSettlingReach = 0.02;

/// A first Reynolds number for a station's passes, from an inflow angle and
/// a Reynolds number near its solution. The angle and the Reynolds number
/// are moved together towards a root of the residual whose W has that
/// Reynolds number: Broyden's method on the residual and on the difference
/// between the Reynolds number of W and the one the polar is held at, until
/// a step moves the angle by at most 1e-10 rad and the Reynolds number by at
/// most 1e-10 of it; no step goes further than kSettlingReach. Its first
/// Jacobian is `kept`, the one the neighbouring station of the same state
/// settled with, where there is one (else, or where the steps from it do
/// not settle, one made by differences); `kept` is set to the Jacobian this
/// station settles with, NaN where it does not. Unpinned, and only a start:
/// the passes from it keep the rule and the agreement to
/// kReynoldsTolerance, and the first of them usually agrees at once. Gives
/// the Reynolds number and the angle it settled at, or nothing where it did
/// not settle within kSettlingSteps or left the windmill region.
std::optional<std::pair<double, double>> SettledStart(const ReynoldsDependentPolar &polar,
                                                      const OperatingPoint &point,
                                                      const RotorOptions &options,
                                                      const StationSetup &s, double reynolds,
                                                      double phi, std::array<double, 4> &kept) {
  const double startPhi = phi;
  const std::array<double, 4> given = kept;
  kept.fill(std::numeric_limits<double>::quiet_NaN());
  // The unknowns: φ and the Reynolds number as a share of the first one.
  struct Values {
    double Residual = 0.0;
    double Mismatch = 0.0; ///< (Re of W − Re held) / first Re
    double Reynolds = 0.0; ///< Re of W
  };
  const double scale = reynolds;
  // The values of a state at the Reynolds number `held`: the residual, and
  // the Reynolds number of W as SolvedResult forms it.
  const auto valuesOf = [&](const StationState &state, double angle, double held) {
    const double re = RelativeSpeedOfIncomplete(point, s, state, options, angle) * s.Chord /
                      point.KinematicViscosity;
    return Values{state.Residual, (re - held) / scale, re};
  };
  const FixedReynoldsPolar first(polar, scale);
  // The sine and cosine of the last angle evaluated (set below).
  double sinNow = 0.0, cosNow = 0.0;
  // A step's values. The new angle's sine and cosine are the last one's
  // turned by the step (at most kSettlingReach, where the series below are
  // exact to rounding): within a few units in the last place of std::sin and
  // std::cos, which moves the start's answer by as little, and the passes
  // from it keep the rule and the agreement.
  const auto valuesAt = [&](double angle, double share, double step) {
    const double d2 = step * step;
    const double sinStep = step * (1.0 - d2 / 6.0 * (1.0 - d2 / 20.0 * (1.0 - d2 / 42.0)));
    const double cosStep =
        1.0 - d2 / 2.0 * (1.0 - d2 / 12.0 * (1.0 - d2 / 30.0 * (1.0 - d2 / 56.0)));
    const double sinAngle = sinNow * cosStep + cosNow * sinStep;
    const double cosAngle = cosNow * cosStep - sinNow * sinStep;
    const FixedReynoldsPolar held(first, share * scale);
    const Values v =
        valuesOf(EvaluateWith(s, held, options, angle, sinAngle, cosAngle), angle, held.Reynolds);
    sinNow = sinAngle;
    cosNow = cosAngle;
    return v;
  };
  const auto finite = [](const Values &v) {
    return std::isfinite(v.Residual) && std::isfinite(v.Mismatch) && v.Reynolds > 0.0;
  };
  double share = 1.0;
  // The start as Evaluate forms it, keeping what the same angle at another
  // Reynolds number shares with it: the angle's sine, cosine and loss
  // factor, and an own airfoil's two polars there, unblended.
  const double sinPhi = std::sin(phi), cosPhi = std::cos(phi);
  sinNow = sinPhi;
  cosNow = cosPhi;
  const double loss = LossFactorAt(s, std::fabs(sinPhi));
  const double solidityShare = SolidityShareOf(s, loss, sinPhi);
  const double attack = phi - s.BladeAngle;
  const double degrees = attack / kRadiansPerDegree;
  const bool paired = first.Own && first.Blend.Between && !ReynoldsPolars::BeyondCurves(degrees);
  const ReynoldsPolars::PolarPair pair =
      paired ? first.Own->PairAt(degrees, first.Blend) : ReynoldsPolars::PolarPair{};
  const auto coefficientsAt = [&](const FixedReynoldsPolar &held) {
    return paired && held.SharesPolarsWith(first)
               ? Checked(ReynoldsPolars::Blended(pair.Below, pair.Above, held.Blend))
               : CoefficientsAt(held, attack);
  };
  Values f = valuesOf(
      StateFrom(s, options, phi, sinPhi, cosPhi, coefficientsAt(first), loss, solidityShare), phi,
      first.Reynolds);
  if (!finite(f))
    return std::nullopt;
  std::array<double, 4> j = given;
  const bool reuse = std::all_of(j.begin(), j.end(), [](double v) { return std::isfinite(v); });
  if (!reuse) {
    const double h = 1e-7;
    const Values byAngle = valuesOf(Evaluate(s, first, options, phi + h), phi + h, first.Reynolds);
    const FixedReynoldsPolar moved(first, (share + h) * scale);
    const Values byShare = valuesOf(
        StateFrom(s, options, phi, sinPhi, cosPhi, coefficientsAt(moved), loss, solidityShare), phi,
        moved.Reynolds);
    if (!finite(byAngle) || !finite(byShare))
      return std::nullopt;
    j = {(byAngle.Residual - f.Residual) / h, (byShare.Residual - f.Residual) / h,
         (byAngle.Mismatch - f.Mismatch) / h, (byShare.Mismatch - f.Mismatch) / h};
  }
  for (int k = 0; k < kSettlingSteps; ++k) {
    const double det = j[0] * j[3] - j[1] * j[2];
    const double dPhi = (-f.Residual * j[3] + f.Mismatch * j[1]) / det;
    const double dShare = (-f.Mismatch * j[0] + f.Residual * j[2]) / det;
    const double nextPhi = phi + dPhi, nextShare = share + dShare;
    // Steps stay near the start: a start is sought for the solution the
    // last state leads to, not for another one far off.
    if (!(std::fabs(dPhi) <= kSettlingReach) || !(std::fabs(dShare) <= kSettlingReach) ||
        !(nextPhi > kAngleMargin && nextPhi <= kHalfPi))
      break;
    // A step this small is the last: the point it reaches is the start.
    if (std::fabs(dPhi) <= 1e-10 && std::fabs(dShare) <= 1e-10 * nextShare) {
      kept = j;
      return std::pair{nextShare * scale, nextPhi};
    }
    const Values g = valuesAt(nextPhi, nextShare, nextPhi - phi);
    if (!finite(g))
      break;
    // Broyden's update: the Jacobian that maps the step onto the change.
    const double norm = dPhi * dPhi + dShare * dShare;
    const double e0 = g.Residual - f.Residual - (j[0] * dPhi + j[1] * dShare);
    const double e1 = g.Mismatch - f.Mismatch - (j[2] * dPhi + j[3] * dShare);
    if (norm > 0.0) {
      j[0] += e0 * dPhi / norm;
      j[1] += e0 * dShare / norm;
      j[2] += e1 * dPhi / norm;
      j[3] += e1 * dShare / norm;
    }
    phi = nextPhi;
    share = nextShare;
    f = g;
  }
  // The neighbour's Jacobian led astray: once more with one by differences.
  if (reuse)
    return SettledStart(polar, point, options, s, reynolds, startPhi, kept);
  return std::nullopt;
}

/// One branch of a station with a Reynolds-dependent polar (the rule's, or
/// with `most` the slowing-down one): solved again at the Reynolds number of
/// each solution until the two agree. The first Reynolds number is
/// SettledStart's from the inflow angle `startInflow` (NaN: none),
/// `reynolds` and the Jacobian `jacobian` (see SettledStart); where it does
/// not settle, `reynolds` itself. `several` tells whether the last solution
/// found more than one stable state.
StationResult SolveReynoldsBranch(const RotorBlade &blade, const ReynoldsDependentPolar &polar,
                                  const OperatingPoint &point, const RotorOptions &options,
                                  std::size_t index, double reynolds, double startInflow, bool most,
                                  bool &several, ReynoldsScan &scan,
                                  std::array<double, 4> &jacobian) {
  const double radius = blade.Radius[index];
  several = false;
  std::optional<PassHint> hint;
  std::optional<double> guess;
  // The start comes only from what the same state solved before this
  // station, never from another state's solution, so that it does not
  // depend on the curve's other λ or their order.
  if (!std::isnan(startInflow) && reynolds > 0.0) {
    const StationSetup setup = SetupOf(blade, point, options, index);
    if (const auto start =
            SettledStart(polar, point, options, setup, reynolds, startInflow, jacobian)) {
      reynolds = start->first;
      guess = start->second;
    }
  } else {
    jacobian.fill(std::numeric_limits<double>::quiet_NaN());
  }
  // The last pass's solution and the Reynolds number it was held at.
  std::optional<std::pair<StationResult, double>> last;
  for (int pass = 0; pass < kReynoldsPasses; ++pass) {
    const FixedReynoldsPolar held(polar, reynolds);
    const StationPair pair = SolveStationWith(
        blade, held, point, options, index, scan.LeastLoss, [&](const StationSetup &s) {
          return ReynoldsWindmillRoots(s, held, options, point.Pitch, most, scan, hint,
                                       pass == 0 ? guess : std::nullopt);
        });
    StationResult s = most ? pair.Most : pair.Least;
    several = s.SeveralSolutions;
    if (s.Status != StationStatus::Solved) {
      if (!(radius > 0.0))
        return s;
      // No load: the undisturbed flow's Reynolds number, as reported, and
      // the coefficients there.
      const LiftAndDrag p =
          CoefficientsAt(FixedReynoldsPolar(polar, s.ReynoldsNumber), s.AttackAngle);
      s.Lift = p.Lift;
      s.Drag = p.Drag;
      return s;
    }
    const double found = s.ReynoldsNumber;
    if (std::fabs(found - reynolds) <= kReynoldsTolerance * std::max(found, reynolds)) {
      s.ReynoldsNumber = reynolds;
      return s;
    }
    // Near the rotor plane one lattice cell moves W by about 1e-9, more than
    // the agreement asked for: the passes then swap between the two ends of
    // the cell where the Reynolds numbers meet, each giving the other's
    // Reynolds number. The station has its solution there, not none: the
    // end with the larger inflow angle (as the pinning takes the upper end
    // on a tie), at the Reynolds number it was held at.
    if (last && found == last->second && last->first.ReynoldsNumber == reynolds &&
        std::llabs(NearestLatticeNode(s.InflowAngle) -
                   NearestLatticeNode(last->first.InflowAngle)) == 1) {
      if (last->first.InflowAngle > s.InflowAngle) {
        s = last->first;
        reynolds = last->second;
      }
      several = s.SeveralSolutions;
      s.ReynoldsNumber = reynolds;
      return s;
    }
    last = std::pair{s, reynolds};
    reynolds = found;
  }
  // The solutions did not settle on one Reynolds number: no state of the
  // station is consistent, and it carries no load.
  several = false;
  StationResult out;
  out.Status = StationStatus::NoSolution;
  out.InflowAngle = std::atan2(point.WindSpeed, point.RotorSpeed * radius);
  out.AttackAngle = out.InflowAngle - (blade.BladeAngle[index] + point.Pitch);
  out.RelativeSpeed = std::hypot(point.WindSpeed, point.RotorSpeed * radius);
  out.ReynoldsNumber = out.RelativeSpeed * blade.Chord[index] / point.KinematicViscosity;
  const LiftAndDrag p =
      CoefficientsAt(FixedReynoldsPolar(polar, out.ReynoldsNumber), out.AttackAngle);
  out.Lift = p.Lift;
  out.Drag = p.Drag;
  return out;
}

/// One station with a Reynolds-dependent polar on both branches. The start
/// of the rule's branch is the undisturbed flow's Reynolds number, scaled by
/// `speedShare`, and the inflow angle `startInflow` (NaN: none), both from
/// the neighbouring stations of the same state, and `jacobian`, the one the
/// neighbour settled with (see SettledStart): usually close to this
/// station's solution, and only a start (each branch keeps the rule).
StationPair SolveReynoldsStation(const RotorBlade &blade, const ReynoldsDependentPolar &polar,
                                 const OperatingPoint &point, const RotorOptions &options,
                                 std::size_t index, double speedShare, double startInflow,
                                 ReynoldsScan &scan, std::array<double, 4> &jacobian) {
  const double radius = blade.Radius[index];
  // A station on the axis has no Reynolds number.
  const double reynolds = radius > 0.0
                              ? std::hypot(point.WindSpeed, point.RotorSpeed * radius) *
                                    speedShare * blade.Chord[index] / point.KinematicViscosity
                              : 0.0;
  // Each state scans the station afresh at its first Reynolds number: a
  // scan decides which brackets are looked at and how many stable roots
  // the station counts, and one made at another state's Reynolds number
  // can miss the rule's root at this one's (and would make a curve's point
  // differ from that state analysed alone). The slowing-down branch keeps
  // the rule's branch's scan.
  scan.Stale = true;
  StationPair pair;
  bool several = false;
  pair.Least = SolveReynoldsBranch(blade, polar, point, options, index, reynolds, startInflow,
                                   false, several, scan, jacobian);
  pair.Most = pair.Least;
  if (several) {
    bool mostSeveral = false;
    // The slowing-down branch starts where the state's scan saw its
    // crossing: in the scan's bracket of most induction, where the line
    // between its two ends crosses zero, and the Reynolds number of W there.
    double mostInflow = std::numeric_limits<double>::quiet_NaN();
    double mostReynolds = pair.Least.ReynoldsNumber;
    const StationSetup setup = SetupOf(blade, point, options, index);
    if (scan.Search && !scan.Stale) {
      const auto found = scan.Search->Find(setup.InverseSpeedRatio);
      if (found.Stable > 1) {
        // The ends' residuals as Evaluate gives them (a scan blended from
        // kept terms may differ in the last bits), so that the start is
        // the same through any polar of the same coefficients.
        const auto &b = found.Most;
        const double below = scan.Search->ResidualAt(setup.InverseSpeedRatio, b.Below.Node);
        const double above = scan.Search->ResidualAt(setup.InverseSpeedRatio, b.Above.Node);
        const double low = LatticeAngle(b.Below.Node), high = LatticeAngle(b.Above.Node);
        const double share = below / (below - above);
        if (std::isfinite(share))
          mostInflow = low + (high - low) * std::clamp(share, 0.0, 1.0);
      }
    }
    if (!std::isnan(mostInflow)) {
      const StationState state =
          Evaluate(setup, FixedReynoldsPolar(polar, mostReynolds), options, mostInflow);
      const double re = RelativeSpeedOfIncomplete(point, setup, state, options, mostInflow) *
                        setup.Chord / point.KinematicViscosity;
      if (std::isfinite(re) && re > 0.0)
        mostReynolds = re;
    }
    std::array<double, 4> mostJacobian;
    mostJacobian.fill(std::numeric_limits<double>::quiet_NaN());
    pair.Most = SolveReynoldsBranch(blade, polar, point, options, index, mostReynolds, mostInflow,
                                    true, mostSeveral, scan, mostJacobian);
    pair.Least.SeveralSolutions = pair.Most.SeveralSolutions = true;
  }
  return pair;
}

/// A rotor state from each station's pair of states.
template <typename Solve>
RotorResult StationsToResult(const RotorBlade &blade, const OperatingPoint &point, Solve &&solve) {
  RotorResult result;
  result.Stations.reserve(blade.Radius.size());
  result.SlowingDown.Stations.reserve(blade.Radius.size());
  for (std::size_t i = 0; i < blade.Radius.size(); ++i) {
    StationPair pair = solve(i);
    result.SeveralSolutions = result.SeveralSolutions || pair.Least.SeveralSolutions;
    result.Stations.push_back(std::move(pair.Least));
    result.SlowingDown.Stations.push_back(std::move(pair.Most));
  }
  const std::vector<double> weights = TrapezoidWeights(blade);
  Integrate(blade, point, weights, result);
  Integrate(blade, point, weights, result.SlowingDown);
  return result;
}

/// A rotor state from each station's pair of states, `solve(i)` solving
/// station i after the inputs are checked.
template <typename Solve>
RotorResult AnalyseStations(const RotorBlade &blade, const OperatingPoint &point, Solve &&solve) {
  CheckRotorInputs(blade, point);
  return StationsToResult(blade, point, solve);
}

template <typename P>
RotorResult AnalyseWith(BladeSearch<P> &search, const RotorBlade &blade,
                        const OperatingPoint &point) {
  CheckRotorInputs(blade, point);
  std::vector<StationPair> &pairs = search.Solve(point);
  return StationsToResult(blade, point, [&](std::size_t i) { return std::move(pairs[i]); });
}

/// Calls `f` with the built-in polar's own type where `polar` is one, so
/// that the search calls it without the indirection of std::function.
template <typename F> decltype(auto) WithPolar(const Polar &polar, F &&f) {
  if (const TablePolar *table = polar.target<TablePolar>())
    return f(*table);
  return f(polar);
}

} // namespace

RotorResult AnalyseRotor(const RotorBlade &blade, const Polar &polar, const OperatingPoint &point,
                         const RotorOptions &options) {
  return WithPolar(polar, [&](const auto &p) {
    BladeSearch search(blade, p, options);
    return AnalyseWith(search, blade, point);
  });
}

namespace {

/// A rotor state with a Reynolds-dependent polar, each station's scan kept in
/// `scans` (one per station) from one state to the next.
RotorResult AnalyseByReynolds(const RotorBlade &blade, const ReynoldsDependentPolar &polar,
                              const OperatingPoint &point, const RotorOptions &options,
                              std::vector<ReynoldsScan> &scans) {
  scans.resize(blade.Radius.size());
  // The last two solved stations, where in the windmill region: their
  // radius, inflow angle and W over their undisturbed W (NaN: none).
  struct Solved {
    double Radius = std::numeric_limits<double>::quiet_NaN();
    double Inflow = std::numeric_limits<double>::quiet_NaN();
    double SpeedShare = std::numeric_limits<double>::quiet_NaN();
  };
  Solved last, beforeLast;
  std::array<double, 4> jacobian;
  jacobian.fill(std::numeric_limits<double>::quiet_NaN());
  return AnalyseStations(blade, point, [&](std::size_t i) {
    const double radius = blade.Radius[i];
    const double undisturbed =
        radius > 0.0 ? std::hypot(point.WindSpeed, point.RotorSpeed * radius) : 0.0;
    // The start: the last station's inflow angle and share of W, carried on
    // along the line through the last two where both were solved (the
    // solution changes smoothly along the blade, so the line's start lies
    // nearer and settles in fewer steps).
    double startInflow = last.Inflow;
    double startShare = std::isnan(last.SpeedShare) ? 1.0 : last.SpeedShare;
    if (!std::isnan(last.Inflow) && !std::isnan(beforeLast.Inflow)) {
      const double step = (radius - last.Radius) / (last.Radius - beforeLast.Radius);
      const double inflow = last.Inflow + (last.Inflow - beforeLast.Inflow) * step;
      const double share = last.SpeedShare + (last.SpeedShare - beforeLast.SpeedShare) * step;
      if (inflow > kAngleMargin && inflow <= kHalfPi && share > 0.0 && std::isfinite(share)) {
        startInflow = inflow;
        startShare = share;
      }
    }
    StationPair pair = SolveReynoldsStation(blade, polar, point, options, i, startShare,
                                            startInflow, scans[i], jacobian);
    const StationResult &s = pair.Least;
    beforeLast = last;
    last = Solved{};
    if (s.Status == StationStatus::Solved && undisturbed > 0.0) {
      last.Radius = radius;
      last.SpeedShare = s.RelativeSpeed / undisturbed;
      if (s.InflowAngle > 0.0 && s.InflowAngle <= kHalfPi)
        last.Inflow = s.InflowAngle;
    } else {
      jacobian.fill(std::numeric_limits<double>::quiet_NaN());
    }
    return pair;
  });
}

} // namespace

RotorResult AnalyseRotor(const RotorBlade &blade, const ReynoldsDependentPolar &polar,
                         const OperatingPoint &point, const RotorOptions &options) {
  std::vector<ReynoldsScan> scans;
  return AnalyseByReynolds(blade, polar, point, options, scans);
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
  // Below 10⁻⁵ the series of the ideal rotor at small λ, λ(√3/2 − 3λ/4),
  // holds to 5e−11 (its next term is about 0.4λ³), while the integral below
  // loses as many digits there and λ² underflows below 10⁻¹⁵⁴.
  if (tipSpeedRatio < 1e-5)
    return tipSpeedRatio * (std::sqrt(3.0) / 2.0 - 0.75 * tipSpeedRatio);
  // From 10⁷ on the integral gives the same double, 16/27 less half an ulp,
  // and the rule's steps grow with ln λ: beyond 10⁸ it is not worked out again.
  tipSpeedRatio = std::min(tipSpeedRatio, 1e8);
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
  // Where the span itself overflows, each value as a weighted mean.
  const bool spanFinite = std::isfinite(last - first);
  for (int i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / (count - 1);
    values.push_back(spanFinite ? first + (last - first) * i / (count - 1)
                                : first * (1.0 - t) + last * t);
  }
  values.back() = last;
  return values;
}

namespace {

/// Analyses one state after another of one blade, polar and options,
/// keeping each station's search from state to state: it depends on the
/// blade, the pitch and the polar only.
class KeptAnalysis {
public:
  KeptAnalysis(const RotorBlade &blade, const Polar &polar, const RotorOptions &options)
      : m_blade(blade) {
    if (const TablePolar *table = polar.target<TablePolar>())
      m_table.emplace(blade, *table, options);
    else
      m_any.emplace(blade, polar, options);
  }
  /// The totals of a state: exactly those of AnalyseRotor, without its
  /// stations.
  StateTotals operator()(const OperatingPoint &point) {
    return m_table ? TotalsWith(*m_table, point) : TotalsWith(*m_any, point);
  }

private:
  template <typename P>
  StateTotals TotalsWith(BladeSearch<P> &search, const OperatingPoint &point) {
    CheckRotorInputs(m_blade, point);
    const std::vector<StationPair> &pairs = search.Solve(point);
    StateTotals totals;
    for (const StationPair &pair : pairs)
      totals.SeveralSolutions = totals.SeveralSolutions || pair.Least.SeveralSolutions;
    Integrate(m_blade, point, m_weights, totals,
              [&](std::size_t i) -> const StationResult & { return pairs[i].Least; });
    Integrate(m_blade, point, m_weights, totals.SlowingDown,
              [&](std::size_t i) -> const StationResult & { return pairs[i].Most; });
    return totals;
  }

  const RotorBlade &m_blade;
  std::vector<double> m_weights = TrapezoidWeights(m_blade);
  std::optional<BladeSearch<TablePolar>> m_table;
  std::optional<BladeSearch<Polar>> m_any;
};

/// With a polar that depends on the Reynolds number, each station keeps the
/// scan that finds its brackets.
class ReynoldsAnalysis {
public:
  ReynoldsAnalysis(const RotorBlade &blade, const ReynoldsDependentPolar &polar,
                   const RotorOptions &options)
      : m_blade(blade), m_polar(polar), m_options(options) {}
  RotorResult operator()(const OperatingPoint &point) {
    return AnalyseByReynolds(m_blade, m_polar, point, m_options, m_scans);
  }

private:
  const RotorBlade &m_blade;
  const ReynoldsDependentPolar &m_polar;
  const RotorOptions &m_options;
  std::vector<ReynoldsScan> m_scans;
};

KeptAnalysis AnalysisOf(const RotorBlade &blade, const Polar &polar, const RotorOptions &options) {
  return {blade, polar, options};
}
ReynoldsAnalysis AnalysisOf(const RotorBlade &blade, const ReynoldsDependentPolar &polar,
                            const RotorOptions &options) {
  return {blade, polar, options};
}

template <typename P>
std::vector<CoefficientPoint>
CoefficientCurveOf(const RotorBlade &blade, const P &polar, const OperatingPoint &point,
                   const std::vector<double> &tipSpeedRatios, const RotorOptions &options) {
  std::vector<CoefficientPoint> curve;
  curve.reserve(tipSpeedRatios.size());
  auto analyse = AnalysisOf(blade, polar, options);
  OperatingPoint state = point;
  for (double lambda : tipSpeedRatios) {
    CheckFinite(lambda, "Uç hız oranı (tip speed ratio)");
    state.RotorSpeed = lambda * point.WindSpeed / blade.TipRadius;
    const auto r = analyse(state);
    curve.push_back({lambda, r.PowerCoefficient, r.ThrustCoefficient, r.TorqueCoefficient,
                     r.SlowingDown.PowerCoefficient, r.SlowingDown.ThrustCoefficient,
                     r.SlowingDown.TorqueCoefficient, r.SeveralSolutions});
  }
  return curve;
}

template <typename P>
std::vector<SpeedPoint>
SpeedCurveOf(const RotorBlade &blade, const P &polar, const OperatingPoint &point,
             const std::vector<double> &rotorSpeeds, const RotorOptions &options) {
  std::vector<SpeedPoint> curve;
  curve.reserve(rotorSpeeds.size());
  auto analyse = AnalysisOf(blade, polar, options);
  OperatingPoint state = point;
  for (double rpm : rotorSpeeds) {
    CheckFinite(rpm, "Rotor devri (rotor speed)");
    state.RotorSpeed = rpm * 2.0 * kPiDouble / 60.0;
    const auto r = analyse(state);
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
  auto analyse = AnalysisOf(blade, polar, options);
  if (inputs.ConstantTipSpeedRatio) {
    CheckFinite(inputs.TipSpeedRatio, "Uç hız oranı (tip speed ratio)");
    // At a fixed λ every wind speed sees the same angles, so one solution
    // gives Cp and P(V) = Cp ½ρπR²V³.
    state.WindSpeed = inputs.CutInSpeed;
    state.RotorSpeed = inputs.TipSpeedRatio * state.WindSpeed / blade.TipRadius;
    const double cp = analyse(state).PowerCoefficient;
    for (double v : result.WindSpeeds)
      result.Power.push_back(cp * 0.5 * point.AirDensity * kPiDouble * blade.TipRadius *
                             blade.TipRadius * v * v * v);
  } else {
    CheckFinite(inputs.RotorSpeedRpm, "Rotor devri (rotor speed)");
    state.RotorSpeed = inputs.RotorSpeedRpm * 2.0 * kPiDouble / 60.0;
    for (double v : result.WindSpeeds) {
      state.WindSpeed = v;
      result.Power.push_back(analyse(state).Power);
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
  // A power curve that overflows (V³ of a huge cut-out speed) is refused,
  // not drawn as an infinity.
  for (double power : result.Power)
    if (!std::isfinite(power))
      throw Error(kOverflowText);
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
