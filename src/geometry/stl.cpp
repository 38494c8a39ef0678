/*
 * Serialises a triangle mesh to binary STL bytes held in a string. Coordinates and triangle count
 * are checked before any byte is written, then header, count and triangles follow in the fixed
 * order readers rely on. Every number goes through one little-endian writer.
 */
#include "geometry/stl.h"

#include "numbers/error.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace esintar {

namespace {

static_assert(std::numeric_limits<float>::is_iec559, "STL stores IEEE 754 single floats");

// Shifts put the lowest byte first whatever the host's byte order: 1000 (0x3E8) becomes E8 03 00
// 00.
void PutUint32(std::string &out, std::uint32_t value) {
  for (int byte = 0; byte < 4; ++byte)
    out.push_back(static_cast<char>((value >> (8 * byte)) & 0xFFu));
}

void PutFloat(std::string &out, double value) {
  PutUint32(out, std::bit_cast<std::uint32_t>(static_cast<float>(value)));
}

} // namespace

std::string BinaryStl(const TriangleMesh &mesh, std::string_view title) {
  // Kept below the largest float, about 3.4e38, so the narrowing cast cannot overflow.
  constexpr double floatLimit = 1e37;
  for (const Point3 &p : mesh.Vertices)
    for (const double c : {p.X, p.Y, p.Z})
      if (!std::isfinite(c) || std::abs(c * kStlMillimetresPerMetre) > floatLimit)
        throw Error("Kanadın bir noktası STL dosyasına yazılamayacak kadar büyük ya da sayı değil");
  if (mesh.Triangles.size() > std::numeric_limits<std::uint32_t>::max())
    throw Error("Kanadın üçgenleri bir STL dosyasına sığmayacak kadar çok");

  std::string header(title.substr(0, 80));
  if (header.rfind("solid", 0) == 0)
    header[0] = 'S';
  // Pads short titles, since the count must start at byte 80.
  header.resize(80, ' ');
  std::string out = header;
  // 84 is header plus count; 50 is twelve 4-byte floats plus two bytes, so two triangles take 184.
  out.reserve(84 + 50 * mesh.Triangles.size());
  PutUint32(out, static_cast<std::uint32_t>(mesh.Triangles.size()));
  for (const auto &t : mesh.Triangles) {
    const Point3 &a = mesh.Vertices[t[0]], &b = mesh.Vertices[t[1]], &c = mesh.Vertices[t[2]];
    const double ux = b.X - a.X, uy = b.Y - a.Y, uz = b.Z - a.Z;
    const double vx = c.X - a.X, vy = c.Y - a.Y, vz = c.Z - a.Z;
    double nx = uy * vz - uz * vy, ny = uz * vx - ux * vz, nz = ux * vy - uy * vx;
    const double length = std::sqrt(nx * nx + ny * ny + nz * nz);
    // A triangle without area has no direction; dividing by its zero length would write NaN, so
    // its normal stays zero.
    if (length > 0.0 && std::isfinite(length)) {
      nx /= length;
      ny /= length;
      nz /= length;
    } else {
      nx = ny = nz = 0.0;
    }
    PutFloat(out, nx);
    PutFloat(out, ny);
    PutFloat(out, nz);
    for (const Point3 *p : {&a, &b, &c}) {
      PutFloat(out, p->X * kStlMillimetresPerMetre);
      PutFloat(out, p->Y * kStlMillimetresPerMetre);
      PutFloat(out, p->Z * kStlMillimetresPerMetre);
    }
    // The two-byte attribute count, zero, closes each record.
    out.push_back('\0');
    out.push_back('\0');
  }
  return out;
}

} // namespace esintar
