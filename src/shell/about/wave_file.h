#pragma once
// Wave files: the RIFF/WAVE container with PCM samples of 8 or 16 bits.

#include <QByteArray>
#include <QString>

#include <optional>

namespace esintar {

/// The highest sample rate read, frames per second: PulseAudio's highest.
inline constexpr int kHighestSampleRate = 384000;
/// The longest sound read, seconds.
inline constexpr int kLongestSoundSeconds = 60;
/// The largest wave file read, bytes: the longest sound in the largest format
/// read as a whole (16-bit stereo at the highest rate, 92,160,000 bytes of samples)
/// with room for the other chunks. A larger file is refused before any of it
/// is read, so that a huge or sparse file can neither freeze the window nor
/// exhaust memory.
inline constexpr qint64 kLargestWaveFileBytes = 100'000'000;
static_assert(qint64{kLongestSoundSeconds} * kHighestSampleRate * 2 * 2 < kLargestWaveFileBytes);

/// The sound of a wave file: its PCM format and its sample frames.
struct WaveSound {
  int SampleRate = 0;    ///< frames per second
  int Channels = 0;      ///< samples per frame
  int BitsPerSample = 0; ///< 8 (unsigned) or 16 (signed, little endian)
  QByteArray Samples;    ///< whole frames, interleaved
};

/// Why a wave file could not be read or played.
enum class WaveFault {
  None,
  NotFound,
  Unreadable,
  NotWave,
  UnsupportedFormat,
  /// A FIFO, a device, a socket: not a file of bytes that ends.
  NotRegularFile,
  /// Larger than kLargestWaveFileBytes.
  TooLarge,
  /// A sample rate that the audio output cannot play.
  UnsupportedRate,
};

/// Reads the PCM sound of a RIFF/WAVE text of bytes. Sizes are checked
/// against the bytes at hand: a data chunk that claims more than the file
/// holds is cut to what is there, whole frames only.
std::optional<WaveSound> ParseWave(const QByteArray &bytes, WaveFault *fault = nullptr);
/// Reads a wave file; `fault` tells why when nothing is returned. Only a
/// regular file (or a link to one) is read, never more than
/// kLargestWaveFileBytes of it, and the call never waits for a writer.
std::optional<WaveSound> ReadWaveFile(const QString &path, WaveFault *fault = nullptr);

} // namespace esintar
