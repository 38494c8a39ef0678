#pragma once
// The dialog "Kanat profili" (airfoil): where an own airfoil comes from. Its
// outline from a Selig or Lednicer coordinate file or from the four digits of
// a NACA section; its polars computed by XFoil at Reynolds numbers that the
// user can type, or imported from XFoil's polar files and CSV files. XFoil
// runs as a separate process; the dialog follows it by signals, with a
// progress bar and a Cancel button, and stays responsive throughout.

#include "airfoil/airfoil_files.h"
#include "airfoil/own_airfoil.h"
#include "xfoil/xfoil_runner.h"

#include <QDialog>

#include <functional>
#include <optional>
#include <vector>

class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

namespace esintar {

class SectionPreview;

class AirfoilDialog : public QDialog {
  Q_OBJECT

public:
  /// `defaultReynolds` fills the Reynolds numbers field; `current`, when
  /// given, is the own airfoil to start from.
  explicit AirfoilDialog(const std::vector<double> &defaultReynolds,
                         const OwnAirfoil *current = nullptr, QWidget *parent = nullptr);
  ~AirfoilDialog() override;

  /// The airfoil made here: its outline and its polars in increasing
  /// Reynolds number. Complete (an outline and a polar) once "Tamam" is enabled.
  OwnAirfoil Airfoil() const;

  /// How XFoil is run (the program, the time limit), for tests.
  void SetXfoilSettings(const XfoilSettings &settings) { m_settings = settings; }

  void reject() override;

private:
  void ChooseCoordinateFile();
  void MakeNaca();
  void Compute();
  void ImportPolar();
  void RemovePolar();
  void CancelRun();
  void RunProgress(int done, int total, const QString &text);
  void RunFinished(const XfoilOutcome &outcome);
  void RunFailed(const QString &message);

  void SetOutline(AirfoilOutline outline);
  void AddPolar(ReynoldsPolar polar, const QString &source);
  void ShowError(const QString &message);
  void ShowNotes(const QStringList &notes);
  void Refresh();
  /// The file the user chooses, or empty.
  /// Reads a chosen file; throws Error saying why when it cannot.
  QByteArray ReadFile(const QString &path);
  /// Runs one of the dialog's commands through the program's command runner,
  /// its failure written on the dialog's error line.
  bool Run(const std::function<void()> &command);

  XfoilRunner m_runner;
  XfoilSettings m_settings;
  std::optional<AirfoilOutline> m_outline;
  std::vector<ReynoldsPolar> m_polars;
  std::vector<QString> m_sources;

  QLabel *m_outlineLabel = nullptr;
  SectionPreview *m_preview = nullptr;
  QLineEdit *m_nacaDigits = nullptr;
  QLineEdit *m_reynolds = nullptr;
  QLineEdit *m_alphaLowest = nullptr;
  QLineEdit *m_alphaHighest = nullptr;
  QLineEdit *m_alphaStep = nullptr;
  QLineEdit *m_panels = nullptr;
  QLineEdit *m_csvReynolds = nullptr;
  QPushButton *m_fileButton = nullptr;
  QPushButton *m_nacaButton = nullptr;
  QPushButton *m_computeButton = nullptr;
  QPushButton *m_importButton = nullptr;
  QPushButton *m_removeButton = nullptr;
  QPushButton *m_cancelButton = nullptr;
  QListWidget *m_polarList = nullptr;
  QProgressBar *m_progress = nullptr;
  QLabel *m_status = nullptr;
  QLabel *m_error = nullptr;
  QPlainTextEdit *m_notes = nullptr;
  QDialogButtonBox *m_buttons = nullptr;
};

} // namespace esintar
