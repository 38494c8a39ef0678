#pragma once
// Where the main window's controls are on the screen, found from a
// screenshot: the tab sheets from the black one-pixel frames that the window
// draws round its white drawing surfaces at start, the menu items and the
// tabs from the runs of dark text pixels above the sheets. Controls on a
// sheet are then at their layout places relative to the sheet.

#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QRgb>

#include <optional>
#include <string>

namespace esintar::e2e {

/// The colour of a screen pixel without its alpha.
inline QRgb Rgb(const QImage &screen, int x, int y) { return screen.pixel(x, y) & 0xffffffu; }

/// Top left corners of the one-pixel black frames of exactly `size` with a
/// white ring just inside, within `area` of the screen.
QList<QPoint> FindFrames(const QImage &screen, QRect area, QSize size);

/// The lines of dark text in `area`, top to bottom; each line is the list of
/// its text runs left to right, a run being text with no gap wider than
/// `gap` pixels (blanks between words are narrower).
QList<QList<QRect>> TextLines(const QImage &screen, QRect area, int gap = 8);

/// Pixels of `region` of the screen that differ from `expected` (placed at
/// the region's top left), compared as red, green and blue.
int DifferingPixels(const QImage &screen, QPoint at, const QImage &expected);

struct MainWindowLayout {
  QRect Window;           ///< the main window on the screen
  QPoint Sheet;           ///< top left of the tab sheets on the screen
  QList<QRect> MenuItems; ///< "Dosya", "Analiz", "Esintar Hakkında", "Yardım": their texts
  QList<QRect> Tabs; ///< "Kanat Özellikleri", "Devir-Güç eğrileri", "sayılar": their texts

  /// A point given in the coordinates of a tab sheet, on the screen.
  QPoint OnSheet(int x, int y) const { return Sheet + QPoint(x, y); }
  /// The middle of a control placed at left, top, width × height on a sheet.
  QPoint MiddleOf(QRect place) const { return Sheet + place.center(); }
};

/// The layout of the main window as it starts: "Kanat Özellikleri" shown,
/// its three surfaces framed. Sets `why` when the screenshot does not show that.
std::optional<MainWindowLayout> FindMainWindowLayout(const QImage &screen, QRect window,
                                                     std::string &why);

} // namespace esintar::e2e
