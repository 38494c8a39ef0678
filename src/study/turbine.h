#pragma once
// The whole turbine without Qt: the rotor of the rotor layer on a generator,
// and the operating point where the two agree. A small turbine's rotor does
// not run at its best tip speed ratio by itself: it runs where its torque
// meets the generator's, and a battery-charging alternator takes nothing
// below its cut-in speed.
//
// The alternator is the usual teaching model of a permanent-magnet machine
// behind a three-phase bridge rectifier, seen from its DC side (Manwell,
// McGowan and Rogers, Wind Energy Explained, the chapter on electrical
// aspects; the small-turbine builders' texts): an open-circuit voltage
// proportional to the rotor speed, E = k × n, in series with the resistance
// of two phases (a star winding conducts through two at a time) and the
// rectifier's voltage drop. The losses of everything else (bearings, iron,
// wiring) are one efficiency: the shaft gives the electromagnetic power E × I
// divided by it.

#include "rotor/rotor.h"

#include <string>
#include <vector>

namespace esintar {

/// What the generator feeds.
enum class GeneratorLoad {
  Battery,    ///< an alternator charging a battery of a fixed voltage
  Resistance, ///< an alternator feeding a fixed resistance
  IdealDrive, ///< an ideal variable-speed drive holding a chosen λ (the grid-tie case)
};

/// The generator and what it feeds. Every name carries its unit.
struct Generator {
  GeneratorLoad Load = GeneratorLoad::Battery;
  /// Rectified open-circuit voltage per revolution per minute, V/rpm.
  double VoltageConstantVoltsPerRpm = 0.05;
  /// Resistance of one phase of the star winding, Ω.
  double PhaseResistanceOhms = 0.3;
  /// Voltage drop of the rectifier (two diodes), V.
  double RectifierDropVolts = 1.4;
  /// Efficiency of the rest (bearings, iron, wiring), 0 < η ≤ 1: the shaft
  /// power is the electromagnetic power divided by it.
  double OtherEfficiency = 0.9;
  /// The battery's voltage, V (Battery only).
  double BatteryVoltageVolts = 12.0;
  /// The load resistance, Ω (Resistance only).
  double LoadResistanceOhms = 4.0;
  /// The tip speed ratio the ideal drive holds (IdealDrive only).
  double DriveTipSpeedRatio = 5.0;
  /// The most electrical power the drive delivers, W; 0: no limit.
  double RatedPowerWatts = 0.0;
  /// Above this wind speed the turbine is stopped, m/s; at most
  /// kHighestCutOutWindSpeedMetresPerSecond.
  double CutOutWindSpeedMetresPerSecond = 25.0;
};

/// The highest cut-out wind speed taken, m/s. Small turbines stop at 20 to
/// 25 m/s and no wind on record reaches it; the power curve has a bin for
/// every half metre per second up to the cut-out, so a cut-out typed as
/// 1E9 would otherwise ask for two thousand million rotor states.
inline constexpr double kHighestCutOutWindSpeedMetresPerSecond = 100.0;

/// Checks a generator; throws Error with the text of the first value it
/// cannot take. Only the values its load uses are checked.
void CheckGenerator(const Generator &generator);

/// The rotor speed (rpm) at which an alternator's open-circuit voltage reaches
/// the battery's voltage plus the rectifier drop: below it no current flows.
/// For a resistance the drop alone; for the ideal drive 0.
double CutInRotorSpeedRpm(const Generator &generator);

/// The generator's torque (N·m) and what it delivers at a rotor speed.
struct GeneratorState {
  double CurrentAmperes = 0.0;          ///< DC current
  double ElectricalPowerWatts = 0.0;    ///< into the battery or the resistance
  double ShaftTorqueNewtonMetres = 0.0; ///< the torque it takes from the shaft
};
/// The alternator at a rotor speed (rpm, at least 0); not for the ideal drive.
GeneratorState AlternatorAt(const Generator &generator, double rotorSpeedRpm);

/// How an operating point came out.
enum class TurbineStatus {
  Running,    ///< the rotor turns and the generator delivers power
  BelowCutIn, ///< the rotor turns freely or stands, and no current flows
  Stalled,    ///< the rotor's torque never overcomes the generator's: it stands still
  CutOut,     ///< above the cut-out wind speed: stopped
  Runaway,    ///< no crossing up to the highest tip speed ratio scanned
};

/// The turbine at one wind speed.
struct TurbinePoint {
  TurbineStatus Status = TurbineStatus::Stalled;
  double WindSpeedMetresPerSecond = 0.0;
  double RotorSpeedRpm = 0.0;
  double TipSpeedRatio = 0.0;           ///< λ = ΩR / V
  double PowerCoefficient = 0.0;        ///< the rotor's Cp there
  double RotorTorqueNewtonMetres = 0.0; ///< the rotor's torque there (equal to the generator's)
  double RotorPowerWatts = 0.0;         ///< the shaft power
  double CurrentAmperes = 0.0;
  double ElectricalPowerWatts = 0.0; ///< delivered, at most the rated power
  /// Electrical over shaft power, 0 where the shaft gives nothing.
  double GeneratorEfficiency = 0.0;
  /// Electrical power over the wind's power through the rotor, ½ρπR²V³.
  double OverallEfficiency = 0.0;
  bool PowerLimited = false; ///< the rated power held the delivered power down
  int Crossings = 0;         ///< stable torque crossings seen in the scan
};

/// How the operating point is searched for.
struct TurbineSearch {
  double HighestTipSpeedRatio = 25.0; ///< the scan runs from rest up to this λ
  int ScanCells = 50;                 ///< cells of the scan, at least 4
};

/// The turbine at the wind speed of `point` (its rotor speed is not used).
/// For an alternator the rotor's BEM torque (AnalyseRotor, its rule's branch,
/// the one a rotor speeding up from rest is on) less the generator's torque
/// is scanned from rest upwards in λ; the first fall through zero is the
/// operating point reached from rest, refined by bisection. Further
/// stable crossings up to the speed where the rotor's own torque ends are
/// counted (beyond it the rotor would have to be driven). The ideal drive runs at its λ. Above the
/// rated power the delivered power is held at it (the speed and current stay
/// those of the crossing, the excess shed by the controller).
TurbinePoint OperatingPointOf(const RotorBlade &blade, const Polar &polar,
                              const OperatingPoint &point, const Generator &generator,
                              const RotorOptions &options = {}, const TurbineSearch &search = {});

/// The operating point at each wind speed (m/s).
std::vector<TurbinePoint> TurbinePowerCurve(const RotorBlade &blade, const Polar &polar,
                                            const OperatingPoint &point, const Generator &generator,
                                            const std::vector<double> &windSpeeds,
                                            const RotorOptions &options = {},
                                            const TurbineSearch &search = {});

/// The rotor at its best: the tip speed ratio of the largest Cp of the
/// rule's branch (the state a rotor speeding up from rest is on).
struct BestRotorPoint {
  double TipSpeedRatio = 0.0;
  double PowerCoefficient = 0.0; ///< Cp at that λ, above 0
};

/// The best λ: Cp is sampled at the scan's λ (TurbineSearch, from one cell up
/// to HighestTipSpeedRatio, ending where the rotor stops giving power) and
/// the best sample's neighbourhood is narrowed by golden sections to 1e-7
/// in λ. `point`'s rotor speed is not used. Throws Error with
/// kRotorGivesNoPowerText where the rotor gives no power at any λ scanned.
BestRotorPoint BestRotorPointOf(const RotorBlade &blade, const Polar &polar,
                                const OperatingPoint &point, const RotorOptions &options = {},
                                const TurbineSearch &search = {});
inline constexpr const char *kRotorGivesNoPowerText =
    "Rotor hiçbir uç hız oranında güç vermiyor (the rotor gives no power at any tip speed ratio)";

/// The wind of a site: a Rayleigh distribution of its mean wind speed, or a
/// Weibull distribution of its mean wind speed and shape k, the scale then
/// c = mean / Γ(1 + 1/k) (Manwell, McGowan and Rogers, Wind Energy
/// Explained, 2.4). The air's density is the OperatingPoint's.
enum class SiteWind { Rayleigh, Weibull };
struct TurbineSite {
  SiteWind Wind = SiteWind::Rayleigh;
  double MeanWindSpeedMetresPerSecond = 5.0;
  double WeibullShape = 2.0; ///< k (Weibull only; Rayleigh is k = 2)
};
/// Checks a site; throws Error with the text of the first value it cannot take.
void CheckSite(const TurbineSite &site);
/// The site's Weibull k and c (the rotor layer's WindDistribution); checks it.
WindDistribution SiteDistribution(const TurbineSite &site);

/// The wind speed that carries the most energy at a site, the peak of
/// V³ times the density: c·((k + 2)/k)^(1/k), m/s (Manwell, McGowan and
/// Rogers, 2.4); for Rayleigh √2·c. The matching help's usual wind speed.
double MostEnergeticWindSpeed(const WindDistribution &distribution);

/// A status as the program names it, Turkish with the English gloss:
/// "çalışıyor (running)".
const char *TurbineStatusText(TurbineStatus status);

/// The width of a power curve's wind speed bins, m/s.
inline constexpr double kPowerCurveBinWidthMetresPerSecond = 0.5;

/// One bin of a power curve: the wind speeds within ±0.25 m/s of its centre.
struct PowerCurveBin {
  double WindSpeedMetresPerSecond = 0.0; ///< the bin's centre
  /// The turbine's operating point at the centre (its ElectricalPowerWatts
  /// is the bin's power: a computed curve has no scatter to average).
  TurbinePoint Point;
  /// The rotor's best possible power at the centre, ½ρπR²V³·Cp at its best
  /// λ (BestRotorPoint), W: no generator, no rated power, no cut-out.
  double BestPossiblePowerWatts = 0.0;
};

/// A turbine's power curve in bins of kPowerCurveBinWidthMetresPerSecond as
/// a power curve is reported for small turbines (IEC 61400-12-1): the bins
/// are centred on the whole and half wind speeds from 0.5 m/s up to the
/// last centre at or below the generator's cut-out.
struct TurbineCurveBins {
  std::vector<PowerCurveBin> Bins;
  /// The rotor's best; both 0 where it gives no power at any λ.
  BestRotorPoint Best;
  double CutOutWindSpeedMetresPerSecond = 0.0; ///< the generator's
  double RatedPowerWatts = 0.0;                ///< the generator's; 0: none set
  /// No bin delivers power: the generator never turns out power at any wind
  /// up to the cut-out. Notice then holds kNeverTurnsText, else it is empty.
  bool NeverTurns = false;
  std::string Notice;
};
inline constexpr const char *kNeverTurnsText =
    "Jeneratör durdurma hızına kadar hiçbir rüzgârda güç vermiyor (the generator never delivers "
    "power at any wind up to the cut-out speed)";

/// The binned power curve of a generator's rotor. `point` gives the air's
/// density, the pitch and the viscosity; its rotor speed is not used, its
/// wind speed only for the best λ (BestRotorPointOf; with a polar that does
/// not depend on the Reynolds number, λ alone decides the rotor's Cp). Throws Error for a
/// generator, blade or search it cannot take; a generator that never delivers power is not an error
/// here (NeverTurns).
TurbineCurveBins TurbinePowerCurveBins(const RotorBlade &blade, const Polar &polar,
                                       const OperatingPoint &point, const Generator &generator,
                                       const RotorOptions &options = {},
                                       const TurbineSearch &search = {});

/// A turbine's year at a site, from its binned power curve by the method of
/// IEC 61400-12-1: the sum over the bins of the share of the year between
/// two neighbouring bin centres, F(Vᵢ) − F(Vᵢ₋₁) of the site's cumulative
/// Weibull distribution F, times the mean of their powers (below the first
/// bin the power falls to 0 at 0 m/s), and from the last bin's centre up to
/// the cut-out that bin's power held. A year is 8760 hours.
struct TurbineYear {
  WindDistribution Distribution;    ///< the site's k and c
  double MeanPowerWatts = 0.0;      ///< the year's mean delivered power
  double EnergyKilowattHours = 0.0; ///< delivered in a year
  double BestPossibleEnergyKilowattHours =
      0.0; ///< of the rotor's best possible curve, the same bins
  /// The mean delivered power over CapacityReferenceWatts.
  double CapacityFactor = 0.0;
  /// The generator's rated power where one is set; with none (0), the
  /// highest power of the curve's bins.
  double CapacityReferenceWatts = 0.0;
  bool AgainstRatedPower = false; ///< CapacityReferenceWatts is the rated power
};
/// Throws Error for a site it cannot take, and kNeverTurnsText for a curve
/// that never delivers power.
TurbineYear TurbineYearOf(const TurbineCurveBins &curve, const TurbineSite &site);

/// The matching help of a battery-charging alternator: the voltage constant
/// with which the rotor runs at its best λ at a chosen wind speed, the other
/// values of the generator kept. There the rotor's torque Q meets the
/// alternator's k·60/(2π)·I/η with I = (k·n − drop − battery) / 2R, so k is
/// the positive root of n·k² − (drop + battery)·k − 2R·η·Q·2π/60 = 0.
struct VoltageConstantMatch {
  double VoltageConstantVoltsPerRpm = 0.0;
  double WindSpeedMetresPerSecond = 0.0; ///< the chosen wind speed
  BestRotorPoint Best;                   ///< the λ it runs at and its Cp
  double RotorSpeedRpm = 0.0;            ///< at that wind speed and λ
  double RotorTorqueNewtonMetres = 0.0;
  double CurrentAmperes = 0.0;
  double ElectricalPowerWatts = 0.0; ///< into the battery, before the rated power
};
/// Throws Error for a generator that is not a battery's alternator, a wind
/// speed that is not above 0, and the errors of the rotor and the search.
VoltageConstantMatch
MatchingVoltageConstant(const RotorBlade &blade, const Polar &polar, const OperatingPoint &point,
                        const Generator &generator, double windSpeedMetresPerSecond,
                        const RotorOptions &options = {}, const TurbineSearch &search = {});

} // namespace esintar
