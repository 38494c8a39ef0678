#pragma once
// The About dialog's media player: opens a wave file, plays it in the
// background through the system's audio output, stops and closes it.

#include "shell/about/wave_file.h"

#include <QBuffer>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>
#include <string>

namespace esintar {

class SoundOutput;

inline constexpr const char *kNoDeviceOpenText = "No MCI device open";
inline constexpr const char *kUnknownErrorText = "Unknown error code";

/// The lowest sample rate the audio output plays, frames per second. The
/// output feeds its stream every 20 ms, which is no whole frame below 50
/// frames a second; such sounds are refused as the player always has.
inline constexpr int kLowestSampleRate = 50;

/// The description of a failed open of `path`; "Unknown error code" for a
/// failure that has none.
std::string OpenErrorText(WaveFault fault, const QString &path);

class MediaPlayer : public QObject {
  Q_OBJECT

public:
  explicit MediaPlayer(QObject *parent = nullptr);
  ~MediaPlayer() override;

  const QString &FileName() const { return m_fileName; }
  void SetFileName(const QString &fileName) { m_fileName = fileName; }

  /// Whether a sound is open.
  bool IsOpen() const { return m_sound.has_value(); }
  /// Whether the audio output is playing the sound now.
  bool IsPlaying() const;
  /// Bytes of the sound handed to the audio output so far.
  qint64 Position() const { return m_buffer.pos(); }
  /// The open sound.
  const WaveSound *Sound() const { return m_sound ? &*m_sound : nullptr; }

  /// Closes an open sound, then opens FileName() at its start. Throws Error
  /// with the failure's description, also for a sound whose format the audio
  /// output cannot play; the sound then stays closed.
  void Open();
  /// Starts playing from the current position and returns at once. Throws
  /// Error("No MCI device open") when no sound is open; a failure of the
  /// audio output itself is not reported.
  void Play();
  /// Stops playing. Throws Error("No MCI device open") when no sound is open.
  void Stop();
  /// Closes the sound if one is open.
  void Close();

private:
  QString m_fileName = QStringLiteral("./pencereden.wav");
  std::optional<WaveSound> m_sound;
  QBuffer m_buffer;
  /// The audio output, made when a sound is opened.
  std::unique_ptr<SoundOutput> m_sink;
};

} // namespace esintar
