// What a screen reader finds in the windows: every control and menu item
// named, with a description; the fields named by the captions beside them;
// and what the keyboard reaches: the tab order down each sheet, the scroll
// bars, the table, the menu bar by the Alt key, the power chart's cursor.

#include "numbers/numbers.h"
#include "shell/about/form2.h"
#include "shell/airfoil/airfoil_dialog.h"
#include "shell/common/image_control.h"
#include "shell/main/form1.h"
#include "shell/rotor/rotor_window.h"
#include "support/error_boxes.h"
#include "support/surfaces.h"
#include "support/window.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleInterface>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <set>

using namespace esintar;
using namespace esintar::test;

namespace {

/// Where an accessible object sits in the tree, for messages.
QString PathOf(QAccessibleInterface *node) {
  QStringList parts;
  // The climb goes from the node up to its ancestors and each name goes in front, so the finished
  // path reads from the outermost object down to the node.
  for (QAccessibleInterface *at = node; at; at = at->parent()) {
    const QObject *object = at->object();
    // A part is the object's name, or its class name when it has none, or "?" for a node that has
    // no QObject behind it.
    parts.prepend(object && !object->objectName().isEmpty()
                      ? object->objectName()
                      : (object ? QString::fromLatin1(object->metaObject()->className())
                                : QStringLiteral("?")));
    // The application is already in the path when the loop stops here, so it is the first part of
    // any path that reaches it.
    if (at->role() == QAccessible::Application)
      break;
  }
  return parts.join(QLatin1Char('/'));
}

/// Every accessible object under `root` that a reader reads as a control.
/// The cells of the table are read by their row and column, not by a name,
/// and the corner where the table's two (hidden) headers meet is a cell too,
/// which Qt lists without an object.
void Walk(QAccessibleInterface *root, QList<QAccessibleInterface *> &found,
          std::set<QAccessibleInterface *> &seen) {
  // A null child ends this branch. insert() reports false for a node met before, so a node is
  // listed once even if two parents lead to it, and a loop in the tree cannot recurse forever.
  if (!root || !seen.insert(root).second)
    return;
  // The role is tested before the node is added, so a cell or header is left out together with
  // everything below it.
  const QAccessible::Role role = root->role();
  if (role == QAccessible::Cell || role == QAccessible::ColumnHeader ||
      role == QAccessible::RowHeader)
    return;
  // Only an object-less node directly under a table is dropped; one elsewhere stays in the list
  // and must have a name like the rest.
  if (!root->object() && root->parent() && root->parent()->role() == QAccessible::Table)
    return;
  // The parent is added before its children, so the list runs from the window downwards and the
  // first failure reported is the outermost one.
  found << root;
  for (int i = 0; i < root->childCount(); ++i)
    Walk(root->child(i), found, seen);
}

// Lists the accessible objects from `window` down, the window itself first. The pointers belong to
// Qt's accessibility cache, so callers must not delete them. If Qt has no interface for the
// window, Walk() returns at once and the list is empty.
QList<QAccessibleInterface *> AccessibleTree(QWidget *window) {
  QList<QAccessibleInterface *> found;
  std::set<QAccessibleInterface *> seen;
  Walk(QAccessible::queryAccessibleInterface(window), found, seen);
  return found;
}

/// The program's own controls and menu items, as against the parts Qt builds
/// inside them (named "qt_..." or not at all) and the entries of the list.
bool IsOwnControl(QAccessibleInterface *node) {
  const QObject *object = node->object();
  if (!object || object->objectName().isEmpty() ||
      object->objectName().startsWith(QLatin1String("qt_")))
    return false;
  // An action is a QObject but not a widget, so it needs a test of its own; other kinds of object,
  // such as layouts, do not count as controls.
  return object->isWidgetType() || qobject_cast<const QAction *>(object);
}

/// The accessible object of a menu bar item.
QAccessibleInterface *MenuBarItem(QMenuBar *bar, QAction *action) {
  // The match is by the QObject behind the child, not by its caption, so an item with an empty
  // caption is found too. For a menu, pass its menuAction(), since that is what stands in the bar.
  QAccessibleInterface *barNode = QAccessible::queryAccessibleInterface(bar);
  for (int i = 0; i < barNode->childCount(); ++i)
    if (barNode->child(i)->object() == action)
      return barNode->child(i);
  // Null means that the bar lists no child for this action.
  return nullptr;
}

/// Checks that every accessible object under `window` has a name, that the
/// program's own controls have a description too, and that the walk met
/// every named control of the window.
void ExpectEveryControlNamed(QWidget *window) {
  // Collects the objects the walk reaches, for the second loop to look up. Nodes without an object
  // add a null entry, which matches no control. A failed QVERIFY2 returns from this helper only:
  // the test is marked as failed, but the calling test goes on with its next line.
  std::set<const QObject *> met;
  for (QAccessibleInterface *node : AccessibleTree(window)) {
    met.insert(node->object());
    // A name made of blanks alone counts as no name, hence the trimming.
    QVERIFY2(!node->text(QAccessible::Name).trimmed().isEmpty(), qPrintable(PathOf(node)));
    if (IsOwnControl(node))
      QVERIFY2(!node->text(QAccessible::Description).isEmpty(), qPrintable(PathOf(node)));
  }
  // The check runs the other way here: findChildren() goes through the widget tree, hidden widgets
  // included, so a named control that the accessible tree leaves out is caught even though the
  // first loop could not see it.
  for (QWidget *control : window->findChildren<QWidget *>())
    if (!control->objectName().isEmpty() && !control->objectName().startsWith(QLatin1String("qt_")))
      QVERIFY2(met.count(control), qPrintable(control->objectName()));
}

/// The rotor analysis window and the airfoil dialog, opened through their
/// menu items on a designed main window.
struct AnalysisWindows {
  // Owns the main window. Both analysis windows are found among its children, so they are
  // destroyed with it and the two pointers below must not be deleted or outlive this struct.
  std::unique_ptr<TForm1> Form = DesignedWindow();
  QWidget *Rotor = nullptr;
  AirfoilDialog *Airfoil = nullptr;

  AnalysisWindows() {
    // The window is looked up as soon as trigger() returns, so the menu item has to create it
    // within that call and must not block in a modal loop.
    Child<QAction>(*Form, "RotorAnalizi1")->trigger();
    Rotor = Form->findChild<RotorWindow *>(QStringLiteral("RotorWindow"));
    // A window that is missing leaves its pointer null, which the tests verify before they use it.
    // A window that exists but was not exposed in time gives only this warning.
    if (!Rotor || !QTest::qWaitForWindowExposed(Rotor))
      qWarning("the rotor window was not shown");
    Child<QAction>(*Form, "KanatProfili1")->trigger();
    // The dialog is found by its type alone, without an object name, so the first AirfoilDialog
    // under the main window is taken.
    Airfoil = Form->findChild<AirfoilDialog *>();
    if (!Airfoil || !QTest::qWaitForWindowExposed(Airfoil))
      qWarning("the airfoil dialog was not shown");
  }
};

} // namespace

// Each private slot is a test that QtTest finds by name and runs in the order declared. A slot
// ending in "_data" is not a test itself: it fills the table for the slot of the same name, which
// then runs once for each row.
class AccessibilityTest : public QObject {
  Q_OBJECT

private slots:
  // QtTest calls init() before each test and, for the tests with a table, before each row, so they
  // all start from the same regional settings source whatever ran earlier.
  void init() { SetRegionalSettingsSource({}); }

  void NoUnnamedControl();
  void WhatAReaderSays_data();
  void WhatAReaderSays();
  void TheEmptyMenuItemIsReadAndPressed();
  void CaptionsKeepNoMnemonics();
  void TheAnalysisWindowsNameEveryControl();
  void WhatAReaderSaysInTheAnalysisWindows_data();
  void WhatAReaderSaysInTheAnalysisWindows();
  void TheLambdaSliderMovesWithTheArrowKeys();
  void TheAirfoilDialogIsReachedByTab();
};

void AccessibilityTest::NoUnnamedControl() {
  const auto form = ShownWindow();
  TForm2 about;
  about.show();
  QVERIFY(QTest::qWaitForWindowExposed(&about));
  // An initializer list needs one element type, so both pointers are cast to QWidget.
  for (QWidget *window : {static_cast<QWidget *>(form.get()), static_cast<QWidget *>(&about)}) {
    // The set is new for each window, so a control met in one window cannot stand in for one that
    // the other window's walk missed.
    std::set<const QObject *> met;
    for (QAccessibleInterface *node : AccessibleTree(window)) {
      met.insert(node->object());
      QVERIFY2(!node->text(QAccessible::Name).trimmed().isEmpty(), qPrintable(PathOf(node)));
      if (IsOwnControl(node))
        QVERIFY2(!node->text(QAccessible::Description).isEmpty(), qPrintable(PathOf(node)));
    }
    // The walk met every control of the window, the hidden sheets' too, and
    // every menu item.
    for (QWidget *control : window->findChildren<QWidget *>())
      if (!control->objectName().isEmpty() &&
          !control->objectName().startsWith(QLatin1String("qt_")))
        QVERIFY2(met.count(control), qPrintable(control->objectName()));
    // Actions are not widgets, so the loop above does not cover them. Unnamed actions are skipped,
    // as are unnamed widgets.
    for (QAction *item : window->findChildren<QAction *>())
      if (!item->objectName().isEmpty())
        QVERIFY2(met.count(item), qPrintable(item->objectName()));
  }
}

// The values streamed into a row must follow the order and the exact types of these columns, and
// the column names are the ones that QFETCH looks up.
void AccessibilityTest::WhatAReaderSays_data() {
  QTest::addColumn<QString>("object");
  QTest::addColumn<int>("role");
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("description");
  // The role is kept as the enum here and streamed as an int, to match its column. Names and
  // descriptions are read as UTF-8 because of the Turkish letters; the object names are plain
  // ASCII.
  const struct {
    const char *object;
    QAccessible::Role role;
    const char *name;
    const char *description;
  } rows[] = {
      // Fields are named by the captions beside them, as they stand.
      {"Edit1", QAccessible::EditableText, "Uç Hız Oranı", "tip speed ratio, TSR"},
      {"Edit5", QAccessible::EditableText, "İstenen saldırı açısı (derece)",
       "desired angle of attack (AOA), degrees"},
      {"Edit6", QAccessible::EditableText, "Rüzgar hızı  (m/s)", "wind speed, m/s"},
      {"Edit13", QAccessible::EditableText, "Gamma",
       "axial velocity factor: the air speed at the rotor over the wind speed"},
      {"ScrollBar2", QAccessible::ScrollBar, "Eğilme açısı (derece)",
       "yaw, degrees, from -45 to 45: writes the field above it"},
      {"ComboBox1", QAccessible::ComboBox, "Kanat şekli", "crossection: the airfoil model"},
      {"StringGrid1", QAccessible::Table, "Kanat özellikleri",
       "the stations of the blade: radius, blade angle and chord"},
      // Buttons and boxes by their captions.
      {"Button1", QAccessible::Button, "Hesapla ve Göster", "calculate and show the design"},
      {"CheckBox2", QAccessible::CheckBox,
       "Grafiği maksimum değeri =", "full scale of the chart: the watts in the field"},
      {"RadioGroup1Item1", QAccessible::RadioButton, "Reynolds sayısı (Re #)", "Reynolds number"},
      // Labels read their own captions.
      {"Label2", QAccessible::StaticText, "(Tip Speed Ratio, TSR)", "gloss of \"Uç Hız Oranı\""},
      {"Label36", QAccessible::StaticText, "1", "design rotor speed, revolutions per minute"},
      {"Image4", QAccessible::Client, "Güç ve tork grafiği",
       "power and torque over rotor speed; click, or choose a speed with the arrow keys and press "
       "Enter, to analyse that speed; the pointer shows the values"},
  };
  // The row takes the object's name as its tag, so a failure message tells which control it is
  // about. Keep the object names distinct.
  for (const auto &row : rows)
    QTest::newRow(row.object) << QString::fromLatin1(row.object) << int(row.role)
                              << QString::fromUtf8(row.name) << QString::fromUtf8(row.description);
}

void AccessibilityTest::WhatAReaderSays() {
  QFETCH(QString, object);
  QFETCH(int, role);
  QFETCH(QString, name);
  QFETCH(QString, description);
  // A new window is built for each row, so no row sees a change made by another.
  const auto form = ShownWindow();
  auto *control = form->findChild<QWidget *>(object);
  QVERIFY(control);
  QAccessibleInterface *node = QAccessible::queryAccessibleInterface(control);
  QVERIFY(node);
  QCOMPARE(int(node->role()), role);
  QCOMPARE(node->text(QAccessible::Name), name);
  QCOMPARE(node->text(QAccessible::Description), description);
  // A field's label points the reader at it.
  if (qobject_cast<QLineEdit *>(control)) {
    // Asks the field's node which nodes label it; each entry pairs the labelling node with the
    // kind of relation.
    const auto labels = node->relations(QAccessible::Label);
    QVERIFY(!labels.isEmpty());
    // Only the start is compared, because a field's name may run on after the caption of its first
    // label. Blanks around that caption are trimmed.
    QVERIFY(name.startsWith(labels.first().first->text(QAccessible::Name).trimmed()));
  }
}

void AccessibilityTest::TheEmptyMenuItemIsReadAndPressed() {
  const auto form = ShownWindow();
  QMenuBar *bar = form->menuBar();
  const struct {
    QAction *action;
    const char *name;
    const char *description;
  } items[] = {
      {Child<QAction>(*form, "Yardm1"), "Esintar Hakkında", "about Esintar"},
      {Child<QAction>(*form, "EsintarHakknda1"), "boş menü öğesi", "empty menu item; does nothing"},
      {Child<QMenu>(*form, "Dosya1")->menuAction(), "Dosya", "file"},
  };
  for (const auto &item : items) {
    QAccessibleInterface *node = MenuBarItem(bar, item.action);
    QVERIFY(node);
    QCOMPARE(node->role(), QAccessible::MenuItem);
    QCOMPARE(node->text(QAccessible::Name), QString::fromUtf8(item.name));
    QCOMPARE(node->text(QAccessible::Description), QString::fromUtf8(item.description));
    // actionGeometry() is relative to the bar, while a reader works in screen coordinates. For
    // example, an item at x = 40 in a bar whose corner is at x = 100 on the screen must report x =
    // 140.
    QCOMPARE(node->rect(), bar->actionGeometry(item.action).translated(bar->mapToGlobal(QPoint())));
    // The link must hold in both directions: the bar lists the item, and the item names the bar as
    // its parent.
    QCOMPARE(node->parent()->object(), bar);
    QVERIFY(!node->state().invisible);
  }
  // The caption stays empty; pressing the item through the reader triggers it.
  QVERIFY(Child<QAction>(*form, "EsintarHakknda1")->text().isEmpty());
  // The spy has to exist before the press, since it counts only the signals sent after it is
  // connected.
  QSignalSpy triggered(Child<QAction>(*form, "EsintarHakknda1"), &QAction::triggered);
  QAccessibleInterface *empty = MenuBarItem(bar, Child<QAction>(*form, "EsintarHakknda1"));
  // Pressing is the one action offered; a second name in the list would fail the comparison.
  QCOMPARE(empty->actionInterface()->actionNames(),
           QStringList{QAccessibleActionInterface::pressAction()});
  empty->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  QCOMPARE(triggered.size(), 1);
  // The file menu's item leads to the menu and its items.
  QAccessibleInterface *file = MenuBarItem(bar, Child<QMenu>(*form, "Dosya1")->menuAction());
  // The bar item has a single child, the menu, and the entries are the menu's children, so an
  // entry is two steps below the bar item.
  QCOMPARE(file->childCount(), 1);
  QCOMPARE(file->child(0)->object(), Child<QMenu>(*form, "Dosya1"));
  // The exit entry is taken by position, as the last one in the menu. An entry added after it
  // would break this check.
  QAccessibleInterface *exit = file->child(0)->child(file->child(0)->childCount() - 1);
  QCOMPARE(exit->text(QAccessible::Name), QStringLiteral("Çıkış"));
  QCOMPARE(exit->text(QAccessible::Description), QStringLiteral("exit"));
  // The position among the menu's actions is used as the child index below. This works because the
  // accessible menu has one child for each action, separators included, in the same order.
  const int exports =
      static_cast<int>(Child<QMenu>(*form, "Dosya1")
                           ->actions()
                           .indexOf(Child<QMenu>(*form, "DisaAktar1")->menuAction()));
  QCOMPARE(file->child(0)->child(exports)->text(QAccessible::Name), QStringLiteral("Dışa aktar"));
  QCOMPARE(file->child(0)->child(exports)->text(QAccessible::Description),
           QStringLiteral("export"));
}

// In Qt an "&" in a caption marks the next letter as an Alt shortcut and is not shown. The test
// gathers the raw texts of both windows and allows the character in none. The texts are set
// without showing the window, so the about window is only constructed.
void AccessibilityTest::CaptionsKeepNoMnemonics() {
  const auto form = ShownWindow();
  TForm2 about;
  QStringList captions;
  for (QWidget *window : {static_cast<QWidget *>(form.get()), static_cast<QWidget *>(&about)}) {
    for (auto *button : window->findChildren<QAbstractButton *>())
      captions << button->text();
    for (auto *label : window->findChildren<QLabel *>())
      captions << label->text();
    for (auto *action : window->findChildren<QAction *>())
      captions << action->text();
  }
  // The titles of the sheets belong to the tab widget and are neither buttons, labels nor actions,
  // so they are collected separately.
  for (int i = 0; i < Child<QTabWidget>(*form, "PageControl1")->count(); ++i)
    captions << Child<QTabWidget>(*form, "PageControl1")->tabText(i);
  for (const QString &caption : captions)
    QVERIFY2(!caption.contains(QLatin1Char('&')), qPrintable(caption));
  // Guards against an empty pass: if the searches found few or no captions, the loop above would
  // succeed without having checked much.
  QVERIFY(captions.size() > 60);
}

void AccessibilityTest::TheAnalysisWindowsNameEveryControl() {
  AnalysisWindows windows;
  QVERIFY(windows.Rotor && windows.Airfoil);
  ExpectEveryControlNamed(windows.Rotor);
  ExpectEveryControlNamed(windows.Airfoil);
  // A control added after the window was built is read by its caption once
  // the window is shown again.
  auto *late = new QPushButton(QStringLiteral("Tablo (CSV)…"), windows.Rotor);
  // The object name is what makes the button count: without one, ExpectEveryControlNamed() would
  // ask for no description and would not check that the walk met it.
  late->setObjectName(QStringLiteral("LateButton"));
  auto *lateField = new QLineEdit(windows.Rotor);
  lateField->setObjectName(QStringLiteral("LateEdit"));
  auto *lateLabel = new QLabel(QStringLiteral("Dosya adı (file name):"), windows.Rotor);
  // The buddy ties the caption to the field, and the field's expected name further down is this
  // label's text.
  lateLabel->setBuddy(lateField);
  // show() does nothing on a window that is already visible, so it is hidden first to get a new
  // show event.
  windows.Rotor->hide();
  windows.Rotor->show();
  QVERIFY(QTest::qWaitForWindowExposed(windows.Rotor));
  ExpectEveryControlNamed(windows.Rotor);
  QAccessibleInterface *button = QAccessible::queryAccessibleInterface(late);
  QCOMPARE(button->text(QAccessible::Name), QStringLiteral("Tablo (CSV)…"));
  // The description expected is the part of the caption in parentheses, while the name keeps the
  // caption whole: "Tablo (CSV)…" gives "CSV", and "Dosya adı (file name):" gives "file name"
  // without the colon.
  QCOMPARE(button->text(QAccessible::Description), QStringLiteral("CSV"));
  QAccessibleInterface *field = QAccessible::queryAccessibleInterface(lateField);
  QCOMPARE(field->text(QAccessible::Name), QStringLiteral("Dosya adı (file name):"));
  QCOMPARE(field->text(QAccessible::Description), QStringLiteral("file name"));
}

void AccessibilityTest::WhatAReaderSaysInTheAnalysisWindows_data() {
  QTest::addColumn<bool>("inDialog");
  QTest::addColumn<QString>("object");
  QTest::addColumn<int>("role");
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("description");
  const struct {
    // Tells which window holds the control: true for the airfoil dialog, false for the rotor
    // window.
    bool inDialog;
    const char *object;
    QAccessible::Role role;
    const char *name;
    const char *description;
  } rows[] = {
      {false, "RotorWindow", QAccessible::Client, "Rotor analizi (BEM)",
       "rotor analysis by blade-element momentum theory, beside the simple model"},
      {false, "WindSpeedEdit", QAccessible::EditableText, "Rüzgâr hızı (wind, m/s)",
       "wind speed, m/s"},
      {false, "TipLossCheck", QAccessible::CheckBox, "uç kaybı (tip loss)",
       "tip loss: Prandtl's loss factor at the tip"},
      {false, "LambdaSlider", QAccessible::Slider, "Seçilen λ (picked):",
       "the tip speed ratio picked, from the lowest to the highest: the arrow keys move it, and "
       "the "
       "values along the blade and the velocity triangle follow"},
      {false, "CpChartView", QAccessible::Client, "Güç katsayısı Cp – uç hız oranı λ",
       "power coefficient over tip speed ratio by blade-element momentum theory, with the Betz "
       "limit, Glauert's ideal rotor and the simple model; a click picks a tip speed ratio"},
      {false, "ReynoldsChartView", QAccessible::Client, "Reynolds sayısı",
       "Reynolds number along the blade at the picked tip speed ratio"},
      {false, "RotorTabs", QAccessible::Client, "Grafikler",
       "the charts, the velocity triangle and the yearly energy"},
      {false, "FixedSpeedRadio", QAccessible::RadioButton, "sabit devir (fixed speed)",
       "fixed speed: the rotor runs at one speed in every wind"},
      {true, "nacaDigits", QAccessible::EditableText,
       "ya da NACA 4 rakam (or NACA 4-digit):", "the four digits of a NACA section"},
      {true, "alphaHighest", QAccessible::EditableText, "α en çok (derece)",
       "highest angle of attack of the polars, degrees"},
      {true, "computeButton", QAccessible::Button, "XFoil ile hesapla (compute)",
       "compute the polars with XFoil at the Reynolds numbers"},
      {true, "progressBar", QAccessible::ProgressBar, "İlerleme", "progress of XFoil's run"},
      // An empty label is read by its caption until it shows a text.
      {true, "statusLabel", QAccessible::StaticText, "Durum", "what XFoil is doing"},
      {true, "outlineLabel", QAccessible::StaticText, "Kesit yok (no section yet)",
       "the section: its name and its number of points"},
  };
  for (const auto &row : rows)
    QTest::newRow(row.object) << row.inDialog << QString::fromLatin1(row.object) << int(row.role)
                              << QString::fromUtf8(row.name) << QString::fromUtf8(row.description);
}

void AccessibilityTest::WhatAReaderSaysInTheAnalysisWindows() {
  QFETCH(bool, inDialog);
  QFETCH(QString, object);
  QFETCH(int, role);
  QFETCH(QString, name);
  QFETCH(QString, description);
  AnalysisWindows windows;
  QWidget *window = inDialog ? static_cast<QWidget *>(windows.Airfoil) : windows.Rotor;
  QVERIFY(window);
  // findChild() searches below the window but never returns the window itself, so the
  // "RotorWindow" row needs the comparison with the window's own name.
  QWidget *control = window->objectName() == object ? window : window->findChild<QWidget *>(object);
  QVERIFY(control);
  QAccessibleInterface *node = QAccessible::queryAccessibleInterface(control);
  QVERIFY(node);
  QCOMPARE(int(node->role()), role);
  QCOMPARE(node->text(QAccessible::Name), name);
  QCOMPARE(node->text(QAccessible::Description), description);
}

void AccessibilityTest::TheLambdaSliderMovesWithTheArrowKeys() {
  AnalysisWindows windows;
  QVERIFY(windows.Rotor);
  // The struct keeps the window as a plain QWidget; the cast back gives access to
  // PickedTipSpeedRatio().
  auto *rotor = qobject_cast<RotorWindow *>(windows.Rotor);
  auto *slider = Child<QSlider>(*rotor, "LambdaSlider");
  // The key presses below are sent straight to the slider and would work without focus, so this is
  // the line that checks that Tab can reach it.
  QVERIFY(slider->focusPolicy() & Qt::TabFocus);
  const auto field = [&](const char *name) {
    return ParseNumber(Child<QLineEdit>(*rotor, name)->text().toStdString()).ToDouble();
  };
  // The two ends are read once, before any key press, from the fields that set the range.
  const double from = field("LambdaFromEdit"), to = field("LambdaToEdit");
  // Positions 0 to 1000 spread evenly over the range: from 2 to 12, position 500 gives 2 + 10 *
  // 500 / 1000 = 7. The multiplication comes first and is done in double; position / 1000 by
  // itself would be an integer division and give 0 for every position below 1000.
  const auto lambdaAt = [&](int position) { return from + (to - from) * position / 1000; };
  const struct {
    Qt::Key key;
    int step;
  } presses[] = {{Qt::Key_Right, 1}, {Qt::Key_Right, 1}, {Qt::Key_Left, -1},
                 {Qt::Key_Up, 1},    {Qt::Key_Down, -1}, {Qt::Key_PageUp, 50}};
  // The test starts from wherever the slider stands. The steps add up to 1, 2, 1, 2, 1 and then 51
  // above that, so the start must be no higher than 949 or the last press would stop at the end of
  // the range.
  int position = slider->value();
  for (const auto &press : presses) {
    QTest::keyClick(slider, press.key);
    position += press.step;
    QCOMPARE(slider->value(), position);
    QCOMPARE(rotor->PickedTipSpeedRatio(), lambdaAt(position));
  }
  // End and Home jump to the limits whatever the position before, which also pins the range of the
  // slider to 0 and 1000.
  QTest::keyClick(slider, Qt::Key_End);
  QCOMPARE(slider->value(), 1000);
  QCOMPARE(rotor->PickedTipSpeedRatio(), lambdaAt(1000));
  QTest::keyClick(slider, Qt::Key_Home);
  QCOMPARE(slider->value(), 0);
  QCOMPARE(rotor->PickedTipSpeedRatio(), from);
}

void AccessibilityTest::TheAirfoilDialogIsReachedByTab() {
  AnalysisWindows windows;
  QVERIFY(windows.Airfoil);
  // QApplication::focusWidget() reports the focus of the active window, so the dialog has to be
  // active before any focus is set or read.
  windows.Airfoil->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(windows.Airfoil));
  QWidget *first = Child<QWidget>(*windows.Airfoil, "coordinateFileButton");
  first->setFocus(Qt::TabFocusReason);
  QCOMPARE(QApplication::focusWidget(), first);
  // Names a stop in the tab order: the object name, or the caption for a button without one, which
  // is how "Vazgeç" gets into the expected list. With no focus at all it gives "(none)", so the
  // comparison shows where the focus was lost.
  const auto nameOf = [](const QWidget *control) {
    if (!control)
      return QStringLiteral("(none)");
    if (auto *button = qobject_cast<const QAbstractButton *>(control);
        button && control->objectName().isEmpty())
      return button->text();
    return control->objectName();
  };
  // The starting control is entered here because the loop adds a control only after a Tab has
  // moved to it.
  QStringList met{nameOf(first)};
  // The limit stops the loop if the focus never comes back to the start. The full round is 13
  // stops, well under 40.
  for (int i = 0; i < 40; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // Tested before the name is added, so the starting control is not listed a second time when
    // the round closes.
    if (QApplication::focusWidget() == first)
      break;
    met << nameOf(QApplication::focusWidget());
  }
  // Down the section box, then the polars box, then the dialog's buttons;
  // "XFoil ile hesapla", "Kaldır", "İptal" and "Tamam" wait for a section, a
  // chosen polar, a run and a complete airfoil.
  const QStringList expected = {"coordinateFileButton",
                                "nacaDigits",
                                "nacaButton",
                                "reynoldsNumbers",
                                "alphaLowest",
                                "alphaHighest",
                                "alphaStep",
                                "panels",
                                "importButton",
                                "csvReynolds",
                                "polarList",
                                "notes",
                                "Vazgeç"};
  QCOMPARE(met, expected);
  // Shift+Tab goes the same way back.
  QStringList back;
  // The focus is back on the first control here, since the forward round ended there. The first
  // Shift+Tab goes to "Vazgeç", and each later stop is put in front of it, so the list comes out
  // in forward order.
  for (int i = 0; i < 40; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    back.prepend(nameOf(QApplication::focusWidget()));
    // Here the test comes after the name is added, the reverse of the forward loop: this list
    // started empty, so the first control must be entered when the round reaches it.
    if (QApplication::focusWidget() == first)
      break;
  }
  QCOMPARE(back, expected);
}

// Supplies main(), which creates the QApplication that the widgets need and runs the slots. The
// .moc file is included below because the Q_OBJECT class is defined in a source file and not in a
// header.
QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
