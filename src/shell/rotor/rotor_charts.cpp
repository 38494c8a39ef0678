#include "shell/rotor/rotor_charts.h"

#include "numbers/numbers.h"

#include <QFontMetricsF>
#include <QHelpEvent>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLocale>
#include <QMouseEvent>
#include <QTextDocument>
#include <QToolTip>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace esintar {

namespace {

// What an axis was asked to show, kept on it so that its ticks can be laid
// out again for the chart's size.
constexpr const char *kLow = "esintarLow";
constexpr const char *kHigh = "esintarHigh";
constexpr const char *kWiden = "esintarWiden";
constexpr const char *kPartner = "esintarPartner";
constexpr const char *kPartnerLow = "esintarPartnerLow";
constexpr const char *kPartnerHigh = "esintarPartnerHigh";
constexpr const char *kFitted = "esintarFitted";
constexpr const char *kHoverX = "esintarHoverX";
constexpr const char *kHoverY = "esintarHoverY";
constexpr const char *kChart = "esintarChart";

/// The chart an axis was added to (an axis does not say it itself).
QChart *ChartOf(const QValueAxis *axis) {
  return qobject_cast<QChart *>(axis->property(kChart).value<QObject *>());
}

/// Intervals an axis takes when its chart is not laid out yet.
constexpr int kDefaultIntervals = 5;

QString Text(double value, int digits) {
  return QString::fromStdString(FormatGeneral(value, 1, digits));
}

/// How many intervals an axis has room for: a label and a gap each.
int IntervalsOf(const QValueAxis *axis) {
  const QChart *chart = ChartOf(axis);
  if (chart == nullptr || chart->plotArea().isEmpty())
    return kDefaultIntervals;
  const QFontMetricsF metrics(axis->labelsFont());
  const bool vertical = axis->orientation() == Qt::Vertical;
  const double length = vertical ? chart->plotArea().height() : chart->plotArea().width();
  const double room = vertical ? 1.8 * metrics.height() : metrics.horizontalAdvance("-0000,0") + 8;
  return std::clamp(static_cast<int>(length / room), 2, 10);
}

/// Intervals of `step` that [low, high] covers when its ends move out to ticks.
long long WidenedIntervals(double low, double high, double step) {
  return static_cast<long long>(std::ceil(high / step - 1e-9) - std::floor(low / step + 1e-9));
}

/// The smallest of 1, 2, 5 × 10^k that lays [low, high] out in at most `most` intervals.
double StepFor(double low, double high, int most, bool widen) {
  const double raw = (high - low) / most;
  double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
  for (int tries = 0; tries < 40; ++tries) {
    for (double f : {1.0, 2.0, 5.0}) {
      const double step = f * magnitude;
      if (step < raw * (1 - 1e-9))
        continue;
      if (!widen || WidenedIntervals(low, high, step) <= most)
        return step;
    }
    magnitude *= 10;
  }
  return high - low;
}

void SetLabelFormat(QValueAxis *axis, double step) {
  const int decimals = std::max(0, static_cast<int>(-std::floor(std::log10(step) + 1e-9)));
  axis->setLabelFormat(QStringLiteral("%.%1f").arg(decimals));
}

/// Ticks on the multiples of `step` over [low, high]. A few fixed ticks
/// while range and interval change: with dynamic ticks, a wide new range under
/// the old narrow interval (or the reverse) would lay out millions of tick
/// items before the second setting arrives. The ticks are counted from 0, so
/// that 0 reads "0" and not the sum of steps that missed it by a bit.
void SetTicks(QValueAxis *axis, double low, double high, double step) {
  axis->setTickType(QValueAxis::TicksFixed);
  axis->setRange(low, high);
  axis->setTickAnchor(0.0);
  axis->setTickInterval(step);
  axis->setTickType(QValueAxis::TicksDynamic);
  SetLabelFormat(axis, step);
}

void Lay(QValueAxis *axis);

void FitOnResize(QValueAxis *axis) {
  QChart *chart = ChartOf(axis);
  if (chart == nullptr || chart->property(kFitted).toBool())
    return;
  chart->setProperty(kFitted, true);
  QObject::connect(chart, &QChart::plotAreaChanged, chart, [chart] {
    for (QAbstractAxis *a : chart->axes())
      if (auto *value = qobject_cast<QValueAxis *>(a); value && value->property(kLow).isValid())
        Lay(value);
  });
}

void LayShared(QValueAxis *left, std::pair<double, double> l, QValueAxis *right,
               std::pair<double, double> r) {
  const int most = IntervalsOf(left);
  double leftStep = 1, rightStep = 1;
  long long below = 0, above = 0;
  for (int m = most; m >= 1; --m) {
    leftStep = StepFor(l.first, l.second, m, true);
    rightStep = StepFor(r.first, r.second, m, true);
    below = static_cast<long long>(
        std::max(std::ceil(-l.first / leftStep - 1e-9), std::ceil(-r.first / rightStep - 1e-9)));
    above = static_cast<long long>(
        std::max(std::ceil(l.second / leftStep - 1e-9), std::ceil(r.second / rightStep - 1e-9)));
    if (below + above <= most)
      break;
  }
  below = std::max(0LL, below);
  above = std::max(1LL, above);
  const auto down = static_cast<double>(below), up = static_cast<double>(above);
  SetTicks(left, -down * leftStep, up * leftStep, leftStep);
  SetTicks(right, -down * rightStep, up * rightStep, rightStep);
}

void Lay(QValueAxis *axis) {
  double low = axis->property(kLow).toDouble();
  double high = axis->property(kHigh).toDouble();
  if (auto *partner = qobject_cast<QValueAxis *>(axis->property(kPartner).value<QObject *>())) {
    if (axis->alignment() == Qt::AlignLeft)
      LayShared(axis, {low, high}, partner,
                {axis->property(kPartnerLow).toDouble(), axis->property(kPartnerHigh).toDouble()});
    return;
  }
  const bool widen = axis->property(kWiden).toBool();
  const double step = StepFor(low, high, IntervalsOf(axis), widen);
  if (widen) {
    low = std::floor(low / step + 1e-9) * step;
    high = std::ceil(high / step - 1e-9) * step;
  }
  SetTicks(axis, low, high, step);
}

/// The distance in pixels from a point to the segment from a to b.
double DistanceToSegment(QPointF p, QPointF a, QPointF b) {
  const QPointF d = b - a;
  const double length = QPointF::dotProduct(d, d);
  const double t = length > 0 ? std::clamp(QPointF::dotProduct(p - a, d) / length, 0.0, 1.0) : 0.0;
  const QPointF nearest = a + t * d;
  return std::hypot(p.x() - nearest.x(), p.y() - nearest.y());
}

} // namespace

QString RotorChartView::ToolTipOf(const QString &text) {
  // A tooltip guesses rich text from its first line, which holds a name the
  // user typed: such a text is shown as the plain text it is.
  return Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text, Qt::WhiteSpacePre) : text;
}

RotorChartView::RotorChartView(QChart *chart, QWidget *parent) : QChartView(chart, parent) {
  setRenderHint(QPainter::Antialiasing);
  setMouseTracking(true);
  viewport()->setMouseTracking(true);
}

void RotorChartView::SetHoverNames(QLineSeries *series, const QString &xName,
                                   const QString &yName) {
  series->setProperty(kHoverX, xName);
  series->setProperty(kHoverY, yName);
  // Qt's own hover, within the pen's width, says the same.
  QObject::connect(series, &QLineSeries::hovered, series, [series](QPointF p, bool on) {
    if (on && series->count() > 0)
      QToolTip::showText(QCursor::pos(), ToolTipOf(HoverText(series, p)));
    else
      QToolTip::hideText();
  });
}

QString RotorChartView::HoverText(const QLineSeries *series, QPointF value) {
  const QVariant plain = series->property(kPlainName);
  const QString name = plain.isValid() ? plain.toString() : series->name();
  if (series->count() == 0)
    return name;
  // The values of the curve's point nearest the cursor.
  QPointF nearest = series->at(0);
  for (const QPointF &p : series->points())
    if (std::fabs(p.x() - value.x()) < std::fabs(nearest.x() - value.x()))
      nearest = p;
  return QStringLiteral("%1\n%2 = %3, %4 = %5")
      .arg(name, series->property(kHoverX).toString(), Text(nearest.x(), 4),
           series->property(kHoverY).toString(), Text(nearest.y(), 4));
}

void RotorChartView::mousePressEvent(QMouseEvent *event) {
  if (event->button() == Qt::LeftButton && chart() && !chart()->series().isEmpty()) {
    const QPointF value = chart()->mapToValue(event->position(), chart()->series().constFirst());
    emit Clicked(value);
  }
  QChartView::mousePressEvent(event);
}

std::optional<QString> RotorChartView::NearestCurveText(QPoint viewportPosition) const {
  if (!chart())
    return std::nullopt;
  // The curve nearest the cursor, within reach: Qt's own hover answers only
  // on the pen itself, two pixels wide.
  const QPointF at = mapToScene(viewportPosition);
  const QLineSeries *best = nullptr;
  double bestDistance = kHoverReach;
  for (QAbstractSeries *s : chart()->series()) {
    auto *series = qobject_cast<QLineSeries *>(s);
    if (series == nullptr || !series->isVisible() || series->count() == 0 ||
        !series->property(kHoverX).isValid())
      continue;
    const QList<QPointF> points = series->points();
    QPointF previous = chart()->mapToPosition(points.front(), series);
    for (const QPointF &p : points) {
      const QPointF position = chart()->mapToPosition(p, series);
      const double distance = DistanceToSegment(at, previous, position);
      if (distance <= bestDistance) {
        bestDistance = distance;
        best = series;
      }
      previous = position;
    }
  }
  if (best == nullptr)
    return std::nullopt;
  return ToolTipOf(HoverText(best, chart()->mapToValue(at, const_cast<QLineSeries *>(best))));
}

void RotorChartView::mouseMoveEvent(QMouseEvent *event) {
  QChartView::mouseMoveEvent(event);
  if (const auto text = NearestCurveText(event->position().toPoint()))
    QToolTip::showText(event->globalPosition().toPoint(), *text, this);
  else
    QToolTip::hideText();
}

bool RotorChartView::viewportEvent(QEvent *event) {
  // The pointer at rest near a curve keeps the curve's values: the view's
  // own tooltip, which says what the chart is, is for the rest of it.
  if (event->type() == QEvent::ToolTip) {
    const auto *help = static_cast<QHelpEvent *>(event);
    if (const auto text = NearestCurveText(help->pos())) {
      QToolTip::showText(help->globalPos(), *text, this);
      return true;
    }
  }
  return QChartView::viewportEvent(event);
}

QLocale ChartLocale() {
  QLocale locale =
      DecimalSeparator() == ',' ? QLocale(QLocale::Turkish, QLocale::Turkey) : QLocale::c();
  locale.setNumberOptions(QLocale::OmitGroupSeparator);
  return locale;
}

void AddAxis(QChart *chart, QValueAxis *axis, Qt::Alignment alignment) {
  chart->addAxis(axis, alignment);
  axis->setProperty(kChart, QVariant::fromValue<QObject *>(chart));
}

ChartParts MakeChart(const QString &title, const QString &xTitle, const QString &yTitle) {
  auto *chart = new QChart;
  chart->setLocalizeNumbers(true);
  chart->setLocale(ChartLocale());
  chart->setTitle(title);
  chart->legend()->setAlignment(Qt::AlignBottom);
  chart->setMargins(QMargins(4, 4, 4, 4));
  auto *x = new QValueAxis;
  x->setTitleText(xTitle);
  auto *y = new QValueAxis;
  y->setTitleText(yTitle);
  AddAxis(chart, x, Qt::AlignBottom);
  AddAxis(chart, y, Qt::AlignLeft);
  return {chart, x, y};
}

QLineSeries *AddSeries(QChart *chart, QValueAxis *x, QValueAxis *y, const QString &name,
                       const QColor &color, Qt::PenStyle style, int width) {
  auto *series = new QLineSeries;
  series->setName(name);
  series->setPen(QPen(color, width, style));
  chart->addSeries(series);
  series->attachAxis(x);
  series->attachAxis(y);
  return series;
}

PartedCurve::PartedCurve(QChart *chart, const QString &name, const QPen &pen, const QString &xName,
                         const QString &yName)
    : m_chart(chart), m_name(name), m_pen(pen), m_xName(xName), m_yName(yName) {}

void PartedCurve::Clear() {
  for (QLineSeries *series : m_series) {
    m_chart->removeSeries(series);
    delete series;
  }
  m_series.clear();
}

void PartedCurve::Show(const QList<QPointF> &points, const QList<bool> &parts) {
  Clear();
  const qsizetype count = std::min(points.size(), parts.size());
  for (qsizetype i = 0; i < count;) {
    if (!parts[i]) {
      ++i;
      continue;
    }
    qsizetype end = i;
    while (end < count && parts[end])
      ++end;
    auto *series = new QLineSeries;
    series->setName(m_name);
    series->setPen(m_pen);
    for (qsizetype k = std::max<qsizetype>(0, i - 1); k < std::min(count, end + 1); ++k)
      series->append(points[k]);
    m_chart->addSeries(series);
    for (QAbstractAxis *axis : m_chart->axes())
      if (axis->alignment() == Qt::AlignBottom || axis->alignment() == Qt::AlignLeft)
        series->attachAxis(axis);
    RotorChartView::SetHoverNames(series, m_xName, m_yName);
    // One entry in the legend for all the stretches.
    if (!m_series.isEmpty())
      for (QLegendMarker *marker : m_chart->legend()->markers(series))
        marker->setVisible(false);
    m_series.append(series);
    i = end;
  }
}

std::pair<double, double> RangeOf(const QList<QPointF> &points, double least, double most,
                                  double floor, double ceiling) {
  double low = least, high = most;
  for (const QPointF &p : points) {
    low = std::min(low, p.y());
    high = std::max(high, p.y());
  }
  const double pad = 0.05 * (high - low);
  if (low < least)
    low -= pad;
  if (high > most)
    high += pad;
  return {std::max(floor, low), std::min(ceiling, high)};
}

void SetAxis(QValueAxis *axis, double low, double high, bool widen) {
  if (!(high > low))
    high = low + 1;
  axis->setProperty(kLow, low);
  axis->setProperty(kHigh, high);
  axis->setProperty(kWiden, widen);
  FitOnResize(axis);
  Lay(axis);
}

void SetAxesSharingZero(QValueAxis *left, std::pair<double, double> leftRange, QValueAxis *right,
                        std::pair<double, double> rightRange) {
  const auto hold = [](std::pair<double, double> r) {
    r.first = std::min(r.first, 0.0);
    r.second = std::max(r.second, 0.0);
    if (!(r.second > r.first))
      r.second = r.first + 1;
    return r;
  };
  leftRange = hold(leftRange);
  rightRange = hold(rightRange);
  left->setProperty(kLow, leftRange.first);
  left->setProperty(kHigh, leftRange.second);
  left->setProperty(kPartner, QVariant::fromValue<QObject *>(right));
  left->setProperty(kPartnerLow, rightRange.first);
  left->setProperty(kPartnerHigh, rightRange.second);
  FitOnResize(left);
  Lay(left);
}

} // namespace esintar
