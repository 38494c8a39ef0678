/*
 * Gives the controls and menu items of two windows their names and descriptions for screen
 * readers, and makes the main one easier to use from the keyboard. ApplyAccessibility picks the
 * work by the window's object name; the helpers then walk constant tables, look up their entries
 * by object name and pass over names that are not found. Widgets carry their texts themselves,
 * while a menu item's texts are kept as dynamic properties of its action, from which
 * MenuItemFactory and MenuItemAccessible serve them to Qt's accessibility layer. The controls must
 * therefore exist, be named and show their captions before the call.
 */
#include "shell/accessibility.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleInterface>
#include <QAction>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyleOptionFocusRect>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>

#include <initializer_list>

namespace esintar {

namespace {

/// A control or menu item, by object name, with its accessible name (the
/// Turkish caption) and description (the English gloss).
struct AccessibleText {
  // Compared as Latin-1 with the control's objectName, so a renamed control silently loses its
  // texts until the entry is renamed too.
  const char *object;
  // Null leaves the accessible name as it is; for a label Qt then falls back on the text that the
  // label shows. UTF-8, as is the description.
  const char *name;
  const char *description;
};

/// A field named by the labels beside it: the captions of `labels`, joined
/// by blanks, are its accessible name, character by character as shown.
struct LabelledField {
  const char *object;
  // An initializer_list does not own its elements. The arrays behind these lists live as long as
  // the namespace-scope table that is initialized with them; a LabelledField made in a function
  // and kept beyond it would point at dead storage.
  std::initializer_list<const char *> labels;
  const char *description;
};

// The order counts where two controls share a label: ApplyFields makes the first one the label's
// buddy. Label19 thus goes to Edit6 and not to ScrollBar1, and Label21 to Edit7 and not to
// ScrollBar2, if the labels had no buddy before. No control stands both here and in kForm1Texts,
// so neither pass overwrites the other's names.
const LabelledField kForm1Fields[] = {
    {"Edit1", {"Label1"}, "tip speed ratio, TSR"},
    {"Edit2", {"Label3"}, "radius, metres"},
    {"Edit3", {"Label4"}, "design wind speed, m/s"},
    {"Edit4", {"Label5"}, "number of blades"},
    {"Edit5", {"Label6", "Label7"}, "desired angle of attack (AOA), degrees"},
    {"ComboBox1", {"Label8"}, "crossection: the airfoil model"},
    {"Edit6", {"Label19"}, "wind speed, m/s"},
    {"ScrollBar1", {"Label19"}, "wind speed, m/s, from 0 to 50: writes the field above it"},
    {"Edit7", {"Label21"}, "yaw, degrees"},
    {"ScrollBar2", {"Label21"}, "yaw, degrees, from -45 to 45: writes the field above it"},
    {"Edit8", {"Label23"}, "highest rotor speed of the sweep, revolutions per minute (Max. RPM)"},
    {"Edit13",
     {"Label33"},
     "axial velocity factor: the air speed at the rotor over the wind speed"},
    {"StringGrid1", {"Label34"}, "the stations of the blade: radius, blade angle and chord"},
    {"Edit10", {"Label14"}, "wind speed, m/s (not used)"},
    {"Edit11", {"Label16"}, "yaw, degrees (not used)"},
    {"Edit12", {"Label18"}, "rotor speed, revolutions per minute (not used)"},
};

// Entries with a null name are labels, which are read by their own caption and only gain a gloss.
// Dosya1, DisaAktar1 and Analiz1 stand here for the menu widgets and again in kForm1MenuItems for
// the actions that open them; a change of wording belongs in both places.
const AccessibleText kForm1Texts[] = {
    {"Form1", "Esintar", "windmill design program"},
    {"ClientArea", "Esintar", "windmill design program"},
    {"PageControl1", "Sayfalar", "pages"},
    {"TabSheet1", "Kanat Özellikleri", "blade properties"},
    {"TabSheet2", "Devir-Güç eğrileri", "speed-power curves"},
    {"TabSheet3", "Reynolds/Stall", "Reynolds number and stall (not shown)"},
    {"TabSheet4", "TabSheet4", "built-in airfoil data (not shown)"},
    {"TabSheet5", "sayılar", "numbers: the table of the stations"},
    {"Label1", nullptr, "tip speed ratio"},
    {"Label2", nullptr, "gloss of \"Uç Hız Oranı\""},
    {"Label3", nullptr, "radius, metres"},
    {"Label9", nullptr, "gloss of \"Yarıçap\""},
    {"Label4", nullptr, "design wind speed, m/s"},
    {"Label10", nullptr, "gloss of \"Tasarım Rügar hızı\""},
    {"Label5", nullptr, "number of blades"},
    {"Label11", nullptr, "gloss of \"Kanat sayısı\""},
    {"Label6", nullptr, "desired angle of attack"},
    {"Label7", nullptr, "degrees"},
    {"Label12", nullptr, "angle of attack"},
    {"Label8", nullptr, "airfoil section"},
    {"Label13", nullptr, "gloss of \"Kanat şekli\""},
    {"Button1", "Hesapla ve Göster", "calculate and show the design"},
    {"CheckBox5", "açıları hesapla", "compute the blade angles"},
    {"CheckBox6", "genişlikleri hesapla", "compute the chords"},
    {"Image1", "Kanat kesiti", "airfoil section"},
    {"Image2", "Kanadın önden görünüşü ve burulma açısı",
     "blade planform and blade angle; the pointer shows a station's chord and blade angle"},
    {"Image3", "CL ve CD eğrileri",
     "lift and drag coefficients over the angle of attack; the pointer shows their values"},
    {"Label19", nullptr, "wind speed, m/s"},
    {"Label20", nullptr, "gloss of \"Rüzgar hızı\""},
    {"Label21", nullptr, "yaw, degrees"},
    {"Label22", nullptr, "gloss of \"Eğilme açısı\""},
    {"CheckBox1", "takip et", "follow: the scroll bars run the sweep"},
    {"CheckBox3", "sil ve tekrar ciz", "clear and redraw the chart at each sweep"},
    {"Button2", "Hesapla!", "calculate the power and torque curves"},
    {"Label23", nullptr, "highest rotor speed, revolutions per minute"},
    {"Label24", nullptr, "gloss of \"Max. Devir /dakika\""},
    {"Label25", nullptr, "air density = 1.225 kg/m³"},
    {"Image4", "Güç ve tork grafiği",
     "power and torque over rotor speed; click, or choose a speed with the arrow keys and press "
     "Enter, to analyse that speed; the pointer shows the values"},
    {"CheckBox2", "Grafiği maksimum değeri =", "full scale of the chart: the watts in the field"},
    {"Edit9", "Grafiği maksimum değeri (Watt)", "full scale of the chart, watts"},
    {"Label26", nullptr, "watts"},
    {"Label35", nullptr, "design rotor speed, revolutions per minute"},
    {"Label36", nullptr, "design rotor speed, revolutions per minute"},
    {"Image5", "Kanat boyunca saldırı açısı veya Reynolds sayısı",
     "angle of attack or Reynolds number along the blade at the speed clicked; the pointer shows "
     "the values"},
    {"RadioGroup1", "Göster", "show: the chart along the blade that the next click draws"},
    {"RadioGroup1Item0", "Saldırı açısı (AOA)", "angle of attack"},
    {"RadioGroup1Item1", "Reynolds sayısı (Re #)", "Reynolds number"},
    {"Label33", nullptr, "axial velocity factor"},
    {"ScrollBar3", "kaydırma çubuğu", "scroll bar; changes nothing"},
    {"Label14", nullptr, "wind speed, m/s"},
    {"Label15", nullptr, "gloss of \"Rüzgar hızı\""},
    {"Label16", nullptr, "yaw, degrees"},
    {"Label17", nullptr, "gloss of \"Eğilme\""},
    {"Label18", nullptr, "rotor speed, revolutions per minute"},
    {"Label27", nullptr, "gloss of \"Devir /dakika\""},
    {"UpDown1", "yukarı-aşağı düğmeleri", "up-down buttons (not used)"},
    {"UpDown2", "yukarı-aşağı düğmeleri", "up-down buttons (not used)"},
    {"UpDown3", "yukarı-aşağı düğmeleri", "up-down buttons (not used)"},
    {"Button3", "Hesapla", "calculate (not used)"},
    {"CheckBox4", "takip et", "follow (not used)"},
    {"Image6", "Reynolds/Stall grafiği", "not used"},
    {"Image7", "Reynolds/Stall grafiği", "not used"},
    {"Label28", nullptr, "section"},
    {"Label29", nullptr, "angle of attack, lift and drag coefficients"},
    {"Label30", nullptr, "the E387 airfoil"},
    {"Label31", nullptr, "the FX63-137 airfoil"},
    {"Label32", nullptr, "the SD 2030 airfoil"},
    {"Label34", nullptr, "blade properties"},
    {"Button4", "tablodan kullan", "use the table's chords and blade angles in the design"},
    {"Dosya1", "Dosya", "file"},
    {"DisaAktar1", "Dışa aktar", "export"},
    {"Analiz1", "Analiz", "analysis"},
};

/// The menu items, by the object names of their actions or menus.
const AccessibleText kForm1MenuItems[] = {
    {"Dosya1", "Dosya", "file"},
    {"asarmoku1", "Tasarım oku", "read a design"},
    {"asarmkaydet1", "Tasarım kaydet", "save a design"},
    {"DisaAktar1", "Dışa aktar", "export"},
    {"KanatTablosuCsv1", "Kanat tablosu (CSV)…", "the blade table as a CSV file for a spreadsheet"},
    {"GucEgrisiCsv1", "Güç eğrisi (CSV)…", "the last power curve as a CSV file"},
    {"GrafiklerPng1", "Grafikler (PNG)…", "the five charts as PNG files in a folder"},
    {"KaliplariYazdir1", "Kalıpları yazdır (PDF)…", "full-size blade templates to print, as PDF"},
    {"KanatProfili1", "Kanat profili…",
     "your own airfoil: its section, and its polars from XFoil or files"},
    {"k1", "Çıkış", "exit"},
    {"Analiz1", "Analiz", "analysis"},
    {"RotorAnalizi1", "Rotor analizi (BEM)…",
     "rotor analysis by blade-element momentum theory, in a window of its own"},
    {"Yardm1", "Esintar Hakkında", "about Esintar"},
    {"EsintarHakknda1", "boş menü öğesi", "empty menu item; does nothing"},
};

// Form2 uses object names such as Label1 and Button1 that Form1 uses as well. The tables do not
// clash, because a lookup searches only below the window that is passed in.
const AccessibleText kForm2Texts[] = {
    {"Form2", "Esintar hakkında", "about Esintar"},
    {"Label1", nullptr, "Esintar"},
    {"Label2", nullptr, "windmill design program"},
    {"Label3", nullptr, "the year"},
    {"Label4", nullptr, "This program is for educational use only."},
    {"Button1", "tamamdır!", "all right: closes this window"},
};

/// The tab order of each sheet, down the left column and then the right
/// one, as the controls stand; the sheets follow one another.
const std::initializer_list<const char *> kForm1TabOrder = {
    "Edit1",
    "Edit2",
    "Edit3",
    "Edit4",
    "Edit5",
    "ComboBox1",
    "Button1",
    "CheckBox5",
    "CheckBox6",
    "Edit6",
    "ScrollBar1",
    "Edit7",
    "ScrollBar2",
    "CheckBox1",
    "CheckBox3",
    "Button2",
    "Edit8",
    "RadioGroup1Item0",
    "RadioGroup1Item1",
    "Edit13",
    "ScrollBar3",
    "Image4",
    "CheckBox2",
    "Edit9",
    "Edit10",
    "UpDown1",
    "Edit11",
    "UpDown2",
    "CheckBox4",
    "Button3",
    "Edit12",
    "UpDown3",
    "Button4",
    "StringGrid1",
};

// The bars that ApplyKeyboard gives a focus frame, tab focus and the arrow key filter. The table's
// own scroll bars are left out, as the arrow keys already move within the table.
const char *const kForm1ScrollBars[] = {"ScrollBar1", "ScrollBar2", "ScrollBar3"};

/// Keys of the dynamic properties by which a menu item's action carries its
/// accessible texts to the menu item interface below.
constexpr const char *kNameProperty = "esintarAccessibleName";
// ApplyMenuItems writes both properties and MenuItemAccessible::text reads them. The name property
// also marks an action as one of ours: MenuItemFactory declines an action without it.
constexpr const char *kDescriptionProperty = "esintarAccessibleDescription";

/// A menu item whose accessible name and description come from its action's
/// properties, for an item whose caption is empty or that should say more
/// than its caption. Otherwise it behaves as Qt's own menu items do.
class MenuItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
  // The owner is the menu bar or menu that shows the action. Position, visibility and focus are
  // asked from it, since an action has no geometry of its own.
  MenuItemAccessible(QAction *action, QWidget *owner) : m_action(action), m_owner(owner) {}

  // Both pointers are guarded and turn null when their object is deleted. An interface can outlive
  // the item it speaks for, and this is how Qt learns that it has gone stale.
  bool isValid() const override { return m_action && m_owner; }
  QObject *object() const override { return m_action; }
  QWindow *window() const override { return m_owner ? m_owner->window()->windowHandle() : nullptr; }
  QAccessibleInterface *parent() const override {
    // Leads upwards to the interface of the bar or menu, so a screen reader can walk from the item
    // back to its container.
    return QAccessible::queryAccessibleInterface(m_owner);
  }
  // An item has one child, the menu it opens, or none. child, indexOfChild and childAt keep to the
  // same rule, so index 0 is the one valid index.
  int childCount() const override { return m_action->menu() ? 1 : 0; }
  QAccessibleInterface *child(int index) const override {
    return index == 0 && m_action->menu() ? QAccessible::queryAccessibleInterface(m_action->menu())
                                          : nullptr;
  }
  int indexOfChild(const QAccessibleInterface *child) const override {
    // Interfaces are compared by the object behind them, not by address; -1 is Qt's answer for
    // something that is not a child.
    return child && m_action->menu() && child->object() == m_action->menu() ? 0 : -1;
  }
  QAccessibleInterface *childAt(int x, int y) const override {
    // Without a submenu child(0) is null, and so is the answer. Otherwise the point, in screen
    // coordinates as rect() gives them, must lie within the submenu.
    QAccessibleInterface *menu = child(0);
    return menu && menu->rect().contains(x, y) ? menu : nullptr;
  }
  // Read from the action at every request, so texts set again by ApplyMenuItems show at once.
  // Other kinds of text, such as a value or a shortcut, come back empty.
  QString text(QAccessible::Text t) const override {
    switch (t) {
    case QAccessible::Name:
      return m_action->property(kNameProperty).toString();
    case QAccessible::Description:
      return m_action->property(kDescriptionProperty).toString();
    default:
      return {};
    }
  }
  // A client cannot rename the item; its texts change through the action's properties.
  void setText(QAccessible::Text, const QString &) override {}
  QRect rect() const override {
    QRect place;
    // Bars and menus each have their own actionGeometry with no common base for it, hence the two
    // casts. MenuItemFactory passes no other kind of owner; for one, the rectangle would stay
    // empty.
    if (auto *bar = qobject_cast<QMenuBar *>(m_owner))
      place = bar->actionGeometry(m_action);
    else if (auto *menu = qobject_cast<QMenu *>(m_owner))
      place = menu->actionGeometry(m_action);
    // actionGeometry counts from the owner's top left corner, while accessibility wants screen
    // coordinates. An item at (40, 0) in a bar whose corner is at (100, 200) on the screen is
    // reported at (140, 200).
    return place.translated(m_owner->mapToGlobal(QPoint(0, 0)));
  }
  QAccessible::Role role() const override {
    return m_action->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
  }
  QAccessible::State state() const override {
    QAccessible::State s;
    // An item counts as invisible when either it or its owner is hidden, so the entries of a
    // closed menu are not taken for something on the screen.
    if (!m_owner->isVisible() || !m_action->isVisible())
      s.invisible = true;
    // The keyboard focus stays with the bar or menu as a widget. Its active action is what the
    // user perceives as focused, so that is reported for the item.
    if (auto *bar = qobject_cast<QMenuBar *>(m_owner); bar && bar->activeAction() == m_action)
      s.focused = true;
    if (auto *menu = qobject_cast<QMenu *>(m_owner); menu && menu->activeAction() == m_action)
      s.focused = true;
    if (!m_action->isEnabled())
      s.disabled = true;
    // Set for disabled items too; the disabled flag alone tells that an item cannot be used.
    s.focusable = true;
    return s;
  }
  void *interface_cast(QAccessible::InterfaceType type) override {
    // The cast matters: the action interface is the second base class and lies at another address
    // than the object's start. A bare this, turned into void *, would be read as the wrong type.
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this)
                                                : nullptr;
  }

  QStringList actionNames() const override {
    // An item that opens a menu offers to show it, any other item offers to be pressed; doAction
    // compares against these same two names.
    return {m_action->menu() ? showMenuAction() : pressAction()};
  }
  void doAction(const QString &name) override {
    // A client may ask for an action at any time, also when the item is greyed out; then nothing
    // happens, as with a mouse click.
    if (!m_action->isEnabled())
      return;
    if (name == pressAction())
      m_action->trigger();
    else if (name == showMenuAction())
      if (auto *bar = qobject_cast<QMenuBar *>(m_owner))
        bar->setActiveAction(m_action);
  }
  // No key is announced through this interface, whatever the action's name.
  QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
  // QPointer rather than a plain pointer, because neither object belongs to this interface and
  // either may be deleted first.
  QPointer<QAction> m_action;
  QPointer<QWidget> m_owner;
};

// Qt calls this with an object and a class name for which it wants an interface, for the objects
// of the whole program. Null means "not mine" and lets Qt go on to other factories and its own
// interfaces. A returned interface passes into Qt's keeping.
QAccessibleInterface *MenuItemFactory(const QString &className, QObject *object) {
  auto *action = qobject_cast<QAction *>(object);
  if (className != QLatin1String("QAction") || !action ||
      !action->property(kNameProperty).isValid())
    return nullptr;
  // An action may be shown in several places, tool buttons among them. The first bar or menu found
  // becomes the owner; an action that is in neither gets no interface from here.
  for (QObject *associated : action->associatedObjects())
    if (auto *owner = qobject_cast<QWidget *>(associated);
        owner && (qobject_cast<QMenuBar *>(owner) || qobject_cast<QMenu *>(owner)))
      return new MenuItemAccessible(action, owner);
  return nullptr;
}

/// Shows which scroll bar has the keyboard focus: the style draws none.
class FocusedScrollBarStyle : public QProxyStyle {
public:
  void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                          QPainter *painter, const QWidget *widget) const override {
    // The bar is drawn first and the frame after it, or the bar would cover the frame.
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    // drawComplexControl serves spin boxes, combo boxes and other controls as well; they pass
    // through unchanged, and so does a bar without the focus.
    if (control != CC_ScrollBar || !widget || !(option->state & State_HasFocus))
      return;
    QStyleOptionFocusRect focus;
    // initFrom also sets the rectangle and the palette, so the fields below must be assigned after
    // it, not before.
    focus.initFrom(widget);
    // One pixel in from each edge, so that the frame lies within the area being painted.
    focus.rect = option->rect.adjusted(1, 1, -1, -1);
    focus.backgroundColor = option->palette.color(QPalette::Window);
    QProxyStyle::drawPrimitive(PE_FrameFocusRect, &focus, painter, widget);
  }
};

/// Qt's scroll bars take the left and right arrow keys the way round that a
/// vertical bar takes up and down, so on a horizontal bar the thumb went
/// against the arrow; here it goes with it.
class ArrowKeysAlongTheBar : public QObject {
public:
  using QObject::QObject;

protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    auto *bar = qobject_cast<QScrollBar *>(watched);
    // Vertical bars and other events go on to the bar's own handling untouched.
    if (!bar || event->type() != QEvent::KeyPress || bar->orientation() != Qt::Horizontal)
      return false;
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key != Qt::Key_Left && key != Qt::Key_Right)
      return false;
    // The two conditions flip each other. Left to right, Left gives true != false, a step towards
    // the minimum, and Right gives false != false, a step up. In a right-to-left layout the
    // minimum is at the right, so Left gives true != true and steps up.
    const bool towardsTheMinimum = (key == Qt::Key_Left) != bar->isRightToLeft();
    bar->triggerAction(towardsTheMinimum ? QAbstractSlider::SliderSingleStepSub
                                         : QAbstractSlider::SliderSingleStepAdd);
    // True stops the key here. If it went on, the bar would handle it as well and step a second
    // time, the other way.
    return true;
  }
};

// The captions hold Turkish letters in UTF-8, which fromLatin1 would turn into wrong characters.
QString Text(const char *text) { return QString::fromUtf8(text); }

// Takes a range so that one function serves the tables of both windows. An unknown object name is
// skipped without a message.
void ApplyTexts(QWidget *window, const AccessibleText *begin, const AccessibleText *end) {
  for (const AccessibleText *entry = begin; entry != end; ++entry) {
    const QString object = QString::fromLatin1(entry->object);
    // findChild searches the descendants but not the window itself, so the entry for "Form1" or
    // "Form2" needs the comparison first.
    QWidget *control =
        window->objectName() == object ? window : window->findChild<QWidget *>(object);
    if (!control)
      continue;
    if (entry->name)
      control->setAccessibleName(Text(entry->name));
    control->setAccessibleDescription(Text(entry->description));
  }
}

// The name is put together from what the labels show at this moment. A caption changed later is
// not followed, so the labels must have their final text before this runs. A label that is missing
// drops out of the name; the rest is still joined.
void ApplyFields(QWidget *window) {
  for (const LabelledField &field : kForm1Fields) {
    QWidget *control = window->findChild<QWidget *>(QString::fromLatin1(field.object));
    if (!control)
      continue;
    QStringList captions;
    for (const char *labelName : field.labels)
      if (auto *label = window->findChild<QLabel *>(QString::fromLatin1(labelName))) {
        // Blanks at the ends of a caption would otherwise add to the single blank that joins the
        // parts: " a " and "b" give "a b".
        captions << label->text().trimmed();
        // A screen reader names the field by its label too.
        if (!label->buddy())
          label->setBuddy(control);
      }
    control->setAccessibleName(captions.join(QLatin1Char(' ')));
    control->setAccessibleDescription(Text(field.description));
  }
}

void ApplyMenuItems(QWidget *window) {
  // The factory belongs to the whole program, not to a window, so the static initializer installs
  // it the first time through and later calls leave it alone.
  static const bool factoryInstalled = [] {
    QAccessible::installFactory(MenuItemFactory);
    return true;
  }();
  (void)factoryInstalled;
  for (const AccessibleText &entry : kForm1MenuItems) {
    const QString name = QString::fromLatin1(entry.object);
    QAction *action = window->findChild<QAction *>(name);
    // For a menu the item in question is the action that opens it. It is reached through the menu,
    // and it replaces an action found directly under the same name.
    if (auto *menu = window->findChild<QMenu *>(name))
      action = menu->menuAction();
    if (!action)
      continue;
    action->setProperty(kNameProperty, Text(entry.name));
    action->setProperty(kDescriptionProperty, Text(entry.description));
  }
  // A window of another kind has no menu bar to name. On a main window without one, menuBar()
  // would create an empty bar.
  if (auto *mainWindow = qobject_cast<QMainWindow *>(window)) {
    mainWindow->menuBar()->setAccessibleName(QStringLiteral("Menü çubuğu"));
    mainWindow->menuBar()->setAccessibleDescription(
        QStringLiteral("menu bar: the Alt key brings the keyboard here"));
  }
}

/// The parts that Qt builds inside the controls: the tab row and the pages
/// under it, the list of the models, the table's heading row and scroll bars.
void ApplyInnerParts(QWidget *window) {
  if (auto *pages = window->findChild<QTabWidget *>(QStringLiteral("PageControl1"))) {
    if (QTabBar *tabs = pages->findChild<QTabBar *>()) {
      tabs->setAccessibleName(QStringLiteral("Sekmeler"));
      tabs->setAccessibleDescription(QStringLiteral("tabs: the arrow keys choose the page"));
      // The buttons that scroll a tab row too long for its width.
      for (QToolButton *button : tabs->findChildren<QToolButton *>()) {
        // Qt gives the left button this object name; whichever other button is found is described
        // as the one to the right.
        const bool left = button->objectName() == QLatin1String("ScrollLeftButton");
        button->setAccessibleName(left ? QStringLiteral("Sola kaydır")
                                       : QStringLiteral("Sağa kaydır"));
        button->setAccessibleDescription(left ? QStringLiteral("scrolls the tabs to the left")
                                              : QStringLiteral("scrolls the tabs to the right"));
      }
    }
    if (auto *stack = pages->findChild<QStackedWidget *>()) {
      stack->setAccessibleName(QStringLiteral("Sayfa"));
      stack->setAccessibleDescription(QStringLiteral("the page shown"));
    }
  }
  if (auto *models = window->findChild<QComboBox *>(QStringLiteral("ComboBox1"))) {
    // The list that drops down is a view of its own, without an object name of this program, so it
    // is reached through the combo box and not through the tables above.
    models->view()->setAccessibleName(QStringLiteral("Kanat modelleri"));
    models->view()->setAccessibleDescription(QStringLiteral("the airfoil models"));
  }
  if (auto *grid = window->findChild<QAbstractItemView *>(QStringLiteral("StringGrid1"))) {
    // Tab and Shift+Tab leave the table; the arrow keys move within it.
    grid->setTabKeyNavigation(false);
    // Tables placed directly inside the grid serve as its heading. Direct children are enough and
    // keep a table nested deeper from being named a heading.
    for (QTableView *heading : grid->findChildren<QTableView *>(Qt::FindDirectChildrenOnly)) {
      heading->setAccessibleName(QStringLiteral("Kanat özellikleri başlık satırı"));
      heading->setAccessibleDescription(QStringLiteral("the table's heading row"));
    }
    // This search goes through all depths, so the bars of the heading tables are named along with
    // the grid's own.
    for (QScrollBar *bar : grid->findChildren<QScrollBar *>()) {
      const bool vertical = bar->orientation() == Qt::Vertical;
      bar->setAccessibleName(vertical ? QStringLiteral("dikey kaydırma çubuğu")
                                      : QStringLiteral("yatay kaydırma çubuğu"));
      bar->setAccessibleDescription(vertical ? QStringLiteral("scrolls the table up and down")
                                             : QStringLiteral("scrolls the table sideways"));
    }
  }
}

void ApplyKeyboard(QWidget *window) {
  auto *style = new FocusedScrollBarStyle;
  // setStyle does not take ownership. One style serves all the bars, and the window as parent
  // deletes it; the event filter is owned by the window in the same way.
  style->setParent(window);
  auto *arrows = new ArrowKeysAlongTheBar(window);
  for (const char *name : kForm1ScrollBars)
    if (auto *bar = window->findChild<QScrollBar *>(QString::fromLatin1(name))) {
      // The tab key reaches the bar and the arrow keys move it; a click
      // leaves the focus where it was.
      bar->setFocusPolicy(Qt::TabFocus);
      bar->setStyle(style);
      bar->installEventFilter(arrows);
    }

  // After the focus rules: the tab order leaves out what takes no focus.
  QWidget *previous = nullptr;
  // The chain begins at the row of tabs, so that Tab goes from there into the page. Without the
  // tab widget it begins at the first control found.
  if (auto *pages = window->findChild<QTabWidget *>(QStringLiteral("PageControl1")))
    previous = pages->findChild<QTabBar *>();
  for (const char *name : kForm1TabOrder) {
    QWidget *control = window->findChild<QWidget *>(QString::fromLatin1(name));
    if (!control)
      continue;
    // setTabOrder links two neighbours, so the chain must be built in sequence. A name that is not
    // found leaves previous as it was and the chain closes over the gap: without CheckBox4,
    // Button3 follows UpDown2.
    if (previous)
      QWidget::setTabOrder(previous, control);
    previous = control;
  }
}

} // namespace

// Call it once the window is fully built. Windows with other object names are left as they are.
// Form2 gets texts only: its table has no fields named by labels, no menus and no tab order.
void ApplyAccessibility(QWidget *window) {
  const QString name = window->objectName();
  if (name == QLatin1String("Form1")) {
    ApplyTexts(window, std::begin(kForm1Texts), std::end(kForm1Texts));
    ApplyFields(window);
    ApplyMenuItems(window);
    ApplyInnerParts(window);
    ApplyKeyboard(window);
  } else if (name == QLatin1String("Form2")) {
    ApplyTexts(window, std::begin(kForm2Texts), std::end(kForm2Texts));
  }
}

} // namespace esintar
