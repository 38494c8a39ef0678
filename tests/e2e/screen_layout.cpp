/*
 * Measures a screenshot by comparing pixel colours: it searches for framed rectangles, groups dark
 * pixels into lines and runs of text, and counts pixels that differ from an expected image. The
 * main window search builds on the first two: one framed surface gives the sheet's origin, two
 * more must stand where that origin predicts, and the text above the sheet gives menu items and
 * tabs. Nothing is kept between calls, and results are in screen coordinates.
 */
#include "screen_layout.h"

#include <algorithm>
#include <vector>

namespace esintar::e2e {

namespace {

// Alpha is zero here because Rgb() masks it off; an opaque 0xff000000 would never compare equal.
constexpr QRgb kBlack = 0x000000;
constexpr QRgb kWhite = 0xffffff;

/// Text is drawn black and smoothed; frames and borders of the style are
/// lighter greys.
bool IsDark(QRgb color) { return std::max({qRed(color), qGreen(color), qBlue(color)}) < 110; }

// Both ends are included, and an empty range (left > right) counts as matching. The caller keeps
// the range inside the image.
bool RowIs(const QImage &screen, int y, int left, int right, QRgb color) {
  for (int x = left; x <= right; ++x)
    if (Rgb(screen, x, y) != color)
      return false;
  return true;
}

bool ColumnIs(const QImage &screen, int x, int top, int bottom, QRgb color) {
  for (int y = top; y <= bottom; ++y)
    if (Rgb(screen, x, y) != color)
      return false;
  return true;
}

/// Runs of indices whose flag is set, joined across gaps of at most `gap`.
std::vector<std::pair<int, int>> Runs(const std::vector<bool> &flags, int gap) {
  std::vector<std::pair<int, int>> runs;
  for (int i = 0; i < static_cast<int>(flags.size()); ++i) {
    if (!flags[static_cast<std::size_t>(i)])
      continue;
    // The subtraction counts the unset flags in between: with gap 2, indices 3 and 6 join (6 - 3 -
    // 1 = 2), while 3 and 7 make two runs.
    if (!runs.empty() && i - runs.back().second - 1 <= gap)
      runs.back().second = i;
    else
      runs.emplace_back(i, i);
  }
  return runs;
}

} // namespace

QList<QPoint> FindFrames(const QImage &screen, QRect area, QSize size) {
  // Clipping keeps the pixel reads below inside the image; an area off the screen becomes empty
  // and finds nothing.
  area &= screen.rect();
  const int w = size.width();
  const int h = size.height();
  QList<QPoint> found;
  for (int y = area.top(); y + h - 1 <= area.bottom(); ++y) {
    for (int x = area.left(); x + w - 1 <= area.right(); ++x) {
      // Two pixels rule out most places before whole edges are read. Reading (x + 1, y + 1) needs
      // a size of at least 2 × 2.
      if (Rgb(screen, x, y) != kBlack || Rgb(screen, x + 1, y + 1) != kWhite)
        continue;
      const int right = x + w - 1;
      const int bottom = y + h - 1;
      // The white ring keeps solid black areas from matching. Pixels further inside are not looked
      // at.
      if (RowIs(screen, y, x, right, kBlack) && RowIs(screen, bottom, x, right, kBlack) &&
          ColumnIs(screen, x, y, bottom, kBlack) && ColumnIs(screen, right, y, bottom, kBlack) &&
          RowIs(screen, y + 1, x + 1, right - 1, kWhite) &&
          RowIs(screen, bottom - 1, x + 1, right - 1, kWhite) &&
          ColumnIs(screen, x + 1, y + 1, bottom - 1, kWhite) &&
          ColumnIs(screen, right - 1, y + 1, bottom - 1, kWhite))
        found.append(QPoint(x, y));
    }
  }
  return found;
}

QList<QList<QRect>> TextLines(const QImage &screen, QRect area, int gap) {
  area &= screen.rect();
  // Flags are indexed from the top of the area, and the inner loop leaves a row at its first dark
  // pixel.
  std::vector<bool> darkRows(static_cast<std::size_t>(area.height()));
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right() && !darkRows[std::size_t(y - area.top())]; ++x)
      darkRows[std::size_t(y - area.top())] = IsDark(Rgb(screen, x, y));

  QList<QList<QRect>> lines;
  // Accents and dots stand a pixel or two apart from their letters.
  for (const auto &[first, last] : Runs(darkRows, 2)) {
    const int top = area.top() + first;
    const int bottom = area.top() + last;
    // Columns are judged within this line's rows alone, so text above or below cannot bridge its
    // gaps.
    std::vector<bool> darkColumns(static_cast<std::size_t>(area.width()));
    for (int x = area.left(); x <= area.right(); ++x)
      for (int y = top; y <= bottom && !darkColumns[std::size_t(x - area.left())]; ++y)
        darkColumns[std::size_t(x - area.left())] = IsDark(Rgb(screen, x, y));
    QList<QRect> runs;
    for (const auto &[left, right] : Runs(darkColumns, gap))
      runs.append(QRect(QPoint(area.left() + left, top), QPoint(area.left() + right, bottom)));
    lines.append(runs);
  }
  return lines;
}

int DifferingPixels(const QImage &screen, QPoint at, const QImage &expected) {
  int differing = 0;
  for (int y = 0; y < expected.height(); ++y)
    for (int x = 0; x < expected.width(); ++x) {
      const QPoint p = at + QPoint(x, y);
      // A pixel off the screen counts as differing, so zero means the whole image is visible and
      // equal. The bounds test must come before the read.
      if (!screen.rect().contains(p) ||
          Rgb(screen, p.x(), p.y()) != (expected.pixel(x, y) & 0xffffffu))
        ++differing;
    }
  return differing;
}

std::optional<MainWindowLayout> FindMainWindowLayout(const QImage &screen, QRect window,
                                                     std::string &why) {
  MainWindowLayout layout;
  layout.Window = window;
  // Image2 (505 × 201) stands at (216, 16) on "Kanat Özellikleri".
  const QList<QPoint> image2 = FindFrames(screen, window, QSize(505, 201));
  if (image2.size() != 1) {
    why = "the framed 505 x 201 surface Image2 was found " + std::to_string(image2.size()) +
          " times in the window";
    return std::nullopt;
  }
  // An Image2 found at (300, 200) puts the sheet at (84, 184).
  layout.Sheet = image2.front() - QPoint(216, 16);
  // The other two surfaces of the sheet confirm where the sheet is.
  const struct {
    const char *name;
    QPoint place;
    QSize size;
  } others[] = {{"Image1", {8, 288}, {249, 169}}, {"Image3", {264, 232}, {457, 225}}};
  for (const auto &other : others) {
    const QRect expected(layout.Sheet + other.place, other.size);
    // The area is exactly as large as the frame, which leaves one position to test.
    if (FindFrames(screen, expected, other.size) != QList<QPoint>{expected.topLeft()}) {
      why = std::string(other.name) + " is not framed at its place on the sheet";
      return std::nullopt;
    }
  }

  // Above the sheet: the menu bar's line of texts ("Dosya", "Analiz",
  // "Esintar Hakkında", "Yardım"), then the tab row's.
  const QRect above(QPoint(window.left(), window.top()),
                    QPoint(window.right(), layout.Sheet.y() - 1));
  const QList<QList<QRect>> lines = TextLines(screen, above);
  // The line count is tested first, since lines[0] and lines[1] exist only if it is 2.
  if (lines.size() != 2 || lines[0].size() != 4 || lines[1].size() != 3) {
    why = "above the sheet there are not four menu texts over three tab texts";
    return std::nullopt;
  }
  layout.MenuItems = lines[0];
  layout.Tabs = lines[1];
  return layout;
}

} // namespace esintar::e2e
