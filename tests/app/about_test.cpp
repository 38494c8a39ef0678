// The About dialog and its media player: the dialog's layout, the wave files
// it can read, the player's operations and texts, where the sound is looked
// up, and the sequences of "Esintar Hakkında" and "tamamdır!" with the
// error box.

#include "shell/about/form2.h"
#include "shell/about/media_player.h"
#include "shell/about/wave_file.h"
#include "shell/main/form1.h"
#include "support/error_boxes.h"
#include "support/surfaces.h"
#include "support/window.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <cstdint>

using namespace esintar;
using namespace esintar::test;

namespace {

// The path comes from the build as a macro, which must expand to a string literal for
// QStringLiteral to take it.
const QString kGeneratedSound = QStringLiteral(ESINTAR_SOUND_FILE);

// Writes the low byte first, as RIFF files store numbers: 22050 is 0x5622 and becomes the bytes 22
// 56.
void Put16(QByteArray &bytes, int value) {
  bytes.append(char(value & 0xff)).append(char((value >> 8) & 0xff));
}
void Put32(QByteArray &bytes, std::uint32_t value) {
  for (int i = 0; i < 4; ++i)
    bytes.append(char((value >> (8 * i)) & 0xff));
}

/// A format chunk of a PCM (tag 1) or other sound.
QByteArray FormatChunk(int tag, int channels, int rate, int bits) {
  // A chunk id is four characters long, so the blank belongs to it. The size 16 that follows
  // counts the six fields after it: 2 + 2 + 4 + 4 + 2 + 2.
  QByteArray chunk("fmt ");
  Put32(chunk, 16);
  Put16(chunk, tag);
  Put16(chunk, channels);
  Put32(chunk, std::uint32_t(rate));
  // Bytes per second, then bytes per frame. For 22050 Hz, one channel and 16 bits these are 44100
  // and 2.
  Put32(chunk, std::uint32_t(rate * channels * bits / 8));
  Put16(chunk, channels * bits / 8);
  Put16(chunk, bits);
  return chunk;
}

// Writes the claimed size whatever the body holds and adds no padding, so the tests can build
// chunks whose size field doesn't match.
QByteArray Chunk(const char *id, const QByteArray &body, std::uint32_t claimedSize) {
  QByteArray chunk(id, 4);
  Put32(chunk, claimedSize);
  return chunk + body;
}

// The well-formed variant: an odd body gets one zero byte after it that the size field doesn't
// count. A body of 5 bytes gives size 5 and 8 + 5 + 1 = 14 bytes in all.
QByteArray Chunk(const char *id, const QByteArray &body) {
  QByteArray chunk = Chunk(id, body, std::uint32_t(body.size()));
  if (body.size() % 2)
    chunk.append('\0');
  return chunk;
}

// The size covers what follows it, so the four bytes of "WAVE" count but the first eight bytes
// don't.
QByteArray Riff(const QByteArray &chunks) {
  QByteArray bytes("RIFF");
  Put32(bytes, std::uint32_t(4 + chunks.size()));
  return bytes + "WAVE" + chunks;
}

// A fixed pattern, 0, 37, 74 and so on modulo 256, which repeats only after 256 bytes, so shifted
// data is noticed. A shorter result is the beginning of a longer one, and WaveFiles relies on this
// when data is cut.
QByteArray Samples(int count) {
  QByteArray samples;
  for (int i = 0; i < count; ++i)
    samples.append(char(i * 37));
  return samples;
}

void WriteFile(const QString &path, const QByteArray &bytes) {
  QFile file(path);
  // Inside a helper a failed QVERIFY marks the test as failed but returns only from the helper, so
  // the caller goes on.
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

/// Runs a test in a working directory of its own and goes back afterwards.
class WorkingDirectory {
public:
  WorkingDirectory() : m_previous(QDir::currentPath()) { QDir::setCurrent(m_dir.path()); }
  // Runs before the members are destroyed, so the temporary folder is no longer the current one
  // when QTemporaryDir removes it.
  ~WorkingDirectory() { QDir::setCurrent(m_previous); }
  // Symbolic links are resolved, so that expected paths match as text those built from the current
  // directory.
  QString Path() const { return QDir(m_dir.path()).canonicalPath(); }
  QString File(const QString &name) const { return QDir(Path()).filePath(name); }

private:
  QTemporaryDir m_dir;
  QString m_previous;
};

// Looks through all top-level windows and not just the test's own dialog, so a second one created
// by the menu action would be counted. For other windows the cast gives null and adds 0.
int VisibleAboutDialogs() {
  int count = 0;
  for (QWidget *window : QApplication::topLevelWidgets())
    count += qobject_cast<TForm2 *>(window) && window->isVisible();
  return count;
}

} // namespace

// Lets QTest carry a WaveFault in a data column. It has to stand before the first addColumn or
// QFETCH that uses the type.
Q_DECLARE_METATYPE(WaveFault)

class AboutTest : public QObject {
  Q_OBJECT

private slots:
  // QTest calls this slot once before the tests, and when it fails none of them run.
  void initTestCase() {
    // The program's folder must not hold the sound, or a missing one in the
    // working directory would be found there.
    QVERIFY(!QFileInfo::exists(
        QDir(QCoreApplication::applicationDirPath()).filePath("pencereden.wav")));
  }

  void DialogLayout();
  // QTest calls the slot ending in _data first and then runs the slot of the same name once for
  // each row it added.
  void WaveFiles_data();
  void WaveFiles();
  void GeneratedSound();
  void ReadingFiles();
  void OpenErrorTexts_data();
  void OpenErrorTexts();
  void PlayerOperations();
  void SoundLookedUpInTheWorkingDirectoryThenBesideTheProgram();
  void AboutWithItsSound();
  void AboutWithoutItsSound();
  void AboutWithABadSound();
  void CloseBoxOnlyHides();
  void EscapeActsAsTamamdir();

private:
  // A main window and an About dialog joined as the menu action needs them. Tests build a fresh
  // pair, so an open sound or a visible dialog doesn't carry over to the next test.
  struct Program {
    std::unique_ptr<TForm1> Form1 = ShownWindow();
    TForm2 Form2;
    Program() { Form1->SetAboutDialog(&Form2); }
  };
};

void AboutTest::DialogLayout() {
  TForm2 about;
  QVERIFY(!about.isVisible());
  QCOMPARE(about.windowTitle(), QStringLiteral(" Esintar hakkında"));
  QCOMPARE(about.windowModality(), Qt::NonModal);
  about.show();
  // Place and size are compared only once the window is on the screen, because the window system
  // has a say in both.
  QVERIFY(QTest::qWaitForWindowExposed(&about));
  QCOMPARE(about.size(), QSize(338, 193));
  // Equal limits mean the user can't resize the dialog.
  QCOMPARE(about.minimumSize(), about.maximumSize());
  QCOMPARE(about.pos(), QPoint(192, 107));
  const Qt::WindowFlags flags = about.windowFlags();
  QVERIFY(flags & Qt::WindowCloseButtonHint);
  QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
  QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
  // pixelSize is -1 for a font set in points, so this also shows that the size was given in
  // pixels, which the fixed label places depend on.
  QCOMPARE(about.font().pixelSize(), 11);

  const struct {
    const char *name;
    QPoint place;
    const char *caption;
  } labels[] = {
      {"Label1", {136, 32}, "Esintar "},
      {"Label2", {96, 56}, "Yeldeğirmeni tasarım programı"},
      {"Label3", {152, 80}, "2006"},
      {"Label4", {80, 104}, "Bu program yalnızca eğitim amaçlıdır."},
  };
  for (const auto &expected : labels) {
    auto *label = about.findChild<QLabel *>(expected.name);
    QVERIFY(label);
    QCOMPARE(label->pos(), expected.place);
    QCOMPARE(label->text(), QString::fromUtf8(expected.caption));
    // right() is the last column inside the label, so 337 is the largest value that fits. Label2,
    // starting at 96, may be at most 242 pixels wide.
    QVERIFY(label->geometry().right() < 338);
  }
  QCOMPARE(about.Button1->text(), QStringLiteral("tamamdır!"));
  QCOMPARE(about.Button1->geometry(), QRect(128, 144, 75, 25));
  QVERIFY(!about.MediaPlayer1.IsOpen());
  // The name before the first showing. Once the menu action has run, AboutWithItsSound finds the
  // full path here instead.
  QCOMPARE(about.MediaPlayer1.FileName(), QStringLiteral("./pencereden.wav"));
}

// Values must be streamed in the order and with the types of the columns. For a row with a fault
// the four numbers are only fillers, as WaveFiles returns before it compares them.
void AboutTest::WaveFiles_data() {
  QTest::addColumn<QByteArray>("bytes");
  QTest::addColumn<WaveFault>("fault");
  QTest::addColumn<int>("rate");
  QTest::addColumn<int>("channels");
  QTest::addColumn<int>("bits");
  QTest::addColumn<int>("sampleBytes");

  const QByteArray mono16 = FormatChunk(1, 1, 22050, 16);
  QTest::newRow("16-bit mono") << Riff(mono16 + Chunk("data", Samples(200))) << WaveFault::None
                               << 22050 << 1 << 16 << 200;
  QTest::newRow("8-bit stereo") << Riff(FormatChunk(1, 2, 8000, 8) + Chunk("data", Samples(64)))
                                << WaveFault::None << 8000 << 2 << 8 << 64;
  // The reader must step over the padding byte after the 5 bytes of LIST, or it would look for the
  // format chunk one byte too early.
  QTest::newRow("other chunks, odd one padded")
      << Riff(Chunk("LIST", Samples(5)) + mono16 + Chunk("fact", Samples(4)) +
              Chunk("data", Samples(10)))
      << WaveFault::None << 22050 << 1 << 16 << 10;
  // The data is first limited to the 101 bytes present and then to whole frames of 2 bytes, which
  // leaves 100.
  QTest::newRow("data claims more than the file holds")
      << Riff(mono16 + Chunk("data", Samples(101), 1000000)) << WaveFault::None << 22050 << 1 << 16
      << 100;
  QTest::newRow("odd byte of a frame cut off")
      << Riff(mono16 + Chunk("data", Samples(7), 7)) << WaveFault::None << 22050 << 1 << 16 << 6;
  // Builds the longer format chunk: mid(8) drops the id and size of the short form and keeps its
  // 16 bytes of fields. The 22 counts the bytes after it, 2 + 4 + 2 + 14, and with its own 2 bytes
  // the chunk comes to 16 + 2 + 22 = 40.
  QByteArray extensible("fmt ");
  Put32(extensible, 40);
  extensible += FormatChunk(0xfffe, 2, 44100, 16).mid(8);
  Put16(extensible, 22);
  Put16(extensible, 16);
  Put32(extensible, 3);
  Put16(extensible, 1); // the PCM sub-format
  // The rest of the sub-format is filler, and the row still expects success, so the decision rests
  // on the two bytes before it.
  extensible += QByteArray(14, '\x11');
  QTest::newRow("extensible PCM") << Riff(extensible + Chunk("data", Samples(40)))
                                  << WaveFault::None << 44100 << 2 << 16 << 40;

  QTest::newRow("empty") << QByteArray() << WaveFault::NotWave << 0 << 0 << 0 << 0;
  QTest::newRow("text") << QByteArray("Esintar hakkında\n") << WaveFault::NotWave << 0 << 0 << 0
                        << 0;
  // The length 12 is given because the text holds zero bytes, and without it the array would end
  // at the first one.
  QTest::newRow("not WAVE") << QByteArray("RIFF\x04\0\0\0AVI ", 12) << WaveFault::NotWave << 0 << 0
                            << 0 << 0;
  QTest::newRow("no format") << Riff(Chunk("data", Samples(10))) << WaveFault::NotWave << 0 << 0
                             << 0 << 0;
  QTest::newRow("no data") << Riff(mono16) << WaveFault::NotWave << 0 << 0 << 0 << 0;
  QTest::newRow("format too short") << Riff(Chunk("fmt ", Samples(12)) + Chunk("data", Samples(4)))
                                    << WaveFault::NotWave << 0 << 0 << 0 << 0;
  // Here a size beyond the file is an error, unlike in the data chunk. The body starts at byte 20,
  // and 20 + 0xfffffff0 in 32 bits wraps round to 4, so a reader adding in that width would jump
  // backwards.
  QTest::newRow("chunk larger than the file")
      << Riff(Chunk("LIST", Samples(4), 0xfffffff0u) + mono16 + Chunk("data", Samples(4)))
      << WaveFault::NotWave << 0 << 0 << 0 << 0;
  QTest::newRow("floating point") << Riff(FormatChunk(3, 1, 22050, 32) + Chunk("data", Samples(8)))
                                  << WaveFault::UnsupportedFormat << 0 << 0 << 0 << 0;
  // The tag is PCM, but samples of 3 bytes are refused. This is a different fault from NotWave,
  // since the file itself is well formed.
  QTest::newRow("24-bit") << Riff(FormatChunk(1, 1, 22050, 24) + Chunk("data", Samples(9)))
                          << WaveFault::UnsupportedFormat << 0 << 0 << 0 << 0;
  // Without channels a frame is 0 * 16 / 8 = 0 bytes long, so there are no whole frames to cut the
  // data into.
  QTest::newRow("no channels") << Riff(FormatChunk(1, 0, 22050, 16) + Chunk("data", Samples(8)))
                               << WaveFault::UnsupportedFormat << 0 << 0 << 0 << 0;
  QTest::newRow("no rate") << Riff(FormatChunk(1, 1, 0, 16) + Chunk("data", Samples(8)))
                           << WaveFault::UnsupportedFormat << 0 << 0 << 0 << 0;
}

void AboutTest::WaveFiles() {
  QFETCH(QByteArray, bytes);
  QFETCH(WaveFault, fault);
  QFETCH(int, rate);
  QFETCH(int, channels);
  QFETCH(int, bits);
  QFETCH(int, sampleBytes);
  // No row expects NotFound, so a match shows that ParseWave set the fault itself, on success as
  // well.
  WaveFault why = WaveFault::NotFound;
  const std::optional<WaveSound> sound = ParseWave(bytes, &why);
  QCOMPARE(why, fault);
  QCOMPARE(sound.has_value(), fault == WaveFault::None);
  if (!sound)
    return;
  QCOMPARE(sound->SampleRate, rate);
  QCOMPARE(sound->Channels, channels);
  QCOMPARE(sound->BitsPerSample, bits);
  QCOMPARE(int(sound->Samples.size()), sampleBytes);
  // The expected bytes are generated anew at the shortened length, which also shows that data is
  // cut at the end and not at the beginning.
  QCOMPARE(sound->Samples, Samples(sampleBytes));
}

void AboutTest::GeneratedSound() {
  // About 1.8 s of 16-bit mono at 22050 Hz that is neither silent nor clipped.
  const std::optional<WaveSound> sound = ReadWaveFile(kGeneratedSound);
  QVERIFY(sound);
  QCOMPARE(sound->SampleRate, 22050);
  QCOMPARE(sound->Channels, 1);
  QCOMPARE(sound->BitsPerSample, 16);
  // 1.8 s * 22050 samples per second = 39690 samples of 2 bytes each.
  QCOMPARE(int(sound->Samples.size()), 2 * 39690);
  const auto *samples = reinterpret_cast<const std::int16_t *>(sound->Samples.constData());
  const int count = int(sound->Samples.size() / 2);
  int peak = 0;
  double energy = 0.0;
  for (int i = 0; i < count; ++i) {
    // Widened to int first, so that the most negative sample, -32768, has an absolute value too.
    // It would count as 32768 and fail the peak check below.
    peak = std::max(peak, std::abs(int(samples[i])));
    energy += double(samples[i]) * samples[i];
  }
  QVERIFY(peak < 32767);
  // The root mean square, a measure of loudness over the whole sound. A few loud samples in
  // silence would pass a check of the peak but not this one.
  QVERIFY(std::sqrt(energy / count) > 2000.0);
  // Both ends are faded, so neither clicks.
  QVERIFY(std::abs(int(samples[0])) < 64);
  QVERIFY(std::abs(int(samples[count - 1])) < 64);
}

void AboutTest::ReadingFiles() {
  const WorkingDirectory here;
  WaveFault fault = WaveFault::None;
  QVERIFY(!ReadWaveFile(here.File("none.wav"), &fault));
  QCOMPARE(fault, WaveFault::NotFound);
  QVERIFY(QDir(here.Path()).mkdir("folder.wav"));
  // A folder exists under the name but can't be a sound, and it is reported like a missing file.
  QVERIFY(!ReadWaveFile(here.File("folder.wav"), &fault));
  QCOMPARE(fault, WaveFault::NotFound);
  WriteFile(here.File("text.wav"), "not a sound");
  QVERIFY(!ReadWaveFile(here.File("text.wav"), &fault));
  QCOMPARE(fault, WaveFault::NotWave);
}

void AboutTest::OpenErrorTexts_data() {
  QTest::addColumn<WaveFault>("fault");
  QTest::addColumn<QString>("text");
  QTest::newRow("missing") << WaveFault::NotFound
                           << "The specified file cannot be found: /d/pencereden.wav";
  QTest::newRow("unreadable") << WaveFault::Unreadable
                              << "The file cannot be read: /d/pencereden.wav";
  QTest::newRow("not a wave file")
      << WaveFault::NotWave << "The file is not a valid wave file: /d/pencereden.wav";
  QTest::newRow("unsupported") << WaveFault::UnsupportedFormat
                               << "The sound format of the file is not supported (8- or 16-bit "
                                  "PCM only): /d/pencereden.wav";
  // None has no text of its own, so the general message comes back, without the path.
  QTest::newRow("no description") << WaveFault::None << "Unknown error code";
}

void AboutTest::OpenErrorTexts() {
  QFETCH(WaveFault, fault);
  QFETCH(QString, text);
  QCOMPARE(QString::fromStdString(OpenErrorText(fault, "/d/pencereden.wav")), text);
}

void AboutTest::PlayerOperations() {
  const WorkingDirectory here;
  MediaPlayer player;
  // Calls one operation and turns the outcome into text: the message of the Error thrown, or "no
  // error". Other exceptions are not caught and fail the test.
  const auto errorOf = [&](void (MediaPlayer::*operation)()) -> QString {
    try {
      (player.*operation)();
    } catch (const Error &e) {
      return QString::fromUtf8(e.what());
    }
    return QStringLiteral("no error");
  };
  // Play and Stop need an open sound, while Close without one passes silently.
  QCOMPARE(errorOf(&MediaPlayer::Play), QStringLiteral("No MCI device open"));
  QCOMPARE(errorOf(&MediaPlayer::Stop), QStringLiteral("No MCI device open"));
  QCOMPARE(errorOf(&MediaPlayer::Close), QStringLiteral("no error"));

  player.SetFileName(here.File("pencereden.wav"));
  QCOMPARE(errorOf(&MediaPlayer::Open),
           "The specified file cannot be found: " + here.File("pencereden.wav"));
  QVERIFY(!player.IsOpen());

  player.SetFileName(kGeneratedSound);
  QCOMPARE(errorOf(&MediaPlayer::Open), QStringLiteral("no error"));
  QVERIFY(player.IsOpen());
  QCOMPARE(player.Position(), 0);
  QCOMPARE(player.Sound()->SampleRate, 22050);
  // Stop keeps the sound open, so Play works again without another Open.
  QCOMPARE(errorOf(&MediaPlayer::Play), QStringLiteral("no error"));
  QCOMPARE(errorOf(&MediaPlayer::Stop), QStringLiteral("no error"));
  QCOMPARE(errorOf(&MediaPlayer::Play), QStringLiteral("no error"));
  // Opening again closes first and starts at the beginning.
  QCOMPARE(errorOf(&MediaPlayer::Open), QStringLiteral("no error"));
  QVERIFY(player.IsOpen());
  QVERIFY(!player.IsPlaying());
  QCOMPARE(player.Position(), 0);

  // A failed open leaves the sound closed, even one that was open.
  player.SetFileName(here.File("pencereden.wav"));
  QVERIFY(errorOf(&MediaPlayer::Open) != QStringLiteral("no error"));
  QVERIFY(!player.IsOpen());
  QCOMPARE(errorOf(&MediaPlayer::Stop), QStringLiteral("No MCI device open"));

  player.SetFileName(kGeneratedSound);
  player.Open();
  player.Close();
  QVERIFY(!player.IsOpen());
  // After Close the player is back in its first state and refuses to play, although the file name
  // is still set.
  QCOMPARE(errorOf(&MediaPlayer::Play), QStringLiteral("No MCI device open"));
}

void AboutTest::SoundLookedUpInTheWorkingDirectoryThenBesideTheProgram() {
  const WorkingDirectory working;
  QTemporaryDir prefix;
  // The program is placed in a bin folder because the installed sound is found relative to it, in
  // share/esintar next to bin.
  const QString programDir = QDir(prefix.path()).canonicalPath() + "/bin";
  QVERIFY(QDir().mkpath(programDir));
  QVERIFY(QDir().mkpath(prefix.path() + "/share/esintar"));
  const QString inWorking = working.File("pencereden.wav");
  const QString besideProgram = QDir(programDir).filePath("pencereden.wav");
  const QString installed = QDir(prefix.path()).canonicalPath() + "/share/esintar/pencereden.wav";

  // With no file anywhere the answer is still the path in the working directory, and that is the
  // path the error text then names.
  QCOMPARE(SoundFilePath(working.Path(), programDir), inWorking);
  // The files appear from the last place searched to the first, so each new one must win over
  // those already there. One byte of content is enough, as the lookup doesn't read the sound.
  WriteFile(installed, "x");
  QCOMPARE(SoundFilePath(working.Path(), programDir), installed);
  WriteFile(besideProgram, "x");
  QCOMPARE(SoundFilePath(working.Path(), programDir), besideProgram);
  WriteFile(inWorking, "x");
  QCOMPARE(SoundFilePath(working.Path(), programDir), inWorking);
  // Without arguments the search starts in the current directory, which WorkingDirectory has set
  // for this test.
  QCOMPARE(SoundFilePath(), inWorking);
}

void AboutTest::AboutWithItsSound() {
  const WorkingDirectory here;
  QVERIFY(QFile::copy(kGeneratedSound, here.File("pencereden.wav")));
  Program program;
  // Has to exist before the menu action runs, so that a box raised by it is recorded.
  ErrorBoxWatcher boxes;

  // The second pass triggers the action while the dialog is still shown and the sound open. That
  // must neither add a second dialog nor raise an error.
  for (int time = 0; time < 2; ++time) {
    Child<QAction>(*program.Form1, "Yardm1")->trigger();
    QVERIFY(program.Form2.isVisible());
    QCOMPARE(VisibleAboutDialogs(), 1);
    QVERIFY(program.Form2.MediaPlayer1.IsOpen());
    QCOMPARE(program.Form2.MediaPlayer1.FileName(), here.File("pencereden.wav"));
  }
  QVERIFY(boxes.Boxes().empty());
  // The dialog is not modal: the main window goes on working.
  QCOMPARE(QApplication::activeModalWidget(), nullptr);
  // Goes through a real step of the main window, where choosing an entry and clicking the button
  // enables TabSheet2, which a modal dialog would block.
  Child<QComboBox>(*program.Form1, "ComboBox1")->setCurrentIndex(1);
  QTest::mouseClick(Child<QPushButton>(*program.Form1, "Button1"), Qt::LeftButton);
  QVERIFY(Child<QWidget>(*program.Form1, "TabSheet2")->isEnabled());

  QTest::mouseClick(program.Form2.Button1, Qt::LeftButton);
  QVERIFY(!program.Form2.isVisible());
  QVERIFY(!program.Form2.MediaPlayer1.IsOpen());
  QVERIFY(boxes.Boxes().empty());
}

void AboutTest::AboutWithoutItsSound() {
  const WorkingDirectory here;
  Program program;
  ErrorBoxWatcher boxes;
  bool shownWithTheBox = false;
  // Runs while an error box is up and notes whether the dialog is visible at that moment, which
  // reveals the order of showing and opening.
  boxes.WhileShown = [&] { shownWithTheBox = program.Form2.isVisible(); };

  for (int time = 1; time <= 2; ++time) {
    Child<QAction>(*program.Form1, "Yardm1")->trigger();
    QCOMPARE(boxes.Boxes().size(), std::size_t(time));
    const ShownBox &box = boxes.Boxes().back();
    // The box shows the player's message with a full stop added, which the message itself lacks.
    // The dialog was shown before the open was tried, so it stays up in spite of the error.
    QCOMPARE(box.Text, "The specified file cannot be found: " + here.File("pencereden.wav") + ".");
    QCOMPARE(box.Title, QStringLiteral("about_test"));
    QCOMPARE(box.Icon, QMessageBox::Critical);
    QVERIFY(shownWithTheBox);
    QVERIFY(program.Form2.isVisible());
    QCOMPARE(VisibleAboutDialogs(), 1);
    QVERIFY(!program.Form2.MediaPlayer1.IsOpen());
  }

  // The two boxes of the loop are dropped, so that the one expected below can only come from the
  // button.
  boxes.Clear();
  QTest::mouseClick(program.Form2.Button1, Qt::LeftButton);
  QVERIFY(!program.Form2.isVisible());
  QCOMPARE(boxes.Boxes().size(), std::size_t{1});
  QCOMPARE(boxes.Boxes().front().Text, QStringLiteral("No MCI device open."));
  // The flag was true after the loop, so false means the callback ran again and found the dialog
  // already hidden: the button hides first and then stops the sound, which raises the error.
  QVERIFY(!shownWithTheBox);
}

void AboutTest::AboutWithABadSound() {
  const WorkingDirectory here;
  // Carries both marks of a wave file but ends right after a chunk id, so it is the reading of
  // chunks that fails and not the lookup of the file.
  WriteFile(here.File("pencereden.wav"), "RIFF....WAVEdata");
  Program program;
  ErrorBoxWatcher boxes;
  Child<QAction>(*program.Form1, "Yardm1")->trigger();
  QCOMPARE(boxes.Boxes().size(), std::size_t{1});
  QCOMPARE(boxes.Boxes().front().Text,
           "The file is not a valid wave file: " + here.File("pencereden.wav") + ".");
  QVERIFY(program.Form2.isVisible());
}

void AboutTest::CloseBoxOnlyHides() {
  const WorkingDirectory here;
  QVERIFY(QFile::copy(kGeneratedSound, here.File("pencereden.wav")));
  Program program;
  ErrorBoxWatcher boxes;
  Child<QAction>(*program.Form1, "Yardm1")->trigger();
  // Closing by the window's own box doesn't go through Button1, so no Stop or Close reaches the
  // player.
  QVERIFY(program.Form2.close());
  QVERIFY(!program.Form2.isVisible());
  // The sound stays open (and plays on) until the next showing reopens it.
  QVERIFY(program.Form2.MediaPlayer1.IsOpen());
  // The sound is still open here, and opening it again raises no error because Open closes it
  // first.
  Child<QAction>(*program.Form1, "Yardm1")->trigger();
  QVERIFY(program.Form2.isVisible());
  QVERIFY(program.Form2.MediaPlayer1.IsOpen());
  QVERIFY(boxes.Boxes().empty());
}

void AboutTest::EscapeActsAsTamamdir() {
  // With and without its sound, Escape pressed on the dialog's focused control
  // does exactly what "tamamdır!" does: hide, stop and close the sound, and
  // report the player's error when there was nothing to close.
  for (const bool withSound : {true, false}) {
    // Declared inside the loop, so the pass without sound gets an empty folder and can't find the
    // copy made in the pass before.
    const WorkingDirectory here;
    if (withSound)
      QVERIFY(QFile::copy(kGeneratedSound, here.File("pencereden.wav")));
    Program program;
    ErrorBoxWatcher boxes;
    Child<QAction>(*program.Form1, "Yardm1")->trigger();
    QVERIFY(program.Form2.isVisible());
    QCOMPARE(program.Form2.MediaPlayer1.IsOpen(), withSound);
    QCOMPARE(boxes.Boxes().size(), std::size_t(withSound ? 0 : 1));
    // Drops the box that the missing sound raised on showing, so that later checks count only what
    // the keys cause.
    boxes.Clear();
    // An error box may have taken the focus, and the keys below must go to a control of the
    // dialog, so the test waits until the dialog is active again.
    program.Form2.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&program.Form2));
    QWidget *focused = QApplication::focusWidget();
    QVERIFY(focused);
    QCOMPARE(focused->window(), &program.Form2);

    // Another key, or Escape with a modifier, leaves the dialog shown.
    QTest::keyClick(focused, Qt::Key_Escape, Qt::ShiftModifier);
    QTest::keyClick(focused, Qt::Key_A);
    QVERIFY(program.Form2.isVisible());
    QVERIFY(boxes.Boxes().empty());

    QTest::keyClick(focused, Qt::Key_Escape);
    QVERIFY(!program.Form2.isVisible());
    QVERIFY(!program.Form2.MediaPlayer1.IsOpen());
    if (withSound) {
      QVERIFY(boxes.Boxes().empty());
    } else {
      // Exactly one box: Stop fails with nothing open, and the close that follows adds no second
      // error.
      QCOMPARE(boxes.Boxes().size(), std::size_t{1});
      QCOMPARE(boxes.Boxes().front().Text, QStringLiteral("No MCI device open."));
    }
    // Shown again, the dialog plays its sound again.
    Child<QAction>(*program.Form1, "Yardm1")->trigger();
    QVERIFY(program.Form2.isVisible());
    QCOMPARE(program.Form2.MediaPlayer1.IsOpen(), withSound);
  }
}

// Supplies main with the application object that the widgets need. The test class is declared in a
// source file, so its moc output has to be included here, after the class.
QTEST_MAIN(AboutTest)
#include "about_test.moc"
