/*
 * Lays out and prints full-size blade templates: section outlines, the blade's planform and, on
 * request, a carving table, on the A4 pages of a PDF. WriteTemplatesPdf checks the stations,
 * builds a Drawing for each section and one for the planform, lets Arrange turn them into
 * Placements page by page, and then paints. A Drawing has its own millimetres and a Placement says
 * where they fall on the page; MmPainter joins the two through its origin and converts to device
 * units. The layout is complete before the PDF writer exists, so a request refused for its
 * stations or page count has written nothing.
 */
#include "export/templates.h"

#include "files/files.h"

#include "airfoil/airfoil.h"
#include "geometry/carving.h"
#include "numbers/error.h"

#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QString>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numbers>

namespace esintar {

namespace {

// The A4 page and its parts, millimetres from the top left.
constexpr double kPageWidth = 210.0;
constexpr double kContentLeft = 12.0;
constexpr double kContentRight = 198.0;
constexpr double kContentTop = 25.0;
constexpr double kContentBottom = 262.0;
// The content area is 186 mm by 237 mm. Less the 15 mm overlap, the parts of a tiled drawing
// advance by 171 mm across and 222 mm down.
constexpr double kContentWidth = kContentRight - kContentLeft;
constexpr double kContentHeight = kContentBottom - kContentTop;
constexpr double kOverlap = 15.0; ///< shared by neighbouring parts of a tiled drawing
constexpr double kGap = 5.0;      ///< between drawings on one page
// The bar runs from x = 12 to x = 112 mm and lies below kContentBottom, clear of the area in which
// Arrange places drawings.
const QRectF kScaleBar(12.0, 270.0, 100.0, 2.5);

const QColor kInk(0, 0, 0);
const QColor kPlaneColor(0, 0, 255);

/// Draws in millimetres: a drawing's own coordinates shifted by an origin,
/// on a device of a known resolution.
class MmPainter {
public:
  // Keeps a reference, so the QPainter must outlive this object. At 1200 dots per inch
  // `unitsPerMm` is 1200 / 25.4, about 47.24.
  MmPainter(QPainter &painter, double unitsPerMm) : m_painter(painter), m_k(unitsPerMm) {}

  // The origin holds until the next call, so code that draws in page millimetres must first set it
  // back to (0, 0).
  void SetOrigin(QPointF origin) { m_origin = origin; }
  // With the origin at (12, 25), the point (10, 5) lands at (22, 30) mm on the page and is then
  // scaled to device units.
  QPointF At(QPointF mm) const { return (m_origin + mm) * m_k; }

  void Line(QPointF a, QPointF b, double width, const QColor &color,
            Qt::PenStyle style = Qt::SolidLine) {
    m_painter.setPen(Pen(width, color, style));
    m_painter.drawLine(At(a), At(b));
  }
  void Polyline(const std::vector<QPointF> &points, double width, const QColor &color) {
    QPainterPath path;
    for (std::size_t i = 0; i < points.size(); ++i) {
      if (i == 0)
        path.moveTo(At(points[i]));
      else
        path.lineTo(At(points[i]));
    }
    // Round caps cover the point where a closed outline ends on its own start, since the path is
    // not closed as a subpath.
    m_painter.setPen(Pen(width, color, Qt::SolidLine, Qt::RoundCap));
    m_painter.setBrush(Qt::NoBrush);
    m_painter.drawPath(path);
  }
  // Filled without a pen, so no line width is added to the measured size.
  void Fill(const QRectF &mm, const QColor &color) {
    m_painter.fillRect(QRectF(At(mm.topLeft()), At(mm.bottomRight())), color);
  }
  void Circle(QPointF centre, double radius, double width, const QColor &color) {
    m_painter.setPen(Pen(width, color));
    m_painter.setBrush(Qt::NoBrush);
    m_painter.drawEllipse(At(centre), radius * m_k, radius * m_k);
  }
  /// Text with its baseline's left end at `mm` (right end when `right`).
  void Text(QPointF mm, const QString &text, double points, bool bold = false, bool right = false,
            const QColor &color = kInk) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(points);
    font.setBold(bold);
    m_painter.setFont(font);
    m_painter.setPen(color);
    // The text's width is in device units, so it is taken off after the conversion. The font must
    // already be set, because the metrics are those of the painter's current font.
    QPointF at = At(mm);
    if (right)
      at.rx() -= m_painter.fontMetrics().horizontalAdvance(text);
    m_painter.drawText(at, text);
  }
  // Takes page millimetres and ignores the origin, unlike the drawing calls above. The clip stays
  // in force until NoClip.
  void Clip(const QRectF &pageMm) {
    m_painter.setClipRect(QRectF(pageMm.topLeft() * m_k, pageMm.bottomRight() * m_k));
  }
  void NoClip() { m_painter.setClipping(false); }

private:
  // The width is scaled like the coordinates, so line widths are given in millimetres too. Flat
  // caps by default make a line end exactly at its end points, which matters for ticks and for the
  // chord line.
  QPen Pen(double width, const QColor &color, Qt::PenStyle style = Qt::SolidLine,
           Qt::PenCapStyle cap = Qt::FlatCap) const {
    QPen pen(color, width * m_k, style, cap, Qt::RoundJoin);
    return pen;
  }

  QPainter &m_painter;
  double m_k;
  QPointF m_origin;
};

/// Something drawn in its own millimetres within Bounds.
struct Drawing {
  // Arrange relies on this rectangle alone to choose between one page and tiling, so whatever
  // Paint draws should lie within it.
  QRectF Bounds;
  /// Paints the drawing; `visible` is the part that shows (drawing mm), so
  /// that a drawing spread over many pages need not paint all of it on each.
  std::function<void(MmPainter &, const QRectF &visible)> Paint;
  QString Caption; ///< on each page of a tiled drawing
  // Arrange and WriteTemplatesPdf both recognise the planform by the 0 here, so a section must
  // carry its real station number.
  int Station = 0; ///< a section's station, 0 for the planform
  QPointF LeadingEdge, TrailingEdge;
};

/// A drawing, or one part of it, on a page.
struct Placement {
  // An index into the vector given to Arrange, so that vector must stay unchanged until the pages
  // are painted.
  std::size_t DrawingIndex = 0;
  QPointF Origin; ///< page millimetres of the drawing's (0, 0)
  bool Tiled = false;
  // Part, Row and Column count from 1 when the drawing is tiled, and Part runs along each row
  // first. An untiled drawing keeps these defaults.
  int Part = 0, Parts = 1, Row = 0, Column = 0;
  std::vector<QPointF> Marks; ///< alignment marks, drawing millimetres
};

// QString::number writes a point whatever the locale, so the separator is replaced afterwards:
// 12.34 with one decimal and ',' gives "12,3".
QString Fixed(double value, int decimals, char separator) {
  QString text = QString::number(value, 'f', decimals);
  if (separator != '.')
    text.replace(QLatin1Char('.'), QLatin1Char(separator));
  return text;
}

QString ModelCaption(AirfoilModel model) {
  const std::string_view name = esintar::ModelName(model);
  if (name.empty())
    return QStringLiteral("kanat modeli seçilmemiş");
  return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

// Builds one section with its leading edge at (0, 0) and its chord along x. The outline is in
// fractions of the chord and page y grows downwards, so at a 200 mm chord the point (0.3, 0.06)
// becomes (60, -12). The caller must have checked `k`, which indexes the design arrays directly.
Drawing SectionDrawing(const TemplateRequest &request, const std::vector<AirfoilPoint> &outline,
                       int k) {
  const std::size_t at = static_cast<std::size_t>(k);
  const double chord = std::fabs(request.Design.Chord[at]) * 1000.0; // mm
  const double twist = request.Design.Twist[at];                     // degrees
  // The twist is measured from the wind and the template shows the angle from the rotor plane,
  // hence the complement: a twist of 80° gives 10°.
  const double beta = 90.0 - twist; // chord against the rotor plane, degrees
  const double b = beta * std::numbers::pi / 180.0;
  const char sep = request.DecimalSeparator;

  std::vector<QPointF> shape;
  for (const AirfoilPoint &p : outline)
    shape.emplace_back(p.X * chord, -p.Y * chord);
  const QPointF pivot(chord / 2, 0);
  const QPointF plane(std::cos(b), std::sin(b)); // along the rotor plane, page y down
  // Perpendicular to `plane`. At a beta of 10° the plane runs along (0.985, 0.174) and the wind
  // along (0.174, -0.985), which is nearly straight up the page.
  const QPointF wind(std::sin(b), -std::cos(b)); // the way the wind blows
  // The plane line reaches 12 mm past half a chord on either side of mid-chord.
  const double half = chord / 2 + 12.0;
  const QPointF planeStart = pivot - half * plane;
  const QPointF planeEnd = pivot + half * plane;
  // The arrow starts 14 mm upwind of the plane line and is 10 mm long, so its head stops 4 mm
  // short of that line.
  const QPointF windTail = planeStart - 14.0 * wind;
  const QPointF windHead = windTail + 10.0 * wind;

  // The extent starts from the chord, the plane line and the arrow, with fixed allowances above
  // and below for the edge ticks and labels. The outline's points can then only widen it, so an
  // empty outline still gives a usable rectangle.
  double left = std::min({0.0, planeStart.x(), planeEnd.x(), windTail.x(), windHead.x()});
  double right = std::max({chord, planeStart.x(), planeEnd.x(), windTail.x(), windHead.x()});
  double top = std::min({-4.0, planeStart.y(), planeEnd.y(), windTail.y(), windHead.y()});
  double bottom = std::max({8.0, planeStart.y(), planeEnd.y(), windTail.y(), windHead.y()});
  for (const QPointF &p : shape) {
    left = std::min(left, p.x());
    right = std::max(right, p.x());
    top = std::min(top, p.y());
    bottom = std::max(bottom, p.y());
  }
  const double labelHeight = 11.0;
  Drawing drawing;
  // Adds 14 mm above for the title lines and 3 mm below. The width is at least 150 mm, so that a
  // narrow chord still leaves room for the title.
  drawing.Bounds = QRectF(left - 6, top - labelHeight - 3, std::max(right - left + 16, 150.0),
                          bottom - top + labelHeight + 6);
  drawing.Station = k;
  drawing.LeadingEdge = QPointF(0, 0);
  drawing.TrailingEdge = QPointF(chord, 0);
  drawing.Caption = QStringLiteral("İstasyon %1 kesiti").arg(k);

  const QString title = QStringLiteral("İstasyon %1: r = %2 mm, kiriş = %3 mm, burulma = %4°")
                            .arg(k)
                            .arg(Fixed(request.Design.StationRadius[at] * 1000.0, 1, sep))
                            .arg(Fixed(request.Design.Chord[at] * 1000.0, 1, sep))
                            .arg(Fixed(twist, 1, sep));
  const QString note =
      QStringLiteral("burulma rüzgâr yönünden ölçülür; kiriş ile dönüş düzlemi arası %1° (%2)")
          .arg(Fixed(beta, 1, sep), ModelCaption(request.Model));
  const double labelTop = drawing.Bounds.top() + 4.5;
  const double labelLeft = drawing.Bounds.left() + 1;
  const bool tooSmall = chord < 0.5;
  // Captures by copy, because the drawing is painted after this function has returned and its
  // locals are gone.
  drawing.Paint = [=](MmPainter &p, const QRectF &) {
    p.Text(QPointF(labelLeft, labelTop), title, 9, true);
    p.Text(QPointF(labelLeft, labelTop + 4.5), note, 7);
    // Below half a millimetre of chord there is nothing to cut out, so the page carries the title
    // and this note without an outline.
    if (tooSmall) {
      p.Text(QPointF(labelLeft, labelTop + 9), QStringLiteral("kiriş çok küçük: kalıp çizilmedi"),
             7);
      return;
    }
    // The rotor plane at the blade angle through half the chord, and the wind.
    p.Line(planeStart, planeEnd, 0.25, kPlaneColor, Qt::DashLine);
    p.Text(planeEnd + QPointF(1.0, 1.0), QStringLiteral("dönüş düzlemi"), 6, false, false,
           kPlaneColor);
    p.Line(windTail, windHead, 0.3, kPlaneColor);
    // `side` is `wind` turned by a right angle; the two barbs go back 2.5 mm from the head and 1.2
    // mm to either side.
    const QPointF side(-wind.y(), wind.x());
    p.Line(windHead, windHead - 2.5 * wind + 1.2 * side, 0.3, kPlaneColor);
    p.Line(windHead, windHead - 2.5 * wind - 1.2 * side, 0.3, kPlaneColor);
    p.Text(windTail + QPointF(-9.0, 3.5), QStringLiteral("rüzgâr"), 6, false, false, kPlaneColor);
    // The outline, the chord line and the marks at the edges.
    if (!shape.empty())
      p.Polyline(shape, 0.3, kInk);
    p.Line(QPointF(0, 0), QPointF(chord, 0), 0.25, kInk);
    p.Line(QPointF(0, -3), QPointF(0, 3), 0.25, kInk);
    p.Line(QPointF(chord, -3), QPointF(chord, 3), 0.25, kInk);
    p.Text(QPointF(0, 6.5), QStringLiteral("hücum kenarı"), 6);
    // One line lower, so that the two labels of a narrow chord do not overlap.
    p.Text(QPointF(chord, 9.5), QStringLiteral("firar kenarı"), 6, false, true);
  };
  return drawing;
}

// Draws the blade with chord along x and radius down the page, both in millimetres from the
// rotation axis at (0, 0). The straight edge is x = 0, so an outline point's x is the chord at
// that radius.
Drawing PlanformDrawing(const TemplateRequest &request, const std::vector<int> &stations) {
  const BladeDesign &design = request.Design;
  const char sep = request.DecimalSeparator;
  std::vector<QPointF> outline;
  double widest = 0.0;
  // `narrowest` and `hub` start at 0, so the bounds take in the straight edge and the rotation
  // axis even when the first station lies further out.
  double narrowest = 0.0;
  double tip = 0.0;
  double hub = 0.0;
  for (std::size_t k = 1; k <= kStations; ++k) {
    const QPointF p(design.Chord[k] * 1000.0, design.StationRadius[k] * 1000.0);
    outline.push_back(p);
    widest = std::max(widest, p.x());
    narrowest = std::min(narrowest, p.x());
    tip = std::max(tip, p.y());
    hub = std::min(hub, p.y());
  }
  // Runs from the straight edge at the first station through every station and back along the
  // straight edge at the last one. Repeating the first point closes the shape, since Polyline does
  // not.
  std::vector<QPointF> closed = {QPointF(0, outline.front().y())};
  closed.insert(closed.end(), outline.begin(), outline.end());
  closed.emplace_back(0, outline.back().y());
  closed.emplace_back(0, outline.front().y());

  Drawing drawing;
  // Room for the ruler's numbers on the left and the stations' labels on the right.
  drawing.Bounds = QRectF(narrowest - 16, hub - 12, widest - narrowest + 16 + 48, tip - hub + 18);
  drawing.Caption = QStringLiteral("Kanat planı");
  const QString axisText = QStringLiteral("dönme ekseni (r = 0)");
  drawing.Paint = [=](MmPainter &p, const QRectF &visible) {
    // A ruler along the straight edge: a tick every 10 mm of radius, those
    // on this page (and one more each way for the labels).
    const double from = std::max(0.0, std::floor(visible.top() / 10.0) * 10.0 - 10.0);
    // For the second part down a long blade, visible.top() is 222 - 12 = 210 and its bottom is
    // 447, so the ticks run from 200 to 450. The tip also ends the ruler.
    const double to = std::min(std::floor(tip), visible.bottom() + 10.0);
    for (int mm = static_cast<int>(from); mm <= static_cast<int>(to); mm += 10) {
      // Ticks are 6 mm long at whole hundreds, 4.5 mm at the fifties between them and 3 mm
      // elsewhere; only the hundreds are numbered.
      const double length = mm % 100 == 0 ? 6.0 : (mm % 50 == 0 ? 4.5 : 3.0);
      p.Line(QPointF(-length, mm), QPointF(0, mm), 0.2, kInk);
      if (mm % 100 == 0 && mm > 0)
        p.Text(QPointF(-7.0, mm + 1.2), QString::number(mm), 6, false, true);
    }
    p.Line(QPointF(-6, 0), QPointF(6, 0), 0.3, kInk);
    p.Line(QPointF(0, -6), QPointF(0, 6), 0.3, kInk);
    p.Text(QPointF(8, 1.5), axisText, 7);
    p.Polyline(closed, 0.3, kInk);
    for (const int k : stations) {
      // `outline` starts with station 1 at index 0, hence k - 1.
      const QPointF end = outline[static_cast<std::size_t>(k - 1)];
      p.Line(QPointF(0, end.y()), end, 0.2, kPlaneColor, Qt::DashLine);
      p.Text(QPointF(std::max(end.x(), 0.0) + 3, end.y() + 1.2),
             QStringLiteral("%1: r = %2 mm, kiriş = %3 mm")
                 .arg(k)
                 .arg(Fixed(end.y(), 1, sep))
                 .arg(Fixed(end.x(), 1, sep)),
             6);
    }
  };
  return drawing;
}

[[noreturn]] void TooManyPages() {
  throw Error("Kalıplar " + std::to_string(kMaxTemplatePages) +
              " sayfadan fazlasını tutar; kanat bu kadar büyükken kalıp yazdırılamaz");
}

/// Places the drawings on pages: small ones one under another, larger ones
/// in parts of a page each with overlaps. The planform starts a page. Every
/// page is counted here, before anything is drawn, and more than
/// kMaxTemplatePages are refused.
std::vector<std::vector<Placement>> Arrange(const std::vector<Drawing> &drawings) {
  std::vector<std::vector<Placement>> pages;
  double cursor = kContentBottom; // no page open yet
  for (std::size_t i = 0; i < drawings.size(); ++i) {
    const QRectF b = drawings[i].Bounds;
    const bool planform = drawings[i].Station == 0;
    // A drawing that fits goes below the previous one. With bounds 40 mm high, the tops fall at
    // 25, 70, 115, 160 and 205 mm; the sixth would end at 290, past 262, and opens a new page.
    if (b.width() <= kContentWidth && b.height() <= kContentHeight) {
      if (planform || cursor + b.height() > kContentBottom) {
        if (pages.size() + 1 > static_cast<std::size_t>(kMaxTemplatePages))
          TooManyPages();
        pages.emplace_back();
        cursor = kContentTop;
      }
      Placement placed;
      placed.DrawingIndex = i;
      // Puts the top left corner of the bounds at the content's left edge and the cursor, wherever
      // the drawing's own (0, 0) lies.
      placed.Origin = QPointF(kContentLeft - b.left(), cursor - b.top());
      pages.back().push_back(placed);
      cursor += b.height() + kGap;
      continue;
    }
    // The first part covers a full page area and each further one adds a step of page area less
    // overlap. A planform 1018 mm high needs ceil((1018 - 15) / 222) = 5 rows.
    const double columns =
        std::max(1.0, std::ceil((b.width() - kOverlap) / (kContentWidth - kOverlap)));
    const double rows =
        std::max(1.0, std::ceil((b.height() - kOverlap) / (kContentHeight - kOverlap)));
    // Compared as doubles, before the casts to int below, so an enormous blade is refused here and
    // not after an overflowing conversion.
    if (columns * rows + static_cast<double>(pages.size()) > kMaxTemplatePages)
      TooManyPages();
    std::vector<QPointF> marks;
    const double stepX = kContentWidth - kOverlap;
    const double stepY = kContentHeight - kOverlap;
    for (int r = 1; r < static_cast<int>(rows); ++r)
      for (int c = 0; c < static_cast<int>(columns); ++c) {
        // The middle of the strip that rows r - 1 and r share, 7.5 mm from the edge of either
        // part. The same mark therefore shows on both sheets and can be laid over itself.
        const double y = b.top() + r * stepY + kOverlap / 2;
        marks.emplace_back(b.left() + c * stepX + 20, y);
        marks.emplace_back(b.left() + c * stepX + kContentWidth - 20, y);
      }
    for (int c = 1; c < static_cast<int>(columns); ++c)
      for (int r = 0; r < static_cast<int>(rows); ++r) {
        // The same for the strip shared by columns c - 1 and c, with marks 20 mm from the top and
        // bottom of each part.
        const double x = b.left() + c * stepX + kOverlap / 2;
        marks.emplace_back(x, b.top() + r * stepY + 20);
        marks.emplace_back(x, b.top() + r * stepY + kContentHeight - 20);
      }
    int part = 0;
    for (int r = 0; r < static_cast<int>(rows); ++r)
      for (int c = 0; c < static_cast<int>(columns); ++c) {
        Placement placed;
        placed.DrawingIndex = i;
        // Shifts the drawing so that this part's corner falls on the content's corner. One column
        // to the right moves the origin 171 mm to the left.
        placed.Origin =
            QPointF(kContentLeft - (b.left() + c * stepX), kContentTop - (b.top() + r * stepY));
        placed.Tiled = true;
        placed.Part = ++part;
        placed.Parts = static_cast<int>(rows * columns);
        placed.Row = r + 1;
        placed.Column = c + 1;
        placed.Marks = marks;
        pages.push_back({placed});
      }
    // Marks the page as full, so the next drawing does not land on a tiled part.
    cursor = kContentBottom;
  }
  return pages;
}

// Sets the origin back to the page corner, because the drawings of the previous page leave their
// own behind. The caller must already have started the page.
void PaintPageFrame(MmPainter &p, int page, int pages, const TemplateRequest &request) {
  p.SetOrigin(QPointF(0, 0));
  const char sep = request.DecimalSeparator;
  p.Text(QPointF(kContentLeft, 12), QStringLiteral("Esintar — tam boy kanat kalıpları"), 11, true);
  p.Text(QPointF(kContentRight, 12), QStringLiteral("sayfa %1 / %2").arg(page).arg(pages), 9, false,
         true);
  p.Text(QPointF(kContentLeft, 18.5),
         QStringLiteral("%100 ölçekte yazdırın, «sayfaya sığdır» kapalı (print at 100 %, no fit "
                        "to page); aşağıdaki çubuğu ölçün."),
         8);
  // The scale bar with a tick every 10 mm.
  p.Fill(kScaleBar, kInk);
  // Eleven ticks from 0 to 100 mm, taller at 0, 50 and 100.
  for (int mm = 0; mm <= 100; mm += 10)
    p.Line(QPointF(kScaleBar.left() + mm, kScaleBar.top() - (mm % 50 == 0 ? 3.0 : 2.0)),
           QPointF(kScaleBar.left() + mm, kScaleBar.top()), 0.2, kInk);
  p.Text(QPointF(kScaleBar.left() - 1, kScaleBar.top() - 3.5), QStringLiteral("0"), 7);
  p.Text(QPointF(kScaleBar.left() + 48.5, kScaleBar.top() - 3.5), QStringLiteral("50"), 7);
  p.Text(QPointF(kScaleBar.right() - 4, kScaleBar.top() - 3.5), QStringLiteral("100 mm"), 7);
  p.Text(QPointF(kScaleBar.right() + 5, kScaleBar.bottom()),
         QStringLiteral("Bu çubuk 100 mm ölçmeli (this bar must measure 100 mm)."), 7);
  const BladeDesign &d = request.Design;
  p.Text(QPointF(kContentLeft, 282),
         QStringLiteral("R = %1 m, uç hız oranı %2, %3 kanat, saldırı açısı %4°, %5")
             .arg(Fixed(d.Radius, 3, sep), Fixed(d.TipSpeedRatio, 2, sep))
             .arg(d.BladeCount)
             .arg(Fixed(d.DesignAlpha, 2, sep), ModelCaption(request.Model)),
         7);
}

void PaintMark(MmPainter &p, QPointF at) {
  p.Circle(at, 3.0, 0.2, kInk);
  p.Line(at - QPointF(5, 0), at + QPointF(5, 0), 0.2, kInk);
  p.Line(at - QPointF(0, 5), at + QPointF(0, 5), 0.2, kInk);
}

} // namespace

// Gives 1, 10, 20 and so on up to 100; station 1 is added separately because the step of ten would
// miss it.
std::vector<int> DefaultTemplateStations() {
  std::vector<int> stations = {1};
  for (int k = 10; k <= kStations; k += 10)
    stations.push_back(k);
  return stations;
}

// Reads numbers and ranges in the order written: "1, 10, 20-22" gives 1, 10, 20, 21, 22. Blanks,
// commas and semicolons all separate entries, alone or in runs. A range must be written without
// blanks, since "20 - 30" leaves a lone '-' where a number is expected and is refused.
std::vector<int> ParseStationList(std::string_view text) {
  // A long text is shown cut short, so that the message fits its box.
  std::string shown(text.substr(0, 40));
  if (text.size() > 40) {
    // text[shown.size()] is the first byte left out. While it is a UTF-8 continuation byte the cut
    // falls inside a character, so bytes are dropped until it falls between two.
    while (!shown.empty() && (static_cast<unsigned char>(text[shown.size()]) & 0xC0) == 0x80)
      shown.pop_back();
    shown += "…";
  }
  const auto fail = [&] {
    throw Error("'" + shown +
                "' bir istasyon listesi değil: 1 ile 100 arasında sayılar ve aralıklar yazın "
                "(örneğin 1, 10, 20-30)");
  };
  // Each station once: a list that names one again would draw it again, and
  // a list of a few ranges repeated would fill thousands of pages.
  std::array<bool, kStations + 1> named{};
  std::vector<int> stations;
  std::size_t i = 0;
  const auto number = [&]() {
    int value = 0;
    std::size_t digits = 0;
    // At most four digits are read, so `value` cannot overflow. A longer run is refused all the
    // same: "12345" stops at 1234, which is over the limit, and "00001" stops at 0.
    while (i < text.size() && text[i] >= '0' && text[i] <= '9' && digits < 4) {
      value = value * 10 + (text[i++] - '0');
      ++digits;
    }
    if (digits == 0 || value < 1 || value > kStations)
      fail();
    return value;
  };
  const auto blanks = [&] {
    while (i < text.size() && (text[i] == ' ' || text[i] == ',' || text[i] == ';'))
      ++i;
  };
  blanks();
  while (i < text.size()) {
    const int first = number();
    int last = first;
    if (i < text.size() && text[i] == '-') {
      ++i;
      last = number();
      if (last < first)
        fail();
    }
    for (int k = first; k <= last; ++k) {
      if (named[static_cast<std::size_t>(k)])
        throw Error("'" + shown + "' bir istasyon listesi değil: istasyon " + std::to_string(k) +
                    " iki kez yazılmış");
      named[static_cast<std::size_t>(k)] = true;
      stations.push_back(k);
    }
    // Refuses anything glued to an entry, such as "12a" or the second dash of "1-5-9".
    if (i < text.size() && text[i] != ' ' && text[i] != ',' && text[i] != ';')
      fail();
    blanks();
  }
  // Reached with an empty list when the text is empty or holds nothing but separators.
  if (stations.empty())
    fail();
  return stations;
}

// Returns outline points in fractions of the chord. The flat plate is a closed rectangle 2 % of
// the chord thick, an own design is passed through unchanged, and other models are read from the
// section lines. A model without such lines gives an empty outline, which SectionDrawing then
// leaves undrawn.
std::vector<AirfoilPoint> TemplateOutline(AirfoilModel model,
                                          const std::vector<AirfoilPoint> &ownOutline) {
  if (model == kFlatPlate)
    return {{0.0, 0.01}, {1.0, 0.01}, {1.0, -0.01}, {0.0, -0.01}, {0.0, 0.01}};
  if (model == kOwnDesign)
    return ownOutline;
  const SectionLines lines = SectionLinesOf(model);
  std::vector<AirfoilPoint> outline;
  if (lines.Count == 0)
    return outline;
  for (int line = lines.First - 1; line < lines.First + lines.Count; ++line) {
    const SectionRowTexts row = SplitSectionRow(SectionLine(line));
    const double x = Store(ParseSectionNumber(row.X));
    const double y = Store(ParseSectionNumber(row.Y));
    outline.push_back({x, y});
  }
  return outline;
}

/// The carving figures of the request's blade, or the reason it has none.
struct CarvingPageContents {
  // Meaningful only while Reason is empty; PaintCarvingPage tests Reason first.
  CarvingTable Table;
  QString Reason;
};

// Call it only when the request has a CarvingShape, which is dereferenced unchecked. `own` lives
// until CarvingOf has returned, as LoftBlade is given its address.
CarvingPageContents CarvingContents(const TemplateRequest &request) {
  CarvingPageContents contents;
  OwnAirfoil own;
  own.Coordinates = request.OwnOutline;
  try {
    contents.Table =
        CarvingOf(LoftBlade(request.Design, request.Model, &own, *request.CarvingShape));
  } catch (const Error &e) {
    // The templates are still printed; the page says why it has no table.
    contents.Reason = QString::fromStdString(e.Text());
  }
  return contents;
}

void PaintCarvingPage(MmPainter &p, const CarvingPageContents &contents, char separator) {
  p.SetOrigin(QPointF(0, 0));
  double y = kContentTop + 4;
  p.Text(QPointF(kContentLeft, y), QStringLiteral("Oyma tablosu (carving table)"), 11, true);
  y += 5;
  if (!contents.Reason.isEmpty()) {
    p.Text(QPointF(kContentLeft, y + 2),
           QStringLiteral("Oyma tablosu çıkarılamadı: ") + contents.Reason, 8);
    return;
  }
  const CarvingTable &table = contents.Table;
  p.Text(QPointF(kContentLeft, y),
         QStringLiteral("Tahta (plank): boy %1 mm, en %2 mm, kalınlık %3 mm. Kanadın arkası "
                        "(rüzgâr altı yüzü) tezgâhta; derinlikler tahtanın üst (rüzgâr üstü) "
                        "yüzünden.")
             .arg(Fixed(table.PlankLengthMm, 1, separator), Fixed(table.PlankWidthMm, 1, separator),
                  Fixed(table.PlankThicknessMm, 1, separator)),
         7);
  // The headings' baseline is now at 25 + 4 + 5 + 6 = 40 mm, which leaves 220 mm above
  // kContentBottom for the rows.
  y += 6;
  const double columns[] = {kContentLeft, 30, 52, 72, 92, 115, 158};
  const QString headings[] = {QStringLiteral("istasyon"),
                              QStringLiteral("yarıçap mm"),
                              QStringLiteral("veter mm"),
                              QStringLiteral("açı °"),
                              QStringLiteral("kalınlık mm"),
                              QStringLiteral("hücum k. derinliği mm"),
                              QStringLiteral("firar k. derinliği mm")};
  for (int c = 0; c < 7; ++c)
    p.Text(QPointF(columns[c], y), headings[c], 6.5, true);
  // Rows small enough for every station of a blade on one page.
  const double rowHeight = std::min(3.2, (kContentBottom - y - 2) /
                                             std::max(1.0, static_cast<double>(table.Rows.size())));
  // The text shrinks with the rows: 100 rows get 220 / 100 = 2.2 mm each and 4.84 points, while 60
  // rows keep the full 3.2 mm and 6.5 points.
  const double size = std::min(6.5, rowHeight * 2.2);
  for (const CarvingRow &row : table.Rows) {
    y += rowHeight;
    const QString cells[] = {QString::number(row.Station),
                             Fixed(row.RadiusMm, 1, separator),
                             Fixed(row.ChordMm, 1, separator),
                             Fixed(row.BladeAngleDegrees, 2, separator),
                             Fixed(row.ThicknessMm, 1, separator),
                             Fixed(row.LeadingEdgeDepthMm, 1, separator),
                             Fixed(row.TrailingEdgeDepthMm, 1, separator)};
    for (int c = 0; c < 7; ++c)
      p.Text(QPointF(columns[c], y), cells[c], size);
  }
}

// Throws Error for a station out of range or named twice, or for too many pages, before the device
// is touched. An empty station list stands for the default one.
TemplateLayout WriteTemplatesPdf(const TemplateRequest &request, QIODevice &device) {
  const std::vector<int> stations =
      request.Stations.empty() ? DefaultTemplateStations() : request.Stations;
  std::array<bool, kStations + 1> named{};
  for (const int k : stations) {
    // The range is checked first because k then indexes `named` and, later, the design arrays.
    if (k < 1 || k > kStations)
      throw Error("İstasyon " + std::to_string(k) + " 1 ile 100 arasında değil");
    if (named[static_cast<std::size_t>(k)])
      throw Error("İstasyon " + std::to_string(k) + " iki kez seçilmiş");
    named[static_cast<std::size_t>(k)] = true;
  }
  const std::vector<AirfoilPoint> outline = TemplateOutline(request.Model, request.OwnOutline);

  std::vector<Drawing> drawings;
  for (const int k : stations)
    drawings.push_back(SectionDrawing(request, outline, k));
  // Goes last, after the sections, and Arrange starts a new page for it.
  drawings.push_back(PlanformDrawing(request, stations));
  const std::vector<std::vector<Placement>> pages = Arrange(drawings);

  QPdfWriter writer(&device);
  writer.setTitle(QStringLiteral("Esintar kanat kalıpları"));
  writer.setCreator(QStringLiteral("Esintar"));
  // Zero margins put the painter's (0, 0) at the corner of the sheet, which the page millimetres
  // used throughout depend on.
  writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                   QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
  writer.setResolution(1200);
  // Declared after the writer and so destroyed before it, which ends the painting and completes
  // the PDF by the time this function has returned.
  QPainter painter(&writer);
  painter.setRenderHint(QPainter::Antialiasing);
  MmPainter p(painter, writer.resolution() / 25.4);

  TemplateLayout layout;
  // The carving page is added up front, so the "page n / total" line is right from the first page
  // on.
  layout.Pages = static_cast<int>(pages.size()) + (request.CarvingShape ? 1 : 0);
  layout.ScaleBar = kScaleBar;
  bool planformSeen = false;
  for (std::size_t page = 0; page < pages.size(); ++page) {
    // The writer opens with its first page already there; a new page at index 0 would leave a
    // blank sheet in front.
    if (page > 0)
      writer.newPage();
    PaintPageFrame(p, static_cast<int>(page) + 1, layout.Pages, request);
    for (const Placement &placed : pages[page]) {
      const Drawing &drawing = drawings[placed.DrawingIndex];
      if (drawing.Station == 0 && !planformSeen) {
        planformSeen = true;
        layout.PlanformFirstPage = static_cast<int>(page);
      }
      if (drawing.Station == 0)
        ++layout.PlanformPages;
      if (placed.Tiled) {
        // The caption line stands at 23 mm, above the content area, so it is drawn before the clip
        // is set and in page millimetres.
        p.SetOrigin(QPointF(0, 0));
        p.Text(QPointF(kContentLeft, 23),
               QStringLiteral("%1, parça %2 / %3 (satır %4, sütun %5): kenarlar %6 mm üst üste "
                              "biner, ⊕ işaretlerini komşu parçalarınkilerle çakıştırın.")
                   .arg(drawing.Caption)
                   .arg(placed.Part)
                   .arg(placed.Parts)
                   .arg(placed.Row)
                   .arg(placed.Column)
                   .arg(static_cast<int>(kOverlap)),
               7);
        p.Clip(QRectF(kContentLeft, kContentTop, kContentWidth, kContentHeight));
      }
      p.SetOrigin(placed.Origin);
      // The content area expressed in the drawing's own millimetres. For an origin of (28, -185)
      // it starts at (12 - 28, 25 + 185) = (-16, 210).
      const QRectF visible = placed.Tiled
                                 ? QRectF(QPointF(kContentLeft, kContentTop) - placed.Origin,
                                          QSizeF(kContentWidth, kContentHeight))
                                 : drawing.Bounds;
      drawing.Paint(p, visible);
      // Only the marks of this part's edges, not the whole drawing's.
      const QRectF nearby = visible.adjusted(-6, -6, 6, 6);
      // A mark reaches 5 mm from its centre, so the 6 mm margin also takes in marks centred just
      // outside the part; the clip cuts off what falls beyond.
      for (const QPointF &mark : placed.Marks)
        if (nearby.contains(mark))
          PaintMark(p, mark);
      // Without this the next page's header and scale bar would be clipped away.
      p.NoClip();
      // A tiled section is reported once, with its first part. The edges are in millimetres on
      // that page, so the trailing edge of a very long chord can lie beyond the sheet.
      if (drawing.Station != 0 && (!placed.Tiled || placed.Part == 1))
        layout.Sections.push_back({drawing.Station, static_cast<int>(page),
                                   placed.Origin + drawing.LeadingEdge,
                                   placed.Origin + drawing.TrailingEdge, placed.Parts});
    }
  }
  if (request.CarvingShape) {
    // The index of the last page, counted from zero, while the page number printed on it is
    // layout.Pages.
    layout.CarvingPage = layout.Pages - 1;
    writer.newPage();
    PaintPageFrame(p, layout.Pages, layout.Pages, request);
    PaintCarvingPage(p, CarvingContents(request), request.DecimalSeparator);
  }
  return layout;
}

// Runs the device version inside the atomic writer and keeps its layout through the captured
// variable. An Error for a bad station or too many pages is thrown from within the callback.
TemplateLayout WriteTemplatesPdf(const TemplateRequest &request, const QString &path) {
  TemplateLayout layout;
  WriteFileAtomically(
      path,
      [&](QIODevice &file) -> std::optional<QString> {
        layout = WriteTemplatesPdf(request, file);
        // An empty result means that the callback has no failure to report.
        return std::nullopt;
      },
      [&](const QString &reason) { return FileNotWrittenText(path, reason); });
  return layout;
}

} // namespace esintar
