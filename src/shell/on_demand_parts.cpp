// The parts that the main window makes only when they are first needed
// (shell/common/on_demand.h), for the module and for the binaries that link
// them in.

#include "geometry/step.h"
#include "shell/about/pulse_output.h"
#include "shell/common/on_demand.h"
#include "shell/optimum/optimum_dialog.h"
#include "shell/view3d/blade_view3d.h"

namespace esintar {

namespace {

QWidget *MakeRotorWindow(QWidget *parent, std::function<void(const QString &)> gammaRequested) {
  auto *window = new RotorWindow(parent);
  // The window is also the connection's context, so the callback is released with it.
  QObject::connect(window, &RotorWindow::GammaRequested, window, std::move(gammaRequested));
  return window;
}

void FollowDesign(QWidget &window, const RotorWindow::Source &source,
                  const RotorWindowSettings *restored) {
  // The cast is unchecked: window must be one that MakeRotorWindow returned. The other functions
  // here that take a plain QWidget rely in the same way on their own Make function.
  static_cast<RotorWindow &>(window).Follow(source, restored);
}

RotorWindowSettings RotorSettings(const QWidget &window) {
  return static_cast<const RotorWindow &>(window).Settings();
}

QWidget *MakeOptimumDialog(TForm1 *form1) { return new OptimumDialog(form1); }

OptimumSettingTexts OptimumSettings(const QWidget &dialog) {
  return static_cast<const OptimumDialog &>(dialog).Settings();
}

void ShowOptimumSettings(QWidget &dialog, const OptimumSettingTexts &settings) {
  static_cast<OptimumDialog &>(dialog).ShowSettings(settings);
}

QWidget *MakeBladeView(BladeMaker &maker, QWidget *parent) {
  return new BladeView3d(maker, parent);
}

void RefreshBladeView(QWidget &view) { static_cast<BladeView3d &>(view).Refresh(); }

std::string BladeStepText(const BladeLoft &loft) { return BladeStep(loft).Text; }

std::unique_ptr<SoundOutput> MakeSoundOutput(int sampleRate, int channels, int bitsPerSample) {
  return std::make_unique<PulseOutput>(sampleRate, channels, bitsPerSample);
}

} // namespace

const OnDemandParts &LinkedOnDemandParts() {
  // Built at the first call and kept from then on, so callers may hold the reference. The
  // designated initialisers must follow the order in which OnDemandParts declares its fields.
  static const OnDemandParts parts{
      .MakeRotorWindow = MakeRotorWindow,
      .FollowDesign = FollowDesign,
      .RotorSettings = RotorSettings,
      .MakeOptimumDialog = MakeOptimumDialog,
      .OptimumSettings = OptimumSettings,
      .ShowOptimumSettings = ShowOptimumSettings,
      .MakeBladeView = MakeBladeView,
      .RefreshBladeView = RefreshBladeView,
      .BladeStepText = BladeStepText,
      .MakeSoundOutput = MakeSoundOutput,
  };
  return parts;
}

} // namespace esintar

/// The module's one entry, found by name when the program loads it.
extern "C" __attribute__((visibility("default"))) const esintar::OnDemandParts *
esintar_on_demand_parts() {
  // Load() looks this function up by its exact name, which extern "C" keeps unmangled; renaming it
  // here alone makes the lookup end in "no entry". The pointer stays valid because Load() does not
  // close the module after a successful lookup.
  return &esintar::LinkedOnDemandParts();
}
