// The window against input meant to break it: a scroll bar held down while
// the command it starts fails, texts with a NUL character, and pastes longer
// than a line edit's usual limit. Everything goes through real mouse and key
// events on the real window.

#include "shell/main/form1.h"
#include "support/error_boxes.h"
#include "support/window.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <functional>
#include <limits>

using namespace esintar;
using namespace esintar::test;

namespace {

/// Where a part of a scroll bar is, in its own pixels.
QPoint PartOf(QScrollBar *bar, QStyle::SubControl part) {
  // The style works out the part's place from the range, page step and slider position set here.
  // initFrom copies only what every widget has, such as its rectangle and state, so the slider's
  // own fields are filled in by hand. The answer holds for the bar's present position only: ask
  // again after the thumb has moved.
  QStyleOptionSlider option;
  option.initFrom(bar);
  option.orientation = bar->orientation();
  option.minimum = bar->minimum();
  option.maximum = bar->maximum();
  option.sliderPosition = bar->sliderPosition();
  option.sliderValue = bar->value();
  option.singleStep = bar->singleStep();
  option.pageStep = bar->pageStep();
  option.subControls = QStyle::SC_All;
  return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar).center();
}

/// Pastes `text` over the whole of a line edit's text with Ctrl+V.
void PasteInto(QLineEdit *edit, const QString &text) {
  // Selecting everything first makes the paste replace the old text instead of joining it. The
  // clipboard belongs to the whole application, so each call overwrites what it held.
  QGuiApplication::clipboard()->setText(text);
  edit->setFocus();
  edit->selectAll();
  QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
}

/// Pastes `text` into a cell of the results grid through its editor.
void PasteIntoCell(TForm1 &form, int row, int column, const QString &text) {
  // The grid's page comes to the front first, as a widget on a hidden page cannot take the focus.
  Child<QTabWidget>(form, "PageControl1")->setCurrentWidget(Child<QWidget>(form, "TabSheet5"));
  QTableWidget *grid = Child<QTableWidget>(form, "StringGrid1");
  grid->setFocus();
  grid->setCurrentCell(row, column);
  QLineEdit *editor = EditCurrentCell(grid);
  // A failure here leaves only this helper, not the test that called it, so callers compare the
  // cell's text themselves before going on.
  QVERIFY2(editor, "no cell editor opened");
  PasteInto(editor, text);
  QTest::keyClick(editor, Qt::Key_Return);
  // The grid takes the editor's text when the event loop next runs.
  QApplication::processEvents();
}

/// "000…05": 100,001 characters that read as 5.
QString LongFive() { return QString(100000, u'0') + u'5'; }

} // namespace

class HostileInputTest : public QObject {
  Q_OBJECT

private slots:
  // Runs before every data row as well as every plain test, so each starts with a scope of its
  // own.
  void init() { m_settings = std::make_unique<RegionalSettingsScope>(','); }
  // Ends the old scope before the next init builds one; assigning over a live pointer would
  // construct the new scope first and destroy the old one after it.
  void cleanup() { m_settings.reset(); }

  void HeldScrollBarGivesOneBoxPerPress_data();
  void HeldScrollBarGivesOneBoxPerPress();
  void DraggedThumbStopsAtTheFailedStep();
  void NulCharacterShownInTheWholeText_data();
  void NulCharacterShownInTheWholeText();
  void EveryFieldHoldsAnyLength();
  void LongPasteReadAsPasted_data();
  void LongPasteReadAsPasted();

private:
  std::unique_ptr<RegionalSettingsScope> m_settings;
};

// "written" is the field's text after the held press, "next" the bar's value after one further
// click. The left arrow goes from 8 to 7 and then 6; a press beside the thumb goes 8, 9, 10, one
// step at a time like the arrows.
void HostileInputTest::HeldScrollBarGivesOneBoxPerPress_data() {
  QTest::addColumn<QString>("bar");
  QTest::addColumn<int>("part");
  QTest::addColumn<QString>("field");
  QTest::addColumn<QString>("written");
  QTest::addColumn<int>("next");
  QTest::newRow("wind speed, left arrow")
      << "ScrollBar1" << int(QStyle::SC_ScrollBarSubLine) << "Edit6"
      << "7" << 6;
  QTest::newRow("wind speed, beside the thumb")
      << "ScrollBar1" << int(QStyle::SC_ScrollBarAddPage) << "Edit6"
      << "9" << 10;
  QTest::newRow("yaw, right arrow") << "ScrollBar2" << int(QStyle::SC_ScrollBarAddLine) << "Edit7"
                                    << "1" << 2;
}

void HostileInputTest::HeldScrollBarGivesOneBoxPerPress() {
  QFETCH(QString, bar);
  QFETCH(int, part);
  QFETCH(QString, field);
  QFETCH(QString, written);
  QFETCH(int, next);
  const auto form = DesignedWindow();
  ErrorBoxWatcher boxes;
  // Ticked before the bad text goes into Edit8, so that the one box counted below comes from the
  // press on the bar.
  QTest::mouseClick(Child<QCheckBox>(*form, "CheckBox1"), Qt::LeftButton);
  Child<QLineEdit>(*form, "Edit8")->setText(QStringLiteral("x"));
  auto *scrollBar = Child<QScrollBar>(*form, qPrintable(bar));
  const QPoint at = PartOf(scrollBar, static_cast<QStyle::SubControl>(part));

  // The button stays down well past the bar's delay before it repeats (half
  // a second); the box that the failing sweep shows is closed at once.
  QTest::mousePress(scrollBar, Qt::LeftButton, {}, at);
  // qWait keeps the event loop running, which the bar's repeat timer needs; a plain sleep would
  // let no repeat happen and prove nothing.
  QTest::qWait(1500);
  QTest::mouseRelease(scrollBar, Qt::LeftButton, {}, at);

  // The count comes first because a mismatch ends the test, so front() is not reached on an empty
  // list.
  QCOMPARE(boxes.Boxes().size(), std::size_t{1});
  QCOMPARE(boxes.Boxes().front().Text, QStringLiteral("'x' is not a valid floating point value."));
  // The step itself stands although its sweep failed: the field shows the new value.
  QCOMPARE(Child<QLineEdit>(*form, qPrintable(field))->text(), written);

  // The window is fully usable afterwards: the next press steps once more.
  boxes.Clear();
  Child<QLineEdit>(*form, "Edit8")->setText(QStringLiteral("1500"));
  // The part is located afresh, since the first press has moved the thumb.
  QTest::mouseClick(scrollBar, Qt::LeftButton, {},
                    PartOf(scrollBar, static_cast<QStyle::SubControl>(part)));
  QVERIFY(boxes.Boxes().empty());
  QCOMPARE(scrollBar->value(), next);
}

void HostileInputTest::DraggedThumbStopsAtTheFailedStep() {
  const auto form = DesignedWindow();
  ErrorBoxWatcher boxes;
  QTest::mouseClick(Child<QCheckBox>(*form, "CheckBox1"), Qt::LeftButton);
  Child<QLineEdit>(*form, "Edit8")->setText(QStringLiteral("x"));
  auto *windSpeed = Child<QScrollBar>(*form, "ScrollBar1");
  const QPoint thumb = PartOf(windSpeed, QStyle::SC_ScrollBarSlider);

  QTest::mousePress(windSpeed, Qt::LeftButton, {}, thumb);
  QTest::mouseMove(windSpeed, thumb + QPoint(20, 0));
  // Read between the two moves, so that any further step made by the second one would show as a
  // difference.
  const QString reached = Child<QLineEdit>(*form, "Edit6")->text();
  // The box took the release; moving on drags nothing.
  QTest::mouseMove(windSpeed, thumb + QPoint(60, 0));
  QTest::mouseRelease(windSpeed, Qt::LeftButton, {}, thumb + QPoint(60, 0));

  QCOMPARE(boxes.Boxes().size(), std::size_t{1});
  // Proves that the first move did drag the thumb; without it the test would also pass if nothing
  // had moved.
  QVERIFY(reached != QStringLiteral("8"));
  QCOMPARE(Child<QLineEdit>(*form, "Edit6")->text(), reached);
  QVERIFY(!windSpeed->isSliderDown());
}

void HostileInputTest::NulCharacterShownInTheWholeText_data() {
  QTest::addColumn<bool>("inCell");
  QTest::newRow("field") << false;
  QTest::newRow("cell of the results grid") << true;
}

void HostileInputTest::NulCharacterShownInTheWholeText() {
  QFETCH(bool, inCell);
  const auto form = DesignedWindow();
  ErrorBoxWatcher boxes;
  // Four characters: 5, NUL, a space and 5. Code that stopped at the NUL would read a valid 5 and
  // show no box, or would quote only the 5 in its message.
  const QString text = QStringLiteral("5") + QChar(0) + QStringLiteral(" 5");
  if (inCell) {
    PasteIntoCell(*form, 40, 1, text);
    // The cell must hold the NUL before the button is pressed, otherwise the paste and not the
    // reading would be under test.
    QCOMPARE(Child<QTableWidget>(*form, "StringGrid1")->item(40, 1)->text(), text);
    QTest::mouseClick(Child<QPushButton>(*form, "Button4"), Qt::LeftButton);
  } else {
    Child<QTabWidget>(*form, "PageControl1")->setCurrentWidget(Child<QWidget>(*form, "TabSheet1"));
    PasteInto(Child<QLineEdit>(*form, "Edit5"), text);
    QCOMPARE(Child<QLineEdit>(*form, "Edit5")->text(), text);
    QTest::mouseClick(Child<QPushButton>(*form, "Button1"), Qt::LeftButton);
  }
  QCOMPARE(boxes.Boxes().size(), std::size_t{1});
  QCOMPARE(boxes.Boxes().front().Text,
           QStringLiteral("'") + text + QStringLiteral("' is not a valid floating point value."));
}

void HostileInputTest::EveryFieldHoldsAnyLength() {
  const auto form = DesignedWindow();
  // The fields, not the up-down controls' own line edits.
  const auto fields =
      form->findChildren<QLineEdit *>(QRegularExpression(QStringLiteral("^Edit[0-9]+$")));
  // The count keeps the loop from passing on an empty list should the pattern match nothing.
  QCOMPARE(fields.size(), 13);
  for (QLineEdit *field : fields)
    QVERIFY2(field->maxLength() == std::numeric_limits<int>::max(),
             qPrintable(field->objectName()));
  Child<QTabWidget>(*form, "PageControl1")->setCurrentWidget(Child<QWidget>(*form, "TabSheet5"));
  QTableWidget *grid = Child<QTableWidget>(*form, "StringGrid1");
  grid->setFocus();
  grid->setCurrentCell(7, 2);
  QLineEdit *editor = EditCurrentCell(grid);
  QVERIFY(editor);
  // A cell's editor exists only while the cell is edited, so its limit can be checked only on one
  // that is open.
  QCOMPARE(editor->maxLength(), std::numeric_limits<int>::max());
}

void HostileInputTest::LongPasteReadAsPasted_data() {
  QTest::addColumn<bool>("inCell");
  QTest::newRow("tip speed ratio field") << false;
  QTest::newRow("chord cell") << true;
}

// A line edit's default limit is 32,767 characters. Cut there, the pasted text would be zeros
// alone and read as 0, so a design value of 5 shows that the last character arrived.
void HostileInputTest::LongPasteReadAsPasted() {
  QFETCH(bool, inCell);
  const auto form = DesignedWindow();
  ErrorBoxWatcher boxes;
  if (inCell) {
    PasteIntoCell(*form, 40, 2, LongFive());
    // Comparing the text before the press tells a shortened paste from a number misread later.
    QCOMPARE(Child<QTableWidget>(*form, "StringGrid1")->item(40, 2)->text(), LongFive());
    QTest::mouseClick(Child<QPushButton>(*form, "Button4"), Qt::LeftButton);
    // Grid row 40 is element 40 of the chord array, with no shift for the heading row.
    QCOMPARE(form->Design().Chord[40], 5.0);
  } else {
    Child<QTabWidget>(*form, "PageControl1")->setCurrentWidget(Child<QWidget>(*form, "TabSheet1"));
    auto *tipSpeedRatio = Child<QLineEdit>(*form, "Edit1");
    PasteInto(tipSpeedRatio, LongFive());
    QCOMPARE(tipSpeedRatio->text(), LongFive());
    QTest::mouseClick(Child<QPushButton>(*form, "Button1"), Qt::LeftButton);
    QCOMPARE(form->Design().TipSpeedRatio, 5.0);
  }
  QVERIFY(boxes.Boxes().empty());
}

QTEST_MAIN(HostileInputTest)
#include "hostile_input_test.moc"
