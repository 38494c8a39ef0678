// The rotor analysis window's pages through their real widgets, for what a
// new user met: saved settings that came back changed, a design file opened
// that recomputed the window several times, a picked λ left from the last
// design, axis labels elided on the blade page, a yearly energy without a
// generator's limit, tooltips only on the pen, and two y-axes whose zeros
// lay apart; and, in stall, the rotor's second stable branch.

#include "design/charts.h"
#include "rotor/rotor.h"
#include "shell/main/form1.h"
#include "shell/rotor/rotor_window.h"
#include "shell/rotor/velocity_triangle.h"
#include "support/error_boxes.h"
#include "support/rotor_window.h"
#include "support/separator_scope.h"
#include "support/window.h"

#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QGraphicsTextItem>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>
#include <QValueAxis>

#include <algorithm>
#include <optional>
#include <tuple>

using namespace esintar;
using namespace esintar::test;

namespace {

RotorWindow &RotorOf(TForm1 &form) {
  Child<QAction>(form, "RotorAnalizi1")->trigger();
  return *form.findChildren<RotorWindow *>().constFirst();
}

/// The fields a user set in the rotor window, and what each held.
const struct {
  const char *Field;
  const char *Text;
} kTyped[] = {{"LambdaToEdit", "7"},
              {"HubRadiusEdit", "0,15"},
              {"WindSpeedEdit", "9"},
              {"EnergyLambdaEdit", "4"},
              {"FixedSpeedEdit", "300"},
              {"RatedPowerEdit", "800"},
              {"MeanSpeedEdit", "5,5"},
              {"CutOutEdit", "20"},
              // The turbine page's.
              {"VoltageConstantEdit", "0,07"},
              {"LoadResistanceEdit", "6"},
              {"TurbineWeibullKEdit", "1,8"},
              {"MatchingWindEdit", "5"},
              {"TurbineRatedPowerEdit", "300"},
              {"TurbineCutOutEdit", "18"}};

/// The y-axis labels of a chart view as the scene draws them.
QList<QGraphicsTextItem *> AxisLabels(QChartView *view, Qt::Alignment side) {
  const QRectF plot = view->chart()->plotArea();
  QList<QGraphicsTextItem *> labels;
  for (QGraphicsItem *item : view->scene()->items()) {
    auto *text = dynamic_cast<QGraphicsTextItem *>(item);
    if (text == nullptr || !text->isVisible())
      continue;
    const QRectF box = text->sceneBoundingRect();
    const bool onSide =
        side == Qt::AlignLeft ? box.right() <= plot.left() + 1 : box.left() >= plot.right() - 1;
    if (onSide &&
        text->toPlainText() != view->chart()->axes(Qt::Vertical).constFirst()->titleText() &&
        box.bottom() >= plot.top() - box.height() && box.top() <= plot.bottom() + box.height() &&
        box.width() < 80)
      labels.append(text);
  }
  return labels;
}

/// The points of every stretch of a curve that is drawn in pieces.
QList<QPointF> Stretches(QWidget &w, const char *view, const QString &name) {
  QList<QPointF> points;
  for (QAbstractSeries *s : w.findChild<QChartView *>(view)->chart()->series())
    if (s->name().startsWith(name))
      points.append(qobject_cast<QLineSeries *>(s)->points());
  return points;
}

} // namespace

class RotorPagesTest : public QObject {
  Q_OBJECT

private slots:
  void init() { m_separator.emplace(','); }
  void cleanup() { m_separator.reset(); }

  // Every setting of the rotor window comes back from a design file as it
  // was saved, whether the window was open when the file was opened or was
  // opened after; opening recomputes an open window once, and the λ picked
  // before is picked anew at the opened design's λ.
  void SavedSettingsComeBackAsSaved_data() {
    QTest::addColumn<bool>("openBefore");
    QTest::newRow("window open") << true;
    QTest::newRow("window opened after") << false;
  }
  void SavedSettingsComeBackAsSaved() {
    QFETCH(bool, openBefore);
    const RegionalSettingsScope turkish(',');
    ErrorBoxWatcher boxes;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("rotor.esintar"));
    {
      const auto first = ShownWindow();
      Child<QComboBox>(*first, "ComboBox1")->setCurrentIndex(kE387);
      Child<QLineEdit>(*first, "Edit1")->setText(QStringLiteral("6"));
      QTest::mouseClick(Child<QPushButton>(*first, "Button1"), Qt::LeftButton);
      RotorWindow &rotor = RotorOf(*first);
      for (const auto &t : kTyped)
        Child<QLineEdit>(rotor, t.Field)->setText(QString::fromUtf8(t.Text));
      Child<QRadioButton>(rotor, "FixedSpeedRadio")->setChecked(true);
      Child<QRadioButton>(rotor, "ResistanceLoadRadio")->setChecked(true);
      Child<QRadioButton>(rotor, "TurbineWeibullRadio")->setChecked(true);
      QVERIFY(first->SaveDesignFile(path));
    }
    const auto second = DesignedWindow();
    RotorWindow *rotor = nullptr;
    std::unique_ptr<QSignalSpy> recomputed;
    if (openBefore) {
      rotor = &RotorOf(*second);
      rotor->findChild<QSlider *>("LambdaSlider")->setValue(0);
      QCOMPARE(rotor->PickedTipSpeedRatio(), 0.5);
      recomputed = std::make_unique<QSignalSpy>(rotor, &RotorWindow::Recomputed);
    }
    QVERIFY(second->OpenDesignFile(path));
    if (openBefore)
      QCOMPARE(recomputed->count(), 1);
    else
      rotor = &RotorOf(*second);
    for (const auto &t : kTyped)
      QCOMPARE(Child<QLineEdit>(*rotor, t.Field)->text(), QString::fromUtf8(t.Text));
    QVERIFY(Child<QRadioButton>(*rotor, "FixedSpeedRadio")->isChecked());
    QVERIFY(Child<QRadioButton>(*rotor, "ResistanceLoadRadio")->isChecked());
    QVERIFY(Child<QRadioButton>(*rotor, "TurbineWeibullRadio")->isChecked());
    // The turbine page is computed from what came back.
    QCOMPARE(rotor->TurbineResultInputs()->Machine.Load, GeneratorLoad::Resistance);
    QCOMPARE(rotor->TurbineResultInputs()->Machine.LoadResistanceOhms, 6.0);
    QCOMPARE(rotor->TurbineResultInputs()->Site.WeibullShape, 1.8);
    QCOMPARE(rotor->PickedTipSpeedRatio(), 6.0);
    QVERIFY(boxes.Boxes().empty());
  }

  // At λ 10 the induction reaches far, and the blade page's charts have
  // room for few labels: every label reads, and the grid is even.
  void BladePageLabelsReadAndTheGridIsEven() {
    RotorWindow w;
    w.SetDesign(WorkedExample(), kE387, kE387);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    auto *tabs = w.findChild<QTabWidget *>("RotorTabs");
    tabs->setCurrentIndex(3);
    w.findChild<QSlider *>("LambdaSlider")->setValue(1000);
    QCOMPARE(w.PickedTipSpeedRatio(), 10.0);
    for (const char *name :
         {"InductionChartView", "AttackChartView", "LiftDragChartView", "ReynoldsChartView"}) {
      auto *view = w.findChild<QChartView *>(name);
      QTRY_VERIFY(!view->chart()->plotArea().isEmpty());
      QTest::qWait(50);
      auto *axis = qobject_cast<QValueAxis *>(view->chart()->axes(Qt::Vertical).constFirst());
      QList<QGraphicsTextItem *> labels = AxisLabels(view, Qt::AlignLeft);
      QVERIFY2(labels.size() >= 3, name);
      QCOMPARE(labels.size(),
               qsizetype(std::lround((axis->max() - axis->min()) / axis->tickInterval())) + 1);
      std::sort(labels.begin(), labels.end(), [](auto *a, auto *b) {
        return a->sceneBoundingRect().y() < b->sceneBoundingRect().y();
      });
      for (QGraphicsTextItem *label : labels) {
        QVERIFY2(!label->toPlainText().contains(QStringLiteral("...")) &&
                     !label->toPlainText().contains(QStringLiteral("…")),
                 qPrintable(QStringLiteral("%1: %2").arg(name, label->toPlainText())));
      }
      const double first =
          labels[1]->sceneBoundingRect().center().y() - labels[0]->sceneBoundingRect().center().y();
      for (qsizetype i = 2; i < labels.size(); ++i) {
        const double gap = labels[i]->sceneBoundingRect().center().y() -
                           labels[i - 1]->sceneBoundingRect().center().y();
        QVERIFY2(std::abs(gap - first) <= 1.0, name);
      }
    }
  }

  // "anma gücü": the curve and the figures stop at the generator's limit,
  // the capacity factor is measured against it, and an empty field is none.
  void RatedPowerCapsTheEnergy() {
    const BladeDesign design = WorkedExample();
    RotorWindow w;
    w.SetDesign(design, kE387, kE387);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.findChild<QTabWidget *>("RotorTabs")->setCurrentIndex(5);
    Type(w, "RatedPowerEdit", QStringLiteral("150"));
    EnergyInputs in;
    in.Distribution = RayleighOf(5);
    in.TipSpeedRatio =
        ParseNumber(w.findChild<QLineEdit *>("EnergyLambdaEdit")->text().toStdString()).ToDouble();
    in.RatedPower = 150;
    const EnergyResult e =
        YearlyEnergy(BladeOf(design, 0.1), BuiltInPolar(kE387), OperatingPoint{}, in);
    QCOMPARE(e.PeakPower, 150.0);
    const QList<QPointF> power = Series(w, "EnergyChartView", "P(V)")->points();
    QCOMPARE(power.back(), QPointF(25, 150));
    QCOMPARE(*std::max_element(e.Power.begin(), e.Power.end()) > 150, true);
    const auto text = [](double v, int digits) {
      return QString::fromStdString(FormatGeneral(v, 1, digits));
    };
    const QString label = w.findChild<QLabel *>("EnergyLabel")->text();
    QCOMPARE(label, QStringLiteral("Yıllık enerji (energy per year): %1 kWh\n"
                                   "Kapasite faktörü (capacity factor): %%2, anma gücü (rated "
                                   "power) 150 W'a göre\n"
                                   "Çalışma payı (share of the year running): %%3")
                        .arg(text(e.EnergyPerYear, 4), text(100 * e.CapacityFactor, 3),
                             text(100 * e.OperatingShare, 3)));
    // The rotor's own power is drawn beside the capped curve.
    QCOMPARE(Series(w, "EnergyChartView", "rotorun")->points().back().y(), e.Power.back());

    ErrorBoxWatcher boxes;
    Type(w, "RatedPowerEdit", QStringLiteral("0"));
    QCOMPARE(boxes.Boxes().size(), std::size_t(1));
    QCOMPARE(boxes.Boxes()[0].Text,
             QStringLiteral("Anma gücü sıfırdan büyük olmalı (rated power must be above 0)"));
    QCOMPARE(w.findChild<QLabel *>("EnergyLabel")->text(), label);
    Type(w, "RatedPowerEdit", QString());
    QVERIFY(w.findChild<QLabel *>("EnergyLabel")->text().contains(QStringLiteral("en büyük güç")));
    QVERIFY(Series(w, "EnergyChartView", "P(V)")->points().back().y() > 150);
  }

  // A curve's tooltip shows when the cursor is near it, not only on its pen.
  void TooltipNearACurve() {
    RotorWindow w;
    w.SetDesign(WorkedExample(), kE387, kE387);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    auto *view = w.findChild<QChartView *>("CpChartView");
    QLineSeries *cp = Series(w, "CpChartView", QStringLiteral("BEM Cp"));
    const QPointF p = cp->at(47);
    const QPoint on = view->mapFromScene(view->chart()->mapToPosition(p, cp));
    QTest::mouseMove(view->viewport(), on + QPoint(0, 6));
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), QStringLiteral("BEM Cp\nλ = %1, Cp = %2")
                                   .arg(QString::fromStdString(FormatGeneral(p.x(), 1, 4)),
                                        QString::fromStdString(FormatGeneral(p.y(), 1, 4))));
    QTest::mouseMove(view->viewport(), on + QPoint(0, 60));
    QTRY_VERIFY(!QToolTip::isVisible());
  }

  // "Güç ve tork": power and torque share their zero and their grid lines.
  void PowerAndTorqueShareTheirZero() {
    RotorWindow w;
    w.SetDesign(WorkedExample(), kE387, kE387);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.findChild<QTabWidget *>("RotorTabs")->setCurrentIndex(2);
    auto *view = w.findChild<QChartView *>("PowerChartView");
    QTRY_VERIFY(!view->chart()->plotArea().isEmpty());
    QLineSeries *power = Series(w, "PowerChartView", QStringLiteral("güç"));
    QLineSeries *torque = Series(w, "PowerChartView", QStringLiteral("tork"));
    // The worked example's power turns negative at high speeds.
    const QList<QPointF> points = power->points();
    QVERIFY(std::any_of(points.begin(), points.end(), [](const QPointF &q) { return q.y() < 0; }));
    const double x = power->at(10).x();
    QCOMPARE(view->chart()->mapToPosition({x, 0}, power).y(),
             view->chart()->mapToPosition({x, 0}, torque).y());
    // The same ticks on both: as many below zero and as many above it.
    const QList<QAbstractAxis *> axes = view->chart()->axes(Qt::Vertical);
    auto *left = qobject_cast<QValueAxis *>(axes[0]), *right = qobject_cast<QValueAxis *>(axes[1]);
    QCOMPARE(std::lround(left->min() / left->tickInterval()),
             std::lround(right->min() / right->tickInterval()));
    QCOMPARE(std::lround(left->max() / left->tickInterval()),
             std::lround(right->max() / right->tickInterval()));
  }

  // In stall the annuli have two stable states: the slowing-down branch is
  // drawn where it parts from the speeding-up one, along the blade at the
  // stations with two solutions, and the triangle shows either.
  void StallBranchesShown() {
    const BladeDesign design = WorkedExample();
    RotorWindow w;
    w.SetDesign(design, kE387, kE387);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const RotorBlade blade = BladeOf(design, 0.1);
    const std::vector<CoefficientPoint> curve = CoefficientCurve(
        blade, BuiltInPolar(kE387), OperatingPoint{}, EvenlySpaced(0.5, 10.0, 100));
    const QString name = QStringLiteral("yavaşlayan dal");
    for (const auto &[view, slowing, rising] :
         {std::tuple{"CpChartView", &CoefficientPoint::SlowingDownPowerCoefficient,
                     &CoefficientPoint::PowerCoefficient},
          std::tuple{"CtChartView", &CoefficientPoint::SlowingDownThrustCoefficient,
                     &CoefficientPoint::ThrustCoefficient}}) {
      const QList<QPointF> drawn = Stretches(w, view, name);
      int parted = 0;
      for (const CoefficientPoint &p : curve) {
        const bool parts = p.SeveralSolutions && p.*slowing != p.*rising;
        parted += parts ? 1 : 0;
        if (parts)
          QVERIFY(drawn.contains(QPointF(p.TipSpeedRatio, p.*slowing)));
      }
      QVERIFY2(parted > 10, view);
      // Nothing beyond the stretches and the one point either side of each.
      QVERIFY(drawn.size() <= 3 * parted);
      for (const QPointF &q : drawn) {
        const auto at = std::find_if(curve.begin(), curve.end(),
                                     [&](auto &p) { return p.TipSpeedRatio == q.x(); });
        QVERIFY(at != curve.end());
        QCOMPARE(q.y(), (*at).*slowing);
      }
    }

    w.findChild<QSlider *>("LambdaSlider")->setValue(610);
    const double lambda = w.PickedTipSpeedRatio();
    OperatingPoint point;
    point.RotorSpeed = lambda * point.WindSpeed;
    const RotorResult r = AnalyseRotor(blade, BuiltInPolar(kE387), point);
    QVERIFY(r.SeveralSolutions);
    const QList<QPointF> axial =
        Stretches(w, "InductionChartView", QStringLiteral("a, yavaşlayan"));
    std::size_t twoWays = 0;
    for (std::size_t i = 0; i < r.Stations.size(); ++i)
      if (r.Stations[i].SeveralSolutions &&
          r.Stations[i].InflowAngle != r.SlowingDown.Stations[i].InflowAngle) {
        ++twoWays;
        QVERIFY(axial.contains(QPointF(blade.Radius[i], r.SlowingDown.Stations[i].AxialInduction)));
      }
    QVERIFY(twoWays > 0);
    QVERIFY(w.findChild<QLabel *>("PickedLabel")
                ->text()
                .contains(QStringLiteral("%1 istasyonda iki kararlı çözüm").arg(twoWays)));

    // The triangle of a station with two solutions, on either branch.
    w.findChild<QTabWidget *>("RotorTabs")->setCurrentIndex(4);
    auto *slowingDown = w.findChild<QCheckBox *>("SlowingDownCheck");
    auto *station = w.findChild<QSlider *>("StationSlider");
    auto *triangle = w.findChild<VelocityTriangle *>();
    station->setValue(75);
    QVERIFY(!r.Stations[74].SeveralSolutions);
    QVERIFY(!slowingDown->isEnabled());
    station->setValue(30);
    QVERIFY(r.Stations[29].SeveralSolutions);
    QVERIFY(slowingDown->isEnabled());
    QCOMPARE(triangle->Values().InflowAngle, r.Stations[29].InflowAngle);
    QTest::mouseClick(slowingDown, Qt::LeftButton, {}, QPoint(8, slowingDown->height() / 2));
    QVERIFY(slowingDown->isChecked());
    QCOMPARE(triangle->Values().InflowAngle, r.SlowingDown.Stations[29].InflowAngle);
    QCOMPARE(triangle->Values().AxialSpeed, 8 * (1 - r.SlowingDown.Stations[29].AxialInduction));
    QVERIFY(w.findChild<QLabel *>("BranchLabel")->text().contains(QStringLiteral("yavaşlayan")));
  }

private:
  std::optional<esintar::test::SeparatorScope> m_separator;
};

QTEST_MAIN(RotorPagesTest)
#include "rotor_pages_test.moc"
