#pragma once
// The rotor analysis window's page "Türbin (turbine)": the generator and the
// site of the turbine (their fields, which the window reads), the matching
// help beside the voltage constant, and what the turbine study computed —
// the electrical power in wind speed bins beside the rotor's best possible,
// the rotor speed and λ over the wind speed, and the year's figures. The page
// computes nothing.

#include "study/turbine_study.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QLineSeries;
class QPushButton;
class QRadioButton;

namespace esintar {

class RotorChartView;

class TurbinePage : public QWidget {
  Q_OBJECT

public:
  explicit TurbinePage(QWidget *parent = nullptr);

  /// The fields' texts and the choices as the user left them.
  TurbineSettings Settings() const;
  /// Shows saved settings in the fields, without their signals.
  void ShowSettings(const TurbineSettings &settings);

  /// Shows a turbine study made from `inputs` (the generator's own voltage
  /// constant beside the matching one).
  void Show(const TurbineStudyResult &result, const TurbineInputs &inputs);
  /// No study: empty charts and `text` (a failure's or a refusal's, or nothing).
  void Clear(const QString &text = {});

  /// The voltage constant the matching help found, as the field would hold
  /// it; empty when there is none.
  QString MatchedVoltageConstantText() const { return m_matchedText; }

  QRadioButton *Battery, *Resistance, *IdealDrive, *Rayleigh, *Weibull;
  QLineEdit *VoltageConstant, *PhaseResistance, *RectifierDrop, *Efficiency, *BatteryVoltage,
      *LoadResistance, *DriveLambda, *RatedPower, *CutOut, *MeanSpeed, *WeibullK, *MatchingWind;
  QPushButton *Compute, *SaveCurve, *UseMatch;

private:
  /// Enables the fields the chosen load and site use.
  void FollowChoices();

  QLabel *m_label;
  QLabel *m_matching;
  QString m_matchedText;
  RotorChartView *m_powerView, *m_speedView;
  QLineSeries *m_electrical, *m_best, *m_rated, *m_speed, *m_lambda, *m_bestLambda;
};

} // namespace esintar
