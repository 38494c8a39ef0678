#pragma once
// The About sound's audio output: PCM played through the PulseAudio server
// (or PipeWire's, which speaks its protocol), fed from the main thread.

#include "shell/common/on_demand.h"

#include <QTimer>

#include <atomic>

struct pa_context;
struct pa_operation;
struct pa_stream;
struct pa_threaded_mainloop;

namespace esintar {

/// Everything it starts ends with it, in order and under the loop's lock:
/// the stream, the connection and the thread of its main loop. Nothing of
/// it is left for the program's static destructors. Without a sound server
/// it plays nothing and its state stays Stopped.
class PulseOutput : public SoundOutput {
public:
  /// 8-bit unsigned or 16-bit little-endian signed samples.
  PulseOutput(int sampleRate, int channels, int bitsPerSample);
  ~PulseOutput() override;

  State CurrentState() const override;
  void Start(QIODevice *source) override;
  void Resume() override;
  void Stop() override;

private:
  /// Writes what the stream can take now; at the source's end, lets the
  /// server play the rest and then counts as idle.
  void Feed();
  void CloseStream();

  static void ContextStateChanged(pa_context *context, void *output);
  static void StreamStateChanged(pa_stream *stream, void *output);
  static void Drained(pa_stream *stream, int success, void *output);

  int m_sampleRate, m_channels, m_bitsPerSample;
  pa_threaded_mainloop *m_loop = nullptr;
  pa_context *m_context = nullptr;
  pa_stream *m_stream = nullptr;
  /// The wait for the server to play the rest, while it runs.
  pa_operation *m_drain = nullptr;
  QIODevice *m_source = nullptr;
  QTimer m_feed;
  State m_state = State::Stopped;
  /// Set by the loop's thread once the server has played all that was written.
  std::atomic<bool> m_drained = false;
};

} // namespace esintar
