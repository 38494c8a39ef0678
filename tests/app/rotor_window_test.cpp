// The rotor analysis window through its real widgets: what it says for
// models without tables and before a design, the curves against the rotor
// layer and the simple sweep, a λ picked by a click and by the keys, the
// Gamma button, the yearly energy, bad fields, the hover tooltips, the own
// airfoil's polars by Reynolds number, and the curves and charts saved.

#include "airfoil/own_polar.h"
#include "design/charts.h"
#include "performance/performance.h"
#include "rotor/rotor.h"
#include "shell/common/file_dialogs.h"
#include "shell/rotor/rotor_window.h"
#include "shell/rotor/velocity_triangle.h"
#include "study/rotor_study.h"
#include "support/error_boxes.h"
#include "support/own_airfoils.h"
#include "support/rotor_window.h"
#include "support/separator_scope.h"
#include "support/window.h"

#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>
#include <QValueAxis>

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <optional>

using namespace esintar;
using namespace esintar::test;

namespace {

constexpr double kPiValue = std::numbers::pi;

// Finds a label by its object name and reads its text. The name has to be that of a label in the
// window, since the pointer from findChild is used without a check.
QString LabelText(RotorWindow &w, const char *name) { return w.findChild<QLabel *>(name)->text(); }

/// The analysis the window makes with its default fields, from the layer.
std::vector<CoefficientPoint> LayerCurve(const BladeDesign &design, AirfoilModel model,
                                         RotorOptions options = {}) {
  // Expected and shown curves agree only while the arguments mirror the window's fields: hub at a
  // tenth of the radius, λ from 0.5 to twice the design λ, 100 points. For a design λ of 5 and a
  // radius of 1 that is a hub of 0.1 and λ up to 10. A test that types other values there has to
  // build its own curve.
  return CoefficientCurve(BladeOf(design, 0.1 * design.Radius), BuiltInPolar(model),
                          OperatingPoint{}, EvenlySpaced(0.5, 2 * design.TipSpeedRatio, 100),
                          options);
}

/// The own airfoil's polar as the rotor layer takes it.
ReynoldsDependentPolar ByReynolds(const OwnAirfoil &own) {
  // Builds a new set of polars on each call, so a test that alters its airfoil has to call this
  // again to get the altered curves.
  return SharedReynoldsPolars{std::make_shared<const ReynoldsPolars>(own)};
}

/// Answers the file questions in the dialogs' place while it lives.
class FileAnswer {
public:
  // The installed function holds a pointer to this object, so the answer is read at the moment of
  // the question and the object has to stay where it was built.
  explicit FileAnswer(QString answer) : m_answer(std::move(answer)) {
    SetFileNameSource([this](FileQuestion question, const QString &) {
      Asked.push_back(question);
      return m_answer;
    });
  }
  // Installs an empty source, not the one that was there before, so two of these must not overlap:
  // the end of the inner one would take the outer one's answer away. It also keeps the stored
  // function from reaching a destroyed object.
  ~FileAnswer() { SetFileNameSource({}); }
  // A copy would not be the object the installed function points to, yet its destructor would
  // still remove that function. Deleting the copy operations also leaves the class without moves.
  FileAnswer(const FileAnswer &) = delete;
  FileAnswer &operator=(const FileAnswer &) = delete;
  // The questions in the order they were put. An empty list proves that the program stopped before
  // it asked for a file name.
  std::vector<FileQuestion> Asked;

private:
  // One answer serves for each question asked during the object's life. An empty string stands for
  // a cancelled dialog.
  QString m_answer;
};

/// A CSV cell as a double, read with the separator it was written with; NaN
/// for an empty cell.
double Cell(const QString &cell, char separator) {
  // strtod would turn an empty cell into 0, so without this step a missing value could pass for a
  // computed zero.
  if (cell.isEmpty())
    return std::nan("");
  QString text = cell;
  // With the C numeric locale strtod stops at a comma and would read "0,25" as 0, so the comma
  // becomes a point first. A text written with a point goes through unchanged.
  if (separator == ',')
    text.replace(u',', u'.');
  return std::strtod(text.toStdString().c_str(), nullptr);
}

} // namespace

// Qt Test runs each private slot as a test, with init before and cleanup after it, once for each
// row where a matching _data slot exists. Most tests give a window a design, act on its widgets,
// and compare the series and labels with values that the test computes from the rotor layer with
// the same inputs. Those inputs lean on defaults shared by the window's fields and by
// OperatingPoint and EnergyInputs, so a changed default on one side alone makes the comparisons
// fail.
class RotorWindowTest : public QObject {
  Q_OBJECT

private slots:
  // The literals in these tests, such as "0,25" and "1,225", are written for a decimal comma, so
  // it is set before each test and each data row. The scope sits in an optional because it has to
  // outlive this function.
  void init() { m_separator.emplace(','); }
  // Qt Test calls this after a failed test too, so a test that returns early at a failed check
  // does not leave its separator scope alive.
  void cleanup() { m_separator.reset(); }

  void WindowIsNonModalAndResizable() {
    RotorWindow w;
    QCOMPARE(w.windowTitle(), QStringLiteral("Rotor analizi (BEM)"));
    // The Window bit is also contained in other top-level types such as Qt::Dialog, so this checks
    // that the widget is a window of its own, not which kind.
    QVERIFY(w.windowFlags() & Qt::Window);
    QVERIFY(!w.isModal());
    // Qt fixes a widget's size by making its minimum and maximum equal, so a difference between
    // them means the user can resize it.
    QVERIFY(w.minimumSize() != w.maximumSize());
  }

  void NeedsABuiltInAirfoilAndADesign_data() {
    QTest::addColumn<int>("designed");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<QString>("message");
    const QString needed = QStringLiteral(
        "Kanat modeli seçilmedi: rotor analizi yerleşik bir kanat profili ister (Düz Plaka, E387, "
        "FX63-137, SD 2030).");
    // The casts make the stored type int, as the columns declare. Qt Test requires the type of
    // each value in a row to match its column exactly, and an enumerator would be stored under its
    // own type.
    QTest::newRow("none chosen") << int(kE387) << int(kNoModel) << needed;
    QTest::newRow("own design")
        << int(kE387) << int(kOwnDesign)
        << QStringLiteral("\"Kendi kanat tasarımım\" için tablo yok: rotor analizi yerleşik bir "
                          "kanat profili ister (Düz Plaka, E387, FX63-137, SD 2030).");
    // Here the choice itself can be analysed, so the message has to come from the absent design
    // and not from the airfoil.
    QTest::newRow("not designed yet")
        << int(kNoModel) << int(kE387)
        << QStringLiteral(
               "Önce \"Hesapla ve Göster\" ile bir kanat tasarlayın (design a blade first).");
  }
  void NeedsABuiltInAirfoilAndADesign() {
    QFETCH(int, designed);
    QFETCH(int, chosen);
    QFETCH(QString, message);
    RotorWindow w;
    // A design analysed first, so that the curves are known to be cleared.
    w.SetDesign(WorkedExample(), kE387, kE387);
    QCOMPARE(Series(w, "CpChartView", "BEM Cp")->count(), 100);
    // A row with no designed model gets an empty BladeDesign; the other rows keep the worked
    // example, so that only the choice in the list stands in the way of an analysis.
    w.SetDesign(designed == kNoModel ? BladeDesign{} : WorkedExample(), designed, chosen);
    QCOMPARE(LabelText(w, "RotorMessage"), message);
    // The loop covers reference lines such as Betz's limit along with the computed curves, so a
    // chart may not keep a limit line from the last design. It also relies on each series in these
    // charts being a QLineSeries, as the result of the cast is used unchecked.
    for (const char *view :
         {"CpChartView", "CtChartView", "PowerChartView", "InductionChartView", "EnergyChartView"})
      for (QAbstractSeries *s : w.findChild<QChartView *>(view)->chart()->series())
        QCOMPARE(qobject_cast<QLineSeries *>(s)->count(), 0);
    // The figures derived from the analysis have to go with the curves. The button would otherwise
    // offer a Gamma that belongs to no current design, and the triangle would still show the old
    // station's speeds.
    QVERIFY(!w.findChild<QPushButton *>("GammaButton")->isEnabled());
    QVERIFY(!w.MeanAxialFactorAtDesign());
    QVERIFY(!w.findChild<VelocityTriangle *>()->Values().Valid);
  }

  // The curves are the rotor layer's, point for point; the simple model's
  // power coefficient is the sweep's power over the wind's power.
  void CurvesOfTheWorkedExample() {
    const BladeDesign design = WorkedExample();
    RotorWindow w;
    // Gamma is handed over as the text typed in the main window, in the user's separator, and is
    // in place before the design is analysed. The simple model's curve and its name both depend on
    // it.
    w.SetGammaText(QStringLiteral("0,25"));
    w.SetDesign(design, kE387, kE387);
    QCOMPARE(LabelText(w, "RotorMessage"), QStringLiteral("Kanat profili (airfoil): E387"));
    // These two defaults follow from the design: twice the design λ of 5 gives 10, and a tenth of
    // the 1 m radius gives 0.1. LayerCurve repeats the same rules.
    QCOMPARE(w.findChild<QLineEdit *>("LambdaToEdit")->text(), QStringLiteral("10"));
    QCOMPARE(w.findChild<QLineEdit *>("HubRadiusEdit")->text(), QStringLiteral("0,1"));

    const std::vector<CoefficientPoint> curve = LayerCurve(design, kE387);
    const QList<QPointF> cp = Series(w, "CpChartView", "BEM Cp")->points();
    const QList<QPointF> ct = Series(w, "CtChartView", "BEM Ct")->points();
    QCOMPARE(cp.size(), qsizetype(100));
    for (qsizetype i = 0; i < cp.size(); ++i) {
      const auto k = static_cast<std::size_t>(i);
      QCOMPARE(cp[i].x(), curve[k].TipSpeedRatio);
      QCOMPARE(cp[i].y(), curve[k].PowerCoefficient);
      QCOMPARE(ct[i].y(), curve[k].ThrustCoefficient);
      // Besides matching the layer, each point has to stay below 16/27, about 0.593. This would
      // catch an unphysical result that the window and the layer share.
      QVERIFY(cp[i].y() < kBetzLimit);
    }
    // A constant needs just two points, one at each end of the λ range, so the comparison also
    // checks that the line spans the chart from 0.5 to 10.
    const QList<QPointF> betz = Series(w, "CpChartView", "Betz")->points();
    QCOMPARE(betz, (QList<QPointF>{{0.5, 16.0 / 27}, {10, 16.0 / 27}}));
    const QList<QPointF> glauert = Series(w, "CpChartView", "Glauert")->points();
    QCOMPARE(glauert[37].y(), GlauertPowerCoefficient(glauert[37].x()));
    // The mark is a vertical line of two points, and its x is the design λ.
    const QList<QPointF> mark = Series(w, "CpChartView", "tasarım λ")->points();
    QCOMPARE(mark.size(), qsizetype(2));
    QCOMPARE(mark[0].x(), 5.0);

    // The simple model at the same λ as the analysis, as the study computes
    // it from numbers (its agreement with the sweep is the study's test).
    RotorStudyInputs inputs;
    inputs.Design = design;
    inputs.ChosenModel = kE387;
    std::vector<double> lambdas;
    for (const CoefficientPoint &p : curve)
      lambdas.push_back(p.TipSpeedRatio);
    // The same λ values go in as the analysis used, so index k means the same λ in both curves and
    // the two can be compared without interpolation.
    const std::vector<double> simpleCp = SimpleModelPowerCoefficients(inputs, 0.25, lambdas);
    const QList<QPointF> simple = Series(w, "CpChartView", "basit model")->points();
    // The curve is looked up by the start of its name alone, so the full name is checked here. It
    // repeats Gamma as it was typed, with the comma.
    QCOMPARE(Series(w, "CpChartView", "basit model")->name(),
             QStringLiteral("basit model (Gamma 0,25)"));
    QCOMPARE(simple.size(), qsizetype(100));
    for (qsizetype i = 0; i < simple.size(); ++i) {
      const auto k = static_cast<std::size_t>(i);
      QCOMPARE(simple[i].x(), curve[k].TipSpeedRatio);
      QCOMPARE(simple[i].y(), simpleCp[k]);
    }
    // The simple chart passes Betz's limit, the analysis does not.
    QVERIFY(std::any_of(simple.begin(), simple.end(),
                        [](const QPointF &p) { return p.y() > kBetzLimit; }));

    // The mean axial factor at the design λ, beside the typed Gamma.
    OperatingPoint atDesign;
    // The rotor speed is λ·V/R in radians per second. The worked example's radius is 1 m, so the
    // division is left out: λ 5 at a wind of 8 m/s gives 40.
    atDesign.RotorSpeed = 5 * atDesign.WindSpeed;
    const RotorBlade blade = BladeOf(design, 0.1);
    const double mean = MeanAxialFactor(blade, AnalyseRotor(blade, BuiltInPolar(kE387), atDesign));
    // The value is optional and is empty when nothing was analysed, so it may be read only after a
    // design that could be solved.
    QCOMPARE(*w.MeanAxialFactorAtDesign(), mean);
    QCOMPARE(LabelText(w, "GammaLabel"), QStringLiteral("Gamma (ana pencere): 0,25"));
    QCOMPARE(LabelText(w, "MeanAxialLabel"),
             QStringLiteral("BEM, tasarım λ = 5: alanla ağırlıklı ortalama 1 − a = %1")
                 .arg(QString::fromStdString(FormatGeneral(mean, 1, 3))));
  }

  void ChangedChoiceIsNamedAndAnalysed() {
    const BladeDesign design = WorkedExample();
    RotorWindow w;
    // The second argument is the airfoil the blade was shaped for, the third the one now chosen in
    // the list. The analysis takes the polar of the third and leaves the blade's chord and twist
    // as designed, so the expected curve below combines the E387 blade with FX63-137 data.
    w.SetDesign(design, kE387, kFX63137);
    QCOMPARE(LabelText(w, "RotorMessage"),
             QStringLiteral("Kanat profili (airfoil): FX63-137 — Dikkat: listedeki seçim "
                            "tasarımdan sonra değişti; kanat E387 için biçimlendirildi (the "
                            "blade was shaped for another airfoil)."));
    const std::vector<CoefficientPoint> curve = LayerCurve(design, kFX63137);
    const QList<QPointF> cp = Series(w, "CpChartView", "BEM Cp")->points();
    QCOMPARE(cp[50].y(), curve[50].PowerCoefficient);
  }

  // Nothing follows the click, neither a button nor a change of focus, so the new curve has to
  // come from the switch itself.
  void SwitchesRecomputeAtOnce() {
    const BladeDesign design = WorkedExample();
    RotorWindow w;
    w.SetDesign(design, kE387, kE387);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QTest::mouseClick(w.findChild<QCheckBox *>("TipLossCheck"), Qt::LeftButton);
    // Only the tip loss is switched off. The other options keep their defaults, which have to
    // match the window's other switches.
    RotorOptions options;
    options.TipLoss = false;
    const std::vector<CoefficientPoint> curve = LayerCurve(design, kE387, options);
    QCOMPARE(Series(w, "CpChartView", "BEM Cp")->points()[70].y(), curve[70].PowerCoefficient);
  }

  // A click in the Cp chart picks the λ under it; the slider follows and the
  // cursor keys move it a step; the blade's values and the triangle follow.
  void PickedByClickAndByKeys() {
    const BladeDesign design = WorkedExample();
    RotorWindow w;
    w.SetDesign(design, kE387, kE387);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(w.PickedTipSpeedRatio(), 5.0);
    auto *view = w.findChild<QChartView *>("CpChartView");
    QLineSeries *cp = Series(w, "CpChartView", "BEM Cp");
    // The point goes from data values to chart coordinates and then to viewport pixels. The
    // viewport receives the click, since a graphics view takes its mouse events there. The check
    // rests on the x of 7 alone; the height of 0.1 merely has to fall inside the plot.
    const QPoint at = view->mapFromScene(view->chart()->mapToPosition(QPointF(7.0, 0.1), cp));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    // A click lands on a whole pixel and the slider has whole steps, so λ can only come close to
    // 7. The allowance is about five slider steps of 0.0095.
    QVERIFY(std::fabs(w.PickedTipSpeedRatio() - 7.0) < 0.05);
    auto *slider = w.findChild<QSlider *>("LambdaSlider");
    // The slider runs from 0 to 1000 over λ 0.5 to 10. A λ of 7 gives 6.5 / 9.5 · 1000 = 684.2,
    // hence position 684, which stands for λ 6.998. Rounding matters here, because a quotient that
    // comes out just under a whole number would lose a step if it were cut off.
    QCOMPARE(slider->value(),
             static_cast<int>(std::lround((w.PickedTipSpeedRatio() - 0.5) / 9.5 * 1000)));

    slider->setFocus();
    const int before = slider->value();
    QTest::keyClick(slider, Qt::Key_Right);
    QCOMPARE(slider->value(), before + 1);
    // The expected λ is worked out from the new position, not by adding a step to the old λ.
    // Position 685, for example, gives 0.5 + 9.5 · 0.685 = 7.0075.
    const double lambda = 0.5 + 9.5 * (before + 1) / 1000;
    QCOMPARE(w.PickedTipSpeedRatio(), lambda);
    OperatingPoint point;
    point.RotorSpeed = lambda * point.WindSpeed;
    const RotorResult r = AnalyseRotor(BladeOf(design, 0.1), BuiltInPolar(kE387), point);
    QCOMPARE(LabelText(w, "LambdaLabel"),
             QStringLiteral("λ = %1   Cp = %2   Ct = %3")
                 .arg(QString::fromStdString(FormatGeneral(lambda, 1, 3)),
                      QString::fromStdString(FormatGeneral(r.PowerCoefficient, 1, 3)),
                      QString::fromStdString(FormatGeneral(r.ThrustCoefficient, 1, 3))));
    const QList<QPointF> axial = Series(w, "InductionChartView", "a (eksenel)")->points();
    QCOMPARE(axial.size(), qsizetype(89)); // stations 11..99 are solved
    // The design's arrays are indexed by station number, while the result's stations start at
    // index 0, so station 11 is StationRadius[11] but Stations[10]. The curve begins at the first
    // solved station, which shifts its index once more: point 40 of the Reynolds curve is station
    // 51, at Stations[50].
    QCOMPARE(axial[0], QPointF(design.StationRadius[11], r.Stations[10].AxialInduction));
    const QList<QPointF> reynolds = Series(w, "ReynoldsChartView", "Re")->points();
    QCOMPARE(reynolds[40].y(), r.Stations[50].ReynoldsNumber);

    // The triangle of station 75, and of station 40 after the slider moves.
    const TriangleValues &t = w.findChild<VelocityTriangle *>()->Values();
    QVERIFY(t.Valid);
    QCOMPARE(t.Station, 75);
    const StationResult &s = r.Stations[74];
    // The axial speed is the wind of 8 m/s slowed by the induction a. An a of 0.25, for instance,
    // would leave 6 m/s.
    QCOMPARE(t.AxialSpeed, 8 * (1 - s.AxialInduction));
    // Station 75 lies at 0.75 m on the 1 m blade, so its own speed is λ · 8 · 0.75, which is 42
    // m/s at λ 7. The tangential induction adds to that.
    QCOMPARE(t.TangentialSpeed, lambda * 8 * 0.75 * (1 + s.TangentialInduction));
    QCOMPARE(t.InflowAngle, s.InflowAngle);
    QCOMPARE(t.AttackAngle, s.AttackAngle);
    QCOMPARE(t.BladeAngle, BladeAngleFromRotorPlane(design.Twist[75]));
    // Setting the value in code emits valueChanged just as a drag does, so the triangle follows
    // without a mouse event. The values are fetched again afterwards, and station 40 is
    // Stations[39].
    w.findChild<QSlider *>("StationSlider")->setValue(40);
    QCOMPARE(w.findChild<VelocityTriangle *>()->Values().Station, 40);
    QCOMPARE(w.findChild<VelocityTriangle *>()->Values().Lift, r.Stations[39].Lift);
    QCOMPARE(LabelText(w, "StationLabel"), QStringLiteral("istasyon 40 (r = 0,4 m): çözüldü"));
  }

  void GammaButtonAsksForTheMeanAxialFactor_data() {
    QTest::addColumn<char>("separator");
    QTest::newRow("comma") << ',';
    QTest::newRow("point") << '.';
  }
  void GammaButtonAsksForTheMeanAxialFactor() {
    QFETCH(char, separator);
    // This scope lies inside the one that init opened. It ends when the test returns, before
    // cleanup, so the two are undone in reverse order.
    const esintar::test::SeparatorScope scope(separator);
    RotorWindow w;
    w.SetDesign(WorkedExample(), kE387, kE387);
    // The spy records only what is emitted after it is connected, so it has to exist before the
    // click.
    QSignalSpy spy(&w, &RotorWindow::GammaRequested);
    QTest::mouseClick(w.findChild<QPushButton *>("GammaButton"), Qt::LeftButton);
    QCOMPARE(spy.count(), 1);
    const QString text = spy.at(0).at(0).toString();
    QCOMPARE(text, QString::fromStdString(FormatGeneral(*w.MeanAxialFactorAtDesign(), 1, 3)));
    // The line above compares the window with itself. The fixed figure of 0.773 ties the result to
    // the worked example, so a shift in the analysis shows up here.
    QCOMPARE(text, separator == ',' ? QStringLiteral("0,773") : QStringLiteral("0.773"));
    QVERIFY(text.contains(QChar(separator)));
  }

  // When the regional settings change, the fields are written anew with the
  // new separator, with the values they held.
  void FieldsFollowTheSeparator() {
    RotorWindow w;
    QCOMPARE(w.findChild<QLineEdit *>("DensityEdit")->text(), QStringLiteral("1,225"));
    Type(w, "PitchEdit", QStringLiteral("-1,5"));
    // The separator changes while the fields still hold texts with commas. Such texts are no valid
    // numbers under a point, so the window has to read them with the old separator and write them
    // anew before it analyses the design in the next call.
    SetDecimalSeparator('.');
    w.SetDesign(WorkedExample(), kE387, kE387);
    const struct {
      const char *Field;
      const char *Text;
    } cases[] = {{"DensityEdit", "1.225"}, {"LambdaFromEdit", "0.5"}, {"HubRadiusEdit", "0.1"},
                 {"PitchEdit", "-1.5"},    {"WeibullCEdit", "5.64"},  {"WindSpeedEdit", "8"}};
    // The table mixes untouched defaults with the typed pitch of -1.5, so a window that simply
    // reset its fields to the defaults would fail. WindSpeedEdit has no separator in it and has to
    // stay as it is.
    for (const auto &c : cases)
      QCOMPARE(w.findChild<QLineEdit *>(c.Field)->text(), QString::fromLatin1(c.Text));
    QCOMPARE(LabelText(w, "RotorMessage"), QStringLiteral("Kanat profili (airfoil): E387"));
    // A full curve shows that the rewritten fields could be read again and no error stopped the
    // analysis.
    QCOMPARE(Series(w, "CpChartView", "BEM Cp")->count(), 100);
  }

  // A bad field shows the program's error box and changes nothing else.
  void BadFieldShowsTheErrorBoxAndKeepsTheResults_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    // The rows cover two stages. In the first two the text cannot be read as a number in the
    // current separator; in the others the number is read and then breaks a rule for its range.
    QTest::newRow("wind not a number") << "WindSpeedEdit"
                                       << "abc"
                                       << "'abc' is not a valid floating point value.";
    QTest::newRow("point under comma") << "DensityEdit"
                                       << "1.225"
                                       << "'1.225' is not a valid floating point value.";
    QTest::newRow("wind zero") << "WindSpeedEdit"
                               << "0"
                               << "Rüzgâr hızı sıfırdan büyük olmalı (wind speed must be above 0)";
    // The worked example's tip radius is 1, so this hub equals the tip and checks that equality is
    // refused too.
    QTest::newRow("hub at tip")
        << "HubRadiusEdit"
        << "1"
        << "Uç yarıçapı göbek yarıçapından büyük olmalı (tip radius must be above the hub radius)";
    // The lower end of the range stays at its default of 0.5, so an upper end of 0.4 reverses it.
    QTest::newRow("range reversed")
        << "LambdaToEdit"
        << "0,4"
        << "λ aralığı: en az sıfırdan, en çok en azdan büyük olmalı (the λ range must be above 0 "
           "and increasing)";
  }
  void BadFieldShowsTheErrorBoxAndKeepsTheResults() {
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, message);
    RotorWindow w;
    w.SetDesign(WorkedExample(), kE387, kE387);
    const QList<QPointF> before = Series(w, "CpChartView", "BEM Cp")->points();
    const QString picked = LabelText(w, "LambdaLabel");
    // The watcher has to be in place before the typing, since the error box opens while the field
    // is being handled.
    ErrorBoxWatcher watcher;
    Type(w, field.toUtf8().constData(), text);
    QCOMPARE(watcher.Boxes().size(), std::size_t(1));
    QCOMPARE(watcher.Boxes()[0].Text, message);
    QCOMPARE(watcher.Boxes()[0].Icon, QMessageBox::Critical);
    // The curve is compared whole with the copy taken before the typing. A refused field may
    // neither clear the chart nor leave it half recomputed.
    QCOMPARE(Series(w, "CpChartView", "BEM Cp")->points(), before);
    QCOMPARE(LabelText(w, "LambdaLabel"), picked);
    QCOMPARE(LabelText(w, "RotorMessage"), QStringLiteral("Kanat profili (airfoil): E387"));
  }

  void YearlyEnergyAsTheLayerComputesIt() {
    const BladeDesign design = WorkedExample();
    RotorWindow w;
    w.SetDesign(design, kE387, kE387);
    // The λ field starts at the best λ of the curve.
    const std::vector<CoefficientPoint> curve = LayerCurve(design, kE387);
    // Of several equal maxima max_element returns the first, so a tie would be settled in favour
    // of the lowest λ.
    const auto best = std::max_element(curve.begin(), curve.end(), [](auto &a, auto &b) {
      return a.PowerCoefficient < b.PowerCoefficient;
    });
    // The field holds the best λ rounded to three digits, so it is compared as text. A comparison
    // of numbers would fail on the rounding.
    QCOMPARE(w.findChild<QLineEdit *>("EnergyLambdaEdit")->text(),
             QString::fromStdString(FormatGeneral(best->TipSpeedRatio, 1, 3)));
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    auto *tabs = w.findChild<QTabWidget *>("RotorTabs");
    // The page is opened by a click on the sixth tab, index 5, because the radio buttons on it can
    // take a user's click only once it is in front.
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(5).center());
    QCOMPARE(tabs->tabText(tabs->currentIndex()), QStringLiteral("Yıllık enerji"));
    for (const char *name : {"WeibullRadio", "FixedSpeedRadio"}) {
      auto *radio = w.findChild<QRadioButton *>(name);
      // On the button's circle: a wide button takes clicks only on its circle and text.
      QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(8, radio->height() / 2));
      QVERIFY(radio->isChecked());
    }
    Type(w, "WeibullKEdit", QStringLiteral("2,4"));
    Type(w, "WeibullCEdit", QStringLiteral("6"));
    Type(w, "FixedSpeedEdit", QStringLiteral("450"));
    EnergyInputs in;
    // The shape 2.4 and the scale 6 are the two Weibull fields typed above. Cut-in and cut-out
    // speeds are typed nowhere before this point, so they come from the defaults of EnergyInputs
    // and of the window's fields.
    in.Distribution = {2.4, 6};
    in.ConstantTipSpeedRatio = false;
    in.RotorSpeedRpm = 450;
    const EnergyResult e =
        YearlyEnergy(BladeOf(design, 0.1), BuiltInPolar(kE387), OperatingPoint{}, in);
    const auto text = [](double v, int digits) {
      return QString::fromStdString(FormatGeneral(v, 1, digits));
    };
    // In "%%2" the first sign is a plain percent sign and the rest is the placeholder, so a factor
    // of 23.4 reads "%23,4". The texts go in through one call of arg, which does not search
    // inserted text for placeholders; chained calls would.
    QCOMPARE(LabelText(w, "EnergyLabel"),
             QStringLiteral("Yıllık enerji (energy per year): %1 kWh\n"
                            "Kapasite faktörü (capacity factor): %%2, en büyük güç %3 W'a göre\n"
                            "Çalışma payı (share of the year running): %%4")
                 .arg(text(e.EnergyPerYear, 4), text(100 * e.CapacityFactor, 3),
                      text(e.PeakPower, 4), text(100 * e.OperatingShare, 3)));
    // The curve as the generator takes it, as the figures count it; the
    // rotor's own power beside it where that is negative.
    const QList<QPointF> power = Series(w, "EnergyChartView", "P(V)")->points();
    // There is one point more than there are steps, and the last one, index 100, lies at 25 m/s.
    QCOMPARE(power.size(), qsizetype(101));
    // At a fixed 450 turns a minute the rotor would have to be driven in the strongest wind. The
    // generator curve counts that as 0, while the rotor's own curve keeps the negative value.
    // Without this check the two comparisons below might hold with no difference between the
    // curves.
    QVERIFY(e.Power[100] < 0);
    QCOMPARE(power[100], QPointF(25, 0));
    QCOMPARE(power[10], QPointF(e.WindSpeeds[10], e.DeliveredPower[10]));
    QCOMPARE(Series(w, "EnergyChartView", "rotorun")->points()[100], QPointF(25, e.Power[100]));

    ErrorBoxWatcher watcher;
    // A cut-out of 2 m/s lies below the cut-in speed, so the input is refused and the earlier
    // curve has to survive it.
    Type(w, "CutOutEdit", QStringLiteral("2"));
    QCOMPARE(watcher.Boxes().size(), std::size_t(1));
    QCOMPARE(watcher.Boxes()[0].Text,
             QStringLiteral("Durdurma hızı devreye girme hızından büyük olmalı (cut-out speed "
                            "must be above the cut-in speed)"));
    QCOMPARE(Series(w, "EnergyChartView", "P(V)")->points(), power);
  }

  // Hovering a curve shows the name and the values of its nearest point, in
  // the user's separator.
  void HoverShowsTheCurvesValues() {
    RotorWindow w;
    w.SetDesign(WorkedExample(), kE387, kE387);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QLineSeries *cp = Series(w, "CpChartView", "BEM Cp");
    const QPointF p = cp->at(47);
    // The signal is emitted directly, so no real cursor is needed. The given λ is 0.01 beside
    // point 47, much less than half the spacing of about 0.096, and the height is arbitrary. The
    // tooltip has to show the stored point's values, not those of the cursor.
    emit cp->hovered(QPointF(p.x() + 0.01, 0.3), true);
    QCOMPARE(QToolTip::text(), QStringLiteral("BEM Cp\nλ = %1, Cp = %2")
                                   .arg(QString::fromStdString(FormatGeneral(p.x(), 1, 4)),
                                        QString::fromStdString(FormatGeneral(p.y(), 1, 4))));
    QVERIFY(QToolTip::text().contains(u','));
    // Qt hides a tooltip after a short delay, so the check has to wait for it.
    emit cp->hovered(p, false);
    QTRY_VERIFY(!QToolTip::isVisible());
  }

  // From the main window: "Analiz" opens the one window, which follows every
  // design and table command and the list's choice, and whose button writes
  // the main window's Gamma.
  void OpenedFromTheMenuAndFollowsTheMainWindow() {
    const auto form = DesignedWindow();
    // The main window creates the rotor window on the first request, so none exists yet. It later
    // appears among the form's children although it is a top-level window, because it is owned by
    // the form.
    QVERIFY(form->findChildren<RotorWindow *>().isEmpty());
    QMenuBar *bar = form->menuBar();
    QTest::mouseClick(bar, Qt::LeftButton, {},
                      bar->actionGeometry(Child<QMenu>(*form, "Analiz1")->menuAction()).center());
    QMenu *menu = Child<QMenu>(*form, "Analiz1");
    // The popup opens through the event loop, and its entry can be clicked only once the menu is
    // on screen.
    QTRY_VERIFY(menu->isVisible());
    QTest::mouseClick(menu, Qt::LeftButton, {},
                      menu->actionGeometry(Child<QAction>(*form, "RotorAnalizi1")).center());
    QTRY_COMPARE(form->findChildren<RotorWindow *>().size(), qsizetype(1));
    RotorWindow &w = *form->findChildren<RotorWindow *>().constFirst();
    QVERIFY(w.isVisible());
    QVERIFY(w.isWindow());
    QCOMPARE(LabelText(w, "RotorMessage"), QStringLiteral("Kanat profili (airfoil): E387"));
    QCOMPARE(Series(w, "CpChartView", "BEM Cp")->points()[30].y(),
             LayerCurve(form->Design(), kE387)[30].PowerCoefficient);
    // Chosen again: the same window.
    Child<QAction>(*form, "RotorAnalizi1")->trigger();
    QCOMPARE(form->findChildren<RotorWindow *>().size(), qsizetype(1));

    // A new design with λ 6 is analysed at once.
    Type(*form, "Edit1", QStringLiteral("6"));
    QTest::mouseClick(Child<QPushButton>(*form, "Button1"), Qt::LeftButton);
    // The upper end of the λ range is derived again from the new design: twice 6. The reference to
    // the window stays valid, as it is the same window throughout.
    QCOMPARE(w.findChild<QLineEdit *>("LambdaToEdit")->text(), QStringLiteral("12"));
    QCOMPARE(Series(w, "CpChartView", "tasarım λ")->points()[0].x(), 6.0);

    // The list's choice changed since the design.
    Child<QComboBox>(*form, "ComboBox1")->setCurrentIndex(kSD2030);
    // No button is pressed after the choice, so the list alone has to trigger the new analysis.
    // The message names the airfoil now chosen and warns that the blade was shaped for another.
    QVERIFY(LabelText(w, "RotorMessage")
                .startsWith(QStringLiteral("Kanat profili (airfoil): SD 2030 — Dikkat:")));
    // No airfoil was loaded in this test, so the own design has no polars and the curves go.
    // Choosing E387 again brings the message back without a new design, which shows that the blade
    // itself was kept.
    Child<QComboBox>(*form, "ComboBox1")->setCurrentIndex(kOwnDesign);
    QCOMPARE(Series(w, "CpChartView", "BEM Cp")->count(), 0);
    Child<QComboBox>(*form, "ComboBox1")->setCurrentIndex(kE387);
    QCOMPARE(LabelText(w, "RotorMessage"), QStringLiteral("Kanat profili (airfoil): E387"));

    // Gamma from momentum theory into Edit13, shown beside it at once.
    const QString mean = QString::fromStdString(FormatGeneral(*w.MeanAxialFactorAtDesign(), 1, 3));
    QTest::mouseClick(w.findChild<QPushButton *>("GammaButton"), Qt::LeftButton);
    // The field gets the three-digit text, not the full value. The label in the rotor window then
    // repeats that text, so the value has gone from the rotor window to the main window and back.
    QCOMPARE(Child<QLineEdit>(*form, "Edit13")->text(), mean);
    QCOMPARE(LabelText(w, "GammaLabel"), QStringLiteral("Gamma (ana pencere): %1").arg(mean));

    // "tablodan kullan" with every chord halved is analysed too.
    QTableWidget *grid = Child<QTableWidget>(*form, "StringGrid1");
    // The grid's rows carry the station numbers and row 0 is skipped, so a row number also serves
    // as the index into the design's chords.
    for (int row = 1; row <= kStations; ++row) {
      // Chords are read from the stored design, which edits of the grid's text do not touch, so
      // each one is halved once.
      const double chord = form->Design().Chord[static_cast<std::size_t>(row)];
      grid->item(row, 2)->setText(QString::fromStdString(NumberText(chord / 2)));
    }
    Child<QTabWidget>(*form, "PageControl1")->setCurrentWidget(Child<QWidget>(*form, "TabSheet5"));
    QTest::mouseClick(Child<QPushButton>(*form, "Button4"), Qt::LeftButton);
    // The design is read after the click, so the expected curve belongs to the chords taken over
    // from the table.
    QCOMPARE(Series(w, "CpChartView", "BEM Cp")->points()[50].y(),
             LayerCurve(form->Design(), kE387)[50].PowerCoefficient);
    QCOMPARE(w.findChild<VelocityTriangle *>()->Values().Station, 75);
  }
  // With an own airfoil, model 4 is analysed with its polars, each station
  // between them at its own Reynolds number, and the window names it.
  void OwnAirfoilAnalysedByReynoldsNumber() {
    const BladeDesign design = WorkedExample();
    const OwnAirfoil own = TwoPolarAirfoil("Deneme 12");
    RotorWindow w;
    // The window gets a pointer, so the airfoil is declared before the window and outlives it. The
    // airfoil is also handed over before the design, since the analysis of model 4 needs its
    // polars.
    w.SetOwnAirfoil(&own);
    w.SetDesign(design, kOwnDesign, kOwnDesign);
    QCOMPARE(LabelText(w, "RotorMessage"),
             QStringLiteral("Kanat profili (airfoil): Kendi kanat tasarımım (Deneme 12) — "
                            "polarlar Re = 10000; 10000000; her istasyonda kendi Reynolds sayısına "
                            "göre aradeğer (interpolated by each station's Reynolds number)"));
    const RotorBlade blade = BladeOf(design, 0.1 * design.Radius);
    const std::vector<CoefficientPoint> curve =
        CoefficientCurve(blade, ByReynolds(own), OperatingPoint{}, EvenlySpaced(0.5, 10.0, 100));
    const QList<QPointF> cp = Series(w, "CpChartView", "BEM Cp")->points();
    QCOMPARE(cp.size(), qsizetype(100));
    for (qsizetype i = 0; i < cp.size(); ++i) {
      QCOMPARE(cp[i].y(), curve[static_cast<std::size_t>(i)].PowerCoefficient);
      QCOMPARE(Series(w, "CtChartView", "BEM Ct")->at(static_cast<int>(i)).y(),
               curve[static_cast<std::size_t>(i)].ThrustCoefficient);
    }
    // Along the blade at the picked λ: the layer's Reynolds numbers.
    OperatingPoint point;
    // Here the speed is written out in full as λ·V/R; other tests leave out the division because
    // the radius is 1.
    point.RotorSpeed = w.PickedTipSpeedRatio() * point.WindSpeed / blade.TipRadius;
    const RotorResult picked = AnalyseRotor(blade, ByReynolds(own), point);
    const QList<QPointF> reynolds = Series(w, "ReynoldsChartView", "Re")->points();
    // The loop below compares only solved stations. This bound keeps it from passing on a blade
    // where next to nothing was solved.
    QVERIFY(reynolds.size() > 80);
    qsizetype k = 0;
    // The chart skips stations that were not solved, so k moves on only at a solved one while i
    // counts them all. The check that k reaches the curve's size then rules out surplus points.
    for (std::size_t i = 0; i < picked.Stations.size(); ++i)
      if (picked.Stations[i].Status == StationStatus::Solved)
        QCOMPARE(reynolds[k++].y(), picked.Stations[i].ReynoldsNumber);
    QCOMPARE(k, reynolds.size());
    QVERIFY(w.MeanAxialFactorAtDesign());
    QVERIFY(w.findChild<QPushButton *>("GammaButton")->isEnabled());

    // The airfoil taken away: model 4 says what it always said.
    w.SetOwnAirfoil(nullptr);
    w.SetDesign(design, kOwnDesign, kOwnDesign);
    const QString noTables =
        QStringLiteral("\"Kendi kanat tasarımım\" için tablo yok: rotor analizi yerleşik bir "
                       "kanat profili ister (Düz Plaka, E387, FX63-137, SD 2030).");
    QCOMPARE(LabelText(w, "RotorMessage"), noTables);
    QCOMPARE(Series(w, "CpChartView", "BEM Cp")->count(), 0);
    // An outline without polars has no tables either.
    OwnAirfoil outlineOnly = own;
    // The polars are removed from a copy, because the complete airfoil is needed again below. That
    // later call also replaces the pointer to this copy, which is destroyed before the window.
    outlineOnly.Polars.clear();
    w.SetOwnAirfoil(&outlineOnly);
    w.SetDesign(design, kOwnDesign, kOwnDesign);
    QCOMPARE(LabelText(w, "RotorMessage"), noTables);
    // A built-in choice with an own airfoil loaded stays built-in.
    w.SetOwnAirfoil(&own);
    // Designed with the own airfoil but set to E387 now, so the message has to name the own
    // airfoil as the one the blade was shaped for, while the curve uses the built-in polar.
    w.SetDesign(design, kOwnDesign, kE387);
    QVERIFY(LabelText(w, "RotorMessage")
                .startsWith(QStringLiteral("Kanat profili (airfoil): E387 — Dikkat: listedeki "
                                           "seçim tasarımdan sonra değişti; kanat Kendi kanat "
                                           "tasarımım (Deneme 12) için")));
    QCOMPARE(Series(w, "CpChartView", "BEM Cp")->at(40).y(),
             LayerCurve(design, kE387)[40].PowerCoefficient);
  }

  // The main window hands its loaded airfoil over and the window follows it
  // when it changes.
  void OwnAirfoilFollowsTheMainWindow() {
    const auto form = DesignedWindow();
    OwnAirfoil own = TwoPolarAirfoil("Deneme 12");
    // The airfoil is loaded before the own design is chosen and Button1 is clicked, so the polars
    // are there when the blade is designed and analysed.
    form->SetLoadedAirfoil(own);
    Child<QComboBox>(*form, "ComboBox1")->setCurrentIndex(kOwnDesign);
    QTest::mouseClick(Child<QPushButton>(*form, "Button1"), Qt::LeftButton);
    Child<QAction>(*form, "RotorAnalizi1")->trigger();
    RotorWindow &w = *form->findChildren<RotorWindow *>().constFirst();
    QVERIFY(LabelText(w, "RotorMessage")
                .startsWith(QStringLiteral(
                    "Kanat profili (airfoil): Kendi kanat tasarımım (Deneme 12) — polarlar")));
    // The blade is built once for the whole test, since loading another airfoil does not design
    // the blade anew. The later expectation is therefore the old blade with the new polars.
    const RotorBlade blade = BladeOf(form->Design(), 0.1 * form->Design().Radius);
    const auto curveOf = [&](const OwnAirfoil &airfoil) {
      return CoefficientCurve(blade, ByReynolds(airfoil), OperatingPoint{},
                              EvenlySpaced(0.5, 2 * form->Design().TipSpeedRatio, 100));
    };
    QCOMPARE(Series(w, "CpChartView", "BEM Cp")->at(60).y(), curveOf(own)[60].PowerCoefficient);
    // Another airfoil loaded: analysed and named at once.
    own.Name = "Deneme 13";
    // Lowering the lift by a tenth gives the second airfoil a different curve. With a new name
    // alone, the check of the curve could not tell whether the window had analysed it again.
    for (ReynoldsPolar &polar : own.Polars)
      for (PolarPoint &p : polar.Points)
        p.Lift *= 0.9;
    form->SetLoadedAirfoil(own);
    QVERIFY(LabelText(w, "RotorMessage").contains(QStringLiteral("(Deneme 13)")));
    QCOMPARE(Series(w, "CpChartView", "BEM Cp")->at(60).y(), curveOf(own)[60].PowerCoefficient);
    // Unloading leaves the choice on the own design, now without polars, so the curves have to go
    // at once.
    form->SetLoadedAirfoil(std::nullopt);
    QCOMPARE(Series(w, "CpChartView", "BEM Cp")->count(), 0);
  }

  // "Eğrileri kaydet (CSV)…": every curve the window shows, at full
  // precision, laid out for a spreadsheet on the user's settings.
  void CurvesSavedAsCsv_data() {
    QTest::addColumn<char>("separator");
    QTest::addColumn<QString>("delimiter");
    // With a decimal comma the cells are parted by semicolons, because a comma would cut each
    // number in two. With a decimal point the comma is free to part them.
    QTest::newRow("comma") << ',' << QStringLiteral(";");
    QTest::newRow("point") << '.' << QStringLiteral(",");
  }
  void CurvesSavedAsCsv() {
    QFETCH(char, separator);
    QFETCH(QString, delimiter);
    const esintar::test::SeparatorScope scope(separator);
    const BladeDesign design = WorkedExample();
    RotorWindow w;
    w.SetGammaText(separator == ',' ? QStringLiteral("0,25") : QStringLiteral("0.25"));
    w.SetDesign(design, kE387, kE387);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("egriler"));
    // The answer has no suffix, and the file is read back below with ".csv" added. It is installed
    // before the click so that no real dialog opens and blocks the test.
    FileAnswer answer(path);
    ErrorBoxWatcher boxes;
    QTest::mouseClick(w.findChild<QPushButton *>("SaveCurvesButton"), Qt::LeftButton);
    QCOMPARE(boxes.Boxes().size(), std::size_t(0));
    QCOMPARE(answer.Asked, std::vector<FileQuestion>{FileQuestion::RotorCurvesCsv});
    const QStringList lines = FileLines(path + QStringLiteral(".csv"));
    // One heading line and one line for each of the 100 values of λ.
    QCOMPARE(lines.size(), qsizetype(101));
    // One λ a row: the simple model beside the BEM at the same λ.
    QCOMPARE(lines[0],
             QStringList({QStringLiteral("λ"), QStringLiteral("Cp BEM"), QStringLiteral("Ct BEM"),
                          QStringLiteral("Cp basit model"), QStringLiteral("devir (/dakika)"),
                          QStringLiteral("güç P (W)"), QStringLiteral("tork Q (N·m)")})
                 .join(delimiter));
    const std::vector<CoefficientPoint> curve = LayerCurve(design, kE387);
    const QList<QPointF> simple = Series(w, "CpChartView", "basit model")->points();
    const QList<QPointF> power = Series(w, "PowerChartView", "güç")->points();
    const QList<QPointF> torque = Series(w, "PowerChartView", "tork")->points();
    QCOMPARE(simple.size(), qsizetype(100));
    for (qsizetype row = 1; row <= 100; ++row) {
      const QStringList cells = lines[row].split(delimiter);
      // A number written with the delimiter inside it would yield more than seven cells, so the
      // count also guards the pairing of separator and delimiter.
      QCOMPARE(cells.size(), qsizetype(7));
      const auto i = static_cast<std::size_t>(row - 1);
      QCOMPARE(Cell(cells[0], separator), curve[i].TipSpeedRatio);
      QCOMPARE(Cell(cells[1], separator), curve[i].PowerCoefficient);
      QCOMPARE(Cell(cells[2], separator), curve[i].ThrustCoefficient);
      QCOMPARE(simple[row - 1].x(), curve[i].TipSpeedRatio);
      QCOMPARE(Cell(cells[3], separator), simple[row - 1].y());
      // The speed in turns per minute is the x of the power curve. Torque is plotted over the same
      // points, so its x needs no column.
      QCOMPARE(Cell(cells[4], separator), power[row - 1].x());
      QCOMPARE(Cell(cells[5], separator), power[row - 1].y());
      QCOMPARE(Cell(cells[6], separator), torque[row - 1].y());
    }
  }

  void NothingToSaveBeforeAnAnalysis() {
    RotorWindow w;
    w.SetDesign(WorkedExample(), kE387, kNoModel);
    QTemporaryDir folder;
    FileAnswer answer(folder.filePath(QStringLiteral("egriler.csv")));
    ErrorBoxWatcher boxes;
    QTest::mouseClick(w.findChild<QPushButton *>("SaveCurvesButton"), Qt::LeftButton);
    QCOMPARE(boxes.Boxes().size(), std::size_t(1));
    QCOMPARE(boxes.Boxes()[0].Text,
             QStringLiteral("Henüz kaydedilecek rotor eğrisi yok: önce bir kanat tasarlayın ve "
                            "çözümlenebilen bir kanat profili seçin (nothing to save yet)"));
    // The refusal has to come before the file question, so that a user does not choose a name for
    // a file that cannot be written.
    QVERIFY(answer.Asked.empty());
    QVERIFY(QDir(folder.path()).isEmpty());
  }

  // "Grafiği kaydet (PNG/SVG)…": the sheet shown, in the format its name
  // asks for; any other name is refused and nothing is written.
  void ChartSavedAsPngOrSvg() {
    RotorWindow w;
    w.SetDesign(WorkedExample(), kE387, kE387);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    auto *tabs = w.findChild<QTabWidget *>("RotorTabs");
    QTemporaryDir folder;
    ErrorBoxWatcher boxes;
    QPushButton *save = w.findChild<QPushButton *>("SaveChartButton");

    // The upper-case suffix checks that the format is recognised whatever the case of its letters.
    const QString png = folder.filePath(QStringLiteral("cp.PNG"));
    {
      // Each answer lives in its own block, so its destructor has run before the next one is
      // installed.
      FileAnswer answer(png);
      QTest::mouseClick(save, Qt::LeftButton);
      QCOMPARE(answer.Asked, std::vector<FileQuestion>{FileQuestion::RotorChartImage});
    }
    // The view's own pixels.
    const QImage image(png, "PNG");
    // The grab is taken at the same size and with the same page in front as the save, so the two
    // pictures can match pixel for pixel.
    const QImage shown = w.findChild<QWidget *>("CpChartView")->grab().toImage();
    QVERIFY(!image.isNull());
    // Images of different pixel formats count as unequal in Qt even when they look alike, so the
    // grab is first converted to the format the file was read in.
    QCOMPARE(image, shown.convertToFormat(image.format()));

    // The button saves the page in front, so changing the page is what makes the next file show
    // Ct.
    tabs->setCurrentIndex(1);
    const QString svg = folder.filePath(QStringLiteral("ct.svg"));
    {
      FileAnswer answer(svg);
      QTest::mouseClick(save, Qt::LeftButton);
    }
    QFile file(svg);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString drawing = QString::fromUtf8(file.readAll());
    QVERIFY(drawing.contains(QStringLiteral("<svg")));
    // The Ct sheet's drawing at its size, with its title.
    const QSize size = w.findChild<QWidget *>("CtChartView")->size();
    // The viewBox has to equal the view's size in pixels, so the drawing keeps the proportions
    // seen on screen.
    QVERIFY(drawing.contains(
        QStringLiteral("viewBox=\"0 0 %1 %2\"").arg(size.width()).arg(size.height())));
    // The title can be found only because it is written as text. Letters stored as outlines would
    // fail this check.
    QVERIFY(drawing.contains(QStringLiteral("İtme katsayısı Ct")));
    QCOMPARE(boxes.Boxes().size(), std::size_t(0));

    // No suffix: a PNG; another suffix: the error box and no file.
    {
      FileAnswer answer(folder.filePath(QStringLiteral("adsiz")));
      QTest::mouseClick(save, Qt::LeftButton);
    }
    QVERIFY(!QImage(folder.filePath(QStringLiteral("adsiz.png")), "PNG").isNull());
    const QString jpeg = folder.filePath(QStringLiteral("cp.jpg"));
    {
      FileAnswer answer(jpeg);
      QTest::mouseClick(save, Qt::LeftButton);
    }
    // The watcher has been running since the start of the test, so a count of one also shows that
    // the save without a suffix raised no error.
    QCOMPARE(boxes.Boxes().size(), std::size_t(1));
    QCOMPARE(boxes.Boxes()[0].Text,
             QStringLiteral("Dosya \"%1\" yazılamadı: grafik yalnızca .png ya da .svg olarak "
                            "kaydedilir (save the chart as .png or .svg)")
                 .arg(jpeg));
    QVERIFY(!QFile::exists(jpeg));
    // Cancelled: nothing asked of the user beyond the dialog, nothing written.
    const qsizetype files = QDir(folder.path()).entryList(QDir::Files).size();
    {
      // The braces are needed: with parentheses around QString() the line would declare a
      // function, not an object, and no answer would be installed.
      FileAnswer answer{QString()};
      QTest::mouseClick(save, Qt::LeftButton);
    }
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files).size(), files);
    // The single box is still the one from the refused .jpg name, so cancelling raised none.
    QCOMPARE(boxes.Boxes().size(), std::size_t(1));
  }

private:
  // Engaged from init to cleanup, which gives the scope the length of one test rather than that of
  // the whole class.
  std::optional<esintar::test::SeparatorScope> m_separator;
};

// Supplies a main function with the QApplication that widgets need. The .moc file is included
// after it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(RotorWindowTest)
#include "rotor_window_test.moc"
