#pragma once
// The airfoil data: the catalogue of models, their lift and drag tables over
// the angle of attack, the two coefficient lookups and the section outlines.

#include "numbers.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace esintar {

/// Index of the entry chosen in the model list: -1 none chosen, 0 flat plate,
/// 1 E387, 2 FX63-137, 3 SD 2030, 4 own design. Only 0 to 3 have tables.
using AirfoilModel = std::int32_t;

inline constexpr int kPolarRows = 1801; ///< rows 0..1800, row n at (n - 900) / 10 degrees

/// Whole number (thousandths) in row `row` (0..1800) of the lift table of
/// model 0..3.
int LiftRow(AirfoilModel model, int row);
/// Whole number (thousandths) in row `row` (0..1800) of the drag table of
/// model 0..3.
int DragRow(AirfoilModel model, int row);
/// A row as the list holds it: the number right-aligned in 12 characters.
std::string LiftRowText(AirfoilModel model, int row);
std::string DragRowText(AirfoilModel model, int row);

/// The row that an angle of attack (degrees) reads: the nearest tenth of a
/// degree, halves to even, clamped to 0..1800. Throws "Invalid floating point
/// operation" when angle x 10 is beyond the 64-bit range.
int PolarRow(double angle);

/// Lift coefficient of `model` at `angle` degrees. Models without a table
/// (-1 none chosen, 4 own design, or any other index) give 0.
double LiftCoefficient(AirfoilModel model, double angle);
/// Drag coefficient of `model` at `angle` degrees; 0 for models without a table.
double DragCoefficient(AirfoilModel model, double angle);

/// The built-in coordinate text: 229 lines, numbered from 0.
inline constexpr int kSectionLineCount = 229;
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
SectionRowTexts SplitSectionRow(std::string_view line);
/// Reads a number text of a coordinate row, whatever the user's separator.
Extended ParseSectionNumber(std::string_view text);

} // namespace esintar
