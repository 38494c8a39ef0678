#pragma once
// Redrawing a design that was not computed in this run (a design opened from
// a file): the design command's drawings from the record alone.

#include "design/charts.h"

namespace esintar {

/// Clears Image1, Image2 and Image3 of `view` and draws the section of
/// `polar`'s model, its polar chart with the record's DesignAlpha marked and the
/// planform of the record, in the order and with the pens and brushes of the
/// design command, without reading a field or changing the record, so that
/// chords and blade angles edited in the table stay as they are. Throws Error
/// where the design command's drawing would (a zero radius in the planform,
/// an angle beyond the 64-bit range); the surfaces are then partly drawn.
/// For model 4, `polar` holds the own airfoil's design polar and
/// `ownOutline` its outline when one is loaded.
void RedrawDesign(const BladeDesign &design, const AirfoilPolar &polar, DesignView &view,
                  const std::vector<AirfoilPoint> *ownOutline = nullptr);

} // namespace esintar
