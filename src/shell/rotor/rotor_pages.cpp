/*
 * Fills the pages of the rotor analysis window: power and thrust coefficients over λ, power and
 * torque over rotor speed, values along the blade, the velocity triangle at one station and the
 * yearly energy. Constructors build the series and widgets once; a Show call then turns a computed
 * result into point lists, replaces the series' points and fits the axes through RangeOf and
 * SetAxis. Where a second stable solution differs, a PartedCurve draws the slowing-down branch.
 * Other designs go through ShowCompared into a ComparedSeries, after the page's own Show, because
 * CpPage reads its curves back and EnergyPage's Show sets the legend's visibility. Clear leaves
 * the compared curves, which an empty list of designs takes away.
 */
#include "shell/rotor/rotor_pages.h"

#include "numbers/numbers.h"
#include "shell/rotor/velocity_triangle.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLegend>
#include <QLineEdit>
#include <QLineSeries>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>
#include <QValueAxis>

#include <cmath>
#include <numbers>

namespace esintar {

namespace {

// Results hold angles in radians and the charts show degrees: an attack angle of 0.1 reads about
// 5.73°. The pitch comes in degrees and is divided by this instead.
constexpr double kDegreesPerRadian = 180.0 / std::numbers::pi;
/// The station whose triangle is shown first: three quarters of the span,
/// where a blade does much of its work.
constexpr int kFirstTriangleStation = 75;

QString Text(double value, int digits = 3) {
  return QString::fromStdString(FormatGeneral(value, 1, digits));
}

// Finds an axis by the order in which it was added, so the charts' AddAxis calls must keep their
// order: vertical index 0 is the left axis from MakeChart, and index 1 exists only where a page
// adds a second one, as PowerPage does for torque.
QValueAxis *AxisOf(QChart *chart, Qt::Orientation orientation, int index = 0) {
  return qobject_cast<QValueAxis *>(chart->axes(orientation).at(index));
}

/// A vertical mark at λ over the whole height a chart's value axis can take.
void Mark(QLineSeries *mark, double lambda, double floor, double ceiling) {
  // Both points go in with one replace, which also drops the mark's earlier place. Since floor and
  // ceiling are the chart's fixed limits and not the height shown now, the mark needs no redraw
  // when the value axis is fitted again: a Cp mark runs from -0.5 to 2 even under an axis of 0 to
  // 0.8.
  mark->replace({{lambda, floor}, {lambda, ceiling}});
}

/// The slowing-down branch's curves: where a rotor slowing down from a high
/// λ stays in stall (the other stable state of the annuli).
const QString kSlowingDownName = QStringLiteral("yavaşlayan dal (slowing down: stall hysteresis)");
QPen SlowingDownPen() { return QPen(QColor(200, 0, 160), 2, Qt::DashLine); }

// The value ranges the charts can take: the marks span them, the axes
// stay inside them.
constexpr double kCpFloor = -0.5, kCpCeiling = 2.0;
constexpr double kCtFloor = -1.0, kCtCeiling = 4.0;

} // namespace

// Shows one curve per design, reusing the series of earlier calls. The values must hold an entry
// for each design, in the same order, because they are read by the design's index; a design
// without a curve needs an empty list there. Calling it with no designs hides all the compared
// curves.
void ComparedSeries::Show(QChart *chart, QValueAxis *x, QValueAxis *y,
                          const std::vector<ComparedCurves> &designs,
                          const std::vector<QList<QPointF>> &values, const QString &yName) {
  // One colour a design, apart from every colour the pages use already.
  static const QColor kColours[] = {QColor(148, 0, 211), QColor(160, 82, 45), QColor(0, 139, 139)};
  for (std::size_t i = 0; i < designs.size(); ++i) {
    // The list of series grows by one at a time and does not shrink, so i is at most its size
    // here. Series i keeps the colour it was made with; with three colours the fourth design (i =
    // 3, 3 % 3 = 0) takes the first colour again.
    if (i == m_series.size()) {
      QLineSeries *series =
          AddSeries(chart, x, y, QString(), kColours[i % std::size(kColours)], Qt::SolidLine, 2);
      m_series.push_back(series);
    }
    QLineSeries *series = m_series[i];
    QString name = QString::fromStdString(designs[i].Name);
    // A design with a failure keeps its colour and its place in the legend, with the reason after
    // its name.
    if (!designs[i].Failure.empty())
      name += QStringLiteral(": %1").arg(QString::fromStdString(designs[i].Failure));
    series->setName(name);
    RotorChartView::SetHoverNames(series, x->titleText(), yName);
    series->replace(values[i]);
    // Undoes the hiding below, for a series left over from a longer list that is in use again.
    series->setVisible(true);
  }
  // Series beyond the number of designs are kept for a later call, not deleted. After four designs
  // and then two, series 2 and 3 are emptied and hidden, so neither the legend nor the hover
  // search finds them.
  for (std::size_t i = designs.size(); i < m_series.size(); ++i) {
    m_series[i]->clear();
    m_series[i]->setVisible(false);
  }
}

// Takes two cells of the grid, the caption in `column` and the field in the next one. The grid
// must already be set on its widget: that is what gives the label and the field, made here without
// a parent, their owner.
QLineEdit *AddField(QGridLayout *grid, int row, int column, const QString &caption,
                    const QString &objectName, const QString &text) {
  auto *label = new QLabel(caption);
  auto *field = new QLineEdit(text);
  field->setObjectName(objectName);
  field->setMaximumWidth(90);
  // Ties the caption to the field, so that a screen reader can name the field by it.
  label->setBuddy(field);
  grid->addWidget(label, row, column);
  grid->addWidget(field, row, column + 1);
  return field;
}

// The chart is made in the base's initialiser, so chart() and both its axes are there when the
// body adds the series. The view owns the chart, and the chart owns the series added to it; the
// page's pointers to them are plain references.
CpPage::CpPage(QWidget *parent)
    : RotorChartView(MakeChart(QStringLiteral("Güç katsayısı Cp – uç hız oranı λ"),
                               QStringLiteral("λ"), QStringLiteral("Cp"))
                         .Chart,
                     parent) {
  setObjectName(QStringLiteral("CpChartView"));
  QChart *c = chart();
  QValueAxis *x = AxisOf(c, Qt::Horizontal), *y = AxisOf(c, Qt::Vertical);
  // Added first on purpose: a click is mapped to values through the chart's first series, so this
  // one must lie on the λ and Cp axes.
  m_cp = AddSeries(c, x, y, QStringLiteral("BEM Cp"), QColor(0, 0, 255), Qt::SolidLine, 3);
  // Holds only the chart and the looks for now; its series come and go with each Show.
  m_slowingDown = std::make_unique<PartedCurve>(c, kSlowingDownName, SlowingDownPen(),
                                                QStringLiteral("λ"), QStringLiteral("Cp"));
  m_betz = AddSeries(c, x, y, QStringLiteral("Betz sınırı 16/27"), QColor(255, 0, 0), Qt::DashLine);
  m_glauert =
      AddSeries(c, x, y, QStringLiteral("Glauert ideal rotor"), QColor(0, 128, 0), Qt::DashLine);
  m_simple = AddSeries(c, x, y, QStringLiteral("basit model"), QColor(128, 128, 128), Qt::DotLine);
  m_design = AddSeries(c, x, y, QStringLiteral("tasarım λ"), Qt::black, Qt::DashDotLine, 1);
  m_picked = AddSeries(c, x, y, QStringLiteral("seçilen λ"), QColor(255, 128, 0), Qt::SolidLine, 1);
  const QString lambda = QStringLiteral("λ");
  // The Betz line and the two marks get no hover names, and NearestCurveText passes over series
  // without them. Otherwise a mark crossing the curve could take the tooltip from it.
  for (QLineSeries *s : {m_cp, m_glauert, m_simple})
    SetHoverNames(s, lambda, QStringLiteral("Cp"));
}

// Redraws every curve of the page from one result and fits both axes. The mark of the picked λ is
// left alone, as ShowPicked moves it.
void CpPage::Show(const RotorStudyInputs &inputs, const RotorStudyResult &result,
                  const QString &gammaText) {
  QList<QPointF> cp, glauert, simple;
  for (std::size_t i = 0; i < result.Curve.size(); ++i) {
    const CoefficientPoint &p = result.Curve[i];
    cp.append({p.TipSpeedRatio, p.PowerCoefficient});
    // The ideal rotor is evaluated at the curve's own λ values, so both curves have their points
    // at the same places.
    glauert.append({p.TipSpeedRatio, GlauertPowerCoefficient(p.TipSpeedRatio)});
    // The simple model's list may be shorter than the curve, or empty; the points it lacks are
    // left out rather than drawn as zero.
    if (i < result.SimplePowerCoefficient.size())
      simple.append({p.TipSpeedRatio, result.SimplePowerCoefficient[i]});
  }
  QString simpleName = QStringLiteral("basit model (Gamma %1)").arg(gammaText);
  // The reason for a failure goes into the curve's name, so the legend tells why the curve is not
  // there.
  if (!result.SimpleModelFailure.empty())
    simpleName += QStringLiteral(": hesaplanamadı (%1)")
                      .arg(QString::fromStdString(result.SimpleModelFailure));
  // The legend reads a series' name as rich text: the Gamma text, as typed,
  // goes in escaped, and the tooltip reads it as written.
  m_simple->setName(simpleName.toHtmlEscaped());
  m_simple->setProperty(RotorChartView::kPlainName, simpleName);
  m_cp->replace(cp);
  // The slowing-down list keeps a point for every λ, also where the branches agree: PartedCurve
  // matches points and flags by index and needs the neighbours to join each stretch to the main
  // curve.
  QList<QPointF> slowing;
  QList<bool> parts;
  for (const CoefficientPoint &p : result.Curve) {
    slowing.append({p.TipSpeedRatio, p.SlowingDownPowerCoefficient});
    // Both conditions must hold, and the values are compared exactly. Flags of no, yes, yes, no
    // give one stretch drawn through all four points, from where the branches part to where they
    // meet again.
    parts.append(p.SeveralSolutions && p.SlowingDownPowerCoefficient != p.PowerCoefficient);
  }
  m_slowingDown->Show(slowing, parts);
  m_glauert->replace(glauert);
  m_simple->replace(simple);
  // A constant needs just its two ends, which are the ends of the λ axis.
  m_betz->replace({{inputs.TipSpeedRatioFrom, kBetzLimit}, {inputs.TipSpeedRatioTo, kBetzLimit}});
  // The λ axis keeps exactly the range asked for; its ends are not moved out to ticks.
  SetAxis(AxisOf(chart(), Qt::Horizontal), inputs.TipSpeedRatioFrom, inputs.TipSpeedRatioTo, false);
  QList<QPointF> all = cp;
  all.append(simple);
  all.append(slowing);
  // The height is at least 0 to 0.65, which leaves room for the Betz line at 0.593, and grows only
  // when a value goes beyond. With a lowest Cp of -0.1 the padding is 5 % of 0.75, so the range
  // starts at -0.1375 before SetAxis moves it out to a tick.
  const auto [low, high] = RangeOf(all, 0.0, 0.65, kCpFloor, kCpCeiling);
  SetAxis(AxisOf(chart(), Qt::Vertical), low, high, true);
  const double design = inputs.Design.TipSpeedRatio;
  // A design λ outside the range shown has no place on the axis, so its mark is emptied; one equal
  // to either end is still drawn.
  if (design >= inputs.TipSpeedRatioFrom && design <= inputs.TipSpeedRatioTo)
    Mark(m_design, design, kCpFloor, kCpCeiling);
  else
    m_design->clear();
}

// Moves the mark without touching the curves or the axes, so picking another λ does not need Show
// again.
void CpPage::ShowPicked(double tipSpeedRatio) {
  Mark(m_picked, tipSpeedRatio, kCpFloor, kCpCeiling);
}

// Empties the points but keeps the series, their names and the axes for the next Show. The
// slowing-down stretches are the exception: their series are removed and deleted.
void CpPage::Clear() {
  for (QLineSeries *s : {m_cp, m_betz, m_glauert, m_simple, m_design, m_picked})
    s->clear();
  m_slowingDown->Clear();
}

// Built as CpPage is, with the main curve first so that clicks map through its axes.
CtPage::CtPage(QWidget *parent)
    : RotorChartView(MakeChart(QStringLiteral("İtme katsayısı Ct – uç hız oranı λ"),
                               QStringLiteral("λ"), QStringLiteral("Ct"))
                         .Chart,
                     parent) {
  setObjectName(QStringLiteral("CtChartView"));
  QChart *c = chart();
  QValueAxis *x = AxisOf(c, Qt::Horizontal), *y = AxisOf(c, Qt::Vertical);
  m_ct = AddSeries(c, x, y, QStringLiteral("BEM Ct"), QColor(0, 0, 255), Qt::SolidLine, 3);
  m_slowingDown = std::make_unique<PartedCurve>(c, kSlowingDownName, SlowingDownPen(),
                                                QStringLiteral("λ"), QStringLiteral("Ct"));
  m_picked = AddSeries(c, x, y, QStringLiteral("seçilen λ"), QColor(255, 128, 0), Qt::SolidLine, 1);
  SetHoverNames(m_ct, QStringLiteral("λ"), QStringLiteral("Ct"));
}

// Works as CpPage::Show does, on the thrust coefficients and without reference curves.
void CtPage::Show(const RotorStudyInputs &inputs, const RotorStudyResult &result) {
  QList<QPointF> ct;
  for (const CoefficientPoint &p : result.Curve)
    ct.append({p.TipSpeedRatio, p.ThrustCoefficient});
  m_ct->replace(ct);
  QList<QPointF> slowing;
  QList<bool> parts;
  for (const CoefficientPoint &p : result.Curve) {
    slowing.append({p.TipSpeedRatio, p.SlowingDownThrustCoefficient});
    // The thrust has its own comparison: the branches are parted here by Ct, so the stretches need
    // not be the same as on the Cp chart.
    parts.append(p.SeveralSolutions && p.SlowingDownThrustCoefficient != p.ThrustCoefficient);
  }
  m_slowingDown->Show(slowing, parts);
  QList<QPointF> all = ct;
  all.append(slowing);
  SetAxis(AxisOf(chart(), Qt::Horizontal), inputs.TipSpeedRatioFrom, inputs.TipSpeedRatioTo, false);
  // With a highest Ct of 1.2 the padding is 5 % of 1.2, giving 0 to 1.26; with room for five
  // intervals SetAxis then takes steps of 0.5 and ends the axis at 1.5.
  const auto [low, high] = RangeOf(all, 0.0, 1.0, kCtFloor, kCtCeiling);
  SetAxis(AxisOf(chart(), Qt::Vertical), low, high, true);
}

// The mark spans the Ct limits, not the Cp ones, so that it crosses the whole height here too.
void CtPage::ShowPicked(double tipSpeedRatio) {
  Mark(m_picked, tipSpeedRatio, kCtFloor, kCtCeiling);
}

void CtPage::Clear() {
  m_ct->clear();
  m_picked->clear();
  m_slowingDown->Clear();
}

// The one chart with two value axes: power on the left, from MakeChart, and torque on the right,
// added here.
PowerPage::PowerPage(QWidget *parent)
    : RotorChartView(MakeChart(QStringLiteral("Güç ve tork – rotor devri (seçilen rüzgâr hızında)"),
                               QStringLiteral("devir (/dakika)"), QStringLiteral("güç P (W)"))
                         .Chart,
                     parent) {
  setObjectName(QStringLiteral("PowerChartView"));
  QChart *c = chart();
  auto *torqueAxis = new QValueAxis;
  torqueAxis->setTitleText(QStringLiteral("tork Q (N·m)"));
  // Added after the left axis, which makes it vertical index 1; Show relies on that. AddAxis also
  // records the chart on the axis, without which its ticks could not be fitted to the chart's
  // size.
  AddAxis(c, torqueAxis, Qt::AlignRight);
  QValueAxis *x = AxisOf(c, Qt::Horizontal), *y = AxisOf(c, Qt::Vertical);
  // Power comes before torque, so a click is reported with its height in watts, on the left axis.
  m_power = AddSeries(c, x, y, QStringLiteral("güç P (W)"), QColor(0, 0, 255));
  m_torque = AddSeries(c, x, torqueAxis, QStringLiteral("tork Q (N·m)"), QColor(255, 0, 0));
  SetHoverNames(m_power, QStringLiteral("devir"), QStringLiteral("P (W)"));
  SetHoverNames(m_torque, QStringLiteral("devir"), QStringLiteral("Q (N·m)"));
}

// Needs a speed curve with at least one point, ordered by speed, because its first and last points
// become the ends of the speed axis.
void PowerPage::Show(const RotorStudyResult &result) {
  QList<QPointF> power, torque;
  for (const SpeedPoint &p : result.SpeedCurve) {
    power.append({p.RotorSpeedRpm, p.Power});
    torque.append({p.RotorSpeedRpm, p.Torque});
  }
  m_power->replace(power);
  m_torque->replace(torque);
  SetAxis(AxisOf(chart(), Qt::Horizontal), result.SpeedCurve.front().RotorSpeedRpm,
          result.SpeedCurve.back().RotorSpeedRpm, false);
  // Limits of ±1e300 stand for no limit in practice. Both axes get the same number of steps on
  // either side of zero: powers up to 900 and torques up to 18 are padded to 945 and 18.9, and
  // with room for five intervals the axes become 0 to 1000 in steps of 200 and 0 to 25 in steps of
  // 5.
  SetAxesSharingZero(AxisOf(chart(), Qt::Vertical, 0), RangeOf(power, 0.0, 1.0, -1e300, 1e300),
                     AxisOf(chart(), Qt::Vertical, 1), RangeOf(torque, 0.0, 0.1, -1e300, 1e300));
}

void PowerPage::Clear() {
  m_power->clear();
  m_torque->clear();
}

// Four small charts over the radius in a two by two grid, with a line of totals under them. The
// views are made without a parent and get this page as theirs when the grid takes them.
BladePage::BladePage(QWidget *parent) : QWidget(parent) {
  auto *grid = new QGridLayout(this);
  const auto chart = [](const QString &title, const QString &yTitle, const QString &name) {
    auto *view = new RotorChartView(MakeChart(title, QStringLiteral("r (m)"), yTitle).Chart);
    view->setObjectName(name);
    return view;
  };
  m_induction = chart(QStringLiteral("İndüksiyon a ve a′"), QStringLiteral("a, a′"),
                      QStringLiteral("InductionChartView"));
  m_attack = chart(QStringLiteral("Hücum açısı α"), QStringLiteral("α (°)"),
                   QStringLiteral("AttackChartView"));
  m_liftDrag =
      chart(QStringLiteral("CL/CD"), QStringLiteral("CL/CD"), QStringLiteral("LiftDragChartView"));
  m_reynolds = chart(QStringLiteral("Reynolds sayısı"), QStringLiteral("Re"),
                     QStringLiteral("ReynoldsChartView"));
  const auto series = [](RotorChartView *view, const QString &name, const QColor &color) {
    QChart *c = view->chart();
    return AddSeries(c, AxisOf(c, Qt::Horizontal), AxisOf(c, Qt::Vertical), name, color);
  };
  m_axial = series(m_induction, QStringLiteral("a (eksenel)"), QColor(0, 0, 255));
  m_tangential = series(m_induction, QStringLiteral("a′ (teğetsel)"), QColor(255, 0, 0));
  m_attackSeries = series(m_attack, QStringLiteral("α (°)"), QColor(0, 128, 0));
  m_liftDragSeries = series(m_liftDrag, QStringLiteral("CL/CD"), QColor(128, 0, 128));
  m_reynoldsSeries = series(m_reynolds, QStringLiteral("Re"), QColor(0, 0, 0));
  const QString r = QStringLiteral("r");
  RotorChartView::SetHoverNames(m_axial, r, QStringLiteral("a"));
  RotorChartView::SetHoverNames(m_tangential, r, QStringLiteral("a′"));
  RotorChartView::SetHoverNames(m_attackSeries, r, QStringLiteral("α"));
  RotorChartView::SetHoverNames(m_liftDragSeries, r, QStringLiteral("CL/CD"));
  RotorChartView::SetHoverNames(m_reynoldsSeries, r, QStringLiteral("Re"));
  // A chart with one curve is explained by its title, so it shows no legend. The induction chart
  // has two and keeps its legend; the attack angle chart gets one in Show when a second branch is
  // drawn.
  for (RotorChartView *view : {m_induction, m_attack, m_liftDrag, m_reynolds})
    view->chart()->legend()->setVisible(view->chart()->series().size() > 1);
  // Only the axial induction and the attack angle show the second branch. Its series are added by
  // Show, so the count of series above does not include them.
  m_slowingAxial = std::make_unique<PartedCurve>(
      m_induction->chart(), QStringLiteral("a, yavaşlayan dal (slowing-down branch)"),
      SlowingDownPen(), r, QStringLiteral("a"));
  m_slowingAttack = std::make_unique<PartedCurve>(
      m_attack->chart(), QStringLiteral("α, yavaşlayan dal (slowing-down branch)"),
      SlowingDownPen(), r, QStringLiteral("α"));
  grid->addWidget(m_induction, 0, 0);
  grid->addWidget(m_attack, 0, 1);
  grid->addWidget(m_liftDrag, 1, 0);
  grid->addWidget(m_reynolds, 1, 1);
  m_totals = new QLabel;
  m_totals->setObjectName(QStringLiteral("PickedLabel"));
  m_totals->setTextFormat(Qt::PlainText);
  m_totals->setWordWrap(true);
  grid->addWidget(m_totals, 2, 0, 1, 2);
}

// Walks the stations once and builds all the curves side by side. Stations and blade radii are
// parallel lists, so index i must mean the same station in both.
void BladePage::Show(const RotorStudyResult &result) {
  const RotorResult &r = result.Picked;
  QList<QPointF> axial, tangential, attack, liftDrag, reynolds, slowingAxial, slowingAttack;
  QList<bool> several;
  int unsolved = 0, severalCount = 0;
  for (std::size_t i = 0; i < r.Stations.size(); ++i) {
    const StationResult &st = r.Stations[i];
    // Just the stations without a solution are counted for the totals. The other unsolved states,
    // such as lying outside the span, are skipped below without being counted.
    if (st.Status == StationStatus::NoSolution)
      ++unsolved;
    // Skipping happens before anything is appended, so the branch flags and the points of the
    // slowing-down curves stay in step. The curves run straight across a skipped station.
    if (st.Status != StationStatus::Solved)
      continue;
    const double radius = result.Blade.Radius[i];
    // Without a slowing-down result for this station the station stands in for itself; its inflow
    // angle then equals its own and `differs` comes out false.
    const StationResult &other = i < r.SlowingDown.Stations.size() ? r.SlowingDown.Stations[i] : st;
    const bool differs = st.SeveralSolutions && other.Status == StationStatus::Solved &&
                         other.InflowAngle != st.InflowAngle;
    severalCount += differs ? 1 : 0;
    several.append(differs);
    // Where the branches agree, the main solution's value is used, so that a stretch's extra point
    // at either end lies exactly on the main curve.
    slowingAxial.append({radius, differs ? other.AxialInduction : st.AxialInduction});
    slowingAttack.append(
        {radius, (differs ? other.AttackAngle : st.AttackAngle) * kDegreesPerRadian});
    axial.append({radius, st.AxialInduction});
    tangential.append({radius, st.TangentialInduction});
    attack.append({radius, st.AttackAngle * kDegreesPerRadian});
    // A station without drag has no ratio to show and would divide by zero. The list may therefore
    // be shorter than the others, which is fine because each point carries its own radius.
    if (st.Drag != 0)
      liftDrag.append({radius, st.Lift / st.Drag});
    reynolds.append({radius, st.ReynoldsNumber});
  }
  m_axial->replace(axial);
  m_tangential->replace(tangential);
  m_attackSeries->replace(attack);
  m_liftDragSeries->replace(liftDrag);
  m_reynoldsSeries->replace(reynolds);
  m_slowingAxial->Show(slowingAxial, several);
  m_slowingAttack->Show(slowingAttack, several);
  m_attack->chart()->legend()->setVisible(severalCount > 0);
  // Fits one chart: the radius axis runs from 0 to the tip with its ends kept, the value axis
  // moves out to ticks. Attack angles from -4 to 12 are padded by 5 % of 16 to -4.8 and 12.8, and
  // with room for five intervals the axis becomes -5 to 15.
  const auto setRanges = [&](RotorChartView *view, const QList<QPointF> &points, double least,
                             double most, double floor, double ceiling) {
    QChart *chart = view->chart();
    SetAxis(AxisOf(chart, Qt::Horizontal), 0, result.Blade.TipRadius, false);
    const auto [low, high] = RangeOf(points, least, most, floor, ceiling);
    SetAxis(AxisOf(chart, Qt::Vertical), low, high, true);
  };
  // Every curve sharing a chart goes into its range, the second branch too, or a part of it could
  // fall outside the height. The lists may be extended now because the series already have their
  // points.
  QList<QPointF> inductions = axial;
  inductions.append(tangential);
  inductions.append(slowingAxial);
  attack.append(slowingAttack);
  setRanges(m_induction, inductions, 0.0, 0.5, -1.0, 2.0);
  setRanges(m_attack, attack, 0.0, 10.0, -90.0, 90.0);
  setRanges(m_liftDrag, liftDrag, 0.0, 10.0, -200.0, 300.0);
  setRanges(m_reynolds, reynolds, 0.0, 1000.0, 0.0, 1e12);
  QString totals =
      QStringLiteral("λ = %1: güç %2 W, itme %3 N, tork %4 N·m; çözülemeyen istasyon: %5")
          .arg(Text(result.PickedTipSpeedRatio), Text(r.Power), Text(r.Thrust), Text(r.Torque))
          .arg(unsolved);
  // The count fills %1 first; the next call then fills both places of %2 with the same power.
  if (severalCount > 0)
    totals += QStringLiteral("\n%1 istasyonda iki kararlı çözüm (two stable solutions, stall "
                             "hysteresis): hızlanan rotor en az, yavaşlayan rotor en çok "
                             "indüksiyonlu çözümde kalır; yavaşlayan dalda güç %2 W (slowing "
                             "down: %2 W)")
                  .arg(severalCount)
                  .arg(Text(r.SlowingDown.Power));
  m_totals->setText(totals);
}

void BladePage::Clear() {
  for (QLineSeries *s : {m_axial, m_tangential, m_attackSeries, m_liftDragSeries, m_reynoldsSeries})
    s->clear();
  m_slowingAxial->Clear();
  m_slowingAttack->Clear();
  m_totals->setText(QString());
}

// The slider and the check box pick what is drawn, and both lead to ShowStation, which reads them
// anew each time.
TrianglePage::TrianglePage(QWidget *parent) : QWidget(parent) {
  auto *box = new QVBoxLayout(this);
  m_triangle = new VelocityTriangle;
  box->addWidget(m_triangle, 1);
  auto *row = new QHBoxLayout;
  m_station = new QSlider(Qt::Horizontal);
  m_station->setObjectName(QStringLiteral("StationSlider"));
  // Stations count from 1 for the user; ShowStation takes one off for the index.
  m_station->setRange(1, kStations);
  m_station->setValue(kFirstTriangleStation);
  m_label = new QLabel;
  m_label->setObjectName(QStringLiteral("StationLabel"));
  m_label->setTextFormat(Qt::PlainText);
  m_label->setMinimumWidth(200);
  m_slowingDown = new QCheckBox(QStringLiteral("yavaşlayan dal (slowing-down branch)"));
  m_slowingDown->setObjectName(QStringLiteral("SlowingDownCheck"));
  m_slowingDown->setToolTip(QStringLiteral(
      "İki kararlı çözümü olan bir istasyonda (stall histerezisi) yavaşlayan rotorun çözümünü, "
      "en çok indüksiyonlu olanı gösterir (shows the slowing-down rotor's state, of most "
      "induction, at a station with two stable solutions)."));
  // Stays disabled until ShowStation finds a station with two solutions.
  m_slowingDown->setEnabled(false);
  row->addWidget(new QLabel(QStringLiteral("İstasyon (station):")));
  row->addWidget(m_station, 1);
  row->addWidget(m_label);
  box->addLayout(row);
  auto *branches = new QHBoxLayout;
  m_branches = new QLabel;
  m_branches->setObjectName(QStringLiteral("BranchLabel"));
  m_branches->setTextFormat(Qt::PlainText);
  branches->addWidget(m_slowingDown);
  branches->addWidget(m_branches, 1);
  box->addLayout(branches);
  // Connected after the slider has its first value, so setting that value draws nothing. The
  // signals' arguments are dropped, as the slot reads both controls itself.
  connect(m_station, &QSlider::valueChanged, this, &TrianglePage::ShowStation);
  connect(m_slowingDown, &QCheckBox::toggled, this, &TrianglePage::ShowStation);
}

// Keeps its own copies of the inputs and the result, so that moving the slider later can redraw
// without the caller and whatever it has done with its objects.
void TrianglePage::Show(const RotorStudyInputs &inputs, const RotorStudyResult &result) {
  m_inputs = inputs;
  m_result = result;
  ShowStation();
}

// Dropping the stored result is what keeps a later move of the slider from bringing back the old
// triangle. The slider and the tick of the check box keep their state for the next result.
void TrianglePage::Clear() {
  m_inputs.reset();
  m_result.reset();
  m_triangle->SetValues({});
  m_label->setText(QString());
  m_branches->setText(QString());
  m_slowingDown->setEnabled(false);
}

// Draws the chosen station from the stored result; it runs on Show and on each change of the two
// controls.
void TrianglePage::ShowStation() {
  if (!m_result || !m_inputs) {
    m_triangle->SetValues({});
    return;
  }
  const int station = m_station->value();
  const auto i = static_cast<std::size_t>(station - 1);
  // The slider's range is fixed while the list comes from the result, so the index is checked
  // before use.
  if (i >= m_result->Picked.Stations.size())
    return;
  const RotorResult &picked = m_result->Picked;
  // Both the flag and an entry in the slowing-down list are needed, since that entry is read
  // below.
  const bool several =
      picked.Stations[i].SeveralSolutions && i < picked.SlowingDown.Stations.size();
  m_slowingDown->setEnabled(several);
  // Disabling the box does not untick it, so the tick counts only together with `several`. A
  // ticked box thus takes effect again at the next station with two solutions.
  const bool slowing = several && m_slowingDown->isChecked();
  const StationResult &st = slowing ? picked.SlowingDown.Stations[i] : picked.Stations[i];
  const RotorBlade &blade = m_result->Blade;
  const double wind = m_inputs->WindSpeedMps;
  TriangleValues v;
  v.Valid = st.Status == StationStatus::Solved;
  v.Station = station;
  v.Radius = blade.Radius[i];
  // The rotor's angular speed follows from λ = ωR/V. With λ = 5, a wind of 8 m/s and a tip radius
  // of 1 m it is 40 rad/s; at r = 0.75 m, with a = 1/3 and a′ = 0.02, the axial speed is 5.33 m/s
  // and the tangential one 40 · 0.75 · 1.02 = 30.6 m/s.
  const double omega = m_result->PickedTipSpeedRatio * wind / blade.TipRadius;
  v.AxialSpeed = wind * (1 - st.AxialInduction);
  v.TangentialSpeed = omega * v.Radius * (1 + st.TangentialInduction);
  v.RelativeSpeed = st.RelativeSpeed;
  v.InflowAngle = st.InflowAngle;
  // The blade's angle is in radians and the pitch in degrees, so the pitch is converted before it
  // is added: 2° adds about 0.035.
  v.BladeAngle = blade.BladeAngle[i] + m_inputs->PitchDegrees / kDegreesPerRadian;
  v.AttackAngle = st.AttackAngle;
  v.Lift = st.Lift;
  v.Drag = st.Drag;
  m_triangle->SetValues(v);
  // The status is used as the index, so these texts must stay in the order of StationStatus's
  // values, and a new status needs its text here.
  static const char *const kStatusTexts[] = {"çözüldü", "kanat açıklığı dışında (outside the span)",
                                             "uçta ya da göbekte yük yok (no load)",
                                             "çözüm yok (no solution)"};
  m_label->setText(QStringLiteral("istasyon %1 (r = %2 m): %3")
                       .arg(station)
                       .arg(Text(v.Radius))
                       .arg(QString::fromUtf8(kStatusTexts[static_cast<int>(st.Status)])));
  m_branches->setText(
      !several ? QString()
      : slowing
          ? QStringLiteral("İki kararlı çözüm: yavaşlayan rotorunki, en çok indüksiyonlu (two "
                           "stable solutions: the slowing-down rotor's, of most induction)")
          : QStringLiteral("İki kararlı çözüm: hızlanan rotorunki, en az indüksiyonlu (two stable "
                           "solutions: the speeding-up rotor's, of least induction)"));
}

// The inputs stand in a column on the left and the power curve fills the rest. The fields hold
// text as typed; nothing here reads or checks them, and Show works on inputs already turned into
// numbers.
EnergyPage::EnergyPage(QWidget *parent) : QWidget(parent) {
  auto *layout = new QHBoxLayout(this);
  auto *inputs = new QVBoxLayout;
  // A default with a decimal part has to be written with the program's separator, as the user
  // would type it.
  const QString sep = QString(QChar(DecimalSeparator()));

  auto *wind = new QGroupBox(QStringLiteral("Rüzgâr dağılımı (wind distribution)"));
  auto *windGrid = new QGridLayout(wind);
  Rayleigh = new QRadioButton(QStringLiteral("Rayleigh"));
  Rayleigh->setObjectName(QStringLiteral("RayleighRadio"));
  // Radio buttons exclude each other among those with the same parent. The two group boxes
  // therefore keep the choice of distribution apart from the choice of operation.
  Rayleigh->setChecked(true);
  Weibull = new QRadioButton(QStringLiteral("Weibull"));
  Weibull->setObjectName(QStringLiteral("WeibullRadio"));
  windGrid->addWidget(Rayleigh, 0, 0, 1, 2);
  MeanSpeed = AddField(windGrid, 1, 0, QStringLiteral("ortalama hız (mean, m/s)"),
                       QStringLiteral("MeanSpeedEdit"), QStringLiteral("5"));
  windGrid->addWidget(Weibull, 2, 0, 1, 2);
  WeibullK = AddField(windGrid, 3, 0, QStringLiteral("k"), QStringLiteral("WeibullKEdit"),
                      QStringLiteral("2"));
  // Both defaults describe nearly the same wind: a Weibull distribution with k = 2 is a Rayleigh
  // one, and its mean is c · √π/2 = 5.64 · 0.886, about 5 m/s.
  WeibullC = AddField(windGrid, 4, 0, QStringLiteral("c (m/s)"), QStringLiteral("WeibullCEdit"),
                      QStringLiteral("5") + sep + "64");
  inputs->addWidget(wind);

  auto *machine = new QGroupBox(QStringLiteral("Çalışma (operation)"));
  auto *machineGrid = new QGridLayout(machine);
  CutIn = AddField(machineGrid, 0, 0, QStringLiteral("devreye girme (cut-in, m/s)"),
                   QStringLiteral("CutInEdit"), QStringLiteral("3"));
  CutOut = AddField(machineGrid, 1, 0, QStringLiteral("durdurma (cut-out, m/s)"),
                    QStringLiteral("CutOutEdit"), QStringLiteral("25"));
  ConstantLambda = new QRadioButton(QStringLiteral("sabit λ (variable speed)"));
  ConstantLambda->setObjectName(QStringLiteral("ConstantLambdaRadio"));
  ConstantLambda->setChecked(true);
  FixedSpeed = new QRadioButton(QStringLiteral("sabit devir (fixed speed)"));
  FixedSpeed->setObjectName(QStringLiteral("FixedSpeedRadio"));
  machineGrid->addWidget(ConstantLambda, 3, 0, 1, 2);
  EnergyLambda = AddField(machineGrid, 4, 0, QStringLiteral("λ"),
                          QStringLiteral("EnergyLambdaEdit"), QStringLiteral("5"));
  machineGrid->addWidget(FixedSpeed, 5, 0, 1, 2);
  EnergyRpm = AddField(machineGrid, 6, 0, QStringLiteral("devir (/dakika)"),
                       QStringLiteral("FixedSpeedEdit"), QStringLiteral("382"));
  // Goes into row 2, left free between the cut-out speed and the choice of operation. It starts
  // empty, which stands for no limit.
  RatedPower = AddField(machineGrid, 2, 0, QStringLiteral("anma gücü (rated power, W)"),
                        QStringLiteral("RatedPowerEdit"), QString());
  RatedPower->setPlaceholderText(QStringLiteral("yok (none)"));
  RatedPower->setToolTip(QStringLiteral(
      "Jeneratörün en büyük gücü: eğri bu güçte kesilir; boş bırakılırsa sınır yok (the "
      "generator's limit: the curve is capped at it; empty for none)."));
  inputs->addWidget(machine);

  Compute = new QPushButton(QStringLiteral("Yıllık enerjiyi hesapla"));
  Compute->setObjectName(QStringLiteral("EnergyButton"));
  inputs->addWidget(Compute);
  m_label = new QLabel;
  m_label->setObjectName(QStringLiteral("EnergyLabel"));
  m_label->setTextFormat(Qt::PlainText);
  m_label->setWordWrap(true);
  m_label->setMinimumWidth(260);
  inputs->addWidget(m_label);
  m_comparedLabel = new QLabel;
  m_comparedLabel->setObjectName(QStringLiteral("ComparedEnergyLabel"));
  m_comparedLabel->setTextFormat(Qt::PlainText);
  m_comparedLabel->setWordWrap(true);
  inputs->addWidget(m_comparedLabel);
  inputs->addStretch();
  layout->addLayout(inputs);

  ChartParts c = MakeChart(QStringLiteral("Güç eğrisi P(V)"), QStringLiteral("rüzgâr hızı V (m/s)"),
                           QStringLiteral("P (W)"));
  m_delivered = AddSeries(c.Chart, c.X, c.Y, QStringLiteral("P(V): jeneratöre giden (delivered)"),
                          QColor(0, 0, 255));
  m_rotor = AddSeries(c.Chart, c.X, c.Y, QStringLiteral("rotorun kendi gücü (the rotor's own)"),
                      QColor(128, 128, 128), Qt::DashLine, 1);
  m_view = new RotorChartView(c.Chart);
  m_view->setObjectName(QStringLiteral("EnergyChartView"));
  RotorChartView::SetHoverNames(m_delivered, QStringLiteral("V"), QStringLiteral("P (W)"));
  RotorChartView::SetHoverNames(m_rotor, QStringLiteral("V"), QStringLiteral("P (W)"));
  layout->addWidget(m_view, 1);
}

// Needs at least one wind speed, as the first and last become the ends of the axis, and both power
// lists must be as long as the list of speeds.
void EnergyPage::Show(const EnergyResult &e, const EnergyStudyInputs &inputs) {
  QList<QPointF> delivered, rotor;
  bool differs = false;
  for (std::size_t i = 0; i < e.WindSpeeds.size(); ++i) {
    delivered.append({e.WindSpeeds[i], e.DeliveredPower[i]});
    rotor.append({e.WindSpeeds[i], e.Power[i]});
    // One differing point is enough to show the rotor's own curve over the whole range of speeds.
    differs = differs || e.DeliveredPower[i] != e.Power[i];
  }
  m_delivered->replace(delivered);
  // The rotor's own power only where the generator does not take all of it
  // (above the rating) or where it would drive the rotor (below zero).
  if (differs)
    m_rotor->replace(rotor);
  else
    m_rotor->clear();
  // With a single curve the title is enough. This also hides a legend that ShowCompared turned on,
  // so compared designs must be shown again after each Show.
  m_view->chart()->legend()->setVisible(differs);
  QChart *chart = m_view->chart();
  SetAxis(qobject_cast<QValueAxis *>(chart->axes(Qt::Horizontal).constFirst()),
          e.WindSpeeds.front(), e.WindSpeeds.back(), false);
  const auto [low, high] = RangeOf(delivered, 0.0, 1.0, -1e300, 1e300);
  SetAxis(qobject_cast<QValueAxis *>(chart->axes(Qt::Vertical).constFirst()), low, high, true);
  // The capacity factor means little without the power it is measured against, so the text names
  // it: the rated power when one was given, the curve's peak otherwise.
  const QString reference =
      inputs.RatedPowerW
          ? QStringLiteral("anma gücü (rated power) %1 W'a göre").arg(Text(*inputs.RatedPowerW, 4))
          : QStringLiteral("en büyük güç %1 W'a göre").arg(Text(e.PeakPower, 4));
  // In %%2 the first sign is printed and %2 is filled in, as Turkish writes the percent sign in
  // front: a factor of 0.25 reads %25. All four texts go in with one call, so none of them is
  // searched for place markers.
  m_label->setText(QStringLiteral("Yıllık enerji (energy per year): %1 kWh\n"
                                  "Kapasite faktörü (capacity factor): %%2, %3\n"
                                  "Çalışma payı (share of the year running): %%4")
                       .arg(Text(e.EnergyPerYear, 4), Text(100 * e.CapacityFactor), reference,
                            Text(100 * e.OperatingShare)));
}

// The text takes the place of the results, so the caller can say why there are none.
void EnergyPage::Clear(const QString &text) {
  m_delivered->clear();
  m_rotor->clear();
  m_label->setText(text);
}

// Call after Show: the height is fitted anew from the points that the page's own series hold at
// that moment. The λ axis keeps the range Show gave it.
void CpPage::ShowCompared(const std::vector<ComparedCurves> &designs) {
  std::vector<QList<QPointF>> values;
  for (const ComparedCurves &design : designs) {
    QList<QPointF> cp;
    for (const CoefficientPoint &p : design.Curve)
      cp.append({p.TipSpeedRatio, p.PowerCoefficient});
    values.push_back(cp);
  }
  m_compared.Show(chart(), AxisOf(chart(), Qt::Horizontal), AxisOf(chart(), Qt::Vertical), designs,
                  values, QStringLiteral("Cp"));
  // The height holds every curve shown, the compared ones too.
  QList<QPointF> all = m_cp->points();
  all.append(m_simple->points());
  for (const QList<QPointF> &curve : values)
    all.append(curve);
  const auto [low, high] = RangeOf(all, 0.0, 0.65, kCpFloor, kCpCeiling);
  SetAxis(AxisOf(chart(), Qt::Vertical), low, high, true);
}

// Compares power alone; the curves go on the left axis, which is in watts, and no torque curve is
// added for the other designs.
void PowerPage::ShowCompared(const std::vector<ComparedCurves> &designs) {
  std::vector<QList<QPointF>> values;
  for (const ComparedCurves &design : designs) {
    QList<QPointF> power;
    for (const SpeedPoint &p : design.SpeedCurve)
      power.append({p.RotorSpeedRpm, p.Power});
    values.push_back(power);
  }
  m_compared.Show(chart(), AxisOf(chart(), Qt::Horizontal), AxisOf(chart(), Qt::Vertical, 0),
                  designs, values, QStringLiteral("P (W)"));
}

// Draws the designs' delivered power and lists their yearly energy under the page's own result.
void EnergyPage::ShowCompared(const std::vector<ComparedCurves> &designs) {
  std::vector<QList<QPointF>> values;
  QStringList lines;
  for (const ComparedCurves &design : designs) {
    QList<QPointF> power;
    const QString name = QString::fromStdString(design.Name);
    if (design.Energy) {
      for (std::size_t i = 0; i < design.Energy->WindSpeeds.size(); ++i)
        power.append({design.Energy->WindSpeeds[i], design.Energy->DeliveredPower[i]});
      lines.append(QStringLiteral("%1: %2 kWh").arg(name, Text(design.Energy->EnergyPerYear, 4)));
    } else {
      // A design without an energy result still gets a line and, below, an empty curve: the lists
      // are matched by index, and leaving one out would give the next design's curve the wrong
      // name.
      lines.append(QStringLiteral("%1: —").arg(name));
    }
    values.push_back(power);
  }
  QChart *chart = m_view->chart();
  m_compared.Show(chart, qobject_cast<QValueAxis *>(chart->axes(Qt::Horizontal).constFirst()),
                  qobject_cast<QValueAxis *>(chart->axes(Qt::Vertical).constFirst()), designs,
                  values, QStringLiteral("P (W)"));
  // Turned on here but not off, so with no designs the legend stays as Show set it.
  if (!designs.empty())
    chart->legend()->setVisible(true);
  // With no designs the heading goes too, not just the lines under it.
  m_comparedLabel->setText(lines.isEmpty() ? QString()
                                           : QStringLiteral("Karşılaştırma (compared):\n") +
                                                 lines.join(QLatin1Char('\n')));
}

} // namespace esintar
