#pragma once
// The sheet "Devir-Güç eğrileri": the power and torque sweep with its fields,
// scroll bars and follow mode, the station chart of a click, and Gamma.

#include <QWidget>

#include <functional>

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
  /// The sheet (object name "TabSheet2"), still without its controls.
  explicit PowerSheet(QWidget *parent);

  /// Makes the controls, showing the sweep chart `image4` and the station
  /// chart `image5`, which must outlive the sheet. Call once.
  void Build(const Surface &image4, const Surface &image5);
  /// Called once, before the sheet is first shown (Build must have been
  /// called when it returns).
  std::function<void()> BeforeFirstShown;
  void setVisible(bool visible) override;

  /// The texts and choices of this sheet's controls; the model and the blade
  /// count are on another sheet.
  void ReadInto(SweepFields &fields) const;
  /// The chosen entry of RadioGroup1: 0 angle of attack, 1 Reynolds number.
  int RadioGroup1ItemIndex() const;
  /// The design rotor speed caption (Label36), shown whole.
  void ShowDesignSpeed(const std::string &caption);

  QLineEdit *Edit6 = nullptr, *Edit7 = nullptr, *Edit8 = nullptr, *Edit9 = nullptr,
            *Edit13 = nullptr;
  QScrollBar *ScrollBar1 = nullptr, *ScrollBar2 = nullptr, *ScrollBar3 = nullptr;
  QCheckBox *CheckBox1 = nullptr, *CheckBox2 = nullptr, *CheckBox3 = nullptr;
  QPushButton *Button2 = nullptr;
  QLabel *Label36 = nullptr;
  QGroupBox *RadioGroup1 = nullptr;
  ImageControl *Image4 = nullptr, *Image5 = nullptr;

private:
  QButtonGroup *m_radioGroup1Items = nullptr;
};

} // namespace esintar
