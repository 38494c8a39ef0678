// Every row of the eight polar tables against a second computation of their
// rules, written here apart from the library's: long double instead of double,
// the knots read from their written form, a binary search for the interval and
// the polynomial form of the cubic instead of the Hermite basis.

#include "airfoil/airfoil.h"
#include "airfoil/polar_builder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace esintar {
namespace {

// Chooses, for one table, the flat-plate formula, the library's row reader and the limits and end
// values that the tests expect.
enum class Coefficient { Lift, Drag };

// One table as its rules state it. The knots must stand in rising order of angle, strictly between
// the two joins, because the reference computation divides by the distance between neighbouring
// points. KnotCount is written separately so that an entry lost from the text is noticed.
struct TableRules {
  const char *Name;
  AirfoilModel Model;
  Coefficient Kind;
  int LowerJoin;     ///< degrees; 0 for the flat plate, which has no joins
  int UpperJoin;     ///< degrees
  const char *Knots; ///< "angle: thousandths, ..." as written in the rules
  int KnotCount;
};

// The order matters: the two flat-plate entries must stay first, since the airfoil suite starts at
// the third entry. After them come lift and drag for models 1 to 3.
const TableRules kTables[] = {
    {"FlatPlateLift", 0, Coefficient::Lift, 0, 0, "", 0},
    {"FlatPlateDrag", 0, Coefficient::Drag, 0, 0, "", 0},
    {"E387Lift", 1, Coefficient::Lift, -10, 20,
     "-8.8: -338, -7.8: -337, -6.4: -333, -6.2: -331, -6.0: -311, -5.9: -293, -5.3: -155, "
     "-5.2: -138, -4.0: 2, -3.2: 75, -2.5: 144, -2.2: 172, -2.0: 191, -1.8: 208, -1.1: 270, "
     "-0.7: 311, -0.4: 344, 0.0: 386, 1.0: 486, 2.0: 592, 3.0: 698, 4.1: 807, 4.5: 848, "
     "5.2: 921, 5.6: 965, 6.1: 1018, 7.0: 1107, 7.5: 1148, 7.7: 1164, 8.0: 1183, 8.1: 1189, "
     "8.2: 1193, 8.3: 1198, 9.0: 1223, 9.1: 1225, 10.2: 1234, 10.9: 1229, 12.1: 1219, "
     "12.5: 1212, 12.6: 1209, 13.1: 1188, 13.2: 1182, 13.5: 1164, 14.1: 1118, 15.0: 1034, "
     "15.3: 1003, 16.5: 875, 17.0: 823, 17.2: 803, 18.3: 709, 19.0: 667, 19.6: 647",
     52},
    {"E387Drag", 1, Coefficient::Drag, -20, 20,
     "-19.7: 229, -19.2: 221, -17.2: 195, -15.5: 178, -14.7: 171, -12.8: 155, -12.0: 148, "
     "-11.9: 147, -11.0: 139, -10.0: 128, -8.7: 112, -7.0: 85, -6.1: 67, -5.5: 44, -5.2: 35, "
     "-4.0: 18, -2.3: 13, -0.9: 10, 0.8: 11, 2.4: 12, 3.5: 13, 4.0: 13, 4.5: 14, 6.1: 14, "
     "7.2: 15, 7.9: 17, 8.6: 21, 9.0: 25, 9.9: 33, 11.0: 51, 11.5: 62, 12.6: 86, 14.6: 126, "
     "16.5: 163, 16.8: 169, 18.5: 202, 18.8: 209, 19.0: 213",
     38},
    {"Fx63137Lift", 2, Coefficient::Lift, -8, 20,
     "-7.2: -83, -7.1: -63, -7.0: -43, -6.2: 95, -5.7: 164, -5.5: 188, -4.5: 304, -3.9: 369, "
     "-3.0: 462, -2.8: 483, -1.5: 618, -1.0: 670, -0.8: 692, -0.7: 702, -0.5: 725, "
     "-0.4: 736, 0.8: 859, 1.5: 921, 2.4: 991, 2.7: 1011, 3.0: 1032, 4.4: 1141, 5.1: 1195, "
     "6.0: 1253, 7.4: 1338, 7.8: 1359, 8.0: 1369, 9.2: 1412, 10.2: 1437, 10.4: 1436, "
     "11.0: 1422, 11.1: 1418, 11.5: 1399, 12.1: 1359, 12.8: 1299, 14.1: 1160, 14.2: 1148, "
     "14.7: 1088, 16.1: 920, 16.3: 897, 16.6: 863, 17.6: 762, 18.1: 721, 18.2: 713, "
     "18.9: 671, 19.5: 649",
     46},
    {"Fx63137Drag", 2, Coefficient::Drag, -20, 20,
     "-19.8: 231, -19.0: 219, -18.3: 210, -18.0: 207, -17.5: 201, -17.2: 199, -17.0: 197, "
     "-16.2: 190, -14.7: 179, -13.1: 168, -11.3: 153, -10.3: 142, -8.5: 116, -8.2: 110, "
     "-7.9: 105, -7.4: 94, -7.2: 90, -7.0: 82, -6.3: 37, -6.1: 29, -4.5: 18, -3.5: 16, "
     "-2.0: 15, -1.5: 15, 0.0: 14, 1.5: 15, 2.4: 16, 2.5: 17, 2.6: 17, 2.8: 18, 3.4: 19, "
     "5.1: 22, 6.1: 25, 6.8: 27, 7.0: 28, 7.6: 30, 9.0: 39, 9.5: 45, 10.0: 53, 11.6: 79, "
     "13.5: 111, 14.7: 132, 16.4: 163, 17.3: 180, 19.0: 213, 19.1: 215, 19.5: 224",
     47},
    {"Sd2030Lift", 3, Coefficient::Lift, -8, 20,
     "-6.2: -444, -6.1: -447, -6.0: -447, -5.9: -443, -5.8: -437, -5.5: -404, -5.2: -362, "
     "-5.0: -338, -4.8: -318, -4.6: -299, -4.0: -240, -3.8: -219, -2.8: -105, -1.8: 14, "
     "-1.4: 57, -0.7: 137, -0.4: 177, 0.3: 273, 1.0: 370, 1.1: 383, 1.2: 394, 1.4: 417, "
     "1.5: 427, 2.3: 506, 3.2: 592, 4.2: 688, 5.4: 796, 6.6: 892, 7.9: 983, 8.8: 1040, "
     "9.1: 1058, 10.0: 1099, 10.7: 1123, 11.0: 1133, 11.2: 1137, 11.4: 1138, 11.6: 1133, "
     "11.7: 1128, 12.3: 1080, 12.6: 1058, 12.9: 1034, 13.0: 1025, 13.8: 968, 14.2: 940, "
     "16.0: 811, 16.8: 758, 17.9: 697, 18.6: 668, 18.8: 662, 19.0: 656, 19.6: 645",
     51},
    {"Sd2030Drag", 3, Coefficient::Drag, -21, 31,
     "-20.2: 238, -18.6: 211, -17.0: 189, -16.5: 183, -15.0: 166, -13.0: 146, -11.9: 134, "
     "-11.5: 130, -10.3: 117, -8.4: 93, -6.9: 70, -6.0: 54, -5.0: 29, -4.5: 23, -3.6: 18, "
     "-3.2: 17, -2.6: 15, -1.0: 12, -0.5: 12, 1.5: 11, 2.7: 10, 4.5: 10, 5.1: 11, 5.5: 12, "
     "5.9: 13, 7.4: 18, 7.9: 20, 8.7: 24, 9.2: 27, 9.9: 31, 10.3: 34, 11.0: 40, 11.2: 44, "
     "11.3: 45, 11.5: 54, 11.9: 112, 12.0: 130, 12.2: 163, 12.4: 184, 13.3: 219, 13.7: 229, "
     "14.0: 237, 16.0: 280, 17.7: 310, 19.3: 334, 20.7: 353, 22.5: 376, 23.6: 390, "
     "24.5: 402, 25.2: 412, 26.4: 430, 27.8: 454, 29.3: 484, 30.0: 500, 30.2: 505, "
     "30.4: 511, 30.6: 518",
     57},
};

// One point of the reference curve, either a knot from the text or a whole degree of the flat
// plate.
struct RefPoint {
  long double X; ///< degrees
  long double Y; ///< thousandths
};

// Reads the knots in their written order; an empty text gives no knots. The text "-8.8: -338,
// -7.8: -337" becomes the points (-8.8, -338) and (-7.8, -337).
std::vector<RefPoint> ParseKnots(const char *text) {
  std::vector<RefPoint> knots;
  const char *p = text;
  while (*p != '\0') {
    char *end = nullptr;
    const long double x = std::strtold(p, &end);
    // Each number ends where strtold stops, so the angle must stop at the colon. The value is read
    // from just after it, and strtold skips the blank in between.
    EXPECT_EQ(*end, ':');
    const long double y = std::strtold(end + 1, &end);
    knots.push_back({x, y});
    p = end;
    // Steps over the comma and the blank to the next angle. After the last knot the pointer
    // already stands on the terminator, which ends the loop.
    if (*p == ',')
      p += 2;
  }
  return knots;
}

// The flat plate in thousandths: 1000 sin 2a for lift and 2000 sin² a for drag. At 45 degrees both
// give 1000; at 90 degrees lift is 0 and drag 2000.
long double FlatPlate(Coefficient kind, long double degrees) {
  const long double radians = degrees * kPi / 180.0L;
  if (kind == Coefficient::Lift)
    return 1000.0L * sinl(2.0L * radians);
  const long double s = sinl(radians);
  return 2000.0L * s * s;
}

// Rows are tenths of a degree counted from -90: row 0 is -90, row 812 is -8.8, row 900 is 0 and
// row 1800 is 90.
long double ReferenceAngle(int row) { return static_cast<long double>(row - 900) / 10.0L; }

/// The unrounded value of every row by the rules.
std::vector<long double> ReferenceRows(const TableRules &rules) {
  std::vector<long double> rows(kPolarRows);
  // The flat plate's own tables come straight from the formula at every tenth, with no
  // interpolation between whole degrees. That is why they differ from the airfoil tables in a few
  // rows near the peaks.
  if (rules.Model == 0) {
    for (int n = 0; n < kPolarRows; ++n)
      rows[static_cast<std::size_t>(n)] = FlatPlate(rules.Kind, ReferenceAngle(n));
    return rows;
  }
  // The curve runs through the flat plate's whole degrees up to the lower join, then the knots,
  // then the whole degrees from the upper join on. For E387Lift that is 81 + 52 + 71 = 204 points.
  // Appending in this order keeps the angles rising, as the binary search below requires.
  std::vector<RefPoint> p;
  for (int k = -90; k <= rules.LowerJoin; ++k)
    p.push_back({static_cast<long double>(k), FlatPlate(rules.Kind, k)});
  for (const RefPoint &knot : ParseKnots(rules.Knots))
    p.push_back(knot);
  for (int k = rules.UpperJoin; k <= 90; ++k)
    p.push_back({static_cast<long double>(k), FlatPlate(rules.Kind, k)});
  // There are n intervals between n + 1 points: h holds their widths, s their secant slopes, and d
  // the slope of the curve at each point.
  const std::size_t n = p.size() - 1;
  std::vector<long double> h(n), s(n), d(n + 1);
  for (std::size_t i = 0; i < n; ++i) {
    h[i] = p[i + 1].X - p[i].X;
    s[i] = (p[i + 1].Y - p[i].Y) / h[i];
  }
  // The end points have a neighbour on one side only, so they take the slope of their single
  // interval.
  d[0] = s[0];
  d[n] = s[n - 1];
  for (std::size_t i = 1; i < n; ++i) {
    // Where the secants change sign or one of them is zero, the curve is level at the point, so it
    // cannot overshoot a peak. At E387Lift's knot 10.2 the values go 1225, 1234, 1229, and 1234
    // remains the largest. The test also keeps a zero secant out of the divisions below.
    if (s[i - 1] * s[i] <= 0.0L) {
      d[i] = 0.0L;
    } else {
      // Elsewhere the slope is a harmonic mean of both secants, with more weight on the shorter
      // interval. At E387Lift's knot 1.0 the widths are equal and the secants 100 and 106, which
      // gives 2 · 100 · 106 / 206 ≈ 102.9.
      const long double w1 = 2.0L * h[i] + h[i - 1];
      const long double w2 = h[i] + 2.0L * h[i - 1];
      d[i] = (w1 + w2) / (w1 / s[i - 1] + w2 / s[i]);
    }
  }
  for (int row = 0; row < kPolarRows; ++row) {
    const long double a = ReferenceAngle(row);
    // The last point whose angle is not above a starts the interval.
    auto after = std::upper_bound(p.begin(), p.end(), a,
                                  [](long double v, const RefPoint &q) { return v < q.X; });
    // Row 0 lies exactly on the first point, so the search returns at least the second one and the
    // subtraction cannot go below zero.
    std::size_t i = static_cast<std::size_t>(after - p.begin()) - 1;
    // At 90 degrees no point lies above the angle and i would be n, for which no interval exists.
    // The last interval is used instead and evaluated at its right end.
    if (i == n)
      i = n - 1;
    // The coefficients make the cubic meet the value and slope at both ends of the interval. For
    // E387Lift from 0 to 1 degree the slopes are about 102.80 and 102.91, so c2 ≈ -8.51 and c3 ≈
    // 5.71, and at the right end 386 + 102.80 - 8.51 + 5.71 gives the knot's 486.
    const long double delta = a - p[i].X;
    const long double c2 = (3.0L * s[i] - 2.0L * d[i] - d[i + 1]) / h[i];
    const long double c3 = (d[i] + d[i + 1] - 2.0L * s[i]) / (h[i] * h[i]);
    rows[static_cast<std::size_t>(row)] = p[i].Y + delta * (d[i] + delta * (c2 + delta * c3));
  }
  // The values stay unrounded so that the caller can also measure how far each one lies from a
  // half.
  return rows;
}

// Reads the library's row for the table that the rules describe, so the parameterised tests need
// not tell lift from drag themselves.
int TableRow(const TableRules &rules, int row) {
  return rules.Kind == Coefficient::Lift ? LiftRow(rules.Model, row) : DragRow(rules.Model, row);
}

// Carries the checks that hold for all eight tables, the flat plate's included.
class PolarTableRules : public ::testing::TestWithParam<TableRules> {};

TEST_P(PolarTableRules, EveryRowIsTheRoundedInterpolant) {
  const TableRules &rules = GetParam();
  if (rules.Model != 0) {
    // A wrong knot count ends the test here; otherwise a missing knot would only show as many
    // unexplained row differences.
    ASSERT_EQ(ParseKnots(rules.Knots).size(), static_cast<std::size_t>(rules.KnotCount));
  }
  const std::vector<long double> reference = ReferenceRows(rules);
  // The rules promise that no row lies this near a half, so that the
  // precision of the computation cannot change a row.
  const long double margin = rules.Model == 0 ? 0.003L : 0.001L;
  // Starts above 0.5, the largest distance from a half that a value can have.
  long double nearest = 1.0L;
  for (int row = 0; row < kPolarRows; ++row) {
    const long double value = reference[static_cast<std::size_t>(row)];
    // roundl takes halves away from zero, but the margin check below makes sure that no row
    // depends on that choice.
    EXPECT_EQ(TableRow(rules, row), static_cast<int>(roundl(value))) << "row " << row;
    // floorl makes the fraction positive for negative values too: -338.2 has the fraction 0.8 and
    // so lies 0.3 from a half.
    const long double fromHalf = fabsl(value - floorl(value) - 0.5L);
    nearest = std::min(nearest, fromHalf);
    EXPECT_GE(fromHalf, margin) << "row " << row << " is " << static_cast<double>(value);
  }
  // The smallest distance goes into the test report as information; it is not itself checked.
  RecordProperty("NearestToAHalf", std::to_string(static_cast<double>(nearest)));
}

TEST_P(PolarTableRules, EveryKnotIsARow) {
  const TableRules &rules = GetParam();
  for (const RefPoint &knot : ParseKnots(rules.Knots)) {
    // Rounding comes first because ten times the angle need not be exactly whole: -8.8 becomes -88
    // and then row 812. The flat-plate entries have no knots, so for them this loop checks
    // nothing.
    const int row = static_cast<int>(roundl(knot.X * 10.0L)) + 900;
    EXPECT_EQ(TableRow(rules, row), static_cast<int>(knot.Y))
        << "at " << static_cast<double>(knot.X);
  }
}

TEST_P(PolarTableRules, RowsStayInTheirRange) {
  const TableRules &rules = GetParam();
  for (int row = 0; row < kPolarRows; ++row) {
    const int value = TableRow(rules, row);
    // The lower limit is the flat plate's -1000 at -45 degrees; the upper one is the Fx63137Lift
    // knot 1437 at 10.2 degrees.
    if (rules.Kind == Coefficient::Lift) {
      EXPECT_GE(value, -1000) << row;
      EXPECT_LE(value, 1437) << row;
    } else {
      EXPECT_GE(value, 0) << row;
      EXPECT_LE(value, 2000) << row;
    }
  }
}

TEST_P(PolarTableRules, EndRowsHoldTheFlatPlateEnds) {
  const TableRules &rules = GetParam();
  // At ±90 degrees sin 2a is zero and 2000 sin² a is 2000. The airfoil tables share these ends
  // because their points begin and end with the flat plate's.
  const int end = rules.Kind == Coefficient::Lift ? 0 : 2000;
  EXPECT_EQ(TableRow(rules, 0), end);
  EXPECT_EQ(TableRow(rules, 1800), end);
}

// A separate fixture for checks that need joins and knots, which the flat-plate entries do not
// have.
class AirfoilTableRules : public ::testing::TestWithParam<TableRules> {};

// Outside the band from L - 1 to U + 1 degrees an airfoil table is the
// flat-plate table but for a few rows near the flat plate's peaks.
TEST_P(AirfoilTableRules, OutsideTheBandOnlyThePeakRowsDifferFromTheFlatPlate) {
  const TableRules &rules = GetParam();
  std::vector<int> differing;
  for (int row = 0; row < kPolarRows; ++row) {
    const int tenths = row - 900;
    // The slope at a join depends on the nearest knot too, so the curve still deviates in the one
    // degree outside it. Beyond that only flat-plate points count. For E387Lift the skipped band
    // is -110 to 210 tenths, both included.
    if (tenths >= (rules.LowerJoin - 1) * 10 && tenths <= (rules.UpperJoin + 1) * 10)
      continue;
    const int flat = rules.Kind == Coefficient::Lift ? LiftRow(0, row) : DragRow(0, row);
    if (TableRow(rules, row) != flat)
      differing.push_back(tenths);
  }
  // The curve passes through whole degrees only and strays slightly from the sine between them. At
  // 44.1 degrees the formula gives about 999.51 and rounds to 1000, while the curve rounds to 999.
  // Both lists must rise, since the rows are collected in that order.
  const std::vector<int> lift = {-474, -459, -441, -426, 426, 441, 459, 474};
  const std::vector<int> drag = {-891, -876, 876, 891};
  EXPECT_EQ(differing, rules.Kind == Coefficient::Lift ? lift : drag);
}

// The builder that an own airfoil's polars go through, given the knots and
// joins of a built-in table as written in the rules, makes that table row
// for row.
TEST_P(AirfoilTableRules, TheSharedBuilderReproducesTheTableFromItsKnots) {
  const TableRules &rules = GetParam();
  std::vector<PolarKnot> knots;
  for (const RefPoint &knot : ParseKnots(rules.Knots))
    knots.push_back({static_cast<double>(knot.X), static_cast<double>(knot.Y)});
  // The joins are passed as written and not derived from the end knots: E387Lift begins at -8.8
  // but joins at -10, where JoinsAround would give -9.
  const PolarTable built =
      BuildPolarTable(knots, rules.LowerJoin, rules.UpperJoin,
                      rules.Kind == Coefficient::Lift ? FlatPlateLift : FlatPlateDrag);
  for (int row = 0; row < kPolarRows; ++row)
    ASSERT_EQ(built[static_cast<std::size_t>(row)], TableRow(rules, row)) << "row " << row;
}

// Puts the table's name into the test name. GoogleTest requires these names to be unique within a
// suite and to hold only letters, digits and underscores.
std::string TableName(const ::testing::TestParamInfo<TableRules> &table) {
  return table.param.Name;
}

INSTANTIATE_TEST_SUITE_P(AllEight, PolarTableRules, ::testing::ValuesIn(kTables), TableName);
// Skipping two entries leaves out the flat plate, whose rows would not show the peak differences
// that this suite expects.
INSTANTIATE_TEST_SUITE_P(SixAirfoilTables, AirfoilTableRules,
                         ::testing::ValuesIn(std::begin(kTables) + 2, std::end(kTables)),
                         TableName);

// The eight values alternate lift and drag for models 0 to 3, so model m has its lift at index 2m
// and its drag at 2m + 1.
struct OrientationCase {
  double Angle; ///< degrees
  int Rows[8];  ///< ListBox1 .. ListBox8
};

TEST(PolarTables, OrientationRows) {
  const OrientationCase cases[] = {
      {-90.0, {0, 2000, 0, 2000, 0, 2000, 0, 2000}},
      {-45.0, {-1000, 1000, -1000, 1000, -1000, 1000, -1000, 1000}},
      {-10.0, {-342, 60, -342, 128, -342, 138, -342, 113}},
      {-5.0, {-174, 15, -110, 31, 247, 20, -338, 29}},
      {0.0, {0, 0, 386, 10, 779, 14, 232, 12}},
      {5.0, {174, 15, 900, 14, 1188, 22, 761, 11}},
      {10.0, {342, 60, 1234, 34, 1435, 53, 1099, 32}},
      {15.0, {500, 134, 1034, 134, 1052, 137, 882, 260}},
      {20.0, {643, 234, 643, 234, 643, 234, 643, 344}},
      {30.0, {866, 500, 866, 500, 866, 500, 866, 500}},
      {90.0, {0, 2000, 0, 2000, 0, 2000, 0, 2000}},
  };
  for (const OrientationCase &c : cases) {
    // An angle of -45 degrees becomes -450 tenths and so row 450.
    const int row = static_cast<int>(std::lround(c.Angle * 10.0)) + 900;
    for (AirfoilModel model = 0; model < 4; ++model) {
      EXPECT_EQ(LiftRow(model, row), c.Rows[2 * model]) << c.Angle << " degrees, model " << model;
      EXPECT_EQ(DragRow(model, row), c.Rows[2 * model + 1])
          << c.Angle << " degrees, model " << model;
    }
  }
}

// Pins the values of the peak rows that the band test only lists by angle. At 42.6 degrees the
// formula gives about 996.49 and so 996, while the airfoils' curve rounds to 997.
TEST(PolarTables, PeakRowsOfTheAirfoilsAgainstTheFlatPlate) {
  struct Case {
    int Tenths; ///< angle in tenths of a degree
    Coefficient Kind;
    int Airfoil;
    int FlatPlate;
  };
  const Case cases[] = {
      {-474, Coefficient::Lift, -997, -996},  {-426, Coefficient::Lift, -997, -996},
      {-459, Coefficient::Lift, -999, -1000}, {-441, Coefficient::Lift, -999, -1000},
      {441, Coefficient::Lift, 999, 1000},    {459, Coefficient::Lift, 999, 1000},
      {426, Coefficient::Lift, 997, 996},     {474, Coefficient::Lift, 997, 996},
      {-891, Coefficient::Drag, 1999, 2000},  {891, Coefficient::Drag, 1999, 2000},
      {-876, Coefficient::Drag, 1997, 1996},  {876, Coefficient::Drag, 1997, 1996},
  };
  for (const Case &c : cases) {
    const int row = c.Tenths + 900;
    if (c.Kind == Coefficient::Lift) {
      EXPECT_EQ(LiftRow(0, row), c.FlatPlate) << c.Tenths;
      for (AirfoilModel model = 1; model < 4; ++model)
        EXPECT_EQ(LiftRow(model, row), c.Airfoil) << c.Tenths << ", model " << model;
    } else {
      EXPECT_EQ(DragRow(0, row), c.FlatPlate) << c.Tenths;
      for (AirfoilModel model = 1; model < 4; ++model)
        EXPECT_EQ(DragRow(model, row), c.Airfoil) << c.Tenths << ", model " << model;
    }
  }
}

// The airfoil lift curves arrive at their upper join with slope zero, so they
// rise more slowly than the sine just above 20 degrees.
TEST(PolarTables, LiftFromTwentyToTwentyOneDegrees) {
  // Both lists start at 643 and end at 669 because 20 and 21 degrees are points of the curve. The
  // slope at 20 is zero since the values fall from the last knot to the join and rise after it.
  const int airfoil[] = {643, 643, 645, 647, 650, 653, 656, 660, 663, 666, 669};
  const int flatPlate[] = {643, 645, 648, 651, 653, 656, 659, 661, 664, 667, 669};
  for (int i = 0; i <= 10; ++i) {
    EXPECT_EQ(LiftRow(0, 1100 + i), flatPlate[i]) << i;
    for (AirfoilModel model = 1; model < 4; ++model)
      EXPECT_EQ(LiftRow(model, 1100 + i), airfoil[i]) << i << ", model " << model;
  }
}

// Row 1800 - n holds the opposite angle of row n: rows 474 and 1326 are -42.6 and 42.6 degrees,
// with lift -996 and 996.
TEST(PolarTables, FlatPlateLiftIsOddAndDragEven) {
  for (int row = 0; row < kPolarRows; ++row) {
    EXPECT_EQ(LiftRow(0, kPolarRows - 1 - row), -LiftRow(0, row)) << row;
    EXPECT_EQ(DragRow(0, kPolarRows - 1 - row), DragRow(0, row)) << row;
  }
}

TEST(PolarTables, LargestLiftRowsOfTheAirfoils) {
  struct Case {
    AirfoilModel Model;
    int Largest;
    int FirstTenths, LastTenths; ///< where the largest value stands
  };
  const Case cases[] = {{1, 1234, 100, 103}, {2, 1437, 101, 103}, {3, 1138, 113, 114}};
  for (const Case &c : cases) {
    std::vector<int> at;
    // No lift row lies below -1000, so this start cannot hide the true maximum.
    int largest = -1000;
    for (int row = 0; row < kPolarRows; ++row)
      largest = std::max(largest, LiftRow(c.Model, row));
    // A second pass collects every row with the largest value, so the test fixes the whole
    // plateau. Rounding widens the E387 peak at 10.2 degrees to the rows from 10.0 to 10.3.
    for (int row = 0; row < kPolarRows; ++row)
      if (LiftRow(c.Model, row) == largest)
        at.push_back(row - 900);
    EXPECT_EQ(largest, c.Largest) << c.Model;
    std::vector<int> expected;
    for (int t = c.FirstTenths; t <= c.LastTenths; ++t)
      expected.push_back(t);
    EXPECT_EQ(at, expected) << c.Model;
  }
}

TEST(PolarTables, RowTextsAreTwelveCharactersRightAligned) {
  EXPECT_EQ(LiftRowText(1, 900), "         386");
  EXPECT_EQ(LiftRowText(1, 812), "        -338");
  EXPECT_EQ(DragRowText(3, 0), "        2000");
  EXPECT_EQ(LiftRowText(0, 900), "           0");
  for (AirfoilModel model = 0; model < 4; ++model) {
    for (int row = 0; row < kPolarRows; ++row) {
      for (const auto &[text, value] : {std::pair{LiftRowText(model, row), LiftRow(model, row)},
                                        std::pair{DragRowText(model, row), DragRow(model, row)}}) {
        // The longest value, -1000, has five characters, so the unsigned subtraction from 12
        // cannot wrap.
        const std::string digits = std::to_string(value);
        ASSERT_EQ(text, std::string(12 - digits.size(), ' ') + digits) << model << ", row " << row;
      }
    }
  }
}

TEST(PolarTables, ModelsWithoutTablesHoldNoRows) {
  // The values lie just outside models 0 to 3 and at the ends of the 32-bit range. The smallest is
  // written as a difference because 2147483648 does not fit a 32-bit int. Drag is read at row 0,
  // where every real table holds 2000, so reading one by mistake would show.
  for (const AirfoilModel model : {-1, 4, 5, -2147483647 - 1, 2147483647}) {
    EXPECT_EQ(LiftRow(model, 900), 0) << model;
    EXPECT_EQ(DragRow(model, 0), 0) << model;
  }
}

} // namespace
} // namespace esintar
