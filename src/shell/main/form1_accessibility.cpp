/*
 * Gives the main window's controls, menu items and Qt-built inner parts the names and descriptions
 * that assistive tools read, and fixes the path of the keyboard through them. The wording sits in
 * constant tables keyed by object name, and one entry function hands each table to a shared
 * helper, then treats the parts that have no row of their own, and sets the keyboard order last.
 * Names are Turkish, like the window's own texts, while descriptions are English. Nothing is kept
 * between calls: the results live in the widgets, so the controls have to exist before the tables
 * are applied.
 */
#include "shell/main/form1_accessibility.h"

#include "shell/common/accessibility.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QMainWindow>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>

namespace esintar {

namespace {

// Each row holds a control's object name, the labels that caption it and an English description. A
// caption may be split or shared: Edit5 lists both Label6 and Label7, while Edit6 and ScrollBar1
// both point to Label19. Ranges such as "from 0 to 50" and "from -45 to 45" are plain text, so a
// change to a scroll bar's limits has to be repeated here. No control in this table has a row in
// kForm1Texts as well, so neither table competes with the other over a name.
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

// Rows hold object name, accessible name and description. Every label has nullptr for its name and
// gives a description alone, whereas the other rows bring both. Edit9 is here and not among the
// labelled fields, with its name written out, since no label is listed for it. The radio buttons
// are listed one by one beside their group; their object names, RadioGroup1Item0 and
// RadioGroup1Item1, are also what ShowDocument builds from the saved chart choice, so a renaming
// has to cover both places.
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
    {"SonDosyalar1", "Son dosyalar", "the design files opened or saved last"},
    {"Analiz1", "Analiz", "analysis"},
};

/// The menu items, by the object names of their actions or menus.
const AccessibleText kForm1MenuItems[] = {
    {"Dosya1", "Dosya", "file"},
    {"Yeni1", "Yeni", "new: the window as it starts"},
    {"asarmoku1", "Tasarım oku", "read a design"},
    {"asarmkaydet1", "Tasarım kaydet", "save a design"},
    {"FarkliKaydet1", "Farklı kaydet…", "save the design under another name"},
    {"SonDosyalar1", "Son dosyalar", "the design files opened or saved last"},
    {"DisaAktar1", "Dışa aktar", "export"},
    {"KanatTablosuCsv1", "Kanat tablosu (CSV)…", "the blade table as a CSV file for a spreadsheet"},
    {"GucEgrisiCsv1", "Güç eğrisi (CSV)…", "the last power curve as a CSV file"},
    {"GrafiklerPng1", "Grafikler (PNG)…", "the five charts as PNG files in a folder"},
    {"KanatStl1", "Kanat (STL)…", "one blade as an STL mesh in millimetres, for a 3D printer"},
    {"RotorStl1", "Rotor (STL)…", "the whole rotor, its blades and a hub, as an STL mesh"},
    {"KanatStep1", "Kanat (STEP)…", "one blade as a STEP solid for CAD"},
    {"OymaTablosuCsv1", "Oyma tablosu (CSV)…",
     "the carving table: each station's chord, blade angle, thickness and edge depths in a plank"},
    {"KaliplariYazdir1", "Kalıpları yazdır (PDF)…", "full-size blade templates to print, as PDF"},
    {"KanatProfili1", "Kanat profili…",
     "your own airfoil: its section, and its polars from XFoil or files"},
    {"k1", "Çıkış", "exit"},
    {"Analiz1", "Analiz", "analysis"},
    {"RotorAnalizi1", "Rotor analizi (BEM)…",
     "rotor analysis by blade-element momentum theory, in a window of its own"},
    {"EnIyiKanat1", "En iyi kanat (optimum rotor)…",
     "the optimum rotor, a blade simple to build and a blade optimised for a site, in a window of "
     "its own"},
    {"Kanat3B1", "Kanat 3B (3D view)…",
     "the blade or the whole rotor shaded in 3D, turned with the mouse and the keys"},
    {"Yardm1", "Esintar Hakkında", "about Esintar"},
    {"EsintarHakknda1", "boş menü öğesi", "empty menu item; does nothing"},
    {"Yardim1", "Yardım", "help: a short guide to the window in focus; F1 opens it too"},
};

/// The tab order of each sheet, down the left column and then the right
/// one, as the controls stand; the sheets follow one another.
const char *const kForm1TabOrder[] = {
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

// A QScrollBar takes no keyboard focus by default, so a place in the tab order would not by itself
// let Tab reach it. These three also stand in kForm1TabOrder; a new scroll bar meant for the
// keyboard belongs in both lists.
const char *const kForm1ScrollBars[] = {"ScrollBar1", "ScrollBar2", "ScrollBar3"};

/// The parts that Qt builds inside the controls: the tab row and the pages
/// under it, the list of the models, the table's heading row and scroll bars.
void ApplyInnerParts(QWidget *window) {
  // Each lookup in this function is guarded: findChild gives null when the object name or the type
  // does not match, and that part is then skipped without an error. A renamed control therefore
  // loses its inner names silently.
  if (auto *pages = window->findChild<QTabWidget *>(QStringLiteral("PageControl1")))
    NameTabRow(pages);
  // The list that drops down is a widget separate from the combo box, so the row for ComboBox1 in
  // kForm1Fields does not describe it.
  if (auto *models = window->findChild<QComboBox *>(QStringLiteral("ComboBox1"))) {
    models->view()->setAccessibleName(QStringLiteral("Kanat modelleri"));
    models->view()->setAccessibleDescription(QStringLiteral("the airfoil models"));
  }
  // The base class is enough here: the tab key setting belongs to QAbstractItemView, and the rest
  // goes through the grid's children.
  if (auto *grid = window->findChild<QAbstractItemView *>(QStringLiteral("StringGrid1"))) {
    // Tab and Shift+Tab leave the table; the arrow keys move within it.
    grid->setTabKeyNavigation(false);
    // The heading row is a table view of its own, placed directly inside the grid. Qt's usual
    // headers are item views but not QTableViews, so this search passes them by.
    for (QTableView *heading : grid->findChildren<QTableView *>(Qt::FindDirectChildrenOnly)) {
      heading->setAccessibleName(QStringLiteral("Kanat özellikleri başlık satırı"));
      heading->setAccessibleDescription(QStringLiteral("the table's heading row"));
    }
    // This search goes through all levels, because Qt keeps a scroll area's bars inside container
    // widgets and not directly under the view. It also reaches the bars of a heading view found
    // above, which get the same texts.
    for (QScrollBar *bar : grid->findChildren<QScrollBar *>()) {
      // Orientation is the one thing that tells the bars apart here: a vertical bar becomes "dikey
      // kaydırma çubuğu" and is said to scroll up and down, and a horizontal one gets the sideways
      // pair.
      const bool vertical = bar->orientation() == Qt::Vertical;
      bar->setAccessibleName(vertical ? QStringLiteral("dikey kaydırma çubuğu")
                                      : QStringLiteral("yatay kaydırma çubuğu"));
      bar->setAccessibleDescription(vertical ? QStringLiteral("scrolls the table up and down")
                                             : QStringLiteral("scrolls the table sideways"));
    }
  }
}

} // namespace

// The controls of sheets 2 to 5 are built later than the window itself, in CompleteWindow. Lookups
// by object name find only what already exists, so a call before that point would leave those
// sheets without their texts.
void NameMainWindow(QMainWindow *window) {
  NameControls(window, kForm1Texts);
  NameLabelledFields(window, kForm1Fields);
  // Dosya1, DisaAktar1, SonDosyalar1 and Analiz1 have rows both here and in kForm1Texts, with
  // equal wording. Change both rows together, or the two tables will disagree about the same menu.
  NameMenuItems(window, kForm1MenuItems);
  ApplyInnerParts(window);
  // Stays null when the page control or its tab row is not found, and is passed on as null.
  QWidget *tabs = nullptr;
  // QTabWidget creates its tab row itself, so the row is looked up by type and not by a name from
  // the tables.
  if (auto *pages = window->findChild<QTabWidget *>(QStringLiteral("PageControl1")))
    tabs = pages->findChild<QTabBar *>();
  SetKeyboardOrder(window, tabs, kForm1ScrollBars, kForm1TabOrder);
}

} // namespace esintar
