#pragma once
// Drawing surfaces as the window leaves them at start, and their pixels.

#include "canvas/surface.h"

#include <QImage>

#include <set>
#include <utility>

namespace esintar::test {

/// A white surface with a one-pixel frame in `pen`, as the window frames
/// every surface at start (in black).
inline Surface FramedSurface(int width, int height, QRgb pen = colors::Black) {
  Surface surface(width, height);
  surface.SetPenColor(pen);
  surface.Rectangle(0, 0, width, height);
  return surface;
}

/// The pixels of a surface in one comparable format.
inline QImage Pixels(const Surface &surface) {
  return surface.Image().convertToFormat(QImage::Format_ARGB32);
}

inline bool SamePixels(const Surface &a, const Surface &b) { return a.Image() == b.Image(); }

using PixelSet = std::set<std::pair<int, int>>;

/// The pixels of a surface in one colour, as (x, y).
inline PixelSet PixelsOf(const Surface &surface, QRgb color) {
  PixelSet pixels;
  for (int y = 0; y < surface.Height(); ++y)
    for (int x = 0; x < surface.Width(); ++x)
      if (surface.Pixel(x, y) == color)
        pixels.insert({x, y});
  return pixels;
}

} // namespace esintar::test
