/*
 * Clears the three drawing surfaces and draws the section, the polar chart and the planform onto
 * them from a stored design record, which it takes as const.
 */
#include "design/redraw.h"

namespace esintar {

void RedrawDesign(const BladeDesign &design, const AirfoilPolar &polar, DesignView &view,
                  const std::vector<AirfoilPoint> *ownOutline) {
  const AirfoilModel model = polar.Model;
  view.Image3.SetBrushColor(colors::White);
  view.Image1.Rectangle(0, 0, kSectionChartSize.Width, kSectionChartSize.Height);
  view.Image3.Rectangle(0, 0, kPolarChartSize.Width, kPolarChartSize.Height);
  view.Image2.Rectangle(0, 0, kPlanformChartSize.Width, kPlanformChartSize.Height);
  DrawSectionAxes(view.Image1);
  // Without a loaded outline, model 4 goes to DrawSection like the other models.
  if (model == kOwnDesign && ownOutline != nullptr)
    DrawOwnSection(view.Image1, *ownOutline);
  else
    DrawSection(view.Image1, model);
  DrawPolarChart(view.Image3, polar, design.DesignAlpha);
  view.Image2.SetPenColor(colors::Black);
  DrawPlanform(view.Image2, design);
}

} // namespace esintar
