// The About sound's file when it is no ordinary sound: a FIFO with and
// without a writer holding it, a link to /dev/zero, a sparse file of several
// gigabytes, files at and just over the largest size read, and sample rates
// on both sides of those the audio output plays. Each is read by the reader
// and opened through "Esintar Hakkında" on the real window and dialog.
//
// A read that blocked or ran away with memory would hang the test or the
// machine: a watchdog ends the test with a failure instead.

#include "shell/about/form2.h"
#include "shell/about/media_player.h"
#include "shell/about/wave_file.h"
#include "shell/main/form1.h"
#include "support/error_boxes.h"
#include "support/window.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace esintar;
using namespace esintar::test;

namespace {

/// Fails the test, rather than letting it block for good or fill the
/// machine's memory, when what it guards has not returned in two minutes
/// or the test holds more than 2 GiB.
class Watchdog {
public:
  explicit Watchdog(const char *guarded)
      : m_thread([this, guarded] {
          std::unique_lock lock(m_mutex);
          const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(2);
          while (!m_done.wait_for(lock, std::chrono::milliseconds(50),
                                  [this] { return m_returned; })) {
            const bool late = std::chrono::steady_clock::now() > end;
            if (late || ResidentBytes() > (std::int64_t{2} << 30)) {
              std::fprintf(stderr, "FAIL! %s %s\n", guarded, late ? "blocks" : "reads without end");
              std::_Exit(EXIT_FAILURE);
            }
          }
        }) {}
  Watchdog(const Watchdog &) = delete;
  Watchdog &operator=(const Watchdog &) = delete;
  ~Watchdog() {
    {
      const std::lock_guard lock(m_mutex);
      m_returned = true;
    }
    m_done.notify_one();
    m_thread.join();
  }

private:
  static std::int64_t ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    std::int64_t size = 0;
    std::int64_t resident = 0;
    statm >> size >> resident;
    return resident * sysconf(_SC_PAGESIZE);
  }

  std::mutex m_mutex;
  std::condition_variable m_done;
  bool m_returned = false;
  std::thread m_thread;
};

void Put16(QByteArray &bytes, int value) {
  bytes.append(char(value & 0xff)).append(char((value >> 8) & 0xff));
}
void Put32(QByteArray &bytes, std::uint32_t value) {
  for (int i = 0; i < 4; ++i)
    bytes.append(char((value >> (8 * i)) & 0xff));
}

/// The 44 bytes before the samples of a 16-bit mono PCM wave file whose data
/// chunk claims `dataBytes`.
QByteArray WaveHeader(int rate, std::uint32_t dataBytes) {
  QByteArray bytes("RIFF");
  Put32(bytes, 36 + dataBytes);
  bytes += "WAVEfmt ";
  Put32(bytes, 16);
  Put16(bytes, 1);
  Put16(bytes, 1);
  Put32(bytes, std::uint32_t(rate));
  Put32(bytes, std::uint32_t(rate * 2));
  Put16(bytes, 2);
  Put16(bytes, 16);
  bytes += "data";
  Put32(bytes, dataBytes);
  return bytes;
}

/// A wave file of a tenth of a second of a 16-bit mono tone at `rate`.
QByteArray Sound(int rate) {
  const int frames = std::max(rate / 10, 8);
  QByteArray samples;
  for (int i = 0; i < frames; ++i)
    Put16(samples, (i % 8 < 4 ? 6000 : -6000) & 0xffff);
  return WaveHeader(rate, std::uint32_t(samples.size())) + samples;
}

constexpr std::int64_t kSixGigabytes = std::int64_t{6} << 30;
constexpr std::uint32_t kSamplesAtTheLargestSize = std::uint32_t(kLargestWaveFileBytes - 44);

/// What "pencereden.wav" is.
enum class Kind {
  Fifo,
  FifoWithWriter,
  FifoWithSoundAndWriter,
  LinkToZero,
  LinkToSound,
  Sparse,
  AtTheLargestSize,
  OverTheLargestSize,
  Rate,
};

/// A working directory of its own with an odd "pencereden.wav" in it, and
/// the writer that holds a FIFO open.
class OddSoundFile {
public:
  OddSoundFile(Kind kind, int rate) : m_previous(QDir::currentPath()) {
    QDir::setCurrent(m_dir.path());
    const QByteArray name = QFile::encodeName(Path());
    switch (kind) {
    case Kind::Fifo:
    case Kind::FifoWithWriter:
    case Kind::FifoWithSoundAndWriter:
      QVERIFY(::mkfifo(name.constData(), 0600) == 0);
      if (kind == Kind::Fifo)
        break;
      // Reading and writing, the FIFO opens without waiting for a reader.
      m_writer = ::open(name.constData(), O_RDWR | O_NONBLOCK);
      QVERIFY(m_writer >= 0);
      if (kind == Kind::FifoWithSoundAndWriter) {
        const QByteArray sound = Sound(22050);
        QCOMPARE(::write(m_writer, sound.constData(), std::size_t(sound.size())),
                 ssize_t(sound.size()));
      }
      break;
    case Kind::LinkToZero:
      QVERIFY(::symlink("/dev/zero", name.constData()) == 0);
      break;
    case Kind::LinkToSound:
      Write("sound.wav", Sound(22050));
      QVERIFY(::symlink("sound.wav", name.constData()) == 0);
      break;
    case Kind::Sparse:
      Write(QString::fromLatin1(kSoundFileName), WaveHeader(22050, 0xffffffc0u), kSixGigabytes);
      break;
    case Kind::AtTheLargestSize:
      Write(QString::fromLatin1(kSoundFileName), WaveHeader(22050, kSamplesAtTheLargestSize),
            kLargestWaveFileBytes);
      break;
    case Kind::OverTheLargestSize:
      Write(QString::fromLatin1(kSoundFileName), WaveHeader(22050, kSamplesAtTheLargestSize + 2),
            kLargestWaveFileBytes + 1);
      break;
    case Kind::Rate:
      Write(QString::fromLatin1(kSoundFileName), Sound(rate));
      break;
    }
  }
  OddSoundFile(const OddSoundFile &) = delete;
  OddSoundFile &operator=(const OddSoundFile &) = delete;
  ~OddSoundFile() {
    if (m_writer >= 0)
      ::close(m_writer);
    QDir::setCurrent(m_previous);
  }

  QString Path() const {
    return QDir(QDir(m_dir.path()).canonicalPath()).filePath(QString::fromLatin1(kSoundFileName));
  }

private:
  /// Writes `bytes`, then makes the file `size` bytes long without writing
  /// the rest: a sparse file, however large, costs no disk.
  void Write(const QString &name, const QByteArray &bytes, std::int64_t size = -1) {
    QFile file(QDir(m_dir.path()).filePath(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
    if (size >= 0)
      QVERIFY(file.resize(size));
  }

  QTemporaryDir m_dir;
  QString m_previous;
  int m_writer = -1;
};

/// The rows of odd files, with the error box's text (`%1` for the file's
/// path), none for a sound that plays.
void AddFileRows() {
  QTest::addColumn<Kind>("kind");
  QTest::addColumn<int>("rate");
  QTest::addColumn<WaveFault>("fault");
  QTest::addColumn<qint64>("sampleBytes");
  QTest::addColumn<QString>("box");
  const QString notRegular = QStringLiteral("The file is not a regular file: %1.");
  const QString tooLarge = QStringLiteral("The file is too large to play (over 100 MB): %1.");
  QTest::newRow("FIFO") << Kind::Fifo << 0 << WaveFault::NotRegularFile << qint64{0} << notRegular;
  QTest::newRow("FIFO held by a writer")
      << Kind::FifoWithWriter << 0 << WaveFault::NotRegularFile << qint64{0} << notRegular;
  QTest::newRow("FIFO with a sound in it, held by a writer")
      << Kind::FifoWithSoundAndWriter << 0 << WaveFault::NotRegularFile << qint64{0} << notRegular;
  QTest::newRow("link to /dev/zero")
      << Kind::LinkToZero << 0 << WaveFault::NotRegularFile << qint64{0} << notRegular;
  QTest::newRow("link to a sound")
      << Kind::LinkToSound << 0 << WaveFault::None << qint64{4410} << QString();
  QTest::newRow("sparse, 6 GiB") << Kind::Sparse << 0 << WaveFault::TooLarge << qint64{0}
                                 << tooLarge;
  QTest::newRow("the largest size") << Kind::AtTheLargestSize << 0 << WaveFault::None
                                    << qint64{kSamplesAtTheLargestSize} << QString();
  QTest::newRow("one byte over the largest size")
      << Kind::OverTheLargestSize << 0 << WaveFault::TooLarge << qint64{0} << tooLarge;
}

} // namespace

Q_DECLARE_METATYPE(Kind)
Q_DECLARE_METATYPE(WaveFault)

class SoundFileTest : public QObject {
  Q_OBJECT

private slots:
  void ReadingOddFiles_data() { AddFileRows(); }
  void ReadingOddFiles();
  void OddFilesThroughTheAboutDialog_data();
  void OddFilesThroughTheAboutDialog();
};

void SoundFileTest::ReadingOddFiles() {
  QFETCH(Kind, kind);
  QFETCH(int, rate);
  QFETCH(WaveFault, fault);
  QFETCH(qint64, sampleBytes);
  const OddSoundFile file(kind, rate);
  if (QTest::currentTestFailed())
    return;
  WaveFault why = WaveFault::Unreadable;
  std::optional<WaveSound> sound;
  {
    const Watchdog watchdog("reading pencereden.wav");
    sound = ReadWaveFile(file.Path(), &why);
  }
  QCOMPARE(why, fault);
  QCOMPARE(sound.has_value(), fault == WaveFault::None);
  if (sound)
    QCOMPARE(sound->Samples.size(), sampleBytes);
}

void SoundFileTest::OddFilesThroughTheAboutDialog_data() {
  AddFileRows();
  // The output's period of 20 ms holds a whole frame from 50 Hz up.
  const QString rateNotSupported =
      QStringLiteral("The sound format of the file is not supported (sample rates of 50 to "
                     "384000 Hz only): %1.");
  QTest::newRow("1 Hz") << Kind::Rate << 1 << WaveFault::UnsupportedRate << qint64{0}
                        << rateNotSupported;
  QTest::newRow("49 Hz") << Kind::Rate << 49 << WaveFault::UnsupportedRate << qint64{0}
                         << rateNotSupported;
  QTest::newRow("50 Hz") << Kind::Rate << 50 << WaveFault::None << qint64{16} << QString();
  QTest::newRow("384000 Hz") << Kind::Rate << 384000 << WaveFault::None << qint64{76800}
                             << QString();
  QTest::newRow("384001 Hz") << Kind::Rate << 384001 << WaveFault::UnsupportedRate << qint64{0}
                             << rateNotSupported;
}

void SoundFileTest::OddFilesThroughTheAboutDialog() {
  QFETCH(Kind, kind);
  QFETCH(int, rate);
  QFETCH(qint64, sampleBytes);
  QFETCH(QString, box);
  const OddSoundFile file(kind, rate);
  if (QTest::currentTestFailed())
    return;
  const auto form1 = ShownWindow();
  TForm2 form2;
  form1->SetAboutDialog(&form2);
  ErrorBoxWatcher boxes;
  {
    const Watchdog watchdog("opening pencereden.wav for \"Esintar Hakkında\"");
    Child<QAction>(*form1, "Yardm1")->trigger();
  }
  QVERIFY(form2.isVisible());

  if (box.isEmpty()) {
    QCOMPARE(boxes.Boxes().size(), std::size_t{0});
    QVERIFY(form2.MediaPlayer1.IsOpen());
    QCOMPARE(form2.MediaPlayer1.Sound()->Samples.size(), sampleBytes);
    // The audio output is fed while events are handled; a format it could
    // not take would end the program here.
    QTest::qWait(300);
    QVERIFY(form2.MediaPlayer1.IsOpen());
    QTest::mouseClick(form2.Button1, Qt::LeftButton);
    QCOMPARE(boxes.Boxes().size(), std::size_t{0});
  } else {
    QCOMPARE(boxes.Boxes().size(), std::size_t{1});
    QCOMPARE(boxes.Boxes().front().Text, box.arg(file.Path()));
    QVERIFY(!form2.MediaPlayer1.IsOpen());
    boxes.Clear();
    QTest::mouseClick(form2.Button1, Qt::LeftButton);
    QCOMPARE(boxes.Boxes().size(), std::size_t{1});
    QCOMPARE(boxes.Boxes().front().Text, QStringLiteral("No MCI device open."));
  }
  QVERIFY(!form2.isVisible());
  QVERIFY(!form2.MediaPlayer1.IsOpen());
}

QTEST_MAIN(SoundFileTest)
#include "sound_file_test.moc"
