#pragma once
// The sheet "Devir-Güç eğrileri": the power and torque sweep with its fields,
// scroll bars and follow mode, the station chart of a click, and Gamma.

#include <QWidget>

#include <string>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

namespace esintar {

class ImageControl;
class Surface;
struct SweepFields;

class PowerSheet : public QWidget {
  Q_OBJECT

public:
  /// The sheet (object name "TabSheet2") showing the sweep chart `image4` and
  /// the station chart `image5`, which must outlive it.
  PowerSheet(const Surface &image4, const Surface &image5, QWidget *parent);

  /// The texts and choices of this sheet's controls; the model and the blade
  /// count are on another sheet.
  void ReadInto(SweepFields &fields) const;
  /// The chosen entry of RadioGroup1: 0 angle of attack, 1 Reynolds number.
  int RadioGroup1ItemIndex() const;
  /// The design rotor speed caption (Label36), shown whole.
  void ShowDesignSpeed(const std::string &caption);

  QLineEdit *Edit6, *Edit7, *Edit8, *Edit9, *Edit13;
  QScrollBar *ScrollBar1, *ScrollBar2, *ScrollBar3;
  QCheckBox *CheckBox1, *CheckBox2, *CheckBox3;
  QPushButton *Button2;
  QLabel *Label36;
  QGroupBox *RadioGroup1;
  ImageControl *Image4, *Image5;

private:
  QButtonGroup *m_radioGroup1Items;
};

} // namespace esintar
