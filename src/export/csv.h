#pragma once
// The export layer: tables and sweeps as CSV files a spreadsheet opens on the
// user's settings, the charts as PNG files, and full-size blade templates as
// PDF. It is fed by the result structures, never by widgets.

#include "design/design.h"
#include "geometry/carving.h"
#include "performance/performance.h"

#include <string>
#include <string_view>
#include <vector>

class QString;

namespace esintar {

struct RotorStudyResult;
struct TurbineCurveBins;

/// One column of numbers under its heading.
struct CsvColumn {
  std::string Heading;
  std::vector<double> Values;
};

/// The field delimiter that goes with a decimal separator: ";" where the
/// separator is ",", else ",".
char CsvDelimiter(char decimalSeparator);

/// Columns as CSV: a heading row, then one row per value (columns of unequal
/// length leave their missing cells empty), lines ending in CR LF. Each
/// number is the shortest text that reads back as the same double, with
/// `decimalSeparator`. Headings are quoted when they hold the delimiter, a
/// quote or a line break.
std::string ColumnsCsv(const std::vector<CsvColumn> &columns, char decimalSeparator);

/// A text cell as ColumnsCsv writes a heading: quoted when it holds the
/// delimiter, a quote or a line break.
std::string CsvTextCell(const std::string &text, char delimiter);

/// "Kanat tablosu (CSV)…": station number, radius (m), blade angle (degrees
/// from the wind direction) and chord (m) of stations 1 to 100.
std::string BladeTableCsv(const BladeDesign &design, char decimalSeparator);

/// "Güç eğrisi (CSV)…": the sweep's rotor speeds (revolutions per minute,
/// i/100 of `maxSpeed` for speed i), power (W) and torque.
std::string PowerCurveCsv(const SweepResult &result, double maxSpeed, char decimalSeparator);

/// "Eğrileri kaydet (CSV)…" of the rotor analysis window, one λ a row: λ,
/// Cp and Ct of the BEM, the simple model's Cp at the same λ, and rotor
/// speed (revolutions per minute), power (W) and torque (N·m) at the rotor
/// speed of that λ.
std::string RotorCurvesCsv(const RotorStudyResult &result, char decimalSeparator);

/// The turbine page's "Eğriyi kaydet (CSV)…", one wind speed bin a row: its
/// centre (m/s), the electrical power (W), the rotor's best possible power
/// there (W), and the operating point's rotor speed (revolutions per minute),
/// λ, Cp, the rotor's torque (N·m), the current (A) and the generator's
/// efficiency.
std::string TurbineCurveCsv(const TurbineCurveBins &curve, char decimalSeparator);

/// "Oyma tablosu (CSV)…": per station its number, radius, chord, blade angle
/// (degrees from the rotor plane), thickness and the depths of the leading
/// and the trailing edge below the plank's upwind face, millimetres to a
/// tenth and degrees to a hundredth as a carver marks them; then the plank's
/// length, width and thickness in columns of their own.
std::string CarvingCsv(const CarvingTable &table, char decimalSeparator);

/// The message shown when the power curve is asked for before any sweep.
inline constexpr std::string_view kNoSweepYetText =
    "Henüz dışa aktarılacak bir güç eğrisi yok: önce \"Devir-Güç eğrileri\" sayfasında "
    "\"Hesapla!\" düğmesine basın";

/// Writes a text file atomically (QSaveFile). Throws Error naming the file
/// and the reason; an earlier file of that name is then unchanged.
void SaveTextFile(const QString &path, std::string_view text);

} // namespace esintar
