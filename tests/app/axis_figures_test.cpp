// The figures beside the charts: outside every drawing surface and every
// control, inside their sheet, each figure where its line is drawn, in the
// user's decimal separator; the rotor speeds follow the sweep and the station
// chart's scale follows the chart drawn. ESINTAR_SHOT_DIR, when set, names a
// folder for pictures of the two sheets to look at.

#include "shell/main/axis_figures.h"
#include "shell/main/form1.h"
#include "support/error_boxes.h"
#include "support/window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

using namespace esintar;
using namespace esintar::test;

namespace {

const char *const kStrips[] = {"SpeedFigures", "StationScaleFigures", "StationFigures",
                               "TwistFigures", "TwistStationFigures", "PolarFigures"};

QStringList Texts(const AxisFigures *strip) {
  QStringList texts;
  for (const AxisFigures::Figure &figure : strip->Figures())
    texts << figure.Text;
  return texts;
}

/// A design of E387, its sweep up to `maxSpeed` and a press in the power
/// chart with the station chart `chart` chosen.
void DesignSweepAndPress(TForm1 &form, const QString &maxSpeed, int chart) {
  Child<QComboBox>(form, "ComboBox1")->setCurrentIndex(kE387);
  QTest::mouseClick(Child<QPushButton>(form, "Button1"), Qt::LeftButton);
  Child<QLineEdit>(form, "Edit8")->setText(maxSpeed);
  Child<QRadioButton>(form, chart == 0 ? "RadioGroup1Item0" : "RadioGroup1Item1")->setChecked(true);
  QTest::mouseClick(Child<QPushButton>(form, "Button2"), Qt::LeftButton);
  QTest::mouseClick(Child<ImageControl>(form, "Image4"), Qt::LeftButton, {}, QPoint(250, 100));
}

} // namespace

class AxisFiguresTest : public QObject {
  Q_OBJECT

private slots:
  void TheFiguresStandOutsideEverySurfaceAndControl();
  void TheFiguresFollowTheSweepAndTheChart_data();
  void TheFiguresFollowTheSweepAndTheChart();
};

void AxisFiguresTest::TheFiguresStandOutsideEverySurfaceAndControl() {
  const RegionalSettingsScope turkish(',');
  ErrorBoxWatcher boxes;
  const auto form = ShownWindow();
  DesignSweepAndPress(*form, QStringLiteral("1500"), 0);
  QVERIFY(boxes.Boxes().empty());
  for (const char *name : kStrips) {
    const auto *strip = Child<AxisFigures>(*form, name);
    QVERIFY2(!strip->Figures().empty(), name);
    QWidget *sheet = strip->parentWidget();
    Child<QTabWidget>(*form, "PageControl1")->setCurrentWidget(sheet);
    QApplication::processEvents();
    QVERIFY2(strip->testAttribute(Qt::WA_TransparentForMouseEvents), name);
    QRegion texts;
    for (const AxisFigures::Figure &figure : strip->Figures()) {
      const QRect text = strip->TextRect(figure).translated(strip->pos());
      // Whole on the sheet, and apart from every other figure of the strip.
      QVERIFY2(sheet->rect().contains(text),
               qPrintable(QStringLiteral("%1 %2: %3,%4 %5x%6 on %7x%8")
                              .arg(QString::fromLatin1(name), figure.Text)
                              .arg(text.x())
                              .arg(text.y())
                              .arg(text.width())
                              .arg(text.height())
                              .arg(sheet->width())
                              .arg(sheet->height())));
      QVERIFY2(!texts.intersects(text), qPrintable(figure.Text));
      texts += text;
    }
    // No figure on a surface or a control of the sheet: every pixel they
    // show stays as it was.
    for (const QWidget *control : sheet->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
      if (qobject_cast<const AxisFigures *>(control) || !control->isVisible())
        continue;
      QVERIFY2(
          !texts.intersects(control->geometry()),
          qPrintable(QString::fromLatin1(name) + QStringLiteral(" over ") + control->objectName()));
    }
  }

  if (const QString folder = qEnvironmentVariable("ESINTAR_SHOT_DIR"); !folder.isEmpty()) {
    auto *pages = Child<QTabWidget>(*form, "PageControl1");
    for (int page : {0, 1}) {
      pages->setCurrentIndex(page);
      form->grab().save(QDir(folder).filePath(QStringLiteral("figures-%1.png").arg(page)));
    }
  }
}

void AxisFiguresTest::TheFiguresFollowTheSweepAndTheChart_data() {
  QTest::addColumn<char>("separator");
  QTest::addColumn<QString>("maxSpeed");
  QTest::addColumn<int>("chart");
  QTest::addColumn<QStringList>("speeds");
  QTest::addColumn<QStringList>("scale");
  const QStringList angles = {"100°", "50°", "0°", "\u221250°", "\u221280°"};
  QTest::newRow("1500, angle of attack")
      << ',' << QStringLiteral("1500") << 0
      << QStringList{"0", "150", "300", "450", "600", "750", "900", "1050", "1200", "1350", "1500"}
      << angles;
  QTest::newRow("1234 under ','") << ',' << QStringLiteral("1234") << 1
                                  << QStringList{"0",     "123,4", "246,8", "370,2", "493,6", "617",
                                                 "740,4", "863,8", "987,2", "1111",  "1234"}
                                  << QStringList{"0", "200k", "400k", "600k", "800k", "1M"};
  QTest::newRow("1234 under '.'") << '.' << QStringLiteral("1234") << 0
                                  << QStringList{"0",     "123.4", "246.8", "370.2", "493.6", "617",
                                                 "740.4", "863.8", "987.2", "1111",  "1234"}
                                  << angles;
}

void AxisFiguresTest::TheFiguresFollowTheSweepAndTheChart() {
  QFETCH(char, separator);
  QFETCH(QString, maxSpeed);
  QFETCH(int, chart);
  QFETCH(QStringList, speeds);
  QFETCH(QStringList, scale);
  const RegionalSettingsScope settings(separator);
  ErrorBoxWatcher boxes;
  const auto form = ShownWindow();
  // Before a sweep, nothing to put figures to.
  QVERIFY(Child<AxisFigures>(*form, "SpeedFigures")->Figures().empty());
  QVERIFY(Child<AxisFigures>(*form, "StationScaleFigures")->Figures().empty());
  DesignSweepAndPress(*form, maxSpeed, chart);
  QVERIFY(boxes.Boxes().empty());
  const auto *speedStrip = Child<AxisFigures>(*form, "SpeedFigures");
  QCOMPARE(Texts(speedStrip), speeds);
  // Each speed under its column: speed i of 100 at x = 5 i.
  for (int j = 0; j <= 10; ++j)
    QCOMPARE(speedStrip->Figures()[j].At, 50 * j);
  const auto *scaleStrip = Child<AxisFigures>(*form, "StationScaleFigures");
  QCOMPARE(Texts(scaleStrip), scale);
  // 0° on row 111, ten rows under the chart's black line on row 101.
  if (chart == 0)
    QCOMPARE(scaleStrip->Figures()[2], (AxisFigures::Figure{111, QStringLiteral("0°")}));
  QCOMPARE(Texts(Child<AxisFigures>(*form, "PolarFigures")),
           (QStringList{"\u221290°", "0°", "90°"}));
}

QTEST_MAIN(AxisFiguresTest)
#include "axis_figures_test.moc"
