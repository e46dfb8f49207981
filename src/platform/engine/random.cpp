#include "platform/engine/random.h"

#include <random>

#include "platform/engine/host.h"

namespace Jorvane::Random {
namespace {

std::mt19937_64 generator;

}  // namespace

void Seed(std::uint64_t seed) {
  generator.seed(seed);
}

// The standard distributions differ between libraries, so they are not used. Taking 64 bits modulo
// at most 2^32 leaves a bias below 2^-32.
int Range(int min, int max) {
  if (max <= min) return min;
  const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
  return static_cast<int>(min + static_cast<std::int64_t>(generator() % count));
}

float Range(float min, float max) {
  constexpr int kSteps = 1 << 24;
  return Lerp(min, max, static_cast<float>(Range(0, kSteps + 1)) / kSteps);
}

void SecureBytes(std::span<std::uint8_t> bytes) {
  CurrentHost().secureRandom(bytes);
}

}  // namespace Jorvane::Random
