// The results table and the clipboard: Ctrl+C copies the selection as
// tab-separated text, Ctrl+V pastes spreadsheet text into the chord and angle
// cells only, and "tablodan kullan" takes the pasted values as typed ones.

#include "shell/main/form1.h"
#include "shell/main/results_grid.h"
#include "support/window.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

using namespace esintar;
using namespace esintar::test;

// Every test starts from a fresh design shown in the table. Row 0 holds the headings and the
// stations follow from row 1; column 0 is the radius, column 1 the angle and column 2 the chord.
class TableClipboardTest : public QObject {
  Q_OBJECT

private slots:
  // The decimal comma is set before the window exists, so the design's numbers are written with
  // it. The results sheet is brought to the front before the grid is given the focus, since a
  // widget on a page that is not shown cannot hold it.
  void init() {
    m_settings = std::make_unique<RegionalSettingsScope>(',');
    m_form = ShownWindow();
    Child<QComboBox>(*m_form, "ComboBox1")->setCurrentIndex(kE387);
    QTest::mouseClick(Child<QPushButton>(*m_form, "Button1"), Qt::LeftButton);
    Child<QTabWidget>(*m_form, "PageControl1")
        ->setCurrentWidget(Child<QWidget>(*m_form, "TabSheet5"));
    m_grid = Child<ResultsGrid>(*m_form, "StringGrid1");
    m_grid->setFocus();
  }
  // The window goes first, while its settings still hold. `m_grid` points into that window and is
  // valid again only after the next init().
  void cleanup() {
    m_form.reset();
    m_settings.reset();
  }

  void CopiesTheSelectionAsTabSeparatedText();
  void PastesIntoChordAndAngleCellsOnly_data();
  void PastesIntoChordAndAngleCellsOnly();
  void PastedValuesAreTakenByTheTableCommand();

private:
  QString Cell(int row, int column) const { return m_grid->item(row, column)->text(); }
  // Moving the current cell can itself change the selection, so the range is selected last.
  void Select(int top, int left, int bottom, int right) {
    m_grid->clearSelection();
    m_grid->setCurrentCell(top, left);
    m_grid->setRangeSelected(QTableWidgetSelectionRange(top, left, bottom, right), true);
  }

  std::unique_ptr<RegionalSettingsScope> m_settings;
  std::unique_ptr<TForm1> m_form;
  ResultsGrid *m_grid = nullptr;
};

void TableClipboardTest::CopiesTheSelectionAsTabSeparatedText() {
  // Two rows by two columns give two lines, with a tab between the cells and a line end after the
  // last row too.
  Select(1, 1, 2, 2);
  QTest::keyClick(m_grid, Qt::Key_C, Qt::ControlModifier);
  QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("21,3\t0,0169\n31,8\t0,0332\n"));

  // A single cell, here in the last row, also ends with a line end.
  Select(100, 1, 100, 1);
  QTest::keyClick(m_grid, Qt::Key_C, Qt::ControlModifier);
  QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("97,1\n"));
}

void TableClipboardTest::PastesIntoChordAndAngleCellsOnly_data() {
  QTest::addColumn<int>("top");
  QTest::addColumn<int>("left");
  QTest::addColumn<int>("bottom");
  QTest::addColumn<int>("right");
  QTest::addColumn<QString>("clipboard");
  // Expected texts of rows 0..2 and 99..100, columns 0..2, row by row.
  QTest::addColumn<QStringList>("expected");

  // The heading and the designed texts of the rows compared; each case replaces only the cells its
  // paste should change.
  const QStringList heading = {"yarıçap", "burulma", "genişlik"};
  const QStringList row1 = {"0,01", "21,3", "0,0169"};
  const QStringList row2 = {"0,02", "31,8", "0,0332"};
  const QStringList row99 = {"0,99", "97,1", "0,0299"};
  const QStringList row100 = {"1", "97,1", "0,0296"};
  // Only one cell is selected, yet the whole two by two block goes in from there, and no carriage
  // return stays in the texts.
  QTest::newRow("block of two rows, Windows line ends")
      << 1 << 1 << 1 << 1 << QStringLiteral("45\t0,05\r\n46\t0,06\r\n")
      << (heading + QStringList{"0,01", "45", "0,05", "0,02", "46", "0,06"} + row99 + row100);
  // From column 1, 50 goes to column 1 and 0,1 to column 2; 9,99 would need a column 3.
  QTest::newRow("a third column beyond the grid is dropped")
      << 2 << 1 << 2 << 1 << QStringLiteral("50\t0,1\t9,99")
      << (heading + row1 + QStringList{"0,02", "50", "0,1"} + row99 + row100);
  // From row 99, the first two values fill rows 99 and 100 and the third has no row. The angles
  // beside them stay at 97,1.
  QTest::newRow("rows beyond the last are dropped")
      << 99 << 2 << 99 << 2 << QStringLiteral("0,07\n0,08\n0,09\n")
      << (heading + row1 + row2 + QStringList{"0,99", "97,1", "0,07", "1", "97,1", "0,08"});
  // The line end after the 7 does not count as a second, empty row: all four selected cells become
  // 7.
  QTest::newRow("one value onto a selection fills it")
      << 1 << 1 << 2 << 2 << QStringLiteral("7\n")
      << (heading + QStringList{"0,01", "7", "7", "0,02", "7", "7"} + row99 + row100);
}

void TableClipboardTest::PastesIntoChordAndAngleCellsOnly() {
  QFETCH(int, top);
  QFETCH(int, left);
  QFETCH(int, bottom);
  QFETCH(int, right);
  QFETCH(QString, clipboard);
  QFETCH(QStringList, expected);
  Select(top, left, bottom, right);
  QApplication::clipboard()->setText(clipboard);
  QTest::keyClick(m_grid, Qt::Key_V, Qt::ControlModifier);
  QStringList shown;
  // Row 0 is read as well, so a paste that touched the headings would fail. Five rows of three
  // columns give the 15 texts compared.
  for (const int row : {0, 1, 2, 99, 100})
    for (int column = 0; column < 3; ++column)
      shown << Cell(row, column);
  QCOMPARE(shown, expected);
}

void TableClipboardTest::PastedValuesAreTakenByTheTableCommand() {
  // A block copied with the radius column, pasted from the radius column:
  // the radii stay, the angles and chords come in.
  m_grid->clearSelection();
  m_grid->setCurrentCell(3, 0);
  // Calls the paste directly, without the clipboard. The 5 and 6 fall on the radius column and are
  // dropped, but still take up their place, so 40 lands in column 1 and not in column 0.
  m_grid->PasteText(QStringLiteral("5\t40\t0,2\n6\t41\t0,21\n"));
  QCOMPARE(Cell(3, 0), QStringLiteral("0,03"));
  QCOMPARE(Cell(3, 1), QStringLiteral("40"));
  QCOMPARE(Cell(3, 2), QStringLiteral("0,2"));
  QCOMPARE(Cell(4, 0), QStringLiteral("0,04"));
  QCOMPARE(Cell(4, 1), QStringLiteral("41"));
  QCOMPARE(Cell(4, 2), QStringLiteral("0,21"));

  // Until this click only the table's texts have been checked; now the design must hold them as
  // numbers, "0,2" read as 0.2. Its arrays use the grid's row numbers, so row 3 is index 3.
  QTest::mouseClick(Child<QPushButton>(*m_form, "Button4"), Qt::LeftButton);
  QCOMPARE(m_form->Design().Twist[3], 40.0);
  QCOMPARE(m_form->Design().Chord[3], 0.2);
  QCOMPARE(m_form->Design().Twist[4], 41.0);
  QCOMPARE(m_form->Design().Chord[4], 0.21);
  QCOMPARE(m_form->Design().StationRadius[3], 0.03);
}

QTEST_MAIN(TableClipboardTest)
#include "table_clipboard_test.moc"
