// The cost of one power and torque sweep beside the cost of its own
// transcendental functions alone, and of one follow-mode step: the sweep, the
// chart drawn on Image4 and the widget repainted.

#include "design/charts.h"
#include "numbers/numbers.h"
#include "performance/charts.h"
#include "shell/common/image_control.h"
#include "shell/main/form1.h"
#include "support/window.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace esintar {
namespace {

using test::Child;

/// The worked example: E387 with the default design inputs, then the sweep's
/// default fields.
struct WorkedExample {
  WorkedExample() {
    SetDecimalSeparator(',');
    DesignFields designFields;
    designFields.Model = 1;
    DesignView view;
    Button1Click(designFields, design, view);
    fields.Model = 1;
  }
  BladeDesign design;
  SweepFields fields;
};

/// The worked example, with "," as the decimal separator for its texts (the
/// window sets the separator from the system when it is created).
const WorkedExample &Example() {
  static const WorkedExample example;
  SetDecimalSeparator(',');
  return example;
}

void BM_Sweep(benchmark::State &state) {
  const WorkedExample &example = Example();
  for (auto _ : state) {
    SweepResult result = RunSweep(example.fields, example.design);
    benchmark::DoNotOptimize(result);
  }
}
BENCHMARK(BM_Sweep)->Unit(benchmark::kMicrosecond);

/// The worked example's single-blade sums alone, as the sweep asks for them:
/// E387, axial speed 8 × 0.25 m/s, no yaw, ω_i = i × ω_max / 100.
void SweepSums(benchmark::State &state, StationChecks checks) {
  const WorkedExample &example = Example();
  SimpleModelNumbers numbers;
  numbers.Model = example.fields.Model;
  numbers.AxialSpeed = 2.0;
  const double maxOmega = static_cast<double>(1500.0L / 60 * 2 * kPi); // rad/s
  std::vector<double> omegas;
  for (int i = 1; i <= kSpeeds; ++i)
    omegas.push_back(static_cast<double>(i * static_cast<long double>(maxOmega) / 100));
  for (auto _ : state) {
    std::vector<double> sums = SingleBladeSums(numbers, example.design, omegas, checks);
    benchmark::DoNotOptimize(sums);
  }
}

/// The sums as the sweep forms them: its inputs checked once, then the loop
/// without checks.
void BM_SweepSums(benchmark::State &state) { SweepSums(state, StationChecks::OnceWherePossible); }
BENCHMARK(BM_SweepSums)->Unit(benchmark::kMicrosecond);

/// The same sums with every operation checked as it is made, the form the
/// sweep takes for inputs it cannot clear beforehand: what the checks cost.
void BM_SweepSumsCheckedEachStep(benchmark::State &state) {
  SweepSums(state, StationChecks::EachStep);
}
BENCHMARK(BM_SweepSumsCheckedEachStep)->Unit(benchmark::kMicrosecond);

/// The arguments that the worked example's sweep gives its transcendental
/// functions: ω_i × r_k / V_a for the arc tangent and the inflow angle, as
/// stored, for the sine and cosine.
struct TranscendentalArguments {
  TranscendentalArguments() {
    const BladeDesign &design = Example().design;
    const long double maxOmega = 1500.0L / 60 * 2 * kPi; // rad/s
    const long double axialSpeed = 8 * 0.25L;            // m/s
    for (int i = 1; i <= kSpeeds; ++i)
      for (std::size_t k = 1; k <= kStations; ++k) {
        const long double omega = i * maxOmega / 100;
        Ratios.push_back(omega * design.StationRadius[k] / axialSpeed);
        Angles.push_back(static_cast<double>(atanl(Ratios.back())));
      }
  }
  std::vector<long double> Ratios, Angles;
};

const TranscendentalArguments &Arguments() {
  static const TranscendentalArguments arguments;
  return arguments;
}

/// The sweep's own 10,000 arc tangents, sines and cosines, in extended
/// precision, on the arguments the worked example gives them.
void BM_SweepTranscendentalsAlone(benchmark::State &state) {
  const std::vector<long double> &ratios = Arguments().Ratios;
  const std::vector<long double> &angles = Arguments().Angles;
  for (auto _ : state) {
    for (std::size_t j = 0; j < ratios.size(); ++j) {
      long double a = atanl(ratios[j]);
      benchmark::DoNotOptimize(a);
      long double s = sinl(angles[j]);
      benchmark::DoNotOptimize(s);
      long double c = cosl(angles[j]);
      benchmark::DoNotOptimize(c);
    }
  }
}
BENCHMARK(BM_SweepTranscendentalsAlone)->Unit(benchmark::kMicrosecond);

/// The same with the sine and cosine from one sincosl call each, as the sweep
/// takes them: what the sweep's transcendentals really cost.
void BM_SweepTranscendentalsAloneSinCos(benchmark::State &state) {
  const std::vector<long double> &ratios = Arguments().Ratios;
  const std::vector<long double> &angles = Arguments().Angles;
  for (auto _ : state) {
    for (std::size_t j = 0; j < ratios.size(); ++j) {
      long double a = atanl(ratios[j]);
      benchmark::DoNotOptimize(a);
      long double s = 0, c = 0;
      sincosl(angles[j], &s, &c);
      benchmark::DoNotOptimize(s);
      benchmark::DoNotOptimize(c);
    }
  }
}
BENCHMARK(BM_SweepTranscendentalsAloneSinCos)->Unit(benchmark::kMicrosecond);

/// A widget that shows a surface's picture, as the window's image control does.
class SurfaceView : public QWidget {
public:
  explicit SurfaceView(const Surface &surface) : m_surface(surface) {
    setFixedSize(surface.Width(), surface.Height());
  }

protected:
  void paintEvent(QPaintEvent *) override {
    QPainter painter(this);
    painter.drawImage(0, 0, m_surface.Image());
  }

private:
  const Surface &m_surface;
};

/// One follow-mode step without the window (the sweep's own share of a step): the wind-speed text
/// changes, the sweep runs and draws on Image4, and a widget showing Image4 is repainted.
void BM_FollowStepSurface(benchmark::State &state) {
  const WorkedExample &example = Example();
  SweepFields fields = example.fields;
  Surface image4(505, 225);
  image4.Rectangle(0, 0, 505, 225);
  SurfaceView view(image4);
  view.show();
  int position = 8;
  for (auto _ : state) {
    position = position == 8 ? 9 : 8;
    fields.WindSpeed = IntegerText(position);
    Button2Click(fields, example.design, image4);
    view.repaint();
  }
}
BENCHMARK(BM_FollowStepSurface)->Unit(benchmark::kMillisecond);

/// One follow-mode step in the window: "takip et" ticked, the wind-speed bar
/// moved by one, so ScrollBar1Change writes Edit6 and runs the sweep, which
/// draws on Image4; then Image4 is repainted at once.
void BM_FollowStepWindow(benchmark::State &state) {
  TForm1 form;
  form.show();
  Child<QComboBox>(form, "ComboBox1")->setCurrentIndex(1);
  Child<QPushButton>(form, "Button1")->click();
  Child<QTabWidget>(form, "PageControl1")->setCurrentWidget(Child<QWidget>(form, "TabSheet2"));
  Child<QCheckBox>(form, "CheckBox1")->setChecked(true);
  QApplication::processEvents();
  // The controls are found once, outside the measured steps.
  QScrollBar *windSpeed = Child<QScrollBar>(form, "ScrollBar1");
  ImageControl *image4 = Child<ImageControl>(form, "Image4");
  int position = 8;
  for (auto _ : state) {
    position = position == 8 ? 9 : 8;
    windSpeed->setValue(position);
    image4->repaint();
  }
  // A step that failed (an error box instead of a chart) measures nothing.
  const Surface &chart = image4->Picture();
  bool drawn = false;
  for (int x = 0; x < chart.Width() && !drawn; ++x)
    drawn = chart.Pixel(x, 150) == colors::Red || chart.Pixel(x, 200) == colors::Red;
  if (!drawn)
    state.SkipWithError("the sweep drew no power curve");
}
BENCHMARK(BM_FollowStepWindow)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace esintar

// Widgets need an application object before the first benchmark runs.
int main(int argc, char **argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
