#pragma once
// The blade design layer: the design record, the blade design command with
// its section, polar and planform charts, and the results table with the
// command that takes edited values back.

#include "airfoil.h"
#include "numbers.h"
#include "surface.h"

#include <array>
#include <cstdint>
#include <string>

namespace esintar {

inline constexpr int kStations = 100;

/// The one design record. Station arrays are indexed by station number 1..100
/// (element 0 is unused); station k lies at k/100 of the radius.
struct BladeDesign {
  double Radius = 0.0;                                ///< rotor radius R, metres
  std::array<double, kStations + 1> StationRadius{};  ///< metres from the axis
  std::array<double, kStations + 1> Chord{};          ///< blade width, metres
  std::array<double, kStations + 1> Twist{};          ///< blade angle, degrees from the wind direction
  double TipSpeedRatio = 0.0;                         ///< design tip speed ratio
  std::int32_t BladeCount = 0;                        ///< number of blades, rounded
  double DesignAlpha = 0.0;                           ///< desired angle of attack, degrees
  double DesignLift = 0.0;                            ///< lift coefficient at DesignAlpha
};

/// The texts and choices that the design command reads.
struct DesignFields {
  AirfoilModel Model = -1;          ///< ComboBox1's chosen index
  std::string TipSpeedRatio = "5";  ///< Edit1
  std::string Radius = "1";         ///< Edit2, metres
  std::string WindSpeed = "8";      ///< Edit3, design wind speed, m/s
  std::string BladeCount = "6";     ///< Edit4
  std::string DesignAlpha = "10";   ///< Edit5, degrees
  std::string Gamma = "0,25";       ///< Edit13, axial velocity factor
  bool ComputeAngles = true;        ///< CheckBox5 "açıları hesapla"
  bool ComputeChords = true;        ///< CheckBox6 "genişlikleri hesapla"
};

/// The results grid: 3 columns x 101 rows of texts, row 0 the headings,
/// column 0 the radii, 1 the blade angles, 2 the chords.
class ResultsTable {
public:
  static constexpr int kColumns = 3;
  static constexpr int kRows = kStations + 1;

  const std::string &Cell(int column, int row) const { return m_cells[Index(column, row)]; }
  void SetCell(int column, int row, std::string text) { m_cells[Index(column, row)] = std::move(text); }

private:
  static int Index(int column, int row) { return row * kColumns + column; }
  std::array<std::string, kColumns * kRows> m_cells;
};

/// What the design command shows besides the record.
struct DesignView {
  bool AnalysisSheetsEnabled = false;   ///< TabSheet2 and TabSheet5
  std::string DesignSpeedCaption = "1"; ///< Label36, design rotor speed
  ResultsTable Table;                   ///< StringGrid1
  Surface Image1{249, 169};             ///< airfoil section
  Surface Image2{505, 201};             ///< planform and blade angles
  Surface Image3{457, 225};             ///< lift and drag curves
};

/// The blade design command ("Hesapla ve Göster"). Throws Error at the first
/// failure; whatever it changed before that point stays changed.
void Button1Click(const DesignFields &fields, BladeDesign &design, DesignView &view);

/// The table command ("tablodan kullan"): chords and blade angles from the table.
void Button4Click(const ResultsTable &table, BladeDesign &design);

/// The axis cross of the section image.
void DrawSectionAxes(Surface &image1);
/// The section of a model (0..3; others draw nothing) on the section image.
void DrawSection(Surface &image1, AirfoilModel model);
/// Lift and drag curves of a model (0..3) with the desired angle marked, degrees.
void DrawPolarChart(Surface &image3, AirfoilModel model, double designAlpha);
/// The blade planform and blade-angle chart of a design.
void DrawPlanform(Surface &image2, const BladeDesign &design);

} // namespace esintar
