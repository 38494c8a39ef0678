#include "canvas/surface.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QPainter>
#include <QRect>
#include <QString>

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

namespace esintar {

namespace {

using Int64 = std::int64_t;
// Products of two coordinate differences need more than 64 bits.
__extension__ using Int128 = __int128;

/// The surfaces' default font: "MS Sans Serif" 8 points (11 pixels at the
/// screen's 96 dots per inch) where it is installed, else a plain sans of the
/// same size. Bitmap-like glyphs: no antialiasing.
const QFont &SurfaceFont() {
  static const QFont font = [] {
    const QString preferred = QStringLiteral("MS Sans Serif");
    QString family = QStringLiteral("DejaVu Sans");
    if (QFontDatabase::families().contains(preferred))
      family = preferred;
    QFont f(family);
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(11);
    f.setStyleStrategy(QFont::NoAntialias);
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
  }();
  return font;
}

/// Rounds a/b to the nearest whole number, halves upwards (b > 0). Halves
/// upwards rather than away from the start point keeps a line's pixels the
/// same whichever end it is drawn from.
Int64 RoundedQuotient(Int128 a, Int128 b) {
  const Int128 num = 2 * a + b;
  const Int128 den = 2 * b;
  Int128 q = num / den;
  if (num % den != 0 && num < 0)
    --q;
  return static_cast<Int64>(q);
}

/// The low 32 bits of a coordinate that has left the int range.
int Wrap32(Int64 v) {
  return static_cast<int>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(v)));
}

/// Pixels of a straight line from (x0, y0) towards (x1, y1): step t (0 <= t < n)
/// stands one pixel further along the major axis, and the other coordinate is
/// the exact line's, rounded. The end point itself (t = n) is not part of it.
class LinePath {
public:
  LinePath(Int64 x0, Int64 y0, Int64 x1, Int64 y1) : m_x0(x0), m_y0(y0) {
    m_dx = x1 - x0;
    m_dy = y1 - y0;
    const Int64 ax = m_dx < 0 ? -m_dx : m_dx;
    const Int64 ay = m_dy < 0 ? -m_dy : m_dy;
    m_xMajor = ax >= ay;
    m_steps = std::max(ax, ay);
  }

  Int64 Steps() const { return m_steps; }
  Int64 X(Int64 t) const {
    return m_xMajor ? m_x0 + (m_dx < 0 ? -t : t)
                    : m_x0 + RoundedQuotient(Int128(t) * m_dx, m_steps);
  }
  Int64 Y(Int64 t) const {
    return m_xMajor ? m_y0 + RoundedQuotient(Int128(t) * m_dy, m_steps)
                    : m_y0 + (m_dy < 0 ? -t : t);
  }
  /// +1 if y never decreases along the path, -1 if it never increases.
  Int64 YDirection() const { return m_dy < 0 ? -1 : 1; }

private:
  Int64 m_x0, m_y0, m_dx = 0, m_dy = 0, m_steps = 0;
  bool m_xMajor = true;
};

/// Smallest t in [lo, hi) with pred(t) true, for a predicate that is false
/// and then true along t; hi if none.
template <class Pred> Int64 FirstTrue(Int64 lo, Int64 hi, Pred pred) {
  while (lo < hi) {
    const Int64 mid = lo + (hi - lo) / 2;
    if (pred(mid))
      hi = mid;
    else
      lo = mid + 1;
  }
  return lo;
}

/// A box of one colour, inclusive bounds, not yet clipped to the surface.
struct Area {
  Int64 Left, Top, Right, Bottom;
  QRgb Color;
};

/// What a rectangle over l..r x t..b (inclusive) paints, in order: the brush
/// over the whole box, then the pen along each edge. A pen of width w paints,
/// around each pixel of its path, the w x w square from offset -(w / 2) to
/// -(w / 2) + w - 1 in both directions.
std::array<Area, 5> RectangleAreas(Int64 l, Int64 t, Int64 r, Int64 b, Int64 penWidth,
                                   QRgb penColor, QRgb brushColor) {
  const Int64 before = penWidth / 2;
  const Int64 after = penWidth - 1 - before;
  return {{{l, t, r, b, brushColor},
           {l - before, t - before, r + after, t + after, penColor},
           {l - before, b - before, r + after, b + after, penColor},
           {l - before, t - before, l + after, b + after, penColor},
           {r - before, t - before, r + after, b + after, penColor}}};
}

} // namespace

Surface::Surface(int width, int height) : m_width(width), m_height(height) {}

QImage &Surface::Pixels() const {
  if (m_image.isNull()) {
    m_image = QImage(m_width, m_height, QImage::Format_RGB32);
    m_image.fill(colors::White);
    // Drawn on the pixels just made; the frame is the only drawing that can
    // be pending, since any other makes the pixels first.
    if (const std::optional<PendingFrame> frame = std::exchange(m_pendingFrame, std::nullopt))
      const_cast<Surface *>(this)->DrawPendingFrame(*frame);
  }
  return m_image;
}

int Surface::Width() const { return m_width; }
int Surface::Height() const { return m_height; }
QRgb Surface::Pixel(int x, int y) const { return Pixels().pixel(x, y); }
const QImage &Surface::Image() const { return Pixels(); }

QImage Surface::ShownImage() const {
  if (!m_image.isNull())
    return m_image;
  // A copy makes the pixels for itself and hands them over as it goes.
  const Surface made(*this);
  return made.Image();
}

QRgb Surface::PenColor() const { return m_penColor; }
void Surface::SetPenColor(QRgb color) { m_penColor = color | 0xff000000u; }
int Surface::PenWidth() const { return m_penWidth; }
void Surface::SetPenWidth(int width) { m_penWidth = width; }
QRgb Surface::BrushColor() const { return m_brushColor; }
void Surface::SetBrushColor(QRgb color) { m_brushColor = color | 0xff000000u; }
QPoint Surface::PenPos() const { return m_penPos; }

void Surface::MoveTo(int x, int y) { m_penPos = QPoint(x, y); }

int Surface::EffectivePenWidth() const { return std::max(m_penWidth, 1); }

void Surface::FillBox(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom,
                      QRgb color) {
  // Inclusive bounds, clipped to the surface.
  left = std::max<Int64>(left, 0);
  top = std::max<Int64>(top, 0);
  right = std::min<Int64>(right, Width() - 1);
  bottom = std::min<Int64>(bottom, Height() - 1);
  if (left > right)
    return;
  QImage &pixels = Pixels();
  for (Int64 y = top; y <= bottom; ++y) {
    auto *row = reinterpret_cast<QRgb *>(pixels.scanLine(static_cast<int>(y)));
    std::fill(row + left, row + right + 1, color);
  }
}

void Surface::LineTo(int x, int y) {
  const LinePath path(m_penPos.x(), m_penPos.y(), x, y);
  m_penPos = QPoint(x, y);
  const Int64 n = path.Steps();
  if (n == 0)
    return;

  const Int64 w = EffectivePenWidth();
  const Int64 before = w / 2;
  const Int64 after = w - 1 - before;
  const Int64 dir = path.YDirection();
  // Row by row: the steps whose pen square covers a row are a run of
  // consecutive steps (y is monotone along the path), and x moves by at most
  // one pixel per step, so the row's painted pixels form one span. The work is
  // bounded by the surface's height, whatever the coordinates or the width.
  const Int64 yFirst = std::min(path.Y(0), path.Y(n - 1)) - before;
  const Int64 yLast = std::max(path.Y(0), path.Y(n - 1)) + after;
  const Int64 rowFrom = std::max<Int64>(yFirst, 0);
  const Int64 rowTo = std::min<Int64>(yLast, Height() - 1);
  for (Int64 row = rowFrom; row <= rowTo; ++row) {
    // Steps whose path pixel lies in row - after .. row + before, found on
    // the key dir * y, which never decreases along the path.
    const Int64 lowY = row - after;
    const Int64 highY = row + before;
    Int64 first, last;
    if (dir > 0) {
      first = FirstTrue(0, n, [&](Int64 t) { return path.Y(t) >= lowY; });
      last = FirstTrue(0, n, [&](Int64 t) { return path.Y(t) > highY; }) - 1;
    } else {
      first = FirstTrue(0, n, [&](Int64 t) { return path.Y(t) <= highY; });
      last = FirstTrue(0, n, [&](Int64 t) { return path.Y(t) < lowY; }) - 1;
    }
    if (first > last)
      continue;
    const Int64 xa = path.X(first);
    const Int64 xb = path.X(last);
    FillBox(std::min(xa, xb) - before, row, std::max(xa, xb) + after, row, m_penColor);
  }
}

void Surface::Frame() {
  const PendingFrame frame{m_penColor, m_penWidth, m_brushColor};
  if (m_image.isNull())
    m_pendingFrame = frame;
  else
    DrawPendingFrame(frame);
}

void Surface::DrawPendingFrame(const PendingFrame &frame) {
  const QRgb penColor = std::exchange(m_penColor, frame.PenColor);
  const int penWidth = std::exchange(m_penWidth, frame.PenWidth);
  const QRgb brushColor = std::exchange(m_brushColor, frame.BrushColor);
  Rectangle(0, 0, Width(), Height());
  m_penColor = penColor;
  m_penWidth = penWidth;
  m_brushColor = brushColor;
}

void Surface::Rectangle(int left, int top, int right, int bottom) {
  const Int64 l = left, t = top, r = Int64(right) - 1, b = Int64(bottom) - 1;
  if (r < l || b < t)
    return;
  for (const Area &area : RectangleAreas(l, t, r, b, EffectivePenWidth(), m_penColor, m_brushColor))
    FillBox(area.Left, area.Top, area.Right, area.Bottom, area.Color);
}

std::vector<Surface::Box> Surface::BlankBoxes() const {
  if (!m_image.isNull())
    return {};
  std::vector<Box> boxes{{QRect(0, 0, m_width, m_height), colors::White}};
  if (m_pendingFrame && m_width > 0 && m_height > 0) {
    const PendingFrame &frame = *m_pendingFrame;
    for (const Area &area :
         RectangleAreas(0, 0, m_width - 1, m_height - 1, std::max(frame.PenWidth, 1),
                        frame.PenColor, frame.BrushColor)) {
      // Clipped as FillBox clips.
      const Int64 left = std::max<Int64>(area.Left, 0);
      const Int64 top = std::max<Int64>(area.Top, 0);
      const Int64 right = std::min<Int64>(area.Right, m_width - 1);
      const Int64 bottom = std::min<Int64>(area.Bottom, m_height - 1);
      if (left <= right && top <= bottom)
        boxes.push_back({QRect(QPoint(static_cast<int>(left), static_cast<int>(top)),
                               QPoint(static_cast<int>(right), static_cast<int>(bottom))),
                         area.Color});
    }
  }
  return boxes;
}

void Surface::TextOut(int x, int y, std::string_view text) {
  const QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  const QFontMetrics metrics(SurfaceFont());
  const int width = metrics.horizontalAdvance(s);
  const int height = metrics.height();
  // Only a box that meets the surface is painted, so QPainter never sees a
  // coordinate far outside it.
  const bool visible = Int64(x) + width > 0 && x < Width() && Int64(y) + height > 0 && y < Height();
  if (visible) {
    FillBox(x, y, Int64(x) + width - 1, Int64(y) + height - 1, m_brushColor);
    QPainter painter(&Pixels());
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setFont(SurfaceFont());
    painter.setPen(QColor(colors::Black));
    painter.drawText(x, y + metrics.ascent(), s);
  }
  m_penPos = QPoint(Wrap32(Int64(x) + width), y);
}

int Surface::TextWidth(std::string_view text) const {
  const QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  return QFontMetrics(SurfaceFont()).horizontalAdvance(s);
}

int Surface::TextHeight() const { return QFontMetrics(SurfaceFont()).height(); }

bool Surface::SavePng(const std::string &path) const {
  return Pixels().save(QString::fromStdString(path), "PNG");
}

} // namespace esintar
