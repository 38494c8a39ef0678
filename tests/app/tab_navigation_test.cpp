// Moving between the sheets with the keyboard and the mouse wheel: the keys
// and the wheel step over the sheets whose tabs are hidden, and no key,
// wheel or call ever shows those sheets.

#include "shell/main/form1.h"
#include "support/error_boxes.h"
#include "support/window.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QWheelEvent>

#include <functional>

using namespace esintar;
using namespace esintar::test;

namespace {

/// One notch of a mouse wheel over a tab of the tab bar: up (away from the
/// user) for a positive `notches`, down for a negative one.
void TurnWheel(QTabBar *tabs, int overTab, int notches) {
  // The event goes to the centre of the tab's own rectangle, so it lands on that tab whatever the
  // widths of the others.
  const QPointF at = tabs->tabRect(overTab).center();
  // Qt counts 120 units of angle to a notch, so -1 gives -120, a turn down. The pixel delta stays
  // empty, as with a plain mouse wheel.
  QWheelEvent wheel(at, tabs->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(tabs, &wheel);
}

/// The control that has the focus on a sheet, for the keys typed there.
QWidget *FocusOnSheet(TForm1 &form, int sheet) {
  // Rows that type in a sheet start from sheet 0, 1 or 4, so the default case serves sheet 4.
  switch (sheet) {
  case 0:
    return Child<QLineEdit>(form, "Edit1");
  case 1:
    return Child<QLineEdit>(form, "Edit6");
  default:
    // Not the grid: in a grid Ctrl+Tab moves between the cells.
    return Child<QPushButton>(form, "Button4");
  }
}

} // namespace

// Each row starts on sheet `from`, runs one action and must end on sheet `to`. Sheets 0, 1 and 4
// can be reached; 2 and 3 are the hidden ones, so they appear only as targets of calls that must
// have no effect.
class TabNavigationTest : public QObject {
  Q_OBJECT

private slots:
  // Runs before each row. The window is local to the test function, so it is gone before cleanup()
  // ends the settings.
  void init() { m_settings = std::make_unique<RegionalSettingsScope>(','); }
  void cleanup() { m_settings.reset(); }

  void StepsOverTheHiddenSheets_data();
  void StepsOverTheHiddenSheets();

private:
  std::unique_ptr<RegionalSettingsScope> m_settings;
};

void TabNavigationTest::StepsOverTheHiddenSheets_data() {
  QTest::addColumn<int>("from");
  // The action is itself a column, which lets keys, wheel turns and direct calls share one test
  // body. QTest checks a value's type against its column, so every lambda is wrapped in `Act`.
  QTest::addColumn<std::function<void(TForm1 &, QTabBar *)>>("act");
  QTest::addColumn<int>("to");
  using Act = std::function<void(TForm1 &, QTabBar *)>;
  // Key and modifiers are captured by value because the action runs after this function has
  // returned. The control to type in is looked up only then, from the sheet current at that
  // moment.
  const auto keyInSheet = [](Qt::Key key, Qt::KeyboardModifiers modifiers) {
    return Act([key, modifiers](TForm1 &form, QTabBar *tabs) {
      QWidget *focus = FocusOnSheet(form, tabs->currentIndex());
      focus->setFocus();
      QTest::keyClick(focus, key, modifiers);
    });
  };
  // Here the tab bar itself has the focus, which the arrow keys need in order to move between
  // tabs.
  const auto keyOnTabs = [](Qt::Key key, Qt::KeyboardModifiers modifiers) {
    return Act([key, modifiers](TForm1 &, QTabBar *tabs) {
      tabs->setFocus();
      QTest::keyClick(tabs, key, modifiers);
    });
  };
  const auto wheel = [](int notches) {
    return Act(
        [notches](TForm1 &, QTabBar *tabs) { TurnWheel(tabs, tabs->currentIndex(), notches); });
  };
  const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
  const Qt::KeyboardModifiers ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
  QTest::newRow("Ctrl+Tab to the next sheet") << 0 << keyInSheet(Qt::Key_Tab, ctrl) << 1;
  QTest::newRow("Ctrl+Tab over the hidden sheets") << 1 << keyInSheet(Qt::Key_Tab, ctrl) << 4;
  QTest::newRow("Ctrl+Tab round to the first") << 4 << keyInSheet(Qt::Key_Tab, ctrl) << 0;
  // Qt reports Tab with Shift held as Key_Backtab; the tab bar row below sends Key_Tab with Shift
  // instead and expects the same step back, 4 to 1.
  QTest::newRow("Ctrl+Shift+Tab over the hidden sheets")
      << 4 << keyInSheet(Qt::Key_Backtab, ctrlShift) << 1;
  QTest::newRow("Ctrl+Shift+Tab round to the last")
      << 0 << keyInSheet(Qt::Key_Backtab, ctrlShift) << 4;
  QTest::newRow("Ctrl+Tab with Shift on the tab bar")
      << 4 << keyOnTabs(Qt::Key_Tab, ctrlShift) << 1;
  QTest::newRow("right arrow over the hidden sheets") << 1 << keyOnTabs(Qt::Key_Right, {}) << 4;
  QTest::newRow("left arrow over the hidden sheets") << 4 << keyOnTabs(Qt::Key_Left, {}) << 1;
  // Unlike Ctrl+Tab, which goes round from 4 to 0, the arrows and the wheel stop at the ends.
  QTest::newRow("right arrow at the last sheet") << 4 << keyOnTabs(Qt::Key_Right, {}) << 4;
  QTest::newRow("left arrow at the first sheet") << 0 << keyOnTabs(Qt::Key_Left, {}) << 0;
  QTest::newRow("wheel down over the hidden sheets") << 1 << wheel(-1) << 4;
  QTest::newRow("wheel up over the hidden sheets") << 4 << wheel(1) << 1;
  QTest::newRow("wheel down at the last sheet") << 4 << wheel(-1) << 4;
  QTest::newRow("wheel up to the first sheet") << 1 << wheel(1) << 0;
  // A refused choice leaves the current sheet as it was: asking for 2 from sheet 1 ends on 1, not
  // on a neighbour.
  QTest::newRow("choosing a hidden sheet by its index") << 1 << Act([](TForm1 &form, QTabBar *) {
    Child<QTabWidget>(form, "PageControl1")->setCurrentIndex(2);
  }) << 1;
  QTest::newRow("choosing a hidden sheet itself") << 4 << Act([](TForm1 &form, QTabBar *) {
    auto *pages = Child<QTabWidget>(form, "PageControl1");
    pages->setCurrentWidget(Child<QWidget>(form, "TabSheet4"));
  }) << 4;
  QTest::newRow("choosing a hidden tab on the tab bar")
      << 0 << Act([](TForm1 &, QTabBar *tabs) { tabs->setCurrentIndex(3); }) << 0;
}

void TabNavigationTest::StepsOverTheHiddenSheets() {
  QFETCH(int, from);
  QFETCH(std::function<void(TForm1 &, QTabBar *)>, act);
  QFETCH(int, to);
  const auto form = ShownWindow();
  ErrorBoxWatcher boxes;
  // After a design every sheet takes input, as when a student moves between them.
  Child<QComboBox>(*form, "ComboBox1")->setCurrentIndex(1);
  Child<QPushButton>(*form, "Button1")->click();
  auto *pages = Child<QTabWidget>(*form, "PageControl1");
  QTabBar *tabs = pages->tabBar();
  pages->setCurrentIndex(from);
  QCOMPARE(pages->currentIndex(), from);
  // The counters start after the move to `from`, so they see only what the action does. They catch
  // a hidden sheet that is shown for a moment and left again, which the final index would not
  // reveal.
  const EventCounter reynolds(Child<QWidget>(*form, "TabSheet3"), QEvent::Show);
  const EventCounter data(Child<QWidget>(*form, "TabSheet4"), QEvent::Show);

  act(*form, tabs);
  // Lets events queued by the action take effect before the result is read.
  QApplication::processEvents();

  // The page widget and its tab bar must agree; one moving without the other fails here.
  QCOMPARE(pages->currentIndex(), to);
  QCOMPARE(tabs->currentIndex(), to);
  QVERIFY(pages->widget(to)->isVisible());
  QCOMPARE(reynolds.Count(), 0);
  QCOMPARE(data.Count(), 0);
  QVERIFY(!Child<QWidget>(*form, "TabSheet3")->isVisible());
  QVERIFY(!Child<QWidget>(*form, "TabSheet4")->isVisible());
  QVERIFY(boxes.Boxes().empty());
}

QTEST_MAIN(TabNavigationTest)
#include "tab_navigation_test.moc"
