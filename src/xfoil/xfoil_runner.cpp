#include "xfoil/xfoil_runner.h"

#include "airfoil/airfoil_files.h"
#include "files/files.h"
#include "numbers/error.h"
#include "numbers/numbers.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <csignal>

#include <sys/types.h>
#include <unistd.h>

namespace esintar {

namespace {

/// The outline's file in XFoil's folder (a function, so that the program's
/// start runs no constructor for it).
QString CoordinateFile() { return QStringLiteral("foil.dat"); }
constexpr const char *kNoFpeName = "libesintar-xfoil-nofpe.so";

/// The shortest text that reads back as the same double, with "." as the
/// decimal point whatever the locale (XFoil reads Fortran numbers).
QByteArray NumberBytes(double value) {
  char text[32];
  const auto result = std::to_chars(text, text + sizeof text, value);
  return QByteArray(text, static_cast<int>(result.ptr - text));
}

/// A number for the user, with the program's decimal separator.
QString UserNumber(double value) {
  return QString::fromStdString(FormatGeneral(value, 0, kUserNumberDigits));
}

/// The outline in the plain Selig form that XFoil's LOAD reads: a name line
/// (with a letter in it, so that XFoil does not take it for coordinates),
/// then one x y row per point.
QByteArray CoordinateFileText(const std::string &name, const std::vector<AirfoilPoint> &points) {
  QByteArray text = XfoilRunner::NameLine(name) + '\n';
  for (const AirfoilPoint &point : points)
    text += NumberBytes(point.X) + ' ' + NumberBytes(point.Y) + '\n';
  return text;
}

bool NearlyEqual(double a, double b) { return std::fabs(a - b) < 0.0006; }

/// Kills the process and every process it started: XFoil runs in a process
/// group of its own, so that a wrapper script's child goes with it.
void KillGroup(QProcess &process) {
  const qint64 id = process.processId();
  if (id > 0)
    ::kill(-static_cast<pid_t>(id), SIGKILL);
  process.kill();
}

} // namespace

QByteArray XfoilRunner::NameLine(const std::string &name) {
  QByteArray title;
  for (const char c : name.substr(0, 60))
    if (c >= ' ' && c <= '~')
      title += c;
  title = title.trimmed();
  // A word that starts with a letter is no number to Fortran, but for its
  // infinities and NaN.
  const qsizetype blank = title.indexOf(' ');
  const QByteArray word = (blank < 0 ? title : title.left(blank)).toUpper();
  const bool letter = !title.isEmpty() && ((title[0] >= 'A' && title[0] <= 'Z') ||
                                           (title[0] >= 'a' && title[0] <= 'z'));
  if (!letter || word.startsWith("INF") || word.startsWith("NAN"))
    title.prepend("Airfoil ");
  return title;
}

XfoilRunner::XfoilRunner(QObject *parent) : QObject(parent) {
  qRegisterMetaType<esintar::XfoilOutcome>();
  m_timeLimit.setSingleShot(true);
  connect(&m_timeLimit, &QTimer::timeout, this, &XfoilRunner::TimeLimitReached);
}

XfoilRunner::~XfoilRunner() {
  if (m_process != nullptr) {
    m_process->disconnect(this);
    KillGroup(*m_process);
    // QProcess's destructor waits for the killed process to end.
    delete m_process;
  }
}

QString XfoilRunner::DefaultNoFpeLibrary() {
  const QString programFolder = QCoreApplication::applicationDirPath();
  const QStringList candidates = {
      QDir(programFolder).filePath(QString::fromLatin1(kNoFpeName)),
      QDir(programFolder)
          .filePath(QStringLiteral(ESINTAR_NOFPE_FROM_BINDIR "/") +
                    QString::fromLatin1(kNoFpeName)),
  };
  for (const QString &candidate : candidates)
    if (QFileInfo(candidate).isFile())
      return QFileInfo(candidate).absoluteFilePath();
  return {};
}

QString XfoilRunner::MissingProgramMessage() {
  return QStringLiteral("XFoil bulunamadı (xfoil not found). Debian paketi \"xfoil\" "
                        "kurulmalı: sudo apt install xfoil");
}

std::vector<double> XfoilRunner::Alphas(const XfoilSettings &settings) {
  const double step = settings.AlphaStep;
  const double start = std::clamp(0.0, settings.AlphaLowest, settings.AlphaHighest);
  std::vector<double> alphas;
  const auto up = static_cast<int>(std::floor((settings.AlphaHighest - start) / step + 1e-9));
  for (int i = 0; i <= up; ++i)
    alphas.push_back(start + i * step);
  const auto down = static_cast<int>(std::floor((start - settings.AlphaLowest) / step + 1e-9));
  for (int i = 1; i <= down; ++i)
    alphas.push_back(start - i * step);
  return alphas;
}

QByteArray XfoilRunner::Commands(const XfoilSettings &settings, double reynolds,
                                 const QString &coordinateFile, const QString &polarFile) {
  const std::vector<double> alphas = Alphas(settings);
  const double step = settings.AlphaStep;
  const double start = alphas.front();
  double top = start;
  double bottom = start;
  for (const double alpha : alphas) {
    top = std::max(top, alpha);
    bottom = std::min(bottom, alpha);
  }
  QByteArray commands;
  // No plot window: this runs without a display.
  commands += "PLOP\nG F\n\n";
  commands += "LOAD " + coordinateFile.toLocal8Bit() + "\n";
  // A fresh paneling of the outline, with the number of panel nodes asked for.
  commands += "PPAR\nN " + QByteArray::number(settings.Panels) + "\n\n\n";
  commands += "OPER\nITER " + QByteArray::number(settings.Iterations) + "\n";
  commands += "VISC " + NumberBytes(reynolds) + "\n";
  commands += "PACC\n" + polarFile.toLocal8Bit() + "\n\n";
  commands +=
      "ASEQ " + NumberBytes(start) + " " + NumberBytes(top) + " " + NumberBytes(step) + "\n";
  if (bottom < start) {
    // Back to the attached flow of 0 degrees before the downward sweep.
    commands += "INIT\n";
    commands += "ASEQ " + NumberBytes(start - step) + " " + NumberBytes(bottom) + " " +
                NumberBytes(-step) + "\n";
  }
  commands += "\nQUIT\n";
  return commands;
}

void XfoilRunner::Start(const std::string &name, const std::vector<AirfoilPoint> &points,
                        const std::vector<double> &reynolds, const XfoilSettings &settings) {
  StopProcess();
  m_settings = settings;
  m_reynolds = reynolds;
  m_outcome = {};
  m_index = 0;
  m_pointsDone = 0;
  m_canceled = false;
  m_timedOut = false;
  m_running = true;
  m_outlinePoints = points.size();

  const auto fail = [this](const QString &message) {
    // Reported from the event loop, as every other outcome is.
    QTimer::singleShot(0, this, [this, message] { Fail(message); });
  };
  const bool settingsSound =
      settings.AlphaStep > 0.0 && settings.AlphaLowest <= settings.AlphaHighest &&
      std::isfinite(settings.AlphaLowest) && std::isfinite(settings.AlphaHighest) &&
      (settings.AlphaHighest - settings.AlphaLowest) / settings.AlphaStep <= 1000.0 &&
      settings.Panels >= 40 && settings.Panels <= 360 && settings.Iterations >= 1 &&
      settings.TimeLimitMs > 0;
  if (!settingsSound)
    return fail(QStringLiteral("XFoil ayarları geçersiz: α aralığı ve adımı, 40..360 panel "
                               "(invalid XFoil settings)"));
  if (reynolds.empty() || !std::all_of(reynolds.begin(), reynolds.end(),
                                       [](double re) { return std::isfinite(re) && re > 0.0; }))
    return fail(QStringLiteral("Reynolds sayıları pozitif olmalı (Reynolds numbers must be "
                               "positive)"));
  if (points.size() < kMinimumOutlinePoints)
    return fail(QStringLiteral("Önce kanat profilinin koordinatları gerekir (coordinates needed)"));
  const bool isPath = settings.Program.contains(QLatin1Char('/'));
  const QString program =
      isPath ? settings.Program : QStandardPaths::findExecutable(settings.Program);
  if (program.isEmpty() || !QFileInfo(program).isExecutable())
    return fail(MissingProgramMessage());
  if (m_settings.NoFpeLibrary.isEmpty())
    m_settings.NoFpeLibrary = DefaultNoFpeLibrary();
  if (!QFileInfo(m_settings.NoFpeLibrary).isFile())
    return fail(QStringLiteral("XFoil için kayan nokta kitaplığı bulunamadı (%1 missing); "
                               "program yeniden kurulmalı")
                    .arg(QString::fromLatin1(kNoFpeName)));
  m_settings.Program = program;

  m_folder = std::make_unique<QTemporaryDir>();
  QFile file(m_folder->filePath(CoordinateFile()));
  if (!m_folder->isValid() || !file.open(QIODevice::WriteOnly) ||
      file.write(CoordinateFileText(name, points)) < 0 || !file.flush())
    return fail(QStringLiteral("Geçici klasöre yazılamadı (cannot write a temporary file): ") +
                file.errorString());
  file.close();
  // The loader splits LD_PRELOAD at blanks and colons; a path with either is
  // used from a copy in the temporary folder.
  if (m_settings.NoFpeLibrary.contains(QLatin1Char(' ')) ||
      m_settings.NoFpeLibrary.contains(QLatin1Char(':'))) {
    const QString copy = m_folder->filePath(QString::fromLatin1(kNoFpeName));
    QFile::copy(m_settings.NoFpeLibrary, copy);
    m_settings.NoFpeLibrary = copy;
  }
  m_alphas = Alphas(m_settings);
  EmitProgress();
  RunNext();
}

void XfoilRunner::Cancel() {
  if (!m_running)
    return;
  m_canceled = true;
  if (m_process != nullptr)
    KillGroup(*m_process);
  else
    Finish();
}

QString XfoilRunner::ReynoldsText(double reynolds) const {
  return QStringLiteral("Re %1").arg(UserNumber(reynolds));
}

void XfoilRunner::EmitProgress() {
  const int perRun = static_cast<int>(m_alphas.size());
  const int total = perRun * static_cast<int>(m_reynolds.size());
  const int done = perRun * static_cast<int>(m_index) + std::min(m_pointsDone, perRun);
  const QString text = m_index < m_reynolds.size() ? QStringLiteral("XFoil: %1 (%2 / %3)")
                                                         .arg(ReynoldsText(m_reynolds[m_index]))
                                                         .arg(m_index + 1)
                                                         .arg(m_reynolds.size())
                                                   : QStringLiteral("XFoil: bitti (done)");
  emit Progress(done, total, text);
}

void XfoilRunner::RunNext() {
  if (m_canceled || m_index >= m_reynolds.size()) {
    Finish();
    return;
  }
  m_pointsDone = 0;
  m_timedOut = false;
  m_loadFailed = false;
  m_loadLimit = 0;
  m_pending.clear();
  EmitProgress();

  const QString polarFile = QStringLiteral("polar%1.txt").arg(m_index + 1);
  QFile::remove(m_folder->filePath(polarFile));
  m_process = new QProcess(this);
  m_process->setProcessChannelMode(QProcess::MergedChannels);
  m_process->setWorkingDirectory(m_folder->path());
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  const QString preload = environment.value(QStringLiteral("LD_PRELOAD"));
  environment.insert(QStringLiteral("LD_PRELOAD"),
                     preload.isEmpty() ? m_settings.NoFpeLibrary
                                       : m_settings.NoFpeLibrary + QLatin1Char(' ') + preload);
  // No plot window can open without a display, and none is wanted.
  environment.remove(QStringLiteral("DISPLAY"));
  m_process->setProcessEnvironment(environment);
  // A group of its own, for KillGroup; setpgid is safe between fork and exec.
  m_process->setChildProcessModifier([] { ::setpgid(0, 0); });
  connect(m_process, &QProcess::readyReadStandardOutput, this, &XfoilRunner::ReadOutput);
  connect(m_process, &QProcess::finished, this, &XfoilRunner::ProcessFinished);
  connect(m_process, &QProcess::errorOccurred, this, &XfoilRunner::ProcessError);
  m_timeLimit.start(m_settings.TimeLimitMs);
  // The program and its commands as they are: no shell reads them.
  m_process->start(m_settings.Program, QStringList());
  m_process->write(Commands(m_settings, m_reynolds[m_index], CoordinateFile(), polarFile));
  m_process->closeWriteChannel();
}

void XfoilRunner::ReadOutput() {
  if (m_process == nullptr)
    return;
  m_pending += m_process->readAllStandardOutput();
  bool moved = false;
  qsizetype end = 0;
  while ((end = m_pending.indexOf('\n')) >= 0) {
    const QByteArray line = m_pending.left(end);
    m_pending.remove(0, end + 1);
    // Each angle ends either stored in the polar or with the viscous
    // solution's failure.
    if (line.contains("Point added to stored polar") ||
        line.contains("VISCAL:  Convergence failed")) {
      ++m_pointsDone;
      moved = true;
    }
    // An outline XFoil cannot take ("Buffer array size exceeded", then
    // "Maximum number of points: 1480" and "*** LOAD NOT COMPLETED ***"):
    // nothing after it is computed, and that is the reason to give.
    if (line.contains("LOAD NOT COMPLETED") || line.contains("No airfoil available"))
      m_loadFailed = true;
    if (const qsizetype at = line.indexOf("Maximum number of points:"); at >= 0)
      m_loadLimit = line.mid(at + 25).trimmed().toInt();
  }
  // Output without line ends (a program that writes endlessly) is not kept.
  if (m_pending.size() > 65536)
    m_pending.clear();
  if (moved)
    EmitProgress();
}

void XfoilRunner::ProcessError(QProcess::ProcessError error) {
  if (error != QProcess::FailedToStart)
    return; // a crash or a kill ends in ProcessFinished
  m_timeLimit.stop();
  if (m_process != nullptr) {
    m_process->deleteLater();
    m_process = nullptr;
  }
  Fail(MissingProgramMessage() + QStringLiteral(" (") + m_settings.Program + QStringLiteral(")"));
}

void XfoilRunner::TimeLimitReached() {
  if (m_process == nullptr)
    return;
  m_timedOut = true;
  KillGroup(*m_process);
}

void XfoilRunner::ProcessFinished(int exitCode, QProcess::ExitStatus status) {
  m_timeLimit.stop();
  ReadOutput();
  m_process->deleteLater();
  m_process = nullptr;
  const double reynolds = m_reynolds[m_index];
  const QString which = ReynoldsText(reynolds);

  if (m_canceled) {
    m_outcome.Notes << QStringLiteral("%1: iptal edildi (canceled)").arg(which);
    Finish();
    return;
  }
  if (m_timedOut)
    m_outcome.Notes << QStringLiteral("%1: XFoil %2 saniyede bitmedi, durduruldu (time limit)")
                           .arg(which)
                           .arg(UserNumber(m_settings.TimeLimitMs / 1000.0));
  else if (status == QProcess::CrashExit || exitCode != 0)
    m_outcome.Notes << QStringLiteral("%1: XFoil çıkış kodu %2 ile durdu (XFoil stopped)")
                           .arg(which)
                           .arg(status == QProcess::CrashExit ? QStringLiteral("sinyal")
                                                              : QString::number(exitCode));

  ReynoldsPolar polar{reynolds, {}};
  // XFoil writes the polar file; whatever stands under its name is read only
  // as a regular file, so that a FIFO cannot hold the window.
  const QString polarPath = m_folder->filePath(QStringLiteral("polar%1.txt").arg(m_index + 1));
  const FileBytes read = ReadRegularFile(polarPath, static_cast<qint64>(kMaximumAirfoilFileSize));
  if (read) {
    try {
      polar = ReadXfoilPolarRows(
          std::string_view(read.Bytes.constData(), static_cast<std::size_t>(read.Bytes.size())),
          polarPath.toStdString());
      polar.Reynolds = reynolds;
    } catch (const Error &error) {
      m_outcome.Notes << QStringLiteral("%1: XFoil'in kutbu okunamadı: %2")
                             .arg(which, QString::fromStdString(error.Text()));
    }
  } else if (read.Fault != ReadFault::NotFound) {
    m_outcome.Notes << QStringLiteral("%1: XFoil'in kutbu okunamadı: %2")
                           .arg(which,
                                read.Fault == ReadFault::TooLarge
                                    ? QString::fromStdString(
                                          AirfoilFileTooLargeText(polarPath.toStdString()))
                                    : polarPath + QStringLiteral(": ") + ReadFaultText(read));
  }
  std::stable_sort(polar.Points.begin(), polar.Points.end(),
                   [](const PolarPoint &a, const PolarPoint &b) { return a.Alpha < b.Alpha; });
  polar.Points.erase(std::unique(polar.Points.begin(), polar.Points.end(),
                                 [](const PolarPoint &a, const PolarPoint &b) {
                                   return NearlyEqual(a.Alpha, b.Alpha);
                                 }),
                     polar.Points.end());
  // Lift and drag out of every physical range are a diverged solution.
  std::erase_if(polar.Points, [](const PolarPoint &p) {
    return !(std::fabs(p.Lift) <= 10.0 && p.Drag >= 0.0 && p.Drag <= 10.0);
  });

  QStringList missing;
  std::vector<double> expected = m_alphas;
  std::sort(expected.begin(), expected.end());
  for (const double alpha : expected) {
    const bool found =
        std::any_of(polar.Points.begin(), polar.Points.end(),
                    [alpha](const PolarPoint &p) { return NearlyEqual(p.Alpha, alpha); });
    if (!found)
      missing << UserNumber(alpha);
  }
  if (polar.Points.empty() && m_loadFailed) {
    m_outcome.Notes << (m_loadLimit > 0
                            ? QStringLiteral("%1: XFoil kesiti yükleyemedi: en çok %2 nokta okur, "
                                             "kesitte %3 nokta var (XFoil could not load the "
                                             "section: too many points)")
                                  .arg(which)
                                  .arg(m_loadLimit)
                                  .arg(m_outlinePoints)
                            : QStringLiteral("%1: XFoil kesiti yükleyemedi (XFoil could not load "
                                             "the section)")
                                  .arg(which));
  } else if (polar.Points.empty()) {
    m_outcome.Notes << QStringLiteral("%1: hiçbir açıda çözüm yakınsamadı; bu Reynolds sayısı "
                                      "çıkarıldı (no point converged)")
                           .arg(which);
  } else {
    if (!missing.isEmpty())
      m_outcome.Notes << QStringLiteral("%1: %2 açıda çözüm yakınsamadı, çıkarıldı (not "
                                        "converged, left out): %3°")
                             .arg(which)
                             .arg(missing.size())
                             .arg(missing.join(QStringLiteral("°; ")));
    m_outcome.Polars.push_back(std::move(polar));
  }
  ++m_index;
  m_pointsDone = 0;
  EmitProgress();
  RunNext();
}

void XfoilRunner::Finish() {
  m_running = false;
  m_outcome.Canceled = m_canceled;
  m_folder.reset();
  if (!m_canceled && m_outcome.Polars.empty()) {
    emit Failed(m_outcome.Notes.join(QLatin1Char('\n')));
    return;
  }
  emit Finished(m_outcome);
}

void XfoilRunner::StopProcess() {
  m_timeLimit.stop();
  if (m_process != nullptr) {
    // Nothing more is heard from it; it is killed and goes with the event loop.
    m_process->disconnect(this);
    KillGroup(*m_process);
    m_process->deleteLater();
    m_process = nullptr;
  }
  m_running = false;
}

void XfoilRunner::Fail(const QString &message) {
  StopProcess();
  m_folder.reset();
  emit Failed(message);
}

} // namespace esintar
