#pragma once

#include <cstdint>
#include <span>

namespace Jorvane {

// Numbers from the host's cryptographic generator. A range that is the wrong way round throws
// `std::out_of_range`.
class CryptoRandom {
 public:
  CryptoRandom() = default;
  explicit CryptoRandom(int /*ignoredSeed*/) {}

  // From 0 to 2147483647.
  int Next();
  // `maxValue` is excluded, unless the range is empty. Without bias.
  int Next(int maxValue);
  int Next(int minValue, int maxValue);
  // At least 0 and less than 1.
  double NextDouble();
  void NextBytes(std::span<std::uint8_t> buffer);

 private:
  std::uint32_t Draw();
};

namespace Common {
inline CryptoRandom RNG;
}

}  // namespace Jorvane
