#pragma once
// The window "Rotor analizi (BEM)": the main window's blade rated by
// blade-element momentum theory beside the simple model, with the Cp–λ and
// Ct–λ curves, power and torque over rotor speed, the values along the blade
// and the velocity triangle at a picked λ, Gamma from momentum theory, and
// the yearly energy. The study (src/study) computes all of it; the window
// edits its inputs and shows its result on pages of their own. It knows
// nothing of the main window: it is given what it analyses in one call, and
// asks for the Gamma text to be written.

#include "airfoil/own_airfoil.h"
#include "design/design.h"
#include "numbers/numbers.h"
#include "study/compared_designs.h"
#include "study/rotor_settings.h"
#include "study/rotor_study.h"
#include "study/turbine_study.h"

#include <QWidget>

#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class QTabWidget;

namespace esintar {

class CpPage;
class CtPage;
class PowerPage;
class BladePage;
class TrianglePage;
class EnergyPage;
class TurbinePage;

class RotorWindow : public QWidget {
  Q_OBJECT

public:
  /// The share of the rotor radius that the hub radius field starts with.
  static constexpr double kHubShare = 0.1;

  /// What the main window gives the window to analyse.
  struct Source {
    BladeDesign Design;                         ///< the record
    int DesignedModel = kNoModel;               ///< AirfoilModel the record was designed with
    int ChosenModel = kNoModel;                 ///< AirfoilModel the list shows now
    std::optional<OwnAirfoil> Own;              ///< the main window's own airfoil, or none
    QString GammaText = QStringLiteral("0,25"); ///< the main window's Gamma field
  };

  explicit RotorWindow(QWidget *parent = nullptr);
  ~RotorWindow() override;

  /// The one call by which the window learns of a change: the design, the
  /// models, the own airfoil and Gamma as they are now. With `restored`
  /// (a design file was opened) those settings are shown first, kept for
  /// this design, and the λ picked anew. Recomputes once; a change of Gamma
  /// alone recomputes only the simple model.
  void Follow(const Source &source, const RotorWindowSettings *restored = nullptr);
  /// Follow with the design and models changed, the rest as it was.
  void SetDesign(const BladeDesign &design, int designedModel, int chosenModel);
  /// Follow with the Gamma text changed, the rest as it was.
  void SetGammaText(const QString &gammaText);
  /// Follow with the own airfoil (or none) changed, the rest as it was.
  void SetOwnAirfoil(const OwnAirfoil *airfoil);

  /// The settings as the user left them, for the design file.
  RotorWindowSettings Settings() const;

  /// "Eğrileri kaydet (CSV)…": Cp–λ and Ct–λ of the BEM, the simple model's
  /// Cp–λ at the same λ, and power and torque over rotor speed, into a file.
  void SaveCurves();
  /// "Grafiği kaydet (PNG/SVG)…": the sheet shown, as PNG or SVG by the
  /// extension of the file asked for.
  void SaveChart();

  /// The tip speed ratio picked on the chart or the slider.
  double PickedTipSpeedRatio() const { return m_pickedLambda; }
  /// The mean 1 − a at the design λ, when the design could be analysed.
  std::optional<double> MeanAxialFactorAtDesign() const;
  /// The study shown, when there is one.
  const std::optional<RotorStudyResult> &Result() const { return m_result; }
  /// The turbine page's study shown, when there is one, and its inputs.
  const std::optional<TurbineStudyResult> &TurbineResult() const { return m_turbine; }
  const std::optional<TurbineInputs> &TurbineResultInputs() const { return m_turbineInputs; }

  /// The turbine page's "Eğriyi kaydet (CSV)…": its binned power curve, into a file.
  void SaveTurbineCurve();

  /// "Karşılaştır (compare)…": asks for a design file and adds it to the
  /// designs compared with the current one (at most three besides it).
  void AddComparedDesign();
  /// Adds the design file at `path`; shows the error box and returns false
  /// when it cannot be read or there is no room for it.
  bool AddComparedFile(const QString &path);
  /// "Kaldır (remove)": takes the compared design `index` away.
  void RemoveComparedDesign(int index);
  /// The compared designs as last rated, in the order they were added.
  const std::vector<ComparedCurves> &ComparedResults() const { return m_comparedCurves; }

signals:
  /// The text to write into the main window's Gamma field, in the user's
  /// decimal separator.
  void GammaRequested(const QString &gammaText);
  /// The study was computed anew (the curves, not only the picked λ).
  void Recomputed();

private:
  void BuildControls();
  /// Rewrites the fields' numbers when the decimal separator has changed.
  void FollowSeparator();
  /// Shows saved settings in the fields, without their signals.
  void ShowSettings(const RotorWindowSettings &settings);
  /// The study's inputs: the source and the analysis fields read as
  /// numbers; throws Error for a bad field.
  RotorStudyInputs ReadInputs() const;
  /// Recomputes everything from the source and the fields. A user's action
  /// shows an error in the error box; a design change writes it in the window.
  void Recompute(bool byUser);
  /// The simple model again, after Gamma alone changed.
  void RecomputeSimpleModel();
  void ClearResults();
  void ShowCurves();
  void ShowPicked();
  void RunEnergy(bool byUser);
  /// The turbine page from the study shown and the page's fields.
  void RunTurbine(bool byUser);
  /// The matching help's voltage constant into its field, and the page again.
  void UseMatchedVoltageConstant();
  /// Rates the compared designs under the settings shown and draws them.
  void ShowCompared();
  void PickTipSpeedRatio(double lambda);
  void SliderMoved(int position);
  void WriteGamma();
  QString AirfoilName(int model) const;
  static QString Text(double value, int digits = 3);
  /// Runs `work`. A user's action goes through the command runner (its
  /// error box); otherwise a failure's text goes to `onFailure`. True when
  /// `work` finished.
  bool Attempt(bool byUser, const std::function<void()> &work,
               const std::function<void(const QString &)> &onFailure);

  Source m_source;
  char m_separator = DecimalSeparator(); ///< the separator the fields are written with
  /// The design point (λ, R) whose defaults the fields hold; the fields that
  /// follow the design are written anew when another comes.
  double m_lastDesignLambda = -1;
  double m_lastDesignRadius = -1;
  /// The energy's λ and speed wait for the next curve to take its best point.
  bool m_energyDefaultsPending = false;
  std::optional<RotorStudyInputs> m_inputs; ///< the inputs of m_result
  std::optional<RotorStudyResult> m_result;
  std::optional<TurbineInputs> m_turbineInputs; ///< the inputs of m_turbine
  std::optional<TurbineStudyResult> m_turbine;
  double m_pickedLambda = 0;

  QLabel *m_message = nullptr;
  QLineEdit *m_windSpeed = nullptr, *m_lambdaFrom = nullptr, *m_lambdaTo = nullptr,
            *m_hubRadius = nullptr, *m_pitch = nullptr, *m_density = nullptr;
  QCheckBox *m_tipLoss = nullptr, *m_hubLoss = nullptr, *m_wakeRotation = nullptr,
            *m_buhl = nullptr;
  QPushButton *m_recalculate = nullptr, *m_gammaButton = nullptr, *m_saveCurves = nullptr,
              *m_saveChart = nullptr;
  QSlider *m_lambdaSlider = nullptr;
  QLabel *m_lambdaLabel = nullptr, *m_gammaLabel = nullptr, *m_meanAxialLabel = nullptr;
  QPushButton *m_compare = nullptr, *m_removeCompared = nullptr;
  QComboBox *m_comparedList = nullptr;
  std::vector<ComparedDesign> m_compared;
  std::vector<ComparedCurves> m_comparedCurves;
  QTabWidget *m_tabs = nullptr;
  CpPage *m_cpPage = nullptr;
  CtPage *m_ctPage = nullptr;
  PowerPage *m_powerPage = nullptr;
  BladePage *m_bladePage = nullptr;
  TrianglePage *m_trianglePage = nullptr;
  EnergyPage *m_energyPage = nullptr;
  TurbinePage *m_turbinePage = nullptr;
};

} // namespace esintar
