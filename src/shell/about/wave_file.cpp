/*
 * Turns a wave file into PCM samples with their rate, channels and sample width. ReadWaveFile()
 * loads the bytes up to a size limit and translates read faults; ParseWave() walks the chunks,
 * collects the format and the data, and judges them only after the walk, so the two may come in
 * either order. Failure is an empty optional, with the reason in the fault argument if one was
 * given.
 */
#include "shell/about/wave_file.h"

#include "files/files.h"

#include <cstdint>

namespace esintar {

namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatExtensible = 0xfffe;

// The bytes 44 AC 00 00 (hex) give 44100. Each goes through uint8_t because a signed char of 0x80
// or more would spread its sign over the higher bits. The caller checks the bounds.
std::uint32_t Le32(const QByteArray &b, qsizetype at) {
  return static_cast<std::uint32_t>(static_cast<std::uint8_t>(b[at])) |
         static_cast<std::uint32_t>(static_cast<std::uint8_t>(b[at + 1])) << 8 |
         static_cast<std::uint32_t>(static_cast<std::uint8_t>(b[at + 2])) << 16 |
         static_cast<std::uint32_t>(static_cast<std::uint8_t>(b[at + 3])) << 24;
}

std::uint16_t Le16(const QByteArray &b, qsizetype at) {
  return static_cast<std::uint16_t>(static_cast<std::uint8_t>(b[at]) |
                                    static_cast<std::uint8_t>(b[at + 1]) << 8);
}

bool IdAt(const QByteArray &b, qsizetype at, const char (&id)[5]) {
  return b.size() >= at + 4 && b.mid(at, 4) == QByteArrayView(id, 4);
}

std::optional<WaveSound> Fail(WaveFault *fault, WaveFault why) {
  if (fault)
    *fault = why;
  return std::nullopt;
}

} // namespace

std::optional<WaveSound> ParseWave(const QByteArray &bytes, WaveFault *fault) {
  if (fault)
    *fault = WaveFault::None;
  if (bytes.size() < 12 || !IdAt(bytes, 0, "RIFF") || !IdAt(bytes, 8, "WAVE"))
    return Fail(fault, WaveFault::NotWave);

  bool haveFormat = false;
  bool haveData = false;
  std::uint16_t formatTag = 0;
  std::uint16_t channels = 0;
  std::uint32_t sampleRate = 0;
  std::uint16_t blockAlign = 0;
  std::uint16_t bits = 0;
  QByteArray data;

  // Chunks follow one another, each padded to an even length; a size is
  // trusted only as far as the bytes reach.
  qint64 at = 12;
  while (at + 8 <= bytes.size()) {
    // Held in 64 bits, so that adding a size near 4 GB to the position cannot overflow.
    const qint64 size = Le32(bytes, at + 4);
    const qint64 body = at + 8;
    const qint64 available = bytes.size() - body;
    // A later format chunk replaces an earlier one, whereas the first data chunk wins.
    if (IdAt(bytes, at, "fmt ")) {
      if (size < 16 || available < 16)
        return Fail(fault, WaveFault::NotWave);
      formatTag = Le16(bytes, body);
      channels = Le16(bytes, body + 2);
      sampleRate = Le32(bytes, body + 4);
      blockAlign = Le16(bytes, body + 12);
      bits = Le16(bytes, body + 14);
      // The extensible form names its sample format by a GUID whose first
      // two bytes are the plain format tag.
      if (formatTag == kFormatExtensible) {
        if (size < 40 || available < 40)
          return Fail(fault, WaveFault::NotWave);
        formatTag = Le16(bytes, body + 24);
      }
      haveFormat = true;
    } else if (IdAt(bytes, at, "data") && !haveData) {
      // A chunk claiming 1000 bytes with 600 left yields 600.
      data = bytes.mid(body, size < available ? size : available);
      haveData = true;
    }
    // A size of 5 advances 6 bytes past the body's start. A size beyond the end ends the loop.
    at = body + size + (size & 1);
  }

  if (!haveFormat || !haveData)
    return Fail(fault, WaveFault::NotWave);
  // For 16-bit stereo the block must be 2 * (16 / 8) = 4 bytes. Passing this also rules out a zero
  // blockAlign, by which the truncation below divides.
  if (formatTag != kFormatPcm || (bits != 8 && bits != 16) || channels == 0 || sampleRate == 0 ||
      blockAlign != channels * (bits / 8))
    return Fail(fault, WaveFault::UnsupportedFormat);
  if (sampleRate > static_cast<std::uint32_t>(kHighestSampleRate))
    return Fail(fault, WaveFault::UnsupportedRate);

  // Keeps whole frames only: 1003 bytes in blocks of 4 become 1000.
  data.truncate(data.size() - data.size() % blockAlign);
  WaveSound sound;
  sound.SampleRate = static_cast<int>(sampleRate);
  sound.Channels = channels;
  sound.BitsPerSample = bits;
  sound.Samples = std::move(data);
  return sound;
}

std::optional<WaveSound> ReadWaveFile(const QString &path, WaveFault *fault) {
  const FileBytes read = ReadRegularFile(path, kLargestWaveFileBytes);
  switch (read.Fault) {
  case ReadFault::None:
    return ParseWave(read.Bytes, fault);
  case ReadFault::NotFound:
  // A directory counts as a missing file.
  case ReadFault::Directory:
    return Fail(fault, WaveFault::NotFound);
  case ReadFault::Unreadable:
    return Fail(fault, WaveFault::Unreadable);
  case ReadFault::NotRegularFile:
    return Fail(fault, WaveFault::NotRegularFile);
  case ReadFault::TooLarge:
    return Fail(fault, WaveFault::TooLarge);
  }
  return Fail(fault, WaveFault::Unreadable);
}

} // namespace esintar
