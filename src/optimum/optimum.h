#pragma once
// Blade methods beside the described design: the textbook optimum rotor with
// wake rotation, a blade simplified for building, and the figures that
// compare two blades. Each returns a design record whose stations, chords and
// blade angles are those the results table would hold, so that the window can
// write the blade into its table and every command works on it as on an
// edited blade. No Qt.
//
// Sources: the optimum rotor with wake rotation and its chord formula are
// those of Manwell, McGowan and Rogers, "Wind Energy Explained" (2nd ed.,
// 2009), section 3.7.1; the tip-loss factor is Prandtl's, as in section 3.8
// there and in Burton et al., "Wind Energy Handbook" (2nd ed.), section 3.8.

#include "design/design.h"
#include "rotor/rotor.h"

#include <optional>

namespace esintar {

/// The angle of attack at which a polar's lift-to-drag ratio is largest.
struct BestAttack {
  double AttackDegrees = 0.0; ///< α, degrees
  double Lift = 0.0;          ///< CL at α
  double Drag = 0.0;          ///< CD at α
  double LiftToDrag = 0.0;    ///< CL / CD at α
};

/// The angle of attack of best CL/CD, scanned in steps of a tenth of a degree
/// (the built-in tables' resolution) from 0° to 20°, where the attached-flow
/// optimum of every airfoil of the program lies; the first of equal ratios.
/// Throws Error with kNoUsablePolar when no angle there gives a positive lift
/// and a positive drag.
BestAttack BestLiftToDrag(const Polar &polar);

/// The error text of an airfoil without a polar the blade methods can use.
inline constexpr const char *kNoUsablePolar =
    "Bu kanat profilinin kullanılabilir bir poları yok (the airfoil has no usable polar: no "
    "angle of attack from 0° to 20° with a positive lift and drag)";

/// What the optimum rotor is designed for.
struct OptimumInputs {
  double TipSpeedRatio = 0.0; ///< design λ
  double Radius = 0.0;        ///< tip radius R, metres
  int BladeCount = 0;         ///< B
  double AttackDegrees = 0.0; ///< the angle of attack every station meets, degrees
  double Lift = 0.0;          ///< CL of the airfoil at that angle
  bool TipLoss = true;        ///< chords corrected by Prandtl's tip-loss factor
};

/// The optimum rotor with wake rotation at the 100 stations of the design
/// record (station k at k·R/100): inflow angle φ = ⅔·atan(1/λr) from the
/// rotor plane with λr = λ·r/R, chord c = F·8πr(1 − cos φ)/(B·CL), where F is
/// Prandtl's tip-loss factor (2/π)·acos(exp(−B(R − r)/(2r sin φ))) when
/// TipLoss is on and 1 otherwise, and blade angle φ − α from the rotor
/// plane, kept as 90° − (φ − α) from the wind as the record keeps it. The
/// record's Radius, TipSpeedRatio, BladeCount, DesignAlpha and DesignLift are
/// the inputs. Throws Error for inputs it cannot take (a radius, λ, blade
/// count or lift that is not positive and finite).
BladeDesign OptimumBlade(const OptimumInputs &inputs);

/// The first and the last station (by radius share) that the simplified
/// blade's straight lines are fitted over.
inline constexpr double kSimplifiedFrom = 0.2;
inline constexpr double kSimplifiedTo = 0.9;

/// The blade simplified for building: chord and blade angle as straight
/// lines in the radius, fitted by least squares to the stations from 20 % to
/// 90 % of the radius and drawn through every station (a chord that the
/// chord line would make negative is 0). Everything else as in `blade`.
/// Throws Error when fewer than two stations lie in that span.
BladeDesign SimplifiedBlade(const BladeDesign &blade);

/// The polars a blade is analysed with: the one at the design Reynolds
/// number, and, for an own airfoil with several polars, the one that depends
/// on the Reynolds number (empty otherwise), which the analysis then uses.
struct BladePolars {
  Polar AtDesign;
  ReynoldsDependentPolar ByReynolds;
};

/// The polars of the airfoil of `fields` (its model, and for model 4 its
/// own airfoil): a built-in model's, or the own airfoil's design polar (the
/// one the design command shapes a blade with) and, with several polars, the
/// own airfoil by Reynolds number. Throws Error with kChooseAnAirfoil when
/// the model has no polar.
BladePolars BladePolarsOf(const DesignFields &fields);
inline constexpr const char *kChooseAnAirfoil =
    "Önce bir kanat profili seçin (choose an airfoil first)";

/// The optimum rotor's inputs from the texts of `fields` (λ, R and B read
/// under the program's number rules, B rounded as the design rounds it), at
/// `attackDegrees` or, when none is given, at the angle of best CL/CD of
/// `polars`. Throws Error for a text that is not a number.
OptimumInputs OptimumInputsOf(const DesignFields &fields, const BladePolars &polars,
                              std::optional<double> attackDegrees, bool tipLoss);

/// Puts `blade` into a design as the window takes it: its radius, λ, blade
/// count, angle and lift and its stations into `record`, its chords and
/// blade angles into `table` as the design command writes a row, and from
/// there back into `record` as "tablodan kullan" takes them, so that the
/// record holds what the table shows.
void WriteBladeIntoDesign(const BladeDesign &blade, BladeDesign &record, ResultsTable &table);

/// The conditions two blades are compared under.
struct ComparisonInputs {
  double TipSpeedRatio = 5.0; ///< λ at which Cp is given
  double HubRadius = 0.0;     ///< metres
  OperatingPoint Point;       ///< wind speed, pitch, air; its rotor speed is set from λ
  EnergyInputs Energy;        ///< the site and the operation for the yearly energy
  RotorOptions Options;       ///< the analysis' corrections
};

/// What a blade gives under ComparisonInputs.
struct BladeFigures {
  double PowerCoefficient = 0.0; ///< Cp at the given λ
  double EnergyPerYear = 0.0;    ///< kWh in a year
};

/// Cp at the comparison's λ and the yearly energy of `blade`, by the rotor
/// layer's analysis. Throws Error for inputs the analysis cannot take.
BladeFigures FiguresOf(const BladeDesign &blade, const BladePolars &polars,
                       const ComparisonInputs &inputs);

} // namespace esintar
