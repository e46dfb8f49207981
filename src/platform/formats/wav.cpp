/*
 * Writes samples behind a fixed header, and measures such a file by building that header again.
 * WavSeconds takes the rate from the file and the data size from its length, then accepts the file
 * if Header gives the same bytes, so a change to Header also changes which files are accepted.
 */
#include "platform/formats/wav.h"

namespace Jorvane {
namespace {

constexpr std::uint32_t kBytesPerSample = 2;
constexpr std::size_t kSampleRateOffset = 24;
constexpr std::uint32_t kLowestRate = 8000, kHighestRate = 96000;

// Writes the lowest byte first, as WAV wants it: 8000 in four bytes gives 40 1F 00 00.
void Append(std::string& bytes, std::size_t value, int size) {
  for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> 8 * i & 0xff);
}

std::string Header(std::size_t dataSize, std::uint32_t sampleRate) {
  std::string header = "RIFF";
  // This size leaves out the first 8 bytes, the tag and the size itself: 200 bytes of data give
  // 236.
  Append(header, kWavHeaderSize - 8 + dataSize, 4);
  header += "WAVEfmt ";
  Append(header, 16, 4);  // The size of the format's fields:
  Append(header, 1, 2);   // uncompressed,
  Append(header, 1, 2);   // one channel.
  Append(header, sampleRate, 4);
  Append(header, std::size_t{sampleRate} * kBytesPerSample, 4);
  Append(header, kBytesPerSample, 2);
  Append(header, std::size_t{kBytesPerSample} * 8, 2);
  header += "data";
  Append(header, dataSize, 4);
  return header;
}

}  // namespace

std::string EncodeWav(std::span<const std::int16_t> samples, int sampleRate) {
  std::string wav = Header(samples.size_bytes(), sampleRate);
  for (const std::int16_t sample : samples) Append(wav, static_cast<std::uint16_t>(sample), 2);
  return wav;
}

std::optional<double> WavSeconds(std::string_view wav) {
  if (wav.size() < kWavHeaderSize) return std::nullopt;
  std::uint32_t sampleRate = 0;
  for (int i = 3; i >= 0; --i) {
    sampleRate = sampleRate << 8 | static_cast<unsigned char>(wav[kSampleRateOffset + i]);
  }
  const std::size_t dataSize = wav.size() - kWavHeaderSize;
  // Also keeps a rate of 0 from reaching the division below.
  if (sampleRate < kLowestRate || sampleRate > kHighestRate) return std::nullopt;
  if (!wav.starts_with(Header(dataSize, sampleRate))) return std::nullopt;
  // 96000 bytes at a rate of 16000 are 48000 samples, which play for 3 seconds.
  return static_cast<double>(dataSize) / kBytesPerSample / sampleRate;
}

}  // namespace Jorvane
