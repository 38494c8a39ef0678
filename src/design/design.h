#pragma once
// The blade design layer: the design record, its formulas, and the results
// table with the command that takes edited values back. No drawing here (the
// charts and the design command that draws them are in design/charts.h), so
// whatever uses only the record needs no Qt.

#include "airfoil/airfoil.h"
#include "airfoil/own_airfoil.h"
#include "numbers/numbers.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace esintar {

inline constexpr int kStations = 100;

/// The one design record. Station arrays are indexed by station number 1..100
/// (element 0 is unused); station k lies at k/100 of the radius.
struct BladeDesign {
  double Radius = 0.0;                               ///< rotor radius R, metres
  std::array<double, kStations + 1> StationRadius{}; ///< metres from the axis
  std::array<double, kStations + 1> Chord{};         ///< blade width, metres
  std::array<double, kStations + 1> Twist{}; ///< blade angle, degrees from the wind direction
  double TipSpeedRatio = 0.0;                ///< design tip speed ratio
  std::int32_t BladeCount = 0;               ///< number of blades, rounded
  double DesignAlpha = 0.0;                  ///< desired angle of attack, degrees
  double DesignLift = 0.0;                   ///< lift coefficient at DesignAlpha
  /// The polar the blade was shaped with: the model's tables, or the own
  /// airfoil's design polar. A sweep of the record with model 4 reads it,
  /// whatever airfoil has been loaded since.
  AirfoilPolar Polar;
};

/// The texts the fields hold when the program starts: the one place that
/// the sheets, the commands' field structures and a new design file take
/// them from.
struct FieldDefaults {
  static constexpr std::string_view TipSpeedRatio = "5";   ///< Edit1
  static constexpr std::string_view Radius = "1";          ///< Edit2, metres
  static constexpr std::string_view WindSpeed = "8";       ///< Edit3, m/s
  static constexpr std::string_view BladeCount = "6";      ///< Edit4
  static constexpr std::string_view DesignAlpha = "10";    ///< Edit5, degrees
  static constexpr std::string_view SweepWindSpeed = "8";  ///< Edit6, m/s
  static constexpr std::string_view Yaw = "0";             ///< Edit7, degrees
  static constexpr std::string_view MaxSpeed = "1500";     ///< Edit8, revolutions per minute
  static constexpr std::string_view ManualScale = "10000"; ///< Edit9, watts
  /// Edit13, the axial velocity factor 0.25, written with `separator`, so
  /// that the default always reads as a number.
  static std::string Gamma(char separator) { return std::string("0") + separator + "25"; }
};

/// The texts and choices that the design command reads.
struct DesignFields {
  AirfoilModel Model = -1;                                 ///< ComboBox1's chosen index
  std::string TipSpeedRatio{FieldDefaults::TipSpeedRatio}; ///< Edit1
  std::string Radius{FieldDefaults::Radius};               ///< Edit2, metres
  std::string WindSpeed{FieldDefaults::WindSpeed};         ///< Edit3, design wind speed, m/s
  std::string BladeCount{FieldDefaults::BladeCount};       ///< Edit4
  std::string DesignAlpha{FieldDefaults::DesignAlpha};     ///< Edit5, degrees
  std::string Gamma = FieldDefaults::Gamma(',');           ///< Edit13, axial velocity factor
  bool ComputeAngles = true;                               ///< CheckBox5 "açıları hesapla"
  bool ComputeChords = true;                               ///< CheckBox6 "genişlikleri hesapla"
  /// The own airfoil loaded for model 4 ("Kendi kanat tasarımım"), or null;
  /// it must have at least one polar.
  const OwnAirfoil *Own = nullptr;
};

/// Reynolds number per metre of chord and metre per second of relative
/// speed, s/m², as the station analysis forms it: the reciprocal of the
/// kinematic viscosity of air, the program's one viscosity.
inline constexpr double kReynoldsPerChordSpeed = 68500.0;
/// The kinematic viscosity of air ν, m²/s: 1 / 68500, about 1.46e-5 (air
/// near 15 °C). Every Reynolds number of the program, W × chord / ν, uses it.
inline constexpr double kAirKinematicViscosity = 1.0 / kReynoldsPerChordSpeed;

/// The design Reynolds number of a blade designed with a lift coefficient of
/// `designLift`: at three-quarter radius, the station that stands for the
/// rotor in the textbooks, with the chord of the design formula and the
/// relative speed at the design point, V·√(Γ² + (0.75·λ)²). Plain doubles from
/// the fields' texts; 0 when a field is not a number or the result is not a
/// positive finite number.
double DesignReynolds(const DesignFields &fields, double designLift);

/// The polar of `own` that the described commands use: the one whose
/// Reynolds number is nearest (by ratio) to the design Reynolds number that
/// the design takes on with that polar's own lift at the desired angle, so
/// that the choice agrees with the blade it shapes. When no polar gives a
/// design Reynolds number (a field is not a number, the lift is not
/// positive), the middle polar. `own` must have at least one polar.
std::size_t DesignPolarIndex(const OwnAirfoil &own, const DesignFields &fields);

/// The polar a design of these fields is shaped with: the chosen model's
/// tables; for model 4 the tables of the own airfoil's design polar
/// (DesignPolarIndex), or none without an own airfoil.
AirfoilPolar DesignPolar(const DesignFields &fields);

/// The results grid: 3 columns x 101 rows of texts, row 0 the headings,
/// column 0 the radii, 1 the blade angles, 2 the chords.
class ResultsTable {
public:
  static constexpr int kColumns = 3;
  static constexpr int kRows = kStations + 1;

  const std::string &Cell(int column, int row) const { return m_cells[Index(column, row)]; }
  void SetCell(int column, int row, std::string text) {
    m_cells[Index(column, row)] = std::move(text);
  }

private:
  static int Index(int column, int row) { return row * kColumns + column; }
  std::array<std::string, kColumns * kRows> m_cells;
};

/// The table command ("tablodan kullan"): chords and blade angles from the table.
void Button4Click(const ResultsTable &table, BladeDesign &design);

/// Chord of station k (1..100) by the design formula from the record's stored
/// radius, tip speed ratio, blade count and design lift, metres.
double DesignChord(const BladeDesign &design, int k);
/// Blade angle of station k (1..100) for an axial speed of gamma × the wind
/// speed, from the record's stored values, degrees from the wind direction.
double DesignTwist(const BladeDesign &design, int k, Extended gamma);
/// The design rotor speed from the texts of the fields (not the record),
/// revolutions per minute.
Extended DesignSpeed(const DesignFields &fields);
/// Row k (1..100) of the results table: blade angle, chord, then radius,
/// in three significant digits.
void WriteTableRow(ResultsTable &table, const BladeDesign &design, int k);
/// The heading row of the results table.
void WriteTableHeadings(ResultsTable &table);

} // namespace esintar
