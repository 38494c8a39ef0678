#pragma once
// From an own airfoil's polars to the program's tables: each polar's points
// become the knots of the construction that builds the built-in tables, so
// the list's entry "Kendi kanat tasarımım" reads 1801 rows of thousandths as
// the built-in entries do. Also the coefficients between the polars by
// Reynolds number, for the rotor analysis.

#include "airfoil/airfoil.h"
#include "airfoil/own_airfoil.h"
#include "airfoil/polar_builder.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace esintar {

/// The lift and drag tables of one polar, in thousandths, rows as the
/// built-in tables have them.
struct OwnPolarTables {
  double Reynolds = 0.0; ///< the polar's Reynolds number
  PolarTable Lift{};
  PolarTable Drag{};
};

/// The tables of a polar: its points with an angle strictly between -90 and
/// 90 degrees as knots (coefficients times 1000, unrounded), the joins at the
/// whole degrees just outside their range, the flat plate beyond. The points
/// must have increasing angles and finite coefficients, as the readers ensure.
OwnPolarTables BuildOwnPolarTables(const ReynoldsPolar &polar);

/// The index of the polar whose Reynolds number is nearest `reynolds` on a
/// logarithmic scale (the ratio counts, not the difference); the lower one on
/// a tie. `polars` must not be empty and `reynolds` must be positive.
std::size_t NearestPolar(const std::vector<ReynoldsPolar> &polars, double reynolds);

/// An own airfoil's coefficients at any angle of attack and Reynolds number:
/// each polar's unrounded curve (the one its tables sample), and between two
/// polars linear in the logarithm of the Reynolds number. Below the lowest and
/// above the highest Reynolds number the nearest polar holds; beyond ±90
/// degrees the flat-plate formulas continue the curves.
class ReynoldsPolars {
public:
  /// `airfoil` must have at least one polar; polars are taken in increasing
  /// Reynolds number.
  explicit ReynoldsPolars(const OwnAirfoil &airfoil);

  /// Lift and drag coefficients at `alpha` degrees and Reynolds number `reynolds`.
  LiftAndDrag At(double alpha, double reynolds) const;

  /// What At works out from the Reynolds number alone: the polar below it
  /// and the one above, and the weight of the upper one. A caller that asks
  /// at one Reynolds number for many angles works it out once.
  struct Blend {
    std::size_t Below = 0;
    std::size_t Above = 0;
    double Weight = 0.0;  ///< of the upper polar, linear in ln Re
    bool Between = false; ///< false: the lower polar alone holds
  };
  Blend BlendAt(double reynolds) const;
  /// The same as At(alpha, reynolds) for the Reynolds number of `blend`, bit for bit.
  LiftAndDrag At(double alpha, const Blend &blend) const;

  /// The number of polars, and one polar's coefficients at `alpha` degrees
  /// (-90..90), unblended: At(alpha, blend) is Blended of two of them.
  std::size_t Count() const { return m_curves.size(); }
  LiftAndDrag PolarAt(std::size_t index, double alpha) const;
  /// Whether `alpha` lies beyond ±90 degrees (or is not a number), where
  /// every Reynolds number reads the flat plate of FlatPlateAt.
  static bool BeyondCurves(double alpha) { return !(alpha >= -90.0 && alpha <= 90.0); }
  static LiftAndDrag FlatPlateAt(double alpha);
  /// The coefficients of `blend`'s two polars at `alpha` degrees (-90..90),
  /// unblended, for a blend between two polars: At(alpha, blend) is their
  /// Blended. Another Reynolds number between the same two polars blends
  /// the same pair.
  struct PolarPair {
    LiftAndDrag Below;
    LiftAndDrag Above;
  };
  PolarPair PairAt(double alpha, const Blend &blend) const;
  /// The coefficients of `blend` from those of its two polars at one angle.
  static LiftAndDrag Blended(const LiftAndDrag &below, const LiftAndDrag &above,
                             const Blend &blend) {
    if (!blend.Between)
      return below;
    return {below.Lift + blend.Weight * (above.Lift - below.Lift),
            below.Drag + blend.Weight * (above.Drag - below.Drag)};
  }

private:
  struct Curves {
    double LogReynolds;
    PolarCurve Lift;
    PolarCurve Drag;
    bool SameAnglesAsNext = false; ///< the next polar's points lie at the same angles
  };
  std::vector<Curves> m_curves;
};

/// An own airfoil's polars as a polar of the angle and the Reynolds number,
/// shared by its copies. The rotor analysis knows this type and asks it
/// through the blend of each Reynolds number (the same coefficients, bit for
/// bit, as At).
struct SharedReynoldsPolars {
  std::shared_ptr<const ReynoldsPolars> Polars;
  LiftAndDrag operator()(double alpha, double reynolds) const {
    return Polars->At(alpha, reynolds);
  }
};

} // namespace esintar
