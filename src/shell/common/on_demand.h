#pragma once
// What the main window does not show when it opens, made only when it is
// first needed: the rotor analysis window, the optimum-rotor window, the 3D
// view, the blade's STEP solid and the About sound's audio output. They are
// what needs Qt Charts, NLopt, OpenGL, OpenCASCADE and PulseAudio, whose
// libraries would otherwise be loaded at every start before the first frame. The program loads them
// from its module libesintar-windows.so at their first use; the tests and benchmarks link them in
// (shell/on_demand_linked.cpp).

#include "shell/rotor/rotor_window.h"

#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <string>

class QIODevice;
class QWidget;

namespace esintar {

class BladeMaker;
struct BladeLoft;
class TForm1;

/// The optimum-rotor window's fields by name, as OptimumDialog gives and
/// takes them.
using OptimumSettingTexts = std::map<std::string, std::string, std::less<>>;

/// An audio output that plays 8- or 16-bit PCM from a device the caller
/// keeps open, as the About dialog's media player uses it.
class SoundOutput {
public:
  enum class State { Active, Suspended, Idle, Stopped };

  virtual ~SoundOutput() = default;
  virtual State CurrentState() const = 0;
  /// Plays `source` from its current position and returns at once.
  virtual void Start(QIODevice *source) = 0;
  virtual void Resume() = 0;
  virtual void Stop() = 0;
};

struct OnDemandParts {
  // The rotor window goes as a QWidget: the program knows no more of its
  // class than RotorWindow::Source, so that no check or cast in it needs the
  // class's type information, which only the module holds.

  /// A RotorWindow; `gammaRequested` hears its GammaRequested.
  QWidget *(*MakeRotorWindow)(QWidget *parent, std::function<void(const QString &)> gammaRequested);
  /// RotorWindow::Follow of a window MakeRotorWindow made.
  void (*FollowDesign)(QWidget &window, const RotorWindow::Source &source,
                       const RotorWindowSettings *restored);
  /// RotorWindow::Settings of a window MakeRotorWindow made.
  RotorWindowSettings (*RotorSettings)(const QWidget &window);
  /// An OptimumDialog of the main window (a window of its own it owns).
  QWidget *(*MakeOptimumDialog)(TForm1 *form1);
  /// OptimumDialog::Settings of a window MakeOptimumDialog made.
  OptimumSettingTexts (*OptimumSettings)(const QWidget &dialog);
  /// OptimumDialog::ShowSettings.
  void (*ShowOptimumSettings)(QWidget &dialog, const OptimumSettingTexts &settings);
  /// The 3D view of the maker's blade, a window of its own owned by `parent`.
  QWidget *(*MakeBladeView)(BladeMaker &maker, QWidget *parent);
  /// BladeView3d::Refresh.
  void (*RefreshBladeView)(QWidget &view);
  /// The STEP text of the loft's solid; throws Error as BladeStep does.
  std::string (*BladeStepText)(const BladeLoft &loft);
  /// An audio output on the system's default device for sound of that
  /// format.
  std::unique_ptr<SoundOutput> (*MakeSoundOutput)(int sampleRate, int channels, int bitsPerSample);
};

/// The parts, loaded at the first call. Throws Error naming the module when
/// it cannot be loaded.
const OnDemandParts &OnDemand();

/// The parts as linked into this binary (shell/on_demand_parts.cpp).
const OnDemandParts &LinkedOnDemandParts();

} // namespace esintar
