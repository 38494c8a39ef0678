#pragma once
// The design charts: the section, polar and planform charts on their
// surfaces, and the design command ("Hesapla ve Göster") that computes the
// record and draws them in the order the program does.

#include "canvas/chart_sizes.h"
#include "canvas/surface.h"
#include "design/design.h"

namespace esintar {

/// What the design command shows besides the record.
struct DesignView {
  bool AnalysisSheetsEnabled = false;   ///< TabSheet2 and TabSheet5
  std::string DesignSpeedCaption = "1"; ///< Label36, design rotor speed
  ResultsTable Table;                   ///< StringGrid1
  Surface Image1{kSectionChartSize.Width, kSectionChartSize.Height}; ///< airfoil section
  Surface Image2{kPlanformChartSize.Width,
                 kPlanformChartSize.Height};                     ///< planform and blade angles
  Surface Image3{kPolarChartSize.Width, kPolarChartSize.Height}; ///< lift and drag curves
};

/// The blade design command ("Hesapla ve Göster"). Throws Error at the first
/// failure; whatever it changed before that point stays changed.
void Button1Click(const DesignFields &fields, BladeDesign &design, DesignView &view);

/// The axis cross of the section image.
void DrawSectionAxes(Surface &image1);
/// The section of a model (0..3; others draw nothing) on the section image.
void DrawSection(Surface &image1, AirfoilModel model);
/// An own airfoil's outline (Selig order, chords) on the section image, as
/// the built-in outlines are drawn: from the leading edge along the chord to
/// the point after the first, then point by point round the outline.
void DrawOwnSection(Surface &image1, const std::vector<AirfoilPoint> &coordinates);
/// Lift and drag curves of a polar with tables (models 0..3, or 4 with an own
/// airfoil's tables; others draw nothing) with the desired angle marked, degrees.
void DrawPolarChart(Surface &image3, const AirfoilPolar &polar, double designAlpha);
/// The blade planform and blade-angle chart of a design.
void DrawPlanform(Surface &image2, const BladeDesign &design);

} // namespace esintar
