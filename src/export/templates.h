#pragma once
// Full-size blade templates as a PDF for building a blade by hand: each
// chosen station's section at true size with its chord line, edge marks and
// the rotor plane at the blade angle, and the planform at true size spread
// over A4 pages with overlaps and alignment marks. Drawn with QPainter on
// QPdfWriter in millimetres from the record and the section coordinates.

#include "airfoil/own_airfoil.h"
#include "design/design.h"
#include "geometry/blade_geometry.h"

#include <QPointF>
#include <QRectF>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QIODevice;
class QString;

namespace esintar {

/// What the templates are drawn from.
struct TemplateRequest {
  BladeDesign Design;
  AirfoilModel Model = kNoModel;
  /// The own airfoil's outline (chord fractions), used for model 4.
  std::vector<AirfoilPoint> OwnOutline;
  /// Stations 1 to 100 whose sections are drawn, in this order; empty for
  /// DefaultTemplateStations().
  std::vector<int> Stations;
  char DecimalSeparator = '.'; ///< in the labels' numbers
  /// When set, a last page "Oyma tablosu (carving table)" with the carving
  /// figures of the blade lofted with these options; a blade that cannot be
  /// lofted gets the page with the reason instead of the table.
  std::optional<BladeShapeOptions> CarvingShape;
};

/// A section as placed on its page, page millimetres from the top left.
struct PlacedSection {
  int Station = 0;
  int Page = 0; ///< from 0
  QPointF LeadingEdge;
  QPointF TrailingEdge;
  /// Pages the section is spread over: 1 when it fits on one, more for a
  /// chord longer than a page is wide (then Page is its first part's).
  int Parts = 1;
};

/// Where things went, for the caller's message and for checking the scale.
struct TemplateLayout {
  int Pages = 0;
  std::vector<PlacedSection> Sections;
  int PlanformFirstPage = 0; ///< from 0
  int PlanformPages = 0;
  QRectF ScaleBar;      ///< the 100 mm bar, page millimetres, the same on every page
  int CarvingPage = -1; ///< from 0; -1 without one
};

/// Every tenth station and the first and the last: 1, 10, 20, ..., 100.
std::vector<int> DefaultTemplateStations();

/// Stations from a text such as "1, 10, 20-30": numbers and ranges between 1
/// and 100 separated by commas, semicolons or blanks, each station once.
/// Throws Error for anything else, quoting the text cut after 40 bytes.
std::vector<int> ParseStationList(std::string_view text);

/// The outline drawn for a model, in chord fractions from the leading edge,
/// y upwards: the built-in rows of E387, FX63-137 and SD 2030 (the first row
/// included), the own airfoil's outline for model 4, and for the flat plate,
/// which has no outline, a plate 2 % of the chord thick, as the section
/// chart draws it (4 of 200 pixels). Empty when there is nothing to draw.
std::vector<AirfoilPoint> TemplateOutline(AirfoilModel model,
                                          const std::vector<AirfoilPoint> &ownOutline);

/// Writes the templates as an A4 PDF onto a device. Throws Error for a
/// station out of 1 to 100 or chosen twice, and when the templates would need
/// more than kMaxTemplatePages pages, counted before anything is drawn.
TemplateLayout WriteTemplatesPdf(const TemplateRequest &request, QIODevice &device);
/// The same into a file, written atomically. Throws Error naming the file and
/// the reason.
TemplateLayout WriteTemplatesPdf(const TemplateRequest &request, const QString &path);

inline constexpr int kMaxTemplatePages = 300;

} // namespace esintar
