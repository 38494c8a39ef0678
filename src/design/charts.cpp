#include "design/charts.h"

#include <cstdint>

namespace esintar {

namespace {

/// A whole-pixel offset added to a pixel coordinate, wrapping in 32 bits as
/// the coordinates do.
int Offset(int base, std::int32_t pixel) {
  return Low32(static_cast<std::int64_t>(base) + static_cast<std::int64_t>(pixel));
}

/// x of station k on the planform chart.
int StationX(int k) { return 5 * (k - 1); }

} // namespace

void DrawSectionAxes(Surface &image1) {
  image1.MoveTo(0, 85);
  image1.LineTo(249, 85);
  image1.MoveTo(125, 0);
  image1.LineTo(125, 170);
}

void DrawSection(Surface &image1, AirfoilModel model) {
  if (model == kFlatPlate) {
    // The flat plate: a thin rectangle along the chord.
    image1.MoveTo(25, 83);
    image1.LineTo(225, 83);
    image1.LineTo(225, 87);
    image1.LineTo(25, 87);
    image1.LineTo(25, 83);
    return;
  }
  if (model < kE387 || model > kSD2030)
    return;
  // From the leading edge to the first row read (near the trailing edge),
  // then along the outline; X is read and placed before Y is read.
  image1.MoveTo(25, 85);
  const SectionLines lines = SectionLinesOf(model);
  for (int line = lines.First; line < lines.First + lines.Count; ++line) {
    const SectionRowTexts row = SplitSectionRow(SectionLine(line));
    const Extended chordwise = ParseSectionNumber(row.X);
    const int x = Pixel(chordwise * 200 + 25);
    const Extended height = ParseSectionNumber(row.Y);
    const int y = Pixel(Extended(85) - height * 200);
    image1.LineTo(x, y);
  }
}

void DrawOwnSection(Surface &image1, const std::vector<AirfoilPoint> &coordinates) {
  // The first point, the trailing edge that the last one repeats or nearly
  // repeats, is left out as the built-in outlines leave out their first row.
  image1.MoveTo(25, 85);
  for (std::size_t i = 1; i < coordinates.size(); ++i) {
    const int x = Pixel(Extended(coordinates[i].X) * 200 + 25);
    const int y = Pixel(Extended(85) - Extended(coordinates[i].Y) * 200);
    image1.LineTo(x, y);
  }
}

void DrawPolarChart(Surface &image3, const AirfoilPolar &polar, double designAlpha) {
  if (!polar.HasTables())
    return;
  // Angles at 2 pixels a degree from x = 228, coefficients at 50 pixels a
  // unit up from y = 150.
  const auto coefficientY = [](double coefficient) {
    return Pixel(Extended(150) - Extended(50) * coefficient);
  };
  const auto curve = [&](double (*coefficient)(const AirfoilPolar &, double)) {
    for (int i = -180; i <= 179; ++i) {
      image3.MoveTo(228 + i, coefficientY(coefficient(polar, i / 2.0)));
      image3.LineTo(229 + i, coefficientY(coefficient(polar, (i + 1) / 2.0)));
    }
  };

  image3.MoveTo(0, 150);
  image3.LineTo(457, 150);

  image3.SetPenColor(colors::Red);
  curve(LiftCoefficient);

  // The desired angle: a vertical line from the coefficient -1 up to the
  // lift curve. Rounding 2·α fails first for an angle beyond the 64-bit range.
  const int markerX = Offset(228, Pixel(Extended(2) * designAlpha));
  image3.MoveTo(markerX, 200);
  const double designLift = LiftCoefficient(polar, designAlpha);
  image3.LineTo(markerX, coefficientY(designLift));
  image3.TextOut(markerX, 160, "AOA");

  image3.SetPenColor(colors::Blue);
  curve(DragCoefficient);

  image3.SetPenColor(colors::Black);
  for (int h = -9; h <= 9; ++h) {
    image3.MoveTo(228 + 20 * h, 147);
    image3.LineTo(228 + 20 * h, 153);
  }
  for (int j = -10; j <= 10; ++j) {
    image3.MoveTo(226, 150 + 10 * j);
    image3.LineTo(231, 150 + 10 * j);
  }
  image3.MoveTo(45, 200);
  image3.LineTo(405, 200);
  image3.MoveTo(45, 100);
  image3.LineTo(405, 100);
  image3.MoveTo(228, 0);
  image3.LineTo(228, 263);

  image3.TextOut(405, 160, "90 derece");
  image3.TextOut(405, 130, "alfa");
  image3.TextOut(235, 40, "2");
  image3.TextOut(235, 90, "1");

  image3.SetBrushColor(colors::Red);
  image3.TextOut(235, 10, "CL =" + NumberText(LiftCoefficient(polar, designAlpha)) + " @ AOA");
  image3.SetBrushColor(colors::Blue);
  image3.TextOut(235, 30, "CD");
}

void DrawPlanform(Surface &image2, const BladeDesign &design) {
  // True to scale: 500 pixels per rotor radius both ways, the blade's edge on
  // y = 111 and the chord downwards; blade angles one pixel a degree upwards.
  const double radius = design.Radius;
  for (int k = 1; k <= kStations; ++k) {
    const int x = StationX(k);
    image2.MoveTo(x, Pixel(Extended(design.Chord[k]) * 500 / radius + 111));
    image2.LineTo(x, 110);
  }
  for (int j = 0; j <= 10; ++j) {
    const auto contourY = [&](int k) {
      return Pixel(Extended(j) * design.Chord[k] * 50 / radius + 111);
    };
    for (int k = 1; k < kStations; ++k) {
      image2.MoveTo(StationX(k), contourY(k));
      image2.LineTo(StationX(k + 1), contourY(k + 1));
    }
  }

  image2.SetPenColor(colors::Blue);
  for (int i = 0; i <= 10; ++i) {
    const int x = Pixel(Extended(49.5L) * i);
    image2.MoveTo(x, 10);
    image2.LineTo(x, 100);
  }
  for (int i = 0; i <= 10; ++i) {
    image2.MoveTo(0, 100 - 10 * i);
    image2.LineTo(495, 100 - 10 * i);
  }

  image2.SetPenColor(colors::Red);
  const auto angleY = [&](int k) { return Pixel(Extended(111) - design.Twist[k]); };
  for (int k = 1; k < kStations; ++k) {
    image2.MoveTo(StationX(k), angleY(k));
    image2.LineTo(StationX(k + 1), angleY(k + 1));
  }

  image2.TextOut(5, 5, "Burulma açısı 90 derece (dönüş düzlemi)");
  image2.TextOut(5, 90, "0 derece (rüzgara paralel)");
  image2.SetPenColor(colors::Black);
}

void Button1Click(const DesignFields &fields, BladeDesign &design, DesignView &view) {
  const AirfoilModel model = fields.Model;
  if (model > kFlatPlate)
    view.AnalysisSheetsEnabled = true;

  view.Image3.SetBrushColor(colors::White);
  view.Image1.Rectangle(0, 0, kSectionChartSize.Width, kSectionChartSize.Height);
  view.Image3.Rectangle(0, 0, kPolarChartSize.Width, kPolarChartSize.Height);
  view.Image2.Rectangle(0, 0, kPlanformChartSize.Width, kPlanformChartSize.Height);

  DrawSectionAxes(view.Image1);

  design.DesignAlpha = Store(ParseNumber(fields.DesignAlpha));

  // An own airfoil's polar nearest the design's Reynolds number shapes the
  // blade, and the record keeps it for the sweeps of this blade.
  const bool ownSection = model == kOwnDesign && fields.Own != nullptr;
  design.Polar = DesignPolar(fields);
  if (ownSection)
    DrawOwnSection(view.Image1, fields.Own->Coordinates);
  else
    DrawSection(view.Image1, model);
  DrawPolarChart(view.Image3, design.Polar, design.DesignAlpha);

  design.BladeCount = Low32(RoundHalfEven(ParseNumber(fields.BladeCount)));
  design.Radius = Store(ParseNumber(fields.Radius));
  design.TipSpeedRatio = Store(ParseNumber(fields.TipSpeedRatio));
  design.DesignLift = LiftCoefficient(design.Polar, design.DesignAlpha);

  view.Image2.SetPenColor(colors::Black);

  for (int k = 1; k <= kStations; ++k) {
    design.StationRadius[k] = Store(Extended(k) * design.Radius / 100);
    if (fields.ComputeChords)
      design.Chord[k] = DesignChord(design, k);
    if (fields.ComputeAngles)
      design.Twist[k] = DesignTwist(design, k, ParseNumber(fields.Gamma));
    // The design rotor speed from the fields' texts, not from the record.
    view.DesignSpeedCaption = FormatGeneral(DesignSpeed(fields), 3, 3);

    WriteTableRow(view.Table, design, k);
  }
  WriteTableHeadings(view.Table);

  DrawPlanform(view.Image2, design);
}

} // namespace esintar
