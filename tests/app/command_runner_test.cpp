// Running a command from a window: the error box for every kind of failure,
// the state shown and the surfaces repainted before it, and what the main
// window tells other windows about its design record.

#include "numbers/error.h"
#include "shell/common/command_runner.h"
#include "shell/main/form1.h"
#include "support/error_boxes.h"
#include "support/window.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

#include <functional>
#include <new>
#include <stdexcept>
#include <string>

using namespace esintar;
using namespace esintar::test;
using namespace std::string_literals;

// Calls RunCommand with commands that throw or finish and looks at what the user would see. The
// last test goes through the real main window instead, where the buttons start the commands.
class CommandRunnerTest : public QObject {
  Q_OBJECT

private slots:
  // Runs before each test function and each data row, and cleanup() after it, so the decimal comma
  // is in force just that long.
  void init() { m_settings = std::make_unique<RegionalSettingsScope>(','); }
  void cleanup() { m_settings.reset(); }

  void FailuresBecomeErrorBoxes_data();
  void FailuresBecomeErrorBoxes();
  void FailuresOnTheMessageLineOrAsNotices_data();
  void FailuresOnTheMessageLineOrAsNotices();
  void StateShownAndSurfacesRepaintedBeforeTheBox();
  void ScrollBarsNotHeldAreLeftAlone();
  void DesignChangedAfterEachFinishedDesignOrTableCommand();

private:
  // Held by pointer because the scope must begin in init() and end in cleanup(), not live as long
  // as the test object.
  std::unique_ptr<RegionalSettingsScope> m_settings;
};

// Each row holds the command itself, so a new kind of failure needs a row and no new test code.
// `shown` is empty for the command that finishes, since no box is expected there.
void CommandRunnerTest::FailuresBecomeErrorBoxes_data() {
  QTest::addColumn<std::function<void()>>("command");
  QTest::addColumn<bool>("finished");
  QTest::addColumn<QString>("shown");
  QTest::newRow("finishes") << std::function<void()>([] {}) << true << QString();
  QTest::newRow("program's error")
      << std::function<void()>([] { throw Error("Floating point overflow"); }) << false
      << QStringLiteral("Floating point overflow.");
  // The s suffix builds a std::string of the full length. From a plain literal the text would end
  // at the NUL, after "'5", and the row would no longer test that the whole message reaches the
  // box.
  QTest::newRow("error text with a NUL")
      << std::function<void()>([] { throw Error("'5\0 5' is not a valid floating point value"s); })
      << false
      << QStringLiteral("'5") + QChar(0) +
             QStringLiteral(" 5' is not a valid floating point value.");
  // Exceptions from the library are shown with the text of their what(), closed by a full stop
  // like the program's own errors.
  QTest::newRow("other exception")
      << std::function<void()>([] { throw std::out_of_range("vector::_M_range_check"); }) << false
      << QStringLiteral("vector::_M_range_check.");
  QTest::newRow("out of memory") << std::function<void()>([] { throw std::bad_alloc(); }) << false
                                 << QStringLiteral("std::bad_alloc.");
}

void CommandRunnerTest::FailuresBecomeErrorBoxes() {
  QFETCH(std::function<void()>, command);
  QFETCH(bool, finished);
  QFETCH(QString, shown);
  QWidget window;
  window.show();
  // Has to exist before the command runs: the box opens inside RunCommand, which does not return
  // until the box is closed.
  ErrorBoxWatcher boxes;
  QCOMPARE(RunCommand(&window, {.Command = command}), finished);
  if (finished) {
    QVERIFY(boxes.Boxes().empty());
    return;
  }
  QCOMPARE(boxes.Boxes().size(), std::size_t{1});
  QCOMPARE(boxes.Boxes().front().Text, shown);
  // The title is the name of this test program, as the window here has none of its own. Renaming
  // the program changes the expected text.
  QCOMPARE(boxes.Boxes().front().Title, QStringLiteral("command_runner_test"));
  QCOMPARE(boxes.Boxes().front().Icon, QMessageBox::Critical);
}

void CommandRunnerTest::FailuresOnTheMessageLineOrAsNotices_data() {
  QTest::addColumn<std::function<void()>>("command");
  QTest::addColumn<bool>("onTheLine");
  QTest::addColumn<QString>("shown");
  QTest::addColumn<int>("icon");
  // The commands are named once so that the same failure can be sent to the message line and to a
  // box.
  const std::function<void()> error = [] { throw Error("Floating point overflow"); };
  const std::function<void()> notice = [] { throw Notice("Önce bir eğri çizin"); };
  const std::function<void()> other = [] { throw std::out_of_range("vector::_M_range_check"); };
  // The line shows the text as it is; a box adds its full stop.
  QTest::newRow("error on the line")
      << error << true << QStringLiteral("Floating point overflow") << int(QMessageBox::NoIcon);
  QTest::newRow("notice on the line")
      << notice << true << QStringLiteral("Önce bir eğri çizin") << int(QMessageBox::NoIcon);
  QTest::newRow("other exception on the line")
      << other << true << QStringLiteral("vector::_M_range_check") << int(QMessageBox::NoIcon);
  // A Notice gets the information icon, where an Error gets the critical one. The icon of the rows
  // above is a filler, because the test returns before comparing it.
  QTest::newRow("notice in a box")
      << notice << false << QStringLiteral("Önce bir eğri çizin.") << int(QMessageBox::Information);
}

void CommandRunnerTest::FailuresOnTheMessageLineOrAsNotices() {
  QFETCH(std::function<void()>, command);
  QFETCH(bool, onTheLine);
  QFETCH(QString, shown);
  QFETCH(int, icon);
  QWidget window;
  window.show();
  ErrorBoxWatcher boxes;
  QStringList line;
  CommandRun run{.Command = command};
  // Setting MessageLine is what moves the failure out of the box. Left empty, the run falls back
  // to a box.
  if (onTheLine)
    run.MessageLine = [&line](const QString &text) { line << text; };
  QCOMPARE(RunCommand(&window, run), false);
  if (onTheLine) {
    QVERIFY(boxes.Boxes().empty());
    // Comparing the whole list also checks that the line was written exactly once.
    QCOMPARE(line, QStringList{shown});
    return;
  }
  QCOMPARE(boxes.Boxes().size(), std::size_t{1});
  QCOMPARE(boxes.Boxes().front().Text, shown);
  QCOMPARE(boxes.Boxes().front().Title, QStringLiteral("command_runner_test"));
  QCOMPARE(int(boxes.Boxes().front().Icon), icon);
}

void CommandRunnerTest::StateShownAndSurfacesRepaintedBeforeTheBox() {
  // Both outcomes go through the same setup, since Show and the repainting are due whether or not
  // the command throws.
  for (const bool fails : {false, true}) {
    QWidget window;
    QWidget surface(&window);
    surface.resize(20, 20);
    window.show();
    // Waits until the window is on the screen before the counter is made, so that paints from its
    // first showing are not taken for the repaint under test.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    EventCounter paints(&surface, QEvent::Paint);
    ErrorBoxWatcher boxes;
    // The -1 marks that the box's callback never ran. A 0 would mean that it ran before the state
    // was shown or the surface painted.
    int shows = 0, shownBeforeBox = -1, paintsBeforeBox = -1;
    // Called while the box is still open, so the two copies hold what had happened by then and not
    // what followed its closing.
    boxes.WhileShown = [&] {
      shownBeforeBox = shows;
      paintsBeforeBox = paints.Count();
    };
    // Designated initialisers must follow the order in which CommandRun declares its members, so
    // Command, Show and Surfaces cannot be swapped here.
    const bool finished = RunCommand(&window, {.Command =
                                                   [fails] {
                                                     if (fails)
                                                       throw Error("x");
                                                   },
                                               .Show = [&] { ++shows; },
                                               .Surfaces = {&surface}});
    QCOMPARE(finished, !fails);
    QCOMPARE(shows, 1);
    if (fails) {
      // The box's own event loop painted the surface before the box was closed.
      QCOMPARE(shownBeforeBox, 1);
      QVERIFY(paintsBeforeBox >= 1);
    } else {
      // Without a box there is no inner event loop, so the paint may still be pending when
      // RunCommand returns. The macro keeps processing events until it arrives.
      QTRY_VERIFY(paints.Count() >= 1);
    }
  }
}

void CommandRunnerTest::ScrollBarsNotHeldAreLeftAlone() {
  QWidget window;
  auto *bar = new QScrollBar(Qt::Horizontal, &window);
  bar->setGeometry(0, 0, 120, 16);
  bar->setRange(0, 50);
  // Set before the spies are made, so this change is not counted among the signals expected to be
  // zero.
  bar->setValue(5);
  window.show();
  ErrorBoxWatcher boxes;
  QSignalSpy moved(bar, &QScrollBar::valueChanged);
  QSignalSpy released(bar, &QScrollBar::sliderReleased);
  QCOMPARE(RunCommand(&window, {.Command = [] { throw Error("x"); }}), false);
  QCOMPARE(boxes.Boxes().size(), std::size_t{1});
  QCOMPARE(bar->value(), 5);
  QCOMPARE(moved.count(), 0);
  QCOMPARE(released.count(), 0);
  // It still takes a click as before.
  QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() - 4, bar->height() / 2));
  // The click lands 4 pixels from the right end, on the arrow button, and moves the bar by its
  // single step of 1, from 5 to 6. A click on the groove would move it by a page.
  QCOMPARE(bar->value(), 6);
}

void CommandRunnerTest::DesignChangedAfterEachFinishedDesignOrTableCommand() {
  const auto form = ShownWindow();
  ErrorBoxWatcher boxes;
  QSignalSpy changes(form.get(), &TForm1::DesignChanged);
  QCOMPARE(form->ChosenModel(), kNoModel);
  QCOMPARE(form->DesignedModel(), kNoModel);

  auto *models = Child<QComboBox>(*form, "ComboBox1");
  auto *design = Child<QPushButton>(*form, "Button1");
  auto *table = Child<QPushButton>(*form, "Button4");
  auto *windSpeed = Child<QLineEdit>(*form, "Edit3");
  auto *grid = Child<QTableWidget>(*form, "StringGrid1");
  // The four numbers are the state after the step, and `changes` and `boxes` are running totals.
  // Each step builds on the ones before it, so none can be moved or left out without recounting
  // the rest.
  const struct {
    const char *step;
    std::function<void()> act;
    int chosen, designed, changes, boxes;
  } steps[] = {
      {"E387 designed",
       [&] {
         models->setCurrentIndex(1);
         design->click();
       },
       1, 1, 1, 0},
      {"SD 2030 chosen, not designed", [&] { models->setCurrentIndex(3); }, 3, 1, 1, 0},
      {"design stops early",
       [&] {
         // "x" is no number, so the design stops with a box: `boxes` rises to 1, while the
         // designed model stays 1 and no change is signalled.
         windSpeed->setText(QStringLiteral("x"));
         design->click();
       },
       3, 1, 1, 1},
      {"SD 2030 designed",
       [&] {
         // Puts a readable number back. The design now finishes with the airfoil chosen two steps
         // earlier, and `designed` moves from 1 to 3.
         windSpeed->setText(QStringLiteral("8"));
         design->click();
       },
       3, 3, 2, 1},
      {"table taken back", [&] { table->click(); }, 3, 3, 3, 1},
      {"table command stops",
       [&] {
         // A word in a numeric cell makes the table command fail. The box is counted, but
         // `changes` stays at 3, since a command that stops announces nothing.
         grid->item(40, 1)->setText(QStringLiteral("on"));
         table->click();
       },
       3, 3, 3, 2},
      {"own design chosen", [&] { models->setCurrentIndex(kOwnDesign); }, 4, 3, 3, 2},
  };
  // QVERIFY2 is used because its message carries the step's name; a plain comparison would not
  // tell which step failed.
  for (const auto &step : steps) {
    step.act();
    QVERIFY2(form->ChosenModel() == step.chosen, step.step);
    QVERIFY2(form->DesignedModel() == step.designed, step.step);
    QVERIFY2(changes.count() == step.changes, step.step);
    QVERIFY2(int(boxes.Boxes().size()) == step.boxes, step.step);
  }
  QCOMPARE(form->Design().BladeCount, 6);
}

// The tests show real widgets, so they need the QApplication that this macro creates.
QTEST_MAIN(CommandRunnerTest)
#include "command_runner_test.moc"
