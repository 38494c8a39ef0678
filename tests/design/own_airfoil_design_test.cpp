// The design command with an own airfoil for "Kendi kanat tasarımım": the
// polar nearest the design's Reynolds number, its outline on the section
// image and its polar chart on the polar image, drawn as for the built-in
// airfoils; and without one, the entry behaves as it always has.

#include "airfoil/own_polar.h"
#include "design/charts.h"
#include "design_test_support.h"
#include "support/error_text.h"
#include "support/surfaces.h"

#include <gtest/gtest.h>

namespace esintar {
namespace {

using test::PixelsOf;
using testing_support::FrameSurfaces;

/// A polar of slope 0.1 a degree with `lift0` at zero, from -6 to 14 degrees.
ReynoldsPolar Polar(double reynolds, double lift0) {
  ReynoldsPolar polar{reynolds, {}};
  for (double alpha = -6.0; alpha <= 14.0; alpha += 1.0)
    polar.Points.push_back({alpha, lift0 + 0.1 * alpha, 0.0102 + 0.0001 * alpha * alpha});
  return polar;
}

/// A coarse outline, Selig order.
OwnAirfoil Airfoil() {
  OwnAirfoil own;
  own.Name = "deneme";
  own.Coordinates = {{1.0, 0.0},    {0.5, 0.06},  {0.25, 0.07}, {0.0, 0.0},
                     {0.25, -0.03}, {0.5, -0.02}, {1.0, 0.0}};
  own.Polars = {Polar(3e4, 0.1), Polar(8e4, 0.2), Polar(3e5, 0.3)};
  return own;
}

using OwnAirfoilDesign = testing_support::CommaSeparator;

TEST_F(OwnAirfoilDesign, ThePolarNearestTheDesignReynoldsNumberIsChosen) {
  const OwnAirfoil own = Airfoil();
  // The defaults: λ 5, R 1 m, V 8 m/s, 6 blades, 10 degrees, Γ 0,25. At
  // three-quarter radius W = 8·√(0,0625 + 3,75²) and the chord is
  // 3π / (6·CL·(2,25·3,75² + 1)), so Re ≈ 99,114 / CL.
  const struct {
    const char *Radius;
    const char *Alpha;
    std::size_t Index;
  } cases[] = {
      {"1", "10", 1},   // CL 1,2 at 8·10⁴: Re 82,595 against 8·10⁴
      {"0,3", "10", 0}, // Re 24,800: 3·10⁴
      {"2", "10", 2},   // Re 165,000, above √(8·10⁴ · 3·10⁵) = 155,000
      {"1", "abc", 1},  // no desired angle: the middle polar
      {"x", "10", 1},   // no radius: the middle polar
  };
  for (const auto &c : cases) {
    DesignFields fields;
    fields.Radius = c.Radius;
    fields.DesignAlpha = c.Alpha;
    EXPECT_EQ(DesignPolarIndex(own, fields), c.Index) << c.Radius << " " << c.Alpha;
  }
  DesignFields fields;
  EXPECT_NEAR(DesignReynolds(fields, 1.2), 82595.23, 0.01);
  EXPECT_EQ(DesignReynolds(fields, 0.0), 0.0);
  EXPECT_EQ(DesignReynolds(fields, -1.0), 0.0);
}

TEST_F(OwnAirfoilDesign, TheDesignUsesTheChosenPolarAndDrawsLikeTheBuiltIns) {
  const OwnAirfoil own = Airfoil();
  DesignFields fields;
  fields.Model = kOwnDesign;
  fields.Own = &own;
  BladeDesign design;
  DesignView view;
  FrameSurfaces(view);
  Button1Click(fields, design, view);

  // The polar at 8·10⁴: 0,2 + 0,1 · 10.
  EXPECT_EQ(design.DesignLift, 1.2);
  EXPECT_TRUE(view.AnalysisSheetsEnabled);
  EXPECT_EQ(view.DesignSpeedCaption, "382");
  // The record keeps the polar it was shaped with.
  EXPECT_EQ(design.Polar.Model, kOwnDesign);
  EXPECT_EQ(LiftCoefficient(design.Polar, 5.0), 0.7);

  // The outline: from the leading edge (25, 85) along the chord to the point
  // after the first, (125, 73), and on round the outline.
  const auto black = PixelsOf(view.Image1, colors::Black);
  for (const std::pair<int, int> &pixel :
       {std::pair{25, 85}, {75, 79}, {124, 73}, {75, 71}, {75, 91}, {125, 89}, {224, 85}})
    EXPECT_EQ(black.count(pixel), 1u) << pixel.first << "," << pixel.second;
  EXPECT_EQ(black.count({60, 60}), 0u);

  // The polar chart: the red lift curve through 0,7 at 5 degrees (x 238,
  // y 115), the blue drag curve and the marker at 10 degrees up to 1,2 (y 90).
  const auto red = PixelsOf(view.Image3, colors::Red);
  EXPECT_EQ(red.count({238, 115}), 1u);
  EXPECT_EQ(red.count({248, 199}), 1u);
  EXPECT_EQ(red.count({248, 91}), 1u);
  EXPECT_EQ(PixelsOf(view.Image3, colors::Blue).count({48, 50}), 1u);
}

TEST_F(OwnAirfoilDesign, WithoutAnOwnAirfoilTheEntryDrawsNothingAndHasNoLift) {
  const OwnAirfoil own = Airfoil();
  DesignFields fields;
  fields.Model = kOwnDesign;
  fields.Own = &own;
  BladeDesign design;
  DesignView view;
  Button1Click(fields, design, view);

  // The airfoil is put away: the next design has the entry's old behaviour.
  fields.Own = nullptr;
  DesignView empty;
  FrameSurfaces(empty);
  DesignView expected;
  FrameSurfaces(expected);
  expected.Image3.SetBrushColor(colors::White);
  expected.Image1.Rectangle(0, 0, 249, 169);
  expected.Image3.Rectangle(0, 0, 457, 225);
  DrawSectionAxes(expected.Image1);
  // The chord formula divides by a lift of 0.
  EXPECT_EQ(test::ErrorText([&] { Button1Click(fields, design, empty); }),
            "Floating point division by zero");
  EXPECT_EQ(design.DesignLift, 0.0);
  EXPECT_EQ(design.Polar.Own, nullptr);
  EXPECT_EQ(empty.Image1.Image(), expected.Image1.Image());
  EXPECT_EQ(empty.Image3.Image(), expected.Image3.Image());
}

} // namespace
} // namespace esintar
