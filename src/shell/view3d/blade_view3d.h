#pragma once
// The window "Kanat 3B (3D view)": the main window's blade, or its whole
// rotor with the hub, shaded in 3D, with the shape options the exports use
// (the stacking axis, the round root's diameter). It follows every new
// design, airfoil and option at once.

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QSpinBox;

namespace esintar {

class BladeGlView;
class BladeMaker;

class BladeView3d : public QWidget {
  Q_OBJECT

public:
  BladeView3d(BladeMaker &maker, QWidget *parent);

  /// Lofts the design again and shows it; a design that cannot be lofted
  /// is named in the window's line and shows nothing.
  void Refresh();

  BladeGlView *View() const { return m_view; }
  /// The line under the view: empty, or why nothing is shown.
  QString Problem() const;

private:
  void OptionsEdited();

  BladeMaker &m_maker;
  BladeGlView *m_view = nullptr;
  QComboBox *m_axis = nullptr;
  QSpinBox *m_rootDiameter = nullptr;
  QCheckBox *m_rotor = nullptr;
  QLabel *m_problem = nullptr;
};

} // namespace esintar
