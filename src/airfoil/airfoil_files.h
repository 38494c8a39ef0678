#pragma once
// Readers of an own airfoil's files and the NACA 4-digit generator: section
// outlines in the Selig and the Lednicer ".dat" formats, XFoil's saved polar
// files and CSV polars of α, CL, CD. Numbers in files are read with "." as
// their decimal point, whatever the user's settings. Bad input throws Error
// with the file's name and the line number; nothing is returned then.

#include "airfoil/own_airfoil.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace esintar {

/// A section outline in Selig order: from the trailing edge over the upper
/// side to the leading edge and back along the lower side.
struct AirfoilOutline {
  std::string Name;
  std::vector<AirfoilPoint> Points;
};

/// The fewest points an outline may have.
inline constexpr std::size_t kMinimumOutlinePoints = 10;
/// The largest file the readers take, bytes.
inline constexpr std::size_t kMaximumAirfoilFileSize = 1 << 20;
/// The readers' text of a file larger than kMaximumAirfoilFileSize.
std::string AirfoilFileTooLargeText(const std::string &fileName);

/// Reads a ".dat" outline, Selig (a name line, then x y rows in Selig order)
/// or Lednicer (a name line, the point counts of the upper and the lower side,
/// then each side from the leading edge to the trailing edge), turned into
/// Selig order. A file without a name line takes `fileName` as its name.
/// Throws Error for too few points, text where numbers belong, points out of
/// order (x must fall to the leading edge and then rise) and an outline whose
/// ends do not meet at the trailing edge.
AirfoilOutline ReadCoordinateFile(std::string_view text, const std::string &fileName);

/// The thickness of a NACA 4-digit section with a closed trailing edge at
/// `x` chords: 5t(0.2969√x − 0.1260x − 0.3516x² + 0.2843x³ − 0.1036x⁴).
double NacaThickness(double thickness, double x);
/// A point of a NACA 4-digit section's upper or lower side at the camber
/// line's station `x` (0..1 chords): the thickness laid off perpendicular to
/// the mean line, as the textbooks (Abbott and von Doenhoff) construct it.
AirfoilPoint NacaSurfacePoint(std::string_view digits, double x, bool upper);
/// The NACA section of four digits MPTT (camber M %, its place P tenths of
/// the chord, thickness TT %): `pointsPerSide` points on each side at cosine
/// spacing, in Selig order, sharing the leading edge point. Throws Error
/// unless `digits` (blanks around it allowed) are four digits, with a
/// thickness above 0 and, for a cambered section, a camber place above 0.
AirfoilOutline NacaFourDigit(std::string_view digits, int pointsPerSide = 81);

/// Reads a polar saved by XFoil's polar accumulation: the Reynolds number
/// from its heading ("Re = 1.000 e 6") and α, CL, CD from the rows below the
/// line of dashes. Throws Error for a missing Reynolds number, rows that are
/// not numbers, non-finite values, angles that do not increase and a polar
/// without rows.
ReynoldsPolar ReadXfoilPolarFile(std::string_view text, const std::string &fileName);

/// The rows of an XFoil polar file as they stand (their angles in the order
/// computed), for the XFoil runner, which sorts them; non-finite rows are
/// left out. Throws Error as ReadXfoilPolarFile for a missing Reynolds number
/// and rows that are not numbers.
ReynoldsPolar ReadXfoilPolarRows(std::string_view text, const std::string &fileName);

/// Reads a CSV polar: one α, CL, CD row per line (α in degrees), separated
/// by ",", tabs or blanks; or by ";" with "," as the decimal comma. A first
/// line that is not numbers is taken as the heading, and lines starting with
/// "#" are comments. Throws Error as ReadXfoilPolarFile.
ReynoldsPolar ReadCsvPolarFile(std::string_view text, const std::string &fileName, double reynolds);

/// What is wrong with a polar: the text every reader of an airfoil gives,
/// and the point it concerns (kWholePolar for the polar as a whole).
struct PolarFault {
  static constexpr std::size_t kWholePolar = static_cast<std::size_t>(-1);
  std::size_t Point = kWholePolar;
  std::string Text;
};

/// The first fault of a polar, in the order the checks run: a Reynolds number
/// that is not positive and finite, no points, a coefficient or angle that is
/// not finite, an angle that does not increase, a coefficient beyond ±10 for
/// lift or 0..10 for drag. Nothing when the polar may be built into tables
/// and curves. The files, the airfoil dialog and the design file all check
/// their polars with it, so one polar is refused alike wherever it comes from.
std::optional<PolarFault> FindPolarFault(const ReynoldsPolar &polar);

/// Checks a polar as the readers do (FindPolarFault); `lines` gives the
/// line of each point for the messages.
void CheckPolar(const ReynoldsPolar &polar, const std::vector<int> &lines,
                const std::string &fileName, int lastLine);

} // namespace esintar
