#pragma once
// Shared helpers of the design tests: a view framed as the window frames its
// surfaces at start-up, and surface comparisons.

#include "design/charts.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace esintar::testing_support {

/// A view whose three surfaces are framed as at start-up.
inline void FrameSurfaces(DesignView &view) {
  view.Image1.Rectangle(0, 0, 249, 169);
  view.Image2.Rectangle(0, 0, 505, 201);
  view.Image3.Rectangle(0, 0, 457, 225);
}

/// A white surface of the given size framed with a pen of the given colour.
inline Surface Framed(int width, int height, QRgb pen = colors::Black) {
  Surface s(width, height);
  s.SetPenColor(pen);
  s.Rectangle(0, 0, width, height);
  return s;
}

inline bool SamePixels(const Surface &a, const Surface &b) { return a.Image() == b.Image(); }

using PixelSet = std::set<std::pair<int, int>>;

/// The pixels of a surface in one colour.
inline PixelSet PixelsOf(const Surface &s, QRgb color) {
  PixelSet pixels;
  for (int y = 0; y < s.Height(); ++y)
    for (int x = 0; x < s.Width(); ++x)
      if (s.Pixel(x, y) == color)
        pixels.insert({x, y});
  return pixels;
}

/// Sets "," as the decimal separator for the test and restores "." after it.
class CommaSeparator : public ::testing::Test {
protected:
  void SetUp() override { SetDecimalSeparator(','); }
  void TearDown() override { SetDecimalSeparator('.'); }
};

} // namespace esintar::testing_support
