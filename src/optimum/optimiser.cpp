#include "optimum/optimiser.h"

#include "numbers/error.h"

#include <nlopt.hpp>

#include <algorithm>
#include <cmath>
#include <string>

namespace esintar {

namespace {

/// The blade angles the straight blade may take, degrees from the wind: from
/// a blade flat in the wind to 30° past the rotor plane, which holds every
/// blade of an attached-flow design with room to spare.
constexpr double kLowestTwist = 0.0;
constexpr double kHighestTwist = 120.0;
/// How far the shaped blade's angles may move from the start's, degrees.
constexpr double kTwistChange = 30.0;
/// The first step of the search, as a share of each variable's range.
constexpr double kFirstStep = 0.1;
/// The search ends when no variable moves by more than this share of its
/// range, or at MaxEvaluations.
constexpr double kVariableTolerance = 1e-4;

[[noreturn]] void Fail(const std::string &text) { throw Error(text); }

bool NonNegativeFinite(double value) { return std::isfinite(value) && value >= 0.0; }

int ControlCount(const OptimiserInputs &inputs) {
  return inputs.StraightLines ? 2 : inputs.ControlPoints;
}

/// The control radii, metres: evenly from station 1 to the tip.
std::vector<double> ControlRadii(const OptimiserInputs &inputs) {
  const int n = ControlCount(inputs);
  const double first = inputs.Start.StationRadius[1];
  const double last = inputs.Start.Radius;
  std::vector<double> radii(static_cast<std::size_t>(n));
  for (int j = 0; j < n; ++j)
    radii[static_cast<std::size_t>(j)] = first + (last - first) * j / (n - 1);
  return radii;
}

/// The value at radius r of the straight lines through (xs, ys), held beyond
/// the ends.
double Interpolate(const std::vector<double> &xs, const std::vector<double> &ys, double r) {
  if (r <= xs.front())
    return ys.front();
  if (r >= xs.back())
    return ys.back();
  std::size_t j = 1;
  while (xs[j] < r)
    ++j;
  const double t = (r - xs[j - 1]) / (xs[j] - xs[j - 1]);
  return ys[j - 1] + t * (ys[j] - ys[j - 1]);
}

/// The start's controls: for straight lines the least-squares lines of the
/// start blade at the root and the tip; otherwise no change to the start.
void StartControls(const OptimiserInputs &inputs, const std::vector<double> &radii,
                   std::vector<double> &chords, std::vector<double> &twists) {
  chords.assign(radii.size(), 0.0);
  twists.assign(radii.size(), 0.0);
  if (inputs.StraightLines) {
    const BladeDesign line = SimplifiedBlade(inputs.Start);
    const double slopeChord = (line.Chord[kStations] - line.Chord[1]) /
                              (line.StationRadius[kStations] - line.StationRadius[1]);
    const double slopeTwist = (line.Twist[kStations] - line.Twist[1]) /
                              (line.StationRadius[kStations] - line.StationRadius[1]);
    for (std::size_t j = 0; j < radii.size(); ++j) {
      const double dr = radii[j] - line.StationRadius[1];
      chords[j] =
          std::clamp(line.Chord[1] + slopeChord * dr, inputs.SmallestChord, inputs.LargestChord);
      twists[j] = std::clamp(line.Twist[1] + slopeTwist * dr, kLowestTwist, kHighestTwist);
    }
    if (inputs.RootChord)
      chords.front() = *inputs.RootChord;
  } else if (inputs.RootChord) {
    chords.front() = *inputs.RootChord - inputs.Start.Chord[1];
  }
}

double GoalOf(const OptimiserInputs &inputs, const BladeDesign &blade) {
  const BladeFigures figures = FiguresOf(blade, inputs.Polars, inputs.Conditions);
  return inputs.Goal == OptimiserGoal::YearlyEnergy ? figures.EnergyPerYear
                                                    : figures.PowerCoefficient;
}

} // namespace

void CheckOptimiserInputs(const OptimiserInputs &inputs) {
  if (!std::isfinite(inputs.Start.Radius) || !(inputs.Start.Radius > 0.0) ||
      !(inputs.Start.StationRadius[1] > 0.0) ||
      !(inputs.Start.StationRadius[1] < inputs.Start.Radius))
    Fail("Eniyileme için önce bir kanat gerekli (the optimiser needs a blade to start from)");
  if (!inputs.StraightLines && (inputs.ControlPoints < 2 || inputs.ControlPoints > 20))
    Fail("Kontrol noktası sayısı 2 ile 20 arasında olmalı (the number of control points must lie "
         "between 2 and 20)");
  if (!NonNegativeFinite(inputs.SmallestChord))
    Fail("En küçük genişlik sıfır ya da pozitif olmalı (the smallest chord must be 0 or more)");
  if (!std::isfinite(inputs.LargestChord) || !(inputs.LargestChord > 0.0))
    Fail("En büyük genişlik sıfırdan büyük olmalı (the largest chord must be above 0)");
  if (inputs.SmallestChord > inputs.LargestChord)
    Fail("En küçük genişlik en büyük genişlikten büyük: bu sınırlara uyan kanat yok (the smallest "
         "chord is above the largest: no blade meets these bounds)");
  if (inputs.RootChord &&
      (!std::isfinite(*inputs.RootChord) || *inputs.RootChord < inputs.SmallestChord ||
       *inputs.RootChord > inputs.LargestChord))
    Fail(
        "Kök genişliği en küçük ile en büyük genişlik arasında olmalı: bu sınırlara uyan kanat yok "
        "(the root chord must lie between the smallest and the largest chord: no blade meets "
        "these bounds)");
  if (inputs.MaxEvaluations < 1)
    Fail("Değerlendirme sayısı en az 1 olmalı (at least one evaluation is needed)");
}

BladeDesign BladeOfControls(const OptimiserInputs &inputs, const std::vector<double> &chords,
                            const std::vector<double> &twists) {
  const std::vector<double> radii = ControlRadii(inputs);
  BladeDesign blade = inputs.Start;
  for (std::size_t i = 1; i <= kStations; ++i) {
    const double r = blade.StationRadius[i];
    double chord = Interpolate(radii, chords, r);
    double twist = Interpolate(radii, twists, r);
    if (!inputs.StraightLines) {
      chord += inputs.Start.Chord[i];
      twist += inputs.Start.Twist[i];
    }
    blade.Chord[i] = std::clamp(chord, inputs.SmallestChord, inputs.LargestChord);
    blade.Twist[i] = twist;
  }
  return blade;
}

OptimiserResult OptimiseBlade(const OptimiserInputs &inputs, const std::atomic<bool> *cancel,
                              const OptimiserProgress &progress) {
  CheckOptimiserInputs(inputs);
  const std::vector<double> radii = ControlRadii(inputs);
  const std::size_t n = radii.size();
  std::vector<double> startChords, startTwists;
  StartControls(inputs, radii, startChords, startTwists);

  // The variables, each scaled to 0..1 of its range so that one step means
  // as much for a chord in metres as for an angle in degrees: the chords
  // (all but a held root chord), then the angles. Straight lines are the
  // chords and angles at the root and the tip; a shaped blade is the start
  // with changes that vary linearly between the control points, so that the
  // search starts from the start blade itself.
  const std::size_t firstFreeChord = inputs.RootChord ? 1 : 0;
  const std::size_t chordVariables = n - firstFreeChord;
  const double chordLow = inputs.StraightLines ? inputs.SmallestChord : -inputs.LargestChord;
  const double chordHigh = inputs.LargestChord;
  const double twistLow = inputs.StraightLines ? kLowestTwist : -kTwistChange;
  const double twistHigh = inputs.StraightLines ? kHighestTwist : kTwistChange;
  const auto controlsOf = [&](const std::vector<double> &x, std::vector<double> &chords,
                              std::vector<double> &twists) {
    chords = startChords;
    twists.assign(n, 0.0);
    for (std::size_t j = firstFreeChord; j < n; ++j)
      chords[j] = chordLow + x[j - firstFreeChord] * (chordHigh - chordLow);
    for (std::size_t j = 0; j < n; ++j)
      twists[j] = twistLow + x[chordVariables + j] * (twistHigh - twistLow);
  };
  std::vector<double> x(chordVariables + n);
  for (std::size_t j = firstFreeChord; j < n; ++j)
    x[j - firstFreeChord] =
        std::clamp((startChords[j] - chordLow) / (chordHigh - chordLow), 0.0, 1.0);
  for (std::size_t j = 0; j < n; ++j)
    x[chordVariables + j] =
        std::clamp((startTwists[j] - twistLow) / (twistHigh - twistLow), 0.0, 1.0);
  // The start as the variables hold it.
  controlsOf(x, startChords, startTwists);

  OptimiserResult result;
  result.Blade = BladeOfControls(inputs, startChords, startTwists);
  result.StartValue = GoalOf(inputs, result.Blade);
  result.Value = result.StartValue;
  std::vector<double> bestX = x;
  std::vector<double> chords, twists;

  struct Search {
    const OptimiserInputs *Inputs;
    const std::atomic<bool> *Cancel;
    const OptimiserProgress *Progress;
    std::function<void(const std::vector<double> &, std::vector<double> &, std::vector<double> &)>
        ControlsOf;
    OptimiserResult *Result;
    std::vector<double> *BestX;
    std::vector<double> Chords, Twists;
  } search{&inputs, cancel, &progress, controlsOf, &result, &bestX, {}, {}};

  const auto objective = [](const std::vector<double> &point, std::vector<double> &,
                            void *data) -> double {
    auto &s = *static_cast<Search *>(data);
    if (s.Cancel && s.Cancel->load())
      throw nlopt::forced_stop();
    s.ControlsOf(point, s.Chords, s.Twists);
    double value = 0.0;
    try {
      value = GoalOf(*s.Inputs, BladeOfControls(*s.Inputs, s.Chords, s.Twists));
    } catch (const Error &) {
      // A blade the analysis cannot take is worth nothing; the bounds keep
      // the search among blades that it can.
      value = 0.0;
    }
    ++s.Result->Evaluations;
    if (value > s.Result->Value) {
      s.Result->Value = value;
      *s.BestX = point;
    }
    if (*s.Progress)
      (*s.Progress)(s.Result->Evaluations, s.Inputs->MaxEvaluations, s.Result->Value);
    return value;
  };

  nlopt::opt optimiser(nlopt::LN_BOBYQA, static_cast<unsigned>(x.size()));
  optimiser.set_lower_bounds(0.0);
  optimiser.set_upper_bounds(1.0);
  optimiser.set_max_objective(objective, &search);
  optimiser.set_xtol_rel(kVariableTolerance);
  optimiser.set_maxeval(inputs.MaxEvaluations);
  optimiser.set_initial_step(kFirstStep);
  double value = 0.0;
  try {
    optimiser.optimize(x, value);
  } catch (const nlopt::forced_stop &) {
    result.Cancelled = true;
  } catch (const std::runtime_error &) {
    // NLopt's own failure (a roundoff limit, say) ends the search; the best
    // blade found until then stands.
  }
  controlsOf(bestX, chords, twists);
  result.Blade = BladeOfControls(inputs, chords, twists);
  return result;
}

} // namespace esintar
