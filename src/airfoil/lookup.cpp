#include "airfoil/own_polar.h"
#include "airfoil/polar_tables.h"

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

// The entries -1 (no model chosen) and 4 (own design) while no own airfoil is
// in use, and any other index without a table, have no coefficients of their
// own; the lookups give 0 for them, lift and drag alike, and still raise the
// error of an angle beyond the 64-bit range, since the row is found first.
// With an own airfoil in use, model 4 reads its tables like any other.

namespace {

/// The coefficient held in a row: thousandths divided in double, the double
/// nearest the quotient.
double Coefficient(std::int16_t thousandths) { return static_cast<double>(thousandths) / 1000.0; }

/// One coefficient from the row an angle reads, in the lift or drag tables.
double Lookup(std::array<PolarTable, kTabledModels> PolarTableSet::*tables,
              PolarTable OwnPolarTables::*ownTable, AirfoilModel model, double angle) {
  const int row = PolarRow(angle);
  if (model == kOwnDesign) {
    const auto own = OwnPolarTablesInUse();
    return own ? Coefficient(((*own).*ownTable)[static_cast<std::size_t>(row)]) : 0.0;
  }
  if (!HasPolarTables(model))
    return 0.0;
  return Coefficient(
      (PolarTables().*tables)[static_cast<std::size_t>(model)][static_cast<std::size_t>(row)]);
}

} // namespace

double LiftCoefficient(AirfoilModel model, double angle) {
  return Lookup(&PolarTableSet::Lift, &OwnPolarTables::Lift, model, angle);
}

double DragCoefficient(AirfoilModel model, double angle) {
  return Lookup(&PolarTableSet::Drag, &OwnPolarTables::Drag, model, angle);
}

LiftAndDrag PolarCoefficients(AirfoilModel model, double angle) {
  const int row = PolarRow(angle);
  const auto n = static_cast<std::size_t>(row);
  if (model == kOwnDesign) {
    const auto own = OwnPolarTablesInUse();
    return own ? LiftAndDrag{Coefficient(own->Lift[n]), Coefficient(own->Drag[n])} : LiftAndDrag{};
  }
  if (!HasPolarTables(model))
    return {};
  const PolarTableSet &tables = PolarTables();
  const auto m = static_cast<std::size_t>(model);
  return {Coefficient(tables.Lift[m][n]), Coefficient(tables.Drag[m][n])};
}

} // namespace esintar
