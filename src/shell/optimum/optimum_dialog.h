#pragma once
// "En iyi kanat (optimum rotor)…": the optimum rotor for the main window's
// fields, the blade simplified for building, and the blade optimised for a
// site, compared with the current blade by Cp at the design λ and by the
// yearly energy; the blade chosen in its table is written into the main
// window's results table and record. The computing is the optimum layer's;
// the optimiser runs on a thread of its own, so the window answers all the
// while and Cancel stops it.

#include "design/design.h"
#include "optimum/optimiser.h"

#include <QDialog>

#include <array>
#include <atomic>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTableWidget;

namespace esintar {

class TForm1;

class OptimumDialog : public QDialog {
  Q_OBJECT

public:
  /// The rows of the blades' table.
  enum Row { Current, CurrentSimplified, Optimum, OptimumSimplified, Optimised, RowCount };

  explicit OptimumDialog(TForm1 *form1);
  ~OptimumDialog() override;

  /// Computes the optimum rotor and the figures of every blade from the main
  /// window's fields and this window's; returns false (the reason in the
  /// message line) when it cannot.
  bool Compute();
  /// Starts the optimiser from the optimum rotor; returns false when it
  /// cannot start (the reason in the message line).
  bool StartOptimiser();
  /// Stops a running optimiser; the table keeps what it showed before it.
  void CancelOptimiser();
  /// True while the optimiser runs.
  bool OptimiserRunning() const { return m_worker.joinable(); }
  /// Writes the blade of `row` into the main window's table and record.
  bool WriteToTable(int row);
  /// The window's settings by meaning, for the design file: the fields'
  /// texts as typed, the switches "true" or "false", the site "rayleigh" or
  /// "weibull", the goal "energy" or "cp".
  using SettingTexts = std::map<std::string, std::string, std::less<>>;
  SettingTexts Settings() const;
  /// Shows saved settings; names it does not know and values it cannot take
  /// leave their control as it is.
  void ShowSettings(const SettingTexts &settings);
  /// The blade of a row, when it has been computed.
  const std::optional<BladeDesign> &BladeOfRow(int row) const {
    return m_blades[static_cast<std::size_t>(row)];
  }

signals:
  /// The optimiser ended (finished or cancelled) and its row is shown.
  void OptimiserEnded();

protected:
  void closeEvent(QCloseEvent *event) override;
  void showEvent(QShowEvent *event) override;

private:
  struct Conditions {
    OptimumInputs Optimum;
    BladePolars Polars;
    ComparisonInputs Comparison;
    QString AirfoilName;
  };
  /// Everything the methods need, from the fields; throws Error with the
  /// text of the first that cannot be used.
  Conditions ReadConditions() const;
  OptimiserInputs ReadOptimiserInputs(const Conditions &conditions) const;
  void ShowRow(int row, const BladeDesign &blade, const BladeFigures &figures);
  void ShowDesignLine();
  void OptimiserProgressed(int evaluations, int most, double best);
  void OptimiserFinished(const OptimiserResult &result);
  void StopWorker();
  void SetMessage(const QString &text);

  TForm1 *m_form1;
  QLabel *m_designLine = nullptr;
  QLineEdit *m_attack = nullptr;
  QLabel *m_bestLabel = nullptr;
  QCheckBox *m_tipLoss = nullptr;
  QLineEdit *m_hub = nullptr;
  QRadioButton *m_rayleigh = nullptr;
  QRadioButton *m_weibull = nullptr;
  QLineEdit *m_mean = nullptr, *m_shape = nullptr, *m_scale = nullptr;
  QTableWidget *m_table = nullptr;
  QComboBox *m_goal = nullptr;
  QSpinBox *m_points = nullptr;
  QLineEdit *m_smallestChord = nullptr, *m_largestChord = nullptr, *m_rootChord = nullptr;
  QCheckBox *m_straight = nullptr;
  QPushButton *m_compute = nullptr, *m_start = nullptr, *m_cancelButton = nullptr,
              *m_write = nullptr;
  QProgressBar *m_progress = nullptr;
  QLabel *m_climb = nullptr;
  QLabel *m_message = nullptr;

  std::array<std::optional<BladeDesign>, RowCount> m_blades;
  std::optional<Conditions> m_conditions;
  std::thread m_worker;
  std::atomic<bool> m_stop{false};
};

} // namespace esintar
