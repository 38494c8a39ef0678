#include "shell/about/wave_file.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstdint>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace esintar {

namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatExtensible = 0xfffe;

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

/// Closes a file descriptor when it goes out of scope.
class Descriptor {
public:
  explicit Descriptor(int descriptor) : m_descriptor(descriptor) {}
  Descriptor(const Descriptor &) = delete;
  Descriptor &operator=(const Descriptor &) = delete;
  ~Descriptor() { ::close(m_descriptor); }

private:
  int m_descriptor;
};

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
    const qint64 size = Le32(bytes, at + 4);
    const qint64 body = at + 8;
    const qint64 available = bytes.size() - body;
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
      data = bytes.mid(body, size < available ? size : available);
      haveData = true;
    }
    at = body + size + (size & 1);
  }

  if (!haveFormat || !haveData)
    return Fail(fault, WaveFault::NotWave);
  if (formatTag != kFormatPcm || (bits != 8 && bits != 16) || channels == 0 || sampleRate == 0 ||
      blockAlign != channels * (bits / 8))
    return Fail(fault, WaveFault::UnsupportedFormat);
  if (sampleRate > static_cast<std::uint32_t>(kHighestSampleRate))
    return Fail(fault, WaveFault::UnsupportedRate);

  data.truncate(data.size() - data.size() % blockAlign);
  WaveSound sound;
  sound.SampleRate = static_cast<int>(sampleRate);
  sound.Channels = channels;
  sound.BitsPerSample = bits;
  sound.Samples = std::move(data);
  return sound;
}

std::optional<WaveSound> ReadWaveFile(const QString &path, WaveFault *fault) {
  // Not blocking: a FIFO opens at once instead of waiting for a writer. The
  // opened file itself is then checked, so nothing put under the name in the
  // meantime slips through. A link to a regular file is followed and read.
  const int descriptor =
      ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (descriptor < 0)
    return Fail(fault,
                errno == ENOENT || errno == ENOTDIR ? WaveFault::NotFound : WaveFault::Unreadable);
  const Descriptor opened{descriptor};

  struct stat status {};
  if (::fstat(descriptor, &status) != 0)
    return Fail(fault, WaveFault::Unreadable);
  if (S_ISDIR(status.st_mode))
    return Fail(fault, WaveFault::NotFound);
  if (!S_ISREG(status.st_mode))
    return Fail(fault, WaveFault::NotRegularFile);
  if (status.st_size > kLargestWaveFileBytes)
    return Fail(fault, WaveFault::TooLarge);

  // The file is read into room for one byte more than it holds, and grown
  // no further than one byte beyond the limit: a file that grew since it was
  // looked at is read to its end or refused as soon as it passes the limit.
  QByteArray bytes(static_cast<qsizetype>(status.st_size) + 1, Qt::Uninitialized);
  qsizetype filled = 0;
  for (;;) {
    if (filled == bytes.size()) {
      if (filled > kLargestWaveFileBytes)
        return Fail(fault, WaveFault::TooLarge);
      bytes.resize(
          static_cast<qsizetype>(std::min<qint64>(2 * qint64{filled}, kLargestWaveFileBytes + 1)));
    }
    const ssize_t got =
        ::read(descriptor, bytes.data() + filled, static_cast<std::size_t>(bytes.size() - filled));
    if (got < 0 && errno == EINTR)
      continue;
    if (got < 0)
      return Fail(fault, WaveFault::Unreadable);
    if (got == 0)
      break;
    filled += static_cast<qsizetype>(got);
  }
  bytes.truncate(filled);
  return ParseWave(bytes, fault);
}

} // namespace esintar
