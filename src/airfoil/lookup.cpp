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

// The entries -1 (no model chosen) and 4 (own design) without an own
// airfoil's tables, and any other index without a table, have no
// coefficients of their own; the lookups give 0 for them, lift and drag
// alike, and still raise the error of an angle beyond the 64-bit range, since
// the row is found first. Given an own airfoil's tables, model 4 reads them
// like any other.

namespace {

/// The coefficient held in a row: thousandths divided in double, the double
/// nearest the quotient.
double Coefficient(std::int16_t thousandths) { return static_cast<double>(thousandths) / 1000.0; }

/// One coefficient from the row an angle reads, in the lift or drag tables.
double Lookup(std::array<PolarTable, kTabledModels> PolarTableSet::*tables,
              PolarTable OwnPolarTables::*ownTable, const AirfoilPolar &polar, double angle) {
  const int row = PolarRow(angle);
  if (polar.Model == kOwnDesign)
    return polar.Own ? Coefficient(((*polar.Own).*ownTable)[static_cast<std::size_t>(row)]) : 0.0;
  if (!HasPolarTables(polar.Model))
    return 0.0;
  return Coefficient((
      PolarTables().*tables)[static_cast<std::size_t>(polar.Model)][static_cast<std::size_t>(row)]);
}

} // namespace

bool AirfoilPolar::HasTables() const {
  return Model == kOwnDesign ? Own != nullptr : HasPolarTables(Model);
}

double LiftCoefficient(const AirfoilPolar &polar, double angle) {
  return Lookup(&PolarTableSet::Lift, &OwnPolarTables::Lift, polar, angle);
}

double DragCoefficient(const AirfoilPolar &polar, double angle) {
  return Lookup(&PolarTableSet::Drag, &OwnPolarTables::Drag, polar, angle);
}

LiftAndDrag PolarCoefficients(const AirfoilPolar &polar, double angle) {
  const int row = PolarRow(angle);
  const auto n = static_cast<std::size_t>(row);
  if (polar.Model == kOwnDesign)
    return polar.Own ? LiftAndDrag{Coefficient(polar.Own->Lift[n]), Coefficient(polar.Own->Drag[n])}
                     : LiftAndDrag{};
  if (!HasPolarTables(polar.Model))
    return {};
  const PolarTableSet &tables = PolarTables();
  const auto m = static_cast<std::size_t>(polar.Model);
  return {Coefficient(tables.Lift[m][n]), Coefficient(tables.Drag[m][n])};
}

} // namespace esintar
