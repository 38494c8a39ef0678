#include "airfoil/own_polar.h"
#include "airfoil/polar_tables.h"

#include <cstdint>

namespace esintar {

int PolarRow(double angle) {
  // A double has 53 mantissa bits and 10 needs 4 more, so the product with
  // the 64-bit mantissa is exact: 0.05 (a double just above 0.05) gives 0.5000...1
  // and so row 901, where a product rounded to double would be a tie.
  return PolarRowOfTenths(RoundHalfEven(Extended(angle) * Extended(10)));
}

// The entries -1 (no model chosen) and 4 (own design) without an own
// airfoil's tables, and any other index without a table, have no
// coefficients of their own; the lookups give 0 for them, lift and drag
// alike, and still raise the error of an angle beyond the 64-bit range, since
// the row is found first. Given an own airfoil's tables, model 4 reads them
// like any other.

namespace {

/// One coefficient from the row an angle reads, in the lift or drag tables.
double Lookup(std::array<PolarTable, kTabledModels> PolarTableSet::*tables,
              PolarTable OwnPolarTables::*ownTable, const AirfoilPolar &polar, double angle) {
  const int row = PolarRow(angle);
  if (polar.Model == kOwnDesign)
    return polar.Own ? RowCoefficient(((*polar.Own).*ownTable)[static_cast<std::size_t>(row)])
                     : 0.0;
  if (!HasPolarTables(polar.Model))
    return 0.0;
  return RowCoefficient((
      PolarTables().*tables)[static_cast<std::size_t>(polar.Model)][static_cast<std::size_t>(row)]);
}

/// The rows of a polar without tables.
constexpr PolarTable kZeroRows{};

} // namespace

PolarRowTables RowTablesOf(const AirfoilPolar &polar) {
  if (polar.Model == kOwnDesign && polar.Own)
    return {polar.Own->Lift.data(), polar.Own->Drag.data()};
  if (!HasPolarTables(polar.Model))
    return {kZeroRows.data(), kZeroRows.data()};
  const PolarTableSet &tables = PolarTables();
  const auto m = static_cast<std::size_t>(polar.Model);
  return {tables.Lift[m].data(), tables.Drag[m].data()};
}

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
    return polar.Own
               ? LiftAndDrag{RowCoefficient(polar.Own->Lift[n]), RowCoefficient(polar.Own->Drag[n])}
               : LiftAndDrag{};
  if (!HasPolarTables(polar.Model))
    return {};
  const PolarTableSet &tables = PolarTables();
  const auto m = static_cast<std::size_t>(polar.Model);
  return {RowCoefficient(tables.Lift[m][n]), RowCoefficient(tables.Drag[m][n])};
}

} // namespace esintar
