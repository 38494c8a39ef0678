#include "shell/common/accessibility.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleInterface>
#include <QAccessibleWidget>
#include <QAction>
#include <QChartView>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyleOptionFocusRect>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>

#include <initializer_list>
#include <iterator>

namespace esintar {

namespace {

/// A control or menu item, by object name, with its accessible name (the
/// Turkish caption) and description (the English gloss).
struct AccessibleText {
  const char *object;
  const char *name;
  const char *description;
};

/// A field named by the labels beside it: the captions of `labels`, joined
/// by blanks, are its accessible name, character by character as shown.
struct LabelledField {
  const char *object;
  std::initializer_list<const char *> labels;
  const char *description;
};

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
    {"KanatStl1", "Kanat (STL)…", "one blade as an STL mesh in millimetres, for a 3D printer"},
    {"RotorStl1", "Rotor (STL)…", "the whole rotor, its blades and a hub, as an STL mesh"},
    {"KanatStep1", "Kanat (STEP)…", "one blade as a STEP solid for CAD"},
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

const AccessibleText kForm2Texts[] = {
    {"Form2", "Esintar hakkında", "about Esintar"},
    {"Label1", nullptr, "Esintar"},
    {"Label2", nullptr, "windmill design program"},
    {"Label3", nullptr, "the year"},
    {"Label4", nullptr, "This program is for educational use only."},
    {"Button1", "tamamdır!", "all right: closes this window"},
};

/// A control named by the caption of a label beside it that Qt does not
/// yet know as its label: the label becomes its buddy.
struct CaptionedControl {
  const char *object;
  const char *caption;
};

const AccessibleText kRotorTexts[] = {
    {"RotorWindow", "Rotor analizi (BEM)",
     "rotor analysis by blade-element momentum theory, beside the simple model"},
    {"RotorMessage", nullptr, "the airfoil analysed, or why the blade cannot be analysed"},
    {"WindSpeedEdit", nullptr, "wind speed, m/s"},
    {"LambdaFromEdit", nullptr, "lowest tip speed ratio of the curves"},
    {"LambdaToEdit", nullptr, "highest tip speed ratio of the curves"},
    {"HubRadiusEdit", nullptr, "hub radius, metres"},
    {"PitchEdit", nullptr, "blade pitch, degrees"},
    {"DensityEdit", nullptr, "air density, kg/m³"},
    {"TipLossCheck", nullptr, "tip loss: Prandtl's loss factor at the tip"},
    {"HubLossCheck", nullptr, "hub loss: Prandtl's loss factor at the hub"},
    {"WakeRotationCheck", nullptr, "wake rotation: the tangential induction"},
    {"BuhlCheck", nullptr, "Buhl's correction of the thrust at high induction"},
    {"RecalculateButton", nullptr, "calculate: analyse the blade again with these settings"},
    {"LambdaSlider", nullptr,
     "the tip speed ratio picked, from the lowest to the highest: the arrow keys move it, and the "
     "values along the blade and the velocity triangle follow"},
    {"LambdaLabel", nullptr, "the picked tip speed ratio with its power and thrust coefficients"},
    {"GammaLabel", nullptr, "Gamma as the main window's field holds it"},
    {"MeanAxialLabel", nullptr,
     "the area-weighted mean axial factor 1 − a at the design tip speed ratio"},
    {"GammaButton", nullptr, "writes the mean axial factor into the main window's Gamma field"},
    {"RotorTabs", "Grafikler", "the charts, the velocity triangle and the yearly energy"},
    {"CpChartView", nullptr,
     "power coefficient over tip speed ratio by blade-element momentum theory, with the Betz "
     "limit, "
     "Glauert's ideal rotor and the simple model; a click picks a tip speed ratio"},
    {"CtChartView", nullptr,
     "thrust coefficient over tip speed ratio; a click picks a tip speed ratio"},
    {"PowerChartView", nullptr, "power and torque over rotor speed at the chosen wind speed"},
    {"InductionChartView", nullptr,
     "axial and tangential induction factors along the blade at the picked tip speed ratio"},
    {"AttackChartView", nullptr,
     "angle of attack along the blade at the picked tip speed ratio, degrees"},
    {"LiftDragChartView", nullptr,
     "lift-to-drag ratio along the blade at the picked tip speed ratio"},
    {"ReynoldsChartView", nullptr, "Reynolds number along the blade at the picked tip speed ratio"},
    {"PickedLabel", nullptr,
     "power, thrust and torque at the picked tip speed ratio, and the stations left unsolved"},
    {"VelocityTriangle", "Hız üçgeni",
     "velocity triangle at the chosen station: the wind's, the rotation's and the relative speed, "
     "the inflow, blade and attack angles, lift and drag"},
    {"StationSlider", nullptr,
     "the station of the velocity triangle, from the root to the tip: the arrow keys move it"},
    {"StationLabel", nullptr, "the station's radius, and whether it was solved"},
    {"RayleighRadio", nullptr, "Rayleigh distribution of the wind speed, from its mean"},
    {"MeanSpeedEdit", nullptr, "mean wind speed of the Rayleigh distribution, m/s"},
    {"WeibullRadio", nullptr, "Weibull distribution of the wind speed, from k and c"},
    {"WeibullKEdit", nullptr, "shape factor k of the Weibull distribution"},
    {"WeibullCEdit", nullptr, "scale factor c of the Weibull distribution, m/s"},
    {"CutInEdit", nullptr, "cut-in wind speed, m/s"},
    {"CutOutEdit", nullptr, "cut-out wind speed, m/s"},
    {"ConstantLambdaRadio", nullptr,
     "variable speed: the rotor runs at one tip speed ratio in every wind"},
    {"EnergyLambdaEdit", nullptr, "the tip speed ratio of the variable-speed rotor"},
    {"FixedSpeedRadio", nullptr, "fixed speed: the rotor runs at one speed in every wind"},
    {"FixedSpeedEdit", nullptr, "the speed of the fixed-speed rotor, revolutions per minute"},
    {"EnergyButton", nullptr, "calculate the energy per year"},
    {"EnergyLabel", nullptr,
     "energy per year, capacity factor and the share of the year the rotor runs"},
    {"EnergyChartView", nullptr, "power over wind speed, from which the energy per year is summed"},
};

/// The captions a screen reader reads for labels whose text is empty until
/// the window has something to say.
const AccessibleText kRotorChangingLabels[] = {
    {"RotorMessage", "İleti", nullptr},
    {"LambdaLabel", "Seçilen λ değerleri", nullptr},
    {"GammaLabel", "Gamma (ana pencere)", nullptr},
    {"MeanAxialLabel", "Ortalama 1 − a", nullptr},
    {"PickedLabel", "Seçilen λ sonuçları", nullptr},
    {"StationLabel", "İstasyon bilgisi", nullptr},
    {"EnergyLabel", "Yıllık enerji sonuçları", nullptr},
};

const CaptionedControl kRotorCaptions[] = {
    {"LambdaSlider", "Seçilen λ (picked):"},
    {"StationSlider", "İstasyon (station):"},
};

/// The pages of the tabs that are not controls of their own, by their tab's caption.
const AccessibleText kRotorPages[] = {
    {"Kanat boyunca", nullptr,
     "along the blade: induction factors, angle of attack, lift-to-drag ratio and Reynolds number"},
    {"Hız üçgeni", nullptr, "the velocity triangle at a station of the blade"},
    {"Yıllık enerji", nullptr, "the energy per year from a distribution of the wind speed"},
};

const AccessibleText kAirfoilTexts[] = {
    {"AirfoilDialog", "Kanat profili (airfoil)", "your own airfoil: its section and its polars"},
    {"coordinateFileButton", nullptr,
     "choose a coordinate file of the section, in Selig or Lednicer format (.dat)"},
    {"nacaDigits", nullptr, "the four digits of a NACA section"},
    {"nacaButton", nullptr, "make the NACA section of the digits"},
    {"outlineLabel", nullptr, "the section: its name and its number of points"},
    {"sectionPreview", "Kesit", "a drawing of the section's outline"},
    {"reynoldsNumbers", nullptr,
     "Reynolds numbers of the polars that XFoil computes, separated by ;"},
    {"alphaLowest", "α en az (derece)", "lowest angle of attack of the polars, degrees"},
    {"alphaHighest", "α en çok (derece)", "highest angle of attack of the polars, degrees"},
    {"alphaStep", "α adım (derece)", "step of the angle of attack, degrees"},
    {"panels", nullptr, "number of panels on the section for XFoil"},
    {"computeButton", nullptr, "compute the polars with XFoil at the Reynolds numbers"},
    {"importButton", nullptr, "add a polar from a polar file of XFoil or from a CSV file"},
    {"csvReynolds", nullptr, "the Reynolds number of a polar read from a CSV file"},
    {"polarList", "Kutuplar", "the polars: their Reynolds numbers and where they come from"},
    {"removePolarButton", nullptr, "remove the chosen polar"},
    {"progressBar", "İlerleme", "progress of XFoil's run"},
    {"cancelButton", nullptr, "cancel XFoil's run"},
    {"statusLabel", nullptr, "what XFoil is doing"},
    {"notes", "Notlar", "notes on the files read and the polars computed"},
    {"errorLabel", nullptr, "why the last input was refused"},
};

const AccessibleText kAirfoilChangingLabels[] = {
    {"outlineLabel", "Kesit bilgisi", nullptr},
    {"statusLabel", "Durum", nullptr},
    {"errorLabel", "Hata", nullptr},
};

const CaptionedControl kAirfoilCaptions[] = {
    {"coordinateFileButton", "Koordinat dosyası (.dat, Selig / Lednicer):"},
    {"nacaDigits", "ya da NACA 4 rakam (or NACA 4-digit):"},
    {"reynoldsNumbers", "Reynolds sayıları (; ile):"},
    {"alphaLowest", "α en az / en çok / adım (derece):"},
    {"panels", "panel:"},
    {"csvReynolds", "CSV için Re:"},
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

const char *const kForm1ScrollBars[] = {"ScrollBar1", "ScrollBar2", "ScrollBar3"};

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

void ApplyTexts(QWidget *window, const AccessibleText *begin, const AccessibleText *end) {
  for (const AccessibleText *entry = begin; entry != end; ++entry) {
    const QString object = QString::fromLatin1(entry->object);
    QWidget *control =
        window->objectName() == object ? window : window->findChild<QWidget *>(object);
    if (!control)
      continue;
    if (entry->name)
      control->setAccessibleName(Text(entry->name));
    control->setAccessibleDescription(Text(entry->description));
  }
}

void ApplyFields(QWidget *window) {
  for (const LabelledField &field : kForm1Fields) {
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

void ApplyMenuItems(QWidget *window) {
  static const bool factoryInstalled = [] {
    QAccessible::installFactory(MenuItemFactory);
    return true;
  }();
  (void)factoryInstalled;
  for (const AccessibleText &entry : kForm1MenuItems) {
    const QString name = QString::fromLatin1(entry.object);
    QAction *action = window->findChild<QAction *>(name);
    if (auto *menu = window->findChild<QMenu *>(name))
      action = menu->menuAction();
    if (!action)
      continue;
    action->setProperty(kNameProperty, Text(entry.name));
    action->setProperty(kDescriptionProperty, Text(entry.description));
  }
  if (auto *mainWindow = qobject_cast<QMainWindow *>(window)) {
    mainWindow->menuBar()->setAccessibleName(QStringLiteral("Menü çubuğu"));
    mainWindow->menuBar()->setAccessibleDescription(
        QStringLiteral("menu bar: the Alt key brings the keyboard here"));
  }
}

/// The tab row of `pages`, the buttons that scroll a row too long for its
/// width, and the stack of the pages under it.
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

/// The parts that Qt builds inside the controls: the tab row and the pages
/// under it, the list of the models, the table's heading row and scroll bars.
void ApplyInnerParts(QWidget *window) {
  if (auto *pages = window->findChild<QTabWidget *>(QStringLiteral("PageControl1")))
    NameTabRow(pages);
  if (auto *models = window->findChild<QComboBox *>(QStringLiteral("ComboBox1"))) {
    models->view()->setAccessibleName(QStringLiteral("Kanat modelleri"));
    models->view()->setAccessibleDescription(QStringLiteral("the airfoil models"));
  }
  if (auto *grid = window->findChild<QAbstractItemView *>(QStringLiteral("StringGrid1"))) {
    // Tab and Shift+Tab leave the table; the arrow keys move within it.
    grid->setTabKeyNavigation(false);
    for (QTableView *heading : grid->findChildren<QTableView *>(Qt::FindDirectChildrenOnly)) {
      heading->setAccessibleName(QStringLiteral("Kanat özellikleri başlık satırı"));
      heading->setAccessibleDescription(QStringLiteral("the table's heading row"));
    }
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
  if (auto *pages = window->findChild<QTabWidget *>(QStringLiteral("PageControl1")))
    previous = pages->findChild<QTabBar *>();
  for (const char *name : kForm1TabOrder) {
    QWidget *control = window->findChild<QWidget *>(QString::fromLatin1(name));
    if (!control)
      continue;
    if (previous)
      QWidget::setTabOrder(previous, control);
    previous = control;
  }
}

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
  if (auto *view = qobject_cast<QChartView *>(control); view && view->chart())
    return view->chart()->title();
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
/// description. Runs again whenever the window is shown, so that controls
/// added after it was built are read too.
struct WindowTexts {
  const AccessibleText *Texts;
  std::size_t TextCount;
  const AccessibleText *ChangingLabels;
  std::size_t ChangingLabelCount;
  const CaptionedControl *Captions;
  std::size_t CaptionCount;
  const AccessibleText *Pages;
  std::size_t PageCount;
};

void NameWindow(QWidget *window, const WindowTexts &texts) {
  static const bool factoryInstalled = [] {
    QAccessible::installFactory(ChangingLabelFactory);
    return true;
  }();
  (void)factoryInstalled;

  const QList<QLabel *> labels = window->findChildren<QLabel *>();
  for (std::size_t i = 0; i < texts.CaptionCount; ++i) {
    const CaptionedControl &entry = texts.Captions[i];
    QWidget *control = window->findChild<QWidget *>(QString::fromLatin1(entry.object));
    if (!control)
      continue;
    for (QLabel *label : labels)
      if (label->text() == Text(entry.caption) && !label->buddy())
        label->setBuddy(control);
  }
  for (std::size_t i = 0; i < texts.ChangingLabelCount; ++i)
    if (auto *label =
            window->findChild<QLabel *>(QString::fromLatin1(texts.ChangingLabels[i].object)))
      label->setProperty(kEmptyLabelProperty, Text(texts.ChangingLabels[i].name));
  ApplyTexts(window, texts.Texts, texts.Texts + texts.TextCount);
  for (QTabWidget *pages : window->findChildren<QTabWidget *>()) {
    NameTabRow(pages);
    for (int index = 0; index < pages->count(); ++index) {
      QWidget *page = pages->widget(index);
      if (!page->objectName().isEmpty())
        continue;
      page->setAccessibleName(pages->tabText(index));
      for (std::size_t i = 0; i < texts.PageCount; ++i)
        if (pages->tabText(index) == Text(texts.Pages[i].object))
          page->setAccessibleDescription(Text(texts.Pages[i].description));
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
  for (QDialogButtonBox *box : window->findChildren<QDialogButtonBox *>()) {
    box->setAccessibleName(QStringLiteral("Düğmeler"));
    box->setAccessibleDescription(QStringLiteral("the buttons that close the dialog"));
    if (QPushButton *ok = box->button(QDialogButtonBox::Ok))
      ok->setAccessibleDescription(QStringLiteral("use this airfoil and close the dialog"));
    if (QPushButton *cancel = box->button(QDialogButtonBox::Cancel))
      cancel->setAccessibleDescription(
          QStringLiteral("close the dialog and keep the airfoil as it was"));
  }
}

/// Names a window's controls again each time it is shown.
class NamesAtShow : public QObject {
public:
  NamesAtShow(QWidget *window, const WindowTexts &texts) : QObject(window), m_texts(texts) {
    window->installEventFilter(this);
  }

protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (event->type() == QEvent::Show && watched == parent())
      NameWindow(static_cast<QWidget *>(watched), m_texts);
    return false;
  }

private:
  WindowTexts m_texts;
};

/// Key of the dynamic property that marks a window whose names follow it
/// being shown.
constexpr const char *kNamedAtShowProperty = "esintarNamedAtShow";

void NameWindowNowAndAtShow(QWidget *window, const WindowTexts &texts) {
  NameWindow(window, texts);
  if (!window->property(kNamedAtShowProperty).toBool()) {
    window->setProperty(kNamedAtShowProperty, true);
    new NamesAtShow(window, texts);
  }
}

} // namespace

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
  } else if (name == QLatin1String("RotorWindow")) {
    NameWindowNowAndAtShow(window,
                           {kRotorTexts, std::size(kRotorTexts), kRotorChangingLabels,
                            std::size(kRotorChangingLabels), kRotorCaptions,
                            std::size(kRotorCaptions), kRotorPages, std::size(kRotorPages)});
  } else if (name == QLatin1String("AirfoilDialog")) {
    NameWindowNowAndAtShow(window, {kAirfoilTexts, std::size(kAirfoilTexts), kAirfoilChangingLabels,
                                    std::size(kAirfoilChangingLabels), kAirfoilCaptions,
                                    std::size(kAirfoilCaptions), nullptr, 0});
  }
}

} // namespace esintar
