// The power and torque analysis through the real widgets: "Hesapla!" after
// the design, the fields it reads, a click in the chart with either button,
// the scroll bars writing their positions and follow mode running the sweep.
// What the window shows is compared pixel by pixel with the commands run on
// surfaces of their own from the texts the user typed.

#include "shell/common/image_control.h"
#include "shell/main/form1.h"
#include "support/error_boxes.h"
#include "support/reference_design.h"
#include "support/surfaces.h"
#include "support/window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

#include <functional>

using namespace esintar;
using namespace esintar::test;

namespace {

/// Clicks a scroll bar's arrow at its right end: one step up.
void ClickRightArrow(QScrollBar *bar) {
  // Four pixels from the right edge at half height falls on the arrow button as long as the style
  // draws one at that end; elsewhere the click would page or move the slider.
  QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() - 4, bar->height() / 2));
}

// Counts exact matches only, so blended edge pixels of a line do not count. Each comparison adds 0
// or 1.
int CountOf(const Surface &surface, QRgb color) {
  int count = 0;
  for (int y = 0; y < surface.Height(); ++y)
    for (int x = 0; x < surface.Width(); ++x)
      count += surface.Pixel(x, y) == color;
  return count;
}

} // namespace

// Each test builds its own designed window and repeats the same steps on a Reference, which holds
// a design and surfaces of its own. Equal pixels then show that the widgets passed on the right
// values, in the right order.
class AnalysisTest : public QObject {
  Q_OBJECT

private slots:
  // The comma must be in force before the window is built and its fields are read: rows such as
  // "2,5" and "0,3" depend on it. cleanup() ends the scope even when a check has failed.
  void init() { m_settings = std::make_unique<RegionalSettingsScope>(','); }
  void cleanup() { m_settings.reset(); }

  void SweepAfterTheDesign();
  void SweepReadsItsFields_data();
  void SweepReadsItsFields();
  void ClickInTheChartWithEitherButton_data();
  void ClickInTheChartWithEitherButton();
  void ReynoldsChartChosenByTheRadioGroup();
  void ScrollBarsWriteTheirPositions();
  void FollowModeRunsTheSweep();
  void FollowModeStopsAtZeroWind();
  void ZeroWindStopsHesapla();

private:
  std::unique_ptr<RegionalSettingsScope> m_settings;
};

void AnalysisTest::SweepAfterTheDesign() {
  const auto form = DesignedWindow();
  // The watcher starts after the design, so it reports only boxes raised by the steps under test.
  ErrorBoxWatcher boxes;
  EventCounter paints(Child<ImageControl>(*form, "Image4"), QEvent::Paint);
  // Paint events still waiting from the window's construction are handled first, otherwise they
  // would be counted as repaints caused by the sweep.
  QApplication::processEvents();
  const int paintsBefore = paints.Count();
  QTest::mouseClick(Child<QPushButton>(*form, "Button2"), Qt::LeftButton);
  QVERIFY(boxes.Boxes().empty());

  Reference expected;
  // The same command run without a window, on the reference's surface. It draws into its argument,
  // so the order of such calls matters wherever a test makes several.
  esintar::Button2Click(DefaultSweep(), expected.Design, expected.Image4);
  QCOMPARE(Pixels(Child<ImageControl>(*form, "Image4")->Picture()), Pixels(expected.Image4));
  // Both curves are there, and the control shows the new picture at once.
  QVERIFY(CountOf(Child<ImageControl>(*form, "Image4")->Picture(), colors::Red) > 100);
  // Comparing with the reference alone would pass if both charts were blank; the pixel counts rule
  // that out.
  QVERIFY(CountOf(Child<ImageControl>(*form, "Image4")->Picture(), colors::Green) > 100);
  QApplication::processEvents();
  // A repaint is delivered through the event loop, which is why the events are processed before
  // the count is compared.
  QVERIFY(paints.Count() > paintsBefore);
  QCOMPARE(ShownPixels(Child<ImageControl>(*form, "Image4")),
           Pixels(Child<ImageControl>(*form, "Image4")->Picture()));
}

// Each row holds one change in two forms: `edit` makes it in the window's widgets and `expect`
// makes it in the fields passed to the reference. A new row must keep the two in step.
void AnalysisTest::SweepReadsItsFields_data() {
  QTest::addColumn<std::function<void(TForm1 &)>>("edit");
  QTest::addColumn<std::function<void(SweepFields &)>>("expect");
  using Form = TForm1 &;
  using Fields = SweepFields &;
  // Wrapping the lambda in std::function gives the value exactly the type its column was declared
  // with; Qt Test would refuse a bare lambda.
  QTest::newRow("highest speed") << std::function([](Form f) {
    Child<QLineEdit>(f, "Edit8")->setText("1000");
  }) << std::function([](Fields s) { s.MaxSpeed = "1000"; });
  QTest::newRow("wind speed") << std::function([](Form f) {
    Child<QLineEdit>(f, "Edit6")->setText("10");
  }) << std::function([](Fields s) { s.WindSpeed = "10"; });
  QTest::newRow("yaw") << std::function([](Form f) { Child<QLineEdit>(f, "Edit7")->setText("10"); })
                       << std::function([](Fields s) { s.Yaw = "10"; });
  QTest::newRow("blade count") << std::function([](Form f) {
    Child<QLineEdit>(f, "Edit4")->setText("2,5");
  }) << std::function([](Fields s) { s.BladeCount = "2,5"; });
  QTest::newRow("Gamma") << std::function([](Form f) {
    Child<QLineEdit>(f, "Edit13")->setText("0,3");
  }) << std::function([](Fields s) { s.Gamma = "0,3"; });
  // Only the sweep runs after this change, not the design, so the row shows that the model is read
  // from the box at the time of the sweep.
  QTest::newRow("model chosen after the design")
      << std::function([](Form f) { Child<QComboBox>(f, "ComboBox1")->setCurrentIndex(2); })
      << std::function([](Fields s) { s.Model = 2; });
  // The manual scale needs both parts, the tick and the text, so the expected fields set the flag
  // as well as the number.
  QTest::newRow("full scale") << std::function([](Form f) {
    QTest::mouseClick(Child<QCheckBox>(f, "CheckBox2"), Qt::LeftButton);
    Child<QLineEdit>(f, "Edit9")->setText("2000");
  }) << std::function([](Fields s) {
    s.ManualScale = true;
    s.ManualScaleText = "2000";
  });
  // With the box left unticked the text must have no effect, hence an `expect` that changes
  // nothing.
  QTest::newRow("full scale unticked")
      << std::function([](Form f) { Child<QLineEdit>(f, "Edit9")->setText("2000"); })
      << std::function([](Fields) {});
}

void AnalysisTest::SweepReadsItsFields() {
  QFETCH(std::function<void(TForm1 &)>, edit);
  QFETCH(std::function<void(SweepFields &)>, expect);
  const auto form = DesignedWindow();
  ErrorBoxWatcher boxes;
  // The edit comes after the design and before the click, so expected.Design stays that of the
  // unedited fields and only the sweep sees the change.
  edit(*form);
  QTest::mouseClick(Child<QPushButton>(*form, "Button2"), Qt::LeftButton);
  QVERIFY(boxes.Boxes().empty());

  Reference expected;
  SweepFields fields = DefaultSweep();
  // DefaultSweep() gives the fields as the window starts with them; the row then changes its own
  // part and leaves the rest.
  expect(fields);
  esintar::Button2Click(fields, expected.Design, expected.Image4);
  QCOMPARE(Pixels(Child<ImageControl>(*form, "Image4")->Picture()), Pixels(expected.Image4));
}

// The picture must come out the same for each button and with a modifier held, so the rows differ
// in input only and share one expected result.
void AnalysisTest::ClickInTheChartWithEitherButton_data() {
  QTest::addColumn<Qt::MouseButton>("button");
  QTest::addColumn<Qt::KeyboardModifiers>("shift");
  QTest::newRow("left") << Qt::LeftButton << Qt::KeyboardModifiers();
  QTest::newRow("right") << Qt::RightButton << Qt::KeyboardModifiers();
  QTest::newRow("middle with shift")
      << Qt::MiddleButton << Qt::KeyboardModifiers(Qt::ShiftModifier);
}

void AnalysisTest::ClickInTheChartWithEitherButton() {
  QFETCH(Qt::MouseButton, button);
  QFETCH(Qt::KeyboardModifiers, shift);
  const auto form = DesignedWindow();
  ErrorBoxWatcher boxes;
  QTest::mouseClick(Child<QPushButton>(*form, "Button2"), Qt::LeftButton);
  QTest::mouseClick(Child<ImageControl>(*form, "Image4"), button, shift, QPoint(250, 100));
  QVERIFY(boxes.Boxes().empty());

  Reference expected;
  esintar::Button2Click(DefaultSweep(), expected.Design, expected.Image4);
  // The sweep and the click are repeated in the window's order, since the click draws on the chart
  // left by the sweep. The position is the widget position of the click: control and picture share
  // their coordinates.
  esintar::Image4MouseDown(DefaultSweep(), expected.Design, expected.Image4, expected.Image5, 250,
                           100);
  QCOMPARE(Pixels(Child<ImageControl>(*form, "Image4")->Picture()), Pixels(expected.Image4));
  QCOMPARE(Pixels(Child<ImageControl>(*form, "Image5")->Picture()), Pixels(expected.Image5));
  QCOMPARE(ShownPixels(Child<ImageControl>(*form, "Image5")),
           Pixels(Child<ImageControl>(*form, "Image5")->Picture()));

  // The red crosshair runs through the clicked point, on top of the chart.
  const Surface &chart = Child<ImageControl>(*form, "Image4")->Picture();
  // The column and the row are checked over their full length, so a curve drawn over the crosshair
  // at a single pixel would fail the test.
  for (int y = 0; y < chart.Height(); ++y)
    QCOMPARE(chart.Pixel(250, y), colors::Red);
  for (int x = 0; x < chart.Width(); ++x)
    QCOMPARE(chart.Pixel(x, 100), colors::Red);
  QVERIFY(CountOf(Child<ImageControl>(*form, "Image5")->Picture(), colors::Red) > 100);
}

void AnalysisTest::ReynoldsChartChosenByTheRadioGroup() {
  const auto form = DesignedWindow();
  ErrorBoxWatcher boxes;
  // The radio button is looked up inside its group by object name. Its number counts from zero, so
  // Item1 is the second choice and the form must report index 1.
  auto *reynolds =
      Child<QGroupBox>(*form, "RadioGroup1")->findChild<QRadioButton *>("RadioGroup1Item1");
  QTest::mouseClick(reynolds, Qt::LeftButton);
  QCOMPARE(form->RadioGroup1ItemIndex(), 1);
  // No click on Button2 comes first: the click in the chart runs a sweep itself. x = 0 is the
  // leftmost column, the edge of the range a click can hit.
  QTest::mouseClick(Child<ImageControl>(*form, "Image4"), Qt::LeftButton, {}, QPoint(0, 30));
  QVERIFY(boxes.Boxes().empty());

  Reference expected;
  SweepFields fields = DefaultSweep();
  fields.StationChart = 1;
  esintar::Image4MouseDown(fields, expected.Design, expected.Image4, expected.Image5, 0, 30);
  QCOMPARE(Pixels(Child<ImageControl>(*form, "Image5")->Picture()), Pixels(expected.Image5));
}

void AnalysisTest::ScrollBarsWriteTheirPositions() {
  const auto form = DesignedWindow();
  ErrorBoxWatcher boxes;
  // Pixels() gives an image to keep, so the chart as it was before the moves can be compared after
  // them.
  const QImage chart = Pixels(Child<ImageControl>(*form, "Image4")->Picture());
  // Home and End move a bar to its ends; 0 stands for a click on its right arrow.
  const struct {
    // The steps build on each other and cannot be reordered: Home puts ScrollBar2 at -45, so the
    // arrow then gives -44. The first arrow click on ScrollBar1 gives 9, one above its starting
    // position of 8.
    QScrollBar *bar;
    int key;
    QLineEdit *field;
    const char *text;
  } steps[] = {
      {Child<QScrollBar>(*form, "ScrollBar2"), Qt::Key_Home, Child<QLineEdit>(*form, "Edit7"),
       "-45"},
      {Child<QScrollBar>(*form, "ScrollBar2"), 0, Child<QLineEdit>(*form, "Edit7"), "-44"},
      {Child<QScrollBar>(*form, "ScrollBar2"), Qt::Key_End, Child<QLineEdit>(*form, "Edit7"), "45"},
      {Child<QScrollBar>(*form, "ScrollBar1"), 0, Child<QLineEdit>(*form, "Edit6"), "9"},
      {Child<QScrollBar>(*form, "ScrollBar1"), Qt::Key_End, Child<QLineEdit>(*form, "Edit6"), "50"},
      {Child<QScrollBar>(*form, "ScrollBar1"), Qt::Key_Home, Child<QLineEdit>(*form, "Edit6"), "0"},
  };
  for (const auto &step : steps) {
    if (step.key)
      QTest::keyClick(step.bar, static_cast<Qt::Key>(step.key));
    else
      ClickRightArrow(step.bar);
    QCOMPARE(step.field->text(), QString::fromLatin1(step.text));
  }
  // Without "takip et" the bars only rewrite their fields.
  QCOMPARE(Pixels(Child<ImageControl>(*form, "Image4")->Picture()), chart);
  QVERIFY(boxes.Boxes().empty());
  // Typing into a field leaves its bar where it is; the bar's next move
  // overwrites the text.
  QTest::keyClicks(Child<QLineEdit>(*form, "Edit6"), QStringLiteral("7"));
  // Home left the bar at 0, and the typed 7 does not move it. The next arrow click therefore goes
  // from 0 to 1 and writes "1", whatever the field held.
  QCOMPARE(Child<QScrollBar>(*form, "ScrollBar1")->value(), 0);
  ClickRightArrow(Child<QScrollBar>(*form, "ScrollBar1"));
  QCOMPARE(Child<QLineEdit>(*form, "Edit6")->text(), QStringLiteral("1"));
}

void AnalysisTest::FollowModeRunsTheSweep() {
  const auto form = DesignedWindow();
  ErrorBoxWatcher boxes;
  QTest::mouseClick(Child<QCheckBox>(*form, "CheckBox1"), Qt::LeftButton);
  QVERIFY(Child<QCheckBox>(*form, "CheckBox1")->isChecked());
  // Ticking the box comes before the moves, because a bar moved without it only rewrites its
  // field.
  QTest::keyClick(Child<QScrollBar>(*form, "ScrollBar2"), Qt::Key_Home);
  QCOMPARE(Child<QLineEdit>(*form, "Edit7")->text(), QStringLiteral("-45"));
  ClickRightArrow(Child<QScrollBar>(*form, "ScrollBar1"));
  QCOMPARE(Child<QLineEdit>(*form, "Edit6")->text(), QStringLiteral("9"));
  QVERIFY(boxes.Boxes().empty());

  // Each move ran one sweep over the chart, with the position just written.
  Reference expected;
  // The fields carry over from one sweep to the next: the first runs with yaw -45 and the default
  // wind, the second with wind 9 and the yaw still at -45. Both draw on the same surface, as in
  // the window.
  SweepFields fields = DefaultSweep();
  fields.Yaw = "-45";
  esintar::Button2Click(fields, expected.Design, expected.Image4);
  fields.WindSpeed = "9";
  esintar::Button2Click(fields, expected.Design, expected.Image4);
  QCOMPARE(Pixels(Child<ImageControl>(*form, "Image4")->Picture()), Pixels(expected.Image4));
  QCOMPARE(ShownPixels(Child<ImageControl>(*form, "Image4")), Pixels(expected.Image4));
}

void AnalysisTest::FollowModeStopsAtZeroWind() {
  const auto form = DesignedWindow();
  ErrorBoxWatcher boxes;
  QTest::mouseClick(Child<QCheckBox>(*form, "CheckBox1"), Qt::LeftButton);
  QTest::keyClick(Child<QScrollBar>(*form, "ScrollBar1"), Qt::Key_Home);
  // The position is written before the sweep fails, so the field reads "0" in spite of the error.
  QCOMPARE(Child<QLineEdit>(*form, "Edit6")->text(), QStringLiteral("0"));
  QCOMPARE(boxes.Boxes().size(), std::size_t{1});
  QCOMPARE(boxes.Boxes().front().Text, QStringLiteral("Floating point division by zero."));
  // The title is the application's name, which here is that of the test program.
  QCOMPARE(boxes.Boxes().front().Title, QStringLiteral("analysis_test"));
  // Nothing was drawn, and the window goes on working.
  QCOMPARE(Pixels(Child<ImageControl>(*form, "Image4")->Picture()),
           Pixels(FramedSurface(505, 225)));
  // Emptied so that the last check sees only boxes raised by the next move, which leads from 0 to
  // 1 and must sweep without an error.
  boxes.Clear();
  ClickRightArrow(Child<QScrollBar>(*form, "ScrollBar1"));
  QCOMPARE(Child<QLineEdit>(*form, "Edit6")->text(), QStringLiteral("1"));
  QVERIFY(boxes.Boxes().empty());
}

void AnalysisTest::ZeroWindStopsHesapla() {
  const auto form = DesignedWindow();
  ErrorBoxWatcher boxes;
  // Typed into the field instead of set by the bar, so the zero reaches the sweep by way of the
  // button and the chart click, with follow mode off.
  Child<QLineEdit>(*form, "Edit6")->setText(QStringLiteral("0"));
  QTest::mouseClick(Child<QPushButton>(*form, "Button2"), Qt::LeftButton);
  QTest::mouseClick(Child<ImageControl>(*form, "Image4"), Qt::LeftButton, {}, QPoint(250, 100));
  // One box for the button and one for the click in the chart, as each runs its own sweep and
  // fails in it.
  QCOMPARE(boxes.Boxes().size(), std::size_t{2});
  for (const ShownBox &box : boxes.Boxes())
    QCOMPARE(box.Text, QStringLiteral("Floating point division by zero."));
  // The click stopped in its sweep: no crosshair, no station chart.
  QCOMPARE(Pixels(Child<ImageControl>(*form, "Image4")->Picture()),
           Pixels(FramedSurface(505, 225)));
  // The station chart also keeps its empty frame, so the failed click left neither picture half
  // drawn.
  QCOMPARE(Pixels(Child<ImageControl>(*form, "Image5")->Picture()),
           Pixels(FramedSurface(505, 201)));
}

QTEST_MAIN(AnalysisTest)
#include "analysis_test.moc"
