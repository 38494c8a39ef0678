#pragma once
// XFoil, the field's airfoil analysis program, run as a separate process for
// an own airfoil's polars: one batch run per Reynolds number, commands on its
// standard input, no shell. Debian's xfoil traps floating-point exceptions
// from its first statement and dies with SIGFPE in a plain viscous run, so
// the runner preloads a small library of ours that turns that trap off
// (libesintar-xfoil-nofpe.so, see DEVELOPING.md).

#include "airfoil/own_airfoil.h"

#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <memory>
#include <string>
#include <vector>

class QTemporaryDir;

namespace esintar {

/// How XFoil is run.
struct XfoilSettings {
  QString Program = QStringLiteral("xfoil"); ///< a name looked up in PATH, or a path
  QString NoFpeLibrary;     ///< the trap-off library; empty: XfoilRunner::DefaultNoFpeLibrary()
  int Panels = 160;         ///< panel nodes of XFoil's paneling (PPAR N)
  double AlphaLowest = -8;  ///< lowest angle of attack, degrees
  double AlphaHighest = 16; ///< highest angle of attack, degrees
  double AlphaStep = 0.5;   ///< step of the sweep, degrees
  int Iterations = 100;     ///< viscous iterations per point (ITER)
  int TimeLimitMs = 60000;  ///< per Reynolds number; then the process is killed
};

/// What a run gives: the polars that have points, in the order asked for,
/// each sorted by angle; and the notes on what was left out and why.
struct XfoilOutcome {
  std::vector<ReynoldsPolar> Polars;
  QStringList Notes;
  bool Canceled = false;
};

/// Runs XFoil at several Reynolds numbers one after another, without blocking
/// the thread it lives on: everything arrives by signals.
class XfoilRunner : public QObject {
  Q_OBJECT

public:
  explicit XfoilRunner(QObject *parent = nullptr);
  ~XfoilRunner() override;

  /// Starts the runs for the outline `points` (Selig order, chords) named
  /// `name`, one per Reynolds number; ends with Finished or Failed. A run
  /// already going is cancelled first.
  void Start(const std::string &name, const std::vector<AirfoilPoint> &points,
             const std::vector<double> &reynolds, const XfoilSettings &settings);
  /// Kills the running process; Finished follows with Canceled set and the
  /// polars completed so far.
  void Cancel();
  bool IsRunning() const { return m_running; }

  /// The trap-off library beside the program (as built) or under
  /// libexec/esintar (as installed), or empty when there is none.
  static QString DefaultNoFpeLibrary();
  /// The angles XFoil is asked for, in its order: from 0 up, then from one
  /// step below 0 down (each sweep starts where the flow is easiest to solve).
  static std::vector<double> Alphas(const XfoilSettings &settings);
  /// The commands written to XFoil's input for one Reynolds number.
  static QByteArray Commands(const XfoilSettings &settings, double reynolds,
                             const QString &coordinateFile, const QString &polarFile);
  /// The text of the error for a missing xfoil.
  static QString MissingProgramMessage();
  /// The first line of the outline file XFoil loads: the airfoil's name in
  /// printable ASCII, at most 60 characters, after "Airfoil " unless it
  /// starts with a word that XFoil cannot read as a number. XFoil reads a
  /// first line that holds numbers as the outline's first point, and the
  /// next command as the name.
  static QByteArray NameLine(const std::string &name);

signals:
  /// Points done of the whole run's points, and what is running.
  void Progress(int done, int total, const QString &text);
  void Finished(const esintar::XfoilOutcome &outcome);
  /// Nothing could be computed: the message says why.
  void Failed(const QString &message);

private:
  void RunNext();
  void ReadOutput();
  void ProcessFinished(int exitCode, QProcess::ExitStatus status);
  void ProcessError(QProcess::ProcessError error);
  void TimeLimitReached();
  void Finish();
  void Fail(const QString &message);
  /// Ends the running process, if any, without a word from it.
  void StopProcess();
  void EmitProgress();
  QString ReynoldsText(double reynolds) const;

  XfoilSettings m_settings;
  std::vector<double> m_reynolds;
  std::vector<double> m_alphas;
  std::unique_ptr<QTemporaryDir> m_folder;
  QProcess *m_process = nullptr;
  QTimer m_timeLimit;
  QByteArray m_pending;
  XfoilOutcome m_outcome;
  std::size_t m_index = 0;
  int m_pointsDone = 0; ///< points of the current Reynolds number finished
  bool m_running = false;
  bool m_timedOut = false;
  bool m_canceled = false;
  std::size_t m_outlinePoints = 0; ///< points of the outline given to XFoil
  /// XFoil said it could not load the outline, and the most points it loads
  /// when it named them (0 when not).
  bool m_loadFailed = false;
  int m_loadLimit = 0;
};

} // namespace esintar

Q_DECLARE_METATYPE(esintar::XfoilOutcome)
