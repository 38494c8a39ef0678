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
  /// The sheet "Reynolds/Stall" (object name "TabSheet3"), still without
  /// its controls.
  explicit ReynoldsSheet(QWidget *parent);

  /// Makes the controls, showing `image6` and `image7`, which must outlive
  /// the sheet. Call once.
  void Build(const Surface &image6, const Surface &image7);

  QLineEdit *Edit10 = nullptr, *Edit11 = nullptr, *Edit12 = nullptr;
  QSpinBox *UpDown1 = nullptr, *UpDown2 = nullptr, *UpDown3 = nullptr;
  QPushButton *Button3 = nullptr;
  QCheckBox *CheckBox4 = nullptr;
  ImageControl *Image6 = nullptr, *Image7 = nullptr;
};

class AirfoilDataSheet : public HiddenSheet {
  Q_OBJECT

public:
  /// The sheet "TabSheet4" (object name "TabSheet4"), still without its
  /// headings.
  explicit AirfoilDataSheet(QWidget *parent);

  /// Makes the headings. Call once.
  void Build();
};

} // namespace esintar
