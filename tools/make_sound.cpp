// Makes the About sound "pencereden.wav": a soft gust of wind with two bell
// strikes over it, 1.8 s of 16-bit mono PCM at 22050 Hz. The noise comes from
// a fixed linear congruential generator, so every build writes the same file.
//
// Usage: make_sound <output.wav>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <numbers>
#include <vector>

namespace {

constexpr int kSampleRate = 22050;
constexpr double kSeconds = 1.8;
constexpr double kPeak = 0.7; // of full scale, so the sound is not harsh

/// Uniform noise in [-1, 1) from a 32-bit linear congruential generator.
class Noise {
public:
  double Next() {
    m_state = m_state * 1664525u + 1013904223u;
    return static_cast<double>(m_state >> 8) / 8388608.0 - 1.0;
  }

private:
  std::uint32_t m_state = 20060101u;
};

/// The gust: noise through a band-pass filter whose centre rises and falls,
/// under a slow swell. t in seconds.
std::vector<double> Gust(int frames) {
  std::vector<double> out(static_cast<std::size_t>(frames));
  Noise noise;
  double low = 0.0;
  double band = 0.0;
  const double q = 0.35; // damping of the state-variable filter
  for (int i = 0; i < frames; ++i) {
    const double t = i / static_cast<double>(kSampleRate);
    const double phase = std::clamp(t / kSeconds, 0.0, 1.0);
    const double centre = 320.0 + 1100.0 * std::sin(std::numbers::pi * phase);
    const double f = 2.0 * std::sin(std::numbers::pi * centre / kSampleRate);
    const double high = noise.Next() - low - q * band;
    band += f * high;
    low += f * band;
    const double swell = std::pow(std::sin(std::numbers::pi * phase), 1.5);
    out[static_cast<std::size_t>(i)] = 0.45 * band * swell;
  }
  return out;
}

/// Adds a bell strike at `start` seconds: a few slightly inharmonic partials,
/// each dying away at its own rate.
void AddBell(std::vector<double> &out, double start, double fundamental, double loudness) {
  struct Partial {
    double ratio, amplitude, decaySeconds;
  };
  const Partial partials[] = {
      {1.0, 1.0, 0.70}, {2.01, 0.45, 0.42}, {2.76, 0.25, 0.30}, {4.07, 0.12, 0.18}};
  const int first = static_cast<int>(start * kSampleRate);
  for (int i = first; i < static_cast<int>(out.size()); ++i) {
    const double t = (i - first) / static_cast<double>(kSampleRate);
    const double attack = std::min(1.0, t / 0.004);
    double sum = 0.0;
    for (const Partial &p : partials)
      sum += p.amplitude * std::exp(-t / p.decaySeconds) *
             std::sin(2.0 * std::numbers::pi * fundamental * p.ratio * t);
    out[static_cast<std::size_t>(i)] += loudness * attack * sum;
  }
}

void PutLe(std::ofstream &file, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i)
    file.put(static_cast<char>((value >> (8 * i)) & 0xffu));
}

} // namespace

int main(int argc, char **argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <output.wav>\n", argv[0]);
    return 2;
  }
  const int frames = static_cast<int>(kSeconds * kSampleRate);
  std::vector<double> sound = Gust(frames);
  AddBell(sound, 0.20, 784.0, 0.55);  // G5
  AddBell(sound, 0.55, 1174.7, 0.35); // D6

  // Fade in and out so that neither end clicks.
  const int fade = kSampleRate / 20;
  for (int i = 0; i < fade; ++i) {
    const double gain = i / static_cast<double>(fade);
    sound[static_cast<std::size_t>(i)] *= gain;
    sound[static_cast<std::size_t>(frames - 1 - i)] *= gain;
  }

  double peak = 0.0;
  for (double s : sound)
    peak = std::max(peak, std::fabs(s));
  const double scale = peak > 0.0 ? kPeak * 32767.0 / peak : 0.0;

  std::ofstream file(argv[1], std::ios::binary);
  if (!file) {
    std::fprintf(stderr, "cannot write %s\n", argv[1]);
    return 1;
  }
  const std::uint32_t dataBytes = static_cast<std::uint32_t>(frames) * 2u;
  file.write("RIFF", 4);
  PutLe(file, 36u + dataBytes, 4);
  file.write("WAVEfmt ", 8);
  PutLe(file, 16, 4);               // size of the format chunk
  PutLe(file, 1, 2);                // PCM
  PutLe(file, 1, 2);                // mono
  PutLe(file, kSampleRate, 4);      // frames per second
  PutLe(file, kSampleRate * 2u, 4); // bytes per second
  PutLe(file, 2, 2);                // bytes per frame
  PutLe(file, 16, 2);               // bits per sample
  file.write("data", 4);
  PutLe(file, dataBytes, 4);
  for (double s : sound) {
    const long sample = std::lround(s * scale);
    PutLe(file,
          static_cast<std::uint32_t>(static_cast<std::uint16_t>(static_cast<std::int16_t>(sample))),
          2);
  }
  return file ? 0 : 1;
}
