#include "shell/about/media_player.h"

#include "numbers/extended.h"

#include "shell/common/on_demand.h"

namespace esintar {

std::string OpenErrorText(WaveFault fault, const QString &path) {
  const std::string file = path.toStdString();
  switch (fault) {
  case WaveFault::NotFound:
    return "The specified file cannot be found: " + file;
  case WaveFault::Unreadable:
    return "The file cannot be read: " + file;
  case WaveFault::NotWave:
    return "The file is not a valid wave file: " + file;
  case WaveFault::UnsupportedFormat:
    return "The sound format of the file is not supported (8- or 16-bit PCM only): " + file;
  case WaveFault::UnsupportedRate:
    return "The sound format of the file is not supported (sample rates of " +
           std::to_string(kLowestSampleRate) + " to " + std::to_string(kHighestSampleRate) +
           " Hz only): " + file;
  case WaveFault::NotRegularFile:
    return "The file is not a regular file: " + file;
  case WaveFault::TooLarge:
    return "The file is too large to play (over " +
           std::to_string(kLargestWaveFileBytes / 1'000'000) + " MB): " + file;
  case WaveFault::None:
    break;
  }
  return kUnknownErrorText;
}

MediaPlayer::MediaPlayer(QObject *parent) : QObject(parent) {}

MediaPlayer::~MediaPlayer() { Close(); }

bool MediaPlayer::IsPlaying() const {
  return m_sink && m_sink->CurrentState() == SoundOutput::State::Active;
}

void MediaPlayer::Open() {
  Close();
  WaveFault fault = WaveFault::None;
  std::optional<WaveSound> sound = ReadWaveFile(m_fileName, &fault);
  if (!sound)
    throw Error(OpenErrorText(fault, m_fileName));
  // Refused here, before the audio output sees it.
  if (sound->SampleRate < kLowestSampleRate)
    throw Error(OpenErrorText(WaveFault::UnsupportedRate, m_fileName));

  // The audio output first: a program module that cannot be loaded leaves
  // the sound closed.
  std::unique_ptr<SoundOutput> sink =
      OnDemand().MakeSoundOutput(sound->SampleRate, sound->Channels, sound->BitsPerSample);
  m_sound = std::move(sound);
  m_buffer.setData(m_sound->Samples);
  m_buffer.open(QIODevice::ReadOnly);
  m_sink = std::move(sink);
}

void MediaPlayer::Play() {
  if (!IsOpen())
    throw Error(kNoDeviceOpenText);
  switch (m_sink->CurrentState()) {
  case SoundOutput::State::Active:
    return;
  case SoundOutput::State::Suspended:
    m_sink->Resume();
    return;
  case SoundOutput::State::Idle:
  case SoundOutput::State::Stopped:
    m_sink->Start(&m_buffer);
    return;
  }
}

void MediaPlayer::Stop() {
  if (!IsOpen())
    throw Error(kNoDeviceOpenText);
  if (m_sink->CurrentState() != SoundOutput::State::Stopped)
    m_sink->Stop();
}

void MediaPlayer::Close() {
  if (!IsOpen())
    return;
  // Qt 6.4's PulseAudio output, destroyed while it plays, can still deliver
  // a queued feed to its released stream and abort the program; a stopped
  // output has nothing left to feed.
  m_sink->Stop();
  m_sink.reset();
  m_buffer.close();
  m_buffer.setData(QByteArray());
  m_sound.reset();
}

} // namespace esintar
