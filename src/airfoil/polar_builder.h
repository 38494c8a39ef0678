#pragma once
// The construction of a polar table: the airfoil's own points as knots
// between a lower and an upper join, the flat-plate formula beyond them, one
// monotone piecewise cubic (Fritsch and Carlson) through all of them, sampled
// at every tenth of a degree and rounded to thousandths. The built-in tables
// and the tables of an own airfoil are made by the same code.

#include "airfoil/polar_tables.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace esintar {

/// A point of the curve: angle of attack in degrees, coefficient in thousandths.
struct PolarKnot {
  double Angle = 0.0;
  double Value = 0.0;
};

/// A flat-plate formula in thousandths of a coefficient, angle in degrees.
using FlatPlateFormula = double (*)(double);

/// The monotone piecewise cubic through whole-degree flat-plate points from
/// -90 up to `lowerJoin`, the knots (each strictly between the joins, in
/// increasing angle), and whole-degree flat-plate points from `upperJoin` up
/// to 90, with one-sided slopes at the two ends. Built once; evaluated at any
/// angle from -90 to 90 degrees.
class PolarCurve {
public:
  PolarCurve(std::span<const PolarKnot> knots, int lowerJoin, int upperJoin,
             FlatPlateFormula flatPlate);

  /// The unrounded value at `angle` degrees (-90..90), thousandths.
  double Value(double angle) const;
  /// Value(angle) in two steps, for curves through points at the same
  /// angles (a polar's lift and drag), which share the first: the interval
  /// holding the angle, then the value there.
  std::size_t IntervalOf(double angle) const;
  double ValueIn(std::size_t interval, double angle) const {
    return ValueWith(BasisIn(interval, angle));
  }
  /// The weights of ValueIn's cubic at an angle: ValueIn(interval, angle) is
  /// ValueWith(BasisIn(interval, angle)), and curves through points at the
  /// same angles share them.
  struct Basis {
    std::size_t Interval = 0;
    double Left = 0.0;       ///< of the left point's value
    double LeftSlope = 0.0;  ///< of its slope, the interval's width included
    double Right = 0.0;      ///< of the right point's value
    double RightSlope = 0.0; ///< of its slope, the width included
  };
  Basis BasisIn(std::size_t interval, double angle) const {
    const std::size_t i = interval;
    const double a = std::clamp(angle, -90.0, 90.0);
    const double h = m_width[i];
    const double t = (a - m_points[i].Angle) / h;
    const double t2 = t * t;
    const double t3 = t2 * t;
    return {i, 2.0 * t3 - 3.0 * t2 + 1.0, (t3 - 2.0 * t2 + t) * h, -2.0 * t3 + 3.0 * t2,
            (t3 - t2) * h};
  }
  double ValueWith(const Basis &b) const {
    const std::size_t i = b.Interval;
    return b.Left * m_points[i].Value + b.LeftSlope * m_slope[i] + b.Right * m_points[i + 1].Value +
           b.RightSlope * m_slope[i + 1];
  }
  /// Whether the curve's points lie at the same angles as `other`'s.
  bool SameAngles(const PolarCurve &other) const;

  /// The 1801 rows: the value at (n - 900) / 10 degrees, rounded to the
  /// nearest whole thousandth.
  PolarTable Table() const;

private:
  double Hermite(std::size_t i, double a) const { return ValueWith(BasisIn(i, a)); }

  std::vector<PolarKnot> m_points;
  std::vector<double> m_width;
  std::vector<double> m_slope;
  /// For each eighth of a degree from -90, the first point not left of its
  /// lower edge: Value starts its search there instead of halving all points.
  std::vector<std::uint32_t> m_firstInBucket;
};

/// The table of PolarCurve(knots, lowerJoin, upperJoin, flatPlate).
PolarTable BuildPolarTable(std::span<const PolarKnot> knots, int lowerJoin, int upperJoin,
                           FlatPlateFormula flatPlate);

/// The joins just outside a polar's range: the whole degree below its lowest
/// angle and the whole degree above its highest (a whole-degree end moves the
/// join a degree further out), kept within -90..90.
struct PolarJoins {
  int Lower = -90;
  int Upper = 90;
};
PolarJoins JoinsAround(double lowestAngle, double highestAngle);

} // namespace esintar
