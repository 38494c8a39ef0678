/*
 * Checks the drawing surface pixel by pixel. Most tests draw on a small fresh surface, gather its
 * non-white pixels into a set and compare that with a set written out by hand or computed by a
 * simple loop. Others compare two surfaces, or two images, that different calls should make equal:
 * a clipped line with part of a larger one, a deferred frame with a rectangle drawn at once. The
 * order of calls matters, since pen, brush and pen position are state of the surface that later
 * drawing uses, and the first drawing makes the pixels that a frame alone puts off.
 */
#include "canvas/surface.h"

#include <gtest/gtest.h>

#include <QPainter>

#include <climits>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace esintar {
namespace {

using PixelSet = std::set<std::pair<int, int>>;

/// The pixels of a surface that are not white.
PixelSet Painted(const Surface &s) {
  // White drawing does not count as painted, so a test must use another colour for whatever it
  // wants to find here.
  PixelSet painted;
  for (int y = 0; y < s.Height(); ++y)
    for (int x = 0; x < s.Width(); ++x)
      if (s.Pixel(x, y) != colors::White)
        painted.insert({x, y});
  return painted;
}

// Draws one line with the default black pen on a new surface, so the sets of two calls can be
// compared without traces of each other.
PixelSet LinePixels(int width, int height, int penWidth, QPoint from, QPoint to) {
  Surface s(width, height);
  s.SetPenWidth(penWidth);
  s.MoveTo(from.x(), from.y());
  s.LineTo(to.x(), to.y());
  return Painted(s);
}

// The other tests lean on these defaults: they often set no colour and expect black lines on
// white.
TEST(SurfaceTest, StartsWhiteWithBlackPenWhiteBrushAtOrigin) {
  const Surface s(7, 5);
  EXPECT_EQ(s.Width(), 7);
  EXPECT_EQ(s.Height(), 5);
  EXPECT_EQ(s.Image().format(), QImage::Format_RGB32);
  EXPECT_TRUE(Painted(s).empty());
  EXPECT_EQ(s.PenColor(), colors::Black);
  EXPECT_EQ(s.PenWidth(), 1);
  EXPECT_EQ(s.BrushColor(), colors::White);
  EXPECT_EQ(s.PenPos(), QPoint(0, 0));
}

TEST(SurfaceTest, ColoursAreStoredAsTheirTriples) {
  Surface s(5, 1);
  const QRgb all[] = {colors::Black, colors::White, colors::Red, colors::Blue, colors::Green};
  for (int i = 0; i < 5; ++i) {
    s.SetPenColor(all[i]);
    s.MoveTo(i, 0);
    // A line leaves out its end point, so going from i to i + 1 paints the single pixel i. The
    // last one ends at x = 5, just off the surface, and still paints pixel 4.
    s.LineTo(i + 1, 0);
  }
  EXPECT_EQ(s.Pixel(0, 0), qRgb(0, 0, 0));
  EXPECT_EQ(s.Pixel(1, 0), qRgb(255, 255, 255));
  EXPECT_EQ(s.Pixel(2, 0), qRgb(255, 0, 0));
  EXPECT_EQ(s.Pixel(3, 0), qRgb(0, 0, 255));
  EXPECT_EQ(s.Pixel(4, 0), qRgb(0, 128, 0));
}

struct LineCase {
  const char *name;
  QPoint from, to;
  PixelSet pixels; // width-1 pen on a 12 x 12 surface
};

TEST(SurfaceLineTest, PaintsFromThePenPositionWithoutTheEndPoint) {
  // Along the longer axis each step paints one pixel, with the other coordinate rounded. For (0,
  // 0) to (5, 2), y = 2x/5 gives 0, 0.4, 0.8, 1.2, 1.6, hence rows 0, 0, 1, 1, 2. For (0, 0) to
  // (4, 1) the tie at x = 2 is 0.5 and goes to row 1, in both directions.
  const LineCase cases[] = {
      {"horizontal right", {2, 3}, {7, 3}, {{2, 3}, {3, 3}, {4, 3}, {5, 3}, {6, 3}}},
      {"horizontal left", {7, 3}, {2, 3}, {{7, 3}, {6, 3}, {5, 3}, {4, 3}, {3, 3}}},
      {"vertical down", {4, 1}, {4, 4}, {{4, 1}, {4, 2}, {4, 3}}},
      {"vertical up", {4, 4}, {4, 1}, {{4, 4}, {4, 3}, {4, 2}}},
      {"diagonal", {1, 1}, {4, 4}, {{1, 1}, {2, 2}, {3, 3}}},
      {"anti-diagonal", {4, 1}, {1, 4}, {{4, 1}, {3, 2}, {2, 3}}},
      {"shallow", {0, 0}, {5, 2}, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}}},
      {"steep", {0, 0}, {2, 5}, {{0, 0}, {0, 1}, {1, 2}, {1, 3}, {2, 4}}},
      // Exactly half-way points round towards larger coordinates.
      {"tie shallow", {0, 0}, {4, 1}, {{0, 0}, {1, 0}, {2, 1}, {3, 1}}},
      {"tie shallow reversed", {4, 1}, {0, 0}, {{4, 1}, {3, 1}, {2, 1}, {1, 0}}},
      {"tie steep", {3, 0}, {2, 4}, {{3, 0}, {3, 1}, {3, 2}, {2, 3}}},
      {"one step", {5, 5}, {6, 6}, {{5, 5}}},
      {"no length", {5, 5}, {5, 5}, {}},
  };
  for (const LineCase &c : cases) {
    SCOPED_TRACE(c.name);
    Surface s(12, 12);
    s.MoveTo(c.from.x(), c.from.y());
    s.LineTo(c.to.x(), c.to.y());
    EXPECT_EQ(Painted(s), c.pixels);
    // The pen moves to the end point although that pixel is not painted. The next LineTo starts
    // there and paints it, so joined lines leave no hole.
    EXPECT_EQ(s.PenPos(), c.to);
  }
}

// Completes each direction with the pen square it leaves out and then expects equal sets. This
// fails if ties are rounded relative to the direction of travel instead of towards larger
// coordinates.
TEST(SurfaceLineTest, SameLineWhicheverEndItStartsFrom) {
  const std::pair<QPoint, QPoint> lines[] = {
      {{0, 0}, {4, 1}},  {{1, 2}, {9, 5}},  {{3, 11}, {8, 0}}, {{0, 6}, {11, 4}},
      {{2, 0}, {5, 10}}, {{10, 1}, {0, 7}}, {{6, 0}, {6, 11}}, {{0, 0}, {11, 11}},
      {{11, 0}, {1, 6}}, {{5, 9}, {7, 1}},
  };
  for (int penWidth = 1; penWidth <= 3; ++penWidth) {
    for (const auto &[a, b] : lines) {
      SCOPED_TRACE(testing::Message() << "width " << penWidth << " (" << a.x() << "," << a.y()
                                      << ")-(" << b.x() << "," << b.y() << ")");
      // Each direction leaves out its own end point's square only.
      PixelSet forward = LinePixels(12, 12, penWidth, a, b);
      PixelSet backward = LinePixels(12, 12, penWidth, b, a);
      // A line one pixel long paints just its start, so this yields the pen's whole square at b,
      // nine pixels for width 3 where the surface does not cut it.
      const PixelSet endOfForward = LinePixels(12, 12, penWidth, b, b + QPoint(1, 0));
      const PixelSet endOfBackward = LinePixels(12, 12, penWidth, a, a + QPoint(1, 0));
      // With a wider pen the square of a neighbouring path pixel can cover the end point, so its
      // absence is checked for width 1 alone.
      if (penWidth == 1) {
        EXPECT_EQ(forward.count({b.x(), b.y()}), 0u);
        EXPECT_EQ(backward.count({a.x(), a.y()}), 0u);
      }
      forward.insert(endOfForward.begin(), endOfForward.end());
      backward.insert(endOfBackward.begin(), endOfBackward.end());
      EXPECT_EQ(forward, backward);
    }
  }
}

// The square begins half the width, rounded down, to the left of and above the path pixel: -1 to 0
// for width 2, -1 to 1 for width 3. With path pixels x = 5 and 6, width 2 covers x 4 to 6 on two
// rows, and width 3 covers x 4 to 7 on three. Width 0 paints as width 1.
TEST(SurfaceLineTest, WidePenPaintsASquareFromMinusHalfTheWidth) {
  struct Case {
    int penWidth;
    PixelSet pixels; // line (5, 5) -> (7, 5)
  };
  const Case cases[] = {
      {0, {{5, 5}, {6, 5}}},
      {1, {{5, 5}, {6, 5}}},
      {2, {{4, 4}, {5, 4}, {6, 4}, {4, 5}, {5, 5}, {6, 5}}},
      {3,
       {{4, 4},
        {5, 4},
        {6, 4},
        {7, 4},
        {4, 5},
        {5, 5},
        {6, 5},
        {7, 5},
        {4, 6},
        {5, 6},
        {6, 6},
        {7, 6}}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.penWidth);
    EXPECT_EQ(LinePixels(12, 12, c.penWidth, {5, 5}, {7, 5}), c.pixels);
  }
}

TEST(SurfaceLineTest, WidePenOnTheRowBelowTheSurfaceShowsOnTheLastRow) {
  // A chart 225 pixels high puts its zero line on row 225, just outside.
  Surface s(30, 225);
  // Width 2 covers rows 224 and 225, of which 224 exists. The path runs over x = 5 to 9, so the
  // squares reach from 4 to 9. Clipping must therefore test the pen's square and not just the
  // path.
  s.SetPenWidth(2);
  s.MoveTo(5, 225);
  s.LineTo(10, 225);
  PixelSet expected;
  for (int x = 4; x <= 9; ++x)
    expected.insert({x, 224});
  EXPECT_EQ(Painted(s), expected);

  // The same line with the default width of 1 lies wholly on row 225 and leaves no mark.
  Surface thin(30, 225);
  thin.MoveTo(5, 225);
  thin.LineTo(10, 225);
  EXPECT_TRUE(Painted(thin).empty());
}

TEST(SurfaceLineTest, DiagonalWidePenLeavesNoGaps) {
  // Width 2 from (2, 2) to (6, 6): each path pixel and its upper-left neighbours.
  PixelSet expected;
  // t stops at 5 because the end point (6, 6) is left out. Neighbouring squares overlap, and the
  // set keeps each shared pixel once.
  for (int t = 2; t <= 5; ++t)
    for (int dy = -1; dy <= 0; ++dy)
      for (int dx = -1; dx <= 0; ++dx)
        expected.insert({t + dx, t + dy});
  EXPECT_EQ(LinePixels(12, 12, 2, {2, 2}, {6, 6}), expected);
}

TEST(SurfaceLineTest, ClippingKeepsThePixelsOfTheWholeLine) {
  // A line on a small surface paints exactly the part of the same line drawn
  // on a larger one that the small surface covers.
  const int offset = 40;
  // The coordinates run from -40 to 50, so shifted by 40 they lie between 0 and 90 and the 140 x
  // 140 surface holds every path in full.
  const std::pair<QPoint, QPoint> lines[] = {
      {{-30, -7}, {45, 20}},  {{-5, 38}, {25, -33}}, {{13, -40}, {2, 50}}, {{-35, 10}, {50, 11}},
      {{50, 50}, {-40, -39}}, {{7, -3}, {9, 30}},    {{-1, 5}, {12, 5}},   {{3, 12}, {3, -1}},
  };
  for (int penWidth = 1; penWidth <= 3; ++penWidth) {
    for (const auto &[a, b] : lines) {
      SCOPED_TRACE(testing::Message() << "width " << penWidth << " (" << a.x() << "," << a.y()
                                      << ")-(" << b.x() << "," << b.y() << ")");
      // Cutting a line at the edge and drawing the rest as a new line would round from other end
      // points and could shift pixels. The comparison demands the pixels of the uncut line.
      const PixelSet small = LinePixels(12, 10, penWidth, a, b);
      const PixelSet large =
          LinePixels(140, 140, penWidth, a + QPoint(offset, offset), b + QPoint(offset, offset));
      // Takes the 12 x 10 part that begins at (40, 40) out of the large drawing and moves it back
      // to the origin.
      PixelSet window;
      for (const auto &[x, y] : large)
        if (x >= offset && x < offset + 12 && y >= offset && y < offset + 10)
          window.insert({x - offset, y - offset});
      EXPECT_EQ(small, window);
    }
  }
}

// The distance from INT_MIN to INT_MAX does not fit in an int, so the line's differences and
// products need wider arithmetic. Stepping through every pixel outside the surface would also make
// these cases very slow.
TEST(SurfaceLineTest, ExtremeCoordinatesAreClippedWithoutOverflow) {
  struct Case {
    const char *name;
    QPoint from, to;
    PixelSet pixels; // on an 8 x 6 surface, pen width 1
  };
  PixelSet row3, column2, diagonal;
  for (int x = 0; x < 8; ++x)
    row3.insert({x, 3});
  for (int y = 0; y < 6; ++y)
    column2.insert({2, y});
  // The surface is 8 wide but 6 high, so the diagonal leaves it after (5, 5).
  for (int i = 0; i < 6; ++i)
    diagonal.insert({i, i});
  const Case cases[] = {
      {"row across", {INT_MIN, 3}, {INT_MAX, 3}, row3},
      {"row back", {INT_MAX, 3}, {INT_MIN, 3}, row3},
      {"column across", {2, INT_MAX}, {2, INT_MIN}, column2},
      {"diagonal across", {INT_MIN, INT_MIN}, {INT_MAX, INT_MAX}, diagonal},
      {"far away", {INT_MIN, INT_MIN}, {INT_MIN, INT_MAX}, {}},
      {"from far to inside", {4, INT_MIN}, {4, 2}, {{4, 0}, {4, 1}}},
      {"from inside to far", {4, 2}, {4, INT_MAX}, {{4, 2}, {4, 3}, {4, 4}, {4, 5}}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    Surface s(8, 6);
    s.MoveTo(c.from.x(), c.from.y());
    s.LineTo(c.to.x(), c.to.y());
    EXPECT_EQ(Painted(s), c.pixels);
    // Clipping limits what is painted, not the state: the pen ends at the coordinates given,
    // however far outside.
    EXPECT_EQ(s.PenPos(), c.to);
  }

  // A steep line over the whole int range crosses the surface near its middle.
  Surface steep(8, 6);
  // Halfway along, the line is at x = 0, y = -0.5. It moves about 0.47 in x for each row, so on
  // row 0 it is near x = 0.23 and paints column 0.
  steep.MoveTo(-1000000000, INT_MIN);
  steep.LineTo(1000000000, INT_MAX);
  EXPECT_FALSE(Painted(steep).empty());
  Surface wide(8, 6);
  // Half of INT_MAX to each side of the path covers the surface many times over, so all 8 x 6 = 48
  // pixels are painted. Adding the width to a coordinate in int could overflow.
  wide.SetPenWidth(INT_MAX);
  wide.MoveTo(INT_MIN, 0);
  wide.LineTo(INT_MAX, 0);
  EXPECT_EQ(Painted(wide).size(), 48u);
}

TEST(SurfaceRectangleTest, FillsWithTheBrushAndOutlinesWithThePen) {
  Surface s(10, 8);
  s.SetBrushColor(colors::Red);
  s.SetPenColor(colors::Blue);
  s.MoveTo(9, 7);
  // The right and bottom values are exclusive: this rectangle covers x 1 to 5 and y 2 to 5. The
  // pen was first moved to (9, 7), away from its corners, so that a change of position would be
  // noticed.
  s.Rectangle(1, 2, 6, 6);
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 10; ++x) {
      SCOPED_TRACE(testing::Message() << x << "," << y);
      const bool inside = x >= 1 && x <= 5 && y >= 2 && y <= 5;
      const bool edge = inside && (x == 1 || x == 5 || y == 2 || y == 5);
      EXPECT_EQ(s.Pixel(x, y), edge ? colors::Blue : inside ? colors::Red : colors::White);
    }
  }
  EXPECT_EQ(s.PenPos(), QPoint(9, 7)) << "a rectangle leaves the pen where it was";
}

TEST(SurfaceRectangleTest, WidePenOutlinesAlongTheSameLines) {
  Surface s(10, 10);
  s.SetBrushColor(colors::Green);
  s.SetPenWidth(2);
  // The pen runs along x = 2 and 7 and y = 2 and 6, the right and bottom lines being one less than
  // the values given. Width 2 adds the pixel to the left and above, which leaves 3 to 5 by 3 to 4
  // for the brush.
  s.Rectangle(2, 2, 8, 7);
  // The outline lies on x = 1..2 and 6..7, y = 1..2 and 5..6; the fill inside.
  for (int y = 0; y < 10; ++y) {
    for (int x = 0; x < 10; ++x) {
      SCOPED_TRACE(testing::Message() << x << "," << y);
      const bool outer = x >= 1 && x <= 7 && y >= 1 && y <= 6;
      const bool fill = x >= 3 && x <= 5 && y >= 3 && y <= 4;
      EXPECT_EQ(s.Pixel(x, y), fill ? colors::Green : outer ? colors::Black : colors::White);
    }
  }
}

TEST(SurfaceRectangleTest, WholeSurfaceFrameAndDegenerateRectangles) {
  Surface s(6, 4);
  s.Rectangle(0, 0, 6, 4);
  PixelSet frame;
  for (int x = 0; x < 6; ++x)
    frame.insert({x, 0}), frame.insert({x, 3});
  for (int y = 0; y < 4; ++y)
    frame.insert({0, y}), frame.insert({5, y});
  // The inside is filled too, but with the default white brush, so Painted finds just the outline.
  EXPECT_EQ(Painted(s), frame);

  Surface empty(6, 4);
  // Zero width, zero height, and a right edge left of the left one: each paints nothing, not even
  // an outline, and the reversed edges are not swapped.
  empty.Rectangle(3, 1, 3, 3);
  empty.Rectangle(1, 3, 4, 3);
  empty.Rectangle(4, 1, 2, 3);
  EXPECT_TRUE(Painted(empty).empty());

  Surface huge(6, 4);
  huge.SetBrushColor(colors::Red);
  // The outline lies far outside, so the surface shows the brush alone. The rectangle's width does
  // not fit in an int and must not be computed as one.
  huge.Rectangle(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 6; ++x)
      EXPECT_EQ(huge.Pixel(x, y), colors::Red);
}

// A frame asked for before the pixels exist is drawn when they are made:
// whatever is done before and after, the pixels are those of the whole-surface
// rectangle drawn at that moment.
TEST(SurfaceRectangleTest, FrameDrawsAsTheWholeSurfaceRectangleWhenItWasAsked) {
  using Step = void (*)(Surface &);
  // The steps are plain function pointers, which the lambdas below can become because they capture
  // nothing. The same steps run on both surfaces, so the two differ in how the frame is asked for
  // and in nothing else.
  struct Case {
    const char *name;
    Step before; // run before the frame
    Step after;  // run after it, before the pixels are read
  };
  const Step nothing = [](Surface &) {};
  // A blue outline three pixels wide around red differs from the default frame in every setting,
  // so a frame that ignored one of them would be noticed.
  const Step wideBluePenRedBrush = [](Surface &s) {
    s.SetPenColor(colors::Blue);
    s.SetPenWidth(3);
    s.SetBrushColor(colors::Red);
  };
  // Changes pen and brush after the frame was asked for. The frame has to keep the colours of its
  // own moment, and the line, which enters and leaves outside the surface, has to lie on top.
  const Step greenLineAcross = [](Surface &s) {
    s.SetPenColor(colors::Green);
    s.SetBrushColor(colors::Blue);
    s.MoveTo(-2, 4);
    s.LineTo(12, 1);
  };
  // Drawing a line first makes the pixels, which leads to the other path, where the frame has to
  // go over what is already there.
  const Step drawnOnFirst = [](Surface &s) {
    s.MoveTo(3, 0);
    s.LineTo(3, 7);
  };
  const Case cases[] = {
      {"plain", nothing, nothing},
      {"pen and brush at the time of the frame", wideBluePenRedBrush, nothing},
      {"drawing after the frame goes over it", wideBluePenRedBrush, greenLineAcross},
      {"pixels already made: drawn at once", drawnOnFirst, greenLineAcross},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    Surface framed(10, 7);
    c.before(framed);
    framed.Frame();
    c.after(framed);
    // Copied before any image is read, so in the cases without drawing the frame may still be
    // waiting and the copy has to bring it along.
    const Surface copy = framed;

    Surface expected(10, 7);
    c.before(expected);
    expected.Rectangle(0, 0, 10, 7);
    c.after(expected);

    EXPECT_EQ(framed.Image(), expected.Image());
    EXPECT_EQ(copy.Image(), expected.Image()) << "a copy carries the frame";
    // Pen, brush and position are compared as well, since a deferred frame must not leave its own
    // settings behind when it is drawn.
    EXPECT_EQ(framed.PenColor(), expected.PenColor());
    EXPECT_EQ(framed.PenWidth(), expected.PenWidth());
    EXPECT_EQ(framed.BrushColor(), expected.BrushColor());
    EXPECT_EQ(framed.PenPos(), expected.PenPos());
  }
}

// What a control shows: before the first drawing an image of the pixels to
// come that the surface does not keep (each call makes its own), after it
// the surface's own pixels.
TEST(SurfaceTest, ShownImageIsThePixelsMadeOrToBeMade) {
  Surface s(9, 5);
  s.SetBrushColor(colors::Red);
  s.Frame();
  Surface expected(9, 5);
  expected.SetBrushColor(colors::Red);
  expected.Rectangle(0, 0, 9, 5);

  const QImage before = s.ShownImage();
  EXPECT_EQ(before, expected.Image());
  EXPECT_EQ(before.format(), QImage::Format_RGB32);
  // cacheKey identifies an image's data. Two different keys for equal pixels mean that the second
  // call made a new image instead of returning a stored one.
  EXPECT_NE(s.ShownImage().cacheKey(), before.cacheKey()) << "kept by the surface";

  s.MoveTo(1, 2);
  s.LineTo(7, 2);
  expected.MoveTo(1, 2);
  expected.LineTo(7, 2);
  EXPECT_EQ(s.ShownImage(), expected.Image());
  // Equal keys show that both images share the same data, so a control gets the drawn pixels
  // without a deep copy.
  EXPECT_EQ(s.ShownImage().cacheKey(), s.Image().cacheKey()) << "a copy of the drawn pixels";
}

// The boxes a control fills for a surface not yet drawn on make exactly the
// image it would show: plain white, or framed with pens from hairline to
// wider than the surface, on surfaces from one pixel up; none once drawn on.
TEST(SurfaceTest, BlankBoxesFillTheShownImage) {
  struct Case {
    int Width, Height;
    bool Framed;
    int PenWidth;
    QRgb Pen, Brush;
  };
  const Case cases[] = {
      {9, 5, false, 1, colors::Black, colors::White}, {9, 5, true, 1, colors::Black, colors::White},
      {9, 5, true, 0, colors::Blue, colors::Red},     {9, 5, true, 2, colors::Blue, colors::Green},
      {9, 5, true, 3, colors::Red, colors::Blue},     {9, 5, true, 12, colors::Green, colors::Red},
      {1, 1, true, 1, colors::Blue, colors::Red},     {2, 3, true, 2, colors::Red, colors::Green},
      {400, 3, true, 4, colors::Blue, 0x00123456},
  };
  for (const Case &c : cases) {
    Surface s(c.Width, c.Height);
    s.SetPenWidth(c.PenWidth);
    s.SetPenColor(c.Pen);
    s.SetBrushColor(c.Brush);
    if (c.Framed)
      s.Frame();
    QImage filled(c.Width, c.Height, QImage::Format_RGB32);
    // A pixel that no box covers stays black and shows up wherever the surface has another colour.
    filled.fill(colors::Black);
    {
      // The braces end the painter before the image is compared, so that painting is finished and
      // the image is no longer in use.
      QPainter painter(&filled);
      // The boxes are filled in the order given, a later one over an earlier. QColor made from a
      // QRgb ignores the alpha byte, so the brush 0x00123456 fills as an opaque colour.
      for (const Surface::Box &box : s.BlankBoxes())
        painter.fillRect(box.Place, QColor(box.Color));
    }
    EXPECT_EQ(filled, s.ShownImage()) << c.Width << " x " << c.Height << ", pen " << c.PenWidth;
  }
  // Once a line has been drawn, boxes can no longer describe the picture, and the empty list tells
  // a control to use the pixels instead.
  Surface drawn(9, 5);
  drawn.Frame();
  drawn.MoveTo(1, 1);
  drawn.LineTo(5, 1);
  EXPECT_TRUE(drawn.BlankBoxes().empty());
}

// GoogleTest makes a new fixture for each test, so every text test starts with a blank surface and
// the pen at the origin.
class SurfaceTextTest : public testing::Test {
protected:
  Surface m_surface{200, 40};
};

TEST_F(SurfaceTextTest, BoxInTheBrushColourBlackTextPenMovedByTheWidth) {
  const std::string text = "Burulma açısı";
  const int width = m_surface.TextWidth(text);
  const int height = m_surface.TextHeight();
  // Stops the test if the text has no real width; with an empty box the loop below would have
  // nothing to look at.
  ASSERT_GT(width, 30);
  EXPECT_GE(height, 11);
  EXPECT_LE(height, 16);
  m_surface.SetBrushColor(colors::Red);
  m_surface.TextOut(10, 5, text);
  // The pen moves right by the text's width and stays at the top of the box, so a second text can
  // follow on the same line.
  EXPECT_EQ(m_surface.PenPos(), QPoint(10 + width, 5));

  // Counts the glyph pixels, since a box filled with the brush and no letters would pass the
  // colour check for each pixel.
  int black = 0;
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 200; ++x) {
      const QRgb p = m_surface.Pixel(x, y);
      const bool inBox = x >= 10 && x < 10 + width && y >= 5 && y < 5 + height;
      if (!inBox) {
        EXPECT_EQ(p, colors::White) << x << "," << y;
        continue;
      }
      // Crisp glyphs: only the text colour and the background.
      EXPECT_TRUE(p == colors::Black || p == colors::Red) << x << "," << y;
      black += p == colors::Black;
    }
  }
  EXPECT_GT(black, 30);
  // Two opposite corners in the brush colour show that the box spans the full measured width and
  // height, not just the area around the glyphs.
  EXPECT_EQ(m_surface.Pixel(10, 5), colors::Red);
  EXPECT_EQ(m_surface.Pixel(10 + width - 1, 5 + height - 1), colors::Red);
}

TEST_F(SurfaceTextTest, WidthAddsUpAndEmptyTextPaintsNothing) {
  EXPECT_EQ(m_surface.TextWidth(""), 0);
  // Widths must add up so that a caption and its number can be drawn one after the other and end
  // where the joined text would. Kerning across the join would break this.
  EXPECT_EQ(m_surface.TextWidth("CL =1,234"),
            m_surface.TextWidth("CL =") + m_surface.TextWidth("1,234"));
  // With the default white brush a stray box would not be seen by Painted; a blue one would.
  m_surface.SetBrushColor(colors::Blue);
  m_surface.TextOut(20, 7, "");
  EXPECT_EQ(m_surface.PenPos(), QPoint(20, 7));
  EXPECT_TRUE(Painted(m_surface).empty());
}

TEST_F(SurfaceTextTest, TextPartlyOutsideIsClippedAndFarAwayIsSkipped) {
  const int width = m_surface.TextWidth("90 derece");
  m_surface.SetBrushColor(colors::Blue);
  // The box starts at x = 195 on a surface 200 wide, so five columns of it remain, on rows 35 to
  // 39 at most.
  m_surface.TextOut(200 - 5, 35, "90 derece");
  EXPECT_EQ(m_surface.Pixel(195, 35), colors::Blue);
  EXPECT_EQ(m_surface.PenPos(), QPoint(195 + width, 35));
  // Adding the text's width to this x would overflow an int. The check that follows looks at the
  // pen's y, which the text does not change.
  m_surface.TextOut(INT_MAX - 2, INT_MIN, "alfa");
  EXPECT_EQ(m_surface.PenPos().y(), INT_MIN);
  // The box ends at x = -1, directly beside the surface, so nothing shows while the pen arrives
  // exactly at 0.
  m_surface.TextOut(-width, 0, "90 derece");
  EXPECT_EQ(m_surface.PenPos(), QPoint(0, 0));
  int blue = 0;
  for (const auto &[x, y] : Painted(m_surface))
    blue += m_surface.Pixel(x, y) == colors::Blue;
  EXPECT_GT(blue, 0);
  // Rows 0 to 29 must still be white: neither the far text nor the one left of the edge may leave
  // a mark, and the clipped box lies below them.
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 200; ++x)
      EXPECT_EQ(m_surface.Pixel(x, y), colors::White) << x << "," << y;
}

TEST(SurfaceTest, SavesItsPixelsAsPng) {
  Surface s(9, 4);
  s.SetPenColor(colors::Green);
  s.MoveTo(0, 1);
  s.LineTo(9, 1);
  const std::string path = testing::TempDir() + "surface_test.png";
  // Reading the file back makes sense only if it was written, so a failure ends the test here.
  ASSERT_TRUE(s.SavePng(path));
  QImage back(QString::fromStdString(path));
  ASSERT_EQ(back.size(), QSize(9, 4));
  // The PNG reader picks its own pixel format, and QImage's comparison takes images of different
  // formats as unequal, so the loaded one is converted first.
  back = back.convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(back, s.Image());
}

} // namespace
} // namespace esintar
