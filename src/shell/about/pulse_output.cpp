/*
 * Plays PCM from a QIODevice through PulseAudio's threaded main loop. The constructor connects to
 * the server, Start() opens a stream, and a timer then calls Feed() to move the source's bytes
 * over in small steps until the source ends and a drain is requested. The library's loop runs in
 * its own thread, so once it has started, the context and stream are touched under its lock. The
 * state and the source belong to the feeding thread; only the atomic m_drained carries the end of
 * playback across.
 */
#include "shell/about/pulse_output.h"

#include <QIODevice>

#include <pulse/pulseaudio.h>

#include <algorithm>
#include <vector>

namespace esintar {

namespace {

/// The feed's step, and what one step hands over at most: twice a step's
/// sound, so that the feed keeps ahead of the server, and the bytes handed
/// over follow the sound as it plays.
constexpr int kFeedMilliseconds = 20;
// 40 ms of sound: at 44100 Hz, 16-bit stereo, 1764 frames or 7056 bytes.
constexpr pa_usec_t kLargestFeed = 2 * kFeedMilliseconds * PA_USEC_PER_MSEC;
/// What the server keeps: a stop is heard at once.
constexpr pa_usec_t kTargetLatency = 100 * PA_USEC_PER_MSEC;

/// Holds the loop's lock for a scope.
class LoopLock {
public:
  explicit LoopLock(pa_threaded_mainloop *loop) : m_loop(loop) {
    pa_threaded_mainloop_lock(m_loop);
  }
  ~LoopLock() { pa_threaded_mainloop_unlock(m_loop); }
  // A copy would unlock the loop a second time.
  LoopLock(const LoopLock &) = delete;
  LoopLock &operator=(const LoopLock &) = delete;

private:
  pa_threaded_mainloop *m_loop;
};

} // namespace

PulseOutput::PulseOutput(int sampleRate, int channels, int bitsPerSample)
    : m_sampleRate(sampleRate), m_channels(channels), m_bitsPerSample(bitsPerSample) {
  m_feed.setInterval(kFeedMilliseconds);
  // PulseOutput is no QObject, so the timer serves as the connection's context.
  QObject::connect(&m_feed, &QTimer::timeout, &m_feed, [this] { Feed(); });

  m_loop = pa_threaded_mainloop_new();
  if (!m_loop)
    return;
  if (pa_threaded_mainloop_start(m_loop) < 0) {
    // Without a running thread the loop is useless; the null m_loop tells Stop() and the
    // destructor that there is nothing to lock.
    pa_threaded_mainloop_free(m_loop);
    m_loop = nullptr;
    return;
  }
  const LoopLock lock(m_loop);
  m_context = pa_context_new(pa_threaded_mainloop_get_api(m_loop), "Esintar");
  if (!m_context)
    return;
  pa_context_set_state_callback(m_context, &PulseOutput::ContextStateChanged, this);
  if (pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) >= 0) {
    for (;;) {
      const pa_context_state_t state = pa_context_get_state(m_context);
      if (state == PA_CONTEXT_READY || !PA_CONTEXT_IS_GOOD(state))
        break;
      // Waiting releases the lock and takes it again on waking, so the loop's thread can change
      // the state and signal. The state is tested anew each time, as a signal may announce only an
      // intermediate step. The constructor blocks until the connection is ready or has failed.
      pa_threaded_mainloop_wait(m_loop);
    }
  }
  if (pa_context_get_state(m_context) != PA_CONTEXT_READY) {
    pa_context_set_state_callback(m_context, nullptr, nullptr);
    pa_context_disconnect(m_context);
    pa_context_unref(m_context);
    m_context = nullptr;
  }
}

PulseOutput::~PulseOutput() {
  m_feed.stop();
  if (!m_loop)
    return;
  {
    const LoopLock lock(m_loop);
    CloseStream();
    if (m_context) {
      pa_context_set_state_callback(m_context, nullptr, nullptr);
      pa_context_disconnect(m_context);
      pa_context_unref(m_context);
      m_context = nullptr;
    }
  }
  // The lock's scope has to end before this call: it waits for the loop's thread to finish, and
  // that thread needs the lock.
  pa_threaded_mainloop_stop(m_loop);
  pa_threaded_mainloop_free(m_loop);
}

SoundOutput::State PulseOutput::CurrentState() const {
  // Idle is never stored: it is Active plus the drained flag, so the loop's thread need not write
  // m_state.
  return m_state == State::Active && m_drained.load() ? State::Idle : m_state;
}

// Stop() first drops an earlier stream and sets the state to Stopped, so each early return below
// leaves the output Stopped without an error.
void PulseOutput::Start(QIODevice *source) {
  Stop();
  if (!m_context)
    return;
  pa_sample_spec spec;
  spec.format = m_bitsPerSample == 8 ? PA_SAMPLE_U8 : PA_SAMPLE_S16LE;
  spec.rate = static_cast<std::uint32_t>(m_sampleRate);
  spec.channels = static_cast<std::uint8_t>(m_channels);
  if (!pa_sample_spec_valid(&spec))
    return;
  {
    const LoopLock lock(m_loop);
    m_stream = pa_stream_new(m_context, "pencereden", &spec, nullptr);
    if (!m_stream)
      return;
    pa_stream_set_state_callback(m_stream, &PulseOutput::StreamStateChanged, this);
    pa_buffer_attr attributes;
    attributes.maxlength = static_cast<std::uint32_t>(-1);
    // 100 ms at 44100 Hz, 16-bit stereo, is 17640 bytes. The fields set to -1 leave the choice to
    // the server.
    attributes.tlength = static_cast<std::uint32_t>(pa_usec_to_bytes(kTargetLatency, &spec));
    attributes.prebuf = static_cast<std::uint32_t>(-1);
    attributes.minreq = static_cast<std::uint32_t>(-1);
    attributes.fragsize = static_cast<std::uint32_t>(-1);
    if (pa_stream_connect_playback(m_stream, nullptr, &attributes, PA_STREAM_ADJUST_LATENCY,
                                   nullptr, nullptr) >= 0) {
      for (;;) {
        const pa_stream_state_t state = pa_stream_get_state(m_stream);
        if (state == PA_STREAM_READY || !PA_STREAM_IS_GOOD(state))
          break;
        pa_threaded_mainloop_wait(m_loop);
      }
    }
    // Also reached when the connect call itself failed.
    if (pa_stream_get_state(m_stream) != PA_STREAM_READY) {
      CloseStream();
      return;
    }
  }
  m_source = source;
  m_drained = false;
  m_state = State::Active;
  // The first piece goes out at once instead of one timer interval later.
  Feed();
  if (m_state == State::Active)
    m_feed.start();
}

void PulseOutput::Resume() {
  // Nothing here suspends a stream; a suspended one would go on playing.
  if (m_state == State::Suspended)
    m_state = State::Active;
}

void PulseOutput::Stop() {
  m_feed.stop();
  if (m_loop) {
    const LoopLock lock(m_loop);
    CloseStream();
  }
  m_source = nullptr;
  // Cleared after CloseStream() has cancelled the drain under the lock, so no late callback can
  // set it again.
  m_drained = false;
  m_state = State::Stopped;
}

void PulseOutput::Feed() {
  if (!m_stream || !m_source)
    return;
  const LoopLock lock(m_loop);
  // The minimum also bounds the (size_t)-1 that pa_stream_writable_size() returns on an error,
  // which would otherwise become the vector's size.
  const std::size_t writable =
      std::min(pa_stream_writable_size(m_stream),
               pa_usec_to_bytes(kLargestFeed, pa_stream_get_sample_spec(m_stream)));
  if (writable > 0) {
    // May go out of scope after the write: with no free callback, pa_stream_write() copies the
    // data.
    std::vector<char> bytes(writable);
    const qint64 read = m_source->read(bytes.data(), static_cast<qint64>(bytes.size()));
    if (read > 0)
      pa_stream_write(m_stream, bytes.data(), static_cast<std::size_t>(read), nullptr, 0,
                      PA_SEEK_RELATIVE);
  }
  if (m_source->atEnd()) {
    // All is written: the server plays the rest, then the output is idle.
    m_feed.stop();
    // Makes later calls return at the top, so the drain is requested once.
    m_source = nullptr;
    m_drain = pa_stream_drain(m_stream, &PulseOutput::Drained, this);
    // With no operation there will be no callback; without this the output would stay Active.
    if (!m_drain)
      m_drained = true;
  }
}

// Callers hold the loop's lock. Both pointers are cleared, so a second call does nothing.
void PulseOutput::CloseStream() {
  if (m_drain) {
    // A cancelled operation calls back no more.
    pa_operation_cancel(m_drain);
    pa_operation_unref(m_drain);
    m_drain = nullptr;
  }
  if (!m_stream)
    return;
  pa_stream_set_state_callback(m_stream, nullptr, nullptr);
  pa_stream_disconnect(m_stream);
  pa_stream_unref(m_stream);
  m_stream = nullptr;
}

void PulseOutput::ContextStateChanged(pa_context *, void *output) {
  pa_threaded_mainloop_signal(static_cast<PulseOutput *>(output)->m_loop, 0);
}

void PulseOutput::StreamStateChanged(pa_stream *, void *output) {
  pa_threaded_mainloop_signal(static_cast<PulseOutput *>(output)->m_loop, 0);
}

void PulseOutput::Drained(pa_stream *, int, void *output) {
  // Set whatever the success argument says, so a failed drain also ends as Idle.
  static_cast<PulseOutput *>(output)->m_drained = true;
}

} // namespace esintar
