/*
 * Holds the input controls and two charts of the sweep page and passes their state on as raw text
 * and flags, without parsing or calculating. The constructor leaves the page empty, and a one-time
 * callback gives the owner the chance to build it just before it is first shown. Build must have
 * run before ReadInto, RadioGroup1ItemIndex or ShowDesignSpeed, since these use the control
 * pointers without a null check.
 */
#include "shell/main/power_sheet.h"

#include "numbers/numbers.h"
#include "performance/performance.h"
#include "shell/common/image_control.h"
#include "shell/common/sheet_controls.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include <utility>

namespace esintar {

PowerSheet::PowerSheet(QWidget *parent) : QWidget(parent) {
  setObjectName(QStringLiteral("TabSheet2"));
}

void PowerSheet::setVisible(bool visible) {
  // The exchange empties the callback before running it, so a nested call to setVisible cannot
  // start it again. It runs ahead of the base call so that controls made in it appear together
  // with the page. Hiding the page does not use it up.
  if (visible && BeforeFirstShown)
    std::exchange(BeforeFirstShown, nullptr)();
  QWidget::setVisible(visible);
}

void PowerSheet::Build(const Surface &image4, const Surface &image5) {
  AddLabels(this, {
                      {"Label19", 32, 32, "Rüzgar hızı  (m/s)"},
                      {"Label20", 32, 48, "Wind Speed"},
                      {"Label21", 16, 120, "Eğilme açısı (derece)"},
                      {"Label22", 48, 136, "Yaw (degrees)"},
                      {"Label23", 16, 272, "Max. Devir /dakika "},
                      {"Label24", 16, 288, "Max. RPM"},
                      {"Label25", 16, 320, "Hava yogunlugu = 1.225 Kg/m3"},
                      {"Label26", 424, 232, "Watt"},
                      {"Label35", 488, 232, "tasarım devri (/dakika) :"},
                      {"Label33", 8, 416, "Gamma"},
                  });
  Edit6 = AddEdit(this, "Edit6", {120, 32, 41, 32}, ViewText(FieldDefaults::SweepWindSpeed), true);
  ScrollBar1 = AddScrollBar(this, "ScrollBar1", {32, 72, 129, 17}, 0, 50, 8);
  Edit7 = AddEdit(this, "Edit7", {120, 120, 41, 32}, ViewText(FieldDefaults::Yaw), true);
  ScrollBar2 = AddScrollBar(this, "ScrollBar2", {32, 160, 129, 17}, -45, 45, 0);
  CheckBox1 = AddCheckBox(this, "CheckBox1", {16, 192, 97, 17}, "takip et", false);
  CheckBox3 = AddCheckBox(this, "CheckBox3", {80, 192, 97, 17}, "sil ve tekrar ciz", false);
  Button2 = AddButton(this, "Button2", {16, 224, 145, 25}, "Hesapla!");
  Edit8 = AddEdit(this, "Edit8", {112, 272, 49, 32}, ViewText(FieldDefaults::MaxSpeed), true);
  Image4 = AddImage(this, "Image4", image4, 200, 0);
  CheckBox2 =
      AddCheckBox(this, "CheckBox2", {200, 232, 161, 17}, "Grafiği maksimum değeri =", false);
  Edit9 = AddEdit(this, "Edit9", {352, 232, 65, 21}, ViewText(FieldDefaults::ManualScale), false);

  Label36 = new QLabel(QStringLiteral("1"), this);
  Label36->setObjectName(QStringLiteral("Label36"));
  // A design file gives this caption its text: shown as written.
  Label36->setTextFormat(Qt::PlainText);
  // The label is in no layout, so its size must be fitted to the text by hand; the left edge stays
  // at 608 and a longer text grows to the right.
  Label36->move(608, 232);
  Label36->adjustSize();

  Image5 = AddImage(this, "Image5", image5, 200, 256);

  RadioGroup1 = new QGroupBox(QStringLiteral("Göster"), this);
  RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
  RadioGroup1->setGeometry(8, 344, 185, 65);
  // The group box only draws the frame and owns the buttons; this group keeps the choice exclusive
  // and gives each button a number.
  m_radioGroup1Items = new QButtonGroup(RadioGroup1);
  const char *items[] = {"Saldırı açısı (AOA)", "Reynolds sayısı (Re #)"};
  for (int i = 0; i < 2; ++i) {
    auto *item = new QRadioButton(QString::fromUtf8(items[i]), RadioGroup1);
    item->setObjectName(QStringLiteral("RadioGroup1Item%1").arg(i));
    // The second button lies at 18 + 21 = 39 and ends at 58, inside the box height of 65.
    item->setGeometry(8, 18 + 21 * i, 169, 19);
    // The id equals the loop index, which is what RadioGroup1ItemIndex returns.
    m_radioGroup1Items->addButton(item, i);
  }
  // One button is checked from the start; without this checkedId() would give -1 until the user
  // chose.
  m_radioGroup1Items->button(0)->setChecked(true);

  // The default is written with the separator the user reads numbers with.
  const QString gamma = QString::fromStdString(FieldDefaults::Gamma(DecimalSeparator()));
  Edit13 = AddEdit(this, "Edit13", {48, 412, 121, 21}, gamma, false);
  ScrollBar3 = AddScrollBar(this, "ScrollBar3", {8, 440, 161, 16}, 0, 100, 0);
}

// Overwrites just the members assigned here and leaves the others as the caller set them. The
// scale text is taken even while CheckBox2 is unchecked, so its flag must be looked at first.
void PowerSheet::ReadInto(SweepFields &fields) const {
  fields.MaxSpeed = Edit8->text().toStdString();
  fields.WindSpeed = Edit6->text().toStdString();
  fields.Gamma = Edit13->text().toStdString();
  fields.Yaw = Edit7->text().toStdString();
  fields.ClearChart = CheckBox3->isChecked();
  fields.ManualScale = CheckBox2->isChecked();
  fields.ManualScaleText = Edit9->text().toStdString();
  fields.StationChart = RadioGroup1ItemIndex();
}

int PowerSheet::RadioGroup1ItemIndex() const { return m_radioGroup1Items->checkedId(); }

void PowerSheet::ShowDesignSpeed(const std::string &caption) {
  // Setting a text does not resize a label outside a layout, so a longer caption would be cut off
  // without the adjustSize that follows.
  Label36->setText(QString::fromStdString(caption));
  Label36->adjustSize();
}

} // namespace esintar
