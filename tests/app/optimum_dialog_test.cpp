// "En iyi kanat (optimum rotor)…" through its real widgets: reached from the
// menu, the optimum and simplified blades beside the current one, a blade
// written into the main window's table and record (and then analysed by the
// sweep as any edited blade), the optimiser run, cancelled and repeatable,
// and the refusals that change nothing.

#include "design/design.h"
#include "optimum/optimum.h"
#include "shell/optimum/optimum_dialog.h"
#include "shell/view3d/blade_maker.h"
#include "support/error_boxes.h"
#include "support/separator_scope.h"
#include "support/window.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

using namespace esintar;
using namespace esintar::test;

namespace {

// Opens the window through the menu action, not by constructing it. A missing action or window
// ends the whole test program with qFatal, since a helper that returns a pointer can't fail a
// single test. The dialog is found as a child of the form, so the pointer dies with the form.
OptimumDialog *OpenDialog(TForm1 &form) {
  QAction *item = Child<QAction>(form, "EnIyiKanat1");
  const QList<QAction *> analysis = Child<QMenu>(form, "Analiz1")->actions();
  // Trigger would run the action even if no menu held it, so its place in the menu is checked
  // separately.
  if (!analysis.contains(item))
    qFatal("the optimum rotor is not in the menu Analiz");
  item->trigger();
  auto *dialog = form.findChild<OptimumDialog *>(QStringLiteral("OptimumDialog"));
  // findChild finds hidden windows as well, so existing is not enough. The check follows the
  // trigger with no wait, so the window must open within that call.
  if (!dialog || !dialog->isVisible())
    qFatal("the optimum rotor window did not open");
  return dialog;
}

// A cell with no item and a cell with empty text both read as an empty string, so the tests can
// ask "is it filled?" without handling null.
QString Cell(const OptimumDialog &dialog, int row, int column) {
  const QTableWidgetItem *item = Child<QTableWidget>(dialog, "bladesTable")->item(row, column);
  return item ? item->text() : QString();
}

} // namespace

// The private slots are the tests, and Qt runs init and cleanup around each one and around each
// data row. Every test builds its own window, so none depends on what another left behind.
class OptimumDialogTest : public QObject {
  Q_OBJECT

private slots:
  // The scope has to outlive init and end in cleanup, which also runs after a failed check. That
  // is why it sits in an optional and not in a local variable.
  void init() { m_separator.emplace(','); }
  void cleanup() { m_separator.reset(); }

  void ComparesTheOptimumAndSimplifiedBladesWithTheCurrentOne() {
    const RegionalSettingsScope comma(',');
    auto form = DesignedWindow();
    OptimumDialog *dialog = OpenDialog(*form);
    QVERIFY(dialog->Compute());
    // Compute fills the rows before Optimised. The Optimised row stays empty until an optimiser
    // run has ended, which the check after the loop holds.
    for (int row = 0; row < OptimumDialog::Optimised; ++row) {
      QVERIFY2(!Cell(*dialog, row, 0).isEmpty(), qPrintable(QString::number(row)));
      // With a comma as decimal separator, a dot would mean the number was formatted without
      // regard to the setting.
      QVERIFY(!Cell(*dialog, row, 0).contains(QLatin1Char('.')));
    }
    QVERIFY(Cell(*dialog, OptimumDialog::Optimised, 0).isEmpty());
    // The stalled described blade takes far less than the optimum rotor.
    const auto number = [&](int row) {
      return Store(ParseNumber(Cell(*dialog, row, 0).toStdString()));
    };
    // Together with the next line this brackets the result: the Betz limit is 16/27, about 0,593,
    // so the current blade has to stay below about 0,393.
    QVERIFY(number(OptimumDialog::Optimum) > number(OptimumDialog::Current) + 0.2);
    QVERIFY(number(OptimumDialog::Optimum) < kBetzLimit);
    // The angle of best CL/CD of E387, shown with its lift.
    const BestAttack best = BestLiftToDrag(BuiltInPolar(kE387));
    // Just the start of the label, the angle, is compared; the text after the degree sign is left
    // open.
    QVERIFY(Child<QLabel>(*dialog, "bestLabel")
                ->text()
                .startsWith(QStringLiteral("α %1°").arg(
                    QString::fromStdString(FormatGeneral(Extended(best.AttackDegrees), 1, 3)))));
    // The current blade is the record's.
    QCOMPARE(dialog->BladeOfRow(OptimumDialog::Current)->Chord[13], form->Design().Chord[13]);
  }

  void WritesTheChosenBladeIntoTheTableAndTheRecord() {
    const RegionalSettingsScope comma(',');
    auto form = DesignedWindow();
    OptimumDialog *dialog = OpenDialog(*form);
    QVERIFY(dialog->Compute());
    // The spy starts after Compute, so the single signal expected below belongs to the write. One
    // signal has to cover the whole table, not one per cell.
    QSignalSpy changed(form.get(), &TForm1::DesignChanged);
    // The selected row decides which blade the write button takes.
    Child<QTableWidget>(*dialog, "bladesTable")->selectRow(OptimumDialog::OptimumSimplified);
    QTest::mouseClick(Child<QPushButton>(*dialog, "writeButton"), Qt::LeftButton);
    QCOMPARE(changed.count(), 1);
    const BladeDesign &simple = *dialog->BladeOfRow(OptimumDialog::OptimumSimplified);
    auto *grid = Child<QTableWidget>(*form, "StringGrid1");
    for (int k : {1, 20, 50, 90, 100}) {
      const auto i = static_cast<std::size_t>(k);
      // The table shows the blade as the design command writes a blade, and
      // the record holds what the table shows.
      QCOMPARE(grid->item(k, 2)->text().toStdString(),
               FormatGeneral(Extended(simple.Chord[i]), 3, 3));
      QCOMPARE(grid->item(k, 1)->text().toStdString(),
               FormatGeneral(Extended(simple.Twist[i]), 3, 3));
      // The record is compared with the cell's text read back, not with the simplified blade
      // itself, because formatting can drop digits.
      QCOMPARE(form->Design().Chord[i], Store(ParseNumber(grid->item(k, 2)->text().toStdString())));
      QCOMPARE(form->Design().Twist[i], Store(ParseNumber(grid->item(k, 1)->text().toStdString())));
    }
    QCOMPARE(form->Design().DesignAlpha, simple.DesignAlpha);
    // The next design keeps the blade, as it keeps an edited one.
    QVERIFY(!Child<QCheckBox>(*form, "CheckBox5")->isChecked());
    QVERIFY(!Child<QCheckBox>(*form, "CheckBox6")->isChecked());
    // A copy, since the design command on the next line works on the form's own record.
    const BladeDesign written = form->Design();
    QTest::mouseClick(Child<QPushButton>(*form, "Button1"), Qt::LeftButton);
    QCOMPARE(form->Design().Chord, written.Chord);
    // "tablodan kullan" on the written table changes nothing more.
    const BladeDesign before = form->Design();
    QTest::mouseClick(Child<QPushButton>(*form, "Button4"), Qt::LeftButton);
    QCOMPARE(form->Design().Chord, before.Chord);
    QCOMPARE(form->Design().Twist, before.Twist);
  }

  void TheOptimiserClimbsAndGivesOneBladeAndCancelChangesNothing() {
    const RegionalSettingsScope comma(',');
    auto form = DesignedWindow();
    OptimumDialog *dialog = OpenDialog(*form);
    Child<QSpinBox>(*dialog, "pointsSpin")->setValue(3);
    // Typed with the comma the settings ask for. This is the bound that the chords are held to
    // further down.
    Child<QLineEdit>(*dialog, "largestChordEdit")->setText(QStringLiteral("0,15"));
    // Created before the first start, so its count covers all three runs of this test.
    QSignalSpy ended(dialog, &OptimumDialog::OptimiserEnded);
    QVERIFY(dialog->StartOptimiser());
    QVERIFY(!Child<QPushButton>(*dialog, "startButton")->isEnabled());
    QVERIFY(ended.wait(60000));
    // Copied, because the second run fills the same row again.
    const BladeDesign first = *dialog->BladeOfRow(OptimumDialog::Optimised);
    QVERIFY(Child<QProgressBar>(*dialog, "optimiserProgress")->value() > 0);
    QVERIFY(!Cell(*dialog, OptimumDialog::Optimised, 1).isEmpty());
    QVERIFY(Store(ParseNumber(Cell(*dialog, OptimumDialog::Optimised, 1).toStdString())) >=
            Store(ParseNumber(Cell(*dialog, OptimumDialog::Optimum, 1).toStdString())));
    // Stations count from 1, so element 0 is not looked at. The bound has no tolerance: a chord a
    // hair above 0,15 fails.
    for (std::size_t i = 1; i <= kStations; ++i)
      QVERIFY(first.Chord[i] <= 0.15);
    // Again: the same blade, bit for bit.
    QVERIFY(dialog->StartOptimiser());
    QVERIFY(ended.wait(60000));
    QCOMPARE(dialog->BladeOfRow(OptimumDialog::Optimised)->Chord, first.Chord);
    QCOMPARE(dialog->BladeOfRow(OptimumDialog::Optimised)->Twist, first.Twist);
    // Cancelled at once: the table of the main window is as it was.
    const BladeDesign record = form->Design();
    QVERIFY(dialog->StartOptimiser());
    QTest::mouseClick(Child<QPushButton>(*dialog, "cancelButton"), Qt::LeftButton);
    // Two runs have already ended, so the cancelled one makes the count 3. The count is asked
    // first because wait needs a new signal: had the end come during the click, waiting would run
    // the full 60 seconds and fail.
    QVERIFY(ended.count() == 3 || ended.wait(60000));
    QVERIFY(Child<QLabel>(*dialog, "climbLabel")->text().startsWith(QStringLiteral("İptal")));
    QCOMPARE(form->Design().Chord, record.Chord);
  }

  // Each row names a field, the text typed into it and the exact message expected. The other
  // fields keep their starting values, so "bounds" relies on the largest chord starting below 0,5.
  void RefusalsSayWhyAndChangeNothing_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::newRow("bounds") << "smallestChordEdit"
                            << "0,5"
                            << "En küçük genişlik en büyük genişlikten büyük: bu sınırlara uyan "
                               "kanat yok (the smallest chord is above the largest: no blade "
                               "meets these bounds)";
    QTest::newRow("root") << "rootChordEdit"
                          << "9"
                          << "Kök genişliği en küçük ile en büyük genişlik arasında olmalı: bu "
                             "sınırlara uyan kanat yok (the root chord must lie between the "
                             "smallest and the largest chord: no blade meets these bounds)";
    // The dot is refused because the separator is a comma; "0,1" is the form that reads as a
    // number.
    QTest::newRow("not a number") << "hubEdit"
                                  << "0.1"
                                  << "'0.1' is not a valid floating point value.";
  }
  void RefusalsSayWhyAndChangeNothing() {
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, message);
    const RegionalSettingsScope comma(',');
    auto form = DesignedWindow();
    OptimumDialog *dialog = OpenDialog(*form);
    Child<QLineEdit>(*dialog, qPrintable(field))->setText(text);
    const BladeDesign record = form->Design();
    // The watcher has to exist before the start, as it records the boxes shown during its
    // lifetime.
    ErrorBoxWatcher boxes;
    QVERIFY(!dialog->StartOptimiser());
    QCOMPARE(boxes.Boxes().size(), std::size_t(1));
    QCOMPARE(boxes.Boxes()[0].Text, message);
    // A refusal must also leave no run behind, not just return false.
    QVERIFY(!dialog->OptimiserRunning());
    QCOMPARE(form->Design().Chord, record.Chord);
  }

  void ItsSettingsAndTheBladesShapeTravelWithTheDesignFile() {
    const RegionalSettingsScope comma(',');
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("ayarlar.esintar"));
    {
      // The inner block destroys the first window before the file is opened, so the second window
      // can't borrow from it.
      auto form = DesignedWindow();
      OptimumDialog *dialog = OpenDialog(*form);
      Child<QLineEdit>(*dialog, "attackEdit")->setText(QStringLiteral("7,5"));
      Child<QLineEdit>(*dialog, "hubEdit")->setText(QStringLiteral("0,15"));
      Child<QRadioButton>(*dialog, "weibullRadio")->setChecked(true);
      Child<QLineEdit>(*dialog, "scaleEdit")->setText(QStringLiteral("6,2"));
      Child<QSpinBox>(*dialog, "pointsSpin")->setValue(5);
      Child<QCheckBox>(*dialog, "straightCheck")->setChecked(true);
      Child<QLineEdit>(*dialog, "rootChordEdit")->setText(QStringLiteral("0,09"));
      BladeShapeOptions shape;
      shape.Axis = StackingAxis::GreatestThickness;
      shape.RootDiameterFraction = 0.55;
      // The blade's shape is set on the form's BladeMaker, not through the optimum window, so two
      // separate sources must reach the same file.
      form->findChild<BladeMaker *>()->SetOptions(shape);
      ErrorBoxWatcher boxes;
      // Saved while the optimum window is still open, with its fields edited but nothing computed.
      QVERIFY(form->SaveDesignFile(path));
      QCOMPARE(boxes.Boxes().size(), std::size_t(0));
    }
    // Opened in a fresh window, before and after the optimum window opens.
    auto form = ShownWindow();
    // The optimum window has not been opened on this form yet, so the settings must be kept until
    // OpenDialog below shows them.
    QVERIFY(form->OpenDesignFile(path));
    const BladeShapeOptions &shape = form->findChild<BladeMaker *>()->Options();
    QCOMPARE(shape.Axis, StackingAxis::GreatestThickness);
    QCOMPARE(shape.RootDiameterFraction, 0.55);
    OptimumDialog *dialog = OpenDialog(*form);
    QCOMPARE(Child<QLineEdit>(*dialog, "attackEdit")->text(), QStringLiteral("7,5"));
    QCOMPARE(Child<QLineEdit>(*dialog, "hubEdit")->text(), QStringLiteral("0,15"));
    QVERIFY(Child<QRadioButton>(*dialog, "weibullRadio")->isChecked());
    QCOMPARE(Child<QLineEdit>(*dialog, "scaleEdit")->text(), QStringLiteral("6,2"));
    QCOMPARE(Child<QSpinBox>(*dialog, "pointsSpin")->value(), 5);
    QVERIFY(Child<QCheckBox>(*dialog, "straightCheck")->isChecked());
    QCOMPARE(Child<QLineEdit>(*dialog, "rootChordEdit")->text(), QStringLiteral("0,09"));
    // Opening the window left the opened design unmodified.
    QVERIFY(!form->IsModified());
  }

  void NeedsAnAirfoilWithAPolar() {
    const RegionalSettingsScope comma(',');
    // ShownWindow without a design: no airfoil has been chosen, which is the state under test.
    auto form = ShownWindow();
    OptimumDialog *dialog = OpenDialog(*form);
    ErrorBoxWatcher boxes;
    QVERIFY(!dialog->Compute());
    QCOMPARE(boxes.Boxes().size(), std::size_t(1));
    QCOMPARE(boxes.Boxes()[0].Text,
             QStringLiteral("Önce bir kanat profili seçin (choose an airfoil first)"));
    // With nothing computed there is no blade to write, so the direct call has to return false as
    // well.
    QVERIFY(!dialog->WriteToTable(OptimumDialog::Optimum));
  }

private:
  std::optional<esintar::test::SeparatorScope> m_separator;
};

// Supplies main with the application object that widgets need. The moc file is included after it
// because the Q_OBJECT class is declared in a source file, not a header.
QTEST_MAIN(OptimumDialogTest)
#include "optimum_dialog_test.moc"
