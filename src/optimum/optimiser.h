#pragma once
// The blade optimised for a site: changes to the start blade's chord and
// blade angle at a few control points along the blade, varying linearly
// between them (or, with straight lines, the chord and blade angle at the
// root and the tip), chosen by
// NLopt's BOBYQA (Powell's derivative-free bound-constrained method, local
// and deterministic, so one input gives one blade bit for bit) to make the
// yearly energy at a site, or Cp at one λ, as large as it can, within the
// builder's bounds on the chord. No Qt; the window runs it off its thread and
// stops it through Cancel.

#include "optimum/optimum.h"

#include <atomic>
#include <functional>
#include <optional>

namespace esintar {

/// What the optimiser makes as large as it can.
enum class OptimiserGoal {
  YearlyEnergy,     ///< kWh in a year at the comparison's site
  PowerCoefficient, ///< Cp at the comparison's λ
};

/// The builder's constraints and the search's size.
struct OptimiserInputs {
  BladeDesign Start;           ///< the first blade (the optimum rotor): its radius, B, stations
  BladePolars Polars;          ///< the airfoil's polars
  ComparisonInputs Conditions; ///< the λ, the site and the analysis' corrections
  OptimiserGoal Goal = OptimiserGoal::YearlyEnergy;
  int ControlPoints = 8;           ///< along the blade, evenly from station 1 to the tip, 2..20
  double SmallestChord = 0.0;      ///< metres, at every station
  double LargestChord = 0.0;       ///< metres, at every station
  std::optional<double> RootChord; ///< metres, the chord held at the first control point
  bool StraightLines = false;      ///< chord and blade angle straight from root to tip
  int MaxEvaluations = 600;        ///< of the goal, at most
};

/// The optimiser's answer.
struct OptimiserResult {
  BladeDesign Blade;       ///< the best blade found, at the 100 stations
  double StartValue = 0.0; ///< the goal of the first blade (within the bounds)
  double Value = 0.0;      ///< the goal of the best blade: kWh or Cp
  int Evaluations = 0;     ///< evaluations of the goal made
  bool Cancelled = false;  ///< Cancel stopped it; Blade is the best until then
};

/// Told after each evaluation: the evaluations so far, their most, and the
/// best value so far.
using OptimiserProgress = std::function<void(int evaluations, int most, double best)>;

/// Checks the constraints and throws Error with the text of the first that no
/// blade can meet (or that is not a number the search can take).
void CheckOptimiserInputs(const OptimiserInputs &inputs);

/// The blade of control values at `inputs`'s control radii, joined by
/// straight lines and held beyond the ends: with StraightLines the chords
/// (metres) and blade angles (degrees from the wind) themselves, otherwise
/// the changes to the start blade's; every chord kept within the bounds.
BladeDesign BladeOfControls(const OptimiserInputs &inputs, const std::vector<double> &chords,
                            const std::vector<double> &twists);

/// Runs the search. `cancel`, when set to true from any thread, stops it at
/// its next evaluation. Throws Error for inputs CheckOptimiserInputs refuses
/// and when no blade within the bounds can be analysed.
OptimiserResult OptimiseBlade(const OptimiserInputs &inputs,
                              const std::atomic<bool> *cancel = nullptr,
                              const OptimiserProgress &progress = {});

} // namespace esintar
