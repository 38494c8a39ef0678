// The parts that the main window makes only when they are first needed
// (shell/common/on_demand.h), for the module and for the binaries that link
// them in.

#include "geometry/step.h"
#include "shell/common/on_demand.h"
#include "shell/view3d/blade_view3d.h"

#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>

namespace esintar {

namespace {

class AudioSinkOutput : public SoundOutput {
public:
  explicit AudioSinkOutput(const QAudioFormat &format)
      : m_sink(QMediaDevices::defaultAudioOutput(), format) {}

  State CurrentState() const override {
    switch (m_sink.state()) {
    case QAudio::ActiveState:
      return State::Active;
    case QAudio::SuspendedState:
      return State::Suspended;
    case QAudio::IdleState:
      return State::Idle;
    case QAudio::StoppedState:
      break;
    }
    return State::Stopped;
  }
  void Start(QIODevice *source) override { m_sink.start(source); }
  void Resume() override { m_sink.resume(); }
  void Stop() override { m_sink.stop(); }

private:
  QAudioSink m_sink;
};

RotorWindow *MakeRotorWindow(QWidget *parent, std::function<void(const QString &)> gammaRequested) {
  auto *window = new RotorWindow(parent);
  QObject::connect(window, &RotorWindow::GammaRequested, window, std::move(gammaRequested));
  return window;
}

void FollowDesign(RotorWindow &window, const RotorWindow::Source &source,
                  const RotorWindowSettings *restored) {
  window.Follow(source, restored);
}

RotorWindowSettings RotorSettings(const RotorWindow &window) { return window.Settings(); }

QWidget *MakeBladeView(BladeMaker &maker, QWidget *parent) {
  return new BladeView3d(maker, parent);
}

void RefreshBladeView(QWidget &view) { static_cast<BladeView3d &>(view).Refresh(); }

std::string BladeStepText(const BladeLoft &loft) { return BladeStep(loft).Text; }

std::unique_ptr<SoundOutput> MakeSoundOutput(int sampleRate, int channels, int bitsPerSample) {
  QAudioFormat format;
  format.setSampleRate(sampleRate);
  format.setChannelCount(channels);
  format.setSampleFormat(bitsPerSample == 8 ? QAudioFormat::UInt8 : QAudioFormat::Int16);
  return std::make_unique<AudioSinkOutput>(format);
}

} // namespace

const OnDemandParts &LinkedOnDemandParts() {
  static const OnDemandParts parts{
      .MakeRotorWindow = MakeRotorWindow,
      .FollowDesign = FollowDesign,
      .RotorSettings = RotorSettings,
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
  return &esintar::LinkedOnDemandParts();
}
