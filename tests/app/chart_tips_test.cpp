// The values under the pointer on the charts, as tooltips over the real
// controls: nothing before a command has drawn a chart, then the values of
// its last results at the speed, station or angle under the pointer, read
// with the charts' own pixel formulas, in the user's decimal separator. The
// tooltips never touch the surfaces.

#include "shell/common/image_control.h"
#include "shell/main/chart_tips.h"
#include "shell/main/form1.h"
#include "shell/rotor/rotor_charts.h"
#include "support/error_boxes.h"
#include "support/reference_design.h"
#include "support/surfaces.h"
#include "support/window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHelpEvent>
#include <QLineEdit>
#include <QLineSeries>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolTip>

using namespace esintar;
using namespace esintar::test;

namespace {

/// What the control shows as its tooltip when the pointer rests at `at`:
/// the help event the toolkit sends after the pointer has rested.
QString TipAt(ImageControl *image, QPoint at) {
  // The pointer rests on a chart of the sheet shown.
  if (!image->isVisible())
    image->window()
        ->findChild<QTabWidget *>(QStringLiteral("PageControl1"))
        ->setCurrentWidget(image->parentWidget());
  // A tip being hidden fades out for a while; close it at once.
  for (QWidget *window : QApplication::topLevelWidgets())
    if (window->inherits("QTipLabel"))
      window->close();
  QHelpEvent rest(QEvent::ToolTip, at, image->mapToGlobal(at));
  QApplication::sendEvent(image, &rest);
  return QToolTip::isVisible() ? QToolTip::text() : QString();
}

/// The pointer moved to `at` on the control, with no button pressed.
void MoveOver(ImageControl *image, QPoint at) {
  QMouseEvent move(QEvent::MouseMove, at, image->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  QApplication::sendEvent(image, &move);
}

QString Lines(std::initializer_list<QString> lines) {
  return QStringList(lines).join(QLatin1Char('\n'));
}

QImage AllPixels(TForm1 &form) {
  QImage all(505, 4 * 225, QImage::Format_ARGB32);
  all.fill(Qt::transparent);
  QPainter painter(&all);
  int top = 0;
  for (ImageControl *image :
       {Child<ImageControl>(form, "Image2"), Child<ImageControl>(form, "Image3"),
        Child<ImageControl>(form, "Image4"), Child<ImageControl>(form, "Image5")}) {
    painter.drawImage(0, top, Pixels(image->Picture()));
    top += 225;
  }
  return all;
}

} // namespace

class ChartTipsTest : public QObject {
  Q_OBJECT

private slots:
  void init() { m_settings = std::make_unique<RegionalSettingsScope>(','); }
  void cleanup() {
    QToolTip::hideText();
    m_settings.reset();
  }

  void ReadingTexts_data();
  void ReadingTexts();
  void WholeTipsInEitherSeparator_data();
  void WholeTipsInEitherSeparator();
  void NothingBeforeACommand();
  void PowerChartAtTheSpeedUnderThePointer_data();
  void PowerChartAtTheSpeedUnderThePointer();
  void PowerChartAgainstTheWindsPower();
  void StationChartAtTheStationUnderThePointer_data();
  void StationChartAtTheStationUnderThePointer();
  void PolarChartAtTheAngleUnderThePointer_data();
  void PolarChartAtTheAngleUnderThePointer();
  void PlanformAtTheStationUnderThePointer();
  void TipsFromTheLastResults();
  void TheTipFollowsThePointer();
  void SurfacesUntouched();

private:
  std::unique_ptr<RegionalSettingsScope> m_settings;
};

void ChartTipsTest::ReadingTexts_data() {
  QTest::addColumn<double>("value");
  QTest::addColumn<int>("significant");
  QTest::addColumn<QString>("separator");
  QTest::addColumn<QString>("text");
  QTest::newRow("whole watts") << 985.2 << 3 << ","
                               << "985";
  QTest::newRow("more digits than shown") << 123456.7 << 3 << ","
                                          << "123457";
  QTest::newRow("a chord") << 0.016949 << 3 << ","
                           << "0,0169";
  QTest::newRow("an angle") << 21.3 << 3 << ","
                            << "21,3";
  QTest::newRow("point") << 21.3 << 3 << "."
                         << "21.3";
  QTest::newRow("no trailing zeros") << 10.0 << 3 << ","
                                     << "10";
  QTest::newRow("rounds up a digit") << 99.96 << 3 << ","
                                     << "100";
  QTest::newRow("four digits") << 1.23456 << 4 << ","
                               << "1,235";
  QTest::newRow("negative") << -0.00012345 << 3 << ","
                            << "-0,000123";
  QTest::newRow("zero") << 0.0 << 3 << ","
                        << "0";
  QTest::newRow("below what is shown") << -1e-15 << 3 << ","
                                       << "0";
  QTest::newRow("largest without an exponent") << 999999999999999.0 << 3 << ","
                                               << "999999999999999";
  QTest::newRow("exponent from 10^15") << 1.234e15 << 3 << ","
                                       << "1,23E15";
  QTest::newRow("wild") << -2.5e300 << 3 << "."
                        << "-2.5E300";
  // Where the general format alone would write an exponent or round at a
  // whole digit, the tips write every whole digit and small values in full.
  QTest::newRow("whole digits past the shown ones") << 999999.6 << 3 << ","
                                                    << "1000000";
  QTest::newRow("small without an exponent") << 3.12e-5 << 3 << ","
                                             << "0,0000312";
  QTest::newRow("twelfth decimal") << 6e-13 << 3 << ","
                                   << "0,000000000001";
  // Halves round up, as every number the program writes.
  QTest::newRow("half") << 1234.5 << 3 << ","
                        << "1235";
  QTest::newRow("decimal half") << 0.1245 << 3 << "."
                                << "0.125";
}

void ChartTipsTest::WholeTipsInEitherSeparator_data() {
  QTest::addColumn<char>("separator");
  QTest::addColumn<QString>("polar");
  QTest::addColumn<QString>("planform");
  QTest::addColumn<QString>("rotorCurve");
  QTest::newRow("comma")
      << ',' << "α (alfa): 10,5 derece\nCL: 1,233\nCD: 0,042\nCL/CD: 29,4"
      << "İstasyon (station): 75\nGenişlik (chord): 0,039 m\nBurulma (blade angle): 96,2 derece"
      << "BEM\nλ = 6,25, Cp = 0,1755";
  QTest::newRow("point")
      << '.' << "α (alfa): 10.5 derece\nCL: 1.233\nCD: 0.042\nCL/CD: 29.4"
      << "İstasyon (station): 75\nGenişlik (chord): 0.039 m\nBurulma (blade angle): 96.2 derece"
      << "BEM\nλ = 6.25, Cp = 0.1755";
}

// The texts character by character, as the user reads them.
void ChartTipsTest::WholeTipsInEitherSeparator() {
  QFETCH(char, separator);
  QFETCH(QString, polar);
  QFETCH(QString, planform);
  QFETCH(QString, rotorCurve);
  // The worked example is designed from its texts with a comma.
  m_settings->Use(',');
  ReadRegionalSettings();
  const Reference reference;
  m_settings->Use(separator);
  ReadRegionalSettings();
  ChartTips tips;
  tips.DesignDrawn(kE387, reference.Design);
  QCOMPARE(tips.PolarTip(QPoint(249, 100)), polar);
  QCOMPARE(tips.PlanformTip(QPoint(370, 100)), planform);
  // The rotor window's curves read the point nearest the pointer alike.
  QLineSeries curve;
  curve.setName(QStringLiteral("BEM"));
  curve.append({{6.0, 0.17}, {6.25, 0.175540001}, {6.5, 0.17}});
  RotorChartView::SetHoverNames(&curve, QStringLiteral("λ"), QStringLiteral("Cp"));
  QCOMPARE(RotorChartView::HoverText(&curve, QPointF(6.3, 0)), rotorCurve);
}

void ChartTipsTest::ReadingTexts() {
  QFETCH(double, value);
  QFETCH(int, significant);
  QFETCH(QString, separator);
  QFETCH(QString, text);
  m_settings->Use(separator.at(0).toLatin1());
  ReadRegionalSettings();
  QCOMPARE(ReadingText(value, significant), text);
}

void ChartTipsTest::NothingBeforeACommand() {
  const auto form = ShownWindow();
  Child<QTabWidget>(*form, "PageControl1")->setCurrentWidget(Child<QWidget>(*form, "TabSheet2"));
  for (ImageControl *image :
       {Child<ImageControl>(*form, "Image2"), Child<ImageControl>(*form, "Image3"),
        Child<ImageControl>(*form, "Image4"), Child<ImageControl>(*form, "Image5")})
    for (QPoint at : {QPoint(0, 0), QPoint(250, 100), QPoint(image->width() - 1, 10)})
      QCOMPARE(TipAt(image, at), QString());
  // The section and the hidden charts have none at all.
  QCOMPARE(TipAt(Child<ImageControl>(*form, "Image1"), QPoint(100, 80)), QString());
}

void ChartTipsTest::PowerChartAtTheSpeedUnderThePointer_data() {
  QTest::addColumn<int>("x");
  QTest::addColumn<int>("speed");
  // Speed i is drawn at x = 5 × i; the nearest one is read, and beyond the
  // first and the last the first and the last.
  QTest::newRow("on a speed") << 250 << 50;
  QTest::newRow("two to the right") << 252 << 50;
  QTest::newRow("three to the right") << 253 << 51;
  QTest::newRow("left edge") << 0 << 1;
  QTest::newRow("left of the first speed") << 7 << 1;
  QTest::newRow("nearer the second") << 8 << 2;
  QTest::newRow("last speed") << 500 << 100;
  QTest::newRow("right edge") << 504 << 100;
}

void ChartTipsTest::PowerChartAtTheSpeedUnderThePointer() {
  QFETCH(int, x);
  QFETCH(int, speed);
  const auto form = DesignedWindow();
  QTest::mouseClick(Child<QPushButton>(*form, "Button2"), Qt::LeftButton);

  const Reference expected;
  const SweepResult sweep = RunSweep(DefaultSweep(), expected.Design);
  const double share = sweep.Power[speed] / 985 * 100;
  const QString tip = Lines({
      QStringLiteral("Devir (rotor speed): %1 /dakika").arg(15 * speed),
      QStringLiteral("Rotor gücü (rotor power): ") + ReadingText(sweep.Power[speed]) +
          QStringLiteral(" W"),
      QStringLiteral("Bir kanadın torku (one blade's torque): ") +
          ReadingText(sweep.Torque[speed]) + QStringLiteral(" Nm"),
      QStringLiteral("Güç katsayısı (share of wind power): %") + ReadingText(share),
  });
  // The row does not matter: the tip is the speed's.
  for (int y : {0, 100, 224})
    QCOMPARE(TipAt(Child<ImageControl>(*form, "Image4"), QPoint(x, y)), tip);
}

void ChartTipsTest::PowerChartAgainstTheWindsPower() {
  // With the defaults the curve passes the Betz limit near 630 revolutions
  // per minute and stands at 108 % at 1215, above the top of the chart.
  const auto form = DesignedWindow();
  QTest::mouseClick(Child<QPushButton>(*form, "Button2"), Qt::LeftButton);
  const QString at1215 = TipAt(Child<ImageControl>(*form, "Image4"), QPoint(405, 10));
  QVERIFY2(at1215.startsWith(QStringLiteral("Devir (rotor speed): 1215 /dakika\n")),
           qPrintable(at1215));
  QVERIFY2(at1215.endsWith(QStringLiteral("(share of wind power): %108")), qPrintable(at1215));

  // A full scale of its own changes the chart's top, not the wind's power.
  QTest::mouseClick(Child<QCheckBox>(*form, "CheckBox2"), Qt::LeftButton);
  QTest::mouseClick(Child<QPushButton>(*form, "Button2"), Qt::LeftButton);
  QCOMPARE(TipAt(Child<ImageControl>(*form, "Image4"), QPoint(405, 10)), at1215);
}

void ChartTipsTest::StationChartAtTheStationUnderThePointer_data() {
  QTest::addColumn<int>("chart");
  QTest::addColumn<int>("x");
  QTest::addColumn<int>("station");
  // Station k is drawn at x = 5 × (k − 1).
  QTest::newRow("angle of attack, hub") << 0 << 0 << 1;
  QTest::newRow("angle of attack, two right of the hub") << 0 << 2 << 1;
  QTest::newRow("angle of attack, three right of the hub") << 0 << 3 << 2;
  QTest::newRow("angle of attack, station 14") << 0 << 65 << 14;
  QTest::newRow("angle of attack, tip") << 0 << 495 << 100;
  QTest::newRow("angle of attack, right edge") << 0 << 504 << 100;
  QTest::newRow("Reynolds number, station 50") << 1 << 246 << 50;
  QTest::newRow("Reynolds number, tip") << 1 << 500 << 100;
}

void ChartTipsTest::StationChartAtTheStationUnderThePointer() {
  QFETCH(int, chart);
  QFETCH(int, x);
  QFETCH(int, station);
  const auto form = DesignedWindow();
  if (chart == 1)
    QTest::mouseClick(
        Child<QGroupBox>(*form, "RadioGroup1")->findChild<QRadioButton *>("RadioGroup1Item1"),
        Qt::LeftButton);
  QTest::mouseClick(Child<ImageControl>(*form, "Image4"), Qt::LeftButton, {}, QPoint(250, 100));

  const Reference expected;
  const StationAnalysis values = StationValues(DefaultSweep(), expected.Design, 250);
  const QString radius = ReadingText(expected.Design.StationRadius[station]);
  const QString value =
      chart == 0 ? QStringLiteral("Saldırı açısı (AOA): ") +
                       ReadingText(static_cast<double>(
                           static_cast<long double>(values.AttackAngle[station]) * 180 / kPi)) +
                       QStringLiteral(" derece")
                 : QStringLiteral("Reynolds sayısı (Re #): ") +
                       ReadingText(values.ReynoldsNumber[station]);
  QCOMPARE(TipAt(Child<ImageControl>(*form, "Image5"), QPoint(x, 150)),
           Lines({QStringLiteral("İstasyon (station): %1").arg(station),
                  QStringLiteral("Yarıçap (radius): ") + radius + QStringLiteral(" m"), value}));
  QCOMPARE(radius, QString::number(station / 100.0).replace('.', ','));
}

void ChartTipsTest::PolarChartAtTheAngleUnderThePointer_data() {
  QTest::addColumn<int>("x");
  QTest::addColumn<QString>("angle");
  QTest::addColumn<double>("degrees");
  // x = 228 + 2 × angle: a half degree a column, −90° to +90°.
  QTest::newRow("design angle") << 248 << "10" << 10.0;
  QTest::newRow("half degree") << 249 << "10,5" << 10.5;
  QTest::newRow("zero") << 228 << "0" << 0.0;
  QTest::newRow("negative") << 227 << "-0,5" << -0.5;
  QTest::newRow("first column") << 48 << "-90" << -90.0;
  QTest::newRow("last column") << 408 << "90" << 90.0;
}

void ChartTipsTest::PolarChartAtTheAngleUnderThePointer() {
  QFETCH(int, x);
  QFETCH(QString, angle);
  QFETCH(double, degrees);
  const auto form = DesignedWindow();
  const double lift = LiftCoefficient(1, degrees);
  const double drag = DragCoefficient(1, degrees);
  QStringList lines{QStringLiteral("α (alfa): ") + angle + QStringLiteral(" derece"),
                    QStringLiteral("CL: ") + ReadingText(lift, 4),
                    QStringLiteral("CD: ") + ReadingText(drag, 4)};
  if (drag != 0)
    lines << QStringLiteral("CL/CD: ") + ReadingText(lift / drag);
  QCOMPARE(TipAt(Child<ImageControl>(*form, "Image3"), QPoint(x, 100)),
           lines.join(QLatin1Char('\n')));
  if (x == 248)
    QCOMPARE(lines[1], QStringLiteral("CL: 1,234"));
}

void ChartTipsTest::PlanformAtTheStationUnderThePointer() {
  const auto form = DesignedWindow();
  const Reference expected;
  const struct {
    int x, station;
  } cases[] = {{0, 1}, {2, 1}, {3, 2}, {65, 14}, {495, 100}, {504, 100}};
  for (const auto &c : cases)
    QCOMPARE(
        TipAt(Child<ImageControl>(*form, "Image2"), QPoint(c.x, 120)),
        Lines({QStringLiteral("İstasyon (station): %1").arg(c.station),
               QStringLiteral("Genişlik (chord): ") +
                   ReadingText(expected.Design.Chord[c.station]) + QStringLiteral(" m"),
               QStringLiteral("Burulma (blade angle): ") +
                   ReadingText(expected.Design.Twist[c.station]) + QStringLiteral(" derece")}));
  // Station 14 as the worked example has it: blade angle 80,3.
  QVERIFY(TipAt(Child<ImageControl>(*form, "Image2"), QPoint(65, 120))
              .endsWith(QStringLiteral("80,3 derece")));
  // Beside the angle axis the polar chart has nothing to read.
  QCOMPARE(TipAt(Child<ImageControl>(*form, "Image3"), QPoint(47, 100)), QString());
  QCOMPARE(TipAt(Child<ImageControl>(*form, "Image3"), QPoint(409, 100)), QString());
}

void ChartTipsTest::TipsFromTheLastResults() {
  const auto form = DesignedWindow();
  ErrorBoxWatcher boxes;
  QTest::mouseClick(Child<ImageControl>(*form, "Image4"), Qt::LeftButton, {}, QPoint(250, 100));
  const QString station = TipAt(Child<ImageControl>(*form, "Image5"), QPoint(100, 100));
  QVERIFY(!station.isEmpty());

  // Edited fields and a new choice under "Göster" change nothing until a
  // command reads them.
  QTest::mouseClick(
      Child<QGroupBox>(*form, "RadioGroup1")->findChild<QRadioButton *>("RadioGroup1Item1"),
      Qt::LeftButton);
  QCOMPARE(TipAt(Child<ImageControl>(*form, "Image5"), QPoint(100, 100)), station);
  QVERIFY(station.contains(QStringLiteral("Saldırı açısı (AOA): ")));
  Child<QLineEdit>(*form, "Edit6")->setText(QStringLiteral("10"));
  const QString power8 = TipAt(Child<ImageControl>(*form, "Image4"), QPoint(250, 100));
  QVERIFY(!power8.isEmpty());
  QTest::mouseClick(Child<QPushButton>(*form, "Button2"), Qt::LeftButton);
  const QString power10 = TipAt(Child<ImageControl>(*form, "Image4"), QPoint(250, 100));
  QVERIFY(power10 != power8);

  // A sweep that stops leaves no results to read; the chart along the blade
  // still shows the last click's values.
  Child<QLineEdit>(*form, "Edit6")->setText(QStringLiteral("0"));
  QTest::mouseClick(Child<ImageControl>(*form, "Image4"), Qt::LeftButton, {}, QPoint(300, 100));
  QCOMPARE(boxes.Boxes().size(), std::size_t(1));
  QCOMPARE(TipAt(Child<ImageControl>(*form, "Image4"), QPoint(250, 100)), QString());
  QCOMPARE(TipAt(Child<ImageControl>(*form, "Image5"), QPoint(100, 100)), station);

  // A design that stops clears its charts: nothing to read there either.
  const QString planform = TipAt(Child<ImageControl>(*form, "Image2"), QPoint(100, 100));
  QVERIFY(!planform.isEmpty());
  Child<QLineEdit>(*form, "Edit2")->setText(QStringLiteral("x"));
  QTest::mouseClick(Child<QPushButton>(*form, "Button1"), Qt::LeftButton);
  QCOMPARE(boxes.Boxes().size(), std::size_t(2));
  QCOMPARE(TipAt(Child<ImageControl>(*form, "Image2"), QPoint(100, 100)), QString());
  QCOMPARE(TipAt(Child<ImageControl>(*form, "Image3"), QPoint(248, 100)), QString());

  // The table's values reach the design record, not the planform drawn.
  Child<QLineEdit>(*form, "Edit2")->setText(QStringLiteral("1"));
  QTest::mouseClick(Child<QPushButton>(*form, "Button1"), Qt::LeftButton);
  QCOMPARE(TipAt(Child<ImageControl>(*form, "Image2"), QPoint(100, 100)), planform);
  Child<QTableWidget>(*form, "StringGrid1")->item(21, 2)->setText(QStringLiteral("0,5"));
  QTest::mouseClick(Child<QPushButton>(*form, "Button4"), Qt::LeftButton);
  QCOMPARE(TipAt(Child<ImageControl>(*form, "Image2"), QPoint(100, 100)), planform);
}

void ChartTipsTest::TheTipFollowsThePointer() {
  const auto form = DesignedWindow();
  const QString at1 = TipAt(Child<ImageControl>(*form, "Image2"), QPoint(0, 120));
  QVERIFY(at1.startsWith(QStringLiteral("İstasyon (station): 1\n")));
  MoveOver(Child<ImageControl>(*form, "Image2"), QPoint(65, 120));
  QVERIFY(QToolTip::isVisible());
  QVERIFY(QToolTip::text().startsWith(QStringLiteral("İstasyon (station): 14\n")));
  // With the English settings the point is the separator.
  const double twist = Reference().Design.Twist[15];
  m_settings->Use('.');
  ReadRegionalSettings();
  MoveOver(Child<ImageControl>(*form, "Image2"), QPoint(70, 120));
  QVERIFY(
      QToolTip::text().contains(QStringLiteral("Burulma (blade angle): ") + ReadingText(twist)));
  QVERIFY(ReadingText(twist).contains('.'));
}

void ChartTipsTest::SurfacesUntouched() {
  const auto form = DesignedWindow();
  QTest::mouseClick(Child<ImageControl>(*form, "Image4"), Qt::LeftButton, {}, QPoint(250, 100));
  const QImage before = AllPixels(*form);
  for (ImageControl *image :
       {Child<ImageControl>(*form, "Image2"), Child<ImageControl>(*form, "Image3"),
        Child<ImageControl>(*form, "Image4"), Child<ImageControl>(*form, "Image5")}) {
    if (!image->isVisible())
      Child<QTabWidget>(*form, "PageControl1")->setCurrentWidget(image->parentWidget());
    for (int x = 0; x < image->width(); x += 7) {
      QVERIFY(!TipAt(image, QPoint(x, x % image->height())).isEmpty() ||
              image == Child<ImageControl>(*form, "Image3"));
      MoveOver(image, QPoint(x, 50));
    }
    // What the control shows is its surface alone.
    QCOMPARE(ShownPixels(image), Pixels(image->Picture()));
  }
  QCOMPARE(AllPixels(*form), before);
}

QTEST_MAIN(ChartTipsTest)
#include "chart_tips_test.moc"
