// The main window's behaviour: the heading row of the grid, the sheets that
// take no input yet, the menu, the error box and the regional settings.

#include "numbers/numbers.h"
#include "shell/about/form2.h"
#include "shell/common/error_box.h"
#include "shell/common/image_control.h"
#include "shell/common/regional_settings.h"
#include "shell/main/form1.h"
#include "support/error_boxes.h"
#include "support/surfaces.h"
#include "support/window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

using namespace esintar;
using namespace esintar::test;

// Shows a real main window, sends it clicks, keys, menu triggers and close requests, and compares
// the widgets, looked up by object name, with fixed expectations. The tests that need a window
// build their own, so widget state does not pass between them. What they do share is process-wide:
// the source of the regional settings and the decimal separator, which a RegionalSettingsScope
// must set before the form is built. The rules for titles, full stops and separators are checked
// as plain functions over tables of rows. The two closing tests run the event loop themselves and
// tell by its exit code whether the program ended.
class WindowTest : public QObject {
  Q_OBJECT

private slots:
  // Qt Test calls this before each test function and each data row. It hands over an empty source,
  // as the destructor of RegionalSettingsScope does, so a test does not start under settings left
  // by another.
  void init() { SetRegionalSettingsSource({}); }

  void HeadingRowStaysInViewWhileScrolling();
  void DisabledSheetsShowButTakeNoInput();
  void UnhandledControlsChangeNothing();
  void MenuItems();
  void ExitClosesTheMainWindow();
  void ClosingTheMainWindowEndsTheProgramWhileAboutIsShown();
  // A slot ending in _data is not run as a test. Qt Test calls it to fill the table, then runs its
  // namesake once per row, so the two names must match apart from the suffix.
  void ApplicationTitleRule_data();
  void ApplicationTitleRule();
  void FullStopRule_data();
  void FullStopRule();
  void ErrorBoxLooksAsDescribed();
  void SeparatorOfRegionalSettings_data();
  void SeparatorOfRegionalSettings();
  void DefaultTextsUseTheSeparator_data();
  void DefaultTextsUseTheSeparator();
  void RegionalSettingsChangeWhileRunning();
};

// Marks row 0 and row 100 with texts, scrolls to the end, and then asks the grid which widget and
// which cell lie at a point near its top edge.
void WindowTest::HeadingRowStaysInViewWhileScrolling() {
  const auto form = ShownWindow();
  Child<QTabWidget>(*form, "PageControl1")->setCurrentWidget(Child<QWidget>(*form, "TabSheet5"));
  QTableWidget *grid = Child<QTableWidget>(*form, "StringGrid1");
  grid->item(0, 1)->setText(QStringLiteral("burulma"));
  grid->item(100, 1)->setText(QStringLiteral("97,1"));
  grid->scrollToBottom();
  // Unless the grid has really scrolled, row 0 would be at the top anyway and the checks below
  // would show nothing.
  QVERIFY(grid->verticalScrollBar()->value() > 0);

  // What the user sees at the top of the grid is row 0, drawn over the rows
  // that scrolled away, and the last row is in view below it.
  const QPoint top = grid->viewport()->mapTo(grid, QPoint(70, 5));
  // childAt gives the deepest widget at the point. For a table view that is usually its viewport,
  // so the cast fails and the view is found as the parent.
  auto *fixed = qobject_cast<QTableView *>(grid->childAt(top));
  if (!fixed)
    fixed = qobject_cast<QTableView *>(grid->childAt(top)->parentWidget());
  QVERIFY(fixed);
  QCOMPARE(fixed->indexAt(fixed->mapFrom(grid, top)).row(), 0);
  // The point's x of 70 has to fall in column 1, the one that was given the text.
  QCOMPARE(fixed->indexAt(fixed->mapFrom(grid, top)).data().toString(), QStringLiteral("burulma"));
  QVERIFY(grid->viewport()->rect().contains(grid->visualItemRect(grid->item(100, 1))));

  // Going back to a row, as the arrow keys do, never leaves it hidden under
  // the heading row.
  for (int row : {1, 2, 50, 99}) {
    // Going back to the bottom before each row makes the grid scroll upwards to reach the earlier
    // rows, which is the direction in which a row could stop beneath the heading.
    grid->scrollToBottom();
    grid->setCurrentCell(row, 2);
    // Both values are in viewport pixels: the heading covers 0 to rowHeight(0) - 1, so a row is
    // clear of it from rowHeight(0) on.
    QVERIFY2(grid->visualItemRect(grid->item(row, 2)).top() >= grid->rowHeight(0),
             qPrintable(QStringLiteral("row %1").arg(row)));
  }
}

// Opens the sheets by clicking their tabs, not by setting the index, so it also shows that a tab
// can still be chosen while its sheet is disabled.
void WindowTest::DisabledSheetsShowButTakeNoInput() {
  const auto form = ShownWindow();
  test::ErrorBoxWatcher boxes;
  QTabBar *tabs = Child<QTabWidget>(*form, "PageControl1")->tabBar();
  QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
  QCOMPARE(Child<QTabWidget>(*form, "PageControl1")->currentIndex(), 1);
  QVERIFY(Child<QWidget>(*form, "TabSheet2")->isVisible());
  QVERIFY(Child<ImageControl>(*form, "Image4")->isVisible());

  // The events go straight to the widgets, and a disabled widget ignores them: the field keeps its
  // 8 instead of gaining a 5, and the box stays unchecked.
  QTest::keyClicks(Child<QLineEdit>(*form, "Edit6"), QStringLiteral("5"));
  QCOMPARE(Child<QLineEdit>(*form, "Edit6")->text(), QStringLiteral("8"));
  QTest::mouseClick(Child<QCheckBox>(*form, "CheckBox1"), Qt::LeftButton);
  QVERIFY(!Child<QCheckBox>(*form, "CheckBox1")->isChecked());
  // With the design still all zero, a sweep would end in an error box.
  const QImage before = Pixels(Child<ImageControl>(*form, "Image4")->Picture());
  // Both mouse buttons are tried at the same point, and then the push button. The picture must
  // stay equal pixel for pixel and no error box may have been recorded.
  QTest::mouseClick(Child<ImageControl>(*form, "Image4"), Qt::LeftButton, {}, QPoint(250, 100));
  QTest::mouseClick(Child<ImageControl>(*form, "Image4"), Qt::RightButton, {}, QPoint(250, 100));
  QTest::mouseClick(Child<QPushButton>(*form, "Button2"), Qt::LeftButton);
  QCOMPARE(Pixels(Child<ImageControl>(*form, "Image4")->Picture()), before);
  QVERIFY(boxes.Boxes().empty());

  QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(4).center());
  QCOMPARE(Child<QTabWidget>(*form, "PageControl1")->currentIndex(), 4);
  QVERIFY(Child<QTableWidget>(*form, "StringGrid1")->isVisible());
  // Visible and disabled are checked separately: the grid can be looked at while neither it nor
  // Button4 accepts input.
  QVERIFY(!Child<QTableWidget>(*form, "StringGrid1")->isEnabled());
  QVERIFY(!Child<QPushButton>(*form, "Button4")->isEnabled());
}

// Changes the controls from code, which works on disabled ones too and still emits their change
// signals. A handler tied to one of them would show up as a changed Edit7 or Label36, or as an
// enabled sheet.
void WindowTest::UnhandledControlsChangeNothing() {
  const auto form = ShownWindow();
  Child<QScrollBar>(*form, "ScrollBar3")->setValue(40);
  Child<QComboBox>(*form, "ComboBox1")->setCurrentIndex(2);
  Child<QLineEdit>(*form, "Edit6")->setText(QStringLiteral("12"));
  QCOMPARE(Child<QLineEdit>(*form, "Edit6")->text(), QStringLiteral("12"));
  QCOMPARE(Child<QLineEdit>(*form, "Edit7")->text(), QStringLiteral("0"));
  QCOMPARE(Child<QLabel>(*form, "Label36")->text(), QStringLiteral("1"));
  QVERIFY(!Child<QWidget>(*form, "TabSheet2")->isEnabled());
}

// Checks the menus by position and identity as well as by text, so a swapped pair of actions fails
// even if the captions are right.
void WindowTest::MenuItems() {
  const auto form = ShownWindow();
  test::ErrorBoxWatcher boxes;
  const auto top = form->menuBar()->actions();
  // The guide's item follows the four that stand there from the start.
  QCOMPARE(top.size(), 5);
  QCOMPARE(top[0]->text(), QStringLiteral("Dosya"));
  QCOMPARE(top[0]->menu(), Child<QMenu>(*form, "Dosya1"));
  // The rotor analysis stands between "Dosya" and "Esintar Hakkında".
  QCOMPARE(top[1]->text(), QStringLiteral("Analiz"));
  QCOMPARE(top[1]->menu(), Child<QMenu>(*form, "Analiz1"));
  const auto analysis = Child<QMenu>(*form, "Analiz1")->actions();
  // The rotor analysis first; the blade methods beside it.
  QCOMPARE(analysis[0], Child<QAction>(*form, "RotorAnalizi1"));
  QCOMPARE(analysis[0]->text(), QStringLiteral("Rotor analizi (BEM)…"));
  // This entry's place is left open: it has to be in the menu, but others may stand before or
  // after it.
  QVERIFY(analysis.contains(Child<QAction>(*form, "EnIyiKanat1")));
  QCOMPARE(Child<QAction>(*form, "EnIyiKanat1")->text(),
           QStringLiteral("En iyi kanat (optimum rotor)…"));
  QCOMPARE(top[2], Child<QAction>(*form, "Yardm1"));
  QCOMPARE(top[2]->text(), QStringLiteral("Esintar Hakkında"));
  QCOMPARE(top[3], Child<QAction>(*form, "EsintarHakknda1"));
  // An action with an empty caption still takes a place on the bar, which is why the help item is
  // at index 4 and not 3.
  QVERIFY(top[3]->text().isEmpty());
  QCOMPARE(top[4], Child<QAction>(*form, "Yardim1"));
  QCOMPARE(top[4]->text(), QStringLiteral("Yardım"));
  QCOMPARE(top[4]->shortcut(), QKeySequence(Qt::Key_F1));
  // The design file items work, with the standard keys: a new design first,
  // then open, save and save as, the recent files; the exports and the
  // templates stand between them and "Çıkış", which stays last.
  const auto items = Child<QMenu>(*form, "Dosya1")->actions();
  // The rows stand in menu order. An empty key text makes an empty QKeySequence, which equals the
  // shortcut of an item that has none.
  const struct {
    const char *object;
    const char *text;
    const char *keys;
  } expected[] = {
      {"Yeni1", "Yeni (new)", "Ctrl+N"},
      {"asarmoku1", "Tasarım oku", "Ctrl+O"},
      {"asarmkaydet1", "Tasarım kaydet", "Ctrl+S"},
      {"FarkliKaydet1", "Farklı kaydet… (save as)", "Ctrl+Shift+S"},
      {"SonDosyalar1", "Son dosyalar (recent)", ""},
      {"DisaAktar1", "Dışa aktar", ""},
      {"KaliplariYazdir1", "Kalıpları yazdır (PDF)…", ""},
      {"KanatProfili1", "Kanat profili…", ""},
      {"k1", "Çıkış", "Ctrl+Q"},
  };
  // A failed QCOMPARE leaves the function, so the loop below cannot index past the end of
  // expected.
  QCOMPARE(items.size(), qsizetype(std::size(expected)));
  for (qsizetype i = 0; i < items.size(); ++i) {
    const auto &item = expected[i];
    // A submenu such as DisaAktar1 appears in its parent as its menuAction(), so the name is
    // looked up as a QMenu first. A null result means a plain QAction of that name.
    QMenu *menu = form->findChild<QMenu *>(QString::fromLatin1(item.object));
    QCOMPARE(items[i], menu ? menu->menuAction() : Child<QAction>(*form, item.object));
    QCOMPARE(items[i]->text(), QString::fromUtf8(item.text));
    QCOMPARE(items[i]->shortcut(), QKeySequence(QString::fromLatin1(item.keys)));
  }
  const auto exports = Child<QMenu>(*form, "DisaAktar1")->actions();
  QCOMPARE(exports.size(), 7);
  QCOMPARE(exports[0], Child<QAction>(*form, "KanatTablosuCsv1"));
  QCOMPARE(exports[0]->text(), QStringLiteral("Kanat tablosu (CSV)…"));
  QCOMPARE(exports[1], Child<QAction>(*form, "GucEgrisiCsv1"));
  QCOMPARE(exports[1]->text(), QStringLiteral("Güç eğrisi (CSV)…"));
  QCOMPARE(exports[2], Child<QAction>(*form, "GrafiklerPng1"));
  QCOMPARE(exports[2]->text(), QStringLiteral("Grafikler (PNG)…"));
  // The blade's files for making it follow.
  const char *const made[][2] = {{"KanatStl1", "Kanat (STL)…"},
                                 {"RotorStl1", "Rotor (STL)…"},
                                 {"KanatStep1", "Kanat (STEP)…"},
                                 {"OymaTablosuCsv1", "Oyma tablosu (CSV)…"}};
  for (int i = 0; i < 4; ++i) {
    // The first three exports were checked above, so i = 0 to 3 reaches indices 3 to 6, the last
    // of the seven.
    QCOMPARE(exports[3 + i], Child<QAction>(*form, made[i][0]));
    QCOMPARE(exports[3 + i]->text(), QString::fromUtf8(made[i][1]));
  }

  for (QAction *inert : {Child<QAction>(*form, "EsintarHakknda1")}) {
    inert->trigger();
    // Lets anything the trigger has queued happen before the windows are looked at. Hidden
    // top-level widgets and menus are allowed below; another visible window is not.
    QApplication::processEvents();
    QVERIFY(form->isVisible());
    QCOMPARE(QApplication::topLevelWidgets().size() > 0, true);
    for (QWidget *w : QApplication::topLevelWidgets())
      QVERIFY2(w == form.get() || !w->isVisible() || qobject_cast<QMenu *>(w),
               qPrintable(w->objectName()));
  }
  QVERIFY(boxes.Boxes().empty());
}

namespace {

/// Runs the program's event loop until it ends by itself (0) or for at most
/// three seconds (1).
int RunUntilTheProgramEnds() {
  // Lives on the stack, so when the loop ends early the timer dies with this call and cannot stop
  // a later run.
  QTimer watchdog;
  watchdog.setSingleShot(true);
  // The exit code carries the answer: 1 comes from here, while a loop ended by the program itself
  // returns 0.
  QObject::connect(&watchdog, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
  watchdog.start(3000);
  return QApplication::exec();
}

} // namespace

void WindowTest::ExitClosesTheMainWindow() {
  const auto form = ShownWindow();
  // A zero timer fires once exec() is running. Triggered directly, the exit would come before
  // there is a loop to end, and the watchdog would then decide the result.
  QTimer::singleShot(0, Child<QAction>(*form, "k1"), &QAction::trigger);
  QCOMPARE(RunUntilTheProgramEnds(), 0);
  QVERIFY(!form->isVisible());
}

// Two runs of the loop with the same windows: closing the main window has to end the first,
// closing the dialog must not end the second.
void WindowTest::ClosingTheMainWindowEndsTheProgramWhileAboutIsShown() {
  const auto form = ShownWindow();
  TForm2 about;
  about.show();
  QVERIFY(QTest::qWaitForWindowExposed(&about));
  QTimer::singleShot(0, form.get(), &QWidget::close);
  QCOMPARE(RunUntilTheProgramEnds(), 0);

  // The dialog's close box only hides it; the program goes on.
  form->show();
  // The form was closed but not destroyed, so the same object can be shown again.
  QVERIFY(QTest::qWaitForWindowExposed(form.get()));
  QTimer::singleShot(0, &about, &QWidget::close);
  // Here 1 is the wanted result, so this step takes the watchdog's full three seconds.
  QCOMPARE(RunUntilTheProgramEnds(), 1);
  QVERIFY(!about.isVisible());
  QVERIFY(form->isVisible());
}

// The rows fit one rule: take what follows the last slash, cut it at its first dot, keep the first
// letter and make the rest lower case. "/a.b/Prog.Name.x" gives "Prog.Name.x", then "Prog";
// "ESINTAR.EXE" gives "Esintar".
void WindowTest::ApplicationTitleRule_data() {
  QTest::addColumn<QString>("path");
  QTest::addColumn<QString>("title");
  QTest::newRow("installed") << "/usr/bin/esintar"
                             << "esintar";
  QTest::newRow("capital first") << "/opt/Esintar/ESINTAR.EXE"
                                 << "Esintar";
  QTest::newRow("first dot ends it") << "/a.b/Prog.Name.x"
                                     << "Prog";
  // The folder has to go before the cut at the dot, or the title would end inside "v1.2".
  QTest::newRow("dot in folder only") << "/home/u/v1.2/EsIntar"
                                      << "Esintar";
  QTest::newRow("no folder") << "esintar"
                             << "esintar";
  QTest::newRow("Turkish letters") << "/x/ÇARK.bin"
                                   << "Çark";
  QTest::newRow("leading dot") << "/x/.hidden"
                               << "";
}

void WindowTest::ApplicationTitleRule() {
  // QFETCH finds a column by the variable's name and checks its type, so both must agree with
  // addColumn.
  QFETCH(QString, path);
  QFETCH(QString, title);
  QCOMPARE(ApplicationTitle(path), title);
}

// The rows fit a comparison of the last character with the stop, code 46: '/' is 47 and gets a
// stop, '-' is 45 and does not. Letters and digits lie above; the bracket, apostrophe and blank
// lie below.
void WindowTest::FullStopRule_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("shown");
  QTest::newRow("letter") << "Floating point overflow"
                          << "Floating point overflow.";
  QTest::newRow("digit") << "code 7"
                         << "code 7.";
  QTest::newRow("empty") << ""
                         << "";
  QTest::newRow("full stop") << "done."
                             << "done.";
  QTest::newRow("closing bracket") << "(x)"
                                   << "(x)";
  QTest::newRow("minus, below the stop") << "a-"
                                         << "a-";
  QTest::newRow("slash, above the stop") << "a/"
                                         << "a/.";
  QTest::newRow("apostrophe") << "'x'"
                              << "'x'";
  // The last letter lies outside ASCII, so this row would fail if its bytes were compared as
  // signed values, which are negative.
  QTest::newRow("Turkish letter") << "çıkış"
                                  << "çıkış.";
  QTest::newRow("blank") << "a "
                         << "a ";
}

void WindowTest::FullStopRule() {
  QFETCH(QString, text);
  QFETCH(QString, shown);
  QCOMPARE(WithFullStop(text), shown);
}

void WindowTest::ErrorBoxLooksAsDescribed() {
  const auto form = ShownWindow();
  test::ErrorBoxWatcher boxes;
  // The text goes in without a stop and must be shown with one, since it ends in a letter. Its 'ç'
  // also checks that UTF-8 reaches the box intact.
  ShowErrorBox(form.get(), "'ç' is not a valid floating point value");
  // QCOMPARE needs the same type on both sides, and by returning on failure it keeps front() from
  // being called on an empty list.
  QCOMPARE(boxes.Boxes().size(), std::size_t{1});
  const ShownBox &box = boxes.Boxes().front();
  QCOMPARE(box.Title, QStringLiteral("window_test"));
  QCOMPARE(box.Text, QStringLiteral("'ç' is not a valid floating point value."));
  QCOMPARE(box.Icon, QMessageBox::Critical);
  QCOMPARE(box.Buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
  QCOMPARE(box.ButtonCount, 1);
  QVERIFY(box.Modal);
}

void WindowTest::SeparatorOfRegionalSettings_data() {
  QTest::addColumn<QLocale>("settings");
  QTest::addColumn<char>("separator");
  QTest::newRow("Turkish") << QLocale(QLocale::Turkish, QLocale::Turkey) << ',';
  QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates) << '.';
  QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << ',';
  QTest::newRow("C") << QLocale::c() << '.';
  // The Arabic decimal symbol is not an ASCII character.
  QTest::newRow("Arabic") << QLocale(QLocale::Arabic, QLocale::Egypt) << '.';
}

void WindowTest::SeparatorOfRegionalSettings() {
  QFETCH(QLocale, settings);
  QFETCH(char, separator);
  QCOMPARE(DecimalSeparatorOf(settings), separator);
}

void WindowTest::DefaultTextsUseTheSeparator_data() {
  QTest::addColumn<char>("separator");
  QTest::addColumn<QString>("gamma");
  QTest::newRow("comma") << ',' << "0,25";
  QTest::newRow("point") << '.' << "0.25";
}

void WindowTest::DefaultTextsUseTheSeparator() {
  QFETCH(char, separator);
  QFETCH(QString, gamma);
  // Starts from the opposite separator, '.' for a ',' row, so the test cannot pass on a value that
  // was already in place.
  SetDecimalSeparator(separator == ',' ? '.' : ',');
  // Has to stand before ShownWindow(), because the default texts are written with the separator
  // found while the form is made.
  const RegionalSettingsScope settings(separator);
  const auto form = ShownWindow();
  QCOMPARE(DecimalSeparator(), separator);
  QCOMPARE(Child<QLineEdit>(*form, "Edit13")->text(), gamma);
  // The default parses with the separator in force.
  QCOMPARE(ParseNumber(Child<QLineEdit>(*form, "Edit13")->text().toStdString()).Value(), 0.25L);
}

// The scope is not const because Use() swaps the settings while the window is open, first to a
// point and then back to a comma.
void WindowTest::RegionalSettingsChangeWhileRunning() {
  RegionalSettingsScope settings(',');
  const auto form = ShownWindow();
  QCOMPARE(DecimalSeparator(), ',');

  settings.Use('.');
  QCOMPARE(DecimalSeparator(), ','); // nothing is read until a change is announced
  QEvent change(QEvent::LocaleChange);
  // sendEvent delivers at once and does not take ownership, so the event can live on the stack and
  // be sent again below.
  QCoreApplication::sendEvent(qApp, &change);
  QCOMPARE(DecimalSeparator(), '.');
  // The texts already in the fields stay as they are.
  QCOMPARE(Child<QLineEdit>(*form, "Edit13")->text(), QStringLiteral("0,25"));

  settings.Use(',');
  QCoreApplication::sendEvent(qApp, &change);
  QCOMPARE(DecimalSeparator(), ',');
}

// Supplies main() with a QApplication and runs the slots. The .moc file has to be included after
// it because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_MAIN(WindowTest)
#include "window_test.moc"
