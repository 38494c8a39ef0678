/*
 * Fills two pages with labels, fields and pictures at fixed pixel positions, on a base class that
 * turns every request to show the page into a hide. Each constructor only sets the object name.
 * Build then makes the children, and the control pointers of the first page stay null until it has
 * run.
 */
#include "shell/main/hidden_sheets.h"

#include "shell/common/image_control.h"
#include "shell/common/sheet_controls.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace esintar {

// The argument is ignored on purpose: show() also arrives here, and an explicit hide keeps the
// page hidden when its parent is shown.
void HiddenSheet::setVisible(bool) { QWidget::setVisible(false); }

ReynoldsSheet::ReynoldsSheet(QWidget *parent) : HiddenSheet(parent) {
  setObjectName(QStringLiteral("TabSheet3"));
}

void ReynoldsSheet::Build(const Surface &image6, const Surface &image7) {
  AddLabels(this, {
                      {"Label14", 32, 32, "Rüzgar hızı  (m/s)"},
                      {"Label15", 32, 48, "Wind Speed"},
                      {"Label16", 16, 120, "Eğilme (derece)"},
                      {"Label17", 48, 136, "Yaw"},
                      {"Label18", 16, 272, "Devir /dakika"},
                      {"Label27", 16, 288, "Rpm"},
                  });
  Edit10 = AddEdit(this, "Edit10", {104, 32, 41, 32}, QStringLiteral("8"), true);
  // Each spin box starts where its field ends: 104 + 41 = 145 here, and 96 + 49 = 145 for Edit12.
  UpDown1 = AddUpDown(this, "UpDown1", {145, 32, 16, 32});
  Edit11 = AddEdit(this, "Edit11", {104, 120, 41, 32}, QStringLiteral("0"), true);
  UpDown2 = AddUpDown(this, "UpDown2", {145, 120, 16, 32});
  Edit12 = AddEdit(this, "Edit12", {96, 272, 49, 32}, QStringLiteral("1500"), true);
  UpDown3 = AddUpDown(this, "UpDown3", {145, 272, 16, 32});
  Button3 = AddButton(this, "Button3", {16, 224, 145, 25}, "Hesapla");
  CheckBox4 = AddCheckBox(this, "CheckBox4", {16, 192, 97, 17}, "takip et", false);
  Image6 = AddImage(this, "Image6", image6, 200, 0);
  Image7 = AddImage(this, "Image7", image7, 200, 256);
}

AirfoilDataSheet::AirfoilDataSheet(QWidget *parent) : HiddenSheet(parent) {
  setObjectName(QStringLiteral("TabSheet4"));
}

void AirfoilDataSheet::Build() {
  AddLabels(this, {
                      {"Label28", 16, 16, "Profil"},
                      {"Label29", 160, 16, "alfa / CL / CD"},
                      {"Label30", 160, 32, "E387"},
                      {"Label31", 320, 32, "fx63137"},
                      {"Label32", 480, 32, "sd2030"},
                  });
}

} // namespace esintar
