#pragma once

#include <cstdint>
#include <span>

// The shared random source. The same seed gives the same draws on every machine.
namespace Jorvane::Random {

void Seed(std::uint64_t seed);

// Uniform, `max` excluded; `min` when the range is empty.
int Range(int min, int max);
// Uniform, both ends included.
float Range(float min, float max);

// Bytes from the host's cryptographic generator.
void SecureBytes(std::span<std::uint8_t> bytes);

}  // namespace Jorvane::Random
