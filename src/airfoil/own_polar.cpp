#include "airfoil/own_polar.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace esintar {

namespace {

constexpr double kRadiansPerDegree = static_cast<double>(kPi) / 180.0;

/// The knots and joins of one coefficient of a polar.
struct PolarRule {
  std::vector<PolarKnot> Lift;
  std::vector<PolarKnot> Drag;
  PolarJoins Joins;
};

PolarRule RuleOf(const ReynoldsPolar &polar) {
  PolarRule rule;
  for (const PolarPoint &point : polar.Points) {
    // The rows end at ±90 degrees, where the flat plate holds; points beyond
    // (a polar measured all round) are not part of the table.
    if (!(point.Alpha > -90.0 && point.Alpha < 90.0))
      continue;
    rule.Lift.push_back({point.Alpha, 1000.0 * point.Lift});
    rule.Drag.push_back({point.Alpha, 1000.0 * point.Drag});
  }
  if (rule.Lift.empty())
    rule.Joins = {0, 1}; // nothing of its own: the flat plate at every whole degree
  else
    rule.Joins = JoinsAround(rule.Lift.front().Angle, rule.Lift.back().Angle);
  return rule;
}

} // namespace

OwnPolarTables BuildOwnPolarTables(const ReynoldsPolar &polar) {
  const PolarRule rule = RuleOf(polar);
  OwnPolarTables tables;
  tables.Reynolds = polar.Reynolds;
  tables.Lift = BuildPolarTable(rule.Lift, rule.Joins.Lower, rule.Joins.Upper, FlatPlateLift);
  tables.Drag = BuildPolarTable(rule.Drag, rule.Joins.Lower, rule.Joins.Upper, FlatPlateDrag);
  return tables;
}

std::size_t NearestPolar(const std::vector<ReynoldsPolar> &polars, double reynolds) {
  assert(!polars.empty() && reynolds > 0.0);
  std::size_t best = 0;
  double bestDistance = HUGE_VAL;
  for (std::size_t i = 0; i < polars.size(); ++i) {
    const double distance = std::fabs(std::log(polars[i].Reynolds / reynolds));
    if (distance < bestDistance) {
      best = i;
      bestDistance = distance;
    }
  }
  return best;
}

ReynoldsPolars::ReynoldsPolars(const OwnAirfoil &airfoil) {
  assert(!airfoil.Polars.empty());
  std::vector<const ReynoldsPolar *> polars;
  for (const ReynoldsPolar &polar : airfoil.Polars)
    polars.push_back(&polar);
  std::stable_sort(polars.begin(), polars.end(),
                   [](const auto *a, const auto *b) { return a->Reynolds < b->Reynolds; });
  m_curves.reserve(polars.size());
  for (const ReynoldsPolar *polar : polars) {
    const PolarRule rule = RuleOf(*polar);
    m_curves.push_back({std::log(polar->Reynolds),
                        PolarCurve(rule.Lift, rule.Joins.Lower, rule.Joins.Upper, FlatPlateLift),
                        PolarCurve(rule.Drag, rule.Joins.Lower, rule.Joins.Upper, FlatPlateDrag)});
    assert(m_curves.back().Lift.SameAngles(m_curves.back().Drag));
  }
  for (std::size_t i = 0; i + 1 < m_curves.size(); ++i)
    m_curves[i].SameAnglesAsNext = m_curves[i].Lift.SameAngles(m_curves[i + 1].Lift);
}

LiftAndDrag ReynoldsPolars::FlatPlateAt(double alpha) {
  // The flat plate, continuous with every curve's ends at ±90 degrees.
  const double s = std::sin(alpha * kRadiansPerDegree);
  return {std::sin(2.0 * alpha * kRadiansPerDegree), 2.0 * s * s};
}

LiftAndDrag ReynoldsPolars::PolarAt(std::size_t index, double alpha) const {
  const Curves &curves = m_curves[index];
  // A polar's lift and drag curves pass through its points at the same
  // angles (RuleOf): one interval search serves both.
  const PolarCurve::Basis basis = curves.Lift.BasisIn(curves.Lift.IntervalOf(alpha), alpha);
  return {curves.Lift.ValueWith(basis) / 1000.0, curves.Drag.ValueWith(basis) / 1000.0};
}

ReynoldsPolars::Blend ReynoldsPolars::BlendAt(double reynolds) const {
  const double logReynolds = reynolds > 0.0 ? std::log(reynolds) : -HUGE_VAL;
  // Asked so that a Reynolds number that is not a number takes the lowest
  // polar and the search below always ends inside the curves.
  if (!(logReynolds > m_curves.front().LogReynolds))
    return {};
  if (!(logReynolds < m_curves.back().LogReynolds))
    return {m_curves.size() - 1, m_curves.size() - 1, 0.0, false};
  std::size_t upper = 1;
  while (upper + 1 < m_curves.size() && !(m_curves[upper].LogReynolds >= logReynolds))
    ++upper;
  const Curves &below = m_curves[upper - 1];
  const Curves &above = m_curves[upper];
  const double span = above.LogReynolds - below.LogReynolds;
  if (!(span > 0.0))
    return {upper - 1, upper - 1, 0.0, false};
  return {upper - 1, upper, (logReynolds - below.LogReynolds) / span, true};
}

LiftAndDrag ReynoldsPolars::At(double alpha, const Blend &blend) const {
  if (BeyondCurves(alpha))
    return FlatPlateAt(alpha);
  if (!blend.Between)
    return PolarAt(blend.Below, alpha);
  const PolarPair pair = PairAt(alpha, blend);
  return Blended(pair.Below, pair.Above, blend);
}

ReynoldsPolars::PolarPair ReynoldsPolars::PairAt(double alpha, const Blend &blend) const {
  const Curves &low = m_curves[blend.Below];
  const Curves &high = m_curves[blend.Above];
  if (!low.SameAnglesAsNext)
    return {PolarAt(blend.Below, alpha), PolarAt(blend.Above, alpha)};
  // Polars measured at the same angles share their interval and its cubic's
  // weights too.
  const PolarCurve::Basis basis = low.Lift.BasisIn(low.Lift.IntervalOf(alpha), alpha);
  return {{low.Lift.ValueWith(basis) / 1000.0, low.Drag.ValueWith(basis) / 1000.0},
          {high.Lift.ValueWith(basis) / 1000.0, high.Drag.ValueWith(basis) / 1000.0}};
}

LiftAndDrag ReynoldsPolars::At(double alpha, double reynolds) const {
  if (BeyondCurves(alpha))
    return FlatPlateAt(alpha);
  return At(alpha, BlendAt(reynolds));
}

} // namespace esintar
