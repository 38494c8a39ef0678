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
  /// Above this wind speed the turbine is stopped, m/s.
  double CutOutWindSpeedMetresPerSecond = 25.0;
};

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

} // namespace esintar
