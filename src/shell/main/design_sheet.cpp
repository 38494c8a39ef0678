/*
 * Builds the design sheet's labels, fields, airfoil list, buttons and chart images at fixed pixel
 * positions, and copies what the user entered into a DesignFields. The constructor connects no
 * signals: TForm1 does that afterwards, so filling in the defaults here starts no command.
 * ReadInto runs each time TForm1 gathers its fields, and the charts are drawn on the view's
 * surfaces, which the images only show.
 */
#include "shell/main/design_sheet.h"

#include "design/charts.h"
#include "shell/common/image_control.h"
#include "shell/common/sheet_controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace esintar {

DesignSheet::DesignSheet(const DesignView &view, QWidget *parent) : QWidget(parent) {
  setObjectName(QStringLiteral("TabSheet1"));
  AddLabels(this, {
                      {"Label1", 72, 16, "Uç Hız Oranı "},
                      {"Label2", 24, 32, "(Tip Speed Ratio, TSR)"},
                      {"Label3", 64, 56, "Yarıçap (metre)"},
                      {"Label9", 104, 72, "radius"},
                      {"Label4", 24, 96, "Tasarım Rügar hızı (m/s)"},
                      {"Label10", 48, 112, "design wind speed"},
                      {"Label5", 80, 136, "Kanat sayısı "},
                      {"Label11", 56, 152, "number of blades"},
                      {"Label6", 48, 176, "İstenen saldırı açısı  "},
                      {"Label7", 96, 192, "(derece)"},
                      {"Label12", 64, 192, "AOA"},
                      {"Label8", 8, 216, "Kanat şekli"},
                      {"Label13", 8, 232, "crossection"},
                  });
  // The default texts carry the user's decimal separator, so the regional settings must be read
  // before the sheet is made, as TForm1 does first.
  Edit1 = AddEdit(this, "Edit1", {144, 16, 33, 32}, ViewText(FieldDefaults::TipSpeedRatio), true);
  Edit2 = AddEdit(this, "Edit2", {144, 56, 33, 32}, ViewText(FieldDefaults::Radius), true);
  Edit3 = AddEdit(this, "Edit3", {144, 96, 33, 32}, ViewText(FieldDefaults::WindSpeed), true);
  Edit4 = AddEdit(this, "Edit4", {144, 136, 33, 32}, ViewText(FieldDefaults::BladeCount), true);
  Edit5 = AddEdit(this, "Edit5", {144, 176, 33, 32}, ViewText(FieldDefaults::DesignAlpha), true);

  ComboBox1 = new QComboBox(this);
  ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
  ComboBox1->setGeometry(72, 216, 129, 21);
  // The entries go in model order because ReadInto takes the list index itself as the model, and
  // TForm1 renames the entry at index kOwnDesign.
  for (AirfoilModel model = kFlatPlate; model <= kOwnDesign; ++model)
    ComboBox1->addItem(ViewText(ModelName(model)));
  ComboBox1->setPlaceholderText(QStringLiteral("Kanat modeli seçin"));
  // Set after the loop, since adding the first entry to an empty list can select it.
  ComboBox1->setCurrentIndex(kNoModel);

  Button1 = AddButton(this, "Button1", {8, 256, 113, 25}, "Hesapla ve Göster");
  CheckBox5 = AddCheckBox(this, "CheckBox5", {144, 248, 97, 17}, "açıları hesapla", true);
  CheckBox6 = AddCheckBox(this, "CheckBox6", {144, 264, 113, 17}, "genişlikleri hesapla", true);
  // The surfaces need not be framed yet: TForm1::FormCreate frames them later and then updates
  // these images.
  Image1 = AddImage(this, "Image1", view.Image1, 8, 288);
  Image2 = AddImage(this, "Image2", view.Image2, 216, 16);
  Image3 = AddImage(this, "Image3", view.Image3, 264, 232);
}

// Numbers are passed on as typed, without parsing. Gamma and Own keep their values, so the caller
// fills them in.
void DesignSheet::ReadInto(DesignFields &fields) const {
  // With nothing chosen the index is -1.
  fields.Model = ComboBox1->currentIndex();
  fields.TipSpeedRatio = Edit1->text().toStdString();
  fields.Radius = Edit2->text().toStdString();
  fields.WindSpeed = Edit3->text().toStdString();
  fields.BladeCount = Edit4->text().toStdString();
  fields.DesignAlpha = Edit5->text().toStdString();
  fields.ComputeAngles = CheckBox5->isChecked();
  fields.ComputeChords = CheckBox6->isChecked();
}

} // namespace esintar
