#pragma once
// The airfoil data: the catalogue of models, their lift and drag tables over
// the angle of attack, the two coefficient lookups and the section outlines.

#include "numbers/numbers.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace esintar {

/// Index of the entry chosen in the model list: -1 none chosen, 0 flat plate,
/// 1 E387, 2 FX63-137, 3 SD 2030, 4 own design. 0 to 3 have built-in tables;
/// 4 has the tables of an own airfoil's polar when it is given them
/// (AirfoilPolar, airfoil/own_polar.h).
using AirfoilModel = std::int32_t;

inline constexpr AirfoilModel kNoModel = -1;  ///< "Kanat modeli seçin": nothing chosen
inline constexpr AirfoilModel kFlatPlate = 0; ///< "Düz Plaka"
inline constexpr AirfoilModel kE387 = 1;      ///< "E387"
inline constexpr AirfoilModel kFX63137 = 2;   ///< "FX63-137"
inline constexpr AirfoilModel kSD2030 = 3;    ///< "SD 2030"
inline constexpr AirfoilModel kOwnDesign = 4; ///< "Kendi kanat tasarımım"

/// The name of a model as the list shows it ("Düz Plaka", "E387",
/// "FX63-137", "SD 2030", "Kendi kanat tasarımım"); empty for any other index.
/// Every caption, title and message that names a model takes it from here.
std::string_view ModelName(AirfoilModel model);

inline constexpr int kPolarRows = 1801; ///< rows 0..1800, row n at (n - 900) / 10 degrees

struct OwnPolarTables;

/// The tables a lookup reads: a model's, and for model 4 ("Kendi kanat
/// tasarımım") the tables of one polar of an own airfoil. A value that every
/// command is given, so that one input gives one answer whatever another
/// window or dialog has loaded since.
struct AirfoilPolar {
  AirfoilPolar() = default;
  /// A model by its own tables; model 4 so has none (every coefficient 0).
  AirfoilPolar(AirfoilModel model) : Model(model) {} // NOLINT(google-explicit-constructor)
  /// Model 4 with an own airfoil's tables (null: none).
  AirfoilPolar(AirfoilModel model, std::shared_ptr<const OwnPolarTables> own)
      : Model(model), Own(std::move(own)) {}

  /// True for models 0..3, and for model 4 with tables.
  bool HasTables() const;

  AirfoilModel Model = kNoModel;
  /// Read for model 4 only: the own airfoil's polar, or null.
  std::shared_ptr<const OwnPolarTables> Own;
};

/// Whole number (thousandths) in row `row` (0..1800) of the lift table of
/// model 0..3, or of model 4 with an own airfoil's tables; 0 for a model
/// without tables.
int LiftRow(const AirfoilPolar &polar, int row);
/// Whole number (thousandths) in row `row` (0..1800) of the drag table, as
/// LiftRow.
int DragRow(const AirfoilPolar &polar, int row);
/// A row as the list holds it: the number right-aligned in 12 characters.
std::string LiftRowText(const AirfoilPolar &polar, int row);
std::string DragRowText(const AirfoilPolar &polar, int row);

/// The row that an angle of attack (degrees) reads: the nearest tenth of a
/// degree, halves to even, clamped to 0..1800. Throws "Invalid floating point
/// operation" when angle x 10 is beyond the 64-bit range.
int PolarRow(double angle);
/// The row of an angle already rounded to tenths of a degree: the low 32 bits
/// of the tenths plus 900 (a 32-bit sum that wraps like one), clamped to
/// 0..1800. PolarRow(angle) is this of angle x 10 rounded, halves to even.
inline int PolarRowOfTenths(std::int64_t tenths) {
  const auto row = static_cast<std::int32_t>(static_cast<std::uint32_t>(Low32(tenths)) + 900u);
  if (row > kPolarRows - 1)
    return kPolarRows - 1;
  if (row < 0)
    return 0;
  return row;
}

/// The coefficient a row holds: its thousandths divided by 1000 in double,
/// the double nearest the quotient.
inline double RowCoefficient(std::int16_t thousandths) {
  return static_cast<double>(thousandths) / 1000.0;
}

/// The lift and drag tables of one polar, kPolarRows thousandths each, for a
/// caller that reads many rows of the same polar: what LiftCoefficient and
/// DragCoefficient read for it. A polar without tables reads rows of zeros,
/// the 0 the lookups give it. Model 4's tables live as long as its Own.
struct PolarRowTables {
  const std::int16_t *Lift = nullptr;
  const std::int16_t *Drag = nullptr;
};
PolarRowTables RowTablesOf(const AirfoilPolar &polar);

/// Lift coefficient of `polar` at `angle` degrees: row PolarRow(angle) of the
/// table divided by 1000, the double nearest the quotient. Models without a
/// table (-1 none chosen, 4 own design without an own airfoil's tables, or
/// any other index) give 0;
/// the angle is checked for them too, so 1E18 throws for every model.
double LiftCoefficient(const AirfoilPolar &polar, double angle);
/// Drag coefficient of `polar` at `angle` degrees; 0 for models without a table.
double DragCoefficient(const AirfoilPolar &polar, double angle);

/// Lift and drag coefficients read from the same row.
struct LiftAndDrag {
  double Lift = 0.0;
  double Drag = 0.0;
};
/// LiftCoefficient and DragCoefficient of `polar` at `angle` degrees from one
/// row computation, for callers that need both at the same angle.
LiftAndDrag PolarCoefficients(const AirfoilPolar &polar, double angle);

/// The built-in coordinate text: 229 lines, numbered from 0.
inline constexpr int kSectionLineCount = 229;
/// Line `line` of the coordinate text; empty outside 0..228.
std::string_view SectionLine(int line);

/// The lines of the coordinate text that a model's outline reads, in order:
/// lines First .. First + Count - 1. Count is 0 for models without an outline.
struct SectionLines {
  int First = 0;
  int Count = 0;
};
SectionLines SectionLinesOf(AirfoilModel model);

/// The two number texts of one coordinate row: X ends in its blank.
struct SectionRowTexts {
  std::string X;
  std::string Y;
};
/// Turns the row's "." into "," (while the first "." is not its first
/// character) and splits it after its first blank. A line without a blank
/// gives an empty X text and the whole line as the Y text.
SectionRowTexts SplitSectionRow(std::string_view line);
/// Reads a number text of a coordinate row, with "," as its separator
/// whatever the user's setting; X must be read before Y.
Extended ParseSectionNumber(std::string_view text);

} // namespace esintar
