#pragma once
// The pages of the rotor analysis window, each a widget of its own that
// shows its part of a rotor study: Cp–λ, Ct–λ, power and torque over rotor
// speed, the values along the blade, the velocity triangle and the yearly
// energy. A page computes nothing; it is given the study's inputs and result.

#include "shell/rotor/rotor_charts.h"
#include "study/compared_designs.h"
#include "study/rotor_study.h"

#include <QWidget>

#include <memory>

class QCheckBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QChart;
class QLineSeries;
class QValueAxis;
class QPushButton;
class QRadioButton;
class QSlider;

namespace esintar {

class VelocityTriangle;

/// The curves of the designs compared with the current one, one series each,
/// made when first needed and named by their design's name.
class ComparedSeries {
public:
  /// Shows `values` (x, y points of each compared design) on `chart`
  /// against the axes `x` and `y`; series no longer needed are emptied.
  void Show(QChart *chart, QValueAxis *x, QValueAxis *y, const std::vector<ComparedCurves> &designs,
            const std::vector<QList<QPointF>> &values, const QString &yName);

private:
  std::vector<QLineSeries *> m_series;
};

/// A captioned field at a row and column of a grid (its caption one column left of it).
QLineEdit *AddField(QGridLayout *grid, int row, int column, const QString &caption,
                    const QString &objectName, const QString &text);

/// "Cp–λ": the BEM curve with Betz's limit, Glauert's ideal rotor, the simple
/// model and the design and picked λ. A click picks a λ.
class CpPage : public RotorChartView {
  Q_OBJECT

public:
  explicit CpPage(QWidget *parent = nullptr);
  /// `gammaText` names the simple model's Gamma as the main window holds it.
  void Show(const RotorStudyInputs &inputs, const RotorStudyResult &result,
            const QString &gammaText);
  void ShowPicked(double tipSpeedRatio);
  void Clear();
  /// The Cp–λ curves of the compared designs beside the current one.
  void ShowCompared(const std::vector<ComparedCurves> &designs);

private:
  QLineSeries *m_cp, *m_betz, *m_glauert, *m_simple, *m_design, *m_picked;
  std::unique_ptr<PartedCurve> m_slowingDown;
  ComparedSeries m_compared;
};

/// "Ct–λ": the BEM thrust coefficient and the picked λ. A click picks a λ.
class CtPage : public RotorChartView {
  Q_OBJECT

public:
  explicit CtPage(QWidget *parent = nullptr);
  void Show(const RotorStudyInputs &inputs, const RotorStudyResult &result);
  void ShowPicked(double tipSpeedRatio);
  void Clear();

private:
  QLineSeries *m_ct, *m_picked;
  std::unique_ptr<PartedCurve> m_slowingDown;
};

/// "Güç ve tork": power and the rotor's torque over rotor speed, on two
/// axes whose zeros are at one height.
class PowerPage : public RotorChartView {
  Q_OBJECT

public:
  explicit PowerPage(QWidget *parent = nullptr);
  void Show(const RotorStudyResult &result);
  void Clear();
  /// The power curves of the compared designs beside the current one.
  void ShowCompared(const std::vector<ComparedCurves> &designs);

private:
  QLineSeries *m_power, *m_torque;
  ComparedSeries m_compared;
};

/// "Kanat boyunca": induction, angle of attack, CL/CD and the Reynolds
/// number along the blade at the picked λ, and the rotor's totals there.
class BladePage : public QWidget {
  Q_OBJECT

public:
  explicit BladePage(QWidget *parent = nullptr);
  void Show(const RotorStudyResult &result);
  void Clear();

private:
  RotorChartView *m_induction, *m_attack, *m_liftDrag, *m_reynolds;
  QLineSeries *m_axial, *m_tangential, *m_attackSeries, *m_liftDragSeries, *m_reynoldsSeries;
  /// The slowing-down branch's a and α at the stations with several solutions.
  std::unique_ptr<PartedCurve> m_slowingAxial, m_slowingAttack;
  QLabel *m_totals;
};

/// "Hız üçgeni": the velocity triangle of a station picked by its slider.
class TrianglePage : public QWidget {
  Q_OBJECT

public:
  explicit TrianglePage(QWidget *parent = nullptr);
  void Show(const RotorStudyInputs &inputs, const RotorStudyResult &result);
  void Clear();

private:
  void ShowStation();

  VelocityTriangle *m_triangle;
  QSlider *m_station;
  QCheckBox *m_slowingDown;
  QLabel *m_branches;
  QLabel *m_label;
  std::optional<RotorStudyInputs> m_inputs;
  std::optional<RotorStudyResult> m_result;
};

/// "Yıllık enerji": the energy's settings, its figures and P(V). Its fields
/// are read by the window; the page shows what the study computed.
class EnergyPage : public QWidget {
  Q_OBJECT

public:
  explicit EnergyPage(QWidget *parent = nullptr);
  void Show(const EnergyResult &energy, const EnergyStudyInputs &inputs);
  /// No energy: an empty chart and `text` (a failure's, or nothing).
  void Clear(const QString &text = {});
  /// The power curves and yearly energies of the compared designs.
  void ShowCompared(const std::vector<ComparedCurves> &designs);

  QRadioButton *Rayleigh, *Weibull, *ConstantLambda, *FixedSpeed;
  QLineEdit *MeanSpeed, *WeibullK, *WeibullC, *CutIn, *CutOut, *EnergyLambda, *EnergyRpm,
      *RatedPower;
  QPushButton *Compute;

private:
  QLabel *m_label;
  QLabel *m_comparedLabel;
  RotorChartView *m_view;
  QLineSeries *m_delivered, *m_rotor;
  ComparedSeries m_compared;
};

} // namespace esintar
