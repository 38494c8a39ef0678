#pragma once
// The window "Rotor analizi (BEM)": the main window's blade rated by
// blade-element momentum theory beside the simple model, with the Cp–λ and
// Ct–λ curves, power and torque over rotor speed, the values along the blade
// and the velocity triangle at a picked λ, Gamma from momentum theory, and
// the yearly energy. It knows nothing of the main window: it is given the
// design and the models, and asks for the Gamma text to be written.

#include "airfoil/own_airfoil.h"
#include "design/design.h"
#include "numbers/numbers.h"
#include "rotor/rotor.h"

#include <QChartView>
#include <QWidget>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QLineSeries;
class QPushButton;
class QRadioButton;
class QSlider;
class QTabWidget;
class QValueAxis;

namespace esintar {

class VelocityTriangle;

/// A chart view that reports a left click in the chart's values.
class ClickableChartView : public QChartView {
  Q_OBJECT

public:
  using QChartView::QChartView;

signals:
  /// The clicked point in the values of the chart's first series' axes.
  void Clicked(QPointF value);

protected:
  void mousePressEvent(QMouseEvent *event) override;
};

class RotorWindow : public QWidget {
  Q_OBJECT

public:
  /// The share of the rotor radius that the hub radius field starts with.
  static constexpr double kHubShare = 0.1;

  explicit RotorWindow(QWidget *parent = nullptr);
  ~RotorWindow() override;

  /// The blade to analyse, the model it was designed with and the model the
  /// list shows now (AirfoilModel indexes). Recomputes at once.
  void SetDesign(const BladeDesign &design, int designedModel, int chosenModel);
  /// The text of the main window's Gamma field, shown beside the mean axial
  /// factor and used by the simple model's curve.
  void SetGammaText(const QString &gammaText);
  /// The main window's own airfoil, or null for none. With it, the model
  /// "Kendi kanat tasarımım" is analysed with its polars, each station's
  /// coefficients taken between them at the station's Reynolds number. Takes
  /// effect at the next SetDesign.
  void SetOwnAirfoil(const OwnAirfoil *airfoil);

  /// "Eğrileri kaydet (CSV)…": Cp–λ and Ct–λ of the BEM, the simple model's
  /// Cp–λ, and power and torque over rotor speed, into a file asked for.
  void SaveCurves();
  /// "Grafiği kaydet (PNG/SVG)…": the sheet shown, as PNG or SVG by the
  /// extension of the file asked for.
  void SaveChart();

  /// The tip speed ratio picked on the chart or the slider.
  double PickedTipSpeedRatio() const { return m_pickedLambda; }
  /// The mean 1 − a at the design λ, when the design could be analysed.
  std::optional<double> MeanAxialFactorAtDesign() const { return m_meanAxial; }

signals:
  /// The text to write into the main window's Gamma field, in the user's
  /// decimal separator.
  void GammaRequested(const QString &gammaText);

private:
  /// Fields read with the program's number rules.
  struct Settings {
    double WindSpeed = 8; ///< m/s
    double LambdaFrom = 0.5;
    double LambdaTo = 10;
    double HubRadius = 0.1; ///< m
    double Pitch = 0;       ///< degrees
    double AirDensity = 1.225;
    RotorOptions Options;
  };

  void BuildControls();
  /// Rewrites the fields' numbers when the decimal separator has changed.
  void FollowSeparator();
  QWidget *BuildEnergyPage();
  /// Reads the analysis fields; throws Error for a bad one.
  Settings ReadSettings();
  /// Recomputes everything from the design and the fields. A user's action
  /// shows an error in the error box; a design change writes it in the window.
  void Recompute(bool byUser);
  /// Clears every curve and the values that depend on the analysis.
  void ClearResults();
  void ShowCurves();
  void ShowPicked();
  void ShowEnergy();
  void RunEnergy(bool byUser);
  void PickTipSpeedRatio(double lambda);
  void SliderMoved(int position);
  void StationChanged(int station);
  void WriteGamma();
  /// The polar in use: the built-in model's, or the own airfoil's by
  /// Reynolds number. Calls `work` with the one that is set.
  template <typename F> auto WithPolar(F &&work) const {
    return m_reynoldsPolar ? work(m_reynoldsPolar) : work(m_polar);
  }
  /// The tooltip of a hovered curve: its name and its nearest point's values.
  void ShowHover(const QLineSeries *series, const QString &xName, const QString &yName,
                 QPointF point, bool state);
  /// The name of a model as the window shows it: the own airfoil's name
  /// beside "Kendi kanat tasarımım".
  QString AirfoilName(int model) const;
  /// Shows a text for a number with the user's separator.
  static QString Text(double value, int digits = 3);
  /// Runs `work`. A user's action goes through the command runner (its
  /// error box); otherwise a failure's text goes to `onFailure`. True when
  /// `work` finished.
  bool Attempt(bool byUser, const std::function<void()> &work,
               const std::function<void(const QString &)> &onFailure);

  // The analysed design and its state.
  BladeDesign m_design;
  int m_designedModel = kNoModel;
  int m_chosenModel = kNoModel;
  QString m_gammaText = QStringLiteral("0,25");
  char m_separator = DecimalSeparator(); ///< the separator the fields are written with
  bool m_curvesPending = false;          ///< the simple model's curve waits for the Gamma text
  double m_lastDesignLambda = -1;
  double m_lastDesignRadius = -1;
  std::optional<Settings> m_settings;
  std::optional<RotorBlade> m_blade;
  Polar m_polar;                          ///< a built-in model's polar, or empty
  ReynoldsDependentPolar m_reynoldsPolar; ///< the own airfoil's polars, or empty
  std::optional<OwnAirfoil> m_own;
  /// The simple model's Cp over λ, as the chart shows it.
  std::vector<std::pair<double, double>> m_simpleCurve;
  std::vector<CoefficientPoint> m_curve;
  std::vector<SpeedPoint> m_speedCurve;
  std::optional<RotorResult> m_picked;
  std::optional<double> m_meanAxial;
  double m_pickedLambda = 0;

  // The controls.
  QLabel *m_message = nullptr;
  QLineEdit *m_windSpeed = nullptr, *m_lambdaFrom = nullptr, *m_lambdaTo = nullptr,
            *m_hubRadius = nullptr, *m_pitch = nullptr, *m_density = nullptr;
  QCheckBox *m_tipLoss = nullptr, *m_hubLoss = nullptr, *m_wakeRotation = nullptr,
            *m_buhl = nullptr;
  QPushButton *m_recalculate = nullptr, *m_gammaButton = nullptr, *m_saveCurves = nullptr,
              *m_saveChart = nullptr;
  QSlider *m_lambdaSlider = nullptr, *m_stationSlider = nullptr;
  QLabel *m_lambdaLabel = nullptr, *m_gammaLabel = nullptr, *m_meanAxialLabel = nullptr,
         *m_pickedLabel = nullptr, *m_stationLabel = nullptr;
  QTabWidget *m_tabs = nullptr;
  ClickableChartView *m_cpView = nullptr, *m_ctView = nullptr;
  QChartView *m_powerView = nullptr, *m_inductionView = nullptr, *m_attackView = nullptr,
             *m_liftDragView = nullptr, *m_reynoldsView = nullptr, *m_energyView = nullptr;
  QLineSeries *m_cpSeries = nullptr, *m_betzSeries = nullptr, *m_glauertSeries = nullptr,
              *m_simpleSeries = nullptr, *m_designMark = nullptr, *m_pickedMark = nullptr;
  QLineSeries *m_ctSeries = nullptr, *m_ctPickedMark = nullptr;
  QLineSeries *m_powerSeries = nullptr, *m_torqueSeries = nullptr;
  QLineSeries *m_axialSeries = nullptr, *m_tangentialSeries = nullptr, *m_attackSeries = nullptr,
              *m_liftDragSeries = nullptr, *m_reynoldsSeries = nullptr, *m_energySeries = nullptr;
  VelocityTriangle *m_triangle = nullptr;
  // The yearly energy.
  QRadioButton *m_rayleigh = nullptr, *m_weibull = nullptr, *m_constantLambda = nullptr,
               *m_fixedSpeed = nullptr;
  QLineEdit *m_meanSpeed = nullptr, *m_weibullK = nullptr, *m_weibullC = nullptr,
            *m_cutIn = nullptr, *m_cutOut = nullptr, *m_energyLambda = nullptr,
            *m_energyRpm = nullptr;
  QPushButton *m_energyButton = nullptr;
  QLabel *m_energyLabel = nullptr;
  std::optional<EnergyResult> m_energy;
};

} // namespace esintar
