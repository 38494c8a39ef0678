/*
 * Turns blade, sweep, rotor, turbine and carving results into CSV text, and saves text to disk.
 * Each table function copies its figures into CsvColumn entries under fixed headings and hands
 * them to ColumnsCsv, which places the delimiters, pads short columns and ends the lines. The
 * field delimiter is derived from the decimal separator, so a caller passes just the separator and
 * the two cannot clash. The text is built whole in memory and nothing is kept between calls;
 * SaveTextFile is a separate step.
 */
#include "export/csv.h"

#include "files/files.h"

#include "numbers/error.h"
#include "study/rotor_study.h"
#include "study/turbine.h"

#include <QIODevice>
#include <QString>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace esintar {

namespace {

// std::to_chars ignores the locale and writes a point, so the separator is swapped in afterwards:
// 0.25 becomes "0,25" for ','. The shortest form of a double takes at most 24 characters, which
// fits the buffer.
std::string NumberCell(double value, char decimalSeparator) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  std::string text(buffer, result.ptr);
  if (decimalSeparator != '.')
    std::replace(text.begin(), text.end(), '.', decimalSeparator);
  return text;
}

// Inside a quoted cell a quote is doubled, so a"b becomes "a""b". The carving heading that
// contains a comma is quoted when the delimiter is ',' and left plain when it is ';'.
std::string HeadingCell(const std::string &heading, char delimiter) {
  if (heading.find_first_of(std::string{delimiter, '"', '\r', '\n'}) == std::string::npos)
    return heading;
  std::string quoted = "\"";
  for (const char c : heading) {
    if (c == '"')
      quoted += '"';
    quoted += c;
  }
  quoted += '"';
  return quoted;
}

} // namespace

std::string CsvTextCell(const std::string &text, char delimiter) {
  return HeadingCell(text, delimiter);
}

// Number cells are not quoted, so the delimiter must differ from the decimal separator or 1,5
// would split into two cells.
char CsvDelimiter(char decimalSeparator) { return decimalSeparator == ',' ? ';' : ','; }

std::string ColumnsCsv(const std::vector<CsvColumn> &columns, char decimalSeparator) {
  const char delimiter = CsvDelimiter(decimalSeparator);
  std::string text;
  // The longest column sets the row count. With no columns the result is a single empty line.
  std::size_t rows = 0;
  for (std::size_t c = 0; c < columns.size(); ++c) {
    if (c > 0)
      text += delimiter;
    text += HeadingCell(columns[c].Heading, delimiter);
    rows = std::max(rows, columns[c].Values.size());
  }
  text += "\r\n";
  for (std::size_t row = 0; row < rows; ++row) {
    for (std::size_t c = 0; c < columns.size(); ++c) {
      // The delimiter is written even where a column has run out, so that later columns stay under
      // their headings.
      if (c > 0)
        text += delimiter;
      if (row < columns[c].Values.size())
        text += NumberCell(columns[c].Values[row], decimalSeparator);
    }
    text += "\r\n";
  }
  return text;
}

std::string BladeTableCsv(const BladeDesign &design, char decimalSeparator) {
  std::vector<CsvColumn> columns = {
      {"istasyon", {}}, {"yarıçap (m)", {}}, {"burulma (derece)", {}}, {"genişlik (m)", {}}};
  // The design arrays are indexed by station number from 1; element 0 is skipped.
  for (std::size_t k = 1; k <= kStations; ++k) {
    columns[0].Values.push_back(static_cast<double>(k));
    columns[1].Values.push_back(design.StationRadius[k]);
    columns[2].Values.push_back(design.Twist[k]);
    columns[3].Values.push_back(design.Chord[k]);
  }
  return ColumnsCsv(columns, decimalSeparator);
}

std::string PowerCurveCsv(const SweepResult &result, double maxSpeed, char decimalSeparator) {
  std::vector<CsvColumn> columns = {
      {"devir (/dakika)", {}}, {"rotor gücü (W)", {}}, {"bir kanadın torku (Nm)", {}}};
  for (std::size_t i = 1; i <= kSpeeds; ++i) {
    // Speed i is i hundredths of the maximum: with maxSpeed 500, i = 30 gives 150 revolutions per
    // minute.
    columns[0].Values.push_back(maxSpeed * static_cast<double>(i) / 100.0);
    columns[1].Values.push_back(result.Power[i]);
    columns[2].Values.push_back(result.Torque[i]);
  }
  return ColumnsCsv(columns, decimalSeparator);
}

std::string RotorCurvesCsv(const RotorStudyResult &result, char decimalSeparator) {
  std::vector<CsvColumn> columns{{"λ", {}},
                                 {"Cp BEM", {}},
                                 {"Ct BEM", {}},
                                 {"Cp basit model", {}},
                                 {"devir (/dakika)", {}},
                                 {"güç P (W)", {}},
                                 {"tork Q (N·m)", {}}};
  for (const CoefficientPoint &p : result.Curve) {
    columns[0].Values.push_back(p.TipSpeedRatio);
    columns[1].Values.push_back(p.PowerCoefficient);
    columns[2].Values.push_back(p.ThrustCoefficient);
  }
  // Rows are joined by position, not by comparing λ, so Curve, SimplePowerCoefficient and
  // SpeedCurve must list the same λ values in the same order.
  columns[3].Values = result.SimplePowerCoefficient;
  for (const SpeedPoint &p : result.SpeedCurve) {
    columns[4].Values.push_back(p.RotorSpeedRpm);
    columns[5].Values.push_back(p.Power);
    columns[6].Values.push_back(p.Torque);
  }
  return ColumnsCsv(columns, decimalSeparator);
}

std::string TurbineCurveCsv(const TurbineCurveBins &curve, char decimalSeparator) {
  std::vector<CsvColumn> columns{{"rüzgâr hızı V (m/s)", {}},
                                 {"elektrik gücü P (W)", {}},
                                 {"rotorun en iyisi (W)", {}},
                                 {"devir (/dakika)", {}},
                                 {"λ", {}},
                                 {"Cp", {}},
                                 {"tork Q (N·m)", {}},
                                 {"akım I (A)", {}},
                                 {"jeneratör verimi", {}}};
  for (const PowerCurveBin &bin : curve.Bins) {
    const TurbinePoint &p = bin.Point;
    // The order here must match the headings above, and there must be one entry for each column,
    // because the loop below indexes both with i.
    const double row[] = {bin.WindSpeedMetresPerSecond,
                          p.ElectricalPowerWatts,
                          bin.BestPossiblePowerWatts,
                          p.RotorSpeedRpm,
                          p.TipSpeedRatio,
                          p.PowerCoefficient,
                          p.RotorTorqueNewtonMetres,
                          p.CurrentAmperes,
                          p.GeneratorEfficiency};
    for (std::size_t i = 0; i < columns.size(); ++i)
      columns[i].Values.push_back(row[i]);
  }
  return ColumnsCsv(columns, decimalSeparator);
}

std::string CarvingCsv(const CarvingTable &table, char decimalSeparator) {
  // Rounding to a tenth also shortens the cell, since the shortest text of the rounded value is
  // written: 12.34 becomes 123.4, then 123, then 12.3. The plank columns hold one value each, so
  // they fill just the first data row.
  const auto tenths = [](double mm) { return std::round(mm * 10.0) / 10.0; };
  std::vector<CsvColumn> columns = {{"istasyon", {}},
                                    {"yarıçap (mm)", {}},
                                    {"veter (mm)", {}},
                                    {"kanat açısı (derece, rotor düzleminden)", {}},
                                    {"kalınlık (mm)", {}},
                                    {"hücum kenarı derinliği (mm)", {}},
                                    {"firar kenarı derinliği (mm)", {}},
                                    {"tahta boyu (mm)", {tenths(table.PlankLengthMm)}},
                                    {"tahta eni (mm)", {tenths(table.PlankWidthMm)}},
                                    {"tahta kalınlığı (mm)", {tenths(table.PlankThicknessMm)}}};
  for (const CarvingRow &row : table.Rows) {
    columns[0].Values.push_back(row.Station);
    columns[1].Values.push_back(tenths(row.RadiusMm));
    columns[2].Values.push_back(tenths(row.ChordMm));
    columns[3].Values.push_back(std::round(row.BladeAngleDegrees * 100.0) / 100.0);
    columns[4].Values.push_back(tenths(row.ThicknessMm));
    columns[5].Values.push_back(tenths(row.LeadingEdgeDepthMm));
    columns[6].Values.push_back(tenths(row.TrailingEdgeDepthMm));
  }
  return ColumnsCsv(columns, decimalSeparator);
}

void SaveTextFile(const QString &path, std::string_view text) {
  // The callback turns a bare failure reason into a message that names the path.
  WriteTextAtomically(path, text,
                      [&](const QString &reason) { return FileNotWrittenText(path, reason); });
}

} // namespace esintar
