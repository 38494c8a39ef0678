#pragma once
// The performance layer: the power and torque sweep over rotor speed and the
// values along the blade at a clicked speed. No drawing here: the charts and
// the commands that draw them are in performance/charts.h.

#include "design/design.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace esintar {

inline constexpr int kSpeeds = 100;

/// The texts and choices that the sweep and the click analysis read.
struct SweepFields {
  AirfoilModel Model = kNoModel; ///< ComboBox1's chosen index
  /// The tables model 4 reads: the own airfoil's polar that the record was
  /// shaped with, else that of the airfoil loaded now; null: none.
  std::shared_ptr<const OwnPolarTables> Own;
  std::string MaxSpeed{FieldDefaults::MaxSpeed};        ///< Edit8, revolutions per minute
  std::string WindSpeed{FieldDefaults::SweepWindSpeed}; ///< Edit6, m/s
  std::string Gamma = FieldDefaults::Gamma(',');        ///< Edit13, axial velocity factor
  std::string Yaw{FieldDefaults::Yaw};                  ///< Edit7, degrees
  std::string BladeCount{FieldDefaults::BladeCount};    ///< Edit4, taken as a real number
  bool ClearChart = false;                              ///< CheckBox3 "sil ve tekrar ciz"
  bool ManualScale = false;                             ///< CheckBox2 "Grafiği maksimum değeri ="
  std::string ManualScaleText{FieldDefaults::ManualScale}; ///< Edit9, watts
  int StationChart = 0; ///< RadioGroup1: 0 angle of attack, 1 Reynolds number
};

/// One sweep; arrays indexed by speed 1..100 (element 0 unused).
struct SweepResult {
  std::array<double, kSpeeds + 1> Power{};  ///< W
  std::array<double, kSpeeds + 1> Torque{}; ///< single-blade sum / angular speed
  double TorqueMax = 0.1;                   ///< 100 % of the torque axis
  double PowerScale = 0.0;                  ///< W at 100 % of the chart height
  /// W, the wind's power through the rotor disc in whole watts: the scale
  /// unless "Grafiği maksimum değeri =" sets another.
  double WindPower = 0.0;
};

/// The simple model's numbers once its fields are read.
struct SimpleModelNumbers {
  AirfoilModel Model = kNoModel; ///< the polar of the built-in model or of Own
  /// The tables model 4 reads, as in SweepFields; null: none.
  std::shared_ptr<const OwnPolarTables> Own;
  double AxialSpeed = 0.0;              ///< the air's axial speed at the rotor, m/s
  double YawAngle = 0.0;                ///< radians
  long double HalfAirDensity = 0.6125L; ///< ½ρ, kg/m³: half of 1.225 in the sweep
};

/// How SingleBladeSums checks the arithmetic of its loop over the stations.
enum class StationChecks {
  /// Every operation checked as it is made.
  EachStep,
  /// The inputs checked once, before the loop: where they show that no
  /// operation of the loop can fail, it runs without its checks, else every
  /// step is checked. The same numbers and the same errors as EachStep.
  OnceWherePossible,
};

/// The simple model's power of one blade (W) at each angular speed (rad/s):
/// the sum over the stations of each element's lift and drag with the axial
/// speed held fixed. The sweep multiplies it by the blade count for the
/// power and divides it by the angular speed for its torque.
std::vector<double> SingleBladeSums(const SimpleModelNumbers &numbers, const BladeDesign &design,
                                    const std::vector<double> &angularSpeeds,
                                    StationChecks checks = StationChecks::OnceWherePossible);

/// Reads the fields and evaluates the sweep (no drawing).
SweepResult RunSweep(const SweepFields &fields, const BladeDesign &design);
/// The power chart's label for 100 % of the height: "%100 (av. pow.)=<W> W".
std::string PowerLabelText(const SweepResult &result);
/// The torque label: "%100 Tork =<N·m> Nm", the maximum rounded to hundredths
/// (halves to even) and written without a rounding to double in between.
std::string TorqueLabelText(const SweepResult &result);
/// The speed label of a click at x pixels on the power chart: the rotor
/// speed in revolutions per minute (Edit8 × x / 500, whole) and " devir".
std::string SpeedLabelText(const SweepFields &fields, int x);

/// Values along the blade at one rotor speed, indexed by station 1..100
/// (element 0 unused).
struct StationAnalysis {
  std::array<double, kStations + 1> AttackAngle{}; ///< angle of attack, radians
  std::array<double, kStations + 1>
      ReynoldsNumber{}; ///< relative speed × chord × kReynoldsPerChordSpeed
};

/// The station values at the rotor speed under x pixels on the power chart
/// (x = 500 is Edit8's speed). Reads Edit8, Edit6 and Edit7; the axial speed
/// is 0.66 × the wind speed.
StationAnalysis StationValues(const SweepFields &fields, const BladeDesign &design, int x);

} // namespace esintar
