#include "shell/common/accessibility.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleInterface>
#include <QAccessibleWidget>
#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGraphicsObject>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QProxyStyle>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyleOptionFocusRect>
#include <QTabWidget>
#include <QTableView>
#include <QTextDocument>
#include <QToolButton>

#include <initializer_list>
#include <iterator>

namespace esintar {

namespace {

/// Keys of the dynamic properties by which a menu item's action carries its
/// accessible texts to the menu item interface below.
constexpr const char *kNameProperty = "esintarAccessibleName";
constexpr const char *kDescriptionProperty = "esintarAccessibleDescription";

/// A menu item whose accessible name and description come from its action's
/// properties, for an item whose caption is empty or that should say more
/// than its caption. Otherwise it behaves as Qt's own menu items do.
class MenuItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
  MenuItemAccessible(QAction *action, QWidget *owner) : m_action(action), m_owner(owner) {}

  bool isValid() const override { return m_action && m_owner; }
  QObject *object() const override { return m_action; }
  QWindow *window() const override { return m_owner ? m_owner->window()->windowHandle() : nullptr; }
  QAccessibleInterface *parent() const override {
    return QAccessible::queryAccessibleInterface(m_owner);
  }
  int childCount() const override { return m_action->menu() ? 1 : 0; }
  QAccessibleInterface *child(int index) const override {
    return index == 0 && m_action->menu() ? QAccessible::queryAccessibleInterface(m_action->menu())
                                          : nullptr;
  }
  int indexOfChild(const QAccessibleInterface *child) const override {
    return child && m_action->menu() && child->object() == m_action->menu() ? 0 : -1;
  }
  QAccessibleInterface *childAt(int x, int y) const override {
    QAccessibleInterface *menu = child(0);
    return menu && menu->rect().contains(x, y) ? menu : nullptr;
  }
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
  void setText(QAccessible::Text, const QString &) override {}
  QRect rect() const override {
    QRect place;
    if (auto *bar = qobject_cast<QMenuBar *>(m_owner))
      place = bar->actionGeometry(m_action);
    else if (auto *menu = qobject_cast<QMenu *>(m_owner))
      place = menu->actionGeometry(m_action);
    return place.translated(m_owner->mapToGlobal(QPoint(0, 0)));
  }
  QAccessible::Role role() const override {
    return m_action->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
  }
  QAccessible::State state() const override {
    QAccessible::State s;
    if (!m_owner->isVisible() || !m_action->isVisible())
      s.invisible = true;
    if (auto *bar = qobject_cast<QMenuBar *>(m_owner); bar && bar->activeAction() == m_action)
      s.focused = true;
    if (auto *menu = qobject_cast<QMenu *>(m_owner); menu && menu->activeAction() == m_action)
      s.focused = true;
    if (!m_action->isEnabled())
      s.disabled = true;
    s.focusable = true;
    return s;
  }
  void *interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this)
                                                : nullptr;
  }

  QStringList actionNames() const override {
    return {m_action->menu() ? showMenuAction() : pressAction()};
  }
  void doAction(const QString &name) override {
    if (!m_action->isEnabled())
      return;
    if (name == pressAction())
      m_action->trigger();
    else if (name == showMenuAction())
      if (auto *bar = qobject_cast<QMenuBar *>(m_owner))
        bar->setActiveAction(m_action);
  }
  QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
  QPointer<QAction> m_action;
  QPointer<QWidget> m_owner;
};

QAccessibleInterface *MenuItemFactory(const QString &className, QObject *object) {
  auto *action = qobject_cast<QAction *>(object);
  if (className != QLatin1String("QAction") || !action ||
      !action->property(kNameProperty).isValid())
    return nullptr;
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
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    if (control != CC_ScrollBar || !widget || !(option->state & State_HasFocus))
      return;
    QStyleOptionFocusRect focus;
    focus.initFrom(widget);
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
    if (!bar || event->type() != QEvent::KeyPress || bar->orientation() != Qt::Horizontal)
      return false;
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key != Qt::Key_Left && key != Qt::Key_Right)
      return false;
    const bool towardsTheMinimum = (key == Qt::Key_Left) != bar->isRightToLeft();
    bar->triggerAction(towardsTheMinimum ? QAbstractSlider::SliderSingleStepSub
                                         : QAbstractSlider::SliderSingleStepAdd);
    return true;
  }
};

QString Text(const char *text) { return QString::fromUtf8(text); }

} // namespace

void NameControls(QWidget *window, std::span<const AccessibleText> texts) {
  for (const AccessibleText &entry : texts) {
    const QString object = QString::fromLatin1(entry.object);
    QWidget *control =
        window->objectName() == object ? window : window->findChild<QWidget *>(object);
    if (!control)
      continue;
    if (entry.name)
      control->setAccessibleName(Text(entry.name));
    control->setAccessibleDescription(Text(entry.description));
  }
}

void NameLabelledFields(QWidget *window, std::span<const LabelledField> fields) {
  for (const LabelledField &field : fields) {
    QWidget *control = window->findChild<QWidget *>(QString::fromLatin1(field.object));
    if (!control)
      continue;
    QStringList captions;
    for (const char *labelName : field.labels)
      if (auto *label = window->findChild<QLabel *>(QString::fromLatin1(labelName))) {
        captions << label->text().trimmed();
        // A screen reader names the field by its label too.
        if (!label->buddy())
          label->setBuddy(control);
      }
    control->setAccessibleName(captions.join(QLatin1Char(' ')));
    control->setAccessibleDescription(Text(field.description));
  }
}

void NameMenuItems(QMainWindow *window, std::span<const AccessibleText> items) {
  static const bool factoryInstalled = [] {
    QAccessible::installFactory(MenuItemFactory);
    return true;
  }();
  (void)factoryInstalled;
  for (const AccessibleText &entry : items) {
    const QString name = QString::fromLatin1(entry.object);
    QAction *action = window->findChild<QAction *>(name);
    if (auto *menu = window->findChild<QMenu *>(name))
      action = menu->menuAction();
    if (!action)
      continue;
    action->setProperty(kNameProperty, Text(entry.name));
    action->setProperty(kDescriptionProperty, Text(entry.description));
  }
  window->menuBar()->setAccessibleName(QStringLiteral("Menü çubuğu"));
  window->menuBar()->setAccessibleDescription(
      QStringLiteral("menu bar: the Alt key brings the keyboard here"));
}

void NameTabRow(QTabWidget *pages) {
  if (QTabBar *tabs = pages->findChild<QTabBar *>()) {
    tabs->setAccessibleName(QStringLiteral("Sekmeler"));
    tabs->setAccessibleDescription(QStringLiteral("tabs: the arrow keys choose the page"));
    for (QToolButton *button : tabs->findChildren<QToolButton *>()) {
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

void SetKeyboardOrder(QWidget *window, QWidget *first, std::span<const char *const> scrollBars,
                      std::span<const char *const> tabOrder) {
  auto *style = new FocusedScrollBarStyle;
  style->setParent(window);
  auto *arrows = new ArrowKeysAlongTheBar(window);
  for (const char *name : scrollBars)
    if (auto *bar = window->findChild<QScrollBar *>(QString::fromLatin1(name))) {
      // The tab key reaches the bar and the arrow keys move it; a click
      // leaves the focus where it was.
      bar->setFocusPolicy(Qt::TabFocus);
      bar->setStyle(style);
      bar->installEventFilter(arrows);
    }

  // After the focus rules: the tab order leaves out what takes no focus.
  QWidget *previous = first;
  for (const char *name : tabOrder) {
    QWidget *control = window->findChild<QWidget *>(QString::fromLatin1(name));
    if (!control)
      continue;
    if (previous)
      QWidget::setTabOrder(previous, control);
    previous = control;
  }
}

namespace {

/// Key of the dynamic property that holds the name a label is read by while
/// its text is empty.
constexpr const char *kEmptyLabelProperty = "esintarAccessibleNameWhenEmpty";

/// A label whose text changes as the window works: a reader reads the text
/// shown, and while there is none, the label's caption.
class ChangingLabelAccessible : public QAccessibleWidget {
public:
  explicit ChangingLabelAccessible(QLabel *label)
      : QAccessibleWidget(label, QAccessible::StaticText) {}

  QString text(QAccessible::Text t) const override {
    if (t != QAccessible::Name)
      return QAccessibleWidget::text(t);
    const auto *label = static_cast<const QLabel *>(widget());
    const QString shown = label->text().trimmed();
    return shown.isEmpty() ? label->property(kEmptyLabelProperty).toString() : shown;
  }
};

QAccessibleInterface *ChangingLabelFactory(const QString &className, QObject *object) {
  auto *label = qobject_cast<QLabel *>(object);
  if (className != QLatin1String("QLabel") || !label ||
      !label->property(kEmptyLabelProperty).isValid())
    return nullptr;
  return new ChangingLabelAccessible(label);
}

/// The English gloss of a caption: the words in its last parentheses, or
/// the caption itself where it has none.
QString GlossOf(const QString &caption) {
  QString text = caption.trimmed();
  while (text.endsWith(QLatin1Char(':')) || text.endsWith(QChar(0x2026)))
    text.chop(1);
  const qsizetype open = text.lastIndexOf(QLatin1Char('('));
  if (text.endsWith(QLatin1Char(')')) && open >= 0) {
    const QString gloss = text.mid(open + 1, text.size() - open - 2).trimmed();
    if (!gloss.isEmpty())
      return gloss;
  }
  return text;
}

/// Whether `control` is a Qt Charts view. Asked of Qt's meta-object system,
/// so that the main window's code does not link Qt Charts.
bool IsChartView(const QWidget *control) { return control->inherits("QChartView"); }

/// The chart a chart view shows, if any.
const QObject *ChartOf(QWidget *control) {
  auto *view = qobject_cast<QGraphicsView *>(control);
  if (!view || !IsChartView(control) || !view->scene())
    return nullptr;
  for (QGraphicsItem *item : view->scene()->items())
    if (const QGraphicsObject *object = item->toGraphicsObject();
        object && object->inherits("QChart"))
      return object;
  return nullptr;
}

/// The label whose buddy `control` is, if any.
QLabel *LabelOf(QWidget *window, const QWidget *control) {
  for (QLabel *label : window->findChildren<QLabel *>())
    if (label->buddy() == control)
      return label;
  return nullptr;
}

/// What a control is read by where no table names it: the caption it shows,
/// its label's, its chart's title, its tab's caption.
QString CaptionOf(QWidget *window, QWidget *control) {
  if (auto *button = qobject_cast<QAbstractButton *>(control))
    return button->text();
  if (auto *box = qobject_cast<QGroupBox *>(control))
    return box->title();
  if (const QObject *chart = ChartOf(control))
    return chart->property("title").toString();
  if (auto *stack = qobject_cast<QStackedWidget *>(control->parentWidget()))
    if (auto *pages = qobject_cast<QTabWidget *>(stack->parentWidget()))
      if (const int index = pages->indexOf(control); index >= 0)
        return pages->tabText(index);
  if (!qobject_cast<QLabel *>(control))
    if (QLabel *label = LabelOf(window, control))
      return label->text().trimmed();
  return {};
}

/// Names and describes the controls of `window` from `texts`, makes the
/// labels in `captions` the buddies of their controls, and gives every
/// control that no table names its caption as name and its gloss as
/// description.
/// The controls that a user works with or reads a chart from, and so have a
/// tooltip; not the scroll bars that Qt builds inside its views.
bool IsControl(const QWidget *control) {
  if (qobject_cast<const QScrollBar *>(control))
    return false;
  return qobject_cast<const QAbstractButton *>(control) ||
         qobject_cast<const QLineEdit *>(control) ||
         qobject_cast<const QAbstractSlider *>(control) ||
         qobject_cast<const QAbstractItemView *>(control) || IsChartView(control) ||
         qobject_cast<const QProgressBar *>(control) ||
         qobject_cast<const QPlainTextEdit *>(control) ||
         (control->focusPolicy() != Qt::NoFocus && !control->objectName().isEmpty() &&
          !control->objectName().startsWith(QLatin1String("qt_")) &&
          !qobject_cast<const QLabel *>(control) && !qobject_cast<const QTabWidget *>(control) &&
          !qobject_cast<const QStackedWidget *>(control) && !control->isWindow());
}

/// A control's name and description as its tooltip. A caption may hold an
/// outside name (an airfoil's), so text that Qt would take for markup is
/// escaped into a paragraph of its own.
QString FallbackTip(const QWidget *control) {
  QString tip = control->accessibleName();
  const QString description = control->accessibleDescription();
  if (!description.isEmpty() && description != tip)
    tip += tip.isEmpty() ? description : QStringLiteral(" — ") + description;
  if (Qt::mightBeRichText(tip))
    tip = QStringLiteral("<p>") + tip.toHtmlEscaped() + QStringLiteral("</p>");
  return tip;
}

void NameWindow(QWidget *window, const GrowingWindowTexts &texts) {
  static const bool factoryInstalled = [] {
    QAccessible::installFactory(ChangingLabelFactory);
    return true;
  }();
  (void)factoryInstalled;

  const QList<QLabel *> labels = window->findChildren<QLabel *>();
  for (const CaptionedControl &entry : texts.Captions) {
    QWidget *control = window->findChild<QWidget *>(QString::fromLatin1(entry.object));
    if (!control)
      continue;
    for (QLabel *label : labels)
      if (label->text() == Text(entry.caption) && !label->buddy())
        label->setBuddy(control);
  }
  for (const AccessibleText &entry : texts.ChangingLabels)
    if (auto *label = window->findChild<QLabel *>(QString::fromLatin1(entry.object)))
      label->setProperty(kEmptyLabelProperty, Text(entry.name));
  NameControls(window, texts.Texts);
  for (QTabWidget *pages : window->findChildren<QTabWidget *>()) {
    NameTabRow(pages);
    for (int index = 0; index < pages->count(); ++index) {
      QWidget *page = pages->widget(index);
      if (!page->objectName().isEmpty())
        continue;
      page->setAccessibleName(pages->tabText(index));
      for (const AccessibleText &entry : texts.Pages)
        if (pages->tabText(index) == Text(entry.object))
          page->setAccessibleDescription(Text(entry.description));
    }
  }

  QList<QWidget *> controls = window->findChildren<QWidget *>();
  controls.prepend(window);
  for (QWidget *control : controls) {
    if (control->isWindow() && control != window)
      continue;
    // Labels and buttons are read by the caption they show at the time.
    const bool readsItsCaption = qobject_cast<QLabel *>(control) ||
                                 qobject_cast<QAbstractButton *>(control) ||
                                 qobject_cast<QGroupBox *>(control);
    QString caption = control == window ? window->windowTitle() : CaptionOf(window, control);
    if (auto *label = qobject_cast<QLabel *>(control))
      caption = label->text();
    if (control->accessibleName().isEmpty() && !readsItsCaption && !caption.isEmpty())
      control->setAccessibleName(caption.trimmed());
    if (control->accessibleDescription().isEmpty()) {
      if (auto *label = qobject_cast<QLabel *>(control); label && label->buddy())
        control->setAccessibleDescription(label->buddy()->accessibleDescription());
      else if (!caption.trimmed().isEmpty())
        control->setAccessibleDescription(GlossOf(caption));
    }
  }

  // The parts Qt builds inside the views: a chart's drawing area is read as
  // the chart, the scroll bars by their direction.
  for (QAbstractScrollArea *area : window->findChildren<QAbstractScrollArea *>()) {
    if (QWidget *viewport = area->viewport(); viewport && viewport->accessibleName().isEmpty()) {
      viewport->setAccessibleName(area->accessibleName());
      viewport->setAccessibleDescription(area->accessibleDescription());
    }
    for (QScrollBar *bar : {area->horizontalScrollBar(), area->verticalScrollBar()}) {
      if (!bar || !bar->accessibleName().isEmpty())
        continue;
      const bool vertical = bar->orientation() == Qt::Vertical;
      bar->setAccessibleName(vertical ? QStringLiteral("dikey kaydırma çubuğu")
                                      : QStringLiteral("yatay kaydırma çubuğu"));
      bar->setAccessibleDescription(vertical ? QStringLiteral("scrolls up and down")
                                             : QStringLiteral("scrolls sideways"));
      // The bar sits in a container that Qt builds for it.
      if (QWidget *holder = bar->parentWidget(); holder && holder != area) {
        holder->setAccessibleName(bar->accessibleName());
        holder->setAccessibleDescription(bar->accessibleDescription());
      }
    }
  }
  for (const ControlTip &entry : texts.Tips)
    if (QWidget *control = window->findChild<QWidget *>(QString::fromLatin1(entry.object));
        control && control->toolTip().isEmpty())
      control->setToolTip(Text(entry.tip));
  for (QDialogButtonBox *box : window->findChildren<QDialogButtonBox *>()) {
    box->setAccessibleName(QStringLiteral("Düğmeler"));
    box->setAccessibleDescription(QStringLiteral("the buttons that close the dialog"));
    if (QPushButton *ok = box->button(QDialogButtonBox::Ok))
      ok->setAccessibleDescription(QStringLiteral("use this airfoil and close the dialog"));
    if (QPushButton *cancel = box->button(QDialogButtonBox::Cancel))
      cancel->setAccessibleDescription(
          QStringLiteral("close the dialog and keep the airfoil as it was"));
  }
  for (QWidget *control : window->findChildren<QWidget *>())
    if (IsControl(control) && control->toolTip().isEmpty())
      control->setToolTip(FallbackTip(control));
}

/// Names a window's controls again each time it is shown.
class NamesAtShow : public QObject {
public:
  NamesAtShow(QWidget *window, const GrowingWindowTexts &texts) : QObject(window), m_texts(texts) {
    window->installEventFilter(this);
  }

protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (event->type() == QEvent::Show && watched == parent())
      NameWindow(static_cast<QWidget *>(watched), m_texts);
    return false;
  }

private:
  GrowingWindowTexts m_texts;
};

/// Key of the dynamic property that marks a window whose names follow it
/// being shown.
constexpr const char *kNamedAtShowProperty = "esintarNamedAtShow";

} // namespace

void NameGrowingWindow(QWidget *window, const GrowingWindowTexts &texts) {
  NameWindow(window, texts);
  if (!window->property(kNamedAtShowProperty).toBool()) {
    window->setProperty(kNamedAtShowProperty, true);
    new NamesAtShow(window, texts);
  }
}

} // namespace esintar
