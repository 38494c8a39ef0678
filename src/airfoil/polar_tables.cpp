/*
 * Holds the measured points of three airfoils and turns them, with the flat-plate formulas, into
 * rows of whole thousandths at every tenth of a degree. BuildPolarTables samples the formulas
 * directly for the flat plate and sends each knot list through BuildPolarTable for the other
 * models. The row accessors read that set through PolarTables(), so the first such read pays for
 * the building; an own design is read from the tables its polar carries instead. The text
 * accessors only format what the number accessors return.
 */
#include "airfoil/polar_tables.h"

#include "airfoil/own_polar.h"
#include "airfoil/polar_builder.h"

#include <cassert>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <span>

namespace esintar {

namespace {

constexpr double kRadiansPerDegree = static_cast<double>(kPi) / 180.0;

using Knot = PolarKnot;

// E387 lift, 52 knots, angle: thousandths.
constexpr Knot kE387Lift[] = {
    {-8.8, -338}, {-7.8, -337}, {-6.4, -333}, {-6.2, -331}, {-6.0, -311}, {-5.9, -293},
    {-5.3, -155}, {-5.2, -138}, {-4.0, 2},    {-3.2, 75},   {-2.5, 144},  {-2.2, 172},
    {-2.0, 191},  {-1.8, 208},  {-1.1, 270},  {-0.7, 311},  {-0.4, 344},  {0.0, 386},
    {1.0, 486},   {2.0, 592},   {3.0, 698},   {4.1, 807},   {4.5, 848},   {5.2, 921},
    {5.6, 965},   {6.1, 1018},  {7.0, 1107},  {7.5, 1148},  {7.7, 1164},  {8.0, 1183},
    {8.1, 1189},  {8.2, 1193},  {8.3, 1198},  {9.0, 1223},  {9.1, 1225},  {10.2, 1234},
    {10.9, 1229}, {12.1, 1219}, {12.5, 1212}, {12.6, 1209}, {13.1, 1188}, {13.2, 1182},
    {13.5, 1164}, {14.1, 1118}, {15.0, 1034}, {15.3, 1003}, {16.5, 875},  {17.0, 823},
    {17.2, 803},  {18.3, 709},  {19.0, 667},  {19.6, 647},
};
// Catches a knot dropped or doubled while editing, but not a wrong value or order; the PolarCurve
// constructor asserts that the angles increase.
static_assert(std::size(kE387Lift) == 52);

// E387 drag, 38 knots, angle: thousandths.
constexpr Knot kE387Drag[] = {
    {-19.7, 229}, {-19.2, 221}, {-17.2, 195}, {-15.5, 178}, {-14.7, 171}, {-12.8, 155},
    {-12.0, 148}, {-11.9, 147}, {-11.0, 139}, {-10.0, 128}, {-8.7, 112},  {-7.0, 85},
    {-6.1, 67},   {-5.5, 44},   {-5.2, 35},   {-4.0, 18},   {-2.3, 13},   {-0.9, 10},
    {0.8, 11},    {2.4, 12},    {3.5, 13},    {4.0, 13},    {4.5, 14},    {6.1, 14},
    {7.2, 15},    {7.9, 17},    {8.6, 21},    {9.0, 25},    {9.9, 33},    {11.0, 51},
    {11.5, 62},   {12.6, 86},   {14.6, 126},  {16.5, 163},  {16.8, 169},  {18.5, 202},
    {18.8, 209},  {19.0, 213},
};
static_assert(std::size(kE387Drag) == 38);

// FX63-137 lift, 46 knots, angle: thousandths.
constexpr Knot kFx63137Lift[] = {
    {-7.2, -83},  {-7.1, -63},  {-7.0, -43},  {-6.2, 95},   {-5.7, 164},  {-5.5, 188},
    {-4.5, 304},  {-3.9, 369},  {-3.0, 462},  {-2.8, 483},  {-1.5, 618},  {-1.0, 670},
    {-0.8, 692},  {-0.7, 702},  {-0.5, 725},  {-0.4, 736},  {0.8, 859},   {1.5, 921},
    {2.4, 991},   {2.7, 1011},  {3.0, 1032},  {4.4, 1141},  {5.1, 1195},  {6.0, 1253},
    {7.4, 1338},  {7.8, 1359},  {8.0, 1369},  {9.2, 1412},  {10.2, 1437}, {10.4, 1436},
    {11.0, 1422}, {11.1, 1418}, {11.5, 1399}, {12.1, 1359}, {12.8, 1299}, {14.1, 1160},
    {14.2, 1148}, {14.7, 1088}, {16.1, 920},  {16.3, 897},  {16.6, 863},  {17.6, 762},
    {18.1, 721},  {18.2, 713},  {18.9, 671},  {19.5, 649},
};
static_assert(std::size(kFx63137Lift) == 46);

// FX63-137 drag, 47 knots, angle: thousandths.
constexpr Knot kFx63137Drag[] = {
    {-19.8, 231}, {-19.0, 219}, {-18.3, 210}, {-18.0, 207}, {-17.5, 201}, {-17.2, 199},
    {-17.0, 197}, {-16.2, 190}, {-14.7, 179}, {-13.1, 168}, {-11.3, 153}, {-10.3, 142},
    {-8.5, 116},  {-8.2, 110},  {-7.9, 105},  {-7.4, 94},   {-7.2, 90},   {-7.0, 82},
    {-6.3, 37},   {-6.1, 29},   {-4.5, 18},   {-3.5, 16},   {-2.0, 15},   {-1.5, 15},
    {0.0, 14},    {1.5, 15},    {2.4, 16},    {2.5, 17},    {2.6, 17},    {2.8, 18},
    {3.4, 19},    {5.1, 22},    {6.1, 25},    {6.8, 27},    {7.0, 28},    {7.6, 30},
    {9.0, 39},    {9.5, 45},    {10.0, 53},   {11.6, 79},   {13.5, 111},  {14.7, 132},
    {16.4, 163},  {17.3, 180},  {19.0, 213},  {19.1, 215},  {19.5, 224},
};
static_assert(std::size(kFx63137Drag) == 47);

// SD 2030 lift, 51 knots, angle: thousandths.
constexpr Knot kSd2030Lift[] = {
    {-6.2, -444}, {-6.1, -447}, {-6.0, -447}, {-5.9, -443}, {-5.8, -437}, {-5.5, -404},
    {-5.2, -362}, {-5.0, -338}, {-4.8, -318}, {-4.6, -299}, {-4.0, -240}, {-3.8, -219},
    {-2.8, -105}, {-1.8, 14},   {-1.4, 57},   {-0.7, 137},  {-0.4, 177},  {0.3, 273},
    {1.0, 370},   {1.1, 383},   {1.2, 394},   {1.4, 417},   {1.5, 427},   {2.3, 506},
    {3.2, 592},   {4.2, 688},   {5.4, 796},   {6.6, 892},   {7.9, 983},   {8.8, 1040},
    {9.1, 1058},  {10.0, 1099}, {10.7, 1123}, {11.0, 1133}, {11.2, 1137}, {11.4, 1138},
    {11.6, 1133}, {11.7, 1128}, {12.3, 1080}, {12.6, 1058}, {12.9, 1034}, {13.0, 1025},
    {13.8, 968},  {14.2, 940},  {16.0, 811},  {16.8, 758},  {17.9, 697},  {18.6, 668},
    {18.8, 662},  {19.0, 656},  {19.6, 645},
};
static_assert(std::size(kSd2030Lift) == 51);

// SD 2030 drag, 57 knots, angle: thousandths.
constexpr Knot kSd2030Drag[] = {
    {-20.2, 238}, {-18.6, 211}, {-17.0, 189}, {-16.5, 183}, {-15.0, 166}, {-13.0, 146},
    {-11.9, 134}, {-11.5, 130}, {-10.3, 117}, {-8.4, 93},   {-6.9, 70},   {-6.0, 54},
    {-5.0, 29},   {-4.5, 23},   {-3.6, 18},   {-3.2, 17},   {-2.6, 15},   {-1.0, 12},
    {-0.5, 12},   {1.5, 11},    {2.7, 10},    {4.5, 10},    {5.1, 11},    {5.5, 12},
    {5.9, 13},    {7.4, 18},    {7.9, 20},    {8.7, 24},    {9.2, 27},    {9.9, 31},
    {10.3, 34},   {11.0, 40},   {11.2, 44},   {11.3, 45},   {11.5, 54},   {11.9, 112},
    {12.0, 130},  {12.2, 163},  {12.4, 184},  {13.3, 219},  {13.7, 229},  {14.0, 237},
    {16.0, 280},  {17.7, 310},  {19.3, 334},  {20.7, 353},  {22.5, 376},  {23.6, 390},
    {24.5, 402},  {25.2, 412},  {26.4, 430},  {27.8, 454},  {29.3, 484},  {30.0, 500},
    {30.2, 505},  {30.4, 511},  {30.6, 518},
};
static_assert(std::size(kSd2030Drag) == 57);

/// The rules of one airfoil table: whole-degree flat-plate points up to the
/// lower join and from the upper join (degrees), the knots strictly between.
struct TableRules {
  // The last whole degree taken from the formula. With joins -10 and 20, the E387 lift curve runs
  // through 81 flat-plate points, 52 knots and 71 more flat-plate points, 204 in all.
  int LowerJoin;
  int UpperJoin;
  // A view, not a copy: the knots must outlive the rules, which the constant arrays above do.
  std::span<const Knot> Knots;
};

/// The angle of attack of row `row`, degrees.
double RowAngle(int row) { return static_cast<double>(row - 900) / 10.0; }

// No clamp is needed before the narrowing, since only flat-plate values come here: lift stays
// within ±1000 and drag within 0 to 2000.
std::int16_t RoundRow(double value) {
  // Rounding to nearest; the rows never lie on a half.
  return static_cast<std::int16_t>(std::nearbyint(value));
}

/// An airfoil's table by the construction that every airfoil table shares.
PolarTable AirfoilTable(const TableRules &rules, FlatPlateFormula formula) {
  return BuildPolarTable(rules.Knots, rules.LowerJoin, rules.UpperJoin, formula);
}

// Samples the formula itself at each row instead of a cubic through its whole degrees, so the
// tenths between are exact before rounding. Row 1050 is 15 degrees: lift 1000 * sin(30°) = 500,
// drag 2000 * sin²(15°) = 133.97, stored as 134.
PolarTable FlatPlateTable(double (*formula)(double)) {
  PolarTable table{};
  for (int row = 0; row < kPolarRows; ++row)
    table[static_cast<std::size_t>(row)] = RoundRow(formula(RowAngle(row)));
  return table;
}

/// The number right-aligned in a field of 12 characters.
std::string RowText(int value) {
  // Twelve characters and the terminator fit, as even the longest 32-bit int takes only eleven.
  char text[16];
  std::snprintf(text, sizeof text, "%12d", value);
  return text;
}

} // namespace

// The tables are built in double precision, as their rules say; no row lies
// near enough to a half for the order of the operations to change it.
double FlatPlateLift(double angle) { return 1000.0 * std::sin(2.0 * angle * kRadiansPerDegree); }

// Equals 1000 * (1 - cos(2 * angle)), so it is the same for both signs of the angle, where the
// lift changes sign: 0 at 0 degrees, 500 at ±30, 2000 at ±90.
double FlatPlateDrag(double angle) {
  const double s = std::sin(angle * kRadiansPerDegree);
  return 2000.0 * (s * s);
}

PolarTableSet BuildPolarTables() {
  // Entries stand in model order from model 1, each with its lower join, upper join and knots. The
  // joins are set by hand and must enclose the knots strictly; they need not be the nearest whole
  // degrees, as E387 lift starts at -8.8 but joins at -10.
  const TableRules lift[] = {{-10, 20, kE387Lift}, {-8, 20, kFx63137Lift}, {-8, 20, kSd2030Lift}};
  const TableRules drag[] = {{-20, 20, kE387Drag}, {-20, 20, kFx63137Drag}, {-21, 31, kSd2030Drag}};
  PolarTableSet set{};
  set.Lift[0] = FlatPlateTable(FlatPlateLift);
  set.Drag[0] = FlatPlateTable(FlatPlateDrag);
  // Model 0 is filled above, so model m takes entry m - 1. Raising kTabledModels needs a further
  // entry in both lists, or this loop reads past their ends.
  for (std::size_t m = 1; m < kTabledModels; ++m) {
    set.Lift[m] = AirfoilTable(lift[m - 1], FlatPlateLift);
    set.Drag[m] = AirfoilTable(drag[m - 1], FlatPlateDrag);
  }
  return set;
}

// The row must be 0 to 1800, for -90 to 90 degrees; the array access itself checks nothing. A
// model without tables reads as 0.
int LiftRow(const AirfoilPolar &polar, int row) {
  assert(row >= 0 && row < kPolarRows);
  // Asked before HasPolarTables, which is false for an own design. Without attached tables every
  // row reads 0.
  if (polar.Model == kOwnDesign)
    return polar.Own ? polar.Own->Lift[static_cast<std::size_t>(row)] : 0;
  if (!HasPolarTables(polar.Model))
    return 0;
  return PolarTables().Lift[static_cast<std::size_t>(polar.Model)][static_cast<std::size_t>(row)];
}

// Follows the same steps as LiftRow, so a change to how a model is chosen belongs in both.
int DragRow(const AirfoilPolar &polar, int row) {
  assert(row >= 0 && row < kPolarRows);
  if (polar.Model == kOwnDesign)
    return polar.Own ? polar.Own->Drag[static_cast<std::size_t>(row)] : 0;
  if (!HasPolarTables(polar.Model))
    return 0;
  return PolarTables().Drag[static_cast<std::size_t>(polar.Model)][static_cast<std::size_t>(row)];
}

std::string LiftRowText(const AirfoilPolar &polar, int row) { return RowText(LiftRow(polar, row)); }

std::string DragRowText(const AirfoilPolar &polar, int row) { return RowText(DragRow(polar, row)); }

} // namespace esintar
