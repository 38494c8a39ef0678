// The window without a mouse: the tab key goes down each sheet as the
// controls stand, every button, check box, list, option and scroll bar
// answers Space or the arrow keys, the menu bar comes with the Alt key, and
// the power chart is pressed at a speed chosen with the arrow keys. The
// chart's cursor is drawn over the control; the surfaces keep their pixels.

#include "shell/common/image_control.h"
#include "shell/main/form1.h"
#include "support/error_boxes.h"
#include "support/reference_design.h"
#include "support/surfaces.h"
#include "support/window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

using namespace esintar;
using namespace esintar::test;

namespace {

/// A shown main window that has the keyboard.
std::unique_ptr<TForm1> ActiveWindow() {
  auto form = ShownWindow();
  form->activateWindow();
  if (!QTest::qWaitForWindowActive(form.get()))
    qWarning("the main window did not become active");
  return form;
}

QWidget *Focused() { return QApplication::focusWidget(); }

QString FocusedName() { return Focused() ? Focused()->objectName() : QStringLiteral("(none)"); }

/// Presses a key on the control that has the keyboard.
void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QTest::keyClick(Focused(), key, modifiers);
}

/// The controls met by the tab key from the tab row until it comes back.
QStringList TabRound(TForm1 &form, Qt::KeyboardModifiers modifiers) {
  Child<QTabWidget>(form, "PageControl1")->tabBar()->setFocus(Qt::TabFocusReason);
  QStringList met;
  for (int i = 0; i < 40; ++i) {
    Press(Qt::Key_Tab, modifiers);
    if (Focused() == Child<QTabWidget>(form, "PageControl1")->tabBar())
      break;
    met << FocusedName();
  }
  return met;
}

} // namespace

class KeyboardTest : public QObject {
  Q_OBJECT

private slots:
  void init() { m_settings = std::make_unique<RegionalSettingsScope>(','); }
  void cleanup() { m_settings.reset(); }

  void TabOrderFollowsTheLayout_data();
  void TabOrderFollowsTheLayout();
  void DesignAndAnalysisWithoutAMouse();
  void ScrollBarsShowTheirFocus();
  void TheTableLetsTheTabKeyGo();
  void MenuBarByTheAltKey();
  void PowerChartCursor_data();
  void PowerChartCursor();
  void EnterPressesTheChartOnTheCurve();
  void CursorDrawnOverTheSurface();

private:
  std::unique_ptr<RegionalSettingsScope> m_settings;
};

void KeyboardTest::TabOrderFollowsTheLayout_data() {
  QTest::addColumn<int>("page");
  QTest::addColumn<QStringList>("order");
  // Down the left column, then the right one. Of the two options only the
  // chosen one takes the tab key; the arrow keys go between them.
  QTest::newRow("Kanat Özellikleri")
      << 0 << QStringList{"Edit1",     "Edit2",   "Edit3",     "Edit4",    "Edit5",
                          "ComboBox1", "Button1", "CheckBox5", "CheckBox6"};
  QTest::newRow("Devir-Güç eğrileri")
      << 1 << QStringList{"Edit6",      "ScrollBar1", "Edit7",
                          "ScrollBar2", "CheckBox1",  "CheckBox3",
                          "Button2",    "Edit8",      "RadioGroup1Item0",
                          "Edit13",     "ScrollBar3", "Image4",
                          "CheckBox2",  "Edit9"};
  QTest::newRow("sayılar") << 4 << QStringList{"Button4", "StringGrid1"};
}

void KeyboardTest::TabOrderFollowsTheLayout() {
  QFETCH(int, page);
  QFETCH(QStringList, order);
  const auto form = ActiveWindow();
  ErrorBoxWatcher boxes;
  Child<QComboBox>(*form, "ComboBox1")->setCurrentIndex(1);
  QTest::mouseClick(Child<QPushButton>(*form, "Button1"), Qt::LeftButton);
  Child<QTabWidget>(*form, "PageControl1")->setCurrentIndex(page);

  QCOMPARE(TabRound(*form, Qt::NoModifier), order);
  QStringList backwards = order;
  std::reverse(backwards.begin(), backwards.end());
  QCOMPARE(TabRound(*form, Qt::ShiftModifier), backwards);
  QVERIFY(boxes.Boxes().empty());
}

void KeyboardTest::DesignAndAnalysisWithoutAMouse() {
  // The road of a first design, by keys alone.
  const auto form = ActiveWindow();
  ErrorBoxWatcher boxes;
  Child<QTabWidget>(*form, "PageControl1")->tabBar()->setFocus(Qt::TabFocusReason);
  for (int i = 0; i < 6; ++i)
    Press(Qt::Key_Tab);
  QCOMPARE(Focused(), Child<QComboBox>(*form, "ComboBox1"));
  Press(Qt::Key_Down);
  Press(Qt::Key_Down);
  QCOMPARE(Child<QComboBox>(*form, "ComboBox1")->currentText(), QStringLiteral("E387"));
  Press(Qt::Key_Tab);
  Press(Qt::Key_Tab);
  QCOMPARE(Focused(), Child<QCheckBox>(*form, "CheckBox5"));
  Press(Qt::Key_Space);
  QVERIFY(!Child<QCheckBox>(*form, "CheckBox5")->isChecked());
  Press(Qt::Key_Space);
  QVERIFY(Child<QCheckBox>(*form, "CheckBox5")->isChecked());
  Press(Qt::Key_Tab, Qt::ShiftModifier);
  QCOMPARE(Focused(), Child<QPushButton>(*form, "Button1"));
  Press(Qt::Key_Space);
  QCOMPARE(Child<QLabel>(*form, "Label36")->text(), QStringLiteral("382"));
  QVERIFY(Child<QWidget>(*form, "TabSheet2")->isEnabled());

  // Ctrl+Tab goes to the next page; the tab key then into it.
  Press(Qt::Key_Tab, Qt::ControlModifier);
  QCOMPARE(Child<QTabWidget>(*form, "PageControl1")->currentWidget(),
           Child<QWidget>(*form, "TabSheet2"));
  Child<QTabWidget>(*form, "PageControl1")->tabBar()->setFocus(Qt::TabFocusReason);
  Press(Qt::Key_Tab);
  Press(Qt::Key_Tab);
  QCOMPARE(Focused(), Child<QScrollBar>(*form, "ScrollBar1"));
  Press(Qt::Key_Right);
  QCOMPARE(Child<QScrollBar>(*form, "ScrollBar1")->value(), 9);
  QCOMPARE(Child<QLineEdit>(*form, "Edit6")->text(), QStringLiteral("9"));
  Press(Qt::Key_Left);
  QCOMPARE(Child<QLineEdit>(*form, "Edit6")->text(), QStringLiteral("8"));
  for (int i = 0; i < 5; ++i)
    Press(Qt::Key_Tab);
  QCOMPARE(Focused(), Child<QPushButton>(*form, "Button2"));
  Press(Qt::Key_Space);

  Reference expected;
  esintar::Button2Click(DefaultSweep(), expected.Design, expected.Image4);
  QCOMPARE(Pixels(Child<ImageControl>(*form, "Image4")->Picture()), Pixels(expected.Image4));

  // The options go by the arrow keys.
  Press(Qt::Key_Tab);
  Press(Qt::Key_Tab);
  QCOMPARE(Focused()->objectName(), QStringLiteral("RadioGroup1Item0"));
  Press(Qt::Key_Down);
  QCOMPARE(form->RadioGroup1ItemIndex(), 1);
  QCOMPARE(FocusedName(), QStringLiteral("RadioGroup1Item1"));
  Press(Qt::Key_Up);
  QCOMPARE(form->RadioGroup1ItemIndex(), 0);

  // The unread scroll bar moves and changes nothing else.
  Press(Qt::Key_Tab);
  Press(Qt::Key_Tab);
  QCOMPARE(Focused(), Child<QScrollBar>(*form, "ScrollBar3"));
  Press(Qt::Key_Right);
  QCOMPARE(Child<QScrollBar>(*form, "ScrollBar3")->value(), 1);
  QCOMPARE(Pixels(Child<ImageControl>(*form, "Image4")->Picture()), Pixels(expected.Image4));

  // Enter on the chart analyses the speed under its cursor.
  Press(Qt::Key_Tab);
  QCOMPARE(Focused(), Child<ImageControl>(*form, "Image4"));
  QCOMPARE(Child<ImageControl>(*form, "Image4")->CursorX(), 250);
  Press(Qt::Key_Return);
  QVERIFY(boxes.Boxes().empty());
  const SweepResult sweep = RunSweep(DefaultSweep(), expected.Design);
  esintar::Image4MouseDown(DefaultSweep(), expected.Design, expected.Image4, expected.Image5, 250,
                           PowerCurveRow(sweep, 50));
  QCOMPARE(Pixels(Child<ImageControl>(*form, "Image4")->Picture()), Pixels(expected.Image4));
  QCOMPARE(Pixels(Child<ImageControl>(*form, "Image5")->Picture()), Pixels(expected.Image5));

  // The check box and field of the right column.
  Press(Qt::Key_Tab);
  QCOMPARE(Focused(), Child<QCheckBox>(*form, "CheckBox2"));
  Press(Qt::Key_Space);
  QVERIFY(Child<QCheckBox>(*form, "CheckBox2")->isChecked());
  Press(Qt::Key_Tab);
  QCOMPARE(Focused(), Child<QLineEdit>(*form, "Edit9"));
}

void KeyboardTest::ScrollBarsShowTheirFocus() {
  // The style draws no focus on a scroll bar, so the window marks it.
  const auto form = ActiveWindow();
  Child<QTabWidget>(*form, "PageControl1")->setCurrentWidget(Child<QWidget>(*form, "TabSheet2"));
  QScrollBar *bar = Child<QScrollBar>(*form, "ScrollBar3");
  QVERIFY(!bar->hasFocus());
  const QImage unfocused = bar->grab().toImage();
  Child<QWidget>(*form, "TabSheet2")->setEnabled(true);
  bar->setFocus(Qt::TabFocusReason);
  QVERIFY(bar->hasFocus());
  QVERIFY(bar->grab().toImage() != unfocused);
  // A click leaves the focus where it was.
  Child<QLineEdit>(*form, "Edit13")->setFocus(Qt::TabFocusReason);
  QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() - 4, bar->height() / 2));
  QCOMPARE(bar->value(), 1);
  QCOMPARE(Focused(), Child<QLineEdit>(*form, "Edit13"));
}

void KeyboardTest::TheTableLetsTheTabKeyGo() {
  const auto form = ActiveWindow();
  ErrorBoxWatcher boxes;
  Child<QComboBox>(*form, "ComboBox1")->setCurrentIndex(1);
  QTest::mouseClick(Child<QPushButton>(*form, "Button1"), Qt::LeftButton);
  Child<QTabWidget>(*form, "PageControl1")->setCurrentWidget(Child<QWidget>(*form, "TabSheet5"));
  QTableWidget *grid = Child<QTableWidget>(*form, "StringGrid1");
  grid->setFocus(Qt::TabFocusReason);
  QCOMPARE(grid->currentRow(), 1);
  QCOMPARE(grid->currentColumn(), 1);
  Press(Qt::Key_Down);
  Press(Qt::Key_Right);
  QCOMPARE(grid->currentRow(), 2);
  QCOMPARE(grid->currentColumn(), 2);
  Press(Qt::Key_End, Qt::ControlModifier);
  QCOMPARE(grid->currentRow(), 100);
  // Tab and Shift+Tab leave the table instead of walking its 200 cells.
  Press(Qt::Key_Tab);
  QVERIFY(Focused() != grid);
  grid->setFocus(Qt::TabFocusReason);
  Press(Qt::Key_Tab, Qt::ShiftModifier);
  QCOMPARE(Focused(), Child<QPushButton>(*form, "Button4"));
}

void KeyboardTest::MenuBarByTheAltKey() {
  const auto form = ActiveWindow();
  QMenuBar *bar = form->menuBar();
  Child<QLineEdit>(*form, "Edit1")->setFocus(Qt::TabFocusReason);
  QTest::keyClick(Focused(), Qt::Key_Alt);
  QCOMPARE(bar->activeAction(), Child<QMenu>(*form, "Dosya1")->menuAction());
  // The right arrow goes along the menu bar, one item at a time, to "Esintar Hakkında".
  const auto items = bar->actions();
  const qsizetype about = items.indexOf(Child<QAction>(*form, "Yardm1"));
  QVERIFY(about > 0);
  for (qsizetype i = 1; i <= about; ++i) {
    QTest::keyClick(bar, Qt::Key_Right);
    QCOMPARE(bar->activeAction(), items[i]);
  }
  QTest::keyClick(bar, Qt::Key_Escape);
  QVERIFY(!bar->activeAction());

  // Alt, Enter opens "Dosya"; its last item, "Çıkış", closes the window.
  QTest::keyClick(Focused(), Qt::Key_Alt);
  QTest::keyClick(bar, Qt::Key_Return);
  QTRY_VERIFY(Child<QMenu>(*form, "Dosya1")->isVisible());
  QTest::keyClick(Child<QMenu>(*form, "Dosya1"), Qt::Key_Up);
  QCOMPARE(Child<QMenu>(*form, "Dosya1")->activeAction(), Child<QAction>(*form, "k1"));
  QTest::keyClick(Child<QMenu>(*form, "Dosya1"), Qt::Key_Return);
  QTRY_VERIFY(!form->isVisible());
}

void KeyboardTest::PowerChartCursor_data() {
  QTest::addColumn<QList<int>>("keys");
  QTest::addColumn<int>("column");
  // Column i is the speed i of the sweep, at x = 5 × i; it starts at 50.
  QTest::newRow("start") << QList<int>{} << 50;
  QTest::newRow("right") << QList<int>{Qt::Key_Right} << 51;
  QTest::newRow("up") << QList<int>{Qt::Key_Up, Qt::Key_Up} << 52;
  QTest::newRow("left") << QList<int>{Qt::Key_Left} << 49;
  QTest::newRow("down") << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Down} << 47;
  QTest::newRow("page up") << QList<int>{Qt::Key_PageUp} << 60;
  QTest::newRow("page down") << QList<int>{Qt::Key_PageDown, Qt::Key_Right} << 41;
  QTest::newRow("home") << QList<int>{Qt::Key_Home} << 1;
  QTest::newRow("not below the first speed") << QList<int>{Qt::Key_Home, Qt::Key_Left} << 1;
  QTest::newRow("end") << QList<int>{Qt::Key_End} << 100;
  QTest::newRow("not beyond the last speed")
      << QList<int>{Qt::Key_End, Qt::Key_PageUp, Qt::Key_Right} << 100;
}

void KeyboardTest::PowerChartCursor() {
  QFETCH(QList<int>, keys);
  QFETCH(int, column);
  const auto form = ActiveWindow();
  Child<QComboBox>(*form, "ComboBox1")->setCurrentIndex(1);
  QTest::mouseClick(Child<QPushButton>(*form, "Button1"), Qt::LeftButton);
  Child<QTabWidget>(*form, "PageControl1")->setCurrentWidget(Child<QWidget>(*form, "TabSheet2"));
  Child<ImageControl>(*form, "Image4")->setFocus(Qt::TabFocusReason);
  const QImage chart = Pixels(Child<ImageControl>(*form, "Image4")->Picture());
  for (int key : keys)
    Press(static_cast<Qt::Key>(key));
  QCOMPARE(Child<ImageControl>(*form, "Image4")->CursorColumn(), column);
  QCOMPARE(Child<ImageControl>(*form, "Image4")->CursorX(), 5 * column);
  // Moving the cursor draws nothing into the chart.
  QCOMPARE(Pixels(Child<ImageControl>(*form, "Image4")->Picture()), chart);
}

void KeyboardTest::EnterPressesTheChartOnTheCurve() {
  const auto form = ActiveWindow();
  ErrorBoxWatcher boxes;
  Child<QComboBox>(*form, "ComboBox1")->setCurrentIndex(1);
  QTest::mouseClick(Child<QPushButton>(*form, "Button1"), Qt::LeftButton);
  Child<QTabWidget>(*form, "PageControl1")->setCurrentWidget(Child<QWidget>(*form, "TabSheet2"));
  Child<ImageControl>(*form, "Image4")->setFocus(Qt::TabFocusReason);
  Reference expected;

  // Before any sweep the press lands on the chart's middle row; after one,
  // on the power curve at the cursor's speed, as the chart draws it.
  Press(Qt::Key_Enter, Qt::KeypadModifier);
  esintar::Image4MouseDown(DefaultSweep(), expected.Design, expected.Image4, expected.Image5, 250,
                           112);
  QCOMPARE(Pixels(Child<ImageControl>(*form, "Image4")->Picture()), Pixels(expected.Image4));
  QCOMPARE(Pixels(Child<ImageControl>(*form, "Image5")->Picture()), Pixels(expected.Image5));

  for (int i = 0; i < 10; ++i)
    Press(Qt::Key_Left);
  Press(Qt::Key_Space);
  const SweepResult sweep = RunSweep(DefaultSweep(), expected.Design);
  const int row = PowerCurveRow(sweep, 40);
  QVERIFY(row > 0 && row < 225);
  esintar::Image4MouseDown(DefaultSweep(), expected.Design, expected.Image4, expected.Image5, 200,
                           row);
  QCOMPARE(Pixels(Child<ImageControl>(*form, "Image4")->Picture()), Pixels(expected.Image4));
  QCOMPARE(Pixels(Child<ImageControl>(*form, "Image5")->Picture()), Pixels(expected.Image5));

  // A curve above the top of the chart (10 W for its full scale) has the
  // press land on the top row.
  Child<QLineEdit>(*form, "Edit6")->setText(QStringLiteral("20"));
  QTest::mouseClick(Child<QCheckBox>(*form, "CheckBox2"), Qt::LeftButton);
  Child<QLineEdit>(*form, "Edit9")->setText(QStringLiteral("10"));
  QTest::mouseClick(Child<QPushButton>(*form, "Button2"), Qt::LeftButton);
  Child<ImageControl>(*form, "Image4")->setFocus(Qt::TabFocusReason);
  Press(Qt::Key_Return);
  SweepFields strong = DefaultSweep();
  strong.WindSpeed = "20";
  strong.ManualScale = true;
  strong.ManualScaleText = "10";
  esintar::Button2Click(strong, expected.Design, expected.Image4);
  esintar::Image4MouseDown(strong, expected.Design, expected.Image4, expected.Image5, 200, 0);
  QCOMPARE(Pixels(Child<ImageControl>(*form, "Image4")->Picture()), Pixels(expected.Image4));
  QVERIFY(boxes.Boxes().empty());
}

void KeyboardTest::CursorDrawnOverTheSurface() {
  const auto form = ActiveWindow();
  Child<QComboBox>(*form, "ComboBox1")->setCurrentIndex(1);
  QTest::mouseClick(Child<QPushButton>(*form, "Button1"), Qt::LeftButton);
  Child<QTabWidget>(*form, "PageControl1")->setCurrentWidget(Child<QWidget>(*form, "TabSheet2"));
  QTest::mouseClick(Child<QPushButton>(*form, "Button2"), Qt::LeftButton);
  ImageControl *chart = Child<ImageControl>(*form, "Image4");
  const QImage surface = Pixels(chart->Picture());
  QCOMPARE(ShownPixels(chart), surface);

  // With the focus the cursor shows over the chart, at its column only: a
  // dashed black and white column and a square around the point it presses.
  chart->setFocus(Qt::TabFocusReason);
  Press(Qt::Key_Home);
  const QImage shown = ShownPixels(chart);
  QCOMPARE(Pixels(chart->Picture()), surface);
  // At the first speed the curve runs along the row below the chart: the
  // press lands on the last row.
  const int row = std::min(PowerCurveRow(RunSweep(DefaultSweep(), Reference().Design), 1), 224);
  for (int y = 0; y < chart->height(); ++y)
    for (int x = 0; x < chart->width(); ++x) {
      const bool column = x == 5;
      const bool square = std::abs(x - 5) <= 4 && std::abs(y - row) <= 4;
      if (column) {
        if (std::abs(y - row) > 4)
          QCOMPARE(shown.pixel(x, y), (y / 3) % 2 ? colors::White : colors::Black);
      } else if (!square && shown.pixel(x, y) != surface.pixel(x, y)) {
        QFAIL(qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
      }
    }

  // A click does not take the focus from another control, and without the
  // focus the chart shows its surface alone.
  Child<QLineEdit>(*form, "Edit9")->setFocus(Qt::TabFocusReason);
  QTest::mouseClick(chart, Qt::LeftButton, {}, QPoint(100, 100));
  QVERIFY(!chart->hasFocus());
  QCOMPARE(ShownPixels(chart), Pixels(chart->Picture()));
  // The click moved the cursor to its speed, for the keyboard to go on from.
  QCOMPARE(chart->CursorColumn(), 20);
}

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
