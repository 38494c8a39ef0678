#pragma once
// The two sheets whose tabs are never shown: the controls of a Reynolds and
// stall analysis that nothing runs, and the headings of the built-in airfoil
// data (which the airfoil layer holds as plain data). Both are inert.

#include <QWidget>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace esintar {

class ImageControl;
class Surface;

/// A sheet whose tab is hidden: it stays hidden whatever makes it current,
/// so that its contents never show in place of a sheet with a tab.
class HiddenSheet : public QWidget {
  Q_OBJECT

public:
  using QWidget::QWidget;
  void setVisible(bool visible) override;
};

class ReynoldsSheet : public HiddenSheet {
  Q_OBJECT

public:
  /// The sheet "Reynolds/Stall" (object name "TabSheet3") showing `image6`
  /// and `image7`, which must outlive it.
  ReynoldsSheet(const Surface &image6, const Surface &image7, QWidget *parent);

  QLineEdit *Edit10, *Edit11, *Edit12;
  QSpinBox *UpDown1, *UpDown2, *UpDown3;
  QPushButton *Button3;
  QCheckBox *CheckBox4;
  ImageControl *Image6, *Image7;
};

class AirfoilDataSheet : public HiddenSheet {
  Q_OBJECT

public:
  /// The sheet "TabSheet4" (object name "TabSheet4").
  explicit AirfoilDataSheet(QWidget *parent);
};

} // namespace esintar
