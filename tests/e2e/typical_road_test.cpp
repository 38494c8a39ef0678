// The built program on a real X server, driven from outside with real input
// events as a student uses it: "E387" chosen, "Hesapla ve Göster" pressed,
// "Devir-Güç eğrileri" opened, "Hesapla!" pressed and the power chart clicked
// at x = 250; then the About dialog opened from the menu and closed with
// "tamamdır!". Screenshots are checked pixel by pixel: against what the
// drawing commands give for the same inputs, and against positions worked
// out here from the formulas of the design and the analysis.
//
// ESINTAR_PROGRAM names the program; ESINTAR_WORKDIR the folder it is
// started in (default: its own); ESINTAR_E2E_SHOTS where the screenshots are
// kept (default: the working directory). The program runs with Turkish
// number settings (LC_NUMERIC=tr_TR.UTF-8), so it reads and writes commas.

#include "canvas/surface.h"
#include "design/charts.h"
#include "numbers/numbers.h"
#include "performance/charts.h"
#include "screen_layout.h"
#include "x_session.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>

using namespace esintar;
using namespace esintar::e2e;
using namespace std::chrono_literals;

namespace {

// Places of controls on their tab sheets: left, top, width, height.
constexpr QRect kComboBox1{72, 216, 129, 21};
constexpr QRect kButton1{8, 256, 113, 25};
constexpr QRect kButton2{16, 224, 145, 25};
constexpr QPoint kImage1{8, 288};
constexpr QPoint kImage2{216, 16};
constexpr QPoint kImage3{264, 232};
constexpr QPoint kImage4{200, 0};
constexpr QPoint kImage5{200, 256};
// "tamamdır!" in the About dialog.
constexpr QRect kAboutButton{128, 144, 75, 25};

// The click in the power chart, in its surface's pixels.
constexpr int kClickX = 250;
constexpr int kClickY = 100;

constexpr QRgb kBlack = 0x000000;
constexpr QRgb kWhite = 0xffffff;
constexpr QRgb kRed = 0xff0000;
constexpr QRgb kGreen = 0x008000;

// The positions below are worked out in doubles, apart from the program's
// arithmetic; SafePixel leaves out those too near a half to tell.
constexpr double kPiDouble = static_cast<double>(kPi);

QString ShotsFolder() {
  const QString folder = qEnvironmentVariable("ESINTAR_E2E_SHOTS", QDir::currentPath());
  QDir().mkpath(folder);
  return folder;
}

/// A surface as the window frames it at start.
Surface Framed(int width, int height) {
  Surface surface(width, height);
  surface.Rectangle(0, 0, width, height);
  return surface;
}

/// A text as a surface writes it, on a box in `brush`.
QImage TextBox(const std::string &text, QRgb brush) {
  Surface probe(1, 1);
  Surface box(probe.TextWidth(text), probe.TextHeight());
  box.SetBrushColor(0xff000000u | brush);
  box.TextOut(0, 0, text);
  return box.Image();
}

/// The nearest whole pixel, halves to even; nullopt where the value lies so
/// near a half that this double computation cannot tell the program's rounding.
std::optional<int> SafePixel(double value) {
  const double fraction = value - std::floor(value);
  if (std::abs(fraction - 0.5) < 1e-6)
    return std::nullopt;
  return static_cast<int>(std::nearbyint(value));
}

/// What the program must show after each step, drawn by the program's own
/// commands on surfaces of their own from the same inputs.
struct Expected {
  BladeDesign Design;
  DesignView View;
  Surface Image4AfterSweep = Framed(505, 225);
  Surface Image4AfterClick = Framed(505, 225);
  Surface Image5 = Framed(505, 201);

  Expected() {
    SetDecimalSeparator(',');
    DesignFields design;
    design.Model = 1;
    design.Gamma = "0,25";
    esintar::Button1Click(design, Design, View);
    SweepFields sweep;
    sweep.Model = 1;
    sweep.Gamma = "0,25";
    esintar::Button2Click(sweep, Design, Image4AfterSweep);
    Image4AfterClick = Image4AfterSweep;
    esintar::Image4MouseDown(sweep, Design, Image4AfterClick, Image5, kClickX, kClickY);
  }
};

/// The E387 design of the defaults, station k = 1..100, worked out here:
/// tip speed ratio 5, radius 1, 6 blades, lift coefficient 1.234 at 10
/// degrees, Gamma 0.25.
double StationRadius(int k) { return k * 1.0 / 100; }
double Chord(int k) {
  const double r = StationRadius(k);
  return 4 * kPiDouble * r / (6 * 1.234 * (9.0 * 5 * 5 / 4 / 1 / 1 * r * r + 1));
}
double Twist(int k) { return std::atan(StationRadius(k) / 1 * 5 / 0.25) * 180 / kPiDouble + 10; }
/// Angle of attack at the clicked speed, degrees: 1500 rpm × 250 / 500, the
/// axial speed 0.66 × 8 m/s, no yaw.
double AttackAngle(int k) {
  const double omega = kClickX * (1500.0 / 60 * 2 * kPiDouble) / 500;
  const double inflow = std::atan(omega * StationRadius(k) / (0.66 * 8));
  return (Twist(k) * kPiDouble / 180 - inflow) * 180 / kPiDouble;
}

/// Sound streams of a process that the sound server is playing now.
int PlayingStreamsOf(qint64 pid) {
  const QString listing = QString::fromUtf8(
      RunTool(QStringLiteral("pactl"), {QStringLiteral("list"), QStringLiteral("sink-inputs")}));
  const QString ofProcess = QStringLiteral("application.process.id = \"%1\"").arg(pid);
  int playing = 0;
  for (const QString &stream : listing.split(QStringLiteral("Sink Input #")))
    playing += stream.contains(ofProcess) && stream.contains(QStringLiteral("Corked: no"));
  return playing;
}

/// One connection for all tests, kept open from the first to the last.
const XSession &Session() {
  static const XSession session;
  return session;
}

class ProgramOnScreen : public ::testing::Test {
protected:
  /// The program's arguments.
  virtual QStringList Arguments() const { return {}; }
  /// The main window's title once it is shown.
  virtual QString MainTitle() const { return QStringLiteral("Esintar"); }
  /// Whether the window shows its start: the layout is then found from the
  /// framed blank surfaces.
  virtual bool StartsBlank() const { return true; }

  void SetUp() override {
    const QString program = qEnvironmentVariable("ESINTAR_PROGRAM");
    ASSERT_FALSE(program.isEmpty()) << "ESINTAR_PROGRAM names the program to run";
    m_name = QString::fromUtf8(::testing::UnitTest::GetInstance()->current_test_info()->name());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.remove(QStringLiteral("LC_ALL"));
    environment.insert(QStringLiteral("LC_NUMERIC"), QStringLiteral("tr_TR.UTF-8"));
    m_program.setProcessEnvironment(environment);
    m_program.setWorkingDirectory(
        qEnvironmentVariable("ESINTAR_WORKDIR", QFileInfo(program).absolutePath()));
    // Into a file, so that a talkative program never waits on a full pipe.
    m_log = QDir(ShotsFolder()).filePath(m_name + QStringLiteral(".log"));
    m_program.setProcessChannelMode(QProcess::MergedChannels);
    m_program.setStandardOutputFile(m_log);
    m_program.start(program, Arguments());
    ASSERT_TRUE(m_program.waitForStarted(10000)) << "cannot start " << program.toStdString();
    m_pid = m_program.processId();

    // Generous waits: under AddressSanitizer the program starts slowly.
    ASSERT_TRUE(WaitUntil(
        [&] {
          for (const ShownWindow &window : m_x.NamedWindowsOf(m_pid))
            if (window.Name == MainTitle())
              m_main = window;
          return m_main.Id != 0 || m_program.state() == QProcess::NotRunning;
        },
        60s));
    ASSERT_NE(m_main.Id, 0u) << "the program ended before showing its window:\n" << Log();
    EXPECT_EQ(m_main.Geometry.topLeft(), QPoint(80, 74));
    if (!StartsBlank())
      return;

    std::string why;
    bool found = false;
    const QImage screen = WaitForScreen(
        m_x,
        [&](const QImage &shot) {
          std::optional<MainWindowLayout> layout = FindMainWindowLayout(shot, m_main.Geometry, why);
          if (layout)
            m_layout = *layout;
          return layout.has_value();
        },
        20s, found);
    Keep(screen, "start");
    ASSERT_TRUE(found) << why;
  }

  void TearDown() override {
    if (m_program.state() != QProcess::NotRunning) {
      // An error box left open holds the main window; it goes first.
      for (WindowId box : ErrorBoxWindows())
        m_x.RequestClose(box);
      WaitUntil([&] { return ErrorBoxes() == 0; }, 10s);
      if (m_main.Id != 0)
        m_x.RequestClose(m_main.Id);
      // The design the road made is not saved: the window asks, and the
      // student lets it go ("Kaydetme", Alt+M).
      bool ended = false;
      WaitUntil([&] { return (ended = m_program.waitForFinished(50)) || ErrorBoxes() > 0; }, 10s);
      if (!ended && ErrorBoxes() > 0) {
        Keep(m_x.Screenshot(), "unsaved-question");
        m_x.Key(QStringLiteral("alt+m"));
      }
      if (!ended && !m_program.waitForFinished(60000)) {
        ADD_FAILURE() << "the program did not end when its main window was closed";
        Keep(m_x.Screenshot(), "not-ended");
        m_program.kill();
        m_program.waitForFinished(5000);
        return;
      }
    }
    EXPECT_EQ(m_program.exitStatus(), QProcess::NormalExit) << Log();
    EXPECT_EQ(m_program.exitCode(), 0) << Log();
  }

  std::string Log() const {
    QFile file(m_log);
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
  }

  /// Saves a screenshot of the main window's part of the screen.
  void Keep(const QImage &screen, const char *step) const {
    const QRect area = m_main.Id ? m_main.Geometry.adjusted(-20, -20, 20, 20) : screen.rect();
    screen.copy(area).save(
        QDir(ShotsFolder()).filePath(m_name + u'-' + QLatin1String(step) + QStringLiteral(".png")));
  }

  /// Screen position of a pixel of a surface placed at `image` on a sheet.
  QPoint OnImage(QPoint image, int x, int y) const {
    return m_layout.OnSheet(image.x() + x, image.y() + y);
  }

  /// Colour of a pixel of a surface placed at `image`, as the screen shows it.
  QRgb Shown(const QImage &screen, QPoint image, int x, int y) const {
    const QPoint at = OnImage(image, x, y);
    return Rgb(screen, at.x(), at.y());
  }

  /// Whether the screen shows the surface at its place on the sheet.
  bool Shows(const QImage &screen, QPoint image, const Surface &surface) const {
    return DifferingPixels(screen, OnImage(image, 0, 0), surface.Image()) == 0;
  }

  /// The error boxes shown now: windows titled with the application title,
  /// which is the program file's name up to its first "." with all but its
  /// first character in lower case ("esintar").
  QList<WindowId> ErrorBoxWindows() const {
    const QString file = QFileInfo(qEnvironmentVariable("ESINTAR_PROGRAM")).fileName();
    const QString name = file.left(file.indexOf(u'.'));
    const QString title = name.left(1) + name.mid(1).toLower();
    QList<WindowId> boxes;
    for (const ShownWindow &window : m_x.NamedWindowsOf(m_pid))
      if (window.Id != m_main.Id && window.Name == title)
        boxes.append(window.Id);
    return boxes;
  }
  int ErrorBoxes() const { return static_cast<int>(ErrorBoxWindows().size()); }

  /// Takes screenshots until `condition` holds; keeps the last one.
  QImage ScreenWhen(const char *step, const std::function<bool(const QImage &)> &condition,
                    bool &held) const {
    const QImage screen = WaitForScreen(m_x, condition, 30s, held);
    Keep(screen, step);
    return screen;
  }

  const XSession &m_x = Session();
  QProcess m_program;
  qint64 m_pid = 0;
  QString m_name;
  QString m_log;
  ShownWindow m_main;
  MainWindowLayout m_layout;
};

TEST_F(ProgramOnScreen, TypicalRoadWithE387) {
  const Expected expected;

  // Choose "E387", the second entry of the list, with the mouse. On a loaded
  // machine the first click can come before the window takes clicks: when no
  // list has opened after a while, the click is made once more.
  QRect list;
  const auto listOpen = [&] {
    for (WindowId id : m_x.VisibleWindowsOf(m_pid))
      if (id != m_main.Id)
        list = m_x.GeometryOf(id);
    return !list.isEmpty();
  };
  m_x.Click(m_layout.MiddleOf(kComboBox1));
  if (!WaitUntil(listOpen, 5s))
    m_x.Click(m_layout.MiddleOf(kComboBox1));
  ASSERT_TRUE(WaitUntil(listOpen, 20s)) << "the model list did not open";
  // Five entries of equal height.
  m_x.Click(QPoint(list.center().x(), list.top() + list.height() * 3 / 10));
  ASSERT_TRUE(WaitUntil([&] { return m_x.VisibleWindowsOf(m_pid).size() == 1; }, 20s))
      << "the model list did not close";

  // "Hesapla ve Göster". As with the list, a click made on a loaded machine
  // just after the list closed can be lost: when nothing is drawn after a
  // while, the button is clicked once more (a second design draws the same).
  const auto designShown = [&](const QImage &shot) {
    return Shows(shot, kImage1, expected.View.Image1) &&
           Shows(shot, kImage2, expected.View.Image2) && Shows(shot, kImage3, expected.View.Image3);
  };
  m_x.Click(m_layout.MiddleOf(kButton1));
  bool held = false;
  WaitForScreen(m_x, designShown, 10s, held);
  if (!held)
    m_x.Click(m_layout.MiddleOf(kButton1));
  QImage screen = ScreenWhen("design", designShown, held);
  EXPECT_TRUE(held) << "the design charts differ from what the design command draws";
  EXPECT_EQ(ErrorBoxes(), 0);
  {
    SCOPED_TRACE("section of E387: the axis cross under the outline");
    for (int x = 0; x <= 248; ++x)
      ASSERT_EQ(Shown(screen, kImage1, x, 85), kBlack) << "x " << x;
    for (int y = 0; y <= 168; ++y)
      ASSERT_EQ(Shown(screen, kImage1, 125, y), kBlack) << "y " << y;
  }
  {
    SCOPED_TRACE("polar chart: the red mark at 10 degrees and the lift coefficient 1,234");
    for (int y = 101; y <= 140; ++y)
      ASSERT_EQ(Shown(screen, kImage3, 248, y), kRed) << "y " << y;
    const QImage label = TextBox("CL =1,234 @ AOA", kRed);
    EXPECT_EQ(DifferingPixels(screen, OnImage(kImage3, 235, 10), label), 0);
  }
  {
    SCOPED_TRACE("planform: a black bar per station from the edge line down to its chord");
    for (int k = 1; k <= 100; ++k) {
      const std::optional<int> end = SafePixel(Chord(k) * 500 / 1 + 111);
      if (!end)
        continue;
      for (int y = 111; y <= *end; ++y)
        ASSERT_EQ(Shown(screen, kImage2, 5 * (k - 1), y), kBlack) << "station " << k << " y " << y;
    }
    // The worked example's widest bar and the tip's, with white below them.
    for (int y = 111; y <= 168; ++y)
      ASSERT_EQ(Shown(screen, kImage2, 65, y), kBlack);
    EXPECT_EQ(Shown(screen, kImage2, 65, 170), kWhite);
    for (int y = 111; y <= 126; ++y)
      ASSERT_EQ(Shown(screen, kImage2, 495, y), kBlack);
    EXPECT_EQ(Shown(screen, kImage2, 495, 128), kWhite);
  }
  {
    SCOPED_TRACE("planform: the red blade-angle curve, one pixel a degree above the edge line");
    Surface probe(1, 1);
    const QRect captions[] = {
        {5, 5, probe.TextWidth("Burulma açısı 90 derece (dönüş düzlemi)"), probe.TextHeight()},
        {5, 90, probe.TextWidth("0 derece (rüzgara paralel)"), probe.TextHeight()}};
    int checked = 0;
    for (int k = 1; k <= 99; ++k) {
      const std::optional<int> y = SafePixel(111 - Twist(k));
      const QPoint vertex(5 * (k - 1), y.value_or(0));
      if (!y || captions[0].contains(vertex) || captions[1].contains(vertex))
        continue;
      ++checked;
      EXPECT_EQ(Shown(screen, kImage2, vertex.x(), vertex.y()), kRed) << "station " << k;
    }
    EXPECT_GT(checked, 50);
    EXPECT_EQ(Shown(screen, kImage2, 0, 90), kRed) << "station 1 at 21.3 degrees";
    EXPECT_EQ(Shown(screen, kImage2, 65, 31), kRed) << "station 14 at 80.3 degrees";
  }

  // Open "Devir-Güç eğrileri", the second tab.
  m_x.Click(m_layout.Tabs[1].center());
  screen = ScreenWhen(
      "analysis-sheet",
      [&](const QImage &shot) {
        return FindFrames(shot, QRect(OnImage(kImage4, 0, 0), QSize(505, 225)), QSize(505, 225))
                       .size() == 1 &&
               FindFrames(shot, QRect(OnImage(kImage5, 0, 0), QSize(505, 201)), QSize(505, 201))
                       .size() == 1;
      },
      held);
  ASSERT_TRUE(held) << "the sheet with the framed Image4 and Image5 is not shown";

  // "Hesapla!".
  m_x.Click(m_layout.MiddleOf(kButton2));
  screen = ScreenWhen(
      "sweep", [&](const QImage &shot) { return Shows(shot, kImage4, expected.Image4AfterSweep); },
      held);
  EXPECT_TRUE(held) << "the power chart differs from what the sweep draws";
  EXPECT_EQ(ErrorBoxes(), 0);
  {
    SCOPED_TRACE("power chart: the available power of 985 W on the red label");
    const QImage label = TextBox("%100 (av. pow.)=985 W", kRed);
    EXPECT_EQ(DifferingPixels(screen, OnImage(kImage4, 360, 30),
                              label.copy(0, 0, label.width(), std::min(label.height(), 15))),
              0);
  }
  {
    SCOPED_TRACE("power chart: green grid lines at every tenth of the height, over the curves");
    for (int y : {0, 22, 45, 68, 90, 112, 135, 158, 180, 202})
      for (int x = 0; x <= 504; ++x)
        ASSERT_EQ(Shown(screen, kImage4, x, y), kGreen) << "x " << x << " y " << y;
  }
  {
    SCOPED_TRACE("power chart: the red power curve and the green torque curve, its top on row 5");
    const QImage label = TextBox("%100 (av. pow.)=985 W", kRed);
    const QRect labelBox(360, 30, label.width(), label.height());
    int red = 0;
    for (int y = 0; y < 225; ++y)
      for (int x = 0; x < 505; ++x)
        red += !labelBox.contains(x, y) && Shown(screen, kImage4, x, y) == kRed;
    EXPECT_GT(red, 100);
    int greenOnRow5 = 0;
    for (int x = 1; x < 504; ++x) {
      greenOnRow5 += Shown(screen, kImage4, x, 5) == kGreen;
      for (int y = 1; y <= 3; ++y)
        EXPECT_NE(Shown(screen, kImage4, x, y), kGreen) << "x " << x << " y " << y;
    }
    EXPECT_GT(greenOnRow5, 0);
  }

  // A click in the power chart at x = 250.
  m_x.Click(OnImage(kImage4, kClickX, kClickY));
  screen = ScreenWhen(
      "click",
      [&](const QImage &shot) {
        return Shows(shot, kImage4, expected.Image4AfterClick) &&
               Shows(shot, kImage5, expected.Image5);
      },
      held);
  EXPECT_TRUE(held) << "the charts after the click differ from what the click analysis draws";
  EXPECT_EQ(ErrorBoxes(), 0);
  {
    SCOPED_TRACE("power chart: the red crosshair through the click, labelled 750 devir");
    for (int y = 0; y <= 224; ++y)
      ASSERT_EQ(Shown(screen, kImage4, kClickX, y), kRed) << "y " << y;
    for (int x = 0; x <= 504; ++x)
      ASSERT_EQ(Shown(screen, kImage4, x, kClickY), kRed) << "x " << x;
    EXPECT_EQ(
        DifferingPixels(screen, OnImage(kImage4, kClickX + 5, 200), TextBox("750 devir", kWhite)),
        0);
  }
  {
    SCOPED_TRACE("station chart: the red angle of attack along the blade at 750 rpm");
    EXPECT_EQ(DifferingPixels(screen, OnImage(kImage5, 5, 5),
                              TextBox("saldırı açısı(AOA)(10 derece / div)", kWhite)),
              0);
    int checked = 0;
    for (int k = 1; k <= 99; ++k) {
      const std::optional<int> y = SafePixel(111 - AttackAngle(k));
      if (!y || *y < 0 || *y > 200)
        continue;
      ++checked;
      EXPECT_EQ(Shown(screen, kImage5, 5 * (k - 1), *y), kRed) << "station " << k;
    }
    EXPECT_GT(checked, 90);
  }
}

TEST_F(ProgramOnScreen, AboutDialogPlaysItsSoundAndCloses) {
  m_x.Click(m_layout.MenuItems[2].center());
  ShownWindow dialog;
  ASSERT_TRUE(WaitUntil(
      [&] {
        for (const ShownWindow &window : m_x.NamedWindowsOf(m_pid))
          if (window.Name == QStringLiteral(" Esintar hakkında"))
            dialog = window;
        return dialog.Id != 0;
      },
      30s))
      << "the About dialog did not appear";
  EXPECT_EQ(dialog.Geometry, QRect(192, 107, 338, 193));
  // The program's own sound stream plays, or an error box says that the
  // sound file was not found.
  WaitUntil([&] { return PlayingStreamsOf(m_pid) > 0 || ErrorBoxes() > 0; }, 30s);
  Keep(m_x.Screenshot(), "about");
  ASSERT_EQ(ErrorBoxes(), 0) << "an error box came with the About dialog";
  ASSERT_GT(PlayingStreamsOf(m_pid), 0) << "no sound of the program reaches the sound server";

  m_x.Click(dialog.Geometry.topLeft() + kAboutButton.center());
  EXPECT_TRUE(WaitUntil(
      [&] {
        for (WindowId id : m_x.VisibleWindowsOf(m_pid))
          if (id == dialog.Id)
            return false;
        return true;
      },
      30s))
      << "the About dialog did not go";
  EXPECT_TRUE(WaitUntil([&] { return PlayingStreamsOf(m_pid) == 0; }, 30s))
      << "the sound was not closed";
  EXPECT_EQ(ErrorBoxes(), 0);
}

/// The program started with a design file, as a file manager starts it: the
/// classroom example of the default E387 design, the stalled lesson
/// (ESINTAR_EXAMPLE_FILE).
class ProgramWithDesignFile : public ProgramOnScreen {
protected:
  QStringList Arguments() const override { return {qEnvironmentVariable("ESINTAR_EXAMPLE_FILE")}; }
  QString MainTitle() const override {
    return QStringLiteral("Esintar — ") +
           QFileInfo(qEnvironmentVariable("ESINTAR_EXAMPLE_FILE")).fileName();
  }
  bool StartsBlank() const override { return false; }
};

TEST_F(ProgramWithDesignFile, OpensTheFileGivenOnTheCommandLine) {
  // The file holds what "Hesapla ve Göster" leaves for E387 and the defaults:
  // its charts are drawn again from the file, with no button pressed. The
  // sheet is found where the planform shows, the other two charts beside it.
  const Expected expected;
  const QImage planform = expected.View.Image2.Image();
  const auto sheetOf = [&](const QImage &shot) -> std::optional<QPoint> {
    const QRect area = m_main.Geometry.intersected(shot.rect());
    for (int y = area.top(); y + planform.height() <= area.bottom(); ++y)
      for (int x = area.left(); x + planform.width() <= area.right(); ++x)
        if (Rgb(shot, x + 65, y + 168) == kBlack && Rgb(shot, x + 65, y + 170) == kWhite &&
            DifferingPixels(shot, QPoint(x, y), planform) == 0)
          return QPoint(x, y) - kImage2;
    return std::nullopt;
  };
  bool held = false;
  const QImage screen = ScreenWhen(
      "opened",
      [&](const QImage &shot) {
        const std::optional<QPoint> sheet = sheetOf(shot);
        if (!sheet)
          return false;
        m_layout.Sheet = *sheet;
        return Shows(shot, kImage1, expected.View.Image1) &&
               Shows(shot, kImage3, expected.View.Image3);
      },
      held);
  EXPECT_TRUE(held) << "the opened design's charts differ from what the design command draws";
  EXPECT_EQ(ErrorBoxes(), 0);
}

/// The program started with a file that is no design.
class ProgramWithBadDesignFile : public ProgramOnScreen {
protected:
  QStringList Arguments() const override {
    return {QDir(ShotsFolder()).filePath(QStringLiteral("no-design.esintar"))};
  }
  // The error box may stand over the charts.
  bool StartsBlank() const override { return false; }
  void SetUp() override {
    QFile file(Arguments().front());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a design\n");
    file.close();
    ProgramOnScreen::SetUp();
  }
};

TEST_F(ProgramWithBadDesignFile, SaysWhyAndShowsTheWindowAsAtStart) {
  ASSERT_TRUE(WaitUntil([&] { return ErrorBoxes() == 1; }, 30s)) << "no error box";
  Keep(m_x.Screenshot(), "error-box");
  EXPECT_EQ(m_x.NamedWindowsOf(m_pid).size(), 2u);
}

} // namespace

int main(int argc, char **argv) {
  // The expected drawings are made here on the offscreen platform; the
  // program under test gets the X display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
