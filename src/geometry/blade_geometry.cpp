#include "geometry/blade_geometry.h"

#include "numbers/error.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <string>

namespace esintar {

namespace {

constexpr double kPiRadians = std::numbers::pi;

[[noreturn]] void OutlineRefused(const std::string &reason) {
  throw Error("Profilin çizgisinden kanat yüzeyi oluşturulamıyor: " + reason);
}

/// The built-in rows of a model, as the section chart reads them (the first
/// row, the trailing edge that the last row repeats, included).
std::vector<AirfoilPoint> BuiltInOutline(AirfoilModel model) {
  const SectionLines lines = SectionLinesOf(model);
  std::vector<AirfoilPoint> outline;
  for (int line = lines.First - 1; lines.Count > 0 && line < lines.First + lines.Count; ++line) {
    const SectionRowTexts row = SplitSectionRow(SectionLine(line));
    const double x = Store(ParseSectionNumber(row.X));
    const double y = Store(ParseSectionNumber(row.Y));
    outline.push_back({x, y});
  }
  return outline;
}

/// A plate 2 % of the chord thick whose ends are rounded with half its
/// thickness, so that it has a leading and a trailing edge to loft through.
std::vector<AirfoilPoint> FlatPlateOutline() {
  constexpr double halfThickness = 0.01;
  constexpr int perSide = 101;
  const auto half = [](double x) {
    const double end = std::min(x, 1.0 - x);
    if (end >= halfThickness)
      return halfThickness;
    const double s = (halfThickness - end) / halfThickness;
    return halfThickness * std::sqrt(std::max(0.0, 1.0 - s * s));
  };
  std::vector<AirfoilPoint> outline;
  for (int i = perSide - 1; i >= 0; --i) {
    const double x = 0.5 * (1.0 - std::cos(kPiRadians * i / (perSide - 1)));
    outline.push_back({x, half(x)});
  }
  for (int i = 1; i < perSide; ++i) {
    const double x = 0.5 * (1.0 - std::cos(kPiRadians * i / (perSide - 1)));
    outline.push_back({x, -half(x)});
  }
  return outline;
}

/// y of a side (points in increasing x) at x, linear between its points and
/// level beyond its ends.
double SideAt(const std::vector<AirfoilPoint> &side, double x) {
  if (x <= side.front().X)
    return side.front().Y;
  if (x >= side.back().X)
    return side.back().Y;
  const auto after = std::upper_bound(
      side.begin(), side.end(), x, [](double value, const AirfoilPoint &p) { return value < p.X; });
  const AirfoilPoint &b = *after;
  const AirfoilPoint &a = *(after - 1);
  if (b.X == a.X)
    return b.Y;
  return a.Y + (b.Y - a.Y) * (x - a.X) / (b.X - a.X);
}

/// Cosine spacing of n points from 0 to 1: dense at both edges, where the
/// outline bends most.
std::vector<double> CosineSpacing(int n) {
  std::vector<double> x(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i)
    x[static_cast<std::size_t>(i)] = 0.5 * (1.0 - std::cos(kPiRadians * i / (n - 1)));
  x.front() = 0.0;
  x.back() = 1.0;
  return x;
}

/// The section coordinates (along the chord, across it; metres from the
/// stacking point) placed at radius r and blade angle θ.
Point3 Place(double along, double across, double radius, double cosTheta, double sinTheta) {
  return {along * cosTheta - across * sinTheta, radius, along * sinTheta + across * cosTheta};
}

Point3 Cross(const Point3 &a, const Point3 &b) {
  return {a.Y * b.Z - a.Z * b.Y, a.Z * b.X - a.X * b.Z, a.X * b.Y - a.Y * b.X};
}

} // namespace

std::vector<AirfoilPoint> ModelOutline(AirfoilModel model, const OwnAirfoil *own) {
  if (model == kFlatPlate)
    return FlatPlateOutline();
  if (model == kOwnDesign)
    return own ? own->Coordinates : std::vector<AirfoilPoint>{};
  return BuiltInOutline(model);
}

ResampledOutline ResampleOutline(const std::vector<AirfoilPoint> &outline, int pointsPerSide) {
  if (outline.size() < 3)
    OutlineRefused("en az üç nokta gerekir");
  for (const AirfoilPoint &p : outline)
    if (!std::isfinite(p.X) || !std::isfinite(p.Y))
      OutlineRefused("sayı olmayan bir koordinatı var");
  // The chord line runs from the leading edge, the point farthest from the
  // trailing edge (the middle of the outline's two ends), to the trailing
  // edge; the outline is turned and scaled so that it is the x axis from 0
  // to 1, since the blade angle is the chord line's.
  const AirfoilPoint trailingEdge{0.5 * (outline.front().X + outline.back().X),
                                  0.5 * (outline.front().Y + outline.back().Y)};
  const auto distance = [&](const AirfoilPoint &p) {
    return std::hypot(p.X - trailingEdge.X, p.Y - trailingEdge.Y);
  };
  std::size_t leading = 0;
  for (std::size_t i = 1; i < outline.size(); ++i)
    if (distance(outline[i]) > distance(outline[leading]))
      leading = i;
  const double chord = distance(outline[leading]);
  if (!(chord > 0.0) || !std::isfinite(chord))
    OutlineRefused("veteri sıfır");
  if (leading == 0 || leading + 1 == outline.size())
    OutlineRefused("hücum kenarı çizginin bir ucunda; çizgi firar kenarından başlayıp ona dönmeli");
  const double cosine = (trailingEdge.X - outline[leading].X) / chord;
  const double sine = (trailingEdge.Y - outline[leading].Y) / chord;
  const auto chordFrame = [&](const AirfoilPoint &p) {
    const double dx = p.X - outline[leading].X, dy = p.Y - outline[leading].Y;
    return AirfoilPoint{(dx * cosine + dy * sine) / chord, (dy * cosine - dx * sine) / chord};
  };

  // Both sides from the leading edge.
  std::vector<AirfoilPoint> first, second;
  for (std::size_t i = leading + 1; i-- > 0;)
    first.push_back(chordFrame(outline[i]));
  for (std::size_t i = leading; i < outline.size(); ++i)
    second.push_back(chordFrame(outline[i]));
  // Rows rounded in a file may step back a little round the leading edge.
  const auto byX = [](const AirfoilPoint &a, const AirfoilPoint &b) { return a.X < b.X; };
  for (std::vector<AirfoilPoint> *side : {&first, &second}) {
    for (std::size_t i = 1; i < side->size(); ++i)
      if ((*side)[i].X < (*side)[i - 1].X - 1e-4)
        OutlineRefused("bir yüzü veter boyunca geri dönüyor");
    std::stable_sort(side->begin(), side->end(), byX);
  }

  ResampledOutline result;
  result.X = CosineSpacing(pointsPerSide);
  for (const double x : result.X) {
    result.Upper.push_back(SideAt(first, x));
    result.Lower.push_back(SideAt(second, x));
  }
  // A file in the other order (lower side first) has its sides swapped.
  double area = 0.0;
  for (std::size_t i = 0; i < result.X.size(); ++i)
    area += result.Upper[i] - result.Lower[i];
  if (area < 0.0)
    std::swap(result.Upper, result.Lower);
  // One leading-edge point, and a blunt trailing edge closed at its middle.
  result.Lower.front() = result.Upper.front();
  const double trailing = 0.5 * (result.Upper.back() + result.Lower.back());
  result.Upper.back() = trailing;
  result.Lower.back() = trailing;
  for (std::size_t i = 1; i + 1 < result.X.size(); ++i)
    if (!(result.Upper[i] > result.Lower[i]))
      OutlineRefused("üst yüzü alt yüzünün üstünde değil");
  return result;
}

BladeLoft LoftBlade(const BladeDesign &design, AirfoilModel model, const OwnAirfoil *own,
                    const BladeShapeOptions &options) {
  if (!(design.Radius > 0.0) || !std::isfinite(design.Radius) || design.BladeCount < 1)
    throw Error("Kanat yok: önce \"Hesapla ve Göster\" ile bir kanat tasarlayın");
  if (options.OutlinePoints < 8 || options.OutlinePoints % 2 != 0 || options.OutlinePoints > 20000)
    throw Error("Profil nokta sayısı 8 ile 20000 arasında bir çift sayı olmalı");
  const double hubFraction = options.HubRadiusFraction;
  const double rootFraction = options.RootLengthFraction;
  if (!(hubFraction > 0.0) || !(rootFraction > 0.0) || !(hubFraction + rootFraction < 0.99))
    throw Error(
        "Göbek yarıçapı ve kök uzunluğu pozitif olmalı ve birlikte yarıçapın %99'undan kısa "
        "kalmalı");
  if (!(options.RootDiameterFraction > 0.0) || !(options.RootDiameterFraction <= 1.0))
    throw Error("Kök çapı ilk kesitin veterinin 0 ile 1 katı arasında olmalı");

  const std::vector<AirfoilPoint> outline = ModelOutline(model, own);
  if (outline.empty())
    throw Error("Kanat modeli seçilmemiş: kesitlerin profili yok");
  const int perSide = options.OutlinePoints / 2 + 1;

  BladeLoft loft;
  loft.Outline = ResampleOutline(outline, perSide);
  const ResampledOutline &shape = loft.Outline;
  if (options.Axis == StackingAxis::QuarterChord) {
    loft.StackingChordX = 0.25;
    loft.StackingY = shape.Upper.front() + 0.25 * (shape.Upper.back() - shape.Upper.front());
  } else {
    std::size_t thickest = 0;
    for (std::size_t i = 1; i < shape.X.size(); ++i)
      if (shape.Upper[i] - shape.Lower[i] > shape.Upper[thickest] - shape.Lower[thickest])
        thickest = i;
    loft.StackingChordX = shape.X[thickest];
    loft.StackingY = 0.5 * (shape.Upper[thickest] + shape.Lower[thickest]);
  }

  const double radius = design.Radius;
  loft.HubRadius = hubFraction * radius;
  const double rootLength = rootFraction * radius;
  loft.RootLength = rootLength;
  const double firstRadius = loft.HubRadius + rootLength;
  std::vector<int> stations;
  for (int k = 1; k <= kStations; ++k)
    if (design.StationRadius[k] >= firstRadius - 1e-9 * radius)
      stations.push_back(k);
  if (stations.size() < 2)
    throw Error("Kökten sonra kanatta en az iki istasyon kalmalı");
  for (const int k : stations) {
    const double chord = design.Chord[k];
    if (!(chord > 0.0) || !std::isfinite(chord) || !std::isfinite(design.Twist[k]))
      throw Error("İstasyon " + std::to_string(k) +
                  ": kanat genişliği sıfırdan büyük bir sayı değil; kanat yüzeyi oluşturulamıyor");
  }
  for (std::size_t i = 1; i < stations.size(); ++i)
    if (!(design.StationRadius[stations[i]] > design.StationRadius[stations[i - 1]]))
      throw Error("İstasyon " + std::to_string(stations[i]) +
                  ": yarıçaplar dıştaki istasyonlara doğru artmıyor");

  const std::size_t n = shape.X.size();
  const std::size_t loopSize = 2 * n - 2;
  // Loop index j of sample i on each side: the trailing edge is j = 0, the
  // leading edge j = n - 1.
  const auto upperIndex = [n](std::size_t i) { return n - 1 - i; };
  const auto lowerIndex = [n, loopSize](std::size_t i) { return (n - 1 + i) % loopSize; };

  // Airfoil section coordinates relative to the stacking point, chords.
  std::vector<double> foilAlong(loopSize), foilAcross(loopSize);
  // The round root's outline, the same samples spread evenly round a circle
  // of diameter 1 about the stacking point.
  std::vector<double> roundAlong(loopSize), roundAcross(loopSize);
  for (std::size_t i = 0; i < n; ++i) {
    const double angle = kPiRadians * static_cast<double>(i) / static_cast<double>(n - 1);
    for (const bool upper : {true, false}) {
      const std::size_t j = upper ? upperIndex(i) : lowerIndex(i);
      foilAlong[j] = shape.X[i] - loft.StackingChordX;
      foilAcross[j] = (upper ? shape.Upper[i] : shape.Lower[i]) - loft.StackingY;
      roundAlong[j] = -0.5 * std::cos(angle);
      roundAcross[j] = (upper ? 0.5 : -0.5) * std::sin(angle);
    }
  }

  const auto addSection = [&](double r, double chord, double angleDegrees, int station,
                              double blend, double diameter) {
    BladeSection section;
    section.Radius = r;
    section.Chord = chord;
    section.BladeAngle = angleDegrees;
    section.Station = station;
    const double theta = angleDegrees * kPiRadians / 180.0;
    const double c = std::cos(theta), s = std::sin(theta);
    section.Points.reserve(loopSize);
    for (std::size_t j = 0; j < loopSize; ++j) {
      const double along = blend * foilAlong[j] * chord + (1.0 - blend) * roundAlong[j] * diameter;
      const double across =
          blend * foilAcross[j] * chord + (1.0 - blend) * roundAcross[j] * diameter;
      section.Points.push_back(Place(along, across, r, c, s));
    }
    loft.Sections.push_back(std::move(section));
  };

  const int first = stations.front();
  const double firstChord = design.Chord[first];
  const double firstAngle = 90.0 - design.Twist[first];
  loft.RootDiameter = options.RootDiameterFraction * firstChord;
  // Round for the first half of the root, then blended with a smooth step
  // (no kink where the blend meets the round part or the first section).
  const double blendStart = loft.HubRadius + 0.5 * rootLength;
  const double blendEnd = design.StationRadius[first];
  addSection(loft.HubRadius, firstChord, firstAngle, 0, 0.0, loft.RootDiameter);
  addSection(blendStart, firstChord, firstAngle, 0, 0.0, loft.RootDiameter);
  constexpr int blendSteps = 6;
  for (int step = 1; step < blendSteps; ++step) {
    const double t = static_cast<double>(step) / blendSteps;
    const double weight = t * t * (3.0 - 2.0 * t);
    addSection(blendStart + t * (blendEnd - blendStart), firstChord, firstAngle, 0, weight,
               loft.RootDiameter);
  }
  for (const int k : stations)
    addSection(design.StationRadius[k], design.Chord[k], 90.0 - design.Twist[k], k, 1.0, 0.0);
  return loft;
}

TriangleMesh BladeMesh(const BladeLoft &loft) {
  TriangleMesh mesh;
  const std::size_t sections = loft.Sections.size();
  if (sections < 2)
    return mesh;
  const std::size_t loopSize = loft.Sections.front().Points.size();
  const std::size_t n = loopSize / 2 + 1;
  for (const BladeSection &section : loft.Sections)
    mesh.Vertices.insert(mesh.Vertices.end(), section.Points.begin(), section.Points.end());
  const auto vertex = [loopSize](std::size_t s, std::size_t j) {
    return static_cast<std::uint32_t>(s * loopSize + j % loopSize);
  };
  for (std::size_t s = 0; s + 1 < sections; ++s)
    for (std::size_t j = 0; j < loopSize; ++j) {
      mesh.Triangles.push_back({vertex(s, j), vertex(s, j + 1), vertex(s + 1, j + 1)});
      mesh.Triangles.push_back({vertex(s, j), vertex(s + 1, j + 1), vertex(s + 1, j)});
    }
  // The ends: strips across the section between the upper and the lower
  // side at the same chord position, which stay inside any outline whose
  // upper side is above its lower side (a fan from one point need not).
  const auto upper = [n](std::size_t i) { return n - 1 - i; };
  const auto lower = [n](std::size_t i) { return n - 1 + i; };
  for (const std::size_t s : {std::size_t{0}, sections - 1}) {
    const bool tip = s == sections - 1;
    const auto add = [&](std::size_t a, std::size_t b, std::size_t c) {
      // The tip runs with the loop, the root against it, so that each edge
      // of an end is met in the other direction by the side beside it.
      if (tip)
        mesh.Triangles.push_back({vertex(s, a), vertex(s, b), vertex(s, c)});
      else
        mesh.Triangles.push_back({vertex(s, a), vertex(s, c), vertex(s, b)});
    };
    for (std::size_t i = 0; i + 1 < n; ++i) {
      if (i > 0)
        add(upper(i + 1), upper(i), lower(i));
      if (i + 2 < n)
        add(upper(i + 1), lower(i), lower(i + 1));
    }
  }
  if (MeshVolume(mesh) < 0.0)
    for (auto &triangle : mesh.Triangles)
      std::swap(triangle[1], triangle[2]);
  return mesh;
}

TriangleMesh RotorMesh(const BladeLoft &loft, int bladeCount) {
  if (bladeCount > kMaxRotorBlades)
    throw Error("Rotor en çok " + std::to_string(kMaxRotorBlades) +
                " kanatla yazılabilir; bu tasarımda " + std::to_string(bladeCount) + " kanat var");
  TriangleMesh rotor;
  const TriangleMesh blade = BladeMesh(loft);
  for (int b = 0; b < bladeCount; ++b) {
    const double turn = 2.0 * kPiRadians * b / bladeCount;
    const double c = std::cos(turn), s = std::sin(turn);
    const auto offset = static_cast<std::uint32_t>(rotor.Vertices.size());
    for (const Point3 &p : blade.Vertices)
      rotor.Vertices.push_back({p.X * c - p.Y * s, p.X * s + p.Y * c, p.Z});
    for (const auto &t : blade.Triangles)
      rotor.Triangles.push_back({t[0] + offset, t[1] + offset, t[2] + offset});
  }
  // The hub: a disc about z with flat faces.
  const double hubRadius = loft.HubRadius + 0.25 * loft.RootLength;
  const double halfThickness = 0.75 * loft.RootDiameter;
  constexpr std::uint32_t segments = 96;
  const auto base = static_cast<std::uint32_t>(rotor.Vertices.size());
  rotor.Vertices.push_back({0.0, 0.0, -halfThickness});
  rotor.Vertices.push_back({0.0, 0.0, halfThickness});
  for (std::uint32_t i = 0; i < segments; ++i) {
    const double angle = 2.0 * kPiRadians * i / segments;
    const double x = hubRadius * std::cos(angle), y = hubRadius * std::sin(angle);
    rotor.Vertices.push_back({x, y, -halfThickness});
    rotor.Vertices.push_back({x, y, halfThickness});
  }
  const auto low = [base](std::uint32_t i) { return base + 2 + 2 * (i % segments); };
  const auto high = [base](std::uint32_t i) { return base + 3 + 2 * (i % segments); };
  for (std::uint32_t i = 0; i < segments; ++i) {
    rotor.Triangles.push_back({base, low(i + 1), low(i)});
    rotor.Triangles.push_back({base + 1, high(i), high(i + 1)});
    rotor.Triangles.push_back({low(i), low(i + 1), high(i + 1)});
    rotor.Triangles.push_back({low(i), high(i + 1), high(i)});
  }
  return rotor;
}

double MeshVolume(const TriangleMesh &mesh) {
  long double volume = 0.0L;
  for (const auto &t : mesh.Triangles) {
    const Point3 &a = mesh.Vertices[t[0]];
    const Point3 n = Cross(mesh.Vertices[t[1]], mesh.Vertices[t[2]]);
    volume += static_cast<long double>(a.X) * n.X + static_cast<long double>(a.Y) * n.Y +
              static_cast<long double>(a.Z) * n.Z;
  }
  return static_cast<double>(volume / 6.0L);
}

std::optional<std::map<std::string, std::string, std::less<>>>
BladeShapeTexts(const BladeShapeOptions &options) {
  const BladeShapeOptions defaults;
  if (options.Axis == defaults.Axis &&
      options.RootDiameterFraction == defaults.RootDiameterFraction)
    return std::nullopt;
  return std::map<std::string, std::string, std::less<>>{
      {"axis", options.Axis == StackingAxis::QuarterChord ? "quarterChord" : "thickest"},
      {"rootDiameterPercent", std::to_string(std::lround(options.RootDiameterFraction * 100.0))}};
}

BladeShapeOptions
BladeShapeOfTexts(const std::optional<std::map<std::string, std::string, std::less<>>> &texts) {
  BladeShapeOptions options;
  if (!texts)
    return options;
  if (const auto axis = texts->find("axis"); axis != texts->end())
    options.Axis =
        axis->second == "thickest" ? StackingAxis::GreatestThickness : StackingAxis::QuarterChord;
  if (const auto root = texts->find("rootDiameterPercent"); root != texts->end()) {
    const std::string &text = root->second;
    int percent = 0;
    const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), percent);
    if (problem == std::errc() && end == text.data() + text.size() && percent >= 5 &&
        percent <= 100)
      options.RootDiameterFraction = percent / 100.0;
  }
  return options;
}

} // namespace esintar
