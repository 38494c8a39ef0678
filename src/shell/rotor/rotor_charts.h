#pragma once
// The charts of the rotor analysis window: a chart view whose curves show
// their values near the cursor and that reports a click in the chart's
// values, and axes whose ticks fall on round values and fit the chart's size.

#include <QChartView>
#include <QList>
#include <QPointF>
#include <QString>

#include <optional>
#include <utility>

class QLineSeries;
class QValueAxis;

namespace esintar {

/// A chart view that reports a left click in the chart's values and shows,
/// near a curve that has hover names, the values of its nearest point.
class RotorChartView : public QChartView {
  Q_OBJECT

public:
  explicit RotorChartView(QChart *chart, QWidget *parent = nullptr);

  /// Gives `series` a tooltip: its name and its nearest point's values under
  /// these names.
  static void SetHoverNames(QLineSeries *series, const QString &xName, const QString &yName);
  /// The tooltip of a series near a point in the chart's values.
  static QString HoverText(const QLineSeries *series, QPointF value);
  /// The tooltip for a hover text: as it is, or as rich text that shows it
  /// as written where Qt would take it for rich text.
  static QString ToolTipOf(const QString &text);
  /// The property of a series holding its name as written, where its name
  /// (which the legend reads as rich text) is escaped.
  static constexpr const char *kPlainName = "esintarPlainName";
  /// The distance in pixels from a curve within which its tooltip shows.
  static constexpr double kHoverReach = 10.0;

signals:
  /// The clicked point in the values of the chart's first series' axes.
  void Clicked(QPointF value);

protected:
  void mousePressEvent(QMouseEvent *event) override;
  void mouseMoveEvent(QMouseEvent *event) override;
  bool viewportEvent(QEvent *event) override;

private:
  /// The tooltip of the curve within reach of a point of the viewport, if any.
  std::optional<QString> NearestCurveText(QPoint viewportPosition) const;
};

/// A curve drawn only over the stretches where it parts from another: one
/// series per stretch, each reaching one point beyond it on either side (where
/// the two meet), the first named in the legend.
class PartedCurve {
public:
  PartedCurve(QChart *chart, const QString &name, const QPen &pen, const QString &xName,
              const QString &yName);
  /// The curve `points` wherever `parts` holds; `parts` has a flag a point.
  void Show(const QList<QPointF> &points, const QList<bool> &parts);
  void Clear();
  /// The stretches shown, in order.
  const QList<QLineSeries *> &Stretches() const { return m_series; }

private:
  QChart *m_chart;
  QString m_name;
  QPen m_pen;
  QString m_xName, m_yName;
  QList<QLineSeries *> m_series;
};

struct ChartParts {
  QChart *Chart;
  QValueAxis *X;
  QValueAxis *Y;
};

/// A chart with its title, the axes' titles and numbers in the user's separator.
ChartParts MakeChart(const QString &title, const QString &xTitle, const QString &yTitle);
/// Adds an axis to a chart, whose size then sets how many ticks it has.
void AddAxis(QChart *chart, QValueAxis *axis, Qt::Alignment alignment);
QLineSeries *AddSeries(QChart *chart, QValueAxis *x, QValueAxis *y, const QString &name,
                       const QColor &color, Qt::PenStyle style = Qt::SolidLine, int width = 2);
/// A locale whose decimal point is the program's separator, for axis labels.
QLocale ChartLocale();

/// A range that holds [least, most] and the values; where the values go
/// beyond it, a little more, but never beyond [floor, ceiling].
std::pair<double, double> RangeOf(const QList<QPointF> &points, double least, double most,
                                  double floor, double ceiling);

/// An axis over [low, high] with ticks on round multiples. A value axis
/// (`widen`) moves its ends out to ticks; a λ or speed axis keeps its ends.
/// The ticks are as many as the axis's length in its chart has room for, and
/// are laid out again when the chart's size changes.
void SetAxis(QValueAxis *axis, double low, double high, bool widen);
/// Two value axes on one chart (left and right) whose zeros fall on the same
/// height and whose ticks share the grid lines. Each range holds 0.
void SetAxesSharingZero(QValueAxis *left, std::pair<double, double> leftRange, QValueAxis *right,
                        std::pair<double, double> rightRange);

} // namespace esintar
