/*
 * Designs a wind turbine blade from a few numbers and an airfoil's polar, straightens it for
 * simpler building and works out its yield. Form fields pass through BladePolarsOf and
 * OptimumInputsOf to OptimumBlade; the finished blade can then go to SimplifiedBlade, into the
 * results table or to FiguresOf. Stations are counted from 1 at the root end to kStations at the
 * tip. Input that cannot be used ends in a thrown Error, and the functions keep no state of their
 * own between calls.
 */
#include "optimum/optimum.h"

#include "airfoil/own_polar.h"
#include "numbers/error.h"
#include "numbers/numbers.h"

#include <algorithm>
#include <cstdint>
#include <memory>

#include <cmath>
#include <numbers>
#include <string>

namespace esintar {

namespace {

constexpr double kPiRadians = std::numbers::pi; /// π, radians in a half turn
constexpr double kDegreesPerRadian = 180.0 / kPiRadians;

/// The scan of BestLiftToDrag: 0° to 20° in tenths.
constexpr int kAttackSteps = 200;
constexpr double kAttackStepsPerDegree = 10.0;

[[noreturn]] void Fail(const std::string &text) { throw Error(text); }

// False for NaN and the infinities as well as for 0 and below, so a value that passes can stand as
// a divisor.
bool PositiveFinite(double value) { return std::isfinite(value) && value > 0.0; }

} // namespace

// Tries each angle of the scan and keeps the greatest lift to drag ratio. On a tie the smaller
// angle stays, since a later one must be strictly greater.
BestAttack BestLiftToDrag(const Polar &polar) {
  BestAttack best;
  for (int step = 0; step <= kAttackSteps; ++step) {
    // From the step count, not by adding tenths, so that each angle is the
    // double nearest its tenth, as the tables' rows are.
    const double alpha = step / kAttackStepsPerDegree;
    const LiftAndDrag p = polar(alpha);
    // The negated comparisons also skip a NaN coefficient, which a plain "<= 0" would let through.
    if (!(p.Lift > 0.0) || !(p.Drag > 0.0))
      continue;
    const double ratio = p.Lift / p.Drag;
    // A tiny drag can overflow the quotient to infinity, which would otherwise beat every real
    // angle.
    if (std::isfinite(ratio) && ratio > best.LiftToDrag)
      best = {alpha, p.Lift, p.Drag, ratio};
  }
  if (!(best.LiftToDrag > 0.0))
    Fail(kNoUsablePolar);
  return best;
}

// Works out each station independently from its local speed ratio. The checks come first because
// tip speed ratio, radius, blade count and lift all end up in divisors; starting at station 1
// keeps r above 0 as well.
BladeDesign OptimumBlade(const OptimumInputs &inputs) {
  if (!PositiveFinite(inputs.TipSpeedRatio))
    Fail("Uç hız oranı sıfırdan büyük olmalı (the tip speed ratio must be above 0)");
  if (!PositiveFinite(inputs.Radius))
    Fail("Yarıçap sıfırdan büyük olmalı (the radius must be above 0)");
  if (inputs.BladeCount < 1)
    Fail("Kanat sayısı en az 1 olmalı (the blade count must be at least 1)");
  if (!PositiveFinite(inputs.Lift))
    Fail("Seçilen hücum açısında kaldırma katsayısı sıfırdan büyük olmalı (the lift coefficient "
         "at the chosen angle of attack must be above 0)");
  if (!std::isfinite(inputs.AttackDegrees) || std::fabs(inputs.AttackDegrees) >= 90.0)
    Fail("Hücum açısı −90° ile 90° arasında olmalı (the angle of attack must lie between −90° and "
         "90°)");

  BladeDesign blade;
  blade.Radius = inputs.Radius;
  blade.TipSpeedRatio = inputs.TipSpeedRatio;
  blade.BladeCount = inputs.BladeCount;
  blade.DesignAlpha = inputs.AttackDegrees;
  blade.DesignLift = inputs.Lift;
  const double b = inputs.BladeCount;
  const double r0 = inputs.Radius;
  for (int k = 1; k <= kStations; ++k) {
    const auto i = static_cast<std::size_t>(k);
    // The station radius as the design command forms it, (k·R)/100.
    const double r = (k * r0) / kStations;
    const double localSpeedRatio = inputs.TipSpeedRatio * r / r0;
    // In radians. At a local speed ratio of 6, atan(1/6) is 9.46°, so the inflow angle is 6.31°.
    const double inflow = 2.0 / 3.0 * std::atan(1.0 / localSpeedRatio);
    double loss = 1.0;
    // Far from the tip the exponential is close to 0 and the factor close to 1. Towards the tip
    // the exponent rises to 0 and the factor falls to 0, which narrows the chord there.
    if (inputs.TipLoss) {
      const double exponent = -b * (r0 - r) / (2.0 * r * std::sin(inflow));
      loss = 2.0 / kPiRadians * std::acos(std::exp(exponent));
    }
    blade.StationRadius[i] = r;
    blade.Chord[i] = loss * 8.0 * kPiRadians * r * (1.0 - std::cos(inflow)) / (b * inputs.Lift);
    // Measured from the wind, not from the rotor plane, hence the 90: an inflow of 6.31° with an
    // attack angle of 5° gives 88.69°.
    blade.Twist[i] = 90.0 - (inflow * kDegreesPerRadian - inputs.AttackDegrees);
  }
  return blade;
}

BladeDesign SimplifiedBlade(const BladeDesign &blade) {
  // Least squares of y = a + b·r over the stations in the span, from the
  // centred sums, which keep their digits for every radius a design can take.
  double count = 0.0, meanRadius = 0.0, meanChord = 0.0, meanTwist = 0.0;
  // The 1e-12 slack keeps a station that lies on a limit when its quotient rounds to just outside
  // it.
  const auto inSpan = [&](std::size_t i) {
    const double share = blade.StationRadius[i] / blade.Radius;
    return share >= kSimplifiedFrom - 1e-12 && share <= kSimplifiedTo + 1e-12;
  };
  for (std::size_t i = 1; i <= kStations; ++i) {
    if (!inSpan(i))
      continue;
    count += 1.0;
    meanRadius += blade.StationRadius[i];
    meanChord += blade.Chord[i];
    meanTwist += blade.Twist[i];
  }
  // One NaN or infinity in any of the sums makes their total non-finite, so a single test covers
  // all three.
  if (count < 2.0 || !std::isfinite(meanRadius + meanChord + meanTwist))
    Fail("Kolay yapım için 20 % ile 90 % arasında en az iki istasyon gerekli (the simplified "
         "blade needs at least two stations from 20 % to 90 % of the radius)");
  meanRadius /= count;
  meanChord /= count;
  meanTwist /= count;
  double radiusSquares = 0.0, chordProducts = 0.0, twistProducts = 0.0;
  for (std::size_t i = 1; i <= kStations; ++i) {
    if (!inSpan(i))
      continue;
    const double dr = blade.StationRadius[i] - meanRadius;
    radiusSquares += dr * dr;
    chordProducts += dr * (blade.Chord[i] - meanChord);
    twistProducts += dr * (blade.Twist[i] - meanTwist);
  }
  if (!(radiusSquares > 0.0))
    Fail("Kolay yapım için istasyon yarıçapları farklı olmalı (the simplified blade needs "
         "stations at different radii)");
  const double chordSlope = chordProducts / radiusSquares;
  const double twistSlope = twistProducts / radiusSquares;
  BladeDesign simple = blade;
  for (std::size_t i = 1; i <= kStations; ++i) {
    const double dr = blade.StationRadius[i] - meanRadius;
    const double chord = meanChord + chordSlope * dr;
    // Beyond the span a falling line can drop below 0, and a chord cannot be negative.
    simple.Chord[i] = chord > 0.0 ? chord : 0.0;
    simple.Twist[i] = meanTwist + twistSlope * dr;
  }
  return simple;
}

// Fills AtDesign for every accepted airfoil. An own airfoil without polars is refused just like an
// unknown model.
BladePolars BladePolarsOf(const DesignFields &fields) {
  BladePolars polars;
  const int model = fields.Model;
  const OwnAirfoil *own = fields.Own;
  if (model >= kFlatPlate && model <= kSD2030) {
    polars.AtDesign = BuiltInPolar(model);
  } else if (model == kOwnDesign && own && !own->Polars.empty()) {
    auto byReynolds = std::make_shared<const ReynoldsPolars>(*own);
    const double reynolds = own->Polars[DesignPolarIndex(*own, fields)].Reynolds;
    // Captured by value: the lambda shares ownership of the table and so keeps it alive after this
    // function returns.
    polars.AtDesign = [byReynolds, reynolds](double alpha) {
      return byReynolds->At(alpha, reynolds);
    };
    // With a single polar ByReynolds stays empty, and FiguresOf then uses AtDesign.
    if (own->Polars.size() > 1)
      polars.ByReynolds = SharedReynoldsPolars{byReynolds};
  } else {
    Fail(kChooseAnAirfoil);
  }
  return polars;
}

// Reads the texts with the decimal separator currently set and leaves the range checks to
// OptimumBlade. The blade count is clamped before its cast to int, so 5000000000 becomes 1000000
// and does not overflow.
OptimumInputs OptimumInputsOf(const DesignFields &fields, const BladePolars &polars,
                              std::optional<double> attackDegrees, bool tipLoss) {
  OptimumInputs inputs;
  inputs.TipSpeedRatio = Store(ParseNumber(fields.TipSpeedRatio));
  inputs.Radius = Store(ParseNumber(fields.Radius));
  // Rounded as the design command rounds it; a count beyond any rotor is
  // refused by OptimumBlade as it stands.
  inputs.BladeCount = static_cast<int>(
      std::clamp<std::int64_t>(RoundHalfEven(ParseNumber(fields.BladeCount)), -1, 1000000));
  inputs.TipLoss = tipLoss;
  if (attackDegrees) {
    inputs.AttackDegrees = *attackDegrees;
    inputs.Lift = polars.AtDesign(*attackDegrees).Lift;
  } else {
    const BestAttack best = BestLiftToDrag(polars.AtDesign);
    inputs.AttackDegrees = best.AttackDegrees;
    inputs.Lift = best.Lift;
  }
  return inputs;
}

// Copies the blade's fields one by one, leaving anything else in the record as it was. The record
// must be filled before the loop, because the rows are written from it.
void WriteBladeIntoDesign(const BladeDesign &blade, BladeDesign &record, ResultsTable &table) {
  record.Radius = blade.Radius;
  record.TipSpeedRatio = blade.TipSpeedRatio;
  record.BladeCount = blade.BladeCount;
  record.DesignAlpha = blade.DesignAlpha;
  record.DesignLift = blade.DesignLift;
  record.StationRadius = blade.StationRadius;
  record.Chord = blade.Chord;
  record.Twist = blade.Twist;
  for (int k = 1; k <= kStations; ++k)
    WriteTableRow(table, record, k);
  WriteTableHeadings(table);
  Button4Click(table, record);
}

// Computes both figures on each call, whichever one the optimiser is after. An Error thrown here
// counts as a value of 0 during its search, but ends the run when it comes from the start blade.
BladeFigures FiguresOf(const BladeDesign &blade, const BladePolars &polars,
                       const ComparisonInputs &inputs) {
  const RotorBlade rotorBlade = BladeOf(blade, inputs.HubRadius);
  OperatingPoint point = inputs.Point;
  if (!PositiveFinite(inputs.TipSpeedRatio))
    Fail("Uç hız oranı sıfırdan büyük olmalı (the tip speed ratio must be above 0)");
  // Replaces any rotor speed in the copied point, so that the tip speed ratio decides: a ratio of
  // 6 in a wind of 8 at radius 2 gives 24.
  point.RotorSpeed = inputs.TipSpeedRatio * point.WindSpeed / blade.Radius;
  BladeFigures figures;
  if (polars.ByReynolds) {
    figures.PowerCoefficient =
        AnalyseRotor(rotorBlade, polars.ByReynolds, point, inputs.Options).PowerCoefficient;
    figures.EnergyPerYear =
        YearlyEnergy(rotorBlade, polars.ByReynolds, point, inputs.Energy, inputs.Options)
            .EnergyPerYear;
  } else {
    figures.PowerCoefficient =
        AnalyseRotor(rotorBlade, polars.AtDesign, point, inputs.Options).PowerCoefficient;
    figures.EnergyPerYear =
        YearlyEnergy(rotorBlade, polars.AtDesign, point, inputs.Energy, inputs.Options)
            .EnergyPerYear;
  }
  return figures;
}

} // namespace esintar
