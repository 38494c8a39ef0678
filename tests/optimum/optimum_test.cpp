// The optimum rotor against Glauert's ideal rotor and against the described
// blade, the angle of best lift-to-drag ratio, the blade simplified for
// building, the optimiser's repeatability, bounds and refusals.

#include "design/charts.h"
#include "optimum/optimiser.h"
#include "optimum/optimum.h"
#include "support/error_text.h"
#include "support/separator_scope.h"

#include <gtest/gtest.h>

#include <atomic>
#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace esintar {
namespace {

// Designs optimum blades from a handful of inputs, then judges them by independent formulas, by
// rotor analysis and by direct sampling of the airfoil polar. The helpers build what several tests
// share: a dragless airfoil, the blade the design command makes from its default fields, matching
// operating conditions and a short search setup. The optimiser tests start from an optimum blade,
// let the search change it and compare the result with its start value, its bounds and a second
// run. Station arrays are read from index 1 up to kStations, so index 0 takes no part in the
// checks.
constexpr double kPi = std::numbers::pi;

/// A thin airfoil without drag: CL = 2π α, CD = 0.
LiftAndDrag ThinAirfoil(double attackDegrees) {
  // The first π belongs to the lift slope, the second converts degrees to radians: 5° is 0.0873
  // rad and gives CL ≈ 0.548.
  return {2.0 * kPi * attackDegrees * kPi / 180.0, 0.0};
}

BladeDesign DescribedE387Blade() {
  // The scope has to outlive Button1Click, which works from the text fields under the current
  // decimal separator.
  const test::SeparatorScope comma(',');
  DesignFields fields;
  fields.Model = kE387;
  BladeDesign design;
  DesignView view;
  Button1Click(fields, design, view);
  return design;
}

// The same lambda goes into the single operating point and into the yearly energy, so both figures
// describe a rotor run at one tip speed ratio.
ComparisonInputs DefaultConditions(double lambda) {
  ComparisonInputs conditions;
  conditions.TipSpeedRatio = lambda;
  conditions.HubRadius = 0.1;
  conditions.Point.WindSpeed = 8.0;
  conditions.Energy.Distribution = RayleighOf(5.0);
  conditions.Energy.TipSpeedRatio = lambda;
  return conditions;
}

TEST(OptimumBlade, WithoutDragAndLossesItTakesWhatGlauertsIdealRotorTakes) {
  for (double lambda : {2.0, 4.0, 6.0, 8.0}) {
    SCOPED_TRACE(lambda);
    OptimumInputs inputs;
    inputs.TipSpeedRatio = lambda;
    inputs.Radius = 1.0;
    inputs.BladeCount = 3;
    inputs.AttackDegrees = 5.0;
    // The design lift must come from the same airfoil the analysis uses below. Otherwise the chord
    // would be sized for a lift the sections don't deliver at 5°.
    inputs.Lift = ThinAirfoil(5.0).Lift;
    inputs.TipLoss = false;
    const BladeDesign blade = OptimumBlade(inputs);
    OperatingPoint point;
    point.WindSpeed = 8.0;
    // Rotor speed in rad/s is λ · wind / radius: λ = 6 at 8 m/s and 1 m gives 48. The division by
    // 1.0 stands for the radius set above.
    point.RotorSpeed = lambda * 8.0 / 1.0;
    RotorOptions options;
    // Both losses go off here because Glauert's rotor has none; the blade itself was also designed
    // without tip loss.
    options.TipLoss = false;
    options.HubLoss = false;
    const double cp =
        AnalyseRotor(BladeOf(blade, 0.0), ThinAirfoil, point, options).PowerCoefficient;
    const double glauert = GlauertPowerCoefficient(lambda);
    EXPECT_LT(std::fabs(cp - glauert), 0.01 * glauert) << cp << " against " << glauert;
  }
}

TEST(OptimumBlade, FollowsTheTextbookFormulaAtEveryStation) {
  OptimumInputs inputs{5.0, 2.0, 3, 6.0, 1.1, true};
  const BladeDesign blade = OptimumBlade(inputs);
  EXPECT_EQ(blade.Radius, 2.0);
  EXPECT_EQ(blade.BladeCount, 3);
  EXPECT_EQ(blade.DesignAlpha, 6.0);
  EXPECT_EQ(blade.DesignLift, 1.1);
  // Samples the root, the middle and the tip, where station 100 falls exactly on the radius of 2
  // m.
  for (int k : {1, 13, 50, 99, 100}) {
    SCOPED_TRACE(k);
    const auto i = static_cast<std::size_t>(k);
    const double r = k * 2.0 / 100;
    // The local speed ratio is λr/R. Station 50 has r = 1, so the ratio is 2.5 and φ = 2/3 ·
    // atan(0.4) ≈ 0.2537 rad, or 14.5°.
    const double phi = 2.0 / 3.0 * std::atan(1.0 / (5.0 * r / 2.0));
    // At r = 2 the exponent is 0, so acos(1) makes the factor 0 and the chord vanishes with it.
    // The leading 3.0 is the blade count.
    const double f = 2.0 / kPi * std::acos(std::exp(-3.0 * (2.0 - r) / (2.0 * r * std::sin(phi))));
    EXPECT_EQ(blade.StationRadius[i], r);
    EXPECT_DOUBLE_EQ(blade.Chord[i], f * 8.0 * kPi * r * (1.0 - std::cos(phi)) / (3.0 * 1.1));
    // Twist is the complement of the pitch φ − α: at station 50 the pitch is about 8.5° and the
    // stored angle about 81.5°.
    EXPECT_DOUBLE_EQ(blade.Twist[i], 90.0 - (phi * 180.0 / kPi - 6.0));
  }
  // Prandtl's factor closes the blade at the tip.
  EXPECT_EQ(blade.Chord[100], 0.0);
}

TEST(OptimumBlade, WithDragAndTipLossItBeatsTheDescribedBlade) {
  const BladeDesign described = DescribedE387Blade();
  const Polar polar = BuiltInPolar(kE387);
  const BestAttack best = BestLiftToDrag(polar);
  // Tip speed ratio 5, radius 1 m and 6 blades are the described blade's own values, so the two
  // rotors differ in chord and twist alone.
  const BladeDesign optimum = OptimumBlade({5.0, 1.0, 6, best.AttackDegrees, best.Lift, true});
  const ComparisonInputs conditions = DefaultConditions(5.0);
  const BladeFigures old = FiguresOf(described, {polar, {}}, conditions);
  const BladeFigures better = FiguresOf(optimum, {polar, {}}, conditions);
  EXPECT_GT(better.PowerCoefficient, old.PowerCoefficient);
  EXPECT_GT(better.PowerCoefficient, 0.4);
  EXPECT_LT(better.PowerCoefficient, kBetzLimit);
  EXPECT_GT(better.EnergyPerYear, old.EnergyPerYear);
}

TEST(BestLiftToDrag, FindsTheLargestRatioOfTheTablesAndRefusesAPolarWithoutDrag) {
  const Polar polar = BuiltInPolar(kE387);
  const BestAttack best = BestLiftToDrag(polar);
  // Counting in integers and scaling by 0.1 covers 0° to 20° without adding up rounding errors.
  for (int step = 0; step <= 200; ++step) {
    const LiftAndDrag p = polar(step * 0.1);
    // Skips points without drag, where the ratio has no finite value, and points without positive
    // lift.
    if (p.Drag > 0.0 && p.Lift > 0.0) {
      EXPECT_LE(p.Lift / p.Drag, best.LiftToDrag) << step * 0.1;
    }
  }
  EXPECT_EQ(best.Lift, polar(best.AttackDegrees).Lift);
  // ThinAirfoil has zero drag at every angle, so no point yields a usable ratio and the search
  // must end in an error.
  EXPECT_EQ(test::ErrorText([] { BestLiftToDrag(ThinAirfoil); }), kNoUsablePolar);
}

// Each row spoils one input and leaves the others valid, so the message can be traced to that
// input. An infinite radius gets the same text as a negative one.
TEST(OptimumBlade, RefusesInputsNoBladeCanHave) {
  struct Case {
    OptimumInputs Inputs;
    const char *Text;
  } cases[] = {
      {{0.0, 1.0, 3, 6.0, 1.0, true},
       "Uç hız oranı sıfırdan büyük olmalı (the tip speed ratio must be above 0)"},
      {{5.0, -1.0, 3, 6.0, 1.0, true},
       "Yarıçap sıfırdan büyük olmalı (the radius must be above 0)"},
      {{5.0, INFINITY, 3, 6.0, 1.0, true},
       "Yarıçap sıfırdan büyük olmalı (the radius must be above 0)"},
      {{5.0, 1.0, 0, 6.0, 1.0, true},
       "Kanat sayısı en az 1 olmalı (the blade count must be at least 1)"},
      {{5.0, 1.0, 3, 6.0, 0.0, true},
       "Seçilen hücum açısında kaldırma katsayısı sıfırdan büyük olmalı (the lift coefficient at "
       "the chosen angle of attack must be above 0)"},
      {{5.0, 1.0, 3, 95.0, 1.0, true},
       "Hücum açısı −90° ile 90° arasında olmalı (the angle of attack must lie between −90° and "
       "90°)"},
  };
  for (const Case &c : cases)
    EXPECT_EQ(test::ErrorText([&] { OptimumBlade(c.Inputs); }), c.Text);
}

TEST(SimplifiedBlade, IsStraightAndFitsTheSpanByLeastSquares) {
  const BladeDesign optimum = OptimumBlade({5.0, 1.0, 3, 6.0, 1.1, true});
  const BladeDesign simple = SimplifiedBlade(optimum);
  // Straight: equal steps between evenly spaced stations.
  for (std::size_t i = 2; i < kStations; ++i) {
    // The second difference of a straight line is zero. Starting at 2 and stopping before
    // kStations keeps i − 1 and i + 1 within the used stations.
    EXPECT_NEAR(simple.Chord[i + 1] - 2 * simple.Chord[i] + simple.Chord[i - 1], 0.0, 1e-15);
    EXPECT_NEAR(simple.Twist[i + 1] - 2 * simple.Twist[i] + simple.Twist[i - 1], 0.0, 1e-12);
  }
  // Least squares: the residuals over stations 20..90 sum to zero and are
  // orthogonal to the radius.
  double sum = 0.0, moment = 0.0;
  // These two sums are the normal equations of a line fit: a wrong offset shows in the first, a
  // wrong slope in the second. The span must match the one SimplifiedBlade fits, or neither sum
  // would vanish.
  for (std::size_t i = 20; i <= 90; ++i) {
    const double residual = optimum.Chord[i] - simple.Chord[i];
    sum += residual;
    moment += residual * optimum.StationRadius[i];
  }
  EXPECT_NEAR(sum, 0.0, 1e-14);
  EXPECT_NEAR(moment, 0.0, 1e-14);
  // A straight blade stays as it is.
  BladeDesign straight = optimum;
  for (std::size_t i = 1; i <= kStations; ++i) {
    // With a radius of 1 m the chord falls from 0.199 m at station 1 to 0.1 m at station 100, and
    // the twist rises to 90°.
    straight.Chord[i] = 0.2 - 0.1 * straight.StationRadius[i];
    straight.Twist[i] = 60.0 + 30.0 * straight.StationRadius[i];
  }
  const BladeDesign again = SimplifiedBlade(straight);
  for (std::size_t i = 1; i <= kStations; ++i) {
    EXPECT_NEAR(again.Chord[i], straight.Chord[i], 1e-15);
    EXPECT_NEAR(again.Twist[i], straight.Twist[i], 1e-12);
  }
  EXPECT_EQ(test::ErrorText([] { SimplifiedBlade(BladeDesign{}); }),
            "Kolay yapım için 20 % ile 90 % arasında en az iki istasyon gerekli (the simplified "
            "blade needs at least two stations from 20 % to 90 % of the radius)");
}

OptimiserInputs SmallSearch() {
  const Polar polar = BuiltInPolar(kE387);
  const BestAttack best = BestLiftToDrag(polar);
  OptimiserInputs inputs;
  // Tip loss closes this blade to chord 0 at the tip, below the smallest chord set further down,
  // so the search has to bring the start within the bounds itself.
  inputs.Start = OptimumBlade({5.0, 1.0, 3, best.AttackDegrees, best.Lift, true});
  inputs.Polars = {polar, {}};
  inputs.Conditions = DefaultConditions(5.0);
  inputs.ControlPoints = 4;
  inputs.SmallestChord = 0.02;
  inputs.LargestChord = 0.15;
  inputs.MaxEvaluations = 60;
  return inputs;
}

// Comparing bit patterns is stricter than comparing doubles, which would take 0.0 and −0.0 as
// equal.
std::uint64_t Bits(double value) { return std::bit_cast<std::uint64_t>(value); }

TEST(OptimiseBlade, GivesOneBladeBitForBitWithinTheBuildersBounds) {
  OptimiserInputs inputs = SmallSearch();
  inputs.RootChord = 0.12;
  int calls = 0;
  const OptimiserResult first =
      OptimiseBlade(inputs, nullptr, [&](int evaluations, int most, double) {
        ++calls;
        EXPECT_EQ(most, 60);
        // The callback has to come once per evaluation with a running count from 1, which lets the
        // total be checked against the result afterwards.
        EXPECT_EQ(evaluations, calls);
      });
  // Runs without a callback, so equal bits also show that reporting progress doesn't influence the
  // search.
  const OptimiserResult second = OptimiseBlade(inputs);
  EXPECT_FALSE(first.Cancelled);
  EXPECT_EQ(calls, first.Evaluations);
  EXPECT_LE(first.Evaluations, 60);
  EXPECT_GE(first.Value, first.StartValue);
  EXPECT_EQ(Bits(first.Value), Bits(second.Value));
  for (std::size_t i = 1; i <= kStations; ++i) {
    EXPECT_EQ(Bits(first.Blade.Chord[i]), Bits(second.Blade.Chord[i])) << i;
    EXPECT_EQ(Bits(first.Blade.Twist[i]), Bits(second.Blade.Twist[i])) << i;
    EXPECT_GE(first.Blade.Chord[i], 0.02);
    EXPECT_LE(first.Blade.Chord[i], 0.15);
  }
  // A fixed root chord applies to station 1 exactly; 0.12 lies between the bounds 0.02 and 0.15.
  EXPECT_EQ(first.Blade.Chord[1], 0.12);
  // The energy it reports is the blade's.
  EXPECT_EQ(Bits(FiguresOf(first.Blade, inputs.Polars, inputs.Conditions).EnergyPerYear),
            Bits(first.Value));
}

TEST(OptimiseBlade, StraightLinesGiveAStraightBlade) {
  OptimiserInputs inputs = SmallSearch();
  inputs.StraightLines = true;
  inputs.Goal = OptimiserGoal::PowerCoefficient;
  const OptimiserResult result = OptimiseBlade(inputs);
  for (std::size_t i = 2; i < kStations; ++i)
    EXPECT_NEAR(result.Blade.Chord[i + 1] - 2 * result.Blade.Chord[i] + result.Blade.Chord[i - 1],
                0.0, 1e-15);
  EXPECT_GE(result.Value, result.StartValue);
}

// The flag is raised inside the third callback. The search must see it before evaluating again, so
// the count stays at 3, well short of the limit of 60.
TEST(OptimiseBlade, CancelStopsAtTheNextEvaluation) {
  std::atomic<bool> cancel{false};
  const OptimiserResult result =
      OptimiseBlade(SmallSearch(), &cancel, [&](int evaluations, int, double) {
        if (evaluations == 3)
          cancel = true;
      });
  EXPECT_TRUE(result.Cancelled);
  EXPECT_EQ(result.Evaluations, 3);
}

TEST(OptimiseBlade, SaysWhichConstraintNoBladeCanMeet) {
  struct Case {
    // Lambdas without captures convert to this plain function pointer, which lets each row hold
    // its own change.
    void (*Change)(OptimiserInputs &);
    const char *Text;
  } cases[] = {
      {[](OptimiserInputs &i) { i.SmallestChord = 0.2; },
       "En küçük genişlik en büyük genişlikten büyük: bu sınırlara uyan kanat yok (the smallest "
       "chord is above the largest: no blade meets these bounds)"},
      {[](OptimiserInputs &i) { i.RootChord = 0.5; },
       "Kök genişliği en küçük ile en büyük genişlik arasında olmalı: bu sınırlara uyan kanat yok "
       "(the root chord must lie between the smallest and the largest chord: no blade meets these "
       "bounds)"},
      {[](OptimiserInputs &i) { i.LargestChord = 0.0; },
       "En büyük genişlik sıfırdan büyük olmalı (the largest chord must be above 0)"},
      {[](OptimiserInputs &i) { i.SmallestChord = -0.01; },
       "En küçük genişlik sıfır ya da pozitif olmalı (the smallest chord must be 0 or more)"},
      {[](OptimiserInputs &i) { i.ControlPoints = 1; },
       "Kontrol noktası sayısı 2 ile 20 arasında olmalı (the number of control points must lie "
       "between 2 and 20)"},
      {[](OptimiserInputs &i) { i.Start = BladeDesign{}; },
       "Eniyileme için önce bir kanat gerekli (the optimiser needs a blade to start from)"},
  };
  for (const Case &c : cases) {
    // Fresh inputs for each row keep one change from leaking into the next. A largest chord of 0
    // is also below the smallest, 0.02, so its expected text fixes the order of checks: the
    // positive limit comes before the comparison of the two.
    OptimiserInputs inputs = SmallSearch();
    c.Change(inputs);
    EXPECT_EQ(test::ErrorText([&] { OptimiseBlade(inputs); }), c.Text);
  }
}

} // namespace
} // namespace esintar
