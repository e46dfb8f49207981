#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// WAV files of the one kind that bundles hold: a single channel of 16-bit samples, after the plain
// header of 44 bytes.

namespace Jorvane {

inline constexpr std::size_t kWavHeaderSize = 44;

std::string EncodeWav(std::span<const std::int16_t> samples, int sampleRate);

// How long the file plays; none when it is not a whole file of that kind.
std::optional<double> WavSeconds(std::string_view wav);

}  // namespace Jorvane
