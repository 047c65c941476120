/*
 * Mixes knocks as floating-point samples into one buffer, then turns the finished buffer into the
 * bytes of a WAV file. StoneSoundWav chooses the knocks; the header can come first because the
 * sample count is known by then.
 */
#include "app/stone_sound_wav.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string_view>

namespace {

constexpr int kRate = 44100;

// A knock: a damped tone with a burst of noise at its start, like a stone on wood.
void AddKnock(std::vector<double>& samples, double start, double pitch, double loudness) {
  // Each knock restarts from the same seed, which keeps the output repeatable.
  uint32_t noise = 12345;
  const auto first = static_cast<std::size_t>(start * kRate);
  const std::size_t length = kRate * 45 / 1000;
  // The buffer grows with silence and never shrinks, so a knock may start after a gap or overlap
  // an earlier one.
  samples.resize(std::max(samples.size(), first + length));
  for (std::size_t i = 0; i < length; ++i) {
    const double t = static_cast<double>(i) / kRate;
    noise = noise * 1664525U + 1013904223U;
    const double hiss = (static_cast<double>(noise >> 8) / (1U << 24)) * 2 - 1;
    const double tone = std::sin(2 * std::numbers::pi * pitch * t) * std::exp(-t * 90);
    samples[first + i] += loudness * (0.7 * tone + 0.5 * hiss * std::exp(-t * 600));
  }
}

void PutLittleEndian(std::vector<uint8_t>& bytes, uint32_t value, int size) {
  for (int i = 0; i < size; ++i) {
    bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
  }
}

std::vector<uint8_t> WavFile(const std::vector<double>& samples) {
  const auto dataSize = static_cast<uint32_t>(samples.size() * 2);
  std::vector<uint8_t> bytes;
  for (const char c : std::string_view("RIFF")) {
    bytes.push_back(static_cast<uint8_t>(c));
  }
  // Counts what follows this field: 4 bytes for WAVE, 24 for the format chunk, 8 for the data
  // chunk's header, then the samples. One knock of 1984 samples gives 36 + 3968 = 4004.
  PutLittleEndian(bytes, 36 + dataSize, 4);
  for (const char c : std::string_view("WAVEfmt ")) {
    bytes.push_back(static_cast<uint8_t>(c));
  }
  PutLittleEndian(bytes, 16, 4);         // the format chunk's size
  PutLittleEndian(bytes, 1, 2);          // PCM
  PutLittleEndian(bytes, 1, 2);          // one channel
  PutLittleEndian(bytes, kRate, 4);      // samples a second
  PutLittleEndian(bytes, kRate * 2, 4);  // bytes a second
  PutLittleEndian(bytes, 2, 2);          // bytes a sample
  PutLittleEndian(bytes, 16, 2);         // bits a sample
  for (const char c : std::string_view("data")) {
    bytes.push_back(static_cast<uint8_t>(c));
  }
  PutLittleEndian(bytes, dataSize, 4);
  for (const double sample : samples) {
    // Clamping first keeps the value within 32000 either way, which fits 16 bits however loud the
    // mix is.
    const auto value = static_cast<int16_t>(std::lround(std::clamp(sample, -1.0, 1.0) * 32000));
    PutLittleEndian(bytes, static_cast<uint16_t>(value), 2);
  }
  return bytes;
}

}  // namespace

std::vector<uint8_t> StoneSoundWav(StoneSound sound) {
  std::vector<double> samples;
  AddKnock(samples, 0, 1900, 0.8);
  if (sound == StoneSound::Captured) {
    AddKnock(samples, 0.07, 1300, 0.55);
    AddKnock(samples, 0.12, 1100, 0.45);
    // Starts 40 ms after the knock before it, which lasts 45 ms, so the two are summed for about 5
    // ms.
    AddKnock(samples, 0.16, 1250, 0.35);
  }
  return WavFile(samples);
}
