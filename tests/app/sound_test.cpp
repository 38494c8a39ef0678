// The About sound really plays: with the PulseAudio server of the test
// command (scripts/services.sh, a null sink named by PULSE_SINK), what the
// sink plays is recorded from its monitor while the About dialog is opened.

#include "shell/about/form2.h"
#include "shell/main/form1.h"
#include "support/error_boxes.h"
#include "support/surfaces.h"
#include "support/window.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <cstdint>

using namespace esintar;
using namespace esintar::test;

namespace {

const QString kGeneratedSound = QStringLiteral(ESINTAR_SOUND_FILE);

/// Records the sink's monitor as 16-bit mono at 22050 Hz.
class Recorder {
public:
  Recorder() {
    m_process.setProgram(QStringLiteral("parec"));
    m_process.setArguments({QStringLiteral("--device=") + qEnvironmentVariable("PULSE_SINK") +
                                QStringLiteral(".monitor"),
                            QStringLiteral("--format=s16le"), QStringLiteral("--rate=22050"),
                            QStringLiteral("--channels=1"), QStringLiteral("--latency-msec=20")});
    m_process.start();
  }
  ~Recorder() { Stop(); }

  bool Started() { return m_process.waitForStarted(3000); }
  /// What was recorded since the last call.
  QByteArray Take() {
    QTest::qWait(50);
    return m_process.readAllStandardOutput();
  }
  void Stop() {
    if (m_process.state() == QProcess::NotRunning)
      return;
    m_process.terminate();
    m_process.waitForFinished(3000);
  }

private:
  QProcess m_process;
};

/// Root mean square of 16-bit samples.
double Loudness(const QByteArray &recording) {
  const auto *samples = reinterpret_cast<const std::int16_t *>(recording.constData());
  const qsizetype count = recording.size() / 2;
  if (count == 0)
    return 0.0;
  double energy = 0.0;
  for (qsizetype i = 0; i < count; ++i)
    energy += double(samples[i]) * samples[i];
  return std::sqrt(energy / double(count));
}

/// The threads of this process now.
int ThreadCount() {
  return static_cast<int>(
      QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

class WorkingDirectory {
public:
  WorkingDirectory() : m_previous(QDir::currentPath()) { QDir::setCurrent(m_dir.path()); }
  ~WorkingDirectory() { QDir::setCurrent(m_previous); }
  QString File(const QString &name) const { return QDir(m_dir.path()).filePath(name); }

private:
  QTemporaryDir m_dir;
  QString m_previous;
};

} // namespace

class SoundTest : public QObject {
  Q_OBJECT

private slots:
  void initTestCase() {
    if (qEnvironmentVariableIsEmpty("PULSE_SINK"))
      QSKIP("needs the PulseAudio server that scripts/services.sh starts");
    QProcess info;
    info.start(QStringLiteral("pactl"), {QStringLiteral("info")});
    QVERIFY(info.waitForFinished(5000));
    QVERIFY2(info.exitCode() == 0, "no PulseAudio server answers");
    QVERIFY(QFile::copy(kGeneratedSound, m_here.File("pencereden.wav")));
  }

  void AboutPlaysItsSound();
  void ShowingAgainStartsFromTheBeginning();
  void ClosingEndsAllOfTheSound();

private:
  WorkingDirectory m_here;
};

void SoundTest::AboutPlaysItsSound() {
  const auto form1 = ShownWindow();
  TForm2 form2;
  form1->SetAboutDialog(&form2);
  ErrorBoxWatcher boxes;
  Recorder recorder;
  QVERIFY(recorder.Started());
  QTest::qWait(400);
  const double before = Loudness(recorder.Take());

  Child<QAction>(*form1, "Yardm1")->trigger();
  QVERIFY(boxes.Boxes().empty());
  QVERIFY(form2.isVisible());
  // Playing does not wait: the call is back while the sound goes on.
  QVERIFY(form2.MediaPlayer1.IsPlaying());
  QTest::qWait(2200);
  const QByteArray recording = recorder.Take();
  const double during = Loudness(recording);
  qInfo("loudness (RMS of 16-bit samples): %.0f before, %.0f while the dialog is shown over %lld "
        "samples",
        before, during, static_cast<long long>(recording.size() / 2));
  QVERIFY(before < 50.0);
  QVERIFY(recording.size() / 2 > 22050 / 2);
  QVERIFY(during > 1000.0);

  // "tamamdır!" after the sound has ended hides the dialog without a message.
  QTRY_VERIFY_WITH_TIMEOUT(!form2.MediaPlayer1.IsPlaying(), 3000);
  QTest::mouseClick(form2.Button1, Qt::LeftButton);
  QVERIFY(!form2.isVisible());
  QVERIFY(boxes.Boxes().empty());
}

void SoundTest::ShowingAgainStartsFromTheBeginning() {
  const auto form1 = ShownWindow();
  TForm2 form2;
  form1->SetAboutDialog(&form2);
  ErrorBoxWatcher boxes;
  Child<QAction>(*form1, "Yardm1")->trigger();
  QTest::qWait(800);
  const qint64 later = form2.MediaPlayer1.Position();
  QVERIFY(later > 0);
  Child<QAction>(*form1, "Yardm1")->trigger();
  QVERIFY(form2.MediaPlayer1.Position() < later);
  QVERIFY(form2.MediaPlayer1.IsPlaying());
  QTest::mouseClick(form2.Button1, Qt::LeftButton);
  QVERIFY(!form2.MediaPlayer1.IsOpen());
  QVERIFY(boxes.Boxes().empty());
}

void SoundTest::ClosingEndsAllOfTheSound() {
  // Whatever playing starts (the connection to the server, the thread of
  // its main loop) ends when the sound is closed, so that nothing of it is
  // left for the program's static destructors to tear down at exit, where
  // a thread still running once aborted the program.
  const int before = ThreadCount();
  MediaPlayer player;
  player.SetFileName(m_here.File(QStringLiteral("pencereden.wav")));
  for (int round = 0; round < 2; ++round) {
    player.Open();
    player.Play();
    QVERIFY(player.IsPlaying());
    QTest::qWait(300);
    QVERIFY(ThreadCount() > before);
    player.Close();
    QCOMPARE(ThreadCount(), before);
  }
}

QTEST_MAIN(SoundTest)
#include "sound_test.moc"
