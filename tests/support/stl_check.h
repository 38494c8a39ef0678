/*
 * Parses a binary STL held in memory and reports either the first defect it meets or the solid's
 * box and volume. CheckStl first settles the layout, then walks the triangles once, joining equal
 * corners into shared vertices while it gathers the box, the directed edges and a volume sum. The
 * edge and volume checks follow the loop because they need the whole mesh. When Problem is set,
 * the other facts may be partial.
 */
#pragma once
// Reads a binary STL back and checks it as a printer's slicer needs it:
// closed, every edge shared by exactly two triangles that run along it in
// opposite directions, no degenerate triangle, normals that agree with the
// vertex order, and a positive volume.

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace esintar::test {

struct StlFacts {
  std::string Problem; ///< empty when the mesh passed every check
  std::size_t Triangles = 0;
  double VolumeMm3 = 0.0;
  std::array<double, 3> Lowest{}, Highest{}; ///< bounding box, mm
};

inline StlFacts CheckStl(std::string_view bytes) {
  StlFacts facts;
  // Little-endian whatever the host: bytes 01 02 00 00 give 513. It does not check bounds, so the
  // size tests below must come before the reads they cover.
  const auto u32 = [&](std::size_t at) {
    std::uint32_t v = 0;
    for (int b = 3; b >= 0; --b)
      v = (v << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(b)]);
    return v;
  };
  const auto f32 = [&](std::size_t at) { return std::bit_cast<float>(u32(at)); };
  // An 80-byte header and a 4-byte count make 84. Text STL files begin with "solid", so a binary
  // header starting with that word is refused too.
  if (bytes.size() < 84 || bytes.substr(0, 5) == "solid") {
    facts.Problem = "not a binary STL";
    return facts;
  }
  facts.Triangles = u32(80);
  // A triangle takes 50 bytes: twelve floats for the normal and three corners, then two attribute
  // bytes. Twelve triangles need 684.
  if (bytes.size() != 84 + 50 * facts.Triangles) {
    facts.Problem = "size does not match the triangle count";
    return facts;
  }
  using Key = std::tuple<std::uint32_t, std::uint32_t, std::uint32_t>;
  // Keyed by the coordinates' bits, so corners join only when identical; 0 and -0 stay apart and
  // would leave an edge unshared.
  std::map<Key, std::uint32_t> vertexOf;
  std::vector<std::array<double, 3>> vertices;
  std::map<std::pair<std::uint32_t, std::uint32_t>, int> directed;
  facts.Lowest = {INFINITY, INFINITY, INFINITY};
  facts.Highest = {-INFINITY, -INFINITY, -INFINITY};
  long double volume = 0.0L;
  for (std::size_t t = 0; t < facts.Triangles; ++t) {
    const std::size_t at = 84 + 50 * t;
    std::array<std::uint32_t, 3> index{};
    std::array<std::array<double, 3>, 3> p{};
    for (int v = 0; v < 3; ++v) {
      const std::size_t base = at + 12 + 12 * static_cast<std::size_t>(v);
      const Key key{u32(base), u32(base + 4), u32(base + 8)};
      const auto found = vertexOf.try_emplace(key, static_cast<std::uint32_t>(vertices.size()));
      if (found.second)
        vertices.push_back({f32(base), f32(base + 4), f32(base + 8)});
      index[static_cast<std::size_t>(v)] = found.first->second;
      p[static_cast<std::size_t>(v)] = vertices[found.first->second];
      for (std::size_t c = 0; c < 3; ++c) {
        if (!std::isfinite(p[static_cast<std::size_t>(v)][c])) {
          facts.Problem = "a coordinate is not finite";
          return facts;
        }
        facts.Lowest[c] = std::min(facts.Lowest[c], p[static_cast<std::size_t>(v)][c]);
        facts.Highest[c] = std::max(facts.Highest[c], p[static_cast<std::size_t>(v)][c]);
      }
    }
    // Finds repeated corners only. Three distinct points on a line give a zero cross product, and
    // the NaN quotient then fails the normal's test.
    if (index[0] == index[1] || index[1] == index[2] || index[0] == index[2]) {
      facts.Problem = "degenerate triangle " + std::to_string(t);
      return facts;
    }
    for (int e = 0; e < 3; ++e)
      ++directed[{index[static_cast<std::size_t>(e)],
                  index[static_cast<std::size_t>((e + 1) % 3)]}];
    const auto &a = p[0], &b = p[1], &c = p[2];
    const std::array<double, 3> u{b[0] - a[0], b[1] - a[1], b[2] - a[2]};
    const std::array<double, 3> w{c[0] - a[0], c[1] - a[1], c[2] - a[2]};
    const std::array<double, 3> n{u[1] * w[2] - u[2] * w[1], u[2] * w[0] - u[0] * w[2],
                                  u[0] * w[1] - u[1] * w[0]};
    const double length = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
    // Only the computed normal is divided by its length, so the stored one must already have unit
    // length.
    const double dot = (f32(at) * n[0] + f32(at + 4) * n[1] + f32(at + 8) * n[2]) / length;
    // Slivers of float vertices turn a little; a reversed normal is near -1.
    if (!(dot > 0.9)) {
      facts.Problem = "normal of triangle " + std::to_string(t) + " disagrees with its vertices";
      return facts;
    }
    // Adds a·(b×c), six times the signed volume of the tetrahedron from the origin;
    // counterclockwise corners seen from outside make the total positive.
    volume += static_cast<long double>(a[0]) * (b[1] * c[2] - b[2] * c[1]) +
              static_cast<long double>(a[1]) * (b[2] * c[0] - b[0] * c[2]) +
              static_cast<long double>(a[2]) * (b[0] * c[1] - b[1] * c[0]);
  }
  // A missing reverse edge means a hole or a neighbour wound the wrong way; a count above 1 means
  // triangles running the same way along it.
  for (const auto &[edge, count] : directed) {
    const auto back = directed.find({edge.second, edge.first});
    if (count != 1 || back == directed.end() || back->second != 1) {
      facts.Problem = "edge not shared by exactly two opposite triangles";
      return facts;
    }
  }
  facts.VolumeMm3 = static_cast<double>(volume / 6.0L);
  // Also refuses a file of zero triangles, whose volume is 0.
  if (!(facts.VolumeMm3 > 0.0))
    facts.Problem = "volume not positive";
  return facts;
}

} // namespace esintar::test
