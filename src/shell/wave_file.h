#pragma once
// Wave files: the RIFF/WAVE container with PCM samples of 8 or 16 bits.

#include <QByteArray>
#include <QString>

#include <optional>

namespace esintar {

/// The sound of a wave file: its PCM format and its sample frames.
struct WaveSound {
  int SampleRate = 0;    ///< frames per second
  int Channels = 0;      ///< samples per frame
  int BitsPerSample = 0; ///< 8 (unsigned) or 16 (signed, little endian)
  QByteArray Samples;    ///< whole frames, interleaved
};

/// Why a wave file could not be read.
enum class WaveFault { None, NotFound, Unreadable, NotWave, UnsupportedFormat };

/// Reads the PCM sound of a RIFF/WAVE text of bytes. Sizes are checked
/// against the bytes at hand: a data chunk that claims more than the file
/// holds is cut to what is there, whole frames only.
std::optional<WaveSound> ParseWave(const QByteArray &bytes, WaveFault *fault = nullptr);
/// Reads a wave file; `fault` tells why when nothing is returned.
std::optional<WaveSound> ReadWaveFile(const QString &path, WaveFault *fault = nullptr);

} // namespace esintar
