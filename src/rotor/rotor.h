#pragma once
// The rotor layer: blade-element momentum (BEM) theory over a blade and a
// polar. It rates a rotor as the field does (induction, Prandtl's tip and hub
// losses, wake rotation, Buhl's high-induction correction), beside the
// design layer's simple model, which keeps a fixed axial factor. It takes
// numbers, not field texts, and never lets an infinity or a NaN out: inputs
// it cannot take raise Error, and every station reports its own status.
//
// Angles: BEM measures blade and inflow angles from the rotor plane, the
// design record measures its blade angles from the wind direction. The one
// conversion is BladeAngleFromRotorPlane; BladeOf applies it.
//
// Quadrature: the loads per unit length are integrated over the radius by
// the trapezoidal rule through the stations that lie in the span (from the
// hub radius to the tip radius). The rule needs no even spacing, is exact for
// loads that vary linearly between stations, and its error falls with the
// square of the spacing; with the loss factors on, the loads vanish at the
// hub and at the tip, where the design's stations end, so the end points cost
// nothing. The area-weighted means use the same weights.

#include "airfoil/airfoil.h"
#include "design/design.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

namespace esintar {

/// A polar: the lift and drag coefficients (LiftAndDrag of airfoil.h) at an
/// angle of attack given in degrees. It must accept every finite angle and
/// give finite coefficients.
using Polar = std::function<LiftAndDrag(double attackDegrees)>;

/// A polar that also depends on the Reynolds number: the lift and drag
/// coefficients at an angle of attack in degrees and a Reynolds number
/// W × chord / ν. It must accept every finite angle and every Reynolds number
/// from 0 up, and give finite coefficients.
using ReynoldsDependentPolar = std::function<LiftAndDrag(double attackDegrees, double reynolds)>;

/// The polar of a built-in model (0..3), continuous in the angle: linear
/// interpolation between the tables' tenth-degree rows, and beyond ±90° the
/// flat-plate formulas from which the tables are built outside their
/// airfoil's band. Throws Error for a model without tables.
Polar BuiltInPolar(AirfoilModel model);

/// The blade as BEM sees it. Stations are indexed from 0 here; BladeOf and
/// StationNumber convert to and from the design record's station numbers.
struct RotorBlade {
  std::vector<double> Radius; ///< distance of each station from the axis, metres, increasing
  std::vector<double> Chord;  ///< chord of each station, metres
  /// blade angle of each station from the rotor plane, radians (the design
  /// record's Twist is measured from the wind, in degrees)
  std::vector<double> BladeAngle;
  double BladeCount = 0.0; ///< number of blades B
  double TipRadius = 0.0;  ///< tip radius R, metres
  double HubRadius = 0.0;  ///< hub radius, metres; stations inside it carry no load
};

/// The blade angle from the rotor plane (radians) of a blade angle measured
/// from the wind direction in degrees, as the design record keeps it: the
/// chord parallel to the wind is 90° from the rotor plane.
double BladeAngleFromRotorPlane(double twistFromWindDegrees);

/// The design record's blade: stations 1..100 become indexes 0..99, blade
/// angles are converted by BladeAngleFromRotorPlane, the tip radius is the
/// record's Radius and the blade count its BladeCount.
RotorBlade BladeOf(const BladeDesign &design, double hubRadius);
/// The design record's station number (1..100) of a station index.
inline int StationNumber(std::size_t index) { return static_cast<int>(index) + 1; }

/// How the solver looks for the roots of a station's residual. These steer
/// only the search, not the answer: a result is the same to the last bit for
/// any of them (a test varies them), apart from two roots so close together
/// that even the refined scan cannot tell them apart (see AnalyseRotor).
struct RootSearch {
  /// Cells of the first scan of (0, π/2], a power of two from 8 to 2^20.
  int ScanCells = 64;
  /// Interpolation steps allowed before a bisection is forced, at least 1.
  int StepsBeforeBisection = 3;
};

/// Which corrections the analysis makes; all on by default.
struct RotorOptions {
  bool TipLoss = true;                 ///< Prandtl's tip-loss factor
  bool HubLoss = true;                 ///< Prandtl's hub-loss factor
  bool WakeRotation = true;            ///< tangential induction a′
  bool HighInductionCorrection = true; ///< Buhl's thrust curve above a = 0.4
  RootSearch Search;                   ///< not a correction: how the roots are looked for
};

/// The conditions of one rotor state.
struct OperatingPoint {
  double WindSpeed = 8.0;    ///< free-stream wind speed V, m/s
  double RotorSpeed = 0.0;   ///< angular speed Ω, rad/s
  double Pitch = 0.0;        ///< added to every blade angle (towards feather), radians
  double AirDensity = 1.225; ///< ρ, kg/m³
  /// ν of air, m²/s, for the Reynolds number: the program's one viscosity.
  double KinematicViscosity = kAirKinematicViscosity;
};

/// How a station came out.
enum class StationStatus {
  Solved,      ///< the BEM equations hold at the station
  OutsideSpan, ///< inside the hub, beyond the tip or on the axis: no load
  NoLoad,      ///< at the hub or tip with its loss factor on, where that factor is 0: no load
  NoSolution,  ///< no inflow angle satisfies the equations: no load counted
};

/// The values at one station. For a station that is not Solved the loads and
/// inductions are 0 and the angles are those of the undisturbed flow.
struct StationResult {
  StationStatus Status = StationStatus::OutsideSpan;
  /// The annulus has more than one stable state at this operating point
  /// (stall hysteresis): set on both branches' copies of the station.
  bool SeveralSolutions = false;
  double AxialInduction = 0.0;      ///< a
  double TangentialInduction = 0.0; ///< a′
  double InflowAngle = 0.0;         ///< φ from the rotor plane, radians
  double AttackAngle = 0.0;         ///< α, radians
  double Lift = 0.0;                ///< CL at α
  double Drag = 0.0;                ///< CD at α
  double LossFactor = 1.0;          ///< F, the product of the tip and hub factors in use
  double RelativeSpeed = 0.0;       ///< W, m/s
  double ReynoldsNumber = 0.0;      ///< W × chord / ν
  double ThrustPerLength = 0.0;     ///< axial force of all blades per metre of span, N/m
  double TorquePerLength = 0.0;     ///< torque of all blades per metre of span, N·m/m
};

/// The rotor's totals over one branch of station states.
struct RotorTotals {
  double Power = 0.0;             ///< W
  double Thrust = 0.0;            ///< N
  double Torque = 0.0;            ///< N·m, of the whole rotor
  double PowerCoefficient = 0.0;  ///< Cp = P / (½ρπR²V³)
  double ThrustCoefficient = 0.0; ///< Ct = T / (½ρπR²V²)
  double TorqueCoefficient = 0.0; ///< Cq = Q / (½ρπR³V²)
};

/// One branch of a rotor state: a state per station and the totals over them.
struct RotorBranch : RotorTotals {
  std::vector<StationResult> Stations;
};

/// One rotor state. Its own stations and totals are the rule's branch: every
/// station on its stable root of least induction, the state a rotor reaches
/// when it speeds up from rest (see AnalyseRotor).
struct RotorResult : RotorBranch {
  /// The other stable branch: every station on its stable root of most
  /// induction, the state a rotor keeps when it slows down from a high tip
  /// speed ratio. Always filled; a station with one stable solution has the
  /// same state on both branches, so the two differ only where
  /// SeveralSolutions holds.
  RotorBranch SlowingDown;
  bool SeveralSolutions = false; ///< some station has more than one stable state
};

/// Checks a blade, a state and their combination; throws Error with the text
/// of the first input it cannot take.
void CheckRotorInputs(const RotorBlade &blade, const OperatingPoint &point);

/// Solves every station and integrates the loads. Each station's inflow angle
/// is a root of Ning's one-variable residual (Wind Energy 17, 2014).
///
/// The rule: in the windmill region (0, π/2] a station takes its stable root
/// of least induction, the largest inflow angle at which the residual crosses
/// zero rising, whatever its neighbours, the order of the states asked for
/// or the constants of the search. Why: in stall one annulus can have three
/// roots. The residual is the blade element's demand less what momentum
/// theory can give; where it rises through zero a small disturbance of the
/// inflow is undone (the stable states), where it falls through zero it grows
/// (the unstable middle root, never taken). Which stable root a real rotor
/// sits on depends on its history: speeding up from rest it stays on the root
/// of least induction, so that is the root a rotor started in the wind
/// reaches. The other stable root, of most induction (the smallest inflow
/// angle at which the residual crosses zero rising), is the branch of a rotor
/// slowing down from a high tip speed ratio; it is given beside the rule's as
/// RotorResult::SlowingDown.
///
/// The search: the residual is scanned at RootSearch::ScanCells cells of
/// (0, π/2]; wherever the scan shows a residual of one sign coming close to
/// zero and leaving again, the cells around it are halved until the dip is
/// seen to cross or to stay clear (down to 6e-9 rad: two roots closer than
/// that, which exist only in a sliver of tip speed ratios where they are
/// born, count as none). Each root is then pinned to a fixed lattice of 2^40
/// cells over (0, π/2] (1.4e-12 rad): its inflow angle is the end of the
/// lattice cell holding the sign change that has the smaller residual. A
/// secant and inverse quadratic interpolation on the lattice, with a
/// bisection whenever they are slow, reaches the cell. Since the lattice is
/// fixed, the answer does not depend on where the search started.
///
/// A station without a rising crossing in (0, π/2] takes a root of Ning's
/// other brackets, in order: the propeller-brake region [−π/4, 0), then
/// (π/2, π), by Brent's method; a station without any root reports
/// NoSolution. Throws Error for inputs it cannot take.
RotorResult AnalyseRotor(const RotorBlade &blade, const Polar &polar, const OperatingPoint &point,
                         const RotorOptions &options = {});
/// As above, with a polar that depends on the Reynolds number. A station's
/// Reynolds number follows from its solved relative speed W, which in turn
/// depends on the coefficients: the station is solved at a first Reynolds
/// number, then again at the Reynolds number of each solution, until the two
/// agree to 1e−10 (the coefficients change slowly with the Reynolds number,
/// so each pass shrinks the difference many times over). The first Reynolds
/// number is where the inflow angle and the Reynolds number of W agree
/// without the lattice, found by a few steps of Broyden's method on both
/// together, so that the first solution usually agrees at once: from the
/// inflow angle and the share of the undisturbed W carried on along the
/// line through the last two solved stations (from the last one's where
/// only one is solved), with the Jacobian the last station settled with
/// (else, or where its steps do not settle, one made by differences);
/// where those steps do not settle, it is the undisturbed flow's Reynolds
/// number scaled by that share. The slowing-down branch starts the same way
/// from where the station's scan shows its root of most induction (the
/// crossing of the line through its bracket's ends) and the Reynolds number
/// of W there. Neither the start nor a station's
/// scan (made afresh in each state, at its first Reynolds number) comes
/// from another state, so a curve's point is that state analysed alone,
/// whatever the curve's other λ and their order (but for the limit of
/// several crossings in one scan cell). Where two passes swap between the
/// two ends of one lattice cell, each giving the other's Reynolds number
/// (near the rotor plane, where one cell moves W by about 1e-9), the end of
/// larger inflow angle is the solution. A station where they do not agree
/// within kReynoldsPasses passes reports NoSolution. A station's ReynoldsNumber is
/// the one its coefficients were taken at.
RotorResult AnalyseRotor(const RotorBlade &blade, const ReynoldsDependentPolar &polar,
                         const OperatingPoint &point, const RotorOptions &options = {});
/// The most solutions of one station that AnalyseRotor tries to bring the
/// Reynolds number of its coefficients and of its W together.
inline constexpr int kReynoldsPasses = 60;

/// Ning's residual of station `index` at inflow angle `inflowAngle` (radians
/// from the rotor plane): zero where the blade element and momentum agree.
double InflowResidual(const RotorBlade &blade, const Polar &polar, const OperatingPoint &point,
                      const RotorOptions &options, std::size_t index, double inflowAngle);

/// The axial induction that momentum theory (or, above k = 2/3, Buhl's
/// correction when it is on) gives for the loading k = σ′cn / (4F sin²φ) and
/// the loss factor F, in the windmill region φ > 0.
double AxialInductionOf(double loading, double lossFactor, bool highInductionCorrection);

/// The angle of attack (radians) at station `index` for given inductions: the
/// inflow angle of V(1 − a) against Ωr(1 + a′), less the blade angle and the
/// pitch, exactly as the solver forms it.
double AttackAngleAt(const RotorBlade &blade, const OperatingPoint &point, std::size_t index,
                     double axialInduction, double tangentialInduction);

/// The swept-area-weighted mean of 1 − a over the solved stations of a
/// result (the trapezoidal weights times the radius); 1 when none is solved.
double MeanAxialFactor(const RotorBlade &blade, const RotorResult &result);

/// Betz's limit of the power coefficient, 16/27.
inline constexpr double kBetzLimit = 16.0 / 27.0;

/// The power coefficient of Glauert's ideal rotor with wake rotation (no
/// drag, no losses, every annulus at its optimum) at tip speed ratio λ; 0
/// for λ ≤ 0.
double GlauertPowerCoefficient(double tipSpeedRatio);

/// The rotor's coefficients at one tip speed ratio.
struct CoefficientPoint {
  double TipSpeedRatio = 0.0;     ///< λ = ΩR / V
  double PowerCoefficient = 0.0;  ///< Cp, every station on its root of least induction
  double ThrustCoefficient = 0.0; ///< Ct
  double TorqueCoefficient = 0.0; ///< Cq
  /// The slowing-down branch (every station on its root of most induction);
  /// the same as the values above where SeveralSolutions is false.
  double SlowingDownPowerCoefficient = 0.0;
  double SlowingDownThrustCoefficient = 0.0;
  double SlowingDownTorqueCoefficient = 0.0;
  bool SeveralSolutions = false; ///< some station has more than one stable state
};

/// `count` (at least 2) tip speed ratios evenly from `first` to `last`.
std::vector<double> EvenlySpaced(double first, double last, int count);

/// Cp, Ct and Cq at each tip speed ratio, the wind speed of `point` held and
/// the rotor speed set to λV/R.
std::vector<CoefficientPoint> CoefficientCurve(const RotorBlade &blade, const Polar &polar,
                                               const OperatingPoint &point,
                                               const std::vector<double> &tipSpeedRatios,
                                               const RotorOptions &options = {});
std::vector<CoefficientPoint> CoefficientCurve(const RotorBlade &blade,
                                               const ReynoldsDependentPolar &polar,
                                               const OperatingPoint &point,
                                               const std::vector<double> &tipSpeedRatios,
                                               const RotorOptions &options = {});

/// Power and torque at one rotor speed.
struct SpeedPoint {
  double RotorSpeedRpm = 0.0; ///< revolutions per minute
  double Power = 0.0;         ///< W
  double Torque = 0.0;        ///< N·m
};

/// Power and torque at each rotor speed (revolutions per minute), the wind
/// speed of `point` held.
std::vector<SpeedPoint> SpeedCurve(const RotorBlade &blade, const Polar &polar,
                                   const OperatingPoint &point,
                                   const std::vector<double> &rotorSpeeds,
                                   const RotorOptions &options = {});
std::vector<SpeedPoint> SpeedCurve(const RotorBlade &blade, const ReynoldsDependentPolar &polar,
                                   const OperatingPoint &point,
                                   const std::vector<double> &rotorSpeeds,
                                   const RotorOptions &options = {});

/// A Weibull distribution of the wind speed.
struct WindDistribution {
  double Shape = 2.0; ///< k
  double Scale = 0.0; ///< c, m/s
};
/// The Rayleigh distribution (Weibull with k = 2) of a mean wind speed (m/s).
WindDistribution RayleighOf(double meanSpeed);
/// The probability density of a wind speed (m/s), per m/s.
double WindProbabilityDensity(const WindDistribution &distribution, double windSpeed);

/// What the yearly energy is computed for.
struct EnergyInputs {
  WindDistribution Distribution;     ///< the site's wind
  double CutInSpeed = 3.0;           ///< below it the rotor stands, m/s
  double CutOutSpeed = 25.0;         ///< above it the rotor is stopped, m/s
  bool ConstantTipSpeedRatio = true; ///< variable speed at TipSpeedRatio, else fixed RotorSpeedRpm
  double TipSpeedRatio = 5.0;        ///< λ held at every wind speed
  double RotorSpeedRpm = 0.0;        ///< the fixed rotor speed, revolutions per minute
  int Speeds = 101;                  ///< wind speeds of the power curve, odd, at least 3
  /// The generator's rated power, W: the power taken never exceeds it. None:
  /// the generator takes whatever the rotor gives.
  std::optional<double> RatedPower;
};

/// The power curve and the energy of one year.
struct EnergyResult {
  std::vector<double> WindSpeeds; ///< m/s, evenly from cut-in to cut-out
  std::vector<double> Power;      ///< W at each wind speed, as the rotor gives it
  /// W at each wind speed, as the generator takes it: a negative power (a
  /// rotor driven by its generator) as nothing, and at most the rated power.
  std::vector<double> DeliveredPower;
  double EnergyPerYear = 0.0;  ///< kWh in a year of 8760 hours, of the delivered power
  double PeakPower = 0.0;      ///< the largest delivered power between cut-in and cut-out, W
  double CapacityFactor = 0.0; ///< mean delivered power over the rated power, else PeakPower, 0..1
  double OperatingShare = 0.0; ///< share of the year between cut-in and cut-out
};

/// P(V) between cut-in and cut-out and the yearly energy: Simpson's rule over
/// the delivered power × the wind's density, counting a negative power (a
/// rotor driven by its generator) as nothing and a power above the rated
/// power as the rated power. `point`'s wind and rotor speeds are not used.
EnergyResult YearlyEnergy(const RotorBlade &blade, const Polar &polar, const OperatingPoint &point,
                          const EnergyInputs &inputs, const RotorOptions &options = {});
EnergyResult YearlyEnergy(const RotorBlade &blade, const ReynoldsDependentPolar &polar,
                          const OperatingPoint &point, const EnergyInputs &inputs,
                          const RotorOptions &options = {});

} // namespace esintar
