#pragma once
// The study layer: what a window shows, computed without Qt. The rotor study
// rates the main window's blade by blade-element momentum theory (the rotor
// layer) beside the simple model of the power sweep (the performance layer):
// its inputs are one value, its answer one result, and the rotor analysis
// window only edits the one and shows the other.

#include "airfoil/own_airfoil.h"
#include "design/design.h"
#include "rotor/rotor.h"

#include <optional>
#include <string>
#include <vector>

namespace esintar {

/// The yearly energy's settings.
struct EnergyStudyInputs {
  bool Rayleigh = true;              ///< the wind by its mean speed, else by Weibull's k and c
  double MeanSpeedMps = 5.0;         ///< the Rayleigh distribution's mean wind speed, m/s
  double WeibullK = 2.0;             ///< Weibull's shape k
  double WeibullCMps = 5.64;         ///< Weibull's scale c, m/s
  double CutInSpeedMps = 3.0;        ///< m/s
  double CutOutSpeedMps = 25.0;      ///< m/s
  bool ConstantTipSpeedRatio = true; ///< variable speed at TipSpeedRatio, else RotorSpeedRpm
  double TipSpeedRatio = 5.0;        ///< λ held at every wind speed
  double RotorSpeedRpm = 382.0;      ///< the fixed rotor speed, revolutions per minute
  std::optional<double> RatedPowerW; ///< the generator's limit, W; none: no limit
};

/// Everything a rotor study is computed from.
struct RotorStudyInputs {
  // From the main window.
  BladeDesign Design;            ///< the blade as the design record holds it
  int DesignedModel = kNoModel;  ///< AirfoilModel the blade was shaped with
  int ChosenModel = kNoModel;    ///< AirfoilModel the main window's list shows now
  std::optional<OwnAirfoil> Own; ///< the own airfoil with its polars, or none
  /// The main window's Gamma (the simple model's axial factor); none when
  /// its text is not a number.
  std::optional<double> Gamma;

  // The study's own settings.
  double WindSpeedMps = 8.0;        ///< free-stream wind speed, m/s
  double TipSpeedRatioFrom = 0.5;   ///< the curves' first λ
  double TipSpeedRatioTo = 10.0;    ///< the curves' last λ
  double HubRadiusM = 0.1;          ///< m
  double PitchDegrees = 0.0;        ///< added to every blade angle from the rotor plane, degrees
  double AirDensityKgPerM3 = 1.225; ///< ρ, kg/m³
  RotorOptions Options;
  EnergyStudyInputs Energy;
};

/// The points of each curve over λ and over rotor speed.
inline constexpr int kStudyCurvePoints = 100;

/// Why a study cannot be made (no polar for the chosen model, no design),
/// as the window says it; empty when it can.
std::string RotorStudyRefusal(const RotorStudyInputs &inputs);

/// The rotor's state at rest in the study's wind, pitch (radians) and air.
OperatingPoint StudyOperatingPoint(const RotorStudyInputs &inputs);

/// The polar a study uses: a built-in model's, or the own airfoil's by
/// Reynolds number (exactly one of the two is set).
struct StudyPolar {
  Polar BuiltIn;
  ReynoldsDependentPolar ByReynolds;
};

/// What a rotor study shows.
struct RotorStudyResult {
  RotorBlade Blade;
  StudyPolar UsedPolar;
  /// Cp, Ct and Cq at kStudyCurvePoints λ from TipSpeedRatioFrom to TipSpeedRatioTo.
  std::vector<CoefficientPoint> Curve;
  /// The simple model's Cp at each λ of Curve; empty when it could not be
  /// computed, and then SimpleModelFailure says why.
  std::vector<double> SimplePowerCoefficient;
  std::string SimpleModelFailure;
  /// Power and the rotor's torque at the rotor speeds of the same λ.
  std::vector<SpeedPoint> SpeedCurve;
  /// The swept-area mean of 1 − a at the design λ, when there is one.
  std::optional<double> MeanAxialFactorAtDesign;
  double PickedTipSpeedRatio = 0.0; ///< λ of Picked
  RotorResult Picked;               ///< the rotor at the picked λ, station by station
  std::optional<EnergyResult> Energy;
};

/// The curves, the mean axial factor and the rotor at `pickedTipSpeedRatio`
/// (held in the λ range; outside it the design λ is taken). The yearly
/// energy is left for StudyEnergy. Throws Error with the text of the first
/// input it cannot take. Call only when RotorStudyRefusal is empty.
RotorStudyResult StudyRotor(const RotorStudyInputs &inputs, double pickedTipSpeedRatio);

/// The simple model's power coefficient at each tip speed ratio: its power
/// at the rotor speed λV/R, with the axial speed held at Gamma × V, over the
/// wind's power ½ρπR²V³. Throws Error.
std::vector<double> SimpleModelPowerCoefficients(const RotorStudyInputs &inputs, double gamma,
                                                 const std::vector<double> &tipSpeedRatios);

/// The rotor at another λ (held in the λ range) into `result`. Throws Error.
void PickTipSpeedRatio(const RotorStudyInputs &inputs, RotorStudyResult &result,
                       double tipSpeedRatio);

/// The yearly energy of the study's blade with its energy settings. Throws Error.
EnergyResult StudyEnergy(const RotorStudyInputs &inputs, const RotorStudyResult &result);

/// The curve's point of the largest Cp: the energy's default λ, and its
/// rotor speed in the study's wind (revolutions per minute).
struct BestPoint {
  double TipSpeedRatio = 0.0;
  double RotorSpeedRpm = 0.0;
};
std::optional<BestPoint> BestPointOf(const RotorStudyInputs &inputs,
                                     const RotorStudyResult &result);

} // namespace esintar
