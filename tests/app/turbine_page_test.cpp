// The rotor window's page "Türbin (turbine)" through its real widgets: what
// it shows is what the turbine layer computes for the window's blade (the
// binned power curve, the rotor speed and λ, the year and the matching
// help), bad fields give the program's error and change nothing, a
// generator that never delivers power is said so, the curve is saved as
// CSV, and an own airfoil's polars by Reynolds number are refused plainly.

#include "numbers/numbers.h"
#include "rotor/rotor.h"
#include "shell/common/file_dialogs.h"
#include "shell/rotor/rotor_window.h"
#include "study/turbine.h"
#include "support/error_boxes.h"
#include "support/own_airfoils.h"
#include "support/rotor_window.h"
#include "support/separator_scope.h"

#include <QApplication>
#include <QChartView>
#include <QDir>
#include <QFile>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

#include <cstdlib>
#include <optional>
#include <tuple>

using namespace esintar;
using namespace esintar::test;

namespace {

QString Text(double value, int digits = 3) {
  return QString::fromStdString(FormatGeneral(value, 1, digits));
}

QString LabelText(RotorWindow &w, const char *name) { return w.findChild<QLabel *>(name)->text(); }

/// The worked example designed for the Gamma the rotor window finds for it:
/// a blade that works, so that a generator has power to take.
BladeDesign WorkingBlade() { return WorkedExample("0,622"); }

/// The window on that blade with its turbine page shown.
void ShowTurbinePage(RotorWindow &w) {
  w.SetDesign(WorkingBlade(), kE387, kE387);
  w.show();
  QVERIFY(QTest::qWaitForWindowExposed(&w));
  auto *tabs = w.findChild<QTabWidget *>("RotorTabs");
  tabs->setCurrentIndex(tabs->count() - 1);
  QCOMPARE(tabs->tabText(tabs->currentIndex()), QStringLiteral("Türbin (turbine)"));
}

/// Clicks a radio button on its circle.
void Choose(RotorWindow &w, const char *name) {
  auto *radio = w.findChild<QRadioButton *>(name);
  QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(8, radio->height() / 2));
  QVERIFY(radio->isChecked());
}

/// The electrical power of the binned curve as the page draws it.
QList<QPointF> ElectricalPoints(const TurbineCurveBins &curve) {
  QList<QPointF> points;
  for (const PowerCurveBin &bin : curve.Bins)
    points.append({bin.WindSpeedMetresPerSecond, bin.Point.ElectricalPowerWatts});
  return points;
}

/// The first bin where the generator holds the rotor below its best λ and
/// the power falls from the bin before, as the page names it; null for none.
const PowerCurveBin *HeldInStall(const TurbineCurveBins &curve) {
  for (std::size_t i = 1; i < curve.Bins.size(); ++i) {
    const TurbinePoint &p = curve.Bins[i].Point, &before = curve.Bins[i - 1].Point;
    if (p.Status == TurbineStatus::Running && before.Status == TurbineStatus::Running &&
        !p.PowerLimited && p.ElectricalPowerWatts < before.ElectricalPowerWatts &&
        p.TipSpeedRatio < curve.Best.TipSpeedRatio)
      return &curve.Bins[i];
  }
  return nullptr;
}

QString HeldInStallLine(double windSpeed) {
  return QStringLiteral("%1 m/s'den başlayarak güç düşüyor: jeneratör, durgun hâlden kalkan rotoru "
                        "en iyi λ'nın altında stall'da tutuyor (the power falls: the generator "
                        "holds the rotor, started from rest, in stall below its best λ)")
      .arg(Text(windSpeed));
}

} // namespace

class TurbinePageTest : public QObject {
  Q_OBJECT

private slots:
  void init() { m_separator.emplace(','); }
  void cleanup() { m_separator.reset(); }

  // Each load, typed and chosen as a user does, gives the layer's curve,
  // year and matching help for the window's blade (hub at a tenth of R, the
  // wind 8 m/s for the best λ, the default air and switches).
  void ShowsWhatTheTurbineLayerComputes_data() {
    QTest::addColumn<int>("load");
    QTest::newRow("battery") << int(GeneratorLoad::Battery);
    QTest::newRow("resistance, Weibull site") << int(GeneratorLoad::Resistance);
    QTest::newRow("ideal drive, rated power") << int(GeneratorLoad::IdealDrive);
  }
  void ShowsWhatTheTurbineLayerComputes() {
    QFETCH(int, load);
    RotorWindow w;
    ShowTurbinePage(w);
    Generator g;
    TurbineSite site;
    double matchingWind = 6.0;
    switch (static_cast<GeneratorLoad>(load)) {
    case GeneratorLoad::Battery:
      Type(w, "BatteryVoltageEdit", QStringLiteral("24"));
      Type(w, "VoltageConstantEdit", QStringLiteral("0,09"));
      Type(w, "MatchingWindEdit", QStringLiteral("7,5"));
      g.BatteryVoltageVolts = 24;
      g.VoltageConstantVoltsPerRpm = 0.09;
      matchingWind = 7.5;
      break;
    case GeneratorLoad::Resistance:
      Choose(w, "ResistanceLoadRadio");
      Type(w, "LoadResistanceEdit", QStringLiteral("3"));
      Choose(w, "TurbineWeibullRadio");
      Type(w, "TurbineWeibullKEdit", QStringLiteral("1,8"));
      Type(w, "TurbineMeanSpeedEdit", QStringLiteral("6"));
      g.Load = GeneratorLoad::Resistance;
      g.LoadResistanceOhms = 3;
      site = {SiteWind::Weibull, 6, 1.8};
      break;
    default:
      Choose(w, "IdealDriveRadio");
      Type(w, "DriveLambdaEdit", QStringLiteral("6"));
      Type(w, "TurbineRatedPowerEdit", QStringLiteral("150"));
      Type(w, "TurbineCutOutEdit", QStringLiteral("20"));
      g.Load = GeneratorLoad::IdealDrive;
      g.DriveTipSpeedRatio = 6;
      g.RatedPowerWatts = 150;
      g.CutOutWindSpeedMetresPerSecond = 20;
      break;
    }
    const RotorBlade blade = BladeOf(WorkingBlade(), 0.1);
    const Polar polar = BuiltInPolar(kE387);
    const TurbineCurveBins curve = TurbinePowerCurveBins(blade, polar, OperatingPoint{}, g);
    QVERIFY(!curve.NeverTurns);
    const TurbineYear year = TurbineYearOf(curve, site);

    QCOMPARE(Series(w, "TurbinePowerChartView", "elektrik")->points(), ElectricalPoints(curve));
    const QList<QPointF> best = Series(w, "TurbinePowerChartView", "rotorun")->points();
    QCOMPARE(best.size(), qsizetype(curve.Bins.size()));
    QCOMPARE(best.back(), QPointF(curve.Bins.back().WindSpeedMetresPerSecond,
                                  curve.Bins.back().BestPossiblePowerWatts));
    const QList<QPointF> lambda = Series(w, "TurbineSpeedChartView", "λ")->points();
    QCOMPARE(lambda.size(), qsizetype(curve.Bins.size()));
    QCOMPARE(lambda[9], QPointF(5.0, curve.Bins[9].Point.TipSpeedRatio));
    QCOMPARE(Series(w, "TurbineSpeedChartView", "devir")->points()[9],
             QPointF(5.0, curve.Bins[9].Point.RotorSpeedRpm));

    const PowerCurveBin *cutIn = nullptr;
    for (const PowerCurveBin &bin : curve.Bins)
      if (!cutIn && bin.Point.Status == TurbineStatus::Running)
        cutIn = &bin;
    QVERIFY(cutIn);
    const QString reference =
        g.RatedPowerWatts > 0
            ? QStringLiteral("anma gücü (rated power) 150 W'a göre")
            : QStringLiteral("eğrinin en büyük gücü (the curve's highest) %1 W'a göre")
                  .arg(Text(year.CapacityReferenceWatts, 4));
    QString figures =
        QStringLiteral("Yıllık enerji (energy per year): %1 kWh\n"
                       "Kapasite faktörü (capacity factor): %%2, %3\n"
                       "Ortalama güç (mean power): %4 W\n"
                       "Rotorun en iyisiyle (the rotor's best possible): %5 kWh\n"
                       "Rüzgâr: Weibull k = %6, c = %7 m/s\n"
                       "Güç vermeye başladığı rüzgâr (cut-in): %8 m/s")
            .arg(Text(year.EnergyKilowattHours, 4), Text(100 * year.CapacityFactor), reference,
                 Text(year.MeanPowerWatts, 4), Text(year.BestPossibleEnergyKilowattHours, 4),
                 Text(year.Distribution.Shape), Text(year.Distribution.Scale),
                 Text(cutIn->WindSpeedMetresPerSecond));
    if (const PowerCurveBin *held = HeldInStall(curve))
      figures += QLatin1Char('\n') + HeldInStallLine(held->WindSpeedMetresPerSecond);
    QCOMPARE(LabelText(w, "TurbineLabel"), figures);

    auto *use = w.findChild<QPushButton *>("UseMatchButton");
    if (g.Load != GeneratorLoad::Battery) {
      QCOMPARE(LabelText(w, "MatchingLabel"),
               QStringLiteral("Eşleştirme akü dolduran bir alternatör içindir (matching is for a "
                              "battery-charging alternator)"));
      QVERIFY(!use->isEnabled());
      return;
    }
    const VoltageConstantMatch m =
        MatchingVoltageConstant(blade, polar, OperatingPoint{}, g, matchingWind);
    QCOMPARE(LabelText(w, "MatchingLabel"),
             QStringLiteral("7,5 m/s'de en iyi λ = %1 (Cp = %2) için gerilim sabiti %3 V/rpm; "
                            "sizinki (yours) 0,09 V/rpm\nOrada (there): %4 /dakika, %5 A, %6 W")
                 .arg(Text(m.Best.TipSpeedRatio), Text(m.Best.PowerCoefficient),
                      Text(m.VoltageConstantVoltsPerRpm, 4), Text(m.RotorSpeedRpm),
                      Text(m.CurrentAmperes), Text(m.ElectricalPowerWatts)));
    // Taken into the field, the constant runs the page again with it.
    QTest::mouseClick(use, Qt::LeftButton);
    QCOMPARE(w.findChild<QLineEdit *>("VoltageConstantEdit")->text(),
             Text(m.VoltageConstantVoltsPerRpm, 4));
    QCOMPARE(w.TurbineResultInputs()->Machine.VoltageConstantVoltsPerRpm,
             ParseNumber(Text(m.VoltageConstantVoltsPerRpm, 4).toStdString()).ToDouble());
  }

  // The default 12 V alternator: from rest, the rotor is held in stall from
  // 9,5 m/s on, and the page says so.
  void RotorHeldInStallIsSaid() {
    RotorWindow w;
    ShowTurbinePage(w);
    const TurbineCurveBins &curve = w.TurbineResult()->Curve;
    QCOMPARE(curve.Bins[18].WindSpeedMetresPerSecond, 9.5);
    QVERIFY(curve.Bins[18].Point.ElectricalPowerWatts <
            0.2 * curve.Bins[17].Point.ElectricalPowerWatts);
    QVERIFY(LabelText(w, "TurbineLabel").endsWith(QLatin1Char('\n') + HeldInStallLine(9.5)));
  }

  // A bad field shows the program's error box, and the page keeps what it showed.
  void BadFieldShowsTheErrorAndChangesNothing_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::newRow("voltage constant zero")
        << "VoltageConstantEdit"
        << "0"
        << "Gerilim sabiti sıfırdan büyük olmalı (voltage constant must be above 0)";
    QTest::newRow("phase resistance negative")
        << "PhaseResistanceEdit"
        << "-0,3"
        << "Faz direnci sıfırdan büyük olmalı (phase resistance must be above 0)";
    QTest::newRow("battery negative")
        << "BatteryVoltageEdit"
        << "-12"
        << "Akü gerilimi sıfırdan büyük olmalı (battery voltage must be above 0)";
    QTest::newRow("rated power negative")
        << "TurbineRatedPowerEdit"
        << "-5"
        << "Anma gücü negatif olamaz (rated power must not be negative)";
    QTest::newRow("mean not a number") << "TurbineMeanSpeedEdit"
                                       << "5 m/s"
                                       << "'5 m/s' is not a valid floating point value.";
    QTest::newRow("matching above the cut-out")
        << "MatchingWindEdit"
        << "30"
        << "Eşleştirme rüzgâr hızı durdurma hızını aşıyor (the matching wind speed is above the "
           "cut-out speed)";
  }
  void BadFieldShowsTheErrorAndChangesNothing() {
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, message);
    RotorWindow w;
    ShowTurbinePage(w);
    const QList<QPointF> before = Series(w, "TurbinePowerChartView", "elektrik")->points();
    QVERIFY(!before.isEmpty());
    const QString figures = LabelText(w, "TurbineLabel");
    const QString matching = LabelText(w, "MatchingLabel");
    ErrorBoxWatcher watcher;
    Type(w, field.toUtf8().constData(), text);
    QCOMPARE(watcher.Boxes().size(), std::size_t(1));
    QCOMPARE(watcher.Boxes()[0].Text, message);
    QCOMPARE(watcher.Boxes()[0].Icon, QMessageBox::Critical);
    QCOMPARE(Series(w, "TurbinePowerChartView", "elektrik")->points(), before);
    QCOMPARE(LabelText(w, "TurbineLabel"), figures);
    QCOMPARE(LabelText(w, "MatchingLabel"), matching);
  }

  // A battery the alternator never reaches below the cut-out: the page says
  // so in place of a year, and no error box interrupts.
  void NeverTurnsIsSaidPlainly() {
    RotorWindow w;
    ShowTurbinePage(w);
    ErrorBoxWatcher watcher;
    Type(w, "BatteryVoltageEdit", QStringLiteral("400"));
    QVERIFY(watcher.Boxes().empty());
    QCOMPARE(LabelText(w, "TurbineLabel"), QString::fromUtf8(kNeverTurnsText));
    const QList<QPointF> power = Series(w, "TurbinePowerChartView", "elektrik")->points();
    QCOMPARE(power.size(), qsizetype(50));
    for (const QPointF &p : power)
      QCOMPARE(p.y(), 0.0);
    QVERIFY(w.TurbineResult()->Curve.NeverTurns);
    QVERIFY(!w.TurbineResult()->Year);
  }

  // "Eğriyi kaydet (CSV)…": one bin a row, every number as the layer gave it
  // in the user's separator.
  void CurveSavedAsCsv() {
    RotorWindow w;
    ShowTurbinePage(w);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("turbin"));
    SetFileNameSource([&](FileQuestion question, const QString &) {
      return question == FileQuestion::TurbineCurveCsv ? path : QString();
    });
    ErrorBoxWatcher boxes;
    QTest::mouseClick(w.findChild<QPushButton *>("TurbineCsvButton"), Qt::LeftButton);
    SetFileNameSource({});
    QVERIFY(boxes.Boxes().empty());
    const QStringList lines = FileLines(path + QStringLiteral(".csv"));
    const TurbineCurveBins &curve = w.TurbineResult()->Curve;
    QCOMPARE(lines.size(), qsizetype(curve.Bins.size() + 1));
    QCOMPARE(lines[0], QStringLiteral("rüzgâr hızı V (m/s);elektrik gücü P (W);rotorun en iyisi "
                                      "(W);devir (/dakika);λ;Cp;tork Q (N·m);akım I (A);jeneratör "
                                      "verimi"));
    for (std::size_t i = 0; i < curve.Bins.size(); ++i) {
      const TurbinePoint &p = curve.Bins[i].Point;
      const double row[] = {curve.Bins[i].WindSpeedMetresPerSecond,
                            p.ElectricalPowerWatts,
                            curve.Bins[i].BestPossiblePowerWatts,
                            p.RotorSpeedRpm,
                            p.TipSpeedRatio,
                            p.PowerCoefficient,
                            p.RotorTorqueNewtonMetres,
                            p.CurrentAmperes,
                            p.GeneratorEfficiency};
      const QStringList cells = lines[static_cast<qsizetype>(i) + 1].split(u';');
      QCOMPARE(cells.size(), qsizetype(std::size(row)));
      for (qsizetype c = 0; c < cells.size(); ++c) {
        QString cell = cells[c];
        cell.replace(u',', u'.');
        QCOMPARE(std::strtod(cell.toStdString().c_str(), nullptr), row[c]);
      }
    }
  }

  // The pointer near a curve reads its nearest point, and keeps reading it
  // when it rests there (the view's own tooltip, which says what the chart
  // is, is for the rest of the chart).
  void HoverReadsTheCurves() {
    RotorWindow w;
    ShowTurbinePage(w);
    for (const auto &[name, curve, xName, yName] :
         {std::tuple{"TurbinePowerChartView", "elektrik", "V", "P (W)"},
          std::tuple{"TurbineSpeedChartView", "devir", "V", "devir"}}) {
      auto *view = w.findChild<QChartView *>(name);
      QTRY_VERIFY(!view->chart()->plotArea().isEmpty());
      QLineSeries *series = Series(w, name, QString::fromUtf8(curve));
      const QPointF p = series->at(12);
      const QPoint on = view->mapFromScene(view->chart()->mapToPosition(p, series));
      const QString expected = QStringLiteral("%1\n%2 = %3, %4 = %5")
                                   .arg(series->name(), QString::fromUtf8(xName), Text(p.x(), 4),
                                        QString::fromUtf8(yName), Text(p.y(), 4));
      QTest::mouseMove(view->viewport(), on + QPoint(0, 4));
      QTRY_VERIFY(QToolTip::isVisible());
      QCOMPARE(QToolTip::text(), expected);
      QHelpEvent rest(QEvent::ToolTip, on + QPoint(0, 4), view->viewport()->mapToGlobal(on));
      QApplication::sendEvent(view->viewport(), &rest);
      QCOMPARE(QToolTip::text(), expected);
      QTest::mouseMove(view->viewport(), QPoint(2, 2));
      QTRY_VERIFY(!QToolTip::isVisible());
    }
  }

  // An own airfoil's polars by Reynolds number: the page says why it shows
  // nothing, and nothing is saved.
  void PolarsByReynoldsNumberAreRefused() {
    const OwnAirfoil own = TwoPolarAirfoil("Deneme 12");
    RotorWindow w;
    w.SetOwnAirfoil(&own);
    w.SetDesign(WorkedExample(), kOwnDesign, kOwnDesign);
    QCOMPARE(LabelText(w, "TurbineLabel"),
             QStringLiteral("Türbin sayfası Reynolds sayısına göre değişen polarlarla "
                            "hesaplanmıyor: hazır bir kanat profili seçin (the turbine page needs "
                            "a polar that does not depend on the Reynolds number: choose a "
                            "built-in airfoil)"));
    QVERIFY(Series(w, "TurbinePowerChartView", "elektrik")->points().isEmpty());
    QVERIFY(!w.TurbineResult());
  }

private:
  std::optional<SeparatorScope> m_separator;
};

QTEST_MAIN(TurbinePageTest)
#include "turbine_page_test.moc"
