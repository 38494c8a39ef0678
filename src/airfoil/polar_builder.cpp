#include "airfoil/polar_builder.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace esintar {

namespace {

/// The angle of attack of row `row`, degrees.
double RowAngle(int row) { return static_cast<double>(row - 900) / 10.0; }

/// The buckets that PolarCurve::Value starts its search from: eighths of a
/// degree over -90..90, the lower edge of bucket b at -90 + b / 8 (exact).
constexpr double kBucketsPerDegree = 8.0;
constexpr std::size_t kBuckets = 180 * 8;
double BucketEdge(std::size_t b) { return -90.0 + static_cast<double>(b) / kBucketsPerDegree; }

} // namespace

PolarCurve::PolarCurve(std::span<const PolarKnot> knots, int lowerJoin, int upperJoin,
                       FlatPlateFormula flatPlate) {
  assert(lowerJoin >= -90 && upperJoin <= 90 && lowerJoin < upperJoin);
  m_points.reserve(static_cast<std::size_t>(lowerJoin + 90 + 1) + knots.size() +
                   static_cast<std::size_t>(90 - upperJoin + 1));
  for (int k = -90; k <= lowerJoin; ++k)
    m_points.push_back({static_cast<double>(k), flatPlate(k)});
  for (const PolarKnot &knot : knots) {
    assert(knot.Angle > lowerJoin && knot.Angle < upperJoin);
    m_points.push_back(knot);
  }
  for (int k = upperJoin; k <= 90; ++k)
    m_points.push_back({static_cast<double>(k), flatPlate(k)});

  const std::size_t last = m_points.size() - 1;
  std::vector<double> secant(last);
  m_width.resize(last);
  m_slope.resize(last + 1);
  for (std::size_t i = 0; i < last; ++i) {
    m_width[i] = m_points[i + 1].Angle - m_points[i].Angle;
    assert(m_width[i] > 0.0);
    secant[i] = (m_points[i + 1].Value - m_points[i].Value) / m_width[i];
  }
  // One-sided slopes at the ends; inside, the weighted harmonic mean of the
  // two secants, or zero at a local extremum or a flat piece.
  m_slope[0] = secant[0];
  m_slope[last] = secant[last - 1];
  for (std::size_t i = 1; i < last; ++i) {
    const double before = secant[i - 1];
    const double after = secant[i];
    if (before == 0.0 || after == 0.0 || (before < 0.0) != (after < 0.0)) {
      m_slope[i] = 0.0;
    } else {
      const double w1 = 2.0 * m_width[i] + m_width[i - 1];
      const double w2 = m_width[i] + 2.0 * m_width[i - 1];
      m_slope[i] = (w1 + w2) / (w1 / before + w2 / after);
    }
  }
  m_firstInBucket.resize(kBuckets + 1);
  std::size_t first = 0;
  for (std::size_t b = 0; b <= kBuckets; ++b) {
    const double edge = BucketEdge(b);
    while (first < m_points.size() && m_points[first].Angle < edge)
      ++first;
    m_firstInBucket[b] = static_cast<std::uint32_t>(first);
  }
}

std::size_t PolarCurve::IntervalOf(double angle) const {
  const double a = std::clamp(angle, -90.0, 90.0);
  // The interval whose right end is the first point not left of the angle,
  // the same one that the row walk of Table() takes. Its search starts at
  // the first point of the angle's bucket (never beyond it: the bucket's
  // edge is not right of the angle) and walks the few points to it.
  const double position = (a + 90.0) * kBucketsPerDegree; // NaN for an angle that is not a number
  auto b = position >= 0.0
               ? static_cast<std::size_t>(std::min(position, static_cast<double>(kBuckets)))
               : std::size_t{0};
  while (b > 0 && BucketEdge(b) > a)
    --b;
  std::size_t right = std::max<std::size_t>(m_firstInBucket[b], 1);
  while (right < m_points.size() && m_points[right].Angle < a)
    ++right;
  const std::size_t last = m_points.size() - 1;
  return std::min(right - 1, last - 1);
}

double PolarCurve::Value(double angle) const { return ValueIn(IntervalOf(angle), angle); }

bool PolarCurve::SameAngles(const PolarCurve &other) const {
  return std::equal(m_points.begin(), m_points.end(), other.m_points.begin(), other.m_points.end(),
                    [](const PolarKnot &x, const PolarKnot &y) { return x.Angle == y.Angle; });
}

PolarTable PolarCurve::Table() const {
  PolarTable table{};
  const std::size_t last = m_points.size() - 1;
  std::size_t i = 0;
  for (int row = 0; row < kPolarRows; ++row) {
    const double a = RowAngle(row);
    // The rows ascend, so the interval only ever moves forward.
    while (i + 1 < last && a > m_points[i + 1].Angle)
      ++i;
    // Rounding to nearest; the built-in rows never lie on a half. The
    // readers keep coefficients within ±10, far inside 16 bits; the clamp
    // keeps the conversion defined whatever a caller builds.
    const double value = std::clamp(std::nearbyint(Hermite(i, a)), -32768.0, 32767.0);
    table[static_cast<std::size_t>(row)] = static_cast<std::int16_t>(value);
  }
  return table;
}

PolarTable BuildPolarTable(std::span<const PolarKnot> knots, int lowerJoin, int upperJoin,
                           FlatPlateFormula flatPlate) {
  return PolarCurve(knots, lowerJoin, upperJoin, flatPlate).Table();
}

PolarJoins JoinsAround(double lowestAngle, double highestAngle) {
  const double lower = std::ceil(lowestAngle) - 1.0;
  const double upper = std::floor(highestAngle) + 1.0;
  return {static_cast<int>(std::clamp(lower, -90.0, 89.0)),
          static_cast<int>(std::clamp(upper, -89.0, 90.0))};
}

} // namespace esintar
