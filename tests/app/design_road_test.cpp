// The design road through the real widgets: a model chosen, "Hesapla ve
// Göster" pressed, the analysis sheets opened and the table filled; edited
// cells taken back by "tablodan kullan"; a bad field reported in the error
// box; a change of regional settings reaching the next command.

#include "numbers/numbers.h"
#include "shell/common/image_control.h"
#include "shell/main/form1.h"
#include "support/error_boxes.h"
#include "support/surfaces.h"
#include "support/window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using namespace esintar;
using namespace esintar::test;

namespace {

/// Chooses a model in the list as a user does, with the arrow keys.
void ChooseModel(TForm1 &form, int index) {
  // Keys go straight to the list, so each press moves the choice down by one until it reaches
  // index. The loop only goes downwards: an index at or above the current entry in the list sends
  // no key at all, and an index past the last entry would never be reached and the loop would not
  // end.
  Child<QComboBox>(form, "ComboBox1")->setFocus();
  while (Child<QComboBox>(form, "ComboBox1")->currentIndex() < index)
    QTest::keyClick(Child<QComboBox>(form, "ComboBox1"), Qt::Key_Down);
}

// Row 0 holds the headings, so stations start at row 1. The cell must have an item:
// QTableWidget::item gives null for one never filled, and the text is read from it directly.
QString Cell(const TForm1 &form, int row, int column) {
  return Child<QTableWidget>(form, "StringGrid1")->item(row, column)->text();
}

/// Types a text into a cell of the grid through its editor, as a user does
/// after choosing the cell and pressing F2.
void TypeIntoCell(TForm1 &form, int row, int column, const QString &text) {
  QTableWidget *grid = Child<QTableWidget>(form, "StringGrid1");
  grid->setFocus();
  grid->setCurrentCell(row, column);
  QLineEdit *editor = EditCurrentCell(grid);
  // A failure here returns from this helper only, and the calling test function goes on with its
  // next line.
  QVERIFY2(editor, "no cell editor opened");
  // Clearing by a key of its own lets an empty text empty the cell. keyClicks sends nothing for
  // it, so without the Backspace the old text would stay.
  editor->selectAll();
  QTest::keyClick(editor, Qt::Key_Backspace);
  QTest::keyClicks(editor, text);
  QTest::keyClick(editor, Qt::Key_Return);
  // Qt's standard delegates commit on Return through a queued call, so events must be processed
  // once before the cell holds the new text.
  QApplication::processEvents();
}

double Parsed(const char *text) { return ParseNumber(text).ToDouble(); }

} // namespace

// Each slot makes its own settings scope, window and box watcher, so no slot leans on what another
// left behind. The settings are in place before the window is made, and the watcher is there
// before the first button press.
class DesignRoadTest : public QObject {
  Q_OBJECT

private slots:
  void TypicalRoadWithE387();
  void FlatPlateLeavesTheSheetsDisabled();
  void EditedCellsTakenBackByTheTableCommand();
  void TypedCellsStayWhenTheDesignStopsEarly();
  // QTestLib pairs this slot with the next one by the _data ending: it fills the table, and the
  // test then runs once per row. Renaming one means renaming both.
  void BadFieldShownInTheErrorBox_data();
  void BadFieldShownInTheErrorBox();
  void RegionalSettingsChangeReachesTheNextCommand();
};

// Fixes the exact figures of one complete run: model 1 with the window's default fields, under a
// decimal comma. The other tests reuse some of them, such as 382 and 0,0296, as the sign of a
// finished run.
void DesignRoadTest::TypicalRoadWithE387() {
  const RegionalSettingsScope turkish(',');
  const auto form = ShownWindow();
  ErrorBoxWatcher boxes;
  ChooseModel(*form, 1);
  QCOMPARE(Child<QComboBox>(*form, "ComboBox1")->currentText(), QStringLiteral("E387"));
  QTest::mouseClick(Child<QPushButton>(*form, "Button1"), Qt::LeftButton);
  QVERIFY(boxes.Boxes().empty());

  QVERIFY(Child<QWidget>(*form, "TabSheet2")->isEnabled());
  QVERIFY(Child<QWidget>(*form, "TabSheet5")->isEnabled());
  QCOMPARE(Child<QLabel>(*form, "Label36")->text(), QStringLiteral("382"));
  // The whole caption is shown, not the width of the "1" it replaced.
  QVERIFY(Child<QLabel>(*form, "Label36")->width() >=
          Child<QLabel>(*form, "Label36")->fontMetrics().horizontalAdvance("382"));

  // The radius is the row divided by 100, so row 13 shows 0,13 and row 100 shows 1. Texts are
  // compared character by character: three significant digits, no trailing zeros (0,5 and not
  // 0,50), and a leading space in " 79".
  const struct {
    int row;
    const char *radius, *twist, *chord;
  } rows[] = {
      {0, "yarıçap", "burulma", "genişlik"}, {1, "0,01", "21,3", "0,0169"},
      {2, "0,02", "31,8", "0,0332"},         {13, "0,13", " 79", "0,113"},
      {50, "0,5", "94,3", "0,0563"},         {100, "1", "97,1", "0,0296"},
  };
  for (const auto &row : rows) {
    QCOMPARE(Cell(*form, row.row, 0), QString::fromUtf8(row.radius));
    QCOMPARE(Cell(*form, row.row, 1), QString::fromUtf8(row.twist));
    QCOMPARE(Cell(*form, row.row, 2), QString::fromUtf8(row.chord));
  }
  // The table above samples only a few rows. This makes sure that no station between them was left
  // without a chord.
  for (int row = 1; row <= 100; ++row)
    QVERIFY(!Cell(*form, row, 2).isEmpty());

  // The three design charts are on screen as drawn.
  for (ImageControl *image :
       {Child<ImageControl>(*form, "Image1"), Child<ImageControl>(*form, "Image2"),
        Child<ImageControl>(*form, "Image3")})
    QCOMPARE(ShownPixels(image), Pixels(image->Picture()));
  // The comparison above would also hold for a chart that nothing was drawn on, so one picture
  // must differ from the plain framed surface too.
  QVERIFY(Pixels(Child<ImageControl>(*form, "Image3")->Picture()) !=
          Pixels(FramedSurface(457, 225)));

  // The results are read from the design itself as well as from the widgets. QCOMPARE allows
  // doubles a tiny relative difference, so decimal literals will do here.
  QCOMPARE(form->Design().BladeCount, 6);
  QCOMPARE(form->Design().DesignAlpha, 10.0);
  QCOMPARE(form->Design().DesignLift, 1.234);
}

// Presses the button for index 0, then 3, then 0 again. The sheets stay disabled after the first
// press, become enabled with the second and remain so after the third.
void DesignRoadTest::FlatPlateLeavesTheSheetsDisabled() {
  const RegionalSettingsScope turkish(',');
  const auto form = ShownWindow();
  ErrorBoxWatcher boxes;
  ChooseModel(*form, 0);
  QTest::mouseClick(Child<QPushButton>(*form, "Button1"), Qt::LeftButton);
  QVERIFY(!Child<QWidget>(*form, "TabSheet2")->isEnabled());
  QVERIFY(!Child<QWidget>(*form, "TabSheet5")->isEnabled());
  ChooseModel(*form, 3);
  QTest::mouseClick(Child<QPushButton>(*form, "Button1"), Qt::LeftButton);
  QVERIFY(Child<QWidget>(*form, "TabSheet2")->isEnabled());
  QVERIFY(Child<QWidget>(*form, "TabSheet5")->isEnabled());
  // Nothing disables them again.
  Child<QComboBox>(*form, "ComboBox1")->setCurrentIndex(0);
  // The index was set directly because ChooseModel cannot move back up from 3. The button must be
  // pressed again, since it is the run with index 0 that has to leave the sheets enabled.
  QTest::mouseClick(Child<QPushButton>(*form, "Button1"), Qt::LeftButton);
  QVERIFY(Child<QWidget>(*form, "TabSheet2")->isEnabled());
  QVERIFY(boxes.Boxes().empty());
}

// Follows values in a circle: from the grid into the design by Button4, then from the design back
// into the grid by Button1 with both calculations switched off.
void DesignRoadTest::EditedCellsTakenBackByTheTableCommand() {
  const RegionalSettingsScope turkish(',');
  const auto form = ShownWindow();
  ErrorBoxWatcher boxes;
  ChooseModel(*form, 1);
  QTest::mouseClick(Child<QPushButton>(*form, "Button1"), Qt::LeftButton);
  // The sheet must be the current page before typing, since a widget on a hidden page cannot take
  // the focus.
  Child<QTabWidget>(*form, "PageControl1")->setCurrentWidget(Child<QWidget>(*form, "TabSheet5"));

  // Column 1 is the twist and column 2 the chord, and the row is the index in the design's arrays.
  // So this cell becomes Chord[5], and the next one Twist[7].
  TypeIntoCell(*form, 5, 2, QStringLiteral("0,5"));
  TypeIntoCell(*form, 7, 1, QStringLiteral("12,5"));
  QCOMPARE(Cell(*form, 5, 2), QStringLiteral("0,5"));
  QTest::mouseClick(Child<QPushButton>(*form, "Button4"), Qt::LeftButton);
  QVERIFY(boxes.Boxes().empty());

  const BladeDesign &design = form->Design();
  QCOMPARE(design.Chord[5], 0.5);
  QCOMPARE(design.Twist[7], 12.5);
  // The unedited cells come back as the rounded numbers they show.
  QCOMPARE(design.Chord[1], Parsed("0,0169"));
  QCOMPARE(design.Twist[1], 21.3);
  // The cell shows " 79" with its leading space, which the command must accept as 79.
  QCOMPARE(design.Twist[13], 79.0);
  QCOMPARE(design.StationRadius[13], 0.13);
  // The table command leaves the texts as typed.
  QCOMPARE(Cell(*form, 5, 2), QStringLiteral("0,5"));

  // A design run that computes neither chords nor angles shows the values
  // taken from the table.
  Child<QTabWidget>(*form, "PageControl1")->setCurrentWidget(Child<QWidget>(*form, "TabSheet1"));
  // Both boxes start checked, so one click each turns them off. The check below would fail if
  // either default changed, instead of letting the run overwrite the edited values.
  QTest::mouseClick(Child<QCheckBox>(*form, "CheckBox5"), Qt::LeftButton);
  QTest::mouseClick(Child<QCheckBox>(*form, "CheckBox6"), Qt::LeftButton);
  QVERIFY(!Child<QCheckBox>(*form, "CheckBox5")->isChecked() &&
          !Child<QCheckBox>(*form, "CheckBox6")->isChecked());
  QTest::mouseClick(Child<QPushButton>(*form, "Button1"), Qt::LeftButton);
  QCOMPARE(Cell(*form, 5, 2), QStringLiteral("0,5"));
  QCOMPARE(Cell(*form, 7, 1), QStringLiteral("12,5"));
  // 79 was read from the text and written again, and it comes out with the same leading space.
  QCOMPARE(Cell(*form, 13, 1), QStringLiteral(" 79"));
  QCOMPARE(form->Design().Chord[5], 0.5);

  // An empty cell stops the table command with the number error.
  Child<QTabWidget>(*form, "PageControl1")->setCurrentWidget(Child<QWidget>(*form, "TabSheet5"));
  // Row 40 is an arbitrary station. The message quotes the offending text, hence the empty pair of
  // quotes below.
  TypeIntoCell(*form, 40, 1, QString());
  QTest::mouseClick(Child<QPushButton>(*form, "Button4"), Qt::LeftButton);
  QCOMPARE(boxes.Boxes().size(), std::size_t{1});
  QCOMPARE(boxes.Boxes().front().Text, QStringLiteral("'' is not a valid floating point value."));
}

void DesignRoadTest::TypedCellsStayWhenTheDesignStopsEarly() {
  const RegionalSettingsScope turkish(',');
  const auto form = ShownWindow();
  ErrorBoxWatcher boxes;
  ChooseModel(*form, 1);
  QTest::mouseClick(Child<QPushButton>(*form, "Button1"), Qt::LeftButton);
  Child<QTabWidget>(*form, "PageControl1")->setCurrentWidget(Child<QWidget>(*form, "TabSheet5"));
  // Button4 is not pressed afterwards, so 0,7 exists only in the grid and any rewriting of the
  // table would lose it.
  TypeIntoCell(*form, 3, 2, QStringLiteral("0,7"));

  // A wind speed that is no number stops the design at station 1, before
  // the table is written: what the user typed is still there.
  Child<QTabWidget>(*form, "PageControl1")->setCurrentWidget(Child<QWidget>(*form, "TabSheet1"));
  Child<QLineEdit>(*form, "Edit3")->setText(QStringLiteral("x"));
  QTest::mouseClick(Child<QPushButton>(*form, "Button1"), Qt::LeftButton);
  QCOMPARE(boxes.Boxes().size(), std::size_t{1});
  QCOMPARE(boxes.Boxes().front().Text, QStringLiteral("'x' is not a valid floating point value."));
  QCOMPARE(Cell(*form, 3, 2), QStringLiteral("0,7"));
  // An untouched neighbour and the caption still show the first run, so the stopped run has
  // replaced neither.
  QCOMPARE(Cell(*form, 4, 2), QStringLiteral("0,0623"));
  QCOMPARE(Child<QLabel>(*form, "Label36")->text(), QStringLiteral("382"));
}

// Two kinds of failure are listed: texts that do not parse under the decimal comma, and zeros that
// parse but make the calculation divide by zero.
void DesignRoadTest::BadFieldShownInTheErrorBox_data() {
  QTest::addColumn<QString>("field");
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("message");
  QTest::newRow("angle of attack") << "Edit5"
                                   << "on"
                                   << "'on' is not a valid floating point value.";
  QTest::newRow("blade count empty") << "Edit4"
                                     << ""
                                     << "'' is not a valid floating point value.";
  // With the comma as decimal sign a point is rejected outright; it is not taken as a second way
  // to write 1,5.
  QTest::newRow("radius with a point") << "Edit2"
                                       << "1.5"
                                       << "'1.5' is not a valid floating point value.";
  QTest::newRow("Turkish letters") << "Edit1"
                                   << "beş"
                                   << "'beş' is not a valid floating point value.";
  QTest::newRow("zero radius") << "Edit2"
                               << "0"
                               << "Floating point division by zero.";
  QTest::newRow("zero Gamma") << "Edit13"
                              << "0"
                              << "Floating point division by zero.";
}

void DesignRoadTest::BadFieldShownInTheErrorBox() {
  QFETCH(QString, field);
  QFETCH(QString, text);
  QFETCH(QString, message);
  const RegionalSettingsScope turkish(',');
  const auto form = ShownWindow();
  ErrorBoxWatcher boxes;
  ChooseModel(*form, 1);
  auto *edit = form->findChild<QLineEdit *>(field);
  // The default text is kept so that the same window can be put right and run again at the end.
  const QString good = edit->text();
  edit->setText(text);
  bool sheetsEnabledWhileShown = false;
  // The sheets are looked at while the box is still up. Once the click has returned, their state
  // would no longer tell whether they were enabled before or after the box.
  boxes.WhileShown = [&] {
    sheetsEnabledWhileShown = Child<QWidget>(*form, "TabSheet2")->isEnabled();
  };
  QTest::mouseClick(Child<QPushButton>(*form, "Button1"), Qt::LeftButton);

  QCOMPARE(boxes.Boxes().size(), std::size_t{1});
  const ShownBox &box = boxes.Boxes().front();
  // The expected title is the name of this test program, so renaming the executable changes it.
  QCOMPARE(box.Title, QStringLiteral("design_road_test"));
  QCOMPARE(box.Text, message);
  QCOMPARE(box.Icon, QMessageBox::Critical);
  QCOMPARE(box.Buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
  // The analysis sheets were enabled before the failing step, and the
  // window shows that before the box appears.
  QVERIFY(sheetsEnabledWhileShown);

  // The window is fully usable afterwards.
  boxes.Clear();
  edit->setText(good);
  QTest::mouseClick(Child<QPushButton>(*form, "Button1"), Qt::LeftButton);
  QVERIFY(boxes.Boxes().empty());
  QCOMPARE(Child<QLabel>(*form, "Label36")->text(), QStringLiteral("382"));
  // Row 100 is the last station, so the repeated run went through the whole table.
  QCOMPARE(Cell(*form, 100, 2), QStringLiteral("0,0296"));
}

void DesignRoadTest::RegionalSettingsChangeReachesTheNextCommand() {
  RegionalSettingsScope settings(',');
  const auto form = ShownWindow();
  ErrorBoxWatcher boxes;
  ChooseModel(*form, 1);

  settings.Use('.');
  // sendEvent delivers at once and does not take ownership, so the event can live on the stack and
  // be sent a second time below.
  QEvent change(QEvent::LocaleChange);
  QCoreApplication::sendEvent(qApp, &change);
  // The default "0,25" was written for the comma and no longer parses.
  QTest::mouseClick(Child<QPushButton>(*form, "Button1"), Qt::LeftButton);
  QCOMPARE(boxes.Boxes().size(), std::size_t{1});
  QCOMPARE(boxes.Boxes().front().Text,
           QStringLiteral("'0,25' is not a valid floating point value."));

  boxes.Clear();
  // Only this field is rewritten, which is enough for the whole run to pass with a point.
  Child<QLineEdit>(*form, "Edit13")->setText(QStringLiteral("0.25"));
  QTest::mouseClick(Child<QPushButton>(*form, "Button1"), Qt::LeftButton);
  QVERIFY(boxes.Boxes().empty());
  // These are the figures of the comma run with only the decimal sign changed: 0,0169 becomes
  // 0.0169.
  QCOMPARE(Cell(*form, 1, 0), QStringLiteral("0.01"));
  QCOMPARE(Cell(*form, 1, 1), QStringLiteral("21.3"));
  QCOMPARE(Cell(*form, 1, 2), QStringLiteral("0.0169"));

  // Going back to the comma shows that the change works in both directions and more than once in
  // the same window.
  settings.Use(',');
  QCoreApplication::sendEvent(qApp, &change);
  Child<QLineEdit>(*form, "Edit13")->setText(QStringLiteral("0,25"));
  QTest::mouseClick(Child<QPushButton>(*form, "Button1"), Qt::LeftButton);
  QVERIFY(boxes.Boxes().empty());
  QCOMPARE(Cell(*form, 1, 2), QStringLiteral("0,0169"));
}

// The class is declared in this source file, so the moc output has to be included after it.
QTEST_MAIN(DesignRoadTest)
#include "design_road_test.moc"
