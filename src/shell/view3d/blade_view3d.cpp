/*
 * Lets the user set the blade's shape options and shows the resulting mesh. The options live in
 * the maker, not here: an edit is written to the maker, whose signal comes back to Refresh, which
 * lofts again and hands the mesh to the OpenGL view. The whole rotor box changes only what is
 * drawn, so it goes straight to Refresh. Construction fills the controls but draws nothing, so
 * Refresh has to be called once for the first picture.
 */
#include "shell/view3d/blade_view3d.h"

#include "numbers/error.h"
#include "shell/main/form1.h"
#include "shell/view3d/blade_gl_view.h"
#include "shell/view3d/blade_maker.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cmath>

namespace esintar {

// Qt::Window makes this a window of its own although it has a parent, which still owns it.
BladeView3d::BladeView3d(BladeMaker &maker, QWidget *parent)
    : QWidget(parent, Qt::Window), m_maker(maker) {
  setObjectName(QStringLiteral("BladeView3d"));
  setWindowTitle(QStringLiteral("Kanat 3B (3D view)"));
  auto *layout = new QVBoxLayout(this);
  auto *controls = new QHBoxLayout;
  auto *axisLabel = new QLabel(QStringLiteral("Kesitlerin ekseni (stacking axis):"), this);
  m_axis = new QComboBox(this);
  m_axis->setObjectName(QStringLiteral("StackingAxis"));
  m_axis->addItem(QStringLiteral("çeyrek veter (quarter chord)"));
  m_axis->addItem(QStringLiteral("en kalın nokta (thickest point)"));
  axisLabel->setBuddy(m_axis);
  m_axis->setAccessibleName(axisLabel->text());
  auto *rootLabel =
      new QLabel(QStringLiteral("Kök çapı, ilk veterin yüzdesi (root diameter):"), this);
  m_rootDiameter = new QSpinBox(this);
  m_rootDiameter->setObjectName(QStringLiteral("RootDiameter"));
  m_rootDiameter->setRange(5, 100);
  m_rootDiameter->setSuffix(QStringLiteral(" %"));
  rootLabel->setBuddy(m_rootDiameter);
  m_rootDiameter->setAccessibleName(rootLabel->text());
  m_rotor = new QCheckBox(QStringLiteral("Bütün rotor (whole rotor)"), this);
  m_rotor->setObjectName(QStringLiteral("WholeRotor"));
  controls->addWidget(axisLabel);
  controls->addWidget(m_axis);
  controls->addSpacing(12);
  controls->addWidget(rootLabel);
  controls->addWidget(m_rootDiameter);
  controls->addSpacing(12);
  controls->addWidget(m_rotor);
  controls->addStretch();
  layout->addLayout(controls);
  m_view = new BladeGlView(this);
  m_view->setObjectName(QStringLiteral("BladeGlView"));
  m_view->setAccessibleName(QStringLiteral("Kanadın 3B görünüşü (3D view of the blade)"));
  layout->addWidget(m_view, 1);
  m_problem = new QLabel(this);
  m_problem->setObjectName(QStringLiteral("Problem"));
  // Plain text keeps signs such as < in an error's text from being taken for markup.
  m_problem->setTextFormat(Qt::PlainText);
  m_problem->setWordWrap(true);
  layout->addWidget(m_problem);
  resize(760, 620);

  const BladeShapeOptions &options = maker.Options();
  // The controls are filled before they are connected. With the connections in place, a change of
  // axis here would run OptionsEdited while the spin box still stands at its minimum of 5, and
  // 0.05 would replace the maker's root diameter before the next line reads it through the
  // reference.
  m_axis->setCurrentIndex(options.Axis == StackingAxis::QuarterChord ? 0 : 1);
  // Rounded rather than cut: 0.29 * 100.0 comes out just below 29 in doubles and would otherwise
  // show as 28.
  m_rootDiameter->setValue(static_cast<int>(std::lround(options.RootDiameterFraction * 100.0)));
  connect(m_axis, &QComboBox::currentIndexChanged, this, &BladeView3d::OptionsEdited);
  connect(m_rootDiameter, &QSpinBox::valueChanged, this, &BladeView3d::OptionsEdited);
  connect(m_rotor, &QCheckBox::toggled, this, &BladeView3d::Refresh);
  connect(&maker, &BladeMaker::OptionsChanged, this, &BladeView3d::Refresh);
}

QString BladeView3d::Problem() const { return m_problem->text(); }

// Starts from a copy of the maker's options, so that those without a control here keep their
// values. A spin box at 30 gives the fraction 0.3. No redraw is asked for here, since SetOptions
// brings it about through OptionsChanged.
void BladeView3d::OptionsEdited() {
  BladeShapeOptions options = m_maker.Options();
  options.Axis =
      m_axis->currentIndex() == 0 ? StackingAxis::QuarterChord : StackingAxis::GreatestThickness;
  options.RootDiameterFraction = m_rootDiameter->value() / 100.0;
  m_maker.SetOptions(options);
}

void BladeView3d::Refresh() {
  // The view follows every design, good or not: a blade that cannot be made
  // is told in the window's line, not in a box at each change.
  try {
    const BladeLoft loft = m_maker.Loft();
    m_view->SetMesh(m_rotor->isChecked() ? RotorMesh(loft, m_maker.BladeCount()) : BladeMesh(loft));
    m_problem->clear();
  } catch (const Error &e) {
    // The mesh is emptied so that the last good blade does not stay on show above a message about
    // another design.
    m_view->SetMesh({});
    m_problem->setText(QString::fromStdString(e.Text()));
  }
}

} // namespace esintar
