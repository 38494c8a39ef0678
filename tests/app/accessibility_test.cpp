// What a screen reader finds in the windows: every control and menu item
// named, with a description; the fields named by the captions beside them;
// and what the keyboard reaches: the tab order down each sheet, the scroll
// bars, the table, the menu bar by the Alt key, the power chart's cursor.

#include "shell/form1.h"
#include "shell/form2.h"
#include "shell/image_control.h"
#include "support/error_boxes.h"
#include "support/surfaces.h"
#include "support/window.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleInterface>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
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
  for (QAccessibleInterface *at = node; at; at = at->parent()) {
    const QObject *object = at->object();
    parts.prepend(object && !object->objectName().isEmpty()
                      ? object->objectName()
                      : (object ? QString::fromLatin1(object->metaObject()->className())
                                : QStringLiteral("?")));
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
  if (!root || !seen.insert(root).second)
    return;
  const QAccessible::Role role = root->role();
  if (role == QAccessible::Cell || role == QAccessible::ColumnHeader ||
      role == QAccessible::RowHeader)
    return;
  if (!root->object() && root->parent() && root->parent()->role() == QAccessible::Table)
    return;
  found << root;
  for (int i = 0; i < root->childCount(); ++i)
    Walk(root->child(i), found, seen);
}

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
  return object->isWidgetType() || qobject_cast<const QAction *>(object);
}

/// The accessible object of a menu bar item.
QAccessibleInterface *MenuBarItem(QMenuBar *bar, QAction *action) {
  QAccessibleInterface *barNode = QAccessible::queryAccessibleInterface(bar);
  for (int i = 0; i < barNode->childCount(); ++i)
    if (barNode->child(i)->object() == action)
      return barNode->child(i);
  return nullptr;
}

} // namespace

class AccessibilityTest : public QObject {
  Q_OBJECT

private slots:
  void init() { SetRegionalSettingsSource({}); }

  void NoUnnamedControl();
  void WhatAReaderSays_data();
  void WhatAReaderSays();
  void TheEmptyMenuItemIsReadAndPressed();
  void CaptionsKeepNoMnemonics();
};

void AccessibilityTest::NoUnnamedControl() {
  const auto form = ShownWindow();
  TForm2 about;
  about.show();
  QVERIFY(QTest::qWaitForWindowExposed(&about));
  for (QWidget *window : {static_cast<QWidget *>(form.get()), static_cast<QWidget *>(&about)}) {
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
    for (QAction *item : window->findChildren<QAction *>())
      if (!item->objectName().isEmpty())
        QVERIFY2(met.count(item), qPrintable(item->objectName()));
  }
}

void AccessibilityTest::WhatAReaderSays_data() {
  QTest::addColumn<QString>("object");
  QTest::addColumn<int>("role");
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("description");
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
  for (const auto &row : rows)
    QTest::newRow(row.object) << QString::fromLatin1(row.object) << int(row.role)
                              << QString::fromUtf8(row.name) << QString::fromUtf8(row.description);
}

void AccessibilityTest::WhatAReaderSays() {
  QFETCH(QString, object);
  QFETCH(int, role);
  QFETCH(QString, name);
  QFETCH(QString, description);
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
    const auto labels = node->relations(QAccessible::Label);
    QVERIFY(!labels.isEmpty());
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
    QCOMPARE(node->rect(), bar->actionGeometry(item.action).translated(bar->mapToGlobal(QPoint())));
    QCOMPARE(node->parent()->object(), bar);
    QVERIFY(!node->state().invisible);
  }
  // The caption stays empty; pressing the item through the reader triggers it.
  QVERIFY(Child<QAction>(*form, "EsintarHakknda1")->text().isEmpty());
  QSignalSpy triggered(Child<QAction>(*form, "EsintarHakknda1"), &QAction::triggered);
  QAccessibleInterface *empty = MenuBarItem(bar, Child<QAction>(*form, "EsintarHakknda1"));
  QCOMPARE(empty->actionInterface()->actionNames(),
           QStringList{QAccessibleActionInterface::pressAction()});
  empty->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  QCOMPARE(triggered.size(), 1);
  // The file menu's item leads to the menu and its items.
  QAccessibleInterface *file = MenuBarItem(bar, Child<QMenu>(*form, "Dosya1")->menuAction());
  QCOMPARE(file->childCount(), 1);
  QCOMPARE(file->child(0)->object(), Child<QMenu>(*form, "Dosya1"));
  QCOMPARE(file->child(0)->child(5)->text(QAccessible::Name), QStringLiteral("Çıkış"));
  QCOMPARE(file->child(0)->child(5)->text(QAccessible::Description), QStringLiteral("exit"));
  QCOMPARE(file->child(0)->child(2)->text(QAccessible::Name), QStringLiteral("Dışa aktar"));
  QCOMPARE(file->child(0)->child(2)->text(QAccessible::Description), QStringLiteral("export"));
}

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
  for (int i = 0; i < Child<QTabWidget>(*form, "PageControl1")->count(); ++i)
    captions << Child<QTabWidget>(*form, "PageControl1")->tabText(i);
  for (const QString &caption : captions)
    QVERIFY2(!caption.contains(QLatin1Char('&')), qPrintable(caption));
  QVERIFY(captions.size() > 60);
}

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
