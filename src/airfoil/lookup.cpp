#include "polar_tables.h"

#include <cstdint>

namespace esintar {

int PolarRow(double angle) {
  // A double has 53 mantissa bits and 10 needs 4 more, so the product with
  // the 64-bit mantissa is exact: 0.05 (a double just above 0.05) gives 0.5000...1
  // and so row 901, where a product rounded to double would be a tie.
  const std::int64_t tenths = RoundHalfEven(Extended(angle) * Extended(10));
  // The row is a 32-bit integer sum that wraps around like one.
  const auto row = static_cast<std::int32_t>(static_cast<std::uint32_t>(Low32(tenths)) + 900u);
  if (row > kPolarRows - 1)
    return kPolarRows - 1;
  if (row < 0)
    return 0;
  return row;
}

// The entries -1 (no model chosen) and 4 (own design), and any other index
// without a table, have no coefficients of their own; the lookups give 0 for
// them, lift and drag alike, and still raise the error of an angle beyond the
// 64-bit range, since the row is found first.

double LiftCoefficient(AirfoilModel model, double angle) {
  const int row = PolarRow(angle);
  if (!HasPolarTables(model))
    return 0.0;
  // An exact integer divided in double: the double nearest the quotient.
  return static_cast<double>(
             PolarTables().Lift[static_cast<std::size_t>(model)][static_cast<std::size_t>(row)]) /
         1000.0;
}

double DragCoefficient(AirfoilModel model, double angle) {
  const int row = PolarRow(angle);
  if (!HasPolarTables(model))
    return 0.0;
  return static_cast<double>(
             PolarTables().Drag[static_cast<std::size_t>(model)][static_cast<std::size_t>(row)]) /
         1000.0;
}

LiftAndDrag PolarCoefficients(AirfoilModel model, double angle) {
  const int row = PolarRow(angle);
  if (!HasPolarTables(model))
    return {};
  const PolarTableSet &tables = PolarTables();
  const auto m = static_cast<std::size_t>(model);
  const auto n = static_cast<std::size_t>(row);
  return {static_cast<double>(tables.Lift[m][n]) / 1000.0,
          static_cast<double>(tables.Drag[m][n]) / 1000.0};
}

} // namespace esintar
