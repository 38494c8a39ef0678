// The lofted blade and its STL: closed and printable for every kind of
// section and size, the right size and place, and a clear refusal of what
// cannot be lofted.

#include "geometry/blade_geometry.h"
#include "geometry/stl.h"

#include "airfoil/airfoil_files.h"
#include "support/error_text.h"
#include "support/reference_design.h"
#include "support/separator_scope.h"
#include "support/stl_check.h"

#include <gtest/gtest.h>

#include <cmath>

namespace esintar {
namespace {

/// The worked example's record with every length multiplied by `scale`.
BladeDesign Scaled(double scale) {
  // The comma is the separator while the reference design is built, and the scope ends with this
  // function.
  const test::SeparatorScope comma(',');
  BladeDesign design = test::Reference().Design;
  design.Radius *= scale;
  // Stations count from 1. The twist is left alone, since a blade of another size but the same
  // shape keeps its angles.
  for (int k = 1; k <= kStations; ++k) {
    design.StationRadius[k] *= scale;
    design.Chord[k] *= scale;
  }
  return design;
}

// The table of cases keeps a pointer to the airfoil made here, so the caller must hold it in a
// variable that outlives the table.
OwnAirfoil Naca(const char *digits) {
  OwnAirfoil own;
  own.Name = digits;
  own.Coordinates = NacaFourDigit(digits).Points;
  return own;
}

/// The section's area in chords², from the resampled outline (trapezoids).
double SectionArea(const ResampledOutline &outline) {
  double area = 0.0;
  // Each strip is its width times the mean of the thicknesses at its two ends: 0 and 0.08 over a
  // width of 0.1 give 0.5 * 0.1 * 0.08 = 0.004. An outline of fewer than two points gives 0.
  // Multiplied by a chord squared, the sum is the area of a real section.
  for (std::size_t i = 1; i < outline.X.size(); ++i)
    area += 0.5 * (outline.X[i] - outline.X[i - 1]) *
            ((outline.Upper[i] - outline.Lower[i]) + (outline.Upper[i - 1] - outline.Lower[i - 1]));
  return area;
}

// Every case goes the whole way from design to STL bytes, and the facts are taken from those
// bytes, so an error in the loft, the mesh or the writer shows here.
TEST(BladeStl, EveryKindOfBladeIsClosedOutwardAndToScale) {
  const OwnAirfoil naca = Naca("4412");
  const struct Case {
    const char *Name;
    double Scale;
    AirfoilModel Model;
    // Null except for the case with kOwnDesign, the only one here that brings its own airfoil.
    const OwnAirfoil *Own;
    StackingAxis Axis;
    int Points;
  } cases[] = {
      {"worked example", 1.0, kE387, nullptr, StackingAxis::QuarterChord, 160},
      {"flat plate", 1.0, kFlatPlate, nullptr, StackingAxis::QuarterChord, 160},
      {"FX63-137 on its thickest point", 1.0, kFX63137, nullptr, StackingAxis::GreatestThickness,
       60},
      {"SD 2030", 1.0, kSD2030, nullptr, StackingAxis::QuarterChord, 8},
      {"own NACA 4412", 1.0, kOwnDesign, &naca, StackingAxis::GreatestThickness, 100},
      {"tiny radius", 0.02, kE387, nullptr, StackingAxis::QuarterChord, 160},
      {"huge radius", 5000.0, kE387, nullptr, StackingAxis::QuarterChord, 160},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Name);
    const BladeDesign design = Scaled(c.Scale);
    BladeShapeOptions options;
    options.Axis = c.Axis;
    options.OutlinePoints = c.Points;
    const BladeLoft loft = LoftBlade(design, c.Model, c.Own, options);
    // A failed ASSERT leaves the whole test, so the cases after it do not run.
    for (const BladeSection &section : loft.Sections)
      ASSERT_EQ(section.Points.size(), static_cast<std::size_t>(c.Points));
    const TriangleMesh mesh = BladeMesh(loft);
    const test::StlFacts facts = test::CheckStl(BinaryStl(mesh, "Esintar test"));
    ASSERT_EQ(facts.Problem, "");

    // From the hub's rim to the tip along +y, in millimetres.
    const double radiusMm = design.Radius * 1000.0;
    // The tolerance grows with the blade, as the coordinates of a binary STL are 32-bit floats:
    // 0.01 mm at a radius of 1 m, 50 mm at 5000 m.
    EXPECT_NEAR(facts.Lowest[1], 0.1 * radiusMm, 1e-5 * radiusMm);
    EXPECT_NEAR(facts.Highest[1], radiusMm, 1e-5 * radiusMm);
    // The volume is close to the sections' areas integrated along the
    // blade (the root apart), which tells a wrong scale or a lost section.
    double airfoilVolume = 0.0;
    const double area = SectionArea(loft.Outline);
    for (std::size_t s = 1; s < loft.Sections.size(); ++s) {
      const BladeSection &a = loft.Sections[s - 1], &b = loft.Sections[s];
      // A strip counts only when its inner section is not of the root, which has station 0. Its
      // volume is the mean of the two end areas times the distance between them.
      if (a.Station > 0)
        airfoilVolume +=
            0.5 * area * (a.Chord * a.Chord + b.Chord * b.Chord) * (b.Radius - a.Radius);
    }
    const double meshAirfoilMm3 = [&] {
      // The root sections are removed from a copy, so the loft itself stays whole and the mesh of
      // the copy is closed over the airfoil sections alone.
      BladeLoft outer = loft;
      std::erase_if(outer.Sections, [](const BladeSection &s) { return s.Station == 0; });
      return MeshVolume(BladeMesh(outer));
    }() * 1e9;
    // The two need not agree exactly. Where the chord tapers evenly from 1 to 0.5, the mean of the
    // squares is 0.625 but the true mean is 0.583; between neighbouring stations the difference is
    // far smaller, and 1 % covers it.
    EXPECT_NEAR(meshAirfoilMm3, airfoilVolume * 1e9, 0.01 * airfoilVolume * 1e9);
    // The root left out above must add volume.
    EXPECT_GT(facts.VolumeMm3, meshAirfoilMm3);
    // The volume read from the file must match the one computed from the mesh in memory, which is
    // in cubic metres, hence the 1e9.
    EXPECT_NEAR(facts.VolumeMm3, MeshVolume(mesh) * 1e9, 1e-4 * facts.VolumeMm3);
  }
}

TEST(BladeStl, SectionsStandAtTheirBladeAngleWithTheLeadingEdgeAhead) {
  const BladeDesign design = Scaled(1.0);
  const BladeLoft loft = LoftBlade(design, kE387, nullptr, {});
  // The number of points on one side. A section's points start at the trailing edge and reach the
  // leading edge at index n - 1.
  const std::size_t n = loft.Outline.X.size();
  for (const BladeSection &section : loft.Sections) {
    if (section.Station == 0)
      continue;
    SCOPED_TRACE(section.Station);
    const Point3 &trailing = section.Points[0];
    const Point3 &leading = section.Points[n - 1];
    // Chord length and angle from the rotor plane; the leading edge faces
    // the direction of turning (−x), the trailing edge goes downwind for a
    // positive blade angle.
    const double dx = trailing.X - leading.X, dz = trailing.Z - leading.Z;
    EXPECT_NEAR(std::hypot(dx, dz), section.Chord, 1e-9);
    // The design's twist is measured from the rotor's axis, so the angle from the rotor plane is
    // its complement: a twist of 80 must give 10 degrees.
    EXPECT_NEAR(std::atan2(dz, dx) * 180.0 / 3.14159265358979323846,
                90.0 - design.Twist[section.Station], 1e-7);
    // The quarter chord is on the axis.
    EXPECT_NEAR(leading.X + 0.25 * dx, 0.0, 1e-12);
    // The default options stack the sections on the quarter chord, so the point a quarter of the
    // way from the leading to the trailing edge must have X and Z of 0.
    EXPECT_NEAR(leading.Z + 0.25 * dz, 0.0, 1e-12);
    // Compared exactly: the station's radius must arrive in the points without any rounding.
    EXPECT_EQ(leading.Y, design.StationRadius[section.Station]);
  }
  // The root is round: every point of the hub end lies on its circle.
  for (const Point3 &p : loft.Sections.front().Points)
    EXPECT_NEAR(std::hypot(p.X, p.Z), 0.5 * loft.RootDiameter, 1e-12);
}

TEST(RotorStl, BladesTurnedAboutTheAxisAndAHubAreEachClosed) {
  const BladeLoft loft = LoftBlade(Scaled(1.0), kE387, nullptr, {});
  const TriangleMesh blade = BladeMesh(loft);
  const TriangleMesh rotor = RotorMesh(loft, 3);
  const test::StlFacts facts = test::CheckStl(BinaryStl(rotor, "rotor"));
  ASSERT_EQ(facts.Problem, "");
  // The hub adds the same 384 triangles whatever the number of blades, as the rotor with the most
  // blades confirms below.
  EXPECT_EQ(rotor.Triangles.size(), 3 * blade.Triangles.size() + 4 * 96);
  // The volumes of the closed parts add up, so the hub makes the sum greater than that of three
  // blades.
  EXPECT_GT(MeshVolume(rotor), 3 * MeshVolume(blade));
  // Three blades: one reaches y = R, the others reach down to y = -R/2.
  EXPECT_NEAR(facts.Highest[1], 1000.0, 0.01);
  // The other two blades are turned by 120 degrees, and 1000 * cos 120° = -500. The tip has a
  // width, so its corners reach a little above or below that, which the 30 mm allow for.
  EXPECT_NEAR(facts.Lowest[1], -500.0, 30.0);
  EXPECT_EQ(RotorMesh(loft, kMaxRotorBlades).Triangles.size(),
            kMaxRotorBlades * blade.Triangles.size() + 4 * 96);
  // The count alone must lead to the refusal, with the limit and the number asked for both in the
  // text.
  EXPECT_EQ(test::ErrorText([&] { (void)RotorMesh(loft, 1000000); }),
            "Rotor en çok 100 kanatla yazılabilir; bu tasarımda 1000000 kanat var");
}

TEST(BladeStl, WhatCannotBeLoftedIsRefusedWithItsReason) {
  const BladeDesign worked = Scaled(1.0);
  BladeDesign zeroChord = worked;
  // The index chosen here must come back in the message as the station's number.
  zeroChord.Chord[57] = 0.0;
  BladeDesign nanChord = worked;
  // Every ordered comparison with NaN is false, so a check for "zero or less" alone would let this
  // chord through.
  nanChord.Chord[100] = std::nan("");
  OwnAirfoil crossing;
  // The outline runs from the trailing edge over the upper side to the leading edge and back
  // below. At x = 0.3 the upper side is at -0.06 while the lower one is at -0.012, so the sides
  // cross.
  crossing.Coordinates = {{1, 0}, {0.5, 0.05}, {0.3, -0.06}, {0, 0}, {0.5, -0.02}, {1, 0}};
  OwnAirfoil backwards;
  // The upper side goes from x = 0.5 back to 0.7 before it reaches the leading edge, so one x
  // would have several heights.
  backwards.Coordinates = {{1, 0}, {0.5, 0.05}, {0.7, 0.06}, {0, 0}, {0.5, -0.05}, {1, 0}};
  OwnAirfoil twoPoints;
  twoPoints.Coordinates = {{1, 0}, {0, 0}};
  OwnAirfoil notANumber;
  notANumber.Coordinates = {{1, 0}, {0.5, std::nan("")}, {0, 0}, {0.5, -0.05}, {1, 0}};
  BladeShapeOptions oddPoints;
  // Within the allowed range, so only its being odd can cause the refusal.
  oddPoints.OutlinePoints = 61;
  BladeShapeOptions longRoot;
  // Too long only together with the hub: 0.1 + 0.95 is 1.05 of the radius, over the 0.99 allowed.
  longRoot.RootLengthFraction = 0.95;
  BladeShapeOptions fatRoot;
  fatRoot.RootDiameterFraction = 1.5;
  const std::string outline = "Profilin çizgisinden kanat yüzeyi oluşturulamıyor: ";
  const struct Case {
    const char *Name;
    // A reference spares copying the designs. The temporary design of the first case lives as long
    // as the table, because brace initialization binds it directly to this member.
    const BladeDesign &Design;
    AirfoilModel Model;
    const OwnAirfoil *Own;
    BladeShapeOptions Options;
    std::string Text;
  } cases[] = {
      {"no blade",
       BladeDesign{},
       kE387,
       nullptr,
       {},
       "Kanat yok: önce \"Hesapla ve Göster\" ile bir kanat tasarlayın"},
      {"zero chord",
       zeroChord,
       kE387,
       nullptr,
       {},
       "İstasyon 57: kanat genişliği sıfırdan büyük bir sayı değil; kanat yüzeyi oluşturulamıyor"},
      {"chord not a number",
       nanChord,
       kFlatPlate,
       nullptr,
       {},
       "İstasyon 100: kanat genişliği sıfırdan büyük bir sayı değil; kanat yüzeyi oluşturulamıyor"},
      {"no model",
       worked,
       kNoModel,
       nullptr,
       {},
       "Kanat modeli seçilmemiş: kesitlerin profili yok"},
      {"own without airfoil",
       worked,
       kOwnDesign,
       nullptr,
       {},
       "Kanat modeli seçilmemiş: kesitlerin profili yok"},
      {"sides cross",
       worked,
       kOwnDesign,
       &crossing,
       {},
       outline + "üst yüzü alt yüzünün üstünde değil"},
      {"side turns back",
       worked,
       kOwnDesign,
       &backwards,
       {},
       outline + "bir yüzü veter boyunca geri dönüyor"},
      {"two points", worked, kOwnDesign, &twoPoints, {}, outline + "en az üç nokta gerekir"},
      {"not a number",
       worked,
       kOwnDesign,
       &notANumber,
       {},
       outline + "sayı olmayan bir koordinatı var"},
      {"odd point count", worked, kE387, nullptr, oddPoints,
       "Profil nokta sayısı 8 ile 20000 arasında bir çift sayı olmalı"},
      {"root to the tip", worked, kE387, nullptr, longRoot,
       "Göbek yarıçapı ve kök uzunluğu pozitif olmalı ve birlikte yarıçapın %99'undan kısa "
       "kalmalı"},
      {"root wider than the chord", worked, kE387, nullptr, fatRoot,
       "Kök çapı ilk kesitin veterinin 0 ile 1 katı arasında olmalı"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Name);
    // The whole text is compared, so a design refused for some other reason than the one meant
    // fails as well.
    EXPECT_EQ(test::ErrorText([&] { (void)LoftBlade(c.Design, c.Model, c.Own, c.Options); }),
              c.Text);
  }
}

} // namespace
} // namespace esintar
